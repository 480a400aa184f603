#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CDialogOrbitJudgeShow.h"
#include "CTenroFrameInterface.h"
#include "IClock.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>

#include <functional>
#include <QString>
#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;
class IGoBoardHost;
class IGoVRGmRoomHost;
class ITenroAudio;
class IVoiceEnv;
class TACMWaveOut;
class TKZWebBSUtil;
class TPlayProgress;
class TTenroRecdPlayer;
class TTenroStudyRMLookOnMng;
struct TTenroRecdUnit;

// Room number of the Go lesson playback room.
constexpr int32_t RECDLKON_GO_ROOMID = -100;

// The Go lesson playback room: a recorded lesson replayed, the teacher's voice with the board
// following the recorded actions at their moments, texts and diagrams in the pane, with pause,
// replay and seeking. The board is a listener's board; the timing is TTenroRecdPlayer's, on a clock
// that runs while playback runs.
class TFrameRecordLookOn : public TTenroFrameInterface, public IOrbitJudgeRoom
{
public:
    TFrameRecordLookOn(QWidget *aowner, IGoVRGmRoomHost *host, IGoBoardHost *boardhost, TTenroResourceMIX *resmix,
                       ITenroAudio *audio = nullptr, const IVoiceEnv *voiceEnv = nullptr);
    ~TFrameRecordLookOn() override;

    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    int get_RoomType() const override { return FRMTP_GOLESSON_LKON; }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    int get_ChessType() const override { return 0; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void exit_Room() override;
    void set_CanChat(bool) override { }
    void set_StoneSoundAffect(bool) override { }
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // A downloaded (compressed) recording: checked, then played from its start.
    void Load_RecData(const QByteArray &recdata) override;
    // A page of the server's recording list arrived: its dialog is up, so the load button rests.
    void toRec_VidListInfo(int32_t srchkey, int32_t grpid, int32_t opemark,
                           const std::vector<std::unique_ptr<TTenroVidInfo>> &vidlist) override;
    // The recording list was freed: the load button works again.
    void free_ListDlg() override;
    // Set by the main window: shows the server's recording list (made on first use) and answers
    // its window.
    std::function<QWidget *()> show_RecdList;
    void Load_LocalRecData(const QString &path);

    void Stop_rec();
    void RecPlay_RePlay();
    // Pause or continue.
    void RecPlay_inChange();
    // The progress bar's thumb released at a position 0-100.
    void Rec_DoJump(int idxpct);
    // One timer event: the board catches up with the clock.
    void Action_Play();
    void toclose_OrbitJudge() override;
    // The judgement button: the territory view and its popup on or off.
    void toshow_OrbitJudge();
    TDialogOrbitJudgeShow *orbitDlg() const { return dlg_orbit; }

    TTenroStudyRMLookOnMng *manager() const { return Mng_LookOn.get(); }
    TTenroRecdPlayer *player() const { return Player.get(); }
    bool is_Playing() const;
    bool has_Sound() const { return Sound_Ok; }
    QString pane_Text() const;
    QPushButton *SBtn_SdVolum = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr, *Btn_LoadRec = nullptr;
    QPushButton *SBtn_RePlay = nullptr, *SBtn_Pause = nullptr;
    QLabel *Label_Black = nullptr, *Label_White = nullptr, *Label_Type = nullptr, *Label_Count = nullptr,
           *Label_Result = nullptr;
    QLabel *Label_NowTm = nullptr, *Label_RecTm = nullptr; // the time played and the length
    QLabel *Lbl_ChgTm = nullptr;                           // the time under the dragged thumb
    TPlayProgress *progress() const { return PlayPgs_Ctrl; }

    // Playback time: while the sound plays, the device's played time, so that board and voice
    // stay in step; without sound, or once it has played out, the time elapsed. Tests set it by hand.
    class TPlayClock : public IClock
    {
    public:
        qint64 get_ElapsedMs() const override;
        void start_At(qint64 ms);
        void pause();
        bool is_Running() const { return running; }
        // The sound started at playback time at: played() gives its played milliseconds, -1 once
        // it cannot tell or has played out.
        void follow_Sound(qint64 at, std::function<qint64()> played);
        void drop_Sound();
        qint64 manual = -1; // when not negative: the time, whatever the timer says

    private:
        mutable QElapsedTimer timer;
        mutable qint64 base = 0;
        bool running = false;
        qint64 sound_At = 0;
        mutable qint64 sound_Last = 0;
        mutable std::function<qint64()> sound_Played;
    };
    TPlayClock Clock;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void crt_Controls();
    void set_Pictures();
    void load_EmptyPage();
    void show_Info();
    void show_Time();
    // Plays the sound from a byte offset that playback time at stands for; the clock follows it.
    bool start_Sound(qsizetype offset, qint64 at);
    void stop_Sound();
    void set_PauseBtn(bool playing);
    void show_Dgm(const QString &id);

    IGoVRGmRoomHost *Host = nullptr;
    IGoBoardHost *BoardHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
    ITenroAudio *Audio = nullptr;
    std::unique_ptr<IVoiceEnv> Own_VoiceEnv; // full volume, when the window gives none
    const IVoiceEnv *Voice_Env = nullptr;    // the window's: playback opens at its wave volume
    std::unique_ptr<TTenroStudyRMLookOnMng> Mng_LookOn;
    std::unique_ptr<TTenroRecdPlayer> Player;
    std::unique_ptr<TTenroRecdUnit> Unit;
    std::unique_ptr<TACMWaveOut> ACWave_Out;
    TKZWebBSUtil *Web_Util = nullptr;
    TKZmcDgmListMng List_ShowDgm;
    QByteArray Sd_Play; // the sound as the device takes it
    bool Sound_Ok = false;
    QPointer<QWidget> Recd_ListDlg; // the list window the load button waits for
    int Play_Vol = -1;              // the playback level in effect, -1 before the first

    QWidget *Panel_LeftBase = nullptr;
    QPushButton *Btn_LoadLocalRec = nullptr, *Btn_ROrbit = nullptr, *Btn_RStudy = nullptr, *Btn_RShowNum = nullptr,
                *Btn_RExtRoom = nullptr;
    TPlayProgress *PlayPgs_Ctrl = nullptr;
    QTextBrowser *WBS_ShTxt = nullptr;
    QTimer *Timer_Rec = nullptr;
    TDialogOrbitJudgeShow *dlg_orbit = nullptr;
};
