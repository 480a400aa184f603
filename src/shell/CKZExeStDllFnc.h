#pragma once
#include <QString>
#include <cstdint>
#include <functional>

class ILaunchLib;

// Wrappers of the launch library's calls and the plain boxes that precede the end of the
// program. A null library is a library that did not load: every wrapper then reports the
// export as not found and does nothing.
namespace CKZExeStDllFnc
{
QString call_Get_StExePmt_PEXA(ILaunchLib *lib, bool &isfound);
// 1 (taken as running) when nothing was called.
int32_t call_is_SExeBeRuning_OneGM(ILaunchLib *lib, int32_t gmtp, const QString &folder, bool &isfound);
// 0 when nothing was called.
int32_t call_is_SExeBeRuning_Hall(ILaunchLib *lib, const QString &folder, bool &isfound);
void call_doCrtMutxObj_OChs(ILaunchLib *lib, int32_t gmtp, bool &isfound);
void call_doDelMutxObj_OChs(ILaunchLib *lib, int32_t gmtp, bool &isfound);
// isfound is false too when the updater could not be started.
void call_do_StartApp_UpGrade(ILaunchLib *lib, const QString &folder, bool &isfound);

// Caption of the program's own boxes.
QString get_ProductTitle();
// Where the missing-files box sends the user.
QString get_DownloadUrl();
// The fixed text of the missing-files box.
QString get_FileBadText();

// A plain warning box: text, caption, with or without Cancel; true for OK.
using TPlainBox = std::function<bool(const QString &text, const QString &caption, bool okCancel)>;
// Replaces the boxes (tests); an empty function restores the real ones.
void set_PlainBox(TPlainBox box);
// Shows a plain box, through the replacement when one is set.
bool show_PlainBox(const QString &text, const QString &caption, bool okCancel);

// Missing or broken program files; OK opens the download page.
void show_FileBadMsg();
void show_FileBadMsg_Ext(const QString &leadtext);
void show_WarnMsg(const QString &text);
}
