#include "MessageBoxes.h"

#include "Branding.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
MessageBoxes *g_current = nullptr;
}

MessageBoxes &MessageBoxes::current()
{
    static QtMessageBoxes real;
    return g_current ? *g_current : real;
}

void MessageBoxes::setCurrent(MessageBoxes *boxes)
{
    g_current = boxes;
}

QString MessageBoxes::titleOf(const QString &title)
{
    return title.isEmpty() ? modMorvane::mvProgName : title;
}

void MessageBoxes::fitTitle(QMessageBox &box)
{
    // QMessageBox sizes itself to its text and ignores a minimum width; a
    // spacer across its grid is the one width it keeps. The title bar's font
    // is the window manager's: take the bold application font as its measure,
    // and leave room for the window icon and three title-bar buttons.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont font = QApplication::font();
    font.setBold(true);
    const int titleBar = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 160;
    grid->addItem(new QSpacerItem(titleBar, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

MessageBoxes::Answer QtMessageBoxes::show(const QString &text, Buttons buttons,
                                          const QString &title)
{
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(titleOf(title));
    if (buttons == Buttons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    fitTitle(box);
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}
