#pragma once
// The main window's menu bar: File, Edit, Languages, Tools, About and Help,
// each item a named action that handlers, translation and icon overrides
// find by name.
#include <QMenuBar>

class MenuBar1 : public QMenuBar {
public:
    // The one menu bar of the run, built on the first call. It belongs to the
    // window that takes it; once that window is gone the next call builds
    // a new one.
    static MenuBar1 *instance();

    // The top menu of this name, or nullptr.
    QMenu *topMenu(const QString &name) const;

private:
    MenuBar1();
    void FileMenu();
    void EditMenu();
    void mnuLanguages();
    void mnuTools();
    void mnuAbout();
    void mnuHelp();
};
