#include "Books.h"
#include "Themes.h"

QList<BookRecipe> builtInBooks()
{
    constexpr auto Young = BookCheck::Reader::Young;
    return {
        {"CBAngels.cb", "Angels", 0, angels, Young},
        {"CBAnimals.cb", "Animals", 4, animals, Young},
        {"CBButterflies.cb", "Butterflies", 1, butterflies},
        {"CBCute.cb", "Cute Things", 0, cuteThings, Young},
        {"CBDragons.cb", "Dragons", 0, dragons},
        {"CBEverydayThings.cb", "Everyday Things", 2, everydayThings, Young},
        {"CBFlowers.cb", "Flowers", 6, flowers},
        {"CBFooddrink.cb", "Food and Drink", 3, foodAndDrink, BookCheck::Reader::Any,
         {{{560, 470}, 0xF2B45A}, {{800, 605}, 0x7ED67E}, {{800, 683}, 0xFF6B5A}, {{700, 700}, 0xFFD84A},
          {{800, 800}, 0x9B6A43}, {{800, 960}, 0xF2B45A}, {{1010, 120}, 0xFF5A5A}, {{150, 1040}, 0xCDEFFF}, {{800, 1090}, 0xE6F7FF}}},
        {"CBGroovy.cb", "Groovy", 2, groovy},
        {"CBInsects.cb", "Insects", 0, insects},
        {"CBPeople.cb", "People", 0, people},
        {"CBScribbles.cb", "Scribbles", 4, scribbles, BookCheck::Reader::Any,
         {{{800, 820}, 0xFFD84A}, {{800, 210}, 0xFFD84A}, {{1209, 507}, 0xFFD84A}, {{1053, 988}, 0xFFD84A}, {{547, 988}, 0xFFD84A}, {{391, 507}, 0xFFD84A},
          {{800, 640}, 0xFF8FB1}, {{1300, 300}, 0xBDF0B0}}},
        {"CBSpace.cb", "Space", 6, space, Young,
         {{{540, 420}, 0xBFE6FF}, {{630, 419}, 0x8EDB6E}, {{666, 330}, 0xFFFFFF}, {{774, 330}, 0xFFFFFF},
          {{610, 184}, 0xFF8FB1}, {{830, 184}, 0xFF8FB1}, {{300, 600}, 0xC7A8F0}, {{720, 543}, 0xFFB347},
          {{720, 900}, 0xFFF3A0},
          {{344, 661}, 0xFFE066}, {{532, 661}, 0xFFE066}, {{720, 661}, 0xFFE066}, {{908, 661}, 0xFFE066}, {{1096, 661}, 0xFFE066}, {{200, 1150}, 0xD6D6D6}, {{1310, 180}, 0xFFA94D}, {{1501, 291}, 0xFFE066}}},
        {"CBStainedglass.cb", "Stained Glass", 4, stainedGlass, BookCheck::Reader::Any,
         {{{450, 650}, 0xFF9A3C}, {{690, 560}, 0xFFFFFF}, {{1000, 560}, 0xFF9A3C}, {{1260, 560}, 0xFF9A3C},
          {{780, 225}, 0xFF9A3C}, {{430, 470}, 0xFFFFFF}, {{1356, 880}, 0x7ED67E}, {{1372, 1060}, 0x5CC46B},
          {{245, 760}, 0x7ED67E}, {{215, 1050}, 0x5CC46B}, {{260, 260}, 0xCDEFFF}, {{330, 140}, 0xCDEFFF}, {{1200, 200}, 0xCDEFFF}}},
        {"CBSymmetry.cb", "Symmetry", 2, symmetry, BookCheck::Reader::Any,
         {{{1070, 488}, 0xC58CF0}, {{530, 488}, 0xC58CF0}, {{1148, 170}, 0xFFE066}, {{452, 170}, 0xFFE066},
          {{1148, 260}, 0xFF8FB1}, {{452, 260}, 0xFF8FB1}, {{968, 428}, 0xFFE066}, {{632, 428}, 0xFFE066},
          {{1304, 428}, 0xFFE066}, {{296, 428}, 0xFFE066}, {{980, 680}, 0x8FD3FF}, {{620, 680}, 0x8FD3FF},
          {{1070, 800}, 0xFF8FB1}, {{530, 800}, 0xFF8FB1}, {{960, 80}, 0xFF8FB1}, {{640, 80}, 0xFF8FB1},
          {{800, 640}, 0xB07A4F}, {{800, 318}, 0xB07A4F}}},
    };
}
