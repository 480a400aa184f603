#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"
#include "IGnrlRelays.h"

namespace {

IUserRelay *userRelay()
{
    return gnrlTargets().user_relay;
}

// Create a play room: 0/903 [S description, B locked, S password]; reply 1/913 I room id.
class TTENRONTAct_CRTGMRoom : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int roomid = recmsg.get_Bd().to_Int();
        if (IUserRelay *r = userRelay())
            r->dotrs_CrtGameRoom(roomid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(903, p, {VT_S, VT_B, VT_S}); }
};

// The answer about the challenger of the user's room: 1/920 [I room, I answer].
class TTENRONTAct_CRTGMRmChallanger : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int roomid = bd.get_Int(0), isok = bd.get_Int(1);
        if (IUserRelay *r = userRelay())
            r->dotrs_SetGmRmChallanger(roomid, isok);
        return 0;
    }
};

// The server confirmed the UDP registration: 2/109.
class TTENRONTAct_UDPOK : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &) override
    {
        if (IUserRelay *r = userRelay())
            r->dotrs_UDPOK();
        return 0;
    }
};

// One game kind's fourteen items of the user card, from position at.
void read_GmBlock(const TTENRONETSERSequenceObject &bd, int at, TKZUserClrGmInfo &g)
{
    g.level = bd.get_Int(at);
    g.maxct = bd.get_Int(at + 1);
    g.nowsc = bd.get_Str(at + 2);
    g.nowlvsc = bd.get_Str(at + 3);
    g.ctsc = bd.get_Str(at + 4);
    g.fdsc = bd.get_Str(at + 5);
    g.scrctscr = bd.get_Str(at + 6);
    g.jsctscr = bd.get_Str(at + 7);
    g.csmctscr = bd.get_Str(at + 8);
    g.qxctchp_psscr = bd.get_Int(at + 9);
    g.qxctchp_gpscr = bd.get_Int(at + 10);
    g.qxctchp_psjs = bd.get_Int(at + 11);
    g.qxctchp_gpjs = bd.get_Int(at + 12);
    g.qxctchp_csm = bd.get_Int(at + 13);
}

// User card: 0/120 [I search kind, S id or nickname, I operation mark]; reply 1/121 of 87 items.
class TTENRONTAct_USERCLNINFO : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        TKZUserClrInfo c;
        c.usid = bd.get_Str(0);
        c.usnick = bd.get_Str(1);
        c.cuntyid = bd.get_Int(2);
        c.grpid = bd.get_Int(3);
        c.scrini = bd.get_Bool(4);
        for (int k = 0; k < 5; ++k)
            c.qxscr[size_t(k)] = bd.get_Int(5 + k);
        c.faceid = bd.get_Str(10);
        c.lastlgdt = bd.get_Str(11);
        c.virmoney = bd.get_Str(12);
        for (int k = 0; k < 5; ++k)
            read_GmBlock(bd, 13 + 14 * k, c.gm[size_t(k)]);
        c.qxgv_points = bd.get_Int(83);
        c.usposid = bd.get_Str(84);
        const auto &pos = bd.get_Seq(85);
        for (int i = 0; i < pos.count(); ++i) {
            const auto &e = pos.get_Seq(i);
            UserPos_Info p;
            p.uspos_roomid = e.get_Int(0);
            p.uspos_chesstype = e.get_Int(1);
            p.uspos_roomtype = e.get_Int(2);
            p.uspos_actn = e.get_Int(3);
            c.posinfo.append(p);
        }
        c.usopemark = bd.get_Int(86);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Grl_UserClrInfo(c);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(120, p, {VT_I, VT_S, VT_I}); }
};

// Where the user is: 1/123, not read.
class TTENRONTAct_USERPOSINFO : public TTENRONETTransActionBean
{ };

// Friend (list 3) and blocked (list 2) additions: S user id; reply one user record.
template <int UsType, int SendId> class TTENRONTAct_USERADD : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        auto us = trs_SERSeqToUserInfo(&recmsg.get_BdSeq());
        if (us->user_id.isEmpty())
            return 0; // no user to add
        if (IUserRelay *r = userRelay())
            r->dotrs_RspAddUserToSAct(UsType, *us);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(SendId, p, VT_S); }
};
using TTENRONTAct_USERADDFD = TTENRONTAct_USERADD<3, 140>;
using TTENRONTAct_USERADDPS = TTENRONTAct_USERADD<2, 146>;

// Friend and blocked removals: S user id both ways.
template <int UsType, int SendId> class TTENRONTAct_USERDEL : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const QString usid = recmsg.get_Bd().to_Str();
        if (IUserRelay *r = userRelay())
            r->dotrs_RspDelUserToSAct(UsType, usid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(SendId, p, VT_S); }
};
using TTENRONTAct_USERDELFD = TTENRONTAct_USERDEL<3, 142>;
using TTENRONTAct_USERDELPS = TTENRONTAct_USERDEL<2, 148>;

// The seven switches that travel, in wire order.
bool USER_SETTING::*const WireSettings[7] = {
    &USER_SETTING::IS_RCGMINVAT,    &USER_SETTING::IS_RCCCHSGMINVAT, &USER_SETTING::IS_RCICHSGMINVAT,
    &USER_SETTING::IS_RCGMINVAT_PD, &USER_SETTING::IS_RCGMINVAT_WZQ, &USER_SETTING::IS_NMAILADLG,
    &USER_SETTING::IS_ACGRPCT,
};

// The own switches: 0/202 S own user id; reply 1/203 seven B.
class TTENRONTAct_USELFSETINFO : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        IUserRelay *r = userRelay();
        // The reply carries seven of the thirteen switches; the others stay as they are.
        USER_SETTING ust = r ? r->get_UserSetInfo() : USER_SETTING{};
        bool vals[7];
        for (int i = 0; i < 7; ++i)
            vals[i] = bd.get_Bool(i);
        for (int i = 0; i < 7; ++i)
            ust.*WireSettings[i] = vals[i];
        if (r)
            r->dotrs_RspUserSetInfo(ust);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(202, p, VT_S); }
};

// Changes the own switches: 0/201 seven B.
class TTENRONTAct_UPDTUSELFSETINFO : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override
    {
        gnrl_SendExactly(201, p, {VT_B, VT_B, VT_B, VT_B, VT_B, VT_B, VT_B});
    }
};

} // namespace

void reg_GnrlUserTrs()
{
    using R = TTENRONETTransActionRoot;
    R::reg_SendTrs<TTENRONTAct_CRTGMRoom>(1411);
    R::reg_RecTrs<TTENRONTAct_CRTGMRoom>(1, 913);
    R::reg_RecTrs<TTENRONTAct_CRTGMRmChallanger>(1, 920);
    R::reg_RecTrs<TTENRONTAct_UDPOK>(2, 109);
    R::reg_SendTrs<TTENRONTAct_USERCLNINFO>(1601);
    R::reg_RecTrs<TTENRONTAct_USERCLNINFO>(1, 121);
    R::reg_RecTrs<TTENRONTAct_USERPOSINFO>(1, 123);
    R::reg_SendTrs<TTENRONTAct_USERADDFD>(1801);
    R::reg_RecTrs<TTENRONTAct_USERADDFD>(1, 141);
    R::reg_SendTrs<TTENRONTAct_USERADDPS>(1802);
    R::reg_RecTrs<TTENRONTAct_USERADDPS>(1, 147);
    R::reg_SendTrs<TTENRONTAct_USERDELFD>(1803);
    R::reg_RecTrs<TTENRONTAct_USERDELFD>(1, 143);
    R::reg_SendTrs<TTENRONTAct_USERDELPS>(1804);
    R::reg_RecTrs<TTENRONTAct_USERDELPS>(1, 149);
    R::reg_SendTrs<TTENRONTAct_USELFSETINFO>(1810);
    R::reg_RecTrs<TTENRONTAct_USELFSETINFO>(1, 203);
    R::reg_SendTrs<TTENRONTAct_UPDTUSELFSETINFO>(1811);
}
