#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"

namespace tenro_shoptrs {

// A list of props pairs at item i; it must be a Sequence, its unreadable pairs are left out.
TQXPropsCtList pairs_At(const TTENRONETSERSequenceObject &bd, int i)
{
    TQXPropsCtList list;
    trs_SERSeqToPropsCtList(&bd.get_Seq(i), &list);
    return list;
}

// A room's bet base record: 1/3100; an unreadable record arrives as none.
class TSAct_YWBetBsInfo : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto bs = trs_SERSeqToRmBetBsInfo(recmsg.MSG_Body.get());
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_NwBet_BsIf(bs.get());
        return 0;
    }
};

// One bet placed: 1/3101 [I room, I area, I state, S user, S nickname, I side, S amount, I props].
class TSAct_YWBetIfChgd : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), area = bd.get_Int(1), stus = bd.get_Int(2);
        const QString usid = bd.get_Str(3), usnk = bd.get_Str(4);
        const int side = bd.get_Int(5);
        const QString count = bd.get_Str(6);
        const int tool = bd.get_Int(7);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_NwBet_BsIfChg(rmid, area, stus, usid, usnk, side, count, tool);
        return 0;
    }
};

// Settlement: 0/3102 [I room, I mark]; 1/3103 [I mark, I room, I areas, I now, I state,
// I games, S S S first player, S S S second player, Q areas]. The first area of an id stays.
class TSAct_YWBetClrIf : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int mark = bd.get_Int(0);
        TKZQXRmBetClrInfo clr;
        clr.rbtcrf_rmid = bd.get_Int(1);
        clr.rbtcrf_arct = bd.get_Int(2);
        clr.rbtcrf_nowa = bd.get_Int(3);
        clr.rbtcrf_status = bd.get_Int(4);
        clr.rbtcrf_gmct = bd.get_Int(5);
        clr.rbtcrf_fstnk = bd.get_Str(6);
        clr.rbtcrf_fstlv = bd.get_Str(7);
        clr.rbtcrf_fstsc = bd.get_Str(8);
        clr.rbtcrf_sctnk = bd.get_Str(9);
        clr.rbtcrf_sctlv = bd.get_Str(10);
        clr.rbtcrf_sctsc = bd.get_Str(11);
        const auto &areas = bd.get_Seq(12);
        for (const auto &el : areas.the_value) {
            if (int(clr.rbtcrf_arclif.size()) >= TKZQXRmBetClrInfo::MAX_FILLED_AREAS)
                break;
            auto ar = trs_SERSeqToRmBetAreaIf(el.get());
            if (ar)
                clr.rbtcrf_arclif.try_emplace(ar->rbtar_id, std::move(ar));
        }
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_NwBet_BsClrIf(mark, clr);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(3102, p, {VT_I, VT_I}); }
};

// A bet: 0/3104 [I room, I side, S amount, I props]; refusals come as 3105.
class TSAct_YWBetDoBet : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(3104, p, {VT_I, VT_I, VT_S, VT_I}); }
};

// Two numbers to a handler slot: [I a, I b].
template <void (TKZGnrlTrsBean::*Slot)(int, int)> class TSAct_TwoInts : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int a = bd.get_Int(0), c = bd.get_Int(1);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            (b->*Slot)(a, c);
        return 0;
    }
};
using TSAct_YWBetDoErr = TSAct_TwoInts<&TKZGnrlTrsBean::dRec_NwBet_ToBetErr>;
using TSAct_STS_BuyWGdErr = TSAct_TwoInts<&TKZGnrlTrsBean::dRec_Sts_BuyStsWGold_Err>;
using TSAct_STS_ExgDmdErr = TSAct_TwoInts<&TKZGnrlTrsBean::dRec_Sts_ChgStsWDmd_Err>;
using TSAct_STS_RcySfErr = TSAct_TwoInts<&TKZGnrlTrsBean::dRec_Sts_RcyStsWCop_Err>;
using TSAct_STS_RecSysRwd = TSAct_TwoInts<&TKZGnrlTrsBean::dRec_Sts_SysRwdIf>;

// The props list: 0/3200 I mark; 1/3201 [I mark, own pairs, Q props entries].
class TSAct_STS_SysAllIf : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int mark = bd.get_Int(0);
        const TQXPropsCtList own = pairs_At(bd, 1);
        QList<TQXPropsNetPtIf> sys;
        const auto &entries = bd.get_Seq(2);
        sys.reserve(entries.count());
        for (const auto &el : entries.the_value)
            if (auto e = trs_SERSeqToPropsNetPtIf(el.get()))
                sys.append(std::move(*e));
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Sts_SysAllLst(mark, &own, &sys);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(3200, p, VT_I); }
};

// Bought with gold (1/3203) or exchanged for diamonds (1/3206):
// [I mark, S amount spent, pairs got, pairs the system sent along].
template <void (TKZGnrlTrsBean::*Slot)(int, const QString &, const TQXPropsCtList *, const TQXPropsCtList *)>
class TSAct_STS_Trade : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int mark = bd.get_Int(0);
        const QString spent = bd.get_Str(1);
        const TQXPropsCtList got = pairs_At(bd, 2);
        const TQXPropsCtList sent = pairs_At(bd, 3);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            (b->*Slot)(mark, spent, &got, &sent);
        return 0;
    }
};
using TSAct_STS_BuyWGd = TSAct_STS_Trade<&TKZGnrlTrsBean::dRec_Sts_BuyStsWGold>;
using TSAct_STS_ExgDmd = TSAct_STS_Trade<&TKZGnrlTrsBean::dRec_Sts_ChgStsWDmd>;

// Recycled for copper: 1/3209 [I mark, S copper added, pairs recycled].
class TSAct_STS_RcySf : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int mark = bd.get_Int(0);
        const QString cop = bd.get_Str(1);
        const TQXPropsCtList got = pairs_At(bd, 2);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Sts_RcyStsWCop(mark, cop, &got);
        return 0;
    }
};

// A lock props used: 0/3212 [I mark, I props]; 1/3213 [I mark, Q of I consumed, pairs got].
class TSAct_STS_UsLck : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int mark = bd.get_Int(0);
        const auto &ids = bd.get_Seq(1);
        QList<int> used;
        used.reserve(ids.count());
        for (int i = 0; i < ids.count(); ++i)
            used.append(ids.get_Int(i));
        const TQXPropsCtList got = pairs_At(bd, 2);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Sts_Lck(mark, &used, &got);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(3212, p, {VT_I, VT_I}); }
};

// A props could not be used: 1/3214 [I mark, I props, I error].
class TSAct_STS_UsErr : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int mark = bd.get_Int(0), id = bd.get_Int(1), err = bd.get_Int(2);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Sts_LckErr(mark, id, err);
        return 0;
    }
};

// An info props used: 0/3215 [I mark, I props, S text]; 1/3216 [I mark, I props, S text].
class TSAct_STS_UsInf : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int mark = bd.get_Int(0), id = bd.get_Int(1);
        const QString text = bd.get_Str(2);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Sts_UsInf(mark, id, text);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(3215, p, {VT_I, VT_I, VT_S}); }
};

// Own props changed: 1/3217, the body is the pairs list.
class TSAct_STS_SfOwnUpd : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        TQXPropsCtList list;
        trs_SERSeqToPropsCtList(&recmsg.get_BdSeq(), &list);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Sts_SfOwnUpd(&list);
        return 0;
    }
};

} // namespace tenro_shoptrs

void reg_GnrlShopTrs()
{
    using namespace tenro_shoptrs;
    using R = TTENRONETTransActionRoot;
    R::reg_RecTrs<TSAct_YWBetBsInfo>(1, 3100);
    R::reg_RecTrs<TSAct_YWBetIfChgd>(1, 3101);
    R::reg_SendTrs<TSAct_YWBetClrIf>(2420);
    R::reg_RecTrs<TSAct_YWBetClrIf>(1, 3103);
    R::reg_SendTrs<TSAct_YWBetDoBet>(2421);
    R::reg_RecTrs<TSAct_YWBetDoErr>(1, 3105);
    R::reg_SendTrs<TSAct_STS_SysAllIf>(2451);
    R::reg_RecTrs<TSAct_STS_SysAllIf>(1, 3201);
    // The trades are built by the handler; their ids send nothing.
    R::reg_SendTrs<TSAct_STS_BuyWGd>(2452);
    R::reg_RecTrs<TSAct_STS_BuyWGd>(1, 3203);
    R::reg_RecTrs<TSAct_STS_BuyWGdErr>(1, 3204);
    R::reg_SendTrs<TSAct_STS_ExgDmd>(2453);
    R::reg_RecTrs<TSAct_STS_ExgDmd>(1, 3206);
    R::reg_RecTrs<TSAct_STS_ExgDmdErr>(1, 3207);
    R::reg_SendTrs<TSAct_STS_RcySf>(2454);
    R::reg_RecTrs<TSAct_STS_RcySf>(1, 3209);
    R::reg_RecTrs<TSAct_STS_RcySfErr>(1, 3210);
    R::reg_RecTrs<TSAct_STS_RecSysRwd>(1, 3211);
    R::reg_SendTrs<TSAct_STS_UsLck>(2455);
    R::reg_RecTrs<TSAct_STS_UsLck>(1, 3213);
    R::reg_RecTrs<TSAct_STS_UsErr>(1, 3214);
    R::reg_SendTrs<TSAct_STS_UsInf>(2456);
    R::reg_RecTrs<TSAct_STS_UsInf>(1, 3216);
    R::reg_RecTrs<TSAct_STS_SfOwnUpd>(1, 3217);
}
