#pragma once
// The outline the program colours against, made from a page as the page
// loader makes it: light pixels whitened, a black frame.
#include <QImage>

namespace PageOutline {
QImage make(const QImage &page);
}
