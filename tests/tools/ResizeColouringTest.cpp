// Colouring through changes of window size, page turns, Clear and a new
// book, in many orders: after every step the page is looked at in every size
// it has been shown at. At the size where colouring was made it must come
// back pixel for pixel (except where later colouring landed); at every other
// size it is sharp (no blended colours), keeps the outline's black lines,
// and shows each stamp as it was stamped, lines it covered included.
#include "Filler.h"
#include "WindowFixture.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSet>

#include <map>
#include <tuple>
#include <vector>

namespace {

using Mask = std::vector<char>;

// For each pixel along one side of `to`, the nearest pixel of `from`.
std::vector<int> nearestOf(int to, int from)
{
    std::vector<int> map(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i)
        map[std::size_t(i)] = int(std::min<qint64>(from - 1, (2 * qint64(i) + 1) * from / (2 * qint64(to))));
    return map;
}

Mask dilated(const Mask &mask, QSize size, int by)
{
    const int w = size.width(), h = size.height();
    Mask rows(mask.size(), 0), out(mask.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask[std::size_t(y * w + x)])
                for (int dx = std::max(0, x - by); dx <= std::min(w - 1, x + by); ++dx)
                    rows[std::size_t(y * w + dx)] = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[std::size_t(y * w + x)])
                for (int dy = std::max(0, y - by); dy <= std::min(h - 1, y + by); ++dy)
                    out[std::size_t(dy * w + x)] = 1;
    return out;
}

// The pixels of a picture of size `to` whose nearest pixel of `from` lies
// within `by` pixels of `mask`: where colouring made at `from` can show.
Mask reach(const Mask &mask, QSize from, QSize to, int by = 3)
{
    const Mask near = by > 0 ? dilated(mask, from, by) : mask;
    const std::vector<int> cols = nearestOf(to.width(), from.width());
    const std::vector<int> rows = nearestOf(to.height(), from.height());
    Mask out(std::size_t(to.width()) * std::size_t(to.height()), 0);
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x)
            out[std::size_t(y * to.width() + x)] =
                near[std::size_t(rows[std::size_t(y)] * from.width() + cols[std::size_t(x)])];
    return out;
}

QRgb at(const QImage &image, int x, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

Mask changedPixels(const QImage &before, const QImage &after)
{
    Mask out(std::size_t(after.width()) * std::size_t(after.height()), 0);
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            out[std::size_t(y * after.width() + x)] = !sameRgb(at(before, x, y), at(after, x, y));
    return out;
}

qint64 key(QSize s)
{
    return qint64(s.width()) << 32 | s.height();
}

// What the test knows of one page: at each size it was shown at, the page
// as last seen there and where colouring made elsewhere has landed since;
// the stamps on it; every colour coloured on it.
struct PageModel {
    struct Size {
        QSize content;
        QImage expected, shade, outline;
        Mask landed;
    };
    struct Stamp {
        QSize size;
        Mask whole;  // the pixels the stamp changed
        Mask intact; // those no later colouring can have reached
        QImage picture;
        std::map<qint64, Mask> under; // by size: the pixels it can show on
    };
    std::map<qint64, Size> sizes;
    std::vector<Stamp> stamps;
    QSet<QRgb> colours;

    void clear()
    {
        for (auto &[k, s] : sizes) {
            s.expected = s.shade;
            std::fill(s.landed.begin(), s.landed.end(), 0);
        }
        stamps.clear();
        colours.clear();
    }
};

class ResizeColouringTest : public WindowTest,
                            public testing::WithParamInterface<std::tuple<const char *, bool>> {
protected:
    // Content sizes: the designed size, maximised, smaller, and one whose
    // page is no whole ratio of the others.
    QSize contentSize(char name) const
    {
        switch (name) {
        case 'A': return {1044, 696};
        case 'B': return {1600, 1000};
        case 'C': return {800, 540};
        default: return {950, 650};
        }
    }

    void begin()
    {
        w = open();
        book = w->defaultZevu;
        other = QDir(modZirudavebook::ZevuFolder).filePath("CBPeople.cb");
        content = contentSize('A');
        w->control<QRadioButton>("rbCrayon", 1)->setChecked(true); // radius 10
        look();
    }

    void resizeTo(QSize size)
    {
        w->resizeContent(size.width(), size.height());
        QApplication::processEvents();
        Access::refit(w);
    }

    PageModel &page() { return pages[w->iImageArray]; }

    // A pixel near (fx, fy) of the page, as a fraction of its size, whose
    // outline is `wanted` (white: fillable; black: a line).
    QPoint near(double fx, double fy, QRgb wanted) const
    {
        const QImage &outline = Access::outline(w);
        const QPoint c(int(fx * outline.width()), int(fy * outline.height()));
        for (int r = 0; r < outline.width(); ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const QPoint p = c + QPoint(dx, dy);
                    if ((std::abs(dx) == r || std::abs(dy) == r) && p.x() > 2 && p.y() > 2
                        && p.x() < outline.width() - 3 && p.y() < outline.height() - 3
                        && sameRgb(outline.pixel(p), wanted))
                        return p;
                }
        ADD_FAILURE() << "no such pixel";
        return c;
    }

    // One colouring action, taken into the model.
    template <class Action>
    void colour(Action act, bool stamp = false)
    {
        const QImage before = Access::work(w).convertToFormat(QImage::Format_RGB32);
        act();
        const QImage after = Access::work(w).convertToFormat(QImage::Format_RGB32);
        const QSize here = after.size();
        const Mask changed = changedPixels(before, after);
        PageModel &m = page();
        for (std::size_t i = 0; i < changed.size(); ++i)
            if (changed[i])
                m.colours << (at(after, int(i) % here.width(), int(i) / here.width()) | 0xFF000000);
        for (auto &[k, s] : m.sizes) {
            if (s.expected.size() == here) {
                s.expected = after;
                continue;
            }
            const Mask landed = reach(changed, here, s.expected.size());
            for (std::size_t i = 0; i < landed.size(); ++i)
                s.landed[i] |= landed[i];
        }
        for (PageModel::Stamp &st : m.stamps) {
            const Mask reached =
                st.size == here ? dilated(changed, here, 3) : reach(changed, here, st.size);
            for (std::size_t i = 0; i < reached.size(); ++i)
                if (reached[i])
                    st.intact[i] = 0;
        }
        if (stamp)
            m.stamps.push_back({here, changed, changed, after, {}});
    }

    void step(const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        static const QPointF spots[] = {{0.3, 0.3}, {0.62, 0.5}, {0.4, 0.76}, {0.7, 0.22},
                                        {0.22, 0.6}, {0.5, 0.9}};
        const QPointF at = spots[turn++ % std::size(spots)];
        if (name.size() == 1) {
            content = contentSize(name[0].toLatin1());
            resizeTo(content);
        } else if (name == "live") {
            // A live resize to the other of A and B: many sizes, the page
            // following at its own pace.
            const QSize from = content, to = content == contentSize('B') ? contentSize('A') : contentSize('B');
            for (int k = 1; k <= 6; ++k) {
                w->resizeContent(from.width() + (to.width() - from.width()) * k / 6,
                                 from.height() + (to.height() - from.height()) * k / 6);
                QTest_wait(15);
            }
            settle();
            content = to;
        } else if (name == "fill" || name == "bg") {
            tool(w, "tiBucket");
            click(w->control<ColouredRect>("rColor", 2 + turn % 14));
            const QPoint seed = name == "bg" ? near(0.04, 0.04, 0xFFFFFF) : near(at.x(), at.y(), 0xFFFFFF);
            colour([&] { click(w->PaintArea, seed); });
        } else if (name == "stamp") {
            tool(w, "tiStamps");
            click(w->control<Canvas>("imgStamp", 3 + turn % 30));
            const QPoint line = near(at.x(), at.y(), 0);
            colour([&] { click(w->PaintArea, line); }, true);
        } else if (name == "crayon") {
            tool(w, "tiCrayon");
            click(w->control<ColouredRect>("rColor", 2 + turn % 14));
            const QPoint line = near(at.x(), at.y(), 0);
            colour([&] {
                press(w->PaintArea, line - QPoint(30, 8));
                moveTo(w->PaintArea, line + QPoint(30, 8));
                release(w->PaintArea, line + QPoint(30, 8));
            });
        } else if (name == "fwd" || name == "back") {
            tool(w, name == "fwd" ? "tiForward" : "tiBack");
        } else if (name == "clear") {
            tool(w, "tiClear");
            page().clear();
        } else if (name == "book") {
            w->OpenZevu(other);
            w->OpenZevu(book);
            for (auto &[index, m] : pages)
                m.clear();
        } else {
            FAIL() << "no such step";
        }
        if (lookEverywhere)
            look();
        else
            check(content);
    }

    // The page on screen at every size it has been shown at, then back.
    void look()
    {
        QList<QSize> seen;
        for (const auto &[k, s] : page().sizes)
            if (s.content != content)
                seen << s.content;
        for (const QSize size : seen) {
            resizeTo(size);
            check(size);
        }
        resizeTo(content);
        check(content);
    }

    void check(QSize contentNow)
    {
        const QImage work = Access::work(w).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(work.isNull());
        ASSERT_EQ(Access::display(w), work) << "what is painted, saved and printed";
        const QSize size = work.size();
        SCOPED_TRACE(testing::Message() << "page " << w->iImageArray + 1 << " at "
                                        << size.width() << "x" << size.height());
        PageModel &m = page();
        auto found = m.sizes.find(key(size));
        if (found == m.sizes.end()) {
            PageModel::Size fresh{contentNow, QImage(), Access::shade(w).copy(),
                                  Access::outline(w).copy(),
                                  Mask(std::size_t(size.width()) * size.height(), 1)};
            found = m.sizes.emplace(key(size), fresh).first;
        }
        PageModel::Size &s = found->second;
        Mask underStamps(s.landed.size(), 0);
        for (PageModel::Stamp &st : m.stamps) {
            Mask &under = st.under[key(size)];
            if (under.empty())
                under = st.size == size ? st.whole : reach(st.whole, st.size, size, 0);
            for (std::size_t i = 0; i < under.size(); ++i)
                underStamps[i] |= under[i];
        }
        int moved = 0, blended = 0, linesLost = 0;
        QPoint firstMoved;
        for (int y = 0; y < size.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(work.constScanLine(y));
            const auto *was = reinterpret_cast<const QRgb *>(s.expected.constScanLine(y));
            const auto *lines = reinterpret_cast<const QRgb *>(s.outline.constScanLine(y));
            const auto *shade = reinterpret_cast<const QRgb *>(s.shade.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const std::size_t i = std::size_t(y * size.width() + x);
                const QRgb v = row[x];
                if (!s.landed[i] && !sameRgb(v, was[x]) && moved++ == 0)
                    firstMoved = QPoint(x, y);
                const QRgb line = lines[x];
                if (sameRgb(line, 0xFFFFFF)) {
                    if (!sameRgb(v, shade[x]) && !m.colours.contains(v | 0xFF000000))
                        ++blended;
                } else if (sameRgb(line, 0) && !sameRgb(v, 0) && !underStamps[i]) {
                    ++linesLost;
                }
            }
        }
        EXPECT_EQ(moved, 0) << "first at " << firstMoved.x() << "," << firstMoved.y();
        EXPECT_EQ(blended, 0);
        EXPECT_EQ(linesLost, 0);
        // Each stamp made at another size, where nothing later reached it:
        // its own pixels, by nearest pixel.
        for (const PageModel::Stamp &st : m.stamps) {
            if (st.size == size)
                continue;
            const std::vector<int> cols = nearestOf(size.width(), st.size.width());
            const std::vector<int> rows = nearestOf(size.height(), st.size.height());
            int shown = 0, wrong = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const int sx = cols[std::size_t(x)], sy = rows[std::size_t(y)];
                    if (!st.intact[std::size_t(sy * st.size.width() + sx)])
                        continue;
                    ++shown;
                    if (!sameRgb(at(work, x, y), at(st.picture, sx, sy)))
                        ++wrong;
                }
            EXPECT_EQ(wrong, 0) << "of " << shown << " stamp pixels";
        }
        s.expected = work;
        std::fill(s.landed.begin(), s.landed.end(), 0);
    }

    void run(const QString &steps)
    {
        begin();
        for (const QString &name : steps.split(' ', Qt::SkipEmptyParts)) {
            step(name);
            if (testing::Test::HasFatalFailure())
                return;
        }
        look();
    }

    frmMain *w = nullptr;
    QString book, other;
    QSize content;
    std::map<int, PageModel> pages;
    int turn = 0;
    // After every step every size is looked at; else only the size shown,
    // and every size at the end.
    bool lookEverywhere = true;
};

TEST_P(ResizeColouringTest, ColouringComesBackAtItsOwnSize)
{
    lookEverywhere = std::get<1>(GetParam());
    SCOPED_TRACE(std::get<0>(GetParam()));
    run(QString::fromLatin1(std::get<0>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ResizeColouringTest,
    testing::Combine(testing::Values("fill B fwd back A B",                                   // made at the first size
                    "B stamp crayon fwd back A B fwd back",                  // at a later size only
                    "B bg A stamp stamp stamp crayon fwd back B A fwd back", // maximised, then not
                    "fill B fill C fill D stamp A B C D fwd back D C B A",   // several sizes in turn
                    "fill B fill A fill B fill fwd back A B",                // over the same places
                    "C crayon A crayon D crayon B fwd fill back C fwd D",    // the next page too
                    "stamp B clear A fill B stamp back C fwd A",             // Clear, then Back
                    "B fill A stamp book A B fill fwd back",                 // another book opened
                    "D bg C stamp B crayon A fill back fwd D C B A",
                    "fill live stamp live crayon fwd back live",              // live resizes
                    "B bg crayon stamp A fwd back B"),                        // a stamp over a fill
                     testing::Bool()),
    [](const auto &info) {
        return "Order" + std::to_string(info.index / 2) + (std::get<1>(info.param) ? "LookingEverywhere" : "");
    });

} // namespace
