/*
 * Builds the product's default messages from a fixed key and text table, ends the run through the
 * installed quit hook or else Qt's event loop, and clears the shared stamp arrays and the current
 * stamp; the start hook does nothing.
 */
#include "ProductProfile.h"

#include <QCoreApplication>

namespace modProgramSpecific {

namespace {
// Texts hold no "<", ">" or "|": the message table splits on them.
const char *const kMessages[][2] = {
    {"MSG_MUTE", "Mute"},
    {"MSG_ZIRUDAVEBOOK", "Zirudave Zevu"},
    {"MSG_IMPORTED", "Imported"},
    {"MSG_COLORS", "Colors"},
    {"MSG_STAMPS", "Stamps"},
    {"MSG_BRUSHSIZES", "Brush Sizes"},
    {"MSG_SONGS", "Songs"},
    {"MSG_SAVEAS", "Save As"},
    {"MSG_SAVED", "Saved"},
    {"MSG_IMPORT", "Import"},
    {"MSG_SELECT", "Select"},
    {"MSG_IMAGE", "Image"},
    {"MSG_FILES", "Files"},
    {"MSG_OPEN", "Open"},
    {"MSG_CANCEL", "Cancel"},
    {"MSG_NOTHUMB", "Thumbnail file not found"},
    {"MSG_THUMBNAIL", "Thumbnail"},
    {"MSG_NAME", "Name"},
    {"MSG_PAGES", "Pages"},
    {"MSG_BOOKS", "Books"},
};
} // namespace

void doInitProgram() {}

QString setMessagesLocal()
{
    QString rows;
    for (const auto &row : kMessages) {
        const QString key = QString::fromLatin1(row[0]);
        // Rows are appended in table order; the row {"MSG_MUTE", "Mute"} becomes
        // "<MSG_MUTE>Mute</MSG_MUTE>" followed by a line end.
        rows += QLatin1Char('<') + key + QLatin1Char('>') + QString::fromLatin1(row[1])
            + QStringLiteral("</") + key + QStringLiteral(">\n");
    }
    return rows;
}

void quit(int code)
{
    if (quitApplication)
        quitApplication(code);
    else
        QCoreApplication::exit(code);
}

void resetStamps()
{
    // Only the pointers are set to null here; no picture is deleted.
    pStamps.fill(nullptr);
    pMasks.fill(nullptr);
    pThumbs.fill(nullptr);
    iStamp = 0;
}
} // namespace modProgramSpecific
