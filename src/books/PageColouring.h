#pragma once
// The child's colouring of one page, kept at every size of the page it was
// coloured at: one layer per size, each pixel of a layer marked with when it
// was coloured and whether a stamp made it. At any size each pixel shows the
// layer that coloured it last, so colouring comes back pixel for pixel at the
// size where it was made, however often the window changes size or the page
// is turned, and every other size shows it sharp, never blended.
#include "PagePictures.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class Filler;

class PageColouring {
public:
    // Nothing coloured at any size.
    bool isEmpty() const { return m_layers.empty(); }

    // Makes page.work for the page's outline and shading at their size. A
    // pixel coloured last at this size is its own pixel as coloured; one
    // coloured last at another size takes the nearest pixel of that size,
    // never blended, on this size's lines with this size's greys, a stamp's
    // pixels as they are (a line the stamp covered stays covered); a pixel no
    // size coloured is the page's shading. `original` is the page as decoded,
    // from which the pictures of other sizes are made when needed. Later
    // records compare against the picture made here.
    void show(PagePictures::Page &page, const QImage &original, Filler &filler);

    // Takes in what the tools changed in `work`, the picture the last show
    // made, within `area`: those pixels become colouring of the size shown,
    // newer than any before; `stamp` when a stamp made them. Fills and
    // strokes are compared with what was shown only at the next settle, so
    // a press costs no more than itself; a stamp is taken in at once, and
    // wants a settle before it is drawn, so that it is told from them.
    void record(const QImage &work, QRect area, bool stamp);
    // Takes in the fills and strokes recorded since the last settle.
    void settle(const QImage &work);

    // The colouring, with `work` settled, packed for keeping while the page
    // is off screen: every layer's pixels and marks in runs, losslessly.
    QByteArray encode(const QImage &work);
    // A packed colouring back; nullopt when the bytes are damaged.
    static std::optional<PageColouring> decode(const QByteArray &state);

    // The bytes of pixels it holds (layers, their marks and pictures, and
    // the picture records compare against), for measuring.
    qint64 memoryBytes() const;

private:
    struct Layer {
        QImage work;                 // RGB32; meaningful where `order` is not 0
        std::vector<quint16> order;  // per pixel: kStamp | time, 0 when never coloured here
        QRect marked;                // holds every coloured pixel
        PagePictures::Page pictures; // outline and shading at this size, made when needed
    };
    static constexpr quint16 kStamp = 0x8000;
    static constexpr quint16 kTime = 0x7FFF;

    void take(const QImage &work, QRect area, bool stamp);
    Layer &layerShown();
    quint16 nextTime();
    void renumber();
    static void carry(const Layer &from, const PagePictures::Page &to, QImage &out,
                      std::vector<quint16> &best);

    std::vector<Layer> m_layers;
    PagePictures::Page m_shown; // the pictures of the size shown, work as last recorded
    int m_layerShown = -1;      // the layer of that size; -1 until coloured there
    int m_lastLayer = -1;       // the layer coloured last
    quint16 m_time = 0;         // the newest time given
    QRect m_pending;            // where fills and strokes wait to be taken in
};
