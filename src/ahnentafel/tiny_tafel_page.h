// "Tiny Tafel Example": a complete Tiny Tafel of a made-up researcher, then
// the explanation of its header codes and of the columns of its data lines.
// The example follows its own explanation: each data line starts with the
// Soundex code of its surname, the lines stand in ascending order of code,
// and the Z line counts them.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::tiny_tafel_page {

// Each entry gives row, column and text. The order is the one the next page explains: N first, Z
// last of the header, then the data lines, and W at the end. Z 9 counts rows 12 to 20, so adding
// or removing a data line also means changing Z, the row numbers below it, the array length and
// the window height in kPages. A doubled backslash in the source is one character on the screen.
inline constexpr std::array<PageLine, 21> kExampleLines = {{
    {1, 2, "N Robert A. Sampleton"_cp},
    {2, 2, "A 100 Example Street"_cp},
    {3, 2, "A Sampleville, OH 00000"_cp},
    {4, 2, "T (555) 555-0142"_cp},
    {5, 2, "S MCI RSAMPLETON"_cp},
    {6, 2, "B Sampleville Roots BBS (555) 555-0199"_cp},
    {7, 2, "C 2400/B/X"_cp},
    {8, 2, "D 5/360K/DSDD"_cp},
    {9, 2, "F PAF Version 1"_cp},
    {10, 2, "R Sample database"_cp},
    {11, 2, "Z 9"_cp},
    {12, 2, "D560 1840 1868 Dunmore\\Butler Co OH/Hamilton Co IN"_cp},
    {13, 2, "E240 1838 1925 Exley\\Yorkshire Eng/Xenia OH"_cp},
    {14, 2, "F636 1866 1866 Fairweather/Clark Co OH"_cp},
    {15, 2, "H612 1833 1833 Harbaugh/Lancaster Co PA"_cp},
    {16, 2, "M263 1832 1893 Mockridge\\Somerset Eng/Clark Co OH"_cp},
    {17, 2, "P631 1835 1862 Proudfoot/Greene Co OH"_cp},
    {18, 2, "Q240 1840 1872 Quigley\\Cork Ire/Ross Co OH"_cp},
    {19, 2, "S514 1830*1952 Sampleton\\Lancaster Co PA/Dayton OH"_cp},
    {20, 2, "T233 1838 1897 Testwood/Ross Co OH"_cp},
    {21, 2, "W 11 Dec 1986"_cp},
}};

// Rows 7, 10 to 12, 14 to 16 and 18 continue the item above them and have to stay under it. Row 21
// has no code letter because a data line begins with its Soundex code instead. The bars line up
// only while the texts are padded by displayed characters: a box-drawing character takes three
// bytes in UTF-8 but one cell on the screen.
inline constexpr std::array<PageLine, 22> kHeaderItemLines = {{
    {1, 1, "Code                 Description                     Remarks"_cp},
    {2, 1, "───┬─────────────────────────────────────┬────────────────────────────────"_cp},
    {3, 1, " N │ Name of person submitting data      │ MANDATORY FIRST RECORD"_cp},
    {4, 1, " A │ Address data                        │ 0 to 5 address lines, optional"_cp},
    {5, 1, " T │ Telephone no including area code    │ Optional"_cp},
    {6, 1, " S │ Communication Service/telephone no. │ 0 to 5 service lines, optional"_cp},
    {7, 1, "   │ (MCI, ITT, ONT, RCA, ESL, CIS, SOU) │"_cp},
    {8, 1, " B │ Bulletin Board/telephone number     │ Optional"_cp},
    {9, 1, " C │ Communications nnnn/X/P             │ Optional"_cp},
    {10, 1, "   │   nnnn=maximum baud rate            │"_cp},
    {11, 1, "   │   X=O(rig. only)/A(ns. only)/B(oth) │"_cp},
    {12, 1, "   │   P=Protocol (Xmodem, Kermit, etc.) │"_cp},
    {13, 1, " D │ Diskette format d/f/c               │ Optional"_cp},
    {14, 1, "   │   d=diameter (3,5,8)                │"_cp},
    {15, 1, "   │   f=format MS-DOS, Apple II, etc.   │"_cp},
    {16, 1, "   │   c=capacity in KB                  │"_cp},
    {17, 1, " F │ File format                         │ Free-form, optional"_cp},
    {18, 1, "   │ ROOTS II/III, PAF Version 1, etc.   │"_cp},
    {19, 1, " R │ Remark                              │ Free-form, optional"_cp},
    {20, 1, " Z │ Number of data items                │ REQUIRED LAST HEADER ITEM"_cp},
    {21, 1, "   │ Data items (SEE NEXT SCREEN)        │ Equal to number in Z line"_cp},
    {22, 1, " W │ Date Tiny Tafel made (DD MMM YYYY)  │ MANDATORY TERMINATOR "_cp},
}};

// The columns count from 1. In the example's line "S514 1830*1952 Sampleton", S514 fills columns 1
// to 4, 1830 columns 6 to 9, the asterisk (level 3) column 10 and 1952 columns 11 to 14. The blank
// in column 15 is therefore a flag of level 0, whereas the one in column 5 only separates.
inline constexpr std::array<PageLine, 19> kDataItemLines = {{
    {1, 1, " Tiny Tafel data items describe the contents of your genealogy database"_cp},
    {2, 1, " and your research interests. They hold the following items about each"_cp},
    {3, 1, " of the surnames you choose to include in your Tafel:"_cp},
    {4, 1, "───────────────┬─────────────────────────────────────────────────────────"_cp},
    {5, 1, " Column        │            Description"_cp},
    {6, 1, "───────────────┼─────────────────────────────────────────────────────────"_cp},
    {7, 1, " 1 thru 4      │ Soundex Code [MANDATORY]"_cp},
    {8, 1, " 5             │ Space delimiter"_cp},
    {9, 1, " 6 thru 9      │ Earliest ancestor birth year"_cp},
    {10, 1, " 10            │ Interest flag, ancestor end of family line (see NOTE)"_cp},
    {11, 1, " 11 thru 14    │ Latest descendant birth year"_cp},
    {12, 1, " 15            │ Interest flag, descendant end of family line (see NOTE)"_cp},
    {13, 1, " 16 thru 16+SL │ Surname string area [SL=total surname length]"_cp},
    {14, 1, " above + PL    │ Place name area [PL=total place name length]"_cp},
    {15, 1, " above + 1     │ Carriage return [EACH LINE MUST HAVE A CARRIAGE RETURN]"_cp},
    {16, 1, "───────────────┴─────────────────────────────────────────────────────────"_cp},
    {17, 1, " NOTE On Interest Flags:"_cp},
    {18, 1, "    [space] = No interest [level 0]      . = Low interest [level 1]"_cp},
    {19, 1, "    :  = Moderate interest [level 2]     * = Highest interest [level 3]"_cp},
}};

// The footers name what comes next, and the header page says "SEE NEXT SCREEN" for the data items,
// so the texts hold only in this order. Each height is the page's last row plus two: 21 rows give
// 23, 22 give 24 and 19 give 21. A page that gains a row needs its height raised with it.
inline constexpr std::array<Page, 3> kPages = {{
    {.place = {.row = 1, .col = 9, .height = 23, .width = 60},
     .title = " Tiny Tafel Example "_cp,
     .lines = kExampleLines,
     .footer = " Press ENTER For Explanation of Codes "_cp},
    {.place = {.row = 1, .col = 2, .height = 24, .width = 76},
     .title = " Explanation of Tiny Tafel Header Items "_cp,
     .lines = kHeaderItemLines,
     .footer = " Press ENTER For Explanation of Data Items "_cp},
    {.place = {.row = 1, .col = 2, .height = 21, .width = 76},
     .title = " Explanation of Tiny Tafel Data Items "_cp,
     .lines = kDataItemLines,
     .footer = " Press ENTER to Continue "_cp},
}};

}  // namespace stirps::tiny_tafel_page
