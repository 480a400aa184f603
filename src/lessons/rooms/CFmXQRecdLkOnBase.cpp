/*
 * Plays a recorded Chinese-chess or chess lesson in a room frame: board actions, sound and chat
 * text. Loading splits the recording into msg_list and sd_data; start_Replay() then applies the
 * first action, opens the sound and starts Timer_Rec, whose ticks move tm_idx on and apply the
 * actions whose marks are reached. The sound runs on its own in ACWave_Out and is not compared
 * with tm_idx, so a seek has to set both from the same percent. Playing, replaying and seeking
 * share ac_idx, the next action to apply, and eff_tm, the length in seconds.
 */
#include "CFmXQRecdLkOnBase.h"

#include "CBoardCornerBtns.h"
#include "CTenroDrawUtil.h"
#include "CACMWaveOut.h"
#include "CLessonsLog.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CPlayProgress.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"
#include "CTenroUtils.h"
#include "IResources.h"
#include "IVoiceCodec.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace fmxqrecdlkonbase {
// A null cap gives a button without text, for those that show a picture instead, and a null hint
// leaves out the tooltip.
QPushButton *button(QWidget *parent, const char *name, const char *cap, const char *hint = nullptr)
{
    auto *b = new QPushButton(cap ? tenroText(cap) : QString(), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (hint)
        b->setToolTip(tenroText(hint));
    return b;
}

// Bytes of stored sound per second, by sound type: GSM 6.10, PCM 8000 Hz 16-bit, voice frames.
int32_t bytes_PerSec(int sdtype)
{
    // An unknown type gives 0, so a caller must test the result before dividing by it. For type 3,
    // 50 frames of 38 bytes make 1900 bytes a second, so 5700 bytes last 3 seconds.
    return sdtype == 1 ? 1625 : sdtype == 2 ? 16000 : sdtype == 3 ? 38 * 50 : 0;
}

// num / den to the nearest integer, a half to the even neighbour (the default rounding mode), as
// the other players' replays round: the product is formed first so that a half stays exact.
int64_t round_Even(double num, double den)
{
    // Position 50 in a lesson of 5 seconds gives 250 / 100 = 2.5 and becomes 2; in one of 7
    // seconds it gives 3.5 and becomes 4. The caller must see to it that den is not 0.
    return int64_t(std::nearbyint(num / den));
}
} // namespace fmxqrecdlkonbase

// The order matters: crt_Controls() makes the panel that the filter is installed on and the text
// browser that load_BasePage() fills. new_Player() already asks Host for the voice environment,
// and Host may be null.
TFmXQRecdLkOnBase::TFmXQRecdLkOnBase(QWidget *aowner, IXQRecdRoomHost *host, int32_t roomnum, int recdkind,
                                     const QString &name)
    : TTenroFrameInterface(aowner), Host(host), Recd_Kind(recdkind)
{
    setObjectName(name);
    TTenroFrameInterface::set_RoomNum(roomnum);
    crt_Controls();
    Panel_LeftBase->installEventFilter(this);
    new_Player();
    load_BasePage();
}

// The child widgets live until the QWidget base destructor, after the members of this class are
// gone. The timer and the event filter are therefore cut off first, so that neither reaches this
// object half destroyed.
TFmXQRecdLkOnBase::~TFmXQRecdLkOnBase()
{
    Timer_Rec->stop();
    Panel_LeftBase->removeEventFilter(this);
    ACWave_Out.reset();
    msg_list.clear();
}

// Runs once, from the constructor. The handlers connected here test Host at each use, because the
// frame also works without one.
void TFmXQRecdLkOnBase::crt_Controls()
{
    using fmxqrecdlkonbase::button;
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *split = new QSplitter(Qt::Horizontal, this);
    lay->addWidget(split);
    Panel_LeftBase = new QWidget(split);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    Btn_ShowCodP = button(Panel_LeftBase, "Btn_ShowCodP", nullptr, "HINT_BOARDCOD");
    Btn_FullScreenP = button(Panel_LeftBase, "Btn_FullScreenP", nullptr, "CAP_FULLSCREEN");
    for (QPushButton *b : {Btn_ShowCodP, Btn_FullScreenP})
        b->setFixedSize(18, 18);
    TTenroDrawUtil::set_BoardEdgeBtns(nullptr, Btn_ShowCodP, Btn_FullScreenP);

    auto *right = new QWidget(split);
    auto *rl = new QVBoxLayout(right);
    rl->setContentsMargins(2, 2, 2, 2);
    // the caption and the list button above the record text, the clock line below it
    auto *cap = new QHBoxLayout;
    Label_QPInfo = new QLabel(tenroText("CAP_SGFINFO"), right);
    Label_QPInfo->setStyleSheet(QStringLiteral("color: darkred"));
    Btn_LoadRec = button(right, "Btn_LoadRec", "CAP_LOADREC");
    cap->addWidget(Label_QPInfo);
    cap->addStretch(1);
    cap->addWidget(Btn_LoadRec);
    rl->addLayout(cap);
    Memo_QPInfo = new QPlainTextEdit(right);
    Memo_QPInfo->setReadOnly(true);
    rl->addWidget(Memo_QPInfo);
    auto *tm = new QHBoxLayout;
    tm->setSpacing(1);
    Label_NowTm = new QLabel(QStringLiteral("00:00:00"), right);
    Label_NowTm->setStyleSheet(QStringLiteral("color: darkred"));
    Label_RecTm = new QLabel(QStringLiteral(" / 00:00:00"), right);
    Label_RecTm->setStyleSheet(QStringLiteral("color: blue"));
    Lbl_ChgTm = TPlayProgress::crt_SeekLabel(right);
    for (QLabel *l : {Label_NowTm, Label_RecTm, Lbl_ChgTm})
        tm->addWidget(l);
    tm->addStretch(1);
    rl->addLayout(tm);
    auto *play = new QHBoxLayout;
    SBtn_SdVolum = button(right, "SBtn_SdVolum", nullptr, "CAP_SOUNDVOLUME");
    SBtn_RePlay = button(right, "SBtn_RePlay", nullptr, "CAP_PLAYREREPLAY");
    SBtn_Pause = button(right, "SBtn_Pause", nullptr, "CAP_PLAYRECPAUSE");
    set_PlayPicture(SBtn_RePlay, 0, QStringLiteral("|<"));
    set_PauseLook(true);
    set_PlayPicture(SBtn_SdVolum, 3, QStringLiteral("V"));
    PlayPgs_Ctrl = new TPlayProgress(right);
    // The bar counts in percent. Its positions are turned into seconds with eff_tm and into sound
    // bytes with all_sdbts_size, so the range has to stay 0 to 100. The load mark stands at 100
    // because a recording is held in memory whole.
    PlayPgs_Ctrl->set_Min(0);
    PlayPgs_Ctrl->set_Max(100);
    PlayPgs_Ctrl->set_PosLoad(100);
    PlayPgs_Ctrl->set_PosPlay(0);
    PlayPgs_Ctrl->setMinimumHeight(14);
    Button1 = button(right, "Button1", nullptr);
    Button1->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{SBtn_SdVolum, SBtn_RePlay, SBtn_Pause})
        play->addWidget(w);
    play->addWidget(PlayPgs_Ctrl, 1);
    rl->addLayout(play);
    WBS_ShTxt = new QTextBrowser(right);
    WBS_ShTxt->setObjectName(QStringLiteral("WBS_ShTxt"));
    rl->addWidget(WBS_ShTxt, 1);
    auto *bottom = new QHBoxLayout;
    Btn_RStudy = button(right, "Btn_RStudy", "CAP_STUDYGO");
    Btn_RMenu = button(right, "Btn_RMenu", "CAP_MENU");
    Btn_RExtRoom = button(right, "Btn_RExtRoom", "CAP_EXITROOM");
    for (QPushButton *b : {Btn_RStudy, Btn_RMenu, Btn_RExtRoom})
        bottom->addWidget(b);
    rl->addLayout(bottom);
    split->addWidget(Panel_LeftBase);
    split->addWidget(right);
    // the right part keeps its designed width, as in the Go twin; the board takes the rest at any
    // window size, full screen too
    right->setFixedWidth(260);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    // These have nothing to act on before a recording is loaded; start_Replay() and
    // play_SoundFrom() enable the play controls and the study button.
    for (QWidget *w : std::initializer_list<QWidget *>{PlayPgs_Ctrl, SBtn_RePlay, SBtn_Pause, Btn_RStudy, Btn_RMenu})
        w->setEnabled(false);

    // The pane keeps its room links to this room; F5 and a right double click do nothing there.
    auto *pane = new TRoomChatPane(this, WBS_ShTxt, nullptr, nullptr);
    Web_Util = pane->web();
    connect(pane, &TRoomChatPane::dgmClicked, this, [this](const QString &id) { Show_ScmDgm(id); });
    // A room link in the text enters that room.
    connect(Web_Util, &TKZWebBSUtil::roomClicked, this, [this](int rmid) {
        if (Host)
            Host->dotrs_AppComInRoom(rmid);
    });

    Timer_Rec = new QTimer(this);
    // One tick is one step of tm_idx, and action marks count the same tenths of a second: mark 125
    // is due 12.5 seconds in. Another interval would change the speed of the board against the
    // sound.
    Timer_Rec->setInterval(100);
    connect(Timer_Rec, &QTimer::timeout, this, [this] { Timer_RecTimer(); });
    connect(SBtn_Pause, &QPushButton::clicked, this, [this] { SBtn_PauseClick(); });
    connect(SBtn_RePlay, &QPushButton::clicked, this, [this] { SBtn_RePlayClick(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { crt_StudyWindow(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Load_LocalRecData(); });
    connect(SBtn_SdVolum, &QPushButton::clicked, this, [this] {
        if (Host && ACWave_Out)
            Host->show_VolCtrl(SBtn_SdVolum, ACWave_Out.get());
    });
    connect(Btn_LoadRec, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->show_RcdListDlg();
    });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { board_PaintCod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->opt_FullScreen();
    });
    // Seeking: the time under the dragged thumb; the move when the position is set.
    connect(PlayPgs_Ctrl, &TPlayProgress::OnThumbDraged, this, [this] {
        // Each tick sets the play position of the bar, which would work against the user's drag.
        Timer_Rec->stop();
        // The same snapping to the ends as in seek_ToPercent(), so the label shows the time the
        // seek will go to: at 99 it is already the full length.
        int p = PlayPgs_Ctrl->ThumbPos;
        p = p <= 1 ? 0 : p >= 99 ? 100 : p;
        Lbl_ChgTm->setText(
            TTenroRecdUtils::rec_ClockText(int32_t(fmxqrecdlkonbase::round_Even(double(p) * eff_tm, 100))));
        Lbl_ChgTm->show();
    });
    connect(PlayPgs_Ctrl, &TPlayProgress::OnSMouseUp, this, [this] {
        Lbl_ChgTm->hide();
        if (PlayPgs_Ctrl->PosPlay() < 99 && !msg_list.empty())
            Timer_Rec->start();
    });
    connect(PlayPgs_Ctrl, &TPlayProgress::OnPlayPosChanged, this, [this] { seek_ToPercent(PlayPgs_Ctrl->PosPlay()); });
}

// Keeps the two small buttons at the right edge of the board panel and passes on its size changes.
// A resize only sets a flag; the next paint clears it and queues one board_Resize(), so several
// resizes before a paint cost a single rebuild. The events are not swallowed here but go on to the
// base class.
bool TFmXQRecdLkOnBase::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Panel_LeftBase && ev->type() == QEvent::Resize) {
        Is_PanelResize = true;
        // The buttons are 18 wide, so 20 from the edge leaves a gap of 2: in a panel of 500 the
        // button covers 480 to 497.
        const int left = Panel_LeftBase->width() - 20;
        Btn_FullScreenP->move(left, 3);
        Btn_ShowCodP->move(left, Panel_LeftBase->height() - 20);
        Btn_FullScreenP->raise();
        Btn_ShowCodP->raise();
        Panel_LeftBase->update();
    } else if (obj == Panel_LeftBase && ev->type() == QEvent::Paint && Is_PanelResize) {
        Is_PanelResize = false;
        // Put off to the event loop so that the board is not changed from inside the panel's paint
        // event.
        QTimer::singleShot(0, this, [this] { board_Resize(); });
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}

// ---- frame

void TFmXQRecdLkOnBase::reset_GoImg(TTenroResourceMIX *resmix)
{
    // Sets the pictures again from the current resources. Look_Pausing holds the state of the
    // pause button, so a change of pictures does not alter what it shows.
    set_PlayPicture(SBtn_RePlay, 0, QStringLiteral("|<"));
    set_PauseLook(Look_Pausing);
    set_PlayPicture(SBtn_SdVolum, 3, QStringLiteral("V"));
    board_Resize();
}

// msg is HTML and goes into the pane as it stands, so plain text has to be escaped by the caller,
// as show_RecdText() does when there is no Host.
void TFmXQRecdLkOnBase::add_ChatMsg(const QString &msg)
{
    if (msg.isEmpty())
        return;
    Pane_Html += msg;
    Web_Util->add_WebShowMsg(msg);
}

// Full screen is left and the replay stopped before the host is asked to close the room, so the
// request comes last.
void TFmXQRecdLkOnBase::exit_Room()
{
    if (Host && Host->is_FullScreen())
        Host->opt_FullScreen();
    stop_Replay();
    if (Host)
        Host->post_CloseRoom(get_RoomNum());
}

QString TFmXQRecdLkOnBase::get_FrameTitleInfo()
{
    return tenroText("USPOS_RMVDLK");
}

// Called at each start from the first action too: the text actions are then applied again and
// would otherwise put their lines into the pane twice.
void TFmXQRecdLkOnBase::load_BasePage()
{
    Pane_Html.clear();
    WBS_ShTxt->setHtml(TKZWebBSUtil::trs_ClickChannels(TTenroUtils::get_HtmlPageString()));
}

// ---- loading

void TFmXQRecdLkOnBase::new_Player()
{
    // The level chosen in the volume popup stays for the next start or seek.
    if (ACWave_Out && !ACWave_Out->is_Closed())
        Play_Vol = ACWave_Out->get_VolumePct();
    // The old player is destroyed before the new one is made, so the two never exist side by side.
    // Each start or seek gets a fresh player, which is why the level has to be carried over in
    // Play_Vol.
    ACWave_Out.reset();
    ACWave_Out = std::make_unique<TACMWaveOut>(tenroCtx().AUDIO, Host ? Host->voice_Env() : nullptr);
}

void TFmXQRecdLkOnBase::stop_Replay()
{
    // Timer and player are dealt with before the sound bytes are dropped. The player is replaced
    // rather than just removed, because SBtn_PauseClick() uses ACWave_Out without testing it for
    // null.
    PlayPgs_Ctrl->setEnabled(false);
    SBtn_Pause->setEnabled(false);
    Btn_RStudy->setEnabled(false);
    Timer_Rec->stop();
    new_Player();
    sd_data.clear();
    all_sdbts_size = 0;
}

void TFmXQRecdLkOnBase::Load_RecData(const QByteArray &vddata)
{
    load_Recording(vddata);
}

// The running replay is stopped before the new data is checked, so after a refusal nothing goes on
// playing. False means that the replay did not start; the user has then been told, if there is a
// Host.
bool TFmXQRecdLkOnBase::load_Recording(const QByteArray &vddata)
{
    if (Host)
        Host->close_RcdListDlg();
    stop_Replay();
    TTenroRecdUnit unit;
    QString why;
    // Inflated under a bound and checked whole: kind, sound tag and length, every action's frame.
    if (!TTenroRecdUtils::load_RecdData(vddata, unit, &why, Recd_Kind)) {
        qCInfo(lcLessons) << "the lesson recording does not play:" << why;
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("ERR_VDDATA"));
        return false;
    }
    Rcd_Sd_Type = unit.sdtype;
    // A negative length becomes 0, which start_Replay() takes as not given.
    all_tm = std::max<qint32>(unit.tmval, 0);
    sd_data = unit.sound;
    msg_list.clear();
    for (const QByteArray &f : unit.frames) {
        auto m = std::make_unique<TTENRONETSERMessage>(f);
        // Frames that do not parse are left out, so an index into msg_list is not always the
        // frame's index in the recording. The list may even end up empty, which start_Replay()
        // tests before it uses back().
        if (m->MSG_STATUS == TTENRONETSERMessage::MSG_ST_PARSED)
            msg_list.push_back(std::move(m));
    }
    return start_Replay();
}

void TFmXQRecdLkOnBase::Load_LocalRecData()
{
    // An empty path returns before stop_Replay(), so cancelling the choice leaves the running
    // replay alone.
    const QString path = Host ? Host->choose_RecdFile(this) : QString();
    if (path.isEmpty())
        return;
    stop_Replay();
    QFile f(path);
    // The size is tested before readAll(), so a file over the limit is not taken into memory.
    if (!f.open(QIODevice::ReadOnly) || f.size() > TTenroRecdUtils::MAX_UnitBytes) {
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("ERR_VDDATA"));
        return;
    }
    load_Recording(f.readAll());
}

// The step to which a seek rounds its place in the sound: one voice frame of 38 bytes, 320 bytes
// or 20 ms of PCM, or a whole second of GSM. An unknown type gives 1, which keeps the division in
// seek_ToPercent() away from zero.
int32_t TFmXQRecdLkOnBase::frame_Bytes() const
{
    return Rcd_Sd_Type == 3 ? 38 : Rcd_Sd_Type == 2 ? 320 : Rcd_Sd_Type == 1 ? 1625 : 1;
}

bool TFmXQRecdLkOnBase::start_Replay()
{
    load_BasePage();
    if (msg_list.empty()) {
        if (Host)
            Host->Show_KZFMsgDlg(TTenroRecdUtils::rec_DataError());
        return false;
    }
    // A length of 0 is taken from the last action's mark, else from the sound.
    eff_tm = all_tm;
    // Marks are tenths of a second and the division drops the rest: a last mark of 125 gives 12
    // seconds. A last mark below 10 gives 0, and the length then comes from the sound.
    if (eff_tm <= 0)
        eff_tm = std::max(0, msg_list.back()->get_MsgKind() / 10);
    if (eff_tm <= 0 && fmxqrecdlkonbase::bytes_PerSec(Rcd_Sd_Type) > 0)
        eff_tm = int32_t(sd_data.size() / fmxqrecdlkonbase::bytes_PerSec(Rcd_Sd_Type));
    restart_Actions();
    Label_RecTm->setText(QStringLiteral(" / ") + TTenroUtils::get_TimeStringShow(eff_tm));
    all_sdbts_size = int32_t(sd_data.size());
    if (!play_SoundFrom(0)) {
        if (Host)
            Host->Show_KZFMsgDlg(TTenroRecdUtils::rec_DataError());
        return false;
    }
    set_PauseLook(true);
    SBtn_RePlay->setEnabled(true);
    SBtn_Pause->setEnabled(true);
    Btn_RStudy->setEnabled(true);
    Timer_Rec->start();
    return true;
}

// c is a byte offset into sd_data and must lie on a frame boundary for voice frames, since
// decoding begins right there. The value 0 also stands for a new start: only then is the bar set
// back and the line about missing sound added.
bool TFmXQRecdLkOnBase::play_SoundFrom(qsizetype c)
{
    new_Player();
    // SdOpen_WiSTp() is false only for bad arguments or a throw. A device that did not take the
    // format shows in is_Closed(), so both are tested.
    const bool sound = TTenroRecdUtils::SdOpen_WiSTp(ACWave_Out.get(), Rcd_Sd_Type) && !ACWave_Out->is_Closed();
    // A negative Play_Vol means that no level has been taken over yet, and the player keeps its
    // own.
    if (sound && Play_Vol >= 0)
        ACWave_Out->set_NowWOutValue(Play_Vol);
    PlayPgs_Ctrl->setEnabled(true);
    PlayPgs_Ctrl->set_PosLoad(100);
    if (c == 0)
        PlayPgs_Ctrl->set_PosPlay(0);
    // Without a sound device the board replays alone, and the pane says so once.
    if (!sound) {
        if (c == 0)
            add_ChatMsg(TTenroUtils::get_HtmlTextFromMsgString(tenroText("MSG_RECNOSOUND")));
        return true;
    }
    const QByteArray part = sd_data.mid(c);
    if (Rcd_Sd_Type != 3) {
        ACWave_Out->PlayBack(part);
        return true;
    }
    // Voice frames are decoded to PCM before they play; without a decoder the lesson is silent.
    IVoiceCodec *dec = Host ? Host->voice_Decoder() : nullptr;
    if (!dec || !dec->ilbc_init())
        return true;
    QByteArray pcm;
    pcm.reserve((part.size() / IVoiceCodec::FRAME_BYTES) * IVoiceCodec::FRAME_SAMPLES * 2);
    int16_t samples[IVoiceCodec::FRAME_SAMPLES];
    // Only whole frames are decoded. With frames of 38 bytes, 100 bytes give two frames, and the
    // last 24 are left out so that the decoder does not read past the end of part.
    for (qsizetype i = 0; i + IVoiceCodec::FRAME_BYTES <= part.size(); i += IVoiceCodec::FRAME_BYTES) {
        dec->ilbc_decoder(reinterpret_cast<const uint8_t *>(part.constData() + i), samples);
        pcm.append(reinterpret_cast<const char *>(samples), sizeof samples);
    }
    ACWave_Out->PlayBack(pcm);
    return true;
}

// ---- actions

void TFmXQRecdLkOnBase::apply_Action(size_t i)
{
    if (i >= msg_list.size())
        return;
    // Each action is guarded on its own: a malformed one is skipped.
    TTenroRecdUtils::do_ReplayXQAction(recd_Board(), Recd_Kind, *msg_list[i]);
}

// Puts the replay back to its beginning. The first action is applied at once, whatever its mark,
// so ac_idx goes on at 1; tm_idx is -1 so that the first tick makes it 0 and actions marked 0 are
// still played. The diagrams are dropped because their actions will add them again.
void TFmXQRecdLkOnBase::restart_Actions()
{
    List_ShowDgm.del_AllDgm();
    apply_Action(0);
    ac_idx = 1;
    tm_idx = -1;
}

void TFmXQRecdLkOnBase::show_RecordInfo()
{
    // The record now on the board, in place of the one before (a replay loads the first again).
    Memo_QPInfo->setPlainText(record_InfoLines().join(QLatin1Char('\n')));
}

void TFmXQRecdLkOnBase::show_RecdText(const QString &text)
{
    add_ChatMsg(Host ? Host->get_ShowChatMsg(text) : text.toHtmlEscaped());
}

void TFmXQRecdLkOnBase::show_RecdDgm(const TKZHanvoSmcDgm &d)
{
    // Only a diagram that the list took, result 1, gets a line in the pane. Show_ScmDgm() later
    // finds it in the same list by its id.
    if (List_ShowDgm.add_SmcDgm(&d) != 1)
        return;
    add_ChatMsg(TTenroUtils::get_HtmlUsScmDgmMsgString(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, d.sdgm_uslvstr,
                                                       d.sdgm_note, true));
}

// One tenth of a second of the replay. The tick count alone decides which actions are due; the
// sound's position is not asked.
void TFmXQRecdLkOnBase::Timer_RecTimer()
{
    ++tm_idx;
    const int32_t s = tm_idx / 10;
    Label_NowTm->setText(TTenroUtils::get_TimeStringShow(s));
    // At 3 of 8 seconds this is 300 / 8 = 37.5, shown as 38. The cap at 100 is needed because
    // ticks go on past eff_tm while late actions are waiting.
    PlayPgs_Ctrl->set_PosPlay(
        eff_tm > 0 ? int(std::min<int64_t>(100, fmxqrecdlkonbase::round_Even(double(s) * 100, eff_tm))) : 0);
    const size_t n = msg_list.size();
    // Actions whose mark already lies behind the tick are passed over without being applied. The
    // second loop then plays all that follow with exactly this mark, so several actions can share
    // one tick.
    while (size_t(ac_idx) < n && msg_list[ac_idx]->get_MsgKind() < tm_idx)
        ++ac_idx;
    while (size_t(ac_idx) < n && msg_list[ac_idx]->get_MsgKind() == tm_idx)
        apply_Action(size_t(ac_idx++));
    // The length is whole seconds: actions of the last part second still play before the end.
    if (s >= eff_tm && size_t(ac_idx) >= n)
        Timer_Rec->stop();
}

bool TFmXQRecdLkOnBase::is_Playing() const
{
    return Timer_Rec->isActive();
}

// The sound bar's pictures of the lesson rooms; a glyph stands in only where a resource set lacks one.
void TFmXQRecdLkOnBase::set_PlayPicture(QPushButton *btn, int i, const QString &glyph)
{
    TBoardCornerBtns::set_VoicePicture(btn, i, glyph);
}

// pausing is true while the replay runs, when a click would pause it. The value is kept for
// reset_GoImg(), which has to draw the same look again.
void TFmXQRecdLkOnBase::set_PauseLook(bool pausing)
{
    Look_Pausing = pausing;
    SBtn_Pause->setToolTip(tenroText(pausing ? "CAP_PLAYRECPAUSE" : "CAP_PLAYRECCONTINUE"));
    // pause picture 1 while playing, continue picture 2 while paused
    set_PlayPicture(SBtn_Pause, pausing ? 1 : 2, pausing ? QStringLiteral("||") : QStringLiteral(">"));
}

void TFmXQRecdLkOnBase::SBtn_PauseClick()
{
    // The timer drives the board; the sound, when there is one, follows it.
    if (Timer_Rec->isActive()) {
        // The player is paused only if it is playing at that moment. In a silent lesson, or after
        // the sound has run out, only the timer stops.
        if (ACWave_Out->is_InPlaying() && !ACWave_Out->is_InPause())
            ACWave_Out->PlayPause();
        Timer_Rec->stop();
        set_PauseLook(false);
    } else if (!msg_list.empty()) {
        if (ACWave_Out->is_InPause())
            ACWave_Out->PlayContinue();
        Timer_Rec->start();
        set_PauseLook(true);
    }
}

// Starts the loaded recording again from its first action and the first sound byte, without
// reading it anew. seek_ToPercent() also ends up here for position 0.
void TFmXQRecdLkOnBase::SBtn_RePlayClick()
{
    if (msg_list.empty())
        return;
    SBtn_Pause->setEnabled(true);
    set_PauseLook(true);
    load_BasePage();
    Timer_Rec->stop();
    restart_Actions();
    Label_RecTm->setText(QStringLiteral(" / ") + TTenroUtils::get_TimeStringShow(eff_tm));
    if (!play_SoundFrom(0)) {
        new_Player();
        if (Host)
            Host->Show_KZFMsgDlg(TTenroRecdUtils::rec_DataError());
        return;
    }
    Timer_Rec->start();
}

// Brings the board to second t by applying actions in a burst, without sound. Going forward, only
// the actions from ac_idx on are applied. With t = 12 and a last mark of 125, toEnd raises the
// target from 120 to 125, so the last action is not left out.
void TFmXQRecdLkOnBase::move_ActionsTo(int32_t t, bool toEnd)
{
    // The end takes every action, also those after the last whole second of the length.
    const int32_t target = toEnd && !msg_list.empty() ? std::max(10 * t, msg_list.back()->get_MsgKind()) : 10 * t;
    if (target == tm_idx)
        return;
    // Actions cannot be undone, so going back means starting from the first one and applying all
    // up to the target again. Pane and diagram list are emptied for the same reason.
    if (target < tm_idx) {
        load_BasePage();
        restart_Actions();
    }
    // The next tick makes this target + 1, while the loop below takes the marks up to and
    // including target, so at the join no action is played twice.
    tm_idx = target;
    Label_NowTm->setText(TTenroUtils::get_TimeStringShow(t));
    // One redraw after the burst, not one per action.
    Panel_LeftBase->setUpdatesEnabled(false);
    const size_t n = msg_list.size();
    while (size_t(ac_idx) < n && msg_list[ac_idx]->get_MsgKind() <= target)
        apply_Action(size_t(ac_idx++));
    Panel_LeftBase->setUpdatesEnabled(true);
    board_Resize();
}

// Moves board and sound to p percent of the lesson. Positions up to 1 count as the start and those
// from 99 as the end, so both can be hit with the mouse. At the end all actions are applied and
// the timer stays stopped.
void TFmXQRecdLkOnBase::seek_ToPercent(int p)
{
    if (msg_list.empty())
        return;
    Lbl_ChgTm->hide();
    p = p <= 1 ? 0 : p >= 99 ? 100 : p;
    if (p == 0) {
        SBtn_RePlayClick();
        return;
    }
    Timer_Rec->stop();
    PlayPgs_Ctrl->setEnabled(false);
    // The old player goes before the actions are applied, so its sound does not run on while the
    // board jumps.
    new_Player();
    const int32_t t = int32_t(fmxqrecdlkonbase::round_Even(double(p) * eff_tm, 100));
    qsizetype c = 0;
    if (p < 100 && all_sdbts_size > 0) {
        c = qsizetype(fmxqrecdlkonbase::round_Even(double(p) * double(all_sdbts_size), 100));
        const qsizetype fb = frame_Bytes();
        // Rounds up to a whole frame. Half of 1000 bytes of voice frames is 500; (500 + 37) / 38
        // is 14, which gives byte 532. Starting inside a frame would shift all frames after it and
        // garble the sound.
        c = ((c + fb - 1) / fb) * fb;
        if (c >= all_sdbts_size)
            c = 0;
    }
    move_ActionsTo(t, p == 100);
    if (c == 0) {
        // At the end: everything applied, nothing plays.
        PlayPgs_Ctrl->setEnabled(true);
        return;
    }
    if (!play_SoundFrom(c)) {
        if (Host)
            Host->Show_KZFMsgDlg(TTenroRecdUtils::rec_DataError());
        return;
    }
    PlayPgs_Ctrl->setEnabled(true);
    set_PauseLook(true);
    Timer_Rec->start();
}

// ---- study and diagrams

void TFmXQRecdLkOnBase::crt_StudyWindow()
{
    open_Study(study_Text(), Host && Host->can_ChatAll());
}

void TFmXQRecdLkOnBase::Show_ScmDgm(const QString &dgmid)
{
    // The pointer belongs to List_ShowDgm. An id that is not in the list gives null, and the click
    // does nothing.
    const TKZHanvoSmcDgm *d = List_ShowDgm.get_SmcDgm(dgmid);
    if (d)
        open_Study(*d, Host && Host->can_ChatAll());
}
