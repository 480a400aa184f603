/*
 * Links contest games of kind 2 to the chess desk. A waiting-room notice enters through the
 * general targets and goes on to the chess handler, which can then look up the game and have its
 * room made on a tab or in a full-screen window. Game and contest facts are read from the contest
 * zone, and each such call copes with the zone being absent. Whether a room is full-screen is not
 * stored here: it is decided afresh from the window register by room number. Boxes that belong
 * over a room are queued, so their callbacks arrive after the asking call has returned.
 */
#include "CQXMIChsCnt.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"

#include "CQXMIChsDesk.h"
#include "CShellLog.h"

#include "CDlgCtGmFullScrIC.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"
#include "CFmICQXCntGmRm.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZGnrlMainSnd.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntZoneCore.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "IDialogHub.h"
#include "CTenroUserOBJ.h"

#include <QPointer>

namespace qxmichscnt {
constexpr int IC_KIND = 2;

// Boxes run from the event loop, never inside the message that asked them; one queued when the
// desk goes is dropped.
void cnt_AskLater(QObject *desk, std::function<void()> fn)
{
    // The desk serves as the context object, so Qt drops the queued call once the desk is
    // destroyed. The lambdas passed in capture a raw this of the contest side, which holds only
    // because the desk owns that object and destroys it in its own destructor.
    QMetaObject::invokeMethod(desk, std::move(fn), Qt::QueuedConnection);
}
} // namespace qxmichscnt

TQXMIChsCnt::TQXMIChsCnt(TQXMIChsDesk &desk, TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes,
                         TQXMContests &cnt, TQXMSettings &settings)
    : m_Desk(desk), m_Session(session), m_Tabs(tabs), m_Boxes(boxes), m_Cnt(cnt), m_Settings(settings)
{
    TKZGnrlTargets &t = gnrlTargets();
    // The waiting slot goes to the first comer and is not taken from a holder, while cnt_wnd below
    // is simply overwritten by the newest object.
    if (!t.cntgm_wait[qxmichscnt::IC_KIND])
        t.cntgm_wait[qxmichscnt::IC_KIND] = this;
    ichsWndTargets().cnt_wnd = this;
}

TQXMIChsCnt::~TQXMIChsCnt()
{
    // Each target is cleared only while it still points here, so destroying this object does not
    // unhook another one that has taken the place.
    TKZGnrlTargets &t = gnrlTargets();
    if (t.cntgm_wait[qxmichscnt::IC_KIND] == this)
        t.cntgm_wait[qxmichscnt::IC_KIND] = nullptr;
    if (ichsWndTargets().cnt_wnd == this)
        ichsWndTargets().cnt_wnd = nullptr;
}

void TQXMIChsCnt::dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                      const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                      const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm,
                                      bool isneedag, const QStringList &uslist)
{
    // Without a chess handler the notice is dropped.
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dRec_QXGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                               dwsdct, iaaddgm, isneedag, uslist);
}

// ---- the zone

TICCntGmLook TQXMIChsCnt::look_CntGame(const QString &gmid)
{
    // A missing zone or an unknown game gives the default look with gmFound unset. The contest's
    // full-screen flag is copied only when qxcnt_IsCsmCnt is set, so cntFullScr means something
    // only together with cntIsCsm.
    TICCntGmLook l;
    if (!m_Cnt.zone())
        return l;
    TKZQXCntZoneCore &z = *m_Cnt.zone();
    const TKZQXGameInfo *gm = z.get_GameInfo(gmid);
    if (!gm)
        return l;
    l.gmFound = true;
    l.gmTypeFullScr = gm->is_GmCtType_FullScreen();
    if (const TKZQXContestInfo *ct = z.get_ContestInfo(gm->qxgm_cntseqid); ct && ct->qxcnt_IsCsmCnt) {
        l.cntIsCsm = true;
        l.cntFullScr = ct->qxcnt_isfullscreen;
    }
    return l;
}

QString TQXMIChsCnt::get_CntGmInfo(const QString &gmid)
{
    const TKZQXGameInfo *gm = m_Cnt.zone() ? m_Cnt.zone()->get_GameInfo(gmid) : nullptr;
    // An unknown game still gets a text, built from its id alone.
    if (!gm)
        return TKZQXGameInfo::get_GmShowStr(gmid);
    TKZQXGameInfo copy(*gm);
    return copy.get_GmCntInfo();
}

QString TQXMIChsCnt::get_CntGmStdOffNote(const QString &gmid, bool isaddgm)
{
    const TKZQXGameInfo *gm = m_Cnt.zone() ? m_Cnt.zone()->get_GameInfo(gmid) : nullptr;
    if (!gm)
        return QString();
    TKZQXGameInfo copy(*gm);
    return copy.get_GmStdOff_OpeShowStr(isaddgm);
}

QString TQXMIChsCnt::doMsg_CntGmOver(int32_t chstype, const QString &cntid, const QString &gmid, bool iswin,
                                     bool isstdoff)
{
    // The zone shows its own notice.
    if (TKZQXCntZoneCore *z = m_Cnt.zone())
        z->doMsg_CntGmOver(chstype, cntid, gmid, iswin, isstdoff);
    return QString();
}

void TQXMIChsCnt::rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid)
{
    if (TKZQXCntZoneCore *z = m_Cnt.zone())
        z->rec_SelfDBScrCntOver(cntid, gmid);
}

bool TQXMIChsCnt::is_SelfCntMng()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me && me->ustype_CanMnyQXCntRm();
}

bool TQXMIChsCnt::is_UserCntMng(const QString &usid)
{
    // An empty id is not looked up, and a user the session does not know counts as no manager.
    const TTenroUserInfo *us = usid.isEmpty() ? nullptr : m_Session.any_User(usid);
    return us && us->ustype_CanMnyQXCntRm();
}

void TQXMIChsCnt::dts_QXCTGM_JdgResult(int32_t rmid, int32_t judgement)
{
    TKZGnrlMainSnd::dts_QXCTGM_JdgResult(rmid, judgement);
}

void TQXMIChsCnt::cancel_GmReady_IC()
{
    m_Desk.cancel_GmReady_IC();
}

// ---- rooms and windows

TDlgCtGmFullScrIC *TQXMIChsCnt::get_ICFullScrDlg(int32_t rmid) const
{
    // The cast also filters by game: a register without that room and a window of another game's
    // class both end as null, so callers need just one check.
    TKZGmFullScrDlgMng *dlgs = m_Cnt.fullScr_Dlgs();
    TDlgCtGmFullScrInterface *d = dlgs ? dlgs->get_OneDlg(rmid) : nullptr;
    return qobject_cast<TDlgCtGmFullScrIC *>(d);
}

IRoomFrame *TQXMIChsCnt::get_ICFullScrRoom(int32_t rmid)
{
    TDlgCtGmFullScrIC *d = get_ICFullScrDlg(rmid);
    return d ? d->get_CntRoom() : nullptr;
}

IRoomFrame *TQXMIChsCnt::crt_ICFullScrRoom(int32_t rmid, const QString &gmid)
{
    TKZGmFullScrDlgMng *dlgs = m_Cnt.fullScr_Dlgs();
    if (!dlgs)
        return nullptr;
    // The room number and game id are set before add_Dlg, so the register receives a window that
    // already carries them.
    auto *dlg = new TDlgCtGmFullScrIC(&m_Desk, this, &m_Desk, m_Settings.res());
    dlg->set_RoomNum(rmid);
    dlg->set_RoomCtGmId(gmid);
    // A negative result means the register did not take the window, so it is still ours to delete.
    // After success it must not be deleted here.
    if (dlgs->add_Dlg(dlg) < 0) {
        delete dlg;
        return nullptr;
    }
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        dlg->get_CntRoom()->add_user(*me, true);
    return dlg->get_CntRoom();
}

void TQXMIChsCnt::show_ICFullScrDlg(int32_t rmid)
{
    if (TDlgCtGmFullScrIC *d = get_ICFullScrDlg(rmid)) {
        d->upd_AllDlgTitle(m_Tabs.title_Prefix());
        d->show();
    }
}

IRoomFrame *TQXMIChsCnt::crt_ICCntRoomTab(int32_t rmid, const QString &caption)
{
    return m_Tabs.open_Tab(TRoomKind::CntGmIC, rmid, caption, 2);
}

void TQXMIChsCnt::post_CloseRoom_IC(int32_t rmid, bool sendExit)
{
    if (sendExit)
        m_Tabs.post_Close(rmid);
    else
        m_Tabs.post_CloseNoExit(rmid);
}

QList<IRoomFrame *> TQXMIChsCnt::get_ICFullScrRooms()
{
    // Windows of other games and windows without a room are left out, so the list holds no null
    // entries.
    QList<IRoomFrame *> l;
    if (TKZGmFullScrDlgMng *dlgs = m_Cnt.fullScr_Dlgs())
        for (TDlgCtGmFullScrInterface *d : dlgs->get_AllDlgs())
            if (auto *ic = qobject_cast<TDlgCtGmFullScrIC *>(d); ic && ic->get_CntRoom())
                l << ic->get_CntRoom();
    return l;
}

// ---- boxes over the room's window

void TQXMIChsCnt::ask_CntBox(int32_t rmid, const QString &title, const QString &text, std::function<void(bool)> done)
{
    if (!get_ICFullScrDlg(rmid)) {
        m_Boxes.ask_Query(title, text, std::move(done));
        return;
    }
    // Everything is captured by value because the asking call has returned by the time this runs.
    // The box closer is taken now, at the time of asking; if it reports gone when the turn comes,
    // no box is shown and done is not called.
    qxmichscnt::cnt_AskLater(&m_Desk, [this, rmid, title, text, done, c = tenro_TakeBoxCloser()] {
        if (c.gone())
            return;
        // Looked up again, since the window may have closed while the call was queued. In that
        // case r becomes 2, and done receives false because only 1 counts as yes.
        QPointer<TDlgCtGmFullScrIC> d = get_ICFullScrDlg(rmid);
        tenro_ArmBoxCloser(c);
        const int r = d ? d->showModelDlg_InCenter(title, text) : 2;
        tenro_TakeBoxCloser();
        done(r == 1);
    });
}

void TQXMIChsCnt::show_CntRuleNote(int32_t rmid, const QString &text)
{
    qxmichscnt::cnt_AskLater(&m_Desk, [this, rmid, text] {
        const QString title = tenroText("CGR_NOTE_CAP"), mark = tenroText("MSG_CGMRULESEQ_SNT");
        // The mark turns the rule-note boxes off.
        auto take = [](bool notRemind) {
            // The setting is the inverse of the mark and is saved only on a change. With the
            // setting true, a set mark matches it, so it flips to false and is saved; an unset
            // mark leaves it alone.
            TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
            if (st && st->INFO_SYS_CGRuNtDlg_IC == notRemind) {
                st->INFO_SYS_CGRuNtDlg_IC = !notRemind;
                st->saveSettingInfo();
            }
        };
        // It comes with the opponent's move: over the room's side panel, the board stays the
        // player's while his clock runs.
        if (TDlgCtGmFullScrIC *d = get_ICFullScrDlg(rmid)) {
            d->show_RuleNote(title, text, mark, 30, take);
            return;
        }
        int idx = -1;
        // tab_Frame needs idx as an argument, but only the frame is used. Without a frame the
        // notice gets a null panel.
        const TTenroFrameInterface *fm = m_Tabs.tab_Frame(rmid, idx);
        tenro_ShowNotRemindNotice(title, text, mark, 30, fm ? fm->notice_Panel() : nullptr, take);
    });
}

void TQXMIChsCnt::ask_CntGuess(int32_t rmid, bool isfst, std::function<void(int32_t)> done)
{
    qxmichscnt::cnt_AskLater(&m_Desk, [this, rmid, isfst, done] {
        QPointer<TDlgCtGmFullScrIC> d = get_ICFullScrDlg(rmid);
        // Unlike the yes/no box, a room whose window is missing still gets the question, as a box
        // of its own, so done receives an index from one of the two.
        const int idx = d ? d->show_GuessFstDlg(qxmichscnt::IC_KIND, isfst)
                          : TDlgQXCntGuessFst::ask_Guess(qxmichscnt::IC_KIND, isfst);
        done(idx);
    });
}

void TQXMIChsCnt::restore_CntFullScr(int32_t rmid, bool full)
{
    // Does nothing for a room on a tab.
    if (TDlgCtGmFullScrIC *d = get_ICFullScrDlg(rmid))
        full ? d->reStore_DlgFullScreen() : d->reStore_DlgNorm();
}

bool TQXMIChsCnt::has_CntFullScr(int32_t rmid)
{
    return get_ICFullScrDlg(rmid) != nullptr;
}
