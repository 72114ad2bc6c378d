/*
 * Converts the page to 32-bit RGB, then runs the filler's black-and-white pass and border on that
 * copy.
 */
#include "PageOutline.h"

#include "Filler.h"

namespace PageOutline {

QImage make(const QImage &page)
{
    QImage out = page.convertToFormat(QImage::Format_RGB32);
    Filler filler;
    filler.MakeBW(out, 3);
    filler.MakeBorder(out);
    return out;
}

} // namespace PageOutline
