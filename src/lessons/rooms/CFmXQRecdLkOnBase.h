#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CTENROSEROBJ.h"
#include "CTenroFrameInterface.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

class IRecdXQBoard;
class IVoiceCodec;
class IVoiceEnv;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QTimer;
class TACMWaveOut;
class TKZWebBSUtil;
class TPlayProgress;

// What a lesson replay room of Chinese chess or chess needs of the main window; the game's own
// host adds the study window of its game.
class IXQRecdRoomHost
{
public:
    virtual ~IXQRecdRoomHost() = default;
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // The game's recording list: shown (made on first use), or closed when one is open.
    virtual void show_RcdListDlg() = 0;
    virtual void close_RcdListDlg() = 0;
    // A recording file to open, empty when the user cancelled.
    virtual QString choose_RecdFile(QWidget *parent) = 0;
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
    // A bare text as a chat line (escaped HTML).
    virtual QString get_ShowChatMsg(const QString &text) = 0;
    // The own user may chat everywhere (allows sending diagrams from the study window).
    virtual bool can_ChatAll() = 0;
    virtual const IVoiceEnv *voice_Env() = 0;
    // The decoder of stored voice frames (sound type 3); null when the program has none.
    virtual IVoiceCodec *voice_Decoder() = 0;
    // The main window's volume popup under the button, for this room's player.
    virtual void show_VolCtrl(QWidget *btn, TACMWaveOut *out) = 0;
};

// The lesson replay room of the two chess games: the teacher's voice and every board action at
// the 100-ms mark it was recorded at, on the pupil's lesson board, with pause, replay and seeking;
// texts and diagrams of the lesson go into the pane in order with the actions. The derived room
// owns the board (made on Panel_LeftBase) and opens the study window of its game.
class TFmXQRecdLkOnBase : public TTenroFrameInterface
{
public:
    // recdkind: the game kind a recording must carry (TTenroRecdUtils::RECD_*).
    TFmXQRecdLkOnBase(QWidget *aowner, IXQRecdRoomHost *host, int32_t roomnum, int recdkind, const QString &name);
    ~TFmXQRecdLkOnBase() override;

    // ---- room frame
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override { }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void exit_Room() override;
    void set_CanChat(bool) override { }
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // A recording's file bytes (a local file or the server's).
    void Load_RecData(const QByteArray &vddata) override;
    // The same; false (with a message, the room stopped) when it cannot play.
    bool load_Recording(const QByteArray &vddata);
    void Load_LocalRecData();

    // ---- playback (also driven by tests)
    void Timer_RecTimer();
    void SBtn_PauseClick();
    void SBtn_RePlayClick();
    // Seeks to p percent (0-100) of the recording.
    void seek_ToPercent(int p);
    void crt_StudyWindow();
    void Show_ScmDgm(const QString &dgmid);
    bool is_Playing() const;
    // The length the progress is measured against: the stored length, else the last action's
    // mark, else the sound's length; 0 when none is known.
    int32_t length_Seconds() const { return eff_tm; }
    QString pane_Html() const { return Pane_Html; }
    // A recorded text or diagram, as the board hands them on.
    void show_RecdText(const QString &text);
    void show_RecdDgm(const TKZHanvoSmcDgm &dgm);

    TACMWaveOut *player() const { return ACWave_Out.get(); }

    std::unique_ptr<TACMWaveOut> ACWave_Out;
    std::vector<std::unique_ptr<TTENRONETSERMessage>> msg_list;
    int32_t tm_idx = -1;
    int32_t ac_idx = 0;
    QByteArray sd_data;
    int32_t all_tm = 0;
    int32_t all_sdbts_size = 0;
    int32_t Rcd_Sd_Type = 0;
    int Play_Vol = -1; // the playback level in effect, -1 before the first
    TKZmcDgmListMng List_ShowDgm;
    bool Is_PanelResize = false;

    QWidget *Panel_LeftBase = nullptr;
    QPushButton *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr;
    QLabel *Label_QPInfo = nullptr, *Label_NowTm = nullptr, *Label_RecTm = nullptr, *Lbl_ChgTm = nullptr;
    QPlainTextEdit *Memo_QPInfo = nullptr;
    QPushButton *Btn_LoadRec = nullptr, *SBtn_SdVolum = nullptr, *SBtn_RePlay = nullptr, *SBtn_Pause = nullptr,
                *Button1 = nullptr;
    TPlayProgress *PlayPgs_Ctrl = nullptr;
    QTextBrowser *WBS_ShTxt = nullptr;
    QPushButton *Btn_RStudy = nullptr, *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr;
    QTimer *Timer_Rec = nullptr;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

    // ---- the derived room's board and study window
    virtual IRecdXQBoard &recd_Board() = 0;
    virtual void board_Resize() = 0;
    virtual void board_PaintCod() = 0;
    // The information lines of the board's loaded record.
    virtual QStringList record_InfoLines() const = 0;
    // The board's position as the study window's record text.
    virtual QString study_Text() const = 0;
    virtual void open_Study(const QString &qptext, bool cansddgm) = 0;
    virtual void open_Study(const TKZHanvoSmcDgm &dgm, bool cansddgm) = 0;

    // Hands the board's loaded records, texts and diagrams to this room.
    template <class Board> void hook_Board(Board &b)
    {
        b.on_RecordLoaded = [this] { show_RecordInfo(); };
        b.on_Text = [this](const QString &t) { show_RecdText(t); };
        b.on_Dgm = [this](const TKZHanvoSmcDgm &d) { show_RecdDgm(d); };
    }

    IXQRecdRoomHost *Host = nullptr;

private:
    void crt_Controls();
    void load_BasePage();
    void stop_Replay();
    bool start_Replay();
    void new_Player();
    // Opens the player and hands it the sound from byte offset c; false when it cannot open.
    bool play_SoundFrom(qsizetype c);
    void restart_Actions();
    void apply_Action(size_t i);
    // Brings the board to t seconds; toEnd: past the last action whatever its mark.
    void move_ActionsTo(int32_t t, bool toEnd = false);
    void show_RecordInfo();
    void set_PauseLook(bool pausing);
    void set_PlayPicture(QPushButton *btn, int i, const QString &glyph);
    bool Look_Pausing = true; // the pause button shows "pause" (playing), else "continue"
    int32_t frame_Bytes() const;

    int Recd_Kind = 0;
    TKZWebBSUtil *Web_Util = nullptr;
    int32_t eff_tm = 0;
    QString Pane_Html;
};
