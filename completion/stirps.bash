# Bash completion for stirps: its commands, its options, and the months
# where a date's MONTH is asked for.

# What the command line takes, one entry a line, so that a new command or
# option is one more line. Options are written as `stirps --help` shows
# them; one that takes a value is followed by it ("--name VALUE").
_stirps_options=(
  "--help"
  "--version"
  "--plain"
  "--no-mouse"
  "--cursor"
)
# Each command with its operands in `stirps --help`'s words; its own
# options, if any, go in brackets before them ("[--name VALUE]"). An
# operand named MONTH is completed with the months' names.
_stirps_commands=(
  "weekday DAY MONTH YEAR"
  "birth DAY MONTH YEAR YEARS MONTHS DAYS"
  "soundex [NAME...]"
  "dm [NAME...]"
  "ahnentafel ANCESTOR DESCENDANT"
  "chart NUMBER"
  "cousin LEFT TOP"
  "common FIRST SECOND"
  "henry NUMBER"
  "henry-letter LETTER"
  "calendar [--new] [--region CODE] DAY MONTH YEAR"
)
# A MONTH is its number or its first three letters.
_stirps_months=(Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

# As stirps reads a word: an option begins with "-", but "-" alone is the
# standard input and "-5" or "-.5" is a number.
_stirps_is_option() {
  [[ $1 == -[!0-9.]* ]]
}

# Whether option $1 takes a value, among the options in "${@:2}".
_stirps_takes_value() {
  local option=$1 known
  shift
  for known; do
    [[ $known == "$option "* ]] && return 0
  done
  return 1
}

_stirps() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local command= entry word flag given=0 i optionsEnded=
  local -a flags=("${_stirps_options[@]}") operands=() usage=()
  COMPREPLY=()

  # Read the words before the one being completed as stirps would.
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if [[ -z $optionsEnded ]] && _stirps_is_option "$word"; then
      if [[ $word == -- ]]; then
        optionsEnded=1
      elif _stirps_takes_value "$word" "${flags[@]}"; then
        ((i++))
      fi
    elif [[ -n $command ]]; then
      ((given++))
    else
      command=$word
      usage=()
      for entry in "${_stirps_commands[@]}"; do
        [[ ${entry%% *} == "$command" ]] && read -ra usage <<<"$entry"
      done
      ((${#usage[@]})) || return 0
      # Its own options ("[--name]", "[--name VALUE]"), then its operands.
      flag=
      for word in "${usage[@]:1}"; do
        if [[ -n $flag ]]; then
          flags+=("$flag ${word%]}")
          flag=
        elif [[ $word == "[--"*"]" ]]; then
          word=${word#[}
          flags+=("${word%]}")
        elif [[ $word == "[--"* ]]; then
          flag=${word#[}
        else
          word=${word#[}
          operands+=("${word%]}")
        fi
      done
    fi
  done

  if [[ -z $optionsEnded ]] && ((COMP_CWORD > 1)) &&
    _stirps_takes_value "${COMP_WORDS[COMP_CWORD - 1]}" "${flags[@]}"; then
    return 0 # an option's value is the user's to type
  elif [[ -z $optionsEnded && $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "${flags[*]%% *}" -- "$cur")
  elif [[ -z $command ]]; then
    mapfile -t COMPREPLY < <(compgen -W "${_stirps_commands[*]%% *}" -- "$cur")
  elif ((given < ${#operands[@]})) && [[ ${operands[given]} == MONTH ]]; then
    # In any case, as stirps reads a month's letters.
    for word in "${_stirps_months[@]}"; do
      [[ ${word,,} == "${cur,,}"* ]] && COMPREPLY+=("$word")
    done
  fi
  return 0
}

complete -F _stirps stirps
