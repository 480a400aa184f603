// The teacher's lesson recording: the board's actions at their time marks, written as a .cgd
// file in the program folder's "self" folder.
#include "CFrameCCHSSCLRm.h"
#include "CTenroUserDirs.h"

#include "CCChessLog.h"
#include "CKZCCSCLMng.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroRecdUtils.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "ICChsSclRoomHost.h"
#include "ICChsPlayRoomHost.h"
#include "dlgfrms/CDlgStrInput.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace frameccschsclrm_rec {

QList<TRecdPiece> rec_Pieces(const KZCCStoneList &l)
{
    QList<TRecdPiece> out;
    for (const CSCCStone &s : l)
        out.append({s.c_pos.x(), s.c_pos.y(), s.c_col, s.c_type});
    return out;
}

QList<TRecdMark> rec_Marks(const QList<KZCC_MARK> &l)
{
    QList<TRecdMark> out;
    for (const KZCC_MARK &m : l)
        out.append({m.mk_val, m.mk_pos.x(), m.mk_pos.y()});
    return out;
}

QList<TRecdMove> rec_Moves(const KZCCMovPsList &l)
{
    QList<TRecdMove> out;
    for (const CSCCMovPs &m : l)
        out.append({m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y()});
    return out;
}

} // namespace frameccschsclrm_rec

using namespace frameccschsclrm_rec;
using R = TTenroRecdUtils;

void TFrameCCHSSCLRm::crt_RecControls()
{
    auto *row = new QHBoxLayout;
    Btn_StartRec = new QPushButton(tenroText("CAP_STARTREC"), this);
    Btn_PauseRec = new QPushButton(tenroText("CAP_PAUSEREC"), this);
    Btn_StopRec = new QPushButton(tenroText("CAP_STOPREC"), this);
    Btn_StartRec->setObjectName(QStringLiteral("Btn_StartRec"));
    Btn_PauseRec->setObjectName(QStringLiteral("Btn_PauseRec"));
    Btn_StopRec->setObjectName(QStringLiteral("Btn_StopRec"));
    ShpLabel_RecTime = TTenroDrawUtil::crt_RecClockLabel(this);
    for (QWidget *w : {static_cast<QWidget *>(Btn_StartRec), static_cast<QWidget *>(Btn_PauseRec),
                       static_cast<QWidget *>(Btn_StopRec), static_cast<QWidget *>(ShpLabel_RecTime)})
        row->addWidget(w);
    row->addStretch(1);
    Lay_Left->addLayout(row);
    Timer_Rec = new QTimer(this);
    // The interval paces the calls to Rec.tick(); the time that is shown comes from Rec.tm_mark,
    // not from counting these timeouts.
    Timer_Rec->setInterval(100);
    connect(Timer_Rec, &QTimer::timeout, this, [this] { Timer_RecTimer(); });
    connect(Btn_StartRec, &QPushButton::clicked, this, [this] { do_StartRec(); });
    connect(Btn_PauseRec, &QPushButton::clicked, this, [this] { do_PauseRec(true); });
    // The lambda drops the bool that clicked carries. Connected directly, that false would arrive
    // as keep 0, which do_StopRec takes as "throw a short recording away".
    connect(Btn_StopRec, &QPushButton::clicked, this, [this] { do_StopRec(); });
    set_RecButtons();
}

// Derives the buttons from Rec and Rec_Kept, so it must run after each change of either. When idle
// with sound on and the right to upload, start is open; while recording, pause and stop are; after
// a failed write, stop alone.
void TFrameCCHSSCLRm::set_RecButtons()
{
    // Only a teacher with the right to upload Chinese-chess lessons records them.
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    const bool unsaved = !Rec.is_inrecing && Rec_Kept.is_Kept();
    Btn_StartRec->setEnabled(!Rec.is_inrecing && !unsaved && Rm_IsSound && me && me->can_UpLoad_CC());
    Btn_PauseRec->setEnabled(Rec.is_inrecing);
    // A lesson whose file could not be written is saved elsewhere through the stop button.
    Btn_StopRec->setEnabled(Rec.is_inrecing || unsaved);
    ShpLabel_RecTime->setVisible(Rec.is_inrecing);
}

void TFrameCCHSSCLRm::set_IsSound(bool issound)
{
    // The base goes first because it stores Rm_IsSound, which set_RecButtons reads. Turning the
    // sound off closes the microphone but does not end a running recording: the board's actions go
    // on being taken.
    TFrameCCHSSclRoomBase::set_IsSound(issound);
    set_RecButtons();
}

// A recording needs the teacher's voice even while a pupil holds the microphone, so the base's
// condition is widened here. The base tests the holder again before it sends anything to the room.
bool TFrameCCHSSCLRm::wants_Capture() const
{
    return TFrameCCHSSclRoomBase::wants_Capture() || (Rm_IsSound && Rec.is_inrecing);
}

void TFrameCCHSSCLRm::on_Coded(const QByteArray &coded)
{
    // one note when the buffer is full; the lesson goes on without more sound
    const bool full = Rec.sound_Full;
    if (!Rec.add_Sound(coded) && !full)
        add_RmNote(tenroText("MSG_RECSOUNDFULL"));
}

// Takes a picture of the board as it stands, which becomes the first action of the recording. That
// is why a recording can begin in the middle of a lesson, with a record loaded and some moves
// already played.
QByteArray TFrameCCHSSCLRm::ini_Action() const
{
    const TKZCCSCLMng &m = *Mng_Scl;
    // A set-up still in progress has its pieces and marks on the board, not yet in the record;
    // a replay rebuilds a set-up from these two lists, so they are the board's then.
    const bool adding = m.Mng_Mode == SCLMD_CBADD;
    const KZCCStoneList &pieces = adding ? m.the_board->add_stones : m.Manul_Chs->add_stones;
    const QList<KZCC_MARK> &marks = adding ? m.Add_Marks : m.Manul_Chs->add_marks;
    // During a set-up Add_Marks goes in twice, once as the set-up's marks and once as the last
    // list; otherwise the first of the two comes from the record.
    return R::crtMB_CC_INI(m.Mng_Mode, m.Manul_Chs->qipu_cont, m.Index_QPStep, rec_Pieces(pieces), rec_Marks(marks),
                           rec_Moves(m.Ply_AddMoves), rec_Moves(m.St_AddMoves), rec_Marks(m.Add_Marks));
}

// Runs in two passes. Without a name it opens the dialog and returns false, and the dialog's end
// calls it again with the name. So false means "not started by this call", not that something
// failed.
bool TFrameCCHSSCLRm::do_StartRec(const QString &name)
{
    // Tested in the second pass too, since another recording may have begun while the dialog was
    // open. A lesson still waiting to be written also blocks the start, or its bytes could be
    // replaced.
    if (Rec.is_inrecing || Rec_Kept.is_Kept())
        return false;
    if (name.isEmpty()) {
        // the name comes back through the dialog's end; the event loop goes on meanwhile
        auto *dlg = new TDlgStrInput();
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TFrameCCHSSCLRm> self(this);
        connect(dlg, &QDialog::finished, this, [self, dlg](int r) {
            if (self && r == 1 && !dlg->str_ipt.isEmpty())
                self->do_StartRec(dlg->str_ipt);
        });
        dlg->open();
        return false;
    }
    const QString clean = TKZCCLessonRec::clean_Name(name);
    // A name that is not empty can still have nothing left after cleaning.
    if (clean.isEmpty())
        return false;
    const QString dir = Rec_Folder.isEmpty() ? R::get_RecdFolder(TTenroUserDirs::data()) : Rec_Folder;
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(clean + QLatin1Char('.') + R::get_RecdFileExt(R::RECD_CCHESS));
    if (QFileInfo::exists(path)) {
        // Never over another recording: the teacher may open the folder and pick another name.
        ask_OpenFolder(tenroText("QP_VDSVMSG3").replace(QLatin1String("%1%"), clean), dir);
        return false;
    }
    // The path is fixed now, but the file is written when do_StopRec runs.
    str_sv_fname = path;
    Rec.start(ini_Action());
    TTenroDrawUtil::set_RecClockMark(ShpLabel_RecTime, 0);
    Timer_Rec->start();
    set_RecButtons();
    // Must follow Rec.start(), because wants_Capture reads Rec.is_inrecing. This is what opens the
    // microphone when the teacher is not its holder.
    upd_Capture();
    return true;
}

void TFrameCCHSSCLRm::ask_OpenFolder(const QString &text, const QString &dir)
{
    if (!SclHost) {
        if (Host)
            Host->Show_KZFMsgDlg(text);
        return;
    }
    // The answer comes later, so the callback holds the host and the folder and not this frame,
    // which may be closed by then.
    ICChsSclRoomHost *h = SclHost;
    SclHost->ask_Choice(text, tenroText("QP_OPDIR"), tenroText("CAP_CLOSE"), 20, [h, dir](bool open) {
        if (open)
            h->open_Folder(dir);
    });
}

void TFrameCCHSSCLRm::do_PauseRec(bool on)
{
    // A second click during a pause changes nothing, and a notice that closes after the recording
    // has ended finds is_inrecing false and leaves.
    if (!Rec.is_inrecing || Rec.is_inpause == on)
        return;
    Rec.set_Pause(on);
    if (!on) {
        Timer_Rec->start();
        return;
    }
    Timer_Rec->stop();
    // The pause lasts as long as its notice, which closes itself after 20 seconds.
    if (SclHost) {
        QPointer<TFrameCCHSSCLRm> self(this);
        SclHost->show_Note(tenroText("MSG_RECPAUSENOTE"), 20, [self] {
            if (self)
                self->do_PauseRec(false);
        });
    }
}

void TFrameCCHSSCLRm::Timer_RecTimer()
{
    const bool stop = Rec.tick();
    // The label gets the last mark before a stop, and keep 1 below ends the recording without the
    // question about short ones.
    TTenroDrawUtil::set_RecClockMark(ShpLabel_RecTime, Rec.tm_mark);
    if (stop)
        do_StopRec(1);
}

// Returns true when a file was written. The value of keep matters just below MIN_KEEP: negative
// asks, 0 discards, positive keeps. From MIN_KEEP on the recording is kept whatever keep says.
bool TFrameCCHSSCLRm::do_StopRec(int keep)
{
    if (!Rec.is_inrecing)
        return Rec_Kept.is_Kept() && save_RecElsewhere(QString());
    bool keepIt = true;
    if (Rec.tm_mark < TKZCCLessonRec::MIN_KEEP) {
        if (keep < 0) {
            // "yes" throws the short recording away; "no", also when the 30 seconds run out,
            // goes on recording. The answer comes later: the recording may have ended meanwhile.
            if (SclHost) {
                QPointer<TFrameCCHSSCLRm> self(this);
                SclHost->ask_Choice(tenroText("MSG_CTVCD_NT1").replace(QLatin1String("%1%"), QStringLiteral("8")),
                                    tenroText("CAP_STPUS_YES"), tenroText("CAP_STPUS_NO"), 30, [self](bool away) {
                                        if (self && away && self->Rec.is_inrecing)
                                            self->do_StopRec(0);
                                    });
            }
            return false;
        }
        keepIt = keep > 0;
    }
    Timer_Rec->stop();
    bool written = false;
    QString err;
    if (keepIt) {
        // Rec_Kept takes the bytes before Rec.clear() below empties the recording, so a failed
        // write can still be saved from there.
        written = Rec_Kept.keep_AndWrite(str_sv_fname, Rec.file_Bytes(), &err);
        if (written)
            ask_OpenFolder(
                tenroText("QP_VDSVMSG2").replace(QLatin1String("%1%"), QDir::toNativeSeparators(str_sv_fname)),
                QFileInfo(str_sv_fname).absolutePath());
        if (Rec.sound_Full)
            qCInfo(lcCChess) << "lesson recording: the sound stopped at the buffer's bound";
    }
    // The buttons and the capture both read Rec, so it is cleared before they are brought up to
    // date. The save dialog then opens with the microphone already released from the recording.
    Rec.clear();
    set_RecButtons();
    upd_Capture();
    // Nothing is lost: the lesson stays in memory until it is written elsewhere.
    if (keepIt && !written)
        written = save_RecElsewhere(err);
    return written;
}

bool TFrameCCHSSCLRm::save_RecElsewhere(const QString &why)
{
    if (!Rec_Kept.is_Kept())
        return false;
    // The message and the save dialog can let other events run, and the room may close meanwhile.
    // Hence the guarded pointer, tested after each of them, and the hosts copied to locals.
    QPointer<TFrameCCHSSCLRm> self(this);
    ICChsPlayRoomHost *h = Host;
    // The reason is empty when the stop button leads here, and then the save dialog comes without
    // a failure message.
    if (!why.isEmpty() && h)
        h->Show_KZFMsgDlg(TKeptRecdUnit::fail_Text(str_sv_fname, why));
    if (!self || !SclHost)
        return false;
    ICChsSclRoomHost *sh = SclHost;
    const bool written = Rec_Kept.save_Elsewhere(
        [self, sh](const QString &proposed) { return self ? sh->ask_SaveAsPath(self, proposed) : QString(); },
        [self, h](const QString &text) {
            if (self && h)
                h->Show_KZFMsgDlg(text);
        });
    if (!self || !written)
        return false;
    // From here on the path is the one the teacher picked, so the message and the folder offered
    // below match the real file.
    str_sv_fname = Rec_Kept.path();
    set_RecButtons();
    ask_OpenFolder(tenroText("QP_VDSVMSG2").replace(QLatin1String("%1%"), QDir::toNativeSeparators(str_sv_fname)),
                   QFileInfo(str_sv_fname).absolutePath());
    return true;
}

// ---- the handler's recording calls

void TFrameCCHSSCLRm::rmAct_SetMdCBDAdd()
{
    // The time mark is read at the moment of the call, here and in the calls below, so the handler
    // has to report an action when it happens and not afterwards.
    rec_Add(R::crtMB_CC_SETMDCBD(Rec.tm_mark));
}

void TFrameCCHSSCLRm::rmAct_AddOneStone(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    rec_Add(R::crtMB_CC_ADDSTONE(Rec.tm_mark, posx, posy, stcol, sttype));
}

void TFrameCCHSSCLRm::rmAct_AddMark(int32_t posx, int32_t posy, const QString &admk)
{
    rec_Add(R::crtMB_CC_ADDMARK(Rec.tm_mark, posx, posy, admk));
}

void TFrameCCHSSCLRm::rmAct_SetMdCBDPlay()
{
    rec_Add(R::crtMB_CC_SETCBDPLAY(Rec.tm_mark));
}

void TFrameCCHSSCLRm::rmAct_PlayStep(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    // The squares go in as source, then destination, the same order rec_Moves uses for the moves
    // in the opening picture.
    rec_Add(R::crtMB_CC_PYSTEP(Rec.tm_mark, srcx, srcy, dstx, dsty));
}
