#pragma once
// The product's commands on the main window: the toolbar's tool items by
// name, and what closing the main window does.
#include "ProductProfile.h"

#include <QString>

class frmMain;

namespace modProgramSpecific {
// Runs the main window's command for a tool item's name; any other name
// does nothing.
void handleTbMainClick(const QString &name);
// The main window's command for a tool item's name, or nullptr.
using ToolCommand = void (frmMain::*)();
ToolCommand toolCommand(const QString &name);
// Closing the main window quits the program with the exit code 0.
void eventFormUnload();
} // namespace modProgramSpecific
