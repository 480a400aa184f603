#pragma once

#include "CTENRONETTransActionRoot.h"
#include "CNetErrors.h"
#include "CTENROSEROBJ.h"
#include "IQXCntGnrlRecv.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The contest message classes are declared one row each:
//
//   using TSAct_Foo = qxcnt_net::TQXAct<SFlat<3551, 'S', 'I', 'I'>,
//                                       On<3552, RFlat<&IQXCntRecvOfcl::dRec_Foo>>,
//                                       On<4551, RFlat<&IQXCntRecvOfcl::dRec_FooError>>>;
//   reg_Act<TSAct_Foo>(3673);
//
// The send form carries the request head, each On<head, ...> a reply, notice or error head of
// kind 1 with the way its body is read and the receiver it reaches. Request ids and heads are
// kept in separate registers, so the two numberings cannot mix.

// Request ids with the head each sends (-1: registered but writes nothing), and the (kind, head)
// receive rows, in registration order; a pair the table already had keeps its first class.
struct TQXCntSendRow
{
    int trsid;
    int head;
};
const std::vector<TQXCntSendRow> &qxcnt_SendRows();
const std::vector<std::pair<int, int>> &qxcnt_RecRows();
// Forgets the remembered rows (the registration does this before it registers again).
void qxcnt_ClearRows();

// Sends a contest request through the dispatcher; true when a frame was written. A request
// that cannot be built (a number that is not decimal) is reported as a request without a
// send class is, and false is returned.
bool qxcnt_SendTrs(int trsid, const QStringList &pmts);
// Frames the contest classes have written, and bodies they dropped as undecodable, since start.
int qxcnt_FramesSent();
int qxcnt_DroppedCount();

namespace qxcnt_net {

using R = TTENRONETTransActionRoot;
using TSeq = TTENRONETSERSequenceObject;
using TObj = std::unique_ptr<TTENRONETSERObject>;

// ---- sending

// A typed value of a parameter: 'I' decimal Integer (else ENetConvertError), 'S' String,
// 'B' Boolean, false exactly for "0".
TObj pmt(const QString &v, char kind);
// Parameters at..end as a nested Sequence of one kind (empty when there are none).
std::unique_ptr<TSeq> pmt_Tail(const QStringList &p, int at, char kind = 'S');
// Writes one request frame (kind 0) on the main connection and counts it.
void send_Body(int head, TObj body);
// Runs a class's sender. A build that fails is logged and reported through the dispatcher's
// unsent count under the request id; nothing is sent.
void guard_Send(int trsid, void (*send)(const QStringList &), const QStringList &p);

template <char... K> std::unique_ptr<TSeq> pmt_Seq(const QStringList &p, int at)
{
    auto seq = std::make_unique<TSeq>();
    int i = at;
    (seq->add(pmt(p[i++], K)), ...);
    return seq;
}

// No request: the id is registered and writes nothing.
struct SNone
{
    static constexpr int Head = -1;
    static void send(const QStringList &) { }
};
// The body is the first parameter; nothing without one.
template <int H, char K> struct SOne
{
    static constexpr int Head = H;
    static void send(const QStringList &p)
    {
        if (!p.isEmpty())
            send_Body(H, pmt(p[0], K));
    }
};
// A flat body of exactly as many parameters as kinds; any other count sends nothing.
template <int H, char... K> struct SFlat
{
    static constexpr int Head = H;
    static void send(const QStringList &p)
    {
        if (p.size() == qsizetype(sizeof...(K)))
            send_Body(H, pmt_Seq<K...>(p, 0));
    }
};
// Hand-built: the fixed parameters K..., then the rest as a nested Sequence of kind Tail
// (empty when only the fixed ones are given); fewer than the fixed ones send nothing.
template <int H, char Tail, char... K> struct STail
{
    static constexpr int Head = H;
    static void send(const QStringList &p)
    {
        constexpr int n = int(sizeof...(K));
        if (p.size() < n)
            return;
        auto seq = pmt_Seq<K...>(p, 0);
        seq->add(pmt_Tail(p, n, Tail));
        send_Body(H, std::move(seq));
    }
};
// A sender written out by its class.
template <int H, void (*F)(const QStringList &)> struct SFn
{
    static constexpr int Head = H;
    static void send(const QStringList &p) { F(p); }
};

// ---- receiving

template <class M> struct TMemFn;
template <class C, class... A> struct TMemFn<void (C::*)(A...)>
{
    using Cls = C;
    using Args = std::tuple<std::remove_cvref_t<A>...>;
};

// Checked reads: a missing item or one of another kind throws before anything is handed on.
template <class T> T rd(const TTENRONETSERObject &v);
template <> inline int32_t rd<int32_t>(const TTENRONETSERObject &v)
{
    return v.to_Int();
}
template <> inline bool rd<bool>(const TTENRONETSERObject &v)
{
    return v.to_Bool();
}
template <> inline QString rd<QString>(const TTENRONETSERObject &v)
{
    return v.to_Str();
}
// A nested Sequence of Strings; any item of another kind throws.
template <> QStringList rd<QStringList>(const TTENRONETSERObject &v);
// A nested Sequence of Integers.
template <> std::vector<int32_t> rd<std::vector<int32_t>>(const TTENRONETSERObject &v);

// A nested Sequence of records read by a reader of CTENROTRANSOBJ_Contests.h: an entry that is
// not a record (not a Sequence) or that the reader refuses is skipped, the others kept. An item
// that is not a Sequence (Null too) throws.
template <class T, class Reader> std::vector<std::unique_ptr<T>> rd_Recs(const TTENRONETSERObject &v, Reader &&reader)
{
    const TSeq &s = v.to_Seq();
    std::vector<std::unique_ptr<T>> out;
    out.reserve(size_t(s.count()));
    for (const auto &e : s.the_value)
        if (e && e->get_Type() == SER_TAG_SEQUENCE)
            if (auto rec = reader(e.get()))
                out.push_back(std::move(rec));
    return out;
}

// An optional trailing item: its value, or def when it is missing or cannot be read.
template <class T> T rd_Opt(const TSeq &s, int i, T def)
{
    if (i >= s.count())
        return def;
    try {
        return rd<T>(s.item(i));
    } catch (const ENetValueKind &) {
        return def;
    } catch (const ENetArgOutOfRange &) {
        return def;
    }
}

template <class Args, size_t... I> Args rd_Args(const TSeq &bd, std::index_sequence<I...>)
{
    // Braced initialisation reads the items in order.
    return Args{rd<std::tuple_element_t<I, Args>>(bd.item(int(I)))...};
}

// The receiver in place, seen as the half that declares On.
template <class C> C *recv_Of()
{
    return qxCntRecv();
}

// Calls the receiver with the decoded values, when a receiver is in place.
template <auto On, class... A> void call_Recv(A &&...a)
{
    using F = TMemFn<decltype(On)>;
    if (auto *r = recv_Of<typename F::Cls>())
        (r->*On)(std::forward<A>(a)...);
}

template <auto On, class Args> void call_RecvArgs(Args &args)
{
    std::apply([](auto &...a) { call_Recv<On>(a...); }, args);
}

// Accepted and ignored.
struct RNone
{
    static void rec(const TTENRONETSERMessage &) { }
};
// A body of one value.
template <auto On> struct ROne
{
    static void rec(const TTENRONETSERMessage &m)
    {
        using Args = typename TMemFn<decltype(On)>::Args;
        static_assert(std::tuple_size_v<Args> == 1);
        Args args{rd<std::tuple_element_t<0, Args>>(m.get_Bd())};
        call_RecvArgs<On>(args);
    }
};
// A list body whose items are the receiver's parameters in order (more items are ignored).
template <auto On> struct RFlat
{
    static void rec(const TTENRONETSERMessage &m)
    {
        using Args = typename TMemFn<decltype(On)>::Args;
        auto args = rd_Args<Args>(m.get_BdSeq(), std::make_index_sequence<std::tuple_size_v<Args>>{});
        call_RecvArgs<On>(args);
    }
};
// A receiver written out by its class.
template <void (*F)(const TTENRONETSERMessage &)> struct RFn
{
    static void rec(const TTENRONETSERMessage &m) { F(m); }
};

// One received head of a class and how its body is read.
template <int H, class Rv> struct On
{
    static constexpr int Head = H;
    using Recv = Rv;
};

// A body that does not decode (cut short, an item of another kind) is dropped: logged with
// its head and counted; the receiver is not called.
void log_Dropped(int head, const char *what);

// One message class: its send form and its received heads. Every receive returns 0, error
// replies included: their codes go to their own receivers.
template <class S, class... Ons> class TQXAct : public TTENRONETTransActionBean
{
public:
    using Send = S;

    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const int head = m.get_Head_Operation();
        try {
            (void)((head == Ons::Head ? (Ons::Recv::rec(m), true) : false) || ...);
        } catch (const std::exception &e) {
            log_Dropped(head, e.what());
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { guard_Send(m_trsid, &S::send, p); }

    // The request id this instance was made for (reported on a failed send).
    int m_trsid = 0;
};

// Registration that remembers its rows.
void add_RecRow(int kind, int head);
void add_SendRow(int trsid, int head);

template <class T, int TrsId> std::unique_ptr<TTENRONETTransActionBean> make_Act()
{
    auto a = std::make_unique<T>();
    a->m_trsid = TrsId;
    return a;
}

template <class T> void reg_Rec(int head)
{
    add_RecRow(1, head);
    R::reg_RecTrs<T>(1, head);
}

// The declarative row: reg_Act<TSAct_Foo, 3673>() registers request 3673 (when not 0) and
// every head of the class's On<...> rows as kind 1.
template <class T, int TrsId = 0> void reg_Act()
{
    if constexpr (TrsId != 0) {
        add_SendRow(TrsId, T::Send::Head);
        R::reg_SendTrs(TrsId, &make_Act<T, TrsId>);
    }
    [&]<class S, class... Ons>(TQXAct<S, Ons...> *) { (reg_Rec<T>(Ons::Head), ...); }(static_cast<T *>(nullptr));
}

} // namespace qxcnt_net
