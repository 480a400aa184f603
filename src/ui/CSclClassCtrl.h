#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <QSet>
#include <functional>

class QAction;
class QIcon;
class QLabel;
class QPushButton;
class QMenu;
class QTimer;
class QTreeWidgetItem;
class QWidget;
class TTenroUserInfo;

// The class controls a school room has whatever its game: the settings menu (how the voice is
// received and, for the teacher, whether listeners may send diagrams and raise hands), the
// count-down while the teacher's line is down, the order and role pictures of the user list and
// which user-menu items a user gets. The room keeps its board, panes and requests; it hands
// this the choices and gets the menu's picks back through the callbacks.
class TSclClassCtrl : public QObject
{
public:
    // State pictures of the main window's list images.
    static constexpr int32_t ICON_NONE = -1, ICON_HAND = 26, ICON_MIC = 27, ICON_TEACHER = 28;

    // teacher: the settings menu carries the permission items too.
    TSclClassCtrl(QWidget *owner, bool teacher);
    ~TSclClassCtrl() override;

    // ---- the settings menu PMnu_SclSet
    QMenu *PMnu_SclSet = nullptr;
    QAction *Menu_SdRcCap = nullptr, *Menu_SdRc_UDP = nullptr, *Menu_SdRc_TCP = nullptr;
    QAction *Menu_Set_PDgm = nullptr, *Menu_Set_FDgm = nullptr, *Menu_Set_PHnd = nullptr, *Menu_Set_FHnd = nullptr;
    // Chosen items: voice by UDP (true) or TCP; permissions on or off.
    std::function<void(bool)> on_RecvMode, on_PmDgm, on_PmHnd;
    // The check pictures: on the item of the current way, on the permit or forbid item.
    void set_RecvChecks(bool udp);
    void set_PmChecks(bool pmdgm, bool pmhnd);
    // Opens the menu at the button's right edge, 6 pixels below its top; the voice items are
    // enabled only while voice is being played.
    void popup_SetMenu(QWidget *btn, bool playing);
    // The change of the voice delivery: false (nothing to do) while no voice plays or when it
    // already comes that way; the checks then stay as they were.
    static bool can_ChgRecv(bool playing, bool nowudp, bool udp) { return playing && nowudp != udp; }

    // ---- the teacher's absence: seconds left, shown as minutes and seconds
    QLabel *STmS_OwDisNet = nullptr;
    QTimer *Timer_OwDsNet = nullptr;
    int32_t OwDs_Left = 0;
    // The clock goes on its own row under the teacher's line (in the box layout that holds the
    // line), so it covers neither the line nor the teacher's pane.
    void place_Clock(QWidget *line);
    void start_CountDown(int32_t seconds);
    // Hidden and stopped (the teacher is back, or gone for good).
    void stop_CountDown();
    bool count_DownShown() const;
    // One second: down by one; at 0 the clock stays there and the timer stops.
    void Timer_OwDsNetTimer();

    // ---- the user list
    // Who is who in the room while the order is decided.
    struct TOrder
    {
        bool working = true; // a lesson runs (a teacher is there or awaited)
        bool sound = false;
        QString owner, me, mic;
        int32_t comp = 0; // sort column: 0 name (own organisation first), 1 score, 2 wins, 3 losses
        bool asc = true;
        int32_t ownorg = 0;
        std::function<int64_t(const TTenroUserInfo &)> score;
        // The numbers of the wins and losses columns.
        std::function<int64_t(const TTenroUserInfo &, int32_t col)> count;
        // Whether a user's hand is up in this room: each room keeps its own hands.
        std::function<bool(const TTenroUserInfo &)> hand;
    };
    // The first rule that separates two users decides: the teacher while the lesson runs, the
    // own user, the microphone holder (not the teacher, in a voice lesson), raised hands, then
    // the sort column.
    static bool less_User(const TOrder &o, const TTenroUserInfo &a, const TTenroUserInfo &b);
    // The users of a room state in one list update: each id the hall knows (hall) is added
    // (add), its hand up in the room's own set (up) when it stands in hands and down when it
    // does not; the hall's records are left alone, so another room of the same users shows its
    // own hands.
    static void add_Users(QWidget *list, const QStringList &uslist, const QStringList &hands, QSet<QString> &up,
                          const std::function<TTenroUserInfo *(const QString &)> &hall,
                          const std::function<void(const TTenroUserInfo &)> &add);
    // The own hand raised or lowered: the room's own flag of it (hand) and the button follow.
    // False when nothing is to be sent: hands are not allowed (the button is then raised and
    // disabled), or the hand already is so.
    static bool set_OwnHand(QPushButton *btn, bool permitted, bool &hand, bool up);
    // The state picture of a row: the teacher (where the room shows him), the microphone
    // holder who is not the teacher, the user's hand raised in this room (hand), or none.
    static int32_t role_Icon(const QString &usid, bool hand, const QString &owner, const QString &mic,
                             bool showteacher);

    // A row's role: its state picture (pic for icon, none for ICON_NONE); row_Role reads it back.
    static void set_RowRole(QTreeWidgetItem *item, int32_t icon, const QIcon &pic);
    static int32_t row_Role(const QTreeWidgetItem *item);

    // ---- the user menu: which items a user gets
    struct TUserMenu
    {
        bool selmic = false, playapply = false, usinfo = false, addfd = false, setpris = false, sdmsg = false,
             trsmoney = false;
        // shown (and then enabled) only for the teacher's own listeners
        bool tickoff = false, forbidmsg = false, permitmsg = false;
        bool mngft = false;
    };
    // What the menu opened on a user offers: in the teacher's room (teacher true), with the
    // microphone item only for a listener with a raised hand in a voice room, from the list.
    // isfriend and blocked: the target on the own friend and blocked lists.
    static TUserMenu user_Menu(bool teacher, const TTenroUserInfo *target, const TTenroUserInfo *me, bool isfriend,
                               bool blocked, bool sound, bool fromlist, bool invitable);

private:
    void show_Clock();
};
