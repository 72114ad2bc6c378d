// Tool choice, panels, cursors and brush sizes.
#include "frmMain.h"

void frmMain::doBucket() {}
void frmMain::doCrayon() {}
void frmMain::doStamp() {}
void frmMain::showControls(const QString &) {}
void frmMain::doColors() {}
void frmMain::changeSize(int) {}
void frmMain::changeCursor(const QString &) {}
bool frmMain::imgCrayon_MouseDown(int, int, int) { return false; }
void frmMain::rbCrayon_Action(int) {}
