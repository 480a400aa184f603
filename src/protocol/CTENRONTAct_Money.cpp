#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"

namespace tenro_moneytrs {

// Gold, silver and copper at items i, i+1, i+2.
TKZMnyBalances hold_At(const TTENRONETSERSequenceObject &bd, int i)
{
    TKZMnyBalances h;
    h.gold = bd.get_Str(i);
    h.silver = bd.get_Str(i + 1);
    h.copper = bd.get_Str(i + 2);
    return h;
}

IMoneyRelay *money()
{
    return gnrlTargets().money_relay;
}

// Holdings: 0/3000 S user; 1/3001 [S user, S gold, S silver, S copper].
class TSAct_QxMnyUsRemn : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const QString usid = bd.get_Str(0);
        const TKZMnyBalances h = hold_At(bd, 1);
        if (IMoneyRelay *r = money())
            r->dts_QXMny_RspUserHold(usid, h);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(3000, p, VT_S); }
};

// Conversion: 0/3002 [S user, I from kind, I to kind, S amount]; 1/3003 as the holdings.
class TSAct_QxMnyTrsMny : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const QString usid = bd.get_Str(0);
        const TKZMnyBalances h = hold_At(bd, 1);
        if (IMoneyRelay *r = money())
            r->dts_QXMny_RspTrsMny(usid, h);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(3002, p, {VT_S, VT_I, VT_I, VT_S}); }
};

// Money sent: 0/3004 [S sender, S addressee, B addressee is an id, I kind, S amount];
// 1/3006 [S addressee, I kind, S amount, S gold, S silver, S copper, S fee].
class TSAct_QxMnySndMny : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const QString dst = bd.get_Str(0);
        const int mnytp = bd.get_Int(1);
        const QString amount = bd.get_Str(2);
        const TKZMnyBalances h = hold_At(bd, 3);
        const QString fee = bd.get_Str(6);
        if (IMoneyRelay *r = money())
            r->dts_QXMny_RspSendMny(dst, mnytp, amount, h, fee);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(3004, p, {VT_S, VT_S, VT_B, VT_I, VT_S}); }
};

// Money received: 1/3005 [S sender, I kind, S amount, S gold, S silver, S copper, S fee].
class TSAct_QxMnyRecMny : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const QString sender = bd.get_Str(0);
        const int mnytp = bd.get_Int(1);
        const QString amount = bd.get_Str(2);
        const TKZMnyBalances h = hold_At(bd, 3);
        const QString fee = bd.get_Str(6);
        if (IMoneyRelay *r = money())
            r->dts_QXMny_RspRecMny(sender, mnytp, amount, h, fee);
        return 0;
    }
};

// A room's bet state: 1/3007 [I room, I state, I kind, S total, S total on the first side].
class TSAct_RmBetInfoChg : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), stus = bd.get_Int(1), mnytp = bd.get_Int(2);
        const QString all = bd.get_Str(3), fst = bd.get_Str(4);
        if (IMoneyRelay *r = money())
            r->dts_QXMny_RspRmBetInfo(rmid, stus, mnytp, all, fst);
        return 0;
    }
};

// Settlement view: 0/3008 I room; 1/3009 as 3007 plus the own bets on either side.
class TSAct_RmBetClrInfo : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), stus = bd.get_Int(1), mnytp = bd.get_Int(2);
        const QString all = bd.get_Str(3), fst = bd.get_Str(4), sffst = bd.get_Str(5), sfsct = bd.get_Str(6);
        if (IMoneyRelay *r = money())
            r->dts_QXMny_RspRmidBtClrInfo(rmid, stus, mnytp, all, fst, sffst, sfsct);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(3008, p, VT_I); }
};

// Own bet: 0/3010 [I room, I side, I kind, S amount];
// 1/3011 [I room, I side, I kind, S amount, S gold, S silver, S copper, I error].
class TSAct_RmBetAppBet : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), side = bd.get_Int(1), mnytp = bd.get_Int(2);
        const QString amount = bd.get_Str(3);
        const TKZMnyBalances h = hold_At(bd, 4);
        const int err = bd.get_Int(7);
        if (IMoneyRelay *r = money())
            r->dts_QXMny_RspRmidToBet(rmid, side, mnytp, amount, h, err);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(3010, p, {VT_I, VT_I, VT_I, VT_S}); }
};

// Bet result: 1/3012 [I room, I outcome, I kind, S bet, S won, S earnings, S gold, S silver, S copper].
class TSAct_RmBetResult : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), outcome = bd.get_Int(1), mnytp = bd.get_Int(2);
        const QString bet = bd.get_Str(3), won = bd.get_Str(4), earn = bd.get_Str(5);
        const TKZMnyBalances h = hold_At(bd, 6);
        if (IMoneyRelay *r = money())
            r->dts_QXMny_RecBetPftLos(rmid, outcome, mnytp, bet, won, earn, h);
        return 0;
    }
};

// The server asks for a fee: 1/3020 [I type, I game kind, I money kind, I amount, S key,
// S owner]; agreeing sends the same six values as 0/3021.
class TSAct_UsCsmFeeQry : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int tp = bd.get_Int(0), chstp = bd.get_Int(1), mnytp = bd.get_Int(2), count = bd.get_Int(3);
        const QString key = bd.get_Str(4), owner = bd.get_Str(5);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doRec_UsCms_Qry(tp, chstp, mnytp, count, key, owner);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(3021, p, {VT_I, VT_I, VT_I, VT_I, VT_S, VT_S}); }
};

// A fee refused: 1/3022 [I type, I game kind, I money kind, I amount, I error].
class TSAct_UsCsmFeeQry_Err : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int tp = bd.get_Int(0), chstp = bd.get_Int(1), mnytp = bd.get_Int(2), count = bd.get_Int(3);
        const int err = bd.get_Int(4);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doRec_UsCms_QryErr(tp, chstp, mnytp, count, err);
        return 0;
    }
};

} // namespace tenro_moneytrs

void reg_GnrlMoneyTrs()
{
    using namespace tenro_moneytrs;
    using R = TTENRONETTransActionRoot;
    R::reg_SendTrs<TSAct_QxMnyUsRemn>(2400);
    R::reg_RecTrs<TSAct_QxMnyUsRemn>(1, 3001);
    R::reg_SendTrs<TSAct_QxMnyTrsMny>(2401);
    R::reg_RecTrs<TSAct_QxMnyTrsMny>(1, 3003);
    R::reg_SendTrs<TSAct_QxMnySndMny>(2402);
    R::reg_RecTrs<TSAct_QxMnySndMny>(1, 3006);
    R::reg_RecTrs<TSAct_QxMnyRecMny>(1, 3005);
    R::reg_RecTrs<TSAct_RmBetInfoChg>(1, 3007);
    R::reg_SendTrs<TSAct_RmBetClrInfo>(2405);
    R::reg_RecTrs<TSAct_RmBetClrInfo>(1, 3009);
    R::reg_SendTrs<TSAct_RmBetAppBet>(2406);
    R::reg_RecTrs<TSAct_RmBetAppBet>(1, 3011);
    R::reg_RecTrs<TSAct_RmBetResult>(1, 3012);
    R::reg_SendTrs<TSAct_UsCsmFeeQry>(2408);
    R::reg_RecTrs<TSAct_UsCsmFeeQry>(1, 3020);
    R::reg_RecTrs<TSAct_UsCsmFeeQry_Err>(1, 3022);
}
