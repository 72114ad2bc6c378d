#pragma once
// The splash picture, shown on every start once the agreement and the
// language are settled; after a while it shows the main window and hides.
#include <QTimer>
#include <QWidget>

class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // The one splash window, made on first use; it is hidden, never closed.
    static frmSplash *instance();
    static frmSplash *existing();
    // How long the splash stays before the main window shows (ms).
    static inline int delayMs = 3000;

    void eventOpen();
    void timSplash_Action();

    QLabel *imgSplash;
    QTimer timSplash;

private:
    frmSplash();
};
