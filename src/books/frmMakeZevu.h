#pragma once
// The book maker: page pictures, a name and a thumbnail chosen by the user,
// written as one book file where the user saves it.
#include "OneWindow.h"

#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmMakeZevu : public OneWindow<frmMakeZevu> {
    Q_OBJECT
public:
    // "Open Images": chooses the page pictures and suggests a name.
    void PushButton1_Action();
    // "Save Zevu": asks where, then writes the book.
    void cmbCompress_Action();
    // "Browse": chooses the thumbnail picture.
    void PushButton2_Action();
    // "Revert": empties the name, the thumbnail and the page list.
    void cmdClear_Action();

    // The name a folder of pictures suggests: title case, blanks removed.
    static QString suggestedName(const QString &folderName);

    QListWidget *FileList() const { return m_fileList; }
    QLineEdit *txtName() const { return m_txtName; }
    QLineEdit *txtThumb() const { return m_txtThumb; }
    QLineEdit *txtStatus() const { return m_txtStatus; }
    QString lastDir() const { return m_lastDir; }

private:
    friend class OneWindow<frmMakeZevu>;
    frmMakeZevu();
    void CreateControls();
    QString initialFolder() const;
    void fail(const QString &message);

    QPushButton *m_openImages = nullptr;
    QListWidget *m_fileList = nullptr;
    QPushButton *m_save = nullptr;
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_txtThumb = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_revert = nullptr;
    QLineEdit *m_txtStatus = nullptr;
    QString m_lastDir;
};
