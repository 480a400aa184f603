#pragma once
// Readers the personal and team knockout message families share: they differ only in the
// record reader and the receiver.
#include "CQXCntTrs.h"

#include "CKZQXContestInfo.h"

namespace qxcnt_ofcl {

using namespace qxcnt_net;

template <class T> using TReader = std::unique_ptr<T> (*)(const TTENRONETSERObject *);

// [series id, all texts, stage texts, over, levels]; every level gets the series as parent.
template <TReader<TKZQXContestInfo> Rd, auto On> void rec_Series(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    TKZQXContestInfo series;
    series.qxcnt_seqid = bd.get_Str(0);
    series.qxcnt_allinfo = bd.get_Str(1);
    series.qxcnt_stginfo = bd.get_Str(2);
    series.qxcnt_allover = bd.get_Bool(3);
    auto levels = rd_Recs<TKZQXContestInfo>(bd.item(4), Rd);
    series.set_ContestSeqID(series.qxcnt_seqid);
    for (auto &lv : levels) {
        lv->qxcnt_prntseqid = series.qxcnt_seqid;
        lv->set_ContestSeqID(lv->qxcnt_seqid);
    }
    call_Recv<On>(series, levels);
}

// [text, records].
template <class T, TReader<T> Rd, auto On> void rec_KeyRecs(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const QString key = bd.get_Str(0);
    const auto lst = rd_Recs<T>(bd.item(1), Rd);
    call_Recv<On>(key, lst);
}

// [text, text, records].
template <class T, TReader<T> Rd, auto On> void rec_KeyKeyRecs(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const QString k1 = bd.get_Str(0);
    const QString k2 = bd.get_Str(1);
    const auto lst = rd_Recs<T>(bd.item(2), Rd);
    call_Recv<On>(k1, k2, lst);
}

// One level contest; a body that does not decode calls nothing.
template <TReader<TKZQXContestInfo> Rd, auto On> void rec_LevelUpd(const TTENRONETSERMessage &m)
{
    const TTENRONETSERObject &bd = m.get_Bd();
    if (bd.get_Type() != SER_TAG_SEQUENCE)
        return;
    if (const auto cnt = Rd(&bd))
        call_Recv<On>(*cnt);
}

} // namespace qxcnt_ofcl
