// "Ahnentafel Information": what an ahnentafel and a Tiny Tafel are.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::ahnentafel_info_page {

// Holds the text and window layout of the page that explains ahnentafel numbering and Tiny Tafels.
// kPage gathers the place, title, lines and footer, and ShowAhnentafelInfo hands it to
// ShowReferencePage; nothing is computed here. Each line carries its own window row and column, so
// inserting one means renumbering the rows below it and raising the array size. The quoted menu
// names are plain text, so a renamed menu item has to be changed here too.
inline constexpr std::array<PageLine, 21> kLines = {{
    {1, 2, "The word ahnentafel is of German origin, from Ahnen (ancestor) and"_cp},
    {2, 2, "Tafel (table). An ancestor chart usually puts you at the left, with"_cp},
    {3, 2, "your ancestors branching out to the right, and numbers every person:"_cp},
    {4, 2, "you are No. 1, your father No. 2, your mother No. 3, your father's"_cp},
    {5, 2, "father No. 4, and so on for as many generations as you can go back."_cp},
    {6, 2, "An ahnentafel takes the same information and lists it in numerical"_cp},
    {7, 2, "order, one person after another, instead of drawing it as a chart."_cp},
    {8, 2, "Your own family, for example, would begin like this in an ahnentafel:"_cp},
    {9, 2, "  1. You, your birthdate and place"_cp},
    {10, 2, "  2. Your father, his birthdate & place, marriage, etc."_cp},
    {11, 2, "  3, Your mother, her information"_cp},
    {12, 2, "  4. Your father's father, his information"_cp},
    {13, 2, "  5. Your father's mother, her information"_cp},
    {14, 2, "  6. etc."_cp},
    {15, 2, "For an example, choose \"Sample Ahnentafel List\" from the menu."_cp},
    {16, 2, "Tiny Tafels are abbreviated ahnentafels that make it easy to match"_cp},
    {17, 2, "surname interests with other researchers. A Tiny Tafel describes a"_cp},
    {18, 2, "family database so compactly that it can be scanned by eye or by a"_cp},
    {19, 2, "computer. Programs exist to help you create one, and a computer"_cp},
    {20, 2, "interest group or a bulletin board system can point you to them."_cp},
    {21, 2, "For a more complete explanation, choose \"Tiny Tafel Example\"."_cp},
}};

// The 21 lines take up the whole inside of the window: 21 text rows and 2 frame rows give the
// height of 23, so one more line needs a taller window.
inline constexpr Page kPage = {
    .place = {.row = 2, .col = 2, .height = 23, .width = 75},
    .title = " About Ahnentafels and Tiny Tafels "_cp,
    .lines = kLines,
    .footer = " Press ENTER to Continue "_cp,
};

}  // namespace stirps::ahnentafel_info_page
