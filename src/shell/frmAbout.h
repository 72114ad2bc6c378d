#pragma once
// Which program this is: its name on the banner, then the version, the
// owner and the website, which opens in the browser when pressed.
#include <QWidget>

class QLabel;
class PressableLabel;

class frmAbout : public QWidget {
    Q_OBJECT
public:
    // The one About window, made (and filled) on first use; closing it
    // destroys it, so the next one takes the texts afresh.
    static frmAbout *instance();
    static frmAbout *existing();
    // "major.minor" of the program's own version.
    static QString versionText();

    void eventOpen();
    void txtWebsite_MouseDown();

    QLabel *imgBanner, *txtProgramName;
    QLabel *Canvas1, *lblVersion, *txtVersion;
    QLabel *Canvas2, *lblOwner, *txtOwner;
    QLabel *Canvas3, *lblWebsite;
    PressableLabel *txtWebsite;

private:
    frmAbout();
};
