#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "IGnrlRelays.h"

namespace {

// Voice data of a school room: 1/62 [I room, S raw voice bytes]; handed on as bytes.
class TSAct_SdRcSound : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QByteArray sddata = bd.get_Bytes(1);
        if (ISchoolRelay *r = gnrlTargets().school_relay)
            r->doNt_Rec_SoundData(rmid, sddata);
        return 0;
    }
};

// How a room's voice is received: 0/61 [I room, B over UDP].
class TSAct_ChgSdTp : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(61, p, {VT_I, VT_B}); }
};

// The teacher gives the microphone: 0/500 [I room, S user]; 1/502 [I room, S user, I mark].
class TSAct_SCL_MicUserSel : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const int opmark = bd.get_Int(2);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doRsp_Scl_NowMicUser(rmid, usid, opmark);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(500, p, {VT_I, VT_S}); }
};

// A listener gives the microphone back: 0/501 I room.
class TSAct_SCL_UsRtnMic : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(501, p, VT_I); }
};

// Diagrams or hand-raising on or off: request [I room, B on]; notice [I room, B on].
template <int SendId, void (TKZGnrlTrsBean::*Slot)(int, bool)> class TSAct_SCL_OnOff : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const bool isdon = bd.get_Bool(1);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            (b->*Slot)(rmid, isdon);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(SendId, p, {VT_I, VT_B}); }
};
using TSAct_SCL_OnOffDgm = TSAct_SCL_OnOff<503, &TKZGnrlTrsBean::doRsp_Scl_OnOffDgm>;
using TSAct_SCL_OnOffHnd = TSAct_SCL_OnOff<505, &TKZGnrlTrsBean::doRsp_Scl_OnOffHnd>;

// A listener raises or lowers a hand: 0/507 [I room, B up]; 1/508 [I room, S user, B up].
class TSAct_SCL_UsDoHnd : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const bool isdon = bd.get_Bool(2);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doRsp_Scl_UsDoHnd(rmid, usid, isdon);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(507, p, {VT_I, VT_B}); }
};

// The teacher's connection dropped: 1/509 [I room, I seconds to wait].
class TSAct_SCL_SclDsNet : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), wtsnd = bd.get_Int(1);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doRsp_Scl_OwnDisNet(rmid, wtsnd);
        return 0;
    }
};

// The class is over: 1/510 I room.
class TSAct_SCL_WorkOff : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int rmid = recmsg.get_Bd().to_Int();
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doRsp_Scl_WorkOff(rmid);
        return 0;
    }
};

} // namespace

void reg_GnrlSchoolTrs()
{
    using R = TTENRONETTransActionRoot;
    R::reg_RecTrs<TSAct_SdRcSound>(1, 62);
    R::reg_SendTrs<TSAct_ChgSdTp>(111);
    R::reg_SendTrs<TSAct_SCL_MicUserSel>(200);
    R::reg_RecTrs<TSAct_SCL_MicUserSel>(1, 502);
    R::reg_SendTrs<TSAct_SCL_UsRtnMic>(201);
    R::reg_SendTrs<TSAct_SCL_OnOffDgm>(202);
    R::reg_RecTrs<TSAct_SCL_OnOffDgm>(1, 504);
    R::reg_SendTrs<TSAct_SCL_OnOffHnd>(203);
    R::reg_RecTrs<TSAct_SCL_OnOffHnd>(1, 506);
    R::reg_SendTrs<TSAct_SCL_UsDoHnd>(204);
    R::reg_RecTrs<TSAct_SCL_UsDoHnd>(1, 508);
    R::reg_RecTrs<TSAct_SCL_SclDsNet>(1, 509);
    R::reg_RecTrs<TSAct_SCL_WorkOff>(1, 510);
}
