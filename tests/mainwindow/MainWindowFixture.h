/*
 * Gives each main-window test a fresh program set up under a temporary folder root, where opening
 * a link or quitting is recorded instead of done. SetUp points Folders at the TestDir, runs
 * doMorvane and reloads the language messages. It then swaps UrlOpener::browser and
 * quitApplication for lambdas that append to opened and quitCodes. TearDown deletes the windows
 * and undoes each of these settings.
 */
#pragma once
// Every main-window test opens a fresh window with the product's branding,
// all folders in a temporary one, a recording browser and a recorded quit.
#include "BannerService.h"
#include "Branding.h"
#include "Folders.h"
#include "Languages.h"
#include "MainControls.h"
#include "ProductProfileWindows.h"
#include "QStringPrinter.h"
#include "TestDir.h"
#include "UrlOpener.h"
#include "frmAbout.h"
#include "frmHelp.h"
#include "frmLangs.h"
#include "frmMain.h"
#include "modMainForm.h"

#include <QStringList>
#include <gtest/gtest.h>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().useRoot(dir.path());
        modDoMorvane::doMorvane();
        modLanguages::resetState();
        modLanguages::setMessages();
        // The hooks capture this, so TearDown must clear them before the fixture object is
        // destroyed.
        UrlOpener::browser = [this](const QUrl &url) {
            opened << url.toString();
            return true;
        };
        modProgramSpecific::quitApplication = [this](int code) { quitCodes << code; };
    }
    void TearDown() override
    {
        delete frmMain::existing();
        UrlOpener::browser = nullptr;
        modProgramSpecific::quitApplication = nullptr;
        for (QWidget *shellWindow : {static_cast<QWidget *>(frmAbout::existing()),
                                     static_cast<QWidget *>(frmHelp::existing()),
                                     static_cast<QWidget *>(frmLangs::existing())})
            delete shellWindow;
        modBannerService::feed.reset();
        modLanguages::resetState();
        modMorvane::resetDefaults();
        Folders::instance().reset();
    }

    frmMain *open()
    {
        frmMain *w = frmMain::instance();
        // showNormal makes the window visible, which the panel visibility checks rely on.
        w->showNormal();
        return w;
    }

    TestDir dir;
    QStringList opened;
    QList<int> quitCodes;
};
