/*
 * Turns calls on the trade-family interfaces into lines of text in a QStringList, so that a test
 * can check what arrived and in what order. A TTradeTargets puts itself into the record returned
 * by gnrlTargets() when built and puts the earlier pointers back when destroyed, so calls made
 * through that record reach it only in between. Dialogs and rooms that share the list mark their
 * lines with a name or a room number. The helpers at the top give balances, mails and lists one
 * fixed form. A few calls also return a value, steered by fields the test sets beforehand.
 */
#include "CTradeFakes.h"

#include <stdexcept>

namespace {

// Gives for example "g=5 s=0 c=12". The result holds spaces, so a line that includes it has more
// words than its format has markers.
QString tf_Hold(const TKZMnyBalances &h)
{
    return QStringLiteral("g=%1 s=%2 c=%3").arg(h.gold, h.silver, h.copper);
}

// Shows only the ids, in list order: mails 7 and 9 give "[7,9]". The other fields of TKZUsMailInfo
// are written only by dNtRec_NewMail.
QString tf_Mails(const TKZMailList *l)
{
    // A missing list reads "nil" and an empty one "[]", so a test can tell the two apart.
    if (!l)
        return QStringLiteral("nil");
    QStringList ids;
    for (const TKZUsMailInfo *m : *l)
        ids << m->mail_id;
    return QLatin1Char('[') + ids.join(',') + QLatin1Char(']');
}

QString tf_B(bool v)
{
    return v ? QStringLiteral("T") : QStringLiteral("F");
}

} // namespace

// Null gives "nil" and an empty list "[]"; id 3 with count 2 and id 5 with count 1 give
// "[3:2,5:1]". Order and duplicates are kept as they stand in the list.
QString pairs_Text(const TQXPropsCtList *l)
{
    if (!l)
        return QStringLiteral("nil");
    QStringList s;
    for (const TQXPropsCtInfo &p : *l)
        s << QStringLiteral("%1:%2").arg(p.prp_id).arg(p.prp_count);
    return QLatin1Char('[') + s.join(',') + QLatin1Char(']');
}

// Takes a reference, so there is no "nil" form here; callers that may hold a null pointer test it
// first and write "none" themselves. The elements are dereferenced directly and must not be null.
// One of type 2, count 3 and lot_wists_id 7 reads "2:3:7".
QString lots_Text(const TKZLotList &l)
{
    QStringList s;
    for (const auto &x : l)
        s << QStringLiteral("%1:%2:%3").arg(x->lotstone_type).arg(x->lotstone_count).arg(x->lot_wists_id);
    return QLatin1Char('[') + s.join(',') + QLatin1Char(']');
}

// Copies the current targets into m_Prev before the body overwrites them. A copy taken later would
// save this object's own pointers, and the destructor would then leave them pointing at a
// destroyed object.
TTradeTargets::TTradeTargets(QStringList *log) : m_Log(log), m_Prev(gnrlTargets())
{
    // Must be a reference: the assignments have to change the shared record itself, not a local
    // copy of it.
    TKZGnrlTargets &t = gnrlTargets();
    t.mail_relay = this;
    t.money_relay = this;
    t.props_relay = this;
    t.record_relay = this;
    t.trade_wnd = this;
}

// Puts back just the five pointers the constructor replaced and leaves the rest of the record as
// it is now. With nested objects the last one built must go first; otherwise the inner one would
// later restore pointers to an outer one that is gone.
TTradeTargets::~TTradeTargets()
{
    TKZGnrlTargets &t = gnrlTargets();
    t.mail_relay = m_Prev.mail_relay;
    t.money_relay = m_Prev.money_relay;
    t.props_relay = m_Prev.props_relay;
    t.record_relay = m_Prev.record_relay;
    t.trade_wnd = m_Prev.trade_wnd;
}

// The map owns the dialog; the returned pointer lets the test change it later, for example its
// visible flag. Adding a second dialog for the same key destroys the first, so a pointer kept from
// the earlier call must not be used again.
TTradeTargets::TPaidDlg *TTradeTargets::add_Dlg(TKZPaidDlg which, const QString &name, bool visible)
{
    auto d = std::make_unique<TPaidDlg>();
    d->log = m_Log;
    d->name = name;
    d->visible = visible;
    // Fetched before the move, because d is empty afterwards.
    TPaidDlg *raw = d.get();
    m_Dlgs[which] = std::move(d);
    return raw;
}

void TTradeTargets::TPaidDlg::doRec_UsCms_Qry(int a, int b2, int c, int d, const QString &k, const QString &o)
{
    *log << QStringLiteral("%1.Qry %2 %3 %4 %5 %6 %7").arg(name).arg(a).arg(b2).arg(c).arg(d).arg(k, o);
}

void TTradeTargets::TPaidDlg::doRec_UsCms_QryErr(int a, int b2, int c, int d, int e)
{
    *log << QStringLiteral("%1.QryErr %2 %3 %4 %5 %6").arg(name).arg(a).arg(b2).arg(c).arg(d).arg(e);
}

// In a dialog named "gp", grp_id 4 with own_count 2 logs "gp.GpOwn [4:2]", and an empty list logs
// "gp.GpOwn []".
void TTradeTargets::TPaidDlg::do_RecGpOwnIfLst(const std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> &l)
{
    QStringList s;
    for (const auto &x : l)
        s << QStringLiteral("%1:%2").arg(x->grp_id).arg(x->own_count);
    *log << QStringLiteral("%1.GpOwn [%2]").arg(name, s.join(','));
}

// The lists keep the order of the parameters, so the place in the line tells which one is meant.
// With one mail 7 in rec, an empty sys and null for the rest, the line is "mail.Fst [7] [] nil nil
// nil".
void TTradeTargets::dNtRec_FstMailLst(const TKZMailList *rec, const TKZMailList *sys, const TKZMailList *grp,
                                      const TKZMailList *fav, const TKZMailList *snd)
{
    log(QStringLiteral("mail.Fst %1 %2 %3 %4 %5")
            .arg(tf_Mails(rec), tf_Mails(sys), tf_Mails(grp), tf_Mails(fav), tf_Mails(snd)));
}

void TTradeTargets::dNtRec_MoreMailLst(int box, const TKZMailList *list)
{
    log(QStringLiteral("mail.More %1 %2").arg(box).arg(tf_Mails(list)));
}

// The id and the content go in together in the last arg call, so a percent sign with a digit
// inside them is kept as text and not taken for a place marker.
void TTradeTargets::dNtRec_MailContInfo(int code, int box, const QString &id, const QString &content)
{
    log(QStringLiteral("mail.Cont %1 %2 %3 %4").arg(code).arg(box).arg(id, content));
}

// bynick is shown as T or F, right after the mail id. The six strings go in with one call after
// the code, so place markers that happen to stand in the title or content are left alone.
void TTradeTargets::dNtRec_MailWrite(int code, const QString &id, bool bynick, const QString &rcusid,
                                     const QString &rcusnk, const QString &title, const QString &content)
{
    log(QStringLiteral("mail.Write %1 %2 %3 %4 %5 %6 %7")
            .arg(code)
            .arg(id, tf_B(bynick), rcusid, rcusnk, title, content));
}

// The mail is read field by field without a null test, so m must point to a mail.
void TTradeTargets::dNtRec_NewMail(const TKZUsMailInfo *m)
{
    // The content is joined on after the arg calls are done, so it is not searched for place
    // markers. It stands last, where its own spaces cannot be mistaken for the start of another
    // field.
    log(QStringLiteral("mail.New %1 %2 %3 %4 %5 %6 %7 box=%8 kind=%9")
            .arg(m->mail_id, m->sdus_id, m->sdus_nk, m->rcus_id, m->rcus_nk, m->mail_datetm, m->mail_title)
            .arg(m->mail_drt)
            .arg(m->mail_kind)
        + QLatin1Char(' ') + m->mail_cont);
}

void TTradeTargets::dNtRec_MailToFav(int code, int box, const QString &id)
{
    log(QStringLiteral("mail.Fav %1 %2 %3").arg(code).arg(box).arg(id));
}

void TTradeTargets::dNtRec_MailToRpt(int code, int box, const QString &id)
{
    log(QStringLiteral("mail.Rpt %1 %2 %3").arg(code).arg(box).arg(id));
}

// Here the brackets belong to the format, so a null pointer gives "[nil]" and an empty list "[]",
// unlike the bare "nil" of the other lists.
void TTradeTargets::dNtRec_MailBoxSelDel(int code, int box, const QStringList *ids)
{
    log(QStringLiteral("mail.SelDel %1 %2 [%3]").arg(code).arg(box).arg(ids ? ids->join(',') : QStringLiteral("nil")));
}

void TTradeTargets::dNtRec_MailBoxAllDel(int code, int box)
{
    log(QStringLiteral("mail.AllDel %1 %2").arg(code).arg(box));
}

void TTradeTargets::dts_QXMny_RspUserHold(const QString &usid, const TKZMnyBalances &h)
{
    log(QStringLiteral("mny.Hold %1 %2").arg(usid, tf_Hold(h)));
}

void TTradeTargets::dts_QXMny_RspTrsMny(const QString &usid, const TKZMnyBalances &h)
{
    log(QStringLiteral("mny.Trs %1 %2").arg(usid, tf_Hold(h)));
}

// The balances take up three words in the middle, and the label marks where the fee starts:
// "mny.Send u2 1 50 g=5 s=0 c=12 fee=1".
void TTradeTargets::dts_QXMny_RspSendMny(const QString &dst, int tp, const QString &amount, const TKZMnyBalances &h,
                                         const QString &fee)
{
    log(QStringLiteral("mny.Send %1 %2 %3 %4 fee=%5").arg(dst).arg(tp).arg(amount, tf_Hold(h), fee));
}

void TTradeTargets::dts_QXMny_RspRecMny(const QString &sd, int tp, const QString &amount, const TKZMnyBalances &h,
                                        const QString &fee)
{
    log(QStringLiteral("mny.Rec %1 %2 %3 %4 fee=%5").arg(sd).arg(tp).arg(amount, tf_Hold(h), fee));
}

void TTradeTargets::dts_QXMny_RspRmBetInfo(int rmid, int st, int tp, const QString &all, const QString &fst)
{
    log(QStringLiteral("mny.RmBet %1 %2 %3 %4 %5").arg(rmid).arg(st).arg(tp).arg(all, fst));
}

void TTradeTargets::dts_QXMny_RspRmidBtClrInfo(int rmid, int st, int tp, const QString &all, const QString &fst,
                                               const QString &sf1, const QString &sf2)
{
    log(QStringLiteral("mny.RmBetClr %1 %2 %3 %4 %5 %6 %7").arg(rmid).arg(st).arg(tp).arg(all, fst, sf1, sf2));
}

// The balances are written whatever err is, and err comes last under its own label.
void TTradeTargets::dts_QXMny_RspRmidToBet(int rmid, int side, int tp, const QString &amount, const TKZMnyBalances &h,
                                           int err)
{
    log(QStringLiteral("mny.ToBet %1 %2 %3 %4 %5 err=%6").arg(rmid).arg(side).arg(tp).arg(amount, tf_Hold(h)).arg(err));
}

void TTradeTargets::dts_QXMny_RecBetPftLos(int rmid, int outcome, int tp, const QString &bet, const QString &won,
                                           const QString &earn, const TKZMnyBalances &h)
{
    log(QStringLiteral("mny.BetRst %1 %2 %3 %4 %5 %6 %7")
            .arg(rmid)
            .arg(outcome)
            .arg(tp)
            .arg(bet, won, earn, tf_Hold(h)));
}

// own may be null and then reads "nil", but server is dereferenced at once and must point to a
// list. An entry with id 3, values 10, 2 and 5, one pair 4:1 in prp_adlst_gd and none in
// prp_adlst_dmd reads "3/10/2/5/[4:1]/[]".
void TTradeTargets::doNet_Rec_SysPropsLst(int mark, const TQXPropsCtList *own, const QList<TQXPropsNetPtIf> *server)
{
    QStringList s;
    for (const TQXPropsNetPtIf &e : *server)
        s << QStringLiteral("%1/%2/%3/%4/%5/%6")
                 .arg(e.prp_id)
                 .arg(e.prp_pct_gold)
                 .arg(e.prp_pct_dmd)
                 .arg(e.prp_pct_copp)
                 .arg(pairs_Text(&e.prp_adlst_gd), pairs_Text(&e.prp_adlst_dmd));
    log(QStringLiteral("props.SysLst %1 %2 [%3]").arg(mark).arg(pairs_Text(own), s.join(',')));
}

void TTradeTargets::dNet_Rec_SelfOwnSts(const TQXPropsCtList *list)
{
    log(QStringLiteral("props.SelfOwn %1").arg(pairs_Text(list)));
}

// The two lists stand side by side without labels, a before b2. A null one still takes its place
// as "nil", so the number of words does not shift.
void TTradeTargets::dNet_Rec_BuyStsWGold(int mark, const QString &gold, const TQXPropsCtList *a,
                                         const TQXPropsCtList *b2)
{
    log(QStringLiteral("props.Buy %1 %2 %3 %4").arg(mark).arg(gold, pairs_Text(a), pairs_Text(b2)));
}

void TTradeTargets::dNet_Rec_BuyStsWGold_Err(int mark, int code)
{
    log(QStringLiteral("props.BuyErr %1 %2").arg(mark).arg(code));
}

void TTradeTargets::dNet_Rec_ChgStsWDmd(int mark, const QString &dmd, const TQXPropsCtList *a, const TQXPropsCtList *b2)
{
    log(QStringLiteral("props.Dmd %1 %2 %3 %4").arg(mark).arg(dmd, pairs_Text(a), pairs_Text(b2)));
}

void TTradeTargets::dNet_Rec_ChgStsWDmd_Err(int mark, int code)
{
    log(QStringLiteral("props.DmdErr %1 %2").arg(mark).arg(code));
}

void TTradeTargets::dNet_Rec_RcyStsWCop(int mark, const QString &cop, const TQXPropsCtList *a)
{
    log(QStringLiteral("props.Rcy %1 %2 %3").arg(mark).arg(cop, pairs_Text(a)));
}

void TTradeTargets::dNet_Rec_RcyStsWCop_Err(int mark, int code)
{
    log(QStringLiteral("props.RcyErr %1 %2").arg(mark).arg(code));
}

// used must not be null, while got may be. Ids 4 and 6 under mark 1 with a null got give
// "props.Lck 1 [4,6] nil".
void TTradeTargets::dNet_Rec_StUs_Lck(int mark, const QList<int> *used, const TQXPropsCtList *got)
{
    QStringList s;
    for (int i : *used)
        s << QString::number(i);
    log(QStringLiteral("props.Lck %1 [%2] %3").arg(mark).arg(s.join(','), pairs_Text(got)));
}

void TTradeTargets::dNet_Rec_StsUse_Err(int mark, int id, int err)
{
    log(QStringLiteral("props.UseErr %1 %2 %3").arg(mark).arg(id).arg(err));
}

void TTradeTargets::dNet_Rec_StUs_Inf(int mark, int id, const QString &text)
{
    log(QStringLiteral("props.Inf %1 %2 %3").arg(mark).arg(id).arg(text));
}

// Writes thirteen fields per record, parted by slashes, from two formats. The second starts again
// at %1; it is filled on its own and then joined on, since a member call binds tighter than +. An
// empty text leaves two slashes in a row, so the later fields keep their place.
static QString tf_Sgfs(const QList<TenroSGF_Info> &l)
{
    QStringList s;
    for (const TenroSGF_Info &r : l)
        s << QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9")
                     .arg(r.sgf_id, r.sgf_dt, r.sgf_wtuserid, r.sgf_wtnick)
                     .arg(r.sgf_wtlevel)
                     .arg(r.sgf_bkuserid, r.sgf_bknick)
                     .arg(r.sgf_bklevel)
                     .arg(r.sgf_gmtype)
                 + QStringLiteral("/%1/%2/%3/%4")
                       .arg(r.sgf_gmmode)
                       .arg(r.sgf_result)
                       .arg(r.sgf_count)
                       .arg(r.sgf_gmrule);
    return QLatin1Char('[') + s.join(',') + QLatin1Char(']');
}

// Only the id of a record is shown, so these lines tell which records came and in what order, not
// what else they held.
static QString tf_Qps(const std::vector<std::unique_ptr<TSQXQPListInfo>> &l)
{
    QStringList s;
    for (const auto &r : l)
        s << r->sqpaif_id;
    return QLatin1Char('[') + s.join(',') + QLatin1Char(']');
}

void TTradeTargets::dotrs_GetRspUserSGFListSingle(const QList<TenroSGF_Info> &l)
{
    log(QStringLiteral("rec.SGFList %1").arg(tf_Sgfs(l)));
}

void TTradeTargets::dotrs_GetRspUserSGFInfoSingle(const QString &s)
{
    log(QStringLiteral("rec.SGFInfo %1").arg(s));
}

void TTradeTargets::dts_GOSclRspQPLIST(const QString &usid, int rmid, const QList<TenroSGF_Info> &l)
{
    log(QStringLiteral("rec.SclList %1 %2 %3").arg(usid).arg(rmid).arg(tf_Sgfs(l)));
}

void TTradeTargets::dts_GOSclRspQPINFO(int rmid, const QString &s)
{
    log(QStringLiteral("rec.SclInfo %1 %2").arg(rmid).arg(s));
}

// Eight strings fill %1 to %8 in one call and qpun_grpid takes the last marker. The two flags pass
// through tf_B because that call takes strings, not bools.
void TTradeTargets::dotrs_RspSRVSGFUNLIST(int k, int g, int m, const std::vector<std::unique_ptr<TTenroSgfUnInfo>> &l)
{
    QStringList s;
    for (const auto &r : l)
        s << QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9")
                 .arg(r->qpun_id, r->qpun_usid, r->qpun_name, r->qpun_tpid, r->qpun_updatime, r->qpun_langug,
                      tf_B(r->qpun_islock), tf_B(r->qpun_iscsmf))
                 .arg(r->qpun_grpid);
    log(QStringLiteral("rec.UnList %1 %2 %3 [%4]").arg(k).arg(g).arg(m).arg(s.join(',')));
}

void TTradeTargets::dotrs_RspSRVSGFUNINFO(const QString &s)
{
    log(QStringLiteral("rec.UnInfo %1").arg(s));
}

// A record has ten fields: nine fill the first format and vid_grpid is joined on from a second
// one. Around the list the line has the same shape as "rec.UnList".
void TTradeTargets::dotrs_RspSRVVIDLIST(int k, int g, int m, const std::vector<std::unique_ptr<TTenroVidInfo>> &l)
{
    QStringList s;
    for (const auto &r : l)
        s << QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9")
                     .arg(r->vid_id, r->vid_usid, r->vid_name, r->vid_tpid, r->vid_updatime, r->vid_langug)
                     .arg(r->vid_tmlength)
                     .arg(tf_B(r->vid_islock), tf_B(r->vid_iscsmf))
                 + QStringLiteral("/%1").arg(r->vid_grpid);
    log(QStringLiteral("rec.VidList %1 %2 %3 [%4]").arg(k).arg(g).arg(m).arg(s.join(',')));
}

// Writes two lower-case hex digits per byte, so data that is not text still fits on one line: the
// bytes 0, 10 and 255 give "000aff".
void TTradeTargets::dotrs_RspSRVVIDINFO(const QByteArray &bytes)
{
    log(QStringLiteral("rec.VidInfo %1").arg(QString::fromLatin1(bytes.toHex())));
}

// Logs the call first, then answers true just for the user id held in m_PdLaterPageOf, which the
// test has to set beforehand.
bool TTradeTargets::pd_UsQpEnd(const QString &usid)
{
    log(QStringLiteral("pd.UsEnd %1").arg(usid));
    return usid == m_PdLaterPageOf;
}

void TTradeTargets::pd_UsQpList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &l)
{
    log(QStringLiteral("pd.UsList %1 %2").arg(usid, tf_Qps(l)));
}

void TTradeTargets::pd_UsQpInfo(const QString &s)
{
    log(QStringLiteral("pd.UsInfo %1").arg(s));
}

void TTradeTargets::pd_RmQpList(int k, const QString &v, int rmid,
                                const std::vector<std::unique_ptr<TSQXQPListInfo>> &l)
{
    log(QStringLiteral("pd.RmList %1 %2 %3 %4").arg(k).arg(v).arg(rmid).arg(tf_Qps(l)));
}

void TTradeTargets::pd_RmQpInfo(int rmid, const QString &s)
{
    log(QStringLiteral("pd.RmInfo %1 %2").arg(rmid).arg(s));
}

// Answers at once with m_Answer instead of waiting for a user. The text goes to m_Questions and
// the log line holds just the time, so 30 seconds gives "ask 30s". The nth "ask" line belongs to
// the nth entry of m_Questions as long as the test clears neither on its own.
int TTradeTargets::Show_KZFMsgDlg_UsSure(const QString &text, int seconds)
{
    m_Questions << text;
    log(QStringLiteral("ask %1s").arg(seconds));
    return m_Answer;
}

// Unlike with the yes/no question, the text goes straight into the log line.
void TTradeTargets::Show_KZFMsgDlg(const QString &text)
{
    log(QStringLiteral("msgbox %1").arg(text));
}

void TTradeTargets::Show_VrMnyToBuy(int tp)
{
    log(QStringLiteral("VrMnyToBuy %1").arg(tp));
}

// Gives null for a dialog that was not added. A hidden dialog is still returned, so the caller has
// to ask is_Visible() itself. Using find instead of operator[] keeps the lookup from adding an
// empty entry, and no line is logged.
IPaidListDlg *TTradeTargets::get_PaidListDlg(TKZPaidDlg which)
{
    auto it = m_Dlgs.find(which);
    return it != m_Dlgs.end() ? it->second.get() : nullptr;
}

void TTradeTargets::sgrp_RecGpMailRst(int code, int count)
{
    log(QStringLiteral("GpMailRst %1 %2").arg(code).arg(count));
}

// Builds nested text from the inside out: users are joined within an area, then the areas into the
// last field. Area 1 with users 8 and 9 holding 50 and 20 reads "1{8=50,9=20}", and an area
// without users "1{}".
void TTradeTargets::crtDlg_RmBetIf(int mark, const TKZQXRmBetClrInfo &c)
{
    QStringList areas;
    for (const auto &[id, ar] : c.rbtcrf_arclif) {
        QStringList us;
        for (const auto &[uid, u] : ar->rbtar_fst)
            us << QStringLiteral("%1=%2").arg(uid).arg(u->rbtus_btct);
        areas << QStringLiteral("%1{%2}").arg(id).arg(us.join(','));
    }
    // The three fst values and the three sct values are joined with slashes first, so each group
    // fills a single marker.
    log(QStringLiteral("RmBetIf %1 %2 %3 %4 %5 %6 %7 %8 %9")
            .arg(mark)
            .arg(c.rbtcrf_rmid)
            .arg(c.rbtcrf_arct)
            .arg(c.rbtcrf_nowa)
            .arg(c.rbtcrf_status)
            .arg(c.rbtcrf_gmct)
            .arg(c.rbtcrf_fstnk + '/' + c.rbtcrf_fstlv + '/' + c.rbtcrf_fstsc)
            .arg(c.rbtcrf_sctnk + '/' + c.rbtcrf_sctlv + '/' + c.rbtcrf_sctsc)
            .arg(areas.join(',')));
}

void TTradeTargets::dNet_Rec_SysRwdIf(int id, int count)
{
    log(QStringLiteral("SysRwdIf %1 %2").arg(id).arg(count));
}

// us gets its brackets from the format, while lots_Text brings its own for the two vectors, which
// follow in the order all, own.
void TTradeTargets::open_LotteryRm(int rmid, int nowst, bool cancbuy, int lststn, int wtm, const QStringList &us,
                                   const std::vector<std::unique_ptr<TKZSelfLotteryInfo>> &all,
                                   const std::vector<std::unique_ptr<TKZSelfLotteryInfo>> &own)
{
    log(QStringLiteral("open_LotteryRm %1 %2 %3 %4 %5 [%6] %7 %8")
            .arg(rmid)
            .arg(nowst)
            .arg(tf_B(cancbuy))
            .arg(lststn)
            .arg(wtm)
            .arg(us.join(','), lots_Text(all), lots_Text(own)));
}

// An entry joins its four fields with slashes, and no entries at all leave "[]". The elements must
// not be null.
void TTradeTargets::open_RewardRm(int rmid, int nowst, int allbox, int rmdbox, const QStringList &us,
                                  const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwd)
{
    QStringList s;
    for (const auto &r : rwd)
        s << QStringLiteral("%1/%2/%3/%4").arg(r->usrwd_cuty).arg(r->usrwd_grp).arg(r->usrwd_nick).arg(r->usrwd_count);
    log(QStringLiteral("open_RewardRm %1 %2 %3 %4 [%5] [%6]")
            .arg(rmid)
            .arg(nowst)
            .arg(allbox)
            .arg(rmdbox)
            .arg(us.join(','), s.join(',')));
}

void TTradeTargets::dotrs_CloseCurRoom(int rmid, bool ntsd)
{
    log(QStringLiteral("CloseCurRoom %1 %2").arg(rmid).arg(tf_B(ntsd)));
}

void TTradeTargets::dRec_RewardRmNewOpen(int nowst, int allbox)
{
    log(QStringLiteral("RewardRmNewOpen %1 %2").arg(nowst).arg(allbox));
}

void TTradeTargets::qxmny_RefreshSelf(const TKZMnyBalances &h)
{
    log(QStringLiteral("RefreshSelf %1").arg(tf_Hold(h)));
}

// Returns a recognisable text and logs nothing. Room 5 with the text "hi" gives "<lot 5>hi", so a
// test can spot it wherever the caller passes it on and tell it from the "<rwd" form.
QString TTradeTargets::get_LotRmResultWebMsg(int rmid, const QString &text)
{
    return QStringLiteral("<lot %1>%2").arg(rmid).arg(text);
}

QString TTradeTargets::get_RwdRmOpenWebMsg(int rmid, const QString &text)
{
    return QStringLiteral("<rwd %1>%2").arg(rmid).arg(text);
}

// No text comes in here, so the numbers themselves identify the result: 5, 1, 20 and 3 give "<nmgm
// 5 1 20 3>".
QString TTradeTargets::get_NmGmRwdWebMsg(int rmid, int gmrst, int copct, int dmdct)
{
    return QStringLiteral("<nmgm %1 %2 %3 %4>").arg(rmid).arg(gmrst).arg(copct).arg(dmdct);
}

// Like the other room calls it goes through say(), which puts the room number in front: room 5
// with 1, 2 and 3 logs "room5.BuyLottery_OK 1 2 3".
void TTradeRoom::dRec_BuyLottery_OK(int a, int b2, int c)
{
    say(QStringLiteral("BuyLottery_OK %1 %2 %3").arg(a).arg(b2).arg(c));
}

void TTradeRoom::dRec_BuyLottery_Err(int rmid, int e)
{
    say(QStringLiteral("BuyLottery_Err %1 %2").arg(rmid).arg(e));
}

// A null list reads "none" and an empty one "[]". The pointer has to be tested here, because
// lots_Text takes a reference.
void TTradeRoom::dRec_LotRmChged(bool cancbuy, const TKZLotList *all)
{
    say(QStringLiteral("LotRmChged %1 %2").arg(tf_B(cancbuy), all ? lots_Text(*all) : QStringLiteral("none")));
}

void TTradeRoom::dRec_LotSelfRwd(int a, int b2, int c)
{
    say(QStringLiteral("LotSelfRwd %1 %2 %3").arg(a).arg(b2).arg(c));
}

void TTradeRoom::dRec_LotStgOver(int a, int b2, int c, const TKZLotList *all)
{
    say(QStringLiteral("LotStgOver %1 %2 %3 %4")
            .arg(a)
            .arg(b2)
            .arg(c)
            .arg(all ? lots_Text(*all) : QStringLiteral("none")));
}

void TTradeRoom::dRec_OpenBox(int a, int b2, const QString &g, const QString &s, const QString &c)
{
    say(QStringLiteral("OpenBox %1 %2 %3 %4 %5").arg(a).arg(b2).arg(g, s, c));
}

void TTradeRoom::dRec_OpenBox_Error(int e)
{
    say(QStringLiteral("OpenBox_Error %1").arg(e));
}

void TTradeRoom::dRec_RewardRmChged(int a, int b2, int c, int d, const QString &n, int e)
{
    say(QStringLiteral("RewardRmChged %1 %2 %3 %4 %5 %6").arg(a).arg(b2).arg(c).arg(d).arg(n).arg(e));
}

void TTradeRoom::dRec_RewardRmNewOpen(int a, int b2)
{
    say(QStringLiteral("RewardRmNewOpen %1 %2").arg(a).arg(b2));
}

// Turns the values into text during the call and does not keep the pointer; bs must not be null.
void TTradeRoom::do_RmBet_RcBsIf(const TKZQXRmBetBsInfo *bs)
{
    say(QStringLiteral("RmBet_RcBsIf %1 %2 %3 %4 all=%5")
            .arg(bs->rbtbs_rmid)
            .arg(bs->rbtbs_arct)
            .arg(bs->rbtbs_nowa)
            .arg(bs->rbtbs_status)
            .arg(bs->rbtbs_allc));
}

void TTradeRoom::do_RmBet_BsIfChg(int a, int st, const QString &u, const QString &n, int d, const QString &c, int t)
{
    say(QStringLiteral("RmBet_BsIfChg %1 %2 %3 %4 %5 %6 %7").arg(a).arg(st).arg(u, n).arg(d).arg(c).arg(t));
}

void TTradeRoom::do_RmBet_RecToBetErr(int e)
{
    say(QStringLiteral("RmBet_RecToBetErr %1").arg(e));
}

// With m_OpenFails set it throws before logging, so a failed opening leaves no line. The flag is
// not reset here, so later calls fail too until the test clears it.
void TTradeTargets::open_NetBocRm(int rmid, int chstype, const QString &url, const QString &msg, const QString &key,
                                  int img)
{
    if (m_OpenFails)
        throw std::runtime_error("no room for it");
    log(QStringLiteral("open_NetBocRm %1 %2 %3 %4 %5 %6").arg(rmid).arg(chstype).arg(url, msg, key).arg(img));
}
