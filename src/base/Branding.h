#pragma once
// The settings that turn the shared code base into this product: names,
// website and web links, banner switch. Filled once at start-up by
// modDoMorvane::doMorvane before any window exists, read everywhere after.
#include <QString>
#include <QStringList>
#include <functional>

namespace modMorvane {
inline QString mvProgName;
inline QString mvProgramTitle;
inline QString mvCompany;
inline QString mvWebsiteCaption;
inline QString mvWebsiteURL;
inline int mvProgNumber = 0;
inline bool mvBanner = false;
inline QString mvBannerURL;
inline QString mvSecondaryWebsites;
inline QString mvSecondaryURLs;
// Split forms of the two lists above, filled when the main window opens.
inline QStringList mvAWebCaptions;
inline QStringList mvAWebUrls;

// Puts every setting back to its value before start-up.
void resetDefaults();
} // namespace modMorvane

namespace modDoMorvane {
// Gives the settings this product's values, then runs initIcons.
void doMorvane();
// The product's place to fill the icon override table; empty here.
void initIcons();
// The product's place for changes to the main window; empty here.
void doCustomChanges();
// Shows the splash window, through the launcher the program installs at
// start-up (the splash window lives above this library).
void launchFull();
inline std::function<void()> splashLauncher;
} // namespace modDoMorvane
