/*
 * Handles the messages about a club's fund: gifts from members, payouts, the choice of fund
 * operator, new totals and five kinds of history page. Replies are copied field by field into
 * record objects and passed to a slot of the TKZGnrlTrsBean receiver, if there is one. The gf_Read
 * functions each convert one history record, and a single template joins such a reader to its
 * request number, record type and slot. Single payouts have their shape checked before conversion.
 * reg_GnrlClubFundTrs, called at the end of the club registration, connects the actions to their
 * numbers.
 */
#include "CGnrlTrsSend.h"
#include "CGrpTrsLists.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ_Clubs.h"

#include "CKZGpFundMnger.h"
#include "CSharedLog.h"

// Club fund messages.

namespace tenro_grpfundtrs {

// Used for payouts that arrive singly, in 1/2254 as the whole body and in 1/2261 as a nested item.
// It returns a reference and copies nothing, so the message must outlive its use. The shape is
// seven items: an integer, five strings and a Sequence.
const TTENRONETSERSequenceObject &gf_Payout(const TTENRONETSERSequenceObject &seq)
{
    return grp_CheckShape(seq, {GRP_I, GRP_S, GRP_S, GRP_S, GRP_S, GRP_S, GRP_Q});
}

using R = TTENRONETTransActionRoot;

// History records: every item in field order; a record that does not read fails alone.
std::unique_ptr<TKZQXGroupRcMnyObj> gf_ReadRcMny(const TTENRONETSERObject *o)
{
    // o is used without a null test, so the caller must pass a real item. The positions are the
    // wire format; a changed index can still read a valid string into the wrong field.
    const auto &s = o->to_Seq();
    auto r = std::make_unique<TKZQXGroupRcMnyObj>();
    r->sdmy_userid = s.get_Str(0);
    r->sdmy_usernick = s.get_Str(1);
    r->sdmy_mytp = s.get_Int(2);
    // Amounts stay text from the wire to the receiver; no arithmetic is done on them here.
    r->sdmy_count = s.get_Str(3);
    r->sdmy_dttm = s.get_Str(4);
    r->sdmy_note = s.get_Str(5);
    return r;
}

std::unique_ptr<TKZQXGroupWinCntObj> gf_ReadWnCnt(const TTENRONETSERObject *o)
{
    const auto &s = o->to_Seq();
    auto r = std::make_unique<TKZQXGroupWinCntObj>();
    r->wct_bchid = s.get_Int(0);
    r->wct_bchname = s.get_Str(1);
    r->wct_cttp = s.get_Str(2);
    r->wct_mytp = s.get_Int(3);
    r->wct_count = s.get_Str(4);
    r->wct_position = s.get_Int(5);
    r->wct_date = s.get_Str(6);
    // The last item is itself a list of user ids, so it goes through grp_ReadIds and not a plain
    // getter.
    r->wct_uslst = grp_ReadIds(s.get_Seq(7));
    return r;
}

std::unique_ptr<TKZQXGroupBetObj> gf_ReadBetRs(const TTENRONETSERObject *o)
{
    const auto &s = o->to_Seq();
    auto r = std::make_unique<TKZQXGroupBetObj>();
    // The first five items match those of a gift record except that item 4 is the time in both and
    // no note follows.
    r->gpbet_userid = s.get_Str(0);
    r->gpbet_usernick = s.get_Str(1);
    r->gpbet_mytp = s.get_Int(2);
    r->gpbet_count = s.get_Str(3);
    r->gpbet_dttm = s.get_Str(4);
    return r;
}

std::unique_ptr<TKZQXGroupCstmObj> gf_ReadCumst(const TTENRONETSERObject *o)
{
    const auto &s = o->to_Seq();
    auto r = std::make_unique<TKZQXGroupCstmObj>();
    // This record names no user; it starts with the kind, so its positions are not those of the
    // gift and bet records.
    r->gpctm_mytp = s.get_Int(0);
    r->gpctm_count = s.get_Str(1);
    r->gpctm_dttm = s.get_Str(2);
    r->gpctm_type = s.get_Int(3);
    r->gpctm_note = s.get_Str(4);
    return r;
}

// Give money to the club: 0/2240 [I kind, S amount, S note, I club, I mark]; 1/2241 [S giver,
// S nickname, I kind, S amount, S note, S new fund, S commission, I club, I mark].
class TSAct_QXGrp_SdMnyToGp : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        // gf_ReadRcMny cannot be reused for this reply: there item 4 is the time and item 5 the
        // note, while here item 4 is the note and item 5 the new fund. The time field is therefore
        // left as constructed.
        TKZQXGroupRcMnyObj rc;
        rc.sdmy_userid = bd.get_Str(0);
        rc.sdmy_usernick = bd.get_Str(1);
        rc.sdmy_mytp = bd.get_Int(2);
        rc.sdmy_count = bd.get_Str(3);
        rc.sdmy_note = bd.get_Str(4);
        const QString fund = bd.get_Str(5), cmsn = bd.get_Str(6);
        const int grpid = bd.get_Int(7), mark = bd.get_Int(8);
        // rc is a local object, so the receiver may use the pointer only until the slot returns.
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_GnGrp_UsSdMnyToGrp(&rc, fund, cmsn, grpid, mark);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(2240, p, {VT_I, VT_S, VT_S, VT_I, VT_I}); }
};

// A history page: 0/<SendId> [I club, I page]; the reply a Q of records.
template <int SendId, class Rec, std::unique_ptr<Rec> (*Read)(const TTENRONETSERObject *),
          void (TKZGnrlTrsBean::*Slot)(const QList<Rec *> &)>
class TSAct_QXGrp_His : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // Rec, Read and Slot must agree on the record type, which the compiler checks. The reply
        // carries neither club nor page, so the slot cannot tell from its argument which request a
        // page answers.
        const auto page = grp_ReadList<Rec>(recmsg.get_BdSeq(), Read);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            (b->*Slot)(page.view);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(SendId, p, {VT_I, VT_I}); }
};
using TSAct_QXGrp_HisRcMny =
    TSAct_QXGrp_His<2243, TKZQXGroupRcMnyObj, &gf_ReadRcMny, &TKZGnrlTrsBean::dRec_GnGrp_HisRcMnyRcd>;
using TSAct_QXGrp_HisWnCnt =
    TSAct_QXGrp_His<2245, TKZQXGroupWinCntObj, &gf_ReadWnCnt, &TKZGnrlTrsBean::dRec_GnGrp_HisWnCntRcd>;
using TSAct_QXGrp_HisBetRs =
    TSAct_QXGrp_His<2247, TKZQXGroupBetObj, &gf_ReadBetRs, &TKZGnrlTrsBean::dRec_GnGrp_HisBetRsRcd>;
using TSAct_QXGrp_HisCumst =
    TSAct_QXGrp_His<2249, TKZQXGroupCstmObj, &gf_ReadCumst, &TKZGnrlTrsBean::dRec_GnGrp_HisCumstRcd>;
using TSAct_QXGrp_HisDpMny =
    TSAct_QXGrp_His<2251, TKZQXGroupDspMnyObj, &trs_SERSeqToGrpDspMnyObj, &TKZGnrlTrsBean::dRec_GnGrp_HisDpMnyRcd>;

// Payout to members: 0/2253 [S amount, S note, Q of S receivers] built here; 1/2254 one
// payout record.
class TSAct_QXGrp_DspMnyOpe : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // The history page 2251 uses the same converter through grp_ReadList; here the record
        // stands alone, so gf_Payout states its shape first. The result is owned by rec and freed
        // on return, after the slot has used it.
        const auto rec = trs_SERSeqToGrpDspMnyObj(&gf_Payout(recmsg.get_BdSeq()));
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_GnGrp_DspMnyOpeOk(rec.get());
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // Amount and note must both be there, since p[0] and p[1] are read below. Receivers are
        // not required: two parameters give an empty list.
        if (p.size() < 2)
            return;
        // The body is built inside the try as well, so a failure in any step is reported under
        // 2253 and does not leave this method. For p = 100, gift, a, b the body is 100, gift and
        // the list a, b.
        try {
            const QStringList ids = p.mid(2);
            const QByteArray frame =
                ser_Message(0, 2253, ser_Seq(ser_Str(p[0]), ser_Str(p[1]), trs_StrListToSERSeq(&ids)))
                    ->create_NETMessage();
            if (!frame.isEmpty())
                TTENRONETUtils::do_SendBytes(frame);
        } catch (...) {
            R::report_SendFailed(2253, tenro_ErrWhat());
        }
    }
};

// Fund operator: 0/2255 S user; 1/2256 S user.
class TSAct_QXGrp_VdMnyOpeUser : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const QString usid = recmsg.get_Bd().to_Str();
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_GnGrp_VdMnyOpeUser(usid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(2255, p, VT_S); }
};

// Payout to another user: 0/2260 [B by id, S user, I amount, S note]; 1/2261 [I club, payout].
class TSAct_QXGrp_DspMnyOthUs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int grpid = bd.get_Int(0);
        // The payout sits at item 1, behind the club id, so it is the nested Sequence and not the
        // whole body that is checked and converted.
        const auto rec = trs_SERSeqToGrpDspMnyObj(&gf_Payout(bd.get_Seq(1)));
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_GnGrp_DspMnyOthUsOk(grpid, rec.get());
        return 0;
    }
    // The amount travels as an integer here, while 2240 and 2253 carry it as text.
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(2260, p, {VT_B, VT_S, VT_I, VT_S}); }
};

// New fund total: 1/2238 S.
class TSAct_QXGrp_GpFndChg : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // The body is one bare string holding the total, not a Sequence.
        const QString fund = recmsg.get_Bd().to_Str();
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_GnGrp_GpFndChg(fund);
        return 0;
    }
};

// An error reply: [I code].
template <void (TKZGnrlTrsBean::*Slot)(int)> class TSAct_QXGrp_FndErr : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int code = recmsg.get_BdSeq().get_Int(0);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            (b->*Slot)(code);
        return 0;
    }
};

} // namespace tenro_grpfundtrs

// Actions are registered under local send numbers and, for replies, under the wire's kind and
// number: action 2615 sends message 2240, and its reply comes as 1/2241.
void reg_GnrlClubFundTrs()
{
    using namespace tenro_grpfundtrs;
    R::reg_RecTrs<TSAct_QXGrp_GpFndChg>(1, 2238);
    R::reg_SendTrs<TSAct_QXGrp_SdMnyToGp>(2615);
    R::reg_RecTrs<TSAct_QXGrp_SdMnyToGp>(1, 2241);
    // Each history reply is numbered one above its request: 2243 is answered by 2244, 2251 by
    // 2252.
    R::reg_SendTrs<TSAct_QXGrp_HisRcMny>(2616);
    R::reg_RecTrs<TSAct_QXGrp_HisRcMny>(1, 2244);
    R::reg_SendTrs<TSAct_QXGrp_HisWnCnt>(2617);
    R::reg_RecTrs<TSAct_QXGrp_HisWnCnt>(1, 2246);
    R::reg_SendTrs<TSAct_QXGrp_HisBetRs>(2618);
    R::reg_RecTrs<TSAct_QXGrp_HisBetRs>(1, 2248);
    R::reg_SendTrs<TSAct_QXGrp_HisCumst>(2619);
    R::reg_RecTrs<TSAct_QXGrp_HisCumst>(1, 2250);
    R::reg_SendTrs<TSAct_QXGrp_HisDpMny>(2620);
    R::reg_RecTrs<TSAct_QXGrp_HisDpMny>(1, 2252);
    R::reg_SendTrs<TSAct_QXGrp_DspMnyOpe>(2621);
    R::reg_RecTrs<TSAct_QXGrp_DspMnyOpe>(1, 2254);
    R::reg_SendTrs<TSAct_QXGrp_VdMnyOpeUser>(2622);
    R::reg_RecTrs<TSAct_QXGrp_VdMnyOpeUser>(1, 2256);
    R::reg_SendTrs<TSAct_QXGrp_DspMnyOthUs>(2263);
    R::reg_RecTrs<TSAct_QXGrp_DspMnyOthUs>(1, 2261);
    R::reg_RecTrs<TSAct_QXGrp_FndErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrUsSdMnyToGrp>>(1, 2242);
    // These two errors run opposite to their requests: 2257 belongs to the operator choice sent as
    // 2255, and 2258 to the payout sent as 2253.
    R::reg_RecTrs<TSAct_QXGrp_FndErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrVdMnyOpeUser>>(1, 2257);
    R::reg_RecTrs<TSAct_QXGrp_FndErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrDspMnyOpe>>(1, 2258);
    R::reg_RecTrs<TSAct_QXGrp_FndErr<&TKZGnrlTrsBean::dRec_GnGrp_DspMnyOthUsErr>>(1, 2262);
}
