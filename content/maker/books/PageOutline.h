#pragma once
// The outline the program colours against, made from a page as the page
// loader makes it (at the page's own size): light pixels whitened by the
// engine's clean-up, then the engine's black frame.
#include <QImage>

namespace PageOutline {
QImage make(const QImage &page);
}
