// "Sample Ahnentafel List": a made-up family written out as an ahnentafel,
// Nos. 1 to 31 on three pages. Entries: the number in 7 columns, a blank and
// the data; continuation lines begin with 8 blanks. The last line of each
// generation underlines its block: every blank is "_", and "_" fills it to
// 71 cells. The people, the address and the telephone number are invented
// for the example.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::sample_list_page {

// Who prepared the list, centred above a rule, then Nos. 1 to 7.
inline constexpr std::array<PageLine, 16> kPage1Lines = {{
    {1, kCentredInWindow, "Prepared by: Robert A. Sampleton"_cp},
    {2, kCentredInWindow, "100 Example Street, Sampleville, OH 00000   (555) 555-0142"_cp},
    {3, 2, "-----------------------------------------------------------------------"_cp},
    {4, 2, "      1 Robert Allen Sampleton, b 14 Jun 1952, Dayton, OH,"_cp},
    {5, 2, "________m_20_Aug_1977,_Springfield,_OH_________________________________"_cp},
    {6, 2, "      2 George William Sampleton, b 3 Mar 1921, Xenia, OH,"_cp},
    {7, 2, "        d 9 Nov 1988, Dayton, OH, m 12 Jun 1948, Xenia, OH"_cp},
    {8, 2, "______3_Helen_Marie_Exley,_b_27_Jan_1925,_Xenia,_OH____________________"_cp},
    {9, 2, "      4 Frank Edward Sampleton, b circa 1890, Greene Co., OH,"_cp},
    {10, 2, "        d 2 Feb 1960, Xenia, OH, m 5 May 1915, Xenia, OH"_cp},
    {11, 2, "      5 Clara Belle Mockridge, b 11 Sep 1893, Clark Co., OH,"_cp},
    {12, 2, "        d 30 Dec 1971, Xenia, OH"_cp},
    {13, 2, "      6 Walter James Exley, b 18 Apr 1894, Hamilton Co., IN,"_cp},
    {14, 2, "        d 7 Jul 1950, Xenia, OH, m 22 Oct 1919, Noblesville, IN"_cp},
    {15, 2, "      7 Ruth Ann Testwood, b 2 Aug 1897 (?), Noblesville, IN,"_cp},
    {16, 2, "________d_15_Mar_1979,_Xenia,_OH_______________________________________"_cp},
}};

// Generation 4, Nos. 8 to 15: eight people with two rows each fill the 16 rows, so a third row for
// anyone would need a larger array and a taller window. Marriages stand in the husband's entry
// only, as with Nos. 8 and 9. A man's surname must agree with that of his child at half his
// number, so No. 10 shares his with No. 5 on the first page. Only row 16 is underlined, because
// the generation ends there; its first eight "_" stand for the indent of a continuation line, and
// a changed text needs its fill adjusted to keep 71 cells.
inline constexpr std::array<PageLine, 16> kPage2Lines = {{
    {1, 2, "      8 Samuel Sampleton, b 9 Jan 1858, Lancaster Co., PA,"_cp},
    {2, 2, "        d 1 Apr 1931, Xenia, OH, m 14 Feb 1884, Greene Co., OH"_cp},
    {3, 2, "      9 Martha Jane Proudfoot, b 21 Jul 1862, Greene Co., OH,"_cp},
    {4, 2, "        d 8 Aug 1940, Xenia, OH"_cp},
    {5, 2, "     10 Henry Mockridge, b circa 1860, Somerset, Eng.,"_cp},
    {6, 2, "        d 3 Dec 1922, Clark Co., OH, m 10 Oct 1888, Springfield, OH"_cp},
    {7, 2, "     11 Anna Louise Fairweather, b 5 May 1866, Clark Co., OH,"_cp},
    {8, 2, "        d 19 Jan 1935, Springfield, OH"_cp},
    {9, 2, "     12 Thomas Exley, b 16 Mar 1865, Yorkshire, Eng.,"_cp},
    {10, 2, "        d 28 Sep 1929, Hamilton Co., IN, m 1 Jan 1890, Carmel, IN"_cp},
    {11, 2, "     13 Emma Kate Dunmore, b 12 Dec 1868, Hamilton Co., IN,"_cp},
    {12, 2, "        d 4 Jun 1944, Noblesville, IN"_cp},
    {13, 2, "     14 John Testwood, b 30 Apr 1866, Ross Co., OH,"_cp},
    {14, 2, "        d 17 Feb 1915, Noblesville, IN, m 25 Dec 1894, Ross Co., OH"_cp},
    {15, 2, "     15 Sarah Ellen Quigley, b circa 1872, Ross Co., OH,"_cp},
    {16, 2, "________d_2_Mar_1950,_Noblesville,_IN__________________________________"_cp},
}};

// The known ones among Nos. 16 to 31.
inline constexpr std::array<PageLine, 20> kPage3Lines = {{
    {1, 2, "     16 Jacob Sampleton, b 2 Oct 1830, Lancaster Co., PA,"_cp},
    {2, 2, "        d 12 May 1899, Greene Co., OH, m 3 Mar 1853, Lancaster Co., PA"_cp},
    {3, 2, "     17 Elizabeth Harbaugh, b circa 1833, Lancaster Co., PA"_cp},
    {4, 2, "     18 William Proudfoot, b 14 Aug 1835, Greene Co., OH,"_cp},
    {5, 2, "        d 6 Jun 1880, Xenia, OH, m 2 Sep 1859, Greene Co., OH"_cp},
    {6, 2, "     20 Edward Mockridge, b circa 1832, Somerset, Eng.,"_cp},
    {7, 2, "        d 11 Nov 1897, Somerset, Eng., m 4 Apr 1857, Bath, Eng."_cp},
    {8, 2, "     21 Mary Ann Pellow, b circa 1835, Somerset, Eng."_cp},
    {9, 2, "     24 James Exley, b 20 Feb 1838, Yorkshire, Eng.,"_cp},
    {10, 2, "        d 13 Jan 1904, Yorkshire, Eng., m 8 Jun 1862, Leeds, Eng."_cp},
    {11, 2, "     25 Hannah Brierley, b 1 Jul 1841, Yorkshire, Eng."_cp},
    {12, 2, "     26 Isaac Dunmore, b 25 Mar 1840, Butler Co., OH,"_cp},
    {13, 2, "        d 30 Oct 1911, Hamilton Co., IN, m 15 Nov 1866, Butler Co., OH"_cp},
    {14, 2, "     27 Lydia Ann Kettering, b 3 Jan 1845, Butler Co., OH,"_cp},
    {15, 2, "        d 22 Apr 1920, Hamilton Co., IN"_cp},
    {16, 2, "     28 Daniel Testwood, b circa 1838, Ross Co., OH,"_cp},
    {17, 2, "        d 1 Aug 1888, Ross Co., OH, m 19 Feb 1862, Chillicothe, OH"_cp},
    {18, 2, "     30 Patrick Quigley, b 17 Mar 1840, Cork, Ire.,"_cp},
    {19, 2, "        d 5 Jan 1910, Ross Co., OH, m 6 Jun 1869, Chillicothe, OH"_cp},
    {20, 2, "_____31_Bridget_Malone,_b_circa_1845,_Cork,_Ire._______________________"_cp},
}};

// Each page at row 2, column 2, 75 wide; the titles' trailing blanks differ.
inline constexpr WindowPlace kShortPage = {.row = 2, .col = 2, .height = 18, .width = 75};
// Height is the number of lines plus 2 frame rows: 16 + 2 = 18 for the short pages and 20 + 2 = 22
// here. The twelve people of the last page need 20 rows because eight of them take two rows and
// Nos. 17, 21, 25 and 31 take one. Nos. 19, 22, 23 and 29 are left out without closing up the
// numbers, since halving a number must still lead to the child, as No. 20 leads to No. 10.
inline constexpr WindowPlace kLongPage = {.row = 2, .col = 2, .height = 22, .width = 75};

// The pages stand in reading order. The first covers generations 1 to 3, with underlines at rows
// 5, 8 and 16 where each ends; the second covers generation 4 and the third generation 5. The
// footers follow the order too: the first two announce a continuation and the last does not, so a
// page added at the end means changing the footer of the one before it. Each place must match the
// length of its lines: the 20 rows of the last page would not fit in kShortPage, which has room
// for 16.
inline constexpr std::array<Page, 3> kPages = {{
    {.place = kShortPage,
     .title = " Sample Four-Generation Ahnentafel List"_cp,
     .lines = kPage1Lines,
     .footer = " Continued, Press ENTER "_cp},
    {.place = kShortPage,
     .title = " Four-Generation Ahnentafel List, Part II"_cp,
     .lines = kPage2Lines,
     .footer = " Continued, Press ENTER "_cp},
    {.place = kLongPage,
     .title = " Four-Generation Ahnentafel List, Part III "_cp,
     .lines = kPage3Lines,
     .footer = " Press ENTER to Continue "_cp},
}};

}  // namespace stirps::sample_list_page
