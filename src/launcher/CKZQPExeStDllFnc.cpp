#include "CKZQPExeStDllFnc.h"
#include "CTenroLaunchLib.h"
#include "IDialogHub.h"

#include <QDesktopServices>
#include <QUrl>

namespace CKZQPExeStDllFnc
{
namespace
{
TLibLoader &loaderHook()
{
    static TLibLoader hook;
    return hook;
}

bool ask_Plain(const QString &text, bool okCancel)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kOwnerless;
    a.title = get_ProductTitle();
    a.text = text;
    a.onlyOk = !okCancel;
    a.showTime = -1;
    return tenro_AskBox(a) == 1;
}
}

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

int32_t call_is_SExeBeRuning_OneGM(ILaunchLib *lib, int32_t gmidx, const QString &folder, uint8_t flag,
                                   bool &isfound)
{
    isfound = lib != nullptr;
    return lib ? lib->is_SExeBeRuning_OneGM(gmidx, folder, flag) : 1;
}

int32_t call_is_SExeBeRuning_OneGM_Ld(int32_t gmidx, const QString &folder, uint8_t flag, bool &isfound)
{
    auto lib = load_Lib(folder);
    return call_is_SExeBeRuning_OneGM(lib.get(), gmidx, folder, flag, isfound);
}

void call_do_StartApp_OneGmPwd(ILaunchLib *lib, const QString &folder, int32_t gmidx, bool &isfound,
                               const QString &usid, const QString &gmkey, const QString &uspwd)
{
    isfound = lib != nullptr && lib->do_StartApp_OneGmPwd(folder, gmidx, usid, gmkey, uspwd);
}

QString get_ProductTitle()
{
    return QStringLiteral("天弈棋苑");
}

QString get_DownloadUrl()
{
    return QStringLiteral("http://127.0.0.1/download.html");
}

QString get_FileBadText()
{
    return QStringLiteral("程序文件不全，请重新下载安装程序！要进入官网进行下载吗？");
}

void show_FileBadMsg()
{
    show_FileBadMsg_Ext(QString());
}

void show_FileBadMsg_Ext(const QString &leadtext)
{
    if (ask_Plain(leadtext + get_FileBadText(), true))
        QDesktopServices::openUrl(QUrl(get_DownloadUrl()));
}

void show_WarnMsg(const QString &text)
{
    ask_Plain(text, false);
}
}
