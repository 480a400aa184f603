// Temporary stand-ins for three contest record readers until the real ones are merged.
#include "CTENROTRANSOBJ_Contests.h"

#include "CKZQXContestInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXCsmCntClrInfo.h"

namespace tmp_readerstubs_c {

// A null pointer and an object that is no sequence both give null, so callers need one test.
const TTENRONETSERSequenceObject *seq_Or(const TTENRONETSERObject *o)
{
    return dynamic_cast<const TTENRONETSERSequenceObject *>(o);
}

} // namespace tmp_readerstubs_c

// The result is never null: for null, a non-sequence or an empty sequence it is a default-made
// record.
std::unique_ptr<TKZQXContestInfo> trs_SERSeqToCsmContestInfo(const TTENRONETSERObject *seq)
{
    auto r = std::make_unique<TKZQXContestInfo>();
    if (const auto *s = tmp_readerstubs_c::seq_Or(seq); s && s->count() > 0)
        try {
            r->qxcnt_seqid = s->get_Str(0);
        } catch (...) {
        }
    return r;
}

std::unique_ptr<TKZQXCsmCntClrInfo> trs_SERSeqToCsmCntClrInfo(const TTENRONETSERObject *seq)
{
    auto r = std::make_unique<TKZQXCsmCntClrInfo>();
    if (const auto *s = tmp_readerstubs_c::seq_Or(seq); s && s->count() > 0)
        try {
            // Only element 0 is read; if that throws, the record is still returned without the id.
            r->qxcsmct_seqid = s->get_Str(0);
        } catch (...) {
        }
    return r;
}

std::unique_ptr<TKZQXCntUsVsTableInfo> trs_SERSeqToCsmUsVsTableInfo(const TTENRONETSERObject *seq)
{
    const auto *s = tmp_readerstubs_c::seq_Or(seq);
    // Unlike the two readers above, a non-sequence gives null here, while an empty sequence still
    // goes on to the guarded read and yields a record.
    if (!s)
        return nullptr;
    auto r = std::make_unique<TKZQXCntUsVsTableInfo>();
    try {
        r->usvt_gmid = s->get_Str(0);
    } catch (...) {
    }
    return r;
}
