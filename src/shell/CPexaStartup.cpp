#include "CPexaStartup.h"
#include "CKZExeStDllFnc.h"
#include "CTenroFailBox.h"
#include "ILaunchLib.h"

#include "CCChsTrs.h"
#include "CKZGnrlTrsBean.h"
#include "CKZIChsMsgCodec.h"
#include "CKZNetTRANSOBJPD.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "CTenroTrsBean.h"

using namespace CKZExeStDllFnc;

int32_t get_PexaGameKind(const QString &param)
{
    bool ok = false;
    const int v = param.trimmed().toInt(&ok, 10);
    return ok && v >= 0 && v <= 4 ? v : -1;
}

TPexaStartPlan do_CheckPexaStart(const QStringList &params, ILaunchLib *lib, const QString &folder)
{
    TPexaStartPlan plan;
    if (!lib) {
        TTenroFailBox::show_StartFault(TTenroStartFault::LaunchLibBad);
        plan.end = TPexaStartEnd::FileBad;
        return plan;
    }
    bool found = false;
    if (params.size() < 4) {
        call_do_StartApp_UpGrade(lib, folder, found);
        if (!found) {
            // Started by hand: the client is opened by the launcher with its parameters.
            TTenroFailBox::show_StartFault(TTenroStartFault::NoClientParams);
            plan.end = TPexaStartEnd::FileBad;
        } else {
            plan.end = TPexaStartEnd::UpdaterStarted;
        }
        return plan;
    }
    const QString token = call_Get_StExePmt_PEXA(lib, found);
    if (!found) {
        TTenroFailBox::show_StartFault(TTenroStartFault::LaunchLibBad);
        plan.end = TPexaStartEnd::FileBad;
        return plan;
    }
    // A mismatch only clears the flag: the loader then unpacks its pictures again.
    plan.issfpt = params.at(0) == token;
    plan.gmtp = get_PexaGameKind(params.at(1));
    if (plan.gmtp < 0)
        return plan;
    if (call_is_SExeBeRuning_OneGM(lib, plan.gmtp, folder, found) != 0)
        return plan;
    call_doCrtMutxObj_OChs(lib, plan.gmtp, found);
    if (!found) {
        TTenroFailBox::show_StartFault(TTenroStartFault::LaunchLibBad);
        plan.end = TPexaStartEnd::FileBad;
        return plan;
    }
    plan.usid = params.at(2);
    plan.uskey = params.at(3);
    // The fifth parameter is a ticket: the password itself never travels on the command line.
    if (params.size() > 4)
        plan.uspwd = lib->take_StartPassword(folder, params.at(4));
    plan.end = TPexaStartEnd::Run;
    return plan;
}

void do_PexaEnded(ILaunchLib *lib, const QString &folder, int32_t gmtp)
{
    if (!lib)
        return;
    bool found = false;
    call_is_SExeBeRuning_Hall(lib, folder, found);
    if (gmtp >= 0)
        call_doDelMutxObj_OChs(lib, gmtp, found);
}

void reg_PexaTrs()
{
    TTENRONETTransActionRoot::reg_CoreTrs();
    // Go first: the general family's hall stand-ins for the same ids then stay unused.
    reg_GoTrs();
    reg_GnrlTrs();
    reg_CChsTrs();
    reg_IChsTrs();
    reg_PDTrs();
    reg_QXCntTrs();
}
