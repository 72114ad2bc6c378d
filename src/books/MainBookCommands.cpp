// The book commands: chooser, maker, open image, import, save and print.
#include "frmMain.h"

void frmMain::doOpen() {}
void frmMain::doMakeZevu() {}
void frmMain::doOpenFile() {}
void frmMain::doImportZevu() {}
void frmMain::doSave() {}
void frmMain::doPrint() {}
