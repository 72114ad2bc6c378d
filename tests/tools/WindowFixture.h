#pragma once
// A main window opened the way the program opens it, on the shipped content,
// with every folder in a temporary one, a recording sound player, recorded
// message boxes and a recorded quit.
#include "Branding.h"
#include "Folders.h"
#include "Languages.h"
#include "MainControls.h"
#include "MessageBoxes.h"
#include "ProductProfile.h"
#include "ProductProfileWindows.h"
#include "Resources.h"
#include "ResourcesTesting.h"
#include "Sound.h"
#include "SoundPlayer.h"
#include "StampArrays.h"
#include "BooksFolder.h"
#include "Tallowin.h"
#include "TestDir.h"
#include "frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStringList>
#include <gtest/gtest.h>

// Reads the window's page pictures, which the window keeps to itself.
struct frmMainTestAccess {
    static const QImage &work(const frmMain *w) { return w->mPict; }
    static const QImage &outline(const frmMain *w) { return w->oPict; }
    static const QImage &shade(const frmMain *w) { return w->pPict; }
    static const QImage &display(const frmMain *w) { return w->mBigMap; }
    static const QImage &stamp(const frmMain *w) { return w->mStamp; }
    static const QImage &crayon(const frmMain *w) { return w->mPictCrayon; }
    static QRgb colour(const frmMain *w) { return w->mColor; }
    // Fits the page to the canvas's present size now, as a resize event does.
    static void refit(frmMain *w) { w->refitPage(); }
};
using Access = frmMainTestAccess;

class RecordingPlayer : public SoundPlayer {
public:
    void play(const Sound &sound) override { played << QFileInfo(sound.path()).baseName(); }
    QStringList played;
};

class RecordingBoxes : public MessageBoxes {
public:
    Answer show(const QString &text, Buttons, const QString &) override
    {
        shown << text;
        return Answer::Ok;
    }
    QStringList shown;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().useRoot(dir.path());
        Folders::instance().setResources(CB_RESOURCES_DIR);
        Res::testing::forgetEverything();
        modDoMorvane::doMorvane();
        modLanguages::resetState();
        // The product's own messages: panel captions, the mute caption.
        modLanguages::setMessagesLocalHook = modProgramSpecific::setMessagesLocal;
        modLanguages::setMessages();
        modTallowin::setDBPaths();
        modTallowin::createDatabase();
        SoundPlayer::setCurrent(&player);
        MessageBoxes::setCurrent(&boxes);
        modProgramSpecific::quitApplication = [this](int code) { quitCodes << code; };
    }
    void TearDown() override
    {
        quit();
        SoundPlayer::setCurrent(nullptr);
        MessageBoxes::setCurrent(nullptr);
        modProgramSpecific::quitApplication = nullptr;
        modLanguages::resetState();
        modLanguages::setMessagesLocalHook = nullptr;
        modMorvane::resetDefaults();
        modTallowin::DBPrefs.clear();
        Res::testing::forgetEverything();
        Folders::instance().reset();
    }

    // Opens the window as a fresh run of the program would.
    frmMain *open()
    {
        frmMain *w = frmMain::instance();
        w->showNormal();
        w->resizeContent(1044, 696);
        settle();
        return w;
    }
    // The program ends: the window goes, and with it the run's module state.
    void quit()
    {
        delete frmMain::existing();
        modProgramSpecific::resetStamps();
        modZirudavebook::ZevuFolder.clear();
        modZirudavebook::StandInBooks.clear();
    }
    // Lets pending events (resizes, the page's refit) run.
    static void settle()
    {
        // The page is fitted again 60 ms after the canvas's last resize.
        QTest_wait(100);
    }
    static void QTest_wait(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, ms);
    }

    static void send(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    static void press(QWidget *widget, QPoint at)
    {
        send(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    }
    static void moveTo(QWidget *widget, QPoint at)
    {
        send(widget, QEvent::MouseMove, at, Qt::LeftButton);
    }
    static void release(QWidget *widget, QPoint at)
    {
        send(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    static void click(QWidget *widget, QPoint at = {5, 5})
    {
        press(widget, at);
        release(widget, at);
    }
    static void tool(frmMain *w, const char *item) { w->tbMain->item(item)->trigger(); }
    static QString pref(const char *key) { return modTallowin::getPrefsData(key, "(none)"); }

    TestDir dir;
    RecordingPlayer player;
    RecordingBoxes boxes;
    QList<int> quitCodes;
};

inline bool sameRgb(QRgb a, QRgb b)
{
    return ((a ^ b) & 0xFFFFFF) == 0;
}
