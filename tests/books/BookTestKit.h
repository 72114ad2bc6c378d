#pragma once
// What the tests of the book windows and commands share: dialogs that
// answer from the test instead of blocking, and small pictures and books
// made in memory.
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
