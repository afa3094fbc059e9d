// "Sample Ancestor Chart": a five-generation pedigree chart with the
// ahnentafel numbers 1 to 31 in their places, showing how each person of
// the last column goes on as the first person of charts 2 to 17.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::sample_chart_page {

// Draws a five-generation pedigree chart as fixed text and describes the window that shows it. In
// each fork the upper branch is the father, 2n, and the lower the mother, 2n + 1, so No. 12 leads
// to Nos. 24 and 25. Each person of the last column has a row of his or her own, and the chart
// number in brackets is the position less 14: No. 24 goes on to chart 10, as ChartPlaceOf also
// works out. One-digit chart numbers get a second dash so that the brackets line up.
inline constexpr std::array<PageLine, 17> kLines = {{
    {2, 2, "Sample Chart No. 1                                     ┌─16─[chart──2]─"_cp},
    {3, 2, "No. 16 on this Chart                     ┌──8──────────┴─17─[chart──3]─"_cp},
    {4, 2, "is No. 1 on Chart 2        ┌─4───────────┤             ┌─18─[chart──4]─"_cp},
    {5, 2, "                           │             └──9──────────┴─19─[chart──5]─"_cp},
    {6, 2, "             ┌─2───────────┤                           ┌─20─[chart──6]─"_cp},
    {7, 2, "             │             │             ┌─10──────────┴─21─[chart──7]─"_cp},
    {8, 2, "             │             └─5───────────┤             ┌─22─[chart──8]─"_cp},
    {9, 2, "             │                           └─11──────────┴─23─[chart──9]─"_cp},
    {10, 2, "─1───────────┤                                         ┌─24─[chart─10]─"_cp},
    {11, 2, "             │                           ┌─12──────────┴─25─[chart─11]─"_cp},
    {12, 2, "             │             ┌─6───────────┤             ┌─26─[chart─12]─"_cp},
    {13, 2, "             │             │             └─13──────────┴─27─[chart─13]─"_cp},
    {14, 2, "             └─3───────────┤                           ┌─28─[chart─14]─"_cp},
    {15, 2, "                           │             ┌─14──────────┴─29─[chart─15]─"_cp},
    {16, 2, "                           └─7───────────┤             ┌─30─[chart─16]─"_cp},
    {17, 2, "                                         └─15──────────┴─31─[chart─17]─"_cp},
    {18, 2, "Spouse of No. 1 ______________"_cp},
}};

// The lines use window rows 2 to 18. With 2 frame rows, the height of 21 leaves one blank row
// above the chart and one below it.
inline constexpr Page kPage = {
    .place = {.row = 2, .col = 2, .height = 21, .width = 75},
    .title = " Standard Ancestor Chart "_cp,
    .lines = kLines,
    .footer = " Press ENTER to Continue "_cp,
};

}  // namespace stirps::sample_chart_page
