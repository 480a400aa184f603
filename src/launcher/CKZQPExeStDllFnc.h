#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class ILaunchLib;

// The launcher's calls of the launch library. The library is loaded whenever it is needed and
// released at once; a null library is one that did not load, and every wrapper then reports the
// call as not found and answers its default (the caller then shows TTenroFailBox::show_FileBad).
namespace CKZQPExeStDllFnc {
// Loads the launch library of a program folder; null when it cannot be loaded.
using TLibLoader = std::function<std::unique_ptr<ILaunchLib>(const QString &folder)>;
// Replaces the loader (tests); an empty function restores the real one.
void set_LibLoader(TLibLoader loader);
std::unique_ptr<ILaunchLib> load_Lib(const QString &folder);

// Non-zero when a launcher runs; 0 when nothing was called.
int32_t call_is_SExeBeRuning_Hall(ILaunchLib *lib, const QString &folder, bool &isfound);
// The launcher's start token; empty when nothing was called.
QString call_Get_StExePmt_Hall(ILaunchLib *lib, bool &isfound);
void call_doCrtMutxObj_Hall(ILaunchLib *lib, bool &isfound);
// Loads the library of the folder itself; silent when it is missing.
void call_doDelMutxObj_Hall(const QString &folder);
// isfound is false too when the updater could not be started.
void call_do_StartApp_UpGrade(ILaunchLib *lib, const QString &folder, bool &isfound);
// Leaves token as it was when nothing was called.
void call_Get_StExePmt_PEXA(ILaunchLib *lib, bool &isfound, QString &token);
// 1 (taken as running) when nothing was called.
int32_t call_is_SExeBeRuning_OneGM(ILaunchLib *lib, int32_t gmidx, const QString &folder, uint8_t flag, bool &isfound);
// Loads the library for the one call; 1 also when it cannot be loaded.
int32_t call_is_SExeBeRuning_OneGM_Ld(int32_t gmidx, const QString &folder, uint8_t flag, bool &isfound);
// isfound is false too when the client could not be started; a password ticket that could not be
// written is named in *ticketFile with the reason in *why (empty otherwise).
void call_do_StartApp_OneGmPwd(ILaunchLib *lib, const QString &folder, int32_t gmidx, bool &isfound,
                               const QString &usid, const QString &gmkey, const QString &uspwd,
                               QString *ticketFile = nullptr, QString *why = nullptr);
// Loads the library for the one call: the folder's running game clients are asked to end.
void call_do_EndApp_AllGm_Ld(const QString &folder);
} // namespace CKZQPExeStDllFnc
