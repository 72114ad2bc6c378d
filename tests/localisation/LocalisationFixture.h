/*
 * Gives every localisation test the same fixture. SetUp points all folders at a temporary
 * directory, fills the branding, resets the language globals, clears both hooks and builds the
 * message table; TearDown resets the globals, hooks and folders again, so nothing leaks into the
 * next test. Static helpers build language-file text, and the write helpers store it at the
 * product, shared and help paths and return the path written.
 */
#pragma once
// Every localisation test starts from the start-up state: branding filled,
// message table built, no language loaded, all folders in a temporary one.
#include "Branding.h"
#include "Folders.h"
#include "Languages.h"
#include "QStringPrinter.h"
#include "TestDir.h"

#include <gtest/gtest.h>

class LocalisationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The root is set before the branding and language calls that follow.
        Folders::instance().useRoot(dir.path());
        modDoMorvane::doMorvane();
        modLanguages::resetState();
        modLanguages::setMessagesLocalHook = nullptr;
        // Both hooks are cleared before setMessages, so the table holds no rows a previous test
        // supplied.
        modLanguages::helpENHook = nullptr;
        modLanguages::setMessages();
    }
    void TearDown() override
    {
        // Hooks and language globals outlive a test, so they are reset here as well as in SetUp.
        modLanguages::resetState();
        modLanguages::setMessagesLocalHook = nullptr;
        modLanguages::helpENHook = nullptr;
        Folders::instance().reset();
    }

    // extra goes between the name and the items, where TRANSLATION_SOURCE belongs; lang defaults
    // to de.
    static QString group(const QString &name, const QString &items, const QString &extra = {},
                         const QString &lang = QStringLiteral("de"))
    {
        return "<LANGUAGE_GROUP xml:lang=\"" + lang + "\">\n<LANGUAGE_NAME>" + name
            + "</LANGUAGE_NAME>\n" + extra + "<TRANSLATION_ITEMS>\n" + items
            + "</TRANSLATION_ITEMS>\n</LANGUAGE_GROUP>\n";
    }
    // Wraps the groups in a file with the given version element.
    static QString file(const QString &version, const QString &groups)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LOCALIZATION>\n"
               "<LOCALIZATION_FILE_VERSION>"
            + version + "</LOCALIZATION_FILE_VERSION>\n" + groups + "</LOCALIZATION>\n";
    }
    QString writeProduct(const QString &text)
    {
        return dir.write("SharedData/ZVK Zirudave Zevu/Localization.xml", text.toUtf8());
    }
    QString writeShared(const QString &text)
    {
        return dir.write("SharedData/Tallowin/LocalizationGlobal.xml", text.toUtf8());
    }
    QString writeHelp(const QString &text)
    {
        return dir.write("SharedData/ZVK Zirudave Zevu/Help.xml", text.toUtf8());
    }

    // The temporary directory that all the paths above are relative to.
    TestDir dir;
};
