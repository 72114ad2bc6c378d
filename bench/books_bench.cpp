// Speed of the book chooser's listing and of printing a page.
// The listing builds the whole chooser window (offscreen): every book's
// header read, its thumbnail decoded and fitted, one row added.
#include "BookCommands.h"
#include "BookDialogs.h"
#include "BookFile.h"
#include "BooksFolder.h"
#include "Filler.h"
#include "frmOpenZevu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kShipped = QStringLiteral(CB_SHIPPED_CONTENT);

QStringList builtInBooks()
{
    return QDir(kShipped).entryList({QStringLiteral("CB*.cb")}, QDir::Files, QDir::Name);
}

// One listing pass. aImages().size() goes through DoNotOptimize so the listing's result is used,
// and the window is deleted within the same call, so no pass's window outlives it.
void listOnce()
{
    frmOpenZevu &w = frmOpenZevu::instance();
    benchmark::DoNotOptimize(w.aImages().size());
    delete &w;
}

void BM_ListBuiltInBooks(benchmark::State &state)
{
    // Setup runs outside the timed loop. The shipped books are copied into a fresh folder and
    // ZevuFolder is pointed at it, so the chooser lists only those books.
    QTemporaryDir dir;
    for (const QString &name : builtInBooks())
        QFile::copy(kShipped + QLatin1Char('/') + name, dir.filePath(name));
    modZirudavebook::ZevuFolder = dir.path();
    for (auto _ : state)
        listOnce();
    // Recounts the shipped folder; this is the number of books each listing pass saw.
    state.counters["books"] = double(builtInBooks().size());
}
BENCHMARK(BM_ListBuiltInBooks)->Unit(benchmark::kMillisecond);

// 500 books, each a built-in book's header (real thumbnails) followed by
// pages of the size given in MB (sparse files: the pages are never read),
// each ending as a whole book does.
void BM_List500Books(benchmark::State &state)
{
    // range(0) is in MB, so Arg(200) gives 200 * 1024 * 1024 = 209,715,200 bytes, and Arg(0)
    // leaves every copy as shipped.
    const qint64 pageBytes = state.range(0) * 1024 * 1024;
    QTemporaryDir dir;
    const QStringList shipped = builtInBooks();
    for (int i = 0; i < 500; ++i) {
        // Names run book000 to book499: width 3, base 10, zero-padded.
        const QString target = dir.filePath(QStringLiteral("book%1.cb").arg(i, 3, 10, QLatin1Char('0')));
        // i % shipped.size() cycles through the built-in books, so each one repeats until all 500
        // are made.
        QFile::copy(kShipped + QLatin1Char('/') + shipped[i % shipped.size()], target);
        if (pageBytes > 0) {
            // Resizing first makes the file pageBytes long without writing the pages. The end
            // marker "\r\n" + separator + "\r\n" is then written over the last end.size() bytes,
            // so the file keeps exactly pageBytes bytes and ends as a whole book does.
            const QByteArray end = "\r\n" + BookFile::kSeparator.toByteArray() + "\r\n";
            QFile f(target);
            if (!f.resize(pageBytes) || !f.open(QIODevice::ReadWrite) || !f.seek(pageBytes - end.size())
                || f.write(end) != end.size()) {
                // Any failed step (resize, open, seek or short write) stops the setup and skips
                // the whole benchmark.
                state.SkipWithError("could not make the books");
                return;
            }
        }
    }
    modZirudavebook::ZevuFolder = dir.path();
    for (auto _ : state)
        listOnce();
}
// Two runs: the books as shipped, and each book padded to 200 MB.
BENCHMARK(BM_List500Books)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

// Answers every dialog without a user: no files to open, no file to save, Cancel on a clash.
// Printer setup aims at an A4 PDF at m_file and returns true, so printing goes ahead.
class PdfDialogs : public BookDialogs {
public:
    explicit PdfDialogs(QString file) : m_file(std::move(file)) {}
    QStringList chooseFiles(const OpenFilesRequest &) override { return {}; }
    QString chooseSaveFile(const SaveFileRequest &) override { return {}; }
    bool setUpPrinter(QPrinter &printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(600);
        return true;
    }
    Clash askClash(const QString &) override { return Clash::Cancel; }

private:
    QString m_file;
};

// A page as the canvas shows it in a maximised 1920 x 1080 window.
void BM_PrintPagePdf(benchmark::State &state)
{
    QTemporaryDir dir;
    PdfDialogs dialogs(dir.filePath(QStringLiteral("page.pdf")));
    // Made current so that printPage's printer setup goes through it. It is cleared before the
    // local dialogs object goes out of scope.
    BookDialogs::setCurrent(&dialogs);
    const auto book = BookFile::readFile(kShipped + QStringLiteral("/CBSpace.cb"));
    const auto pages = book ? BookFile::readPages(*book) : std::nullopt;
    // Falls back to a blank 1200 x 1000 picture when the book, its pages or its first page do not
    // decode.
    QImage page = pages && !pages->isEmpty() ? QImage::fromData(pages->first()) : QImage();
    page = page.isNull() ? QImage(1200, 1000, QImage::Format_RGB32) : page;
    // Fits the page inside 1500 x 1010 with its aspect ratio kept. For example, 1200 x 1000 scales
    // by min(1.25, 1.01) = 1.01 to become 1212 x 1010.
    page = page.scaled(1500, 1010, Qt::KeepAspectRatio).convertToFormat(QImage::Format_RGB32);
    Filler filler;
    // Done once, before timing, so the loop times only the printing.
    filler.MakeBorder(page);
    for (auto _ : state)
        BookCommands::printPage(page, filler);
    BookDialogs::setCurrent(nullptr);
    // Every pass writes the same file, so this is the size of the last pass's PDF.
    state.counters["pdf_kB"] = double(QFileInfo(dir.filePath(QStringLiteral("page.pdf"))).size()) / 1024;
}
BENCHMARK(BM_PrintPagePdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is built, so the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
