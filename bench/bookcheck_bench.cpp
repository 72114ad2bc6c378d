// Speed of the book maker's page checks on the shipped books: one page's
// check (areas, gaps, pockets), one page's shapes, and the comparison of
// every page's shapes across the whole set.
#include "BookCheck.h"
#include "BookFile.h"
#include "PageOutline.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

const QString kShipped = QStringLiteral(CB_SHIPPED_CONTENT);

// Every page of the shipped books, as the page loader makes its outline.
const QList<QImage> &outlines()
{
    static const QList<QImage> all = [] {
        QList<QImage> out;
        for (const QString &name : QDir(kShipped).entryList({QStringLiteral("CB*.cb")}, QDir::Files, QDir::Name)) {
            const auto bytes = BookFile::readFile(kShipped + QLatin1Char('/') + name);
            const auto pages = bytes ? BookFile::readPages(*bytes) : std::nullopt;
            for (const QByteArray &page : pages.value_or(QList<QByteArray>()))
                out << PageOutline::make(QImage::fromData(page));
        }
        return out;
    }();
    return all;
}

void BM_CheckPage(benchmark::State &state)
{
    const QList<QImage> &pages = outlines();
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(BookCheck::check(pages[i++ % pages.size()]).bigAreas);
    state.counters["pages"] = double(pages.size());
}
BENCHMARK(BM_CheckPage)->Unit(benchmark::kMillisecond);

void BM_PageShapes(benchmark::State &state)
{
    const QList<QImage> &pages = outlines();
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(BookCheck::shapes(pages[i++ % pages.size()]).shapes.size());
}
BENCHMARK(BM_PageShapes)->Unit(benchmark::kMillisecond);

void BM_SharedFiguresOfTheSet(benchmark::State &state)
{
    std::vector<BookCheck::PageShapes> shapes;
    for (const QImage &page : outlines()) shapes.push_back(BookCheck::shapes(page));
    qsizetype found = 0;
    for (auto _ : state) {
        found = BookCheck::sharedFigures(shapes).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["pages"] = double(shapes.size());
    state.counters["shared"] = double(found);
}
BENCHMARK(BM_SharedFiguresOfTheSet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
