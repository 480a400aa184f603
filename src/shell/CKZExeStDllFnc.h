#pragma once
#include <QString>
#include <cstdint>

class ILaunchLib;

// Wrappers of the launch library's calls. A null library is a library that did not load: every
// wrapper then reports the export as not found and does nothing (the caller then shows
// TTenroFailBox::show_FileBad).
namespace CKZExeStDllFnc {
QString call_Get_StExePmt_PEXA(ILaunchLib *lib, bool &isfound);
// 1 (taken as running) when nothing was called.
int32_t call_is_SExeBeRuning_OneGM(ILaunchLib *lib, int32_t gmtp, const QString &folder, bool &isfound);
// 0 when nothing was called.
int32_t call_is_SExeBeRuning_Hall(ILaunchLib *lib, const QString &folder, bool &isfound);
void call_doCrtMutxObj_OChs(ILaunchLib *lib, int32_t gmtp, bool &isfound);
void call_doDelMutxObj_OChs(ILaunchLib *lib, int32_t gmtp, bool &isfound);
// isfound is false too when the updater could not be started.
void call_do_StartApp_UpGrade(ILaunchLib *lib, const QString &folder, bool &isfound);
} // namespace CKZExeStDllFnc
