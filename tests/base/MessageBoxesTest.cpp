/*
 * Checks how QtMessageBoxes::show titles its box. An empty title gives the product's name, and the
 * box is at least as wide as its title in bold plus 100 pixels. Because show waits in a modal
 * loop, each case first queues a zero-delay timer. The timer reads the active modal box, records
 * what the test needs and accepts the box so that show returns. The tests call
 * modDoMorvane::doMorvane() first and modMorvane::resetDefaults() at the end.
 */
#include "QStringPrinter.h"
#include "Branding.h"
#include "MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

TEST(MessageBoxes, ABoxWithoutATitleShowsTheProductsName)
{
    modDoMorvane::doMorvane();
    const struct {
        QString given, shown;
    } cases[] = {{"", "ZVK Zirudave Zevu"}, {"Proxy", "Proxy"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        QString shown = "(no box)";
        // Reads the box while it waits for its answer, then answers it.
        QTimer::singleShot(0, [&] {
            // If no modal box is active when the timer fires, nothing is recorded and the "(no
            // box)" placeholder makes the comparison fail.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->windowTitle();
                box->accept();
            }
        });
        QtMessageBoxes().show("Hello", MessageBoxes::Buttons::Ok, c.given);
        EXPECT_EQ(shown.toStdString(), c.shown.toStdString());
    }
    modMorvane::resetDefaults();
}

TEST(MessageBoxes, AShortBoxIsWideEnoughForItsTitle)
{
    modDoMorvane::doMorvane();
    // The empty title checks the width against the substituted product name; the long one checks
    // it against a caller's own title.
    for (const QString &title : {QString(), QStringLiteral("Proxy settings for the colouring book")}) {
        SCOPED_TRACE(title.toStdString());
        int boxWidth = 0;
        QString shown;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxWidth = box->width();
                shown = box->windowTitle();
                box->accept();
            }
        });
        QtMessageBoxes().show("Done.", MessageBoxes::Buttons::Ok, title);
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The title bar also holds the window's icon and its buttons.
        EXPECT_GE(boxWidth, QFontMetrics(bold).horizontalAdvance(shown) + 100) << shown.toStdString();
    }
    modMorvane::resetDefaults();
}
