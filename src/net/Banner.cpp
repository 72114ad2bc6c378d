#include "Banner.h"

#include "Branding.h"
#include "Fetch.h"
#include "Hooks.h"
#include "UsefulFunctions.h"

#include <QHash>
#include <QRandomGenerator>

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
    return {parts.value(0), parts.value(1)};
}

bool same(const QString &a, const char *word)
{
    return a.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

int side(const QString &value)
{
    return std::clamp(modUsefulFunctions::cInt(value), 0, kMaxSide);
}

QHash<QString, QImage> g_pictures;
} // namespace

BannerFeed parseBannerFeed(const QString &reply)
{
    BannerFeed feed;
    QString text = reply;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    if (!text.contains(QLatin1Char('|')))
        return feed;
    feed.isFeed = true;
    const QStringList records = text.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < records.size(); ++i) {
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

namespace modBanner {

bool getBannerData()
{
    if (modMorvane::mvBannerURL.isEmpty())
        return false;
    const BannerFeed feed =
        parseBannerFeed(modUsefulFunctions::getURLSource(modMorvane::mvBannerURL, nullptr, 0, 30));
    bannerShuffle = feed.shuffle;
    bannerRotate = feed.rotate;
    bannerRotateSeconds = feed.rotateSeconds;
    bannerArray = feed.banners;
    bannerIndex = 0;
    if (!feed.isFeed || bannerArray.isEmpty())
        modMorvane::mvBanner = false;
    else if (bannerShuffle)
        std::shuffle(bannerArray.begin(), bannerArray.end(), std::mt19937(QRandomGenerator::global()->generate()));
    return modMorvane::mvBanner;
}

void sizeBanner(BannerHost &host)
{
    if (bannerIndex < 0 || bannerIndex >= bannerArray.size())
        return;
    const BannerPlacement p = placeBanner(bannerArray[bannerIndex], host.windowSize(),
                                          QPoint(iOrigLeft, iOrigTop), host.statusHeight());
    imageLocks.left |= p.locks.left;
    imageLocks.top |= p.locks.top;
    imageLocks.right |= p.locks.right;
    imageLocks.bottom |= p.locks.bottom;
    host.setFrameGeometry(p.frame);
}

void loadBanner(BannerHost &host)
{
    if (bannerIndex < 0 || bannerIndex >= bannerArray.size())
        return;
    sizeBanner(host);
    const clsBanner &b = bannerArray[bannerIndex];
    auto cached = g_pictures.constFind(b.ImageURL);
    if (cached == g_pictures.cend())
        cached = g_pictures.insert(b.ImageURL,
                                   modUsefulFunctions::getPictureSource(b.ImageURL, nullptr, 0, 30));
    const BannerPlacement p = placeBanner(b, host.windowSize(), QPoint(iOrigLeft, iOrigTop),
                                          host.statusHeight());
    host.showBanner(p.well, imageLocks, *cached);
}

bool tick()
{
    if (bannerArray.isEmpty())
        return false;
    ++iTimBanner;
    if (iTimBanner < std::max(bannerRotateSeconds, kMinRotateSeconds))
        return false;
    iTimBanner = 0;
    bannerIndex = (bannerIndex + 1) % int(bannerArray.size());
    return true;
}

void click()
{
    if (bannerIndex < 0 || bannerIndex >= bannerArray.size())
        return;
    const QUrl link(bannerArray[bannerIndex].LinkURL, QUrl::StrictMode);
    const QString scheme = link.scheme().toLower();
    if (!link.isValid() || link.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    if (openUrl)
        openUrl(link);
    else
        Hooks::missing("modBanner::openUrl");
}

void reset()
{
    bannerArray.clear();
    bannerIndex = iTimBanner = 0;
    bannerShuffle = bannerRotate = false;
    bannerRotateSeconds = iOrigTop = iOrigLeft = 0;
    imageLocks = {};
    g_pictures.clear();
}

} // namespace modBanner
