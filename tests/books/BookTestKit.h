#pragma once
// What the tests of the book windows and commands share: dialogs that
// answer from the test instead of blocking, the product's English messages,
// and small pictures and books made in memory.
#include "BookDialogs.h"
#include "BookFile.h"

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QStringList>

class FakeBookDialogs : public BookDialogs {
public:
    FakeBookDialogs() { BookDialogs::setCurrent(this); }
    ~FakeBookDialogs() override { BookDialogs::setCurrent(nullptr); }

    QStringList chooseFiles(const OpenFilesRequest &request) override
    {
        openRequests.append(request);
        return openAnswers.isEmpty() ? QStringList() : openAnswers.takeFirst();
    }
    QString chooseSaveFile(const SaveFileRequest &request) override
    {
        saveRequests.append(request);
        return saveAnswer;
    }
    bool setUpPrinter(QPrinter &printer) override
    {
        ++printDialogs;
        if (printTo.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    }
    Clash askClash(const QString &fileName) override
    {
        clashes.append(fileName);
        return clash;
    }

    QList<QStringList> openAnswers; // one per dialog, in order; none: cancelled
    QList<OpenFilesRequest> openRequests;
    QString saveAnswer;              // empty: cancelled
    QList<SaveFileRequest> saveRequests;
    QString printTo;                 // PDF file; empty: cancelled
    int printDialogs = 0;
    Clash clash = Clash::Cancel;
    QStringList clashes;
};

// The product's own message rows, as the product profile installs them.
inline QString productMessages()
{
    static constexpr std::pair<const char *, const char *> kRows[] = {
        {"MSG_ZIRUDAVEBOOK", "Zirudave Zevu"}, {"MSG_IMPORTED", "Imported"},
        {"MSG_SAVEAS", "Save As"},             {"MSG_SAVED", "Saved"},
        {"MSG_IMPORT", "Import"},              {"MSG_SELECT", "Select"},
        {"MSG_IMAGE", "Image"},                {"MSG_FILES", "Files"},
        {"MSG_OPEN", "Open"},                  {"MSG_CANCEL", "Cancel"},
        {"MSG_NOTHUMB", "Thumbnail file not found"},
        {"MSG_THUMBNAIL", "Thumbnail"},        {"MSG_NAME", "Name"},
        {"MSG_PAGES", "Pages"},                {"MSG_BOOKS", "Books"},
    };
    QString rows;
    for (const auto &[key, text] : kRows)
        rows += QStringLiteral("<%1>%2</%1>\n").arg(QLatin1String(key), QLatin1String(text));
    return rows;
}

namespace BookTestKit {
inline QByteArray png(int width, int height, QRgb colour = 0xFF3366CC)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}
// A book whose pages are pictures of growing width.
inline QByteArray book(const QString &name, int pages, const QByteArray &thumbnail)
{
    BookFile::Content content{name, thumbnail, {}};
    for (int i = 0; i < pages; ++i)
        content.pages.append(png(20 + i, 10));
    return BookFile::assemble(content);
}
} // namespace BookTestKit
