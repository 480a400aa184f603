/*
 * Requests and receives stored game records, coursewares and recordings. Each class handles one
 * exchange: do_SendTrs turns a list of strings into a typed request, and do_ReceiveTrs reads the
 * reply and hands it on. Go records, coursewares and recordings go to the relay returned by
 * records(), while club counts and the lists for any game kind go to gnrlTrsBean(). The classes
 * keep no state between the two steps, so a receiver can match a reply to its request only by the
 * values the reply repeats. reg_GnrlRecordTrs has to run first to register both directions of each
 * class.
 */
#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"

namespace tenro_recordtrs {

// The relay is fetched anew for each reply and may be null, so callers test the result before
// using it.
IRecordListRelay *records()
{
    return gnrlTargets().record_relay;
}

// Go record entries, 13 items each.
QList<TenroSGF_Info> sgf_List(const TTENRONETSERSequenceObject &seq)
{
    QList<TenroSGF_Info> list;
    list.reserve(seq.count());
    // One object is reused for all entries and append copies it. This works because each pass sets
    // all 13 fields; a new field that is not set in the loop would keep the value of the previous
    // entry.
    TenroSGF_Info r;
    for (int i = 0; i < seq.count(); ++i) {
        const auto &e = seq.get_Seq(i);
        r.sgf_id = e.get_Str(0);
        r.sgf_dt = e.get_Str(1);
        r.sgf_wtuserid = e.get_Str(2);
        r.sgf_wtnick = e.get_Str(3);
        r.sgf_wtlevel = e.get_Int(4);
        r.sgf_bkuserid = e.get_Str(5);
        r.sgf_bknick = e.get_Str(6);
        r.sgf_bklevel = e.get_Int(7);
        r.sgf_gmtype = e.get_Int(8);
        r.sgf_gmmode = e.get_Int(9);
        r.sgf_result = e.get_Str(10);
        r.sgf_count = e.get_Int(11);
        r.sgf_gmrule = e.get_Int(12);
        list.append(r);
    }
    return list;
}

// Reads nine items per entry, 0 to 8. The const lists made from this are handed over by reference
// and destroyed when the handler returns, so a receiver has to copy what it wants to keep.
std::vector<std::unique_ptr<TTenroSgfUnInfo>> sgfun_List(const TTENRONETSERSequenceObject &seq)
{
    std::vector<std::unique_ptr<TTenroSgfUnInfo>> list;
    list.reserve(size_t(seq.count()));
    for (int i = 0; i < seq.count(); ++i) {
        const auto &e = seq.get_Seq(i);
        auto r = std::make_unique<TTenroSgfUnInfo>();
        r->qpun_id = e.get_Str(0);
        r->qpun_usid = e.get_Str(1);
        r->qpun_name = e.get_Str(2);
        r->qpun_tpid = e.get_Str(3);
        r->qpun_updatime = e.get_Str(4);
        r->qpun_langug = e.get_Str(5);
        r->qpun_islock = e.get_Bool(6);
        r->qpun_iscsmf = e.get_Bool(7);
        r->qpun_grpid = e.get_Int(8);
        list.push_back(std::move(r));
    }
    return list;
}

// Like sgfun_List up to item 5, but a length stands at item 6 and moves the rest up by one: the
// two flags are at 7 and 8 and the club id at 9, where coursewares have them at 6, 7 and 8.
std::vector<std::unique_ptr<TTenroVidInfo>> vid_List(const TTENRONETSERSequenceObject &seq)
{
    std::vector<std::unique_ptr<TTenroVidInfo>> list;
    list.reserve(size_t(seq.count()));
    for (int i = 0; i < seq.count(); ++i) {
        const auto &e = seq.get_Seq(i);
        auto r = std::make_unique<TTenroVidInfo>();
        r->vid_id = e.get_Str(0);
        r->vid_usid = e.get_Str(1);
        r->vid_name = e.get_Str(2);
        r->vid_tpid = e.get_Str(3);
        r->vid_updatime = e.get_Str(4);
        r->vid_langug = e.get_Str(5);
        r->vid_tmlength = e.get_Int(6);
        r->vid_islock = e.get_Bool(7);
        r->vid_iscsmf = e.get_Bool(8);
        r->vid_grpid = e.get_Int(9);
        list.push_back(std::move(r));
    }
    return list;
}

// Game-list entries are read strictly: one that cannot be read is left out. The item
// itself must be a list.
std::vector<std::unique_ptr<TSQXQPListInfo>> qp_List(const TTENRONETSERSequenceObject &bd, int i)
{
    // The index says where the entries stand in the reply: 2 for a user's list, 4 for a room's. As
    // unreadable entries are left out, the result may be shorter than the list that was sent.
    return trs_SERSeqToQPList(&bd.get_Seq(i));
}

// A user's Go records: 0/125 [S user, I page]; 1/126 Q of entries.
class TTENRONTAct_SGFLISTSINGLE : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // The body is read before the relay is looked up, so a reply is decoded in the same way
        // whether or not a relay is set. Without one the result is dropped and 0 is still
        // returned.
        const QList<TenroSGF_Info> list = sgf_List(recmsg.get_BdSeq());
        // Reply 126 holds entries only. It names neither the user nor the page, so the relay has
        // to know what was asked for.
        if (IRecordListRelay *r = records())
            r->dotrs_GetRspUserSGFListSingle(list);
        return 0;
    }
    // The parameters are matched by position: the user id comes first as text, then the page as a
    // number.
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(125, p, {VT_S, VT_I}); }
};

// One record's content: 0/128 S number; 1/129 S content.
class TTENRONTAct_SGFINFOSINGLE : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // The body is one bare string, not a Sequence, so it is read with to_Str. The request is a
        // single bare value too, which is why it uses gnrl_SendOne.
        const QString info = recmsg.get_Bd().to_Str();
        if (IRecordListRelay *r = records())
            r->dotrs_GetRspUserSGFInfoSingle(info);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(128, p, VT_S); }
};

// A classroom's records: 0/130 [I key, S text, I room, I page]; 1/131 [S user, I room, Q entries].
class TTENRONTAct_SGFLISTCLSRM : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // The reply repeats the room but not the key or the page of the request, so two pages
        // asked for at once cannot be told apart by it.
        const auto &bd = recmsg.get_BdSeq();
        const QString usid = bd.get_Str(0);
        const int rmid = bd.get_Int(1);
        const QList<TenroSGF_Info> list = sgf_List(bd.get_Seq(2));
        if (IRecordListRelay *r = records())
            r->dts_GOSclRspQPLIST(usid, rmid, list);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(130, p, {VT_I, VT_S, VT_I, VT_I}); }
};

// A classroom record's content: 0/1030 [I room, S number]; 1/1031 [I room, S content].
class TTENRONTAct_SGFINFOCLSRM : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        // The reply names the room but not the record number, unlike the request, which carries
        // both.
        const int rmid = bd.get_Int(0);
        const QString info = bd.get_Str(1);
        if (IRecordListRelay *r = records())
            r->dts_GOSclRspQPINFO(rmid, info);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(1030, p, {VT_I, VT_S}); }
};

// Courseware (0/170, 1/171) and recording (0/180, 1/181) lists:
// request [I key, S text, I page, I club, I mark]; reply [I key, I club, I mark, Q entries].
class TTENRONTAct_SrvSGFUNListInfo : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        // Club and mark move between request and reply. A request [1, text, 2, 30, 0] for page 2
        // of club 30 is answered by [1, 30, 0, entries], so the club is item 3 when sent and item
        // 1 when received.
        const int key = bd.get_Int(0), grp = bd.get_Int(1), mark = bd.get_Int(2);
        const auto list = sgfun_List(bd.get_Seq(3));
        if (IRecordListRelay *r = records())
            r->dotrs_RspSRVSGFUNLIST(key, grp, mark, list);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(170, p, {VT_I, VT_S, VT_I, VT_I, VT_I}); }
};

// Uses the same request and reply layout as the courseware list, but the entries need vid_List.
// With sgfun_List the length at item 6 would be read as the lock flag.
class TTENRONTAct_SrvVidListInfo : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int key = bd.get_Int(0), grp = bd.get_Int(1), mark = bd.get_Int(2);
        const auto list = vid_List(bd.get_Seq(3));
        if (IRecordListRelay *r = records())
            r->dotrs_RspSRVVIDLIST(key, grp, mark, list);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(180, p, {VT_I, VT_S, VT_I, VT_I, VT_I}); }
};

// One courseware: 0/172 [S id, S password]; 1/173 S content.
class TTENRONTAct_SrvSGFUNINFO : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const QString info = recmsg.get_Bd().to_Str();
        if (IRecordListRelay *r = records())
            r->dotrs_RspSRVSGFUNINFO(info);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(172, p, {VT_S, VT_S}); }
};

// One recording: 0/182 [S id, S password]; 1/183 S whose bytes are handed on untouched.
class TTENRONTAct_SrvVidINFO : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // Read as bytes because decoding the content into a QString could change data that is not
        // valid text.
        const QByteArray info = recmsg.get_Bd().to_Bytes();
        if (IRecordListRelay *r = records())
            r->dotrs_RspSRVVIDINFO(info);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(182, p, {VT_S, VT_S}); }
};

// Clubs owning coursewares or recordings: 0/190 [I kind, I game kind]; 1/191 [I kind, I game kind, Q [I club, I count]].
class TSAct_GrpRdUnCount : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rdktp = bd.get_Int(0), chstp = bd.get_Int(1);
        const auto &seq = bd.get_Seq(2);
        // The receiver gets one element per entry in the order sent. Nothing is merged, so a club
        // listed twice appears twice.
        std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> list;
        list.reserve(size_t(seq.count()));
        for (int i = 0; i < seq.count(); ++i) {
            const auto &e = seq.get_Seq(i);
            auto c = std::make_unique<TKZGrpOwnRdUnCut>();
            c->grp_id = e.get_Int(0);
            c->own_count = e.get_Int(1);
            list.push_back(std::move(c));
        }
        // The counts go to the general bean, not to the record relay, so a missing relay does not
        // affect them.
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doRec_GpOw_RdUnLst(rdktp, chstp, list);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(190, p, {VT_I, VT_I}); }
};

// A user's records of any game kind: 0/411 [S user, I kind, I page]; 1/412 [S user, I kind, Q entries].
class TSAct_ALLCP_USQPList : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const QString usid = bd.get_Str(0);
        const int chstp = bd.get_Int(1);
        const auto list = qp_List(bd, 2);
        // The receiver gets the address of a local list, which is valid only during this call.
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_QPALL_UsQpList(usid, chstp, &list);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(411, p, {VT_S, VT_I, VT_I}); }
};

// One of a user's records: 0/413 [I kind, S id]; 1/414 [I kind, S content].
class TSAct_ALLCP_USQPInfo : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int chstp = bd.get_Int(0);
        const QString info = bd.get_Str(1);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_QPALL_UsQpInfo(chstp, info);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(413, p, {VT_I, VT_S}); }
};

// A room's records: 0/415 [I kind, I key, S value, I room, I page];
// 1/416 [I kind, I key, S value, I room, Q entries].
class TSAct_ALLCP_RMQPList : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int chstp = bd.get_Int(0), key = bd.get_Int(1);
        const QString val = bd.get_Str(2);
        const int rmid = bd.get_Int(3);
        const auto list = qp_List(bd, 4);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_QPALL_RmQpList(chstp, key, val, rmid, list);
        return 0;
    }
    // Request and reply agree in the first four items: kind, key, value and room. The fifth is the
    // page when sent and the entries when received, so the reply does not tell which page it
    // holds.
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(415, p, {VT_I, VT_I, VT_S, VT_I, VT_I}); }
};

// One of a room's records: 0/417 [I kind, I room, S id]; 1/418 [I kind, I room, S content].
class TSAct_ALLCP_RMQPInfo : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        // The record id is not repeated in the reply: the third item is the id in 417 but the
        // content in 418.
        const int chstp = bd.get_Int(0), rmid = bd.get_Int(1);
        const QString info = bd.get_Str(2);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_QPALL_RmQpInfo(chstp, rmid, info);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(417, p, {VT_I, VT_I, VT_S}); }
};

} // namespace tenro_recordtrs

void reg_GnrlRecordTrs()
{
    using namespace tenro_recordtrs;
    using R = TTENRONETTransActionRoot;
    // A class is registered twice, once for sending and once for its reply. The sending number is
    // not the message number: 1701 selects this class, which sends 125 and receives 126.
    R::reg_SendTrs<TTENRONTAct_SGFLISTSINGLE>(1701);
    R::reg_RecTrs<TTENRONTAct_SGFLISTSINGLE>(1, 126);
    R::reg_SendTrs<TTENRONTAct_SGFINFOSINGLE>(1703);
    R::reg_RecTrs<TTENRONTAct_SGFINFOSINGLE>(1, 129);
    R::reg_SendTrs<TTENRONTAct_SGFLISTCLSRM>(1702);
    R::reg_RecTrs<TTENRONTAct_SGFLISTCLSRM>(1, 131);
    R::reg_SendTrs<TTENRONTAct_SGFINFOCLSRM>(1704);
    R::reg_RecTrs<TTENRONTAct_SGFINFOCLSRM>(1, 1031);
    R::reg_SendTrs<TTENRONTAct_SrvSGFUNListInfo>(2100);
    R::reg_RecTrs<TTENRONTAct_SrvSGFUNListInfo>(1, 171);
    R::reg_SendTrs<TTENRONTAct_SrvSGFUNINFO>(2101);
    R::reg_RecTrs<TTENRONTAct_SrvSGFUNINFO>(1, 173);
    R::reg_SendTrs<TTENRONTAct_SrvVidListInfo>(2110);
    R::reg_RecTrs<TTENRONTAct_SrvVidListInfo>(1, 181);
    R::reg_SendTrs<TTENRONTAct_SrvVidINFO>(2111);
    R::reg_RecTrs<TTENRONTAct_SrvVidINFO>(1, 183);
    R::reg_SendTrs<TSAct_GrpRdUnCount>(2102);
    R::reg_RecTrs<TSAct_GrpRdUnCount>(1, 191);
    // The two kinds of number overlap from here on and must not be mixed up. Sending number 412
    // selects the class that sends 413, while message 412 is the reply to 411. Likewise 413 sends
    // 415 and 414 sends 417.
    R::reg_SendTrs<TSAct_ALLCP_USQPList>(411);
    R::reg_RecTrs<TSAct_ALLCP_USQPList>(1, 412);
    R::reg_SendTrs<TSAct_ALLCP_USQPInfo>(412);
    R::reg_RecTrs<TSAct_ALLCP_USQPInfo>(1, 414);
    R::reg_SendTrs<TSAct_ALLCP_RMQPList>(413);
    R::reg_RecTrs<TSAct_ALLCP_RMQPList>(1, 416);
    R::reg_SendTrs<TSAct_ALLCP_RMQPInfo>(414);
    R::reg_RecTrs<TSAct_ALLCP_RMQPInfo>(1, 418);
}
