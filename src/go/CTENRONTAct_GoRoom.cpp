/*
 * Turns incoming room messages into calls on the room relay, and lists of string parameters into
 * typed requests. A request id leads to do_SendTrs, which names the kind, head and item types; an
 * incoming kind and head lead to do_ReceiveTrs, which unpacks the body into locals and then calls
 * the relay. The handlers hold no fields, so a request and its answer are tied together only by
 * the registration rows. The classes are local to this source, so nothing reaches them until
 * reg_GoRoomTrs has run.
 */
#include "CGoTrsSend.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"
#include "CTenroTrsBean.h"
#include "IGoRoomRelay.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"

namespace {

using R = TTENRONETTransActionRoot;

// Asked for again at each message instead of being kept, so a changed target counts from the next
// message on. The result can be null, and then the callers drop what they have read.
IGoRoomRelay *relay()
{
    return goTargets().room_relay;
}

// Room property updates: 1/119 list of property items; items that do not read are skipped.
class TSAct_RmPropUpd : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        QList<TTenroRoomPropUpd> lst;
        for (const auto &it : m.get_BdSeq().the_value)
            if (auto p = trs_SERSeqToRoomPropUpd(it.get()))
                lst.append(*p);
        // One call carries the whole batch in message order, and it is made even when the list is
        // empty.
        if (IGoRoomRelay *r = relay())
            r->roomall_updprops(lst);
        return 0;
    }
};

// User property updates: 1/118 list of property items.
class TSAct_UsPropUpd : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        QList<TTenroUserPropUpd> lst;
        // An item that gives no update is left out without stopping the ones after it.
        for (const auto &it : m.get_BdSeq().the_value)
            if (auto p = trs_SERSeqToUserPropUpd(it.get()))
                lst.append(*p);
        if (IGoRoomRelay *r = relay())
            r->user_updprops(lst);
        return 0;
    }
};

// User counts of a server: 0/70 server; the answer 1/71 list of [server, users].
class TSAct_SRVLSTUSCT : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        QList<TGoSrvUsCount> lst;
        const auto &bd = m.get_BdSeq();
        for (int i = 0; i < bd.count(); ++i) {
            const auto &it = bd.get_Seq(i);
            TGoSrvUsCount c;
            // The server number travels as an integer but is kept as decimal text, so 12 becomes
            // "12".
            c.Server_ID = QString::number(it.get_Int(0));
            c.Server_NUsCount = it.get_Int(1);
            lst.append(c);
        }
        if (IGoRoomRelay *r = relay())
            r->doNt_Rec_SrvLstUsCt(lst);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendOne(0, 70, p, NET_VT_INTEGER); }
};

// Entering a room: 0/904 [room, password]; another user entered: 1/907 [room, user].
class TTENRONTAct_RMEnterRM : public TTENRONETTransActionBean
{
public:
    // The second item differs by direction: the request carries a password there, the notice the
    // id of the user who came in.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        // A body too short for both items is dropped before anything is read; 0 is returned, as
        // for a handled message.
        if (m.get_BdCount() < 2)
            return 0;
        const auto &bd = m.get_BdSeq();
        const int roomid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        if (IGoRoomRelay *r = relay())
            r->dotrs_UserEnterRoom(roomid, usid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendAtLeast(0, 904, p, {NET_VT_INTEGER, NET_VT_STRING}); }
};

// Leaving a room: 0/990 [room, user], both ways.
class TTENRONTAct_RMEXITRM : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int roomid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        if (IGoRoomRelay *r = relay())
            r->dotrs_UserExitRoom(roomid, usid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendAtLeast(0, 990, p, {NET_VT_INTEGER, NET_VT_STRING}); }
};

// Chat text: 2/902 [room, user, text], both ways.
class TTENRONTAct_STRCHATMSG : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        if (m.get_BdCount() < 3)
            return 0;
        const auto &bd = m.get_BdSeq();
        const int roomid = bd.get_Int(0);
        const QString usid = bd.get_Str(1), msg = bd.get_Str(2);
        if (IGoRoomRelay *r = relay())
            r->dotrs_ShowChatMsg(roomid, usid, msg);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        go_SendAtLeast(2, 902, p, {NET_VT_INTEGER, NET_VT_STRING, NET_VT_STRING});
    }
};

// Preset chat message: 2/901 [room, user, number], both ways.
class TTENRONTAct_PRECHATMSG : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        if (m.get_BdCount() < 3)
            return 0;
        const auto &bd = m.get_BdSeq();
        const int roomid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const int msgid = bd.get_Int(2);
        // The integer third argument selects the preset overload of dotrs_ShowChatMsg; passing a
        // QString would select the one for typed text.
        if (IGoRoomRelay *r = relay())
            r->dotrs_ShowChatMsg(roomid, usid, msgid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        go_SendAtLeast(2, 901, p, {NET_VT_INTEGER, NET_VT_STRING, NET_VT_INTEGER});
    }
};

// A diagram to a room: 0/930 [room, user, record, marks, note]; posted to a room:
// 1/931 [room, id, user, record, marks, note].
class TTENRONTAct_SmcDgm : public TTENRONETTransActionBean
{
public:
    // The posted form has an id at index 1 that the request lacks, so each later item sits one
    // place higher: the user is parameter 1 when sent and item 2 when received.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        TKZHanvoSmcDgm dgm;
        dgm.sdgm_id = bd.get_Str(1);
        dgm.sdgm_usid = bd.get_Str(2);
        dgm.sdgm_qpinfo = bd.get_Str(3);
        dgm.sdgm_admkinfo = bd.get_Str(4);
        dgm.sdgm_note = bd.get_Str(5);
        if (IGoRoomRelay *r = relay())
            r->dts_RecSmcDgm(rmid, dgm);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        go_SendAtLeast(0, 930, p, {NET_VT_INTEGER, NET_VT_STRING, NET_VT_STRING, NET_VT_STRING, NET_VT_STRING});
    }
};

} // namespace

// Send rows use request ids, receive rows the kind and head of the incoming message. For example,
// request 120 goes out as 0/70 and its answer is caught at 1/71. A head changed in a class must be
// matched here where both directions share it, as with 2/902.
void reg_GoRoomTrs()
{
    R::reg_RecTrs<TSAct_RmPropUpd>(1, 119);
    R::reg_RecTrs<TSAct_UsPropUpd>(1, 118);
    R::reg_SendTrs<TSAct_SRVLSTUSCT>(120);
    R::reg_RecTrs<TSAct_SRVLSTUSCT>(1, 71);
    R::reg_SendTrs<TTENRONTAct_RMEnterRM>(1410);
    R::reg_RecTrs<TTENRONTAct_RMEnterRM>(1, 907);
    R::reg_SendTrs<TTENRONTAct_RMEXITRM>(1400);
    // Kind 0 here, unlike the entry notice, because a leave arrives under the same kind and head
    // as it is sent.
    R::reg_RecTrs<TTENRONTAct_RMEXITRM>(0, 990);
    R::reg_SendTrs<TTENRONTAct_STRCHATMSG>(1402);
    R::reg_RecTrs<TTENRONTAct_STRCHATMSG>(2, 902);
    R::reg_SendTrs<TTENRONTAct_PRECHATMSG>(1401);
    R::reg_RecTrs<TTENRONTAct_PRECHATMSG>(2, 901);
    R::reg_SendTrs<TTENRONTAct_SmcDgm>(1403);
    R::reg_RecTrs<TTENRONTAct_SmcDgm>(1, 931);
}
