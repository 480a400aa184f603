#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class ILaunchLib;

// How the command-line checks of the game client end.
enum class TPexaStartEnd {
    Run,            // create the main window with the values below
    UpdaterStarted, // fewer than four parameters: the updater was started
    FileBad,        // a launch-library call is missing: the missing-files box was shown
    Quiet,          // wrong game kind or a client of that kind runs: end without a word
};

struct TPexaStartPlan
{
    TPexaStartEnd end = TPexaStartEnd::Quiet;
    bool issfpt = false; // parameter 1 equalled the start token
    int32_t gmtp = -1;
    QString usid, uskey, uspwd;
};

// The parameter count, the token, the game kind, the running check and the single-instance
// object, in that order (params: the parameters after the program name). A null library is one
// that did not load. On Run the single-instance object of the game kind exists.
TPexaStartPlan do_CheckPexaStart(const QStringList &params, ILaunchLib *lib, const QString &folder);

// Parameter 2 as a game kind: -1 unless it is a decimal number from 0 to 4.
int32_t get_PexaGameKind(const QString &param);

// After the message loop: tells the library the client ended and frees the single-instance object.
void do_PexaEnded(ILaunchLib *lib, const QString &folder, int32_t gmtp);

// The message classes of every family, in the order that decides which class answers an id two
// families register. The window does it once per process.
void reg_PexaTrs();
