/*
 * Links the shared contest handlers to the main window. On construction it enters itself in the
 * general targets, and from then on calls arriving there are passed to the room tabs, the message
 * boxes, the contest desks or the handler of the game concerned. Contest lookups go through one
 * model, the window's own when there is one and a private one otherwise. The pointers passed in
 * are not owned, and the destructor withdraws the entries again.
 */
#include "CQXMCntCsm.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"

#include "CFmQXArea.h"
#include "CShellLog.h"

#include "CKZGmFullScrDlgMng.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoGmTmMng.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"
#include "CTenroContext.h"
#include "CKZPDTrsBean.h"
#include "CTenroTrsBean.h"
#include "IDialogHub.h"

#include <QTabWidget>

TQXMCntCsm::TQXMCntCsm(TQXMSession *session, TQXMRoomTabs *tabs, TQXMBoxes *boxes, TQXMContests *cnt,
                       TQXMClubContests *clubCnt)
    : m_Session(session), m_Tabs(tabs), m_Boxes(boxes), m_Cnt(cnt), m_ClubCnt(clubCnt)
{
    TKZGnrlTargets &t = gnrlTargets();
    // Each slot is taken only when empty, so a receiver entered earlier keeps its place. The four
    // slots are independent: this object may hold some of them and not the others.
    if (!t.csm_views)
        t.csm_views = this;
    if (!t.cntgm_host)
        t.cntgm_host = this;
    if (!t.cntgm_wait[CHSTP_GO])
        t.cntgm_wait[CHSTP_GO] = this;
    if (!t.cntgm_wait[CHSTP_PD])
        t.cntgm_wait[CHSTP_PD] = &m_PDWait;
}

TQXMCntCsm::~TQXMCntCsm()
{
    // Slots held by someone else are left alone. The draughts slot is compared with the address of
    // the member, because that is what the constructor entered; it would dangle once this object
    // is gone.
    TKZGnrlTargets &t = gnrlTargets();
    if (t.csm_views == this)
        t.csm_views = nullptr;
    if (t.cntgm_host == this)
        t.cntgm_host = nullptr;
    if (t.cntgm_wait[CHSTP_GO] == this)
        t.cntgm_wait[CHSTP_GO] = nullptr;
    if (t.cntgm_wait[CHSTP_PD] == &m_PDWait)
        t.cntgm_wait[CHSTP_PD] = nullptr;
}

TKZQXCntGmMng &TQXMCntCsm::model()
{
    // The choice is made anew on each call, so the answer can change once the window has its
    // records. Fetch the model again instead of keeping the reference.
    if (m_Cnt && m_Cnt->game_Records())
        return *m_Cnt->game_Records();
    // The private model is built on first need, with no list views attached, and then kept for the
    // life of this object.
    if (!m_OwnModel)
        m_OwnModel = std::make_unique<TKZQXCntGmMng>(nullptr, nullptr, std::vector<IQXCntCsmListView *>{});
    return *m_OwnModel;
}

// ---- contest rooms ----------------------------------------------------------------------

int TQXMCntCsm::get_ActivePageIndex() const
{
    return m_Tabs->active_Page();
}

void TQXMCntCsm::set_ActivePageIndex(int tbindex)
{
    m_Tabs->set_Active(tbindex);
}

void TQXMCntCsm::doUpdate_PageChged()
{
    m_Tabs->page_Changed();
}

bool TQXMCntCsm::is_Minimized() const
{
    return m_Boxes->window()->isMinimized();
}

void TQXMCntCsm::restore_Window()
{
    m_Boxes->window()->showNormal();
}

int TQXMCntCsm::get_CtGmDlgCount() const
{
    // Without a manager for full-screen dialogs the count is 0.
    return m_Cnt->fullScr_Dlgs() ? m_Cnt->fullScr_Dlgs()->get_DlgCount() : 0;
}

const TKZQXContestInfo *TQXMCntCsm::get_ContestInfo_WithGmId(const QString &gmid)
{
    // The lookup takes two steps: the game id finds the game record, whose contest id then finds
    // the contest. An unknown game gives null.
    const TKZQXGameInfo *gm = model().get_GameInfo(gmid);
    return gm ? model().get_ContestInfo(gm->qxgm_cntseqid) : nullptr;
}

void TQXMCntCsm::toRemind_CntStart(int rmid, const QString &cnttype)
{
    m_ClubCnt->remind_Start(rmid, cnttype);
}

void TQXMCntCsm::do_SysWaitDlg_Close(bool unlockwid)
{
    m_Boxes->close_Wait(unlockwid);
}

void TQXMCntCsm::show_MsgBox(const QString &text)
{
    // The box offers only OK, so its answer is not looked at.
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = text;
    a.onlyOk = true;
    tenro_AskBox(a);
}

void TQXMCntCsm::dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                     const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                     const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm,
                                     bool isneedag, const QStringList &uslist)
{
    // The notice is passed on unchanged; when there is no Go handler it is dropped silently.
    if (TTenroTrsBean *go = goTrsBean())
        go->dRec_QXGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                                dwsdct, iaaddgm, isneedag, uslist);
}

void TQXMCntCsm::TPDWait::dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                              const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                              const QString &us2nick, int us2lev, int us2score, int dwsdct,
                                              bool iaaddgm, bool isneedag, const QStringList &uslist)
{
    // Same arguments in the same order, but to the draughts handler under its own method name;
    // without that handler the notice is dropped.
    if (TKZPDTrsBean *pd = pdTrsBean())
        pd->dRec_QXPDGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                                  dwsdct, iaaddgm, isneedag, uslist);
}
