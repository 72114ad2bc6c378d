#pragma once
// The help page of the current language in a viewer that runs no script and
// loads nothing: same-page links jump, web links open in the browser when
// clicked, anything else is ignored.
#include "PageViewer.h"

#include <QWidget>

// The viewer: it reads no resource (no pictures, style sheets or pages from
// disk or the network); the page is given to it whole.
class HelpViewer : public PageViewer {
public:
    explicit HelpViewer(QWidget *parent = nullptr);
    // What a click on a link does: jump within the page, or open a web page.
    void follow(const QUrl &link);
};

class frmHelp : public QWidget {
    Q_OBJECT
public:
    // The one help window, made (and filled, asking first when the help
    // must be downloaded) on first use; closing it destroys it.
    static frmHelp *instance();
    static frmHelp *existing();

    void eventOpen();
    // Shows the current help page. The viewer takes the page from memory, so
    // no work file is written (or removed when the window closes).
    void openHelpFile();

    HelpViewer *HTMLViewer1;

private:
    frmHelp();
    void showEnglishHelp();
};
