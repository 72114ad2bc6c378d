// The language and help file scans on any text: they end, and the help page
// they build holds every contents link's anchor.
#include "Branding.h"
#include "FuzzInput.h"
#include "Languages.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdlib>

using namespace modLanguages;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = [] {
        modDoMorvane::doMorvane();
        setMessages();
        return true;
    }();
    (void)ready;

    FuzzInput in(data, size);
    const QString wanted = QString::fromUtf8(in.bytes(24));
    const QString text = QString::fromUtf8(in.rest());

    int groups = 0;
    detail::scanGroups(text, [&](const QString &group, const QString &name) {
        if (group.size() > text.size())
            std::abort();
        (void)name;
        return ++groups > 10000;
    });
    detail::elementValue(text, QStringLiteral("<LOCALIZATION_FILE_VERSION>"));
    detail::between(text, QStringLiteral("<TRANSLATION_ITEMS>"), QStringLiteral("</TRANSLATION_ITEMS>"));
    detail::withoutFirstStar(wanted);

    detail::buildHelp(text, wanted, size % 2 == 0);
    // Every contents link's fragment, decoded, names an anchor of the page.
    const QString &page = strHelpFile;
    static const QString hrefStart = QStringLiteral("<a href='#");
    for (qsizetype at = page.indexOf(hrefStart); at >= 0; at = page.indexOf(hrefStart, at + 1)) {
        const qsizetype from = at + hrefStart.size();
        const qsizetype end = page.indexOf(QLatin1Char('\''), from);
        if (end < 0)
            std::abort();
        const QString fragment =
            QUrl::fromPercentEncoding(page.mid(from, end - from).toLatin1());
        if (!page.contains(QStringLiteral("<a name='") + fragment + QStringLiteral("'></a>")))
            std::abort();
    }
    // Only the help page and its version change here. Rebuilding the whole
    // message table after every input, as a full reset would, freed some
    // hundred small strings a run into the address sanitizer's quarantine
    // and grew the process to over a gigabyte.
    strHelpFile.clear();
    helpVersion = QStringLiteral("1");
    return 0;
}
