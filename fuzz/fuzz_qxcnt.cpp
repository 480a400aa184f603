// Official contest frames through the dispatcher with the family's real registration and a
// receiver that takes every call: whatever a body holds, a message class reads it whole or
// drops it, and never crashes.
//
// Input: byte 0 picks one of the family's received (kind, head) rows, the rest is the body's
// encoded value; an input beginning with 0xff is a whole frame instead.
#include "CFuzzQXCntRecv.h"
#include "CQXCntTrs.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "CTENROSEROBJ.h"

#include <cstdint>
#include <cstdlib>

namespace fuzz_qxcnt {
fuzz_support::TCountRecv the_Recv;
} // namespace fuzz_qxcnt

// The fuzz build has no general handler: the receiver lives here.
IQXCntGnrlRecv *qxCntRecv()
{
    return &fuzz_qxcnt::the_Recv;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool registered = [] {
        reg_QXCntOfclTrs();
        return true;
    }();
    (void)registered;
    if (size < 1)
        return 0;
    const char *p = reinterpret_cast<const char *>(data);
    if (data[0] == 0xff) {
        const TTENRONETSERMessage msg(p + 1, qsizetype(size - 1));
        if (msg.MSG_STATUS == TTENRONETSERMessage::MSG_ST_PARSED)
            TTENRONETTransActionRoot::do_ReceiveTrs(msg);
        return 0;
    }
    const auto &rows = qxcnt_RecRows();
    const auto &row = rows[size_t(data[0]) % rows.size()];
    auto body = TTENRONETSERCodeUtils::decodeSEROBJ(p + 1, qsizetype(size - 1));
    if (!body)
        return 0;
    const QByteArray frame = ser_Message(row.first, row.second, std::move(body))->create_NETMessage();
    const TTENRONETSERMessage msg(frame);
    if (msg.MSG_STATUS != TTENRONETSERMessage::MSG_ST_PARSED)
        std::abort(); // a message built here must parse again
    TTENRONETTransActionRoot::do_ReceiveTrs(msg);
    return 0;
}
