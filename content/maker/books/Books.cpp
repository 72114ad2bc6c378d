#include "Books.h"
#include "Themes.h"

#include <cmath>

QList<BookRecipe> builtInBooks()
{
    constexpr auto Young = BookCheck::Reader::Young;
    return {
        {"CBAngels.cb", "Angels", 0, angels, Young,
         // Skin, a golden curl, a pink dress and shoes, pale gold wings, a gold halo,
         // red, orange and purple balloons, a blue sky, white clouds.
         {{{760, 403}, 0xFFDDBB}, {{470, 803}, 0xFFDDBB}, {{1062, 760}, 0xFFDDBB}, {{682, 950}, 0xFFDDBB}, {{838, 950}, 0xFFDDBB},
          {{794, 281}, 0xF2C14E}, {{660, 720}, 0xFFB3D1}, {{700, 860}, 0xFFB3D1},
          {{661, 1066}, 0xFF8FB8}, {{859, 1066}, 0xFF8FB8}, {{660, 157}, 0xFFE24A},
          {{542, 504}, 0xFFF3B0}, {{978, 504}, 0xFFF3B0}, {{1370, 250}, 0xFF6B8A}, {{1490, 570}, 0xFFB066}, {{1150, 170}, 0xC9A0FF},
          {{100, 100}, 0xCDEBFF}, {{1150, 900}, 0xF4F8FF}, {{330, 900}, 0xF4F8FF}, {{250, 225}, 0xF4F8FF}}},
        {"CBAnimals.cb", "Animals", 5, animals, Young,
         // A green frog on a green lily pad, a yellow duck with an orange bill,
         // blue water, pale green banks.
         {{{500, 700}, 0x9BE27A}, {{500, 880}, 0x9BE27A}, {{330, 890}, 0x9BE27A}, {{670, 890}, 0x9BE27A},
          {{300, 962}, 0x9BE27A}, {{705, 962}, 0x9BE27A}, {{439, 965}, 0x9BE27A}, {{561, 965}, 0x9BE27A},
          {{412, 588}, 0x9BE27A}, {{588, 588}, 0x9BE27A}, {{1075, 680}, 0xFFE066}, {{1180, 870}, 0xFFE066},
          {{1230, 797}, 0xFFE066}, {{940, 680}, 0xFFA040}, {{1350, 1000}, 0xBFE6FF}, {{300, 1040}, 0x7CCB5E}, {{820, 1012}, 0x7CCB5E},
          {{1450, 600}, 0xCDEFB0}}},
        {"CBButterflies.cb", "Butterflies", 0, butterflies, BookCheck::Reader::Any,
         // Purple wings with yellow panels, a brown body and a skin-toned smiling head,
         // a pink buttercup and an orange cosmos on green stems, green grass.
         {{{300, 250}, 0xC79BFF}, {{1300, 250}, 0xC79BFF}, {{968, 422}, 0xFFE066}, {{632, 422}, 0xFFE066},
          {{1170, 842}, 0xFF9ECF}, {{430, 842}, 0xFF9ECF}, {{1035, 803}, 0xFFE066}, {{565, 803}, 0xFFE066},
          {{800, 600}, 0xC89B6D}, {{800, 765}, 0xC89B6D}, {{800, 865}, 0xC89B6D}, {{800, 665}, 0xC89B6D}, {{800, 534}, 0xC89B6D}, {{800, 400}, 0xFFD9B3},
          {{126, 756}, 0xFF9ECF}, {{240, 775}, 0xFF9ECF}, {{296, 869}, 0xFF9ECF}, {{88, 882}, 0xFF9ECF}, {{189, 975}, 0xFF9ECF},
          {{189, 847}, 0xFFE066}, {{208, 1058}, 0x7FD17A}, {{1386, 1033}, 0x7FD17A}, {{756, 1160}, 0x9BD770},
          {{1515, 850}, 0xFFB86B}, {{1484, 924}, 0xFFB86B}, {{1410, 955}, 0xFFB86B}, {{1335, 924}, 0xFFB86B}, {{1305, 850}, 0xFFB86B},
          {{1335, 775}, 0xFFB86B}, {{1410, 745}, 0xFFB86B}, {{1484, 775}, 0xFFB86B}, {{1410, 850}, 0xFF6FAE}}},
        {"CBCute.cb", "Cute Things", 0, cuteThings, Young,
         // Pink icing, a blue-and-pink wrapper, a red candle with a yellow flame,
         // a lilac stand, a pink and a blue balloon.
         {{{570, 620}, 0xFFB3D1}, {{998, 486}, 0xFFB3D1}, {{685, 371}, 0xFFB3D1}, {{850, 800}, 0x9FD8FF}, {{750, 800}, 0xFF8FB1},
          {{800, 160}, 0xFF6B6B}, {{800, 80}, 0xFFE066}, {{1097, 948}, 0xC7A8F0}, {{240, 330}, 0xFF8FA3}, {{1320, 300}, 0x8FD3FF}}},
        {"CBDragons.cb", "Dragons", 0, dragons, BookCheck::Reader::Any,
         // A green dragon with a yellow belly and orange wings by a grey-brown hill and its dark cave, a yellow sun, a red toadstool.
         {{{940, 723}, 0x7FD17A}, {{800, 824}, 0x7FD17A}, {{1203, 560}, 0x7FD17A}, {{1215, 410}, 0x7FD17A}, {{1330, 437}, 0x7FD17A},
          {{600, 760}, 0x7FD17A}, {{808, 960}, 0x7FD17A}, {{1215, 960}, 0x7FD17A}, {{872, 955}, 0x9BE08F}, {{1014, 935}, 0x9BE08F},
          {{1273, 677}, 0xFFE680}, {{1172, 801}, 0xFFE680}, {{907, 365}, 0xFFA54F}, {{300, 450}, 0xC4B39C},
          {{100, 100}, 0xCDEBFF}, {{800, 1150}, 0x9BD770}, {{1465, 1040}, 0xFF6B6B}, {{250, 1100}, 0xB8B0A8}, {{430, 165}, 0xFFE066}}},
        {"CBEverydayThings.cb", "Everyday Things", 6, everydayThings, Young,
         // The teddy in honey brown with a red bow, a blue patch and a yellow ball.
         {{{730, 450}, 0xD9A25F}, {{642, 384}, 0xD9A25F}, {{998, 384}, 0xD9A25F}, {{694, 391}, 0xF7CFA8}, {{946, 391}, 0xF7CFA8},
          {{770, 566}, 0xF7DDB5}, {{730, 770}, 0xD9A25F}, {{637, 701}, 0xD9A25F}, {{1003, 701}, 0xD9A25F},
          {{574, 751}, 0xF7CFA8}, {{1066, 751}, 0xF7CFA8}, {{578, 986}, 0xD9A25F}, {{1062, 986}, 0xD9A25F},
          {{633, 993}, 0xF7CFA8}, {{1007, 993}, 0xF7CFA8}, {{770, 647}, 0xF26B6B}, {{870, 647}, 0xF26B6B},
          {{896, 782}, 0x8CC8FF}, {{1290, 940}, 0xFFE066}, {{420, 250}, 0xFF8FA3}}},
        {"CBFlowers.cb", "Flowers", 2, flowers, BookCheck::Reader::Any, [] {
             // A yellow sunflower with a brown smiling middle, green stem and leaves, a younger
             // sunflower beside it, blue sky and green grass.
             QList<CoverFill> f{{{560, 330}, 0xD9A066}, {{560, 1020}, 0x7FD17A}, {{1210, 1000}, 0x7FD17A}, {{410, 848}, 0x8ED081}, {{720, 975}, 0x8ED081}, {{1330, 876}, 0x8ED081},
                                {{1000, 300}, 0xCDEBFF}, {{250, 1150}, 0x9BD770}, {{900, 1150}, 0x9BD770}, {{1500, 1150}, 0x9BD770},
                                {{1210, 600}, 0xA0522D}};
             for (int i = 0; i < 15; ++i) {   // the petals, two yellows in turn
                 const double a = (90 + i * 24) * 3.14159265358979 / 180;
                 f.append({QPoint(560 + int(260 * std::cos(a)), 450 + int(260 * std::sin(a))), i % 2 ? 0xFFE066u : 0xFFB627u});
             }
             for (int i = 0; i < 11; ++i) {
                 const double a = (90 + i * 360.0 / 11) * 3.14159265358979 / 180;
                 f.append({QPoint(1210 + int(145 * std::cos(a)), 600 + int(145 * std::sin(a))), 0xFFE066u});
             }
             return f;
         }()},
        {"CBFooddrink.cb", "Food and Drink", 3, foodAndDrink, BookCheck::Reader::Any,
         {{{560, 470}, 0xF2B45A}, {{800, 625}, 0x7ED67E}, {{800, 715}, 0xFF6B5A}, {{700, 768}, 0xFFD84A},
          {{745, 830}, 0x9B6A43}, {{800, 960}, 0xF2B45A}, {{1010, 120}, 0xFF5A5A}, {{150, 1040}, 0xCDEFFF}, {{800, 1090}, 0xE6F7FF}}},
        {"CBGroovy.cb", "Groovy", 0, groovy, BookCheck::Reader::Any,
         // Rainbow wedges swirling round a yellow smiling flower in round shades with red and orange petals, a bright motif in every other wedge.
         {{{1118, 720}, 0xFF9ECF}, {{1016, 863}, 0xFFB86B}, {{856, 935}, 0xFFE066}, {{680, 918}, 0x9BE27A},
          {{537, 816}, 0x8FD3FF}, {{465, 656}, 0xC79BFF}, {{482, 480}, 0xFF9ECF}, {{584, 337}, 0xFFB86B},
          {{744, 265}, 0xFFE066}, {{920, 282}, 0x9BE27A}, {{1063, 384}, 0x8FD3FF}, {{1135, 544}, 0xC79BFF},
          {{1020, 659}, 0xFF7B7B}, {{961, 761}, 0xFFA94D}, {{859, 820}, 0xFF7B7B}, {{741, 820}, 0xFFA94D},
          {{639, 761}, 0xFF7B7B}, {{580, 659}, 0xFFA94D}, {{580, 541}, 0xFF7B7B}, {{639, 439}, 0xFFA94D},
          {{741, 380}, 0xFF7B7B}, {{859, 380}, 0xFFA94D}, {{961, 439}, 0xFF7B7B}, {{1020, 541}, 0xFFA94D},
          {{800, 480}, 0xFFE066}, {{1288, 875}, 0xFF5A8A}, {{834, 1069}, 0xFFD84A}, {{318, 885}, 0x6FC3FF},
          {{312, 325}, 0xFF5A5A}, {{1282, 315}, 0xB07CFF}}},
        {"CBInsects.cb", "Insects", 0, insects, BookCheck::Reader::Any,
         // A red ladybird with dark spots and a dark head on a green leaf.
         {{{560, 708}, 0xF25C54}, {{930, 708}, 0xF25C54}, {{680, 898}, 0xF25C54}, {{810, 898}, 0xF25C54},
          {{610, 613}, 0x4A4A4A}, {{880, 613}, 0x4A4A4A}, {{610, 816}, 0x4A4A4A}, {{880, 816}, 0x4A4A4A},
          {{675, 716}, 0x4A4A4A}, {{815, 716}, 0x4A4A4A}, {{745, 398}, 0x5A5A5A},
          {{330, 700}, 0x8BD46E}, {{1246, 551}, 0x8BD46E}, {{592, 1033}, 0x8BD46E}, {{1078, 299}, 0x8BD46E}}},
        {"CBPeople.cb", "People", 0, people, BookCheck::Reader::Any,
         // Two skin tones, brown and dark hair, a blue striped top and shorts, a yellow top and shorts,
         // a pink kite, a red tulip and an orange flower, green grass, pale sky.
         {{{300, 655}, 0xF6D2B0}, {{115, 545}, 0xF6D2B0}, {{760, 565}, 0xE0AC85}, {{1024, 580}, 0xE0AC85},
          {{300, 520}, 0xB07A45}, {{800, 470}, 0x6B4226}, {{300, 700}, 0x7FB8FF}, {{266, 950}, 0x4A6FA5},
          {{700, 750}, 0xFFD95A}, {{720, 935}, 0xFFD95A}, {{1200, 320}, 0xFF7FA0}, {{1275, 868}, 0xFF6B6B},
          {{1493, 818}, 0xFFB84D}, {{1000, 800}, 0xDDF0FF}, {{100, 1150}, 0xA8E08C}}},
        {"CBScribbles.cb", "Scribbles", 0, scribbles, BookCheck::Reader::Any,
         // A cream sheep with a pink face and ears, grey legs, a yellow sun, an orange flower with a leaf, green grass, blue sky.
         {{{700, 700}, 0xFFF4D8}, {{1215, 500}, 0xFFC9C9}, {{1215, 710}, 0xFFE1E1}, {{1050, 600}, 0xFFB3B3},
          {{1385, 600}, 0xFFB3B3}, {{630, 990}, 0x9A9A9A}, {{900, 990}, 0x9A9A9A},
          {{230, 210}, 0xFFD84A}, {{1475, 845}, 0xFFB84D}, {{1527, 1008}, 0x7BC86C}, {{800, 1130}, 0xA8E08C},
          {{800, 120}, 0xCDEBFF}}},
        {"CBSpace.cb", "Space", 6, space, Young,
         // Pale glass round a green pilot, a purple saucer with yellow lights
         // and an orange belly, grey ground, a yellow planet.
         {{{610, 515}, 0xBFE6FF}, {{910, 515}, 0xBFE6FF}, {{760, 415}, 0x8EDB6E}, {{760, 600}, 0xC58CF0},
          {{520, 684}, 0xFFE066}, {{640, 681}, 0xFFE066}, {{760, 678}, 0xFFE066}, {{880, 681}, 0xFFE066}, {{1000, 684}, 0xFFE066},
          {{760, 800}, 0xFFB347}, {{100, 1150}, 0xD6D6D6}, {{200, 200}, 0xFFE066}}},
        {"CBStainedglass.cb", "Stained Glass", 4, stainedGlass, BookCheck::Reader::Any,
         // A yellow angelfish with orange bars and tail, blue fins in pale water, green weed.
         {{{540, 610}, 0xFFE066}, {{690, 560}, 0xFF9A3C}, {{790, 560}, 0xFFE066}, {{890, 560}, 0xFF9A3C}, {{985, 560}, 0xFFE066},
          {{1100, 560}, 0xFF9A3C}, {{1200, 450}, 0xFF9A3C},
          {{700, 330}, 0x7EC8FF}, {{930, 200}, 0x5AB0F0}, {{700, 790}, 0x7EC8FF}, {{930, 920}, 0x5AB0F0}, {{160, 150}, 0xCDEFFF}, {{1440, 150}, 0xCDEFFF}, {{640, 1050}, 0xCDEFFF}, {{1120, 150}, 0xCDEFFF},
          {{239, 1030}, 0x5CC46B}, {{205, 806}, 0x8EDB6E}, {{1420, 1060}, 0x5CC46B}, {{1390, 880}, 0x8EDB6E}}},
        {"CBSymmetry.cb", "Symmetry", 2, symmetry, BookCheck::Reader::Any,
         // A swallowtail: purple forewings with a yellow band, pink streaks, blue hind wings with eyespots.
         {{{1070, 468}, 0xC58CF0}, {{530, 468}, 0xC58CF0}, {{1352, 240}, 0xFFE066}, {{248, 240}, 0xFFE066},
          {{1016, 378}, 0xFF8FB1}, {{584, 378}, 0xFF8FB1}, {{950, 630}, 0x8FD3FF}, {{650, 630}, 0x8FD3FF},
          {{1103, 720}, 0xFFE066}, {{497, 720}, 0xFFE066}, {{1052, 720}, 0xFF8FB1}, {{548, 720}, 0xFF8FB1},
          {{1058, 1032}, 0x8FD3FF}, {{542, 1032}, 0x8FD3FF}, {{800, 612}, 0xB07A4F}, {{800, 360}, 0xB07A4F}}},
    };
}
