/*
 * Inks tiny white areas by building the page's outline, labelling its white regions, and blacking
 * out each region of at most maxPixels pixels.
 */
#include "PageTidy.h"

#include "BookCheck.h"
#include "PageOutline.h"

namespace PageTidy {

void inkSpecks(Draw::Page &pg, int maxPixels)
{
    pg.pixels([maxPixels](QImage &image) {
        const QImage outline = PageOutline::make(image);
        const int w = outline.width(), h = outline.height();
        const auto areas = BookCheck::label(BookCheck::whiteMask(outline), w, h);
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Label 0 is skipped, so only pixels inside a labelled white area can be inked.
                const int a = areas.label[size_t(y) * w + x];
                if (a && areas.sizes[a] <= maxPixels) row[x] = qRgb(0, 0, 0);
            }
        }
    });
}

} // namespace PageTidy
