/*
 * Tests the modUsefulFunctions helpers: cInt and cBool turning stored text into numbers and flags,
 * PadZero, and resizeImage's sizing, including its shrink toward bounds that must always end. It
 * also tests the folder getters once the Folders singleton is pointed at a temporary root.
 * Parameterised suites hold the case tables.
 */
#include "QStringPrinter.h"
#include "Branding.h"
#include "Folders.h"
#include "TestDir.h"
#include "UsefulFunctions.h"

#include <QDir>
#include <QFileInfo>
#include <climits>
#include <gtest/gtest.h>

using namespace modUsefulFunctions;

struct IntCase {
    const char *text;
    int expected;
};

// gtest calls this to print a failing parameter, so a case shows as its quoted text rather than as
// raw bytes.
void PrintTo(const IntCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class CIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(CIntTest, ConvertsStoredText)
{
    EXPECT_EQ(cInt(QString::fromUtf8(GetParam().text)), GetParam().expected)
        << "text: \"" << GetParam().text << "\"";
}

// Text that is not wholly a number, such as "12abc", gives 0. Values past the int range, or
// infinite, clamp to INT_MAX or INT_MIN, and "nan" gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, CIntTest,
    ::testing::Values(IntCase{"", 0}, IntCase{"255", 255}, IntCase{"  255 \n", 255},
                      IntCase{"-7", -7}, IntCase{"abc", 0}, IntCase{"12abc", 0},
                      // Fractions are truncated toward zero, the program's one rule.
                      IntCase{"12.9", 12}, IntCase{"-12.9", -12}, IntCase{"1e3", 1000},
                      // Beyond the Integer range, and the special values, are defined.
                      IntCase{"99999999999", INT_MAX}, IntCase{"-99999999999", INT_MIN},
                      IntCase{"2147483647", INT_MAX}, IntCase{"-2147483648", INT_MIN},
                      IntCase{"1e400", INT_MAX}, IntCase{"-1e400", INT_MIN},
                      IntCase{"inf", INT_MAX}, IntCase{"-inf", INT_MIN}, IntCase{"nan", 0}));

TEST(CBool, TrueOnlyForTheThreeSpellings)
{
    // Only exact spellings count, with no trimming: "true" in three letter cases, "1" and "-1". A
    // leading or trailing space, "yes" or "2" gives false.
    for (const char *yes : {"true", "TRUE", "True", "1", "-1"})
        EXPECT_TRUE(cBool(QString::fromLatin1(yes))) << yes;
    for (const char *no : {"", "0", "false", "yes", " true", "true ", "2"})
        EXPECT_FALSE(cBool(QString::fromLatin1(no))) << no;
}

TEST(PadZero, PadsShortTextsOnly)
{
    EXPECT_EQ(PadZero("7", 4), "0007");
    EXPECT_EQ(PadZero("", 3), "000");
    EXPECT_EQ(PadZero("1234", 4), "1234");
    EXPECT_EQ(PadZero("12345", 4), "12345");
    // A width of zero or below returns the text as given instead of failing.
    EXPECT_EQ(PadZero("7", 0), "7");
    EXPECT_EQ(PadZero("7", -3), "7");
}

// Holds the source size, the requested size, whether to keep proportions, optional bounds, and the
// size the result must have.
struct ResizeCase {
    int srcW, srcH, width, height;
    bool keep;
    int boundW, boundH, expectW, expectH;
};

class ResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeTest, GivesTheExpectedSize)
{
    const ResizeCase &c = GetParam();
    QImage source(c.srcW, c.srcH, QImage::Format_RGB32);
    source.fill(qRgb(200, 10, 10));
    const QImage result = resizeImage(source, c.width, c.height, c.keep, c.boundW, c.boundH);
    EXPECT_EQ(result.size(), QSize(c.expectW, c.expectH));
    EXPECT_EQ(result.format(), QImage::Format_RGB32);
    EXPECT_EQ(result.pixel(0, 0) & 0xFFFFFF, qRgb(200, 10, 10) & 0xFFFFFF);
    // resizeImage must leave its source untouched and return RGB32 with the source's colour.
    EXPECT_EQ(source.size(), QSize(c.srcW, c.srcH));
}

// Keeping proportions scales by the smaller ratio. For 400 x 200 into 100 x 100, the ratio 100/400
// = 0.25 gives 100 x 50. For 700 x 1000 with bounds 674 x 670, the ratio 670/1000 = 0.67 gives 469
// x 670.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ResizeTest,
    ::testing::Values(ResizeCase{400, 200, 100, 100, true, 0, 0, 100, 50},
                      ResizeCase{200, 400, 100, 100, true, 0, 0, 50, 100},
                      ResizeCase{300, 300, 64, 32, true, 0, 0, 32, 32},   // square: height's ratio
                      ResizeCase{50, 25, 100, 100, true, 0, 0, 100, 50},   // enlarges
                      ResizeCase{1000, 999, 674, 670, true, 674, 670, 665, 664}, // one shrink pass
                      ResizeCase{1000, 1000, 674, 670, true, 674, 670, 670, 670},
                      ResizeCase{700, 1000, 674, 670, true, 674, 670, 469, 670},
                      ResizeCase{500, 300, 1, 1, false, 0, 0, 1, 1},
                      ResizeCase{64, 64, 128, 128, true, 0, 0, 128, 128}));

// Cases where the stepwise shrink would never end or would pass below one
// pixel: the result must still arrive, inside the bounds.
struct EndCase {
    int srcW, srcH, width, height;
    bool keep;
    int boundW, boundH;
};

class ResizeEndsTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(ResizeEndsTest, EndsInsideTheBounds)
{
    const EndCase &c = GetParam();
    // At one bit per pixel, 20000 x 19990 takes about 50 MB, where RGB32 would need about 1.6 GB.
    QImage source(c.srcW, c.srcH, QImage::Format_Mono); // large but cheap
    source.fill(1);
    const QImage result = resizeImage(source, c.width, c.height, c.keep, c.boundW, c.boundH);
    ASSERT_FALSE(result.isNull());
    EXPECT_GE(result.width(), 1);
    EXPECT_GE(result.height(), 1);
    // A zero bound is left unchecked, as in the one-bound case, so only positive bounds constrain
    // the result.
    if (c.boundW > 0) {
        EXPECT_LE(result.width(), c.boundW);
    }
    if (c.boundH > 0) {
        EXPECT_LE(result.height(), c.boundH);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ResizeEndsTest,
    ::testing::Values(EndCase{20000, 19990, 674, 670, true, 674, 670}, // steps of zero
                      EndCase{300, 200, 100, 100, false, 50, 50},      // no ratio: steps of zero
                      EndCase{10, 10, 1000, 1000, true, 500, 500},     // step larger than the side
                      EndCase{400, 300, 200, 200, true, 100, 0}));     // one bound only

TEST(ResizeImage, LongThinSourceKeepsAtLeastOnePixel)
{
    QImage source(1000, 4, QImage::Format_RGB32);
    source.fill(Qt::black);
    // Fitting 1000 x 4 into width 100 would give 0.4 of a row, so the height is held at one pixel.
    const QImage result = resizeImage(source, 100, 100, true, 0, 0);
    EXPECT_EQ(result.size(), QSize(100, 1));
}

TEST(ResizeImage, NullSourceGivesNullPicture)
{
    EXPECT_TRUE(resizeImage(QImage(), 10, 10, true, 0, 0).isNull());
}

// Points the singleton at a temporary root for each test, and resets it afterwards so the later
// tests that share it do not keep a deleted folder.
class FolderGetters : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().useRoot(dir.path());
        modDoMorvane::doMorvane();
    }
    void TearDown() override { Folders::instance().reset(); }
    TestDir dir;
};

TEST_F(FolderGetters, FollowTheFolderService)
{
    EXPECT_EQ(getApplicationData(), QDir(dir.filePath("AppData")).absolutePath());
    // The preferences folder is the application data folder itself.
    EXPECT_EQ(getPreferences(), getApplicationData());
    EXPECT_EQ(getSharedApplicationData(), QDir(dir.filePath("SharedData")).absolutePath());
}

TEST_F(FolderGetters, ProgramFolderIsCreatedOnceAndPrivate)
{
    // The folder must not exist beforehand, so the first getProgramFolder call is seen creating it
    // under AppData.
    const QString expected = QDir(dir.filePath("AppData/ZVK Zirudave Zevu")).absolutePath();
    ASSERT_FALSE(QDir(expected).exists());
    EXPECT_EQ(getProgramFolder(), expected);
    ASSERT_TRUE(QDir(expected).exists());
    const auto perms = QFileInfo(expected).permissions();
    // Neither group nor others may read the created folder.
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther));

    // Later calls return the existing folder and leave its content alone.
    QFile marker(QDir(expected).filePath("keep.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_EQ(getProgramFolder(), expected);
    EXPECT_TRUE(marker.exists());
}
