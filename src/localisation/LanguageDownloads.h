#pragma once
// What the language chooser and the help window need of the internet access:
// the language and help downloads and the text fetch of the version check.
// The program installs the real downloads at start-up; tests install fakes.
#include <QString>

class LanguageDownloads {
public:
    virtual ~LanguageDownloads() = default;

    // Makes sure the language and help files exist, asking the user before
    // it fetches the missing ones; may set strLang back to English. False
    // when a fetch it made failed.
    virtual bool createLanguageFiles() = 0;
    // Fetches fresh language files (and a missing help file); true when
    // every fetch stored its file.
    virtual bool downloadLanguageFiles() = 0;
    // Fetches the help file of all languages; true when it was stored.
    virtual bool downloadLanguageHelp() = 0;
    // One blocking GET: the page, or, when no reply came (no connection,
    // time-out, redirect trouble, proxy authentication), failed set and the
    // fetch's error text in its place.
    struct Fetched {
        QString text;
        bool failed = false;
    };
    virtual Fetched fetchText(const QString &url) = 0;
    // The translation-file service's address, without a trailing "/".
    virtual QString serviceAddress() const = 0;

    // The downloads in use. None installed is a wiring fault: debug builds
    // stop, release builds log it and get a stand-in that fetches nothing.
    static LanguageDownloads &current();
    static bool installed();
    // Installs the downloads in use (the caller keeps ownership); nullptr
    // removes them.
    static void setCurrent(LanguageDownloads *downloads);
};
