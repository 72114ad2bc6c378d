/*
 * Checks the product values that doMorvane fills in after resetDefaults has cleared them. It also
 * checks that the customisation hooks change neither those values nor the icon table, and that
 * launchFull calls whatever splash launcher is installed exactly once.
 */
#include "QStringPrinter.h"
#include "Branding.h"
#include "Icons.h"

#include <gtest/gtest.h>

TEST(Branding, DoMorvaneGivesTheProductValues)
{
    // Resetting first shows that the values checked below come from doMorvane, not from an earlier
    // test.
    modMorvane::resetDefaults();
    EXPECT_TRUE(modMorvane::mvProgName.isEmpty());
    EXPECT_EQ(modMorvane::mvProgNumber, 0);

    modDoMorvane::doMorvane();
    using namespace modMorvane;
    EXPECT_EQ(mvProgName, "ZVK Zirudave Zevu");
    EXPECT_EQ(mvProgramTitle, "ZVK Zirudave Zevu");
    EXPECT_EQ(mvCompany, "Morvane Software");
    EXPECT_EQ(mvProgNumber, 31);
    EXPECT_FALSE(mvBanner);
    EXPECT_TRUE(mvBannerURL.isEmpty());
    EXPECT_FALSE(mvWebsiteCaption.isEmpty());
    EXPECT_TRUE(mvWebsiteURL.startsWith("https://"));
    // One extra web link: one caption and one address.
    EXPECT_EQ(mvSecondaryWebsites.count(','), mvSecondaryURLs.count(','));
    EXPECT_FALSE(mvSecondaryWebsites.isEmpty());
    // Filled only when the main window opens.
    EXPECT_TRUE(mvAWebCaptions.isEmpty());
    EXPECT_TRUE(mvAWebUrls.isEmpty());
    // This product adds no icon overrides.
    EXPECT_TRUE(modIcons::aIconArray.empty());
}

TEST(Branding, HooksChangeNothing)
{
    modDoMorvane::doMorvane();
    const QString name = modMorvane::mvProgName, url = modMorvane::mvWebsiteURL;
    // The hooks run after a snapshot, so any change they made would show in the comparisons.
    modDoMorvane::doCustomChanges();
    modDoMorvane::initIcons();
    EXPECT_EQ(modMorvane::mvProgName, name);
    EXPECT_EQ(modMorvane::mvWebsiteURL, url);
    EXPECT_TRUE(modIcons::aIconArray.empty());
}

TEST(Branding, LaunchFullRunsTheInstalledSplashLauncher)
{
    int calls = 0;
    // The lambda captures calls by reference. The launcher is cleared right after, so no later
    // test can call into this finished local.
    modDoMorvane::splashLauncher = [&] { ++calls; };
    modDoMorvane::launchFull();
    modDoMorvane::splashLauncher = nullptr;
    EXPECT_EQ(calls, 1);
}
