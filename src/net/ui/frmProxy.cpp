/*
 * Builds and runs the "Connection Settings" window: a proxy-mode radio group, the manual proxy
 * fields, and a connection test that fetches a URL and shows its log and page. Controls are
 * created at fixed design coordinates through place() and registered in ControlRegistry under
 * their names. instance() keeps one window alive through a QPointer, and Event_Open then
 * translates it, hooks ProxyPassword::changed and checks the stored mode's button. Each user edit
 * writes its value straight to the preference store, except the password, which goes to
 * ProxyPassword::set. resizeEvent stretches the two group boxes and keeps the Go button at the
 * right edge.
 */
#include "frmProxy.h"

#include "ControlRegistry.h"
#include "Fetch.h"
#include "Languages.h"
#include "ProxySettings.h"
#include "Tallowin.h"
#include "UsefulFunctions.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>

namespace {
// The designed size; resizeEvent measures growth from it.
constexpr int kDesignWidth = 666, kDesignHeight = 416;
// Designed places of the controls that follow the window's edges.
const QRect kGrpProxy(20, 14, 300, 382);
// These rectangles are in window coordinates and are used both when building the window and when
// resizing it.
const QRect kGrpTest(332, 17, 314, 379);
const QRect kCmdGO(594, 37, 33, 22);

// Places a control given in window coordinates inside its parent, whose
// window position is origin.
template <class W>
W *place(W *widget, QPoint origin, int left, int top, int width, int height)
{
    // Example: a label at window (350, 38) inside grpTest, whose window position is (332, 17),
    // gets geometry (18, 21).
    widget->setGeometry(left - origin.x(), top - origin.y(), width, height);
    return widget;
}

QLabel *rightLabel(QLabel *label)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The test page, always a whole HTML document; any other reply (error
// texts too) is shown as text. The viewer lays a page out at once, on the
// event thread, and a server's page may be anything (a few tables within
// tables take it minutes): one past the bounds Help keeps to is shown as
// text as well, as much of it as those bounds allow.
QString testPage(const QString &reply)
{
    using modLanguages::detail::helpPageExcess;
    // The reply is passed through unchanged only when it holds "<html>" in any letter case and
    // helpPageExcess reports nothing.
    if (reply.contains(QLatin1String("<html>"), Qt::CaseInsensitive) && helpPageExcess(reply).isEmpty())
        return reply;
    // Escaping makes markup in the reply appear as literal text.
    const auto asText = [](QStringView text) {
        return QStringLiteral("<html><body>") + text.toString().toHtmlEscaped()
            + QStringLiteral("</body></html>");
    };
    // The text is first cut to the character bound, then shrunk further while the escaped page is
    // still too large.
    QStringView text = QStringView(reply).left(modLanguages::detail::kHelpPageBounds.characters);
    QString page = asText(text);
    while (!text.isEmpty() && !helpPageExcess(page).isEmpty()) {
        // Each round drops half the text plus one character, so the loop ends even on a single
        // character: 1000 characters become 499, then 249, and so on.
        text.chop(text.size() / 2 + 1);
        page = asText(text);
    }
    return page;
}
} // namespace

// The QPointer becomes null when the window is deleted on close, so instance() then builds a new
// one.
QPointer<frmProxy> frmProxy::s_instance;

UpDownArrows::UpDownArrows(QWidget *parent) : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::up);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::down);
}

void UpDownArrows::resizeEvent(QResizeEvent *)
{
    // With an odd height the extra pixel goes to the down button: a height of 23 gives 11 and 12.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

frmProxy *frmProxy::instance()
{
    if (!s_instance) {
        // Known before the open handler runs, so a reference made while it
        // runs finds this window.
        s_instance = new frmProxy;
        s_instance->Event_Open();
    }
    return s_instance;
}

bool frmProxy::exists()
{
    return !s_instance.isNull();
}

frmProxy::~frmProxy()
{
    // The handler installed in Event_Open captures this window, so it is cleared before the window
    // goes away.
    ProxyPassword::changed = nullptr;
}

frmProxy::frmProxy() : QWidget(nullptr, Qt::Window)
{
    // Closing deletes the window, which also clears s_instance.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmProxy"));
    setWindowTitle(QStringLiteral("Connection Settings"));
    resize(kDesignWidth, kDesignHeight);
    setMinimumSize(64, 64);

    auto &reg = ControlRegistry::of(this);
    const QPoint window(0, 0);

    grpProxy = reg.add(place(new QGroupBox(QStringLiteral("Proxy Configuration"), this), window,
                             kGrpProxy.x(), kGrpProxy.y(), kGrpProxy.width(), kGrpProxy.height()),
                       QStringLiteral("grpProxy"), ControlKind::GroupBox);
    const QPoint inProxy = kGrpProxy.topLeft();
    // The indices match the stored iProxy values; there is no mode 2.
    const std::pair<int, const char *> modes[] = {
        {0, "No proxy"}, {1, "Auto-detect settings for this network"}, {3, "Manual configuration:"}};
    int top = 37;
    for (const auto &[index, caption] : modes) {
        // All three buttons share the registry name rbProxy and are told apart by their index.
        auto *rb = reg.add(place(new QRadioButton(QString::fromLatin1(caption), grpProxy), inProxy, 29, top, 281, 20),
                           QStringLiteral("rbProxy"), ControlKind::RadioButton, index);
        m_rbProxy.insert(index, rb);
        // The button being switched off also emits toggled(false), which is ignored, so only the
        // newly chosen mode runs.
        connect(rb, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                rbProxy_Action(index);
        });
        // The buttons sit 20 pixels apart, at tops 37, 57 and 77.
        top += 20;
    }

    // grpManual sits at window (29, 100), so place() puts it at (9, 86) inside grpProxy, and its
    // children use inManual as their origin.
    grpManual = reg.add(place(new QGroupBox(grpProxy), inProxy, 29, 100, 281, 188), QStringLiteral("grpManual"),
                        ControlKind::GroupBox);
    // Disabled until rbProxy_Action chooses manual mode.
    grpManual->setEnabled(false);
    const QPoint inManual(29, 100);
    auto label = [&](const char *name, const char *caption, int left, int top, int width) {
        return reg.add(rightLabel(place(new QLabel(QString::fromLatin1(caption), grpManual), inManual, left, top,
                                        width, 20)),
                       QString::fromLatin1(name), ControlKind::StaticText);
    };
    auto field = [&](const char *name, int top, int width) {
        return reg.add(place(new QLineEdit(grpManual), inManual, 137, top, width, 22), QString::fromLatin1(name),
                       ControlKind::TextField);
    };
    lblProxy = label("lblProxy", "HTTP Proxy:", 33, 120, 92);
    txtServer = field("txtServer", 120, 151);
    lblPort = label("lblPort", "Port:", 81, 152, 44);
    txtPort = field("txtPort", 152, 134);
    UpDownArrows1 = reg.add(place(new UpDownArrows(grpManual), inManual, 275, 152, 13, 23),
                            QStringLiteral("UpDownArrows1"), ControlKind::UpDownArrows);
    chkAuth = reg.add(place(new QCheckBox(QStringLiteral("Use authentication"), grpManual), inManual, 137, 187, 151, 20),
                      QStringLiteral("chkAuth"), ControlKind::CheckBox);
    lblUsername = label("lblUsername", "Username:", 33, 219, 100);
    txtUser = field("txtUser", 217, 151);
    lblPassword = label("lblPassword", "Password:", 33, 253, 100);
    txtPass = field("txtPass", 253, 151);
    txtPass->setEchoMode(QLineEdit::Password);

    txtStatus = reg.add(place(new QLabel(QStringLiteral("Proxy Status"), grpProxy), inProxy, 29, 300, 281, 20),
                        QStringLiteral("txtStatus"), ControlKind::StaticText);
    lblPassNote = reg.add(place(new QLabel(grpProxy), inProxy, 29, 324, 281, 48), QStringLiteral("lblPassNote"),
                          ControlKind::Other);
    lblPassNote->setWordWrap(true);
    lblPassNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    grpTest = reg.add(place(new QGroupBox(QStringLiteral("Connection Test"), this), window, kGrpTest.x(), kGrpTest.y(),
                            kGrpTest.width(), kGrpTest.height()),
                      QStringLiteral("grpTest"), ControlKind::GroupBox);
    const QPoint inTest = kGrpTest.topLeft();
    lblURL = reg.add(rightLabel(place(new QLabel(QStringLiteral("URL:"), grpTest), inTest, 350, 38, 57, 20)),
                     QStringLiteral("lblURL"), ControlKind::StaticText);
    txtURL = reg.add(place(new QLineEdit(QStringLiteral("https://example.com/"), grpTest), inTest, 419, 37, 163, 22),
                     QStringLiteral("txtURL"), ControlKind::TextField);
    cmdGO = reg.add(place(new QPushButton(QStringLiteral("Go"), grpTest), inTest, kCmdGO.x(), kCmdGO.y(),
                          kCmdGO.width(), kCmdGO.height()),
                    QStringLiteral("cmdGO"), ControlKind::PushButton);
    ta1 = reg.add(place(new QPlainTextEdit(grpTest), inTest, 350, 77, 277, 128), QStringLiteral("ta1"),
                  ControlKind::TextArea);
    ta1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HTMLViewer1 = reg.add(place(new PageViewer(grpTest), inTest, 350, 219, 277, 169), QStringLiteral("HTMLViewer1"),
                          ControlKind::HTMLViewer);

    connect(UpDownArrows1, &UpDownArrows::up, this, &frmProxy::UpDownArrows1_Up);
    connect(UpDownArrows1, &UpDownArrows::down, this, &frmProxy::UpDownArrows1_Down);
    // clicked and textEdited fire only on user actions, so values that rbProxy_Action puts into
    // the controls are not written back to the store.
    connect(chkAuth, &QCheckBox::clicked, this, &frmProxy::chkAuth_Action);
    connect(txtServer, &QLineEdit::textEdited, this, &frmProxy::txtServer_KeyUp);
    connect(txtPort, &QLineEdit::textEdited, this, &frmProxy::txtPort_KeyUp);
    connect(txtUser, &QLineEdit::textEdited, this, &frmProxy::txtUser_KeyUp);
    connect(txtPass, &QLineEdit::textEdited, this, &frmProxy::txtPass_KeyUp);
    connect(cmdGO, &QPushButton::clicked, this, &frmProxy::cmdGO_Action);
    // Pressing Return in the URL field runs the same test as the Go button.
    connect(txtURL, &QLineEdit::returnPressed, this, &frmProxy::cmdGO_Action);
}

void frmProxy::Event_Open()
{
    modUsefulFunctions::AdjustButtons(this);
    modLanguages::translateForm(this, QStringLiteral("FRMPROXY"));
    // Keeps the note about password keeping current while the window exists; the destructor
    // removes the hook.
    ProxyPassword::changed = [this] { showKeeping(); };
    showKeeping();
    const QString mode = modTallowin::getPrefsData(QStringLiteral("iProxy"), QStringLiteral("1"));
    // An unknown stored mode maps to -1, for which rbProxy returns null, so no button is checked.
    const int index = mode == QLatin1String("0") ? 0 : mode == QLatin1String("1") ? 1 : mode == QLatin1String("3") ? 3 : -1;
    // Checking the button fires toggled, so rbProxy_Action runs and fills in the fields.
    if (QRadioButton *rb = rbProxy(index))
        rb->setChecked(true);
}

void frmProxy::showKeeping()
{
    lblPassNote->setText(ProxyPassword::keeping() == ProxyPassword::Keeping::ThisRunOnly
                             ? QStringLiteral("No keyring is available: the password is kept only "
                                              "until the program ends.")
                             : QString());
}

void frmProxy::rbProxy_Action(int index)
{
    using modLanguages::getCaption;
    // The mode is saved first so that readProxySettings, in mode 3, reads the manual server, port
    // and credentials.
    modTallowin::savePrefsData(QStringLiteral("iProxy"), QString::number(index));
    const ProxySettings s = readProxySettings();
    const QString separator = QStringLiteral(": ");
    switch (index) {
    case 0:
        grpManual->setEnabled(false);
        txtStatus->setText(getCaption(QStringLiteral("MSG_PROXY02")));
        break;
    case 1:
        grpManual->setEnabled(false);
        txtStatus->setText(getCaption(QStringLiteral("MSG_PROXY03")) + separator
                           + getCaption(QStringLiteral("MSG_PROXY02")));
        // Only the fields are cleared; the stored server, port, user and auth switch are kept for
        // a later switch back to manual.
        txtServer->clear();
        txtPort->clear();
        txtUser->clear();
        txtPass->clear();
        chkAuth->setChecked(false);
        break;
    case 3:
        grpManual->setEnabled(true);
        txtStatus->setText(getCaption(QStringLiteral("MSG_PROXY04")) + separator
                           + getCaption(QStringLiteral("MSG_PROXY01")));
        txtServer->setText(s.server);
        // Shows the stored port, or 80 when none is stored.
        txtPort->setText(QString::number(s.port));
        chkAuth->setChecked(s.useAuth);
        txtUser->setText(s.user);
        // The password comes from memory via ProxyPassword::value, not from the preference store.
        txtPass->setText(s.password);
        break;
    default:
        break;
    }
}

void frmProxy::stepPort(int by)
{
    bool numeric = false;
    // The parse only checks whether the trimmed text is a number: " 8080 " steps to 8081, while
    // "abc" is left as it is.
    txtPort->text().trimmed().toLongLong(&numeric);
    if (numeric)
        txtPort->setText(QString::number(qint64(modUsefulFunctions::cInt(txtPort->text())) + by));
    // The field's text is saved whether or not it was stepped.
    modTallowin::savePrefsData(QStringLiteral("iProxyPort"), txtPort->text());
}

void frmProxy::UpDownArrows1_Up()
{
    stepPort(1);
}

void frmProxy::UpDownArrows1_Down()
{
    stepPort(-1);
}

void frmProxy::chkAuth_Action()
{
    modTallowin::savePrefsData(QStringLiteral("bProxyAuth"),
                               chkAuth->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void frmProxy::txtServer_KeyUp()
{
    modTallowin::savePrefsData(QStringLiteral("sProxyServer"), txtServer->text());
}

void frmProxy::txtPort_KeyUp()
{
    modTallowin::savePrefsData(QStringLiteral("iProxyPort"), txtPort->text());
}

void frmProxy::txtUser_KeyUp()
{
    modTallowin::savePrefsData(QStringLiteral("sProxyUser"), txtUser->text());
}

void frmProxy::txtPass_KeyUp()
{
    // An empty field is passed on too, replacing the kept password.
    ProxyPassword::set(txtPass->text());
}

void frmProxy::saveProxy()
{
    // Outside manual mode the fields are not saved; rbProxy(3) always exists because the
    // constructor creates it.
    if (!rbProxy(3)->isChecked())
        return;
    txtServer_KeyUp();
    txtPort_KeyUp();
    chkAuth_Action();
    txtUser_KeyUp();
    txtPass_KeyUp();
}

void frmProxy::cmdGO_Action()
{
    // Saving first makes the test fetch use what the fields show now.
    saveProxy();
    ta1->clear();
    QString log;
    const QString reply = modUsefulFunctions::getURLSource(txtURL->text(), &log, 0, 30);
    ta1->setPlainText(log);

    // The viewer takes the page from memory: no work file is written.
    HTMLViewer1->setHtml(testPage(reply));
    // Scrolls the log back to its first line.
    ta1->moveCursor(QTextCursor::Start);
}

void frmProxy::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Growth relative to the design size; a negative value means the window is smaller than
    // designed.
    const int dw = width() - kDesignWidth, dh = height() - kDesignHeight;
    // Heights and widths are clamped at 0, and grpProxy grows only in height.
    grpProxy->resize(kGrpProxy.width(), std::max(0, kGrpProxy.height() + dh));
    grpTest->resize(std::max(0, kGrpTest.width() + dw), std::max(0, kGrpTest.height() + dh));
    // In grpTest coordinates the button stays at y 20 and moves right by the growth: x 262 at
    // design width, 362 in a window 100 pixels wider.
    cmdGO->move(kCmdGO.x() - kGrpTest.x() + dw, kCmdGO.y() - kGrpTest.y());
}
