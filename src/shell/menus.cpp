/*
 * Holds the wording and order of the menus, and ties sub-menu items to the routines they start.
 * The menu tree copies the texts into slots numbered from 1 and uses the number chosen to index
 * these tables again, so order here decides what a choice does. BoundRoutine gives the routines
 * one common signature, then hands each only the parts of the program its parameters name.
 */
#include "shell/menus.h"

#include "ahnentafel/routines.h"
#include "dates/routines.h"
#include "henry/routines.h"
#include "land/routines.h"
#include "relationship/routines.h"
#include "shell/program.h"
#include "soundex/routines.h"
#include "text/cp437.h"

namespace stirps {

const std::array<std::string_view, 8>& MainMenuItems() {
  static const std::array<std::string_view, 8> items = {
      "Date Menu"_cp,
      "Soundex Menu"_cp,
      "Ahnentafel Menu"_cp,
      "Relationship Menu"_cp,
      "Henry Number Menu"_cp,
      "Land Measurements"_cp,
      "Help"_cp,
      "Quit"_cp,
  };
  return items;
}

const std::array<SubMenu, 6>& SubMenus() {
  // "Main Menu" must stay last in each list: RunSubMenu takes the last number, or Esc, as the way
  // back and so never calls its null routine. In the Ahnentafel menu, choice 4 calls items[3], the
  // sample chart, while 8 or Esc returns. The help pages repeat these numbers, so a reordering has
  // to be made there too.
  static const std::array<SubMenu, 6> menus = {{
      {" Date Calculator "_cp,
       {{"Day of Week from Date"_cp, BoundRoutine<RunDayOfWeek>},
        {"Date of Birth from Age"_cp, BoundRoutine<RunDateOfBirth>},
        {"Date Information"_cp, BoundRoutine<ShowCalendarInfo>},
        {"Old Style/New Style Dates"_cp, BoundRoutine<RunOldNewStyle>},
        {"Main Menu"_cp, nullptr}}},
      {" Soundex Menu "_cp,
       {{"Soundex Code from Name"_cp, BoundRoutine<RunSoundexCoder>},
        {"Soundex Information "_cp, BoundRoutine<ShowSoundexInfo>},
        {"Daitch-Mokotoff Code"_cp, BoundRoutine<RunDaitchMokotoffCoder>},
        {"Main Menu"_cp, nullptr}}},
      {" Ahnentafel Menu "_cp,
       {{"Ancestor Nos. by Generation"_cp, BoundRoutine<ShowGenerationTable>},
        {"Relationship Between 2 Nos."_cp, BoundRoutine<AhnentafelRelationship>},
        {"Chart No. for Ahnen. Number"_cp, BoundRoutine<ChartPosition>},
        {"Sample Ancestor Chart"_cp, BoundRoutine<ShowSampleChart>},
        {"Ahnentafel Information"_cp, BoundRoutine<ShowAhnentafelInfo>},
        {"Sample Ahnentafel List"_cp, BoundRoutine<ShowSampleList>},
        {"Tiny Tafel Example"_cp, BoundRoutine<ShowTinyTafelExample>},
        {"Main Menu"_cp, nullptr}}},
      {" Relationship Menu "_cp,
       {{"Cousin Calculator"_cp, BoundRoutine<RunCousinCalculator>},
        {"Common Ancestor Calculator"_cp, BoundRoutine<RunCommonAncestorCalculator>},
        {"Relationship Chart"_cp, BoundRoutine<ShowRelationshipChart>},
        {"Main Menu"_cp, nullptr}}},
      {" Henry Menu "_cp,
       {{"Henry No. Relationships"_cp, BoundRoutine<RunHenryRelationship>},
        {"Henry System Information"_cp, BoundRoutine<ShowHenryInfo>},
        {"Henry No. Equivalencies"_cp, BoundRoutine<RunHenryEquivalency>},
        {"Main Menu"_cp, nullptr}}},
      {" Measurement Menu "_cp,
       {{"Land Measurement Conversions"_cp, BoundRoutine<ShowLandConversions>},
        {"Section Land Measurements"_cp, BoundRoutine<ShowSectionMeasurements>},
        {"Typical Township Layout"_cp, BoundRoutine<ShowTownshipLayout>},
        {"Main Menu"_cp, nullptr}}},
  }};
  return menus;
}

}  // namespace stirps

namespace stirps {
// SetSubMenu overwrites the title, so SetMainMenu asks for this one again each time the main menu
// opens.
std::string_view MainMenuTitle() { return "═ Move Cursor, Press ENTER "_cp; }
}  // namespace stirps
