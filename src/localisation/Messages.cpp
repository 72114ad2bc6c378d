#include "Languages.h"

#include "Branding.h"
#include "MessageBoxes.h"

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

QString getCaption(const QString &key)
{
    QString text;
    for (const QString &line : aLangData) {
        if (line.isEmpty())
            continue;
        const qsizetype gt = line.indexOf(QLatin1Char('>'));
        const QString head = gt < 0 ? line : line.left(gt);
        if (head.size() <= 2)
            continue;
        const qsizetype lt = head.indexOf(QLatin1Char('<'));
        const QString tag = lt < 0 ? head : head.mid(lt + 1);
        if (tag.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        // This line is the match, even when its text turns out empty.
        const QString openTag = QLatin1Char('<') + key + QLatin1Char('>');
        const QString closeTag = QStringLiteral("</") + key + QLatin1Char('>');
        const qsizetype start = line.indexOf(openTag, 0, Qt::CaseInsensitive);
        if (start >= 0) {
            const qsizetype from = start + openTag.size();
            const qsizetype stop = line.indexOf(closeTag, from, Qt::CaseInsensitive);
            if (stop >= 0)
                text = line.mid(from, stop - from);
        }
        break;
    }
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
