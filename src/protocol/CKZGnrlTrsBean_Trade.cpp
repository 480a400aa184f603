/*
 * Turns calls from the windows into numbered server requests, and passes decoded server notices on
 * to the window, relay or room that shows them. Most requests go out as a flat list of strings;
 * the multi-user mail and the three props trades build a nested body instead. Notices look their
 * target up through gnrlTargets() at the moment they arrive, and a notice whose target is absent
 * is dropped. Almost nothing is kept here between calls: the exception in effect is the omny_dmd
 * balance of the shared user info, which one reward notice raises directly.
 */
#include "CKZGnrlTrsBean.h"
#include "CProtocolLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTENROTRANSOBJ.h"
#include "IRoomRegistry.h"

#include "CKZHanvoLogicDef.h"
#include "CSharedLog.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <limits>

// Mail, paid content, lottery and reward rooms, bets, props and record lists of the
// general transaction handler.

namespace tenro_tradebean {

QString tb_Num(int v)
{
    // Number parameters travel as decimal text in the string list, so -1 becomes "-1".
    return QString::number(v);
}

void tb_Send(int trsid, const QStringList &pmts)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
}

// A request whose body the handler builds; a failure sends nothing and is logged.
void tb_SendBody(int msgid, std::unique_ptr<TTENRONETSERObject> body)
{
    try {
        const QByteArray frame = ser_Message(0, msgid, std::move(body))->create_NETMessage();
        // An empty frame means there is nothing to transmit, so it is dropped without a log line.
        if (!frame.isEmpty())
            TTENRONETUtils::do_SendBytes(frame);
    } catch (...) {
        qCWarning(lcProtocol) << "building request" << msgid << "failed; nothing was sent:" << tenro_ErrWhat();
    }
}

// Runs one step; a failing window does not stop the handler, and its failure is logged.
template <class F> void tb_Guard(F &&step)
{
    // The step runs before this returns, which is why callers can hand in lambdas that capture
    // their parameters by reference. Code after the guarded call still runs when the step throws,
    // and several handlers count on that to update a second target.
    try {
        step();
    } catch (...) {
        qCWarning(lcProtocol) << "a window failed to take a notice; it was dropped:" << tenro_ErrWhat();
    }
}

IGnrlTradeMainWnd *tb_Wnd()
{
    // Read afresh on each call instead of being cached, and may be null, so callers test the
    // result before use. The three relay getters below follow the same rule.
    return gnrlTargets().trade_wnd;
}

IMailRelay *tb_Mail()
{
    return gnrlTargets().mail_relay;
}

IPropsRelay *tb_Props()
{
    return gnrlTargets().props_relay;
}

IRecordListRelay *tb_Records()
{
    return gnrlTargets().record_relay;
}

IRoomFrame *tb_Room(int rmid)
{
    IRoomRegistry *rooms = gnrlTargets().rooms;
    if (!rooms)
        return nullptr;
    // get_RoomFrame needs a variable for its second argument; the value left in it is not used
    // here.
    int tb = -1;
    return rooms->get_RoomFrame(rmid, tb);
}

IEntRoomSlots *tb_Ent(IRoomFrame *fm)
{
    // A dynamic_cast of a null pointer gives null, so callers can pass a room lookup straight in.
    // One test of the result then covers both a room that was not found and a room that lacks this
    // interface.
    return dynamic_cast<IEntRoomSlots *>(fm);
}

IBetRoomSlots *tb_Bet(IRoomFrame *fm)
{
    return dynamic_cast<IBetRoomSlots *>(fm);
}

// The three trades: [I mark, Q of [I props, I count]] in list order; nothing for an empty list.
void tb_SendTrade(int msgid, int opmark, const TQXPropsCtList *ptlst)
{
    // A null pointer and an empty list are treated alike: no request goes out, so no answer will
    // follow either.
    if (!ptlst || ptlst->isEmpty())
        return;
    auto items = std::make_unique<TTENRONETSERSequenceObject>();
    items->the_value.reserve(size_t(ptlst->size()));
    // Each entry becomes its own pair, and repeated props ids are not merged. Mark 5 with props 7
    // twice and props 9 once, listed as (7, 2) and (9, 1), gives [5, [[7, 2], [9, 1]]].
    for (const TQXPropsCtInfo &p : *ptlst)
        items->add(ser_Seq(ser_Int(p.prp_id), ser_Int(p.prp_count)));
    tb_SendBody(msgid, ser_Seq(ser_Int(opmark), std::move(items)));
}

TKZPaidDlg tb_VidDlg(int chstp, bool &known)
{
    // The caller has to test known before using the result, because an unknown kind also returns
    // VideoGo. Kind 1 gives VideoCChess with known true, while kind 7 gives VideoGo with known
    // false.
    known = chstp >= 0 && chstp <= 2;
    return chstp == 1 ? TKZPaidDlg::VideoCChess : chstp == 2 ? TKZPaidDlg::VideoIChess : TKZPaidDlg::VideoGo;
}

// The list dialog a price question of that type and game kind goes to, when it is shown.
IPaidListDlg *tb_PaidDlgShown(int csmtp, int csmchstp)
{
    IGnrlTradeMainWnd *w = tb_Wnd();
    if (!w)
        return nullptr;
    IPaidListDlg *dlg = nullptr;
    // Type 3 has a dialog only for game kind 0, so (3, 1) yields null. The other types fall into
    // the video branch, which is why callers must deal with type 1 before they come here: (1, 0)
    // would otherwise pick the VideoGo dialog.
    if (csmtp == 3) {
        if (csmchstp == 0)
            dlg = w->get_PaidListDlg(TKZPaidDlg::Courseware);
    } else {
        bool known = false;
        const TKZPaidDlg which = tb_VidDlg(csmchstp, known);
        if (known)
            dlg = w->get_PaidListDlg(which);
    }
    // A dialog that exists but is hidden counts as no dialog, so a late price answer does not
    // reach a list the user has closed.
    return dlg && dlg->is_Visible() ? dlg : nullptr;
}

QString tb_Fill(QString text, const QString &a1, const QString &a2 = QString(), const QString &a3 = QString())
{
    // Works on its own copy of the text and replaces every occurrence of a marker. An argument
    // left out is an empty string, so its marker disappears: "%1% of %2%" filled with only "3"
    // becomes "3 of ".
    text.replace(QStringLiteral("%1%"), a1);
    text.replace(QStringLiteral("%2%"), a2);
    text.replace(QStringLiteral("%3%"), a3);
    return text;
}

} // namespace tenro_tradebean

using namespace tenro_tradebean;

// ---- mail -------------------------------------------------------------------------------

void TKZGnrlTrsBean::dSnd_MailFstReq()
{
    // The only parameter is the user's own id; the answer brings the mail lists for five folders
    // at once, through dRec_MailFstReq.
    tb_Send(2050, {gnrl_OwnUserId()});
}

void TKZGnrlTrsBean::dSnd_MailReqMore(int maildir, int pageidx)
{
    tb_Send(2051, {tb_Num(maildir), tb_Num(pageidx)});
}

void TKZGnrlTrsBean::dSnd_MailClrCont(int maildir, const QString &mailid, bool isreaded)
{
    tb_Send(2052, {tb_Num(maildir), mailid, TTENRONETUtils::crt_SERBooleanStrPmt(isreaded)});
}

void TKZGnrlTrsBean::dSnd_MailSend(bool isusnick, const QString &dstuser, const QString &mailtitle,
                                   const QString &mailcont)
{
    tb_Send(2053, {TTENRONETUtils::crt_SERBooleanStrPmt(isusnick), dstuser, mailtitle, mailcont});
}

void TKZGnrlTrsBean::dSnd_MailToFav(int maildir, const QString &mailid)
{
    tb_Send(2054, {tb_Num(maildir), mailid});
}

void TKZGnrlTrsBean::dSnd_MailToRpt(int maildir, const QString &mailid)
{
    tb_Send(2055, {tb_Num(maildir), mailid});
}

void TKZGnrlTrsBean::dSnd_MailBoxSelDel(int maildir, const QStringList &mailidlst)
{
    // The folder number comes first and the mail ids follow as further parameters of the same flat
    // list, so folder 1 with ids "a" and "b" is sent as {"1", "a", "b"}. The order must stay,
    // since nothing else marks where the ids begin.
    QStringList p{tb_Num(maildir)};
    p += mailidlst;
    tb_Send(2056, p);
}

void TKZGnrlTrsBean::dSnd_MailBoxSelDel(int maildir, const QString &mailid)
{
    // Wrapping the id in a QStringList selects the list overload above; passing the bare string
    // would call this same method again without end.
    dSnd_MailBoxSelDel(maildir, QStringList{mailid});
}

void TKZGnrlTrsBean::dSnd_MailBoxAllDel(int maildir)
{
    tb_Send(2057, {tb_Num(maildir)});
}

void TKZGnrlTrsBean::dSnd_UMailBeRd(int maildir, const QString &mailid)
{
    tb_Send(2059, {tb_Num(maildir), mailid});
}

void TKZGnrlTrsBean::dSnd_GrpMultMail(const QString &mailtitle, const QString &mailcont, const QStringList *usidlst,
                                      const QStringList *usnklst)
{
    // Both lists have to exist, even if one of them has no entries, because the body holds a
    // sequence for each. With either pointer null nothing is sent.
    if (!usidlst || !usnklst)
        return;
    tb_SendBody(1528, ser_Seq(ser_Str(mailtitle), ser_Str(mailcont), trs_StrListToSERSeq(usidlst),
                              trs_StrListToSERSeq(usnklst)));
}

void TKZGnrlTrsBean::dRec_MailFstReq(const TKZMailList *mlist_rec, const TKZMailList *mlist_sys,
                                     const TKZMailList *mlist_grp, const TKZMailList *mlist_fav,
                                     const TKZMailList *mlist_snd)
{
    // Here and in the mail notices below the values go to the relay as they came, list pointers
    // included and without a null test, so the relay has to cope with what the decoder delivers.
    if (IMailRelay *m = tb_Mail())
        m->dNtRec_FstMailLst(mlist_rec, mlist_sys, mlist_grp, mlist_fav, mlist_snd);
}

void TKZGnrlTrsBean::dRec_MailReqMore(int maildir, const TKZMailList *mailst)
{
    if (IMailRelay *m = tb_Mail())
        m->dNtRec_MoreMailLst(maildir, mailst);
}

void TKZGnrlTrsBean::dRec_MailClrCont(int retcode, int maildir, const QString &mailid, const QString &mailcont)
{
    if (IMailRelay *m = tb_Mail())
        m->dNtRec_MailContInfo(retcode, maildir, mailid, mailcont);
}

void TKZGnrlTrsBean::dRec_MailSend(int retcode, const QString &mailid, bool isusnick, const QString &dusid,
                                   const QString &dusnick, const QString &mailtitle, const QString &mailcont)
{
    if (IMailRelay *m = tb_Mail())
        m->dNtRec_MailWrite(retcode, mailid, isusnick, dusid, dusnick, mailtitle, mailcont);
}

void TKZGnrlTrsBean::dRec_MailNew(const TKZUsMailInfo *newmail)
{
    if (IMailRelay *m = tb_Mail())
        m->dNtRec_NewMail(newmail);
}

void TKZGnrlTrsBean::dRec_MailToFav(int retcode, int maildir, const QString &mailid)
{
    if (IMailRelay *m = tb_Mail())
        m->dNtRec_MailToFav(retcode, maildir, mailid);
}

void TKZGnrlTrsBean::dRec_MailToRpt(int retcode, int maildir, const QString &mailid)
{
    if (IMailRelay *m = tb_Mail())
        m->dNtRec_MailToRpt(retcode, maildir, mailid);
}

void TKZGnrlTrsBean::dRec_MailBoxSelDel(int retcode, int maildir, const QStringList *mailidlst)
{
    if (IMailRelay *m = tb_Mail())
        m->dNtRec_MailBoxSelDel(retcode, maildir, mailidlst);
}

void TKZGnrlTrsBean::dRec_MailBoxAllDel(int retcode, int maildir)
{
    if (IMailRelay *m = tb_Mail())
        m->dNtRec_MailBoxAllDel(retcode, maildir);
}

void TKZGnrlTrsBean::dRec_GrpMultMail(int retcode, int csmcount)
{
    // Unlike the other mail answers, the result of a multi-user mail goes to the main window and
    // not to the mail relay.
    if (IGnrlTradeMainWnd *w = tb_Wnd())
        w->sgrp_RecGpMailRst(retcode, csmcount);
}

// ---- web-broadcast rooms ---------------------------------------------------------------

void TKZGnrlTrsBean::doSnd_CrtNetBocRm(int chstype, const QString &neturl, const QString &rmmsg)
{
    tb_Send(2060, {tb_Num(chstype), neturl, rmmsg});
}

void TKZGnrlTrsBean::doSnd_DelNetBocRm(int rmid)
{
    tb_Send(2061, {tb_Num(rmid)});
}

void TKZGnrlTrsBean::doSnd_EdtRmDsc(int rmid, const QString &nwmsg)
{
    tb_Send(2062, {tb_Num(rmid), nwmsg});
}

void TKZGnrlTrsBean::doRec_CrtNetBocRm(int rmid, int chstype, const QString &neturl, const QString &rmmsg)
{
    IGnrlTradeMainWnd *w = tb_Wnd();
    if (!w)
        return;
    // Kinds other than 0 and 1 share the last entry, which keeps the index inside the three keys.
    // Kind 5 gives img 2 and "ROOM_NBCPIC", while the window still receives the original 5 as
    // chstype.
    const int img = chstype == 0 ? 0 : chstype == 1 ? 1 : 2;
    static const char *const keys[] = {"ROOM_NBCPGO", "ROOM_NBCPCC", "ROOM_NBCPIC"};
    tb_Guard([&] { w->open_NetBocRm(rmid, chstype, neturl, rmmsg, QLatin1String(keys[img]), img); });
}

namespace tenro_tradebean {

// The room is the active tab; a failure while asking counts as not.
bool tb_IsActive(int rmid)
{
    IRoomRegistry *rooms = gnrlTargets().rooms;
    // Without a room registry no room can be the active one, so callers skip what they do only for
    // the visible tab.
    if (!rooms)
        return false;
    try {
        IRoomFrame *now = rooms->get_NowOpenRoomFrame();
        // No open room at all is a normal case and also gives false.
        return now && now->get_RoomNum() == rmid;
    } catch (...) {
        qCWarning(lcProtocol) << "the open room could not be told; room" << rmid
                              << "counts as not open:" << tenro_ErrWhat();
        return false;
    }
}

} // namespace tenro_tradebean

void TKZGnrlTrsBean::doRec_NBcRmMsgUpd(int rmid, const QString &nwmsg)
{
    IRoomFrame *fm = get_NetBocRm(rmid);
    if (!fm)
        return;
    // A room in a background tab keeps the new text too, for when its tab is shown again.
    if (IEntRoomSlots *r = tb_Ent(fm))
        r->set_NetBocRmMsg(nwmsg);
    // The text is stored before this test on purpose: only the page refresh depends on the tab
    // being in front.
    if (!tb_IsActive(rmid))
        return;
    if (IGnrlTradeMainWnd *w = tb_Wnd())
        w->doUpdate_PageChged();
}

void TKZGnrlTrsBean::doRec_NetBocRmCls(int rmid)
{
    // A notice for a number that get_NetBocRm does not find stops here, so it neither shows the
    // message nor asks the window to close anything.
    if (!get_NetBocRm(rmid))
        return;
    IGnrlTradeMainWnd *w = tb_Wnd();
    if (!w)
        return;
    // The user is told only when the closing room is the one in view; a background room closes
    // silently. The test has to come before the close call, since afterwards the room could no
    // longer be found as the active tab.
    if (tb_IsActive(rmid))
        w->Show_KZFMsgDlg(tenroText(QStringLiteral("ROOM_NTBCLS")));
    w->dotrs_CloseCurRoom(rmid, false);
}

// ---- paid content -----------------------------------------------------------------------

void TKZGnrlTrsBean::doSnd_UsCms_Qry(int csmtp, int csmchstp, int csmmytp, int csmcount, const QString &mnkey,
                                     const QString &owusid)
{
    tb_Send(2408, {tb_Num(csmtp), tb_Num(csmchstp), tb_Num(csmmytp), tb_Num(csmcount), mnkey, owusid});
}

void TKZGnrlTrsBean::doSnd_GpOw_RdUnLst(int rdktp, int chstp)
{
    tb_Send(2102, {tb_Num(rdktp), tb_Num(chstp)});
}

void TKZGnrlTrsBean::doRec_UsCms_Qry(int csmtp, int csmchstp, int csmmytp, int csmcount, const QString &mnkey,
                                     const QString &owusid)
{
    // For type 1 the server's price notice is turned into a question to the user, and a yes sends
    // the same request back with all six values unchanged. Other types are handed to the list
    // dialog, which handles the question itself.
    if (csmtp == 1) {
        IGnrlTradeMainWnd *w = tb_Wnd();
        if (!w)
            return;
        const QString text = tb_Fill(tenroText(QStringLiteral("MNY_CSMRMNT")),
                                     TTenroUtils::to_splitMoneyStr(int32_t(csmcount)), get_MnyKindCaption(csmmytp));
        // Only the answer 1 goes on; with any other result the purchase is dropped and nothing is
        // sent to the server.
        if (w->Show_KZFMsgDlg_UsSure(text, 30) != 1)
            return;
        // The balance may have changed while the question was open: checked on the answer.
        if (is_SelfMnyEnough(csmmytp, csmcount))
            doSnd_UsCms_Qry(csmtp, csmchstp, csmmytp, csmcount, mnkey, owusid);
        else
            w->Show_VrMnyToBuy(csmmytp);
        // Type 1 must not run on into the dialog lookup below, which would take it for a video
        // type.
        return;
    }
    if (IPaidListDlg *dlg = tb_PaidDlgShown(csmtp, csmchstp))
        tb_Guard([&] { dlg->doRec_UsCms_Qry(csmtp, csmchstp, csmmytp, csmcount, mnkey, owusid); });
}

void TKZGnrlTrsBean::doRec_UsCms_QryErr(int csmtp, int csmchstp, int csmmytp, int csmcount, int errcode)
{
    if (csmtp == 1) {
        // For type 1 only code 18003 has a visible effect: it leads to the same Show_VrMnyToBuy
        // window as a failed balance check before sending. Other codes end here without a message.
        if (errcode == 18003)
            if (IGnrlTradeMainWnd *w = tb_Wnd())
                w->Show_VrMnyToBuy(csmmytp);
        return;
    }
    if (IPaidListDlg *dlg = tb_PaidDlgShown(csmtp, csmchstp))
        tb_Guard([&] { dlg->doRec_UsCms_QryErr(csmtp, csmchstp, csmmytp, csmcount, errcode); });
}

void TKZGnrlTrsBean::doRec_GpOw_RdUnLst(int rdktp, int chstp,
                                        const std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> &rdunlst)
{
    IGnrlTradeMainWnd *w = tb_Wnd();
    if (!w)
        return;
    IPaidListDlg *dlg = nullptr;
    // The type numbers differ from those of the price question: the courseware dialog is type 1
    // here but type 3 there. So (1, 0) gives the courseware list, (2, 1) gives VideoCChess, and
    // (1, 1) gives none.
    if (rdktp == 1 && chstp == 0) {
        dlg = w->get_PaidListDlg(TKZPaidDlg::Courseware);
    } else if (rdktp == 2) {
        bool known = false;
        const TKZPaidDlg which = tb_VidDlg(chstp, known);
        if (known)
            dlg = w->get_PaidListDlg(which);
    }
    // Visibility is not asked for here, so a dialog that is currently hidden receives its list as
    // well.
    if (dlg)
        tb_Guard([&] { dlg->do_RecGpOwnIfLst(rdunlst); });
}

// ---- lottery and reward rooms -----------------------------------------------------------

void TKZGnrlTrsBean::dSnd_BuyLottery(int rmid, int stntype, int stncount, int usstsid)
{
    tb_Send(1820, {tb_Num(rmid), tb_Num(stntype), tb_Num(stncount), tb_Num(usstsid)});
}

void TKZGnrlTrsBean::dSnd_OpenBox(int rmid)
{
    tb_Send(1821, {tb_Num(rmid)});
}

void TKZGnrlTrsBean::dSnd_RWOVTMCT(int tmct)
{
    tb_Send(1845, {tb_Num(tmct)});
}

void TKZGnrlTrsBean::dRec_CmInLotteryRm(int rmid, int nowst, bool cancbuy, int lststn, int opstdwtm,
                                        const QStringList &rmuslist, const TKZLotList &allbuyst,
                                        const TKZLotList &selfbulist)
{
    // The room's whole starting state travels in this one call; later notices find the opened room
    // by its number and pass on only changes.
    if (IGnrlTradeMainWnd *w = tb_Wnd())
        tb_Guard([&] { w->open_LotteryRm(rmid, nowst, cancbuy, lststn, opstdwtm, rmuslist, allbuyst, selfbulist); });
}

void TKZGnrlTrsBean::dRec_BuyLottery(int rmid, int stntype, int stncount, int usstsid)
{
    // Room notices like this one do nothing when the room is not open, because tb_Ent turns a
    // missing room into null.
    if (IEntRoomSlots *r = tb_Ent(get_LotteryRm(rmid)))
        r->dRec_BuyLottery_OK(stntype, stncount, usstsid);
}

void TKZGnrlTrsBean::dRec_BuyLottery_Error(int rmid, int errcode)
{
    if (IEntRoomSlots *r = tb_Ent(get_LotteryRm(rmid)))
        r->dRec_BuyLottery_Err(rmid, errcode);
}

void TKZGnrlTrsBean::dRec_LotRmChged(int rmid, bool cancbuy, const TKZLotList *allbuyst)
{
    // The two overloads carry the totals in different forms, a list here and a string in the next
    // one, and each calls the room slot of the same form.
    if (IEntRoomSlots *r = tb_Ent(get_LotteryRm(rmid)))
        r->dRec_LotRmChged(cancbuy, allbuyst);
}

void TKZGnrlTrsBean::dRec_LotRmChged(int rmid, const QString &allrwd, bool cancbuy)
{
    if (IEntRoomSlots *r = tb_Ent(get_LotteryRm(rmid)))
        r->dRec_LotRmChged(allrwd, cancbuy);
}

void TKZGnrlTrsBean::dRec_LotSelfRwd(int rmid, int nowst, int stntype, int wincop)
{
    if (IEntRoomSlots *r = tb_Ent(get_LotteryRm(rmid)))
        r->dRec_LotSelfRwd(nowst, stntype, wincop);
}

namespace tenro_tradebean {

// The chat line of a turn's result, only for a symbol in the overload's range.
void tb_LotResultLine(IRoomFrame *fm, int rmid, int nowst, int stntype, int dwnxtm, int maxsymbol)
{
    // The upper limit comes from the caller: symbol 4 gets a line from the string overload, whose
    // limit is 7, but none from the list overload, whose limit is 3. A missing room also ends
    // here, so callers need not test for it.
    if (!fm || stntype < 1 || stntype > maxsymbol)
        return;
    QString text = tb_Fill(tenroText(QStringLiteral("LTRD_LTMSG_OPRST")), tb_Num(nowst),
                           TKZSelfLotteryStatsInfo::get_LotteryStone_Name(stntype));
    // The next turn is announced only when there is a positive time to it. With nowst 12 and
    // dwnxtm 30 the line names turn 12 and its symbol, then adds the text for turn 13; with dwnxtm
    // 0 the second part is left out.
    if (dwnxtm > 0)
        text += QLatin1Char(' ') + tb_Fill(tenroText(QStringLiteral("LTRD_LTMSG_NXTING")), tb_Num(nowst + 1));
    IGnrlTradeMainWnd *w = tb_Wnd();
    // Without a main window to format the message, the unformatted text is used, so the result
    // still appears in the chat.
    const QString html = w ? w->get_LotRmResultWebMsg(rmid, text) : text;
    // Guarded so that a chat failure does not keep the caller from passing the result to the
    // room's own slots afterwards.
    tb_Guard([&] { fm->add_ChatMsg(html); });
}

} // namespace tenro_tradebean

void TKZGnrlTrsBean::dRec_LotStgOver(int rmid, int nowst, int stntype, int dwnxtm, const TKZLotList *allbuyst)
{
    // The frame is looked up once and used for both the chat line and the room update; it may be
    // null, which both steps accept.
    IRoomFrame *fm = get_LotteryRm(rmid);
    tb_LotResultLine(fm, rmid, nowst, stntype, dwnxtm, 3);
    if (IEntRoomSlots *r = tb_Ent(fm))
        r->dRec_LotStgOver(nowst, stntype, dwnxtm, allbuyst);
}

void TKZGnrlTrsBean::dRec_LotStgOver(int rmid, int nowst, int stntype, int dwnxtm, const QString &allrwd)
{
    IRoomFrame *fm = get_LotteryRm(rmid);
    tb_LotResultLine(fm, rmid, nowst, stntype, dwnxtm, 7);
    if (IEntRoomSlots *r = tb_Ent(fm))
        r->dRec_LotStgOver(nowst, stntype, dwnxtm, allrwd);
}

void TKZGnrlTrsBean::dRec_LotRmDel(int rmid)
{
    if (IGnrlTradeMainWnd *w = tb_Wnd())
        w->dotrs_CloseCurRoom(rmid, false);
}

void TKZGnrlTrsBean::dRec_CmInReWardRm(int rmid, int nowst, int allbox, int rmdbox, const QStringList &rmuslist,
                                       const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwduslist)
{
    if (IGnrlTradeMainWnd *w = tb_Wnd())
        tb_Guard([&] { w->open_RewardRm(rmid, nowst, allbox, rmdbox, rmuslist, rwduslist); });
}

void TKZGnrlTrsBean::dRec_RewardRmNewOpen(int rmid, int nowst, int allbox)
{
    IGnrlTradeMainWnd *w = tb_Wnd();
    const QString text =
        tb_Fill(tenroText(QStringLiteral("LTRD_RWDMSG_RMOPEN")), tb_Num(rmid), tb_Num(nowst), tb_Num(allbox));
    // The news goes to the open rooms' chat whether or not the reward room itself is open. The
    // main window and then the reward room are told separately below, each only if present.
    doSendWebMsgToAllRm_ExScl(w ? w->get_RwdRmOpenWebMsg(rmid, text) : text, true);
    if (w)
        w->dRec_RewardRmNewOpen(nowst, allbox);
    if (IEntRoomSlots *r = tb_Ent(get_RewardRm(rmid)))
        r->dRec_RewardRmNewOpen(nowst, allbox);
}

void TKZGnrlTrsBean::dRec_OpenBox(int rmid, int nowst, int rwdcount, const QString &sfgd, const QString &sgsv,
                                  const QString &sgcp)
{
    // The balances are refreshed before the room is looked for, so they are right even if the user
    // has already left it. The guard lets the room still get its result when the refresh fails.
    if (IGnrlTradeMainWnd *w = tb_Wnd())
        tb_Guard([&] { w->qxmny_RefreshSelf(TKZMnyBalances{sfgd, sgsv, sgcp}); });
    if (IEntRoomSlots *r = tb_Ent(get_RewardRm(rmid)))
        r->dRec_OpenBox(nowst, rwdcount, sfgd, sgsv, sgcp);
}

void TKZGnrlTrsBean::dRec_OpenBox_Error(int rmid, int errcode)
{
    if (IEntRoomSlots *r = tb_Ent(get_RewardRm(rmid)))
        r->dRec_OpenBox_Error(errcode);
}

void TKZGnrlTrsBean::dRec_RewardRmChged(int rmid, int nowst, int rmdbox, int uscouty, int usgrp, const QString &usnick,
                                        int usrwdcount)
{
    if (IEntRoomSlots *r = tb_Ent(get_RewardRm(rmid)))
        r->dRec_RewardRmChged(nowst, rmdbox, uscouty, usgrp, usnick, usrwdcount);
}

void TKZGnrlTrsBean::dRec_RewardRmDel(int rmid)
{
    if (IGnrlTradeMainWnd *w = tb_Wnd())
        w->dotrs_CloseCurRoom(rmid, false);
}

void TKZGnrlTrsBean::dRec_RWOVTMCT(int tmct, int rwdcount)
{
    // The markers are filled in the opposite order to the parameters: %1% is the reward count and
    // %2% is tmct.
    const QString text = tb_Fill(tenroText(QStringLiteral("MSG_USFUTMRWD")), tb_Num(rwdcount), tb_Num(tmct));
    doSendWebMsgToAllRm(TTenroUtils::get_HtmlSystemTipsString(tenroText(QStringLiteral("CAP_SYSTIPSHEAD")), text),
                        false);
}

void TKZGnrlTrsBean::dRec_NmGmRwdInfo(int rmid, int gmrst, int copct, int dmdct)
{
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    // Only dmdct is added to a balance here; copct is used for the message alone. Zero or negative
    // amounts leave the balance as it is.
    if (dmdct > 0 && me) {
        // saturates like the bet sums instead of wrapping
        const int64_t room = std::numeric_limits<int64_t>::max() - me->omny_dmd;
        me->omny_dmd = int64_t(dmdct) > room ? std::numeric_limits<int64_t>::max() : me->omny_dmd + dmdct;
    }
    IGnrlTradeMainWnd *w = tb_Wnd();
    const QString html = w ? w->get_NmGmRwdWebMsg(rmid, gmrst, copct, dmdct) : QString();
    // Covers both a missing window and a result for which the window has no message. The balance
    // has already been raised by then, so it does not depend on anything being shown.
    if (html.isEmpty())
        return;
    if (IRoomFrame *fm = tb_Room(rmid))
        tb_Guard([&] { fm->add_ChatMsg(html); });
}

// ---- room bets --------------------------------------------------------------------------

void TKZGnrlTrsBean::dSnd_NwBet_BsClrIf(int rmid, int opmark)
{
    tb_Send(2420, {tb_Num(rmid), tb_Num(opmark)});
}

void TKZGnrlTrsBean::dSnd_NwBet_ToBet(int rmid, int betdrt, const QString &becount, int usstid)
{
    // The bet amount is already text and is passed through unchanged, unlike the number parameters
    // around it.
    tb_Send(2421, {tb_Num(rmid), tb_Num(betdrt), becount, tb_Num(usstid)});
}

void TKZGnrlTrsBean::dRec_NwBet_BsClrIf(int usopmark, const TKZQXRmBetClrInfo &btclrif)
{
    // This answer opens a dialog through the main window, whereas the other bet notices go to the
    // room they concern.
    if (IGnrlTradeMainWnd *w = tb_Wnd())
        w->crtDlg_RmBetIf(usopmark, btclrif);
}

void TKZGnrlTrsBean::dRec_NwBet_BsIf(const TKZQXRmBetBsInfo *btbsif)
{
    if (!btbsif)
        return; // no room to find
    // The room number is taken from the info itself, as this notice has no separate parameter for
    // it. A room that does not support bets is skipped like one that is not open.
    if (IBetRoomSlots *r = tb_Bet(tb_Room(btbsif->rbtbs_rmid)))
        tb_Guard([&] { r->do_RmBet_RcBsIf(btbsif); });
}

void TKZGnrlTrsBean::dRec_NwBet_BsIfChg(int rmid, int nowareaid, int btstus, const QString &betusid,
                                        const QString &betusnk, int betdrt, const QString &betcount, int bettoolid)
{
    if (IBetRoomSlots *r = tb_Bet(tb_Room(rmid)))
        tb_Guard([&] { r->do_RmBet_BsIfChg(nowareaid, btstus, betusid, betusnk, betdrt, betcount, bettoolid); });
}

void TKZGnrlTrsBean::dRec_NwBet_ToBetErr(int rmid, int errcode)
{
    if (IBetRoomSlots *r = tb_Bet(tb_Room(rmid)))
        tb_Guard([&] { r->do_RmBet_RecToBetErr(errcode); });
}

// ---- props ------------------------------------------------------------------------------

void TKZGnrlTrsBean::dSnd_Sts_SysAllLst(int opmark)
{
    tb_Send(2451, {tb_Num(opmark)});
}

void TKZGnrlTrsBean::dSnd_Sts_Lck(int opmark, int stsid)
{
    tb_Send(2455, {tb_Num(opmark), tb_Num(stsid)});
}

void TKZGnrlTrsBean::dSnd_Sts_UsInf(int opmark, int stsid, const QString &upstr)
{
    tb_Send(2456, {tb_Num(opmark), tb_Num(stsid), upstr});
}

void TKZGnrlTrsBean::dSnd_Sts_BuyStsWGold(int opmark, const TQXPropsCtList *ptlst)
{
    // The three trades share one body layout and differ only in the message number, so a change in
    // tb_SendTrade affects them all.
    tb_SendTrade(3202, opmark, ptlst);
}

void TKZGnrlTrsBean::dSnd_Sts_ChgStsWDmd(int opmark, const TQXPropsCtList *ptlst)
{
    tb_SendTrade(3205, opmark, ptlst);
}

void TKZGnrlTrsBean::dSnd_Sts_RcyStsWCop(int opmark, const TQXPropsCtList *ptlst)
{
    tb_SendTrade(3208, opmark, ptlst);
}

void TKZGnrlTrsBean::dRec_Sts_SysAllLst(int opmark, const TQXPropsCtList *sfownlst,
                                        const QList<TQXPropsNetPtIf> *syspslst)
{
    // Props answers, both successes and errors, go to the props relay with opmark unchanged, so
    // the receiver can match an answer to the request that carried the mark.
    if (IPropsRelay *p = tb_Props())
        p->doNet_Rec_SysPropsLst(opmark, sfownlst, syspslst);
}

void TKZGnrlTrsBean::dRec_Sts_SfOwnUpd(const TQXPropsCtList *ptlst)
{
    if (IPropsRelay *p = tb_Props())
        p->dNet_Rec_SelfOwnSts(ptlst);
}

void TKZGnrlTrsBean::dRec_Sts_BuyStsWGold(int opmark, const QString &csmgold, const TQXPropsCtList *gtptlst,
                                          const TQXPropsCtList *ssndlst)
{
    if (IPropsRelay *p = tb_Props())
        p->dNet_Rec_BuyStsWGold(opmark, csmgold, gtptlst, ssndlst);
}

void TKZGnrlTrsBean::dRec_Sts_BuyStsWGold_Err(int opmark, int errcode)
{
    if (IPropsRelay *p = tb_Props())
        p->dNet_Rec_BuyStsWGold_Err(opmark, errcode);
}

void TKZGnrlTrsBean::dRec_Sts_ChgStsWDmd(int opmark, const QString &csmdmd, const TQXPropsCtList *gtptlst,
                                         const TQXPropsCtList *ssndlst)
{
    if (IPropsRelay *p = tb_Props())
        p->dNet_Rec_ChgStsWDmd(opmark, csmdmd, gtptlst, ssndlst);
}

void TKZGnrlTrsBean::dRec_Sts_ChgStsWDmd_Err(int opmark, int errcode)
{
    if (IPropsRelay *p = tb_Props())
        p->dNet_Rec_ChgStsWDmd_Err(opmark, errcode);
}

void TKZGnrlTrsBean::dRec_Sts_RcyStsWCop(int opmark, const QString &addcop, const TQXPropsCtList *gtptlst)
{
    if (IPropsRelay *p = tb_Props())
        p->dNet_Rec_RcyStsWCop(opmark, addcop, gtptlst);
}

void TKZGnrlTrsBean::dRec_Sts_RcyStsWCop_Err(int opmark, int errcode)
{
    if (IPropsRelay *p = tb_Props())
        p->dNet_Rec_RcyStsWCop_Err(opmark, errcode);
}

void TKZGnrlTrsBean::dRec_Sts_Lck(int opmark, const QList<int> *csmstlst, const TQXPropsCtList *gtptlst)
{
    if (IPropsRelay *p = tb_Props())
        p->dNet_Rec_StUs_Lck(opmark, csmstlst, gtptlst);
}

void TKZGnrlTrsBean::dRec_Sts_LckErr(int opmark, int stsid, int errid)
{
    if (IPropsRelay *p = tb_Props())
        p->dNet_Rec_StsUse_Err(opmark, stsid, errid);
}

void TKZGnrlTrsBean::dRec_Sts_UsInf(int opmark, int stsid, const QString &upstr)
{
    if (IPropsRelay *p = tb_Props())
        p->dNet_Rec_StUs_Inf(opmark, stsid, upstr);
}

void TKZGnrlTrsBean::dRec_Sts_SysRwdIf(int stsid, int scount)
{
    // This props notice goes to the main window, not to the props relay as the others do.
    if (IGnrlTradeMainWnd *w = tb_Wnd())
        w->dNet_Rec_SysRwdIf(stsid, scount);
}

// ---- record lists -----------------------------------------------------------------------

void TKZGnrlTrsBean::dSnd_QPALL_UsQpList(const QString &usid, int chstype, int pgidx)
{
    // The page index lets the list be fetched piece by piece; dRec_QPALL_UsQpList receives the
    // pages, but its parameters do not include the index.
    tb_Send(411, {usid, tb_Num(chstype), tb_Num(pgidx)});
}

void TKZGnrlTrsBean::dSnd_QPALL_UsQpInfo(int chstype, const QString &qpseqid)
{
    tb_Send(412, {tb_Num(chstype), qpseqid});
}

void TKZGnrlTrsBean::dSnd_QPALL_RmQpList(int chstype, int schkey, const QString &schval, int rmid, int pgidx)
{
    tb_Send(413, {tb_Num(chstype), tb_Num(schkey), schval, tb_Num(rmid), tb_Num(pgidx)});
}

void TKZGnrlTrsBean::dSnd_QPALL_RmQpInfo(int chstype, int rmid, const QString &qpseqid)
{
    tb_Send(414, {tb_Num(chstype), tb_Num(rmid), qpseqid});
}

void TKZGnrlTrsBean::dRec_QPALL_UsQpList(const QString &usid, int chstype,
                                         const std::vector<std::unique_ptr<TSQXQPListInfo>> *qplist)
{
    // Only game kind 3 has a relay here. For other kinds r stays null, so a filled list is not
    // passed on from this method, though an empty one still brings up the message below.
    IRecordListRelay *r = chstype == 3 ? tb_Records() : nullptr;
    if (!qplist || qplist->empty()) {
        // Only an empty first page is news; a later one just ends the paging, as in every game.
        if (r && r->pd_UsQpEnd(usid))
            return;
        if (IGnrlTradeMainWnd *w = tb_Wnd())
            w->Show_KZFMsgDlg(tenroText(QStringLiteral("MSG_NOQPLISTINFO")));
    }
    // Reached after the message too: an empty list for kind 3 is still handed to the relay, while
    // a null one is stopped here before it is dereferenced.
    if (r && qplist)
        r->pd_UsQpList(usid, *qplist);
}

void TKZGnrlTrsBean::dRec_QPALL_UsQpInfo(int chstype, const QString &qpinfo)
{
    if (chstype != 3)
        return;
    if (IRecordListRelay *r = tb_Records())
        r->pd_UsQpInfo(qpinfo);
}

void TKZGnrlTrsBean::dRec_QPALL_RmQpList(int chstype, int schkey, const QString &schval, int rmid,
                                         const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist)
{
    // Room lists take no special path when empty: for kind 3 the relay gets the list as it is,
    // with the search key and value, and no message is shown from here.
    if (chstype != 3)
        return;
    if (IRecordListRelay *r = tb_Records())
        r->pd_RmQpList(schkey, schval, rmid, qplist);
}

void TKZGnrlTrsBean::dRec_QPALL_RmQpInfo(int chstype, int rmid, const QString &qpinfo)
{
    // As with the other record details, kinds other than 3 are ignored without a message.
    if (chstype != 3)
        return;
    if (IRecordListRelay *r = tb_Records())
        r->pd_RmQpInfo(rmid, qpinfo);
}
