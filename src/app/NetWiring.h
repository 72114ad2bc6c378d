#pragma once
// Installs what the net library reaches up through: the proxy window shown
// after a 407, the system keyring for the proxy password, the opener of
// banner links. Call once the preference store is located: it also moves
// an old clear-text proxy password into the keyring.
void wireNet();
