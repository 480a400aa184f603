/*
 * Serves Chinese-chess contest games whose room sits either in a tab of the main window or in a
 * full-screen window of its own. The contest query, the guess dialog and the rule note first look
 * for that window by room number through dlg(); when there is one they appear in it, otherwise
 * they go through the main window or the desk. Facts about a game come from the contest model,
 * which may be absent, so each look-up tests the model and then the game before reading anything.
 * Notices for waiting games arrive through a slot in the shared targets, which the constructor
 * fills and the destructor clears.
 */
#include "CCChsDeskCntGm.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"

#include "CDlgCtGmFullScrCC.h"
#include "CFmCCQXCntGmRm.h"
#include "CKZCChsTrsBean.h"
#include "CKZGnrlMainSnd.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CQXMCChsDesk.h"
#include "CTenroFrameInterface.h"
#include "IDlgMainWnd.h"
#include "IRoomFrameHost.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "IDialogHub.h"
#include "IDlgCreator.h"

#include <QPointer>
#include <QTabWidget>

namespace cchsdeskcntgm {
constexpr int CC_KIND = 1;
} // namespace cchsdeskcntgm

using namespace cchsdeskcntgm;

TCChsDeskCntGm::TCChsDeskCntGm(TQXMCChsDesk &desk)
    : m_Desk(desk), m_Tabs(desk.tabs()), m_Boxes(desk.boxes()), m_Cnt(desk.cnt()), m_Settings(desk.settings())
{
    TKZGnrlTargets &t = gnrlTargets();
    // An occupied slot is left alone: with two objects alive, the first keeps receiving the
    // notices and the second gets none through it.
    if (!t.cntgm_wait[CC_KIND])
        t.cntgm_wait[CC_KIND] = this;
}

TCChsDeskCntGm::~TCChsDeskCntGm()
{
    TKZGnrlTargets &t = gnrlTargets();
    // Clears the slot only when it holds this object. An object that found the slot taken must not
    // unregister the one that is in it, while leaving its own address there would give the handler
    // a dangling pointer.
    if (t.cntgm_wait[CC_KIND] == this)
        t.cntgm_wait[CC_KIND] = nullptr;
}

// Null means that the room has no full-screen window; the callers take that as the sign to use the
// main window or to do nothing.
TDlgCtGmFullScrInterface *TCChsDeskCntGm::dlg(int32_t rmid) const
{
    return m_Tabs.frame_Host().get_GmFullScrDlg(rmid);
}

// ---- the handler's side

void TCChsDeskCntGm::look_CntGame(const QString &gmid, TCCCntGmLook &out)
{
    // Reset first, so that a reused out carries nothing over from an earlier game: for an unknown
    // gmid the caller gets a default TCCCntGmLook.
    out = TCCCntGmLook();
    TKZQXCntGmMng *m = m_Cnt.model();
    TKZQXGameInfo *gm = m ? m->get_GameInfo(gmid) : nullptr;
    if (!gm)
        return;
    out.hasgame = true;
    out.gmfull = gm->is_GmCtType_FullScreen();
    // A game can be known while its contest is not. Then hasgame and gmfull are filled, but
    // hascnt, iscsm and cntfull keep their defaults, so hascnt has to be read before the other
    // two.
    if (const TKZQXContestInfo *cnt = m->get_ContestInfo(gm->qxgm_cntseqid)) {
        out.hascnt = true;
        out.iscsm = cnt->qxcnt_IsCsmCnt;
        out.cntfull = cnt->qxcnt_isfullscreen;
    }
}

ICChsCntGmRoom *TCChsDeskCntGm::crt_CntGmFullScr(int32_t rmid, const QString &gmid)
{
    // The room number and the game id are set before the window is handed to the contests. It is
    // not shown here; that is left to show_CntGmFullScr.
    auto *d = new TDlgCtGmFullScrCC(&m_Desk, this, &m_Desk, m_Settings.res());
    d->set_RoomNum(rmid);
    d->set_RoomCtGmId(gmid);
    // A refused window is still owned here and is deleted at once; the caller sees null. The room
    // returned on success comes from the window, so it should not be used once the window is gone.
    if (!m_Cnt.add_FullScrDlg(d)) {
        delete d;
        return nullptr;
    }
    return d->room();
}

void TCChsDeskCntGm::show_CntGmFullScr(int32_t rmid)
{
    if (TDlgCtGmFullScrInterface *d = dlg(rmid)) {
        d->upd_AllDlgTitle(m_Tabs.title_Prefix());
        d->show();
    }
}

ICChsCntGmRoom *TCChsDeskCntGm::crt_CntGmTab(int32_t rmid, const QString &caption)
{
    return dynamic_cast<ICChsCntGmRoom *>(m_Tabs.open_Tab(TRoomKind::CntGmCC, rmid, caption, 1, false));
}

void TCChsDeskCntGm::show_CntGmPage(int tbindex)
{
    m_Tabs.show_Page(tbindex);
}

QList<IRoomFrame *> TCChsDeskCntGm::get_FullScrRoomFrames()
{
    return m_Cnt.fullScr_Rooms();
}

// The answer is passed on before this returns: done is called once, with true for result 1 and
// false for any other result. An empty done would throw, so the caller must supply one.
void TCChsDeskCntGm::ask_DbScrGm(const QString &title, const QString &text, const QString &yes, const QString &no,
                                 std::function<void(bool)> done)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.title = title;
    a.text = text;
    a.okCaption = yes;
    a.cancelCaption = no;
    done(tenro_AskBox(a) == 1);
}

void TCChsDeskCntGm::post_CloseRoom(int32_t rmid)
{
    m_Tabs.post_Close(rmid);
}

// ---- the rooms' side

bool TCChsDeskCntGm::has_CntFullScrDlg(int32_t rmid)
{
    return dlg(rmid) != nullptr;
}

void TCChsDeskCntGm::set_CntFullScrDlg(int32_t rmid, bool fullscr)
{
    if (TDlgCtGmFullScrInterface *d = dlg(rmid))
        fullscr ? d->reStore_DlgFullScreen() : d->reStore_DlgNorm();
}

bool TCChsDeskCntGm::is_MainFullScreen() const
{
    return m_Tabs.is_FullScreen();
}

// The caption is used only in the room's own full-screen window; the main window's box builds its
// title from the application and game captions instead. In both cases only a result of 1 counts as
// yes.
bool TCChsDeskCntGm::ask_CntQuery(int32_t rmid, const QString &caption, const QString &text)
{
    if (TDlgCtGmFullScrInterface *d = dlg(rmid))
        return d->showModelDlg_InCenter(caption, text) == 1;
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.title = tenroText("APP_CAP") + QString::fromUtf8(" 【*** ") + tenroText("QXGM_CAP") + QString::fromUtf8(" ***】");
    a.text = text;
    return tenro_AskBox(a) == 1;
}

int32_t TCChsDeskCntGm::ask_CntGuessFst(int32_t rmid, bool isptqst)
{
    if (TDlgCtGmFullScrInterface *d = dlg(rmid))
        return d->show_GuessFstDlg(CC_KIND, isptqst);
    IDlgCreator *c = tenroCtx().DLG_CREATOR;
    // A QPointer, since the dialog may be destroyed while it runs. It turns null then, and the
    // second test returns -1 instead of reading a choice from a deleted dialog.
    QPointer<QDialog> g = c ? c->crt_GuessFstDlg(CC_KIND, isptqst) : nullptr;
    if (!g)
        return -1;
    // The window flags are passed along because QWidget::setParent with a parent alone clears
    // them, which would embed the dialog in the main window as a plain child.
    g->setParent(m_Boxes.window(), g->windowFlags());
    m_Boxes.run_GmDlg(g);
    if (!g)
        return -1;
    // The choice is read before the dialog is given up; deleteLater then removes it from the event
    // loop rather than in the middle of this call.
    const int idx = c->get_GuessIdx(g);
    g->deleteLater();
    return idx;
}

void TCChsDeskCntGm::show_CntRuleNote(int32_t rmid, const QString &text)
{
    TDlgCtGmFullScrInterface *d = dlg(rmid);
    if (!d) {
        m_Desk.show_RuleNoteDlg(text);
        return;
    }
    // It comes with the opponent's move: the board stays the player's while his clock runs.
    d->show_RuleNote(tenroText("CGR_NOTE_CAP"), text, tenroText("MSG_CGMRULESEQ_SNT"), 30,
                     &TQXMCChsDesk::take_RuleNoteMark);
}

void TCChsDeskCntGm::dSnd_QXGm_GmGusFst(int32_t rmid, bool theans, bool isptqst)
{
    if (TKZGnrlTrsBean *g = gnrlTrsBean())
        g->dSnd_QXGm_GmGusFst(rmid, theans, isptqst);
}

void TCChsDeskCntGm::dts_QXCTGM_JdgResult(int32_t rmid, int32_t judgement)
{
    TKZGnrlMainSnd::dts_QXCTGM_JdgResult(rmid, judgement);
}

void TCChsDeskCntGm::cancel_HallReadyCC()
{
    m_Desk.dts_NmGmRdyOrCnl_CC();
}

QString TCChsDeskCntGm::get_CntGmShowStr(const QString &gmid)
{
    TKZQXCntGmMng *m = m_Cnt.model();
    TKZQXGameInfo *gm = m ? m->get_GameInfo(gmid) : nullptr;
    // For a game missing from the model the text is made from the id alone, so the caller still
    // has something to show; get_GmStdOffNote returns an empty string in the same case.
    return gm ? gm->get_GmCntInfo() : TKZQXGameInfo::get_GmShowStr(gmid);
}

QString TCChsDeskCntGm::get_GmStdOffNote(const QString &gmid, bool isaddgm)
{
    TKZQXCntGmMng *m = m_Cnt.model();
    TKZQXGameInfo *gm = m ? m->get_GameInfo(gmid) : nullptr;
    return gm ? gm->get_GmStdOff_OpeShowStr(isaddgm) : QString();
}

QString TCChsDeskCntGm::doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw)
{
    // The zone shows its own follow-up; nothing comes back for the memo.
    m_Cnt.game_Over(CC_KIND, cntid, gmid, iswin, isdraw);
    return QString();
}

void TCChsDeskCntGm::rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid)
{
    m_Cnt.self_DbScrOver(cntid, gmid);
}

// ---- contest games waiting for their start

void TCChsDeskCntGm::dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                         const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                         const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm,
                                         bool isneedag, const QStringList &uslist)
{
    // The notice is forwarded unchanged to the desk's bean, and dropped when the desk has none.
    if (TKZCChsTrsBean *b = m_Desk.cchsTrsBean())
        b->dRec_QXGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                               dwsdct, iaaddgm, isneedag, uslist);
}

ICChsCntGmRoomHost *TQXMCChsDesk::cchs_CntGmHost()
{
    // Creating the object also registers it for the waiting notices, so before the first call here
    // this desk receives none through the slot. The desk owns it, and its destructor frees the
    // slot again.
    if (!m_CntGm)
        m_CntGm = std::make_unique<TCChsDeskCntGm>(*this);
    return m_CntGm.get();
}
