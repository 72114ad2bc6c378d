#pragma once
// The main window's share of the shared code base: its open sequence
// (translation, title, web-link buttons, banner, File menu), the dispatch of
// its shell menu items and toolbar items by name, and the banner's tick and
// click.
#include <QString>

namespace modMainForm {
void handleFormOpen();
void initMainForm();
void hideFileMenu();
void handleMenuGlobal(const QString &name);
void handleTbMainClickGlobal(const QString &name);
void handleTimBanner();
void handleBannerMousedown();
} // namespace modMainForm
