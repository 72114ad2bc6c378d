/*
 * Adapts the main window to the banner interface: each override reads a size from, or places and
 * shows widgets on, the window that frmMain::instance() returns, so that window must exist
 * whenever the host is used. mainBannerHost hands out one function-local static host, built on its
 * first call.
 */
#include "MainBannerHost.h"

#include "MainControls.h"
#include "frmMain.h"

#include <QLabel>

namespace {
class MainBannerHost : public BannerHost {
public:
    QSize windowSize() const override { return frmMain::instance()->content()->size(); }
    int statusHeight() const override { return frmMain::instance()->txtStatus->height(); }
    void setFrameGeometry(const QRect &frame) override { frmMain::instance()->Frame1->setGeometry(frame); }
    void showBanner(const QRect &well, const EdgeLocks &locks, const QImage &picture) override
    {
        frmMain *w = frmMain::instance();
        w->imgBanner->setGeometry(well);
        w->imgBanner->setPicture(picture);
        w->locks().set(w->imgBanner, Locks{locks.left, locks.top, locks.right, locks.bottom});
        w->imgBanner->setVisible(true);
    }
};
} // namespace

BannerHost &mainBannerHost()
{
    static MainBannerHost host;
    return host;
}
