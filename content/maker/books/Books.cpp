#include "Books.h"
#include "Themes.h"

QList<BookRecipe> builtInBooks()
{
    constexpr auto Young = BookCheck::Reader::Young;
    return {
        {"CBAngels.cb", "Angels", 0, angels, Young,
         {{{700, 330}, 0xFFDDBB}, {{470, 594}, 0xFFDDBB}, {{1130, 594}, 0xFFDDBB}, {{690, 85}, 0xFFE24A},
          {{726, 198}, 0xF2C14E}, {{800, 198}, 0xF2C14E}, {{874, 198}, 0xF2C14E}, {{800, 800}, 0xFFB3D1},
          {{800, 1080}, 0xD6ECFF}, {{230, 230}, 0xD6ECFF}, {{1380, 310}, 0xD6ECFF}, {{550, 605}, 0xFFB3D1},
          {{1050, 605}, 0xFFB3D1}, {{650, 545}, 0xFFB3D1}, {{950, 545}, 0xFFB3D1}, {{470, 420}, 0xE6DDFF}, {{1130, 420}, 0xE6DDFF}}},
        {"CBAnimals.cb", "Animals", 5, animals, Young,
         {{{500, 880}, 0x9BE27A}, {{500, 760}, 0x9BE27A}, {{261, 792}, 0x9BE27A}, {{739, 792}, 0x9BE27A},
          {{409, 932}, 0x9BE27A}, {{591, 932}, 0x9BE27A}, {{1201, 775}, 0xFFE066}, {{1031, 814}, 0xFFE066},
          {{1022, 644}, 0xFFE066}, {{917, 664}, 0xFFA040}, {{1350, 1000}, 0xBFE6FF}, {{300, 1010}, 0x7CCB5E},
          {{1450, 600}, 0xCDEFB0}, {{68, 330}, 0xC8A070}}},
        {"CBButterflies.cb", "Butterflies", 1, butterflies},
        {"CBCute.cb", "Cute Things", 0, cuteThings, Young,
         {{{650, 600}, 0xFFB3D1}, {{818, 178}, 0xFF6B6B}, {{220, 300}, 0xFF8FA3}, {{1380, 300}, 0xFF8FA3},
          {{140, 895}, 0xFFE24A}, {{1320, 895}, 0xFFE24A}}},
        {"CBDragons.cb", "Dragons", 0, dragons},
        {"CBEverydayThings.cb", "Everyday Things", 2, everydayThings, Young},
        {"CBFlowers.cb", "Flowers", 6, flowers},
        {"CBFooddrink.cb", "Food and Drink", 3, foodAndDrink},
        {"CBGroovy.cb", "Groovy", 2, groovy},
        {"CBInsects.cb", "Insects", 0, insects},
        {"CBPeople.cb", "People", 0, people},
        {"CBScribbles.cb", "Scribbles", 5, scribbles},
        {"CBSpace.cb", "Space", 7, space, Young},
        {"CBStainedglass.cb", "Stained Glass", 6, stainedGlass},
        {"CBSymmetry.cb", "Symmetry", 2, symmetry},
    };
}
