#pragma once
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

class TFrameHall;
class TKZGnrlTrsBean;
class TKZHanvoSmcDgm;
class TQXMForm;
class TTenroUserInfo;
struct TDlgSrvItem;
struct TGoSrvUsCount;

// The session with the game server: the own user and his game state, the hall's users, the
// requests sent for him, and the servers of the game kind.
class TQXMSession
{
public:
    explicit TQXMSession(TQXMForm &form) : m_F(form) { }

    // The client's game kind (0 Go, 1 Chinese chess, 2 chess, 3 draughts).
    int32_t game_Type() const;
    // The own user; null before loading.
    TTenroUserInfo *own_User() const;
    QString own_UserId() const;
    // The hall's record of a user (null when the hall has none), or the hall's or the own one.
    const TTenroUserInfo *hall_User(const QString &usid) const;
    const TTenroUserInfo *any_User(const QString &usid);
    // The hall (null between logins) and the general handler.
    TFrameHall *hall() const;
    TKZGnrlTrsBean *gnrl() const;
    // The pictures of the hall's and the zone's lists drawn again: the icon list or the club
    // list they are looked up in has changed.
    void redraw_ListPictures();

    // User commands: one sent to a user (1010), one received about a user.
    void send_UserCmd(const QString &usid, const QString &cmd);
    void receive_UserCmd(const QString &usid, const QString &cmd);
    // The own game state every game kind shares: inviting, arranging, playing.
    bool is_Apping() const;
    void set_Apping(bool on);
    bool is_Resting() const;
    void set_Resting(bool on);
    // Playing: the own user plays in an open room or full-screen contest window. The rooms know
    // when their games start and end; the flag is taken from them whenever it is asked.
    bool is_Playing();
    void upd_Playing();
    // All three off: rooms of an earlier login that went without leaving cannot hold them.
    void reset_GameFlags();
    // An invitation to a game of that kind (false when nothing went out), and the hall pane's
    // invitation line for a user (empty for none).
    bool apply_Game(int chstype, const QString &usid);
    QString apply_Line(const TTenroUserInfo *usinfo) const;
    // The window messages of a room's board: a stone or mark placed in the room's frame.
    void place_Stone(int32_t posx, int32_t posy, int32_t stcol, int32_t rmid);
    void place_Mark(int32_t posx, int32_t posy, int32_t rmid, QChar addmark);
    void send_HeartBeat(int32_t rmid, int32_t lefttime, int32_t scdct);
    void send_Diagram(int32_t rmid, const TKZHanvoSmcDgm &dgm);
    // The own switches to the server, as the settings hold them.
    void send_UserSet();
    // A manager revokes a broadcast room.
    void revoke_Broadcast(int32_t vrrmid, int32_t bcrmid);
    // The game server's host of the main connection (empty without one) and the upload path.
    QString srv_HostName() const;
    QString upload_UrlPath() const;
    // The saved accounts follow a nickname change.
    void upd_SavedNick(const QString &oldNick, const QString &newNick);
    // The reward room's entry countdown: started anew, and the seconds left.
    void start_RwdCountdown();
    int32_t rwd_Countdown(bool &running) const;

    // What the hall desk's targets receive of the session: the UDP channel confirmed, the
    // initial data over, the registration answer.
    void udp_Ok();
    void login_Over();
    void login_Registered(int retcode);
    // The servers of the game kind, the login page and the move to another server.
    QVector<TDlgSrvItem> server_List(int32_t &nowIndex) const;
    void set_ServerUserCount(int32_t count);
    bool server_Name(QString &name) const;
    // The id of the server in use; empty before one is chosen.
    QString server_Id() const;
    int32_t server_MaxUsers() const;
    QString login_Page() const;
    int32_t login_PageWidth() const;
    void move_ToServer(int32_t svid);
    // The user counts of the servers: asked for after the login data (nothing with no server
    // listed), and their answer; the title bar's change-server button (made once) shows only
    // with more than one server.
    void req_ServerCounts();
    void upd_ServerCounts(const QList<TGoSrvUsCount> &counts);
    void ini_ServerButton();
    // Its caption, picture and size, once the texts and pictures are loaded.
    void set_ServerButtonLook();
    // The title bar's buttons, lined up left of the minimise picture.
    void place_TitleButtons();

private:
    TQXMForm &m_F;
};
