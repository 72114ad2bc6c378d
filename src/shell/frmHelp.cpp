/*
 * Shows help as HTML in a single window. eventOpen looks for the help file; when it is missing and
 * the language is not English, it offers a download. It then shows that language's help, or falls
 * back to the English help when no file or no text for the language is at hand. HelpViewer handles
 * link clicks itself.
 */
#include "frmHelp.h"

#include "ControlRegistry.h"
#include "LanguageDownloads.h"
#include "Languages.h"
#include "MessageBoxes.h"
#include "ShellWidgets.h"
#include "UrlOpener.h"

#include <QFile>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmHelp> g_window;
} // namespace

HelpViewer::HelpViewer(QWidget *parent) : PageViewer(parent)
{
    connect(this, &QTextBrowser::anchorClicked, this, &HelpViewer::follow);
}

void HelpViewer::follow(const QUrl &link)
{
    // Only a link with no path and just a fragment, such as "#start", scrolls within the page.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment(QUrl::FullyDecoded));
        return;
    }
    // UrlOpener refuses anything but an absolute http or https address.
    UrlOpener::open(link.toString());
}

frmHelp *frmHelp::instance()
{
    return ShellWidgets::single(g_window, [] { return new frmHelp; });
}

frmHelp *frmHelp::existing()
{
    return g_window.data();
}

frmHelp::frmHelp()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(QStringLiteral("Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    ShellWidgets::placeCentred(this, 600, 400);
    setMinimumSize(64, 64);
    HTMLViewer1 = ControlRegistry::of(this).add(new HelpViewer(this), QStringLiteral("HTMLViewer1"),
                                                ControlKind::HTMLViewer);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HTMLViewer1);
}

void frmHelp::eventOpen()
{
    using namespace modLanguages;
    bool haveHelpFile = QFile::exists(detail::helpFilePath());
    // English needs no download; the name comparison ignores case.
    if (!haveHelpFile && strLang.compare(kEnglishName, Qt::CaseInsensitive) != 0) {
        if (MessageBoxes::current().show(getCaption(QStringLiteral("MSG_HELPDL")),
                                         MessageBoxes::Buttons::OkCancel)
            == MessageBoxes::Answer::Ok) {
            // A refused or failed download leaves haveHelpFile false, so the English help is shown
            // below.
            haveHelpFile = LanguageDownloads::current().downloadLanguageHelp();
            if (!haveHelpFile)
                MessageBoxes::current().show(QStringLiteral(
                    "The help file could not be downloaded.  The English help is shown instead."));
        }
    }
    if (!haveHelpFile) {
        showEnglishHelp();
        return;
    }
    LoadHelp(strLang);
    // A help file without this language shows the English help instead of
    // an empty page.
    if (strHelpFile.trimmed().isEmpty()) {
        showEnglishHelp();
        return;
    }
    // Only the language's own help translates the window captions; the English fallback skips
    // this.
    translateForm(this, QStringLiteral("FRMHELP"));
    openHelpFile();
}

void frmHelp::showEnglishHelp()
{
    // LoadHelpLocal refills strHelpFile, the text that openHelpFile hands to the viewer.
    modLanguages::LoadHelpLocal();
    openHelpFile();
}

void frmHelp::openHelpFile()
{
    HTMLViewer1->setHtml(modLanguages::strHelpFile);
}
