#pragma once
// The program's main window: the page being coloured, the colour swatches,
// the crayon preview and the tool panels, under a toolbar and a menu bar.
//
// One class whose members are defined by concern: the window's frame, layout
// and commands here in src/mainwindow, the colouring tools in src/tools
// (MainCanvas.cpp, MainTools.cpp, MainPalettes.cpp, ...) and the open book in
// src/books (MainPages.cpp, MainBookCommands.cpp, ...). The state they share
// is the set of fields below.
#include <QByteArray>
#include <QImage>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "ControlRegistry.h"
#include "PageColouring.h"
#include "PagePictures.h"

class QAction;
class QCursor;
class QGroupBox;
class QLabel;
class QPainter;
class QTimer;
class Filler;
class MenuBar1;
class Toolbar1;
class TimerControl;
class Canvas;
class ColouredRect;
class ImageWell;
class EdgeLockKeeper;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The one main window, created, laid out and opened on the first call.
    // A call made while the window is being built returns that same window.
    static frmMain *instance();
    // The window if it exists, without creating it.
    static frmMain *existing();
    ~frmMain() override;

    // ---- The data model: every field at its value at creation ---------------
    int iImageArray = 0;              // index of the page shown
    QList<QByteArray> ImageArray;     // the open book's pages, raw file bytes
    int iPalette = 1;                 // position in the palette cycle, 1..5
    int iPaletteCount = 5;
    int iSong = 1;                    // notes play only while this is 1
    int iSongCurrent = 0;             // next note of songNotes
protected:
    QImage mBigMap;                   // display copy of the page
    QRgb mColor = 0;                  // current colour (0x00RRGGBB)
    QImage mCrayon;                   // display copy of the crayon preview
public:
    std::shared_ptr<Filler> mFiller;  // the one colouring engine
protected:
    QImage mPict;                     // the working picture
    QImage mPictCrayon;               // crayon preview, recoloured
public:
    QList<QRgb> PaletteBright;        // palette 2
    QList<QRgb> PaletteDark;          // palette 3
    QList<QRgb> PalettePastel;        // palette 4
    QList<QRgb> PaletteRandom;        // palette 5
    QList<QRgb> PaletteStandard;      // palette 1
    QString defaultZevu;              // book opened at start; empty for none
    QString lastDir;                  // folder of the last open or import; empty for none
    bool bBucket = true;
    bool bCrayon = false;
    QCursor *cursBucket = nullptr;    // shared with the resource catalogue
    QCursor *cursCrayon = nullptr;
    int iRad = 5;                     // crayon radius in pixels
    bool bStamp = false;
    QCursor *cursStamp = nullptr;
protected:
    QImage mBigStamp;                 // display copy of the stamp preview
    QImage mStamp;                    // current stamp at the current size
public:
    QList<QByteArray> ImageTempArray; // coloured state per page ("" = none)
    QStringList songNotes;
    bool bMute = true;
    QImage oPict;                     // outline master of the page
    QImage oCrayon;                   // outline of the crayon preview
    int iStampSize = 1;               // 0 small, 1 own size, 2 large
protected:
    QImage pPict;                     // shading copy of the page
public:
    QImage multiCrayon;               // shading picture of the crayon preview

    // ---- Construction ---------------------------------------------------------
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Open();
    void Event_Close();
    void initListColumns();

    // ---- Control events ------------------------------------------------------
    // An array's handler gets the raising element's index first.
    void timBanner_Action();
    bool imgBanner_MouseDown(int x, int y);
    bool rColor_MouseDown(int index, int x, int y);
    void CrayonArea_Paint(QPainter &g);
    bool CrayonArea_MouseDown(int x, int y);
    void PaintArea_Paint(QPainter &g);
    bool PaintArea_MouseDown(int x, int y);
    void PaintArea_MouseDrag(int x, int y);
    bool imgCrayon_MouseDown(int index, int x, int y);
    void rbCrayon_Action(int index);
    bool rPal_MouseDown(int index, int x, int y);
    void rbColor_Action(int index);
    bool imgSong_MouseDown(int index, int x, int y);
    bool imgStamp_MouseDown(int index, int x, int y);
    void rbStampSize_Action(int index);
    void stampArea_Paint(QPainter &g);
    void tbMain_Action(QAction *item);
    void tbMain_MouseEnter();
    // Told of every control event the window routes to a handler (the
    // handler's name and the element's index, -1 for a single control)
    // before the handler runs; tests watch the routing through it.
    std::function<void(const QString &handler, int index)> onRoute;
    void routed(const char *handler, int index = -1);

    // ---- Menu commands -------------------------------------------------------
    // Runs the handler bound to a menu item's name; false when none is bound.
    bool menuCommand(const QString &itemName);
    using MenuHandler = bool (frmMain::*)();
    // The handler bound to a menu item's name, or nullptr.
    MenuHandler menuHandler(const QString &itemName) const;
    // A menu item of the window's menu bar by name (top menus included).
    QAction *menuItem(const QString &itemName) const;
    bool _mnuAboutThis_Action();
    bool _mnuChangeLanguages_Action();
    bool _mnuViewHelp_Action();
    bool _FileOpenZevu_Action();
    bool _FileOpenFile_Action();
    bool _FilePrint_Action();
    bool _FileSave_Action();
    bool _mnuZevu_Action();
    bool _FileImport_Action();
    bool _Untitled_Action();

    // ---- The open book (src/books) --------------------------------------------
    void doOpen();
    void doPrint();
    void doSave();
    void goBack();
    void goForward();
    // Shows a page from its bytes, with its stored colouring when state is
    // not empty, fitted to the canvas; false when it cannot be shown.
    bool LoadImage(const QByteArray &page, const QByteArray &state);
    void LoadImageFromArray(int page);
    void createZevuFolder();
    void copyDefaultBooks();
    void OpenZevu(const QString &file);
    void writebook(const QString &fileName, const QByteArray &book, bool isDefault);
    void doOpenFile();
    void doMakeZevu();
    void doImportZevu();
    void saveTempImage();
    void clearTempImage();
    void doClear();

    // ---- The colouring tools (src/tools) --------------------------------------
    void LoadColorLists();
    void LoadPalette(int palette);
    void LoadSong(const QString &songKey);
    void PlayNote(const QString &note);
    void PlaySongNote();
    void togglePalette();
    void UpdateBigMap();
    void UpdateCrayon();
    void doBucket();
    void doCrayon();
    void initStamps();
    void doStamp();
    void drawStamp(int x, int y, QImage &pic, const QImage &stamp, const QImage &mask, int size);
    void showControls(const QString &panel);
    void doColors();
    void loadStamp();
    void UpdateStamp();
    void doSongs();
    void changeSize(int size);
    void changeSong(int song);
    void loadSavedPrefs();
    void changeCursor(const QString &tool);

    // ---- Controls ------------------------------------------------------------
    ControlRegistry &controls() const { return *m_registry; }
    // A control by name and index (-1 for a single control), or nullptr.
    template <class W>
    W *control(const QString &name, int index = -1) const
    {
        return m_registry->control<W>(name, index);
    }
    EdgeLockKeeper &locks() const { return *m_locks; }
    // The content area: the parent of every control but the toolbar.
    QWidget *content() const { return m_content; }
    // Resizes the window so that its content area gets this size.
    void resizeContent(int width, int height);

    QLabel *txtStatus = nullptr;
    TimerControl *timBanner = nullptr;
    ImageWell *imgBanner = nullptr;
    Canvas *Frame1 = nullptr;
    Canvas *CrayonArea = nullptr;
    Canvas *PaintArea = nullptr;
    QGroupBox *grpControls = nullptr;
    Canvas *canCrayon = nullptr;
    Canvas *canColors = nullptr;
    Canvas *canSongs = nullptr;
    QLabel *lblSong = nullptr;
    QLabel *txtSong = nullptr;
    Canvas *canStamps = nullptr;
    Canvas *stampArea = nullptr;
    QLabel *StaticText2 = nullptr;
    Toolbar1 *tbMain = nullptr;

protected:
    void reColorCrayon(QRgb colour);
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend struct frmMainTestAccess; // tests and benchmarks read the page pictures

    // ---- Working state of the tools and the open book -------------------------
    // A page is on screen with its three pictures at one size.
    bool pageShown() const;
    // One page back (-1) or forward (1), wrapping round at both ends.
    void turnPage(int step);
    // Brings the display copy up to date over an area of the working picture.
    void updateBigMap(const QRect &area);
    // After the tools changed the page within `area` (a stamp when `stamp`):
    // the colouring kept, the display copy, then the canvas at once.
    void showPageChange(const QRect &area, bool stamp = false);
    // Fits the page on screen to the canvas's present size, colouring kept.
    void refitPage();
    // Shows the page's bytes with m_colouring at the canvas's present size.
    bool showPage(const QByteArray &page);
    bool showPictures(std::optional<PagePictures::Page> pictures);
    void watchCanvasSize();
    QPoint m_strokeEnd;           // where the crayon stroke has got to
    bool m_stroking = false;      // m_strokeEnd is on the pictures shown
    bool m_pageTouched = false;   // the page on screen was coloured since shown
    bool m_waitsForRoom = false;  // the page could not be shown: the canvas had no room
    QSize m_fittedCanvas;         // the canvas size the page was fitted to
    PageColouring m_colouring;    // the colouring of the page on screen, at every size
    int m_savedPalette = 0;       // "lastPalette" and "lastSong" as the open found them
    int m_savedSong = 0;
    int m_song = 0;               // the song chosen; 0 is mute
    QTimer *m_refitTimer = nullptr;
    bool m_refitPending = false;

    frmMain();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void bindMenuItem(const QString &itemName, MenuHandler handler);
    void keepRunTimeTexts();
    // The title of the tool panel shown (empty when none is), and the label
    // of the song chosen, in the current language.
    QString shownPanelTitle() const;
    QString songLabel() const;

    ControlRegistry *m_registry = nullptr;
    EdgeLockKeeper *m_locks = nullptr;
    QWidget *m_content = nullptr;
    QHash<QString, MenuHandler> m_menuHandlers;
    bool m_opened = false;
    // The window opens off screen and goes on screen finished (no empty
    // frame first); it then goes on screen already maximised, so the first
    // return to normal size takes back the designed geometry.
    void maximiseOffScreen();
    void goOnScreen();
    QRect m_designedGeometry;
    struct {
        bool kept = false;
        QString status;
    } m_keptTexts;
};
