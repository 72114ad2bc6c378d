// The palettes and the colour swatches.
#include "frmMain.h"

void frmMain::LoadColorLists() {}
void frmMain::LoadPalette(int) {}
void frmMain::togglePalette() {}
bool frmMain::rColor_MouseDown(int, int, int) { return false; }
bool frmMain::rPal_MouseDown(int, int, int) { return false; }
void frmMain::rbColor_Action(int) {}
