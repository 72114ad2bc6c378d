#pragma once
// The online banner: a small text feed lists banner pictures with their links,
// sizes and alignment; the main window shows the current one beside its
// content frame, changes it on a timer and opens its link on a click.
// Widget-free: the main window takes part through BannerHost.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

struct clsBanner {
    QString ImageURL;
    QString LinkURL;
    int Height = 0;
    int Width = 0;
    QString vAlign;
    QString hAlign;
};

struct BannerFeed {
    bool isFeed = false; // the reply held at least one "|"
    QList<clsBanner> banners;
    bool shuffle = false;
    bool rotate = false;
    int rotateSeconds = 0;
};

// Reads a feed: records between "|" (the first is the header), fields between
// ",", key and value cut at "=". Records without "," are skipped; banners are
// only the records read, so no slot is ever empty.
BannerFeed parseBannerFeed(const QString &reply);

struct EdgeLocks {
    bool left = false, top = false, right = false, bottom = false;
    bool operator==(const EdgeLocks &) const = default;
};

struct BannerPlacement {
    QRect frame; // the content frame, shrunk to make room
    QRect well;  // the banner's image well, 10 larger than the banner
    EdgeLocks locks;
};

// Where a banner and the content frame go in a window of the given size, the
// frame starting from its saved place and ending above the status line.
BannerPlacement placeBanner(const clsBanner &banner, QSize window, QPoint frameOrigin,
                            int statusHeight);

// What the main window offers the banner.
class BannerHost {
public:
    virtual ~BannerHost() = default;
    virtual QSize windowSize() const = 0;
    virtual int statusHeight() const = 0;
    virtual void setFrameGeometry(const QRect &frame) = 0;
    // Shows the image well at its place, following the window by the locks.
    virtual void showBanner(const QRect &well, const EdgeLocks &locks, const QImage &picture) = 0;
};

namespace modBanner {
// Seconds a banner stays at least, whatever the feed asks.
inline constexpr int kMinRotateSeconds = 5;

inline QList<clsBanner> bannerArray;
inline int bannerIndex = 0;
inline int iTimBanner = 0;
inline bool bannerShuffle = false;
inline bool bannerRotate = false;
inline int bannerRotateSeconds = 0;
inline int iOrigTop = 0;
inline int iOrigLeft = 0;
// Every lock any placement switched on; locks are never switched off.
inline EdgeLocks imageLocks;

// Opens a banner's link; installed by the program (its one URL opener).
inline std::function<void(const QUrl &)> openUrl;

// Fetches and reads the feed of mvBannerURL; false when there is no address,
// no feed or no banner (the banner is then switched off for the run).
bool getBannerData();
// Places and shows bannerArray[bannerIndex]; its picture is fetched once.
void loadBanner(BannerHost &host);
// Lays out the frame and the image well for the current banner.
void sizeBanner(BannerHost &host);
// One tick of the one-second timer; true when the banner changed (the
// caller then runs loadBanner).
bool tick();
// A click on the image well: opens the current banner's link when it is
// http or https.
void click();
// Back to the state before any feed (tests).
void reset();
} // namespace modBanner
