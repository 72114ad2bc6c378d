#pragma once
// What every test of the book windows and commands starts from: all folders
// in a temporary one, the product's English messages, a preference store,
// an empty Books folder, and dialogs and message boxes that answer from the
// test instead of blocking.
#include "../tools/WindowFixture.h"
#include "BookTestKit.h"
#include "QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>

// The main window's test set-up (folders, messages, preference store,
// recorded message boxes), with a Books folder of the test's own.
class BookWindowsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        books = dir.filePath(QStringLiteral("Books"));
        QDir().mkpath(books);
        modZirudavebook::ZevuFolder = books;
    }
    void TearDown() override
    {
        modZirudavebook::ZevuFolder.clear();
        WindowTest::TearDown();
    }

    static QByteArray png(int width, int height, QRgb colour = 0xFF3366CC)
    {
        return BookTestKit::png(width, height, colour);
    }
    static QByteArray book(const QString &name, int pages, const QByteArray &thumbnail)
    {
        return BookTestKit::book(name, pages, thumbnail);
    }
    QString addBook(const QString &fileName, const QByteArray &bytes)
    {
        return dir.write(QStringLiteral("Books/") + fileName, bytes);
    }
    static QByteArray file(const QString &path)
    {
        return BookFile::readFile(path).value_or(QByteArray());
    }
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString books;
    FakeBookDialogs dialogs;
};
