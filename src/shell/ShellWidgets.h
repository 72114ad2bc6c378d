#pragma once
// Small pieces the shell's windows share: a picture shown in a fixed place,
// a text that reacts to a press, the banner heading in large type, and the
// single-instance accessor of a window.
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <functional>

namespace ShellWidgets {
// A label showing picture (none when it is null), centred in geometry.
QLabel *picture(QWidget *parent, const QImage *image, const QRect &geometry);
// The large one-line heading written over a banner picture.
QLabel *bannerHeading(QWidget *banner, const QString &text, const QRect &geometry);
// Gives a window its designed size and centres it on the main screen.
void placeCentred(QWidget *window, int width, int height);
// Brings a window to the front, showing it when hidden.
void bringToFront(QWidget *window);

// The window held in slot, made by create() and opened when there is none.
// A window that deletes itself when closed is made afresh by the next call.
template <class W, class Make>
W *single(QPointer<W> &slot, Make create)
{
    if (!slot) {
        slot = create();
        slot->eventOpen();
    }
    return slot.data();
}
} // namespace ShellWidgets

// A static text that runs onPress when the mouse is pressed anywhere on it.
class PressableLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onPress;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
