#include "CQXMCntCsm.h"

#include "CFmQXArea.h"
#include "IQXMCore.h"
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

TQXMCntCsm::TQXMCntCsm(IQXMCore *core) : m_Core(core)
{
    TKZGnrlTargets &t = gnrlTargets();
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
    if (m_Core && m_Core->cntGm_Mng())
        return *m_Core->cntGm_Mng();
    if (!m_OwnModel)
        m_OwnModel = std::make_unique<TKZQXCntGmMng>(nullptr, nullptr, std::vector<IQXCntCsmListView *>{});
    return *m_OwnModel;
}

// ---- contest rooms ----------------------------------------------------------------------

int TQXMCntCsm::get_ActivePageIndex() const
{
    return m_Core->cnt_ActivePage();
}

void TQXMCntCsm::set_ActivePageIndex(int tbindex)
{
    m_Core->set_ActivePageIndex(tbindex);
}

void TQXMCntCsm::doUpdate_PageChged()
{
    m_Core->doUpdate_PageChged();
}

bool TQXMCntCsm::is_Minimized() const
{
    return m_Core->core_Window()->isMinimized();
}

void TQXMCntCsm::restore_Window()
{
    m_Core->core_Window()->showNormal();
}

int TQXMCntCsm::get_CtGmDlgCount() const
{
    return m_Core->fullScr_Dlgs() ? m_Core->fullScr_Dlgs()->get_DlgCount() : 0;
}

const TKZQXContestInfo *TQXMCntCsm::get_ContestInfo_WithGmId(const QString &gmid)
{
    const TKZQXGameInfo *gm = model().get_GameInfo(gmid);
    return gm ? model().get_ContestInfo(gm->qxgm_cntseqid) : nullptr;
}

void TQXMCntCsm::toRemind_CntStart(int rmid, const QString &cnttype)
{
    m_Core->cnt_RemindStart(rmid, cnttype);
}

void TQXMCntCsm::do_SysWaitDlg_Close(bool unlockwid)
{
    m_Core->do_SysWaitDlg_Close(unlockwid);
}

void TQXMCntCsm::show_MsgBox(const QString &text)
{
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
    if (TTenroTrsBean *go = goTrsBean())
        go->dRec_QXGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                                dwsdct, iaaddgm, isneedag, uslist);
}

void TQXMCntCsm::TPDWait::dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                              const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                              const QString &us2nick, int us2lev, int us2score, int dwsdct,
                                              bool iaaddgm, bool isneedag, const QStringList &uslist)
{
    if (TKZPDTrsBean *pd = pdTrsBean())
        pd->dRec_QXPDGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                                  dwsdct, iaaddgm, isneedag, uslist);
}
