/*
 * Tests the preference store. setDBPaths finds the store's SQLite file in the program folder,
 * createDatabase makes the file or sets a damaged one aside, and getPrefsData and savePrefsData
 * read and write Name/Value rows. Checks look at the file itself through column(), a separate
 * QSQLITE connection, so they see what is on disk and not only what the module reports. DiskFull
 * mimics a full disk through the process's file size limit. StoreWatchingBoxes tries the store
 * each time a message box is shown, which shows the order in which messages and the new store
 * come. DBPrefs is global, so each test clears it before it starts and after it ends.
 */
#include "QStringPrinter.h"
#include "Branding.h"
#include "Folders.h"
#include "Languages.h"
#include "RecordingMessageBoxes.h"
#include "Tallowin.h"
#include "TestDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <optional>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace modTallowin;

namespace {
// Runs one query on the store file through a connection of the test's own.
QStringList column(const QString &file, const QString &sql)
{
    QStringList values;
    {
        // A named connection keeps this probe apart from any connection the store module itself
        // uses.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "probe");
        db.setDatabaseName(file);
        // If the file cannot be opened or the query fails, the result is an empty list. SQLite
        // makes a missing file on open, and the test further down relies on that when it builds a
        // database without the prefs table.
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql))
                while (q.next())
                    values << q.value(0).toString();
        }
        // The connection is closed, and its handle goes out of scope, before removeDatabase. Qt
        // expects no live QSqlDatabase copy at that point.
        db.close();
    }
    QSqlDatabase::removeDatabase("probe");
    return values;
}

// Files can grow no further while it lives, as on a full disk (the
// process's file size limit set to 0; the signal that would end it ignored).
class DiskFull {
public:
    DiskFull()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_was);
        // SIGXFSZ is ignored before the limit drops. A write past the limit then fails with an
        // error instead of ending the test process.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_was;
        // Only the soft limit drops to 0. The hard limit stays, so the destructor can put the old
        // value back.
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // Puts back the limit first and then the old signal handler, the reverse of the order they
    // were set up.
    ~DiskFull()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_was);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_was{};
    void (*m_handler)(int) = nullptr;
};

// Records, with each box, whether the store exists and keeps a setting
// while the box is up.
class StoreWatchingBoxes : public RecordingMessageBoxes {
public:
    // Saves a setting and reads it back while the box is up. The recorded value is true only if
    // the store works at that moment.
    Answer show(const QString &text, Buttons buttons, const QString &title) override
    {
        modTallowin::savePrefsData("seen", "yes");
        storeWorks.append(modTallowin::getPrefsData("seen", "") == "yes");
        return RecordingMessageBoxes::show(text, buttons, title);
    }
    QList<bool> storeWorks;
};
} // namespace

class PrefsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().useRoot(dir.path());
        modDoMorvane::doMorvane();
        modLanguages::resetState();
        // Loads the messages the store shows before any test runs, so the box texts below can be
        // compared.
        modLanguages::setMessages();
        DBPrefs.clear();
    }
    void TearDown() override
    {
        DBPrefs.clear();
        Folders::instance().reset();
    }
    // An ASSERT failure here only ends this helper. The calling test goes on.
    void makeStore()
    {
        setDBPaths();
        createDatabase();
        ASSERT_TRUE(QFile::exists(DBPrefs));
    }
    int rows(const QString &name)
    {
        // count(*) always yields one row. If the query fails the list is empty, and
        // value(0).toInt() then gives 0.
        return column(DBPrefs, "select count(*) from prefs where Name='" + name + "'")
            .value(0).toInt();
    }

    TestDir dir;
    RecordingMessageBoxes boxes;
};

TEST_F(PrefsStore, LivesInTheProgramFolderWithOwnerOnlyAccess)
{
    setDBPaths();
    const QString folder = dir.filePath("AppData/ZVK Zirudave Zevu");
    // Absolute paths are compared so that different spellings of the same path still match.
    EXPECT_EQ(QFileInfo(DBPrefs).absoluteFilePath(), QFileInfo(folder + "/prefs.rsd").absoluteFilePath());
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_FALSE(QFile::exists(DBPrefs)); // located, not yet created

    createDatabase();
    ASSERT_TRUE(QFile::exists(DBPrefs));
    EXPECT_TRUE(boxes.texts.isEmpty());
    // Covers every permission bit of the group and of others. Any one of them set fails the check.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFileInfo(DBPrefs).permissions() & others);
    EXPECT_FALSE(QFileInfo(folder).permissions() & others);

    const QStringList sql = column(DBPrefs, "select sql from sqlite_master where name='prefs'");
    ASSERT_EQ(sql.size(), 1);
    // The exact schema text that SQLite keeps for the table.
    EXPECT_EQ(sql[0], "CREATE TABLE prefs ( Name TEXT, Value TEXT)");
}

TEST_F(PrefsStore, CreateLeavesAnExistingStoreAlone)
{
    makeStore();
    savePrefsData("Language", "German - Deutsch");
    createDatabase();
    EXPECT_EQ(getPrefsData("Language", ""), "German - Deutsch");
}

TEST_F(PrefsStore, DefaultsFollowTheRules)
{
    // No path set at all: the caller's default.
    EXPECT_EQ(getPrefsData("Language", "English - English"), "English - English");
    // Path set, file missing: the empty text, and no file is made by reading.
    setDBPaths();
    EXPECT_EQ(getPrefsData("Language", "English - English"), "");
    savePrefsData("Language", "x");
    EXPECT_FALSE(QFile::exists(DBPrefs));

    createDatabase();
    EXPECT_EQ(getPrefsData("Language", "English - English"), "English - English");
    savePrefsData("UserAgreement2", "");
    // A key stored with an empty value counts as present, so its empty text comes back and not the
    // default.
    EXPECT_EQ(getPrefsData("UserAgreement2", "default"), ""); // stored empty is not missing
}

TEST_F(PrefsStore, OneRowPerKeyAndTheLastWriteWins)
{
    makeStore();
    savePrefsData("lastSize", "2");
    EXPECT_EQ(rows("lastSize"), 1);
    // Three saves of one key leave a single row, and that row holds the last value.
    savePrefsData("lastSize", "4");
    savePrefsData("lastSize", "3");
    EXPECT_EQ(rows("lastSize"), 1);
    EXPECT_EQ(getPrefsData("lastSize", "0"), "3");
    savePrefsData("lastSong", "2");
    EXPECT_EQ(column(DBPrefs, "select count(*) from prefs").value(0), "2");
}

TEST_F(PrefsStore, KeysAndValuesAreDataNeverSql)
{
    makeStore();
    savePrefsData("ChoseLang", "True");
    // The keys mix quotes, SQL comment marks, LIKE wildcards, non-ASCII text and a line break.
    // Each one must be stored as it is.
    const QStringList tricky = {
        "x'); DROP TABLE prefs; --",
        "' OR '1'='1",
        "it's \"quoted\"",
        "Robert'); DELETE FROM prefs; --",
        QString::fromUtf8("Deutsch – äöü 日本語"),
        "two\nlines",
        "%_ wildcard",
    };
    for (const QString &text : tricky) {
        savePrefsData(text, text + " value");
        savePrefsData("value of " + text, text);
    }
    for (const QString &text : tricky) {
        EXPECT_EQ(getPrefsData(text, "none"), text + " value") << text.toStdString();
        EXPECT_EQ(getPrefsData("value of " + text, "none"), text) << text.toStdString();
    }
    // Nothing else changed: the table and the plain row are still there.
    EXPECT_EQ(getPrefsData("ChoseLang", ""), "True");
    // 1 + 2 × 7 = 15 rows: ChoseLang plus two rows for each of the seven texts, with no row lost
    // or added.
    EXPECT_EQ(column(DBPrefs, "select count(*) from prefs").value(0).toInt(), 1 + 2 * tricky.size());
    // A key that matches every row as SQL matches none as text.
    EXPECT_EQ(getPrefsData("x' OR 'a'='a", "default"), "default");
}

TEST_F(PrefsStore, FailedCreationWarnsTwiceAndLeavesTheStoreInert)
{
    // A store path below a plain file can never be created.
    const QString blocker = dir.write("blocker", "not a folder");
    // DBPrefs is set directly, without setDBPaths, to a path whose parent is a plain file.
    DBPrefs = blocker + "/prefs.rsd";
    createDatabase();
    ASSERT_EQ(boxes.texts.size(), 2);
    EXPECT_EQ(boxes.texts[0],
              "Unable to create a preferences database.  Your preferences will not be saved.");
    EXPECT_EQ(boxes.texts[1], boxes.texts[0]);
    EXPECT_EQ(getPrefsData("Language", "English - English"), "");
    savePrefsData("Language", "German - Deutsch");
    // The save fails without a file ever being created.
    EXPECT_FALSE(QFile::exists(DBPrefs));
}

TEST_F(PrefsStore, UnusableFileReadsEmptyAndIsNeverWritten)
{
    setDBPaths();
    const QByteArray garbage = "this is not a database, just text\n";
    {
        // A file that is not a database.
        QFile f(DBPrefs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    EXPECT_EQ(getPrefsData("Language", "English - English"), "");
    savePrefsData("Language", "German - Deutsch");
    QFile f(DBPrefs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The non-database file is still exactly the bytes written before.
    EXPECT_EQ(f.readAll(), garbage);
    f.close();

    // A database without the table: the same.
    QFile::remove(DBPrefs);
    // Opening the probe makes a fresh file here, with another table but no prefs table.
    column(DBPrefs, "create table other (a TEXT)");
    EXPECT_EQ(getPrefsData("Language", "English - English"), "");
    savePrefsData("Language", "German - Deutsch");
    EXPECT_TRUE(column(DBPrefs, "select count(*) from sqlite_master where name='prefs'").value(0) == "0");
}

TEST_F(PrefsStore, ADamagedStoreIsSetAsideOnceAndANewOneStarted)
{
    // A store with settings, to damage.
    makeStore();
    savePrefsData("UserAgreement2", "True");
    savePrefsData("Language", "German - Deutsch");
    QFile f(DBPrefs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray healthy = f.readAll();
    f.close();
    // The store must span at least two pages of 4096 bytes, so cutting it at 4096 really removes
    // data.
    ASSERT_GE(healthy.size(), 8192);
    QByteArray pageGone = healthy;
    pageGone.truncate(4096);
    QByteArray noise(5000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);

    enum Kind { Bytes, Folder, Pipe, OtherTable };
    const struct {
        const char *what;
        Kind kind;
        QByteArray bytes;
    } cases[] = {
        {"random bytes", Bytes, noise},
        {"cut short", Bytes, pageGone},
        {"header only", Bytes, healthy.left(50)},
        {"a folder", Folder, {}},
        {"a pipe", Pipe, {}},
        {"a table of another layout", OtherTable, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QFileInfo(DBPrefs).absolutePath();
        // Empties the folder between cases, any earlier ".damaged" entry included. Each case then
        // expects the aside name ".damaged" again.
        for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QFileInfo(folder + "/" + name).isDir() ? (void)QDir(folder + "/" + name).removeRecursively()
                                                  : (void)QFile::remove(folder + "/" + name);
        switch (c.kind) {
        // TestDir::write takes a path relative to its root, so DBPrefs is turned into one first.
        case Bytes: dir.write(QDir(dir.path()).relativeFilePath(DBPrefs), c.bytes); break;
        case Folder: ASSERT_TRUE(QDir().mkpath(DBPrefs + "/inside")); break;
        case Pipe: ASSERT_EQ(::mkfifo(QFile::encodeName(DBPrefs).constData(), 0600), 0); break;
        // A prefs table with a layout other than the expected one.
        case OtherTable: column(DBPrefs, "create table prefs (a TEXT)"); break;
        }
        boxes.texts.clear();
        createDatabase();

        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].startsWith("The settings file of ZVK Zirudave Zevu was damaged and "
                                              "could not be read. It has been kept as \"prefs.rsd.damaged\""))
            << boxes.texts[0].toStdString();
        const QFileInfo aside(DBPrefs + ".damaged");
        // The aside entry is a folder only in the folder case, which shows that the damaged entry
        // itself was moved.
        EXPECT_EQ(aside.isDir(), c.kind == Folder);
        if (c.kind == Bytes) {
            QFile kept(aside.filePath());
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), c.bytes) << "kept as it was";
        }
        // The new store keeps what is saved.
        EXPECT_EQ(getPrefsData("UserAgreement2", "none"), "none");
        savePrefsData("UserAgreement2", "True");
        EXPECT_EQ(getPrefsData("UserAgreement2", ""), "True");
        boxes.texts.clear();
        // A second createDatabase on the new store shows no message, so the report comes only once
        // per damage.
        createDatabase();
        EXPECT_TRUE(boxes.texts.isEmpty()) << "said once";
    }

    // An earlier damaged store is never overwritten.
    dir.write(QDir(dir.path()).relativeFilePath(DBPrefs), noise);
    boxes.texts.clear();
    createDatabase();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains("\"prefs.rsd.damaged2\"")) << boxes.texts[0].toStdString();
    EXPECT_TRUE(QFileInfo(DBPrefs + ".damaged").exists());
    EXPECT_EQ(getPrefsData("UserAgreement2", "none"), "none");
}

TEST_F(PrefsStore, AFreshAccountWithoutDataFoldersStillKeepsSettings)
{
    // A new account: not even ".local" exists in the home folder.
    QDir().mkpath(dir.filePath("home"));
    const auto homePermissions = QFileInfo(dir.filePath("home")).permissions();
    const QString data = dir.filePath("home/.local/share");
    Folders::instance().setApplicationData(data);
    setDBPaths();
    createDatabase();
    ASSERT_TRUE(QFile::exists(DBPrefs));
    EXPECT_TRUE(boxes.texts.isEmpty());
    savePrefsData("UserAgreement2", "True");
    EXPECT_EQ(getPrefsData("UserAgreement2", ""), "True");

    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Every level that was made, from ".local" down to the program folder, is a folder open only
    // to its owner.
    for (const QString &level : {dir.filePath("home/.local"), data, data + "/ZVK Zirudave Zevu"}) {
        EXPECT_TRUE(QFileInfo(level).isDir()) << level.toStdString();
        EXPECT_FALSE(QFileInfo(level).permissions() & others) << level.toStdString();
    }
    // The folder one level above the new ones is left as it was.
    EXPECT_EQ(QFileInfo(dir.filePath("home")).permissions(), homePermissions);
}

TEST_F(PrefsStore, AStoreFileWithoutItsTableIsRepaired)
{
    // The program stopped between making the file and making its table.
    setDBPaths();
    {
        QFile f(DBPrefs);
        // An empty file, which SQLite can open but which holds no table.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    createDatabase();
    EXPECT_TRUE(boxes.texts.isEmpty());
    savePrefsData("Language", "German - Deutsch");
    EXPECT_EQ(getPrefsData("Language", ""), "German - Deutsch");
    // Running createDatabase again on the repaired store keeps its rows.
    createDatabase(); // a second start changes nothing
    EXPECT_EQ(getPrefsData("Language", ""), "German - Deutsch");
}

TEST_F(PrefsStore, EveryTextComesBackExactly)
{
    makeStore();
    // Ten distinct keys: byte order marks and noncharacters, alone and around text, a character
    // outside the Basic Multilingual Plane, a NUL inside (ten bytes in all) and the empty text.
    // None of them may be lost or changed on the way in or out.
    const QString texts[] = {
        QString(QChar(0xFEFF)) + "Size", QString(QChar(0xFFFE)) + "Size",
        QString(QChar(0xFFFF)), QString(QChar(0xFFFE)), QString(QChar(0xFEFF)),
        "Size", "a" + QString(QChar(0xFFFF)) + "b", QString::fromUtf16(u"\U0001F600 emoji"),
        QString::fromUtf8("nul\0inside", 10), "",
    };
    for (const QString &text : texts)
        savePrefsData(text, "value of " + text);
    for (const QString &text : texts) {
        // Each value is written over one key, "v", so only one row is added for all ten values.
        savePrefsData("v", text);
        EXPECT_EQ(getPrefsData("v", "none"), text) << text.toStdString();
        EXPECT_EQ(getPrefsData(text, "none"), "value of " + text) << text.toStdString();
    }
    // Ten keys plus "v" gives 11 rows. If two texts were stored as one key, this count would be
    // lower.
    EXPECT_EQ(column(DBPrefs, "select count(*) from prefs").value(0).toInt(), std::size(texts) + 1);
}

TEST_F(PrefsStore, ReadsAndUpdatesStoresWrittenBefore)
{
    // Earlier versions bound every text as UTF-16.
    makeStore();
    {
        // This row is written through Qt's own binding, not through savePrefsData.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old");
        db.setDatabaseName(DBPrefs);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        q.prepare("insert into prefs (Name, Value) values (?, ?)");
        q.addBindValue(QString::fromUtf8("Sprache"));
        q.addBindValue(QString::fromUtf8("Deutsch – äöü 日本語"));
        ASSERT_TRUE(q.exec());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("old");
    EXPECT_EQ(getPrefsData("Sprache", ""), QString::fromUtf8("Deutsch – äöü 日本語"));
    savePrefsData("Sprache", "English");
    // The update finds the row written the other way, so no second row is added.
    EXPECT_EQ(rows("Sprache"), 1);
    EXPECT_EQ(getPrefsData("Sprache", ""), "English");
}

// This test has no fixture, so each case sets up the folders, the messages and the store path
// itself, and clears them at the end.
TEST(PrefsStoreDamaged, TheOneMessageComesOnceTheNewStoreHasBeenTried)
{
    const struct {
        const char *what;
        bool diskFull;
        const char *ending;
    } cases[] = {
        {"room on disk", false, ", and new settings have been started."},
        {"disk full", true, ", but new settings could not be started either. Your settings will not be saved."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestDir dir;
        Folders::instance().useRoot(dir.path());
        modDoMorvane::doMorvane();
        modLanguages::resetState();
        modLanguages::setMessages();
        setDBPaths();
        dir.write(QDir(dir.path()).relativeFilePath(DBPrefs), "not a database, just text");
        StoreWatchingBoxes boxes;
        {
            // The limit applies only in the disk-full case. It is lifted at the end of this block,
            // before any check runs.
            std::optional<DiskFull> full;
            if (c.diskFull)
                full.emplace();
            createDatabase();
        }
        ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join("\n").toStdString();
        EXPECT_TRUE(boxes.texts[0].startsWith("The settings file of ZVK Zirudave Zevu was damaged and could "
                                              "not be read. It has been kept as \"prefs.rsd.damaged\""
                                              + QString::fromLatin1(c.ending) + "\n\n"))
            << boxes.texts[0].toStdString();
        // value(0) is false when no box was seen. With room on disk, the new store must already
        // work by the time the one message appears.
        EXPECT_EQ(boxes.storeWorks.value(0), !c.diskFull);
        EXPECT_TRUE(QFileInfo(DBPrefs + ".damaged").isFile());
        // With the disk full, the damaged file is still moved aside, but no new store file is left
        // in its place.
        EXPECT_EQ(QFileInfo(DBPrefs).isFile(), !c.diskFull);
        // DBPrefs and the folders are global, so they are reset before the next case.
        DBPrefs.clear();
        Folders::instance().reset();
    }
}
