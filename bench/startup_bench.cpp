// From the start of the program to its first window on screen: the start-up
// step (branding, messages, preference store, languages), the start-up
// decision and the first window shown and exposed. Each iteration is a new
// start in a fresh profile folder with an empty resource cache; the
// QApplication is made once, and the time that took is reported apart.
#include "AppOpen.h"
#include "Branding.h"
#include "Folders.h"
#include "Languages.h"
#include "ProductProfile.h"
#include "Resources.h"
#include "ResourcesTesting.h"
#include "ShellWidgets.h"
#include "Startup.h"
#include "Tallowin.h"
#include "TopWindows.h"
#include "frmAgreement.h"
#include "frmSplash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {
double g_applicationMs = 0;

QWidget *firstVisibleWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget() && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed())
            return w;
    return nullptr;
}


// One start; answered: whether the agreement and language are stored.
void oneStart(benchmark::State &state, bool answered)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir profile;
        Folders::instance().useRoot(profile.path());
        Folders::instance().setResources(QString());
        modMorvane::resetDefaults();
        modLanguages::resetState();
        modTallowin::DBPrefs.clear();
        Res::testing::forgetEverything();
        frmStartup::reset();
        if (answered) {
            modDoMorvane::doMorvane();
            modTallowin::setDBPaths();
            modTallowin::createDatabase();
            modTallowin::savePrefsData(QStringLiteral("UserAgreement2"), QStringLiteral("True"));
            modTallowin::savePrefsData(QStringLiteral("ChoseLang"), QStringLiteral("True"));
        }
        state.ResumeTiming();

        modMorvane::eventAppOpen();
        frmStartup::instance();
        while (!firstVisibleWindow())
            QApplication::processEvents();

        state.PauseTiming();
        benchmark::DoNotOptimize(firstVisibleWindow());
        deleteAllWindows();
        state.ResumeTiming();
    }
    state.counters["QApplication_ms"] = g_applicationMs;
}

void FirstWindow_FirstStart_Agreement(benchmark::State &state) { oneStart(state, false); }
void FirstWindow_LaterStart_Splash(benchmark::State &state) { oneStart(state, true); }
BENCHMARK(FirstWindow_FirstStart_Agreement)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstWindow_LaterStart_Splash)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    g_applicationMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    modLanguages::helpENHook = [] { return QString::fromUtf8(Res::HelpEN()); };
    modLanguages::setMessagesLocalHook = modProgramSpecific::setMessagesLocal;
    modDoMorvane::splashLauncher = [] { ShellWidgets::bringToFront(frmSplash::instance()); };
    modStartup::mainWindow = [] { return static_cast<QWidget *>(nullptr); };
    frmSplash::delayMs = 3600 * 1000; // the hand-over is not part of this

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
