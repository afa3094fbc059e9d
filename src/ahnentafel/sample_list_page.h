// "Sample Ahnentafel List": a made-up family written out as an ahnentafel,
// Nos. 1 to 31 on three pages. Entries: the number in 7 columns, a blank and
// the data; continuation lines begin with 8 blanks. The people, the address
// and the telephone number are invented for the example.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/cp437.h"

namespace stirps::sample_list_page {

inline constexpr int kLineWidth = 71;

struct ListLine {
  int row;  // window row; the text starts at window column 2
  std::string_view text;
  bool closesGeneration;  // drawn underlined: every blank as "_", filled with "_" to kLineWidth
};

struct ListPage {
  int height;  // the window is at row 2, column 2, 75 wide
  std::string_view title;
  std::span<const ListLine> lines;
  std::string_view footer;
};

inline constexpr std::string_view kPreparedBy = "Prepared by: Robert A. Sampleton"_cp;
inline constexpr std::string_view kAddress = "100 Example Street, Sampleville, OH 00000   (555) 555-0142"_cp;
inline constexpr int kRuleRow = 3;

inline constexpr std::array<ListLine, 13> kPage1Lines = {{
    {4, "      1 Robert Allen Sampleton, b 14 Jun 1952, Dayton, OH,"_cp, false},
    {5, "        m 20 Aug 1977, Springfield, OH"_cp, true},
    {6, "      2 George William Sampleton, b 3 Mar 1921, Xenia, OH,"_cp, false},
    {7, "        d 9 Nov 1988, Dayton, OH, m 12 Jun 1948, Xenia, OH"_cp, false},
    {8, "      3 Helen Marie Exley, b 27 Jan 1925, Xenia, OH"_cp, true},
    {9, "      4 Frank Edward Sampleton, b circa 1890, Greene Co., OH,"_cp, false},
    {10, "        d 2 Feb 1960, Xenia, OH, m 5 May 1915, Xenia, OH"_cp, false},
    {11, "      5 Clara Belle Mockridge, b 11 Sep 1893, Clark Co., OH,"_cp, false},
    {12, "        d 30 Dec 1971, Xenia, OH"_cp, false},
    {13, "      6 Walter James Exley, b 18 Apr 1894, Hamilton Co., IN,"_cp, false},
    {14, "        d 7 Jul 1950, Xenia, OH, m 22 Oct 1919, Noblesville, IN"_cp, false},
    {15, "      7 Ruth Ann Testwood, b 2 Aug 1897 (?), Noblesville, IN,"_cp, false},
    {16, "        d 15 Mar 1979, Xenia, OH"_cp, true},
}};

inline constexpr std::array<ListLine, 16> kPage2Lines = {{
    {1, "      8 Samuel Sampleton, b 9 Jan 1858, Lancaster Co., PA,"_cp, false},
    {2, "        d 1 Apr 1931, Xenia, OH, m 14 Feb 1884, Greene Co., OH"_cp, false},
    {3, "      9 Martha Jane Proudfoot, b 21 Jul 1862, Greene Co., OH,"_cp, false},
    {4, "        d 8 Aug 1940, Xenia, OH"_cp, false},
    {5, "     10 Henry Mockridge, b circa 1860, Somerset, Eng.,"_cp, false},
    {6, "        d 3 Dec 1922, Clark Co., OH, m 10 Oct 1888, Springfield, OH"_cp, false},
    {7, "     11 Anna Louise Fairweather, b 5 May 1866, Clark Co., OH,"_cp, false},
    {8, "        d 19 Jan 1935, Springfield, OH"_cp, false},
    {9, "     12 Thomas Exley, b 16 Mar 1865, Yorkshire, Eng.,"_cp, false},
    {10, "        d 28 Sep 1929, Hamilton Co., IN, m 1 Jan 1890, Carmel, IN"_cp, false},
    {11, "     13 Emma Kate Dunmore, b 12 Dec 1868, Hamilton Co., IN,"_cp, false},
    {12, "        d 4 Jun 1944, Noblesville, IN"_cp, false},
    {13, "     14 John Testwood, b 30 Apr 1866, Ross Co., OH,"_cp, false},
    {14, "        d 17 Feb 1915, Noblesville, IN, m 25 Dec 1894, Ross Co., OH"_cp, false},
    {15, "     15 Sarah Ellen Quigley, b circa 1872, Ross Co., OH,"_cp, false},
    {16, "        d 2 Mar 1950, Noblesville, IN"_cp, true},
}};

inline constexpr std::array<ListLine, 20> kPage3Lines = {{
    {1, "     16 Jacob Sampleton, b 2 Oct 1830, Lancaster Co., PA,"_cp, false},
    {2, "        d 12 May 1899, Greene Co., OH, m 3 Mar 1853, Lancaster Co., PA"_cp, false},
    {3, "     17 Elizabeth Harbaugh, b circa 1833, Lancaster Co., PA"_cp, false},
    {4, "     18 William Proudfoot, b 14 Aug 1835, Greene Co., OH,"_cp, false},
    {5, "        d 6 Jun 1880, Xenia, OH, m 2 Sep 1859, Greene Co., OH"_cp, false},
    {6, "     20 Edward Mockridge, b circa 1832, Somerset, Eng.,"_cp, false},
    {7, "        d 11 Nov 1897, Somerset, Eng., m 4 Apr 1857, Bath, Eng."_cp, false},
    {8, "     21 Mary Ann Pellow, b circa 1835, Somerset, Eng."_cp, false},
    {9, "     24 James Exley, b 20 Feb 1838, Yorkshire, Eng.,"_cp, false},
    {10, "        d 13 Jan 1904, Yorkshire, Eng., m 8 Jun 1862, Leeds, Eng."_cp, false},
    {11, "     25 Hannah Brierley, b 1 Jul 1841, Yorkshire, Eng."_cp, false},
    {12, "     26 Isaac Dunmore, b 25 Mar 1840, Butler Co., OH,"_cp, false},
    {13, "        d 30 Oct 1911, Hamilton Co., IN, m 15 Nov 1866, Butler Co., OH"_cp, false},
    {14, "     27 Lydia Ann Kettering, b 3 Jan 1845, Butler Co., OH,"_cp, false},
    {15, "        d 22 Apr 1920, Hamilton Co., IN"_cp, false},
    {16, "     28 Daniel Testwood, b circa 1838, Ross Co., OH,"_cp, false},
    {17, "        d 1 Aug 1888, Ross Co., OH, m 19 Feb 1862, Chillicothe, OH"_cp, false},
    {18, "     30 Patrick Quigley, b 17 Mar 1840, Cork, Ire.,"_cp, false},
    {19, "        d 5 Jan 1910, Ross Co., OH, m 6 Jun 1869, Chillicothe, OH"_cp, false},
    {20, "     31 Bridget Malone, b circa 1845, Cork, Ire."_cp, true},
}};
inline constexpr std::array<ListPage, 3> kPages = {{
    {18, " Sample Four-Generation Ahnentafel List"_cp, kPage1Lines, " Continued, Press ENTER "_cp},
    {18, " Four-Generation Ahnentafel List, Part II"_cp, kPage2Lines, " Continued, Press ENTER "_cp},
    {22, " Four-Generation Ahnentafel List, Part III "_cp, kPage3Lines, " Press ENTER to Continue "_cp},
}};

}  // namespace stirps::sample_list_page
