// The crayon preview beside the swatches.
#include "frmMain.h"

void frmMain::CrayonArea_Paint(QPainter &) {}
bool frmMain::CrayonArea_MouseDown(int, int) { return false; }
void frmMain::reColorCrayon(QRgb) {}
void frmMain::UpdateCrayon() {}
