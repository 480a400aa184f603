#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"

// Web-broadcast rooms: create, enter, re-describe and delete. The revocation of a broadcast room
// tied to a virtual room (2015) lives with the manager messages.
namespace tenro_netboctrs {

// A manager creates a room: 0/1180 [I game kind, S web address, S room message].
class TSAct_CrtNetBocRm : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(1180, p, {VT_I, VT_S, VT_S}); }
};

// Entering a room: 1/1181 [I room, I game kind, S web address, S room message]; sends nothing.
class TSAct_CmInNetBocRm : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), chstype = bd.get_Int(1);
        const QString url = bd.get_Str(2), msg = bd.get_Str(3);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doRec_CrtNetBocRm(rmid, chstype, url, msg);
        return 0;
    }
};

// Deleting a room: 0/1183 with the room number as the body itself.
class TSAct_DelNetBocRm : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override
    {
        if (p.size() == 1)
            gnrl_SendOne(1183, p, VT_I);
    }
};

// A new room message: 0/1184 [I room, S message].
class TSAct_EdtRmDsc : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(1184, p, {VT_I, VT_S}); }
};

} // namespace tenro_netboctrs

void reg_GnrlNetBocTrs()
{
    using namespace tenro_netboctrs;
    using R = TTENRONETTransActionRoot;
    R::reg_SendTrs<TSAct_CrtNetBocRm>(2060);
    R::reg_RecTrs<TSAct_CmInNetBocRm>(1, 1181);
    R::reg_SendTrs<TSAct_DelNetBocRm>(2061);
    R::reg_SendTrs<TSAct_EdtRmDsc>(2062);
}
