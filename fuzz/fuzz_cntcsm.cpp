// One received contest-game or club contest message: byte 0 picks the head among the family's
// received heads, the rest is the body's wire value. Whatever the body, nothing throws out of
// the dispatcher and the receiver is called at most once.
#include "CQXCntTrs.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "CFuzzQXCntRecv.h"

#include <QLoggingCategory>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace fuzz_cntcsm {

using TCountRecv = fuzz_support::TCountRecv;

IQXCntGnrlRecv *the_Recv = nullptr;

} // namespace fuzz_cntcsm

// The receiver slot, which the general handler's file keeps in the program.
IQXCntGnrlRecv *qxCntRecv()
{
    return fuzz_cntcsm::the_Recv;
}

IQXCntGnrlRecv *set_QXCntRecv(IQXCntGnrlRecv *recv)
{
    return std::exchange(fuzz_cntcsm::the_Recv, recv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fuzz_cntcsm;
    static TCountRecv *rec = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("tenro.protocol.warning=false"));
        qxcnt_ClearRows();
        reg_QXCntCsmTrs();
        auto *r = new TCountRecv;
        set_QXCntRecv(r);
        return r;
    }();
    static const std::vector<std::pair<int, int>> heads = qxcnt_RecRows();
    if (size < 1 || heads.empty())
        return 0;
    const int head = heads[data[0] % heads.size()].second;
    const char *p = reinterpret_cast<const char *>(data + 1);
    auto msg = ser_Message(1, head, TTENRONETSERCodeUtils::decodeSEROBJ(p, qsizetype(size - 1)));
    rec->calls = 0;
    TTENRONETTransActionRoot::do_ReceiveTrs(*msg);
    if (rec->calls > 1)
        std::abort();
    return 0;
}
