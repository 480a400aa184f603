#pragma once
#include <functional>
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "IIChsSclRooms.h"

#include <QSet>

#include <QString>
#include <memory>

class IICBoardHost;
class TBoardCornerBtns;
class IICPlayRoomHost;
class IRoomUsersChatHost;
class TKZWebBSUtil;
class TRoomChatPane;
class TRoomUserMenu;
class IICRecordHost;
class IVoiceCodec;
class QObject;
class TACMWaveIn;
class QHBoxLayout;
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
class TKZICSclLkOnMng;
class TSclClassCtrl;
class TSclRoomTools;
class TTenroUserInfo;
class QTreeWidgetItem;

// What both sides of a chess school room need of the main window.
class IICSclRoomHost
{
public:
    virtual ~IICSclRoomHost() = default;
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // A record file to load, empty when the user cancelled.
    virtual QString choose_ICRecordFile(QWidget *parent) = 0;
    // The own user, null before login.
    virtual const TTenroUserInfo *get_OwnUser() = 0;
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    virtual void toShowStudyDlg_IC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx) = 0;
    virtual void update_FormCaption() = 0;
    // ---- lesson recording (the teacher's room)
    // The folder recordings are written to.
    virtual QString get_RecdDir() = 0;
    // The recording's name typed by the user; empty when cancelled.
    virtual QString ask_RecName(QWidget *parent) = 0;
    // A yes/no question that answers no by itself after the given seconds; true for yes.
    virtual bool ask_Sure(const QString &text, int seconds) = 0;
    // A notice with two buttons and a count-down, answered later from the event loop: true for
    // the first button.
    virtual void ask_Choice(const QString &text, const QString &okcap, const QString &clscap, int seconds,
                            std::function<void(bool)> answer) = 0;
    // A notice that closes itself after that many seconds; closed runs when it is gone.
    virtual void show_Note(const QString &text, int seconds, std::function<void()> closed) = 0;
    // The folder in the desktop's file manager.
    virtual void open_Folder(const QString &path) = 0;
    // Another file for a recording that could not be written; empty when cancelled.
    virtual QString ask_SaveAsPath(QWidget *parent, const QString &suggest) = 0;
    // ---- voice (the window plays what arrives; rooms capture and send)
    // A closed capture control for a room; null when this program has no capture.
    virtual std::unique_ptr<TACMWaveIn> crt_WaveIn(QObject *parent) = 0;
    // A voice coder of the room's own; null when none starts.
    virtual std::unique_ptr<IVoiceCodec> crt_VoiceCodec() = 0;
    // 0/60 [room, coded voice] on the main connection.
    virtual void send_Voice(int32_t rmid, const QByteArray &coded) = 0;
    // The own user id by UDP to the server's voice address, so that voice finds this client.
    virtual void send_UdpHello() = 0;
    // The window's voice player, which plays what arrives for a school room while it is open.
    virtual bool is_VoicePlaying() = 0;
    // Opens the player when it is closed; false when there is no sound output.
    virtual bool open_VoicePlayer() = 0;
    // Closes the player and opens it again (a change of delivery starts afresh).
    virtual void reopen_VoicePlayer() = 0;
    virtual void close_VoicePlayer() = 0;
    // Where a record is saved (folder, boxes, the save dialog); null when nothing can be saved.
    virtual IICRecordHost *record_Host() = 0;
    // Request 111: this room's voice by UDP (true) or by TCP.
    virtual void send_RecvByUdp(int32_t rmid, bool udp) = 0;
    // A chat text to the room (the window applies its chat bans).
    virtual void send_ChatText(int32_t rmid, const QString &text) = 0;
    // The hall's notice of the room as a plain chat line; empty when it has none.
    virtual QString get_RoomNotice(int32_t rmid) = 0;
    // The volume popup under the button: the microphone's (true) or the speaker's.
    virtual void show_VolCtrl(QWidget *btn, bool mic) = 0;
    // The window's server record list for the room (the teacher's); the record chosen there comes
    // back to the room's NtRc_SvSingQP.
    virtual void show_SvQPListDlg(int32_t rmid) = 0;
    // What every room asks of the window: the word filter, faces and preset lines, the call to a
    // moderator and the user menu's requests.
    virtual IICPlayRoomHost *room_Host() = 0;
};

// The layout and the user list both sides of a chess school room share: the board on the left,
// the teacher line, users and the information pane on the right. The subclass makes the board.
class TFrameICHSSclBase : public TTenroFrameInterface, public IICSclChat
{
public:
    // teacher: the settings menu carries the permission items too.
    TFrameICHSSclBase(QWidget *aowner, IICSclRoomHost *host, IICBoardHost *boardhost, TTenroResourceMIX *resmix,
                      bool teacher);
    ~TFrameICHSSclBase() override;

    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void set_RoomNum(int32_t roomnum) override;
    int get_ChessType() const override { return 2; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    // Chat, faces and preset lines follow the room's and the window's permission.
    void set_CanChat(bool canchat) override;
    void set_StoneSoundAffect(bool issd) override;
    // The room, and in the record modes the record's black and white players and game type.
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    // The microphone holder, the teacher's permissions and raised hands, as the server tells them.
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override;
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    void dNet_SclRc_UsACHnd(const QString &usid, bool isahd) override;
    void set_IsSound(bool issound) override;
    void add_ChatLine(const QString &userid, const QString &html, const QString &plain) override;
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgm) override;
    TKZmcDgmListMng List_ShowDgm;
    // The user list in its order: the teacher first while a lesson runs, the own row next, the
    // microphone holder in a lesson with voice, then raised hands, then by the sort column (name:
    // the own club's members first; level: chess score; wins; losses), then by nickname.
    void sort_Users();
    // Header clicks sort from four rows.
    TUsLstSortRule get_UsLstSortRule() const override { return {4, 0, 3}; }
    void doUs_LstVw_SortRows(QTreeWidget *uslstvw) override;
    // The row pictures: the teacher (in the pupil's list), the microphone holder who is not the
    // teacher, a raised hand.
    int32_t role_Icon(const QString &usid) const;
    void fill_Role(QTreeWidgetItem *item);
    // Every row's picture set again, then the list sorted.
    void upd_AllUsView();
    // The user menu on a user (from the list or a chat link): its items set for him.
    void prep_UserMenu(const QString &usid, bool fromlist);
    // A diagram of the room in the study window; false when the room does not hold it.
    bool Show_UsScmDgmDlg(const QString &dgmid);
    QMenu *UsOpeMenu = nullptr;
    // Give the microphone: the teacher's item, for a raised hand in a voice room, from the list.
    QAction *Mnu_Scl_SelPw = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr, *MenuUs_TickOff = nullptr,
            *MenuUs_ForbidMsg = nullptr, *MenuUs_PermitMsg = nullptr;
    // The moderator's submenu: platform mute, kick from the room, platform kick.
    QMenu *MenuUsMNG_FT = nullptr;
    QString USID_SHOW;
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;
    QString own_Id() const;
    // The teacher line: "讲解人 :  nickname ( chess level )".
    void show_OwnerLine(const TTenroUserInfo &teacher);

    // A room notice in the information pane; text is escaped.
    void add_SysInfo(const QString &html) override;
    void add_Notice(const QString &text);
    // Ids of the listed users, in list order.
    QStringList user_Ids() const;
    QString pane_Html() const;
    TKZICSclLkOnMng *board() const { return Board; }
    void crt_StudyWindow();
    QString owner_Html() const;

    // ---- voice: the own capture runs while the own user holds the microphone in a voice room
    // (the teacher's also while he records); every filled buffer is coded and sent when someone
    // else is there to hear it.
    void upd_Capture();
    void ACMWaveIn1Data(const QByteArray &data, int size);
    bool is_OtherUser() const;
    // How this client takes the room's voice: a choice only while the window's player is open,
    // and the server is told only of a change; false when nothing changed.
    bool choose_RecvMode(bool udp);
    bool is_Playing() const;
    // The room's own buttons that follow the list, the hands and the microphone.
    virtual void upd_RoomButtons() { }
    // The sound bar: speaker and microphone volume, the room's own buttons, the settings menu.
    QHBoxLayout *Lay_SdBar = nullptr;
    QPushButton *SBtn_SdSet_WvVol = nullptr, *SBtn_SdSet_Mic = nullptr, *SBtn_SdSet_Set = nullptr;
    // The settings menu and the teacher's absence clock every school room shares.
    TSclClassCtrl *Cls = nullptr;
    QAction *Menu_SdRc_UDP = nullptr, *Menu_SdRc_TCP = nullptr;
    // Whether the room has voice.
    QLabel *Image_IsSound = nullptr;
    std::unique_ptr<TACMWaveIn> ACWave_In;
    std::unique_ptr<IVoiceCodec> Codec;
    // The user was told that no recording device opens; until one does, not again.
    bool NoSdIn_Told = false;

    bool Rm_IsSound = false;
    QString UsId_Owner;
    QString Usid_Mic;
    bool Is_SclPmDgm = true;
    bool Is_SclPmHnd = false;
    QSet<QString> Us_Hands;
    QTextBrowser *WB_RmOwnerMsg = nullptr;
    QWidget *Panel_LeftBase = nullptr;
    QWidget *Panel_Tools = nullptr;
    QLabel *Label_RmOwnerInfo = nullptr;
    QTreeWidget *ListView_UserAll = nullptr;
    QTextBrowser *WB_ChatInfo = nullptr;
    // The room page and the record's information page.
    QTabWidget *PageControl1 = nullptr;
    QPlainTextEdit *Memo_QPInfo = nullptr;
    // The teacher's pane and the chat pane with their font menus.
    TKZWebBSUtil *Web_Owner = nullptr;
    TRoomChatPane *Pane_Chat = nullptr;
    QPushButton *Btn_RStudy = nullptr, *Btn_RExtRoom = nullptr;
    // full screen and board coordinates, at the board's edge
    TBoardCornerBtns *Corner_Btns = nullptr;
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowCodP = nullptr, *Btn_ShowTools = nullptr;
    QLineEdit *Edt_Chat = nullptr;
    bool is_CanChatMsg = true;
    // Sends the chat edit's text; empty texts and texts the word filter catches are not sent.
    bool send_Chat();
    // The preset-line and face buttons of the chat line and the room menu (calling a moderator,
    // saving the loaded record).
    TSclRoomTools *Tools = nullptr;
    QPushButton *Btn_RMenu = nullptr;
    QMenu *R_UsOptMenu = nullptr;
    QAction *Menu_SaveSGF = nullptr;
    // Saving the loaded record is offered in the record modes only.
    bool can_SaveSGF() const;
    // The room menu's "save record": the loaded record to a file; without one, a note.
    bool Menu_SaveSGFClick();

protected:
    // The own chat text for the teacher's recording; the pupil keeps none.
    virtual void rec_OwnText(const QString &) { }
    // A diagram for the teacher's recording; the pupil keeps none.
    virtual void rec_Dgm(const TKZHanvoSmcDgm &) { }
    // Coded voice for the teacher's recording; the pupil keeps none.
    virtual void rec_Coded(const QByteArray &) { }
    virtual bool wants_Capture() const;
    // A lesson runs (the teacher's own room always).
    virtual bool lesson_Runs() const { return true; }
    // Whether the teacher's row shows his picture (the pupil's list does).
    virtual bool show_TeacherIcon() const { return false; }
    // Whether a study window of this room may send its diagram to the room: the teacher always
    // may; a pupil while the teacher allows diagrams.
    virtual bool dgm_ToRoomAllowed() const { return true; }
    // The main window's study window, when it belongs to this room, follows that permission.
    void upd_StudyDlgToRoom();
    // The subclass's board, made on Panel_LeftBase; the base resizes it.
    void set_Board(TKZICSclLkOnMng *mng);
    bool eventFilter(QObject *obj, QEvent *ev) override;
    // The loaded record's information page, and the title naming its game; emptied by a new or
    // cleared board.
    void show_RecordInfo();
    void clear_RecordInfo();

    IICSclRoomHost *Host = nullptr;
    IICBoardHost *BoardHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;

private:
    void crt_UserMenu(bool teacher);
    void crt_Panes();
    TKZICSclLkOnMng *Board = nullptr;
    bool Is_PanelResize = false;
};
