#include "Filler.h"
#include "Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

using Pixels::isWhite;
using Pixels::kRgbMask;
using Pixels::sameRgb;
constexpr QRgb kOpaque = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

inline bool isBlack(QRgb p)
{
    return (p & kRgbMask) == 0;
}

inline int red(QRgb c)
{
    return static_cast<int>((c >> 16) & 255);
}
inline int green(QRgb c)
{
    return static_cast<int>((c >> 8) & 255);
}
inline int blue(QRgb c)
{
    return static_cast<int>(c & 255);
}

// The layouts the engine works on directly: 0xAARRGGBB words, alpha not
// premultiplied. Any other layout, 32-bit ones included, is converted.
bool isNative(const QImage &img)
{
    return img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32;
}

QImage::Format nativeFormatFor(const QImage &img)
{
    return img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Makes a picture the engine is about to write native, in place, keeping its
// alpha channel. Called only once the call is sure to write, so a call that
// changes nothing leaves the picture's format as it was.
void makeWritable(QImage &img)
{
    if (!isNative(img))
        img.convertTo(nativeFormatFor(img));
}

// A native view of a picture the engine only reads (a shallow copy unless
// it has to be converted).
QImage readable32(const QImage &img)
{
    if (img.isNull() || isNative(img))
        return img;
    return img.convertToFormat(nativeFormatFor(img));
}

// One pixel as the engine would see it once the picture is native; the
// start tests read it before deciding whether to convert anything.
QRgb nativePixel(const QImage &img, int x, int y)
{
    if (isNative(img))
        return reinterpret_cast<const QRgb *>(img.constScanLine(y))[x];
    return readable32(img.copy(x, y, 1, 1)).pixel(0, 0);
}

// Runs work(native) on a native form of picture; work returns whether it
// wrote anything. A picture in another layout takes the native form only
// when something was written.
template <class Work>
void writeThrough(QImage &picture, Work work)
{
    if (picture.isNull())
        return;
    if (isNative(picture)) {
        work(picture);
        return;
    }
    QImage native = readable32(picture);
    if (work(native))
        picture = std::move(native);
}

// Multiply with one fixed colour through three 256-entry tables, channels
// pre-shifted: the per-pixel cost is three loads and two ORs.
class Shader {
public:
    explicit Shader(QRgb color)
    {
        const int r = red(color), g = green(color), b = blue(color);
        for (int c = 0; c < 256; ++c) {
            m_r[c] = static_cast<QRgb>(c * r / 255) << 16;
            m_g[c] = static_cast<QRgb>(c * g / 255) << 8;
            m_b[c] = static_cast<QRgb>(c * b / 255);
        }
    }
    QRgb operator()(QRgb c) const
    {
        return kOpaque | m_r[(c >> 16) & 255] | m_g[(c >> 8) & 255] | m_b[c & 255];
    }

private:
    QRgb m_r[256];
    QRgb m_g[256];
    QRgb m_b[256];
};

inline QRgb *row(uchar *bits, qsizetype stride, int y)
{
    return reinterpret_cast<QRgb *>(bits + stride * y);
}

inline const QRgb *row(const uchar *bits, qsizetype stride, int y)
{
    return reinterpret_cast<const QRgb *>(bits + stride * y);
}

inline void prefetch(const void *p)
{
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

} // namespace

Filler::Filler()
    : mFillStack(257)
{
}

void Filler::growStack()
{
    mFillStack.resize(std::max<std::size_t>(257, mFillStack.size() * 2));
}

void Filler::Documentation() {}

QRgb Filler::Multiply(QRgb c1, QRgb c2)
{
    // Integer division drops the fraction, as the rest of the program does.
    return static_cast<QRgb>(red(c1) * red(c2) / 255) << 16 | static_cast<QRgb>(green(c1) * green(c2) / 255) << 8
        | static_cast<QRgb>(blue(c1) * blue(c2) / 255);
}

bool Filler::WhileRange(QRgb c)
{
    return Add(c) > 200;
}

int Filler::Add(QRgb c)
{
    return red(c) + green(c) + blue(c);
}

int Filler::compareColors(QRgb c1, QRgb c2)
{
    return std::abs(red(c1) - red(c2)) + std::abs(green(c1) - green(c2)) + std::abs(blue(c1) - blue(c2));
}

// ---------------------------------------------------------------------------
// Paint bucket

void Filler::FillNew4(int x, int y, QRgb newColor, QRgb oldColor, QImage &target, const QImage &outline,
                      const QImage &shade, int bleed)
{
    mHeight = target.height();
    const int W = target.width();
    const int H = target.height();
    if (x < 0 || x >= W || y < 0 || y >= H)
        return;
    if (outline.size() != target.size() || shade.size() != target.size())
        return;
    if (!sameRgb(nativePixel(target, x, y), oldColor) || !isWhite(nativePixel(outline, x, y))
        || sameRgb(newColor, oldColor))
        return;
    mFillStackPtr = 0;
    makeWritable(target);
    // Take the writable surface first: if target shares its data with one of
    // the others, this is where it detaches.
    uchar *aBits = target.bits();
    const qsizetype aStride = target.bytesPerLine();
    const QImage outline32 = readable32(outline);
    const QImage shade32 = readable32(shade);
    const uchar *bBits = outline32.constBits();
    const qsizetype bStride = outline32.bytesPerLine();
    const uchar *cBits = shade32.constBits();
    const qsizetype cStride = shade32.bytesPerLine();

    const Shader shader(newColor);
    // Pages are mostly white or flat, so the last shade and its product are
    // kept at hand.
    QRgb lastC = row(cBits, cStride, y)[x];
    QRgb lastM = shader(lastC);
    auto shadeOf = [&](QRgb c) {
        if (!sameRgb(c, lastC)) {
            lastC = c;
            lastM = shader(c);
        }
        return lastM;
    };

    QRgb *A = nullptr;
    const QRgb *B = nullptr;
    const QRgb *C = nullptr;
    auto setRow = [&](int ry) {
        A = row(aBits, aStride, ry);
        B = row(bBits, bStride, ry);
        C = row(cBits, cStride, ry);
    };
    // Fillable and not yet holding its shaded colour.
    auto inside = [&](int px) { return isWhite(B[px]) && !sameRgb(A[px], shadeOf(C[px])); };
    auto colour = [&](int px) { A[px] = shadeOf(C[px]); };
    // px borders a run of the region, on its left (step -1) or right (+1).
    auto runEnd = [&](int px, int step) {
        if (isWhite(B[px]))
            return;
        colour(px);
        for (int i = 1; i <= bleed; ++i) {
            const int bx = px + step * i;
            if (bx < 0 || bx >= W)
                break;
            if (!isWhite(B[bx]))
                colour(bx);
        }
    };
    // Pixels of a segment that are not part of a run border the region
    // vertically: line pixels among them take their shaded colour.
    auto skip = [&](int px, int xEnd) {
        while (px <= xEnd && !inside(px)) {
            if (!isWhite(B[px]))
                colour(px);
            ++px;
        }
        return px;
    };
    auto rightRun = [&](int px) {
        while (px < W) {
#ifdef __SSE2__
            // Four pixels at a time while they are fillable, share the last
            // shade and none holds its colour yet: the common case on a page.
            {
                const __m128i rgb = _mm_set1_epi32(static_cast<int>(kRgbMask));
                const __m128i c0 = _mm_set1_epi32(static_cast<int>(lastC & kRgbMask));
                const __m128i m0 = _mm_set1_epi32(static_cast<int>(lastM & kRgbMask));
                const __m128i m = _mm_set1_epi32(static_cast<int>(lastM));
                while (px + 4 <= W) {
                    const __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(B + px)), rgb);
                    const __m128i c = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(C + px)), rgb);
                    const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(A + px)), rgb);
                    const __m128i go = _mm_andnot_si128(_mm_cmpeq_epi32(a, m0),
                                                        _mm_and_si128(_mm_cmpeq_epi32(b, rgb), _mm_cmpeq_epi32(c, c0)));
                    if (_mm_movemask_epi8(go) != 0xFFFF)
                        break;
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(A + px), m);
                    px += 4;
                }
                if (px >= W)
                    break;
            }
#endif
            if (!isWhite(B[px]))
                break;
            const QRgb m = shadeOf(C[px]);
            if (sameRgb(A[px], m))
                break;
            A[px] = m;
            ++px;
        }
        return px;
    };
    auto leftRun = [&](int px) {
        while (px >= 0) {
            if (!isWhite(B[px]))
                break;
            const QRgb m = shadeOf(C[px]);
            if (sameRgb(A[px], m))
                break;
            A[px] = m;
            --px;
        }
        return px;
    };

    // The seed belongs to the region even when it already holds its colour.
    setRow(y);
    colour(x);
    const int l = leftRun(x - 1);
    if (l >= 0)
        runEnd(l, -1);
    const int r = rightRun(x + 1);
    if (r < W)
        runEnd(r, +1);
    FillPush(y - 1, l + 1, r - 1, +1);
    FillPush(y + 1, l + 1, r - 1, -1);

    while (mFillStackPtr > 0) {
        int sy, x1, x2, dy;
        FillPop(sy, x1, x2, dy);
        setRow(sy);
        // The segment pushed onward from here is usually the next one popped:
        // fetch the rows two steps ahead now, so that narrow corridors do not
        // wait on memory at every row.
        const int ahead = sy - 2 * dy;
        if (ahead >= 0 && ahead < H) {
            const int cx = std::clamp(x1, 0, W - 1);
            prefetch(row(aBits, aStride, ahead) + cx);
            prefetch(row(bBits, bStride, ahead) + cx);
            prefetch(row(cBits, cStride, ahead) + cx);
        }
        int px = x1;
        int start;
        if (inside(px)) {
            const int left = leftRun(px);
            if (left >= 0)
                runEnd(left, -1);
            start = left + 1;
            if (start < x1)
                FillPush(sy + dy, start, x1 - 1, -dy);
            px = x1 + 1;
        } else {
            if (!isWhite(B[px]))
                colour(px);
            px = skip(px + 1, x2);
            if (px > x2)
                continue;
            runEnd(px - 1, -1);
            start = px;
        }
        for (;;) {
            px = rightRun(px);
            if (px < W)
                runEnd(px, +1);
            FillPush(sy - dy, start, px - 1, dy);
            if (px - 1 > x2)
                FillPush(sy + dy, x2 + 1, px - 1, -dy);
            px = skip(px + 1, x2);
            if (px > x2)
                break;
            runEnd(px - 1, -1);
            start = px;
        }
    }
}

// ---------------------------------------------------------------------------
// Crayon

void Filler::Paint(int x, int y, QRgb color, QImage &dest, const QImage &source, int radius)
{
    if (radius < 0 || dest.isNull() || source.size() != dest.size())
        return;
    const std::int64_t W = dest.width();
    const std::int64_t H = dest.height();
    const std::int64_t cx = x, cy = y, r = radius;
    const std::int64_t j0 = std::max<std::int64_t>(0, cy - r);
    const std::int64_t j1 = std::min<std::int64_t>(H - 1, cy + r);
    if (j0 > j1 || cx + r < 0 || cx - r >= W)
        return;
    const QImage source32 = readable32(source);
    const uchar *sBits = source32.constBits();
    const qsizetype sStride = source32.bytesPerLine();
    const Shader shader(color);
    const std::int64_t r2 = r * r;

    writeThrough(dest, [&](QImage &d32) {
        uchar *dBits = d32.bits();
        const qsizetype dStride = d32.bytesPerLine();
        bool wrote = false;
        for (std::int64_t j = j0; j <= j1; ++j) {
            const std::int64_t dy = j - cy;
            // Widest dx with dx^2 + dy^2 <= r^2.
            const std::int64_t rest = r2 - dy * dy;
            std::int64_t dx = static_cast<std::int64_t>(std::sqrt(static_cast<double>(rest)));
            while (dx * dx > rest)
                --dx;
            while ((dx + 1) * (dx + 1) <= rest)
                ++dx;
            const std::int64_t i0 = std::max<std::int64_t>(0, cx - dx);
            const std::int64_t i1 = std::min<std::int64_t>(W - 1, cx + dx);
            if (i0 > i1)
                continue;
            QRgb *d = row(dBits, dStride, static_cast<int>(j));
            const QRgb *s = row(sBits, sStride, static_cast<int>(j));
            for (std::int64_t i = i0; i <= i1; ++i)
                d[i] = shader(s[i]);
            wrote = true;
        }
        return wrote;
    });
}

// ---------------------------------------------------------------------------
// Outline clean-up and frame

void Filler::MakeBW(QImage &picture, int mode)
{
    if (mode < 0 || mode > 3)
        return;
    writeThrough(picture, [&](QImage &img) {
        const int W = img.width();
        const int H = img.height();
        uchar *bits = img.bits();
        const qsizetype stride = img.bytesPerLine();
        bool wrote = false;
        for (int y = 0; y < H; ++y) {
            QRgb *p = row(bits, stride, y);
            for (int x = 0; x < W; ++x) {
                const QRgb c = p[x];
                if (isWhite(c) || isBlack(c))
                    continue;
                const int s = Add(c);
                QRgb to = c;
                switch (mode) {
                case 0:
                    to = kBlack;
                    break;
                case 1:
                    to = kWhite;
                    break;
                case 2:
                    to = s <= 200 ? kBlack : kWhite;
                    break;
                default:
                    if (s >= 400)
                        to = kWhite;
                    break;
                }
                if (to != c) {
                    p[x] = to;
                    wrote = true;
                }
            }
        }
        return wrote;
    });
}

void Filler::MakeBorder(QImage &picture)
{
    if (picture.isNull())
        return;
    makeWritable(picture);
    const int W = picture.width();
    const int H = picture.height();
    uchar *bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    std::fill_n(row(bits, stride, 0), W, kBlack);
    std::fill_n(row(bits, stride, H - 1), W, kBlack);
    for (int y = 1; y < H - 1; ++y) {
        QRgb *p = row(bits, stride, y);
        p[0] = kBlack;
        p[W - 1] = kBlack;
    }
}

void Filler::removeBorder(QImage &picture)
{
    if (picture.isNull())
        return;
    makeWritable(picture);
    const int W = picture.width();
    const int H = picture.height();
    uchar *bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (int y = 0; y < H; ++y) {
        QRgb *p = row(bits, stride, y);
        // Row 0 keeps its pixels, even when it is also the last row.
        if (y == 1 || y == 2 || (y == H - 1 && y > 0)) {
            std::fill_n(p, W, kWhite);
        } else {
            p[0] = kWhite;
            p[W - 1] = kWhite;
        }
    }
}

// ---------------------------------------------------------------------------
// The segment walk and the fills built on it

void Filler::beginWalk(int width, int height)
{
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (mVisited.size() < n)
        mVisited.assign(n, 0);
    // A walk's marks are the values equal to its stamp, so nothing needs
    // clearing between walks unless the stamp wraps or the width changes the
    // meaning of every index.
    if (width != mVisitWidth || mVisitStamp == UINT32_MAX) {
        std::fill(mVisited.begin(), mVisited.end(), 0);
        mVisitStamp = 0;
        mVisitWidth = width;
    }
    ++mVisitStamp;
}

template <class Inside, class Visit>
void Filler::walk(int width, int x0, int y0, Inside insideTest, Visit visitPixel)
{
    std::uint32_t *marks = mVisited.data();
    const std::uint32_t stamp = mVisitStamp;
    auto inside = [&](int px, int py) {
        return marks[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + px] != stamp
            && insideTest(px, py);
    };
    auto visit = [&](int px, int py) {
        std::uint32_t &m = marks[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + px];
        m = stamp;
        if (!visitPixel(px, py))
            m = 0;
    };

    // A seed outside its own area colours nothing; a stack left over from
    // an earlier call is dropped.
    mFillStackPtr = 0;
    if (!insideTest(x0, y0))
        return;
    FillPush(y0, x0, x0, +1);
    FillPush(y0 + 1, x0, x0, -1);
    while (mFillStackPtr > 0) {
        int y, xLeft, xRight, dy;
        FillPop(y, xLeft, xRight, dy);
        int x = xLeft;
        while (x >= 0 && inside(x, y)) {
            visit(x, y);
            --x;
        }
        int start;
        if (x < xLeft) {
            start = x + 1;
            if (start < xLeft)
                FillPush(y + dy, start, xLeft - 1, -dy);
            x = xLeft + 1;
        } else {
            // The left run visited nothing: look for the first run further on.
            ++x;
            while (x <= xRight && !inside(x, y))
                ++x;
            if (x > xRight)
                continue;
            start = x;
        }
        for (;;) {
            while (x < width && inside(x, y)) {
                visit(x, y);
                ++x;
            }
            FillPush(y - dy, start, x - 1, dy);
            if (x > xRight + 1)
                FillPush(y + dy, xRight + 1, x - 1, -dy);
            ++x;
            while (x <= xRight && !inside(x, y))
                ++x;
            if (x > xRight)
                break;
            start = x;
        }
    }
}

void Filler::Fill(int x, int y, QRgb newColor, QRgb oldColor, QImage &picture, const QImage &boundary,
                  bool tint, bool speckle)
{
    std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> draw(1, 200);
    mHeight = picture.height();
    const int W = picture.width();
    const int H = picture.height();
    if (x < 0 || x >= W || y < 0 || y >= H || boundary.size() != picture.size())
        return;
    // The area is where the boundary holds oldColor: the seed must lie in it.
    const QRgb seedBound = nativePixel(boundary, x, y);
    if (!sameRgb(nativePixel(picture, x, y), oldColor) || !isWhite(seedBound)
        || !sameRgb(seedBound, oldColor) || sameRgb(newColor, oldColor))
        return;
    makeWritable(picture);
    uchar *pBits = picture.bits();
    const qsizetype pStride = picture.bytesPerLine();
    const QImage boundary32 = readable32(boundary);
    const uchar *bBits = boundary32.constBits();
    const qsizetype bStride = boundary32.bytesPerLine();
    auto pix = [&](int px, int py) -> QRgb & { return row(pBits, pStride, py)[px]; };
    auto bound = [&](int px, int py) { return row(bBits, bStride, py)[px]; };

    const QRgb fill = kOpaque | newColor;
    auto tintAt = [&](int px, int py) {
        if (px < 0 || px >= W || py < 0 || py >= H)
            return;
        if (!sameRgb(pix(px, py), oldColor))
            pix(px, py) = kOpaque | Multiply(bound(px, py), newColor);
    };
    beginWalk(W, H);
    walk(
        W, x, y, [&](int px, int py) { return sameRgb(bound(px, py), oldColor); },
        [&](int px, int py) {
            pix(px, py) = fill;
            if (tint) {
                tintAt(px, py - 1);
                tintAt(px, py + 1);
                tintAt(px + 1, py);
                tintAt(px - 1, py);
            }
            if (speckle && draw(generator) == 1) {
                // A speck is white again, so a later run may colour it again.
                pix(px, py) = kWhite;
                return false;
            }
            return true;
        });
}

void Filler::PaintFill(int x, int y, QRgb newColor, QRgb oldColor, QImage &picture, int radius)
{
    mHeight = picture.height();
    const int W = picture.width();
    const int H = picture.height();
    // A negative radius reaches no pixel, not even the seed.
    if (x < 0 || x >= W || y < 0 || y >= H || radius < 0
        || !sameRgb(nativePixel(picture, x, y), oldColor))
        return;
    makeWritable(picture);
    uchar *bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    const QRgb fill = kOpaque | newColor;
    beginWalk(W, H);
    walk(
        W, x, y, [&](int px, int py) { return sameRgb(row(bits, stride, py)[px], oldColor); },
        [&](int px, int py) {
            if (std::abs(px - x) + std::abs(py - y) <= radius)
                row(bits, stride, py)[px] = fill;
            return true;
        });
}

void Filler::FillWithTolerance(int x, int y, QRgb newColor, QRgb oldColor, int tolerance, QImage &picture)
{
    mHeight = picture.height();
    const int W = picture.width();
    const int H = picture.height();
    if (x < 0 || x >= W || y < 0 || y >= H)
        return;
    const int r0 = red(oldColor), g0 = green(oldColor), b0 = blue(oldColor);
    auto within = [&](QRgb p) {
        return std::abs(red(p) - r0) <= tolerance && std::abs(green(p) - g0) <= tolerance
            && std::abs(blue(p) - b0) <= tolerance;
    };
    if (!within(nativePixel(picture, x, y)))
        return;
    makeWritable(picture);
    uchar *bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    const QRgb fill = kOpaque | newColor;
    beginWalk(W, H);
    walk(
        W, x, y, [&](int px, int py) { return within(row(bits, stride, py)[px]); },
        [&](int px, int py) {
            row(bits, stride, py)[px] = fill;
            return true;
        });
}

// ---------------------------------------------------------------------------
// Line-end joining

void Filler::ConnectTheDots(QImage &picture)
{
    writeThrough(picture, [&](QImage &img) {
        const int W = img.width();
        const int H = img.height();
        uchar *bits = img.bits();
        const qsizetype stride = img.bytesPerLine();
        static constexpr int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
        static constexpr int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
        bool wrote = false;
        // Column by column, top to bottom, in place: a pixel painted black is
        // seen as black by every later step.
        for (int x = 1; x < W; ++x) {
            for (int y = 1; y < H; ++y) {
                if (!isBlack(row(bits, stride, y)[x]))
                    continue;
                int blacks = 0;
                QRgb *darkest = nullptr;
                int darkestSum = 0;
                for (int k = 0; k < 8; ++k) {
                    const int nx = x + kDx[k];
                    const int ny = y + kDy[k];
                    if (nx < 0 || nx >= W || ny < 0 || ny >= H)
                        continue;
                    QRgb &n = row(bits, stride, ny)[nx];
                    if (isBlack(n)) {
                        ++blacks;
                    } else if (!isWhite(n)) {
                        const int s = Add(n);
                        if (!darkest || s < darkestSum) {
                            darkest = &n;
                            darkestSum = s;
                        }
                    }
                }
                if (blacks <= 1 && darkest) {
                    *darkest = kBlack;
                    wrote = true;
                }
            }
        }
        return wrote;
    });
}
