#include "Books.h"
#include "Themes.h"

#include <cmath>

QList<BookRecipe> builtInBooks()
{
    constexpr auto Young = BookCheck::Reader::Young;
    return {
        {"CBAngels.cb", "Angels", 0, angels, Young},
        {"CBAnimals.cb", "Animals", 4, animals, Young},
        {"CBButterflies.cb", "Butterflies", 0, butterflies, BookCheck::Reader::Any, [] {
             // Purple and pink wings with yellow spots, a brown body and a skin-toned smiling head,
             // pink flowers with yellow middles, red hearts.
             QList<CoverFill> f{{{968, 422}, 0xC79BFF}, {{632, 422}, 0xC79BFF}, {{1136, 321}, 0xFFE066}, {{464, 321}, 0xFFE066},
                                {{1170, 842}, 0xFF9ECF}, {{430, 842}, 0xFF9ECF}, {{1035, 803}, 0xFFE066}, {{565, 803}, 0xFFE066},
                                {{800, 713}, 0xC89B6D}, {{800, 534}, 0xC89B6D}, {{800, 322}, 0xFFD9B3},
                                {{130, 150}, 0xFF6B6B}, {{1470, 150}, 0xFF6B6B}, {{150, 1040}, 0xFFE066}, {{1450, 1040}, 0xFFE066}};
             for (int i = 0; i < 6; ++i) {
                 const double a = i * 60 * 3.14159265358979 / 180;
                 for (const int x : {150, 1450})
                     f.append({QPoint(x + int(100 * std::cos(a)), 1040 + int(100 * std::sin(a))), 0xFF9ECF});
             }
             return f;
         }()},
        {"CBCute.cb", "Cute Things", 0, cuteThings, Young},
        {"CBDragons.cb", "Dragons", 0, dragons, BookCheck::Reader::Any,
         {{{1117, 903}, 0x7FD17A}, {{960, 418}, 0x7FD17A}, {{1043, 643}, 0xC8F0B0}, {{807, 824}, 0x7FD17A},
          {{1126, 724}, 0x7FD17A}, {{853, 1042}, 0x7FD17A}, {{1067, 1042}, 0x7FD17A}, {{1289, 978}, 0x7FD17A},
          {{1219, 607}, 0xFFA54F}, {{701, 607}, 0xFFA54F}, {{738, 464}, 0x7FD17A}, {{1182, 464}, 0x7FD17A},
          {{858, 353}, 0xFFE066}, {{1062, 353}, 0xFFE066}, {{960, 335}, 0xFFA54F}, {{1339, 726}, 0xFF6F91},
          {{886, 452}, 0xFFFFFF}, {{1026, 452}, 0xFFFFFF}, {{245, 950}, 0x7A6A5A}, {{300, 500}, 0xC4B39C},
          {{800, 1150}, 0x9BD770}, {{1400, 100}, 0xCDEBFF}, {{960, 787}, 0xFFE680}, {{960, 842}, 0xFFE680},
          {{960, 898}, 0xFFE680}, {{960, 953}, 0xFFE680}, {{960, 1008}, 0xFFE680}}},
        {"CBEverydayThings.cb", "Everyday Things", 2, everydayThings, Young},
        {"CBFlowers.cb", "Flowers", 2, flowers, BookCheck::Reader::Any, [] {
             // A yellow sunflower with a brown smiling middle, green stem and leaves, blue sky.
             QList<CoverFill> f{{{600, 400}, 0xD9A066}, {{600, 1300}, 0x7FD17A}, {{440, 1050}, 0x8ED081}, {{760, 925}, 0x8ED081},
                                {{400, 1550}, 0x9BD770}, {{900, 1550}, 0x9BD770}, {{600, 40}, 0xCDEBFF}, {{170, 1440}, 0xFFB86B}, {{1030, 1460}, 0xFFE066}};
             for (int i = 0; i < 16; ++i) {
                 const double outer = (i * 22.5 + 11.25) * 3.14159265358979 / 180, inner = i * 22.5 * 3.14159265358979 / 180;
                 f.append({QPoint(600 + int(340 * std::cos(outer)), 480 + int(340 * std::sin(outer))), 0xFFB627});
                 f.append({QPoint(600 + int(220 * std::cos(inner)), 480 + int(220 * std::sin(inner))), 0xFFE066});
             }
             return f;
         }()},
        {"CBFooddrink.cb", "Food and Drink", 3, foodAndDrink},
        {"CBGroovy.cb", "Groovy", 0, groovy, BookCheck::Reader::Any, [] {
             // A yellow smiling face, red mouth, pink and orange daisies; the waves take soft colours.
             QList<CoverFill> f{{{800, 420}, 0xFFE066}, {{800, 700}, 0xFF7B7B}, {{250, 330}, 0xFFC94D}, {{1350, 870}, 0xFFC94D}};
             for (int i = 0; i < 8; ++i) {
                 const double a = i * 45 * 3.14159265358979 / 180;
                 f.append({QPoint(250 + int(110 * std::cos(a)), 330 + int(110 * std::sin(a))), 0xFF9ECF});
                 f.append({QPoint(1350 + int(110 * std::cos(a)), 870 + int(110 * std::sin(a))), 0xFFB86B});
             }
             return f;
         }()},
        {"CBInsects.cb", "Insects", 0, insects},
        {"CBPeople.cb", "People", 0, people},
        {"CBScribbles.cb", "Scribbles", 5, scribbles},
        {"CBSpace.cb", "Space", 7, space, Young},
        {"CBStainedglass.cb", "Stained Glass", 6, stainedGlass},
        {"CBSymmetry.cb", "Symmetry", 2, symmetry},
    };
}
