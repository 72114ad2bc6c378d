#include "Languages.h"

#include "Branding.h"
#include "MessageBoxes.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace modLanguages {

namespace {
// The shared code base's default messages, in table order. Texts hold no
// "<", ">" or "|".
const char *const kSharedRows[][2] = {
    {"MSG_TALLOWIN04", "Unable to create a preferences database.  Your preferences will not be saved."},
    {"MSG_NOUPDATES", "No updates available."},
    {"MSG_CONNECTION01", "Connection Error - Too many redirects"},
    {"MSG_CONNECTION02", "Connection Error - Infinite redirects"},
    {"MSG_CONNECTION03", "Your proxy requires authentication.  Please configure your proxy settings and try again."},
    {"MSG_CONNECTION04", "Authentication Required"},
    {"MSG_LANGUAGEUPDATE", "The language file has been updated with version"},
    {"MSG_TOC", "Table of Contents"},
    {"MSG_TRANSSOURCE", "Translation Source"},
    {"MSG_COMPUTER", "Computer"},
    {"MSG_HUMAN", "Human"},
    {"MSG_UNKNOWN", "Unknown"},
    {"MSG_HELPDL", "Please wait while the help file is downloaded.  You will only have to do this once."},
    {"MSG_DEFAULTUSER", "Default"},
    {"MSG_DEFAULTUSER2", "You cannot delete the default user."},
    {"MSG_DEFAULTUSER3", "Are you sure you want to delete"},
    {"MSG_PROXY01", "Proxy Enabled"},
    {"MSG_PROXY02", "Proxy Disabled"},
    {"MSG_PROXY03", "Auto Detect"},
    {"MSG_PROXY04", "Manual"},
};

const QLatin1Char kLineEnd('\n');

void replaceFirst(QString &text, const QString &variable, const QString &value)
{
    const qsizetype at = text.indexOf(variable);
    if (at >= 0)
        text.replace(at, variable.size(), value);
}
} // namespace

void resetState()
{
    strLang.clear();
    aLangList.clear();
    aLangData.clear();
    aMessages.clear();
    langVersion = QStringLiteral("0");
    langVersionGlobal = QStringLiteral("0");
    helpVersion = QStringLiteral("1");
    langTransSource = QStringLiteral("Human");
    strLangShort = QStringLiteral("en");
    strHelpFile.clear();
    frmCalling = nullptr;
    frmCallingName.clear();
    detail::tooLargeTold.clear();
}

void setMessages()
{
    QString all;
    for (const auto &row : kSharedRows) {
        const QString key = QString::fromLatin1(row[0]);
        all += QLatin1Char('<') + key + QLatin1Char('>') + QString::fromUtf8(row[1])
            + QStringLiteral("</") + key + QLatin1Char('>') + kLineEnd;
    }
    if (setMessagesLocalHook)
        all += setMessagesLocalHook();

    const QStringList pieces = all.split(kLineEnd);
    aMessages = QStringList(pieces.size(), QString());
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces[i];
        const qsizetype close = piece.indexOf(QLatin1Char('>'));
        if (close < 0)
            continue;
        QString key = piece.left(close);
        const qsizetype open = key.indexOf(QLatin1Char('<'));
        if (open >= 0)
            key.remove(open, 1);
        qsizetype end = close + 1;
        while (end < piece.size() && piece[end] != QLatin1Char('<') && piece[end] != QLatin1Char('>'))
            ++end;
        aMessages[i] = key + QLatin1Char('|') + piece.mid(close + 1, end - close - 1);
    }
}

QString getMessage(const QString &key)
{
    for (const QString &entry : aMessages) {
        if (!entry.contains(QLatin1Char('|')))
            continue;
        const QStringList parts = entry.split(QLatin1Char('|'));
        if (parts[0].compare(key, Qt::CaseInsensitive) == 0)
            return parts[1];
    }
    return {};
}

namespace {
// A key under which two tags meet exactly when QString::compare with
// Qt::CaseInsensitive calls them equal: that compare folds each UTF-16 unit
// (a low surrogate together with the high one before it) and compares the
// folded values one by one.
std::u32string foldedKey(QStringView text)
{
    std::u32string key;
    key.reserve(std::size_t(text.size()));
    char16_t last = 0;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        char32_t ucs4 = unit;
        if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last))
            ucs4 = QChar::surrogateToUcs4(last, unit);
        key.push_back(QChar::toCaseFolded(ucs4));
        last = unit;
    }
    return key;
}

// The tag a language line is found by: the head (up to the first ">") less
// everything up to its first "<"; nothing when the head is too short.
std::optional<QStringView> lineTag(QStringView line)
{
    if (line.isEmpty())
        return std::nullopt;
    const qsizetype gt = line.indexOf(QLatin1Char('>'));
    const QStringView head = gt < 0 ? line : line.left(gt);
    if (head.size() <= 2)
        return std::nullopt;
    const qsizetype lt = head.indexOf(QLatin1Char('<'));
    return lt < 0 ? head : head.mid(lt + 1);
}

// The loaded language indexed by tag: for each tag the first line that
// carries it, as a walk from the top would find it. Made again whenever
// aLangData is no longer the list it was made from; holding that list keeps
// its data alive and unchanged, so sharing it means holding the same lines.
struct LanguageIndex {
    QStringList lines;
    std::unordered_map<std::u32string, qsizetype> firstLine;
};

const LanguageIndex &languageIndex()
{
    static LanguageIndex index;
    if (!index.lines.isSharedWith(aLangData) || index.lines.size() != aLangData.size()) {
        index.lines = aLangData;
        index.firstLine.clear();
        index.firstLine.reserve(std::size_t(index.lines.size()));
        for (qsizetype i = 0; i < index.lines.size(); ++i)
            if (const auto tag = lineTag(index.lines.at(i)))
                index.firstLine.try_emplace(foldedKey(*tag), i);
    }
    return index;
}

} // namespace

QString getCaption(const QString &key)
{
    // The first line whose tag is the key is the match, even when its text
    // turns out empty.
    QString text;
    const LanguageIndex &index = languageIndex();
    if (const auto found = index.firstLine.find(foldedKey(key)); found != index.firstLine.end())
        text = detail::between(index.lines[found->second], QLatin1Char('<') + key + QLatin1Char('>'),
                               QStringLiteral("</") + key + QLatin1Char('>'));
    if (text.isEmpty())
        text = getMessage(key);

    replaceFirst(text, QStringLiteral("[ProgramName]"), modMorvane::mvProgName);
    replaceFirst(text, QStringLiteral("[CompanyName]"), modMorvane::mvCompany);
    replaceFirst(text, QStringLiteral("[Website]"), modMorvane::mvWebsiteCaption);
    replaceFirst(text, QStringLiteral("[WebsiteURL]"), modMorvane::mvWebsiteURL);

    if (!text.isEmpty()) {
        text = text.trimmed();
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
    }
    return text;
}

void myMsgBox(const QString &name)
{
    const QString key = QStringLiteral("MSG_") + name;
    QString text = getCaption(key);
    if (text.isEmpty())
        text = getMessage(key);
    if (text.isEmpty())
        text = QStringLiteral("Message not found");
    MessageBoxes::current().show(text, MessageBoxes::Buttons::Ok);
}
} // namespace modLanguages
