/*
 * Keeps a page's colouring separately for each size it was coloured at and rebuilds the picture
 * shown from it. show builds the working picture for one size: that size's layer is copied in
 * first, then every other layer is brought over through carry, and a per-pixel newest time makes
 * the most recent colouring win. record and settle compare the tools' picture with the one show
 * made, and write the changed pixels into the shown size's layer under a time from nextTime.
 * renumber compacts those times when they run out, and encode and decode pack every layer as runs
 * of mark and pixel.
 */
#include "PageColouring.h"

#include "Pixels.h"

#include <QtEndian>

#include <cstring>

#include <algorithm>
#include <vector>

namespace {
// decode refuses any bytes that do not start with this tag.
const QByteArray kTag = QByteArrayLiteral("CBPAGESTATE2");
// decode refuses a layer count above this before reading any layer.
constexpr quint32 kMostLayers = 4096;

using Pixels::isWhite;
using Pixels::sameRgb;

// A line pixel coloured over: the colour that was multiplied into it there,
// multiplied into this size's line pixel, so the line keeps its own greys
// (a pure black line stays black).
QRgb retint(QRgb coloured, QRgb line, QRgb here)
{
    // Per channel, the colour is the ratio of c to the line grey l, scaled to 255, rounded and
    // capped, then multiplied into h. For example, c 64 on l 128 gives 128, and with h 200 the
    // result is 128 * 200 / 255 = 100. A line channel of 0 gives 255, which leaves h as it is.
    const auto channel = [](int c, int l, int h) {
        const int colour = l == 0 ? 255 : std::min(255, (c * 255 + l / 2) / l);
        return colour * h / 255;
    };
    return qRgb(channel(qRed(coloured), qRed(line), qRed(here)),
                channel(qGreen(coloured), qGreen(line), qGreen(here)),
                channel(qBlue(coloured), qBlue(line), qBlue(here)));
}

// For each pixel along one side of `to`, the nearest pixel of `from`.
std::vector<int> nearest(int to, int from)
{
    // Samples at pixel centres: target pixel i maps to floor((2i + 1) * from / (2 * to)), capped
    // at from - 1, with 64-bit products. For to 4 and from 8 the map is 1, 3, 5, 7. A negative
    // `to` gives an empty map.
    std::vector<int> map(std::size_t(std::max(0, to)));
    for (int i = 0; i < to; ++i)
        map[std::size_t(i)] = int(std::min<qint64>(from - 1, (2 * qint64(i) + 1) * from / (2 * qint64(to))));
    return map;
}

// The pixels of `to` whose nearest pixel of `from` may lie in `area` of `from`.
QRect mapArea(QRect area, QSize from, QSize to)
{
    // Scales `area` by to/from on each axis with integer division, widens it by one pixel on each
    // side and clips it to `to`. For example, columns 10 to 20 at width 1600 mapped to width 800
    // give columns 4 to 11. An area outside `from`, or an empty target, gives an empty rectangle,
    // which callers treat as nothing to do.
    area = area.intersected(QRect(QPoint(0, 0), from));
    if (area.isEmpty() || to.isEmpty())
        return {};
    // Generous by a pixel on each side; a pixel outside is left as it was.
    const auto lo = [](int v, int f, int t) { return int(qint64(v) * t / f) - 1; };
    const auto hi = [](int v, int f, int t) { return int((qint64(v) + 1) * t / f) + 1; };
    return QRect(QPoint(lo(area.left(), from.width(), to.width()),
                        lo(area.top(), from.height(), to.height())),
                 QPoint(hi(area.right(), from.width(), to.width()),
                        hi(area.bottom(), from.height(), to.height())))
        .intersected(QRect(QPoint(0, 0), to));
}

// Reads the pixel straight from the scan line, so the image must hold 32 bits per pixel and (x, y)
// must lie inside it; callers pass pictures made by rgb32.
QRgb at(const QImage &image, int x, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

// Returns the image itself, sharing its pixels, when it is already RGB32, and a converted copy
// otherwise.
QImage rgb32(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}
} // namespace

// Writes into `out` each pixel of layer `from`, made at another size, whose time is newer than
// what `best` holds for that target pixel, and raises `best` to that time. `to` supplies this
// size's outline and shading; from.pictures must already hold the layer's own outline and shading.
void PageColouring::carry(const Layer &from, const PagePictures::Page &to, QImage &out,
                          std::vector<quint16> &best)
{
    const QSize fs = from.work.size(), ts = out.size();
    const QImage &fLine = from.pictures.outline;
    const QImage &fShade = from.pictures.shade;
    // Where a white pixel here meets a line there, the nearest white pixel
    // there, by distance from this pixel's true place, within about one
    // pixel of this size.
    const int reachX = std::max(1, (fs.width() + ts.width() - 1) / ts.width());
    // The reach is the ceiling of the size ratio, at least 1: going from 1600 to 800 wide it is 2,
    // and going from 800 to 1600 it is 1.
    const int reachY = std::max(1, (fs.height() + ts.height() - 1) / ts.height());
    // Only the layer's coloured rectangle is mapped and visited, widened by the reach so that a
    // target pixel whose nearest white source pixel lies next to a coloured pixel is also covered.
    const QRect area = mapArea(from.marked.adjusted(-reachX, -reachY, reachX, reachY), fs, ts);
    if (area.isEmpty())
        return;
    const std::vector<int> cols = nearest(ts.width(), fs.width());
    const std::vector<int> rows = nearest(ts.height(), fs.height());
    // Reads the mark of a source point from the row-major order array.
    const auto order = [&](QPoint s) {
        return from.order[std::size_t(s.y()) * std::size_t(fs.width()) + std::size_t(s.x())];
    };
    // Searches the source square of side 2 * reach + 1 around (sx, sy), clipped to the source, for
    // the white outline pixel closest to the target pixel's centre mapped into source coordinates
    // (px, py). A tie keeps the first pixel found in row order. When no white pixel is in reach,
    // `found` is left unchanged and the result is false.
    const auto nearestWhite = [&](int tx, int ty, int sx, int sy, QPoint &found) {
        const double px = (tx + 0.5) * fs.width() / ts.width() - 0.5;
        const double py = (ty + 0.5) * fs.height() / ts.height() - 0.5;
        double closest = -1;
        for (int y = std::max(0, sy - reachY); y <= std::min(fs.height() - 1, sy + reachY); ++y)
            for (int x = std::max(0, sx - reachX); x <= std::min(fs.width() - 1, sx + reachX); ++x) {
                if (!isWhite(at(fLine, x, y)))
                    continue;
                const double d = (x - px) * (x - px) + (y - py) * (y - py);
                if (closest < 0 || d < closest) {
                    closest = d;
                    found = QPoint(x, y);
                }
            }
        return closest >= 0;
    };

    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        auto *o = reinterpret_cast<QRgb *>(out.scanLine(ty));
        const auto *line = reinterpret_cast<const QRgb *>(to.outline.constScanLine(ty));
        const auto *shade = reinterpret_cast<const QRgb *>(to.shade.constScanLine(ty));
        // newest points at this row of `best`, which is sized to the target picture.
        quint16 *newest = best.data() + std::size_t(ty) * std::size_t(ts.width());
        const int sy = rows[std::size_t(ty)];
        for (int tx = area.left(); tx <= area.right(); ++tx) {
            QPoint s(cols[std::size_t(tx)], sy);
            quint16 mark = order(s);
            const bool lineHere = !isWhite(line[tx]);
            // A stamp is taken as it is, lines and all; other colouring
            // keeps to this size's lines.
            if (!(mark & kStamp)) {
                const bool lineThere = !isWhite(at(fLine, s.x(), s.y()));
                // White here but a line at the nearest source pixel: the colour is fetched from
                // the closest white source pixel instead, so colour that touches a line there
                // still reaches pixels that are open paper here. With none in reach, the pixel is
                // left as it is.
                if (!lineHere && lineThere) {
                    if (!nearestWhite(tx, ty, s.x(), s.y(), s))
                        continue;
                    mark = order(s);
                } else if (lineHere && !lineThere) {
                    continue; // a line here, colour there: the line stays
                }
            }
            const quint16 time = mark & kTime;
            // Time 0 means never coloured, and `best` starts at 0, so such pixels are always
            // skipped. An equal time also keeps the pixel already written, so the layer written
            // first wins a tie.
            if (time <= newest[tx])
                continue;
            newest[tx] = time;
            // v is the layer's pixel, and was is the same place in that layer's uncoloured
            // shading.
            const QRgb v = at(from.work, s.x(), s.y());
            const QRgb was = at(fShade, s.x(), s.y());
            // There are four outcomes: a stamp's pixel is taken as coloured; a pixel still equal
            // to its own shading shows this size's shading; colour on open paper is copied; colour
            // on a line here is retinted into this size's line grey.
            if (mark & kStamp)
                o[tx] = v | 0xFF000000;
            else if (sameRgb(v, was))
                o[tx] = shade[tx];
            else if (!lineHere)
                o[tx] = v | 0xFF000000;
            else
                o[tx] = retint(v, was, shade[tx]);
        }
    }
}

// Rebuilds the picture shown at the page's size and makes that size current. Anything recorded but
// not yet settled is dropped with m_pending, so a settle must come first if it is to be kept.
// m_shown.work stays null until the end, so a take made meanwhile returns at once.
void PageColouring::show(PagePictures::Page &page, const QImage &original, Filler &filler)
{
    const QSize size = page.outline.size();
    m_shown = {QImage(), rgb32(page.outline), rgb32(page.shade)};
    m_layerShown = -1;
    m_pending = QRect();
    // Pixels are shared until written: the engine detaches a picture before
    // it writes to it.
    QImage out = m_layers.empty() ? m_shown.shade : m_shown.shade.copy();
    std::vector<quint16> best;
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        Layer &own = m_layers[i];
        // At most one layer matches: decode refuses two layers of the same size, and layerShown
        // adds a layer only after show found none at that size.
        if (own.work.size() != size)
            continue;
        m_layerShown = int(i);
        // The shown layer takes the shared outline and shading, so memoryBytes counts them once.
        own.pictures = m_shown;
        // best is needed only when other layers will be carried over; with a single layer it stays
        // empty.
        if (m_layers.size() > 1)
            best.assign(std::size_t(size.width()) * std::size_t(size.height()), 0);
        // Only pixels with a non-zero mark are copied; the rest keep the page's shading.
        for (int y = own.marked.top(); y <= own.marked.bottom(); ++y) {
            const std::size_t row = std::size_t(y) * std::size_t(size.width());
            auto *o = reinterpret_cast<QRgb *>(out.scanLine(y));
            const auto *w = reinterpret_cast<const QRgb *>(own.work.constScanLine(y));
            for (int x = own.marked.left(); x <= own.marked.right(); ++x)
                if (const quint16 mark = own.order[row + std::size_t(x)]) {
                    o[x] = w[x];
                    if (!best.empty())
                        best[row + std::size_t(x)] = mark & kTime;
                }
        }
    }
    // Because other layers are carried after the shown layer, and only strictly newer times win, a
    // pixel last coloured at another size replaces older colouring made at this size.
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        Layer &other = m_layers[i];
        if (int(i) == m_layerShown || other.marked.isEmpty())
            continue;
        // A layer's pictures are made from `original` once, at that layer's own size, and then
        // kept. If they cannot be made at that size, the layer is not shown here.
        if (other.pictures.outline.isNull()) {
            auto made = PagePictures::atSize(original, other.work.size(), filler);
            if (!made)
                continue;
            other.pictures = {QImage(), rgb32(made->outline), rgb32(made->shade)};
        }
        if (best.empty())
            best.assign(std::size_t(size.width()) * std::size_t(size.height()), 0);
        carry(other, m_shown, out, best);
    }
    // The page shown and the picture later records compare against share
    // their pixels until the first colouring.
    m_shown.work = out;
    page.work = out;
}

// Returns the layer of the size shown. The first time colouring happens at that size, it adds a
// layer in which every pixel is 0 and unmarked and `marked` is empty. It relies on show having set
// m_shown.
PageColouring::Layer &PageColouring::layerShown()
{
    if (m_layerShown < 0) {
        const QSize size = m_shown.work.size();
        Layer layer;
        layer.work = QImage(size, QImage::Format_RGB32);
        layer.work.fill(0);
        layer.order.assign(std::size_t(size.width()) * std::size_t(size.height()), 0);
        layer.pictures = {QImage(), m_shown.outline, m_shown.shade};
        m_layers.push_back(std::move(layer));
        m_layerShown = int(m_layers.size()) - 1;
    }
    return m_layers[std::size_t(m_layerShown)];
}

// Calls on the same layer return the same time, because within a layer later pixels simply
// overwrite earlier ones. A new time is given only when colouring moves to another size's layer,
// so times order the layers' turns rather than single strokes. Once the newest time has reached
// kTime, the times are compacted first, so ++m_time stays within kTime.
quint16 PageColouring::nextTime()
{
    if (m_lastLayer == m_layerShown && m_time > 0)
        return m_time;
    if (m_time >= kTime)
        renumber();
    m_lastLayer = m_layerShown;
    return ++m_time;
}

void PageColouring::renumber()
{
    // The times still in use, closed up; only their order counts.
    std::vector<quint16> rank(std::size_t(kTime) + 1, 0);
    // Unmarked pixels set rank[0], which is ignored because the numbering starts at 1. Stamp bits
    // are kept through the renumbering.
    for (const Layer &layer : m_layers)
        for (const quint16 mark : layer.order)
            rank[mark & kTime] = 1;
    quint16 next = 0;
    // Maps the times in use onto 1..n in the same order: for example, times 5, 9 and 40 become 1,
    // 2 and 3, and m_time becomes 3.
    for (std::size_t t = 1; t < rank.size(); ++t)
        if (rank[t])
            rank[t] = ++next;
    // Every time still in use: the older half of them share times, pairwise.
    const bool full = next >= kTime;
    for (Layer &layer : m_layers)
        for (quint16 &mark : layer.order)
            if (mark & kTime) {
                quint16 time = rank[mark & kTime];
                if (full)
                    time = quint16((time + 1) / 2);
                mark = quint16((mark & kStamp) | time);
            }
    m_time = full ? quint16((next + 1) / 2) : next;
}

void PageColouring::record(const QImage &work, QRect area, bool stamp)
{
    if (stamp)
        take(work, area, true);
    else
        m_pending |= area; // taken in at the next settle: a press costs nothing more
}

void PageColouring::settle(const QImage &work)
{
    // When nothing is pending, the area is empty and take returns without comparing.
    take(work, m_pending, false);
    m_pending = QRect();
}

// Compares `work` with m_shown.work inside `area`. Each changed pixel is copied both into
// m_shown.work, so the next comparison starts from it, and into the shown size's layer, all under
// one mark for the whole call.
void PageColouring::take(const QImage &work, QRect area, bool stamp)
{
    // There is nothing to take when `work` has another size, when show has not run, or when `work`
    // still shares the pixels last shown (equal cache keys).
    if (work.size() != m_shown.work.size() || m_shown.work.isNull()
        || work.cacheKey() == m_shown.work.cacheKey())
        return;
    area = area.intersected(work.rect());
    if (area.isEmpty())
        return;
    const QImage now = rgb32(work);
    Layer *layer = nullptr;
    quint16 mark = 0;
    // left starts past the area and right before it, so the first changed pixel sets both; top
    // stays -1 until a row changes.
    int left = area.right() + 1, right = -1, top = -1, bottom = -1;
    const std::size_t span = std::size_t(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *n = reinterpret_cast<const QRgb *>(now.constScanLine(y));
        auto *was = reinterpret_cast<QRgb *>(m_shown.work.scanLine(y));
        // A row equal to what was shown is skipped with one memcmp before any pixel is looked at.
        if (std::memcmp(n + area.left(), was + area.left(), span) == 0)
            continue;
        QRgb *kept = nullptr;
        quint16 *marks = nullptr;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (n[x] == was[x] || sameRgb(n[x], was[x]))
                continue;
            // The layer and the time are fetched only at the first real change, so a call that
            // changes nothing neither adds a layer nor uses up a time.
            if (!layer) {
                layer = &layerShown();
                mark = quint16(nextTime() | (stamp ? kStamp : 0));
            }
            if (!kept) {
                kept = reinterpret_cast<QRgb *>(layer->work.scanLine(y));
                marks = layer->order.data() + std::size_t(y) * std::size_t(work.width());
            }
            was[x] = n[x];
            // Layer pixels are stored opaque, the form that encode writes and carry copies.
            kept[x] = n[x] | 0xFF000000;
            marks[x] = mark;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (kept) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    // marked grows by the bounding rectangle of this call's changes.
    if (layer)
        layer->marked |= QRect(QPoint(left, top), QPoint(right, bottom));
}

// Counts m_shown.work, every layer's pixels and marks, and a layer's outline and shading only when
// their cache key differs from the shown outline's.
qint64 PageColouring::memoryBytes() const
{
    // Pictures shared with the page on screen count once there.
    qint64 bytes = m_shown.work.sizeInBytes();
    for (const Layer &layer : m_layers) {
        bytes += layer.work.sizeInBytes() + qint64(layer.order.size() * sizeof(quint16));
        if (layer.pictures.outline.cacheKey() != m_shown.outline.cacheKey())
            bytes += layer.pictures.outline.sizeInBytes() + layer.pictures.shade.sizeInBytes();
    }
    return bytes;
}

QByteArray PageColouring::encode(const QImage &work)
{
    // Settling first puts any pending fills and strokes into the layers before they are packed.
    settle(work);
    // Tag, layer count, then each layer: width, height and runs of one mark
    // and one pixel (a count of 1 to 65535, the mark, the pixel, each
    // little-endian), runs never crossing a row's end. A pixel never
    // coloured is kept as 0, so the runs stay long.
    QByteArray bytes = kTag;
    // Scratch space for one little-endian number, or for one whole 8-byte run.
    uchar number[8];
    const auto put32 = [&](quint32 v) {
        qToLittleEndian<quint32>(v, number);
        bytes.append(reinterpret_cast<const char *>(number), 4);
    };
    put32(quint32(m_layers.size()));
    for (const Layer &layer : m_layers) {
        const int width = layer.work.width();
        put32(quint32(width));
        put32(quint32(layer.work.height()));
        for (int y = 0; y < layer.work.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(layer.work.constScanLine(y));
            const quint16 *marks = layer.order.data() + std::size_t(y) * std::size_t(width);
            // An unmarked pixel encodes as 0, whatever the layer holds there; a coloured one
            // encodes as opaque.
            const auto pixel = [&](int x) { return marks[x] ? row[x] | 0xFF000000 : 0u; };
            int x = 0;
            // For example, a 100-pixel row whose first 30 pixels were never coloured, and whose
            // other 70 share one mark and one colour, packs into two runs of 16 bytes in all.
            while (x < width) {
                int run = 1;
                while (x + run < width && run < 0xFFFF && marks[x + run] == marks[x]
                       && pixel(x + run) == pixel(x))
                    ++run;
                qToLittleEndian<quint16>(quint16(run), number);
                qToLittleEndian<quint16>(marks[x], number + 2);
                qToLittleEndian<quint32>(pixel(x), number + 4);
                bytes.append(reinterpret_cast<const char *>(number), 8);
                x += run;
            }
        }
    }
    return bytes;
}

// Rebuilds the layers only. m_shown stays empty and m_layerShown stays -1, so record and settle do
// nothing until show is called, and show makes each layer's pictures when it needs them.
std::optional<PageColouring> PageColouring::decode(const QByteArray &state)
{
    if (!state.startsWith(kTag))
        return std::nullopt;
    const auto *p = reinterpret_cast<const uchar *>(state.constData()) + kTag.size();
    const auto *end = reinterpret_cast<const uchar *>(state.constData()) + state.size();
    // Each read below is preceded by a check that enough bytes remain.
    if (end - p < 4)
        return std::nullopt;
    const quint32 count = qFromLittleEndian<quint32>(p);
    p += 4;
    if (count > kMostLayers)
        return std::nullopt;
    PageColouring colouring;
    for (quint32 i = 0; i < count; ++i) {
        if (end - p < 8)
            return std::nullopt;
        const quint32 width = qFromLittleEndian<quint32>(p);
        const quint32 height = qFromLittleEndian<quint32>(p + 4);
        p += 8;
        // A zero side, or more than 2^28 pixels in one layer, is refused before any allocation.
        if (width == 0 || height == 0 || quint64(width) * height > (quint64(1) << 28))
            return std::nullopt;
        Layer layer;
        layer.work = QImage(int(width), int(height), QImage::Format_RGB32);
        if (layer.work.isNull())
            return std::nullopt;
        // A second layer of the same size is refused, which keeps show's one-layer-per-size rule.
        for (const Layer &other : colouring.m_layers)
            if (other.work.size() == layer.work.size())
                return std::nullopt;
        layer.order.assign(std::size_t(width) * height, 0);
        for (quint32 y = 0; y < height; ++y) {
            auto *row = reinterpret_cast<QRgb *>(layer.work.scanLine(int(y)));
            quint16 *marks = layer.order.data() + std::size_t(y) * width;
            quint32 x = 0;
            while (x < width) {
                if (end - p < 8)
                    return std::nullopt;
                const quint32 run = qFromLittleEndian<quint16>(p);
                const quint16 mark = qFromLittleEndian<quint16>(p + 2);
                const QRgb pixel = qFromLittleEndian<quint32>(p + 4);
                p += 8;
                // A run must be non-empty and end within the row, and a non-zero mark must carry a
                // time, so a stamp bit on its own is refused.
                if (run == 0 || run > width - x || (mark != 0 && !(mark & kTime)))
                    return std::nullopt;
                std::fill(row + x, row + x + run, pixel);
                std::fill(marks + x, marks + x + run, mark);
                if (mark) {
                    // marked is built as the union of the coloured runs, and m_time becomes the
                    // newest time found.
                    layer.marked |= QRect(int(x), int(y), int(run), 1);
                    colouring.m_time = std::max<quint16>(colouring.m_time, mark & kTime);
                }
                x += run;
            }
        }
        colouring.m_layers.push_back(std::move(layer));
    }
    // Bytes left over after the last layer count as damage.
    if (p != end)
        return std::nullopt;
    return colouring;
}
