#pragma once
#include "IRoomFactory.h"

#include <QList>
#include <QString>
#include <cstdint>

class IRoomFrame;
class IRoomFrameHost;
class IRoomRegistry;
class TQXMForm;
class TTenroFrameInterface;

// The room tabs of the main window: finding, opening, activating and closing rooms, the title and
// full screen. Tab 0 is the hall, tab 1 the contest zone, rooms from tab 2.
class TQXMRoomTabs
{
public:
    explicit TQXMRoomTabs(TQXMForm &form) : m_F(form) { }

    // The open room of that number (a full-screen contest window's first), or null.
    TTenroFrameInterface *frame(int32_t rmid);
    // The room on a tab and its tab index (-1 none).
    IRoomFrame *frame(int rmid, int &tbindex);
    TTenroFrameInterface *tab_Frame(int32_t rmid, int &tbindex);
    // The Go play room of that number, as player or onlooker, or null.
    TTenroFrameInterface *play_Room(int32_t rmid);
    QList<TTenroFrameInterface *> all_Frames();
    // A new last tab with a frame of that kind (null when none could be made); made the active
    // page when asked.
    TTenroFrameInterface *open_Tab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx);
    TTenroFrameInterface *open_Tab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx, bool activate);
    // The own school room and a listener's school look-on room (the base frame's part only); the
    // lesson replay room (-200), opened when it is not.
    void open_SchoolRoom(int32_t rmid, bool issound);
    TTenroFrameInterface *open_StudyLookOn(int32_t rmid);
    TTenroFrameInterface *open_RecdReplay();
    // The active tab set (title, sounds and tab drawing follow); shown and the change told (none
    // for a negative index); the last tab.
    void set_Active(int tbindex);
    void show_Page(int tbindex);
    void show_LastPage();
    void page_Changed();
    int32_t page_Count();
    // The index of the tab shown, and its room (-1 the hall, -2 the zone).
    int active_Page();
    int32_t active_Room();
    void update_Caption();
    QString title_Prefix() const;
    // A room closed as by its close message; at once with the exit request; later (posted), with
    // or without the exit request; after leaving full screen.
    void close_ByMsg(int32_t rmid);
    void close_Room(int32_t rmid);
    void post_Close(int32_t rmid);
    void post_CloseNoExit(int32_t rmid);
    void leave_Room(int32_t rmid);
    // Leaves a room the client could not open (1400), or one the user was put out of.
    void send_Exit(int32_t rmid);
    void exit_Forced(TTenroFrameInterface *frm);
    // One more room may open: for a new room, for an accepted invitation, for a game's room.
    bool can_Open();
    bool can_OpenForInvite();
    bool can_CrtPlayRoom();
    // The hall lists the room; asking to come into it.
    bool is_HallRoom(int32_t rmid);
    void come_In(int32_t rmid);
    bool is_FullScreen() const;
    void toggle_FullScreen();
    // The room register and the room frames' host.
    IRoomRegistry &registry();
    IRoomFrameHost &frame_Host();

private:
    TQXMForm &m_F;
};
