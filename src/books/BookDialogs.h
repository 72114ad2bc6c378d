#pragma once
// The file dialogs, the print dialog and the name-clash question of the book
// windows and commands, behind one small interface so tests can answer them
// with a recording fake instead of blocking in a real dialog.
#include <QString>
#include <QStringList>

class QPrinter;

struct OpenFilesRequest {
    QString title;
    QString prompt;
    QString acceptLabel;
    QString cancelLabel;
    QString initialFolder;     // empty: the dialog's own default
    QStringList nameFilters;   // empty: any file
    bool multiple = false;
    bool showHidden = false;
};

struct SaveFileRequest {
    QString title;
    QString prompt;
    QString initialFolder;     // empty: the dialog's own default
    QString suggestedName;
    QString typeName;          // e.g. "PNG File"
    QString extension;         // with its dot, e.g. ".png"
};

class BookDialogs {
public:
    enum class Clash { Replace, KeepBoth, Cancel };

    virtual ~BookDialogs() = default;
    // The chosen files in the dialog's order; empty when cancelled.
    virtual QStringList chooseFiles(const OpenFilesRequest &request) = 0;
    // The chosen place; empty when cancelled.
    virtual QString chooseSaveFile(const SaveFileRequest &request) = 0;
    // Lets the user set up the printer; false when cancelled.
    virtual bool setUpPrinter(QPrinter &printer) = 0;
    // A file named fileName is already where a copy should go.
    virtual Clash askClash(const QString &fileName) = 0;

    // The dialogs in use: the Qt ones unless replaced.
    static BookDialogs &current();
    // Replaces the dialogs in use; nullptr puts the Qt ones back. The caller
    // keeps ownership.
    static void setCurrent(BookDialogs *dialogs);
};

class QtBookDialogs : public BookDialogs {
public:
    QStringList chooseFiles(const OpenFilesRequest &request) override;
    QString chooseSaveFile(const SaveFileRequest &request) override;
    bool setUpPrinter(QPrinter &printer) override;
    Clash askClash(const QString &fileName) override;
};

namespace BookDialogText {
// path with extension (".cb") added unless it already ends with it, in any
// letter case.
QString withExtension(const QString &path, const QString &extension);
// The folder a dialog starts in: lastDir while it is an existing folder,
// else empty (the dialog's own default).
QString startFolder(const QString &lastDir);
} // namespace BookDialogText
