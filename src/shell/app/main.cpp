// The game client Pexa: command-line checks with the launch library, the main window, the loop.
#include "CPexaApplication.h"
#include "CPexaStartup.h"
#include "CQXMForm.h"
#include "CKZUiScript.h"

#include "CTenroEndSignal.h"
#include "CTenroSessionBus.h"
#include "CTenroUiEnv.h"
#include "CTenroLaunchLib.h"
#include "CTenroUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QThreadPool>
#include <thread>
#include <memory>

namespace {
QString programFolder(const char *argv0)
{
    // The folder of the executable; the resource libraries lie beside it.
    QString path = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (path.isEmpty())
        path = QFileInfo(QString::fromLocal8Bit(argv0)).absoluteFilePath();
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}
} // namespace

int main(int argc, char **argv)
{
    const QString folder = programFolder(argv[0]);
    TTenroUtils::doUpFile_Replace_Start(folder);

    TTenroSessionBus::mark_NoBus();
    TPexaApplication app(argc, argv);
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
        auto form = std::make_unique<TQXMForm>(folder);
        TQXMForm *f = form.get();
        f->m_ShowFirst = true;
        f->wire_LoginFlow();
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
