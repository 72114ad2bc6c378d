/*
 * Sends message boxes through a replaceable MessageBoxes. The default shows a modal QMessageBox
 * with plain text and either Ok alone or Ok and Cancel.
 */
#include "MessageBoxes.h"

#include <QMessageBox>

namespace {
MessageBoxes *g_current = nullptr;
}

MessageBoxes &MessageBoxes::current()
{
    static QtMessageBoxes real;
    // Until a replacement is set, or after null is set, the real one is used; it is made on the
    // first call.
    return g_current ? *g_current : real;
}

void MessageBoxes::setCurrent(MessageBoxes *boxes)
{
    g_current = boxes;
}

MessageBoxes::Answer QtMessageBoxes::show(const QString &text, Buttons buttons,
                                          const QString &title)
{
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (!title.isEmpty())
        box.setWindowTitle(title);
    if (buttons == Buttons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Any result other than Ok counts as Cancel.
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}
