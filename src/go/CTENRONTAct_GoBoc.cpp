#include "CGoTrsSend.h"
#include "CNetErrors.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroTrsBean.h"
#include "IGoRooms.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroBoard.h"
#include "CTenroVaryListMng.h"

// Broadcast rooms: the commentator's room and the viewers' look-on rooms, the relayed game in
// them and every step of the commentator's board. What a body carries is read whole before the
// Go handler is called, so a body that fails to read reaches no room.

namespace gotrs_boc {

using R = TTENRONETTransActionRoot;
using TRoomCall = void (TTenroTrsBean::*)(int32_t);
using TIdxCall = void (TTenroTrsBean::*)(int32_t, int32_t);

// The first twelve items of a game info block from `at`.
TGoBocGmTexts read_GmTexts(const TTENRONETSERSequenceObject &bd, int at)
{
    TGoBocGmTexts gm;
    gm.bknick = bd.get_Str(at);
    gm.bkfaceid = bd.get_Str(at + 1);
    gm.bklevel = bd.get_Str(at + 2);
    gm.wtnick = bd.get_Str(at + 3);
    gm.wtfaceid = bd.get_Str(at + 4);
    gm.wtlevel = bd.get_Str(at + 5);
    gm.gmname = bd.get_Str(at + 6);
    gm.gmlmtm = bd.get_Int(at + 7);
    gm.gmlmsec = bd.get_Int(at + 8);
    gm.gmsecct = bd.get_Int(at + 9);
    gm.bkyet = bd.get_Str(at + 10);
    gm.gmotherinfo = bd.get_Str(at + 11);
    return gm;
}

// A clock pair [main time left, byo-yomi count left].
void read_Clock(const TTENRONETSERSequenceObject &bd, int at, int32_t &lftm, int32_t &sct)
{
    const auto &c = bd.get_Seq(at);
    lftm = c.get_Int(0);
    sct = c.get_Int(1);
}

// A message of the room alone; with a send head the request is that room as the whole body.
template <int SendHead, TRoomCall On> class TGoBocRoomMsg : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const int32_t rmid = m.get_Bd().to_Int();
        if (TTenroTrsBean *b = goTrsBean())
            (b->*On)(rmid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        if constexpr (SendHead > 0)
            go_SendOne(0, SendHead, p, NET_VT_INTEGER);
    }
};

// A step of the commentator's board to a move: [room, move index] both ways.
template <int SendHead, TIdxCall On> class TGoBocIdxStep : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0), stidx = bd.get_Int(1);
        if (TTenroTrsBean *b = goTrsBean())
            (b->*On)(rmid, stidx);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendExactly(0, SendHead, p, {NET_VT_INTEGER, NET_VT_INTEGER}); }
};

// A relay or a viewer leaving: [virtual room, broadcast room]; the answer, where there is one,
// is the broadcast room alone.
template <int SendHead, TRoomCall On = nullptr> class TGoBocRoomPair : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        if constexpr (On != nullptr) {
            const int32_t rmid = m.get_Bd().to_Int();
            if (TTenroTrsBean *b = goTrsBean())
                (b->*On)(rmid);
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendExactly(0, SendHead, p, {NET_VT_INTEGER, NET_VT_INTEGER}); }
};

// Creating a broadcast room: 0/1120 [virtual room, description, locked, password]; the room
// opened for the commentator: 1/1121 of nineteen items, diagrams last (Null for none).
class TSAct_GOBocCrtRM : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rlyrmid = bd.get_Int(0), rmid = bd.get_Int(1);
        const TGoBocGmTexts gm = read_GmTexts(bd, 2);
        const int32_t gmnowstatus = bd.get_Int(14);
        const QList<TTenroStone> strec = gotrs_ReadStoneList(bd.get_Seq(15));
        int32_t bklftm = 0, bksct = 0, wtlftm = 0, wtsct = 0;
        read_Clock(bd, 16, bklftm, bksct);
        read_Clock(bd, 17, wtlftm, wtsct);
        // Item 18 must be there; Null, or anything else that is not a list, means no diagrams.
        QList<TKZHanvoSmcDgm> dgms;
        if (bd.count() < 19)
            throw ENetArgOutOfRange();
        const auto &dgmitem = bd.the_value[18];
        if (dgmitem && dgmitem->get_Type() == SER_TAG_SEQUENCE)
            dgms = gotrs_ReadDgmList(dgmitem->to_Seq());
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GOCrtVRBocRoom(rlyrmid, rmid, gm, gmnowstatus, strec, bklftm, bksct, wtlftm, wtsct, dgms);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        go_SendExactly(0, 1120, p, {NET_VT_INTEGER, NET_VT_STRING, NET_VT_BOOLEAN, NET_VT_STRING});
    }
};

// The relayed game's information changed: 1/1122 [room, twelve game info items].
class TSAct_GOBocUPDGMINFO : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const TGoBocGmTexts g = read_GmTexts(bd, 1);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspBOCGmInfoChange(rmid, g.bknick, g.bkfaceid, g.bklevel, g.wtnick, g.wtfaceid, g.wtlevel,
                                        g.gmname, g.gmlmtm, g.gmlmsec, g.gmsecct, g.bkyet, g.gmotherinfo);
        return 0;
    }
};

using TSAct_GOBocGMSTART = TGoBocRoomMsg<0, &TTenroTrsBean::dts_GORspBOCGmStart>;
using TSAct_GOBocGMRegret = TGoBocRoomMsg<0, &TTenroTrsBean::dts_GORspBOCRegtOne>;
using TSAct_GOBocGMPassOne = TGoBocRoomMsg<0, &TTenroTrsBean::dts_GORspBOCPassOne>;

// A move of the relayed game: 1/1124 [room, [colour, x, y], black clock, white clock].
class TSAct_GOBocGMGOSTN : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const auto &st = bd.get_Seq(1);
        const int32_t stcol = st.get_Int(0), posx = st.get_Int(1), posy = st.get_Int(2);
        int32_t bklftm = 0, bksct = 0, wtlftm = 0, wtsct = 0;
        read_Clock(bd, 2, bklftm, bksct);
        read_Clock(bd, 3, wtlftm, wtsct);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspBOCGoStep(rmid, posx, posy, stcol, bklftm, bksct, wtlftm, wtsct);
        return 0;
    }
};

// The relayed game is over: 1/1152 [room, result, other info].
class TSAct_GOBocGMOver : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const QString gmrst = bd.get_Str(1), gmotherinfo = bd.get_Str(2);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspBocGmOver(rmid, gmrst, gmotherinfo);
        return 0;
    }
};

using TSAct_GOBocMngPauseBocExtRm = TGoBocRoomPair<1153, &TTenroTrsBean::dts_GORspBOCMngMtExtRm>;
using TSAct_GOBocMngOverBocExtRm = TGoBocRoomPair<1155, &TTenroTrsBean::dts_GORspBOCMngDelExtRm>;
using TSAct_GOBocNmUserExtRm = TGoBocRoomPair<1160>;
using TSAct_GOTsBocNmUserExtRm = TGoBocRoomPair<1326>;

// The commentator comes back to the broadcast room: 1/1157 of twenty-one items.
class TSAct_GOBocMngComAgain : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rlyrmid = bd.get_Int(0), rmid = bd.get_Int(1);
        TGoBocGmTexts gm = read_GmTexts(bd, 2);
        const int32_t gmnowstatus = bd.get_Int(14);
        const QStringList uslist = gotrs_ReadUserList(bd.get_Seq(15));
        const QList<TTenroStone> strec = gotrs_ReadStoneList(bd.get_Seq(16));
        const QList<TKZHanvoSmcDgm> dgms = gotrs_ReadDgmList(bd.get_Seq(17));
        int32_t bklftm = 0, bksct = 0, wtlftm = 0, wtsct = 0;
        read_Clock(bd, 18, bklftm, bksct);
        read_Clock(bd, 19, wtlftm, wtsct);
        gm.gmrstinfo = bd.get_Str(20);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspBocMngCnBoc(rlyrmid, rmid, gm, gmnowstatus, uslist, strec, bklftm, bksct, wtlftm, wtsct, dgms);
        return 0;
    }
};

// A viewer's broadcast look-on room: 1/1158 of twenty-eight items, the commentator's board
// with its marks before the users, moves and diagrams.
class TSAct_GOBocCrtLkOnRm : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rlyrmid = bd.get_Int(0), rmid = bd.get_Int(1);
        TGoBocGmTexts gm = read_GmTexts(bd, 2);
        const int32_t gmnowstatus = bd.get_Int(14);
        TGoBocMngInfo mng;
        mng.bcmngid = bd.get_Str(15);
        mng.bcmngnick = bd.get_Str(16);
        mng.bcmnglevel = bd.get_Int(17);
        mng.bcmngmod = bd.get_Int(18);
        mng.bcmngstidx = bd.get_Int(19);
        mng.bcstlist = gotrs_ReadStoneList(bd.get_Seq(20));
        mng.mkrecd = gotrs_ReadMarkList(bd.get_Seq(21));
        const QStringList uslist = gotrs_ReadUserList(bd.get_Seq(22));
        const QList<TTenroStone> strec = gotrs_ReadStoneList(bd.get_Seq(23));
        const QList<TKZHanvoSmcDgm> dgms = gotrs_ReadDgmList(bd.get_Seq(24));
        int32_t bklftm = 0, bksct = 0, wtlftm = 0, wtsct = 0;
        read_Clock(bd, 25, bklftm, bksct);
        read_Clock(bd, 26, wtlftm, wtsct);
        gm.gmrstinfo = bd.get_Str(27);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GOCrtVRBocLkOnRoom(rlyrmid, rmid, gm, gmnowstatus, mng, uslist, strec, bklftm, bksct, wtlftm, wtsct,
                                      dgms);
        return 0;
    }
};

// The commentator came back, as the viewers see it: 1/1159 [broadcast room, commentator].
class TSAct_GOBocMngComAgainLkOn : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspBOCMngCnBocLkOn(rmid, usid);
        return 0;
    }
};

// ---- the commentator's board

// Board mode and move: [room, mode, move index] both ways (0/1127, 1/1128).
class TSAct_GOBocChgStus : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0), nowsts = bd.get_Int(1), stidx = bd.get_Int(2);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspBOCMngChgSts(rmid, nowsts, stidx);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        go_SendExactly(0, 1127, p, {NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_INTEGER});
    }
};

// A stone: 0/1129 [room, [colour, x, y]] from room, colour, x, y; 1/1130 alike.
class TSAct_GOBocMngGoStn : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const auto &st = bd.get_Seq(1);
        const int32_t stcol = st.get_Int(0), posx = st.get_Int(1), posy = st.get_Int(2);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspBOCMngGoStep(rmid, posx, posy, stcol);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendRoomPoint(1129, p); }
};

// A mark: 0/1131 [room, [text, x, y]] from room, text, x, y; 1/1132 alike.
class TSAct_GOBocMngMark : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const auto &mk = bd.get_Seq(1);
        const QString admk = mk.get_Str(0);
        const int32_t posx = mk.get_Int(1), posy = mk.get_Int(2);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspBOCMngAddMark(rmid, posx, posy, admk);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendRoomPoint(1131, p, true); }
};

using TSAct_GOBocMngClrMark = TGoBocRoomMsg<1133, &TTenroTrsBean::dts_GORspBOCMngClrMark>;
using TSAct_GOBocMngStart = TGoBocRoomMsg<1139, &TTenroTrsBean::dts_GORspBOCMngBkSt>;
using TSAct_GOBocMngPres = TGoBocIdxStep<1135, &TTenroTrsBean::dts_GORspBOCMngBkOne>;
using TSAct_GOBocMngPres5 = TGoBocIdxStep<1137, &TTenroTrsBean::dts_GORspBOCMngBk5>;
using TSAct_GOBocMngNext = TGoBocIdxStep<1141, &TTenroTrsBean::dts_GORspBOCMngGNOne>;
using TSAct_GOBocMngNext5 = TGoBocIdxStep<1143, &TTenroTrsBean::dts_GORspBOCMngGN5>;
using TSAct_GOBocMngEnd = TGoBocIdxStep<1145, &TTenroTrsBean::dts_GORspBOCMngGNLst>;
using TSAct_GOBocMngJump = TGoBocIdxStep<1147, &TTenroTrsBean::dts_GORspBOCMngJump>;

// A diagram: 0/1149 [room, move, author, record, marks, note]; posted back with the id the server
// gave it: 1/1150 [room, move, id, author, record, marks, note].
class TSAct_GOBocVryDgm : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        TKZHanvoSmcDgm d;
        d.sdgm_stdidx = bd.get_Int(1);
        d.sdgm_id = bd.get_Str(2);
        d.sdgm_usid = bd.get_Str(3);
        d.sdgm_qpinfo = bd.get_Str(4);
        d.sdgm_admkinfo = bd.get_Str(5);
        d.sdgm_note = bd.get_Str(6);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspBOCMngScmDgm(rmid, d);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        go_SendExactly(0, 1149, p,
                       {NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_STRING, NET_VT_STRING, NET_VT_STRING, NET_VT_STRING});
    }
};

} // namespace gotrs_boc

void reg_GoBocTrs()
{
    using namespace gotrs_boc;
    R::reg_SendTrs<TSAct_GOBocCrtRM>(2020);
    R::reg_RecTrs<TSAct_GOBocCrtRM>(1, 1121);
    R::reg_RecTrs<TSAct_GOBocUPDGMINFO>(1, 1122);
    R::reg_RecTrs<TSAct_GOBocGMSTART>(1, 1123);
    R::reg_RecTrs<TSAct_GOBocGMGOSTN>(1, 1124);
    R::reg_RecTrs<TSAct_GOBocGMRegret>(1, 1125);
    R::reg_RecTrs<TSAct_GOBocGMPassOne>(1, 1126);
    R::reg_RecTrs<TSAct_GOBocGMOver>(1, 1152);
    R::reg_SendTrs<TSAct_GOBocMngPauseBocExtRm>(2033);
    R::reg_RecTrs<TSAct_GOBocMngPauseBocExtRm>(1, 1154);
    R::reg_SendTrs<TSAct_GOBocMngOverBocExtRm>(2034);
    R::reg_RecTrs<TSAct_GOBocMngOverBocExtRm>(1, 1156);
    R::reg_RecTrs<TSAct_GOBocMngComAgain>(1, 1157);
    R::reg_RecTrs<TSAct_GOBocCrtLkOnRm>(1, 1158);
    R::reg_RecTrs<TSAct_GOBocMngComAgainLkOn>(1, 1159);
    R::reg_SendTrs<TSAct_GOBocNmUserExtRm>(2035);
    R::reg_SendTrs<TSAct_GOTsBocNmUserExtRm>(2036);

    R::reg_SendTrs<TSAct_GOBocChgStus>(2021);
    R::reg_RecTrs<TSAct_GOBocChgStus>(1, 1128);
    R::reg_SendTrs<TSAct_GOBocMngGoStn>(2022);
    R::reg_RecTrs<TSAct_GOBocMngGoStn>(1, 1130);
    R::reg_SendTrs<TSAct_GOBocMngMark>(2023);
    R::reg_RecTrs<TSAct_GOBocMngMark>(1, 1132);
    R::reg_SendTrs<TSAct_GOBocMngClrMark>(2024);
    R::reg_RecTrs<TSAct_GOBocMngClrMark>(1, 1134);
    R::reg_SendTrs<TSAct_GOBocMngPres>(2025);
    R::reg_RecTrs<TSAct_GOBocMngPres>(1, 1136);
    R::reg_SendTrs<TSAct_GOBocMngPres5>(2026);
    R::reg_RecTrs<TSAct_GOBocMngPres5>(1, 1138);
    R::reg_SendTrs<TSAct_GOBocMngStart>(2027);
    R::reg_RecTrs<TSAct_GOBocMngStart>(1, 1140);
    R::reg_SendTrs<TSAct_GOBocMngNext>(2028);
    R::reg_RecTrs<TSAct_GOBocMngNext>(1, 1142);
    R::reg_SendTrs<TSAct_GOBocMngNext5>(2029);
    R::reg_RecTrs<TSAct_GOBocMngNext5>(1, 1144);
    R::reg_SendTrs<TSAct_GOBocMngEnd>(2030);
    R::reg_RecTrs<TSAct_GOBocMngEnd>(1, 1146);
    R::reg_SendTrs<TSAct_GOBocMngJump>(2031);
    R::reg_RecTrs<TSAct_GOBocMngJump>(1, 1148);
    R::reg_SendTrs<TSAct_GOBocVryDgm>(2032);
    R::reg_RecTrs<TSAct_GOBocVryDgm>(1, 1150);
}
