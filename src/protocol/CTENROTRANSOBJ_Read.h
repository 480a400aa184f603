#pragma once

#include "CTENROSEROBJ.h"

#include <exception>
#include <memory>

// The reading disciplines shared by the record readers' files (private to the protocol).
namespace trsread {

// The Sequence of a record; throws like any failed item when the value is no Sequence.
inline const TTENRONETSERSequenceObject &seq_Of(const TTENRONETSERObject *obj)
{
    return obj->to_Seq();
}

// Runs a keep reader's reads; the first failure ends them silently.
template <class F> void keep_Read(F &&reads)
{
    try {
        reads();
    } catch (const std::exception &) {
    }
}

// A keep reader: the default record, filled by reads(seq, rec) until the first failure.
template <class T, class F> std::unique_ptr<T> keep_Record(const TTENRONETSERObject *obj, F &&reads)
{
    auto rec = std::make_unique<T>();
    if (obj)
        keep_Read([&] { reads(seq_Of(obj), *rec); });
    return rec;
}

// Runs a strict reader; any failure drops the record.
template <class T, class F> std::unique_ptr<T> strict_Read(const TTENRONETSERObject *obj, F &&reads)
{
    if (!obj)
        return nullptr;
    auto rec = std::make_unique<T>();
    try {
        reads(seq_Of(obj), *rec);
    } catch (const std::exception &) {
        return nullptr;
    }
    return rec;
}

// Each element of a list that is a record at all; an element of another kind (or an empty
// slot) is skipped, as is one the element reader turns down.
template <class F> void each_Record(const TTENRONETSERSequenceObject &list, F &&fn)
{
    for (const auto &el : list.the_value)
        if (el && el->get_Type() == SER_TAG_SEQUENCE)
            fn(el.get());
}

// Texts of a list appended in order; the first element that is no text ends the walk.
template <class L> void append_Texts(const TTENRONETSERSequenceObject &list, L &out)
{
    for (const auto &el : list.the_value) {
        if (!el || el->get_Type() != SER_TAG_STRING)
            return;
        out.append(el->to_Str());
    }
}

} // namespace trsread
