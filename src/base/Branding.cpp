/*
 * Sets and clears the product's branding globals. resetDefaults empties them, doMorvane gives them
 * this product's names, addresses and number, and launchFull passes on to the installed splash
 * launcher.
 */
#include "Branding.h"

#include "Hooks.h"

namespace modMorvane {
void resetDefaults()
{
    mvProgName.clear();
    mvProgramTitle.clear();
    mvCompany.clear();
    mvWebsiteCaption.clear();
    mvWebsiteURL.clear();
    mvProgNumber = 0;
    mvBanner = false;
    mvBannerURL.clear();
    mvSecondaryWebsites.clear();
    mvSecondaryURLs.clear();
    mvAWebCaptions.clear();
    mvAWebUrls.clear();
}
} // namespace modMorvane

namespace modDoMorvane {
void doMorvane()
{
    using namespace modMorvane;
    mvProgName = QStringLiteral("ZVK Zirudave Zevu");
    mvCompany = QStringLiteral("Morvane Software");
    // Placeholder addresses under the reserved .example domain: no real site.
    mvWebsiteCaption = QStringLiteral("www.zirudave.example");
    mvWebsiteURL = QStringLiteral("https://www.zirudave.example/");
    mvProgNumber = 31;
    mvBanner = false;
    mvSecondaryWebsites = QStringLiteral("books.zirudave.example");
    mvSecondaryURLs = QStringLiteral("https://books.zirudave.example/");
    // The title copies the name, so it must follow the assignment of mvProgName above.
    mvProgramTitle = mvProgName;
    initIcons();
}

void initIcons() {}

void doCustomChanges() {}

void launchFull()
{
    // An unset launcher stops a debug build at once and is only logged in a release build, so then
    // no splash window appears.
    if (splashLauncher)
        splashLauncher();
    else
        Hooks::missing("modDoMorvane::splashLauncher");
}
} // namespace modDoMorvane
