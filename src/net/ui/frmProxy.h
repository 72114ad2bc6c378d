#pragma once
// The proxy settings window "Connection Settings": the mode (no proxy,
// auto-detect, manual), the manual proxy's fields, stored as the user edits,
// and a connection test that shows the fetch's log and the page.
#include <QMap>
#include <QPointer>
#include "PageViewer.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// Up and down arrows beside a field; they take no keyboard focus.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget *parent);
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }
signals:
    void up();
    void down();

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

class frmProxy : public QWidget {
    Q_OBJECT
public:
    // The one window, created (and opened) on first use; closing ends it.
    static frmProxy *instance();
    // Whether the window exists now, without creating it.
    static bool exists();
    ~frmProxy() override;

    void rbProxy_Action(int index);
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();
    void chkAuth_Action();
    void txtServer_KeyUp();
    void txtPort_KeyUp();
    void txtUser_KeyUp();
    void txtPass_KeyUp();
    void cmdGO_Action();
    void saveProxy();

    QRadioButton *rbProxy(int index) const { return m_rbProxy.value(index); }
    QGroupBox *grpProxy, *grpManual, *grpTest;
    QLabel *lblProxy, *lblPort, *lblUsername, *lblPassword, *txtStatus, *lblPassNote, *lblURL;
    QLineEdit *txtServer, *txtPort, *txtUser, *txtPass, *txtURL;
    UpDownArrows *UpDownArrows1;
    QCheckBox *chkAuth;
    QPushButton *cmdGO;
    QPlainTextEdit *ta1;
    PageViewer *HTMLViewer1;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    frmProxy();
    void Event_Open();
    void stepPort(int by);
    void showKeeping();

    QMap<int, QRadioButton *> m_rbProxy;
    static QPointer<frmProxy> s_instance;
};
