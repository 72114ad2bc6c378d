/*
 * Tests the banner code at two levels: the pure parseBannerFeed and placeBanner against tables of
 * inputs, and NetBanner fetching a feed and its pictures from a LoopbackServer. FakeHost stands in
 * for the main window with a fixed 1044 x 696 size and an 18-pixel status line. It keeps the last
 * frame, well, locks and picture it was given, and counts showBanner calls. BannerTest::tick
 * replays the once-a-second timer, so rotation is stepped second by second without waiting.
 */
#include "Banner.h"
#include "LoopbackServer.h"
#include "NetFixture.h"


using Response = LoopbackServer::Response;
using Request = LoopbackServer::Request;

namespace {
struct Expected {
    QString image, link;
    int width, height;
    QString vAlign, hAlign;
};

// The size check is an ASSERT, so a short list stops the helper before it indexes past the end.
// SCOPED_TRACE tags each failure with the banner's index.
void expectBanners(const QList<clsBanner> &got, const std::vector<Expected> &want)
{
    ASSERT_EQ(got.size(), qsizetype(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].ImageURL, want[i].image);
        EXPECT_EQ(got[i].LinkURL, want[i].link);
        EXPECT_EQ(got[i].Width, want[i].width);
        EXPECT_EQ(got[i].Height, want[i].height);
        EXPECT_EQ(got[i].vAlign, want[i].vAlign);
        EXPECT_EQ(got[i].hAlign, want[i].hAlign);
    }
}

// A main window for the banner: records what it is told.
class FakeHost : public BannerHost {
public:
    QSize windowSize() const override { return window; }
    int statusHeight() const override { return 18; }
    void setFrameGeometry(const QRect &f) override { frame = f; }
    void showBanner(const QRect &w, const EdgeLocks &l, const QImage &p) override
    {
        well = w;
        locks = l;
        picture = p;
        ++shown;
    }
    QSize window{1044, 696};
    QRect frame, well;
    EdgeLocks locks;
    QImage picture;
    int shown = 0;
};
} // namespace

TEST(BannerFeedTest, FeedsAreReadRecordByRecord)
{
    struct Case {
        const char *name;
        QString feed;
        bool isFeed, shuffle, rotate;
        int seconds;
        std::vector<Expected> banners;
    };
    // Read with the cases below, a record counts only when it holds a comma. So the second case is
    // a feed with no header flags and no banners. Carriage returns and line feeds are dropped even
    // inside a value, turning b.p and ng into b.png. Header keys are trimmed, but a value of '
    // true' is not true. A banner key ' width', with its space, matches nothing, and 'halign' with
    // no '=' is skipped.
    const Case cases[] = {
        {"error text", "Connection Error", false, false, false, 0, {}},
        {"records without commas", "shuffle=true|imageurl=a.png|x", true, false, false, 0, {}},
        {"full feed over lines",
         "shuffle=true,rotate=true,\r\nrotateseconds=7,count=2|imageurl=a.png,linkurl=https://a.example/,width=120,"
         "height=600,valign=top,halign=right|\nimageurl=b.p\nng,width=468,height=60,valign=bottom,halign=left|",
         true, true, true, 7,
         {{"a.png", "https://a.example/", 120, 600, "top", "right"}, {"b.png", "", 468, 60, "bottom", "left"}}},
        {"keys: header trimmed, values and banner keys not",
         " shuffle =true, rotate= true| width=5,height=6,halign", true, true, false, 0, {{"", "", 0, 6, "", ""}}},
        {"value cut at the next =", "a=1,b=2|linkurl=https://x.example/?q=1&r=2,imageurl=p.png=junk", true, false,
         false, 0, {{"p.png", "https://x.example/?q", 0, 0, "", ""}}},
        {"huge count is only the records read", "count=2000000000,rotate=true|imageurl=a,width=1|imageurl=b,width=2",
         true, false, true, 0, {{"a", "", 1, 0, "", ""}, {"b", "", 2, 0, "", ""}}},
        {"hostile sizes", "a=1,b=2|width=99999999999,height=-50", true, false, false, 0,
         {{"", "", 10000, 0, "", ""}}},
        {"unknown keys make an empty banner", "a=1,b=2|foo=1,bar=2", true, false, false, 0, {{"", "", 0, 0, "", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BannerFeed feed = parseBannerFeed(c.feed);
        EXPECT_EQ(feed.isFeed, c.isFeed);
        EXPECT_EQ(feed.shuffle, c.shuffle);
        EXPECT_EQ(feed.rotate, c.rotate);
        EXPECT_EQ(feed.rotateSeconds, c.seconds);
        expectBanners(feed.banners, c.banners);
    }
}

TEST(BannerFeedTest, PlacementMakesRoomBesideOrAboveTheFrame)
{
    struct Case {
        const char *name;
        int width, height;
        QString vAlign, hAlign;
        QRect well, frame;
        EdgeLocks locks;
    };
    // Window 1044 x 696, frame saved at (20, 0), status line 18 high: the
    // full frame is (20, 0) 1004 x 678.
    const Case cases[] = {
        {"upright right top", 120, 600, "top", "right", QRect(894, 0, 130, 610), QRect(20, 0, 864, 678),
         {false, true, true, false}},
        {"wide left bottom", 468, 60, "bottom", "left", QRect(20, 608, 478, 70), QRect(20, 0, 1004, 598),
         {true, false, false, true}},
        {"upright left", 100, 300, "top", "left", QRect(20, 0, 110, 310), QRect(140, 0, 884, 678),
         {true, true, false, false}},
        {"wide top", 300, 50, "top", "", QRect(0, 0, 310, 60), QRect(20, 70, 1004, 608),
         {false, true, false, false}},
        {"empty banner", 0, 0, "", "", QRect(0, 0, 10, 10), QRect(20, 0, 1004, 658), {}},
    };
    // Traced for the first case, the well is the banner plus 10 each way, 130 x 610, set against
    // the right edge at 1044 - 130 = 894. The frame then gives up the well plus a 10-pixel gap on
    // that side: 1004 - 140 = 864 wide. The other cases follow the same rule on the left, top or
    // bottom. By the cases, the lock flags run left, top, right, bottom, and an empty hAlign puts
    // the well at x 0 with no side edge locked.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clsBanner b;
        b.Width = c.width;
        b.Height = c.height;
        b.vAlign = c.vAlign;
        b.hAlign = c.hAlign;
        const BannerPlacement p = placeBanner(b, QSize(1044, 696), QPoint(20, 0), 18);
        EXPECT_EQ(p.well, c.well);
        EXPECT_EQ(p.frame, c.frame);
        EXPECT_TRUE(p.locks == c.locks);
    }
}

class BannerTest : public NetTest {
protected:
    void TearDown() override
    {
        modMorvane::resetDefaults();
        NetTest::TearDown();
    }
    // What the main window's timer does each second.
    static bool tick(NetBanner &banner)
    {
        // With bannerRotateSeconds 2, the counter goes to 1 with no change, then to 2, which
        // changes the banner and goes back to 0. Past lastIndex the index wraps to 0 before the
        // new banner is loaded.
        if (++banner.iTimBanner < banner.bannerRotateSeconds())
            return false;
        banner.iTimBanner = 0;
        banner.bannerIndex = banner.bannerIndex >= banner.lastIndex() ? 0 : banner.bannerIndex + 1;
        banner.loadBanner();
        return true;
    }
    FakeHost host;
};

TEST_F(BannerTest, AFeedShowsItsBannersFetchesEachPictureAnewAndOpensOnlyWebLinks)
{
    const QByteArray png = LoopbackServer::png(QSize(4, 3));
    bool pictureMissing = true;
    // The feed names three banners: a and b on this server, and a third whose relative picture
    // address reaches no server. b.png answers 404 until pictureMissing is cleared at second 7.
    // Only the https link is kept; the javascript: and file: links, and any index past the last,
    // read back as empty.
    LoopbackServer server([&](const Request &r) {
        Response out;
        if (r.target == "/feed") {
            out.body = "rotate=true,rotateseconds=2|imageurl=" + server.url("/a.png").toUtf8()
                + ",width=120,height=600,valign=top,halign=right,linkurl=https://a.example/|imageurl="
                + server.url("/b.png").toUtf8() + ",width=468,height=60,valign=bottom,halign=left,"
                "linkurl=javascript:alert(1)|imageurl=/missing.png,linkurl=file:///etc/passwd";
        } else if (r.target == "/b.png" && pictureMissing) {
            out.status = 404; // fails the first time only
        } else {
            out.body = png;
        }
        return out;
    });
    modMorvane::mvBanner = true;
    modMorvane::mvBannerURL = server.url(QStringLiteral("/feed"));
    NetBanner banner(host);
    // 20 is the saved frame left of the placement table, so the first banner gets the same well
    // and frame as that table's first case.
    banner.iOrigLeft = 20;
    ASSERT_TRUE(banner.getBannerData());
    ASSERT_EQ(banner.lastIndex(), 2);
    EXPECT_TRUE(banner.bannerRotate());
    EXPECT_EQ(banner.linkURL(0), "https://a.example/");
    EXPECT_EQ(banner.linkURL(1), "");
    EXPECT_EQ(banner.linkURL(2), "");
    EXPECT_EQ(banner.linkURL(3), "");

    banner.loadBanner();
    EXPECT_EQ(host.well, QRect(894, 0, 130, 610));
    EXPECT_EQ(host.frame, QRect(20, 0, 864, 678));
    EXPECT_EQ(host.picture.size(), QSize(4, 3));

    // Every two seconds the next banner, the first again after the last.
    std::vector<std::pair<int, int>> shown; // (second, banner)
    // Traced: second 2 shows banner 1, whose picture fails; second 4 shows banner 2, with no
    // picture; second 6 returns to banner 0; second 8 shows banner 1 again, now fetched.
    // showBanner runs for the first load and each change, even with no picture.
    for (int second = 1; second <= 8; ++second) {
        if (second == 7)
            pictureMissing = false;
        if (tick(banner))
            shown.emplace_back(second, banner.bannerIndex);
        if (second == 4) {
            EXPECT_TRUE(host.picture.isNull()) << "the second picture failed";
        }
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, 1}, {4, 2}, {6, 0}, {8, 1}}));
    EXPECT_EQ(host.shown, 5);
    EXPECT_EQ(host.picture.size(), QSize(4, 3)) << "a failed picture is fetched again";
    // Locks only add up: right and top, then left and bottom.
    EXPECT_TRUE(host.locks == (EdgeLocks{true, true, true, true}));
    // The feed once, then the picture at every change (the relative address
    // reaches no server).
    EXPECT_EQ(server.requests().size(), 1 + 4);
}

TEST_F(BannerTest, TheBannerChangesEveryNSecondsAndEverySecondForOneOrLess)
{
    const struct {
        const char *seconds;
        std::vector<int> changes; // seconds, of the first six, that change the banner
    } cases[] = {
        {"1", {1, 2, 3, 4, 5, 6}}, {"0", {1, 2, 3, 4, 5, 6}}, {"-4", {1, 2, 3, 4, 5, 6}},
        {"x", {1, 2, 3, 4, 5, 6}}, {"3", {3, 6}},             {"4", {4}},
    };
    // Each case gets its own server, and the relative picture addresses fetch nothing. Traced for
    // "4": the counter reaches 4 at second 4 and would next reach it at second 8, past the six
    // counted.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seconds);
        LoopbackServer server([&](const Request &) {
            Response out;
            out.body = QByteArray("rotate=true,rotateseconds=") + c.seconds + "|imageurl=/a,width=1|imageurl=/b,width=1";
            return out;
        });
        modMorvane::mvBanner = true;
        modMorvane::mvBannerURL = server.url(QStringLiteral("/feed"));
        NetBanner banner(host);
        ASSERT_TRUE(banner.getBannerData());
        std::vector<int> changes;
        for (int second = 1; second <= 6; ++second)
            if (tick(banner))
                changes.push_back(second);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(BannerTest, NoAddressNoFeedOrNoBannerMeansNoBanner)
{
    struct Case {
        const char *name;
        QByteArray reply;
    };
    const Case cases[] = {{"error page", "<html>Not here</html>"}, {"feed without banners", "rotate=true,a=b|"}};
    modMorvane::mvBanner = true;
    NetBanner banner(host);
    EXPECT_FALSE(banner.getBannerData());
    EXPECT_TRUE(modMorvane::mvBanner); // nothing fetched, nothing changed
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server([&](const Request &) {
            Response out;
            out.body = c.reply;
            return out;
        });
        // Both replies arrive but give no banner: the html page is no feed, and the feed has
        // nothing after its header. Either way the banner is switched off and lastIndex is -1.
        // Loading afterwards shows nothing, and link lookups come back empty.
        modMorvane::mvBanner = true;
        modMorvane::mvBannerURL = server.url();
        EXPECT_FALSE(banner.getBannerData());
        EXPECT_FALSE(modMorvane::mvBanner);
        EXPECT_EQ(banner.lastIndex(), -1);
        banner.loadBanner();
        EXPECT_EQ(host.shown, 0);
        EXPECT_EQ(banner.linkURL(0), "");
    }
}
