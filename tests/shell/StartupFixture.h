#pragma once
// A fresh "program run" for the shell's windows: every folder in a temporary
// one, the hooks installed with recording fakes (browser, quit, downloads,
// message boxes), a plain stand-in for the main window, and the splash's
// wait cut short. A test starts a run with start().
#include "AppOpen.h"
#include "Branding.h"
#include "ControlRegistry.h"
#include "Folders.h"
#include "LanguageDownloads.h"
#include "Languages.h"
#include "ProductProfile.h"
#include "QStringPrinter.h"
#include "RecordingMessageBoxes.h"
#include "ShellWidgets.h"
#include "Startup.h"
#include "Tallowin.h"
#include "TestDir.h"
#include "TopWindows.h"
#include "TranslationTemplate.h"
#include "UrlOpener.h"
#include "frmAbout.h"
#include "frmAgreement.h"
#include "frmHelp.h"
#include "frmLangs.h"
#include "frmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

// Runs the event loop until done() holds or ms have passed.
template <class Done>
bool waitUntil(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Runs the pending events, deletions of closed windows included.
inline void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void runEventsFor(int ms)
{
    waitUntil([] { return false; }, ms);
}

class FakeDownloads : public LanguageDownloads {
public:
    bool createLanguageFiles() override
    {
        ++creates;
        if (duringCreate)
            duringCreate();
        return createResult;
    }
    bool downloadLanguageFiles() override { ++updates; return updateResult; }
    bool downloadLanguageHelp() override
    {
        ++helpDownloads;
        if (helpFile.isEmpty())
            return false;
        writeHelp(helpFile);
        return true;
    }
    Fetched fetchText(const QString &url) override
    {
        fetched.append(url);
        return {reply, replyFailed};
    }
    QString serviceAddress() const override { return QStringLiteral("https://translate.example"); }

    std::function<void(const QString &)> writeHelp;
    std::function<void()> duringCreate; // what happens while the download's question is shown
    int creates = 0, updates = 0, helpDownloads = 0;
    bool updateResult = true;
    bool createResult = true; // false: a fetch of the missing files failed
    QString helpFile; // what a help download stores; empty: the download fails
    QString reply;
    bool replyFailed = false; // reply is then the fetch's error text
    QStringList fetched;
};

// The main window stand-in: a captioned window with a menu, registered like
// the real one so translation reaches it.
class StandInMain : public QMainWindow {
public:
    StandInMain()
    {
        setWindowTitle(QStringLiteral("Main"));
        auto &reg = ControlRegistry::of(this);
        status = reg.add(new QLabel(QStringLiteral("Ready"), this), QStringLiteral("lblStatus"),
                         ControlKind::StaticText);
        QMenu *languages = menuBar()->addMenu(QStringLiteral("Languages"));
        languages->setObjectName(QStringLiteral("mnuLanguages"));
        QAction *change = languages->addAction(QStringLiteral("Change Language"));
        change->setObjectName(QStringLiteral("mnuChangeLanguages"));
    }
    QLabel *status;
};

class ShellRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().useRoot(dir.path());
        // The shipped pictures and texts, from the build's Resources folder.
        Folders::instance().setResources(QString());
        modMorvane::resetDefaults();
        modLanguages::resetState();
        modTallowin::DBPrefs.clear();
        modProgramSpecific::resetStamps();
        modLanguages::setMessagesLocalHook = modProgramSpecific::setMessagesLocal;
        modLanguages::helpENHook = [] {
            return QStringLiteral("<?xml version=\"1.0\"?><LANGUAGE_GROUP><LANGUAGE_NAME>English - "
                                  "English</LANGUAGE_NAME><TRANSLATION_ITEMS><h1>Colouring</h1>"
                                  "<p>Pick a colour.</p></TRANSLATION_ITEMS></LANGUAGE_GROUP>");
        };
        UrlOpener::browser = [this](const QUrl &url) {
            opened.append(url.toString());
            return true;
        };
        modProgramSpecific::quitApplication = [this](int code) { quits.append(code); };
        modStartup::mainWindow = [this]() -> QWidget * {
            if (!main) {
                main = new StandInMain;
                main->setAttribute(Qt::WA_DeleteOnClose);
                ++mainCreations;
            }
            return main;
        };
        modDoMorvane::splashLauncher = [] { ShellWidgets::bringToFront(frmSplash::instance()); };
        modProgramSpecific::templateWindows = {{QStringLiteral("FRMMAIN"), modStartup::mainWindow}};
        downloads.writeHelp = [this](const QString &text) { writeHelpFile(text); };
        LanguageDownloads::setCurrent(&downloads);
        // Long enough that no check races the hand-over; waitForMain() cuts it.
        frmSplash::delayMs = 10000;
        frmStartup::reset();
    }

    void TearDown() override
    {
        closeAll();
        frmStartup::reset();
        LanguageDownloads::setCurrent(nullptr);
        UrlOpener::browser = nullptr;
        modProgramSpecific::quitApplication = nullptr;
        modStartup::mainWindow = nullptr;
        modDoMorvane::splashLauncher = nullptr;
        modProgramSpecific::templateWindows.clear();
        modLanguages::setMessagesLocalHook = nullptr;
        modLanguages::helpENHook = nullptr;
        modLanguages::resetState();
        modTallowin::DBPrefs.clear();
        frmSplash::delayMs = 3000;
        Folders::instance().reset();
    }

    // One program start: the services prepared, then the first decision.
    void start()
    {
        closeAll();
        frmStartup::reset();
        modLanguages::resetState();
        modMorvane::eventAppOpen();
        frmStartup::instance();
    }

    // Ends the run's windows, the hidden splash among them.
    void closeAll() { deleteAllWindows(); }

    static QStringList visibleTitles()
    {
        QStringList titles;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->parentWidget())
                titles << w->metaObject()->className();
        titles.sort();
        return titles;
    }

    // Waits (briefly) for the splash to hand over to the main window.
    bool waitForMain() const
    {
        if (frmSplash *splash = frmSplash::existing(); splash && splash->timSplash.isActive())
            splash->timSplash.start(1);
        return waitUntil([this] { return main && main->isVisible(); }, 2000);
    }

    QString pref(const QString &name) const { return modTallowin::getPrefsData(name, QStringLiteral("<none>")); }

    QString writeFile(const QString &relative, const QString &text) const
    {
        return dir.write(relative, text.toUtf8());
    }
    QString writeHelpFile(const QString &text) const
    {
        return writeFile(QStringLiteral("SharedData/ZVK Zirudave Zevu/Help.xml"), text);
    }
    QString writeProductLanguage(const QString &text) const
    {
        return writeFile(QStringLiteral("SharedData/ZVK Zirudave Zevu/Localization.xml"), text);
    }

    // A language file with English and one German group.
    static QString languageFile(const QString &germanItems)
    {
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n"
                   "<LOCALIZATION_FILE_VERSION>1.9</LOCALIZATION_FILE_VERSION>\n"
                   "<LANGUAGE_GROUP xml:lang=\"en\">\n<LANGUAGE_NAME>English - English</LANGUAGE_NAME>\n"
                   "<TRANSLATION_ITEMS>\n</TRANSLATION_ITEMS>\n</LANGUAGE_GROUP>\n"
                   "<LANGUAGE_GROUP xml:lang=\"de\">\n<LANGUAGE_NAME>German - Deutsch</LANGUAGE_NAME>\n"
                   "<TRANSLATION_SOURCE>Computer</TRANSLATION_SOURCE>\n<TRANSLATION_ITEMS>\n")
            + germanItems + QStringLiteral("</TRANSLATION_ITEMS>\n</LANGUAGE_GROUP>\n");
    }

    TestDir dir;
    RecordingMessageBoxes boxes;
    FakeDownloads downloads;
    QStringList opened;
    QList<int> quits;
    QPointer<StandInMain> main;
    int mainCreations = 0;
};
