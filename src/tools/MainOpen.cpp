// The window's open sequence and the saved settings it reads back.
#include "frmMain.h"
#include "MainControls.h"
#include "modMainForm.h"

void frmMain::Event_Open()
{
    changeSong(0);
    modMainForm::handleFormOpen();
    showMaximized();
    // The four tool panels share the stamps panel's place.
    for (Canvas *panel : {canCrayon, canColors, canSongs}) {
        panel->move(panel->x(), canStamps->y());
        panel->move(canStamps->x(), panel->y());
    }
    showControls(QStringLiteral("Colors"));
    loadSavedPrefs();
    bBucket = true;
}

void frmMain::loadSavedPrefs() {}
