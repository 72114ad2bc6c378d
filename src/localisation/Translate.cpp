/*
 * Applies a window's captions from the loaded language, and writes them out as a template, through
 * the window's ControlRegistry. translateForm looks up "<form>_CAPTION" and "<form>_<item key>"
 * through getCaption. It sets the texts on labels, buttons, group boxes, tab pages and actions
 * between the registry's beforeTranslate and afterTranslate calls. getLangXML walks the same items
 * the other way, writing one upper-case tag line for each shown text.
 */
#include "Languages.h"

#include "ControlRegistry.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace modLanguages {

QString plainTitle(QString text)
{
    // "A & B" becomes "A && B", which a group box shows as "A & B".
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

namespace {

// These four kinds are the ones that take their caption through QAbstractButton::setText.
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

// In a button, tab or menu caption a single "&" marks the mnemonic, as in
// the designed captions; labels and group titles show it as it stands.
void setShownText(const RegisteredControl &c, const QString &text)
{
    if (c.kind == ControlKind::StaticText) {
        if (auto *label = qobject_cast<QLabel *>(c.widget.data())) {
            // Plain text format shows a translated caption as typed, even when it holds markup.
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
        }
    } else if (takesCaption(c.kind)) {
        if (auto *button = qobject_cast<QAbstractButton *>(c.widget.data()))
            button->setText(text);
    } else if (c.kind == ControlKind::GroupBox) {
        if (auto *box = qobject_cast<QGroupBox *>(c.widget.data()))
            box->setTitle(plainTitle(text));
    }
}

QString templateLine(const QString &key, const QString &text)
{
    const QString upper = key.toUpper();
    // For key "frmMain_CAPTION" and text "Main" the line is
    // "<FRMMAIN_CAPTION>Main</FRMMAIN_CAPTION>\n". getCaption ignores letter case, so the
    // upper-case tag still matches.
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

    // The registry is looked up again after beforeTranslate and the title have run.
    const ControlRegistry *registry = ControlRegistry::find(window);
    // A window without a registry gets only its title translated, and afterTranslate is not run.
    if (!registry)
        return;
    const QString prefix = formName + QLatin1Char('_');
    registry->forEachItem([&](const ControlItem &item) {
        const QString text = getCaption(prefix + item.key());
        // An empty caption leaves the designed text in place, so a language file translates only
        // the keys it names.
        if (text.isEmpty())
            return;
        switch (item.type) {
        case ControlItem::Type::Control:
            setShownText(*item.control, text);
            break;
        case ControlItem::Type::Panel:
            // item.panel is the tab index on the tab widget.
            if (auto *tabs = qobject_cast<QTabWidget *>(item.control->widget.data()))
                tabs->setTabText(item.panel, text);
            break;
        case ControlItem::Type::ToolButton:
        case ControlItem::Type::MenuItem:
            item.action->setText(text);
            break;
        }
    });

    if (registry->afterTranslate)
        registry->afterTranslate();
}

QString getLangXML(QWidget *window, const QString &formName)
{
    if (!window)
        return {};
    // The title line is always written, even for an empty title.
    QString result = templateLine(formName + QStringLiteral("_CAPTION"), window->windowTitle());
    if (const ControlRegistry *registry = ControlRegistry::find(window)) {
        const QString prefix = formName + QLatin1Char('_');
        registry->forEachItem([&](const ControlItem &item) {
            switch (item.type) {
            case ControlItem::Type::Control:
                // Only controls that show a text have a line.
                if (const QString text = shownText(*item.control); !text.isEmpty())
                    result += templateLine(prefix + item.key(), text);
                break;
            case ControlItem::Type::Panel:
                if (auto *tabs = qobject_cast<QTabWidget *>(item.control->widget.data()))
                    result += templateLine(prefix + item.key(), tabs->tabText(item.panel));
                break;
            case ControlItem::Type::ToolButton:
            case ControlItem::Type::MenuItem:
                result += templateLine(prefix + item.key(), item.action->text());
                break;
            }
        });
    }
    // Every "&" is removed from the whole template, mnemonic marks and literal ones alike: "&Open"
    // is written as "Open".
    result.remove(QLatin1Char('&'));
    return result;
}
} // namespace modLanguages
