// The window's own control kinds: presses, drags and the timer's modes.
#include "MainControls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Drives the window's own control classes alone, without a main window: Canvas, EdgeLockKeeper and
// TimerControl. The mouse helper sends synthetic events straight to a widget, so no real input is
// involved. The canvas test records callbacks as strings. The lock test resizes a parent and reads
// the child's geometry. The timer test polls the event loop until a tick count or a time limit is
// reached.
void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons held)
{
    // held is the button state during the event. For a move, it is this state, not button, that
    // marks the move as a drag.
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

TEST(MainControlsTest, OnlyATakenPressDeliversDrags)
{
    const struct {
        const char *label;
        bool takes;
        Qt::MouseButton button;
        QStringList expected;
    } cases[] = {
        {"taken", true, Qt::LeftButton, {"down 5,6", "drag 7,8", "drag 9,9"}},
        {"refused", false, Qt::LeftButton, {"down 5,6"}},
        {"right button", true, Qt::RightButton, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // The canvas is built with index 3, which no event may change, as the final check shows.
        Canvas canvas(nullptr, 3);
        canvas.resize(50, 50);
        QStringList seen;
        canvas.onMouseDown = [&](int x, int y) {
            seen << QStringLiteral("down %1,%2").arg(x).arg(y);
            return c.takes;
        };
        canvas.onMouseDrag = [&](int x, int y) { seen << QStringLiteral("drag %1,%2").arg(x).arg(y); };
        // A right-button press reaches neither callback. A left press whose onMouseDown returns
        // false is seen, but no drags follow.
        mouse(&canvas, QEvent::MouseButtonPress, {5, 6}, c.button, c.button);
        mouse(&canvas, QEvent::MouseMove, {7, 8}, Qt::NoButton, c.button);
        mouse(&canvas, QEvent::MouseMove, {9, 9}, Qt::NoButton, c.button);
        mouse(&canvas, QEvent::MouseButtonRelease, {9, 9}, c.button, Qt::NoButton);
        // After the release, moves are not drags.
        mouse(&canvas, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(canvas.index(), 3);
    }
}

TEST(MainControlsTest, EdgeLocksStretchOrMoveWithTheParent)
{
    // The parent grows by 50 x 30. The third flag alone moves x from 10 to 60. The first and third
    // together stretch the width from 30 to 80. The fourth alone moves y from 20 to 50. All four
    // together stretch the child to 80 x 70.
    const struct {
        Locks locks;
        QRect after; // child at (10, 20, 30, 40) in a 100 x 100 parent grown to 150 x 130
    } cases[] = {
        {{false, false, false, false}, {10, 20, 30, 40}},
        {{true, true, false, false}, {10, 20, 30, 40}},
        {{false, true, true, false}, {60, 20, 30, 40}},
        {{true, false, true, false}, {10, 20, 80, 40}},
        {{false, false, false, true}, {10, 50, 30, 40}},
        {{true, true, true, true}, {10, 20, 80, 70}},
    };
    for (const auto &c : cases) {
        QWidget parent;
        parent.resize(100, 100);
        EdgeLockKeeper locks(&parent);
        auto *child = new QWidget(&parent);
        child->setGeometry(10, 20, 30, 40);
        locks.set(child, c.locks);
        // A child that is not a widget sits among the controls too.
        new QPropertyAnimation(child, "pos", &parent);
        parent.show();
        parent.resize(150, 130);
        EXPECT_EQ(child->geometry(), c.after);
        // Shrinking back must restore the designed geometry exactly, with no rounding drift.
        parent.resize(100, 100);
        EXPECT_EQ(child->geometry(), QRect(10, 20, 30, 40));
        // A parent resized while hidden brings its controls along when shown.
        parent.hide();
        parent.resize(150, 130);
        parent.show();
        EXPECT_EQ(child->geometry(), c.after);
    }
}

TEST(MainControlsTest, TimerModes)
{
    QWidget owner;
    TimerControl timer(&owner);
    // A 1 ms period keeps the waits short.
    timer.setPeriod(1);
    int ticks = 0;
    timer.onAction = [&] { ++ticks; };
    const auto waitFor = [&](int count, int limitMs = 2000) {
        QElapsedTimer clock;
        clock.start();
        while (ticks < count && clock.elapsed() < limitMs) {
            QApplication::processEvents();
            QThread::msleep(1);
        }
    };
    // Mode 1 fires once and then sets the mode back to 0.
    timer.setMode(1);
    waitFor(1);
    waitFor(2, 50); // a repeating shot would tick again within 50 ms
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer.mode(), 0); // a single shot switches itself off
    // Mode 2 repeats, so three ticks arrive within the two-second limit.
    timer.setMode(2);
    waitFor(3);
    EXPECT_GE(ticks, 3);
    timer.setMode(0);
    EXPECT_EQ(timer.mode(), 0);
}
