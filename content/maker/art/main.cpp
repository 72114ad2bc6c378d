// make_art CONTENT_DIR
// Draws every shipped picture, cursor, note sound and text (all but the
// books) into CONTENT_DIR/Resources and CONTENT_DIR/cursors. Nothing depends
// on the clock or on chance, so two runs write the same bytes.
#include "Paint.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_art CONTENT_DIR\n");
        return 2;
    }
    QDir content(args[1]);
    if (!content.exists()) {
        std::fprintf(stderr, "make_art: no folder %s\n", qPrintable(args[1]));
        return 1;
    }
    content.mkpath(QStringLiteral("Resources"));
    content.mkpath(QStringLiteral("cursors"));
    art::Output out{QDir(content.filePath(QStringLiteral("Resources"))),
                    QDir(content.filePath(QStringLiteral("cursors")))};
    art::makeInterface(out);
    art::makeStamps(out);
    art::makeCursors(out);
    art::makeSounds(out);
    art::makeTexts(out);
    std::printf("make_art: %d files, %lld bytes\n", out.files, static_cast<long long>(out.bytes));
    return 0;
}
