/*
 * Passes calls between the general handler, the window's desks and the mail model, and keeps no
 * state but the window pointer. The constructor enters the object in the shared targets and the
 * destructor takes it out again. Mail replies come in through the dNtRec_ methods and go to the
 * mail model; mail requests leave through the dSnd_ methods to the handler's bean. Desk, model and
 * bean are looked up anew at every call, and where one is null the call is dropped or gets a plain
 * fallback answer. Own balances go through the contest zone or straight into the user record.
 */
#include "CKZShellTradeLinks.h"
#include "IHallLookup.h"
#include "CQXMForm.h"

#include "CKZGnrlTrsBean.h"
#include "CKZHanvoLogicDef.h"
#include "CKZQXCntZoneCore.h"
#include "CKZUsMailMng.h"
#include "CQXMClubDesk.h"
#include "CQXMMailDesk.h"
#include "CQXMWalletDesk.h"
#include "CTenroContext.h"
#include "CTENROTRANSOBJ.h"
#include "CTenroUserOBJ.h"

// Claims the two target slots separately, and only where they are still empty, so a receiver
// registered earlier keeps its place.
TKZShellTradeLinks::TKZShellTradeLinks(TQXMForm *form) : m_Form(form)
{
    TKZGnrlTargets &t = gnrlTargets();
    if (!t.mail_relay)
        t.mail_relay = this;
    if (!t.trade_wnd)
        t.trade_wnd = this;
}

TKZShellTradeLinks::~TKZShellTradeLinks()
{
    // A slot is cleared only if it still points here. Without the comparison a slot held by
    // another object would be emptied; without the clearing the shared targets would keep a
    // pointer to a destroyed object.
    TKZGnrlTargets &t = gnrlTargets();
    if (t.mail_relay == this)
        t.mail_relay = nullptr;
    if (t.trade_wnd == this)
        t.trade_wnd = nullptr;
}

// Asked of the window at each call instead of being stored, so a desk made after this object is
// found too.
TQXMWalletDesk *TKZShellTradeLinks::desk() const
{
    return m_Form ? m_Form->wallet_Desk() : nullptr;
}

TKZUsMailMng *TKZShellTradeLinks::mail_Model() const
{
    // The window and the desk can each be missing, so both steps are tested before the model is
    // asked for.
    TQXMMailDesk *d = m_Form ? m_Form->mail_Desk() : nullptr;
    return d ? d->mail_Model() : nullptr;
}

// ---- mail replies to the model

void TKZShellTradeLinks::dNtRec_FstMailLst(const TKZMailList *rec, const TKZMailList *sys, const TKZMailList *grp,
                                           const TKZMailList *fav, const TKZMailList *snd)
{
    // A reply that finds no model is dropped, not kept for later. The other dNtRec_ methods work
    // the same way.
    if (TKZUsMailMng *m = mail_Model())
        m->dNtRec_FstMailLst(rec, sys, grp, fav, snd);
}

void TKZShellTradeLinks::dNtRec_MoreMailLst(int box, const TKZMailList *list)
{
    if (TKZUsMailMng *m = mail_Model())
        m->dNtRec_MoreMailLst(box, list);
}

void TKZShellTradeLinks::dNtRec_MailContInfo(int code, int box, const QString &id, const QString &content)
{
    if (TKZUsMailMng *m = mail_Model())
        m->dNtRec_MailContInfo(code, box, id, content);
}

void TKZShellTradeLinks::dNtRec_MailWrite(int code, const QString &id, bool bynick, const QString &rcusid,
                                          const QString &rcusnk, const QString &title, const QString &content)
{
    if (TKZUsMailMng *m = mail_Model())
        m->dNtRec_MailWrite(code, id, bynick, rcusid, rcusnk, title, content);
}

void TKZShellTradeLinks::dNtRec_NewMail(const TKZUsMailInfo *mail)
{
    if (TKZUsMailMng *m = mail_Model())
        m->dNtRec_NewMail(mail);
}

void TKZShellTradeLinks::dNtRec_MailToFav(int code, int box, const QString &id)
{
    if (TKZUsMailMng *m = mail_Model())
        m->dNtRec_MailToFav(code, box, id);
}

void TKZShellTradeLinks::dNtRec_MailToRpt(int code, int box, const QString &id)
{
    if (TKZUsMailMng *m = mail_Model())
        m->dNtRec_MailToRpt(code, box, id);
}

void TKZShellTradeLinks::dNtRec_MailBoxSelDel(int code, int box, const QStringList *ids)
{
    if (TKZUsMailMng *m = mail_Model())
        m->dNtRec_MailBoxSelDel(code, box, ids);
}

void TKZShellTradeLinks::dNtRec_MailBoxAllDel(int code, int box)
{
    if (TKZUsMailMng *m = mail_Model())
        m->dNtRec_MailBoxAllDel(code, box);
}

// ---- money

void TKZShellTradeLinks::qxmny_RefreshSelf(const TKZMnyBalances &hold)
{
    // The zone receives the texts just as they came. Without a zone they are stored here, and on
    // this path they first go through sane_Balances.
    if (TKZQXCntZoneCore *zone = m_Form->m_Cnt.zone())
        zone->qxmny_RefreshSelf(hold);
    else
        set_OwnBalances(TKZQXCntZoneCore::sane_Balances(hold));
}

void TKZShellTradeLinks::set_OwnBalances(const TKZMnyBalances &hold)
{
    // With no user record there is nowhere to store the balances, so they are dropped.
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!me)
        return;
    // A balance that is no 64-bit amount leaves the one held alone.
    const std::pair<const QString *, int64_t *> kinds[] = {
        {&hold.gold, &me->omny_gold}, {&hold.silver, &me->omny_silv}, {&hold.copper, &me->omny_copp}};
    // Pairs each text with the field it belongs to, so one unreadable kind does not stop the
    // others. For example gold " 1200 " is stored as 1200 and copper "0" as 0, while silver "12.5"
    // keeps the old silver.
    for (const auto &[text, held] : kinds) {
        bool ok = false;
        // Base 10 is given outright, so a prefix such as "0x" makes the text fail. A number beyond
        // 64 bits, such as 9223372036854775808, also clears ok and is not stored.
        const qint64 v = text->trimmed().toLongLong(&ok, 10);
        if (ok)
            *held = v;
    }
}

// ---- the window

int TKZShellTradeLinks::Show_KZFMsgDlg_UsSure(const QString &text, int seconds)
{
    // The answer of the question box goes back to the caller unchanged.
    return m_Form->m_Boxes.ask_Sure(text, seconds);
}

void TKZShellTradeLinks::Show_KZFMsgDlg(const QString &text)
{
    m_Form->m_Boxes.show_Msg(text);
}

void TKZShellTradeLinks::Show_VrMnyToBuy(int mnytp)
{
    if (TQXMWalletDesk *d = desk())
        d->Show_VrMnyToBuy(mnytp);
}

IPaidListDlg *TKZShellTradeLinks::get_PaidListDlg(TKZPaidDlg which)
{
    // The numbers are the records service's own list numbers and do not follow the order of the
    // cases: VideoGo is 0 and Courseware 3. A kind without a list gives null, which the caller
    // must expect.
    switch (which) {
    case TKZPaidDlg::VideoCChess: return m_Form->m_Records.paid_ListDlg(1);
    case TKZPaidDlg::VideoIChess: return m_Form->m_Records.paid_ListDlg(2);
    case TKZPaidDlg::VideoGo: return m_Form->m_Records.paid_ListDlg(0);
    case TKZPaidDlg::Courseware: return m_Form->m_Records.paid_ListDlg(3);
    default: return nullptr;
    }
}

void TKZShellTradeLinks::dNet_Rec_SysRwdIf(int stsid, int scount)
{
    if (TQXMWalletDesk *d = desk())
        d->dNet_Rec_SysRwdIf(stsid, scount);
}

void TKZShellTradeLinks::dRec_RewardRmNewOpen(int nowst, int allbox)
{
    if (TQXMWalletDesk *d = desk())
        d->dRec_RewardRmNewOpen(nowst, allbox);
}

void TKZShellTradeLinks::crtDlg_RmBetIf(int usopmark, const TKZQXRmBetClrInfo &btclrif)
{
    if (TQXMWalletDesk *d = desk())
        d->crtDlg_RmBetIf(usopmark, btclrif);
}

void TKZShellTradeLinks::open_LotteryRm(int rmid, int nowst, bool cancbuy, int lststn, int opstdwtm,
                                        const QStringList &rmuslist, const TKZLotList &allbuyst,
                                        const TKZLotList &selfbulist)
{
    if (TQXMWalletDesk *d = desk())
        d->open_LotteryRm(rmid, nowst, cancbuy, lststn, opstdwtm, rmuslist, allbuyst, selfbulist);
}

void TKZShellTradeLinks::open_RewardRm(int rmid, int nowst, int allbox, int rmdbox, const QStringList &rmuslist,
                                       const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwduslist)
{
    // The rewards are lent by const reference: the unique_ptrs cannot be moved out of it, so the
    // caller stays their owner.
    if (TQXMWalletDesk *d = desk())
        d->open_RewardRm(rmid, nowst, allbox, rmdbox, rmuslist, rwduslist);
}

void TKZShellTradeLinks::open_NetBocRm(int rmid, int chstype, const QString &neturl, const QString &rmmsg,
                                       const QString &captionKey, int imgidx)
{
    if (TQXMWalletDesk *d = desk())
        d->open_NetBocRm(rmid, chstype, neturl, rmmsg, captionKey, imgidx);
}

void TKZShellTradeLinks::dotrs_CloseCurRoom(int rmid, bool ntsd)
{
    // Room closing and page changes go to the window's tabs directly, so they work without a
    // wallet desk.
    if (m_Form)
        m_Form->m_Tabs.close_Room(rmid, ntsd);
}

void TKZShellTradeLinks::doUpdate_PageChged()
{
    if (m_Form)
        m_Form->m_Tabs.page_Changed();
}

QString TKZShellTradeLinks::get_LotRmResultWebMsg(int rmid, const QString &text)
{
    TQXMWalletDesk *d = desk();
    // Without a desk the caller gets its own text back, so there is still something to show.
    // get_RwdRmOpenWebMsg does the same.
    return d ? d->get_LotRmResultWebMsg(rmid, text) : text;
}

QString TKZShellTradeLinks::get_RwdRmOpenWebMsg(int rmid, const QString &text)
{
    TQXMWalletDesk *d = desk();
    return d ? d->get_RwdRmOpenWebMsg(rmid, text) : text;
}

QString TKZShellTradeLinks::get_NmGmRwdWebMsg(int rmid, int gmrst, int copct, int dmdct)
{
    TQXMWalletDesk *d = desk();
    // This method is given numbers and no text, so without a desk its answer is an empty string.
    return d ? d->get_NmGmRwdWebMsg(rmid, gmrst, copct, dmdct) : QString();
}

void TKZShellTradeLinks::sgrp_RecGpMailRst(int retcode, int csmcount)
{
    // This result belongs to the club desk and not to the wallet desk; it too is dropped when the
    // window or the desk is missing.
    if (TQXMClubDesk *d = m_Form ? m_Form->club_Desk() : nullptr)
        d->sgrp_RecGpMailRst(retcode, csmcount);
}

// ---- mail requests through the handler

void TKZShellTradeLinks::dSnd_MailFstReq(const QString &)
{
    // The user id of the interface is left unnamed and unused, because the handler's request takes
    // no argument.
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_MailFstReq();
}

void TKZShellTradeLinks::dSnd_MailBoxSelDel(int32_t box, const QStringList &ids)
{
    // Without a bean the request is lost and the caller is not told, since the method returns
    // nothing. This holds for the other dSnd_ methods too.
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

QIcon TKZShellTradeLinks::list_Icon(int32_t idx) const
{
    return m_Form->get_ListIcon(idx);
}

// ---- hall lists

bool TKZShellTradeLinks::get_UserInfo_InAll(const QString &usid) const
{
    // The hall is read from the shared targets at each call, so a hall that is replaced there is
    // followed without any notice to this object.
    const IHallLookup *hall = gnrlTargets().frame_hall;
    // The record found is reduced to yes or no. A missing hall gives false, which the caller
    // cannot tell from a user who is not in the lists.
    return hall && hall->get_UserInfo_InAll(usid) != nullptr;
}

bool TKZShellTradeLinks::get_UserInfo_InPS(const QString &usid) const
{
    const IHallLookup *hall = gnrlTargets().frame_hall;
    return hall ? hall->user_IsInPS(usid) : false;
}
