#pragma once
// Every window keeps a registry of its controls in creation order: name,
// index (-1 outside a control array) and kind. Translation, icon overrides
// and the template export walk it; code finds controls by name and index.
//
//   auto &reg = ControlRegistry::of(this);
//   reg.add(new QPushButton(this), "cmdOK", ControlKind::PushButton);
//   reg.add(new QRadioButton(this), "rbSize", ControlKind::RadioButton, 1);
#include <QAction>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include <QMenuBar>

enum class ControlKind {
    StaticText,   // QLabel
    PushButton,   // QAbstractButton
    BevelButton,  // QAbstractButton (usually a QToolButton)
    CheckBox,     // QAbstractButton
    RadioButton,  // QAbstractButton
    GroupBox,     // QGroupBox
    TabPanel,     // QTabWidget
    Toolbar,      // QToolBar; its items are its actions, named by objectName
    TextField,
    TextArea,
    ListBox,
    ComboBox,
    UpDownArrows,
    ImageWell,
    Canvas,
    Rectangle,
    HTMLViewer,
    Other,
};

struct RegisteredControl {
    QString name;
    int index = -1;
    ControlKind kind = ControlKind::Other;
    QPointer<QWidget> widget;
};

// One place of a window that shows a caption or an icon, as the walker
// meets it.
struct ControlItem {
    enum class Type {
        Control,    // a registered control (tab panels and toolbars excepted)
        Panel,      // one panel of a registered tab panel
        ToolButton, // one button of a registered toolbar
        MenuItem,   // a top menu of the menu bar, or one of its direct items
    };
    Type type = Type::Control;
    const RegisteredControl *control = nullptr; // Control and Panel
    int panel = -1;                             // Panel: its number
    QAction *action = nullptr;                  // ToolButton and MenuItem

    // The item's key within its window: the control's name (with its array
    // index when 1 or more), the tab panel's name and panel number, or the
    // action's item name.
    QString key() const;
};

class ControlRegistry : public QObject {
    Q_OBJECT
public:
    // The registry of a window, made on first use (a child of the window).
    static ControlRegistry &of(QWidget *window);
    // The registry of a window, or nullptr when it has none.
    static const ControlRegistry *find(const QWidget *window);

    // Registers a control as the window creates it; sets its objectName.
    template <class W>
    W *add(W *widget, const QString &name, ControlKind kind, int index = -1)
    {
        addWidget(widget, name, kind, index);
        return widget;
    }
    void addWidget(QWidget *widget, const QString &name, ControlKind kind, int index = -1);

    // Controls in creation order (controls already destroyed are left out).
    std::vector<RegisteredControl> controls() const;
    // Look-up by name (letter case ignored) and index (-1 for a single control).
    QWidget *control(const QString &name, int index = -1) const;
    template <class W>
    W *control(const QString &name, int index = -1) const
    {
        return qobject_cast<W *>(control(name, index));
    }
    // The indices of a control array, in creation order.
    QList<int> indices(const QString &name) const;
    // A toolbar item of any registered toolbar, by name.
    QAction *toolItem(const QString &name) const;

    // The window's menu bar: the one set here, else a QMainWindow's menu bar
    // or a QMenuBar child of the window; nullptr when it has none.
    void setMenuBar(QMenuBar *menuBar) { m_menuBar = menuBar; }
    QMenuBar *menuBar() const;

    // Walks every item of the window in one fixed order: the registered
    // controls in creation order (a tab panel as its panels, a toolbar as its
    // buttons), then each top menu of the menu bar followed by its direct
    // items. Translation, the template export and icon overrides use it.
    void forEachItem(const std::function<void(const ControlItem &)> &visit) const;

    // Called first by the window translation, for windows that keep texts
    // set at run time across a change of language.
    std::function<void()> beforeTranslate;
    // Called last by the window translation, for windows that need to redo
    // something after their captions changed.
    std::function<void()> afterTranslate;

    QWidget *window() const { return qobject_cast<QWidget *>(parent()); }

private:
    explicit ControlRegistry(QWidget *window);
    std::vector<RegisteredControl> m_controls;
    QPointer<QMenuBar> m_menuBar;
};

namespace ControlItems {
// The name of a menu-bar or menu item: the action's objectName, else the
// objectName of the menu it opens.
QString itemName(const QAction *action);
// Toolbar items that are buttons (not separators or embedded widgets).
bool isToolButton(const QAction *action);
// The top-level items of a menu bar, and the direct items of one of them,
// named separators included (unnamed ones, which no design makes, left out).
QList<QAction *> topItems(const QMenuBar *menuBar);
QList<QAction *> childItems(const QAction *item);
} // namespace ControlItems
