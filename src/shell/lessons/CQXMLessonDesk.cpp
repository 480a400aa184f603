// The lessons desk: its making, the lecture voice in, the teachers' lecture rooms when the window
// takes the user out, and what the Go lecture rooms ask (their voice path and questions).
#include "CQXMLessonDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMSound.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "CTenroUtils.h"

#include "CACMWaveIn.h"
#include "CDialogGameLookOn.h"
#include "CACMWaveOut.h"
#include "CFrameCCHSSCLRm.h"
#include "CFrameICHSSCLRm.h"
#include "CFrameSchoolRoom.h"
#include "CIlbcVoiceCodec.h"
#include "CKZGnrlTrsBean.h"
#include "CLectureRecorder.h"
#include "CShellLog.h"
#include "CSharedLog.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroVoiceFrames.h"
#include "IDialogHub.h"
#include "IGoRooms.h"

#include "dlgfrms/CDlgStrInput.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QUrl>

namespace qxmlessondesk {

// The most frames a sender's capture buffer holds (5 s): a longer packet is no voice packet,
// and decoding it would take eight and a half times its size in memory.
constexpr qsizetype MAX_PacketFrames = 250;

} // namespace qxmlessondesk

TQXMLessonDesk::TQXMLessonDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMChat &chat,
                               TQXMSound &sound, TQXMSettings &settings, TQXMRecords &records)
    : m_Session(session), m_Tabs(tabs), m_Boxes(boxes), m_Chat(chat), m_Sound(sound), m_Settings(settings),
      m_Records(records), m_Decoder(std::make_unique<TIlbcVoiceCodec>())
{
    setObjectName(QStringLiteral("TQXMLessonDesk"));
    // A decoder that fails to start does not stop the desk from being made. The result is kept,
    // and play_SclVoice drops the packets while it is false.
    m_DecoderOk = m_Decoder->ilbc_init();
    // Set last, when the decoder and its flag are ready for a relayed packet.
    gnrlTargets().school_relay = this;
}

TQXMLessonDesk::~TQXMLessonDesk()
{
    // Cleared just when the slot still names this desk; another relay that has taken it since
    // stays registered.
    if (gnrlTargets().school_relay == this)
        gnrlTargets().school_relay = nullptr;
}

// ---- the lecture voice in ---------------------------------------------------------------------

void TQXMLessonDesk::doNt_Rec_SoundData(int, const QByteArray &sddata)
{
    // The room number is not used: relayed packets and those from play_SclVoice's direct callers
    // take the same path.
    play_SclVoice(sddata);
}

void TQXMLessonDesk::play_SclVoice(const QByteArray &sddata)
{
    TACMWaveOut *out = m_Sound.voice_Player(true);
    // The null test must come before is_Closed. A packet shorter than one frame is dropped too, as
    // it holds nothing to decode.
    if (!out || out->is_Closed() || !m_DecoderOk || sddata.size() < IVoiceCodec::FRAME_BYTES)
        return;
    // Whole frames are counted by integer division. At 38 bytes a frame, 9500 bytes are 250 frames
    // and pass, while 9538 bytes are 251 and are dropped before any memory is taken for decoding.
    if (sddata.size() / IVoiceCodec::FRAME_BYTES > qxmlessondesk::MAX_PacketFrames) {
        qCWarning(lcShell) << "voice packet of" << sddata.size() << "bytes dropped: longer than a capture buffer";
        return;
    }
    // A packet that does not decode or play is lost; the next one plays.
    try {
        qsizetype pcmlen = 0;
        // Uses the one m_Decoder for all packets, so they must be decoded in the order they
        // arrive.
        const QByteArray pcm = TTenroVoiceFrames::ilbc_DecodeFrames(*m_Decoder, sddata, sddata.size(), pcmlen);
        if (pcm.isEmpty())
            return;
        // The volume is set after the output opened: take the current one.
        out->set_NowWOutValue(out->get_NowWOutValue());
        out->PlayBack(pcm);
    } catch (...) {
        qCWarning(lcShell) << "voice packet of" << sddata.size() << "bytes lost:" << tenro_ErrWhat();
    }
}

// ---- the teachers' lecture rooms ----------------------------------------------------------------

void TQXMLessonDesk::exit_RoomFrc(TTenroFrameInterface *frm)
{
    // The three teacher rooms each have their own forced exit, so the concrete type must be found
    // first. Any other frame leaves by its normal exit_Room. frm must not be null, since the last
    // branch uses it untested.
    if (auto *go = dynamic_cast<TFrameSchoolRoom *>(frm))
        go->exit_Room_Frc();
    else if (auto *cc = dynamic_cast<TFrameCCHSSCLRm *>(frm))
        cc->exit_Room_Frc();
    else if (auto *ic = dynamic_cast<TFrameICHSSCLRm *>(frm))
        ic->exit_Room_Frc();
    else
        frm->exit_Room();
}

bool TQXMLessonDesk::exit_LecturesQry(bool force)
{
    // Each teacher room is asked about separately, and the first refusal ends the walk with false.
    // With no such room open the answer is true without a question.
    for (TTenroFrameInterface *frm : m_Tabs.all_Frames()) {
        auto *go = dynamic_cast<TFrameSchoolRoom *>(frm);
        auto *cc = dynamic_cast<TFrameCCHSSCLRm *>(frm);
        auto *ic = dynamic_cast<TFrameICHSSCLRm *>(frm);
        if (!go && !cc && !ic)
            continue;
        if (!force) {
            // Go rooms may have no recorder, hence the test before is_Recording. The last branch
            // can use ic untested because the check above let through just frames where one of the
            // three is set.
            const bool recording = go   ? go->recorder() && go->recorder()->is_Recording()
                                   : cc ? cc->Rec.is_inrecing
                                        : ic->Rec.is_Recording();
            TKZBoxAsk a;
            a.kind = TKZBoxAsk::kMain;
            a.text = tenroText(recording ? "MSG_CTVCD_NT2" : "MSG_CTVCD_NT3");
            a.title = a.text;
            a.showTime = 20;
            // Anything but 1 means that the user stays.
            if (m_Boxes.ask(a) != 1)
                return false;
        }
        // Of the three kinds, the Go room alone is told to leave here; for the others this loop
        // does no more than ask.
        if (go)
            go->exit_Room_Frc2();
    }
    return true;
}

// ---- what the Go lecture rooms ask --------------------------------------------------------------

QString TQXMLessonDesk::get_ChatLine(const QString &usid, const QString &msg, bool plain)
{
    // A plain line leaves out the sender, so usid counts just in the other case.
    return plain ? m_Chat.plain(msg) : m_Chat.line(usid, msg, 0);
}

QString TQXMLessonDesk::get_ChatLine(const QString &usid, int32_t msgid, bool plain)
{
    return plain ? m_Chat.plain(msgid) : m_Chat.line(usid, msgid, 0);
}

TACMWaveOut *TQXMLessonDesk::voice_Out()
{
    // The same player that play_SclVoice feeds, so what a room changes on it affects the incoming
    // lecture voice.
    return m_Sound.voice_Player(true);
}

std::unique_ptr<TACMWaveIn> TQXMLessonDesk::crt_WaveIn(QObject *parent)
{
    // The voice environment comes from the sound service, since this desk does not implement
    // IVoiceEnv.
    return std::make_unique<TACMWaveIn>(tenroCtx().AUDIO, m_Sound.voice_Env(), parent);
}

std::unique_ptr<IVoiceCodec> TQXMLessonDesk::crt_VoiceCodec()
{
    // A new codec for each caller, kept apart from m_Decoder, whose state belongs to the incoming
    // stream. Null when it does not start.
    auto c = std::make_unique<TIlbcVoiceCodec>();
    if (!c->ilbc_init())
        return nullptr;
    return c;
}

void TQXMLessonDesk::send_Voice(int32_t rmid, const QByteArray &coded)
{
    m_Sound.send_Voice(rmid, coded);
}

void TQXMLessonDesk::send_UdpHello()
{
    m_Sound.send_UdpHello();
}

void TQXMLessonDesk::send_RecvByUdp(int32_t rmid, bool udp)
{
    m_Sound.send_RecvMode(rmid, udp);
}

void TQXMLessonDesk::ask_YesNo(QWidget *, const QString &text, std::function<void(bool)> answer)
{
    // From the event loop, never inside the click that asked; unanswered, the box says no.
    QMetaObject::invokeMethod(
        this,
        [boxes = &m_Boxes, text, answer = std::move(answer)] {
            TKZBoxAsk a;
            a.kind = TKZBoxAsk::kMain;
            a.title = tenroText("CAP_SYSTIPSHEAD");
            a.text = text;
            a.showTime = 20;
            answer(boxes->ask(a) == 1);
        },
        Qt::QueuedConnection);
}

void TQXMLessonDesk::ask_Choice(QWidget *, const QString &text, const QString &okcap, const QString &clscap,
                                int seconds, std::function<void(bool)> answer)
{
    // From the event loop, never inside the click that asked.
    QMetaObject::invokeMethod(
        this,
        [boxes = &m_Boxes, text, okcap, clscap, seconds, answer = std::move(answer)] {
            answer(boxes->ask_Sure(text, okcap, clscap, seconds) == 1);
        },
        Qt::QueuedConnection);
}

QString TQXMLessonDesk::choose_OpenFile(QWidget *parent, const QString &filter, const QString &dir)
{
    // An empty dir opens the Go folder. choose_SaveFile has no such fallback and passes dir on as
    // it is.
    return QFileDialog::getOpenFileName(parent, QString(), dir.isEmpty() ? m_Settings.go_Folder() : dir,
                                        TTenroUtils::get_QtFileFilter(filter));
}

QString TQXMLessonDesk::choose_SaveFile(QWidget *parent, const QString &filter, const QString &dir)
{
    return QFileDialog::getSaveFileName(parent, QString(), dir, TTenroUtils::get_QtFileFilter(filter));
}

QString TQXMLessonDesk::ask_Text(QWidget *, const QString &caption)
{
    QPointer<TDlgStrInput> dlg = new TDlgStrInput();
    dlg->setWindowTitle(caption);
    const int r = m_Boxes.run_Centered(dlg, true);
    // The text is read before deleteLater and just for result 1. Blanks at both ends go, so "  abc
    // " gives "abc", and an input of blanks alone looks the same to the caller as a cancelled box.
    const QString text = dlg && r == 1 && dlg->Edt_Str ? dlg->Edt_Str->text().trimmed() : QString();
    if (dlg)
        dlg->deleteLater();
    return text;
}

void TQXMLessonDesk::show_Note(QWidget *, const QString &text, std::function<void()> closed)
{
    // The answer itself is ignored: closed runs whichever way the box ends. It may be empty, hence
    // the test.
    m_Boxes.ask_Query(tenroText("CAP_SYSTIPSHEAD"), text, [closed](bool) {
        if (closed)
            closed();
    });
}

void TQXMLessonDesk::open_Folder(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString TQXMLessonDesk::prog_Dir()
{
    return m_Settings.root_Path();
}

bool TQXMLessonDesk::show_ServerSgfDlg(int32_t rmid)
{
    IGoSvSgfDlg *d = m_Records.go_SvSgfDlg();
    if (!d)
        return false;
    // Set at each call, before showing, so a dialog that is already open moves to the new room.
    // False means that there is no dialog to show.
    d->set_RoomID(rmid);
    m_Boxes.show_Centered(d);
    return true;
}

void TQXMLessonDesk::set_StudyDlgOfRoom(int32_t rmid, bool dgmtorm)
{
    // The Go dialog is entry 0 of the shared study register.
    auto *dlg = dynamic_cast<TDialogGameLookOn *>(m_Records.study_Dlg(0));
    // A study window opened for another room keeps its rights; without one there is nothing to
    // set.
    if (!dlg || dlg->room_num != rmid)
        return;
    dlg->Is_CanDgmToRm = dgmtorm;
    // Saving is switched on whatever dgmtorm says; that flag governs just the sending of diagrams
    // to the room.
    dlg->set_CanSaveSGF(true);
}

QWidget *TQXMLessonDesk::show_ServerSgfUnList()
{
    return m_Records.show_GoMaterial(true);
}
