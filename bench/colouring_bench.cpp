// Speed of colouring in the real main window, on the shipped books, with
// the window's content area at 1920 x 1080 (offscreen):
//   - a bucket press, from the press to the canvas painted, over every white
//     area of the first page (p50, p99, max reported as counters);
//   - one crayon drag step of 40 pixels at the largest brush, painted;
//   - a page turn (the coloured page kept, the next one decoded, fitted,
//     cleaned and shown);
//   - a canvas resize with the page coloured at several sizes (the page
//     fitted afresh, its colouring made from every size it was coloured at);
//   - from main() to the first page on screen (fresh profile and second start);
//   - peak memory with every page of the largest built-in book coloured, at
//     one size and at two (each run alone: the figure is the process's
//     high-water mark), with what one full-screen page's colouring holds.
#include "AppOpen.h"
#include "Branding.h"
#include "Filler.h"
#include "Folders.h"
#include "Languages.h"
#include "MainControls.h"
#include "MessageBoxes.h"
#include "ProductProfileWindows.h"
#include "Resources.h"
#include "ResourcesTesting.h"
#include "Sound.h"
#include "SoundPlayer.h"
#include "Tallowin.h"
#include "BooksFolder.h"
#include "StampArrays.h"
#include "Wiring.h"
#include "frmMain.h"

#include <QApplication>
#include <QDebug>
#include <QScreen>
#include <QWindow>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

struct frmMainTestAccess {
    static const QImage &work(const frmMain *w) { return w->mPict; }
    static const QImage &outline(const frmMain *w) { return w->oPict; }
    static QSize fittedCanvas(const frmMain *w) { return w->m_fittedCanvas; }
    static void refit(frmMain *w) { w->refitPage(); }
    static qint64 colouringBytes(const frmMain *w) { return w->m_colouring.memoryBytes(); }
};

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point g_mainStart;
double g_firstPageMs = 0, g_secondStartMs = 0;

class SilentPlayer : public SoundPlayer {
public:
    void play(const Sound &) override {}
};
class SilentBoxes : public MessageBoxes {
public:
    Answer show(const QString &, Buttons, const QString &) override { return Answer::Ok; }
};
SilentPlayer g_player;
SilentBoxes g_boxes;

void send(QWidget *widget, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The program's services, every folder inside `root`, as main() prepares
// them (hooks installed once, in main() below); the keyring is left out.
void startServices(const QString &root)
{
    Folders::instance().useRoot(root);
    Folders::instance().setResources(CB_RESOURCES_DIR);
    modMorvane::eventAppOpen();
    SoundPlayer::setCurrent(&g_player);
    MessageBoxes::setCurrent(&g_boxes);
}

// Opens the window, maximised on the 1920 x 1080 screen, and returns once
// the page is fitted to the canvas's final size and painted.
frmMain *openWindow()
{
    frmMain *w = frmMain::instance();
    QElapsedTimer waited;
    waited.start();
    // The window system tells the widget its maximised size by an event.
    while ((w->size() != w->windowHandle()->geometry().size()
            || frmMainTestAccess::fittedCanvas(w) != w->PaintArea->size())
           && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    w->PaintArea->repaint();
    return w;
}

void closeWindow()
{
    delete frmMain::existing();
    modProgramSpecific::resetStamps();
    modZirudavebook::ZevuFolder.clear();
}

// One seed in each white area of the page's outline.
std::vector<QPoint> areaSeeds(const QImage &outline)
{
    std::vector<QPoint> seeds;
    std::vector<char> seen(std::size_t(outline.width()) * outline.height(), 0);
    auto at = [&](int x, int y) -> char & { return seen[std::size_t(y) * outline.width() + x]; };
    for (int y = 0; y < outline.height(); ++y)
        for (int x = 0; x < outline.width(); ++x) {
            if (at(x, y) || (outline.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                continue;
            seeds.push_back({x, y});
            std::vector<QPoint> stack{{x, y}};
            at(x, y) = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!outline.rect().contains(q) || at(q.x(), q.y())
                        || (outline.pixel(q) & 0xFFFFFF) != 0xFFFFFF)
                        continue;
                    at(q.x(), q.y()) = 1;
                    stack.push_back(q);
                }
            }
        }
    return seeds;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * (v.size() - 1) + 0.5))];
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_BucketPress(benchmark::State &state)
{
    QTemporaryDir root;
    startServices(root.path());
    frmMain *w = openWindow();
    const std::vector<QPoint> seeds = areaSeeds(frmMainTestAccess::outline(w));
    std::vector<double> times;
    int pass = 0;
    for (auto _ : state) {
        // Two colours in turn, so every press recolours its whole area.
        w->control<ColouredRect>("rColor", pass++ % 2 ? 0 : 10)->onMouseDown(1, 1);
        for (const QPoint &seed : seeds) {
            const auto start = Clock::now();
            send(w->PaintArea, QEvent::MouseButtonPress, seed);
            times.push_back(ms(Clock::now() - start));
            send(w->PaintArea, QEvent::MouseButtonRelease, seed);
        }
    }
    state.counters["areas"] = double(seeds.size());
    state.counters["p50_ms"] = percentile(times, 0.50);
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["max_ms"] = percentile(times, 1.0);
    state.counters["page_w"] = frmMainTestAccess::work(w).width();
    state.counters["page_h"] = frmMainTestAccess::work(w).height();
    state.counters["canvas_w"] = w->PaintArea->width();
    state.counters["canvas_h"] = w->PaintArea->height();
    state.counters["window_w"] = w->width();
    state.counters["window_h"] = w->height();
    closeWindow();
}
BENCHMARK(BM_BucketPress)->Iterations(6)->Unit(benchmark::kMillisecond);

void BM_CrayonDragStep(benchmark::State &state)
{
    QTemporaryDir root;
    startServices(root.path());
    frmMain *w = openWindow();
    w->tbMain->item("tiCrayon")->trigger();
    w->control<QRadioButton>("rbCrayon", 4)->setChecked(true); // radius 100
    const QImage &page = frmMainTestAccess::work(w);
    const int y = page.height() / 2;
    QPoint at(150, y);
    send(w->PaintArea, QEvent::MouseButtonPress, at);
    int direction = 40;
    std::vector<double> times;
    for (auto _ : state) {
        if (at.x() + direction > page.width() - 150 || at.x() + direction < 150)
            direction = -direction;
        at.rx() += direction;
        const auto start = Clock::now();
        send(w->PaintArea, QEvent::MouseMove, at);
        times.push_back(ms(Clock::now() - start));
    }
    send(w->PaintArea, QEvent::MouseButtonRelease, at);
    state.counters["p99_ms"] = percentile(times, 0.99);
    closeWindow();
}
BENCHMARK(BM_CrayonDragStep)->Unit(benchmark::kMillisecond);

void BM_PageTurn(benchmark::State &state)
{
    QTemporaryDir root;
    startServices(root.path());
    frmMain *w = openWindow();
    w->tbMain->item("tiCrayon")->trigger();
    std::vector<double> times;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Colour the page a little so that leaving it stores its state.
        const QPoint dab(100 + (turn++ % 7) * 40, 200);
        send(w->PaintArea, QEvent::MouseButtonPress, dab);
        send(w->PaintArea, QEvent::MouseButtonRelease, dab);
        state.ResumeTiming();
        const auto start = Clock::now();
        w->goForward();
        w->PaintArea->repaint();
        times.push_back(ms(Clock::now() - start));
    }
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["max_ms"] = percentile(times, 1.0);
    closeWindow();
}
BENCHMARK(BM_PageTurn)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_ResizeColouredPage(benchmark::State &state)
{
    QTemporaryDir root;
    startServices(root.path());
    frmMain *w = openWindow();
    for (const QPoint &seed : areaSeeds(frmMainTestAccess::outline(w))) {
        send(w->PaintArea, QEvent::MouseButtonPress, seed);
        send(w->PaintArea, QEvent::MouseButtonRelease, seed);
    }
    w->tbMain->item("tiCrayon")->trigger();
    const QSize maximised = w->PaintArea->size();
    const QSize sizes[] = {{1300, 800}, maximised, {1100, 700}, {1450, 900}};
    // The window follows the first resize itself and then waits 60 ms for
    // more (no events run here), so each refit below is the timed one.
    w->PaintArea->resize(1200, 750);
    std::vector<double> times;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A dab at the present size, so every size has colouring of its own.
        const QPoint dab(100 + (step % 7) * 40, 200);
        send(w->PaintArea, QEvent::MouseButtonPress, dab);
        send(w->PaintArea, QEvent::MouseButtonRelease, dab);
        w->PaintArea->resize(sizes[step++ % 4]);
        state.ResumeTiming();
        const auto start = Clock::now();
        frmMainTestAccess::refit(w);
        w->PaintArea->repaint();
        times.push_back(ms(Clock::now() - start));
    }
    state.counters["p50_ms"] = percentile(times, 0.50);
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["max_ms"] = percentile(times, 1.0);
    closeWindow();
}
BENCHMARK(BM_ResizeColouredPage)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_MainToFirstPage(benchmark::State &state)
{
    for (auto _ : state) {
    }
    state.counters["fresh_profile_ms"] = g_firstPageMs;
    state.counters["second_start_ms"] = g_secondStartMs;
}
BENCHMARK(BM_MainToFirstPage)->Iterations(1);

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The built-in book with the most pages, opened.
void openLargestBook(frmMain *w)
{
    QString largest;
    qsizetype most = 0;
    for (const auto &book : BooksFolder::builtInBooks()) {
        const QString path = QDir(modZirudavebook::ZevuFolder).filePath(book.fileName);
        w->OpenZevu(path);
        if (w->ImageArray.size() > most) {
            most = w->ImageArray.size();
            largest = path;
        }
    }
    w->OpenZevu(largest);
}

// Every page of the open book coloured at the canvas's present size: every
// white area filled in the given colour, and a crayon stroke across it.
void colourEveryPage(frmMain *w, int colour)
{
    for (qsizetype page = 0; page < w->ImageArray.size(); ++page) {
        w->tbMain->item("tiBucket")->trigger();
        w->control<ColouredRect>("rColor", colour)->onMouseDown(1, 1);
        for (const QPoint &seed : areaSeeds(frmMainTestAccess::outline(w))) {
            send(w->PaintArea, QEvent::MouseButtonPress, seed);
            send(w->PaintArea, QEvent::MouseButtonRelease, seed);
        }
        w->tbMain->item("tiCrayon")->trigger();
        send(w->PaintArea, QEvent::MouseButtonPress, {50, 50});
        send(w->PaintArea, QEvent::MouseMove, {900, 900});
        send(w->PaintArea, QEvent::MouseButtonRelease, {900, 900});
        w->goForward();
    }
}

void BM_PeakMemoryLargestBook(benchmark::State &state)
{
    QTemporaryDir root;
    startServices(root.path());
    frmMain *w = openWindow();
    for (auto _ : state) {
        openLargestBook(w);
        colourEveryPage(w, 10);
    }
    state.counters["pages"] = double(w->ImageArray.size());
    state.counters["peak_MB"] = peakKilobytes() / 1024.0;
    closeWindow();
}
BENCHMARK(BM_PeakMemoryLargestBook)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryLargestBookTwoSizes(benchmark::State &state)
{
    QTemporaryDir root;
    startServices(root.path());
    frmMain *w = openWindow();
    double pageStateKB = 0, pageLiveMB = 0;
    for (auto _ : state) {
        openLargestBook(w);
        const QSize maximised = w->PaintArea->size();
        colourEveryPage(w, 10);
        // The window un-maximised: every page coloured again, over the
        // same areas, at the smaller size.
        w->PaintArea->resize(1100, 700);
        frmMainTestAccess::refit(w);
        colourEveryPage(w, 4);
        // The first page back on screen at the full-screen size, with its
        // colouring of both sizes.
        w->PaintArea->resize(maximised);
        frmMainTestAccess::refit(w);
        w->goBack();
        w->goForward();
        pageStateKB = w->ImageTempArray.at(w->ImageArray.size() - 1).size() / 1024.0;
        pageLiveMB = frmMainTestAccess::colouringBytes(w) / (1024.0 * 1024.0);
    }
    qint64 states = 0;
    for (const QByteArray &s : w->ImageTempArray)
        states += s.size();
    state.counters["pages"] = double(w->ImageArray.size());
    state.counters["peak_MB"] = peakKilobytes() / 1024.0;
    state.counters["states_MB"] = states / (1024.0 * 1024.0);
    state.counters["page_state_kB"] = pageStateKB;
    state.counters["page_live_MB"] = pageLiveMB;
    state.counters["page_w"] = frmMainTestAccess::work(w).width();
    state.counters["page_h"] = frmMainTestAccess::work(w).height();
    closeWindow();
}
BENCHMARK(BM_PeakMemoryLargestBookTwoSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    g_mainStart = Clock::now();
    // An offscreen screen of 1920 x 1080, on which the window opens maximised.
    QTemporaryDir screenDir;
    const QString screen = screenDir.filePath(QStringLiteral("screen.json"));
    QFile config(screen);
    if (config.open(QIODevice::WriteOnly))
        config.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920,
                        "height": 1080, "logicalDpi": 96, "logicalBpp": 32}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toLocal8Bit());
    QApplication app(argc, argv);
    wireServices();
    {
        // main() to the first page on screen, as the program starts with the
        // agreement and language answered, less the splash's wait.
        QTemporaryDir root;
        startServices(root.path());
        openWindow();
        g_firstPageMs = ms(Clock::now() - g_mainStart);
        closeWindow();
        Res::testing::forgetEverything();
        const auto again = Clock::now();
        startServices(root.path());
        openWindow();
        g_secondStartMs = ms(Clock::now() - again);
        closeWindow();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
