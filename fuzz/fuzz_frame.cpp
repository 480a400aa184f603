// One frame as it comes off the wire: parse, read every item, re-encode.
#include "CNetErrors.h"
#include "CTENROSEROBJ.h"

#include <cstdint>
#include <cstdlib>

static void read_All(const TTENRONETSERObject &v)
{
    try {
        (void)v.to_Int();
    } catch (const ENetValueKind &) {
    }
    try {
        (void)v.to_Str();
    } catch (const ENetValueKind &) {
    }
    if (v.get_Type() == SER_TAG_SEQUENCE) {
        const auto &q = v.to_Seq();
        for (int i = 0; i <= q.count(); ++i) {
            try {
                read_All(q.item(i));
            } catch (const std::exception &) {
            }
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *p = reinterpret_cast<const char *>(data);
    TTENRONETSERMessage m(p, qsizetype(size));
    if (m.MSG_STATUS == TTENRONETSERMessage::MSG_ST_PARSED) {
        (void)m.get_Head_Operation();
        if (m.MSG_Body)
            read_All(*m.MSG_Body);
        // What we encode we must parse back to the same bytes. An item of an unknown tag
        // leaves the message without bytes to send.
        const QByteArray again = m.create_NETMessage();
        if (!again.isEmpty()) {
            TTENRONETSERMessage m2(again);
            if (m2.MSG_STATUS != TTENRONETSERMessage::MSG_ST_PARSED || m2.create_NETMessage() != again)
                std::abort();
        } else if (m.MSG_Body && m.MSG_Body_ATTTCH) {
            std::abort();
        }
    }
    if (auto v = TTENRONETSERCodeUtils::decodeSEROBJ(p, qsizetype(size)))
        (void)v->get_Encoded();
    return 0;
}
