/*
 * Replays a recorded Go lesson: a 100-ms timer asks the player to apply the board actions that are
 * due, while the teacher's voice runs on the audio device. Loading turns the file's bytes into a
 * unit, hands it to the player, prepares the sound for the device and then starts a replay from
 * zero. TPlayClock ties the two together: it follows the device's played time while there is one
 * and its own timer otherwise. Texts, diagrams and record changes come back from the board manager
 * through callbacks that fill the chat pane and the labels. The widgets must exist before the
 * manager, and the manager before the player; teardown goes the other way round.
 */
#include "CFrameRecordLookOn.h"
#include "CTenroUserDirs.h"

#include "CACMWaveOut.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CPlayProgress.h"
#include "CBoardCornerBtns.h"
#include "CTenroDrawUtil.h"
#include "CIlbcVoiceCodec.h"
#include "CTenroContext.h"
#include "CTenroRecdPlayer.h"
#include "CTenroRecdUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroSGFInfo.h"
#include "CTenroStudyRMLookOnMng.h"
#include "CTenroUtils.h"
#include "IGoVRGmRoomHost.h"
#include "IVoiceEnv.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace framerecordlookon {

// Playback needs only the volume; the capture buffers do not matter here.
class TRoomVoiceEnv : public IVoiceEnv
{
public:
    int SDBFCT_ILBC() const override { return 3; }
    int SDBFUT_ILBC() const override { return 20; }
    int sdvol_wave() const override { return 100; }
};

} // namespace framerecordlookon

// ---------------------------------------------------------------- the clock

qint64 TFrameRecordLookOn::TPlayClock::get_ElapsedMs() const
{
    // A value of zero or more in manual overrides both sound and timer; a negative one means it is
    // not in use.
    if (manual >= 0)
        return manual;
    // A stopped clock stands at base, so the time spent in a pause or a drag is not counted.
    if (!running)
        return base;
    // The device counts from the start of the buffer it was given, not of the recording. After a
    // seek to 42 s, sound_At is 42000; with 1500 ms played the clock reads 43500. The maximum with
    // base keeps the clock from falling behind the point it was started at.
    if (sound_Played) {
        const qint64 p = sound_Played();
        if (p >= 0) {
            sound_Last = std::max(base, sound_At + p);
            return sound_Last;
        }
        // Played out, or the device cannot tell: the elapsed time goes on from the last sound time.
        base = std::max(base, sound_Last);
        // The timer restarts together with the new base, and the cleared callback sends later
        // calls down the timer path. Without the restart, the time already counted through the
        // sound would be added a second time.
        timer.start();
        sound_Played = nullptr;
        return base;
    }
    return base + timer.elapsed();
}

// Sets the time to count from, but leaves a followed sound attached: resuming after a pause goes
// on reading the same device.
void TFrameRecordLookOn::TPlayClock::start_At(qint64 ms)
{
    base = ms;
    timer.start();
    running = true;
}

// Ties the clock to a sound whose first byte belongs to recording time at, in milliseconds.
// sound_Last starts there too, so if the very first query already returns a negative time, the
// clock goes on from this position and not from that of an earlier sound.
void TFrameRecordLookOn::TPlayClock::follow_Sound(qint64 at, std::function<qint64()> played)
{
    sound_At = at;
    sound_Last = at;
    sound_Played = std::move(played);
}

// Leaves base as it is, so a running clock falls back to base plus timer time. Callers therefore
// pause first, as Stop_rec does, or set a new position with start_At.
void TFrameRecordLookOn::TPlayClock::drop_Sound()
{
    sound_Played = nullptr;
}

void TFrameRecordLookOn::TPlayClock::pause()
{
    // The time is read while running is still true; the other way round get_ElapsedMs would return
    // the old base and the time played since the last start would be lost.
    base = get_ElapsedMs();
    running = false;
}

// ---------------------------------------------------------------- the room

TFrameRecordLookOn::TFrameRecordLookOn(QWidget *aowner, IGoVRGmRoomHost *host, IGoBoardHost *boardhost,
                                       TTenroResourceMIX *resmix, ITenroAudio *audio, const IVoiceEnv *voiceEnv)
    : TTenroFrameInterface(aowner), Host(host), BoardHost(boardhost), ResMix(resmix), Audio(audio), Voice_Env(voiceEnv)
{
    // Without an environment from the caller the room owns a default one. Voice_Env is what
    // start_Sound passes on, so it has to be set in either case.
    if (!Voice_Env) {
        Own_VoiceEnv = std::make_unique<framerecordlookon::TRoomVoiceEnv>();
        Voice_Env = Own_VoiceEnv.get();
    }
    setObjectName(QStringLiteral("TFrameRecordLookOn"));
    TTenroFrameInterface::set_RoomNum(RECDLKON_GO_ROOMID);
    // Builds the panel the board is placed on and sets Web_Util, which load_EmptyPage and the
    // callbacks below rely on; it has to run before the manager is made.
    crt_Controls();
    set_Pictures();
    Mng_LookOn = std::make_unique<TTenroStudyRMLookOnMng>(Panel_LeftBase, ResMix, 19, BoardHost);
    Mng_LookOn->on_Text = [this](const QString &t) {
        // a recorded line reads as the listeners saw it: the window's chat line, faces drawn
        add_ChatMsg(Host ? Host->get_ShowChatMsg(t) : TTenroUtils::get_HtmlTextFromMsgString(t));
        Web_Util->scroll_AutoToBottom();
    };
    Mng_LookOn->on_SmcDgm = [this](const TKZHanvoSmcDgm &d) {
        // Kept under its id so that show_Dgm can find it when the link added to the pane below is
        // clicked.
        List_ShowDgm.add_SmcDgm(&d);
        // The note is the sender's text: the pane gets it escaped.
        add_ChatMsg(TTenroUtils::get_HtmlUsScmDgmMsgString(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, d.sdgm_uslvstr,
                                                           d.sdgm_note, true));
        Web_Util->scroll_AutoToBottom();
    };
    Mng_LookOn->on_Error = [this](const QString &e) { Show_KZFMsgDlg_Ifc(e); };
    // The labels follow the record the actions load and clear, also when a replay or a seek
    // applies them again.
    Mng_LookOn->on_RecordInfo = [this] { show_Info(); };
    // The player works on the manager's board, so it is made after the manager and destroyed
    // before it.
    Player = std::make_unique<TTenroRecdPlayer>(Mng_LookOn->recd_Board());
    // A replay or a backward seek shows the texts again: the page is emptied first.
    Player->on_Restart = [this] {
        load_EmptyPage();
        List_ShowDgm.del_AllDgm();
    };
    dlg_orbit = new TDialogOrbitJudgeShow(this);
    Timer_Rec = new QTimer(this);
    // The interval only sets how often the clock is looked at. Time itself comes from Clock, so a
    // late tick does not shift the playback.
    Timer_Rec->setInterval(100);
    connect(Timer_Rec, &QTimer::timeout, this, &TFrameRecordLookOn::Action_Play);
    load_EmptyPage();
    PlayPgs_Ctrl->setEnabled(false);
    SBtn_Pause->setEnabled(false);
    SBtn_RePlay->setEnabled(false);
}

TFrameRecordLookOn::~TFrameRecordLookOn()
{
    // The list window comes from a callback and may outlive the room; its events must no longer
    // reach eventFilter once teardown has begun.
    if (Recd_ListDlg)
        Recd_ListDlg->removeEventFilter(this);
    // With the callback gone, nothing the teardown does to the record can reach show_Info and its
    // labels.
    Mng_LookOn->on_RecordInfo = nullptr;
    // The timer goes first, since a tick uses the player, the clock and the manager, which are
    // taken down next.
    Timer_Rec->stop();
    stop_Sound();
    Player.reset();
    // The board draws on Panel_LeftBase: gone before the widgets.
    Mng_LookOn.reset();
}

// Runs before the manager and the player exist. The handlers connected here may use them because
// they fire later, but nothing in the body itself may.
void TFrameRecordLookOn::crt_Controls()
{
    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    Panel_LeftBase->setMinimumSize(300, 300);
    main->addWidget(Panel_LeftBase, 1);
    Btn_LoadLocalRec = new QPushButton(Panel_LeftBase);
    // Stays hidden, yet its handler is connected, so a click() from code still opens the file
    // dialog.
    Btn_LoadLocalRec->hide();
    // The two small board buttons keep to the panel's right edge.
    Btn_ShowCodP = new QPushButton(Panel_LeftBase);
    Btn_ShowCodP->setToolTip(tenroText("HINT_BOARDCOD"));
    Btn_FullScreenP = new QPushButton(Panel_LeftBase);
    Btn_FullScreenP->setToolTip(tenroText("CAP_FULLSCREEN"));
    for (QPushButton *b : {Btn_ShowCodP, Btn_FullScreenP}) {
        b->setFixedSize(18, 18);
        b->setFocusPolicy(Qt::NoFocus);
    }
    // The two corner buttons are in no layout; eventFilter places them on each resize of this
    // panel.
    Panel_LeftBase->installEventFilter(this);
    connect(Btn_LoadLocalRec, &QPushButton::clicked, this, [this] {
        // The file dialog runs its own loop: the room may be closed meanwhile.
        QPointer<TFrameRecordLookOn> self(this);
        const QString path =
            QFileDialog::getOpenFileName(this, QString(), TTenroRecdUtils::get_RecdFolder(TTenroUserDirs::data()),
                                         QStringLiteral("rec file (*.sgd)"));
        // An empty path means the dialog was cancelled, and a running playback goes on untouched.
        // The stop is made here as well as in Load_RecData, because an unreadable file returns
        // before that is reached.
        if (self && !path.isEmpty()) {
            Stop_rec();
            Load_LocalRecData(path);
        }
    });

    auto *right = new QWidget(this);
    right->setFixedWidth(260);
    main->addWidget(right);
    auto *col = new QVBoxLayout(right);
    // The caption serves as the tooltip here; the visible text is written by show_Info.
    auto label = [&](const char *key) {
        auto *l = new QLabel(right);
        l->setToolTip(tenroText(key));
        col->addWidget(l);
        return l;
    };
    auto *info = new QLabel(tenroText("CAP_SGFINFO"), right);
    col->addWidget(info);
    Btn_LoadRec = new QPushButton(tenroText("CAP_LOADREC"), right);
    Btn_LoadRec->setObjectName(QStringLiteral("Btn_LoadRec"));
    col->addWidget(Btn_LoadRec);
    Label_Black = label("CAP_BLACK");
    Label_White = label("CAP_WHITE");
    Label_Type = label("CAP_SGFTYPE");
    Label_Count = label("CAP_SGFCOUNT");
    Label_Result = label("CAP_SGFRESULT");
    auto *tm = new QHBoxLayout();
    Label_NowTm = new QLabel(QStringLiteral("00:00:00"), right);
    Label_RecTm = new QLabel(QStringLiteral(" / 00:00:00"), right);
    Lbl_ChgTm = TPlayProgress::crt_SeekLabel(right);
    tm->addWidget(Label_NowTm);
    tm->addWidget(Label_RecTm);
    tm->addWidget(Lbl_ChgTm);
    tm->addStretch();
    col->addLayout(tm);
    auto *bar = new QHBoxLayout();
    // Picture buttons; their texts are the hints.
    SBtn_RePlay = new QPushButton(right);
    SBtn_RePlay->setObjectName(QStringLiteral("SBtn_RePlay"));
    SBtn_RePlay->setToolTip(tenroText("CAP_PLAYREREPLAY"));
    SBtn_Pause = new QPushButton(right);
    SBtn_Pause->setObjectName(QStringLiteral("SBtn_Pause"));
    SBtn_Pause->setToolTip(tenroText("CAP_PLAYRECPAUSE"));
    PlayPgs_Ctrl = new TPlayProgress(right);
    // The bar counts in percent: its position goes to Rec_DoJump and comes from the player's
    // progress without conversion.
    PlayPgs_Ctrl->set_Min(0);
    PlayPgs_Ctrl->set_Max(100);
    PlayPgs_Ctrl->setMinimumHeight(16);
    SBtn_SdVolum = new QPushButton(right);
    SBtn_SdVolum->setObjectName(QStringLiteral("SBtn_SdVolum"));
    SBtn_SdVolum->setToolTip(tenroText("CAP_SOUNDVOLUME"));
    bar->addWidget(SBtn_RePlay);
    bar->addWidget(SBtn_Pause);
    bar->addWidget(SBtn_SdVolum);
    col->addLayout(bar);
    col->addWidget(PlayPgs_Ctrl);
    WBS_ShTxt = new QTextBrowser(right);
    WBS_ShTxt->setObjectName(QStringLiteral("WBS_ShTxt"));
    col->addWidget(WBS_ShTxt, 1);
    // The pane keeps its room links to this room; F5 and a right double click do nothing there.
    auto *pane = new TRoomChatPane(this, WBS_ShTxt, nullptr, nullptr);
    Web_Util = pane->web();
    connect(pane, &TRoomChatPane::dgmClicked, this, [this](const QString &id) { show_Dgm(id); });
    // A room link in the text enters that room.
    connect(Web_Util, &TKZWebBSUtil::roomClicked, this, [this](int rmid) {
        if (Host)
            Host->dotrs_AppComInRoom(rmid);
    });
    auto *tools = new QHBoxLayout();
    Btn_ROrbit = new QPushButton(tenroText("CAP_ORBITJUDGE"), right);
    Btn_RStudy = new QPushButton(tenroText("CAP_STUDYGO"), right);
    Btn_RStudy->setObjectName(QStringLiteral("Btn_RStudy"));
    Btn_RShowNum = new QPushButton(tenroText("CAP_SHOWNUM"), right);
    Btn_RExtRoom = new QPushButton(tenroText("CAP_EXITROOM"), right);
    tools->setSpacing(2);
    for (QPushButton *b : {Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RExtRoom}) {
        TTenroDrawUtil::keep_Caption(b);
        tools->addWidget(b);
    }
    col->addLayout(tools);

    connect(SBtn_SdVolum, &QPushButton::clicked, this, [this] {
        // There is a player only between start_Sound and stop_Sound; without one the button does
        // nothing.
        if (Host && ACWave_Out)
            Host->doSDlg_SdVolCtrl(SBtn_SdVolum, ACWave_Out.get());
    });
    connect(Btn_LoadRec, &QPushButton::clicked, this, [this] {
        QWidget *dlg = show_RecdList ? show_RecdList() : nullptr;
        if (!dlg)
            return;
        // Back when the list window goes away, however it is closed.
        if (Recd_ListDlg != dlg) {
            if (Recd_ListDlg)
                Recd_ListDlg->removeEventFilter(this);
            Recd_ListDlg = dlg;
            dlg->installEventFilter(this);
        }
        // Asking the window itself matters: if the callback hands back a hidden one, no Hide event
        // would follow to enable the button again.
        Btn_LoadRec->setEnabled(!dlg->isVisible());
    });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] {
        // the coordinates redraw the empty board: the stones go back on it
        Mng_LookOn->draw_boardcod();
        Mng_LookOn->to_RepaintAll();
    });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->opt_FullScreen();
    });
    connect(SBtn_RePlay, &QPushButton::clicked, this, &TFrameRecordLookOn::RecPlay_RePlay);
    connect(SBtn_Pause, &QPushButton::clicked, this, &TFrameRecordLookOn::RecPlay_inChange);
    // While the thumb is dragged the player sees the time he would land on.
    connect(PlayPgs_Ctrl, &TPlayProgress::OnThumbDraged, this, [this] {
        // The first drag event finds the timer running and stops it, so that ticks no longer move
        // the thumb through show_Time. The sound is not paused meanwhile.
        if (Timer_Rec->isActive()) {
            Timer_Rec->stop();
            Clock.pause();
        }
        int p = PlayPgs_Ctrl->ThumbPos;
        // The ends snap as they do in Rec_DoJump, where 1 or less is a replay from the start. In
        // between the percentage is taken of the length and rounded: 25 percent of 90 s is 22.5,
        // shown as 23 s.
        p = p <= 1 ? 0 : p >= 99 ? 100 : p;
        const auto s = qint32(std::lround(p / 100.0 * Player->get_AllSeconds()));
        Lbl_ChgTm->setText(TTenroRecdUtils::rec_ClockText(s));
        Lbl_ChgTm->show();
    });
    connect(PlayPgs_Ctrl, &TPlayProgress::OnPlayPosChanged, this, [this] {
        Lbl_ChgTm->hide();
        Rec_DoJump(PlayPgs_Ctrl->PosPlay());
    });
    // Released where it was: playback goes on unless it had reached the end.
    connect(PlayPgs_Ctrl, &TPlayProgress::OnSMouseUp, this, [this] {
        Lbl_ChgTm->hide();
        // The pause button's tooltip tells the two kinds of standstill apart: it still offers a
        // pause if only the drag stopped the timer, but offers to continue if the user had paused,
        // and then the playback stays paused.
        if (Unit && !Timer_Rec->isActive() && !Player->is_Finished() && PlayPgs_Ctrl->PosPlay() < 99
            && SBtn_Pause->toolTip() == tenroText("CAP_PLAYRECPAUSE")) {
            // Read while the clock is stopped, this is the time frozen at the start of the drag.
            // Once running, the clock follows the device again and so picks up the sound that
            // played on during the drag.
            Clock.start_At(Clock.get_ElapsedMs());
            Timer_Rec->start();
        }
    });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, &TFrameRecordLookOn::exit_Room);
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { Mng_LookOn->to_paintNum(); });
    connect(Btn_ROrbit, &QPushButton::clicked, this, &TFrameRecordLookOn::toshow_OrbitJudge);
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] {
        // The position is a record owned by this handler and freed at its end; the study window
        // gets only its text and the number of stones.
        std::unique_ptr<TTenroSGFInfo> rec = Mng_LookOn->get_NowStudyDlgSgfObj();
        if (rec && Host)
            Host->toShowStudyDlg_Go(rec->create_SgfString(), get_RoomNum(), true, int32_t(rec->stone_id.size()));
    });
}

// Replaces the whole page, so what was in the pane is gone. Used at construction and by the
// player's restart callback.
void TFrameRecordLookOn::load_EmptyPage()
{
    WBS_ShTxt->setHtml(TKZWebBSUtil::trs_ClickChannels(TTenroUtils::get_HtmlPageString()));
}

QString TFrameRecordLookOn::pane_Text() const
{
    return WBS_ShTxt->toPlainText();
}

void TFrameRecordLookOn::reset_GoImg(TTenroResourceMIX *resmix)
{
    ResMix = resmix;
    Mng_LookOn->reset_GoImg(resmix);
}

void TFrameRecordLookOn::reset_WebFont()
{
    Web_Util->reset_WebFont();
}

void TFrameRecordLookOn::add_ChatMsg(const QString &msg)
{
    if (!msg.isEmpty())
        Web_Util->add_WebShowMsg(msg);
}

void TFrameRecordLookOn::exit_Room()
{
    // Timer and sound end before the room is given up, and this happens even without a host to
    // close it.
    Stop_rec();
    if (!Host)
        return;
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    Host->post_CloseRoom(get_RoomNum());
}

QString TFrameRecordLookOn::get_FrameTitleInfo()
{
    return tenroText("USPOS_RMVDLK");
}

// False while the thumb is dragged too, not only when paused or finished, because the drag stops
// the timer.
bool TFrameRecordLookOn::is_Playing() const
{
    return Timer_Rec->isActive();
}

void TFrameRecordLookOn::show_Dgm(const QString &id)
{
    // The list is emptied on each restart, so only diagrams shown since then can be found; an id
    // without a match opens nothing.
    if (TKZHanvoSmcDgm *d = List_ShowDgm.get_SmcDgm(id); d && Host)
        Host->toShowStudyDlg_Go(*d, get_RoomNum(), true);
}

// ---------------------------------------------------------------- loading and playing

void TFrameRecordLookOn::toRec_VidListInfo(int32_t, int32_t, int32_t,
                                           const std::vector<std::unique_ptr<TTenroVidInfo>> &)
{
    // The list's contents are not used here; its arrival just locks the load button until
    // free_ListDlg releases it.
    Btn_LoadRec->setEnabled(false);
}

void TFrameRecordLookOn::free_ListDlg()
{
    Btn_LoadRec->setEnabled(true);
}

void TFrameRecordLookOn::Load_LocalRecData(const QString &path)
{
    QFile f(path);
    // The size is checked before opening, so an oversized file is never read into memory. A
    // missing file has size 0 and fails at open, with the same message.
    if (path.isEmpty() || f.size() > TTenroRecdUtils::MAX_UnitBytes || !f.open(QIODevice::ReadOnly)) {
        Show_KZFMsgDlg_Ifc(tenroText("ERR_VDDATA"));
        return;
    }
    Load_RecData(f.readAll());
}

// Parses into a local unit first: if that fails, the previous recording, its sound and the replay
// button are still in place, merely stopped.
void TFrameRecordLookOn::Load_RecData(const QByteArray &recdata)
{
    Stop_rec();
    auto unit = std::make_unique<TTenroRecdUnit>();
    if (!TTenroRecdUtils::load_RecdData(recdata, *unit, nullptr, TTenroRecdUtils::RECD_GO)
        || !TTenroRecdUtils::Is_SdType_Ok(unit->sdtype)) {
        Show_KZFMsgDlg_Ifc(tenroText("ERR_VDDATA"));
        return;
    }
    Unit = std::move(unit);
    if (!Player->load(*Unit)) {
        // The player has already been given the new data, so there is no way back to the old
        // recording. Without a Unit, replay, pause and seek return at once.
        Unit.reset();
        Show_KZFMsgDlg_Ifc(TTenroRecdUtils::rec_DataError());
        return;
    }
    show_Info();
    // Sound as the device takes it: voice frames decoded to PCM, the other types as stored.
    Sd_Play.clear();
    // set_SoundData2 takes a packed unit and not bare frames, so the sound is wrapped by
    // crt_RawUnit first. Decoding the whole sound once here lets start_Sound serve a seek by
    // cutting Sd_Play at the right byte.
    if (Unit->sdtype == TTenroRecdUtils::SDTYPE_ILBC) {
        TIlbcVoiceCodec dec;
        const QByteArray raw =
            TTenroRecdUtils::crt_RawUnit(Unit->chetype, Unit->sdtype, Unit->sound, Unit->tmval, QByteArray());
        TTenroRecdUtils::set_SoundData2(raw, Unit->sdtype, Sd_Play, &dec);
    } else {
        Sd_Play = Unit->sound;
    }
    RecPlay_RePlay();
}

// Opens a fresh player with the sound from a byte offset of the stored data, which belongs to
// recording time at in milliseconds. False means there is no sound to follow; callers carry on
// regardless, with the clock on its own timer.
bool TFrameRecordLookOn::start_Sound(qsizetype offset, qint64 at)
{
    stop_Sound();
    Sound_Ok = false;
    if (!Unit || !Audio || Sd_Play.isEmpty())
        return false;
    ACWave_Out = std::make_unique<TACMWaveOut>(Audio, Voice_Env);
    if (!TTenroRecdUtils::SdOpen_WiSTp(ACWave_Out.get(), Unit->sdtype) || ACWave_Out->is_Closed()) {
        ACWave_Out.reset();
        return false;
    }
    // Negative until a level has been saved by stop_Sound; the new player then keeps the level it
    // opened with.
    if (Play_Vol >= 0)
        ACWave_Out->set_NowWOutValue(Play_Vol);
    // The offset is in whole frames of the stored sound; decoded voice frames are 320 bytes of PCM each.
    qsizetype from = offset;
    // Dividing first gives the frame number, and only then is it scaled: an offset 150 stored
    // frames in becomes 150 * 320 = 48000 bytes of PCM. The cut thus falls on a frame boundary.
    if (Unit->sdtype == TTenroRecdUtils::SDTYPE_ILBC)
        from = offset / TTenroRecdPlayer::frame_Bytes(Unit->sdtype) * TTenroRecdUtils::PCM_FrameBytes;
    // A position behind the end of the sound queues nothing; the actions can still run on, as the
    // clock changes to its timer when the device reports a negative time.
    if (from < Sd_Play.size())
        ACWave_Out->PlayBack(Sd_Play.mid(from));
    Sound_Ok = true;
    // The lambda holds a bare pointer to the player. Once it is set, ACWave_Out may only be
    // replaced or destroyed after stop_Sound has dropped it.
    Clock.follow_Sound(at, [out = ACWave_Out.get()] { return out->get_PlayedMs(); });
    return true;
}

void TFrameRecordLookOn::stop_Sound()
{
    // Comes first, since the clock's callback points at the player destroyed below. The volume in
    // turn has to be read before Close. Calling this without a player is harmless.
    Clock.drop_Sound();
    // The level chosen in the volume popup stays for the next start or seek.
    if (ACWave_Out && !ACWave_Out->is_Closed())
        Play_Vol = ACWave_Out->get_VolumePct();
    if (ACWave_Out)
        ACWave_Out->Close();
    ACWave_Out.reset();
}

// Halts the playback but leaves the replay button alone, so a loaded recording can be started
// again. The clock is paused before the sound goes, while the device can still tell its time.
void TFrameRecordLookOn::Stop_rec()
{
    PlayPgs_Ctrl->setEnabled(false);
    SBtn_Pause->setEnabled(false);
    Timer_Rec->stop();
    Clock.pause();
    stop_Sound();
}

void TFrameRecordLookOn::RecPlay_RePlay()
{
    // After a failed load there is nothing to play again.
    if (!Unit || !Player->has_Actions())
        return;
    // No tick may come between the restart and the new start of the clock, or the player would be
    // measured against the old time.
    Timer_Rec->stop();
    Player->restart();
    show_Time();
    PlayPgs_Ctrl->setEnabled(true);
    PlayPgs_Ctrl->set_PosPlay(0);
    PlayPgs_Ctrl->set_PosLoad(100);
    // The restart above has already emptied the pane through on_Restart; added any earlier, this
    // message would be wiped out. A recording without sound still plays its actions.
    if (!start_Sound(0, 0))
        add_ChatMsg(TTenroUtils::get_HtmlTextFromMsgString(tenroText("MSG_RECNOSOUND")));
    // Started only after the device is open, so the time the opening takes is not counted as
    // playing time.
    Clock.start_At(0);
    SBtn_RePlay->setEnabled(true);
    set_PauseBtn(true);
    Timer_Rec->start();
}

// Sets more than the look: the tooltip is also the state the mouse-release handler of the progress
// bar compares with, so the two texts there and here must stay the same.
void TFrameRecordLookOn::set_PauseBtn(bool playing)
{
    SBtn_Pause->setEnabled(true);
    SBtn_Pause->setToolTip(tenroText(playing ? "CAP_PLAYRECPAUSE" : "CAP_PLAYRECCONTINUE"));
    // School-voice pictures: pause 1, continue 2.
    TBoardCornerBtns::set_VoicePicture(SBtn_Pause, playing ? 1 : 2,
                                       playing ? QStringLiteral("||") : QStringLiteral(">"));
}

void TFrameRecordLookOn::set_Pictures()
{
    TBoardCornerBtns::set_VoicePicture(SBtn_RePlay, 0, QStringLiteral("|<"));
    TBoardCornerBtns::set_VoicePicture(SBtn_Pause, 1, QStringLiteral("||"));
    TBoardCornerBtns::set_VoicePicture(SBtn_SdVolum, 3, QStringLiteral("V"));
    // Without a resource set the two board buttons stay without icons; the voice pictures above do
    // not depend on it.
    if (!ResMix)
        return;
    // A list that is too short or holds a null picture gives an empty icon instead of an access
    // past its end.
    const auto pic = [](const QList<QImage> &l, int i) {
        return i < l.size() && !l[i].isNull() ? QIcon(QPixmap::fromImage(l[i])) : QIcon();
    };
    Btn_ShowCodP->setIcon(pic(ResMix->NormToolsBtnList, 2));
    Btn_FullScreenP->setIcon(pic(ResMix->NormToolsBtnList, 3));
}

// Watches the list window and the board panel, and passes the events on to the base class, so
// nothing is swallowed.
bool TFrameRecordLookOn::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Recd_ListDlg && (ev->type() == QEvent::Hide || ev->type() == QEvent::Close))
        Btn_LoadRec->setEnabled(true);
    // The filter is installed in crt_Controls, so a resize may arrive before the manager is made;
    // hence the test for it below.
    if (obj == Panel_LeftBase && ev->type() == QEvent::Resize) {
        const int w = Panel_LeftBase->width(), h = Panel_LeftBase->height();
        // The buttons are 18 pixels wide: in a panel of 600 this one starts at 580 and leaves 2
        // pixels to the edge. Both are raised because they share the panel with the board.
        Btn_FullScreenP->move(w - 20, 3);
        Btn_ShowCodP->move(w - 22, h - 22);
        Btn_FullScreenP->raise();
        Btn_ShowCodP->raise();
        // the board takes the panel's space; its stones are drawn anew at the new size
        if (Mng_LookOn) {
            Mng_LookOn->set_Resize();
            Mng_LookOn->to_RepaintAll();
        }
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}

// The timer's state decides the direction: running means pause, otherwise continue. After the end
// there is nothing to continue; only a replay or a seek leads back.
void TFrameRecordLookOn::RecPlay_inChange()
{
    if (!Unit || Player->is_Finished())
        return;
    if (Timer_Rec->isActive()) {
        Timer_Rec->stop();
        Clock.pause();
        if (ACWave_Out)
            ACWave_Out->PlayPause();
        set_PauseBtn(false);
    } else {
        if (ACWave_Out)
            ACWave_Out->PlayContinue();
        // Takes the time frozen by the pause as the new start. Paused at 61200 ms, the playback
        // resumes at 61200 ms however long the pause was.
        Clock.start_At(Clock.get_ElapsedMs());
        set_PauseBtn(true);
        Timer_Rec->start();
    }
}

void TFrameRecordLookOn::Action_Play()
{
    // The player gets the clock itself and not a count of ticks, so delayed ticks are made up for
    // by the time read here.
    const bool running = Player->catch_Up(Clock);
    show_Time();
    if (!running) {
        // At the end of the actions only timer and clock stop. The sound player stays open, so
        // sound still playing is not cut off here.
        Timer_Rec->stop();
        Clock.pause();
    }
}

void TFrameRecordLookOn::Rec_DoJump(int idxpct)
{
    if (!Unit || !Player->has_Actions())
        return;
    // The lowest positions count as the start and take the full replay, which agrees with the time
    // shown during a drag.
    if (idxpct <= 1) {
        RecPlay_RePlay();
        return;
    }
    Timer_Rec->stop();
    stop_Sound();
    const TTenroRecdPlayer::TSeek s = Player->seek_Position(idxpct);
    // The clock is set to where the player really landed, not to the requested percentage. A tick
    // is 100 ms: tick 425 gives 42500 ms.
    const qint64 at = qint64(Player->get_Tick()) * 100;
    // A manual clock is moved along with the seek; one that is off stays off. Left at its old
    // value, it would override the new position.
    Clock.manual = Clock.manual >= 0 ? at : -1;
    Clock.start_At(at);
    show_Time();
    // A seek to the end shows the final board and leaves the clock standing there, with neither
    // sound nor timer started.
    if (!s.playing) {
        Clock.pause();
        return;
    }
    // With no offset to play from, the actions go on in silence and the clock runs on its timer
    // from the position set above.
    if (s.offset > 0)
        start_Sound(s.offset, at);
    set_PauseBtn(true);
    Timer_Rec->start();
}

void TFrameRecordLookOn::show_Time()
{
    const qint32 all = Player->get_AllSeconds();
    // A negative tick is shown as zero. Ten ticks make a second and the rest is cut off, so tick
    // 19 still reads as 1 s.
    const qint32 now = qMax(0, Player->get_Tick() / 10);
    Label_NowTm->setText(TTenroUtils::get_TimeStringShow(now));
    Label_RecTm->setText(QStringLiteral(" / ") + TTenroUtils::get_TimeStringShow(all));
    PlayPgs_Ctrl->set_PosPlay(Player->get_Progress());
}

void TFrameRecordLookOn::show_Info()
{
    const TTenroSGFInfo *r = Mng_LookOn->SGF_Info.get();
    // Without a loaded record (stones set on a cleared board) the labels are their captions only:
    // a type and a count of no record would contradict the board.
    const int32_t mod = Mng_LookOn->Now_Mod;
    if (!r || (mod != STUDYMOD_REPLAY && mod != STUDYMOD_RECTRIAL)) {
        const std::pair<QLabel *, const char *> caps[] = {{Label_Black, "CAP_BLACK"},
                                                          {Label_White, "CAP_WHITE"},
                                                          {Label_Type, "CAP_SGFTYPE"},
                                                          {Label_Count, "CAP_SGFCOUNT"},
                                                          {Label_Result, "CAP_SGFRESULT"}};
        for (const auto &[l, key] : caps)
            l->setText(tenroText(key) + QStringLiteral(": "));
        return;
    }
    Label_Black->setText(tenroText("CAP_BLACK") + QStringLiteral(": ") + r->game_black);
    Label_White->setText(tenroText("CAP_WHITE") + QStringLiteral(": ") + r->game_white);
    // Zero and negative values share the GAME_RANDOM text; from 1 on the number itself is shown.
    Label_Type->setText(tenroText("CAP_SGFTYPE") + QStringLiteral(": ")
                        + (r->game_hate <= 0 ? tenroText("GAME_RANDOM")
                                             : tenroText("GAME_YIELDCAP") + QStringLiteral(" : ")
                                                   + QString::number(r->game_hate) + tenroText("MSG_GAMEOVERCHN")));
    Label_Count->setText(tenroText("CAP_SGFCOUNT") + QStringLiteral(": ") + QString::number(r->stone_id.size()));
    Label_Result->setText(tenroText("CAP_SGFRESULT") + QStringLiteral(": ") + r->get_ResultString());
}

void TFrameRecordLookOn::toshow_OrbitJudge()
{
    // The same button turns the view on and off. With the view on but its window not visible, the
    // close handling has to be called directly.
    if (Mng_LookOn->IsOrbit_Judge) {
        if (dlg_orbit->isVisible())
            dlg_orbit->close(); // turns the view off through toclose_OrbitJudge
        else
            toclose_OrbitJudge();
        return;
    }
    const QList<int32_t> c = Mng_LookOn->orbit_calc();
    // The values up to index 5 are used below, so a shorter list is taken as no result and the
    // window is not shown.
    if (c.size() < 6)
        return;
    dlg_orbit->set_OrbitInfo(c[2], c[3], c[4], c[5], Mng_LookOn->Logic_Board->dead_black,
                             Mng_LookOn->Logic_Board->dead_white);
    dlg_orbit->show_AtRight();
}

void TFrameRecordLookOn::toclose_OrbitJudge()
{
    // The test makes a second call do nothing, which matters as both the window's closing and the
    // button can lead here.
    if (Mng_LookOn->IsOrbit_Judge) {
        Mng_LookOn->orbit_cancel();
        Mng_LookOn->to_Repaint();
    }
}
