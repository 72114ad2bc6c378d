/*
 * Holds the one installed LanguageDownloads behind a file-local pointer that setCurrent writes and
 * current reads. With no pointer set, current reports the gap through Hooks::missing and returns a
 * static NoDownloads.
 */
#include "LanguageDownloads.h"

#include "Hooks.h"

namespace {
LanguageDownloads *g_current = nullptr;

// Fetches nothing and reports every download as failed.
class NoDownloads : public LanguageDownloads {
public:
    bool createLanguageFiles() override { return true; }
    bool downloadLanguageFiles() override { return false; }
    bool downloadLanguageHelp() override { return false; }
    // The result comes back failed with an error text, so callers take the same path they take
    // when no reply comes.
    Fetched fetchText(const QString &) override { return {QStringLiteral("Connection Error"), true}; }
    QString serviceAddress() const override { return {}; }
};
} // namespace

LanguageDownloads &LanguageDownloads::current()
{
    static NoDownloads none;
    if (!g_current) {
        Hooks::missing("LanguageDownloads");
        return none;
    }
    return *g_current;
}

bool LanguageDownloads::installed()
{
    return g_current != nullptr;
}

void LanguageDownloads::setCurrent(LanguageDownloads *downloads)
{
    g_current = downloads;
}
