// The page canvas: painting the page, presses and drags with the tools.
#include "frmMain.h"

void frmMain::PaintArea_Paint(QPainter &) {}
bool frmMain::PaintArea_MouseDown(int, int) { return false; }
void frmMain::PaintArea_MouseDrag(int, int) {}
void frmMain::UpdateBigMap() {}
