#pragma once
// The small control kinds the main window is built from: a canvas (panels,
// previews, picture buttons), a coloured rectangle, an image well, a timer
// that sits among the controls, the toolbar, and the edge locks that keep
// controls at their distances from their parent's edges.
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRgb>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <functional>

class QPainter;

// The icon made from a shipped picture; an empty icon when it is missing.
QIcon resourceIcon(QImage *(*accessor)());

// Which edges of its parent a control keeps its distance to.
struct Locks {
    bool left = false, top = false, right = false, bottom = false;
};

// Locks are data: a control's locks may change at run time, and a control
// moved by code keeps its new distances. Each parent's size is remembered;
// when it changes by (dx, dy), a control locked right moves or stretches by
// dx, one locked bottom by dy.
class EdgeLockKeeper : public QObject {
public:
    explicit EdgeLockKeeper(QObject *owner) : QObject(owner) {}
    void set(QWidget *control, Locks locks);
    Locks get(const QWidget *control) const;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void follow(QWidget *parent);
    struct Entry {
        QPointer<QWidget> control;
        Locks locks;
    };
    // Keyed by QObject so a parent's children, which need not be widgets,
    // are looked up without a cast.
    QHash<const QObject *, Entry> m_locked;
    QHash<const QWidget *, QSize> m_parentSize;
};

// A control that reports presses: a press goes to onMouseDown (position
// relative to the control); when it returns true the press is taken and
// moves go to onMouseDrag until the button is released.
class PressWidget : public QWidget {
    Q_OBJECT
public:
    explicit PressWidget(QWidget *parent) : QWidget(parent) {}
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseDrag;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *) override { m_taken = false; }

private:
    bool m_taken = false;
};

// A drawing surface: draws its backdrop picture, then whatever onPaint draws.
class Canvas : public PressWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent, int index = -1);
    int index() const { return m_index; }
    void setBackdrop(const QImage &picture);
    const QImage &backdrop() const { return m_backdrop; }
    std::function<void(QPainter &g)> onPaint;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    QImage m_backdrop;
};

// A rectangle filled with one colour inside a 1-pixel black border.
class ColouredRect : public PressWidget {
    Q_OBJECT
public:
    explicit ColouredRect(QWidget *parent, int index = -1);
    int index() const { return m_index; }
    QRgb fillColor() const { return m_fill; }
    void setFillColor(QRgb colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    QRgb m_fill = 0;
};

// Shows one picture from its top-left corner.
class ImageWell : public PressWidget {
    Q_OBJECT
public:
    explicit ImageWell(QWidget *parent) : PressWidget(parent) {}
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

// A timer kept among a window's controls (never shown). Mode 0 is off,
// 1 fires once, 2 repeats.
class TimerControl : public QWidget {
    Q_OBJECT
public:
    explicit TimerControl(QWidget *parent);
    void setPeriod(int milliseconds) { m_timer.setInterval(milliseconds); }
    int period() const { return m_timer.interval(); }
    void setMode(int mode);
    int mode() const { return m_mode; }
    std::function<void()> onAction;

private:
    QTimer m_timer;
    int m_mode = 0;
};

// The main window's toolbar with its thirteen designed items, each an
// action named after the item; separators are actions too.
class Toolbar1 : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar1(QWidget *parent);
    // A new push button at the end, named and captioned.
    QAction *appendButton(const QString &name, const QString &caption, const QIcon &icon);
    QAction *item(const QString &name) const;
    std::function<void(QAction *item)> onAction;
    std::function<void()> onMouseEnter;

protected:
    void enterEvent(QEnterEvent *event) override;
};
