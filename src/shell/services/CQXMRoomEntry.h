#pragma once
#include "IRoomFactory.h"

#include <QString>
#include <cstdint>
#include <functional>

class TDialogIptPwdToRm;
class TQXMForm;
class TTenroFrameInterface;
class TTenroRoomInfo;

// Coming into rooms and making them: the hall room entry rule and its password, new game and
// school rooms, the own school rooms and the local rooms (fixed negative numbers, -100 ...).
class TQXMRoomEntry
{
public:
    explicit TQXMRoomEntry(TQXMForm &form) : m_F(form) { }

    // Runs the room-password dialog (default: modal, centred); tests answer it.
    std::function<int(TDialogIptPwdToRm &)> m_PwdDlgRunner;

    // The hall lists the room; asking to come into it.
    bool is_HallRoom(int32_t rmid);
    void come_In(int32_t rmid);
    // The game kind of the hall's room entry; Go without one.
    int32_t room_ChessType(int32_t rmid);
    // Asks the server for a new game room / a new school room.
    void crt_GameRoom(const QString &dsc, bool islock, const QString &rmpwd);
    void crt_SchoolRoom(const QString &dsc, bool issd, const QString &rmpwd, int32_t rmgrpid, int32_t rmmnytp,
                        int32_t rmmnyct);
    // The own school room and a listener's school look-on room (the base frame's part only).
    void open_SchoolRoom(int32_t rmid, bool issound);
    TTenroFrameInterface *open_StudyLookOn(int32_t rmid);
    // Local rooms: the open one is activated, else a new tab; null when nothing opened. The
    // lesson-record rooms (-100, -200, -300), the practice rooms (-102, -202, -302, -402), the
    // record maker (-101).
    TTenroFrameInterface *open_RecdGo();
    TTenroFrameInterface *open_RecdReplay();
    TTenroFrameInterface *open_RecdIChs();
    TTenroFrameInterface *open_PcGo();
    TTenroFrameInterface *open_PcCC();
    TTenroFrameInterface *open_PcIC();
    TTenroFrameInterface *open_PcPD();
    TTenroFrameInterface *open_SGFMaker();
    // Room -100 when it is on a tab as a Go lesson-record look-on room.
    TTenroFrameInterface *recd_LookOn();

private:
    // The entry rule of a hall room: true when the entry request may go out, with the password.
    bool may_Enter(const TTenroRoomInfo &rminfo, QString &rmpwd);
    TTenroFrameInterface *activate_Open(int32_t rmid);
    TTenroFrameInterface *open_Local(TRoomKind kind, int32_t rmid, const char *capkey, int imgidx, bool voicecheck);
    QString txt(const char *key) const;

    TQXMForm &m_F;
};
