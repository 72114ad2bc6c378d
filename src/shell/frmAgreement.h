#pragma once
// The user agreement, shown on the first start until the user accepts it.
// Next is available only while the box is ticked; Next lets the start go on,
// Cancel (or the close box) ends the program.
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmAgreement : public QWidget {
    Q_OBJECT
public:
    // The one agreement window, made (and filled) on first use.
    static frmAgreement *instance();
    // The window if it exists, without making it.
    static frmAgreement *existing();

    void eventOpen();
    void chkUser_Action();
    void cmdNext_Action();
    void cmdCancel_Action();

    QLabel *imgBanner, *txtAgree;
    QPlainTextEdit *txtEULA;
    QCheckBox *chkUser;
    QPushButton *cmdCancel, *cmdNext;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    frmAgreement();
    bool m_accepted = false;
};
