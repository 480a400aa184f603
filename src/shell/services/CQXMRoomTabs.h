#pragma once
#include "IRoomFactory.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class IRoomFrame;
class IRoomFrameHost;
class IRoomRegistry;
class TDlgCtGmFullScrInterface;
class TKZRoomTabBar;
class TQXMForm;
class TTenroFrameInterface;

// The room tabs of the main window: finding, opening, activating and closing rooms, the tab strip
// and full screen. Tab 0 is the hall, tab 1 the contest zone, rooms from tab 2. Full-screen contest
// windows hold their room frame themselves and are looked at first.
class TQXMRoomTabs
{
public:
    explicit TQXMRoomTabs(TQXMForm &form) : m_F(form) { }

    // Where room frames come from (the program's own factory; tests set theirs).
    IRoomFactory *m_RoomFactory = nullptr;
    std::unique_ptr<IRoomFactory> m_OwnRoomFactory;
    TKZRoomTabBar *RoomTab_Bar = nullptr;

    // The tab strip's painter and page events (at creation) and its icons (once loaded).
    void ini_Strip();
    void ini_Icons();
    // The picture of the zone's tab in the tab icons.
    static constexpr int ZONE_TAB_ICON = 5;
    // The open room of that number (a full-screen contest window's first), or null.
    TTenroFrameInterface *frame(int32_t rmid);
    // The room on a tab and its tab index (-1 none).
    IRoomFrame *frame(int rmid, int &tbindex);
    TTenroFrameInterface *tab_Frame(int32_t rmid, int &tbindex);
    // The room frame on that tab; null for the hall, the zone and indexes out of range.
    TTenroFrameInterface *frame_At(int tbindex) const;
    // The Go play room of that number, as player or onlooker, or null.
    TTenroFrameInterface *play_Room(int32_t rmid);
    QList<TTenroFrameInterface *> all_Frames();
    // The first tab frame of type 1 (school room) / 4 (school look-on), with its tab index.
    TTenroFrameInterface *school_Room(int &tbindex);
    TTenroFrameInterface *school_LookOn(int &tbindex);
    // The full-screen contest window of a room / of a contest game id, or null.
    TDlgCtGmFullScrInterface *fullScr_Dlg(int32_t rmid);
    TDlgCtGmFullScrInterface *fullScr_DlgOfGame(const QString &ctgmid);
    // A new last tab holding a new frame of that kind, made active (null when the factory cannot
    // make the kind: no tab is left behind then); made the active page when asked.
    TTenroFrameInterface *open_Tab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx);
    TTenroFrameInterface *open_Tab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx, bool activate);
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
    // A room closed as by its close message; at once (with the exit request when asked); all
    // room tabs; later (posted), with or without the exit request; after leaving full screen.
    void close_ByMsg(int32_t rmid);
    void close_Room(int32_t rmid, bool sendexit = true);
    void close_All();
    // The room tabs removed at once, as a server change or a lost link leaves them.
    void drop_All();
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
    bool is_FullScreen() const;
    void toggle_FullScreen();
    // Full screen off when it is on.
    void leave_FullScreen();
    // The room register, coming into and making rooms, and the room frames' host.
    IRoomRegistry &registry();
    IRoomFrameHost &frame_Host();

private:
    void on_PageChanged(int index);
    TTenroFrameInterface *first_OfType(int rmtype, int &tbindex);

    TQXMForm &m_F;
    bool m_FullScreen = false;
    bool m_ToolsBeforeFull = false; // the tool bar was shown when full screen began
};
