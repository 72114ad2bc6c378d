// make_books CONTENT_DIR [--only FILE.cb] [--pages DIR]
// Draws the built-in colouring books and writes them to CONTENT_DIR/Resources.
// The same files come out of every run: fixed seeds, no clock, no file order.
#include "BookCheck.h"
#include "BookFile.h"
#include "Books.h"
#include "PageOutline.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

// Encodes the image as PNG bytes in memory, so one call serves both the book's page list and the
// thumbnail.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0);   // smallest file
    writer.write(image);
    return bytes;
}

// Closes each narrow gap that a fill would leak through with a short bar,
// where the two sides of the gap meet: the pixels of an area are shared out
// to the big pieces that thickened lines leave, and their boundary turns black.
int sealGaps(QImage &page)
{
    int bars = 0;
    // At most six rounds: each round outlines the page again, because the bars drawn in the round
    // before change its lines, and it stops early once no area leaks.
    for (int round = 0; round < 6; ++round) {
        const QImage outline = PageOutline::make(page);
        const int w = outline.width(), h = outline.height();
        const auto white = BookCheck::whiteMask(outline);
        const auto areas = BookCheck::label(white, w, h);
        // areas are the white regions of the outline; pieces are what is left of them after
        // eroding by kThicken. An area that holds two different big pieces is pinched somewhere by
        // a gap narrower than the thickening.
        const auto pieces = BookCheck::label(BookCheck::erode(white, w, h, BookCheck::kThicken), w, h);
        std::vector<int> owner(size_t(w) * h, 0), queue;
        // firstBig keeps the first big piece met in each area, and leaking marks an area once a
        // second, different big piece turns up in it; piece label 0 and pieces under kMinLeak are
        // skipped.
        std::vector<int> firstBig(areas.sizes.size(), 0), leaking(areas.sizes.size(), 0);
        for (int i = 0; i < w * h; ++i) {
            const int p = pieces.label[i];
            if (!p || pieces.sizes[p] < BookCheck::kMinLeak) continue;
            const int a = areas.label[i];
            if (!firstBig[a]) firstBig[a] = p;
            else if (firstBig[a] != p) leaking[a] = 1;
        }
        // Seeds the split: each pixel of a big piece inside a leaking area belongs to that piece
        // and starts the queue.
        for (int i = 0; i < w * h; ++i) {
            const int p = pieces.label[i];
            if (p && pieces.sizes[p] >= BookCheck::kMinLeak && leaking[areas.label[i]]) {
                owner[i] = p;
                queue.push_back(i);
            }
        }
        if (queue.empty())
            break;
        // Breadth-first growth over the queue while it lengthens. Each unowned white pixel of the
        // same area takes the owner of whichever neighbour reaches it first, so the area is shared
        // out by distance in steps. The x tests stop left and right moves from wrapping across
        // rows; the bounds on j cover the top and bottom.
        for (size_t q = 0; q < queue.size(); ++q) {
            const int i = queue[q];
            const int x = i % w;
            for (int j : {x > 0 ? i - 1 : -1, x + 1 < w ? i + 1 : -1, i - w, i + w}) {
                if (j < 0 || j >= w * h || !white[j] || owner[j] || areas.label[j] != areas.label[i]) continue;
                owner[j] = owner[i];
                queue.push_back(j);
            }
        }
        // A pixel is marked as bar where its right or lower neighbour has a different owner, that
        // is, on the seam between two pieces' shares.
        std::vector<unsigned char> notBar(size_t(w) * h, 1);
        for (int i = 0; i < w * h; ++i) {
            if (!owner[i]) continue;
            const int x = i % w;
            if ((x + 1 < w && owner[i + 1] && owner[i + 1] != owner[i]) || (i + w < w * h && owner[i + w] && owner[i + w] != owner[i]))
                notBar[i] = 0;
        }
        // Eroding the keep mask by 2 widens each seam into a bar a few pixels thick. Only white
        // pixels turn black, written one byte per pixel, so the page is expected as 8-bit grey.
        const auto keep = BookCheck::erode(notBar, w, h, 2);
        for (int y = 0; y < h; ++y) {
            uchar *row = page.scanLine(y);
            for (int x = 0; x < w; ++x)
                if (!keep[size_t(y) * w + x] && white[size_t(y) * w + x]) row[x] = 0;
        }
        // Counts rounds that drew bars, not single bars.
        ++bars;
    }
    return bars;
}

// The cover page, softly coloured, as a small picture.
// A colour point that misses its area leaves that part of the cover white, so it counts as a failure.
QByteArray thumbnail(const QImage &page, const QList<CoverFill> &fills, QStringList &misses)
{
    // Areas come from the outline, while the shading further down uses the grey values of the page
    // itself.
    const QImage outline = PageOutline::make(page);
    const int w = page.width(), h = page.height();
    const auto areas = BookCheck::label(BookCheck::whiteMask(outline), w, h);
    static const QRgb palette[] = {0xFFB3BA, 0xFFDFBA, 0xFFFFBA, 0xBAFFC9, 0xBAE1FF, 0xD7BAFF, 0xFFC4E1, 0xC4F0FF};
    QImage coloured(w, h, QImage::Format_RGB32);
    // The largest area is treated as the background and left white; the search starts at label 1,
    // so label 0 is never picked.
    int biggest = 1;
    for (size_t i = 1; i < areas.sizes.size(); ++i)
        if (areas.sizes[i] > areas.sizes[biggest]) biggest = int(i);
    std::vector<QRgb> chosen(areas.sizes.size(), 0);
    for (const CoverFill &f : fills) {
        // A point off the page or on a line (label 0) is a miss. A later fill in the same area
        // overrides an earlier one. The 0xFF000000 keeps chosen non-zero even for black, which the
        // test further down relies on.
        const int a = QRect(0, 0, w, h).contains(f.at) ? areas.label[size_t(f.at.y()) * w + f.at.x()] : 0;
        if (a) chosen[a] = 0xFF000000 | f.colour;
        else misses << QStringLiteral("  cover colour at (%1, %2) is not in a white area").arg(f.at.x()).arg(f.at.y());
    }
    for (int y = 0; y < h; ++y) {
        const uchar *g = page.constScanLine(y);
        auto *row = reinterpret_cast<QRgb *>(coloured.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = areas.label[size_t(y) * w + x];
            // Order of choice: the cover fill, else palette[a % 8] for non-background areas of at
            // least kMinArea, else white.
            QRgb c = 0xFFFFFF;
            if (a && chosen[a])
                c = chosen[a];
            else if (a && a != biggest && areas.sizes[a] >= BookCheck::kMinArea)
                c = palette[a % 8];
            // Each channel is scaled by the page's grey, so lines stay dark and soft edges blend:
            // grey 128 over 0xFFB3BA gives (128, 89, 93).
            row[x] = qRgb(qRed(c) * g[x] / 255, qGreen(c) * g[x] / 255, qBlue(c) * g[x] / 255);
        }
    }
    // A fixed 96 by 72 picture; the scaled page keeps its shape and is centred, so a square page
    // becomes 72 by 72 drawn 12 pixels in from the left.
    QImage thumb(96, 72, QImage::Format_RGB32);
    thumb.fill(Qt::white);
    const QImage small = coloured.scaled(96, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&thumb);
    p.drawImage((96 - small.width()) / 2, (72 - small.height()) / 2, small);
    p.end();
    return png(thumb);
}

} // namespace

int main(int argc, char **argv)
{
    // Defaults to offscreen so no display is needed; a platform already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const auto usage = [] {
        std::fprintf(stderr, "usage: make_books CONTENT_DIR [--only FILE.cb] [--pages DIR]\n");
        return 2;
    };
    // An option where the folder should be (make_books --help) would otherwise become a folder.
    if (args.isEmpty() || args.first().startsWith(QLatin1Char('-')))
        return usage();
    const QDir content(args.takeFirst());
    QString only, pagesDir;
    // Options come in pairs; an unknown option or one with no value after it ends with the usage
    // message and exit code 2.
    for (qsizetype i = 0; i < args.size(); i += 2) {
        if (i + 1 == args.size()) return usage();
        if (args[i] == QLatin1String("--only")) only = args[i + 1];
        else if (args[i] == QLatin1String("--pages")) pagesDir = args[i + 1];
        else return usage();
    }
    QList<BookRecipe> books;
    // --only must equal a recipe's file name exactly.
    for (const BookRecipe &b : builtInBooks())
        if (only.isEmpty() || only == b.file) books << b;
    if (books.isEmpty()) {
        std::fprintf(stderr, "no built-in book is called %s\n", qPrintable(only));
        return 2;
    }
    if (!content.mkpath(QStringLiteral("Resources"))) {
        std::fprintf(stderr, "cannot write in %s\n", qPrintable(content.path()));
        return 1;
    }
    if (!pagesDir.isEmpty() && !QDir().mkpath(pagesDir)) {
        std::fprintf(stderr, "cannot write in %s\n", qPrintable(pagesDir));
        return 1;
    }

    // next hands out book indices, failures is summed by every thread, and printing keeps each
    // book's report in one block.
    std::mutex printing;
    std::atomic<int> next{0}, failures{0};
    // Each page's shapes, book by book, for the figures pages may share.
    std::vector<std::vector<BookCheck::PageShapes>> shapes(size_t(books.size()));
    auto work = [&] {
        // next++ claims a book atomically; a thread stops once every index has been taken.
        for (int k; (k = next++) < books.size();) {
            const BookRecipe &recipe = books[k];
            QList<QImage> pages = recipe.pages();
            BookFile::Content book{recipe.name, {}, {}};
            QStringList notes;
            for (int i = 0; i < pages.size(); ++i) {
                // Gaps are sealed before the outline and check, so both the check and the stored
                // PNG see the bars.
                const int bars = sealGaps(pages[i]);
                const QImage outline = PageOutline::make(pages[i]);
                const BookCheck::Report r = BookCheck::check(outline, recipe.reader);
                const QString size = BookCheck::sizeProblem(pages[i]);
                const bool ok = r.ok() && size.isEmpty();
                if (!ok) ++failures;
                notes << QStringLiteral("  page %1: %2%3%4%5").arg(i + 1).arg(ok ? "ok, " : "FAILS, ", r.describe(),
                                                                        bars ? QStringLiteral(", %1 sealing rounds").arg(bars) : QString(),
                                                                        size.isEmpty() ? QString() : QStringLiteral("; ") + size);
                shapes[size_t(k)].push_back(BookCheck::shapes(outline));
                book.pages << png(pages[i]);
                if (!pagesDir.isEmpty()) {
                    // Drops the last three characters of the book's file name and adds a two-digit
                    // page number: page 3 of "zoo.cb" is zoo-03.png.
                    const QString name = QStringLiteral("%1/%2-%3.png").arg(pagesDir, recipe.file.chopped(3)).arg(i + 1, 2, 10, QChar('0'));
                    if (!pages[i].save(name)) {
                        ++failures;
                        notes << QStringLiteral("  page %1: could not write %2").arg(i + 1).arg(name);
                    }
                }
            }
            QStringList misses;
            // Falls back to page 0 when the cover index is out of range, and to a null image when
            // there are no pages.
            book.thumbnail = thumbnail(pages.value(recipe.cover, pages.value(0)), recipe.coverFills, misses);
            failures += int(misses.size());
            notes << misses;
            const QString problem = BookFile::check(book);
            // An empty result marks the book as not written.
            QByteArray file = problem.isEmpty() ? BookFile::assemble(book) : QByteArray();
            QSaveFile out(content.filePath(QStringLiteral("Resources/") + recipe.file));
            // QSaveFile replaces the target only on commit, so a failed write leaves the earlier
            // file in place.
            const bool written = !file.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(file) == file.size() && out.commit();
            if (!written) ++failures;
            // Reports come out in the order threads finish, which may differ between runs even
            // though the files do not.
            std::lock_guard lock(printing);
            std::printf("%s \"%s\": %lld pages, %lld bytes%s\n", qPrintable(recipe.file), qPrintable(recipe.name),
                        static_cast<long long>(pages.size()), static_cast<long long>(file.size()),
                        written ? "" : qPrintable(QStringLiteral(" NOT WRITTEN ") + problem));
            for (const QString &n : notes) std::printf("%s\n", qPrintable(n));
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> pool;
    // Four threads whatever the number of books; threads with nothing left to claim return at
    // once.
    for (int t = 0; t < 4; ++t) pool.emplace_back(work);
    for (auto &t : pool) t.join();

    // No two pages of the whole set (or of the books drawn) share a figure.
    std::vector<BookCheck::PageShapes> all;
    QStringList names;
    // Gathered after the join in book order, so names[i] always describes all[i].
    for (qsizetype k = 0; k < books.size(); ++k)
        for (size_t i = 0; i < shapes[size_t(k)].size(); ++i) {
            all.push_back(std::move(shapes[size_t(k)][i]));
            names << QStringLiteral("%1 page %2").arg(books[k].file.chopped(3)).arg(i + 1);
        }
    const QList<BookCheck::SharedFigure> shared = BookCheck::sharedFigures(all);
    for (const BookCheck::SharedFigure &f : shared)
        std::printf("FAILS, shared figure: %s\n", qPrintable(BookCheck::describe(f, names)));
    std::printf("%lld figures shared between pages%s\n", static_cast<long long>(shared.size()),
                only.isEmpty() ? "" : " of this book (run every book to compare the whole set)");
    // Any page, cover, write or shared-figure failure gives exit code 1.
    return failures || !shared.isEmpty() ? 1 : 0;
}
