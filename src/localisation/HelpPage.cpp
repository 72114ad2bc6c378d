#include "Languages.h"

#include "Branding.h"
#include "Folders.h"
#include "Hooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <vector>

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

// The end of the tag that starts at page[from] ("<"): the index of its ">",
// or the page's size. As the viewer reads it, a quoted attribute value may
// hold a ">" and a comment ends only at "-->".
qsizetype tagEnd(const QString &page, qsizetype from)
{
    if (QStringView(page).mid(from).startsWith(u"<!--")) {
        const qsizetype end = page.indexOf(QStringLiteral("-->"), from + 4);
        return end < 0 ? page.size() : end + 2;
    }
    qsizetype at = from + 1;
    while (at < page.size() && page[at] != QLatin1Char('>')) {
        if (page[at] == QLatin1Char('=')) {
            ++at;
            while (at < page.size() && page[at].isSpace())
                ++at;
            if (at < page.size() && (page[at] == QLatin1Char('"') || page[at] == QLatin1Char('\''))) {
                const qsizetype close = page.indexOf(page[at], at + 1);
                if (close < 0)
                    return page.size();
                at = close + 1;
            }
            continue;
        }
        ++at;
    }
    return at;
}

// The number given to an attribute in a tag (colspan=3, colspan="3"), at
// least 1; 0 when the tag does not name it.
qsizetype attributeNumber(QStringView tag, QLatin1StringView name)
{
    const qsizetype at = tag.indexOf(name, 0, Qt::CaseInsensitive);
    if (at < 0)
        return 0;
    qsizetype i = at + name.size();
    while (i < tag.size() && (tag[i].isSpace() || tag[i] == QLatin1Char('=') || tag[i] == QLatin1Char('"')
                              || tag[i] == QLatin1Char('\'') || tag[i] == QLatin1Char('+')))
        ++i;
    qsizetype value = 0;
    for (; i < tag.size() && tag[i].isDigit(); ++i)
        value = std::min<qsizetype>(value * 10 + tag[i].digitValue(), 1'000'000);
    return std::max<qsizetype>(value, 1);
}

// The largest number a piece of markup gives, and the largest font size or
// line height. A number written as character references counts as past
// every bound.
struct Sizes {
    qsizetype length = 0, fontSize = 0;
};

qsizetype numberAt(QStringView text, qsizetype &at)
{
    qsizetype value = 0;
    for (; at < text.size() && text[at].isDigit(); ++at)
        value = std::min<qsizetype>(value * 10 + text[at].digitValue(), 1'000'000);
    return value;
}

void measure(QStringView markup, Sizes &sizes)
{
    if (markup.contains(u"&#")) {
        sizes.length = sizes.fontSize = 1'000'000;
        return;
    }
    for (qsizetype at = 0; at < markup.size();) {
        if (markup[at].isDigit())
            sizes.length = std::max(sizes.length, numberAt(markup, at));
        else
            ++at;
    }
    for (const char16_t *word : {u"font", u"line-height"}) {
        const QStringView w(word);
        for (qsizetype at = markup.indexOf(w, 0, Qt::CaseInsensitive); at >= 0;
             at = markup.indexOf(w, at + 1, Qt::CaseInsensitive)) {
            qsizetype digit = at + w.size();
            while (digit < markup.size() && digit < at + 40 && !markup[digit].isDigit())
                ++digit;
            sizes.fontSize = std::max(sizes.fontSize, numberAt(markup, digit));
        }
    }
}

// Measures the attribute values of a tag (its text after the name), but
// for those that name or point (a title holds any number).
void measureAttributes(QStringView tag, Sizes &sizes)
{
    static const QStringList names = {QStringLiteral("href"), QStringLiteral("name"),
                                      QStringLiteral("src"), QStringLiteral("title"),
                                      QStringLiteral("alt"), QStringLiteral("id"),
                                      QStringLiteral("class")};
    qsizetype at = 0;
    const auto skipSpace = [&] {
        while (at < tag.size() && (tag[at].isSpace() || tag[at] == QLatin1Char('/')))
            ++at;
    };
    while (true) {
        skipSpace();
        if (at >= tag.size())
            return;
        const qsizetype nameStart = at;
        while (at < tag.size() && !tag[at].isSpace() && tag[at] != QLatin1Char('='))
            ++at;
        const QStringView name = tag.mid(nameStart, at - nameStart);
        skipSpace();
        QStringView value;
        if (at < tag.size() && tag[at] == QLatin1Char('=')) {
            ++at;
            skipSpace();
            if (at < tag.size() && (tag[at] == QLatin1Char('"') || tag[at] == QLatin1Char('\''))) {
                qsizetype close = tag.indexOf(tag[at], at + 1);
                if (close < 0)
                    close = tag.size();
                value = tag.mid(at + 1, close - at - 1);
                at = close + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < tag.size() && !tag[at].isSpace())
                    ++at;
                value = tag.mid(valueStart, at - valueStart);
            }
        }
        if (!names.contains(name.toString(), Qt::CaseInsensitive))
            measure(value, sizes);
    }
}

// The longest stretch of text without a place where a line may break, as
// the viewer's line breaking finds them.
qsizetype longestUnbroken(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0, last = 0;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        longest = std::max(longest, at - last);
        last = at;
    }
    return std::max(longest, text.size() - last);
}

qsizetype longestMarkRun(const QString &text)
{
    qsizetype longest = 0, run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        run = QChar::isMark(code) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}
} // namespace

QString detail::helpPageExcess(const QString &page, const HelpPageBounds &bounds)
{
    if (page.size() > bounds.characters)
        return QStringLiteral("characters");
    struct Table {
        qsizetype rows = 0, columns = 0, rowColumns = 0;
    };
    std::vector<Table> tables;
    qsizetype elements = 0, listItems = 0, pictures = 0, lineBreaks = 0, cells = 0, depth = 0;
    // Each face and size asked for is looked up among the system's fonts:
    // every "font" counts, in a tag, a style sheet or the text, but for
    // the closing tag </font>.
    qsizetype fontChanges = page.count(QStringLiteral("font"), Qt::CaseInsensitive)
        - page.count(QStringLiteral("</font"), Qt::CaseInsensitive);
    const auto closeTable = [&] {
        cells += tables.back().rows * tables.back().columns;
        tables.pop_back();
    };
    Sizes sizes;
    QString text; // the text without its markup
    text.reserve(page.size());
    for (qsizetype i = 0; i < page.size();) {
        const bool tag = page[i] == QLatin1Char('<') && i + 1 < page.size()
            && (page[i + 1].isLetter() || page[i + 1] == QLatin1Char('/') || page[i + 1] == QLatin1Char('!'));
        if (!tag) {
            const QChar c = page[i++];
            if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                ++lineBreaks;
            text += c;
            continue;
        }
        const qsizetype end = tagEnd(page, i);
        const QStringView inside = QStringView(page).mid(i + 1, end - i - 1);
        i = end + 1;
        if (inside.startsWith(u'!'))
            continue;
        const bool closing = inside.startsWith(u'/');
        qsizetype nameEnd = closing ? 1 : 0;
        while (nameEnd < inside.size() && inside[nameEnd].isLetterOrNumber())
            ++nameEnd;
        const QString name = inside.mid(closing ? 1 : 0, nameEnd - (closing ? 1 : 0)).toString().toLower();
        // A line always breaks at these: each starts a paragraph or a line.
        static const QStringList breaking = {
            QStringLiteral("br"), QStringLiteral("p"), QStringLiteral("div"), QStringLiteral("li"),
            QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("dl"), QStringLiteral("dt"),
            QStringLiteral("dd"), QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
            QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"), QStringLiteral("tr"),
            QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("table"), QStringLiteral("hr"),
            QStringLiteral("pre"), QStringLiteral("blockquote"), QStringLiteral("center")};
        if (breaking.contains(name))
            text += QLatin1Char('\n');
        if (!closing) {
            measureAttributes(inside.mid(nameEnd), sizes);
            if (name == QLatin1String("style")) {
                const qsizetype sheetEnd = page.indexOf(QStringLiteral("</style"), i, Qt::CaseInsensitive);
                measure(QStringView(page).mid(i, (sheetEnd < 0 ? page.size() : sheetEnd) - i), sizes);
            }
        }
        if (closing) {
            if (name == QLatin1String("table") && !tables.empty())
                closeTable();
            continue;
        }
        ++elements;
        if (name == QLatin1String("li"))
            ++listItems;
        else if (name == QLatin1String("img"))
            ++pictures;
        else if (name == QLatin1String("br"))
            ++lineBreaks;
        else if (name == QLatin1String("table")) {
            tables.emplace_back();
            depth = std::max<qsizetype>(depth, qsizetype(tables.size()));
        } else if (name == QLatin1String("tr") && !tables.empty()) {
            ++tables.back().rows;
            tables.back().rowColumns = 0;
        } else if ((name == QLatin1String("td") || name == QLatin1String("th")) && !tables.empty()) {
            Table &table = tables.back();
            table.rows = std::max<qsizetype>(table.rows, 1);
            table.rowColumns += std::max<qsizetype>(attributeNumber(inside, QLatin1StringView("colspan")), 1);
            table.columns = std::max(table.columns, table.rowColumns);
        }
        static const QStringList sizeElements = {QStringLiteral("big"), QStringLiteral("small"),
                                                 QStringLiteral("sub"), QStringLiteral("sup")};
        if (sizeElements.contains(name) || inside.contains(u"size", Qt::CaseInsensitive))
            ++fontChanges;
    }
    while (!tables.empty())
        closeTable();

    const std::pair<qsizetype, qsizetype> checks[] = {
        {elements, bounds.elements},       {listItems, bounds.listItems},
        {pictures, bounds.pictures},       {lineBreaks, bounds.lineBreaks},
        {cells, bounds.tableCells},        {depth, bounds.tableDepth},
        {fontChanges, bounds.fontChanges}, {longestUnbroken(text), bounds.unbrokenText},
        {longestMarkRun(text), bounds.combiningMarks}, {sizes.length, bounds.length},
        {sizes.fontSize, bounds.fontSize},
    };
    static const char *const names[] = {"elements",    "list items",  "pictures",
                                        "line breaks", "table cells", "table depth",
                                        "font changes", "unbroken text", "combining marks",
                                        "lengths",      "font sizes"};
    for (size_t k = 0; k < std::size(checks); ++k) {
        if (checks[k].first > checks[k].second)
            return QString::fromLatin1(names[k]);
    }
    return {};
}

// Builds strHelpFile from a help file's text for one language.
bool detail::buildHelp(const QString &text, const QString &requestedName, bool wrapContents)
{
    static const QString versionTag = QStringLiteral("<LOCALIZATION_FILE_VERSION>");
    if (text.contains(versionTag, Qt::CaseInsensitive))
        helpVersion = elementValue(text, versionTag);

    strHelpFile.clear();
    std::optional<QString> body;
    scanGroups(text, [&](const QString &group, const QString &name) {
        if (name.compare(requestedName, Qt::CaseInsensitive) != 0)
            return false;
        body = between(group, QStringLiteral("<TRANSLATION_ITEMS>"),
                       QStringLiteral("</TRANSLATION_ITEMS>"));
        return true;
    });
    if (!body)
        return true;

    fillHelpVariables(*body);
    body->remove(QStringLiteral("<APP_HELP_HTML>"), Qt::CaseInsensitive);
    body->remove(QStringLiteral("</APP_HELP_HTML>"), Qt::CaseInsensitive);
    // Too much to show is known before the page is built: a huge help file
    // costs no more than its reading.
    if (body->size() > kHelpPageBounds.characters
        || body->count(QStringLiteral("<h1>"), Qt::CaseInsensitive) > kHelpPageBounds.headings)
        return false;

    const QStringList parts = body->split(QStringLiteral("<h1>"), Qt::KeepEmptyParts,
                                          Qt::CaseInsensitive);
    QString contents = QStringLiteral("<H1>") + getMessage(QStringLiteral("MSG_TOC"))
        + QStringLiteral("</H1>");
    QString pageBody = parts[0];
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype end = parts[i].indexOf(QStringLiteral("</h1>"), 0, Qt::CaseInsensitive);
        QString title = end < 0 ? QString() : parts[i].left(end);
        // Filled now as the whole page is below, so that the anchor and the
        // percent-encoded link name the same (a variable can be formed by
        // taking out the <APP_HELP_HTML> tags).
        fillHelpVariables(title);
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
    if (!helpPageExcess(page).isEmpty())
        return false;
    strHelpFile = page;
    return true;
}

QString detail::helpFilePath()
{
    return QDir(sharedProgramFolder()).filePath(QStringLiteral("Help.xml"));
}

namespace {
void tellPageTooLarge(const QString &file)
{
    detail::tellNotLoaded(file, QStringLiteral("holds a help page too large to show"));
}
} // namespace

void LoadHelp(const QString &languageName)
{
    const QString file = helpFilePath();
    if (!QFile::exists(file))
        return;
    const std::optional<QString> text = readUtf8(file);
    // A help file that cannot be read (one too large among them) leaves no
    // page, so the help window shows the English help, not an older page;
    // so does a page too large to show.
    if (!text) {
        strHelpFile.clear();
        return;
    }
    if (!buildHelp(*text, withoutFirstStar(languageName), true))
        tellPageTooLarge(file);
}

void LoadHelpLocal()
{
    const QString file = QDir(Folders::instance().defaultFolder()).filePath(QStringLiteral("HelpEN.xml"));
    // An English help file that cannot be read or shown (one too large among
    // them) counts as missing: the built-in help stands in.
    std::optional<QString> text = QFile::exists(file) ? readUtf8(file) : std::nullopt;
    if (text) {
        if (text->isEmpty() || buildHelp(*text, kEnglishName, false))
            return;
        tellPageTooLarge(file);
    }
    if (helpENHook)
        text = helpENHook();
    else
        Hooks::missing("modLanguages::helpENHook");
    if (!text || text->isEmpty())
        return;
    buildHelp(*text, kEnglishName, false);
}
} // namespace modLanguages
