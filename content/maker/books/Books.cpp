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
        {"CBEverydayThings.cb", "Everyday Things", 6, everydayThings, Young,
         // The teddy in honey brown with a red bow, a blue patch and a yellow ball.
         {{{700, 330}, 0xD9A25F}, {{612, 264}, 0xD9A25F}, {{968, 264}, 0xD9A25F}, {{664, 271}, 0xF7CFA8}, {{916, 271}, 0xF7CFA8},
          {{740, 446}, 0xF7DDB5}, {{700, 650}, 0xD9A25F}, {{607, 581}, 0xD9A25F}, {{973, 581}, 0xD9A25F},
          {{544, 631}, 0xF7CFA8}, {{1036, 631}, 0xF7CFA8}, {{548, 866}, 0xD9A25F}, {{1032, 866}, 0xD9A25F},
          {{603, 873}, 0xF7CFA8}, {{977, 873}, 0xF7CFA8}, {{740, 527}, 0xF26B6B}, {{840, 527}, 0xF26B6B},
          {{866, 662}, 0x8CC8FF}, {{1270, 930}, 0xFFE066}, {{300, 230}, 0xFF8FA3}}},
        {"CBFlowers.cb", "Flowers", 6, flowers},
        {"CBFooddrink.cb", "Food and Drink", 3, foodAndDrink},
        {"CBGroovy.cb", "Groovy", 2, groovy},
        {"CBInsects.cb", "Insects", 0, insects, BookCheck::Reader::Any,
         // A red ladybird with dark spots and a dark head on a green leaf.
         {{{560, 680}, 0xF25C54}, {{1040, 680}, 0xF25C54}, {{700, 900}, 0xF25C54}, {{900, 900}, 0xF25C54},
          {{650, 575}, 0x4A4A4A}, {{950, 575}, 0x4A4A4A}, {{650, 800}, 0x4A4A4A}, {{950, 800}, 0x4A4A4A},
          {{722, 689}, 0x4A4A4A}, {{878, 689}, 0x4A4A4A}, {{800, 320}, 0x5A5A5A},
          {{382, 717}, 0x8BD46E}, {{1246, 551}, 0x8BD46E}, {{592, 1033}, 0x8BD46E}, {{1078, 299}, 0x8BD46E}}},
        {"CBPeople.cb", "People", 0, people, BookCheck::Reader::Any,
         // Skin tones for faces and hands, brown hair, pink bows, a yellow dress,
         // green grass, pale sky under the kite string.
         {{{300, 700}, 0xF6D2B0}, {{142, 710}, 0xF6D2B0}, {{466, 945}, 0xF6D2B0}, {{182, 738}, 0xF6D2B0}, {{442, 903}, 0xF6D2B0},
          {{330, 540}, 0xB07A45}, {{192, 640}, 0xB07A45}, {{468, 640}, 0xB07A45},
          {{268, 592}, 0xB07A45}, {{309, 587}, 0xB07A45}, {{351, 587}, 0xB07A45}, {{392, 592}, 0xB07A45},
          {{670, 685}, 0xE0AC85}, {{900, 686}, 0xE0AC85}, {{857, 716}, 0xE0AC85},
          {{700, 545}, 0x6B4226}, {{567, 710}, 0x6B4226}, {{833, 710}, 0x6B4226},
          {{550, 616}, 0xFF7FA0}, {{850, 616}, 0xFF7FA0}, {{650, 880}, 0xFFD95A},
          {{1000, 800}, 0xDDF0FF}, {{100, 1150}, 0xA8E08C}}},
        {"CBScribbles.cb", "Scribbles", 5, scribbles},
        {"CBSpace.cb", "Space", 7, space, Young},
        {"CBStainedglass.cb", "Stained Glass", 6, stainedGlass},
        {"CBSymmetry.cb", "Symmetry", 2, symmetry},
    };
}
