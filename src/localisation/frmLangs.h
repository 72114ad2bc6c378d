#pragma once
// The language chooser: picking a language applies it at once (texts, help
// page, this window and the window that opened the chooser); OK makes it
// permanent and, on the first start, lets the start go on. It also checks
// for newer translations, links to the translators' page and, for the
// program's developers, writes the translation template and the list of
// language names.
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

class frmLangs : public QWidget {
    Q_OBJECT
public:
    // The one chooser, made (and filled) on first use; closing it destroys
    // it. The opener sets frmCallingName (and frmCalling) first.
    static frmLangs *instance();
    static frmLangs *existing();
    ~frmLangs() override;
    // The marker file whose presence shows the two developer buttons.
    static QString developerMarker();
    // Whether the service's version check reply is newer than held.
    static bool isNewerVersion(const QString &reply, const QString &held);

    void eventOpen();
    void cmbLang_Change();
    void cmdOK_Action();
    void cmdUpdates_Action();
    void cmdTrans_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    // When the fetch fails, *failure (when given) receives its error text.
    bool newLangVersion(QString *failure = nullptr);

    QLabel *lblLanguage, *imgBanner, *txtProgramName, *lblSource;
    QComboBox *cmbLang;
    QPushButton *cmdOK, *cmdUpdates, *cmdTrans, *PushButton1, *PushButton2;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    frmLangs();
    void showSource();
    bool isListed(const QString &name) const;
    bool m_confirmed = false;
    QString m_applied; // the language in force in this window
    bool m_applying = false; // a language is being applied (its download may ask and wait)
};
