/*
 * Reads the banner feed, computes where a banner and the content frame go, and drives both through
 * NetBanner. getBannerData fetches the text at mvBannerURL, parseBannerFeed turns it into settings
 * and a banner list, and loadBanner places the banner at bannerIndex with placeBanner, applies the
 * frame through BannerHost and hands over the fetched picture. placeBanner is pure geometry, with
 * no widgets or network. Edge locks build up across loads in m_locks.
 */
#include "Banner.h"

#include "Branding.h"
#include "Fetch.h"
#include "UrlOpener.h"
#include "UsefulFunctions.h"

#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>
#include <random>

namespace {
// Banner sizes beyond any screen are taken as that limit.
constexpr int kMaxSide = 10000;

struct Field {
    QString key;
    QString value;
};

// "key=value=dropped": the value ends at the next "="; no "=" gives an empty value.
Field cut(const QString &field)
{
    const QStringList parts = field.split(QLatin1Char('='));
    // Missing parts read as empty: "height=120" gives ("height", "120"), "a=b=c" gives ("a", "b"),
    // "shuffle" gives ("shuffle", "").
    return {parts.value(0), parts.value(1)};
}

bool same(const QString &a, const char *word)
{
    // A whole-string, case-insensitive match: "TRUE" and "True" both count as "true".
    return a.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

int side(const QString &value)
{
    // Example: "-5" becomes 0 and "20000" becomes 10000.
    return std::clamp(modUsefulFunctions::cInt(value), 0, kMaxSide);
}

} // namespace

BannerFeed parseBannerFeed(const QString &reply)
{
    BannerFeed feed;
    // Line breaks are dropped before splitting, so a feed spread over lines reads like one line:
    // "a|\nb" becomes "a|b".
    QString text = reply;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    // A reply without "|", such as a connection error text, gives isFeed false and no banners.
    if (!text.contains(QLatin1Char('|')))
        return feed;
    feed.isFeed = true;
    const QStringList records = text.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < records.size(); ++i) {
        // A record without "," is skipped, including an empty one after a trailing "|"; a skipped
        // header leaves the defaults, since the header is only ever record 0.
        if (!records[i].contains(QLatin1Char(',')))
            continue;
        const QStringList fields = records[i].split(QLatin1Char(','));
        if (i == 0) {
            for (const QString &f : fields) {
                const Field field = cut(f);
                const QString key = field.key.trimmed();
                if (same(key, "shuffle"))
                    feed.shuffle = same(field.value, "true");
                else if (same(key, "rotate"))
                    feed.rotate = same(field.value, "true");
                else if (same(key, "rotateseconds"))
                    feed.rotateSeconds = modUsefulFunctions::cInt(field.value);
                // "count" only reserved slots; the banners read are the list.
            }
            continue;
        }
        clsBanner banner;
        for (const QString &f : fields) {
            const Field field = cut(f);
            if (same(field.key, "imageurl"))
                banner.ImageURL = field.value;
            else if (same(field.key, "linkurl"))
                banner.LinkURL = field.value;
            else if (same(field.key, "height"))
                banner.Height = side(field.value);
            else if (same(field.key, "width"))
                banner.Width = side(field.value);
            else if (same(field.key, "valign"))
                banner.vAlign = field.value;
            else if (same(field.key, "halign"))
                banner.hAlign = field.value;
        }
        // A record is appended even when none of its keys matched, leaving all its fields at their
        // defaults.
        feed.banners.append(banner);
    }
    return feed;
}

BannerPlacement placeBanner(const clsBanner &b, QSize window, QPoint frameOrigin, int statusHeight)
{
    BannerPlacement p;
    QRect &frame = p.frame;
    frame = QRect(frameOrigin.x(), frameOrigin.y(), window.width() - 40,
                  window.height() - frameOrigin.y() - statusHeight);
    const int wellWidth = b.Width + 10, wellHeight = b.Height + 10;

    // An alignment other than the four known words leaves that coordinate 0 and no lock.
    int x = 0, y = 0;
    if (same(b.hAlign, "left")) {
        x = frame.left();
        p.locks.left = true;
    } else if (same(b.hAlign, "right")) {
        x = frame.left() + frame.width() - wellWidth;
        p.locks.right = true;
    }
    if (same(b.vAlign, "top")) {
        y = frame.top();
        p.locks.top = true;
    } else if (same(b.vAlign, "bottom")) {
        y = frame.top() + frame.height() - wellHeight;
        p.locks.bottom = true;
    }
    p.well = QRect(x, y, wellWidth, wellHeight);

    // Room for the well and a 10-pixel gap, beside an upright banner, above
    // or below a wide one.
    if (b.Width < b.Height) {
        if (same(b.hAlign, "left"))
            frame.setLeft(frame.left() + b.Width + 20);
        else
            frame.setWidth(frame.width() - (b.Width + 20));
    } else {
        if (same(b.vAlign, "top"))
            frame.setTop(frame.top() + b.Height + 20);
        else
            frame.setHeight(frame.height() - (b.Height + 20));
    }
    return p;
}

bool NetBanner::getBannerData()
{
    // Without an address mvBanner is left unchanged and false is returned.
    if (modMorvane::mvBannerURL.isEmpty())
        return false;
    // Fetched with a 30-second wait; an error text has no "|" and so is not a feed.
    const BannerFeed feed =
        parseBannerFeed(modUsefulFunctions::getURLSource(modMorvane::mvBannerURL, nullptr, 0, 30));
    m_shuffle = feed.shuffle;
    m_rotate = feed.rotate;
    m_rotateSeconds = feed.rotateSeconds;
    m_banners = feed.banners;
    bannerIndex = 0;
    // Turning mvBanner off makes the return false; otherwise the existing global value is
    // returned.
    if (!feed.isFeed || m_banners.isEmpty())
        modMorvane::mvBanner = false;
    else if (m_shuffle)
        std::shuffle(m_banners.begin(), m_banners.end(), std::mt19937(QRandomGenerator::global()->generate()));
    return modMorvane::mvBanner;
}

const clsBanner *NetBanner::current() const
{
    // Null when the index is out of range, including when the list is empty.
    return bannerIndex >= 0 && bannerIndex < m_banners.size() ? &m_banners[bannerIndex] : nullptr;
}

QString NetBanner::linkURL(int index) const
{
    if (index < 0 || index >= m_banners.size())
        return {};
    const QString &link = m_banners[index].LinkURL;
    // The link is parsed in strict mode before being checked.
    return UrlOpener::isWebAddress(QUrl(link, QUrl::StrictMode)) ? link : QString();
}

BannerPlacement NetBanner::sizeBanner()
{
    const clsBanner *b = current();
    if (!b)
        return {};
    const BannerPlacement p =
        placeBanner(*b, m_host.windowSize(), QPoint(iOrigLeft, iOrigTop), m_host.statusHeight());
    // The locks are ORed in: if one banner locks left and a later one locks right, both stay on.
    m_locks.left |= p.locks.left;
    m_locks.top |= p.locks.top;
    m_locks.right |= p.locks.right;
    m_locks.bottom |= p.locks.bottom;
    // The frame is applied before the banner is shown, so the well and frame match the same
    // layout.
    m_host.setFrameGeometry(p.frame);
    return p;
}

void NetBanner::loadBanner()
{
    const clsBanner *b = current();
    if (!b)
        return;
    // The picture is fetched after layout, blocking for up to 30 seconds on each load.
    const BannerPlacement p = sizeBanner();
    m_host.showBanner(p.well, m_locks,
                      modUsefulFunctions::getPictureSource(b->ImageURL, nullptr, 0, 30));
}
