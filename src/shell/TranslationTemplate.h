#pragma once
// The translation template: an English language file of this product,
// holding the captions of its own windows (as they show now) and its
// default messages, which translators turn into a language file.
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace modProgramSpecific {
// The product's windows whose captions the template holds, in order: each
// window key with the window's accessor (which makes the window when it
// does not exist yet). Installed at start-up.
inline std::vector<std::pair<QString, std::function<QWidget *()>>> templateWindows;

// Where the template is written.
QString languageFilePath();
// The template's whole text.
QString languageFileText();
// Writes the template anew and opens it; false when it could not be written.
bool makeLanguageFile();
} // namespace modProgramSpecific
