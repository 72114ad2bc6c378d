#include "Resources.h"
#include "ResourcesTesting.h"

#include "Folders.h"
#include "WholeFile.h"

#include <QDir>
#include <QPixmap>

#include <memory>

#ifdef CB_HAVE_CURSOR_RESOURCES
// Outside any namespace, as Q_INIT_RESOURCE needs: the cursors live in a
// static library, whose resource registration the linker would otherwise drop.
static void initCursorResources()
{
    Q_INIT_RESOURCE(cursors);
}
#endif

namespace Res {
namespace {

enum class Id : int {
#define CB_PICTURE(item, file) item,
#define CB_MASKED(item, file, maskItem) item,
#define CB_SOUND(item, file) item,
#define CB_TEXT(item, file) item,
#define CB_BOOK(item, file) item,
#define CB_CURSOR(item, number) item,
#include "ResourceItems.def"
#undef CB_PICTURE
#undef CB_MASKED
#undef CB_SOUND
#undef CB_TEXT
#undef CB_BOOK
#undef CB_CURSOR
    Count
};
constexpr int kCount = int(Id::Count);

struct Item {
    ItemInfo info;
    Id mask;   // a masked picture's mask item; Id::Count when none
};

constexpr Item kItems[] = {
#define CB_PICTURE(item, file) {{#item, Kind::Picture, file, nullptr, 0}, Id::Count},
#define CB_MASKED(item, file, maskItem) {{#item, Kind::MaskedPicture, file, #maskItem, 0}, Id::maskItem},
#define CB_SOUND(item, file) {{#item, Kind::Sound, file, nullptr, 0}, Id::Count},
#define CB_TEXT(item, file) {{#item, Kind::Text, file, nullptr, 0}, Id::Count},
#define CB_BOOK(item, file) {{#item, Kind::Text, file, nullptr, 0}, Id::Count},
#define CB_CURSOR(item, number) {{#item, Kind::Cursor, nullptr, nullptr, number}, Id::Count},
#include "ResourceItems.def"
#undef CB_PICTURE
#undef CB_MASKED
#undef CB_SOUND
#undef CB_TEXT
#undef CB_BOOK
#undef CB_CURSOR
};
static_assert(std::size(kItems) == kCount);

// A cursor's hot spot is the point that acts: the bucket's pouring lip, the
// crayon's tip, the stamp's centre. The images are 32 x 32.
struct HotSpot {
    int number;
    QPoint spot;
};
constexpr HotSpot kHotSpots[] = {
    {168, {16, 16}},  // stamp
    {169, {3, 28}},   // paint bucket
    {170, {2, 29}},   // crayon
};

// Texts first, then the note sounds, the built-in books and the cursors.
constexpr Id kReleaseOrder[] = {
    Id::HelpEN, Id::installagreement,
    Id::noteGb, Id::noteA, Id::noteAb, Id::noteB, Id::noteBb, Id::noteC, Id::noteC2,
    Id::noteD, Id::noteD2, Id::noteDb, Id::noteDb2, Id::noteE, Id::noteE2, Id::noteEb,
    Id::noteEb2, Id::noteF, Id::noteF2, Id::noteG, Id::noteB3, Id::noteG3, Id::noteA3,
    Id::CBCute, Id::CBInsects, Id::CBPeople, Id::CBScribbles, Id::CBSpace,
    Id::CBStainedglass, Id::CBSymmetry, Id::CBAngels, Id::CBAnimals, Id::CBButterflies,
    Id::CBDragons, Id::CBEverydayThings, Id::CBFlowers, Id::CBFooddrink, Id::CBGroovy,
    Id::XMLcursorStamp, Id::XMLcursorBucket, Id::XMLcursorCrayon,
};

// One cache per item; each accessor touches only its own.
struct Cache {
    std::unique_ptr<QImage> picture;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<QCursor> cursor;
    QByteArray text;     // permaText
    bool tried = false;  // sounds and texts: the one attempt of the run is made
};

Cache *caches()
{
    static Cache all[kCount];
    return all;
}

QString cursorFolder; // empty: the compiled resources

const Item &item(Id id) { return kItems[int(id)]; }

// The item's file in the Resources folder, or empty when there is no folder.
QString filePath(Id id)
{
    const QString folder = Folders::instance().resources();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QString::fromLatin1(item(id).info.file));
}

} // namespace

// Draws a mask picture into the picture's alpha channel at (0, 0), unscaled:
// black lets the picture through, white hides it. A transparent part of the
// mask picture leaves the mask as it was, as drawing it would.
void drawMask(QImage &picture, const QImage &maskPicture)
{
    const QImage mask = maskPicture.convertToFormat(QImage::Format_ARGB32);
    const int w = std::min(picture.width(), mask.width());
    const int h = std::min(picture.height(), mask.height());
    for (int y = 0; y < h; ++y) {
        QRgb *dst = reinterpret_cast<QRgb *>(picture.scanLine(y));
        const QRgb *src = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int cover = qAlpha(src[x]);
            const int drawn = 255 - qGray(src[x]);
            const int alpha = (drawn * cover + qAlpha(dst[x]) * (255 - cover) + 127) / 255;
            dst[x] = (dst[x] & RGB_MASK) | (QRgb(alpha) << 24);
        }
    }
}

namespace {

QImage *picture(Id id)
{
    Cache &cache = caches()[int(id)];
    if (cache.picture)
        return cache.picture.get();
    const QString path = filePath(id);
    if (path.isEmpty())
        return nullptr;
    QImage loaded;
    if (const auto bytes = WholeFile::read(path))
        loaded.loadFromData(*bytes);
    if (loaded.isNull())
        return nullptr;

    const Item &it = item(id);
    // One pixel layout for every user: ARGB32 where there is a mask (or the
    // file brings one), RGB32 otherwise.
    const bool masked = it.info.kind == Kind::MaskedPicture;
    const auto format = masked || loaded.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    cache.picture = std::make_unique<QImage>(loaded.convertToFormat(format));

    // The picture is cached before its mask is drawn, so the mask is drawn
    // only by the call that loaded it.
    if (masked) {
        if (const QImage *maskPicture = picture(it.mask))
            drawMask(*cache.picture, *maskPicture);
    }
    return cache.picture.get();
}

Sound *sound(Id id)
{
    Cache &cache = caches()[int(id)];
    if (!cache.tried) {
        cache.tried = true;
        const QString path = filePath(id);
        if (!path.isEmpty())
            cache.sound = Sound::load(path);
    }
    return cache.sound.get();
}

QByteArray text(Id id)
{
    Cache &cache = caches()[int(id)];
    if (!cache.tried) {
        cache.tried = true;
        const QString path = filePath(id);
        if (!path.isEmpty())
            cache.text = WholeFile::read(path).value_or(QByteArray()); // raw bytes: books hold pictures
    }
    return cache.text;
}

QCursor *cursor(Id id)
{
    Cache &cache = caches()[int(id)];
    if (cache.cursor)
        return cache.cursor.get();
    const int number = item(id).info.number;
    QString path;
    if (!cursorFolder.isEmpty()) {
        path = QDir(cursorFolder).filePath(QStringLiteral("%1.png").arg(number));
    } else {
#ifdef CB_HAVE_CURSOR_RESOURCES
        static const bool registered = (initCursorResources(), true);
        Q_UNUSED(registered);
#endif
        path = QStringLiteral(":/cursors/%1.png").arg(number);
    }
    const QPixmap image(path);
    if (image.isNull())
        return nullptr;
    const QPoint spot = cursorHotSpot(number);
    cache.cursor = std::make_unique<QCursor>(image, spot.x(), spot.y());
    return cache.cursor.get();
}

void release(Id id)
{
    Cache &cache = caches()[int(id)];
    cache.text.clear();
    cache.sound.reset();
    cache.cursor.reset();
}

} // namespace

#define CB_PICTURE(item, file) QImage *item() { return picture(Id::item); }
#define CB_MASKED(item, file, maskItem) QImage *item() { return picture(Id::item); }
#define CB_SOUND(item, file) Sound *item() { return sound(Id::item); }
#define CB_TEXT(item, file) QByteArray item() { return text(Id::item); }
#define CB_BOOK(item, file) QByteArray item() { return text(Id::item); }
#define CB_CURSOR(item, number) QCursor *item() { return cursor(Id::item); }
#include "ResourceItems.def"
#undef CB_PICTURE
#undef CB_MASKED
#undef CB_SOUND
#undef CB_TEXT
#undef CB_BOOK
#undef CB_CURSOR

std::span<const ItemInfo> items()
{
    static const auto infos = [] {
        std::vector<ItemInfo> all;
        for (const Item &it : kItems)
            all.push_back(it.info);
        return all;
    }();
    return infos;
}

QImage *pictureNamed(QByteArrayView name)
{
    for (int i = 0; i < kCount; ++i) {
        const ItemInfo &info = kItems[i].info;
        if ((info.kind == Kind::Picture || info.kind == Kind::MaskedPicture) && name == info.name)
            return picture(Id(i));
    }
    return nullptr;
}

std::vector<const ItemInfo *> releaseOrder()
{
    std::vector<const ItemInfo *> order;
    for (Id id : kReleaseOrder)
        order.push_back(&items()[int(id)]);
    return order;
}

void releaseAll()
{
    for (Id id : kReleaseOrder)
        release(id);
}

QPoint cursorHotSpot(int number)
{
    for (const HotSpot &h : kHotSpots) {
        if (h.number == number)
            return h.spot;
    }
    return {};
}

namespace testing {

void forgetEverything()
{
    for (int i = 0; i < kCount; ++i)
        caches()[i] = Cache{};
    cursorFolder.clear();
}

void setCursorFolder(const QString &folder)
{
    cursorFolder = folder;
}

} // namespace testing
} // namespace Res
