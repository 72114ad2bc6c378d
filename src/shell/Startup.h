#pragma once
// The start-up controller: decides on each start whether the user must first
// accept the agreement, then choose a language, or may go on to the splash
// window and the main window. It is no window; it lives for the whole run so
// that the agreement's Next and the chooser's OK can ask it again.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace modStartup {
// The main window's accessor (creates and sets it up on first use), called
// by the splash window when its time is up.
inline std::function<QWidget *()> mainWindow;
} // namespace modStartup

class frmStartup : public QObject {
    Q_OBJECT
public:
    // The one controller; the first call makes it and runs doOpen once.
    static frmStartup *instance();
    // Forgets the controller and this run's answers (a new start in tests).
    static void reset();

    // Agreement first, then the language, then the splash window.
    void doOpen();
    // Shows the splash window.
    void continueLoad();

    // The answers of this run. They are stored, and kept here as well, so a
    // preference store that cannot be written still lets the start go on.
    void acceptAgreement();
    void chooseLanguage(const QString &name);
    // The chooser was closed without OK at first run: this run goes on with
    // the language shown, and the next start asks again.
    void keepLanguageForThisRun(const QString &name);

private:
    frmStartup() = default;
    bool m_agreed = false;
    bool m_choseLang = false;
};
