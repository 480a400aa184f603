// The game client Pexa: command-line checks with the launch library, the main window, the loop.
#include "CPexaApplication.h"
#include "CPexaStartup.h"
#include "CQXMForm.h"
#include "CKZUiScript.h"

#include "CTenroAppStart.h"
#include "CTenroEndSignal.h"
#include "CTenroSessionBus.h"
#include "CTenroUiEnv.h"
#include "CTenroLaunchLib.h"
#include "CTenroUserDirs.h"
#include "CTenroUtils.h"

#include <QDir>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QThreadPool>
#include <thread>
#include <memory>

namespace {
const TTenroAppStart::TCommand PexaCommand{
    QStringLiteral("Pexa"),
    QStringLiteral("Pexa TOKEN KIND USER KEY [TICKET]\n\n"
                   "The game client of the Tenro board-game platform (Go, Chinese chess, international chess,\n"
                   "international draughts). The launcher tenro starts it after the login with a game key of\n"
                   "the hall server; it is not started by hand.\n\n"
                   "  -h, --help     show this help and end\n"
                   "  -v, --version  show the version and end\n"),
    {},
    false};
} // namespace

int main(int argc, char **argv)
{
    // Usage, version and wrong options are answered without a display.
    if (const int end = TTenroAppStart::check_Args(PexaCommand, argc, argv); end >= 0)
        return end;
    // The folder of the executable; the resource libraries lie beside it.
    const QString folder = TTenroUserDirs::exe_Folder(argv[0]);
    TTenroUserDirs::set_Program(folder);
    TTenroUtils::doUpFile_Replace_Start(folder);
    // What a development checkout's earlier runs wrote beside the programs goes to the user's
    // folders before anything reads it.
    TTenroUserDirs::move_OldFiles(folder);

    TTenroSessionBus::mark_NoBus();
    TTenroAppStart::begin_DisplayWatch(PexaCommand.name);
    TPexaApplication app(argc, argv);
    TTenroAppStart::end_DisplayWatch();
    TTenroAppStart::dress_App(app, QStringLiteral("tenro"));
    tenro_UseFullHinting();
    // The font list (the font configuration's set-up, several milliseconds) is read beside the
    // start checks and the building of the window: its first text waits only for what is left.
    std::thread fontList([] { QFontDatabase::families(); });
    const auto joinFontList = qScopeGuard([&fontList] { fontList.join(); });
    // Qt's shared pool (large picture conversions at start) gives its idle threads back soon
    // rather than after half a minute.
    QThreadPool::globalInstance()->setExpiryTimeout(1000);
    QStringList params = app.arguments();
    params.removeFirst();

    int gmtp = -1;
    {
        TTenroLaunchLib lib(folder);
        const TPexaStartPlan plan = do_CheckPexaStart(params, &lib, folder);
        if (plan.end != TPexaStartEnd::Run)
            return 0;
        gmtp = plan.gmtp;

        app.setQuitOnLastWindowClosed(false);
        // The window's root is the user's data folder (records, recordings, downloaded pictures);
        // its resource libraries come from the program folder.
        auto form = std::make_unique<TQXMForm>(TTenroUserDirs::data());
        TQXMForm *f = form.get();
        f->m_ShowFirst = true;
        f->m_Connection.wire_LoginFlow();
        // Off unless a test names its command file (see CKZUiScript.h).
        if (const QString script = qEnvironmentVariable(TKZUiScript::ENV_NAME); !script.isEmpty())
            new TKZUiScript(f, script);
        // The desktop session ending closes the client as its close button does (with the logout).
        QObject::connect(TTenroEndSignal::instance(), &TTenroEndSignal::sig_EndSession, f, &TQXMForm::terminate_Form);
        // An exception out of the first loading steps ends the client, after its message when
        // it is one of those the handler reports.
        if (!tenro_GuardedCall([&] { f->do_Set_GmTp(plan.issfpt, plan.gmtp, plan.usid, plan.uskey, plan.uspwd); },
                               [f](std::exception_ptr err) { f->KZGlobExceptionHandler(err); }))
            f->to_TerminateApp();
        app.KZGlobExceptionHandler = [f](std::exception_ptr err) { f->KZGlobExceptionHandler(err); };
        // An end asked for before the loop runs must not be lost in a box's loop before it.
        if (!f->is_Terminated())
            app.exec();
        app.KZGlobExceptionHandler = nullptr;
        form.reset();
    }
    TTenroLaunchLib lib(folder);
    do_PexaEnded(&lib, folder, gmtp);
    return 0;
}
