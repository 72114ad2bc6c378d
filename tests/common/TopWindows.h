#pragma once
// Deletes every window of the run (hidden ones too), so the next test or
// benchmark iteration starts as a new program would.
#include <QApplication>
#include <QPointer>
#include <QWidget>

inline void deleteAllWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows.append(w);
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    QApplication::processEvents();
}
