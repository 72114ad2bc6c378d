#pragma once
// The one place where the program installs every hook and service that the
// libraries reach up through. main() calls wireServices() once, before the
// first window.
#include <QStringList>

// Installs every hook, then checks that none is left unset.
void wireServices();
// The names of the hooks not installed yet (empty once wired).
QStringList unsetHooks();
