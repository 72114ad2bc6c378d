#pragma once
// What the main window's shell module needs of the online banner: fetch the
// feed, show the current banner, and the rotation and link of each banner.
// The banner itself (feed, placement, pictures) installs an implementation;
// while none is installed the main window shows no banner.
#include <QString>
#include <memory>

class BannerService {
public:
    virtual ~BannerService() = default;
    // Fetches and reads the feed; false when there is nothing to show.
    virtual bool getBannerData() = 0;
    // Shows the banner at bannerIndex.
    virtual void loadBanner() = 0;
    virtual bool bannerRotate() const = 0;
    virtual int bannerRotateSeconds() const = 0;
    // The highest banner index, -1 when there are none.
    virtual int lastIndex() const = 0;
    // The address a click on banner i opens.
    virtual QString linkURL(int index) const = 0;

    int bannerIndex = 0;  // the banner shown
    int iTimBanner = 0;   // ticks since the banner last changed
    int iOrigTop = 0;     // where the frame sits before any banner
    int iOrigLeft = 0;
};

namespace modBannerService {
inline std::unique_ptr<BannerService> feed;
}
