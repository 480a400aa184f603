#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "ICChsSclRooms.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class TKZImgGdiBitBtn;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QVBoxLayout;
class QHBoxLayout;
class ICCBoardHost;
class ICChsPlayRoomHost;
class ICChsSclRoomHost;
class IRoomUsersChatHost;
class TRoomChatPane;
class TRoomUserMenu;
class IVoiceCodec;
class TACMWaveIn;
class TKZCCSclBoardBase;
class TBoardCornerBtns;
class TKZWebBSUtil;
class TSclClassCtrl;
class TSclRoomTools;
struct TCCSclRmState;
struct TCCSclBoardState;

// The voice services of the main window: the microphone's capture, the coder of voice frames and
// the voice message to the server. Unset, the room is silent.
struct TCCSclVoiceHooks
{
    std::function<std::unique_ptr<TACMWaveIn>(QObject *)> crt_WaveIn;
    std::function<std::unique_ptr<IVoiceCodec>()> crt_Codec;
    std::function<void(int32_t, const QByteArray &)> send_Voice;
};

// What the teacher's school room and the listener's look-on room share: the board panel, the
// record memo, the teacher line and pane, the sound bar with its settings menu, the user list
// (teacher first, own row next, the microphone holder and raised hands before the others) with
// its user menu, the chat and diagrams, and the posted leaving. The school board itself is the
// derived room's.
class TFrameCCHSSclRoomBase : public TTenroFrameInterface, public ICChsSclChat, public ICChsSclDgmRoom
{
public:
    TFrameCCHSSclRoomBase(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost, TTenroResourceMIX *resmix,
                          bool teacher);
    ~TFrameCCHSSclRoomBase() override;

    virtual TKZCCSclBoardBase *board() const = 0;

    int get_ChessType() const override { return 1; }
    void set_RoomNum(int32_t roomnum) override;
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    // Leaves at once (the teacher's room asks first).
    void exit_Room() override;
    // Capture and the window's voice player closed, full screen left, the tab closed later by the
    // main window.
    void leave_Room();
    void set_CanChat(bool canchat) override;
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;
    void set_IsSound(bool issound) override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_UsACHnd(const QString &usid, bool isahd) override;
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void add_ChatMsg(const QString &msg) override;
    void add_SysInfo(const QString &html) override;
    // A room notice (escaped here) in the chat pane.
    void add_Notice(const QString &text);
    void send_ChatMsg(const QString &text);
    // A user's chat line: the teacher's in the teacher pane, the others' in the chat pane.
    void add_ChatMsgByUsid(const QString &usid, const QString &msg) override;
    void add_ChatMsgByUsid(const QString &usid, int32_t msgid) override;
    // The users of a room state, by id; ids in hands have their hands up.
    void add_userList(const QStringList &uslist, const QStringList &hands = {});
    QStringList user_Ids() const;
    // A line in the teacher pane (escaped here).
    void add_RmNote(const QString &text);
    // The teacher's line: caption, nickname and Chinese-chess level.
    static QString owner_Line(const TTenroUserInfo &usinfo);

    // ---- the user list's pictures and order
    void upd_AllUsView();
    void upd_AllUsPwHnd();
    void doSc_ReUpdUser(const QString &usid, bool resort);
    int32_t role_Icon(const QString &usid) const;
    // The user menu opened on a user (from the list or a chat link): items set, then shown.
    void prep_UserMenu(const QString &usid, bool fromlist);
    QMenu *UsOpeMenu = nullptr;
    QAction *Mnu_Scl_SelPw = nullptr, *Mnu_Scl_PlayApply = nullptr, *Mnu_Scl_Usinfo = nullptr, *Mnu_Scl_AddFd = nullptr,
            *Mnu_Scl_SetPris = nullptr, *Mnu_Scl_SdMsg = nullptr, *Mnu_Scl_TrsMoney = nullptr,
            *Mnu_Scl_TickOff = nullptr, *Mnu_Scl_ForbidMsg = nullptr, *Mnu_Scl_PermitMsg = nullptr;
    // The moderator's submenu: platform mute, kick from the room, platform kick.
    QMenu *Mnu_Scl_FT = nullptr;
    QString USID_SHOW;
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;

    // ---- voice receiving: the settings menu's choice of UDP or TCP
    void choose_RecvMode(bool udp);
    bool is_Playing() const;

    // ---- diagrams (CFrameCCHSSclRoomBase_Dgm.cpp): the teacher's in his pane, others' in the chat;
    // a click on one opens it in the study window.
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgm) override;
    void Show_UsScmDgmDlg(const QString &dgmid);
    // The teacher always may send diagrams to his room; listeners under his permission.
    bool can_SendDgm() const;
    TKZmcDgmListMng List_ShowDgm;

    // The board part of a room state.
    static TCCSclBoardState board_State(const TCCSclRmState &st);

    // The teacher's id: his row stays on top.
    QString UsId_Owner;
    // Who holds the microphone; only he is heard.
    QString Usid_Mic;
    // The users whose hands are up in this room: a hand belongs to the room it was raised in, so
    // another room of the same users keeps its own.
    QSet<QString> Hands;
    TCCSclVoiceHooks Voice;
    // The main window's school services; null leaves the room without them.
    ICChsSclRoomHost *SclHost = nullptr;
    // Capture runs while this holds; the voice goes out only from the holder of the microphone
    // while someone else is in the room.
    virtual bool wants_Capture() const;
    void upd_Capture();
    bool capture_Open() const;
    // Voice captured: coded and handed to on_Coded, then sent when the own user may speak.
    void ACMWaveIn1Data(const QByteArray &data, int size);
    bool is_OtherUser() const;
    QString own_Id() const;
    const TTenroUserInfo *hall_User(const QString &usid) const;
    bool Rm_IsSound = false;
    bool Is_SclPmDgm = true;
    bool Is_SclPmHnd = false;
    // A lesson runs: the teacher is in the room or awaited (always in the teacher's own room).
    bool Is_SclWorking = true;
    bool is_CanChatMsg = true;

    QWidget *Panel_LeftTopBase = nullptr;
    QWidget *Panel_Tools = nullptr;
    QVBoxLayout *Lay_Left = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QPlainTextEdit *Memo_QPInfo = nullptr;
    QLabel *Label_RmOwnerInfo = nullptr, *Image_IsSound = nullptr;
    QTextBrowser *WB_RmOwnerMsg = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr;
    QTextBrowser *WB_ChatInfo = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QPushButton *Btn_RStudy = nullptr;
    // full screen and board coordinates, at the board's edge
    TBoardCornerBtns *Corner_Btns = nullptr;
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowCodP = nullptr, *Btn_ShowTools = nullptr;
    QPushButton *Btn_RExtRoom = nullptr;
    // The sound bar: volume, microphone volume, the room's own buttons, settings.
    QHBoxLayout *Lay_SdBar = nullptr;
    QPushButton *SBtn_SdSet_WvVol = nullptr, *SBtn_SdSet_Mic = nullptr, *SBtn_SdSet_Set = nullptr;
    TKZWebBSUtil *Web_Owner = nullptr, *Web_Chat = nullptr;
    TRoomChatPane *Pane_Chat = nullptr;
    TSclClassCtrl *Cls = nullptr;
    // The preset-line and face buttons of the chat line and the room menu.
    TSclRoomTools *Tools = nullptr;
    // The room menu's saving: whether it is offered now, and the board's record through the save
    // dialog (false when nothing was written).
    bool can_SaveRecord() const;
    bool save_Record();

protected:
    // Coded voice of the own microphone (the teacher's recording keeps it).
    virtual void on_Coded(const QByteArray &) { }
    // The own chat text as sent, and a diagram taken into the room (the teacher's recording keeps them).
    virtual void on_OwnChat(const QString &) { }
    virtual void on_Dgm(const TKZHanvoSmcDgm &) { }
    // Whether the teacher's row shows his picture (the listener's list shows it).
    virtual bool show_TeacherIcon() const { return false; }
    // Whether the title ends with the shown record's result (the listener's title does).
    virtual bool title_ShowsResult() const { return false; }
    std::unique_ptr<TACMWaveIn> ACWave_In;
    std::unique_ptr<IVoiceCodec> Codec;
    // The user was told that no recording device opens; until one does, not again.
    bool NoSdIn_Told = false;
    ICChsPlayRoomHost *Host = nullptr;
    ICCBoardHost *BoardHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
    // Opens the study window on the board as it is.
    void open_Study();
    // The loaded record's information in the record memo, between two rules; the window title
    // follows.
    void show_RecordInfo();
    // The record memo emptied, and the title without the record.
    void clear_QPInfo();
    void sort_Users();
    // Header clicks sort from four rows.
    TUsLstSortRule get_UsLstSortRule() const override { return {4, 0, 3}; }
    void doUs_LstVw_SortRows(QTreeWidget *uslstvw) override;
    void set_UserCount();
    void fill_Role(QTreeWidgetItem *item);
};
