/*
 * Reads the language files as flat text rather than parsed XML: the product's Localization.xml in
 * the shared program folder and LocalizationGlobal.xml in a shared "Tallowin" folder. scanGroups
 * walks the LANGUAGE_GROUP blocks, and between and elementValue cut out tag contents. ListLangs
 * gathers the group names, or the built-in list when the product file is missing or unreadable.
 * LoadLang sets the version, short-code and translation-source globals, then fills aLangData with
 * the product group's item lines followed by the shared file's. googleLangString works from the
 * strLangShort that LoadLang sets, so it reflects the last load.
 */
#include "Languages.h"

#include "Branding.h"
#include "MessageBoxes.h"
#include "UsefulFunctions.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace modLanguages {

namespace detail {

// The folder is named after the program and sits in the shared application data; the path is
// returned whether or not mkpath managed to create it.
QString sharedProgramFolder()
{
    const QString path =
        QDir(modUsefulFunctions::getSharedApplicationData()).filePath(modMorvane::mvProgName);
    QDir().mkpath(path);
    return path;
}

std::optional<QString> readUtf8(const QString &path)
{
    // When no bytes come back, the size is checked so that only an oversize file is reported to
    // the user; other read failures return nothing without a word.
    const std::optional<QByteArray> bytes = WholeFile::read(path, nullptr, kMaxLanguageFileBytes);
    if (!bytes) {
        if (QFileInfo(path).size() > kMaxLanguageFileBytes)
            tellNotLoaded(path, QStringLiteral("is larger than %1 MB, too large for a language or "
                                               "help file")
                                    .arg(kMaxLanguageFileBytes >> 20));
        return std::nullopt;
    }
    return QString::fromUtf8(*bytes);
}

void tellNotLoaded(const QString &path, const QString &why)
{
    // The set is keyed by full path and emptied by resetState, so each file is reported at most
    // once between resets.
    if (tooLargeTold.contains(path))
        return;
    tooLargeTold.insert(path);
    MessageBoxes::current().show(QStringLiteral("\"%1\" %2, and was not loaded.  The program uses "
                                                "its built-in English in its place.")
                                     .arg(QFileInfo(path).fileName(), why));
}

void scanGroups(const QString &text,
                const std::function<bool(const QString &, const QString &)> &handle)
{
    static const QString startTag = QStringLiteral("<LANGUAGE_GROUP");
    static const QString endTag = QStringLiteral("</LANGUAGE_GROUP>");
    qsizetype position = 0;
    // Each pass moves position past an end tag, so the loop keeps advancing and ends when no start
    // tag or end tag is left.
    while (position < text.size()) {
        const qsizetype start = text.indexOf(startTag, position, Qt::CaseInsensitive);
        if (start < 0)
            return;
        // Searching from position rather than from start lets a stray end tag be detected. For
        // "</LANGUAGE_GROUP><LANGUAGE_GROUP>A</LANGUAGE_GROUP>", the first end sits at 0, before
        // the start at 17, so the search is repeated from 17.
        qsizetype end = text.indexOf(endTag, position, Qt::CaseInsensitive);
        // An end tag standing before its group's start belongs to no group.
        if (end >= 0 && end < start)
            end = text.indexOf(endTag, start, Qt::CaseInsensitive);
        // A group without its end tag ends the scan.
        if (end < 0)
            return;
        // The group text keeps its start tag but stops just before the end tag.
        const QString group = text.mid(start, end - start);
        position = end + endTag.size();
        // A group without a LANGUAGE_NAME element is still handed on, with an empty name.
        const QString name = between(group, QStringLiteral("<LANGUAGE_NAME>"),
                                     QStringLiteral("</LANGUAGE_NAME>"));
        if (handle(group, name))
            return;
    }
}

QString elementValue(const QString &text, const QString &startTag)
{
    // The tag is found without regard to letter case. For
    // "<LOCALIZATION_FILE_VERSION>3</LOCALIZATION_FILE_VERSION>" the value is "3"; a missing tag
    // gives an empty string.
    const qsizetype at = text.indexOf(startTag, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype from = at + startTag.size();
    qsizetype end = from;
    while (end < text.size() && text[end] != QLatin1Char('<') && text[end] != QLatin1Char('>'))
        ++end;
    return text.mid(from, end - from);
}

QString between(const QString &text, const QString &startTag, const QString &endTag)
{
    const qsizetype at = text.indexOf(startTag, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype from = at + startTag.size();
    const qsizetype end = text.indexOf(endTag, from, Qt::CaseInsensitive);
    // A start tag without its end tag gives an empty string, the same result as a missing start
    // tag.
    return end < 0 ? QString() : text.mid(from, end - from);
}

QString withoutFirstStar(QString name)
{
    // Only the first star is removed: "a*b*" becomes "ab*".
    const qsizetype star = name.indexOf(QLatin1Char('*'));
    if (star >= 0)
        name.remove(star, 1);
    return name;
}
} // namespace detail

using namespace detail;

namespace {
const QString kVersionTag = QStringLiteral("<LOCALIZATION_FILE_VERSION>");
const QString kItemsStart = QStringLiteral("<TRANSLATION_ITEMS>");
const QString kItemsEnd = QStringLiteral("</TRANSLATION_ITEMS>");

// The items of the first group named `wanted`, or nothing when none is.
std::optional<QString> matchingItems(const QString &text, const QString &wanted,
                                     QString *group = nullptr)
{
    std::optional<QString> items;
    scanGroups(text, [&](const QString &g, const QString &name) {
        if (name.compare(wanted, Qt::CaseInsensitive) != 0)
            return false;
        // A matched group with no TRANSLATION_ITEMS block stores an empty string, not nothing, so
        // it still counts as found.
        items = between(g, kItemsStart, kItemsEnd);
        if (group)
            *group = g;
        return true;
    });
    return items;
}

// Downloaded files may end their lines differently; split them all alike.
QStringList splitLines(QString text)
{
    // Pairs are replaced before lone carriage returns, so "\r\n" becomes one line break rather
    // than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// Host words of the maker's own websites, whose pages carry a translation widget.
const char *const kOwnSiteWords[] = {"zirudave", "morvanesoft"};
} // namespace

const QStringList &builtInLanguageNames()
{
    // Built once per run and split on "|".
    static const QStringList names = QString::fromUtf8(
        "English - English|Afrikaans - Afrikaans*|Albanian - Shqipe*|Arabic - العربية*|"
        "Armenian - Հայերեն*|Azerbaijani - Azərbaycan*|Basque - Euskal*|Belarusian - Беларуская*|"
        "Bulgarian - Български*|Catalan - Català*|Croatian - Hrvatski*|"
        "Chinese (Traditional) - 中文（繁體）*|Chinese (Simplified) - 中文（简体）*|"
        "Czech - Čeština*|Danish - Dansk*|Dutch - Nederlands*|Estonian - Estlands*|"
        "Filipino - Filipino*|Finnish - Suomi*|French - Français*|Galician - Galego*|"
        "Georgian - ქართული*|German - Deutsch*|Greek - Ελληνικά*|Hatian Creole - Hatian kreyòl*|"
        "Hebrew - עברית*|Hindi - हिन्दी*|Hungarian - Magyar*|Indonesian - Bahasa Indonesia*|"
        "Italian - Italiano*|Japanese - 日本語*|Korean - 한국어*|Latvian - Latviešu*|"
        "Lithuanian - Lietuvių*|Macedonian - Македонски*|Malay - Melayu*|Maltese - Malti*|"
        "Norwegian - Norsk*|Persian - فارسی*|Polish - Polish*|Portuguese - Português*|"
        "Romanian - Român*|Russian - Русский*|Serbian - Српски*|Slovak - Slovenský*|"
        "Slovenian - Slovenski*|Spanish - Español*|Swahili - Swahili*|Swedish - Svenska*|"
        "Thai - ไทย*|Turkish - Türkçe*|Ukrainian - Українська*|Urdu - اردو*|"
        "Vietnamese - Tiếng Việt*|Welsh - Cymru*|Yiddish - ייִדיש*")
                                         .split(QLatin1Char('|'));
    return names;
}

QStringList ListLangs()
{
    const QString file = QDir(sharedProgramFolder()).filePath(QStringLiteral("Localization.xml"));
    const std::optional<QString> text =
        QFile::exists(file) ? readUtf8(file) : std::optional<QString>();
    if (!text)
        return builtInLanguageNames();

    // Names are joined with "|" and split again, so a name holding "|"
    // becomes two entries, as the chooser has always listed them.
    QString collected;
    scanGroups(*text, [&](const QString &, const QString &name) {
        collected += name + QLatin1Char('|');
        // Returning false keeps the scan going, so every group's name is collected.
        return false;
    });
    // A readable file with no groups gives an empty list, not the built-in names.
    if (collected.isEmpty())
        return {};
    // Chopping the last "|" keeps split from adding an empty entry: "A|B|" becomes "A|B", which
    // splits into two names.
    collected.chop(1);
    return collected.split(QLatin1Char('|'));
}

bool sameLanguageName(const QString &a, const QString &b)
{
    return withoutFirstStar(a).compare(withoutFirstStar(b), Qt::CaseInsensitive) == 0;
}

bool LoadLang(const QString &languageName)
{
    // Dropping the star lets a name picked from the built-in list match a file group written
    // without it; matchingItems also ignores letter case.
    const QString wanted = withoutFirstStar(languageName);
    const QString productFile =
        QDir(sharedProgramFolder()).filePath(QStringLiteral("Localization.xml"));
    // Without the product file, the shared file is never read and no global changes.
    if (!QFile::exists(productFile))
        return false;
    const std::optional<QString> product = readUtf8(productFile);
    if (!product)
        return false;

    // langVersion changes only when the tag is present; otherwise it keeps its earlier value.
    if (product->contains(kVersionTag, Qt::CaseInsensitive))
        langVersion = elementValue(*product, kVersionTag);

    static const QString langAttr = QStringLiteral("xml:lang=");
    const qsizetype attr = product->indexOf(langAttr, 0, Qt::CaseInsensitive);
    if (attr >= 0) {
        // For 'xml:lang="de">', the piece is cut after the ">" and the attribute name, quotes and
        // brackets are removed, leaving "de". For 'xml:lang="de" dir="ltr">', the leftover 'de
        // dir=ltr' fails the pattern.
        QString piece = product->mid(attr, 99);
        const qsizetype gt = piece.indexOf(QLatin1Char('>'));
        if (gt >= 0)
            piece.truncate(gt + 1);
        piece.remove(langAttr, Qt::CaseInsensitive);
        piece.remove(QLatin1Char('"'));
        piece.remove(QLatin1Char('<'));
        piece.remove(QLatin1Char('>'));
        // The code goes into web addresses: only a plain code is taken.
        static const QRegularExpression plainCode(QStringLiteral("^[A-Za-z0-9-]+$"));
        // A code that fails the pattern empties strLangShort, which makes googleLangString return
        // nothing.
        strLangShort = plainCode.match(piece).hasMatch() ? piece : QString();
    } else {
        strLangShort.clear();
    }

    QString productGroup;
    const std::optional<QString> productItems = matchingItems(*product, wanted, &productGroup);
    // langTransSource changes only when the matched group names a source; otherwise it keeps its
    // earlier value.
    if (productItems && productGroup.contains(QStringLiteral("<TRANSLATION_SOURCE>"),
                                              Qt::CaseInsensitive))
        langTransSource = elementValue(productGroup, QStringLiteral("<TRANSLATION_SOURCE>"));

    const QString sharedFolder =
        QDir(modUsefulFunctions::getSharedApplicationData()).filePath(QStringLiteral("Tallowin"));
    QDir().mkpath(sharedFolder);
    const QString sharedFile = QDir(sharedFolder).filePath(QStringLiteral("LocalizationGlobal.xml"));
    std::optional<QString> sharedItems;
    if (QFile::exists(sharedFile)) {
        if (const std::optional<QString> shared = readUtf8(sharedFile)) {
            if (shared->contains(kVersionTag, Qt::CaseInsensitive))
                langVersionGlobal = elementValue(*shared, kVersionTag);
            // The shared version is taken even when this file holds no group for the language.
            sharedItems = matchingItems(*shared, wanted);
        }
    }

    // Returning false leaves aLangData as it was, although the version, code and source globals
    // above may already have changed.
    if (!productItems && !sharedItems)
        return false;
    // Product lines come first, so a tag found in both files is answered from the product file.
    // The "\n" keeps the two blocks on separate lines; when one is missing, an empty line stands
    // on its side.
    aLangData = splitLines(productItems.value_or(QString()) + QLatin1Char('\n')
                           + sharedItems.value_or(QString()));
    return true;
}

QString googleLangString()
{
    // An empty or English code needs no page translation, so no fragment is built.
    if (strLangShort.isEmpty() || strLangShort.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
        return {};
    // The fragment is built only when the website address contains one of the words. For
    // strLangShort "de" the result is "#googtrans/en/de"; percent-encoding covers any other
    // characters the global holds.
    for (const char *word : kOwnSiteWords)
        if (modMorvane::mvWebsiteURL.contains(QLatin1String(word), Qt::CaseInsensitive))
            return QStringLiteral("#googtrans/en/")
                + QString::fromLatin1(QUrl::toPercentEncoding(strLangShort));
    return {};
}
} // namespace modLanguages
