#pragma once
// The book chooser: one row per book in the Books folder with its thumbnail,
// name and page count; a double-click opens the book in the main window.
#include <QImage>
#include <QList>
#include "OneWindow.h"

#include <QString>

class QLabel;
class QTreeWidget;

class frmOpenZevu : public OneWindow<frmOpenZevu> {
    Q_OBJECT
public:
    // Fills the list and the status line from the Books folder.
    void LoadBooks();
    // Adds one row for the book file at path and returns its page count.
    int OpenZevu(const QString &path);
    // Opens the selected row's book; does nothing without a selection.
    void lstBooks_DoubleClick();

    QTreeWidget *lstBooks() const { return m_lstBooks; }
    QLabel *lblStatus() const { return m_lblStatus; }
    // The rows' thumbnails, already scaled, in row-tag order.
    const QList<QImage> &aImages() const { return m_aImages; }

private:
    friend class OneWindow<frmOpenZevu>;
    frmOpenZevu();
    void CreateControls();
    void Event_Open();

    QTreeWidget *m_lstBooks = nullptr;
    QLabel *m_lblStatus = nullptr;
    QList<QImage> m_aImages;
};
