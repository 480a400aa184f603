// The launcher Tenro: start-up checks with the launch library, the hall window, the loop.
#include "CLauncherLog.h"
#include "CQPHall.h"
#include "CQPResourceMIX.h"
#include "CQPUiScript.h"
#include "CTenroRaiseLink.h"
#include "CTenroStartup.h"

#include "CTenroAppStart.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroEndSignal.h"
#include "CTenroSessionBus.h"
#include "CTenroUiEnv.h"
#include "CTenroUserDirs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {
const TTenroAppStart::TCommand LauncherCommand{
    QStringLiteral("tenro"),
    QStringLiteral("tenro [--game=KIND]\n\n"
                   "Starts the launcher of the Tenro board-game platform: it logs in to the hall server and\n"
                   "starts the game client. A second start brings the running launcher's window forward.\n\n"
                   "  --game=KIND    after the login open one game: go, cchess, ichess or draughts (0 to 3)\n"
                   "  -h, --help     show this help and end\n"
                   "  -v, --version  show the version and end\n"),
    {QStringLiteral("game=")}};

// 0 when every --game= names a game; else the status to end with, after saying so.
int check_GameArgs(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--game=")) && get_TenroStartGame({QString(), a}) < 0) {
            std::fprintf(stderr, "tenro: unknown game '%s' (go, cchess, ichess, draughts)\n", qPrintable(a.mid(7)));
            return 2;
        }
    }
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    // Usage, version and wrong options are answered without a display.
    if (const int end = check_GameArgs(argc, argv); end != 0)
        return end;
    if (const int end = TTenroAppStart::check_Args(LauncherCommand, argc, argv); end >= 0)
        return end;
    // The folder of the executable; the resource libraries lie beside it.
    const QString folder = TTenroUserDirs::exe_Folder(argv[0]);
    TTenroUserDirs::set_Program(folder);
    // What a development checkout's earlier runs wrote beside the programs goes to the user's
    // folders before anything reads it.
    TTenroUserDirs::move_OldFiles(folder);
    TTenroSessionBus::mark_NoBus();
    TTenroAppStart::begin_DisplayWatch(LauncherCommand.name);
    QApplication app(argc, argv);
    TTenroAppStart::end_DisplayWatch();
    TTenroAppStart::dress_App(app, QStringLiteral("tenro"));
    tenro_UseFullHinting();
    // Qt's shared pool (large picture conversions at start) gives its idle threads back soon
    // rather than after half a minute.
    QThreadPool::globalInstance()->setExpiryTimeout(1000);
    // The skin and buttons of the login dialog are read beside the building of the windows; the
    // skin cache is written once the dialog is on screen.
    TQPResourceMIX::start_BsPreload(folder, TTENROSettingInfoDic::peek_SkinIndex(TTenroUserDirs::config()), true);
    // The preload decodes with Qt's readers: it ends before the application, however main ends.
    const auto stopPreload = qScopeGuard([] { TQPResourceMIX::stop_BsPreload(); });
    QStringList params = app.arguments();
    params.removeFirst();

    const TTenroStartEnd start = do_CheckTenroStart(params, folder);
    if (start == TTenroStartEnd::Quiet) {
        // A launcher runs already: bring its window forward and end.
        TTenroRaiseLink::ask_Raise(folder, &app, [&app](bool answered) {
            if (!answered)
                qCWarning(lcLauncher) << "the running launcher did not answer the request to come forward";
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        });
        app.exec();
        return 0;
    }
    if (start != TTenroStartEnd::Run)
        return 0;

    const QFont menu = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    TTENROSettingInfoDic::set_SysMenuFont(menu.family(), 0);
    app.setApplicationName(QStringLiteral("Tenro"));
    app.setQuitOnLastWindowClosed(false);
    {
        auto hall = std::make_unique<TQPHall>(folder);
        hall->open_GmAfterLogin = get_TenroStartGame(params);
        // The desktop session ending logs out without asking and ends the launcher.
        QObject::connect(TTenroEndSignal::instance(), &TTenroEndSignal::sig_EndSession, hall.get(),
                         &TQPHall::do_SessionEnd);
        QObject::connect(hall.get(), &TQPHall::sig_TerminateApp, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        if (const QString script = qEnvironmentVariable(TQPUiScript::ENV_NAME); !script.isEmpty())
            new TQPUiScript(hall.get(), script);
        if (!hall->Is_Terminated) {
            hall->doShow_LoginDlg(true);
            // A second launcher started meanwhile asks this one to come forward. Listening loads
            // the network module: that waits until the dialog is on screen.
            TTenroRaiseLink raiseLink(folder, [h = hall.get()] { h->do_RaiseWindow(); });
            app.exec();
        }
    }
    do_TenroEnded(folder);
    return 0;
}
