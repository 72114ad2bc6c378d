#pragma once
// The one place where the program installs every hook and service that the
// libraries reach up through. main() calls wireServices() once, before the
// first window.
#include <QStringList>

// Installs every hook, then checks that none is left unset.
void wireServices();
// Starts the services that read the preference store (the proxy password
// from the keyring); main() calls it right after eventAppOpen.
void startStoredServices();
// The names of the hooks not installed yet (empty once wired).
QStringList unsetHooks();
