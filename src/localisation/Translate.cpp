#include "Languages.h"

#include "ControlRegistry.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>

namespace modLanguages {

namespace {
// Key of a control: its name, and its index when it is 1 or more.
QString controlKey(const QString &formName, const RegisteredControl &c)
{
    QString key = formName + QLatin1Char('_') + c.name;
    if (c.index >= 1)
        key += QString::number(c.index);
    return key;
}

// Panel keys use the tab panel's name without its array index, both when
// translating and when exporting, so a translator's file always fits.
QString panelKey(const QString &formName, const RegisteredControl &c, int panel)
{
    return formName + QLatin1Char('_') + c.name + QString::number(panel);
}

// Language texts are plain: "&" must not turn into a keyboard mnemonic.
QString asPlainCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool takesCaption(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::BevelButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return true;
    default:
        return false;
    }
}

// The text a control shows, for the kinds that carry one.
QString shownText(const RegisteredControl &c)
{
    if (c.kind == ControlKind::StaticText) {
        if (auto *label = qobject_cast<QLabel *>(c.widget.data()))
            return label->text();
    } else if (takesCaption(c.kind)) {
        if (auto *button = qobject_cast<QAbstractButton *>(c.widget.data()))
            return button->text();
    } else if (c.kind == ControlKind::GroupBox) {
        if (auto *box = qobject_cast<QGroupBox *>(c.widget.data()))
            return box->title();
    }
    return {};
}

void setShownText(const RegisteredControl &c, const QString &text)
{
    if (c.kind == ControlKind::StaticText) {
        if (auto *label = qobject_cast<QLabel *>(c.widget.data())) {
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
        }
    } else if (takesCaption(c.kind)) {
        if (auto *button = qobject_cast<QAbstractButton *>(c.widget.data()))
            button->setText(asPlainCaption(text));
    } else if (c.kind == ControlKind::GroupBox) {
        if (auto *box = qobject_cast<QGroupBox *>(c.widget.data()))
            box->setTitle(asPlainCaption(text));
    }
}

QString templateLine(const QString &key, const QString &text)
{
    const QString upper = key.toUpper();
    return QLatin1Char('<') + upper + QLatin1Char('>') + text + QStringLiteral("</") + upper
        + QStringLiteral(">\n");
}
} // namespace

void translateForm(QWidget *window, const QString &formName)
{
    if (!window)
        return;
    if (const ControlRegistry *registry = ControlRegistry::find(window);
        registry && registry->beforeTranslate)
        registry->beforeTranslate();
    const QString title = getCaption(formName + QStringLiteral("_CAPTION"));
    if (!title.trimmed().isEmpty())
        window->setWindowTitle(title);

    const ControlRegistry *registry = ControlRegistry::find(window);
    if (!registry)
        return;
    const QString prefix = formName + QLatin1Char('_');

    for (const RegisteredControl &c : registry->controls()) {
        if (c.kind == ControlKind::TabPanel) {
            if (auto *tabs = qobject_cast<QTabWidget *>(c.widget.data()))
                for (int p = 0; p < tabs->count(); ++p) {
                    const QString text = getCaption(panelKey(formName, c, p));
                    if (!text.isEmpty())
                        tabs->setTabText(p, asPlainCaption(text));
                }
        } else if (c.kind == ControlKind::Toolbar) {
            if (auto *bar = qobject_cast<QToolBar *>(c.widget.data()))
                for (QAction *item : bar->actions()) {
                    if (!ControlItems::isToolButton(item))
                        continue;
                    const QString text = getCaption(prefix + item->objectName());
                    if (!text.isEmpty())
                        item->setText(asPlainCaption(text));
                }
        } else {
            const QString text = getCaption(controlKey(formName, c));
            if (!text.isEmpty())
                setShownText(c, text);
        }
    }

    for (QAction *menu : ControlItems::topItems(registry->menuBar())) {
        const QString text = getCaption(prefix + ControlItems::itemName(menu));
        if (!text.isEmpty())
            menu->setText(asPlainCaption(text));
        for (QAction *item : ControlItems::childItems(menu)) {
            const QString childText = getCaption(prefix + ControlItems::itemName(item));
            if (!childText.isEmpty())
                item->setText(asPlainCaption(childText));
        }
    }

    if (registry->afterTranslate)
        registry->afterTranslate();
}

QString getLangXML(QWidget *window, const QString &formName)
{
    if (!window)
        return {};
    QString result = templateLine(formName + QStringLiteral("_CAPTION"), window->windowTitle());
    const ControlRegistry *registry = ControlRegistry::find(window);
    if (registry) {
        const QString prefix = formName + QLatin1Char('_');
        for (const RegisteredControl &c : registry->controls()) {
            if (c.kind == ControlKind::TabPanel) {
                if (auto *tabs = qobject_cast<QTabWidget *>(c.widget.data()))
                    for (int p = 0; p < tabs->count(); ++p)
                        result += templateLine(panelKey(formName, c, p), tabs->tabText(p));
            } else if (c.kind == ControlKind::Toolbar) {
                if (auto *bar = qobject_cast<QToolBar *>(c.widget.data()))
                    for (QAction *item : bar->actions())
                        if (ControlItems::isToolButton(item))
                            result += templateLine(prefix + item->objectName(), item->text());
            } else {
                const QString text = shownText(c);
                if (!text.isEmpty())
                    result += templateLine(controlKey(formName, c), text);
            }
        }
        for (QAction *menu : ControlItems::topItems(registry->menuBar())) {
            result += templateLine(prefix + ControlItems::itemName(menu), menu->text());
            for (QAction *item : ControlItems::childItems(menu))
                result += templateLine(prefix + ControlItems::itemName(item), item->text());
        }
    }
    result.remove(QLatin1Char('&'));
    return result;
}
} // namespace modLanguages
