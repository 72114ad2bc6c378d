#pragma once
// The pictures of the page on screen, made from the page's bytes in memory:
// the working picture the child colours, the outline master (light pixels
// made pure white) and the shading copy, all three of one size, the page
// fitted into the canvas with its proportions kept and framed in black.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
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

// The page fitted into a canvas of this size. `state` is the page's stored
// colouring ("" for none): it becomes the working picture, carried to the
// page's present size (see carry) when the canvas has changed since it was
// stored; `master` then receives the colouring at its own size with the
// page's outline and shading at that size (else it is left empty).
// nullopt when the page bytes are not a picture or the canvas is empty.
std::optional<Page> load(const QByteArray &pageBytes, const QByteArray &state, QSize canvas,
                         Filler &filler, Page *master = nullptr);
// The same with the colouring given as its master (a working picture at the
// size it was coloured at, with the page's outline and shading at that
// size): its own pixels when the sizes agree, else carried from it.
std::optional<Page> loadFromMaster(const QByteArray &pageBytes, const Page &master,
                                   QSize canvas, Filler &filler);

// Carries colouring from one size of a page to another, into to.work, pixel
// by pixel from the nearest pixel of `from` and never blended, so colours
// stay as they were coloured. Lines stay where to.outline has them, with
// to.shade's own greys: a line pixel keeps its value unless the matching
// pixel of `from` is a line that was tinted, and then takes the same tint;
// a white (fillable) pixel takes the colour of the nearest fillable pixel
// of `from`. What `from` holds uncoloured (its
// shading) shows as to.shade. With `unchanged`, a picture at from's size,
// only pixels of from.work that differ from it are carried; `area` (in
// to's pixels) limits the pixels written, the whole picture when empty.
void carry(const Page &from, Page &to, const QImage *unchanged = nullptr, QRect area = {});
// The pixels of `to` whose nearest pixel of `from` lies in `area` of `from`.
QRect mapArea(QRect area, QSize from, QSize to);

// The stored form of a page's colouring, kept in memory while the book is
// open: the pixels, losslessly packed. A state in any picture format (PNG)
// reads back as well.
QByteArray encodeState(const QImage &work);
// A stored state back as a picture; null when it is damaged.
QImage decodeState(const QByteArray &state);

// The pages of a book file in book order; nullopt when the bytes are not a
// book, hold no page, or a page is not a picture. Check::Quick looks at every
// page's header and decodes the first page only, the one shown at once;
// Check::Full decodes every page.
std::optional<QList<QByteArray>> bookPages(const QByteArray &book, Check check = Check::Quick);

} // namespace PagePictures
