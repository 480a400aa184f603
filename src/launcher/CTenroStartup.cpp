#include "CTenroStartup.h"
#include "CKZQPExeStDllFnc.h"
#include "CTenroFailBox.h"
#include "CTenroUtils.h"
#include "ILaunchLib.h"

using namespace CKZQPExeStDllFnc;

TTenroStartEnd do_CheckTenroStart(const QStringList &params, const QString &folder)
{
    // A failed swap does not stop the start; it happens before anything else can fail.
    TTenroUtils::doUpFile_Replace_Start(folder);

    auto lib = load_Lib(folder);
    if (!lib) {
        TTenroFailBox::show_StartFault(TTenroStartFault::LaunchLibBad);
        return TTenroStartEnd::FileBad;
    }
    bool found = false;
    // Only the low byte tells that a launcher runs.
    const int32_t running = call_is_SExeBeRuning_Hall(lib.get(), folder, found);
    if ((running & 0xFF) != 0)
        return TTenroStartEnd::Quiet;
    if (!found) {
        TTenroFailBox::show_StartFault(TTenroStartFault::LaunchLibBad);
        return TTenroStartEnd::FileBad;
    }
    const QString token = call_Get_StExePmt_Hall(lib.get(), found);
    if (!found) {
        TTenroFailBox::show_StartFault(TTenroStartFault::LaunchLibBad);
        return TTenroStartEnd::FileBad;
    }
    if (!params.isEmpty() && params.first() == token) {
        call_doCrtMutxObj_Hall(lib.get(), found);
        if (!found) {
            TTenroFailBox::show_StartFault(TTenroStartFault::LaunchLibBad);
            return TTenroStartEnd::FileBad;
        }
        return TTenroStartEnd::Run;
    }
    call_do_StartApp_UpGrade(lib.get(), folder, found);
    if (!found) {
        // Started by hand without the token, and the program that passes it cannot run.
        TTenroFailBox::show_StartFault(TTenroStartFault::NoStartToken, QString(),
                                       folder + QStringLiteral("TenroUpGrade"));
        return TTenroStartEnd::FileBad;
    }
    return TTenroStartEnd::UpdaterStarted;
}

void do_TenroEnded(const QString &folder)
{
    call_doDelMutxObj_Hall(folder);
}

int32_t get_TenroStartGame(const QStringList &params)
{
    static const QStringList names{QStringLiteral("go"), QStringLiteral("cchess"), QStringLiteral("ichess"),
                                   QStringLiteral("draughts")};
    const QString prefix = QStringLiteral("--game=");
    for (qsizetype i = 1; i < params.size(); ++i) {
        if (!params.at(i).startsWith(prefix))
            continue;
        const QString v = params.at(i).mid(prefix.size());
        const qsizetype byName = names.indexOf(v);
        if (byName >= 0)
            return int32_t(byName);
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok && n >= 0 && n < names.size() ? n : -1;
    }
    return -1;
}
