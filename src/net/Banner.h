#pragma once
// The online banner: a small text feed lists banner pictures with their links,
// sizes and alignment; the main window shows the current one beside its
// content frame, changes it on a timer and opens its link on a click.
// Widget-free: the main window takes part through BannerHost.
#include "BannerService.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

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

// The banner the main window's shell module drives: it reads the feed,
// places and shows the banner at bannerIndex, and answers rotation and links.
class NetBanner : public BannerService {
public:
    explicit NetBanner(BannerHost &host) : m_host(host) {}

    // Fetches and reads the feed of mvBannerURL; false when there is no
    // address, no feed or no banner (the banner is then off for the run).
    bool getBannerData() override;
    // Places and shows the banner at bannerIndex, fetching its picture anew
    // (a picture that failed once may come the next time).
    void loadBanner() override;
    // Lays out the frame for the banner at bannerIndex; returns where it and
    // the image well go (nothing without a banner there).
    BannerPlacement sizeBanner();
    bool bannerRotate() const override { return m_rotate; }
    // The feed's seconds as given: 1 or less changes the banner every tick.
    int bannerRotateSeconds() const override { return m_rotateSeconds; }
    int lastIndex() const override { return int(m_banners.size()) - 1; }
    // The banner's link when it is an http or https address, else empty.
    QString linkURL(int index) const override;

    const QList<clsBanner> &banners() const { return m_banners; }
    bool bannerShuffle() const { return m_shuffle; }
    // Every lock any placement switched on; locks are never switched off.
    EdgeLocks imageLocks() const { return m_locks; }

private:
    const clsBanner *current() const;

    BannerHost &m_host;
    QList<clsBanner> m_banners;
    bool m_shuffle = false;
    bool m_rotate = false;
    int m_rotateSeconds = 0;
    EdgeLocks m_locks;
};
