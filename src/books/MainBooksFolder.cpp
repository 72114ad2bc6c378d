// The Books folder and the built-in books written into it.
#include "frmMain.h"

void frmMain::createZevuFolder() {}
void frmMain::copyDefaultBooks() {}
void frmMain::writebook(const QString &, const QByteArray &, bool) {}
