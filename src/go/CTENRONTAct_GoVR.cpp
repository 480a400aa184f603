#include "CGoTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroTrsBean.h"
#include "IGoRooms.h"

#include "CTenroBoard.h"

// Virtual (relayed) game rooms: an operator keys in a game played elsewhere. Requests are kind
// 0, answers kind 1 and reach the Go handler.

namespace gotrs_vr {

using R = TTENRONETTransActionRoot;
using TOkAnswer = void (TTenroTrsBean::*)(int32_t, bool);

// A request whose whole body is the room; the answer, where there is one, is [room, ok].
template <int Head, TOkAnswer On = nullptr> class TGoVRRoomReq : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        if constexpr (On != nullptr) {
            const auto &bd = m.get_BdSeq();
            const int32_t rmid = bd.get_Int(0);
            const bool isok = bd.get_Bool(1);
            if (TTenroTrsBean *b = goTrsBean())
                (b->*On)(rmid, isok);
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendOne(0, Head, p, NET_VT_INTEGER); }
};

// Creating the room: 0/1100 [description, relay only]; the answer 1/1101 [room, description, error].
class TTENRONTAct_CrtVirGmRm : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const QString rmdsc = bd.get_Str(1);
        const int32_t errcd = bd.get_Int(2);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspCrtVRGmRm(rmid, rmdsc, errcd);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendExactly(0, 1100, p, {NET_VT_STRING, NET_VT_BOOLEAN}); }
};

// The game's players, clocks and conditions: 0/1102 of thirteen items; the answer 1/1103 [room, ok].
class TTENRONTAct_UpVirGmInfo : public TGoVRRoomReq<1102, &TTenroTrsBean::dts_GORspUPVRGmInfo>
{
public:
    void do_SendTrs(const QStringList &p) override
    {
        go_SendExactly(0, 1102, p,
                       {NET_VT_INTEGER, NET_VT_STRING, NET_VT_STRING, NET_VT_STRING, NET_VT_STRING, NET_VT_STRING,
                        NET_VT_STRING, NET_VT_STRING, NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_STRING,
                        NET_VT_STRING});
    }
};

using TTENRONTAct_VirRmGmStart = TGoVRRoomReq<1104, &TTenroTrsBean::dts_GORspVRGmStart>;
using TTENRONTAct_VirGmRegret = TGoVRRoomReq<1108>;
using TTENRONTAct_VirGmPassOne = TGoVRRoomReq<1107>;
using TKZAct_VRSVQP = TGoVRRoomReq<1112, &TTenroTrsBean::dts_GORspVRGmSvQP>;
using TKZAct_EXTVRMTRM = TGoVRRoomReq<1114>;
using TKZAct_EXTVRDELRM = TGoVRRoomReq<1115>;

// A move with both clocks: 0/1106 [room, [colour, x, y], [black time, count], [white time, count]]
// from room, colour, x, y, black time, black count, white time, white count.
class TTENRONTAct_VirGmGoStone : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override
    {
        if (p.size() < 8)
            return;
        auto room = go_PI(p[0]);
        auto stone = ser_Seq(go_PI(p[1]), go_PI(p[2]), go_PI(p[3]));
        auto bk = ser_Seq(go_PI(p[4]), go_PI(p[5]));
        auto wt = ser_Seq(go_PI(p[6]), go_PI(p[7]));
        go_SendBody(0, 1106, ser_Seq(std::move(room), std::move(stone), std::move(bk), std::move(wt)));
    }
};

// A comment to a move: 0/1109 [room, move, text].
class TTENRONTAct_VirGmMidInfo : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override
    {
        go_SendExactly(0, 1109, p, {NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_STRING});
    }
};

// Game over: 0/1110 [room, result, other, mark]; the answer 1/1111 [room, ok].
class TTENRONTAct_VirRmGmOver : public TGoVRRoomReq<1110, &TTenroTrsBean::dts_GORspVRGmOver>
{
public:
    void do_SendTrs(const QStringList &p) override
    {
        go_SendExactly(0, 1110, p, {NET_VT_INTEGER, NET_VT_STRING, NET_VT_STRING, NET_VT_INTEGER});
    }
};

// Authorising a broadcaster: 0/1117 [room, user]; the answer 1/1118 [room, user, result].
class TKZAct_VRAUTHBOC : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const int32_t retid = bd.get_Int(2);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspVRGmAuzhBocUsid(rmid, usid, retid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendExactly(0, 1117, p, {NET_VT_INTEGER, NET_VT_STRING}); }
};

// The whole state for a user coming in: 1/1116 of twenty items, the moves last.
class TTENRONTAct_ComInVirGmRm : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        TGoVRGmIniInfo info;
        info.bkname = bd.get_Str(1);
        info.bkfcid = bd.get_Str(2);
        info.bklevel = bd.get_Str(3);
        info.wtname = bd.get_Str(4);
        info.wtfcid = bd.get_Str(5);
        info.wtlevel = bd.get_Str(6);
        info.gmname = bd.get_Str(7);
        info.lmtm = bd.get_Int(8);
        info.lmsec = bd.get_Int(9);
        info.secct = bd.get_Int(10);
        info.bkyet = bd.get_Str(11);
        info.gmotherinfo = bd.get_Str(12);
        info.gmstmod = bd.get_Int(13);
        info.qpsvd = bd.get_Bool(14);
        info.gmresult = bd.get_Str(15);
        info.aubocusid = bd.get_Str(16);
        const auto &bk = bd.get_Seq(17);
        info.bktm = bk.get_Int(0);
        info.bksct = bk.get_Int(1);
        const auto &wt = bd.get_Seq(18);
        info.wttm = wt.get_Int(0);
        info.wtsct = wt.get_Int(1);
        info.strec = gotrs_ReadStoneList(bd.get_Seq(19));
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GORspVRGmCmAgn(rmid, info);
        return 0;
    }
};

} // namespace gotrs_vr

void reg_GoVRTrs()
{
    using namespace gotrs_vr;
    R::reg_SendTrs<TTENRONTAct_CrtVirGmRm>(2001);
    R::reg_RecTrs<TTENRONTAct_CrtVirGmRm>(1, 1101);
    R::reg_SendTrs<TTENRONTAct_UpVirGmInfo>(2002);
    R::reg_RecTrs<TTENRONTAct_UpVirGmInfo>(1, 1103);
    R::reg_SendTrs<TTENRONTAct_VirRmGmStart>(2003);
    R::reg_RecTrs<TTENRONTAct_VirRmGmStart>(1, 1105);
    R::reg_SendTrs<TTENRONTAct_VirGmGoStone>(2004);
    R::reg_SendTrs<TTENRONTAct_VirGmRegret>(2005);
    R::reg_SendTrs<TTENRONTAct_VirGmPassOne>(2006);
    R::reg_SendTrs<TTENRONTAct_VirGmMidInfo>(2007);
    R::reg_SendTrs<TTENRONTAct_VirRmGmOver>(2008);
    R::reg_RecTrs<TTENRONTAct_VirRmGmOver>(1, 1111);
    R::reg_SendTrs<TKZAct_VRSVQP>(2009);
    R::reg_RecTrs<TKZAct_VRSVQP>(1, 1113);
    R::reg_SendTrs<TKZAct_EXTVRMTRM>(2010);
    R::reg_SendTrs<TKZAct_EXTVRDELRM>(2011);
    R::reg_SendTrs<TKZAct_VRAUTHBOC>(2012);
    R::reg_RecTrs<TKZAct_VRAUTHBOC>(1, 1118);
    R::reg_RecTrs<TTENRONTAct_ComInVirGmRm>(1, 1116);
}
