#pragma once
#include "CKZQXRmBetClrInfo.h"
#include "IRoomFrameHost.h"
#include "IGnrlTradeRelays.h"
#include "IRoomRegistry.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <QTreeWidgetItem>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QTreeWidget;
class TTENROGameRuleInfo;
class TTenroResourceMIX;
class TTenroRoomPropUpd;
class TTenroUserInfo;
class TRoomUserItem;

// Room-frame types (get_RoomType); the hall's room types are another code set.
constexpr int32_t FRMTP_PLAY = 2;
constexpr int32_t FRMTP_LOOKON = 3;
constexpr int32_t FRMTP_BROADCAST = 5;
constexpr int32_t FRMTP_BROADCAST_LKON = 6;
constexpr int32_t FRMTP_VIRTUALGM = 7;
constexpr int32_t FRMTP_RECORD = 10;
constexpr int32_t FRMTP_GOLESSON_LKON = 38;
constexpr int32_t FRMTP_SGFMAKER = 39;
constexpr int32_t FRMTP_CCLESSON_LKON = 40;
constexpr int32_t FRMTP_ICLESSON_LKON = 42;

// Base of every room of every game: a frame on a tab of the main window that the main window and
// the handlers reach only through these operations. It also keeps what all rooms share: the room
// number, the room's user list, the voice notes of school rooms, the message-box route and the
// room-bet panel.
class TTenroFrameInterface : public QFrame, public IRoomFrame, public IBetRoomSlots
{
public:
    explicit TTenroFrameInterface(QWidget *aowner = nullptr);
    ~TTenroFrameInterface() override;

    // The main window's services for every room (set once by the main window, fakes in tests).
    static void set_FrameHost(IRoomFrameHost *host);
    static IRoomFrameHost *get_FrameHost();
    // A school room's sound mark: the main window's sound-room or no-sound picture.
    static void show_SoundMark(QLabel *l, bool issound);
    // A play room's study window on its game: open to everybody during the review, else to all but
    // the two players while their game runs.
    static bool can_StudyRoomGame(bool inreview, bool selfplaying) { return inreview || !selfplaying; }

    // ---- what every room implements
    virtual void reset_GoImg(TTenroResourceMIX *resmix) = 0;
    virtual void reset_WebFont() = 0;
    int get_RoomType() const override = 0;
    virtual void add_user(const TTenroUserInfo &usinfo, bool isroom_user) = 0;
    virtual void del_user(const QString &userid) = 0;
    void update_user(const TTenroUserInfo &usinfo) override = 0;
    virtual void set_RoomNum(int32_t roomnum) { Room_Num = roomnum; }
    int get_ChessType() const override = 0;
    virtual void game_goStone(int32_t px, int32_t py, int32_t stcol) = 0;
    virtual void game_goMark(int32_t px, int32_t py, QChar addmark) = 0;
    void add_ChatMsg(const QString &msg) override = 0;
    virtual void exit_Room() = 0;
    virtual void set_CanChat(bool canchat) = 0;
    virtual void set_StoneSoundAffect(bool issd) = 0;
    virtual QString get_FrameTitleInfo() = 0;
    virtual void dNet_SclRc_OwnDoSelMicPw(const QString &usid) = 0;
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override = 0;
    void dNet_SclRc_PmFtDgm(bool ispms) override = 0;
    void dNet_SclRc_PmFtHnd(bool ispms) override = 0;
    void dNet_SclRc_UsACHnd(const QString &usid, bool isahd) override = 0;
    void dNet_SclRc_OwDisnt(int wtsnd) override = 0;
    void dNet_SclRc_OwDsOff() override = 0;
    virtual void betCtrl_Spt_Paint(QObject *Sender);
    virtual void do_RmBet_RcBsIf(const TKZQXRmBetBsInfo &btbsif);
    // The general handler's bet notices (IBetRoomSlots); a notice without a record does nothing.
    void do_RmBet_RcBsIf(const TKZQXRmBetBsInfo *btbsif) override
    {
        if (btbsif)
            do_RmBet_RcBsIf(*btbsif);
    }
    // May the user call a referee now.
    virtual bool can_CallManager() { return false; }
    // The own user plays a game in this room now (invitations are then answered busy); rooms
    // without games of their own never do.
    virtual bool is_OwnGmPlying() const { return false; }
    // The side panel beside the board that notices stand over while the own clock may run; rooms
    // without one give none.
    virtual QWidget *notice_Panel() const { return nullptr; }

    // ---- server lists for the teacher's school room and the lesson-record look-on room
    // (rooms that show none keep these empty)
    virtual void toRec_UnListInfo(int32_t srchkey, int32_t grpid, int32_t opemark,
                                  const std::vector<std::unique_ptr<TTenroSgfUnInfo>> &sgfunlist)
    {
    }
    virtual void dotrs_LoadSgfUNData(const QString &sgfuninfo) { }
    virtual void toRec_VidListInfo(int32_t srchkey, int32_t grpid, int32_t opemark,
                                   const std::vector<std::unique_ptr<TTenroVidInfo>> &vidlist)
    {
    }
    virtual void Load_RecData(const QByteArray &recdata) { }

    // ---- chat relays of the main window
    // A system line in a school room's information pane; other rooms have none.
    virtual void add_SysInfo(const QString &html) { (void)html; }

    // ---- asked by the main window's window messages (empty where a room has no such part)
    // The room frees its recording or video list dialog.
    virtual void free_ListDlg() { }
    // Property updates of this room's hall entry (only items of its own number arrive).
    virtual void upd_RoomProps(const QList<TTenroRoomPropUpd> &rmproplst) { (void)rmproplst; }
    // A school room's voice on or off, set when it opens.
    virtual void set_IsSound(bool issound) { (void)issound; }

    int get_RoomNum() const override { return Room_Num; }

    // ---- a play room's game as the main window's game relays reach it; rooms without a game of
    // their own keep these empty. The Go play room implements the player slots and the play state
    // together with IGoPlayRoom's operations of the same names.
    virtual const TTenroUserInfo *get_USER_ROOM() const { return nullptr; }
    virtual const TTenroUserInfo *get_USER_CHALLENGER() const { return nullptr; }
    // The room copies the record; null empties the slot.
    virtual void set_USER_ROOM(const TTenroUserInfo *) { }
    virtual void set_USER_CHALLENGER(const TTenroUserInfo *) { }
    virtual void set_RMType_GMPlay() { }
    // 2 as player, 3 as onlooker.
    virtual void set_PlayRoomType(int32_t) { }
    // The room's rule (null in rooms without one); stone_col is the own colour.
    virtual const TTENROGameRuleInfo *get_Rule() const { return nullptr; }
    virtual void set_Rule(const TTENROGameRuleInfo &) { }
    virtual void set_GameReady() { }
    virtual void set_GameArrange() { }
    virtual void set_GameCancel() { }
    virtual void set_GameStart() { }
    virtual void doGm_HeartBeat(bool) { }
    virtual void net_GoStone(int32_t, int32_t, int32_t) { }
    // The clock of one colour, and of the side that just passed.
    virtual void game_setTime(int32_t, int32_t, int32_t) { }
    virtual void game_setTime(int32_t, int32_t) { }
    virtual void game_to_GamePass(bool) { }
    // The server's echo of an own move or pass: it reached the server.
    virtual void net_OwnMoveConfirmed() { }
    // After a lost link: the own moves the server never confirmed come off the board, which then
    // shows what the server has; true when there was one.
    virtual bool take_BackUnconfirmed() { return false; }
    virtual void game_ShowRegret() { }
    virtual void game_setRegret(bool) { }
    virtual void game_ShowStandOff() { }
    virtual void game_setStandOff(bool) { }
    virtual void game_to_Surrender(bool) { }
    virtual void game_to_TimeFlow(bool) { }
    virtual void game_ShowReqCalc() { }
    virtual void game_setAppCalc(bool) { }
    virtual void net_StoneMarkDead(int32_t, int32_t, int32_t) { }
    virtual void net_StoneMarkDBAlive(int32_t, int32_t, int32_t) { }
    virtual void game_ShowCalcOver() { }
    virtual void game_ShowCalcResult(const QString &, const QString &) { }
    virtual void game_ShowAgreeCalc() { }
    virtual void game_ShowCancelCalc() { }
    virtual void net_RecGmNotValid() { }
    virtual void dotrs_RecQueryReGame(int32_t) { }
    virtual void dotrs_RecRspReGame(bool) { }
    virtual void dotrs_RecReGm_LKON(const QString &) { }
    virtual void dotrs_RecReGm() { }

    // ---- the room's user list. The base wires a list's header and double click once; a room
    // gives its own sort rules through the hooks below and never connects those signals again.
    void doUs_LstVw_IniAllColumns(QTreeWidget *uslstvw);
    // Header clicks sort the list (doUs_LstVw_AllColumnClick) and, with dblclick, a double click
    // asks for the user (ListView_UsInfo_AllDblClick); a second call changes nothing.
    void doUs_LstVw_Bind(QTreeWidget *uslstvw, bool dblclick);
    void doUs_LstVw_AddNew(QTreeWidget *uslstvw, const TTenroUserInfo *usinfo);
    // An empty row coloured by this room's rules, for rooms that fill their rows themselves.
    TRoomUserItem *doUs_LstVw_NewRow() const;
    // The first column's caption with the number of rows, after a row came or went.
    static void doUs_LstVw_ShowCount(QTreeWidget *uslstvw);
    void doUs_LstVw_Update(QTreeWidget *uslstvw, const TTenroUserInfo *usinfo);
    void doUs_LstVw_SetUsWFStr(const TTenroUserInfo &usinfo, QString &win, QString &fail) const;
    QTreeWidgetItem *doUs_LstVw_GetUsItem(QTreeWidget *uslstvw, const QString &userid) const;
    static QString doUs_LstVw_getUsid(const QTreeWidgetItem *selitem);
    int32_t doUs_LstVw_GmUsIconIdx(bool isfst) const;
    // Re-marks the players and sorts by the room's rules.
    void doUs_LstVw_ReDrawAll(QTreeWidget *uslstvw);
    // A header click: within the room's rule it flips Sort_FQ, takes the column and sorts.
    void doUs_LstVw_AllColumnClick(QTreeWidget *uslstvw, int Column);
    // Negative: item1 comes first; positive: item2 first; 0 unordered.
    int doUs_LstVw_AllCompare(const QTreeWidgetItem *Item1, const QTreeWidgetItem *Item2) const;
    void ListView_UsInfo_AllDblClick(QTreeWidget *uslstvw);

    // ---- helpers for the rooms' own orders
    using TUsRowCompare = std::function<int(const QTreeWidgetItem *, const QTreeWidgetItem *)>;
    // Puts the rows in cmp's order (negative: the first comes first); equal rows keep theirs.
    static void doUs_LstVw_Reorder(QTreeWidget *uslstvw, const TUsRowCompare &cmp);
    // Moves the user's row to the top.
    void doUs_LstVw_ToTop(QTreeWidget *uslstvw, const QString &usid);
    // Two rows by the texts of a column: 0 the nicknames (ignoring case), 1 the levels as level
    // numbers of the room's game, 2 and 3 as integers (0 for no number).
    int doUs_LstVw_CellCompare(const QTreeWidgetItem *a, const QTreeWidgetItem *b, int column, bool asc) const;
    // The colour of a cell of a user's row for a game kind: grey for a user the hall no longer
    // lists (the nickname too when greynick), the level cell in the colour of his score level;
    // invalid for the list's own colour and for kind -1 (a list without colours).
    static QColor doUs_LstVw_CellColor(const QString &usid, int32_t chstype, int column, bool greynick);

    // ---- hooks of a room's user list
    struct TUsLstSortRule
    {
        int minRows = 3;               // a header click sorts from this many rows
        int firstCol = 0, lastCol = 3; // and only these columns
    };
    virtual TUsLstSortRule get_UsLstSortRule() const { return {}; }
    // Sorts by UsComp_Sort and Sort_FQ in the room's order; the base's is doUs_LstVw_AllCompare.
    virtual void doUs_LstVw_SortRows(QTreeWidget *uslstvw);

    // ---- notes and messages
    QString get_SdOpeNoteStr(int32_t opmark, const QString &usnick) const;
    QString get_SdOpeNoteStr(int32_t opmark) const;
    void Show_KZFMsgDlg_Ifc(const QString &showstr);

    // ---- room bets
    void do_RmBet_IniCtrl(QWidget *fmpnl, QWidget *pnlspt);
    void do_RmBet_BsIfChg(int32_t nowareaid, int32_t btstus, const QString &betusid, const QString &betusnk,
                          int32_t betdrt, const QString &betcount, int32_t bettoolid) override;
    void do_RmBet_RecClrIf(int32_t opemark, const TKZQXRmBetClrInfo &btclrif);
    void do_RmBet_ReqClrIf(int32_t opemark);
    void do_RmBet_RecToBetErr(int32_t errcd) override;
    QString get_BetDrt_ShowStr(int32_t btdrt) const;
    static QString get_RmBetErr_ShowMsg(int32_t errcd);
    // The game line of an answer to a take-back question (draw false) or a draw offer: the
    // answerer's name, two blanks and what he answered. The watchers read it, and so does the
    // answerer himself, whose answer the server does not echo.
    static QString get_AnswerLine(const QString &name, bool draw, bool agree);
    // The contest rooms' line of an answer to a draw offer, the answerer's name within its text.
    // The watchers read it, and so does the answerer where the server does not echo his answer.
    static QString get_CntStdOffAnswerLine(const QString &name, bool agree);
    // The line a contest room shows when the server tells the answer to a draw offer: the other
    // player, who offered, reads whether it was taken; everybody else reads the answer line.
    static QString get_CntStdOffRspLine(bool player, const QString &name, bool agree);
    // The logged-in user's nickname (empty before the login).
    static QString get_OwnNick();
    void SBtn_ToBet_Click(QObject *Sender) { do_RmBet_ReqClrIf(1); }
    void SBtn_BetInfo_Click(QObject *Sender) { do_RmBet_ReqClrIf(2); }

    int32_t Room_Num = 0;
    bool Is_recSound_Udp = true;
    QString gmusid_fst;
    QString gmusid_sct;
    int32_t UsComp_Sort = 0;
    bool Sort_FQ = false;
    // Rows drawn in the level colours with gone users grey (set before rows are added); the
    // nickname turns grey too unless UsLst_GreyNick is off.
    bool UsLst_Colours = true;
    bool UsLst_GreyNick = true;
    bool Is_IniBetCtrl = false;
    std::unique_ptr<TKZQXRmBetBsInfo> RmBetIf_Base;
    std::unique_ptr<TKZQXRmBetClrInfo> RmBetIf_Clr;
    // A widget child of the bet panel: freed here, or with the panel when that goes first.
    std::unique_ptr<IRmBetOvew> fm_betovew;
    QPointer<QWidget> betCtrl_Pnl;
    QPointer<QWidget> betCtrl_Split;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // An opponent back at the board: a player busy elsewhere sees the game waits for him.
    void bring_AppToFront();
    // A finished game names its players by nickname only: each side is the first of the users
    // (the owner first) who bears that name, so that both rows carry their side's mark.
    void find_PlayersByNick(const QStringList &usids, const QString &nick1, const QString &nick2, QString &id1,
                            QString &id2) const;

private:
    void fill_Row(QTreeWidgetItem *item, const TTenroUserInfo &usinfo);
    void set_RowPlayerIcon(QTreeWidgetItem *item, const QString &usid);
};

// A row of a room's user list, ordered by its room's rules and coloured from the hall's list of
// users each time it is drawn (chstype -1: no colours).
class TRoomUserItem : public QTreeWidgetItem
{
public:
    TRoomUserItem(const TTenroFrameInterface *frame, int32_t chstype, bool greynick)
        : m_frame(frame), m_ChsType(chstype), m_GreyNick(greynick)
    {
    }
    bool operator<(const QTreeWidgetItem &other) const override;
    QVariant data(int column, int role) const override;

private:
    const TTenroFrameInterface *m_frame;
    const int32_t m_ChsType;
    const bool m_GreyNick;
};
