/*
 * Checks wireServices: it fills every hook, reads built-in help from the resource catalogue once
 * per run, and builds a translation template with the main window before the book windows. It also
 * checks that the fetch service reports a refused connection as failed and that the wait cursor
 * stays up until every nested request ends. Tests that touch files point Folders at a temporary
 * directory. They reset language, catalogue and folder state at the end so later tests start
 * clean.
 */
#include "Wiring.h"

#include "Branding.h"
#include "Fetch.h"
#include "Folders.h"
#include "LanguageDownloads.h"
#include "Languages.h"
#include "ResourcesTesting.h"
#include "TestDir.h"
#include "TranslationTemplate.h"
#include "frmMain.h"
#include "frmMakeZevu.h"
#include "frmOpenZevu.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <optional>

TEST(Wiring, InstallsEveryHook)
{
    // Clearing one hook guarantees there is something unset before wiring, whatever earlier tests
    // did.
    modLanguages::helpENHook = nullptr;
    EXPECT_FALSE(unsetHooks().isEmpty());
    wireServices();
    EXPECT_TRUE(unsetHooks().isEmpty()) << unsetHooks().join(", ").toStdString();
}

TEST(Wiring, BuiltInHelpComesFromTheCatalogueOncePerRun)
{
    TestDir dir;
    // The set-up order is: the folder root, then a catalogue with nothing cached, then product
    // values, language state and messages, then wiring.
    Folders::instance().useRoot(dir.path());
    Res::testing::forgetEverything();
    modDoMorvane::doMorvane();
    modLanguages::resetState();
    modLanguages::setMessages();
    wireServices();

    const auto help = [](const char *title) {
        // Builds a minimal English help file whose h1 carries the given title, so the test can
        // tell which copy was loaded.
        return QByteArray("<LANGUAGE_GROUP><LANGUAGE_NAME>English - English</LANGUAGE_NAME>"
                          "<TRANSLATION_ITEMS><h1>")
            + title + "</h1></TRANSLATION_ITEMS></LANGUAGE_GROUP>";
    };
    dir.write("Resources/HelpEN.txt", help("Shipped"));
    modLanguages::LoadHelpLocal();
    EXPECT_TRUE(modLanguages::strHelpFile.contains("<h1>Shipped</h1>"));
    // The catalogue reads a text once per run: a changed file is not re-read.
    dir.write("Resources/HelpEN.txt", help("Changed"));
    modLanguages::LoadHelpLocal();
    EXPECT_TRUE(modLanguages::strHelpFile.contains("<h1>Shipped</h1>"));

    modLanguages::resetState();
    Res::testing::forgetEverything();
    Folders::instance().reset();
}

TEST(Wiring, TranslationTemplateHoldsTheMainWindowThenTheBookWindows)
{
    TestDir dir;
    Folders::instance().useRoot(dir.path());
    Res::testing::forgetEverything();
    modDoMorvane::doMorvane();
    modLanguages::resetState();
    modLanguages::setMessages();
    wireServices();

    const QString text = modProgramSpecific::languageFileText();
    // indexOf gives -1 when a section is missing. The GE check proves the main window section is
    // present, and the GT checks prove the order.
    const qsizetype main = text.indexOf(QStringLiteral("<FRMMAIN_"));
    const qsizetype maker = text.indexOf(QStringLiteral("<FRMMAKEBOOK_"));
    const qsizetype chooser = text.indexOf(QStringLiteral("<FRMOPENBOOK_"));
    EXPECT_GE(main, 0);
    EXPECT_GT(maker, main);
    EXPECT_GT(chooser, maker);

    // Whatever window instances exist are deleted. Deleting a null pointer does nothing, so this
    // holds whether or not they were created.
    delete frmOpenZevu::existing();
    delete frmMakeZevu::existing();
    delete frmMain::existing();
    modLanguages::resetState();
    Res::testing::forgetEverything();
    Folders::instance().reset();
}

TEST(Wiring, TheChoosersFetchTellsAFailedFetchFromAReply)
{
    modDoMorvane::doMorvane();
    modLanguages::resetState();
    modLanguages::setMessages();
    wireServices();
    // Nothing listens on port 1 of the loopback address.
    const LanguageDownloads::Fetched reply =
        LanguageDownloads::current().fetchText(QStringLiteral("http://127.0.0.1:1/checkvers.asp"));
    // A refused connection is flagged as failed and carries the fixed text "Connection Error", not
    // a reply body.
    EXPECT_TRUE(reply.failed);
    EXPECT_EQ(reply.text, QStringLiteral("Connection Error"));
    modLanguages::resetState();
}

TEST(Wiring, TheWaitCursorShowsUntilTheLastRequestIsOver)
{
    wireServices();
    const auto shape = [] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        // Gives nullopt when no override cursor is set, so the test can tell "no cursor" from any
        // shape.
        return cursor ? std::optional(cursor->shape()) : std::nullopt;
    };
    ASSERT_EQ(shape(), std::nullopt);
    modNet::showWaiting(true);
    EXPECT_EQ(shape(), Qt::WaitCursor);
    modNet::showWaiting(true); // a request made while another is out
    modNet::showWaiting(false);
    // One outstanding request still keeps the wait cursor, so showWaiting must count calls, not
    // just toggle.
    EXPECT_EQ(shape(), Qt::WaitCursor);
    modNet::showWaiting(false);
    EXPECT_EQ(shape(), std::nullopt);
}
