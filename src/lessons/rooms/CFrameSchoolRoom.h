#pragma once
#include "CGoSclRoomBase.h"
#include "CTenroUserOBJ.h"
#include "IClock.h"

#include <QElapsedTimer>
#include <QPointer>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTimer;
class QTreeWidget;
class IGoBoardHost;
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
class TFrameSchoolRoom : public TGoSclRoomBase, public IGoSclTeacherRoom
{
public:
    TFrameSchoolRoom(QWidget *aowner, IGoPlayRoomHost *host, ILectureRoomHost *lechost, IGoBoardHost *boardhost,
                     TTenroResourceMIX *resmix);
    ~TFrameSchoolRoom() override;

    // ---- room slots
    int get_RoomType() const override { return FRMTP_CLASS; }
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void game_goStone(int32_t px, int32_t py, int32_t stcol) override;
    void game_goMark(int32_t px, int32_t py, QChar addmark) override;
    void exit_Room() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &usid) override;
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override;
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }
    void set_IsSound(bool issound) override;
    void dotrs_LoadSgfUNData(const QString &sgfuninfo) override;

    // ---- IGoSchoolRoom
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
    void ACMWaveIn1Data(const QByteArray &data, int size) override;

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
    // The line sent is also recorded while the lesson is being recorded.
    void send_ChatMsg(const QString &text) override;

    // ---- what tests and the main window read
    TTenroStudyRMMng *manager() const { return Mng_LookOn.get(); }
    TLectureRecorder *recorder() const { return Recorder.get(); }
    int sgfUn_Count() const { return int(SgfUn_List.size()); }
    QWidget *tool_Button(const QString &name) const;

    bool Is_OtherUser = false;
    int32_t sel_sgfnum = -1;
    QHash<QString, UserUDP_Info> UserIp_Dic;

    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr, *Btn_BKWTTrs = nullptr,
                *Btn_AddBlack = nullptr, *Btn_AddWhite = nullptr, *Btn_AddNum = nullptr, *Btn_AddCht = nullptr,
                *Btn_ClearMark = nullptr, *Btn_ClearSGF = nullptr, *Btn_Study = nullptr, *Btn_Restore = nullptr,
                *Btn_LoadSGF = nullptr, *Btn_ResetBoard = nullptr;
    QLineEdit *Edit_GoJump = nullptr;
    QRadioButton *Rbt_BKFirst = nullptr, *Rbt_WTFirst = nullptr;
    QPushButton *SBtn_SdSet_RcPw = nullptr;
    QPushButton *Btn_ShowTools = nullptr, *Btn_RecStart = nullptr, *Btn_RecPause = nullptr, *Btn_RecStop = nullptr;
    // the items of the settings menu (Cls)
    QAction *Menu_SdRc_UDP2 = nullptr, *Menu_SdRc_TCP2 = nullptr, *Menu_SdRcCap2 = nullptr;
    QAction *Menu_Set_PDgm = nullptr, *Menu_Set_FDgm = nullptr, *Menu_Set_PHnd = nullptr, *Menu_Set_FHnd = nullptr;
    QAction *Mnu_LocalSGF = nullptr, *Mnu_ServerSGF = nullptr, *Mnu_LocalSGFUN = nullptr, *Mnu_ServerSGFUN = nullptr;
    QLabel *ShpLabel_RecTime = nullptr;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

    QString pane_OwnerId() const override { return own_Id(); }
    bool lesson_Running() const override { return true; }
    void chat_UserClick(const QString &usid) override;
    int32_t row_Icon(const QString &usid, const TTenroUserInfo *u) const override;
    void set_UserCount() override;
    // The own record first: the teacher is in his room before the hall lists him.
    const TTenroUserInfo *hall_User(const QString &usid) const override;

private:
    void crt_Controls();
    void crt_Tools(QWidget *parent);
    void popup_UserMenu(const QString &usid, bool fromlist, const QPoint &at);
    void watch_SgfUnDlg(QWidget *dlg);
    QPointer<QWidget> Dlg_SgfUn;
    void set_PmChecks();
    void fill_SgfUn(const QByteArray &bytes);
    // Appends a recorded action while the lesson is being recorded.
    void rec_Act(const QByteArray &act);
    void ask_Leave(std::function<void()> onyes);
    void set_RecBtns();
    void end_Rec(bool keep);
    // Offers a recording whose file could not be written for another file.
    void save_Elsewhere();
    void tell_Written();
    // A recording that has run its 8 minutes is written when the room goes without asking.
    void keep_LongRec();

    std::unique_ptr<TTenroStudyRMMng> Mng_LookOn;
    std::unique_ptr<TLectureRecorder> Recorder;
    std::vector<std::unique_ptr<TTenroSGFInfo>> SgfUn_List;
    QString rec_sgfstr;
    QTimer *Timer_Rec = nullptr;
    bool Rec_FullTold = false;
    // The teacher was told that no recording device opens; until one does, not again.
    bool NoSdIn_Told = false;

    QWidget *Panel_Top = nullptr, *Panel_Tools = nullptr;
    QWidget *TabSht_SCLSGFs = nullptr;
    QTreeWidget *ListView_SgfUn = nullptr;
    QMenu *PopMn_LoadSGF = nullptr, *PopMn_ReBdSize = nullptr;
};
