#include "CKZExeStDllFnc.h"
#include "ILaunchLib.h"

namespace CKZExeStDllFnc {
QString call_Get_StExePmt_PEXA(ILaunchLib *lib, bool &isfound)
{
    isfound = lib != nullptr;
    return lib ? lib->Get_StExePmt_PEXA() : QString();
}

int32_t call_is_SExeBeRuning_OneGM(ILaunchLib *lib, int32_t gmtp, const QString &folder, bool &isfound)
{
    isfound = lib != nullptr;
    return lib ? lib->is_SExeBeRuning_OneGM(gmtp, folder, 1) : 1;
}

int32_t call_is_SExeBeRuning_Hall(ILaunchLib *lib, const QString &folder, bool &isfound)
{
    isfound = lib != nullptr;
    return lib ? lib->is_SExeBeRuning_Hall(folder, 1) : 0;
}

void call_doCrtMutxObj_OChs(ILaunchLib *lib, int32_t gmtp, bool &isfound)
{
    isfound = lib != nullptr;
    if (lib)
        lib->doCrtMutxObj_OChs(gmtp);
}

void call_doDelMutxObj_OChs(ILaunchLib *lib, int32_t gmtp, bool &isfound)
{
    isfound = lib != nullptr;
    if (lib)
        lib->doDelMutxObj_OChs(gmtp);
}

void call_do_StartApp_UpGrade(ILaunchLib *lib, const QString &folder, bool &isfound)
{
    // An updater that cannot be started is as good as a missing one: the user must reinstall.
    isfound = lib != nullptr && lib->do_StartApp_UpGrade(folder);
}
} // namespace CKZExeStDllFnc
