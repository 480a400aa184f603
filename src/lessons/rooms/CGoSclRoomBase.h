#pragma once
#include "CDialogOrbitJudgeShow.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "IGoRooms.h"
#include "IGoSchoolRelay.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <QSet>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class IGoPlayRoomHost;
class IRoomUsersChatHost;
class TRoomChatPane;
class TRoomUserMenu;
class QAction;
class ILectureRoomHost;
class IVoiceCodec;
class TACMWaveIn;
class TKZWebBSUtil;
class TSclClassCtrl;
class TSclRoomTools;
class TTenroStudyRMLookOnMng;

// What the teacher's and the listener's Go lecture rooms have alike: the owner and chat panes,
// the user list with its roles and order, the room buttons and menu, chat and diagrams, the
// record's information, the territory view and the voice coder. Each room keeps its board,
// layout and requests; `pane_OwnerId` names whose lines go to the owner pane.
class TGoSclRoomBase : public TTenroFrameInterface, public IGoSchoolRoom, public IGoSclRmIni, public IOrbitJudgeRoom
{
public:
    TGoSclRoomBase(QWidget *aowner, IGoPlayRoomHost *host, ILectureRoomHost *lechost, TTenroResourceMIX *resmix);
    ~TGoSclRoomBase() override;

    // ---- room slots
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    int get_ChessType() const override { return 0; }
    void update_user(const TTenroUserInfo &usinfo) override;
    void set_RoomNum(int32_t roomnum) override;
    void add_ChatMsg(const QString &msg) override;
    void set_CanChat(bool canchat) override;
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_UsACHnd(const QString &usid, bool isahd) override;
    void add_SysInfo(const QString &html) override;

    // ---- IGoSchoolRoom
    void add_ChatMsgByUsid(const QString &userid, const QString &msg) override;
    void add_ChatMsgByUsid(const QString &userid, int32_t msgid) override;
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;

    // ---- other controls
    void toclose_OrbitJudge() override;
    void toshow_OrbitJudge();
    void Btn_RStudyClick();
    virtual void send_ChatMsg(const QString &text);
    virtual void ACMWaveIn1Data(const QByteArray &data, int size) = 0;
    void upd_AllUsView();
    void upd_AllUsPwHnd();

    // ---- what tests and the main window read
    QTreeWidget *userList() const { return ListView_RoomUser; }
    // User ids in list order.
    QStringList user_Order() const;
    // The ids of the users whose hands are up here, in list order.
    QStringList raised_Hands() const;
    int32_t role_Icon(const QString &usid) const;
    bool capture_Open() const;
    QString chat_Text() const;
    TKZWebBSUtil *chat_Pane() const { return Web_Chat; }
    QString owner_Text() const;
    QString sgf_Memo() const;

    QString Usid_Mic;
    bool Rm_IsSound = false;
    bool Is_SclPmDgm = true;
    bool Is_SclPmHnd = false;
    bool is_CanChatMsg = true, is_CanDgmMsg = true;
    bool Chat_Told = false;

    QPushButton *SBtn_SdSet_WvVol = nullptr, *SBtn_SdSet_Mic = nullptr, *SBtn_SdSet_Set = nullptr;
    QPushButton *Btn_ROrbit = nullptr, *Btn_RStudy = nullptr, *Btn_RShowNum = nullptr, *Btn_RMenu = nullptr,
                *Btn_RExtRoom = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr, *Btn_PreChatMsg = nullptr,
                *Btn_ChatImgs = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    // the settings menu, the count-down and the list rules every school room has
    TSclClassCtrl *Cls = nullptr;
    // the preset and face buttons and the room menu; the button and menu fields above are its own
    TSclRoomTools *Tools = nullptr;

protected:
    // The board both rooms show (the teacher's is a kind of it); set by the room that owns it.
    TTenroStudyRMLookOnMng *Board = nullptr;
    // Whose chat and diagrams go to the owner pane, and who leads the list.
    virtual QString pane_OwnerId() const = 0;
    // A lesson runs: the teacher then leads the list.
    virtual bool lesson_Running() const = 0;
    // The state picture of a user's row.
    virtual int32_t row_Icon(const QString &usid, const TTenroUserInfo *u) const = 0;
    // A user's name clicked in the chat pane: the room's user menu for him, at the cursor.
    virtual void chat_UserClick(const QString &usid) = 0;
    // Whether a study window of this room may send its diagram to the room: the teacher always
    // may; a listener while the teacher allows diagrams.
    virtual bool dgm_ToRoomAllowed() const { return true; }
    virtual void set_UserCount();
    virtual const TTenroUserInfo *hall_User(const QString &usid) const;
    QString own_Id() const;

    // The panes and the user list in a splitter (owner pane, users, chat pane), in parent; the room
    // puts its sound buttons in the returned column beside the list.
    QVBoxLayout *crt_Panes(QWidget *parent, QSplitter *&split, QWidget *&users);
    // The room's buttons and chat line (in parent, for the room to lay out), the room menu with its
    // call and save items, and their connections; returns the call-a-manager submenu. The room
    // sets where the menu opens and what it checks first on Tools.
    QMenu *crt_RoomBtns(QWidget *parent);
    // The voice input and coder, when the main window has them.
    void ini_Voice();
    // Frames of the voice coded; empty without a coder.
    QByteArray code_Voice(const QByteArray &data, int size) const;
    // The receiving way changed on the menu: false when nothing was to change.
    bool chg_RecvMode(bool udp);
    // Adds or updates a user's row, refreshes the count and places him.
    void put_User(const TTenroUserInfo &usinfo);
    // The diagram's line in the owner or chat pane; the diagram, sender named, is kept for its
    // link. False for a diagram without an id.
    bool put_ScmDgm(TKZHanvoSmcDgm &d);
    // The record's information; framed between rules on the teacher's side.
    void show_SgfInfo(bool framed);
    // The chat line sent (false: empty, no host, or held back by the word shield).
    bool send_Chat(const QString &text);
    void close_Capture();
    void fill_Role(QTreeWidgetItem *item);
    void doSc_ReUpdUser(const QString &usid, bool resort);
    void sort_Users();
    // Header clicks sort from four rows.
    TUsLstSortRule get_UsLstSortRule() const override { return {4, 0, 3}; }
    void doUs_LstVw_SortRows(QTreeWidget *uslstvw) override;
    bool less_User(const TTenroUserInfo &a, const TTenroUserInfo &b) const;
    void show_Dgm(const QString &id);

public:
    // The lecture's user menu (from the list or a chat user link): the teacher's microphone item,
    // then the shared items with the moderator's submenu.
    void crt_SclUserMenu(bool teacher);
    // Prepares it for a user; the microphone only from the list.
    void prep_SclUserMenu(const QString &usid, bool fromlist);
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;
    QAction *Mnu_Scl_SelPw = nullptr;

protected:
    IGoPlayRoomHost *Host = nullptr;
    ILectureRoomHost *LecHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
    std::unique_ptr<TACMWaveIn> ACWave_In;
    std::unique_ptr<IVoiceCodec> Codec;
    TKZmcDgmListMng List_ShowDgm;
    // The users whose hands are up in this room: a hand belongs to the room it was raised in, so
    // another room of the same users keeps its own.
    QSet<QString> Hands;

    QTabWidget *PageCtrl = nullptr;
    QLabel *Image_IsSound = nullptr;
    QTextBrowser *WB_RmOwnerMsg = nullptr, *WB_ChatInfo = nullptr;
    TKZWebBSUtil *Web_Owner = nullptr, *Web_Chat = nullptr;
    TRoomChatPane *Pane_Chat = nullptr;
    QPlainTextEdit *Memo_SGFInfo = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr;
    QMenu *R_UsOptMenu = nullptr, *PMnu_SclSet = nullptr;
    QTimer *Timer_Hello = nullptr;
    TDialogOrbitJudgeShow *dlg_orbit = nullptr;
};
