#include "LanguageDownloads.h"

#include <QtGlobal>

namespace {
LanguageDownloads *g_current = nullptr;

// Fetches nothing and reports every download as failed.
class NoDownloads : public LanguageDownloads {
public:
    void createLanguageFiles() override {}
    bool downloadLanguageFiles() override { return false; }
    bool downloadLanguageHelp() override { return false; }
    QString fetchText(const QString &) override { return QStringLiteral("Connection Error"); }
    QString serviceAddress() const override { return {}; }
};
} // namespace

LanguageDownloads &LanguageDownloads::current()
{
    static NoDownloads none;
    Q_ASSERT_X(g_current, "LanguageDownloads", "no language downloads installed");
    return g_current ? *g_current : none;
}

void LanguageDownloads::setCurrent(LanguageDownloads *downloads)
{
    g_current = downloads;
}
