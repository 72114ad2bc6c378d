/*
 * Implements the small controls the main window uses, and the keeper that moves locked controls
 * when their parent is resized. EdgeLockKeeper stores each control's locks and watches each
 * parent's resize events through an event filter, measuring every resize against the parent size
 * it last recorded. PressWidget sends left-button presses to onMouseDown, and sends later
 * left-button moves to onMouseDrag only while a press has been taken. Canvas, ColouredRect and
 * ImageWell paint on top of PressWidget. TimerControl drives a QTimer through a mode number, and
 * Toolbar1 builds its fixed items and forwards triggered actions and mouse entry to callbacks.
 */
#include "MainControls.h"

#include "Resources.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

// ---- Edge locks ----------------------------------------------------------------

void EdgeLockKeeper::set(QWidget *control, Locks locks)
{
    // insert replaces any earlier entry, so calling set again only changes the locks; if the
    // control is deleted, the stored QPointer goes null and the filter skips it.
    m_locked.insert(control, Entry{control, locks});
    // Only the parent at the time of the call is followed. A control moved to another parent is
    // adjusted only when that parent is followed too, because the filter compares parentWidget
    // with the watched widget.
    if (QWidget *parent = control->parentWidget())
        follow(parent);
}

Locks EdgeLockKeeper::get(const QWidget *control) const
{
    // A control that was never set reports all four locks as false.
    auto it = m_locked.find(control);
    return it == m_locked.end() ? Locks{} : it->locks;
}

void EdgeLockKeeper::follow(QWidget *parent)
{
    // Each parent is followed once, so its recorded size is not reset by a second locked child.
    if (m_parentSize.contains(parent))
        return;
    m_parentSize.insert(parent, parent->size());
    parent->installEventFilter(this);
    // Dropping the entry on destruction stops a new widget created at the same address from
    // inheriting a stale size.
    connect(parent, &QObject::destroyed, this, [this, parent] { m_parentSize.remove(parent); });
}

bool EdgeLockKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes are handled, and the filter always returns false so the parent still gets every
    // event.
    if (event->type() != QEvent::Resize)
        return false;
    auto *parent = static_cast<QWidget *>(watched);
    // With no recorded size, the current size is used, so dx and dy are zero and nothing moves.
    const QSize old = m_parentSize.value(parent, parent->size());
    const QSize now = parent->size();
    m_parentSize.insert(parent, now);
    const int dx = now.width() - old.width();
    const int dy = now.height() - old.height();
    // For example, a parent growing from 800x600 to 900x650 gives dx=100 and dy=50.
    if (dx == 0 && dy == 0)
        return false;
    // Only direct children of this parent that have an entry are adjusted.
    for (const QObject *child : parent->children()) {
        auto it = m_locked.constFind(child);
        if (it == m_locked.constEnd() || !it->control || it->control->parentWidget() != parent)
            continue;
        const Locks l = it->locks;
        QRect r = it->control->geometry();
        // With dx=100, a control locked left and right grows from width 200 to 300. A control
        // locked only right moves from left 500 to 600, keeping its distance to the right edge.
        // Without a right lock it stays where it is.
        if (l.right) {
            if (l.left)
                r.setWidth(r.width() + dx);
            else
                r.moveLeft(r.left() + dx);
        }
        if (l.bottom) {
            if (l.top)
                r.setHeight(r.height() + dy);
            else
                r.moveTop(r.top() + dy);
        }
        it->control->setGeometry(r);
    }
    return false;
}

// ---- Presses ----------------------------------------------------------------------

void PressWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // With no handler the press is never taken, so no drag follows.
    m_taken = onMouseDown && onMouseDown(p.x(), p.y());
}

void PressWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_taken || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->position().toPoint();
    if (onMouseDrag)
        onMouseDrag(p.x(), p.y());
}

// ---- Canvas, rectangle, image well ------------------------------------------------

Canvas::Canvas(QWidget *parent, int index) : PressWidget(parent), m_index(index)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QImage &picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // The backdrop is drawn unscaled at the top-left, and onPaint then draws over it with the same
    // painter.
    if (!m_backdrop.isNull())
        g.drawImage(0, 0, m_backdrop);
    if (onPaint)
        onPaint(g);
}

ColouredRect::ColouredRect(QWidget *parent, int index) : PressWidget(parent), m_index(index) {}

void ColouredRect::setFillColor(QRgb colour)
{
    // The alpha byte is dropped, so fillColor() returns plain 0xRRGGBB.
    m_fill = colour & 0xFFFFFF;
    update();
}

void ColouredRect::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // The black fill shows only as a 1-pixel border, because the fill colour covers the rectangle
    // inset by one pixel on each side.
    g.fillRect(rect(), Qt::black);
    g.fillRect(rect().adjusted(1, 1, -1, -1), QColor(m_fill));
}

void ImageWell::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void ImageWell::paintEvent(QPaintEvent *)
{
    // A null picture paints nothing, so whatever is behind the well shows through.
    if (m_picture.isNull())
        return;
    QPainter g(this);
    g.drawImage(0, 0, m_picture);
}

// ---- Timer ------------------------------------------------------------------------

TimerControl::TimerControl(QWidget *parent) : QWidget(parent)
{
    hide();
    m_timer.callOnTimeout([this] {
        // A one-shot timer sets its mode back to 0 before onAction runs, so the handler sees mode
        // 0 and may start it again.
        if (m_mode == 1)
            setMode(0);
        if (onAction)
            onAction();
    });
}

void TimerControl::setMode(int mode)
{
    m_mode = mode;
    if (mode == 0) {
        m_timer.stop();
    } else {
        // Any mode other than 0 and 1 repeats, and each call restarts the interval from now.
        m_timer.setSingleShot(mode == 1);
        m_timer.start();
    }
}

// ---- Toolbar ----------------------------------------------------------------------

QIcon resourceIcon(QImage *(*accessor)())
{
    QImage *picture = accessor ? accessor() : nullptr;
    // A null accessor, or a missing or null picture, gives an empty icon.
    return picture && !picture->isNull() ? QIcon(QPixmap::fromImage(*picture)) : QIcon();
}

Toolbar1::Toolbar1(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setContextMenuPolicy(Qt::PreventContextMenu);

    struct Item {
        const char *name;
        const char *caption;
        QImage *(*icon)();
    };
    // Separators get a name too, so item() can find them.
    const auto separator = [this](const char *name) {
        QAction *s = addSeparator();
        s->setObjectName(QString::fromLatin1(name));
        s->setText(QStringLiteral("Untitled"));
    };
    const auto button = [this](const Item &i) {
        appendButton(QString::fromLatin1(i.name), QString::fromUtf8(i.caption),
                     resourceIcon(i.icon));
    };
    button({"tiBack", "Back", &Res::v_1_07091});
    button({"tiForward", "Forward", &Res::v_1_0801});
    separator("ToolItem1");
    button({"tiColors", "Colors", &Res::ColorWheel});
    button({"tiBucket", "Bucket", &Res::paintbucket32});
    button({"tiCrayon", "Crayon", &Res::crayonbox32});
    button({"tiStamps", "Stamps", &Res::size2});
    button({"tiSongs", "Songs", &Res::v_1_1007});
    separator("ToolItem3");
    button({"tiClear", "Clear", &Res::v_1_09071});
    button({"tiOpen", "Open Zevu", &Res::v_1_0201});
    // The opening replaces this caption with the website's, or removes it.
    button({"tbWebsite", "Visit our website", &Res::v_1_03081});
    // The last item has no caption and no icon; resourceIcon(nullptr) returns an empty icon.
    button({"ToolItem2", "", nullptr});

    connect(this, &QToolBar::actionTriggered, this, [this](QAction *item) {
        if (onAction)
            onAction(item);
    });
}

QAction *Toolbar1::appendButton(const QString &name, const QString &caption, const QIcon &icon)
{
    auto *item = new QAction(icon, caption, this);
    item->setObjectName(name);
    item->setEnabled(true);
    addAction(item);
    return item;
}

QAction *Toolbar1::item(const QString &name) const
{
    // Returns the first action with this name, or nullptr when there is none.
    for (QAction *a : actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void Toolbar1::enterEvent(QEnterEvent *event)
{
    QToolBar::enterEvent(event);
    if (onMouseEnter)
        onMouseEnter();
}
