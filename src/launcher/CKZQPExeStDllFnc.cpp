#include "CKZQPExeStDllFnc.h"
#include "CTenroLaunchLib.h"

namespace CKZQPExeStDllFnc {
namespace {
TLibLoader &loaderHook()
{
    static TLibLoader hook;
    return hook;
}
} // namespace

void set_LibLoader(TLibLoader loader)
{
    loaderHook() = std::move(loader);
}

std::unique_ptr<ILaunchLib> load_Lib(const QString &folder)
{
    if (loaderHook())
        return loaderHook()(folder);
    return std::make_unique<TTenroLaunchLib>(folder);
}

int32_t call_is_SExeBeRuning_Hall(ILaunchLib *lib, const QString &folder, bool &isfound)
{
    isfound = lib != nullptr;
    return lib ? lib->is_SExeBeRuning_Hall(folder, 1) : 0;
}

QString call_Get_StExePmt_Hall(ILaunchLib *lib, bool &isfound)
{
    isfound = lib != nullptr;
    // The token is at most 255 single-byte characters.
    return lib ? lib->Get_StExePmt_Hall().left(255) : QString();
}

void call_doCrtMutxObj_Hall(ILaunchLib *lib, bool &isfound)
{
    isfound = lib != nullptr;
    if (lib)
        lib->doCrtMutxObj_Hall();
}

void call_doDelMutxObj_Hall(const QString &folder)
{
    if (auto lib = load_Lib(folder))
        lib->doDelMutxObj_Hall();
}

void call_do_StartApp_UpGrade(ILaunchLib *lib, const QString &folder, bool &isfound)
{
    // An updater that cannot be started is as good as a missing one: the user must reinstall.
    isfound = lib != nullptr && lib->do_StartApp_UpGrade(folder);
}

void call_Get_StExePmt_PEXA(ILaunchLib *lib, bool &isfound, QString &token)
{
    isfound = lib != nullptr;
    if (lib)
        token = lib->Get_StExePmt_PEXA().left(255);
}

int32_t call_is_SExeBeRuning_OneGM(ILaunchLib *lib, int32_t gmidx, const QString &folder, uint8_t flag, bool &isfound)
{
    isfound = lib != nullptr;
    return lib ? lib->is_SExeBeRuning_OneGM(gmidx, folder, flag) : 1;
}

int32_t call_is_SExeBeRuning_OneGM_Ld(int32_t gmidx, const QString &folder, uint8_t flag, bool &isfound)
{
    auto lib = load_Lib(folder);
    return call_is_SExeBeRuning_OneGM(lib.get(), gmidx, folder, flag, isfound);
}

void call_do_EndApp_AllGm_Ld(const QString &folder)
{
    if (auto lib = load_Lib(folder))
        lib->do_EndApp_AllGm(folder);
}

void call_do_StartApp_OneGmPwd(ILaunchLib *lib, const QString &folder, int32_t gmidx, bool &isfound,
                               const QString &usid, const QString &gmkey, const QString &uspwd, QString *ticketFile,
                               QString *why)
{
    isfound = lib != nullptr && lib->do_StartApp_OneGmPwd(folder, gmidx, usid, gmkey, uspwd, ticketFile, why);
}
} // namespace CKZQPExeStDllFnc
