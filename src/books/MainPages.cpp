// frmMain: the pages of the open book. Pages are kept as
// their file bytes; only the page on screen has pictures. Each page's
// colouring is kept in memory while the book stays open.
#include "BooksFolder.h"
#include "MessageBoxes.h"
#include "Filler.h"
#include "MainControls.h"
#include "PagePictures.h"
#include "frmMain.h"

#include <QFileInfo>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <functional>

namespace {
const QString kNoBook = QStringLiteral("No colouring book could be opened.");
} // namespace

void frmMain::OpenZevu(const QString &file)
{
    if (file.isEmpty()) {
        if (ImageArray.isEmpty())
            txtStatus->setText(kNoBook);
        return;
    }
    // Whatever goes wrong, the open book (if any) stays open. The book
    // opened at start, with no page on screen yet, gives way to any book
    // that opens rather than leave the canvas empty.
    auto book = BooksFolder::openBook(modZirudavebook::ZevuFolder, file,
                                      ImageArray.isEmpty() && file == defaultZevu);
    if (!book.message.isEmpty()) {
        // At start the window is still being made: said once it is,
        // rather than over a half-made window.
        if (m_opened)
            MessageBoxes::current().show(book.message);
        else
            QTimer::singleShot(0, this, [message = book.message] { MessageBoxes::current().show(message); });
    }
    if (book.path.isEmpty()) {
        txtStatus->setText(book.message);
        return;
    }
    ImageArray = std::move(book.pages);
    ImageTempArray = QList<QByteArray>(ImageArray.size());
    iImageArray = 0;
    LoadImageFromArray(0);
}

void frmMain::LoadImageFromArray(int page)
{
    if (page < 0 || page >= ImageArray.size())
        return;
    if (ImageTempArray.size() != ImageArray.size())
        ImageTempArray.resize(ImageArray.size());
    iImageArray = page;
    const QString ofPages = QStringLiteral(" of %1").arg(ImageArray.size());
    if (!LoadImage(ImageArray.at(page), ImageTempArray.at(page))) {
        txtStatus->setText(QStringLiteral("Image %1%2 cannot be shown.").arg(page + 1).arg(ofPages));
        return;
    }
    txtStatus->setText(QStringLiteral("Loaded Image %1%2").arg(page + 1).arg(ofPages));
}

bool frmMain::LoadImage(const QByteArray &page, const QByteArray &state)
{
    if (!mFiller)
        return false;
    PagePictures::Page master;
    auto pictures = PagePictures::load(page, state, PaintArea->size(), *mFiller, &master);
    return showPictures(std::move(pictures), std::move(master));
}

bool frmMain::showPage(const QByteArray &page, const PagePictures::Page &master)
{
    if (!mFiller)
        return false;
    auto pictures = PagePictures::loadFromMaster(page, master, PaintArea->size(), *mFiller);
    const bool carried = pictures && !master.work.isNull() && master.work.size() != pictures->work.size();
    return showPictures(std::move(pictures), carried ? master : PagePictures::Page{});
}

bool frmMain::showPictures(std::optional<PagePictures::Page> pictures, PagePictures::Page master)
{
    m_master = std::move(master);
    m_newColouring = QRect();
    if (!pictures) {
        // Nothing to colour: the canvas shows no page rather than the last one.
        mPict = oPict = pPict = mBigMap = m_carried = QImage();
        m_master = {};
        PaintArea->update();
        return false;
    }
    mPict = std::move(pictures->work);
    oPict = std::move(pictures->outline);
    pPict = std::move(pictures->shade);
    m_carried = m_master.work.isNull() ? QImage() : mPict.copy();
    m_pageTouched = false;
    m_fittedCanvas = PaintArea->size();
    mBigMap = QImage();
    UpdateBigMap();
    PaintArea->update();
    return true;
}

PagePictures::Page frmMain::masterColouring()
{
    if (m_master.work.isNull())
        return {mPict, oPict, pPict};
    if (!m_newColouring.isEmpty()) {
        const PagePictures::Page shown{mPict, oPict, pPict};
        PagePictures::carry(shown, m_master, &m_carried,
                            PagePictures::mapArea(m_newColouring, mPict.size(), m_master.work.size()));
        m_carried = mPict.copy();
        m_newColouring = QRect();
    }
    return m_master;
}

void frmMain::goBack()
{
    turnPage(-1);
}

void frmMain::goForward()
{
    turnPage(1);
}

void frmMain::turnPage(int step)
{
    if (ImageArray.isEmpty())
        return;
    saveTempImage();
    int page = iImageArray + step;
    if (page < 0)
        page = int(ImageArray.size()) - 1;
    else if (page >= ImageArray.size())
        page = 0;
    LoadImageFromArray(page);
}

void frmMain::saveTempImage()
{
    if (iImageArray < 0 || iImageArray >= ImageTempArray.size() || mPict.isNull())
        return;
    // A page left as it was shown keeps what it had: its own bytes, or the
    // state it was shown from (at that state's own size, so nothing is lost
    // to scaling).
    if (!m_pageTouched)
        return;
    ImageTempArray[iImageArray] = PagePictures::encodeState(masterColouring().work);
}

void frmMain::clearTempImage()
{
    if (iImageArray >= 0 && iImageArray < ImageTempArray.size())
        ImageTempArray[iImageArray] = QByteArray();
}

void frmMain::doClear()
{
    if (ImageArray.isEmpty())
        return;
    clearTempImage();
    LoadImageFromArray(iImageArray);
}

void frmMain::refitPage()
{
    if (!pageShown() || iImageArray < 0 || iImageArray >= ImageArray.size())
        return;
    const QSize canvas = PaintArea->size();
    if (canvas.width() < 1 || canvas.height() < 1)
        return;
    if (canvas == m_fittedCanvas)
        return;
    // The page is fitted afresh from its own bytes; its colouring comes from
    // the master, so sizes come and go without wearing it down.
    const bool touched = m_pageTouched;
    const bool shown = touched || !m_master.work.isNull()
            || !ImageTempArray.at(iImageArray).isEmpty()
        ? showPage(ImageArray.at(iImageArray), masterColouring())
        : showPage(ImageArray.at(iImageArray), {});
    if (shown)
        m_pageTouched = touched;
}

namespace {
// Tells the window when a widget changes size.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject *parent, std::function<void()> changed)
        : QObject(parent), m_changed(std::move(changed))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};
} // namespace

void frmMain::watchCanvasSize()
{
    if (m_refitTimer)
        return;
    // A single change of size (the window maximised) is followed at once; a
    // live resize sends many sizes, and the page then follows at most every
    // 60 ms and once more when they settle.
    m_refitTimer = new QTimer(this);
    m_refitTimer->setSingleShot(true);
    m_refitTimer->setInterval(60);
    connect(m_refitTimer, &QTimer::timeout, this, [this] {
        if (m_refitPending) {
            m_refitPending = false;
            refitPage();
            m_refitTimer->start();
        }
    });
    PaintArea->installEventFilter(new ResizeWatcher(this, [this] {
        if (m_refitTimer->isActive()) {
            m_refitPending = true;
            return;
        }
        refitPage();
        m_refitTimer->start();
    }));
}
