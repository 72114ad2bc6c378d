#pragma once
// What every test of the book windows and commands starts from: all folders
// in a temporary one, the product's English messages, a preference store,
// an empty Books folder, and dialogs and message boxes that answer from the
// test instead of blocking.
#include "BookDialogs.h"
#include "BookFile.h"
#include "Branding.h"
#include "Folders.h"
#include "Languages.h"
#include "QStringPrinter.h"
#include "RecordingMessageBoxes.h"
#include "Tallowin.h"
#include "TestDir.h"
#include "BooksFolder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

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

class BookWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().useRoot(dir.path());
        modDoMorvane::doMorvane();
        modLanguages::resetState();
        modLanguages::setMessagesLocalHook = [] {
            QString rows;
            for (const auto &[key, text] : kProductMessages)
                rows += QStringLiteral("<%1>%2</%1>\n").arg(QLatin1String(key), QLatin1String(text));
            return rows;
        };
        modLanguages::setMessages();
        modTallowin::setDBPaths();
        modTallowin::createDatabase();
        books = dir.filePath(QStringLiteral("Books"));
        QDir().mkpath(books);
        modZirudavebook::ZevuFolder = books;
    }
    void TearDown() override
    {
        modZirudavebook::ZevuFolder.clear();
        modLanguages::setMessagesLocalHook = nullptr;
        modLanguages::resetState();
        modTallowin::DBPrefs.clear();
        Folders::instance().reset();
    }

    static QByteArray png(int width, int height, QRgb colour = 0xFF3366CC)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }
    static QByteArray book(const QString &name, int pages, const QByteArray &thumbnail)
    {
        BookFile::Content content{name, thumbnail, {}};
        for (int i = 0; i < pages; ++i)
            content.pages.append(png(20 + i, 10));
        return BookFile::assemble(content);
    }
    QString addBook(const QString &fileName, const QByteArray &bytes)
    {
        return dir.write(QStringLiteral("Books/") + fileName, bytes);
    }
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static constexpr std::pair<const char *, const char *> kProductMessages[] = {
        {"MSG_ZIRUDAVEBOOK", "Zirudave Zevu"}, {"MSG_IMPORTED", "Imported"},
        {"MSG_SAVEAS", "Save As"},             {"MSG_SAVED", "Saved"},
        {"MSG_IMPORT", "Import"},              {"MSG_SELECT", "Select"},
        {"MSG_IMAGE", "Image"},                {"MSG_FILES", "Files"},
        {"MSG_OPEN", "Open"},                  {"MSG_CANCEL", "Cancel"},
        {"MSG_NOTHUMB", "Thumbnail file not found"},
        {"MSG_THUMBNAIL", "Thumbnail"},        {"MSG_NAME", "Name"},
        {"MSG_PAGES", "Pages"},                {"MSG_BOOKS", "Books"},
    };

    TestDir dir;
    QString books;
    FakeBookDialogs dialogs;
    RecordingMessageBoxes boxes;
};
