/*
 * Drives program starts through the ShellRun fixture. start() opens a run, each test clicks
 * through the agreement window and the language chooser, and it then checks three things: which
 * top-level windows are visible (visibleTitles), what the store holds (pref), and what the
 * fixture's recording hooks caught (quits, message boxes). WindowlessWatch sees every Hide event
 * in the application and notes each moment when no top-level window was left on screen, so a gap
 * between one startup window and the next shows up as a failure. The fixture resets the shared
 * module state in SetUp and TearDown.
 */
#include "StartupFixture.h"
#include "frmMain.h"
#include "modMainForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Watches every window that goes away and notes each moment at which no
// window was left on screen.
class WindowlessWatch : public QObject {
public:
    // An event filter installed on qApp sees the events of every object. The destructor removes it
    // so no filter is left pointing at a dead watcher.
    WindowlessWatch() { qApp->installEventFilter(this); }
    ~WindowlessWatch() override { qApp->removeEventFilter(this); }
    QStringList moments; // class name of the window whose hiding left none

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(object);
        // Only top-level windows count. A child widget that hides never records a moment.
        if (event->type() == QEvent::Hide && widget && !widget->parentWidget()) {
            bool other = false;
            // While its Hide event is handled, the window is still listed among the top-level
            // widgets, so it is left out of the search by hand.
            for (QWidget *w : QApplication::topLevelWidgets())
                other = other || (w != widget && !w->parentWidget() && w->isVisible());
            if (!other)
                moments << widget->metaObject()->className();
        }
        // Returning false lets the Hide event reach its window as usual.
        return false;
    }
};
} // namespace

class Startup : public ShellRun {
protected:
    // The ASSERT in this helper ends only the helper when no agreement window exists. The calling
    // test goes on.
    void tickAndNext()
    {
        frmAgreement *agreement = frmAgreement::existing();
        ASSERT_TRUE(agreement);
        agreement->chkUser->setChecked(true);
        agreement->cmdNext->click();
    }
    void pressOK()
    {
        ASSERT_TRUE(frmLangs::existing());
        frmLangs::existing()->cmdOK->click();
    }
};

TEST_F(Startup, FirstRunWalksAgreementChooserSplashToMainAndNextRunGoesStraightToSplash)
{
    WindowlessWatch watch;
    // A 50 ms wait lets the splash hand over by itself, well inside the 2000 ms wait further down.
    frmSplash::delayMs = 50; // the splash's own timer hands over here
    start();
    // start() makes the store file as part of opening the run.
    EXPECT_TRUE(QFile::exists(modTallowin::DBPrefs));
    EXPECT_EQ(visibleTitles(), QStringList{"frmAgreement"});

    frmAgreement *agreement = frmAgreement::existing();
    EXPECT_EQ(agreement->windowTitle(), "ZVK Zirudave Zevu");
    EXPECT_TRUE(agreement->txtEULA->toPlainText().startsWith("ZVK Zirudave Zevu - agreement"));
    // Next follows the box.
    EXPECT_FALSE(agreement->cmdNext->isEnabled());
    agreement->chkUser->setChecked(true);
    EXPECT_TRUE(agreement->cmdNext->isEnabled());
    agreement->chkUser->setChecked(false);
    EXPECT_FALSE(agreement->cmdNext->isEnabled());

    tickAndNext();
    // Runs the events queued by Next, so the agreement window is gone before the next window is
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(pref("UserAgreement2"), "True");
    EXPECT_FALSE(frmAgreement::existing());
    EXPECT_EQ(visibleTitles(), QStringList{"frmLangs"});
    EXPECT_EQ(modLanguages::frmCallingName, "Startup");

    pressOK();
    EXPECT_EQ(pref("ChoseLang"), "True");
    EXPECT_EQ(pref("Language"), "English - English");
    EXPECT_EQ(visibleTitles(), QStringList{"frmSplash"});
    EXPECT_EQ(frmSplash::existing()->windowTitle(), "ZVK Zirudave Zevu");
    EXPECT_TRUE(modLanguages::frmCallingName.isEmpty());

    ASSERT_TRUE(waitUntil([this] { return main && main->isVisible(); }, 2000));
    EXPECT_EQ(visibleTitles(), QStringList{"QMainWindow"});
    // The splash fired once and stays hidden.
    runEventsFor(3 * frmSplash::delayMs);
    EXPECT_FALSE(frmSplash::existing()->isVisible());
    EXPECT_FALSE(frmSplash::existing()->timSplash.isActive());
    EXPECT_EQ(mainCreations, 1);
    EXPECT_TRUE(quits.isEmpty());

    EXPECT_TRUE(watch.moments.isEmpty()) << watch.moments.join(", ").toStdString();

    // Second start: the answers are stored.
    start();
    // start() deletes the first run's windows, and each of those hides leaves nothing on screen.
    // Those moments are cleared before the second run is watched.
    watch.moments.clear(); // the first run's windows were deleted
    EXPECT_EQ(visibleTitles(), QStringList{"frmSplash"});
    ASSERT_TRUE(waitForMain());
    EXPECT_TRUE(watch.moments.isEmpty()) << watch.moments.join(", ").toStdString();
}

TEST_F(Startup, AnyStoredAnswerCountsAsGiven)
{
    start();
    // After the first start the store exists, so this answer is really stored. Its content is
    // "False", yet the next start still skips the agreement.
    modTallowin::savePrefsData("UserAgreement2", "False");
    start();
    EXPECT_EQ(visibleTitles(), QStringList{"frmLangs"});
    // A "no" answer and an empty language still count as given. The language then falls back to
    // English, as the check below shows.
    modTallowin::savePrefsData("ChoseLang", "no");
    modTallowin::savePrefsData("Language", "");
    start();
    EXPECT_EQ(visibleTitles(), QStringList{"frmSplash"});
    EXPECT_EQ(modLanguages::strLang, "English - English");
}

TEST_F(Startup, LeavingTheAgreementQuitsWithZeroAndStoresNothing)
{
    // Plain function pointers are used because each way of leaving captures nothing.
    struct Case {
        const char *how;
        void (*leave)(frmAgreement *);
    } cases[] = {
        {"Cancel", [](frmAgreement *a) { a->cmdCancel->click(); }},
        {"close box", [](frmAgreement *a) { a->close(); }},
        {"close box with the box ticked", [](frmAgreement *a) {
             a->chkUser->setChecked(true);
             a->close();
         }},
    };
    for (const Case &c : cases) {
        quits.clear();
        start();
        ASSERT_TRUE(frmAgreement::existing()) << c.how;
        c.leave(frmAgreement::existing());
        // Each case expects exactly one quit with code 0, caught by the fixture's recording quit
        // hook.
        EXPECT_EQ(quits, QList<int>{0}) << c.how;
        EXPECT_EQ(pref("UserAgreement2"), "<none>") << c.how;
    }
}

TEST_F(Startup, ClosingTheChooserAtFirstRunGoesOnWithTheShownLanguageUnstored)
{
    writeProductLanguage(languageFile("<FRMSPLASH_CAPTION>x</FRMSPLASH_CAPTION>\n"));
    WindowlessWatch watch;
    start();
    tickAndNext();
    frmLangs *chooser = frmLangs::existing();
    ASSERT_TRUE(chooser);
    const int german = chooser->cmbLang->findText("German - Deutsch");
    chooser->cmbLang->setCurrentIndex(german);
    // setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so the
    // signal is sent by hand to act like one.
    emit chooser->cmbLang->activated(german);
    // Closing the window instead of pressing OK: the chosen language stays in effect for this run,
    // but none of it is stored.
    chooser->close();
    QApplication::processEvents();

    EXPECT_EQ(visibleTitles(), QStringList{"frmSplash"});
    EXPECT_EQ(modLanguages::strLang, "German - Deutsch");
    EXPECT_EQ(pref("ChoseLang"), "<none>");
    EXPECT_EQ(pref("Language"), "<none>");
    ASSERT_TRUE(waitForMain());
    EXPECT_TRUE(watch.moments.isEmpty()) << watch.moments.join(", ").toStdString();
    EXPECT_TRUE(quits.isEmpty());

    // Because ChoseLang was never stored, this start shows the chooser again.
    start(); // asked again
    EXPECT_EQ(visibleTitles(), QStringList{"frmLangs"});
}

TEST_F(Startup, AnUnwritableStoreIsReportedTwiceAndTheRunGoesOnFromMemory)
{
    // A file where the program folder should be: no store can be made in it.
    dir.write("AppData/ZVK Zirudave Zevu", "not a folder");
    WindowlessWatch watch;
    start();
    const QString message =
        "Unable to create a preferences database.  Your preferences will not be saved.";
    // The same warning comes twice during one start, and the run still goes on.
    EXPECT_EQ(boxes.texts, QStringList({message, message}));
    EXPECT_EQ(visibleTitles(), QStringList{"frmAgreement"});

    tickAndNext();
    EXPECT_EQ(visibleTitles(), QStringList{"frmLangs"});
    pressOK();
    EXPECT_EQ(visibleTitles(), QStringList{"frmSplash"});
    ASSERT_TRUE(waitForMain());
    EXPECT_TRUE(watch.moments.isEmpty()) << watch.moments.join(", ").toStdString();

    // Nothing was kept: the next start asks again.
    start();
    EXPECT_EQ(visibleTitles(), QStringList{"frmAgreement"});
}

TEST_F(Startup, FirstRunEndsInTheMainWindowWhoseCloseEndsTheRunWithZero)
{
    modStartup::mainWindow = []() -> QWidget * { return frmMain::instance(); };
    start();
    tickAndNext();
    pressOK();
    EXPECT_EQ(visibleTitles(), QStringList{"frmSplash"});
    // Shortens the splash's wait to 1 ms instead of the fixture's 10000 ms.
    if (frmSplash *splash = frmSplash::existing())
        splash->timSplash.start(1);
    ASSERT_TRUE(waitUntil([] { return frmMain::existing() && frmMain::existing()->isVisible(); }, 5000));
    EXPECT_EQ(visibleTitles(), QStringList{"frmMain"});
    EXPECT_EQ(frmMain::existing()->windowTitle(), "ZVK Zirudave Zevu");

    // Closing it ends the run, whatever other window is open.
    modMainForm::handleMenuGlobal("mnuAboutThis");
    // About and Help are left open on purpose. The close below must end the run even so.
    modMainForm::handleMenuGlobal("mnuViewHelp");
    frmMain::existing()->close();
    EXPECT_EQ(quits, QList<int>{0});
}
