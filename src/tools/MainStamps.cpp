// The stamps: buttons, sizes, the preview and drawing a stamp.
#include "frmMain.h"

void frmMain::initStamps() {}
void frmMain::drawStamp(int, int, QImage &, const QImage &, const QImage &, int) {}
void frmMain::loadStamp() {}
void frmMain::UpdateStamp() {}
bool frmMain::imgStamp_MouseDown(int, int, int) { return false; }
void frmMain::rbStampSize_Action(int) {}
void frmMain::stampArea_Paint(QPainter &) {}
