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
        {"CBFooddrink.cb", "Food and Drink", 3, foodAndDrink},
        {"CBGroovy.cb", "Groovy", 2, groovy},
        {"CBInsects.cb", "Insects", 0, insects},
        {"CBPeople.cb", "People", 0, people},
        {"CBScribbles.cb", "Scribbles", 4, scribbles, BookCheck::Reader::Any,
         {{{800, 820}, 0xFFD84A}, {{800, 210}, 0xFFD84A}, {{1209, 507}, 0xFFD84A}, {{1053, 988}, 0xFFD84A}, {{547, 988}, 0xFFD84A}, {{391, 507}, 0xFFD84A},
          {{800, 640}, 0xFF8FB1}, {{1300, 300}, 0xBDF0B0}}},
        {"CBSpace.cb", "Space", 7, space, Young},
        {"CBStainedglass.cb", "Stained Glass", 6, stainedGlass},
        {"CBSymmetry.cb", "Symmetry", 2, symmetry},
    };
}
