/*
 * Helpers the shell's windows share to build picture and heading labels, to size and centre a
 * window, and to bring a window forward, plus the press handler of PressableLabel.
 */
#include "ShellWidgets.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace ShellWidgets {
QLabel *picture(QWidget *parent, const QImage *image, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    if (image && !image->isNull())
        label->setPixmap(QPixmap::fromImage(*image));
    return label;
}

QLabel *bannerHeading(QWidget *banner, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, banner);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(20);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The transparent background keeps the banner picture visible behind the heading.
    label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    return label;
}

void placeCentred(QWidget *window, int width, int height)
{
    window->resize(width, height);
    // With no primary screen, the window keeps its new size but is not moved.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void bringToFront(QWidget *window)
{
    if (!window)
        return;
    // The window is shown first, since raising and activating act on a visible window.
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace ShellWidgets

void PressableLabel::mousePressEvent(QMouseEvent *event)
{
    // The press is accepted so it does not pass on to the parent, and an unset onPress is skipped.
    event->accept();
    if (onPress)
        onPress();
}
