#pragma once
// The pictures of the page on screen, made from the page's bytes in memory:
// the working picture the child colours, the outline master (light pixels
// made pure white) and the shading copy, all three of one size, the page
// fitted into the canvas with its proportions kept and framed in black.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

#include <optional>

class Filler;

namespace PagePictures {

struct Page {
    QImage work;
    QImage outline;
    QImage shade;
};

// Decodes image-file bytes, also when line ends or blanks surround them;
// a null picture when they are not a picture.
QImage decode(const QByteArray &bytes);

// How hard isPicture looks. Quick reads only the file's header: its kind and
// its size, which must be one the decoder will allocate. Full decodes the
// picture as well, which costs some 10 ms for a 1600 x 1200 page.
enum class Check { Quick, Full };
// The one test of whether bytes are a picture the program can show, used for
// the pages of a book being opened, imported or made, and for a single image.
bool isPicture(const QByteArray &bytes, Check check = Check::Full);

// The page fitted into a canvas of this size, uncoloured: the working
// picture is the shading copy. nullopt when the page is null (bytes that are
// not a picture) or the canvas is empty.
std::optional<Page> fit(const QImage &page, QSize canvas, Filler &filler);
// The page scaled to exactly this size, as a fit that came to this size
// scales it, then cleaned and framed as a fit is.
std::optional<Page> atSize(const QImage &page, QSize size, Filler &filler);

// The pages of a book file in book order; nullopt when the bytes are not a
// book, hold no page, or a page is not a picture. Check::Quick looks at every
// page's header and decodes the first page only, the one shown at once;
// Check::Full decodes every page.
std::optional<QList<QByteArray>> bookPages(const QByteArray &book, Check check = Check::Quick);

} // namespace PagePictures
