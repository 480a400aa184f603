#include "CGoRecordTrs.h"
#include "CGoTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroTrsBean.h"
#include "INetOut.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroVaryListMng.h"

// Server records: lists of relayed-game and broadcast records, and one record as SGF text.

namespace go_record {

using R = TTENRONETTransActionRoot;

int g_FramesSent = 0;

// Writes a typed flat body when the count is exact; true when the frame reached the connection.
bool send_Typed(int msgid, const QStringList &p, const QList<int> &kinds)
{
    if (p.size() != kinds.size())
        return false;
    INetOut *out = TTENRONETUtils::get_MainSocket();
    if (!out)
        return false;
    QByteArray frame;
    try {
        frame = TTENRONETUtils::crt_NormMsg(0, msgid, p, kinds);
    } catch (const std::exception &) {
        return false; // an Integer parameter that is not a number
    }
    if (frame.isEmpty())
        return false;
    out->net_SendMsg(frame);
    ++g_FramesSent;
    return true;
}

// One list entry: black's name and level come before white's on the wire; no diagram count.
void read_Entry(const TTENRONETSERSequenceObject &e, TenroVRGmQPList_Info &info)
{
    info.sgf_id = e.get_Str(0);
    info.sgf_dt = e.get_Str(1);
    info.sgf_gmname = e.get_Str(2);
    info.sgf_bkname = e.get_Str(3);
    info.sgf_bklevel = e.get_Str(4);
    info.sgf_wtname = e.get_Str(5);
    info.sgf_wtlevel = e.get_Str(6);
    info.sgf_result = e.get_Str(7);
    info.sgf_count = e.get_Int(8);
}

// One diagram: [move index, id, record text, marks, note]; the author stays empty.
TKZHanvoSmcDgm read_Dgm(const TTENRONETSERSequenceObject &d)
{
    TKZHanvoSmcDgm dgm;
    dgm.sdgm_stdidx = d.get_Int(0);
    dgm.sdgm_id = d.get_Str(1);
    dgm.sdgm_qpinfo = d.get_Str(2);
    dgm.sdgm_admkinfo = d.get_Str(3);
    dgm.sdgm_note = d.get_Str(4);
    return dgm;
}

// A list request [key, text, room, page] and its answer [room, entries].
template <int SendHead, void (TTenroTrsBean::*On)(int32_t, const QList<TenroVRGmQPList_Info> &)>
class TGoQPListTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const auto &entries = bd.get_Seq(1);
        // Everything is read before the handler sees any of it.
        QList<TenroVRGmQPList_Info> list;
        list.reserve(entries.count());
        TenroVRGmQPList_Info info;
        for (int i = 0; i < entries.count(); ++i) {
            read_Entry(entries.get_Seq(i), info);
            list.append(info);
        }
        if (TTenroTrsBean *b = goTrsBean())
            (b->*On)(rmid, list);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        send_Typed(SendHead, p, {NET_VT_INTEGER, NET_VT_STRING, NET_VT_INTEGER, NET_VT_INTEGER});
    }
};

using TSAct_GOVRGmQPList = TGoQPListTrs<1400, &TTenroTrsBean::dts_GORspVRGmQPList>;
using TSAct_GOBocQPList = TGoQPListTrs<1402, &TTenroTrsBean::dts_GORspBocQPList>;

// A record request [room, record number] answered with [room, SGF text, diagrams].
// OnlyNegative: the class exists for the record replay room alone.
template <int SendHead, void (TTenroTrsBean::*On)(int32_t, const QString &, const QList<TKZHanvoSmcDgm> &),
          bool OnlyNegative = false>
class TGoQPInfoDgmTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString qpinfo = bd.get_Str(1);
        const auto &dgms = bd.get_Seq(2);
        QList<TKZHanvoSmcDgm> list;
        list.reserve(dgms.count());
        for (int i = 0; i < dgms.count(); ++i)
            list.append(read_Dgm(dgms.get_Seq(i)));
        if (TTenroTrsBean *b = goTrsBean())
            (b->*On)(rmid, qpinfo, list);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        if (OnlyNegative) {
            bool ok = false;
            const int rmid = p.value(0).toInt(&ok);
            if (!ok || rmid >= 0)
                return;
        }
        send_Typed(SendHead, p, {NET_VT_INTEGER, NET_VT_STRING});
    }
};

using TSAct_GOVRGmQPInfo = TGoQPInfoDgmTrs<1404, &TTenroTrsBean::dts_GORspVRGmQPInfo>;
using TSAct_GOQPPCVRGmQPInfo = TGoQPInfoDgmTrs<1408, &TTenroTrsBean::dts_GORspVRGmQPInfo>;
using TSAct_GOQPPCBocQPInfo = TGoQPInfoDgmTrs<1410, &TTenroTrsBean::dts_GORspBocQPInfo, true>;

// A contest-game record for the record replay room: 0/1406 [room, number], 1/1407 [room, SGF text].
class TSAct_GOQPPCQXmQPInfo : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString qpinfo = bd.get_Str(1);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GOSclRspQPINFO(rmid, qpinfo);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { send_Typed(1406, p, {NET_VT_INTEGER, NET_VT_STRING}); }
};

} // namespace go_record

int go_RecordFramesSent()
{
    return go_record::g_FramesSent;
}

void reg_GoRecordTrs()
{
    using namespace go_record;
    R::reg_SendTrs<TSAct_GOVRGmQPList>(2500);
    R::reg_RecTrs<TSAct_GOVRGmQPList>(1, 1401);
    R::reg_SendTrs<TSAct_GOBocQPList>(2501);
    R::reg_RecTrs<TSAct_GOBocQPList>(1, 1403);
    R::reg_SendTrs<TSAct_GOVRGmQPInfo>(2502);
    R::reg_RecTrs<TSAct_GOVRGmQPInfo>(1, 1405);
    R::reg_SendTrs<TSAct_GOQPPCQXmQPInfo>(2503);
    R::reg_RecTrs<TSAct_GOQPPCQXmQPInfo>(1, 1407);
    R::reg_SendTrs<TSAct_GOQPPCVRGmQPInfo>(2504);
    R::reg_RecTrs<TSAct_GOQPPCVRGmQPInfo>(1, 1409);
    R::reg_SendTrs<TSAct_GOQPPCBocQPInfo>(2505);
    R::reg_RecTrs<TSAct_GOQPPCBocQPInfo>(1, 1411);
}
