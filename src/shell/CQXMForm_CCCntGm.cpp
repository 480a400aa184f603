#include "CQXMForm_CCCntGm.h"

#include "CDlgCtGmFullScrCC.h"
#include "CFmCCQXCntGmRm.h"
#include "CFmQXArea.h"
#include "CKZCChsTrsBean.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CQXMForm.h"
#include "CQXMForm_CntCsm.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "IDialogHub.h"
#include "IDlgCreator.h"

#include <QPointer>
#include <QTabWidget>

namespace qxmform_cccntgm {
constexpr int CC_KIND = 1;

TKZQXCntGmMng *cnt_Model(TQXMForm *f)
{
    return f->QXCntCsm_Links ? &f->QXCntCsm_Links->model() : f->QXCntGm_Mng.get();
}
} // namespace qxmform_cccntgm

using namespace qxmform_cccntgm;

TQXMFormCCCntGm::TQXMFormCCCntGm(TQXMForm *form) : m_Form(form)
{
    TKZGnrlTargets &t = gnrlTargets();
    if (!t.cntgm_wait[CC_KIND])
        t.cntgm_wait[CC_KIND] = this;
}

TQXMFormCCCntGm::~TQXMFormCCCntGm()
{
    TKZGnrlTargets &t = gnrlTargets();
    if (t.cntgm_wait[CC_KIND] == this)
        t.cntgm_wait[CC_KIND] = nullptr;
}

TDlgCtGmFullScrInterface *TQXMFormCCCntGm::dlg(int32_t rmid) const
{
    return m_Form->get_GmFullScrDlg(rmid);
}

// ---- the handler's side

void TQXMFormCCCntGm::look_CntGame(const QString &gmid, TCCCntGmLook &out)
{
    out = TCCCntGmLook();
    TKZQXCntGmMng *m = cnt_Model(m_Form);
    TKZQXGameInfo *gm = m ? m->get_GameInfo(gmid) : nullptr;
    if (!gm)
        return;
    out.hasgame = true;
    out.gmfull = gm->is_GmCtType_FullScreen();
    if (const TKZQXContestInfo *cnt = m->get_ContestInfo(gm->qxgm_cntseqid)) {
        out.hascnt = true;
        out.iscsm = cnt->qxcnt_IsCsmCnt;
        out.cntfull = cnt->qxcnt_isfullscreen;
    }
}

ICChsCntGmRoom *TQXMFormCCCntGm::crt_CntGmFullScr(int32_t rmid, const QString &gmid)
{
    if (!m_Form->CtGmDlg_List)
        return nullptr;
    auto *d = new TDlgCtGmFullScrCC(m_Form, this, m_Form, m_Form->RES_MIX.get());
    d->set_RoomNum(rmid);
    d->set_RoomCtGmId(gmid);
    if (m_Form->CtGmDlg_List->add_Dlg(d) < 0) {
        delete d;
        return nullptr;
    }
    return d->room();
}

void TQXMFormCCCntGm::show_CntGmFullScr(int32_t rmid)
{
    if (TDlgCtGmFullScrInterface *d = dlg(rmid)) {
        d->upd_AllDlgTitle(m_Form->get_AppTitlePreStr());
        d->show();
    }
}

ICChsCntGmRoom *TQXMFormCCCntGm::crt_CntGmTab(int32_t rmid, const QString &caption)
{
    return dynamic_cast<ICChsCntGmRoom *>(m_Form->open_RoomTab(TRoomKind::CntGmCC, rmid, caption, 1));
}

void TQXMFormCCCntGm::show_CntGmPage(int tbindex)
{
    if (tbindex >= 0)
        m_Form->set_ActivePageIndex(tbindex);
    m_Form->doUpdate_PageChged();
}

QList<IRoomFrame *> TQXMFormCCCntGm::get_FullScrRoomFrames()
{
    return m_Form->get_FullScrRoomFrames();
}

void TQXMFormCCCntGm::ask_DbScrGm(const QString &title, const QString &text, const QString &yes, const QString &no,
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

void TQXMFormCCCntGm::post_CloseRoom(int32_t rmid)
{
    m_Form->post_CloseRoom(rmid);
}

// ---- the rooms' side

bool TQXMFormCCCntGm::has_CntFullScrDlg(int32_t rmid)
{
    return dlg(rmid) != nullptr;
}

void TQXMFormCCCntGm::set_CntFullScrDlg(int32_t rmid, bool fullscr)
{
    if (TDlgCtGmFullScrInterface *d = dlg(rmid))
        fullscr ? d->reStore_DlgFullScreen() : d->reStore_DlgNorm();
}

bool TQXMFormCCCntGm::is_MainFullScreen() const
{
    return m_Form->is_FullScreen();
}

bool TQXMFormCCCntGm::ask_CntQuery(int32_t rmid, const QString &caption, const QString &text)
{
    if (TDlgCtGmFullScrInterface *d = dlg(rmid))
        return d->showModelDlg_InCenter(caption, text) == 1;
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.title = tenroText("APP_CAP") + QString::fromUtf8(" 【*** ") + tenroText("QXGM_CAP") + QString::fromUtf8(" ***】");
    a.text = text;
    return tenro_AskBox(a) == 1;
}

int32_t TQXMFormCCCntGm::ask_CntGuessFst(int32_t rmid, bool isptqst)
{
    if (TDlgCtGmFullScrInterface *d = dlg(rmid))
        return d->show_GuessFstDlg(CC_KIND, isptqst);
    IDlgCreator *c = tenroCtx().DLG_CREATOR;
    QPointer<QDialog> g = c ? c->crt_GuessFstDlg(CC_KIND, isptqst) : nullptr;
    if (!g)
        return -1;
    g->setParent(m_Form, g->windowFlags());
    m_Form->m_GmDlgRunner ? m_Form->m_GmDlgRunner(g) : m_Form->showModelDlg_InCenter(g, true);
    if (!g)
        return -1;
    const int idx = c->get_GuessIdx(g);
    g->deleteLater();
    return idx;
}

void TQXMFormCCCntGm::show_CntRuleNote(int32_t rmid, const QString &text)
{
    TDlgCtGmFullScrInterface *d = dlg(rmid);
    if (!d) {
        m_Form->show_RuleNoteDlg(text);
        return;
    }
    bool nomore = false;
    d->showModelDlg_InCenter(tenroText("CGR_NOTE_CAP"), text, tenroText("MSG_CGMRULESEQ_SNT"), 30, nomore);
    TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
    if (set && set->INFO_SYS_CGRuNtDlg_CC == nomore) {
        set->INFO_SYS_CGRuNtDlg_CC = !nomore;
        set->saveSettingInfo();
    }
}

void TQXMFormCCCntGm::dSnd_QXGm_GmGusFst(int32_t rmid, bool theans, bool isptqst)
{
    if (TKZGnrlTrsBean *g = gnrlTrsBean())
        g->dSnd_QXGm_GmGusFst(rmid, theans, isptqst);
}

void TQXMFormCCCntGm::dts_QXCTGM_JdgResult(int32_t rmid, int32_t judgement)
{
    TTENRONETTransActionRoot::do_SendTrs(3700, {QString::number(rmid), QString::number(judgement)});
}

void TQXMFormCCCntGm::cancel_HallReadyCC()
{
    m_Form->dts_NmGmRdyOrCnl_CC();
}

QString TQXMFormCCCntGm::get_CntGmShowStr(const QString &gmid)
{
    TKZQXCntGmMng *m = cnt_Model(m_Form);
    TKZQXGameInfo *gm = m ? m->get_GameInfo(gmid) : nullptr;
    return gm ? gm->get_GmCntInfo() : TKZQXGameInfo::get_GmShowStr(gmid);
}

QString TQXMFormCCCntGm::get_GmStdOffNote(const QString &gmid, bool isaddgm)
{
    TKZQXCntGmMng *m = cnt_Model(m_Form);
    TKZQXGameInfo *gm = m ? m->get_GameInfo(gmid) : nullptr;
    return gm ? gm->get_GmStdOff_OpeShowStr(isaddgm) : QString();
}

QString TQXMFormCCCntGm::doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw)
{
    // The zone shows its own follow-up; nothing comes back for the memo.
    if (m_Form->frame_area)
        m_Form->frame_area->core().doMsg_CntGmOver(CC_KIND, cntid, gmid, iswin, isdraw);
    return QString();
}

void TQXMFormCCCntGm::rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid)
{
    if (m_Form->frame_area)
        m_Form->frame_area->core().rec_SelfDBScrCntOver(cntid, gmid);
}

// ---- the user menu

bool TQXMFormCCCntGm::user_IsInPS(const QString &usid)
{
    return m_Form->user_IsInPS(usid);
}

void TQXMFormCCCntGm::dotrs_ReqAddUserToSAct(int32_t kind, const QString &usid)
{
    m_Form->dotrs_ReqAddUserToSAct(kind, usid);
}

void TQXMFormCCCntGm::dotrs_ShowReqSdMsgDlg(const QString &usid)
{
    m_Form->dotrs_ShowReqSdMsgDlg(usid);
}

void TQXMFormCCCntGm::dts_AppSndVRMny(const QString &usid)
{
    m_Form->dts_AppSndVRMny(usid);
}

void TQXMFormCCCntGm::dotrs_UserReqForbidMsgPtFormByMng(const QString &usid)
{
    m_Form->dotrs_UserReqForbidMsgPtFormByMng(usid);
}

void TQXMFormCCCntGm::dotrs_UserReqTickOffPtFormByMng(const QString &usid)
{
    m_Form->dotrs_UserReqTickOffPtFormByMng(usid);
}

// ---- contest games waiting for their start

void TQXMFormCCCntGm::dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                          const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                          const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm,
                                          bool isneedag, const QStringList &uslist)
{
    if (m_Form->CChsTrs_Bean)
        m_Form->CChsTrs_Bean->dRec_QXGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick,
                                                  us2lev, us2score, dwsdct, iaaddgm, isneedag, uslist);
}

ICChsCntGmRoomHost *TQXMForm::cchs_CntGmHost()
{
    if (!CChsCntGm_Links)
        CChsCntGm_Links = std::make_unique<TQXMFormCCCntGm>(this);
    return CChsCntGm_Links.get();
}
