/*
 * Maps toolbar item names to frmMain commands through a fixed table and runs them on the main
 * window; closing the window ends the program. Lookup is a linear, exact, case-sensitive match,
 * and an unknown name yields nullptr, so the click does nothing.
 */
#include "ProductProfileWindows.h"

#include "frmMain.h"

namespace modProgramSpecific {

ToolCommand toolCommand(const QString &name)
{
    static const struct {
        const char *name;
        ToolCommand command;
    } table[] = {
        {"tiColors", &frmMain::doColors},     {"tiBack", &frmMain::goBack},
        {"tiForward", &frmMain::goForward},   {"tiSave", &frmMain::doSave},
        {"tiPrint", &frmMain::doPrint},       {"tiOpen", &frmMain::doOpen},
        {"tiOpenFile", &frmMain::doOpenFile}, {"tiBucket", &frmMain::doBucket},
        {"tiCrayon", &frmMain::doCrayon},     {"tiStamps", &frmMain::doStamp},
        {"tiSongs", &frmMain::doSongs},       {"tiClear", &frmMain::doClear},
    };
    for (const auto &row : table)
        if (name == QLatin1String(row.name))
            return row.command;
    return nullptr;
}

void handleTbMainClick(const QString &name)
{
    // frmMain::instance() creates the window if none exists yet, so this call can build it.
    if (const ToolCommand command = toolCommand(name))
        (frmMain::instance()->*command)();
}

void eventFormUnload()
{
    quit(0);
}

} // namespace modProgramSpecific
