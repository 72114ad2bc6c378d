/*
 * Shows the single user-agreement window. The constructor builds the banner, the agreement text,
 * the tick box and the Cancel and Next buttons, with Next disabled. eventOpen translates the
 * captions and loads the agreement text, and the tick box keeps Next in step. Next marks
 * acceptance, hands over to the startup window and opens it before closing; closeEvent quits the
 * program on any close that did not come through Next.
 */
#include "frmAgreement.h"

#include "Branding.h"
#include "ControlRegistry.h"
#include "Languages.h"
#include "ProductProfile.h"
#include "Resources.h"
#include "ShellWidgets.h"
#include "Startup.h"
#include "UsefulFunctions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
QPointer<frmAgreement> g_window;
// Gap in pixels between the controls and the window's left and right edges, kept by resizeEvent.
constexpr int kMargin = 20;
}

frmAgreement *frmAgreement::instance()
{
    return ShellWidgets::single(g_window, [] { return new frmAgreement; });
}

frmAgreement *frmAgreement::existing()
{
    return g_window.data();
}

frmAgreement::frmAgreement()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Untitled"));
    setAttribute(Qt::WA_DeleteOnClose);
    ShellWidgets::placeCentred(this, 541, 417);
    setMinimumSize(300, 250);

    auto &reg = ControlRegistry::of(this);
    imgBanner = reg.add(ShellWidgets::picture(this, Res::programbanner(), {20, 14, 501, 73}),
                        QStringLiteral("imgBanner"), ControlKind::ImageWell);
    txtAgree = reg.add(ShellWidgets::bannerHeading(imgBanner, QStringLiteral("User Agreement"),
                                                   {11, 6, 461, 61}),
                       QStringLiteral("txtAgree"), ControlKind::StaticText);
    txtEULA = reg.add(new QPlainTextEdit(this), QStringLiteral("txtEULA"), ControlKind::TextArea);
    txtEULA->setGeometry(20, 99, 501, 225);
    txtEULA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEULA->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chkUser = reg.add(new QCheckBox(QStringLiteral("I agree to the User Agreement"), this),
                      QStringLiteral("chkUser"), ControlKind::CheckBox);
    chkUser->setGeometry(20, 336, 501, 20);
    cmdCancel = reg.add(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("cmdCancel"),
                        ControlKind::PushButton);
    cmdCancel->setGeometry(20, 368, 101, 29);
    cmdNext = reg.add(new QPushButton(QStringLiteral("Next"), this), QStringLiteral("cmdNext"),
                      ControlKind::PushButton);
    cmdNext->setGeometry(420, 368, 101, 29);
    // Enabled only through chkUser_Action, which follows the tick box.
    cmdNext->setEnabled(false);
    // Neither button is a default, so Enter does not press Cancel or Next.
    for (QPushButton *button : {cmdCancel, cmdNext}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(txtEULA, chkUser);
    setTabOrder(chkUser, cmdCancel);
    setTabOrder(cmdCancel, cmdNext);

    connect(chkUser, &QCheckBox::toggled, this, &frmAgreement::chkUser_Action);
    connect(cmdNext, &QPushButton::clicked, this, &frmAgreement::cmdNext_Action);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAgreement::cmdCancel_Action);
}

void frmAgreement::eventOpen()
{
    modUsefulFunctions::AdjustButtons(this);
    modLanguages::translateForm(this, QStringLiteral("FRMAGREEMENT"));
    // Set after translateForm, so the agreement shown is always the resource text read as UTF-8.
    txtEULA->setPlainText(QString::fromUtf8(Res::installagreement()));
    // The title is always the program's name, whatever the language says.
    setWindowTitle(modMorvane::mvProgName);
}

void frmAgreement::chkUser_Action()
{
    cmdNext->setEnabled(chkUser->isChecked());
}

void frmAgreement::cmdNext_Action()
{
    // A second check in case the handler runs while the box is unticked.
    if (!chkUser->isChecked())
        return;
    // Must be set before close(), or closeEvent would quit the program.
    m_accepted = true;
    frmStartup *startup = frmStartup::instance();
    startup->acceptAgreement();
    // The next window shows before this one goes.
    startup->doOpen();
    close();
}

void frmAgreement::cmdCancel_Action()
{
    close();
}

void frmAgreement::closeEvent(QCloseEvent *event)
{
    // The close is never refused; only m_accepted decides whether the program ends.
    event->accept();
    // Leaving without Next, by Cancel or the close box, ends the program.
    if (!m_accepted)
        modProgramSpecific::quit(0);
}

void frmAgreement::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The text follows the window; the controls below it keep their margins
    // from the bottom edge and the Next button from the right.
    const int w = width(), h = height();
    // 417 is the designed height, and each offset is a control's designed distance from the
    // bottom. Example: at 541 by 500 the text area is 501 wide and 500-99-93 = 308 tall, the box
    // sits at y 419, the buttons at y 451 and Next at x 541-20-101 = 420.
    txtEULA->setGeometry(kMargin, 99, w - 2 * kMargin, h - 99 - (417 - 324));
    chkUser->move(kMargin, h - (417 - 336));
    cmdCancel->move(kMargin, h - (417 - 368));
    cmdNext->move(w - kMargin - cmdNext->width(), h - (417 - 368));
}
