/*
 * Turns a received message body into a vector of typed values, guided by the letters of a layout,
 * and passes it to the row's handler call. Decoding is all or nothing: kinds and item counts are
 * checked before values are read, and a mismatch empties the result and leaves a readable reason.
 * The reason is built from the inside out, the item readers giving the predicate and decode
 * putting the subject in front. The receiver sits in one shared slot that must be filled before
 * messages can reach it.
 */
#include "CDraughtsLog.h"
#include "CKZNetTRANSOBJPD.h"
#include "IPDTrsRecv.h"

#include "CTENROSEROBJ.h"

#include <utility>

// Decoding by the layouts of the rows and the receiver the decoded messages reach: the wire
// values only, so that the fuzzer can take this part alone.

namespace pdnet_codec {

// Returns a reference so that the setter can swap the pointer in place. Nothing here deletes the
// receiver, so whoever sets it must keep it alive until it is replaced.
IPDTrsRecv *&recv_Slot()
{
    static IPDTrsRecv *r = nullptr;
    return r;
}

// Items of the consultation record.
constexpr const char *kConsult = "IIIIIIIIBBIIII";

const char *kind_Name(const TTENRONETSERObject *o)
{
    if (!o)
        return "missing";
    switch (o->get_Type()) {
    case SER_TAG_BOOLEAN: return "a Boolean";
    case SER_TAG_INTEGER: return "an Integer";
    case SER_TAG_STRING: return "a String";
    case SER_TAG_SEQUENCE: return "a Sequence";
    case SER_TAG_NULL: return "Null";
    default: return "an unknown value";
    }
}

// False for a null object too. The static casts in the readers rely on this tag check having
// passed.
bool is_Kind(const TTENRONETSERObject *o, quint8 tag)
{
    return o && o->get_Type() == tag;
}

const TTENRONETSERSequenceObject *as_Seq(const TTENRONETSERObject *o)
{
    return is_Kind(o, SER_TAG_SEQUENCE) ? static_cast<const TTENRONETSERSequenceObject *>(o) : nullptr;
}

// Fills the one field that belongs to the letter and leaves the value untouched on a mismatch. The
// letters C and L end in the default case, so read_Item has to handle them first.
bool read_Plain(char c, const TTENRONETSERObject *o, TPDVal &out)
{
    switch (c) {
    case 'I':
        if (!is_Kind(o, SER_TAG_INTEGER))
            return false;
        out.i = static_cast<const TTENRONETSERIntegerObject *>(o)->get_Value();
        return true;
    case 'B':
        if (!is_Kind(o, SER_TAG_BOOLEAN))
            return false;
        out.b = static_cast<const TTENRONETSERBooleanObject *>(o)->get_Value();
        return true;
    case 'S':
        if (!is_Kind(o, SER_TAG_STRING))
            return false;
        out.s = static_cast<const TTENRONETSERStringObject *>(o)->get_Value();
        return true;
    default: return false;
    }
}

bool read_Consult(const TTENRONETSERObject *o, TKZQXNGmConsule &cs, QString &why)
{
    const TTENRONETSERSequenceObject *seq = as_Seq(o);
    if (!seq) {
        why = QStringLiteral("is %1, not a consultation record").arg(QLatin1String(kind_Name(o)));
        return false;
    }
    // Must equal the length of kConsult, which is indexed up to this bound.
    constexpr int n = 14;
    // A longer record passes; items from index 14 on are ignored.
    if (seq->count() < n) {
        why = QStringLiteral("is a consultation record of %1 items, not %2").arg(seq->count()).arg(n);
        return false;
    }
    // Items are collected here first, so the caller's record stays unchanged if a later item is of
    // the wrong kind.
    TPDVal v[n];
    for (int k = 0; k < n; ++k)
        if (!read_Plain(kConsult[k], seq->the_value[size_t(k)].get(), v[k])) {
            // With the layout ISSC and an Integer where the record's item 8 should be a Boolean,
            // the finished reason reads "item 3 has item 8 of its consultation record an Integer".
            why = QStringLiteral("has item %1 of its consultation record %2")
                      .arg(k)
                      .arg(QLatin1String(kind_Name(seq->the_value[size_t(k)].get())));
            return false;
        }
    cs.rmid = v[0].i;
    cs.gmtype = v[1].i;
    cs.reg_count = v[2].i;
    cs.stone_col = v[3].i;
    cs.chs_go_rutype = v[4].i;
    cs.chs_go_bdsize = v[5].i;
    cs.chs_go_komi = v[6].i;
    cs.chpst_count = v[7].i;
    cs.is_sysjudge = v[8].b;
    cs.is_fullscreen = v[9].b;
    cs.tm_all = v[10].i;
    cs.tm_step = v[11].i;
    cs.tm_sec = v[12].i;
    cs.tm_sct = v[13].i;
    return true;
}

// Reads the Strings of a list up to the first item that is not one.
bool read_List(const TTENRONETSERObject *o, QStringList &list, QString &why)
{
    const TTENRONETSERSequenceObject *seq = as_Seq(o);
    if (!seq) {
        why = QStringLiteral("is %1, not a list").arg(QLatin1String(kind_Name(o)));
        return false;
    }
    list.reserve(seq->count());
    // A foreign item ends the list without failing it: "a", "b", 5, "c" gives two entries and
    // success. An empty Sequence gives an empty list.
    for (const auto &it : seq->the_value) {
        if (!is_Kind(it.get(), SER_TAG_STRING))
            break;
        list << static_cast<const TTENRONETSERStringObject *>(it.get())->get_Value();
    }
    return true;
}

bool read_Item(char c, const TTENRONETSERObject *o, TPDVal &out, QString &why)
{
    if (c == 'C')
        return read_Consult(o, out.cs, why);
    if (c == 'L')
        return read_List(o, out.list, why);
    if (read_Plain(c, o, out))
        return true;
    // The last alternative serves a letter that no reader knows, so a mistyped layout is reported
    // as a failed item.
    why = QStringLiteral("is %1, not %2")
              .arg(QLatin1String(kind_Name(o)), QLatin1String(c == 'I'   ? "an Integer"
                                                              : c == 'B' ? "a Boolean"
                                                              : c == 'S' ? "a String"
                                                                         : "known to the layout"));
    return false;
}

} // namespace pdnet_codec

IPDTrsRecv *pdTrsRecv()
{
    return pdnet_codec::recv_Slot();
}

// Hands back the previous receiver so that a caller can restore it later. Passing null detaches
// the receiver, and the table's handler calls then do nothing.
IPDTrsRecv *set_PDTrsRecv(IPDTrsRecv *recv)
{
    return std::exchange(pdnet_codec::recv_Slot(), recv);
}

bool TKZPDMsgCodec::decode(const char *layout, const TTENRONETSERObject *body, TPDVals &out, QString *why)
{
    out.clear();
    QString w;
    // A null or empty layout, as in send-only rows, counts as a failure with an empty reason.
    const size_t n = layout ? strlen(layout) : 0;
    bool ok = n > 0;
    // A single letter describes the body itself, with no Sequence around it.
    if (n == 1) {
        out.resize(1);
        ok = pdnet_codec::read_Item(layout[0], body, out[0], w);
        if (!ok)
            w = QStringLiteral("the body ") + w;
    } else if (n > 1) {
        const TTENRONETSERSequenceObject *seq = pdnet_codec::as_Seq(body);
        if (!seq) {
            w = QStringLiteral("the body is %1, not a Sequence").arg(QLatin1String(pdnet_codec::kind_Name(body)));
            ok = false;
        } else if (seq->count() < int(n)) {
            w = QStringLiteral("the body has %1 items, needs %2").arg(seq->count()).arg(n);
            ok = false;
        } else {
            // Sized only after the count check, so the loop stays inside both the layout and the
            // Sequence. It stops at the first item that fails.
            out.resize(n);
            for (size_t k = 0; k < n && ok; ++k) {
                ok = pdnet_codec::read_Item(layout[k], seq->the_value[k].get(), out[k], w);
                if (!ok)
                    w = QStringLiteral("item %1 ").arg(k) + w;
            }
        }
    }
    // Written on success as well, which replaces an old reason with an empty text.
    if (why)
        *why = w;
    // Drops the items read before the failure, so no partial message reaches a handler.
    if (!ok)
        out.clear();
    return ok;
}

int TKZPDMsgCodec::receive(const TPDMsgDecl &d, const TTENRONETSERMessage &msg)
{
    TPDVals v;
    QString why;
    if (!decode(d.rclayout, msg.MSG_Body.get(), v, &why)) {
        qCWarning(lcDraughts).noquote() << d.name << QStringLiteral("1/%1").arg(d.rchead) << "dropped:" << why;
        return 0;
    }
    // The handler runs before this returns, while the values it receives by reference still exist.
    if (d.call)
        d.call(v);
    return 0;
}
