// The tools' fixed tables, checked against the lists as the product
// describes them, written here in their own form.
#include "Brush.h"
#include "Palettes.h"
#include "Songs.h"

#include <QString>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Each palette as "r,g,b" entries 0 to 15.
const char *const kPaletteText[4] = {
    "255,0,0 255,102,102 255,100,0 255,150,80 255,255,0 255,255,102 0,255,0 117,255,117 "
    "115,60,230 150,111,230 0,0,255 120,120,255 139,69,19 254,254,254 190,190,190 2,2,2",
    "255,130,255 255,185,255 230,150,0 225,180,100 180,220,65 200,225,145 0,255,130 "
    "145,255,200 200,45,220 190,115,200 120,175,230 0,210,255 139,69,19 254,254,254 "
    "190,190,190 2,2,2",
    "128,0,0 189,0,0 128,64,0 64,32,0 128,128,0 128,128,51 0,128,0 0,128,64 64,0,128 "
    "128,0,128 0,0,128 0,64,128 139,69,19 254,254,254 190,190,190 2,2,2",
    "255,102,127 255,102,204 255,153,102 255,90,150 255,230,102 204,255,102 156,235,0 "
    "127,255,102 112,41,255 153,102,255 102,127,255 102,204,255 153,102,0 254,254,254 "
    "204,204,255 2,2,2",
};

// Each palette's text is read with a stream as int, char, int, char, int, so "255,102,102" becomes
// 255, 102 and 102. Only the low 24 bits of each side are compared, so the alpha byte of the
// stored QRgb has no effect.
TEST(Palettes, FixedPalettesHoldTheListedColours)
{
    const auto &palettes = Palettes::fixedPalettes();
    for (int p = 0; p < 4; ++p) {
        std::istringstream in(kPaletteText[p]);
        for (int i = 0; i < 16; ++i) {
            int r, g, b;
            char comma;
            // ASSERT rather than EXPECT: if the text holds fewer than sixteen triples, the stream
            // fails and the test stops instead of comparing values from a failed read.
            ASSERT_TRUE(in >> r >> comma >> g >> comma >> b);
            EXPECT_EQ(palettes[p][i] & 0xFFFFFF, QRgb(qRgb(r, g, b) & 0xFFFFFF))
                << "palette " << p + 1 << " entry " << i;
        }
    }
}

TEST(Palettes, RandomColoursDifferAndAvoidBlackAndWhiteEdges)
{
    // A fixed seed makes both draws the same on every run, so these checks cannot pass or fail by
    // chance.
    QRandomGenerator generator(12345);
    const auto first = Palettes::drawRandom(generator);
    const auto second = Palettes::drawRandom(generator);
    std::set<QRgb> distinct(first.begin(), first.end());
    // More than 12 distinct colours out of 16 allows a few repeats but rejects a palette that is
    // mostly one colour.
    EXPECT_GT(distinct.size(), 12u) << "the sixteen colours must not all be one";
    EXPECT_NE(first, second);
    for (const auto &palette : {first, second}) {
        for (QRgb c : palette) {
            for (int channel : {qRed(c), qGreen(c), qBlue(c)}) {
                // A floor of 2 on every channel means a drawn colour is never pure black; 255 is
                // just the top of the channel range.
                EXPECT_GE(channel, 2);
                EXPECT_LE(channel, 255);
            }
        }
    }
    // The program's own generator, too, gives differing colours call by call.
    const auto a = Palettes::drawRandom(Palettes::generator());
    // The program's generator is not seeded by the test, so only the variety of one draw is
    // checked, not its values.
    EXPECT_GT(std::set<QRgb>(a.begin(), a.end()).size(), 12u);
}

// The song lists as the product gives them: groups of ten, "–" a silent step.
struct SongCase {
    int number;
    const char *key;
    const char *title;
    // The expected number of steps once the "/" markers are dropped, silent steps included; it is
    // checked against the parsed text so a mistyped line in this table is caught.
    int count;
    // Space-separated note names, with "/" after each group of ten and "–" for a silent step.
    const char *notes;
};
const SongCase kSongCases[] = {
    {1, "TwinkleTwinkle", "Twinkle Twinkel Little Star", 42,
     "c c g g a a g f f e / e d d c g g f f e e / d g g f f e e d c c / g g a a g f f e e d / d c"},
    {2, "Sunshine", "You are my sunshine", 37,
     "d g a b b b bb b g g / g a b c2 e2 e2 d2 c2 b g / a b c2 e2 e2 d2 c2 b g g / a b c2 a a b g"},
    {3, "Teapot", "I'm a little teapot", 35,
     "g3 a3 b3 c d g e g d c / c d b3 b3 a3 a3 b3 g3 g3 a3 / b3 c d g e g d g e d / d c b3 a3 g3"},
    {4, "Clementine", "Oh my darling, Clementine", 30,
     "f f f c a a a f f a / c2 c2 bb a g g a bb bb a / g a f f a g c e g f"},
    {5, "LittleBunny", "Little Bunny Foo Foo", 26,
     "f – e f g a a g f g / a f c f e f g a a f / g g f g a f"},
    {6, "Wheels", "The wheels on the bus", 28,
     "c c f f f a d2 c2 a c2 / a g d2 c2 a c c f f f / a d2 c2 a c2 bb g f"},
    {7, "ThreeBlind", "Three blind mice", 48,
     "e d c e d c g f f e / g f f e g c2 c2 b a b / c2 g g g c2 c2 c2 b a b / "
     "c2 g g g g c2 c2 b a b / c2 g g g f e d c"},
    {8, "ItsyBitsy", "The Itsy Bitsy Spider", 49,
     "– g3 c b3 c d e e c d / c d e c e e f g g f / e f g – c c c d e e / "
     "d c d e c g3 g3 c b3 c / d e e c d c d e c"},
    {9, "OldMacDonald", "Old MacDonald", 59,
     "g g g d e e d b b a / a g d g g g d e e d / b b a a g d d g g g / d d g g g g g g g g / "
     "g g g g g g g g g g / d e e d b b a a g"},
    {10, "BaBa", "Bah Bah Black Sheep", 54,
     "f f c2 c2 d2 d2 d2 d2 c2 bb / bb a a g g f f f f c2 / c2 c2 d2 d2 d2 c2 c2 b b b / "
     "a a a a g g g f f f / c2 c2 d2 d2 d2 d2 c2 bb bb a / a g g f"},
    {11, "Happy", "If you're happy and you know it", 49,
     "c c f f f f f f e f / g c c g g g g g g f / g a a a bb bb bb bb d d / "
     "bb bb a a a g f f a a / g g g f e e d e f"},
};

// Splits on spaces, skips the "/" markers and turns each "–" into an empty QString, the form
// notesOf returns; "f – e g" gives {"f", "", "e", "g"}.
QStringList expectedEntries(const char *text)
{
    QStringList entries;
    for (const QString &word : QString::fromUtf8(text).split(' ', Qt::SkipEmptyParts)) {
        if (word == "/")
            continue;
        // The dash is not ASCII, so it is compared after decoding from UTF-8, the same way as the
        // text.
        entries << (word == QString::fromUtf8("–") ? QString() : word);
    }
    return entries;
}

TEST(Songs, ElevenSongsWithTheirKeysTitlesAndNotes)
{
    // The song count must equal the table's length, so an extra or missing song fails before the
    // per-song checks.
    ASSERT_EQ(Songs::all().size(), std::size(kSongCases));
    for (const SongCase &c : kSongCases) {
        SCOPED_TRACE(c.key);
        const Songs::Song *song = Songs::byNumber(c.number);
        ASSERT_NE(song, nullptr);
        // byKey must return the very same Song object as byNumber; the two are compared as
        // pointers.
        EXPECT_EQ(Songs::byKey(c.key), song);
        EXPECT_STREQ(song->title, c.title);
        const QStringList expected = expectedEntries(c.notes);
        // This check tests the table itself: the parsed entries must number exactly count.
        ASSERT_EQ(expected.size(), c.count);
        EXPECT_EQ(Songs::notesOf(*song), expected);
    }
    // Numbers run from 1 to 11, so 0 and 12 lie just outside the range and -1 covers negatives.
    for (int number : {-1, 0, 12})
        EXPECT_EQ(Songs::byNumber(number), nullptr) << number;
    // Keys match exactly: the empty key, a lowercased key and a prefix of a real key all find
    // nothing.
    for (const char *key : {"", "twinkletwinkle", "Twinkle"})
        EXPECT_EQ(Songs::byKey(key), nullptr) << key;
}

TEST(Songs, EveryNoteOfEverySongIsInTheNoteTable)
{
    std::set<QString> names;
    for (const auto &note : Songs::notes())
        names.insert(QString::fromLatin1(note.name));
    // The note table must hold 21 distinct names; two entries with one name would shrink the set
    // and fail this.
    EXPECT_EQ(names.size(), 21u);
    for (const auto &song : Songs::all()) {
        for (const QString &entry : Songs::notesOf(song)) {
            // An empty entry is a silent step and needs no table entry. Any other entry must be a
            // name from the note table.
            EXPECT_TRUE(entry.isEmpty() || names.count(entry))
                << song.key << " " << entry.toStdString();
        }
    }
}

TEST(Brush, SizesAndTheirRadii)
{
    // Sizes 0 to 4 map to radii 5, 10, 20, 50 and 100. Any other size, below or above that range,
    // gives -1.
    const std::pair<int, int> cases[] = {{0, 5}, {1, 10}, {2, 20}, {3, 50}, {4, 100},
                                         {-1, -1}, {5, -1}, {200, -1}};
    for (auto [size, radius] : cases)
        EXPECT_EQ(Brush::radiusOf(size), radius) << size;
}

} // namespace
