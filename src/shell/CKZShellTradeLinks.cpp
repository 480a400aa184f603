#include "CKZShellTradeLinks.h"
#include "IHallLookup.h"
#include "CQXMForm.h"

#include "CKZGnrlTrsBean.h"
#include "CKZHanvoLogicDef.h"
#include "CKZUsMailMng.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTENROTRANSOBJ.h"
#include "CTenroUserOBJ.h"

TKZShellTradeLinks::TKZShellTradeLinks(TQXMForm *form, TKZUsMailMng **mail, TQXPropsTMnger **props)
    : m_Form(form), m_Mail(mail), m_Props(props)
{
    TKZGnrlTargets &t = gnrlTargets();
    if (!t.mail_relay)
        t.mail_relay = this;
    if (!t.props_relay)
        t.props_relay = this;
    if (!t.trade_wnd)
        t.trade_wnd = this;
    if (!t.money_relay)
        t.money_relay = this;
}

TKZShellTradeLinks::~TKZShellTradeLinks()
{
    TKZGnrlTargets &t = gnrlTargets();
    if (t.mail_relay == this)
        t.mail_relay = nullptr;
    if (t.props_relay == this)
        t.props_relay = nullptr;
    if (t.trade_wnd == this)
        t.trade_wnd = nullptr;
    if (t.money_relay == this)
        t.money_relay = nullptr;
}

// ---- mail replies to the model

void TKZShellTradeLinks::dNtRec_FstMailLst(const TKZMailList *rec, const TKZMailList *sys, const TKZMailList *grp,
                                           const TKZMailList *fav, const TKZMailList *snd)
{
    if (TKZUsMailMng *m = *m_Mail)
        m->dNtRec_FstMailLst(rec, sys, grp, fav, snd);
}

void TKZShellTradeLinks::dNtRec_MoreMailLst(int box, const TKZMailList *list)
{
    if (TKZUsMailMng *m = *m_Mail)
        m->dNtRec_MoreMailLst(box, list);
}

void TKZShellTradeLinks::dNtRec_MailContInfo(int code, int box, const QString &id, const QString &content)
{
    if (TKZUsMailMng *m = *m_Mail)
        m->dNtRec_MailContInfo(code, box, id, content);
}

void TKZShellTradeLinks::dNtRec_MailWrite(int code, const QString &id, bool bynick, const QString &rcusid,
                                          const QString &rcusnk, const QString &title, const QString &content)
{
    if (TKZUsMailMng *m = *m_Mail)
        m->dNtRec_MailWrite(code, id, bynick, rcusid, rcusnk, title, content);
}

void TKZShellTradeLinks::dNtRec_NewMail(const TKZUsMailInfo *mail)
{
    if (TKZUsMailMng *m = *m_Mail)
        m->dNtRec_NewMail(mail);
}

void TKZShellTradeLinks::dNtRec_MailToFav(int code, int box, const QString &id)
{
    if (TKZUsMailMng *m = *m_Mail)
        m->dNtRec_MailToFav(code, box, id);
}

void TKZShellTradeLinks::dNtRec_MailToRpt(int code, int box, const QString &id)
{
    if (TKZUsMailMng *m = *m_Mail)
        m->dNtRec_MailToRpt(code, box, id);
}

void TKZShellTradeLinks::dNtRec_MailBoxSelDel(int code, int box, const QStringList *ids)
{
    if (TKZUsMailMng *m = *m_Mail)
        m->dNtRec_MailBoxSelDel(code, box, ids);
}

void TKZShellTradeLinks::dNtRec_MailBoxAllDel(int code, int box)
{
    if (TKZUsMailMng *m = *m_Mail)
        m->dNtRec_MailBoxAllDel(code, box);
}

// ---- props replies to the manager

void TKZShellTradeLinks::doNet_Rec_SysPropsLst(int mark, const TQXPropsCtList *own,
                                               const QList<TQXPropsNetPtIf> *server)
{
    if (TQXPropsTMnger *p = *m_Props)
        p->doNet_Rec_SysPropsLst(mark, own, server);
}

void TKZShellTradeLinks::dNet_Rec_SelfOwnSts(const TQXPropsCtList *list)
{
    if (TQXPropsTMnger *p = *m_Props)
        p->dNet_Rec_SelfOwnSts(list);
}

void TKZShellTradeLinks::dNet_Rec_BuyStsWGold(int mark, const QString &gold, const TQXPropsCtList *gtptlst,
                                              const TQXPropsCtList *ssndlst)
{
    // The manager takes the list the system sent along first.
    if (TQXPropsTMnger *p = *m_Props)
        p->dNet_Rec_BuyStsWGold(mark, gold, ssndlst, gtptlst);
}

void TKZShellTradeLinks::dNet_Rec_BuyStsWGold_Err(int mark, int code)
{
    if (TQXPropsTMnger *p = *m_Props)
        p->dNet_Rec_BuyStsWGold_Err(mark, code);
}

void TKZShellTradeLinks::dNet_Rec_ChgStsWDmd(int mark, const QString &dmd, const TQXPropsCtList *gtptlst,
                                             const TQXPropsCtList *ssndlst)
{
    if (TQXPropsTMnger *p = *m_Props)
        p->dNet_Rec_ChgStsWDmd(mark, dmd, ssndlst, gtptlst);
}

void TKZShellTradeLinks::dNet_Rec_ChgStsWDmd_Err(int mark, int code)
{
    if (TQXPropsTMnger *p = *m_Props)
        p->dNet_Rec_ChgStsWDmd_Err(mark, code);
}

void TKZShellTradeLinks::dNet_Rec_RcyStsWCop(int mark, const QString &copper, const TQXPropsCtList *gtptlst)
{
    if (TQXPropsTMnger *p = *m_Props)
        p->dNet_Rec_RcyStsWCop(mark, copper, gtptlst);
}

void TKZShellTradeLinks::dNet_Rec_RcyStsWCop_Err(int mark, int code)
{
    if (TQXPropsTMnger *p = *m_Props)
        p->dNet_Rec_RcyStsWCop_Err(mark, code);
}

void TKZShellTradeLinks::dNet_Rec_StUs_Lck(int mark, const QList<int> *consumed, const TQXPropsCtList *got)
{
    if (TQXPropsTMnger *p = *m_Props)
        p->dNet_Rec_StUs_Lck(mark, consumed, got);
}

void TKZShellTradeLinks::dNet_Rec_StsUse_Err(int, int, int errid)
{
    if (TQXPropsTMnger *p = *m_Props)
        p->dNet_Rec_StsUse_Err(errid);
}

void TKZShellTradeLinks::dNet_Rec_StUs_Inf(int mark, int stsid, const QString &text)
{
    if (TQXPropsTMnger *p = *m_Props)
        p->dNet_Rec_StUs_Inf(mark, stsid, text);
}

// ---- money

void TKZShellTradeLinks::set_OwnBalances(const TKZMnyBalances &hold)
{
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!me)
        return;
    // A balance that is no 64-bit amount leaves the one held alone.
    const std::pair<const QString *, int64_t *> kinds[] = {
        {&hold.gold, &me->omny_gold}, {&hold.silver, &me->omny_silv}, {&hold.copper, &me->omny_copp}};
    for (const auto &[text, held] : kinds) {
        bool ok = false;
        const qint64 v = text->trimmed().toLongLong(&ok, 10);
        if (ok)
            *held = v;
    }
}

void TKZShellTradeLinks::dts_QXMny_RspUserHold(const QString &usid, const TKZMnyBalances &hold)
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (me && usid == me->user_id)
        set_OwnBalances(hold);
}

void TKZShellTradeLinks::dts_QXMny_RspTrsMny(const QString &usid, const TKZMnyBalances &hold)
{
    dts_QXMny_RspUserHold(usid, hold);
}

void TKZShellTradeLinks::dts_QXMny_RspSendMny(const QString &, int, const QString &, const TKZMnyBalances &hold,
                                              const QString &)
{
    set_OwnBalances(hold);
}

void TKZShellTradeLinks::dts_QXMny_RspRecMny(const QString &, int, const QString &, const TKZMnyBalances &hold,
                                             const QString &)
{
    set_OwnBalances(hold);
}

void TKZShellTradeLinks::dts_QXMny_RspRmidToBet(int rmid, int, int mnytp, const QString &amount,
                                                const TKZMnyBalances &hold, int errcode)
{
    if (errcode <= 0)
        set_OwnBalances(hold);
    if (m_Form)
        m_Form->dts_QXMny_RspRmidToBet(rmid, mnytp, amount, errcode);
}

void TKZShellTradeLinks::dts_QXMny_RecBetPftLos(int rmid, int outcome, int mnytp, const QString &betamt,
                                                const QString &wonamt, const QString &earnings,
                                                const TKZMnyBalances &hold)
{
    set_OwnBalances(hold);
    if (m_Form)
        m_Form->dts_QXMny_RecBetPftLos(rmid, outcome, mnytp, betamt, wonamt, earnings);
}

// ---- the window

int TKZShellTradeLinks::Show_KZFMsgDlg_UsSure(const QString &text, int seconds)
{
    return m_Form->Show_KZFMsgDlg_UsSure(text, seconds);
}

void TKZShellTradeLinks::Show_KZFMsgDlg(const QString &text)
{
    m_Form->Show_KZFMsgDlg(text);
}

void TKZShellTradeLinks::Show_VrMnyToBuy(int mnytp)
{
    if (m_Form)
        m_Form->Show_VrMnyToBuy(mnytp);
}

void TKZShellTradeLinks::dNet_Rec_SysRwdIf(int stsid, int scount)
{
    if (m_Form)
        m_Form->dNet_Rec_SysRwdIf(stsid, scount);
}

void TKZShellTradeLinks::dRec_RewardRmNewOpen(int nowst, int allbox)
{
    if (m_Form)
        m_Form->dRec_RewardRmNewOpen(nowst, allbox);
}

void TKZShellTradeLinks::sgrp_RecGpMailRst(int retcode, int csmcount)
{
    if (m_Form)
        m_Form->sgrp_RecGpMailRst(retcode, csmcount);
}

// ---- mail requests through the handler

void TKZShellTradeLinks::dSnd_MailFstReq(const QString &)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_MailFstReq();
}

void TKZShellTradeLinks::dSnd_MailBoxSelDel(int32_t box, const QStringList &ids)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_MailBoxSelDel(box, ids);
}

void TKZShellTradeLinks::dSnd_MailReqMore(int32_t box, int32_t pgidx)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_MailReqMore(box, pgidx);
}

void TKZShellTradeLinks::dSnd_MailClrCont(int32_t box, const QString &id, bool readed)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_MailClrCont(box, id, readed);
}

void TKZShellTradeLinks::dSnd_MailSend(bool bynick, const QString &rcus, const QString &title, const QString &content)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_MailSend(bynick, rcus, title, content);
}

void TKZShellTradeLinks::dSnd_MailToFav(int32_t box, const QString &id)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_MailToFav(box, id);
}

void TKZShellTradeLinks::dSnd_MailToRpt(int32_t box, const QString &id)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_MailToRpt(box, id);
}

void TKZShellTradeLinks::dSnd_MailBoxAllDel(int32_t box)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_MailBoxAllDel(box);
}

void TKZShellTradeLinks::dSnd_UMailBeRd(int32_t box, const QString &id)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_UMailBeRd(box, id);
}

// ---- hall lists

bool TKZShellTradeLinks::get_UserInfo_InAll(const QString &usid) const
{
    const IHallLookup *hall = gnrlTargets().frame_hall;
    return hall && hall->get_UserInfo_InAll(usid) != nullptr;
}

bool TKZShellTradeLinks::get_UserInfo_InPS(const QString &usid) const
{
    const IHallLookup *hall = gnrlTargets().frame_hall;
    return hall ? hall->user_IsInPS(usid) : false;
}
