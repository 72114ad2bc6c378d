#pragma once
// The main window's share of the shared code base: its open sequence
// (translation, title, web-link buttons, banner, File menu), the dispatch of
// its shell menu items and toolbar items by name, and the banner's tick and
// click.
#include <QString>
#include <functional>

namespace modMainForm {
void handleFormOpen();
void initMainForm();
void hideFileMenu();
void handleMenuGlobal(const QString &name);
void handleTbMainClickGlobal(const QString &name);
void handleTimBanner();
void handleBannerMousedown();

// Windows built elsewhere, shown by the shell menu items; until they are
// installed those items do nothing.
namespace hooks {
inline std::function<void()> showAbout;
inline std::function<void()> showHelp;
// Shows the language chooser for the window recorded in the language state.
inline std::function<void()> showLanguageChooser;
} // namespace hooks
} // namespace modMainForm
