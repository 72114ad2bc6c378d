/*
 * Keeps one start-up controller, owned by the application object. Each doOpen shows the agreement
 * window, or else the language chooser, or else goes on to the full launch. The accept and choose
 * methods record the answers both in the store and in flags, so the next doOpen moves past them.
 */
#include "Startup.h"

#include "Branding.h"
#include "Languages.h"
#include "ShellWidgets.h"
#include "Tallowin.h"
#include "frmAgreement.h"
#include "frmLangs.h"

#include <QCoreApplication>

namespace {
frmStartup *g_startup = nullptr;
} // namespace

frmStartup *frmStartup::instance()
{
    if (!g_startup) {
        g_startup = new frmStartup;
        // The controller is deleted along with the application object; reset deletes it sooner.
        g_startup->setParent(QCoreApplication::instance());
        g_startup->doOpen();
    }
    return g_startup;
}

void frmStartup::reset()
{
    // Deleting null does nothing, so reset also works before the first instance.
    delete g_startup;
    g_startup = nullptr;
}

void frmStartup::doOpen()
{
    using modTallowin::getPrefsData;
    // The return leaves the language question to a later doOpen, once the agreement is accepted.
    if (!m_agreed && getPrefsData(QStringLiteral("UserAgreement2"), {}).isEmpty()) {
        ShellWidgets::bringToFront(frmAgreement::instance());
        return;
    }
    if (!m_choseLang && getPrefsData(QStringLiteral("ChoseLang"), {}).isEmpty()) {
        // Marks the chooser as opened from start-up.
        modLanguages::frmCallingName = QStringLiteral("Startup");
        ShellWidgets::bringToFront(frmLangs::instance());
        return;
    }
    continueLoad();
}

void frmStartup::continueLoad()
{
    modDoMorvane::launchFull();
}

void frmStartup::acceptAgreement()
{
    modTallowin::savePrefsData(QStringLiteral("UserAgreement2"), QStringLiteral("True"));
    m_agreed = true;
}

void frmStartup::chooseLanguage(const QString &name)
{
    modTallowin::savePrefsData(QStringLiteral("Language"), name);
    modLanguages::strLang = name;
    modTallowin::savePrefsData(QStringLiteral("ChoseLang"), QStringLiteral("True"));
    m_choseLang = true;
}

void frmStartup::keepLanguageForThisRun(const QString &name)
{
    modLanguages::strLang = name;
    m_choseLang = true;
}
