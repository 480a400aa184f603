/*
 * Registers one object as the receiver of chess contest requests and answers them from the contest
 * zone, the full-screen contest windows and the main window. The constructor enters the object in
 * two shared target tables and the destructor takes it out again. Rooms are looked up by room
 * number through the form's CtGmDlg_List and games through its frame_area; either may be absent,
 * so the lookups have a fallback. A contest room is first created and listed, and shown by a
 * separate call. Boxes are queued to the event loop, so the caller goes on before the box opens
 * and gets an answer through its callback.
 */
#include "CQXMForm_IChsCnt.h"

#include "CQXMForm.h"
#include "CShellLog.h"

#include "CDlgCtGmFullScrIC.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"
#include "CFmICQXCntGmRm.h"
#include "CFmQXArea.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntZoneCore.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "IDialogHub.h"
#include "CTenroUserOBJ.h"

#include <QPointer>

namespace qxmform_ichscnt {
// One number serves both as the slot in cntgm_wait and as the kind given to the guess dialog, so a
// change here moves both.
constexpr int IC_KIND = 2;

// Boxes run from the event loop, never inside the message that asked them.
void cnt_AskLater(TQXMForm *f, std::function<void()> fn)
{
    // The form is the context object, so Qt drops a call that is still queued when the form is
    // destroyed. The function runs after the caller has returned, so it must capture its data by
    // value.
    QMetaObject::invokeMethod(f, std::move(fn), Qt::QueuedConnection);
}
} // namespace qxmform_ichscnt

TQXMFormIChsCnt::TQXMFormIChsCnt(TQXMForm *form) : m_Form(form)
{
    TKZGnrlTargets &t = gnrlTargets();
    // The wait slot is taken only when it is free: an object already registered there stays. The
    // cnt_wnd entry below is overwritten in any case.
    if (!t.cntgm_wait[qxmform_ichscnt::IC_KIND])
        t.cntgm_wait[qxmform_ichscnt::IC_KIND] = this;
    ichsWndTargets().cnt_wnd = this;
}

TQXMFormIChsCnt::~TQXMFormIChsCnt()
{
    TKZGnrlTargets &t = gnrlTargets();
    // An entry is cleared only while it still points here. Clearing it blindly would unregister
    // another object that holds the slot.
    if (t.cntgm_wait[qxmform_ichscnt::IC_KIND] == this)
        t.cntgm_wait[qxmform_ichscnt::IC_KIND] = nullptr;
    if (ichsWndTargets().cnt_wnd == this)
        ichsWndTargets().cnt_wnd = nullptr;
}

void TQXMFormIChsCnt::dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                          const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                          const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm,
                                          bool isneedag, const QStringList &uslist)
{
    // A plain relay to the chess handler; the message is dropped when no handler exists.
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dRec_QXGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                               dwsdct, iaaddgm, isneedag, uslist);
}

// ---- the zone

TICCntGmLook TQXMFormIChsCnt::look_CntGame(const QString &gmid)
{
    // With no zone or an unknown game the result goes back as constructed, so callers should look
    // at gmFound before the other fields.
    TICCntGmLook l;
    if (!m_Form->frame_area)
        return l;
    TKZQXCntZoneCore &z = m_Form->frame_area->core();
    const TKZQXGameInfo *gm = z.get_GameInfo(gmid);
    if (!gm)
        return l;
    l.gmFound = true;
    l.gmTypeFullScr = gm->is_GmCtType_FullScreen();
    // The contest's own full-screen flag is copied only for a contest marked qxcnt_IsCsmCnt. For
    // another contest both fields stay as constructed, even if its qxcnt_isfullscreen is set;
    // gmTypeFullScr is filled independently of that.
    if (const TKZQXContestInfo *ct = z.get_ContestInfo(gm->qxgm_cntseqid); ct && ct->qxcnt_IsCsmCnt) {
        l.cntIsCsm = true;
        l.cntFullScr = ct->qxcnt_isfullscreen;
    }
    return l;
}

QString TQXMFormIChsCnt::get_CntGmInfo(const QString &gmid)
{
    const TKZQXGameInfo *gm = m_Form->frame_area ? m_Form->frame_area->core().get_GameInfo(gmid) : nullptr;
    // A game the zone does not know still gets a text, built from its id alone.
    if (!gm)
        return TKZQXGameInfo::get_GmShowStr(gmid);
    // The zone gives out a const pointer, so the text is asked of a local copy and not of the
    // zone's own game.
    TKZQXGameInfo copy(*gm);
    return copy.get_GmCntInfo();
}

QString TQXMFormIChsCnt::get_CntGmStdOffNote(const QString &gmid, bool isaddgm)
{
    const TKZQXGameInfo *gm = m_Form->frame_area ? m_Form->frame_area->core().get_GameInfo(gmid) : nullptr;
    // Unlike get_CntGmInfo, an unknown game gives an empty note here and no text made from the id.
    if (!gm)
        return QString();
    TKZQXGameInfo copy(*gm);
    return copy.get_GmStdOff_OpeShowStr(isaddgm);
}

QString TQXMFormIChsCnt::doMsg_CntGmOver(int32_t chstype, const QString &cntid, const QString &gmid, bool iswin,
                                         bool isstdoff)
{
    // The zone shows its own notice.
    if (m_Form->frame_area)
        m_Form->frame_area->core().doMsg_CntGmOver(chstype, cntid, gmid, iswin, isstdoff);
    // The result is empty with or without a zone, so the caller has no text of its own to show.
    return QString();
}

void TQXMFormIChsCnt::rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid)
{
    if (m_Form->frame_area)
        m_Form->frame_area->core().rec_SelfDBScrCntOver(cntid, gmid);
}

bool TQXMFormIChsCnt::is_SelfCntMng()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me && me->ustype_CanMnyQXCntRm();
}

bool TQXMFormIChsCnt::is_UserCntMng(const QString &usid)
{
    // An empty id is not looked up and counts as no manager, as does a user the form cannot find.
    const TTenroUserInfo *us = usid.isEmpty() ? nullptr : m_Form->get_UserInfo_InAll(usid);
    return us && us->ustype_CanMnyQXCntRm();
}

void TQXMFormIChsCnt::cancel_GmReady_IC()
{
    m_Form->cancel_GmReady_IC();
}

// ---- rooms and windows

TDlgCtGmFullScrIC *TQXMFormIChsCnt::get_ICFullScrDlg(int32_t rmid) const
{
    TDlgCtGmFullScrInterface *d = m_Form->CtGmDlg_List ? m_Form->CtGmDlg_List->get_OneDlg(rmid) : nullptr;
    // The cast gives null both for a room without a window and for a window of another kind. The
    // other methods here take null to mean that the room has no chess full-screen window.
    return qobject_cast<TDlgCtGmFullScrIC *>(d);
}

IRoomFrame *TQXMFormIChsCnt::get_ICFullScrRoom(int32_t rmid)
{
    TDlgCtGmFullScrIC *d = get_ICFullScrDlg(rmid);
    return d ? d->get_CntRoom() : nullptr;
}

IRoomFrame *TQXMFormIChsCnt::crt_ICFullScrRoom(int32_t rmid, const QString &gmid)
{
    if (!m_Form->CtGmDlg_List)
        return nullptr;
    auto *dlg = new TDlgCtGmFullScrIC(m_Form, this, m_Form, m_Form->RES_MIX.get());
    // The room number and game id are set before the window joins the list, since the list is
    // later searched by room number.
    dlg->set_RoomNum(rmid);
    dlg->set_RoomCtGmId(gmid);
    // A negative result means the list did not take the window, so it still belongs to this method
    // and is deleted here. After a successful add it is left alone.
    if (m_Form->CtGmDlg_List->add_Dlg(dlg) < 0) {
        delete dlg;
        return nullptr;
    }
    // The user's own entry is put into the new room at once. The window is still hidden at this
    // point; show_ICFullScrDlg brings it up.
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        dlg->get_CntRoom()->add_user(*me, true);
    return dlg->get_CntRoom();
}

void TQXMFormIChsCnt::show_ICFullScrDlg(int32_t rmid)
{
    if (TDlgCtGmFullScrIC *d = get_ICFullScrDlg(rmid)) {
        // The title is brought up to date before the window appears, so an old prefix is not seen.
        d->upd_AllDlgTitle(m_Form->get_AppTitlePreStr());
        d->show();
    }
}

IRoomFrame *TQXMFormIChsCnt::crt_ICCntRoomTab(int32_t rmid, const QString &caption)
{
    return m_Form->open_RoomTab(TRoomKind::CntGmIC, rmid, caption, 2);
}

void TQXMFormIChsCnt::post_CloseRoom_IC(int32_t rmid, bool sendExit)
{
    // The flag only selects the message; the room number travels in both of its parameters. The
    // room is closed by the handler of that message, not by this call.
    m_Form->send_WndMessage(sendExit ? TQXMForm::WM_CLOSEROOM : TQXMForm::WM_CLOSEROOM_NS, rmid, rmid);
}

QList<IRoomFrame *> TQXMFormIChsCnt::get_ICFullScrRooms()
{
    QList<IRoomFrame *> l;
    // Windows of other games in the list and windows without a room are left out, so callers get
    // no null entries.
    if (m_Form->CtGmDlg_List)
        for (TDlgCtGmFullScrInterface *d : m_Form->CtGmDlg_List->get_AllDlgs())
            if (auto *ic = qobject_cast<TDlgCtGmFullScrIC *>(d); ic && ic->get_CntRoom())
                l << ic->get_CntRoom();
    return l;
}

// ---- boxes over the room's window

void TQXMFormIChsCnt::ask_CntBox(int32_t rmid, const QString &title, const QString &text,
                                 std::function<void(bool)> done)
{
    // Without a full-screen window the question goes to the main window. That path queues the box
    // as well, so the callback comes later in both cases.
    if (!get_ICFullScrDlg(rmid)) {
        m_Form->ask_Query_IC(title, text, std::move(done));
        return;
    }
    qxmform_ichscnt::cnt_AskLater(m_Form, [this, rmid, title, text, done] {
        // The window is looked up again when the queued call runs, because it may have been closed
        // since the question was asked.
        QPointer<TDlgCtGmFullScrIC> d = get_ICFullScrDlg(rmid);
        // A missing window counts as result 2, and only 1 is a yes. The callback therefore still
        // runs, with false, when the window has gone.
        const int r = d ? d->showModelDlg_InCenter(title, text) : 2;
        done(r == 1);
    });
}

void TQXMFormIChsCnt::show_CntRuleNote(int32_t rmid, const QString &text)
{
    // The setting is not read before the note is shown, so a caller that wants to respect it has
    // to check it first.
    qxmform_ichscnt::cnt_AskLater(m_Form, [this, rmid, text] {
        const QString title = tenroText("CGR_NOTE_CAP"), mark = tenroText("MSG_CGMRULESEQ_SNT");
        bool notRemind = false;
        if (TDlgCtGmFullScrIC *d = get_ICFullScrDlg(rmid)) {
            d->showModelDlg_InCenter(title, text, mark, 30, notRemind);
        } else {
            TKZBoxAsk a;
            a.kind = TKZBoxAsk::kNotRemind;
            a.title = title;
            a.text = text;
            a.onlyOk = true;
            a.showTime = 30;
            a.notRemindCaption = mark;
            tenro_AskBox(a);
            notRemind = a.notRemind;
        }
        TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
        // The setting means "show the note", the opposite of the tick, so being equal means that
        // it must change. With the setting true and the box ticked it becomes false and is saved;
        // with the setting true and no tick nothing is written.
        if (st && st->INFO_SYS_CGRuNtDlg_IC == notRemind) {
            st->INFO_SYS_CGRuNtDlg_IC = !notRemind;
            st->saveSettingInfo();
        }
    });
}

void TQXMFormIChsCnt::ask_CntGuess(int32_t rmid, bool isfst, std::function<void(int32_t)> done)
{
    qxmform_ichscnt::cnt_AskLater(m_Form, [this, rmid, isfst, done] {
        // The guess box opens over the room's window if that still exists when the call runs, and
        // otherwise as a box of its own. The callback gets the index from whichever box ran.
        QPointer<TDlgCtGmFullScrIC> d = get_ICFullScrDlg(rmid);
        const int idx = d ? d->show_GuessFstDlg(qxmform_ichscnt::IC_KIND, isfst)
                          : TDlgQXCntGuessFst::ask_Guess(qxmform_ichscnt::IC_KIND, isfst);
        done(idx);
    });
}

void TQXMFormIChsCnt::restore_CntFullScr(int32_t rmid, bool full)
{
    // A room without a full-screen window is ignored; otherwise the flag chooses between full
    // screen and normal size.
    if (TDlgCtGmFullScrIC *d = get_ICFullScrDlg(rmid))
        full ? d->reStore_DlgFullScreen() : d->reStore_DlgNorm();
}

bool TQXMFormIChsCnt::has_CntFullScr(int32_t rmid)
{
    return get_ICFullScrDlg(rmid) != nullptr;
}
