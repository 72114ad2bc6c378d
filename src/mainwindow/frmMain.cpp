// The main window's frame: the accessor, construction, window settings,
// menu commands, toolbar and banner events, and closing.
#include "frmMain.h"

#include "Branding.h"
#include "Languages.h"
#include "MainControls.h"
#include "MenuBar1.h"
#include "ProductProfileWindows.h"
#include "modMainForm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
frmMain *theWindow = nullptr;
}

frmMain *frmMain::instance()
{
    if (!theWindow)
        new frmMain; // the constructor registers the window before it opens
    return theWindow;
}

frmMain *frmMain::existing()
{
    return theWindow;
}

frmMain::frmMain()
{
    theWindow = this;
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_registry = &ControlRegistry::of(this);
    m_locks = new EdgeLockKeeper(this);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);

    Layout();
    CreateControls();
    // The window's size counts the toolbar, which exists from here on.
    resizeContent(1044, 696);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    AddMenuHandlers();
    m_registry->beforeTranslate = [this] { keepRunTimeTexts(); };
    m_registry->afterTranslate = [this] { initListColumns(); };
    // Laid out and open, but nothing on screen until the open event has
    // finished: otherwise the window system shows an empty window while the
    // pages, stamps and books load.
    setAttribute(Qt::WA_DontShowOnScreen, true);
    show();
    Event_Open();
    m_opened = true;
    goOnScreen();
}

void frmMain::maximiseOffScreen()
{
    if (!testAttribute(Qt::WA_DontShowOnScreen)) {
        showMaximized();
        return;
    }
    // Off screen the window system does not maximise the window: give it
    // the screen's room now, so the first page is fitted to the size it
    // will have.
    m_designedGeometry = geometry();
    // (A change of geometry would end the maximised state: size first.)
    if (QScreen *screen = this->screen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::goOnScreen()
{
    if (!testAttribute(Qt::WA_DontShowOnScreen))
        return;
    const bool maximised = windowState() & Qt::WindowMaximized;
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    if (maximised)
        showMaximized();
    else
        show();
}

void frmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_designedGeometry.isValid())
        return;
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    if ((change->oldState() & Qt::WindowMaximized) && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        const QRect designed = m_designedGeometry;
        m_designedGeometry = QRect();
        setGeometry(designed);
    }
}

frmMain::~frmMain()
{
    if (theWindow == this)
        theWindow = nullptr;
}

void frmMain::Layout()
{
    MenuBar1 *bar = MenuBar1::instance();
    setMenuBar(bar);
    m_registry->setMenuBar(bar);

    setWindowTitle(QStringLiteral("Untitled"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resizeContent(1044, 696);
}

void frmMain::resizeContent(int width, int height)
{
    // The bars above the content take their own height; the content gets
    // exactly the size asked for.
    int bars = 0;
    if (QWidget *bar = menuWidget())
        bars += bar->sizeHint().height();
    if (tbMain && !tbMain->isHidden())
        bars += tbMain->sizeHint().height();
    if (isVisible() && m_content->height() > 0)
        bars = QMainWindow::height() - m_content->height();
    resize(width, height + bars);
    m_content->resize(width, height);
}

void frmMain::routed(const char *handler, int index)
{
    if (onRoute)
        onRoute(QString::fromLatin1(handler), index);
}

// ---- Banner and toolbar events ---------------------------------------------------

void frmMain::timBanner_Action()
{
    modMainForm::handleTimBanner();
}

bool frmMain::imgBanner_MouseDown(int, int)
{
    modMainForm::handleBannerMousedown();
    return false;
}

void frmMain::tbMain_Action(QAction *item)
{
    if (item)
        modMainForm::handleTbMainClickGlobal(item->objectName());
}

void frmMain::tbMain_MouseEnter()
{
    // The toolbar keeps the arrow while the page shows the tool's cursor.
    tbMain->setCursor(Qt::ArrowCursor);
}

// ---- Menu commands ---------------------------------------------------------------

void frmMain::bindMenuItem(const QString &itemName, MenuHandler handler)
{
    m_menuHandlers.insert(itemName, handler);
    if (QAction *item = menuItem(itemName))
        connect(item, &QAction::triggered, this, [this, itemName] { menuCommand(itemName); });
}

void frmMain::AddMenuHandlers()
{
    bindMenuItem(QStringLiteral("mnuAboutThis"), &frmMain::_mnuAboutThis_Action);
    bindMenuItem(QStringLiteral("mnuChangeLanguages"), &frmMain::_mnuChangeLanguages_Action);
    bindMenuItem(QStringLiteral("mnuViewHelp"), &frmMain::_mnuViewHelp_Action);
    bindMenuItem(QStringLiteral("FileOpenZevu"), &frmMain::_FileOpenZevu_Action);
    bindMenuItem(QStringLiteral("FileOpenFile"), &frmMain::_FileOpenFile_Action);
    bindMenuItem(QStringLiteral("FilePrint"), &frmMain::_FilePrint_Action);
    bindMenuItem(QStringLiteral("FileSave"), &frmMain::_FileSave_Action);
    bindMenuItem(QStringLiteral("mnuZevu"), &frmMain::_mnuZevu_Action);
    bindMenuItem(QStringLiteral("FileImport"), &frmMain::_FileImport_Action);
    bindMenuItem(QStringLiteral("Untitled"), &frmMain::_Untitled_Action);
}

frmMain::MenuHandler frmMain::menuHandler(const QString &itemName) const
{
    return m_menuHandlers.value(itemName, nullptr);
}

bool frmMain::menuCommand(const QString &itemName)
{
    const MenuHandler handler = menuHandler(itemName);
    return handler && (this->*handler)();
}

QAction *frmMain::menuItem(const QString &itemName) const
{
    for (QAction *menu : ControlItems::topItems(m_registry->menuBar())) {
        if (ControlItems::itemName(menu) == itemName)
            return menu;
        if (QMenu *m = menu->menu())
            for (QAction *item : m->actions())
                if (item->objectName() == itemName)
                    return item;
    }
    return nullptr;
}

bool frmMain::_mnuAboutThis_Action()
{
    modMainForm::handleMenuGlobal(QStringLiteral("mnuAboutThis"));
    return true;
}

bool frmMain::_mnuChangeLanguages_Action()
{
    modMainForm::handleMenuGlobal(QStringLiteral("mnuChangeLanguages"));
    return true;
}

bool frmMain::_mnuViewHelp_Action()
{
    modMainForm::handleMenuGlobal(QStringLiteral("mnuViewHelp"));
    return true;
}

bool frmMain::_FileOpenZevu_Action()
{
    instance()->doOpen();
    return true;
}

bool frmMain::_FileOpenFile_Action()
{
    instance()->doOpenFile();
    return true;
}

bool frmMain::_FilePrint_Action()
{
    instance()->doPrint();
    return true;
}

bool frmMain::_FileSave_Action()
{
    instance()->doSave();
    return true;
}

bool frmMain::_mnuZevu_Action()
{
    instance()->doMakeZevu();
    return true;
}

bool frmMain::_FileImport_Action()
{
    doImportZevu();
    return true;
}

bool frmMain::_Untitled_Action()
{
    return true;
}

// ---- Closing and re-translation ----------------------------------------------------

void frmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    Event_Close();
}

void frmMain::Event_Close()
{
    modProgramSpecific::eventFormUnload();
}

void frmMain::keepRunTimeTexts()
{
    m_keptTexts.kept = true;
    m_keptTexts.status = txtStatus->text();
}

void frmMain::initListColumns()
{
    // A re-translation must not wipe what the program set while running:
    // the branding title and website caption, and once the window is open
    // the status line; the shown panel's title and the song's label are
    // made again in the new language.
    setWindowTitle(!modMorvane::mvProgramTitle.isEmpty() ? modMorvane::mvProgramTitle
                                                         : modMorvane::mvProgName);
    if (QAction *website = tbMain->item(QStringLiteral("tbWebsite")))
        if (!modMorvane::mvWebsiteCaption.isEmpty())
            website->setText(modMorvane::mvWebsiteCaption);
    for (int k = 0; k + 1 < modMorvane::mvAWebCaptions.size(); ++k)
        if (QAction *link = tbMain->item(QStringLiteral("tbWebsite") + QString::number(k)))
            link->setText(modMorvane::mvAWebCaptions.at(k).trimmed());
    if (!m_opened || !m_keptTexts.kept)
        return;
    m_keptTexts.kept = false;
    txtStatus->setText(m_keptTexts.status);
    txtSong->setText(songLabel());
    grpControls->setTitle(modLanguages::plainTitle(shownPanelTitle()));
}
