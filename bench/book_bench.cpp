// Reading a book's header (what the book chooser does for every book in the
// folder) against reading the whole book, on a 200 MB book.
#include "BookFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Builds the test book once per process: both statics are set on the first call and later calls
// return the same path. The static QTemporaryDir keeps the file on disk until the program exits.
// The content is the title "Big", 50 KB of 't', and two pages of 100 << 20 = 104,857,600 bytes
// each, about 200 MB in all.
const QString &bigBook()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("big.cb"));
        const BookFile::Content c{QStringLiteral("Big"), QByteArray(50 * 1024, 't'),
                                  {QByteArray(100 << 20, 'a'), QByteArray(100 << 20, 'b')}};
        BookFile::writeBook(p, c);
        return p;
    }();
    return path;
}

void BookHeader_FromFile200MB(benchmark::State &state)
{
    const QString &path = bigBook();
    // Checked once, outside the timed loop, so a header that does not read skips the benchmark
    // instead of timing failed reads.
    if (!BookFile::readHeaderFile(path)) {
        state.SkipWithError("the book's header does not read");
        return;
    }
    for (auto _ : state) {
        auto h = BookFile::readHeaderFile(path);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BookHeader_FromFile200MB)->Unit(benchmark::kMicrosecond);

void BookHeader_WholeRead200MB(benchmark::State &state)
{
    const QString &path = bigBook();
    for (auto _ : state) {
        // Reads every byte of the roughly 200 MB file into memory and then parses the header from
        // it, so this case is reported in milliseconds while the header-only read is reported in
        // microseconds.
        auto bytes = BookFile::readFile(path);
        auto h = BookFile::readHeader(*bytes);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BookHeader_WholeRead200MB)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
