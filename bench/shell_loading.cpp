// The main window's loading against the default resource set, in process and offscreen:
// time until the window is shown (end of the first phase) and until every phase has ended.
#include "CQXMForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {
QApplication &app()
{
    auto *a = static_cast<QApplication *>(QCoreApplication::instance());
    a->setQuitOnLastWindowClosed(false);
    return *a;
}

void BM_MainWndLoading(benchmark::State &state)
{
    app();
    const bool reuseCaches = state.range(0) != 0;
    const QDir bin(QString::fromUtf8(TENRO_BIN_DIR));
    QTemporaryDir dir;
    for (const QString &f : bin.entryList({"*.rcc", "*.dat", "*.sds"}, QDir::Files))
        QFile::link(bin.filePath(f), dir.filePath(f));
    double shownMs = 0, loadedMs = 0;
    int ok = 0;
    for (auto _ : state) {
        TQXMForm form(dir.path() + "/");
        form.m_Terminator = [] {};
        form.m_BoxRunner = [](TKZBoxAsk &) { return 2; };
        QEventLoop loop;
        bool done = false, loaded = false;
        QObject::connect(&form, &TQXMForm::sig_LoadFinished, [&](bool r) {
            done = true;
            loaded = r;
            loop.quit();
        });
        QElapsedTimer t;
        t.start();
        form.do_Set_GmTp(reuseCaches, 0, "10086", "key", "");
        shownMs += t.nsecsElapsed() / 1e6;
        if (!done) {
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        loadedMs += t.nsecsElapsed() / 1e6;
        ok += loaded ? 1 : 0;
    }
    const double n = double(state.iterations());
    state.counters["shown_ms"] = shownMs / n;
    state.counters["loaded_ms"] = loadedMs / n;
    state.counters["loaded_ok"] = ok / n;
}
BENCHMARK(BM_MainWndLoading)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
