#include "MessageBoxes.h"

#include "Branding.h"

#include <QMessageBox>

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
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}
