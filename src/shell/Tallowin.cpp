#include "Tallowin.h"

#include "Branding.h"
#include "Languages.h"
#include "MessageBoxes.h"
#include "UsefulFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QVariant>
#include <QUuid>

#include <functional>

namespace modTallowin {

namespace {
// One short-lived connection to the store file; removed when it goes.
class Connection {
public:
    explicit Connection(const QString &path)
        : m_name(QStringLiteral("prefs-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_open = db.open();
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
};

const auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Text goes in as UTF-8 bytes, cast to TEXT by SQLite, and comes out as the
// stored bytes. Bound as UTF-16 text, SQLite would take a leading U+FEFF or
// U+FFFE for a byte-order mark, and its UTF-8 decoder turns U+FFFF into
// U+FFFD. Stores written before hold the same UTF-8 TEXT, so they read alike.
QVariant textParameter(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.isNull())
        bytes = QByteArray("", 0); // the empty text, not SQL NULL
    return bytes;
}

QString storedText(const QVariant &value)
{
    // fromUtf8 would drop a leading U+FEFF.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(value.toByteArray());
}

// The table, made when missing. Also mends a store whose program stopped
// between making the file and its table; a file that is no database stays
// as it is.
bool makeTable(QSqlDatabase db)
{
    QSqlQuery query(db);
    return db.transaction()
        && query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS prefs ( Name TEXT, Value TEXT);"))
        && db.commit();
}

enum class StoreState { Usable, Damaged, Unusable };

// SQLite's primary result code behind an error.
int sqliteCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xFF;
}

// SQLite's answers for a file that is not a database or is corrupt, as
// opposed to one that is busy or cannot be opened just now.
bool saysDamaged(const QSqlError &error)
{
    const int code = sqliteCode(error);
    return code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */;
}

// Looks at an existing store. Only a regular file is ever opened: a folder
// or a pipe is damaged as it stands, and opening a pipe would wait for ever.
// A store without its table (the program stopped between making the file
// and the table) gets it here.
StoreState inspect(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return StoreState::Damaged;
    Connection connection(path);
    if (!connection.isOpen())
        return StoreState::Unusable;
    QSqlDatabase db = connection.db();
    {
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("PRAGMA quick_check")))
            return saysDamaged(check.lastError()) ? StoreState::Damaged : StoreState::Unusable;
        if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
            return StoreState::Damaged;
    }
    if (!db.tables().contains(QStringLiteral("prefs")) && !makeTable(db))
        return StoreState::Unusable;
    // A table of another layout ("no such column", SQLite's plain error)
    // can never hold a setting either.
    QSqlQuery columns(db);
    if (!columns.exec(QStringLiteral("select Name, Value from prefs limit 1"))) {
        const QSqlError error = columns.lastError();
        return saysDamaged(error) || sqliteCode(error) == 1 /* SQLITE_ERROR */
            ? StoreState::Damaged
            : StoreState::Unusable;
    }
    return StoreState::Usable;
}

// Moves a damaged store out of the way under a free name beside it, so
// nothing of it is lost. The new name, or empty when it could not be moved.
QString setAside(const QString &path)
{
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = path + QStringLiteral(".damaged")
            + (n == 1 ? QString() : QString::number(n));
        const QFileInfo info(candidate);
        if (info.exists() || info.isSymLink())
            continue;
        return QDir().rename(path, candidate) ? candidate : QString();
    }
    return {};
}

bool tryCreate()
{
    {
        // Made here first, so the file never exists with wider permissions.
        QFile file(DBPrefs);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
            return false;
    }
    bool ok = false;
    {
        Connection connection(DBPrefs);
        if (connection.isOpen())
            ok = makeTable(connection.db());
    }
    if (!ok)
        QFile::remove(DBPrefs); // no half-made store: the next attempt starts clean
    return ok;
}
// Two attempts at a new store, each failure reported through failed;
// whether the store exists now.
bool makeStore(const std::function<void()> &failed)
{
    for (int attempt = 0; attempt < 2 && !QFile::exists(DBPrefs); ++attempt) {
        if (!tryCreate())
            failed();
    }
    return QFile::exists(DBPrefs);
}
} // namespace

void setDBPaths()
{
    const QString folder =
        QDir(modUsefulFunctions::getPreferences()).filePath(modMorvane::mvProgName);
    modUsefulFunctions::makePrivateFolder(folder);
    DBPrefs = QDir(folder).filePath(QStringLiteral("prefs.rsd"));
}

void createDatabase()
{
    if (DBPrefs.isEmpty())
        return;
    const QFileInfo existing(DBPrefs);
    if (!existing.exists() && !existing.isSymLink()) {
        makeStore([] { modLanguages::myMsgBox(QStringLiteral("TALLOWIN04")); });
        return;
    }
    if (inspect(DBPrefs) != StoreState::Damaged)
        return;
    // A damaged store would lose every setting for good, the first-start
    // questions coming back at every start: it is kept aside and a new one
    // started, and the user is told once what came of it.
    const QString asideAs = setAside(DBPrefs);
    if (asideAs.isEmpty()) {
        MessageBoxes::current().show(
            QStringLiteral("The settings file of %1 is damaged and could not be replaced. "
                           "Your settings will not be saved.\n\n%2")
                .arg(modMorvane::mvProgName, QDir::toNativeSeparators(DBPrefs)));
        return;
    }
    const bool started = makeStore([] {});
    MessageBoxes::current().show(
        QStringLiteral("The settings file of %1 was damaged and could not be read. It has been "
                       "kept as \"%2\", %3\n\n%4")
            .arg(modMorvane::mvProgName, QFileInfo(asideAs).fileName(),
                 started ? QStringLiteral("and new settings have been started.")
                         : QStringLiteral("but new settings could not be started either. "
                                          "Your settings will not be saved."),
                 QDir::toNativeSeparators(QFileInfo(asideAs).absolutePath())));
}

QString getPrefsData(const QString &name, const QString &defaultValue)
{
    if (DBPrefs.isEmpty())
        return defaultValue;
    // Opening a missing file would create it, and opening a pipe would wait.
    if (!QFileInfo(DBPrefs).isFile())
        return {};
    Connection connection(DBPrefs);
    if (!connection.isOpen())
        return {};
    QSqlQuery query(connection.db());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral(
            "select name, CAST(value AS BLOB) from prefs where Name=CAST(? AS TEXT)")))
        return {};
    query.addBindValue(textParameter(name));
    if (!query.exec())
        return {};
    return query.next() ? storedText(query.value(1)) : defaultValue;
}

void savePrefsData(const QString &name, const QString &value)
{
    if (DBPrefs.isEmpty() || !QFileInfo(DBPrefs).isFile())
        return;
    Connection connection(DBPrefs);
    if (!connection.isOpen())
        return;
    QSqlDatabase db = connection.db();
    if (!db.transaction())
        return;
    bool ok = false;
    {
        QSqlQuery select(db);
        select.setForwardOnly(true);
        if (select.prepare(QStringLiteral(
                "select rowid,Name,Value from prefs where Name=CAST(? AS TEXT)"))) {
            select.addBindValue(textParameter(name));
            if (select.exec()) {
                QSqlQuery write(db);
                if (select.next()) {
                    // Only the first row is ever updated; rows are never added twice.
                    const QVariant rowid = select.value(0);
                    select.finish();
                    ok = write.prepare(
                        QStringLiteral("update prefs set Value=CAST(? AS TEXT) where rowid=?"));
                    write.addBindValue(textParameter(value));
                    write.addBindValue(rowid);
                } else {
                    select.finish();
                    ok = write.prepare(QStringLiteral(
                        "insert into prefs (Name, Value) values (CAST(? AS TEXT), CAST(? AS TEXT))"));
                    write.addBindValue(textParameter(name));
                    write.addBindValue(textParameter(value));
                }
                ok = ok && write.exec();
            }
        }
    }
    if (ok)
        db.commit();
    else
        db.rollback();
}
} // namespace modTallowin
