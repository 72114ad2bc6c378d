// The help page builder on any help text: it ends, and a page it accepts is
// within the viewer's bounds and is laid out by the viewer's document in
// well under the time a timeout would catch.
#include "Branding.h"
#include "Languages.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

using namespace modLanguages;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_help_page";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv); // fonts for the layout
    (void)app;
    static const bool ready = [] {
        modDoMorvane::doMorvane();
        setMessages();
        return true;
    }();
    (void)ready;

    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QStringLiteral("<LANGUAGE_GROUP><LANGUAGE_NAME>English - English"
                                        "</LANGUAGE_NAME><TRANSLATION_ITEMS>")
        + body + QStringLiteral("</TRANSLATION_ITEMS></LANGUAGE_GROUP>");
    const bool shown = detail::buildHelp(text, kEnglishName, size % 2 == 0);
    if (shown ? !detail::helpPageExcess(strHelpFile).isEmpty() : !strHelpFile.isEmpty())
        std::abort();
    if (shown) {
        QElapsedTimer timer;
        timer.start();
        QTextDocument document;
        document.setHtml(strHelpFile);
        document.setTextWidth(560);
        (void)document.size(); // lays it all out
        // A bound page lays out in a fraction of this even on a slow,
        // sanitized build; a page that takes longer slipped past the bounds.
        if (timer.elapsed() > 3000)
            std::abort();
    }
    strHelpFile.clear();
    helpVersion = QStringLiteral("1");
    return 0;
}
