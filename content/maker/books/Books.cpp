#include "Books.h"
#include "Themes.h"

#include <cmath>

QList<BookRecipe> builtInBooks()
{
    constexpr auto Young = BookCheck::Reader::Young;
    return {
        {"CBAngels.cb", "Angels", 0, angels, Young,
         // Skin, golden pigtails, a pink dress and shoes, pale gold wings, a red heart balloon, a blue sky.
         {{{820, 360}, 0xFFDDBB}, {{640, 522}, 0xFFDDBB}, {{1010, 415}, 0xFFDDBB}, {{560, 640}, 0xFFDDBB}, {{1110, 300}, 0xFFDDBB},
          {{760, 820}, 0xFFDDBB}, {{880, 820}, 0xFFDDBB}, {{820, 210}, 0xF2C14E}, {{640, 375}, 0xF2C14E}, {{1000, 375}, 0xF2C14E},
          {{820, 555}, 0xFFB3D1}, {{820, 705}, 0xFFB3D1}, {{760, 880}, 0xFF8FB8}, {{880, 880}, 0xFF8FB8}, {{820, 72}, 0xFFE24A},
          {{500, 360}, 0xFFF3B0}, {{1150, 400}, 0xFFF3B0}, {{250, 380}, 0xFF6B8A}, {{100, 100}, 0xCDEBFF},
          {{820, 1000}, 0xF4F8FF}, {{1330, 200}, 0xF4F8FF}}},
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
         // A green dragon with a yellow belly and orange wings by a grey-brown hill and its dark cave.
         {{{889, 739}, 0x7FD17A}, {{1211, 560}, 0x7FD17A}, {{811, 835}, 0x7FD17A}, {{592, 882}, 0x7FD17A}, {{1110, 850}, 0x7FD17A},
          {{1220, 490}, 0x7FD17A}, {{860, 1040}, 0x9BE08F}, {{950, 892}, 0xFFE680}, {{980, 892}, 0xFFE680}, {{1035, 892}, 0xFFE680},
          {{920, 430}, 0xFFA54F}, {{870, 530}, 0xFFA54F}, {{940, 550}, 0xFFA54F}, {{300, 450}, 0xC4B39C}, {{330, 730}, 0x7A6A5A},
          {{100, 100}, 0xCDEBFF}, {{800, 1150}, 0x9BD770}, {{1330, 1040}, 0xFF6F91}, {{1500, 1070}, 0xFF6F91}, {{1280, 170}, 0xFFFFFF}}},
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
