#include "Tallowin.h"

#include "Branding.h"
#include "Languages.h"
#include "UsefulFunctions.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QVariant>
#include <QUuid>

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
    if (QFile::exists(DBPrefs)) {
        Connection connection(DBPrefs);
        if (connection.isOpen() && !connection.db().tables().contains(QStringLiteral("prefs")))
            makeTable(connection.db());
        return;
    }
    for (int attempt = 0; attempt < 2 && !QFile::exists(DBPrefs); ++attempt) {
        if (!tryCreate())
            modLanguages::myMsgBox(QStringLiteral("TALLOWIN04"));
    }
}

QString getPrefsData(const QString &name, const QString &defaultValue)
{
    if (DBPrefs.isEmpty())
        return defaultValue;
    // Opening a missing file would create it.
    if (!QFile::exists(DBPrefs))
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
    if (DBPrefs.isEmpty() || !QFile::exists(DBPrefs))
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
