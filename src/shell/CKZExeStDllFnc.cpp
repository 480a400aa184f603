#include "CKZExeStDllFnc.h"
#include "ILaunchLib.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace CKZExeStDllFnc
{
namespace
{
TPlainBox &boxHook()
{
    static TPlainBox hook;
    return hook;
}
}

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

void set_PlainBox(TPlainBox box)
{
    boxHook() = std::move(box);
}

bool show_PlainBox(const QString &text, const QString &caption, bool okCancel)
{
    // What a box says also goes to the log: it is read there when nobody sits at the screen.
    qInfo("box: %s", qUtf8Printable(text));
    if (boxHook())
        return boxHook()(text, caption, okCancel);
    if (!qApp)
        return false;
    QMessageBox box(QMessageBox::Warning, caption, text,
                    okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.raise();
    box.activateWindow();
    return box.exec() == QMessageBox::Ok;
}

void show_FileBadMsg()
{
    if (show_PlainBox(get_FileBadText(), QStringLiteral("文件损坏"), true))
        QDesktopServices::openUrl(QUrl(get_DownloadUrl()));
}

void show_FileBadMsg_Ext(const QString &leadtext)
{
    if (show_PlainBox(leadtext + get_FileBadText(), get_ProductTitle(), true))
        QDesktopServices::openUrl(QUrl(get_DownloadUrl()));
}

void show_WarnMsg(const QString &text)
{
    show_PlainBox(text, get_ProductTitle(), false);
}
}
