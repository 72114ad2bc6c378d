// Opening Help on the worst help file of each kind the program accepts: the
// page built from the file's text, laid out and painted by the help viewer
// (first screen, then the last), as the Help window does on the event
// thread. Also a refused 4 MB file, and the help that ships.
//
// peak_MB is the process's peak resident memory so far: run one benchmark
// at a time (--benchmark_filter) to read each kind's own peak.
#include "Branding.h"
#include "Languages.h"
#include "PageViewer.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace modLanguages;

namespace {
const detail::HelpPageBounds kB = detail::kHelpPageBounds;

QString helpFile(const QString &body)
{
    return QStringLiteral("<LANGUAGE_GROUP><LANGUAGE_NAME>English - English</LANGUAGE_NAME>"
                          "<TRANSLATION_ITEMS>")
        + body + QStringLiteral("</TRANSLATION_ITEMS></LANGUAGE_GROUP>");
}

// Pieces repeated up to count times while the built page stays within the
// character bound.
QString filled(const QString &piece, qsizetype count, const QString &before = {},
               const QString &after = {})
{
    const qsizetype room = (kB.characters - 400 - before.size() - after.size()) / piece.size();
    return before + piece.repeated(std::min(count, room)) + after;
}

QString table(int rows, int columns)
{
    QString t = QStringLiteral("<table border=1>");
    for (int r = 0; r < rows; ++r)
        t += QStringLiteral("<tr>") + QStringLiteral("<td>x</td>").repeated(columns) + QStringLiteral("</tr>");
    return t + QStringLiteral("</table>");
}

QString headings(qsizetype count = kB.headings)
{
    QString body;
    for (qsizetype i = 0; i < count; ++i)
        body += QStringLiteral("<h1>Section %1</h1><p>Some words about it.</p>").arg(i);
    return body;
}

QString fontFaces(qsizetype count = kB.fontChanges)
{
    QString body;
    for (qsizetype i = 0; i < count; ++i)
        body += QStringLiteral("<font face='No such face %1'>x</font> ").arg(i);
    return body;
}

QString everything()
{
    // A share of every bound at once, within the characters and elements.
    return headings(kB.headings / 4) + QStringLiteral("<ul>") + QStringLiteral("<li>x").repeated(kB.listItems / 4)
        + QStringLiteral("</ul>") + QStringLiteral("<img src=a.png>").repeated(kB.pictures / 4)
        + QStringLiteral("x<br>").repeated(kB.lineBreaks / 8) + fontFaces(kB.fontChanges / 2)
        + QStringLiteral("<table><tr><td><table><tr><td>") + table(10, 20)
        + QStringLiteral("</td></tr></table></td></tr></table>")
        + (QStringLiteral("\u65E5").repeated(900) + QLatin1Char(' ')).repeated(12)
        + QString(QStringLiteral("a") + QString(QChar(0x0301)).repeated(kB.combiningMarks) + QLatin1Char(' '))
              .repeated(200);
}

QString shippedHelp()
{
    QFile file(QStringLiteral(CB_SHIPPED_HELP));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

long peakMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Builds the page, shows it and paints its first and last screen.
void openHelp(benchmark::State &state, const QString &text)
{
    modDoMorvane::doMorvane();
    resetState();
    setMessages();
    bool shown = false;
    for (auto _ : state) {
        shown = detail::buildHelp(text, kEnglishName, false);
        PageViewer viewer;
        viewer.resize(600, 400);
        viewer.setHtml(strHelpFile);
        benchmark::DoNotOptimize(viewer.grab());
        viewer.verticalScrollBar()->setValue(viewer.verticalScrollBar()->maximum());
        benchmark::DoNotOptimize(viewer.grab());
    }
    if (!shown && state.range(0) == 0) {
        // The bound the body alone goes past, or none when only the page does.
        static std::string why;
        why = "the page was refused: " + detail::helpPageExcess(text).toStdString();
        state.SkipWithError(why.c_str());
    }
    state.counters["page_chars"] = double(strHelpFile.size());
    state.counters["file_KB"] = double(text.toUtf8().size()) / 1024;
    state.counters["peak_MB"] = double(peakMB());
}

void BM_Help(benchmark::State &state, QString (*body)())
{
    openHelp(state, helpFile(body()));
}
} // namespace

#define HELP_CASE(name, expression)                                                                 \
    BENCHMARK_CAPTURE(BM_Help, name, []() -> QString { return expression; })                       \
        ->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(0.5)

HELP_CASE(LatinText, filled(QStringLiteral("word "), kB.characters));
HELP_CASE(CjkText, filled(QStringLiteral("\u65E5\u672C\u8A9E"), kB.characters));
// Thai is written without spaces: its lines break where a dictionary says.
HELP_CASE(ThaiText, filled(QStringLiteral("\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35\u0E0A\u0E32\u0E27\u0E42\u0E25\u0E01"),
                           kB.characters));
HELP_CASE(BidiText, filled(QStringLiteral("abc \u05D0\u05D1\u05D2 123 "), kB.characters));
HELP_CASE(CombiningMarks,
          filled(QStringLiteral("a") + QString(QChar(0x0301)).repeated(kB.combiningMarks) + QLatin1Char(' '),
                 kB.characters));
HELP_CASE(UnbrokenWords, filled(QStringLiteral("x").repeated(kB.unbrokenText - 1) + QLatin1Char(' '), kB.characters));
HELP_CASE(Headings, headings());
// The page itself holds 5 elements.
HELP_CASE(Elements, filled(QStringLiteral("<b>x</b> "), kB.elements - 5));
HELP_CASE(Paragraphs, filled(QStringLiteral("<p>x</p>"), kB.elements - 5));
HELP_CASE(Anchors, filled(QStringLiteral("<a name=x></a>x "), kB.elements - 5));
HELP_CASE(ListItems, filled(QStringLiteral("<li>x"), kB.listItems, QStringLiteral("<ul>")));
HELP_CASE(NestedLists, QStringLiteral("<ul><li>").repeated(kB.elements / 2 - 3));
HELP_CASE(Pictures, filled(QStringLiteral("<img src=a.png>"), kB.pictures));
HELP_CASE(LineBreaks, filled(QStringLiteral("x<br>"), kB.lineBreaks - 5));
HELP_CASE(PreLines, QStringLiteral("<pre>") + QStringLiteral("x\n").repeated(kB.lineBreaks - 1) + QStringLiteral("</pre>"));
HELP_CASE(TableCells, table(20, 25));
HELP_CASE(TableWideSpan, QStringLiteral("<table><tr><td colspan=500>x</td></tr></table>"));
HELP_CASE(TablesNested,
          QStringLiteral("<table border=1><tr><td>").repeated(kB.tableDepth - 1) + table(20, 24)
              + QStringLiteral("</td></tr></table>").repeated(kB.tableDepth - 1));
HELP_CASE(FontFaces, fontFaces());
HELP_CASE(FontSizes, filled(QStringLiteral("<big>x"), kB.fontChanges));
// Tall pages: every line, margin and picture as tall as the bounds let it be.
HELP_CASE(TallMargins, filled(QStringLiteral("<p style='margin-bottom:999px'>x</p>"), kB.elements - 5));
HELP_CASE(TallPictures, filled(QStringLiteral("<img src=a.png width=999 height=999>"), kB.pictures));
HELP_CASE(BigFontNarrow, filled(QStringLiteral("x "), kB.characters,
                                QStringLiteral("<table><tr><td width=1><span style='font-size:99pt'>")));
HELP_CASE(TallLinesNarrow, filled(QStringLiteral("x "), kB.characters,
                                  QStringLiteral("<table><tr><td width=1><p style='line-height:99px'>")));
HELP_CASE(Everything, everything());

// A file just under the 4 MB cap with 100,000 headings: read and refused.
void BM_HelpRefused(benchmark::State &state)
{
    const QString text = helpFile(QStringLiteral("<h1>T</h1>x").repeated(360000));
    openHelp(state, text);
    if (!strHelpFile.isEmpty())
        state.SkipWithError("the page was shown");
}
BENCHMARK(BM_HelpRefused)->Arg(1)->Unit(benchmark::kMillisecond);

// The help that ships.
void BM_HelpShipped(benchmark::State &state)
{
    openHelp(state, shippedHelp());
}
BENCHMARK(BM_HelpShipped)->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
