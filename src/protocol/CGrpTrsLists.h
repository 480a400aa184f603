#pragma once

#include "CNetErrors.h"
#include "CProtocolLog.h"
#include "CTENROSEROBJ.h"
#include "CTENROTRANSOBJ.h"

#include <QList>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

// Lists of the club messages. A list element of another kind than its layout fails that
// element alone: it is left out and the walk goes on.

// Records read for one call; they die with the holder.
template <class T> struct TGrpRecList
{
    std::vector<std::unique_ptr<T>> own;
    QList<T *> view;
    void add(std::unique_ptr<T> rec)
    {
        if (!rec)
            return;
        view.append(rec.get());
        own.push_back(std::move(rec));
    }
};

// The element when it is a Sequence, else null (an empty slot as well); what is left out is logged.
inline const TTENRONETSERObject *grp_SeqElem(const TTENRONETSERSequenceObject &seq, int i)
{
    try {
        const TTENRONETSERObject &e = seq.item(i);
        if (e.get_Type() == SER_TAG_SEQUENCE)
            return &e;
        qCWarning(lcProtocol) << "club list element" << i << "is of kind" << int(e.get_Type()) << "and was left out";
    } catch (const ENetValueKind &) {
        qCWarning(lcProtocol) << "club list element" << i << "is empty and was left out";
    }
    return nullptr;
}

// Every Sequence element of seq read by the reader, in order; a record that does not read is
// left out (and logged), the others are kept.
template <class T, class Reader> TGrpRecList<T> grp_ReadList(const TTENRONETSERSequenceObject &seq, Reader &&reader)
{
    TGrpRecList<T> out;
    for (int i = 0; i < seq.count(); ++i)
        if (const TTENRONETSERObject *e = grp_SeqElem(seq, i)) {
            try {
                out.add(reader(e));
            } catch (const ENetArgOutOfRange &err) {
                qCWarning(lcProtocol) << "club list record" << i << "was left out:" << err.what();
            } catch (const ENetValueKind &err) {
                qCWarning(lcProtocol) << "club list record" << i << "was left out:" << err.what();
            }
        }
    return out;
}

// The String elements of seq, in order; another kind of element is left out (and logged).
inline QStringList grp_ReadIds(const TTENRONETSERSequenceObject &seq)
{
    QStringList ids;
    for (int i = 0; i < seq.count(); ++i) {
        try {
            const TTENRONETSERObject &e = seq.item(i);
            if (e.get_Type() == SER_TAG_STRING)
                ids.append(e.to_Str());
            else
                qCWarning(lcProtocol) << "club id list element" << i << "is of kind" << int(e.get_Type())
                                      << "and was left out";
        } catch (const ENetValueKind &) {
            qCWarning(lcProtocol) << "club id list element" << i << "is empty and was left out";
        }
    }
    return ids;
}

// A record that makes a whole body must hold its items in their kinds; a body that does not is
// broken (the keep readers would hand on a default record instead).
constexpr quint8 GRP_I = SER_TAG_INTEGER, GRP_S = SER_TAG_STRING, GRP_B = SER_TAG_BOOLEAN, GRP_Q = SER_TAG_SEQUENCE;
inline const TTENRONETSERSequenceObject &grp_CheckShape(const TTENRONETSERSequenceObject &seq,
                                                        std::initializer_list<quint8> kinds)
{
    int i = 0;
    for (quint8 k : kinds) {
        if (i >= seq.count())
            throw ENetArgOutOfRange();
        if (seq.item(i).get_Type() != k)
            throw ENetValueKind();
        ++i;
    }
    return seq;
}
