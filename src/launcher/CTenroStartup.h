#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// How the start-up checks of the launcher end.
enum class TTenroStartEnd {
    Run,            // the single-instance object exists: show the hall window and the login dialog
    Quiet,          // another launcher runs: end without a word
    UpdaterStarted, // no or a wrong start token: the updater was started
    FileBad,        // the library or one of its calls is missing: the missing-files box was shown
};

// The start-up before any window, in order: the updater swap, the launch library, the running
// check, the start token (params: the parameters after the program name) and the single-instance
// object. The library is loaded through CKZQPExeStDllFnc::load_Lib and released before returning.
TTenroStartEnd do_CheckTenroStart(const QStringList &params, const QString &folder);

// After the message loop: removes the launcher's single-instance object.
void do_TenroEnded(const QString &folder);

// The game a desktop link asks to open straight after the login: the option "--game=<name>"
// after the start token, name go, cchess, ichess or draughts (or the index 0-3). -1 when absent
// or not one of those.
int32_t get_TenroStartGame(const QStringList &params);
