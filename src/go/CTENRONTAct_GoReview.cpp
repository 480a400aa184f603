#include "CGoTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroTrsBean.h"
#include "IGoWatchRelay.h"

#include "CTENROGameRuleInfo.h"
#include "CTenroBoard.h"
#include "CTenroVaryListMng.h"

// Review of an ended game in a Go play room: every step goes out as 0/Head and comes back to the
// room's others as 1/(Head + 1). The two openers bring an onlooker into a review in progress.

namespace goreview_detail {

using R = TTENRONETTransActionRoot;

IGoWatchRelay *relay()
{
    return goWatchTargets().watch_relay;
}

// A step of the room number alone, both ways.
template <int Head, void (IGoWatchRelay::*On)(int32_t)> class TReviewRoomTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const int rmid = m.get_Bd().to_Int();
        if (IGoWatchRelay *r = relay())
            (r->*On)(rmid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendOne(0, Head, p, NET_VT_INTEGER); }
};

// Begin (true) or end (false) of the discussion: the room number alone.
template <int Head, bool IsDis> class TReviewDiscussTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const int rmid = m.get_Bd().to_Int();
        if (IGoWatchRelay *r = relay())
            r->fupan_RecToDiscuss(rmid, IsDis);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendOne(0, Head, p, NET_VT_INTEGER); }
};

// Jump to a move: [room, move index].
class TTENRONTAct_FPANGOJUMP : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0), stidx = bd.get_Int(1);
        if (IGoWatchRelay *r = relay())
            r->fupan_RecDSGoJump(rmid, stidx);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendAtLeast(0, 1262, p, {NET_VT_INTEGER, NET_VT_INTEGER}); }
};

// A study stone: [room, [colour, x, y]] from room, colour, x, y.
class TTENRONTAct_FPANADDSTONE : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const auto &st = bd.get_Seq(1);
        const int stcol = st.get_Int(0), posx = st.get_Int(1), posy = st.get_Int(2);
        if (IGoWatchRelay *r = relay())
            r->fupan_RecDSAddStone(rmid, posx, posy, stcol);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendRoomPoint(1268, p); }
};

// A study mark: [room, [text, x, y]] from room, text, x, y. A mark without text has no
// character to draw and is dropped.
class TTENRONTAct_FPANADDMARK : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        Stone_Mark mk;
        if (!gotrs_ReadMark(bd.get_Seq(1), mk))
            return 0;
        if (IGoWatchRelay *r = relay())
            r->fupan_RecDSAddMark(rmid, mk.x, mk.y, mk.adchr);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendRoomPoint(1270, p, true); }
};

// The review board handed to a user: [room, user].
class TTENRONTAct_FPANTOSDPOWER : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        if (IGoWatchRelay *r = relay())
            r->fupan_RecToOwnDiscuss(rmid, usid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendAtLeast(0, 1274, p, {NET_VT_INTEGER, NET_VT_STRING}); }
};

using W = IGoWatchRelay;
using TTENRONTAct_FPANDISCUSSBEGIN = TReviewDiscussTrs<1250, true>;
using TTENRONTAct_FPANDISCUSSOVER = TReviewDiscussTrs<1278, false>;
using TTENRONTAct_FPANGOPRES = TReviewRoomTrs<1252, &W::fupan_RecDSGoPres>;
using TTENRONTAct_FPANGOPRES5 = TReviewRoomTrs<1254, &W::fupan_RecDSGoPres5>;
using TTENRONTAct_FPANGOSTART = TReviewRoomTrs<1256, &W::fupan_RecDSGoStart>;
using TTENRONTAct_FPANGONEXT = TReviewRoomTrs<1258, &W::fupan_RecDSGoNext>;
using TTENRONTAct_FPANGONEXT5 = TReviewRoomTrs<1260, &W::fupan_RecDSGoNext5>;
using TTENRONTAct_FPANTOSTUDYPLAY = TReviewRoomTrs<1264, &W::fupan_RecDSToStudyPlay>;
using TTENRONTAct_FPANTOSTUDYONLY = TReviewRoomTrs<1266, &W::fupan_RecDSToStudyOnly>;
using TTENRONTAct_FPANCLRMARK = TReviewRoomTrs<1272, &W::fupan_RecDSClrMarks>;
using TTENRONTAct_FPANTORECPOWER = TReviewRoomTrs<1276, &W::fupan_RecUsOwnerRecPower>;

// The items 0-11 that both openers share.
struct TReviewOpen
{
    int roomid = 0;
    TTENROGameRuleInfo rule;
    QString bknick, wtnick, winner, score, rmowner, bdchuser;
    int bklevel = 0, wtlevel = 0, stidx = 0;
    QList<TTenroStone> strec;
    QStringList uslist;
};

TReviewOpen read_Open(const TTENRONETSERSequenceObject &bd)
{
    TReviewOpen o;
    const auto &gb = bd.get_Seq(0);
    o.roomid = gb.get_Int(0);
    go_ReadRuleGroup(gb, 1, o.rule);
    o.bknick = bd.get_Str(1);
    o.bklevel = bd.get_Int(2);
    o.wtnick = bd.get_Str(3);
    o.wtlevel = bd.get_Int(4);
    o.winner = bd.get_Str(5);
    o.score = bd.get_Str(6);
    o.strec = gotrs_ReadStoneList(bd.get_Seq(7));
    o.uslist = gotrs_ReadUserList(bd.get_Seq(8));
    o.rmowner = bd.get_Str(9);
    o.bdchuser = bd.get_Str(10);
    o.stidx = bd.get_Int(11);
    return o;
}

// A game in review, study only: 1/1280 of 12 items.
class TTENRONTAct_RCGMRMFuPanStudyOnly : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        if (m.get_BdCount() < 12)
            return 0;
        const TReviewOpen o = read_Open(m.get_BdSeq());
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoCrtLkOnGmRmRStdSng(o.roomid, o.rule, o.bknick, o.wtnick, o.bklevel, o.wtlevel, o.winner, o.score,
                                          o.strec, o.uslist, o.rmowner, o.bdchuser, o.stidx);
        return 0;
    }
};

// A game in review, study with play: 1/1281 of 14 items, the review stones and marks last.
class TTENRONTAct_RCGMRMFuPanStudyPlay : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        if (m.get_BdCount() < 14)
            return 0;
        const auto &bd = m.get_BdSeq();
        const TReviewOpen o = read_Open(bd);
        const QList<TTenroStone> strecd = gotrs_ReadStoneList(bd.get_Seq(12));
        const QList<Stone_Mark> mkrecd = gotrs_ReadMarkList(bd.get_Seq(13));
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoCrtLkOnGmRmRStdPly(o.roomid, o.rule, o.bknick, o.wtnick, o.bklevel, o.wtlevel, o.winner, o.score,
                                          o.strec, o.uslist, o.rmowner, o.bdchuser, o.stidx, strecd, mkrecd);
        return 0;
    }
};

// Send row and the receive row of its answer head.
template <class T> void reg_Step(int trsid, int head)
{
    R::reg_SendTrs<T>(trsid);
    R::reg_RecTrs<T>(1, head + 1);
}

} // namespace goreview_detail

void reg_GoReviewTrs()
{
    using namespace goreview_detail;
    reg_Step<TTENRONTAct_FPANDISCUSSBEGIN>(2301, 1250);
    reg_Step<TTENRONTAct_FPANDISCUSSOVER>(2302, 1278);
    reg_Step<TTENRONTAct_FPANGOPRES>(2303, 1252);
    reg_Step<TTENRONTAct_FPANGOPRES5>(2304, 1254);
    reg_Step<TTENRONTAct_FPANGOSTART>(2305, 1256);
    reg_Step<TTENRONTAct_FPANGONEXT>(2306, 1258);
    reg_Step<TTENRONTAct_FPANGONEXT5>(2307, 1260);
    reg_Step<TTENRONTAct_FPANGOJUMP>(2308, 1262);
    reg_Step<TTENRONTAct_FPANTOSTUDYPLAY>(2309, 1264);
    reg_Step<TTENRONTAct_FPANTOSTUDYONLY>(2310, 1266);
    reg_Step<TTENRONTAct_FPANADDSTONE>(2311, 1268);
    reg_Step<TTENRONTAct_FPANADDMARK>(2312, 1270);
    reg_Step<TTENRONTAct_FPANCLRMARK>(2313, 1272);
    reg_Step<TTENRONTAct_FPANTOSDPOWER>(2314, 1274);
    reg_Step<TTENRONTAct_FPANTORECPOWER>(2315, 1276);
    goreview_detail::R::reg_RecTrs<TTENRONTAct_RCGMRMFuPanStudyOnly>(1, 1280);
    goreview_detail::R::reg_RecTrs<TTENRONTAct_RCGMRMFuPanStudyPlay>(1, 1281);
}
