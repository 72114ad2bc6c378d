/*
 * Runs the main window's open sequence and answers its menu, toolbar and banner events.
 * handleFormOpen sets icons and translation, moves Frame1 to the top, then calls initMainForm,
 * which saves the frame's place for the banner, sets the title, builds the web-link buttons and
 * shows the first banner. State is shared through globals: the branding values in modMorvane, the
 * caption and address lists that handleTbMainClickGlobal reads by button digit, and
 * modBannerService::feed, whose bannerIndex and iTimBanner the timer tick and the banner click
 * use.
 */
#include "modMainForm.h"

#include "BannerService.h"
#include "Branding.h"
#include "Icons.h"
#include "Languages.h"
#include "MainControls.h"
#include "ProductProfileWindows.h"
#include "ShellWidgets.h"
#include "UrlOpener.h"
#include "UsefulFunctions.h"
#include "frmAbout.h"
#include "frmHelp.h"
#include "frmLangs.h"
#include "frmMain.h"

#include <QMenuBar>

namespace modMainForm {

void handleFormOpen()
{
    frmMain *w = frmMain::instance();
    modIcons::changeFormIcons(w, QStringLiteral("FRMMAIN"));
    modLanguages::translateForm(w, QStringLiteral("FRMMAIN"));
    // Frame1 goes to the top first, because initMainForm saves the frame's position as the
    // banner's origin, and it must save this moved position.
    w->Frame1->move(w->Frame1->x(), 0);
    modUsefulFunctions::AdjustButtons(w);
    initMainForm();
    modDoMorvane::doCustomChanges();
}

namespace {
// A list setting ends with "," so that splitting leaves an empty last entry.
void endWithComma(QString &list)
{
    if (!list.endsWith(QLatin1Char(',')))
        list += QLatin1Char(',');
}
} // namespace

void initMainForm()
{
    frmMain *w = frmMain::instance();
    using namespace modMorvane;

    // Without a banner service nothing is saved, and the banner steps below are skipped.
    if (BannerService *feed = modBannerService::feed.get()) {
        feed->iOrigTop = w->Frame1->y();
        feed->iOrigLeft = w->Frame1->x();
    }

    // An empty mvProgramTitle falls back to mvProgName.
    w->setWindowTitle(!mvProgramTitle.isEmpty() ? mvProgramTitle : mvProgName);

    // The website button: captioned from the branding, or removed. Its icon
    // serves the extra web-link buttons either way.
    QIcon websiteIcon;
    // Every toolbar control is searched; when several hold a "tbWebsite" tool button, the icon of
    // the last one is kept.
    for (const RegisteredControl &c : w->controls().controls()) {
        auto *bar = qobject_cast<QToolBar *>(c.widget.data());
        if (c.kind != ControlKind::Toolbar || !bar)
            continue;
        const QList<QAction *> items = bar->actions();
        for (QAction *item : items) {
            if (item->objectName() != QLatin1String("tbWebsite") || !ControlItems::isToolButton(item))
                continue;
            websiteIcon = item->icon();
            if (!mvWebsiteCaption.isEmpty()) {
                item->setText(mvWebsiteCaption);
            } else {
                // The inner loop walks a copy of the action list, so removing an item does not
                // disturb it; the action itself is deleted once control returns to the event loop.
                bar->removeAction(item);
                item->deleteLater();
            }
        }
    }

    if (!mvSecondaryWebsites.isEmpty() && !mvSecondaryURLs.isEmpty()) {
        endWithComma(mvSecondaryWebsites);
        endWithComma(mvSecondaryURLs);
        mvAWebCaptions = mvSecondaryWebsites.split(QLatin1Char(','));
        mvAWebUrls = mvSecondaryURLs.split(QLatin1Char(','));
        // Example: captions "Forum,Shop" become "Forum,Shop,", which splits into "Forum", "Shop"
        // and "", so k runs 0 and 1 and adds "tbWebsite0" and "tbWebsite1". The URL list may have
        // a different length; the click handler checks its bounds.
        for (int k = 0; k < mvAWebCaptions.size() - 1; ++k)
            w->tbMain->appendButton(QStringLiteral("tbWebsite") + QString::number(k),
                                    mvAWebCaptions.at(k).trimmed(), websiteIcon);
    }

    BannerService *feed = modBannerService::feed.get();
    if (mvBanner && feed) {
        if (feed->getBannerData()) {
            // The index and the tick counter are reset so that the rotation starts at the first
            // banner with a full interval.
            feed->bannerIndex = 0;
            feed->iTimBanner = 0;
            feed->loadBanner();
            w->imgBanner->setVisible(true);
            if (feed->bannerRotate()) {
                w->timBanner->setEnabled(true);
                w->timBanner->setMode(2);
            }
        }
    } else {
        w->imgBanner->setVisible(false);
    }

    hideFileMenu();
}

// Returns without change when there is no main window or no menu bar; only the first menu named
// "FileMenu" is removed.
void hideFileMenu()
{
    frmMain *w = frmMain::existing();
    QMenuBar *bar = w ? w->controls().menuBar() : nullptr;
    if (!bar)
        return;
    for (QAction *menu : bar->actions()) {
        if (ControlItems::itemName(menu) == QLatin1String("FileMenu")) {
            bar->removeAction(menu);
            // The menu's items go with it.
            if (QMenu *m = menu->menu())
                m->deleteLater();
            return;
        }
    }
}

// Names other than these three are ignored here.
void handleMenuGlobal(const QString &name)
{
    if (name == QLatin1String("mnuAboutThis")) {
        ShellWidgets::bringToFront(frmAbout::instance());
    } else if (name == QLatin1String("mnuChangeLanguages")) {
        // The main window is recorded as the calling form before the language window is shown.
        modLanguages::frmCalling = frmMain::instance();
        modLanguages::frmCallingName = QStringLiteral("FRMMAIN");
        ShellWidgets::bringToFront(frmLangs::instance());
    } else if (name == QLatin1String("mnuViewHelp")) {
        ShellWidgets::bringToFront(frmHelp::instance());
    }
}

void handleTbMainClickGlobal(const QString &name)
{
    using namespace modMorvane;
    const QString website = QStringLiteral("tbWebsite");
    if (name == website) {
        if (!mvWebsiteURL.isEmpty())
            UrlOpener::open(mvWebsiteURL + modLanguages::googleLangString());
        return;
    }
    // The extra web-link buttons served are "tbWebsite0" to "tbWebsite5":
    // the digit names the address. A seventh or later button does nothing,
    // and a button without an address opens nothing.
    if (name.size() == website.size() + 1 && name.startsWith(website)) {
        // digitValue gives -1 for a non-digit, so "tbWebsiteX" and "tbWebsite7" both fall through
        // to the program-specific handler.
        const int k = name.back().digitValue();
        if (k >= 0 && k <= 5) {
            // Example: URLs "a,b," split into "a", "b" and "", so "tbWebsite1" opens "b" with the
            // language string appended, "tbWebsite2" finds the empty last entry and opens nothing.
            // URLs are not trimmed, unlike captions.
            if (k < mvAWebUrls.size() && !mvAWebUrls.at(k).isEmpty())
                UrlOpener::open(mvAWebUrls.at(k) + modLanguages::googleLangString());
            return;
        }
    }
    modProgramSpecific::handleTbMainClick(name);
}

// Called on each timer tick. With rotateSeconds 5, the fifth tick resets the counter and moves to
// the next banner; moving past lastIndex wraps to 0.
void handleTimBanner()
{
    BannerService *feed = modBannerService::feed.get();
    if (!feed)
        return;
    feed->iTimBanner += 1;
    if (feed->iTimBanner >= feed->bannerRotateSeconds()) {
        feed->iTimBanner = 0;
        feed->bannerIndex += 1;
        if (feed->bannerIndex > feed->lastIndex())
            feed->bannerIndex = 0;
        feed->loadBanner();
    }
}

void handleBannerMousedown()
{
    BannerService *feed = modBannerService::feed.get();
    // An index outside the list, for example with no banners, opens nothing.
    if (!feed || feed->bannerIndex < 0 || feed->bannerIndex > feed->lastIndex())
        return;
    UrlOpener::open(feed->linkURL(feed->bannerIndex));
}

} // namespace modMainForm
