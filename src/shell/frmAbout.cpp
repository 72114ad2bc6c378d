/*
 * Builds the single About window. The constructor lays out a banner headed by the program name,
 * then three rows (symbol, label, value) for version, owner and website, with placeholder values.
 * Every control is registered under its name so translateForm can find it. eventOpen fills the
 * values from the branding data and translates the captions, and pressing the website value opens
 * the site.
 */
#include "frmAbout.h"

#include "Branding.h"
#include "ControlRegistry.h"
#include "Languages.h"
#include "Resources.h"
#include "ShellWidgets.h"
#include "UrlOpener.h"
#include "UsefulFunctions.h"

#include <QPointer>

namespace {
// Guarded pointer that becomes null when the window is destroyed on close, so instance() then
// builds a fresh one.
QPointer<frmAbout> g_window;

// Configures a plain-text label and registers it as static text; it makes a new QLabel only when
// no existing label is passed in.
QLabel *text(ControlRegistry &reg, QWidget *parent, const QString &name, const QString &caption,
             const QRect &geometry, QLabel *label = nullptr)
{
    if (!label)
        label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setGeometry(geometry);
    return reg.add(label, name, ControlKind::StaticText);
}
} // namespace

frmAbout *frmAbout::instance()
{
    return ShellWidgets::single(g_window, [] { return new frmAbout; });
}

frmAbout *frmAbout::existing()
{
    return g_window.data();
}

QString frmAbout::versionText()
{
    // Example: major 2 and minor 5 give "2.5"; the parts are not padded.
    return QString::number(CB_VERSION_MAJOR) + QLatin1Char('.') + QString::number(CB_VERSION_MINOR);
}

frmAbout::frmAbout()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    ShellWidgets::placeCentred(this, 501, 232);
    setMinimumSize(64, 64);

    auto &reg = ControlRegistry::of(this);
    // One information symbol serves as the marker of all three rows.
    const QImage *info = Res::SymbolInformation();
    imgBanner = reg.add(ShellWidgets::picture(this, Res::programbanner(), {0, 0, 501, 73}),
                        QStringLiteral("imgBanner"), ControlKind::ImageWell);
    txtProgramName = reg.add(ShellWidgets::bannerHeading(imgBanner, QStringLiteral("Untitled"),
                                                         {20, 0, 461, 73}),
                             QStringLiteral("txtProgramName"), ControlKind::StaticText);
    const QString untitled = QStringLiteral("Untitled");
    Canvas1 = reg.add(ShellWidgets::picture(this, info, {10, 79, 16, 16}), QStringLiteral("Canvas1"),
                      ControlKind::Canvas);
    lblVersion = text(reg, this, QStringLiteral("lblVersion"), QStringLiteral("Version:"), {38, 79, 58, 18});
    txtVersion = text(reg, this, QStringLiteral("txtVersion"), untitled, {136, 80, 345, 16});
    Canvas2 = reg.add(ShellWidgets::picture(this, info, {10, 108, 16, 16}), QStringLiteral("Canvas2"),
                      ControlKind::Canvas);
    lblOwner = text(reg, this, QStringLiteral("lblOwner"), QStringLiteral("Owner:"), {38, 109, 86, 18});
    txtOwner = text(reg, this, QStringLiteral("txtOwner"), untitled, {136, 110, 345, 16});
    Canvas3 = reg.add(ShellWidgets::picture(this, info, {10, 138, 16, 16}), QStringLiteral("Canvas3"),
                      ControlKind::Canvas);
    lblWebsite = text(reg, this, QStringLiteral("lblWebsite"), QStringLiteral("Website:"), {38, 138, 86, 18});
    // Made here as a PressableLabel so it can take presses, then handed to text() to be configured
    // and registered like the others.
    txtWebsite = new PressableLabel(this);
    text(reg, this, QStringLiteral("txtWebsite"), untitled, {136, 139, 345, 16}, txtWebsite);
    txtWebsite->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); text-decoration: underline;"));
    txtWebsite->setCursor(Qt::PointingHandCursor);
    txtWebsite->onPress = [this] { txtWebsite_MouseDown(); };
}

void frmAbout::eventOpen()
{
    using namespace modMorvane;
    // The title changes from the fixed "About" to the program name each time the window opens.
    setWindowTitle(mvProgName);
    txtVersion->setText(versionText());
    txtOwner->setText(mvCompany);
    txtWebsite->setText(mvWebsiteCaption);
    txtProgramName->setText(mvProgName);
    modUsefulFunctions::AdjustButtons(this);
    modLanguages::translateForm(this, QStringLiteral("FRMABOUT"));
}

void frmAbout::txtWebsite_MouseDown()
{
    // The language suffix is appended directly to the website address.
    UrlOpener::open(modMorvane::mvWebsiteURL + modLanguages::googleLangString());
}
