// The date routines' own values: the tables filled at start-up and what the
// last date and age entries held.
#pragma once

#include <array>
#include <string>

namespace stirps {

// Filled once at start-up; read by the date routines. 1-based.
struct StartupTables {
  std::array<std::string, 13> monthName{};
  std::array<std::string, 8> weekdayName{};  // index 1 is Thursday
};

// The month and weekday names, from the date routines' own constants.
void FillStartupTables(StartupTables& tables);

struct DateState {
  double dateDay = 0, dateMonth = 0, dateYear = 0;
  double ageYears = 0, ageMonths = 0, ageDays = 0;
  bool birthDateMode = false;
  int weekdayRow = 1;
  double warningYear = 0;
};

}  // namespace stirps
