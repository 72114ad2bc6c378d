#pragma once
// Message boxes behind a small interface, so tests can replace the real
// dialog with a recording fake.
#include <QString>

class QMessageBox;

class MessageBoxes {
public:
    enum class Buttons { Ok, OkCancel };
    enum class Answer { Ok, Cancel };

    virtual ~MessageBoxes() = default;
    // Shows text as plain text and waits for the user's answer.
    virtual Answer show(const QString &text, Buttons buttons = Buttons::Ok,
                        const QString &title = {}) = 0;

    // The boxes in use: the Qt ones unless replaced.
    static MessageBoxes &current();
    // Replaces the boxes in use; nullptr puts the Qt ones back. The caller
    // keeps ownership.
    static void setCurrent(MessageBoxes *boxes);
    // The title a box shows: its own, else the product's name (without one
    // the system would show the executable's file name).
    static QString titleOf(const QString &title);
    // Widens a box whose text is short so that the window system can show
    // its whole title beside the title bar's buttons.
    static void fitTitle(QMessageBox &box);
};

// The real message boxes, on QMessageBox.
class QtMessageBoxes : public MessageBoxes {
public:
    Answer show(const QString &text, Buttons buttons, const QString &title) override;
};
