// The picture check on any bytes: the one size limit stays as the program
// set it whatever is read (a thumbnail included), a picture the full check
// accepts passes the quick one and decodes within the limit, and thumbnails
// stay within their bounds.
#include "BookThumbnail.h"
#include "PagePictures.h"
#include "PictureLimit.h"

#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

static void require(bool ok)
{
    if (!ok)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_pictures";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv); // picture plug-ins
    (void)app;
    static const bool ready = [] {
        PictureLimit::apply();
        return true;
    }();
    (void)ready;

    using PagePictures::Check;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool quick = PagePictures::isPicture(bytes, Check::Quick);
    const bool full = PagePictures::isPicture(bytes, Check::Full);
    const QImage page = PagePictures::decode(bytes);
    require(!full || quick);
    require(!full || !page.isNull());
    if (full)
        require(page.sizeInBytes() <= qint64(PictureLimit::kMegabytes) * 1024 * 1024);

    const QImage thumbnail = BookThumbnail::fromBytes(bytes);
    require(thumbnail.isNull() || std::max(thumbnail.width(), thumbnail.height()) <= BookThumbnail::kSide);
    const QByteArray png = BookThumbnail::pngFromBytes(bytes);
    if (!png.isEmpty()) {
        const QImage made = QImage::fromData(png, "PNG");
        require(!made.isNull() && std::max(made.width(), made.height()) <= BookThumbnail::kSide);
    }
    require(png.isEmpty() || !page.isNull());

    require(QImageReader::allocationLimit() == PictureLimit::kMegabytes);
    return 0;
}
