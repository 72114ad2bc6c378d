#pragma once
// The one way the program hands an address to the system's browser. Only
// http and https addresses are opened; anything else is refused and logged.
// The program installs the real browser (QDesktopServices) at start-up;
// tests install a recording fake.
#include <QString>
#include <QUrl>
#include <functional>

namespace UrlOpener {
// Hands the address to the installed browser when it is an absolute http
// or https address; returns whether it was handed on.
bool open(const QString &address);
// True for an absolute http or https address with a host.
bool isWebAddress(const QUrl &url);
// Hands a file the program has just written (a template, a list) to the
// system's default application for it, through the same browser hook;
// returns whether it was handed on.
bool openFile(const QString &path);
// The browser, installed by the program's wiring. Left unset, every open is
// refused, and a debug build stops.
inline std::function<bool(const QUrl &url)> browser;
} // namespace UrlOpener
