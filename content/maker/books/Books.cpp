#include "Books.h"
#include "Themes.h"

#include <cmath>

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
        {"CBCute.cb", "Cute Things", 0, cuteThings, Young,
         {{{650, 600}, 0xFFB3D1}, {{818, 178}, 0xFF6B6B}, {{220, 300}, 0xFF8FA3}, {{1380, 300}, 0xFF8FA3},
          {{140, 895}, 0xFFE24A}, {{1320, 895}, 0xFFE24A}}},
        {"CBDragons.cb", "Dragons", 0, dragons, BookCheck::Reader::Any,
         {{{1117, 903}, 0x7FD17A}, {{960, 418}, 0x7FD17A}, {{1043, 643}, 0xC8F0B0}, {{807, 824}, 0x7FD17A},
          {{1126, 724}, 0x7FD17A}, {{853, 1042}, 0x7FD17A}, {{1067, 1042}, 0x7FD17A}, {{1289, 978}, 0x7FD17A},
          {{1219, 607}, 0xFFA54F}, {{701, 607}, 0xFFA54F}, {{1219, 811}, 0xFFA54F}, {{701, 811}, 0xFFA54F}, {{738, 464}, 0x7FD17A}, {{1182, 464}, 0x7FD17A},
          {{858, 353}, 0xFFE066}, {{1062, 353}, 0xFFE066}, {{960, 335}, 0xFFA54F}, {{1339, 726}, 0xFF6F91},
          {{886, 452}, 0xFFFFFF}, {{1026, 452}, 0xFFFFFF}, {{245, 950}, 0x7A6A5A}, {{300, 500}, 0xC4B39C},
          {{800, 1150}, 0x9BD770}, {{1400, 100}, 0xCDEBFF}, {{960, 787}, 0xFFE680}, {{960, 842}, 0xFFE680},
          {{960, 898}, 0xFFE680}, {{960, 953}, 0xFFE680}, {{960, 1008}, 0xFFE680}}},
        {"CBEverydayThings.cb", "Everyday Things", 6, everydayThings, Young,
         // The teddy in honey brown with a red bow, a blue patch and a yellow ball.
         {{{700, 330}, 0xD9A25F}, {{612, 264}, 0xD9A25F}, {{968, 264}, 0xD9A25F}, {{664, 271}, 0xF7CFA8}, {{916, 271}, 0xF7CFA8},
          {{740, 446}, 0xF7DDB5}, {{700, 650}, 0xD9A25F}, {{607, 581}, 0xD9A25F}, {{973, 581}, 0xD9A25F},
          {{544, 631}, 0xF7CFA8}, {{1036, 631}, 0xF7CFA8}, {{548, 866}, 0xD9A25F}, {{1032, 866}, 0xD9A25F},
          {{603, 873}, 0xF7CFA8}, {{977, 873}, 0xF7CFA8}, {{740, 527}, 0xF26B6B}, {{840, 527}, 0xF26B6B},
          {{866, 662}, 0x8CC8FF}, {{1270, 930}, 0xFFE066}, {{300, 230}, 0xFF8FA3}}},
        {"CBFlowers.cb", "Flowers", 2, flowers, BookCheck::Reader::Any, [] {
             // A yellow sunflower with a brown smiling middle, green stem and leaves, blue sky.
             QList<CoverFill> f{{{600, 400}, 0xD9A066}, {{600, 1300}, 0x7FD17A}, {{440, 1050}, 0x8ED081}, {{760, 925}, 0x8ED081},
                                {{400, 1550}, 0x9BD770}, {{900, 1550}, 0x9BD770}, {{600, 40}, 0xCDEBFF}, {{170, 1440}, 0xFFB86B}, {{1030, 1460}, 0xFFE066}};
             for (int i = 0; i < 12; ++i) {   // the petals, two yellows in turn
                 const double a = i * 30 * 3.14159265358979 / 180;
                 f.append({QPoint(600 + int(290 * std::cos(a)), 480 + int(290 * std::sin(a))), i % 2 ? 0xFFE066u : 0xFFB627u});
             }
             return f;
         }()},
        {"CBFooddrink.cb", "Food and Drink", 3, foodAndDrink, BookCheck::Reader::Any,
         {{{560, 470}, 0xF2B45A}, {{800, 605}, 0x7ED67E}, {{800, 683}, 0xFF6B5A}, {{700, 700}, 0xFFD84A},
          {{800, 800}, 0x9B6A43}, {{800, 960}, 0xF2B45A}, {{1010, 120}, 0xFF5A5A}, {{150, 1040}, 0xCDEFFF}, {{800, 1090}, 0xE6F7FF}}},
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
        {"CBInsects.cb", "Insects", 0, insects, BookCheck::Reader::Any,
         // A red ladybird with dark spots and a dark head on a green leaf.
         {{{560, 680}, 0xF25C54}, {{1040, 680}, 0xF25C54}, {{700, 900}, 0xF25C54}, {{900, 900}, 0xF25C54},
          {{650, 575}, 0x4A4A4A}, {{950, 575}, 0x4A4A4A}, {{650, 800}, 0x4A4A4A}, {{950, 800}, 0x4A4A4A},
          {{722, 689}, 0x4A4A4A}, {{878, 689}, 0x4A4A4A}, {{800, 320}, 0x5A5A5A},
          {{382, 717}, 0x8BD46E}, {{1246, 551}, 0x8BD46E}, {{592, 1033}, 0x8BD46E}, {{1078, 299}, 0x8BD46E}}},
        {"CBPeople.cb", "People", 0, people, BookCheck::Reader::Any,
         // Two skin tones, brown and dark hair, a blue striped top and shorts, a yellow dress,
         // a pink kite, a red tulip and an orange flower, green grass, pale sky.
         {{{275, 600}, 0xF6D2B0}, {{183, 522}, 0xF6D2B0}, {{760, 565}, 0xE0AC85}, {{1024, 580}, 0xE0AC85},
          {{300, 520}, 0xB07A45}, {{800, 470}, 0x6B4226}, {{300, 700}, 0x7FB8FF}, {{266, 950}, 0x4A6FA5},
          {{700, 750}, 0xFFD95A}, {{760, 950}, 0xFFD95A}, {{1200, 320}, 0xFF7FA0}, {{1370, 840}, 0xFF6B6B},
          {{1433, 786}, 0xFFB84D}, {{1000, 800}, 0xDDF0FF}, {{100, 1150}, 0xA8E08C}}},
        {"CBScribbles.cb", "Scribbles", 4, scribbles, BookCheck::Reader::Any,
         {{{800, 370}, 0xFF8FB1}, {{999, 485}, 0xFF8FB1}, {{999, 715}, 0xFF8FB1},
          {{800, 830}, 0xFF8FB1}, {{601, 715}, 0xFF8FB1}, {{601, 485}, 0xFF8FB1},
          {{800, 600}, 0xFFD84A}, {{1300, 300}, 0xBDF0B0}}},
        {"CBSpace.cb", "Space", 6, space, Young,
         {{{540, 330}, 0xBFE6FF}, {{720, 140}, 0xBFE6FF}, {{630, 339}, 0x8EDB6E}, {{666, 250}, 0xFFFFFF}, {{774, 250}, 0xFFFFFF},
          {{610, 104}, 0xFF8FB1}, {{830, 104}, 0xFF8FB1}, {{300, 600}, 0xC7A8F0}, {{720, 534}, 0xFFB347},
          {{720, 900}, 0xFFF3A0},
          {{344, 656}, 0xFFE066}, {{532, 656}, 0xFFE066}, {{720, 656}, 0xFFE066}, {{908, 656}, 0xFFE066}, {{1096, 656}, 0xFFE066}, {{200, 1150}, 0xD6D6D6}, {{1310, 180}, 0xFFA94D}, {{1501, 291}, 0xFFE066}}},
        {"CBStainedglass.cb", "Stained Glass", 4, stainedGlass, BookCheck::Reader::Any,
         {{{450, 650}, 0xFF9A3C}, {{690, 560}, 0xFFFFFF}, {{1000, 560}, 0xFF9A3C}, {{1260, 560}, 0xFF9A3C},
          {{780, 225}, 0xFF9A3C}, {{430, 470}, 0xFFFFFF}, {{1280, 1000}, 0x5CC46B},
          {{245, 760}, 0x7ED67E}, {{215, 1050}, 0x5CC46B}, {{220, 310}, 0xCDEFFF}, {{330, 150}, 0xCDEFFF}, {{1200, 200}, 0xCDEFFF}}},
        {"CBSymmetry.cb", "Symmetry", 2, symmetry, BookCheck::Reader::Any,
         {{{1070, 488}, 0xC58CF0}, {{530, 488}, 0xC58CF0}, {{1148, 170}, 0xFFE066}, {{452, 170}, 0xFFE066},
          {{1148, 260}, 0xFF8FB1}, {{452, 260}, 0xFF8FB1}, {{968, 428}, 0xFFE066}, {{632, 428}, 0xFFE066},
          {{1232, 440}, 0xFFE066}, {{368, 440}, 0xFFE066}, {{980, 680}, 0x8FD3FF}, {{620, 680}, 0x8FD3FF},
          {{1070, 800}, 0xFF8FB1}, {{530, 800}, 0xFF8FB1}, {{960, 80}, 0xFF8FB1}, {{640, 80}, 0xFF8FB1},
          {{800, 640}, 0xB07A4F}, {{800, 318}, 0xB07A4F}}},
    };
}
