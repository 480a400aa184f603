/*
 * Lets a spectator's client follow a game played by others. The messages that open a room carry a
 * larger state, which is decoded into a rule record, stone list or user list as needed and given
 * to the go bean. The later event copies are small and go to the watch relay instead. Copies with
 * the same body layout share a template that takes the relay method as its argument, so the
 * registration at the end is what links a head to its event.
 */
#include "CGoTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroTrsBean.h"
#include "IGoWatchRelay.h"

#include "CTENROGameRuleInfo.h"
#include "CTenroBoard.h"
#include "CTenroVaryListMng.h"

// Look-on messages: the four openers of a look-on room and the copies of the players' events.
// All are receive-only.

namespace golkon_detail {

using R = TTENRONETTransActionRoot;

// Fetched again for each message. When no relay is set, the event is dropped after decoding and
// the handler still returns 0.
IGoWatchRelay *relay()
{
    return goWatchTargets().watch_relay;
}

// The game block [room, rule group] into the room number and the rule record.
int read_GameBlock(const TTENRONETSERSequenceObject &gb, TTENROGameRuleInfo &rule)
{
    // The room number is the return value and the conditions go into rule. The rule group starts
    // at 1, so the block must hold three items: room, time values, rule values.
    const int roomid = gb.get_Int(0);
    go_ReadRuleGroup(gb, 1, rule);
    return roomid;
}

// Game getting ready: 1/906 [room, users, owner].
class TTENRONTAct_RCGMRMRDY : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        // The count is tested on the message before its body is opened as a sequence. A short body
        // opens no room and counts as handled.
        if (m.get_BdCount() < 3)
            return 0;
        const auto &bd = m.get_BdSeq();
        const int roomid = bd.get_Int(0);
        const QStringList uslist = gotrs_ReadUserList(bd.get_Seq(1));
        const QString ownid = bd.get_Str(2);
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoCrtLkOnGmRmRDY(roomid, uslist, ownid);
        return 0;
    }
};

// Conditions being arranged: 2/607 [black, white, game block].
class TTENRONTAct_RCGMRMArrange : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        // The same minimum as for 1/906, but a short body is reported as RES_BADBODY here instead
        // of being passed over with 0.
        if (m.get_BdCount() < 3)
            return RES_BADBODY;
        const auto &bd = m.get_BdSeq();
        const QString black = bd.get_Str(0), white = bd.get_Str(1);
        TTENROGameRuleInfo rule;
        // The game block comes last in this message, while 1/905 and 1/908 carry it as item 0.
        const int roomid = read_GameBlock(bd.get_Seq(2), rule);
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoRecGmConsultLKON(roomid, black, white, rule);
        return 0;
    }
};

// Game in progress: 1/905 of 14 items, the stones and users in full.
class TTENRONTAct_RCGMRMBGN : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        // The highest index read below is 13, so fourteen items are the minimum; extra ones would
        // be ignored.
        if (m.get_BdCount() < 14)
            return 0;
        const auto &bd = m.get_BdSeq();
        TTENROGameRuleInfo rule;
        const int roomid = read_GameBlock(bd.get_Seq(0), rule);
        const QList<TTenroStone> strec = gotrs_ReadStoneList(bd.get_Seq(1));
        const QStringList uslist = gotrs_ReadUserList(bd.get_Seq(2));
        const QString owner = bd.get_Str(3), rival = bd.get_Str(4);
        // On the wire each name is followed by its level (5 and 6 for black, 7 and 8 for white).
        // The call below takes both names first and then both levels.
        const QString bknick = bd.get_Str(5);
        const int bklevel = bd.get_Int(6);
        const QString wtnick = bd.get_Str(7);
        const int wtlevel = bd.get_Int(8);
        const bool owisblack = bd.get_Bool(9);
        // The two main times come first, then the two counts, black before white in each pair. All
        // four are ints, so only their order keeps them apart.
        const int bkbstm = bd.get_Int(10), wtbstm = bd.get_Int(11), bksecct = bd.get_Int(12), wtsecct = bd.get_Int(13);
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoCrtLkOnGmRmSAT(roomid, rule, strec, uslist, owner, rival, bknick, wtnick, bklevel, wtlevel,
                                      owisblack, bkbstm, wtbstm, bksecct, wtsecct);
        return 0;
    }
};

// Game over: 1/908 of 10 items.
class TTENRONTAct_RCGMRMOVER : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        if (m.get_BdCount() < 10)
            return 0;
        const auto &bd = m.get_BdSeq();
        TTENROGameRuleInfo rule;
        const int roomid = read_GameBlock(bd.get_Seq(0), rule);
        const QString bknick = bd.get_Str(1);
        const int bklevel = bd.get_Int(2);
        const QString wtnick = bd.get_Str(3);
        const int wtlevel = bd.get_Int(4);
        const QString winner = bd.get_Str(5), score = bd.get_Str(6);
        // Stones and users are items 7 and 8 here, not 1 and 2 as in 1/905, so the index numbers
        // cannot be copied from one opener to the other.
        const QList<TTenroStone> strec = gotrs_ReadStoneList(bd.get_Seq(7));
        const QStringList uslist = gotrs_ReadUserList(bd.get_Seq(8));
        const QString ownid = bd.get_Str(9);
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoCrtLkOnGmRmOVR(roomid, rule, bknick, wtnick, bklevel, wtlevel, winner, score, strec, uslist,
                                      ownid);
        return 0;
    }
};

// Move copy: 2/721 [room, mover, main time, byo-yomi count, [colour, x, y]]; the mover is not used.
class TTENRONTAct_LKONGoStone : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        // The layout is that of the player's own move message 0/701, so a change to that body
        // affects this reader as well.
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        [[maybe_unused]] const QString mover = bd.get_Str(1);
        const int bstime = bd.get_Int(2), secct = bd.get_Int(3);
        const auto &st = bd.get_Seq(4);
        const int stcol = st.get_Int(0), posx = st.get_Int(1), posy = st.get_Int(2);
        // The watch relay takes the times before the coordinates, the reverse of dotrs_PlayGoStone
        // on the player's side. All six arguments are ints, so the compiler would not notice a
        // swap.
        if (IGoWatchRelay *r = relay())
            r->net_LKONGoStone(rmid, bstime, secct, posx, posy, stcol);
        return 0;
    }
};

// Pass copy: 2/724 [room, main time, byo-yomi count, user]; the user comes last here.
class TTENRONTAct_LKONGoPass : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0), bstime = bd.get_Int(1), secct = bd.get_Int(2);
        const QString usid = bd.get_Str(3);
        // The user moves from last place on the wire to second place in the call.
        if (IGoWatchRelay *r = relay())
            r->net_LKONGoPass(rmid, usid, bstime, secct);
        return 0;
    }
};

// A copy of [room, user].
template <void (IGoWatchRelay::*On)(int32_t, const QString &)> class TLkOnUserTrs : public TTENRONETTransActionBean
{
public:
    // Serves seven heads: 722, 726, 728, 732, 821, 824 and 827. The message's own kind and head
    // are not looked at, so an alias registered under the wrong number would compile and report
    // the wrong event.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        if (IGoWatchRelay *r = relay())
            (r->*On)(rmid, usid);
        return 0;
    }
};

// A copy of an answer: [room, user, agree].
template <void (IGoWatchRelay::*On)(int32_t, const QString &, bool)>
class TLkOnAnswerTrs : public TTENRONETTransActionBean
{
public:
    // Used for the answers 723, 729 and 822. The boolean is the third item because the user is
    // included; the players' own answers have only room and boolean.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const bool agree = bd.get_Bool(2);
        if (IGoWatchRelay *r = relay())
            (r->*On)(rmid, usid, agree);
        return 0;
    }
};

// A copy of a counting mark: [room, [colour, x, y]].
template <void (IGoWatchRelay::*On)(int32_t, int32_t, int32_t, int32_t)>
class TLkOnMarkTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        // The colour leads in the nested triple but is the last argument of the call: [1, 3, 15]
        // is delivered as x 3, y 15, colour 1.
        const auto &st = bd.get_Seq(1);
        const int stcol = st.get_Int(0), posx = st.get_Int(1), posy = st.get_Int(2);
        if (IGoWatchRelay *r = relay())
            (r->*On)(rmid, posx, posy, stcol);
        return 0;
    }
};

// Counted result copy: 2/826 [room, winner, score].
class TTENRONTAct_LKONCalcResult : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        // The score is passed on as text and is not parsed here.
        const QString winner = bd.get_Str(1), score = bd.get_Str(2);
        if (IGoWatchRelay *r = relay())
            r->net_LKONCalcResult(rmid, winner, score);
        return 0;
    }
};

using W = IGoWatchRelay;
using TTENRONTAct_LKONAppRegRet = TLkOnUserTrs<&W::net_LKONAppRegRet>;
using TTENRONTAct_LKONRespRegRet = TLkOnAnswerTrs<&W::net_LKONRespRegRet>;
using TTENRONTAct_LKONGMSurrend = TLkOnUserTrs<&W::net_LKONGMSurrend>;
using TTENRONTAct_LKONAppStdOff = TLkOnUserTrs<&W::net_LKONAppStdOff>;
using TTENRONTAct_LKONRespStdOff = TLkOnAnswerTrs<&W::net_LKONRespStdOff>;
using TTENRONTAct_LKONGMTimeFlow = TLkOnUserTrs<&W::net_LKONGMTimeFlow>;
using TTENRONTAct_LKONAPPCalc = TLkOnUserTrs<&W::net_LKONAPPCalc>;
using TTENRONTAct_LKONRespCalc = TLkOnAnswerTrs<&W::net_LKONRespCalc>;
using TTENRONTAct_LKONStoneMarkDead = TLkOnMarkTrs<&W::net_LKONStoneMarkDead>;
using TTENRONTAct_LKONCalcOver = TLkOnUserTrs<&W::net_LKONCalcOver>;
using TTENRONTAct_LKONCancelCalc = TLkOnUserTrs<&W::net_LKONCancelCalc>;
using TTENRONTAct_LKONStoneMarkDBAlive = TLkOnMarkTrs<&W::net_LKONStoneMarkDBAlive>;

} // namespace golkon_detail

// The three openers 905, 906 and 908 arrive as kind 1; the conditions under 607 and all event
// copies arrive as kind 2.
void reg_GoLkOnTrs()
{
    using namespace golkon_detail;
    golkon_detail::R::reg_RecTrs<TTENRONTAct_RCGMRMRDY>(1, 906);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_RCGMRMArrange>(2, 607);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_RCGMRMBGN>(1, 905);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_RCGMRMOVER>(1, 908);
    // For the copies from 721 to 732 the head is the player's head plus 20: a move 701 becomes
    // 721, a pass 704 becomes 724, a time-out 712 becomes 732.
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONGoStone>(2, 721);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONAppRegRet>(2, 722);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONRespRegRet>(2, 723);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONGoPass>(2, 724);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONGMSurrend>(2, 726);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONAppStdOff>(2, 728);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONRespStdOff>(2, 729);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONGMTimeFlow>(2, 732);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONAPPCalc>(2, 821);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONRespCalc>(2, 822);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONStoneMarkDead>(2, 823);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONCalcOver>(2, 824);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONCalcResult>(2, 826);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONCancelCalc>(2, 827);
    golkon_detail::R::reg_RecTrs<TTENRONTAct_LKONStoneMarkDBAlive>(2, 828);
}
