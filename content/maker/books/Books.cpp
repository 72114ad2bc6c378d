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
         // A green frog on a green lily pad, a yellow duck with an orange bill,
         // blue water, pale green banks.
         {{{500, 700}, 0x9BE27A}, {{500, 880}, 0x9BE27A}, {{330, 890}, 0x9BE27A}, {{670, 890}, 0x9BE27A},
          {{250, 965}, 0x9BE27A}, {{750, 965}, 0x9BE27A}, {{439, 965}, 0x9BE27A}, {{561, 965}, 0x9BE27A},
          {{412, 588}, 0x9BE27A}, {{588, 588}, 0x9BE27A}, {{1075, 680}, 0xFFE066}, {{1180, 870}, 0xFFE066},
          {{1230, 797}, 0xFFE066}, {{940, 680}, 0xFFA040}, {{1350, 1000}, 0xBFE6FF}, {{300, 1040}, 0x7CCB5E}, {{820, 1012}, 0x7CCB5E},
          {{1450, 600}, 0xCDEFB0}}},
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
         // Pink icing, a blue-and-pink wrapper, a red candle with a yellow flame,
         // a lilac stand, a pink and a blue balloon.
         {{{570, 620}, 0xFFB3D1}, {{998, 486}, 0xFFB3D1}, {{685, 371}, 0xFFB3D1}, {{850, 800}, 0x9FD8FF}, {{750, 800}, 0xFF8FB1},
          {{800, 160}, 0xFF6B6B}, {{800, 80}, 0xFFE066}, {{1097, 948}, 0xC7A8F0}, {{240, 330}, 0xFF8FA3}, {{1320, 300}, 0x8FD3FF}}},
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
         {{{700, 390}, 0xD9A25F}, {{612, 324}, 0xD9A25F}, {{968, 324}, 0xD9A25F}, {{664, 331}, 0xF7CFA8}, {{916, 331}, 0xF7CFA8},
          {{740, 506}, 0xF7DDB5}, {{700, 710}, 0xD9A25F}, {{607, 641}, 0xD9A25F}, {{973, 641}, 0xD9A25F},
          {{544, 691}, 0xF7CFA8}, {{1036, 691}, 0xF7CFA8}, {{548, 926}, 0xD9A25F}, {{1032, 926}, 0xD9A25F},
          {{603, 933}, 0xF7CFA8}, {{977, 933}, 0xF7CFA8}, {{740, 587}, 0xF26B6B}, {{840, 587}, 0xF26B6B},
          {{866, 722}, 0x8CC8FF}, {{1270, 930}, 0xFFE066}, {{300, 230}, 0xFF8FA3}}},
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
         // Skin tones for faces and hands, brown hair, pink bows, a yellow dress,
         // green grass, pale sky under the kite string.
         {{{300, 700}, 0xF6D2B0}, {{142, 710}, 0xF6D2B0}, {{466, 945}, 0xF6D2B0}, {{182, 738}, 0xF6D2B0}, {{442, 903}, 0xF6D2B0},
          {{330, 540}, 0xB07A45}, {{192, 640}, 0xB07A45}, {{450, 610}, 0xB07A45},
          {{268, 592}, 0xB07A45}, {{309, 587}, 0xB07A45}, {{351, 587}, 0xB07A45}, {{392, 592}, 0xB07A45},
          {{670, 685}, 0xE0AC85}, {{890, 672}, 0xE0AC85}, {{900, 702}, 0xE0AC85}, {{840, 740}, 0xE0AC85},
          {{700, 545}, 0x6B4226}, {{567, 710}, 0x6B4226}, {{833, 710}, 0x6B4226},
          {{550, 616}, 0xFF7FA0}, {{850, 616}, 0xFF7FA0}, {{650, 880}, 0xFFD95A},
          {{1000, 800}, 0xDDF0FF}, {{100, 1150}, 0xA8E08C}}},
        {"CBScribbles.cb", "Scribbles", 4, scribbles, BookCheck::Reader::Any,
         {{{800, 370}, 0xFF8FB1}, {{999, 485}, 0xFF8FB1}, {{999, 715}, 0xFF8FB1},
          {{800, 830}, 0xFF8FB1}, {{601, 715}, 0xFF8FB1}, {{601, 485}, 0xFF8FB1},
          {{800, 600}, 0xFFD84A}, {{1300, 300}, 0xBDF0B0}}},
        {"CBSpace.cb", "Space", 6, space, Young,
         // Pale glass round a green pilot, a purple saucer with yellow lights
         // and an orange belly, grey ground, a yellow planet.
         {{{610, 515}, 0xBFE6FF}, {{910, 515}, 0xBFE6FF}, {{760, 415}, 0x8EDB6E}, {{760, 600}, 0xC58CF0},
          {{502, 686}, 0xFFE066}, {{631, 677}, 0xFFE066}, {{760, 668}, 0xFFE066}, {{889, 677}, 0xFFE066}, {{1018, 686}, 0xFFE066},
          {{760, 800}, 0xFFB347}, {{100, 1150}, 0xD6D6D6}, {{200, 200}, 0xFFE066}}},
        {"CBStainedglass.cb", "Stained Glass", 4, stainedGlass, BookCheck::Reader::Any,
         // An orange and yellow angelfish with blue fins in pale water, green weed.
         {{{510, 640}, 0xFF9A3C}, {{740, 560}, 0xFFE066}, {{960, 560}, 0xFF9A3C}, {{1160, 560}, 0xFF9A3C},
          {{800, 230}, 0x7EC8FF}, {{800, 890}, 0x7EC8FF}, {{160, 150}, 0xCDEFFF}, {{1440, 150}, 0xCDEFFF},
          {{640, 1050}, 0xCDEFFF}, {{1120, 150}, 0xCDEFFF}, {{200, 1040}, 0x5CC46B}, {{1320, 1060}, 0x5CC46B}}},
        {"CBSymmetry.cb", "Symmetry", 2, symmetry, BookCheck::Reader::Any,
         {{{1070, 488}, 0xC58CF0}, {{530, 488}, 0xC58CF0}, {{1148, 170}, 0xFFE066}, {{452, 170}, 0xFFE066},
          {{1148, 260}, 0xFF8FB1}, {{452, 260}, 0xFF8FB1}, {{968, 428}, 0xFFE066}, {{632, 428}, 0xFFE066},
          {{1232, 440}, 0xFFE066}, {{368, 440}, 0xFFE066}, {{980, 680}, 0x8FD3FF}, {{620, 680}, 0x8FD3FF},
          {{1070, 800}, 0xFF8FB1}, {{530, 800}, 0xFF8FB1}, {{960, 80}, 0xFF8FB1}, {{640, 80}, 0xFF8FB1},
          {{800, 640}, 0xB07A4F}, {{800, 318}, 0xB07A4F}}},
    };
}
