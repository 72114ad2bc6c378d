#include "Languages.h"

#include "Branding.h"
#include "Folders.h"
#include "Hooks.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace modLanguages {

using namespace detail;

namespace {
// In the help every occurrence is filled, and [CompanyName] takes the
// program's name.
void fillHelpVariables(QString &text)
{
    using namespace modMorvane;
    text.replace(QStringLiteral("[ProgramName]"), mvProgName);
    text.replace(QStringLiteral("[CompanyName]"), mvProgName);
    text.replace(QStringLiteral("[Website]"), mvWebsiteCaption);
    text.replace(QStringLiteral("[WebsiteURL]"), mvWebsiteURL);
}

// A title goes into a quoted attribute; escaped, a quote or "<" in it
// cannot break the link or the anchor.
QString attributeText(const QString &title)
{
    QString escaped = title.toHtmlEscaped();
    escaped.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return escaped;
}

} // namespace

// Builds strHelpFile from a help file's text for one language.
void detail::buildHelp(const QString &text, const QString &requestedName, bool wrapContents)
{
    static const QString versionTag = QStringLiteral("<LOCALIZATION_FILE_VERSION>");
    if (text.contains(versionTag, Qt::CaseInsensitive))
        helpVersion = elementValue(text, versionTag);

    std::optional<QString> body;
    scanGroups(text, [&](const QString &group, const QString &name) {
        if (name.compare(requestedName, Qt::CaseInsensitive) != 0)
            return false;
        body = between(group, QStringLiteral("<TRANSLATION_ITEMS>"),
                       QStringLiteral("</TRANSLATION_ITEMS>"));
        return true;
    });
    if (!body) {
        strHelpFile.clear();
        return;
    }

    fillHelpVariables(*body);
    body->remove(QStringLiteral("<APP_HELP_HTML>"), Qt::CaseInsensitive);
    body->remove(QStringLiteral("</APP_HELP_HTML>"), Qt::CaseInsensitive);

    const QStringList parts = body->split(QStringLiteral("<h1>"), Qt::KeepEmptyParts,
                                          Qt::CaseInsensitive);
    QString contents = QStringLiteral("<H1>") + getMessage(QStringLiteral("MSG_TOC"))
        + QStringLiteral("</H1>");
    QString pageBody = parts[0];
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype end = parts[i].indexOf(QStringLiteral("</h1>"), 0, Qt::CaseInsensitive);
        const QString title = end < 0 ? QString() : parts[i].left(end);
        // The link's fragment is the anchor's name percent-encoded ("%" or
        // "#" in a title would otherwise change it); the viewer decodes it.
        const QString anchor = attributeText(title);
        const QString link = QString::fromLatin1(QUrl::toPercentEncoding(anchor));
        contents += QStringLiteral("<a href='#") + link + QStringLiteral("'>") + title
            + QStringLiteral("</a><BR>");
        pageBody += QStringLiteral("<a name='") + anchor + QStringLiteral("'></a><h1>") + parts[i];
    }
    if (wrapContents)
        contents = QStringLiteral("<font face='Helvetica'><h3>") + contents
            + QStringLiteral("</h3></font>");

    QString page = QStringLiteral("<HTML><HEAD><meta Content-Type: text/html; charset=utf-8>"
                                  "</HEAD><BODY>")
        + contents + pageBody + QStringLiteral("</BODY></HTML>");
    fillHelpVariables(page);
    strHelpFile = page;
}

QString detail::helpFilePath()
{
    return QDir(sharedProgramFolder()).filePath(QStringLiteral("Help.xml"));
}

void LoadHelp(const QString &languageName)
{
    const QString file = helpFilePath();
    if (!QFile::exists(file))
        return;
    const std::optional<QString> text = readUtf8(file);
    // A help file that cannot be read (one too large among them) leaves no
    // page, so the help window shows the English help, not an older page.
    if (!text) {
        strHelpFile.clear();
        return;
    }
    buildHelp(*text, withoutFirstStar(languageName), true);
}

void LoadHelpLocal()
{
    const QString file = QDir(Folders::instance().defaultFolder()).filePath(QStringLiteral("HelpEN.xml"));
    // An English help file that cannot be read (one too large among them)
    // counts as missing: the built-in help stands in.
    std::optional<QString> text = QFile::exists(file) ? readUtf8(file) : std::nullopt;
    if (!text) {
        if (helpENHook)
            text = helpENHook();
        else
            Hooks::missing("modLanguages::helpENHook");
    }
    if (!text || text->isEmpty())
        return;
    buildHelp(*text, kEnglishName, false);
}
} // namespace modLanguages
