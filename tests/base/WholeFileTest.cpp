/*
 * Tests WholeFile::read and WholeFile::write. read returns a file's bytes, or nothing plus a
 * reason, and follows links. It refuses pipes, devices, folders, missing files and files over a
 * byte cap. write replaces a file's content, and creates missing parent folders only when given
 * Folder::Make.
 */
#include "TestDir.h"
#include "WholeFile.h"

#include <QFileInfo>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(WholeFile, ReadsRegularFilesAndLinksToThem)
{
    TestDir dir;
    // The explicit length keeps the NUL byte and the CR LF pair, so the read must be byte-exact.
    const QByteArray bytes("a\0b\r\nc", 6);
    const QString path = dir.write("f.bin", bytes);
    ASSERT_TRUE(QFile::link(path, dir.filePath("link.bin")));
    EXPECT_EQ(WholeFile::read(path), bytes);
    EXPECT_EQ(WholeFile::read(dir.filePath("link.bin")), bytes);
    // An empty file reads as an empty array rather than as a failure.
    EXPECT_EQ(WholeFile::read(dir.write("empty", {})), QByteArray());
}

TEST(WholeFile, RefusesWhatIsNoOrdinaryFileWithAReason)
{
    TestDir dir;
    const QString fifo = dir.filePath("pipe.cb");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.cb")));
    const QString big = dir.write("big.cb", QByteArray(101, 'x'));

    const struct { QString path; qint64 cap; } cases[] = {
        {fifo, WholeFile::kMaxBytes},                  // would block for ever
        {dir.filePath("zero.cb"), WholeFile::kMaxBytes}, // would never end
        {dir.path(), WholeFile::kMaxBytes},
        {dir.filePath("missing.cb"), WholeFile::kMaxBytes},
        {big, 100},
    };
    for (const auto &c : cases) {
        QString why;
        EXPECT_FALSE(WholeFile::read(c.path, &why, c.cap)) << c.path.toStdString();
        EXPECT_FALSE(why.isEmpty()) << c.path.toStdString();
    }
    // The cap is inclusive: a 101-byte file reads with a cap of 101, while the cap of 100 above
    // refuses it.
    EXPECT_EQ(WholeFile::read(big, nullptr, 101)->size(), 101);
}

TEST(WholeFile, WritesWholeFilesMakingTheFolder)
{
    TestDir dir;
    const QString path = dir.filePath("new/deeper/f.txt");
    ASSERT_TRUE(WholeFile::write(path, "first", WholeFile::Folder::Make));
    ASSERT_TRUE(WholeFile::write(path, "second", WholeFile::Folder::Make));
    EXPECT_EQ(WholeFile::read(path), QByteArray("second"));
    // A folder that cannot be made: nothing is written, and no file appears.
    const QString blocker = dir.write("plain", "x");
    // The path runs through a plain file, so the folder cannot be made. The file keeps its "x".
    EXPECT_FALSE(WholeFile::write(blocker + "/f.txt", "y", WholeFile::Folder::Make));
    EXPECT_EQ(WholeFile::read(blocker), QByteArray("x"));
    // Without leave to make it, a missing folder is a failed write.
    EXPECT_FALSE(WholeFile::write(dir.filePath("absent/f.txt"), "z"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("absent")));
}
