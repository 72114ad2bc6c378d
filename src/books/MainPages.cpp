// The pages of the open book: opening a book, showing a page, stepping, clearing.
#include "frmMain.h"

void frmMain::goBack() {}
void frmMain::goForward() {}
void frmMain::LoadImage(const QString &, bool) {}
void frmMain::LoadImageFromArray(int) {}
void frmMain::OpenZevu(const QString &) {}
void frmMain::saveTempImage() {}
void frmMain::clearTempImage() {}
void frmMain::doClear() {}
