/*
 * Runs start-up in a fixed order: branding and the product hook, then messages, the store's path
 * and file, the language list, and finally the saved language with its texts and help.
 */
#include "AppOpen.h"

#include "Branding.h"
#include "Languages.h"
#include "ProductProfile.h"
#include "Tallowin.h"

namespace modMorvane {
void eventAppOpen()
{
    modDoMorvane::doMorvane();
    modProgramSpecific::doInitProgram();
    // Before the store, so its failure message has a text.
    modLanguages::setMessages();
    modTallowin::setDBPaths();
    modTallowin::createDatabase();
    modLanguages::aLangList = modLanguages::ListLangs();
    modLanguages::strLang =
        modTallowin::getPrefsData(QStringLiteral("Language"), modLanguages::kEnglishName);
    // An unreadable store gives empty text rather than the default, so English is put in here.
    if (modLanguages::strLang.isEmpty())
        modLanguages::strLang = modLanguages::kEnglishName;
    modLanguages::LoadLang(modLanguages::strLang);
    modLanguages::LoadHelp(modLanguages::strLang);
}
} // namespace modMorvane
