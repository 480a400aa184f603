#pragma once
#include "CDialogOrbitJudgeShow.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "IGoRooms.h"
#include "IClock.h"
#include "IGoSchoolRelay.h"

#include <QElapsedTimer>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class TSclClassCtrl;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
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
class TTenroSGFInfo;
class TTenroStudyRMMng;
class TLectureRecorder;

// Row images of the lecture rooms' user lists (the main window's icon list).
constexpr int32_t SCLICON_HAND = 26;
constexpr int32_t SCLICON_MIC = 27;
constexpr int32_t SCLICON_TEACHER = 28;

// The teacher's Go lecture room (frame type 1): the demonstration board whose every change the
// board manager sends to the listeners, courseware, the microphone and who may speak, raise a
// hand or send diagrams, chat, and the lesson recording.
class TFrameSchoolRoom : public TTenroFrameInterface,
                         public IGoSchoolRoom,
                         public IGoSclRmIni,
                         public IGoSclTeacherRoom,
                         public IOrbitJudgeRoom
{
public:
    TFrameSchoolRoom(QWidget *aowner, IGoPlayRoomHost *host, ILectureRoomHost *lechost, IGoBoardHost *boardhost,
                     TTenroResourceMIX *resmix);
    ~TFrameSchoolRoom() override;

    // ---- room slots
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    int get_RoomType() const override { return FRMTP_CLASS; }
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void set_RoomNum(int32_t roomnum) override;
    int get_ChessType() const override { return 0; }
    void game_goStone(int32_t px, int32_t py, int32_t stcol) override;
    void game_goMark(int32_t px, int32_t py, QChar addmark) override;
    void add_ChatMsg(const QString &msg) override;
    void exit_Room() override;
    void set_CanChat(bool canchat) override;
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &usid) override;
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override;
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    void dNet_SclRc_UsACHnd(const QString &usid, bool isahd) override;
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }
    void set_IsSound(bool issound) override;
    void add_SysInfo(const QString &html) override;
    void dotrs_LoadSgfUNData(const QString &sgfuninfo) override;

    // ---- IGoSchoolRoom
    void add_ChatMsgByUsid(const QString &userid, const QString &msg) override;
    void add_ChatMsgByUsid(const QString &userid, int32_t msgid) override;
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;
    void dotrs_LoadServerSGFString(const QString &qpinfo) override;

    // ---- coming back (1/1026) and listeners' voice addresses (1016)
    void ini_SclRmState(const TGoSclRmState &st) override;
    void add_userByIP(const TTenroUserInfo &usinfo, int32_t port) override;
    void add_userList(const QStringList &uslist, const QStringList &hndlist = {});

    // ---- board and courseware actions
    void Btn_goStartClick();
    void Btn_goPres5Click();
    void Btn_goPresClick();
    void Btn_goNextClick();
    void Btn_goNext5Click();
    void Btn_goEndClick();
    void Btn_goJumpClick();
    void Btn_ClearMarkClick();
    void Btn_ClearSGFClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void set_BoardSize(int32_t size);
    // One of the five click tools (20-24) pressed.
    void press_Tool(int32_t mode);
    void load_LocalSGF(const QString &path);
    // A courseware file (.sgn): records listed, nothing loaded on the board yet.
    void load_SgfUnFile(const QString &path);
    void load_SgfUnRow(int row);
    void set_ToolBtnEnabled();

    // ---- microphone, hands, voice
    void dNet_Snd_MicUser(const QString &usid);
    void dNet_Snd_PmFtDgm(bool ispms);
    void dNet_Snd_PmFtHnd(bool ispms);
    void choose_RecvMode(bool udp);
    void ACMWaveIn1Data(const QByteArray &data, int size);
    void upd_AllUsPwHnd();
    void upd_AllUsView();

    // ---- recording
    void Btn_StartRecClick();
    // Starts recording under that name (made a plain file name in the recordings folder).
    void start_Rec(const QString &name);
    void Btn_PauseRecClick();
    // Stops (asking first when it ran less than 8 minutes) and writes the file; a lesson whose
    // file could not be written is saved elsewhere by the next click.
    void Btn_StopRecClick();
    void Timer_RecTimer();
    // The board as it stands, as a recording's first action; empty in no known mode.
    QByteArray first_Action() const;
    // Recording time: elapsed time, or a set time while manual is not negative (tests).
    class TRecClock : public IClock
    {
    public:
        qint64 get_ElapsedMs() const override;
        qint64 manual = -1;

    private:
        mutable QElapsedTimer timer;
    };
    TRecClock Rec_Clock;

    // ---- leaving
    void exit_Room_Frc();
    // After the own question: leaves when yes. The room may be gone by then.
    void exit_Room_Frc2();

    // ---- other controls
    void toclose_OrbitJudge() override;
    void toshow_OrbitJudge();
    void Btn_RStudyClick();
    void send_ChatMsg(const QString &text);

    // ---- what tests and the main window read
    TTenroStudyRMMng *manager() const { return Mng_LookOn.get(); }
    TLectureRecorder *recorder() const { return Recorder.get(); }
    QTreeWidget *userList() const { return ListView_RoomUser; }
    QStringList user_Order() const;
    int32_t role_Icon(const QString &usid) const;
    bool capture_Open() const;
    QString chat_Text() const;
    QString owner_Text() const;
    QString sgf_Memo() const;
    int sgfUn_Count() const { return int(SgfUn_List.size()); }
    QWidget *tool_Button(const QString &name) const;

    QString Usid_Mic;
    bool Rm_IsSound = false;
    bool Is_SclPmDgm = true, Is_SclPmHnd = true;
    bool Is_OtherUser = false;
    bool is_CanChatMsg = true, is_CanDgmMsg = true;
    int32_t sel_sgfnum = -1;
    QHash<QString, UserUDP_Info> UserIp_Dic;

    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr, *Btn_BKWTTrs = nullptr,
                *Btn_AddBlack = nullptr, *Btn_AddWhite = nullptr, *Btn_AddNum = nullptr, *Btn_AddCht = nullptr,
                *Btn_ClearMark = nullptr, *Btn_ClearSGF = nullptr, *Btn_Study = nullptr, *Btn_Restore = nullptr,
                *Btn_LoadSGF = nullptr, *Btn_ResetBoard = nullptr;
    QLineEdit *Edit_GoJump = nullptr, *Edit_Chat = nullptr;
    QRadioButton *Rbt_BKFirst = nullptr, *Rbt_WTFirst = nullptr;
    QPushButton *SBtn_SdSet_Mic = nullptr, *SBtn_SdSet_WvVol = nullptr, *SBtn_SdSet_RcPw = nullptr,
                *SBtn_SdSet_Set = nullptr;
    QPushButton *Btn_ChatImgs = nullptr, *Btn_RStudy = nullptr, *Btn_PreChatMsg = nullptr, *Btn_RMenu = nullptr,
                *Btn_RExtRoom = nullptr, *Btn_RShowNum = nullptr, *Btn_ROrbit = nullptr, *Btn_ShowTools = nullptr,
                *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr, *Btn_RecStart = nullptr, *Btn_RecPause = nullptr,
                *Btn_RecStop = nullptr;
    // the settings menu every school room has (TSclClassCtrl); these name its items
    TSclClassCtrl *Cls = nullptr;
    QAction *Menu_SdRc_UDP2 = nullptr, *Menu_SdRc_TCP2 = nullptr, *Menu_SdRcCap2 = nullptr;
    QAction *Menu_Set_PDgm = nullptr, *Menu_Set_FDgm = nullptr, *Menu_Set_PHnd = nullptr, *Menu_Set_FHnd = nullptr;
    QAction *Mnu_LocalSGF = nullptr, *Mnu_ServerSGF = nullptr, *Mnu_LocalSGFUN = nullptr, *Mnu_ServerSGFUN = nullptr;
    QLabel *ShpLabel_RecTime = nullptr;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void crt_Controls();
    void crt_Tools(QWidget *parent);
    void show_SgfInfo();
    void fill_Role(QTreeWidgetItem *item);
    void doSc_ReUpdUser(const QString &usid, bool resort);
    void sort_Users();
    bool less_User(const TTenroUserInfo &a, const TTenroUserInfo &b) const;
    void set_UserCount();
    void set_PmChecks();
    void close_Capture();
    void show_Dgm(const QString &id);
    void fill_SgfUn(const QByteArray &bytes);
    // Appends a recorded action while the lesson is being recorded.
    void rec_Act(const QByteArray &act);
    QString own_Id() const;
    const TTenroUserInfo *hall_User(const QString &usid) const;
    void ask_Leave(std::function<void()> onyes);
    void set_RecBtns();
    void end_Rec(bool keep);
    // A recording that has run its 8 minutes is written when the room goes without asking.
    void keep_LongRec();

    IGoPlayRoomHost *Host = nullptr;
    ILectureRoomHost *LecHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
    std::unique_ptr<TTenroStudyRMMng> Mng_LookOn;
    std::unique_ptr<TACMWaveIn> ACWave_In;
    std::unique_ptr<IVoiceCodec> Codec;
    std::unique_ptr<TLectureRecorder> Recorder;
    std::vector<std::unique_ptr<TTenroSGFInfo>> SgfUn_List;
    TKZmcDgmListMng List_ShowDgm;
    QString rec_sgfstr;
    QTimer *Timer_Rec = nullptr;
    QTimer *Timer_Hello = nullptr;
    bool Rec_FullTold = false;

    QWidget *Panel_Top = nullptr, *Panel_Tools = nullptr;
    QTabWidget *PageCtrl = nullptr;
    QWidget *TabSht_SCLSGFs = nullptr;
    QLabel *Image_IsSound = nullptr;
    QTextBrowser *WB_RmOwnerMsg = nullptr, *WB_ChatInfo = nullptr;
    std::unique_ptr<TKZWebBSUtil> Web_Owner, Web_Chat;
    QPlainTextEdit *Memo_SGFInfo = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr, *ListView_SgfUn = nullptr;
    QMenu *R_UsOptMenu = nullptr, *PMnu_SclSet = nullptr, *PopMn_LoadSGF = nullptr, *PopMn_ReBdSize = nullptr;
    TDialogOrbitJudgeShow *dlg_orbit = nullptr;
};
