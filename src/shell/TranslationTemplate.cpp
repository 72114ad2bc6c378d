/*
 * Builds the English translation template and writes it to disk. languageFilePath names the
 * target, and languageFileText assembles the XML header, one caption block per entry of
 * templateWindows, the default messages and the closing tags. makeLanguageFile writes that text as
 * UTF-8 and then opens the file. templateWindows must be filled before the text is built.
 */
#include "TranslationTemplate.h"

#include "Branding.h"
#include "Hooks.h"
#include "Languages.h"
#include "ProductProfile.h"
#include "UrlOpener.h"
#include "UsefulFunctions.h"
#include "WholeFile.h"

#include <QDir>

namespace modProgramSpecific {

QString languageFilePath()
{
    const QString folder =
        QDir(modUsefulFunctions::getProgramFolder()).filePath(QStringLiteral("Files"));
    // Example: with mvProgNumber 7 the template is Files/Translation7.txt under the program
    // folder.
    return QDir(folder).filePath(QStringLiteral("Translation")
                                 + QString::number(modMorvane::mvProgNumber)
                                 + QStringLiteral(".txt"));
}

QString languageFileText()
{
    const QLatin1Char end('\n');
    QString text;
    for (const char *line : {
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
             "<XML_DIZ_INFO>",
             "<LOCALIZATION_FILE_INFO>",
             "<LOCALIZATION_FILE_VERSION>1.0</LOCALIZATION_FILE_VERSION>",
             "</LOCALIZATION_FILE_INFO>",
             "<DESCRIPTION>This files containts translations for program components that are "
             "shared by all of our programs.</DESCRIPTION>",
             "<VARIABLES>Items in brackets like [ProgramName] are variable and should not be "
             "translated</VARIABLES>",
             "<VERSION_NOTES>1.0 Added English</VERSION_NOTES>",
             "<LANGUAGE_GROUP xml:lang=\"en\">",
             "<LANGUAGE_NAME>English</LANGUAGE_NAME>",
             "<TRANSLATION_ITEMS>",
         })
        text += QLatin1String(line) + end;
    // An empty list is only reported; the text is still built with the header, the messages and
    // the closing tags.
    if (templateWindows.empty())
        Hooks::missing("modProgramSpecific::templateWindows");
    // Calling window() may create that window, so captions are read as they show now, in the
    // list's order.
    for (const auto &[key, window] : templateWindows)
        text += modLanguages::getLangXML(window(), key);
    text += setMessagesLocal();
    text += QStringLiteral("</TRANSLATION_ITEMS>") + end;
    text += QStringLiteral("</LANGUAGE_GROUP>") + end;
    return text;
}

bool makeLanguageFile()
{
    const QString path = languageFilePath();
    // Written whole or not at all: a failed write leaves no half template.
    return WholeFile::write(path, languageFileText().toUtf8(), WholeFile::Folder::Make) && UrlOpener::openFile(path);
}
} // namespace modProgramSpecific
