#pragma once
#include <QString>

// The launch library shared by the launcher and the game client: start tokens, running checks
// and single-instance objects (per game kind and for the launcher, each keyed by program folder),
// and starting the updater and the game client. Game kinds: 0 Go, 1 Chinese chess,
// 2 international chess, 3 draughts, 4 gomoku.
class ILaunchLib
{
public:
    virtual ~ILaunchLib() = default;

    // Start token the launcher expects as its first parameter; at most 255 single-byte characters.
    virtual QString Get_StExePmt_Hall() = 0;
    // Start token the game client expects as its first parameter.
    virtual QString Get_StExePmt_PEXA() = 0;

    // Non-zero when a launcher of that program folder holds its single-instance object.
    // The flag is accepted for the callers' sake and changes nothing.
    virtual int32_t is_SExeBeRuning_Hall(const QString &folder, uint8_t flag) = 0;
    // Non-zero when a game client of that kind and program folder holds its single-instance
    // object; also non-zero for a game kind outside 0-4, which no caller may start.
    virtual int32_t is_SExeBeRuning_OneGM(int32_t gameKind, const QString &folder, uint8_t flag) = 0;

    // Single-instance objects of this program folder; they live until removed or until the process ends.
    virtual void doCrtMutxObj_Hall() = 0;
    virtual void doDelMutxObj_Hall() = 0;
    virtual void doCrtMutxObj_OChs(int32_t gameKind) = 0;
    virtual void doDelMutxObj_OChs(int32_t gameKind) = 0;

    // Starts the updater "TenroUpGrade" of the folder; false when it could not be started.
    virtual bool do_StartApp_UpGrade(const QString &folder) = 0;
    // Starts the game client "Pexa" of the folder with its five parameters: start token, game
    // kind, user id, game key and a one-time ticket for the password, which travels in a file
    // only the user can read instead of the command line. False when it could not be started;
    // when the ticket's file could not be written, that file and the reason are in *ticketFile
    // and *why (left empty otherwise).
    virtual bool do_StartApp_OneGmPwd(const QString &folder, int32_t gameKind, const QString &userId,
                                      const QString &gameKey, const QString &password, QString *ticketFile,
                                      QString *why) = 0;
    // The game client's side: the password behind the ticket of its fifth parameter, read once
    // (the file is deleted); empty for an unknown, used or malformed ticket.
    virtual QString take_StartPassword(const QString &folder, const QString &ticket) = 0;
    // Asks every game client of the folder that holds its single-instance object to end, as the
    // desktop session ending would; answers how many were asked.
    virtual int32_t do_EndApp_AllGm(const QString &folder) = 0;
};
