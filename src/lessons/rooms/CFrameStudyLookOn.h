#pragma once
#include "CDialogOrbitJudgeShow.h"
#include "CKZHanvoSmcDgm.h"
#include "CFrameSchoolRoom.h"
#include "CTenroFrameInterface.h"
#include "IGoRooms.h"
#include "IGoSchoolRelay.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class IGoBoardHost;
class IGoPlayRoomHost;
class ILectureRoomHost;
class IVoiceCodec;
class TACMWaveIn;
class TKZWebBSUtil;
class TSclClassCtrl;
class TTenroStudyRMLookOnMng;

// The listener's Go lecture room (frame type 4): the teacher's board followed from the relayed
// board messages, the room's users with teacher, microphone holder and raised hands, the lecture
// voice, the own voice while the teacher lets this listener speak, chat and diagrams.
class TFrameStudyLookOn : public TTenroFrameInterface,
                          public IGoSchoolRoom,
                          public IGoSclLkOnRoom,
                          public IGoSclRmIni,
                          public IOrbitJudgeRoom
{
public:
    TFrameStudyLookOn(QWidget *aowner, IGoPlayRoomHost *host, ILectureRoomHost *lechost, IGoBoardHost *boardhost,
                      TTenroResourceMIX *resmix);
    ~TFrameStudyLookOn() override;

    // ---- room slots
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    int get_RoomType() const override { return FRMTP_CLASS_LKON; }
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void set_RoomNum(int32_t roomnum) override;
    int get_ChessType() const override { return 0; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void exit_Room() override;
    void set_CanChat(bool canchat) override;
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override;
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    void dNet_SclRc_UsACHnd(const QString &usid, bool isahd) override;
    void dNet_SclRc_OwDisnt(int wtsnd) override;
    void dNet_SclRc_OwDsOff() override;
    void set_IsSound(bool issound) override;
    void add_SysInfo(const QString &html) override;

    // ---- IGoSchoolRoom
    void add_ChatMsgByUsid(const QString &userid, const QString &msg) override;
    void add_ChatMsgByUsid(const QString &userid, int32_t msgid) override;
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;
    void dotrs_LoadServerSGFString(const QString &) override { }

    // ---- the teacher's board (1002-1015)
    void net_AddStone(int32_t posx, int32_t posy, int32_t stcol) override;
    void net_AddMark(int32_t posx, int32_t posy, QChar mark) override;
    void net_ClrMarks() override;
    void net_GoPres() override;
    void net_GoPres5() override;
    void net_GoStart() override;
    void net_GoNext() override;
    void net_GoNext5() override;
    void net_GoJump(int32_t stidx) override;
    void net_ResetBDSize(int32_t bdsize) override;
    void net_LoadSGFString(const QString &sgf) override;
    void net_SetStudyPlay() override;
    void net_SetStudyOnly() override;
    void net_ClrSGF() override;
    void net_GoEnd();

    // ---- opening (1/1020-1/1025)
    void ini_SclRmState(const TGoSclRmState &st) override;
    void ini_AllRmInfo(const TGoSclRmState &st);
    void set_UserRoomOwner(const QString &usid);
    void add_userList(const QStringList &uslist, const QStringList &hndlist = {});
    void add_StoneList(const QList<TTenroStone> &stlist);
    void add_MarkList(const QList<Stone_Mark> &mklist);

    // ---- hands, microphone, voice
    void dNet_Snd_ACHnd(bool israise);
    void SBtn_SdSet_RenpClick();
    void ACMWaveIn1Data(const QByteArray &data, int size);
    // The voice transport menu: by UDP (true) or by TCP.
    void choose_RecvMode(bool udp);
    void Timer_OwDsNetTimer();
    void upd_AllUsPwHnd();
    void upd_AllUsView();

    // ---- other controls
    void toclose_OrbitJudge() override;
    void toshow_OrbitJudge();
    void Btn_RStudyClick();
    void send_ChatMsg(const QString &text);
    // The user menu made ready for a user (items enabled and shown by who he and the own user are).
    void prep_UserMenu(const QString &usid);
    void do_UserMenuItem(QAction *item);

    // ---- what tests and the main window read
    TTenroStudyRMLookOnMng *manager() const { return Mng_LookOn.get(); }
    QTreeWidget *userList() const { return ListView_RoomUser; }
    // User ids in list order.
    QStringList user_Order() const;
    int32_t role_Icon(const QString &usid) const;
    bool capture_Open() const;
    int32_t count_Down() const;
    bool count_DownShown() const;
    QString owner_Line() const;
    QString chat_Text() const;
    QString owner_Text() const;
    QString sgf_Memo() const;

    QString UsId_Owner, UsNick_Owner, Usid_Mic;
    bool Is_SclWorking = false;
    bool Rm_IsSound = false;
    bool Is_SclPmDgm = true;
    bool Is_SclPmHnd = false;
    bool is_CanChatMsg = true, is_CanDgmMsg = true;
    QString USIP_RMOWNER;
    int32_t USUDPPORT_RMOWNER = -1;

    QPushButton *SBtn_SdSet_WvVol = nullptr, *SBtn_SdSet_Mic = nullptr, *SBtn_SdSet_PHand = nullptr,
                *SBtn_SdSet_Renp = nullptr, *SBtn_SdSet_Set = nullptr;
    QPushButton *Btn_ROrbit = nullptr, *Btn_RStudy = nullptr, *Btn_RShowNum = nullptr, *Btn_RMenu = nullptr,
                *Btn_RExtRoom = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr, *Btn_PreChatMsg = nullptr,
                *Btn_ChatImgs = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QAction *Menu_SdRc_UDP = nullptr, *Menu_SdRc_TCP = nullptr, *Menu_SdRcCap = nullptr;
    QMenu *UsOpeMenu = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr, *MenuUs_TickOff = nullptr,
            *MenuUs_ForbidMsg = nullptr, *MenuUs_PermitMsg = nullptr, *MenuUsMNG_FT = nullptr;
    QString USID_SHOW;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void crt_Controls();
    void show_SgfInfo();
    void set_ShowUsRmOwnerInfo();
    void set_OwnerLine(const QString &text);
    void fill_Role(QTreeWidgetItem *item);
    void doSc_ReUpdUser(const QString &usid, bool resort);
    void doSc_ReSortUsLisVw();
    void sort_Users();
    bool less_User(const TTenroUserInfo &a, const TTenroUserInfo &b) const;
    void set_UserCount();
    void close_Capture();
    void open_Capture();
    void send_Hello();
    void play_Switch(bool on);
    void stop_CountDown();
    QString own_Id() const;
    const TTenroUserInfo *hall_User(const QString &usid) const;
    void show_Dgm(const QString &id);

    IGoPlayRoomHost *Host = nullptr;
    ILectureRoomHost *LecHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
    std::unique_ptr<TTenroStudyRMLookOnMng> Mng_LookOn;
    std::unique_ptr<TACMWaveIn> ACWave_In;
    std::unique_ptr<IVoiceCodec> Codec;
    TKZmcDgmListMng List_ShowDgm;
    // the settings menu and the count-down every school room has
    TSclClassCtrl *Cls = nullptr;

    QWidget *Panel_LeftBase = nullptr;
    QTabWidget *PageCtrl = nullptr;
    QLabel *Label_UsRmOwner = nullptr, *Image_IsSound = nullptr;
    QTextBrowser *WB_RmOwnerMsg = nullptr, *WB_ChatInfo = nullptr;
    std::unique_ptr<TKZWebBSUtil> Web_Owner, Web_Chat;
    QPlainTextEdit *Memo_SGFInfo = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr;
    QMenu *R_UsOptMenu = nullptr, *PMnu_SclSet = nullptr;
    QTimer *Timer_Hello = nullptr;
    TDialogOrbitJudgeShow *dlg_orbit = nullptr;
};
