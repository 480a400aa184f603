// One received draughts message: bytes 0-1 the head less 40000 (a head that is not one the
// client reads picks one by that number), the rest the body's wire value. Whatever the body, the
// receiver answers 0 without throwing and calls its handler at most once.
#include "CKZNetTRANSOBJPD.h"
#include "CPDRecRecv.h"

#include "CTENROSEROBJ.h"

#include <QLoggingCategory>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TPDRecRecv *rec = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("tenro.draughts.warning=false"));
        return new TPDRecRecv;
    }();
    if (size < 2)
        return 0;
    const int off = (data[0] << 8) | data[1];
    const TPDMsgDecl *d = pd_FindRec(40000 + off);
    if (!d) {
        std::vector<const TPDMsgDecl *> recs;
        for (const TPDMsgDecl &r : pd_MsgDecls())
            if (r.rchead)
                recs.push_back(&r);
        d = recs[size_t(off) % recs.size()];
    }
    const char *p = reinterpret_cast<const char *>(data + 2);
    auto msg = ser_Message(1, d->rchead, TTENRONETSERCodeUtils::decodeSEROBJ(p, qsizetype(size - 2)));
    rec->m_Calls.clear();
    if (TKZPDMsgCodec::receive(*d, *msg) != 0 || rec->m_Calls.size() > 1)
        std::abort();
    return 0;
}
