#pragma once
// Downloads of the language files and the help file from the translation-file
// service. A stored file is replaced only by a good one: a 200 reply that is
// an XML document with at least one complete language group, written so that
// a failure leaves the old file whole.
#include "ProductProfile.h"

#include <QString>

namespace TranslationService {
// The service's base address: a build-time setting (https), unless a test
// points it at a server of its own.
QString baseAddress();
inline QString baseAddressOverride;
// The base address followed by a path and query, e.g. "/view.asp?doc_id=100&version=0".
QString address(const QString &pathAndQuery);
// Document numbers: the file shared by every program of the code base, this
// product's language file and its help file.
inline constexpr int kSharedDocument = 100;
inline int languageDocument = modProgramSpecific::mvLanguageID;
inline int helpDocument = modProgramSpecific::mvLanguageHelpID;
} // namespace TranslationService

namespace modLanguages {
// Fetch and store "LocalizationGlobal.xml" (folder "Tallowin" in the shared
// data folder); true when stored.
bool downloadLanguageShared();
// Fetch and store "Localization.xml"; true when stored or when the document
// number is 0 (the file then holds a single space).
bool DownloadLanguageLocal();
// Fetch and store "Help.xml"; likewise.
bool DownloadLanguageHelp();
// Fetches the files still missing, after asking; a failed fetch sets strLang
// to "English - English". False when a fetch failed (nothing missing, no
// network or the user's Cancel is no failure).
bool createLanguageFiles();
// The update: the help file when missing, the product's and the shared file
// always; true when every fetch made stored its file.
bool downloadLanguageFiles();
} // namespace modLanguages
