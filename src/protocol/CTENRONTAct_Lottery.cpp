#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"

#include <optional>

namespace tenro_lotterytrs {

// Lottery elements [I symbol, S count, (I props id)]; the count is text, it may pass 32 bits.
TKZLotList lot_List(const TTENRONETSERSequenceObject &seq)
{
    TKZLotList list;
    list.reserve(size_t(seq.count()));
    for (int i = 0; i < seq.count(); ++i) {
        const auto &el = seq.get_Seq(i);
        auto lot = std::make_unique<TKZSelfLotteryInfo>();
        lot->lotstone_type = el.get_Int(0);
        lot->lotstone_count = el.get_Str(1);
        if (el.count() > 2)
            lot->lot_wists_id = el.get_Int(2);
        list.push_back(std::move(lot));
    }
    return list;
}

// The lots at item i, or none when the server sent Null there.
std::optional<TKZLotList> lot_ListOrNone(const TTENRONETSERSequenceObject &bd, int i)
{
    if (bd.item(i).get_Type() == SER_TAG_NULL)
        return std::nullopt;
    return lot_List(bd.get_Seq(i));
}

// Reward elements [I country, I club, S nickname, I rewards].
std::vector<std::unique_ptr<TKZUserRewardInfo>> rwd_List(const TTENRONETSERSequenceObject &seq)
{
    std::vector<std::unique_ptr<TKZUserRewardInfo>> list;
    list.reserve(size_t(seq.count()));
    for (int i = 0; i < seq.count(); ++i) {
        const auto &el = seq.get_Seq(i);
        auto r = std::make_unique<TKZUserRewardInfo>();
        r->usrwd_cuty = el.get_Int(0);
        r->usrwd_grp = el.get_Int(1);
        r->usrwd_nick = el.get_Str(2);
        r->usrwd_count = el.get_Int(3);
        list.push_back(std::move(r));
    }
    return list;
}

// A list of user ids; every element must be a String.
QStringList str_List(const TTENRONETSERSequenceObject &seq)
{
    QStringList list;
    list.reserve(seq.count());
    for (int i = 0; i < seq.count(); ++i)
        list.append(seq.get_Str(i));
    return list;
}

TKZGnrlTrsBean *bean()
{
    return gnrlTrsBean();
}

// Entering the lottery room: 1/210 [I room, I turn, B can buy, I last symbol, I seconds,
// Q users, Q all users' lots, Q own lots].
class TSAct_CmInLottRm : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), nowst = bd.get_Int(1);
        const bool cancbuy = bd.get_Bool(2);
        const int lststn = bd.get_Int(3), wtm = bd.get_Int(4);
        const QStringList users = str_List(bd.get_Seq(5));
        const TKZLotList all = lot_List(bd.get_Seq(6));
        const TKZLotList own = lot_List(bd.get_Seq(7));
        if (TKZGnrlTrsBean *b = bean())
            b->dRec_CmInLotteryRm(rmid, nowst, cancbuy, lststn, wtm, users, all, own);
        return 0;
    }
};

// Buying: 0/211 and 1/212 [I room, I symbol, I count, I props].
class TSAct_BuyLottery : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), tp = bd.get_Int(1), count = bd.get_Int(2), sts = bd.get_Int(3);
        if (TKZGnrlTrsBean *b = bean())
            b->dRec_BuyLottery(rmid, tp, count, sts);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(211, p, {VT_I, VT_I, VT_I, VT_I}); }
};

// [I room, I error] refusals of buying (1/213) and of opening a box (1/221).
template <void (TKZGnrlTrsBean::*Slot)(int, int)> class TSAct_EntErr : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), err = bd.get_Int(1);
        if (TKZGnrlTrsBean *b = bean())
            (b->*Slot)(rmid, err);
        return 0;
    }
};
using TSAct_BuyLottery_Err = TSAct_EntErr<&TKZGnrlTrsBean::dRec_BuyLottery_Error>;
using TSAct_OpenRwdBox_Err = TSAct_EntErr<&TKZGnrlTrsBean::dRec_OpenBox_Error>;

// The room's lots changed: 1/214 [I room, B can buy, Q lots].
class TSAct_LottRmChg : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const bool cancbuy = bd.get_Bool(1);
        const std::optional<TKZLotList> all = lot_ListOrNone(bd, 2);
        if (TKZGnrlTrsBean *b = bean())
            b->dRec_LotRmChged(rmid, cancbuy, all ? &*all : nullptr);
        return 0;
    }
};

// The own win of a turn: 1/215 [I room, I turn, I symbol, I copper].
class TSAct_LottUsRst : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), nowst = bd.get_Int(1), tp = bd.get_Int(2), cop = bd.get_Int(3);
        if (TKZGnrlTrsBean *b = bean())
            b->dRec_LotSelfRwd(rmid, nowst, tp, cop);
        return 0;
    }
};

// A turn's result: 1/216 [I room, I turn, I symbol, I seconds to the next, Q lots].
class TSAct_LottResult : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), nowst = bd.get_Int(1), tp = bd.get_Int(2), nxt = bd.get_Int(3);
        const std::optional<TKZLotList> all = lot_ListOrNone(bd, 4);
        if (TKZGnrlTrsBean *b = bean())
            b->dRec_LotStgOver(rmid, nowst, tp, nxt, all ? &*all : nullptr);
        return 0;
    }
};

// A room closed: 1/217 (lottery) and 1/224 (reward), the room number as the whole body.
template <void (TKZGnrlTrsBean::*Slot)(int)> class TSAct_EntRmDel : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int rmid = recmsg.get_Bd().to_Int();
        if (TKZGnrlTrsBean *b = bean())
            (b->*Slot)(rmid);
        return 0;
    }
};
using TSAct_LottRmDel = TSAct_EntRmDel<&TKZGnrlTrsBean::dRec_LotRmDel>;
using TSAct_RwdRmDel = TSAct_EntRmDel<&TKZGnrlTrsBean::dRec_RewardRmDel>;

// Entering the reward room: 1/218 [I room, I turn, I boxes, I left, Q users, Q rewards].
class TSAct_CmInRwdRm : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), nowst = bd.get_Int(1), all = bd.get_Int(2), rmd = bd.get_Int(3);
        const QStringList users = str_List(bd.get_Seq(4));
        const auto rwd = rwd_List(bd.get_Seq(5));
        if (TKZGnrlTrsBean *b = bean())
            b->dRec_CmInReWardRm(rmid, nowst, all, rmd, users, rwd);
        return 0;
    }
};

// Opening a box: 0/219 I room; 1/220 [I room, I turn, I rewards, S gold, S silver, S copper].
class TSAct_OpenRwdBox : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), nowst = bd.get_Int(1), count = bd.get_Int(2);
        const QString gd = bd.get_Str(3), sv = bd.get_Str(4), cp = bd.get_Str(5);
        if (TKZGnrlTrsBean *b = bean())
            b->dRec_OpenBox(rmid, nowst, count, gd, sv, cp);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(219, p, VT_I); }
};

// Someone opened a box: 1/222 [I room, I turn, I left, I country, I club, S nickname, I rewards].
class TSAct_RwdRmChg : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), nowst = bd.get_Int(1), rmd = bd.get_Int(2), cty = bd.get_Int(3);
        const int grp = bd.get_Int(4);
        const QString nick = bd.get_Str(5);
        const int count = bd.get_Int(6);
        if (TKZGnrlTrsBean *b = bean())
            b->dRec_RewardRmChged(rmid, nowst, rmd, cty, grp, nick, count);
        return 0;
    }
};

// A reward room opens: 1/225 [I room, I turn, I boxes].
class TSAct_RwdRmNew : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), nowst = bd.get_Int(1), all = bd.get_Int(2);
        if (TKZGnrlTrsBean *b = bean())
            b->dRec_RewardRmNewOpen(rmid, nowst, all);
        return 0;
    }
};

// Online-time reward: 0/240 I count; 1/241 [I count, I rewards].
class TSAct_RWOVTMCT : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int tmct = bd.get_Int(0), count = bd.get_Int(1);
        if (TKZGnrlTrsBean *b = bean())
            b->dRec_RWOVTMCT(tmct, count);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(240, p, VT_I); }
};

} // namespace tenro_lotterytrs

void reg_GnrlLotteryTrs()
{
    using namespace tenro_lotterytrs;
    using R = TTENRONETTransActionRoot;
    R::reg_RecTrs<TSAct_CmInLottRm>(1, 210);
    R::reg_SendTrs<TSAct_BuyLottery>(1820);
    R::reg_RecTrs<TSAct_BuyLottery>(1, 212);
    R::reg_RecTrs<TSAct_BuyLottery_Err>(1, 213);
    R::reg_RecTrs<TSAct_LottRmChg>(1, 214);
    R::reg_RecTrs<TSAct_LottUsRst>(1, 215);
    R::reg_RecTrs<TSAct_LottResult>(1, 216);
    R::reg_RecTrs<TSAct_LottRmDel>(1, 217);
    R::reg_RecTrs<TSAct_CmInRwdRm>(1, 218);
    R::reg_SendTrs<TSAct_OpenRwdBox>(1821);
    R::reg_RecTrs<TSAct_OpenRwdBox>(1, 220);
    R::reg_RecTrs<TSAct_OpenRwdBox_Err>(1, 221);
    R::reg_RecTrs<TSAct_RwdRmChg>(1, 222);
    R::reg_RecTrs<TSAct_RwdRmDel>(1, 224);
    R::reg_RecTrs<TSAct_RwdRmNew>(1, 225);
    R::reg_SendTrs<TSAct_RWOVTMCT>(1845);
    R::reg_RecTrs<TSAct_RWOVTMCT>(1, 241);
}
