// One contest or club record read by one reader. Byte 0 picks the reader, the rest is the
// value. Whatever the value: no crash, a keep reader always gives a record, and what a reader
// gives, once written in its layout, reads back to the same record.
#include "CKZGpFundMnger.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCsmUsSort.h"
#include "CKZQXGroupListMng.h"
#include "CKZQxCtRgsStsOBJ.h"
#include "CKZUserGroup.h"
#include "CStandinCntRecords.h"
#include "CTENROTRANSOBJ.h"
#include "CTENROTRANSOBJ_Clubs.h"
#include "CTENROTRANSOBJ_Contests.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace fuzz_cntrec {

using namespace standin_cnt;

struct TReader
{
    bool strict;
    std::function<TSeqPtr(const TTENRONETSERObject *)> rw; // read, then write; null for no record
};

template <class R, class W> TReader rd(bool strict, R reader, W writer)
{
    return {strict, [reader, writer](const TTENRONETSERObject *o) -> TSeqPtr {
                auto r = reader(o);
                return r ? writer(*r) : nullptr;
            }};
}

const std::vector<TReader> &readers()
{
    static const std::vector<TReader> all = {
        rd(false, trs_SERSeqToUsVsTableInfo, wr_UsVsTableInfo),
        rd(false, trs_SERSeqToPsCntVtbInfo, wr_PsCntVtbInfo),
        rd(false, trs_SERSeqToGrpCntVtbInfo, wr_GrpCntVtbInfo),
        rd(false, trs_SERSeqToPSJSCntData, wr_PSJSCntData),
        rd(false, trs_SERSeqToGrpJSCntData, wr_GrpJSCntData),
        rd(false, trs_SERSeqToUserJSClrPtInfo, wr_UserJSClrPtInfo),
        rd(false, trs_SERSeqToUntJSGrpInfo, wr_UntJSGrpInfo),
        rd(false, trs_SERSeqToGrpVsTableInfo, wr_GrpVsTableInfo),
        rd(false, trs_SERSeqToScrGameInfo, wr_ScrGameInfo),
        rd(true, trs_SERSeqToQXGameInfo, wr_QXGameInfo),
        rd(false, trs_SERSeqToPSScrCntData, wr_PSScrCntData),
        rd(false, trs_SERSeqToDBScrCntData, wr_DBScrCntData),
        rd(false, trs_SERSeqToCntGroupPtInfo, wr_CntGroupPtInfo),
        rd(false, trs_SERSeqToGRPScrCntData, wr_GRPScrCntData),
        rd(false, trs_SERSeqToCsmCntUserInfo, wr_CsmCntUserInfo),
        rd(false, trs_SERSeqToCtRgsStsInfo, wr_CtRgsStsInfo),
        rd(false, trs_SERSeqToCntGroupPtPInfo, wr_CntGroupPtPInfo),
        rd(false, trs_SERSeqToCsmContestInfo, wr_CsmContestInfo),
        rd(false, trs_SERSeqToCsmCntRwdInfo, wr_CsmCntRwdInfo),
        rd(false, trs_SERSeqToCsmCntRwdMng, wr_CsmCntRwdMng),
        rd(false, trs_SERSeqToCsmCntRgsRstnInfo, wr_CsmCntRgsRstnInfo),
        rd(false, trs_SERSeqToCsmCntJnVntInfo, wr_CsmCntJnVntInfo),
        rd(false, trs_SERSeqToCsmCntRgsUserInfo, wr_CsmCntRgsUserInfo),
        rd(false, trs_SERSeqToCsmUsVsTableInfo, wr_CsmUsVsTableInfo),
        rd(false, trs_SERSeqToCsmCntClrInfo, wr_CsmCntClrInfo),
        rd(false, trs_SERSeqToGrpInfo, wr_GrpInfo),
        rd(false, trs_SERSeqToGrpInfoWithChmp, wr_GrpInfoWithChmp),
        rd(false, trs_SERSeqToGrpChmpObj, wr_GrpChmpObj),
        rd(false, trs_SERSeqToGrpUnit, wr_GrpUnit),
        rd(false, trs_SERSeqToGrpUser, wr_GrpUser),
        rd(false, trs_SERSeqToGrpAppOrVte, wr_GrpAppOrVte),
        rd(false, trs_SERSeqToGrpDspMnyObj, wr_GrpDspMnyObj),
        rd(false, trs_SERSeqToBchUsGmInfo, wr_BchUsGmInfo),
        rd(false, trs_SERSeqToBchCntGmInfo, wr_BchCntGmInfo),
        rd(false, trs_SERSeqToGrpBchCntClrInfo, wr_GrpBchCntClrInfo),
        rd(false, trs_SERSeqToBnchCntScrHisInfo, wr_BnchCntScrHisInfo),
        rd(false, trs_SERSeqToGrpCntHisInfo, wr_GrpCntHisInfo),
    };
    return all;
}

} // namespace fuzz_cntrec

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fuzz_cntrec;
    if (size < 1)
        return 0;
    const TReader &r = readers()[size_t(data[0]) % readers().size()];
    auto v = TTENRONETSERCodeUtils::decodeSEROBJ(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const auto once = r.rw(v.get());
    if (!once) {
        if (!r.strict)
            std::abort(); // a keep reader always gives a record
        return 0;
    }
    const auto twice = r.rw(once.get());
    if (!twice || twice->get_Encoded() != once->get_Encoded())
        std::abort();
    // the list routines on the same value: elements that are no record are skipped
    (void)trs_SERSeqToQXGameList(v.get());
    (void)trs_SERSeqToCsmContestList(v.get());
    return 0;
}
