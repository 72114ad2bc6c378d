/*
 * Fetches the shared language file, this product's language file and the help file from the
 * translation service, and stores each one only when its reply passes languageFileIn's checks.
 * Three small factories describe each file as a LanguageFile, giving its folder, file name,
 * document number and the version held now. download() turns one description into a view.asp
 * request built by TranslationService::address and writes the accepted body. createLanguageFiles
 * fetches the files still missing after asking the user, and downloadLanguageFiles refreshes them;
 * both go through download().
 */
#include "LanguageFileDownloads.h"

#include "Fetch.h"
#include "Languages.h"
#include "MessageBoxes.h"
#include "UsefulFunctions.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#ifndef CB_TRANSLATION_SERVICE_URL
#define CB_TRANSLATION_SERVICE_URL "https://translations.example.org"
#endif

namespace TranslationService {
QString baseAddress()
{
    // A non-empty override wins over the build-time address.
    if (!baseAddressOverride.isEmpty())
        return baseAddressOverride;
    return QStringLiteral(CB_TRANSLATION_SERVICE_URL);
}

QString address(const QString &pathAndQuery)
{
    QString base = baseAddress();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + pathAndQuery;
}
} // namespace TranslationService

namespace modLanguages {

namespace {

// Where one stored file lives, and which document and version to ask the service for.
struct LanguageFile {
    QString folder;
    QString name;
    // 0 means there is nothing to fetch: download() then stores a single space instead of making a
    // request.
    int document;
    QString version;

    QString path() const { return QDir(folder).filePath(name); }
    bool exists() const { return QFile::exists(path()); }
};

LanguageFile sharedFile()
{
    return {QDir(modUsefulFunctions::getSharedApplicationData()).filePath(QStringLiteral("Tallowin")),
            QStringLiteral("LocalizationGlobal.xml"), TranslationService::kSharedDocument,
            langVersionGlobal};
}

LanguageFile productFile()
{
    return {detail::sharedProgramFolder(), QStringLiteral("Localization.xml"),
            TranslationService::languageDocument, langVersion};
}

LanguageFile helpFile()
{
    return {detail::sharedProgramFolder(), QStringLiteral("Help.xml"), TranslationService::helpDocument,
            helpVersion};
}

// The body as the file to store, or nothing when it is no good language file.
std::optional<QByteArray> languageFileIn(const modNet::FetchResult &reply)
{
    // A failed fetch with no reply, and any status other than 200, is rejected before the body is
    // looked at.
    if (!reply.isReply() || reply.status != 200)
        return std::nullopt;
    QByteArray body = reply.body.trimmed();
    static const QByteArray bom("\xEF\xBB\xBF");
    // The UTF-8 byte order mark is skipped only for the checks; the stored body keeps it.
    const QByteArray head = body.startsWith(bom) ? body.mid(bom.size()).trimmed() : body;
    if (!head.startsWith("<?xml"))
        return std::nullopt;
    bool hasGroup = false;
    // The callback only records that scanGroups reported at least one group; group names and
    // contents are not examined here.
    detail::scanGroups(QString::fromUtf8(head), [&](const QString &, const QString &) {
        hasGroup = true;
        return true;
    });
    if (!hasGroup)
        return std::nullopt;
    // The trimmed body is stored, so surrounding whitespace is dropped but the byte order mark is
    // kept.
    return body;
}

bool download(const LanguageFile &file)
{
    // The folder is created first so the write has a place to go; the result of mkpath is not
    // checked.
    QDir().mkpath(file.folder);
    if (file.document == 0)
        return WholeFile::write(file.path(), QByteArrayLiteral(" "));
    // The version is percent-encoded, so "1.2 beta" is sent as "1.2%20beta", giving e.g. base +
    // "/view.asp?doc_id=100&version=1.2%20beta".
    const QString url = TranslationService::address(
        QStringLiteral("/view.asp?doc_id=") + QString::number(file.document) + QStringLiteral("&version=")
        + QString::fromLatin1(QUrl::toPercentEncoding(file.version)));
    const std::optional<QByteArray> bytes = languageFileIn(modNet::fetch(url));
    // The file is written only when the reply was accepted, so a rejected reply leaves the stored
    // file untouched.
    return bytes && WholeFile::write(file.path(), *bytes);
}
} // namespace

bool downloadLanguageShared()
{
    return download(sharedFile());
}

bool DownloadLanguageLocal()
{
    return download(productFile());
}

bool DownloadLanguageHelp()
{
    return download(helpFile());
}

bool createLanguageFiles()
{
    // All three descriptions are built once, so every check and fetch below uses the same folders
    // and versions.
    const LanguageFile files[] = {sharedFile(), productFile(), helpFile()};
    bool allThere = true;
    for (const LanguageFile &file : files) {
        // Folders are created even when nothing is downloaded afterwards.
        QDir().mkpath(file.folder);
        allThere = allThere && file.exists();
    }
    if (allThere)
        return true;
    // This first check only prompts; the second, made after the user presses OK, decides whether
    // to go on.
    if (!modUsefulFunctions::isConnected())
        MessageBoxes::current().show(
            QStringLiteral("Please connect to the internet, then press OK to download languages."));
    // Still offline after the prompt counts as no failure.
    if (!modUsefulFunctions::isConnected())
        return true;
    // Any answer but Ok, such as Cancel, ends here and also counts as no failure.
    if (MessageBoxes::current().show(
            QStringLiteral("Additional languages will now be downloaded.  Please be patient."),
            MessageBoxes::Buttons::OkCancel, QString())
        != MessageBoxes::Answer::Ok)
        return true;
    bool fetched = true;
    for (const LanguageFile &file : files) {
        // Only missing files are fetched, and the connection is checked again before each one. A
        // failure switches strLang to English but the loop still tries the remaining files.
        if (!file.exists() && modUsefulFunctions::isConnected() && !download(file)) {
            strLang = kEnglishName;
            fetched = false;
        }
    }
    return fetched;
}

bool downloadLanguageFiles()
{
    // Every request of one update sends the versions held before it began.
    const LanguageFile help = helpFile(), product = productFile(), shared = sharedFile();
    // The download call comes before "&& ok", so an earlier failure does not short-circuit the
    // later fetches.
    bool ok = true;
    if (!help.exists())
        ok = download(help) && ok;
    ok = download(product) && ok;
    ok = download(shared) && ok;
    return ok;
}

} // namespace modLanguages
