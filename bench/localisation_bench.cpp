// The caption look-up and the language load, on languages far larger than
// any real one: every window caption and message goes through getCaption,
// so a look-up must not grow with the number of lines loaded.
#include "Branding.h"
#include "Folders.h"
#include "Languages.h"
#include "WholeFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// n language lines "<FRMX_KEYi>Text number i</FRMX_KEYi>".
QStringList languageLines(qsizetype n)
{
    QStringList lines;
    lines.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QString key = QStringLiteral("FRMX_KEY") + QString::number(i);
        lines << QLatin1Char('<') + key + QStringLiteral(">Text number ") + QString::number(i)
                + QStringLiteral("</") + key + QLatin1Char('>');
    }
    return lines;
}

void prepare()
{
    modDoMorvane::doMorvane();
    modLanguages::resetState();
    modLanguages::setMessages();
    modLanguages::getCaption(QString()); // lets go of the index of an earlier language
}

// A key on the last line: the worst case for a walk from the top.
void BM_CaptionLastLine(benchmark::State &state)
{
    prepare();
    modLanguages::aLangData = languageLines(state.range(0));
    const QString key = QStringLiteral("frmx_key") + QString::number(state.range(0) - 1);
    modLanguages::getCaption(key); // the index is made once per loaded language
    for (auto _ : state)
        benchmark::DoNotOptimize(modLanguages::getCaption(key));
    modLanguages::resetState();
}
BENCHMARK(BM_CaptionLastLine)->Arg(1000)->Arg(100000)->Arg(1200000)->Unit(benchmark::kMicrosecond);

// A key no line holds: falls back to the built-in messages.
void BM_CaptionMissing(benchmark::State &state)
{
    prepare();
    modLanguages::aLangData = languageLines(state.range(0));
    const QString key = QStringLiteral("FRMMAIN_NOSUCHKEY");
    modLanguages::getCaption(key);
    for (auto _ : state)
        benchmark::DoNotOptimize(modLanguages::getCaption(key));
    modLanguages::resetState();
}
BENCHMARK(BM_CaptionMissing)->Arg(1000)->Arg(100000)->Arg(1200000)->Unit(benchmark::kMicrosecond);

// The first look-up after a language was loaded, which makes the index.
void BM_FirstCaptionAfterLoad(benchmark::State &state)
{
    prepare();
    const QStringList lines = languageLines(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        modLanguages::aLangData = QStringList(lines.begin(), lines.end()); // a list of its own
        state.ResumeTiming();
        benchmark::DoNotOptimize(modLanguages::getCaption(QStringLiteral("FRMX_KEY0")));
    }
    modLanguages::resetState();
}
BENCHMARK(BM_FirstCaptionAfterLoad)->Arg(1000)->Arg(100000)->Arg(1200000)->Unit(benchmark::kMillisecond);

// LoadLang of a "Localization.xml" just under the size limit (one group of
// about 75,000 lines), then one look-up.
void BM_LoadLangAtSizeLimit(benchmark::State &state)
{
    QTemporaryDir root;
    Folders::instance().useRoot(root.path());
    prepare();
    QByteArray file = "<?xml version=\"1.0\"?>\n<LOCALIZATION_FILE_VERSION>1.0</LOCALIZATION_FILE_VERSION>\n"
                      "<LANGUAGE_GROUP xml:lang=\"de\">\n<LANGUAGE_NAME>German - Deutsch</LANGUAGE_NAME>\n"
                      "<TRANSLATION_ITEMS>\n";
    const QByteArray tail = "</TRANSLATION_ITEMS>\n</LANGUAGE_GROUP>\n";
    qsizetype lines = 0;
    for (const QString &line : languageLines(200000)) {
        const QByteArray bytes = line.toUtf8() + '\n';
        if (file.size() + bytes.size() + tail.size() > modLanguages::kMaxLanguageFileBytes)
            break;
        file += bytes;
        ++lines;
    }
    file += tail;
    const QString folder = QDir(root.path()).filePath(QStringLiteral("SharedData/") + modMorvane::mvProgName);
    QDir().mkpath(folder);
    WholeFile::write(QDir(folder).filePath(QStringLiteral("Localization.xml")), file);
    for (auto _ : state) {
        modLanguages::LoadLang(QStringLiteral("German - Deutsch"));
        benchmark::DoNotOptimize(modLanguages::getCaption(QStringLiteral("FRMX_KEY0")));
        state.PauseTiming();
        modLanguages::aLangData.clear();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
    state.counters["MB"] = double(file.size()) / (1 << 20);
    modLanguages::resetState();
    Folders::instance().reset();
}
BENCHMARK(BM_LoadLangAtSizeLimit)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
