#pragma once
// What every test of the book windows and commands starts from: all folders
// in a temporary one, the product's English messages, a preference store,
// an empty Books folder, and dialogs and message boxes that answer from the
// test instead of blocking.
#include "BookTestKit.h"
#include "Branding.h"
#include "Folders.h"
#include "Languages.h"
#include "ProgramSpecific.h"
#include "QStringPrinter.h"
#include "RecordingMessageBoxes.h"
#include "Tallowin.h"
#include "TestDir.h"
#include "BooksFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <gtest/gtest.h>

class BookWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().useRoot(dir.path());
        modDoMorvane::doMorvane();
        modLanguages::resetState();
        modLanguages::setMessagesLocalHook = modProgramSpecific::setMessagesLocal;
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
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TestDir dir;
    QString books;
    FakeBookDialogs dialogs;
    RecordingMessageBoxes boxes;
};
