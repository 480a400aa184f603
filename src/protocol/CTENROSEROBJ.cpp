#include "CTENROSEROBJ.h"
#include "CNetErrors.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <new>

namespace serobj {

inline char *write_Head(char *p, quint8 tag, quint32 len)
{
    p[0] = char(tag);
    qToBigEndian<quint32>(len, p + 1);
    return p + 5;
}

inline quint32 read_Len(const char *p)
{
    return qFromBigEndian<quint32>(p);
}

constexpr size_t round16(size_t n)
{
    return (n + 15) & ~size_t(15);
}

// The values hold pointers and integers: 8-byte alignment is all they need.
constexpr size_t round8(size_t n)
{
    return (n + 7) & ~size_t(7);
}

// One block per decoded frame: this header, the frame's bytes (unless they are shared), then
// the values bump-allocated behind them. Each value is preceded by an 8-byte slot naming its
// arena (null for a value on the heap). Everything runs on one thread: the count is plain.
struct TArena
{
    qsizetype refs = 1; // live values, and the decoder while it runs
    QByteArray frame;   // the shared frame the strings look into
    char *cur = nullptr;
    char *end = nullptr;
    void *more = nullptr; // further chunks, each starting with the link to the next
    size_t next_chunk = 0;
    bool small = false; // a block of SMALL_Block bytes

    // Makes the value of the TLV at p (its length len checked) in arena a, a Sequence with its
    // items still in the frame; null for an unknown tag. The caller counts the references.
    // The bytes are read at p; the value looks at them shift bytes further (in the arena's copy
    // of a frame just copied: reading the copy at once would wait for the copy's stores).
    static TTENRONETSERObject *make_Value(TArena *a, const char *p, quint32 len, ptrdiff_t shift = 0);
    // Makes the items of the Sequence whose TLV is at tlv.
    static void unfold(TArena *a, const char *tlv, TSerItems::TVec &items);
    // The first four items of a frame's top Sequence: kind, head, body, attachment.
    struct TTop
    {
        const char *at[4];
        quint32 len[4];
    };
    // Finds them at tlv; false when the top's shape is not a message's.
    static bool find_Top(const char *tlv, TTop &top);
    // Makes them into the message's parts.
    static void take_Top(TArena *a, const TTop &top, TTENRONETSERMessage &msg, ptrdiff_t shift);

    template <class T, class... Args> static T *place(TArena *a, Args &&...args);

    // Item 0 of a list still in its frame when it is an Integer, else -1; false when the list
    // has been made.
    static bool peek_FirstInt(const TSerItems &items, int &out);
};

constexpr size_t HEAD_Slot = 8;
constexpr size_t ARENA_Head = round16(sizeof(TArena));
// Room for values in the first block: a small message's values fit, a long list grows in chunks.
constexpr size_t FIRST_RoomMax = 64 * 1024;
constexpr size_t CHUNK_Max = 1024 * 1024;

thread_local TArena *tl_Arena = nullptr;

// Blocks of this size (a small message with its values) are kept for the next frames. A plain
// array (no destructor) keeps the thread-local access cheap; a guard touched when the first block
// is kept gives them back when the thread ends.
constexpr size_t SMALL_Block = 1024;
constexpr int SMALL_Keep = 256;
template <int N> struct TSpareBlocks
{
    void *blk[N];
    int count;
};
thread_local TSpareBlocks<SMALL_Keep> tl_Spare;
// Full-size chunks of a long list are kept likewise for the next long list (the hall's lists
// after login come one after another): freed, the allocator would hand them back to the system
// and the next list would fault every page in again. Up to BIG_Keep of them, a long list's worth.
constexpr int BIG_Keep = 8;
thread_local TSpareBlocks<BIG_Keep> tl_Big;
struct TSpareGuard
{
    bool armed = false;
    ~TSpareGuard()
    {
        while (tl_Spare.count > 0)
            ::operator delete(tl_Spare.blk[--tl_Spare.count]);
        while (tl_Big.count > 0)
            ::operator delete(tl_Big.blk[--tl_Big.count]);
    }
};
thread_local TSpareGuard tl_SpareGuard;

// Keeps blk among the spare ones; false when there are enough of them.
template <int N> bool keep_Block(TSpareBlocks<N> &spare, void *blk)
{
    if (spare.count >= N)
        return false;
    if (spare.count == 0)
        tl_SpareGuard.armed = true; // registers the guard's clean-up for this thread
    spare.blk[spare.count++] = blk;
    return true;
}

// A further chunk starts with the link to the next one and its size.
struct TChunkHead
{
    void *next;
    size_t size;
};
constexpr size_t CHUNK_Head = round8(sizeof(TChunkHead));

// Makes an arena; copies nbytes from src into it when src is given. *data is where the bytes are.
TArena *new_Arena(const char *src, size_t nbytes, const char **data)
{
    const size_t copy = src ? round16(nbytes) : 0;
    size_t room = std::min(nbytes * 5 + 64, FIRST_RoomMax);
    size_t size = ARENA_Head + copy + room;
    char *blk;
    if (size <= SMALL_Block) {
        size = SMALL_Block;
        room = size - ARENA_Head - copy;
        auto &spare = tl_Spare;
        blk = static_cast<char *>(spare.count ? spare.blk[--spare.count] : ::operator new(size));
    } else {
        blk = static_cast<char *>(::operator new(size));
    }
    auto *a = new (blk) TArena;
    a->small = size == SMALL_Block;
    char *bytes = blk + ARENA_Head;
    if (src && nbytes)
        std::memcpy(bytes, src, nbytes);
    *data = bytes;
    a->cur = bytes + copy;
    a->end = a->cur + room;
    a->next_chunk = std::max(room * 2, size_t(4096));
    return a;
}

void free_Arena(TArena *a)
{
    for (void *c = a->more; c;) {
        const TChunkHead head = *static_cast<TChunkHead *>(c);
        if (head.size != CHUNK_Max || !keep_Block(tl_Big, c))
            ::operator delete(c);
        c = head.next;
    }
    const bool small = a->small;
    a->~TArena();
    if (!small || !keep_Block(tl_Spare, a))
        ::operator delete(static_cast<void *>(a));
}

[[gnu::always_inline]] inline void release_Arena(TArena *a)
{
    if (--a->refs == 0)
        free_Arena(a);
}

// Starts a further chunk of at least n bytes.
// A kept full-size chunk is taken first: a list that reaches it grows that far anyway.
[[gnu::noinline]] void arena_Grow(TArena *a, size_t n)
{
    auto &big = tl_Big;
    size_t size;
    char *c;
    if (big.count > 0 && n + CHUNK_Head <= CHUNK_Max) {
        size = CHUNK_Max;
        c = static_cast<char *>(big.blk[--big.count]);
    } else {
        size = std::max(a->next_chunk, n + CHUNK_Head);
        c = static_cast<char *>(::operator new(size));
    }
    a->next_chunk = std::min(a->next_chunk * 2, CHUNK_Max);
    *reinterpret_cast<TChunkHead *>(c) = TChunkHead{a->more, size};
    a->more = c;
    a->cur = c + CHUNK_Head;
    a->end = c + size;
}

[[gnu::always_inline]] inline char *arena_Take(TArena *a, size_t n)
{
    if (size_t(a->end - a->cur) < n) [[unlikely]]
        arena_Grow(a, n);
    char *p = a->cur;
    a->cur += n;
    return p;
}

// Values made while it lives go into the arena.
class TArenaScope
{
public:
    explicit TArenaScope(TArena *a) : m_Prev(tl_Arena) { tl_Arena = a; }
    ~TArenaScope() { tl_Arena = m_Prev; }
    TArenaScope(const TArenaScope &) = delete;
    TArenaScope &operator=(const TArenaScope &) = delete;

private:
    TArena *m_Prev;
};

// Checks the TLV at p (value length len, known to fit) and everything inside it, without
// making anything: a frame either decodes whole or is dropped. A Sequence's items are the
// TLVs that fit one after another; bytes after the last one are ignored.
bool check_Tlv(const char *p, quint32 len, int depth)
{
    switch (quint8(p[0])) {
    case SER_TAG_BOOLEAN: return len >= 1;
    // A short Integer would read bytes that belong to the next value.
    case SER_TAG_INTEGER: return len >= 4;
    case SER_TAG_SEQUENCE: {
        if (depth >= TTENRONETSERCodeUtils::MAX_SerDepth)
            return false;
        const char *val = p + 5;
        for (quint32 pos = 0; len - pos >= 5;) {
            const char *kid = val + pos;
            const quint32 c = read_Len(kid + 1);
            if (c > len - pos - 5)
                break;
            // The leaves are checked here: only a Sequence costs a call.
            switch (quint8(kid[0])) {
            case SER_TAG_BOOLEAN:
                if (c < 1)
                    return false;
                break;
            case SER_TAG_INTEGER:
                if (c < 4)
                    return false;
                break;
            case SER_TAG_SEQUENCE:
                if (!check_Tlv(kid, c, depth + 1))
                    return false;
                break;
            default: break;
            }
            pos += 5 + c;
        }
        return true;
    }
    default: return true; // Null, String, and an unknown tag (kept as an empty slot)
    }
}

template <class T, class... Args> [[gnu::always_inline]] inline T *TArena::place(TArena *a, Args &&...args)
{
    char *p = arena_Take(a, HEAD_Slot + round8(sizeof(T)));
    *reinterpret_cast<TArena **>(p) = a;
    return ::new (p + HEAD_Slot) T(std::forward<Args>(args)...);
}

TTENRONETSERObject *TArena::make_Value(TArena *a, const char *p, quint32 len, ptrdiff_t shift)
{
    const char *val = p + 5;
    switch (quint8(p[0])) {
    case SER_TAG_NULL: return place<TTENRONETSERNullObject>(a);
    case SER_TAG_BOOLEAN: return place<TTENRONETSERBooleanObject>(a, val[0] != 0);
    case SER_TAG_INTEGER: return place<TTENRONETSERIntegerObject>(a, qFromBigEndian<qint32>(val));
    case SER_TAG_STRING: {
        auto *s = place<TTENRONETSERStringObject>(a);
        s->m_View = val + shift;
        s->m_ViewLen = len;
        s->is_pdata = true;
        return s;
    }
    case SER_TAG_SEQUENCE: {
        auto *q = place<TTENRONETSERSequenceObject>(a);
        if (len >= 5) {
            q->the_value.m_Lazy = p + shift;
            q->the_value.m_Arena = a;
        }
        return q;
    }
    default: return nullptr;
    }
}

void TArena::unfold(TArena *a, const char *tlv, TSerItems::TVec &items)
{
    const quint32 n = read_Len(tlv + 1);
    const char *val = tlv + 5;
    // A short list is made in one walk; a longer one is counted on so that its storage is
    // taken once.
    constexpr size_t FEW = 16;
    TTENRONETSERObject *few[FEW];
    size_t k = 0, total = 0;
    quint32 pos = 0, rest = 0; // rest: where the items after the first few start
    qsizetype made = 0;
    for (; n - pos >= 5; ++total) {
        const quint32 c = read_Len(val + pos + 1);
        if (c > n - pos - 5)
            break;
        pos += 5 + c;
        if (k < FEW) {
            few[k] = make_Value(a, val + rest, c);
            made += few[k] != nullptr;
            ++k;
            rest = pos;
        }
    }
    {
        const TArenaScope scope(a);
        items.reserve(total);
    }
    for (size_t i = 0; i < k; ++i)
        items.emplace_back(few[i]);
    pos = rest;
    for (size_t i = k; i < total; ++i) {
        const quint32 c = read_Len(val + pos + 1);
        TTENRONETSERObject *v = make_Value(a, val + pos, c);
        items.emplace_back(v);
        made += v != nullptr;
        pos += 5 + c;
    }
    a->refs += made;
}

bool TArena::find_Top(const char *tlv, TTop &top)
{
    if (quint8(tlv[0]) != SER_TAG_SEQUENCE)
        return false;
    const quint32 n = read_Len(tlv + 1);
    const char *val = tlv + 5;
    // More than four items are ignored.
    int kids = 0;
    for (quint32 pos = 0; kids < 4 && n - pos >= 5; ++kids) {
        const quint32 c = read_Len(val + pos + 1);
        if (c > n - pos - 5)
            break;
        top.at[kids] = val + pos;
        top.len[kids] = c;
        pos += 5 + c;
    }
    // The dispatcher reads the kind as an Integer and the head as a Sequence: check them here.
    return kids == 4 && quint8(top.at[0][0]) == SER_TAG_INTEGER && quint8(top.at[1][0]) == SER_TAG_SEQUENCE;
}

void TArena::take_Top(TArena *a, const TTop &top, TTENRONETSERMessage &msg, ptrdiff_t shift)
{
    TTENRONETSERObject *v[4];
    qsizetype made = 0;
    for (int i = 0; i < 4; ++i) {
        v[i] = make_Value(a, top.at[i], top.len[i], shift);
        made += v[i] != nullptr;
    }
    a->refs += made;
    msg.MSG_Type.reset(static_cast<TTENRONETSERIntegerObject *>(v[0]));
    msg.MSG_Head.reset(static_cast<TTENRONETSERSequenceObject *>(v[1]));
    msg.MSG_Body.reset(v[2]);
    msg.MSG_Body_ATTTCH.reset(v[3]);
}

bool TArena::peek_FirstInt(const TSerItems &items, int &out)
{
    const char *tlv = items.m_Lazy;
    if (!tlv)
        return false;
    const quint32 n = read_Len(tlv + 1);
    const char *val = tlv + 5;
    out = -1;
    if (n >= 5 && read_Len(val + 1) <= n - 5 && quint8(val[0]) == SER_TAG_INTEGER)
        out = qFromBigEndian<qint32>(val + 5);
    return true;
}

// Checks the whole TLV at the start of btslength bytes at p.
bool check_Whole(const char *p, qsizetype btslength)
{
    if (btslength < 5)
        return false;
    const quint32 len = read_Len(p + 1);
    return qint64(len) <= qint64(btslength) - 5 && check_Tlv(p, len, 0);
}

// A frame's bytes (4-byte length, then the top TLV) that make a message: checked in place,
// before anything is copied or made; top tells where its parts are.
bool check_Frame(const char *p, qsizetype n, TArena::TTop &top)
{
    if (!p || n < 9)
        return false;
    const quint32 len = read_Len(p);
    if (len < 5 || qint64(len) > qint64(n) - 4)
        return false;
    // The top's own length first: its items are looked for inside it.
    const char *tlv = p + 4;
    const quint32 inner = read_Len(tlv + 1);
    if (qint64(inner) > qint64(len) - 5)
        return false;
    return TArena::find_Top(tlv, top) && check_Tlv(tlv, inner, 0);
}

} // namespace serobj

// ---- values ----------------------------------------------------------------------------

void TSerItems::unfold() const
{
    serobj::TArena::unfold(m_Arena, m_Lazy, m_Items);
    m_Lazy = nullptr;
}

void TTENRONETSERObject::throw_Kind()
{
    throw ENetValueKind();
}

void TTENRONETSERSequenceObject::throw_Range()
{
    throw ENetArgOutOfRange();
}

void *TTENRONETSERObject::operator new(size_t size)
{
    const size_t need = serobj::HEAD_Slot + serobj::round8(size);
    serobj::TArena *a = serobj::tl_Arena;
    char *p;
    if (a) {
        p = serobj::arena_Take(a, need);
        ++a->refs;
    } else {
        p = static_cast<char *>(::operator new(need));
    }
    *reinterpret_cast<serobj::TArena **>(p) = a;
    return p + serobj::HEAD_Slot;
}

void TTENRONETSERObject::operator delete(void *ptr)
{
    if (!ptr)
        return;
    char *p = static_cast<char *>(ptr) - serobj::HEAD_Slot;
    if (serobj::TArena *a = *reinterpret_cast<serobj::TArena **>(p))
        serobj::release_Arena(a);
    else
        ::operator delete(static_cast<void *>(p));
}

QByteArray TTENRONETSERObject::get_Encoded() const
{
    QByteArray out(get_EncodedSize(), Qt::Uninitialized);
    write_Encoded(out.data());
    return out;
}

QByteArray TTENRONETSERObject::get_Encoded(int &byte_length) const
{
    QByteArray out = get_Encoded();
    byte_length = int(out.size());
    return out;
}

void TTENRONETSERObject::writeByteLength(char *dst, qint32 val)
{
    qToBigEndian<qint32>(val, dst);
}

qint32 TTENRONETSERObject::readByteLength(const char *src)
{
    return qFromBigEndian<qint32>(src);
}

QString TTENRONETSERObject::to_Str() const
{
    if (get_Type() != SER_TAG_STRING)
        throw ENetValueKind();
    return static_cast<const TTENRONETSERStringObject *>(this)->get_Value();
}

QByteArray TTENRONETSERObject::to_Bytes() const
{
    if (get_Type() != SER_TAG_STRING)
        throw ENetValueKind();
    return static_cast<const TTENRONETSERStringObject *>(this)->get_Bytes();
}

char *TTENRONETSERBooleanObject::write_Encoded(char *p) const
{
    p = serobj::write_Head(p, SER_TAG_BOOLEAN, 1);
    p[0] = the_val ? 1 : 0;
    return p + 1;
}

char *TTENRONETSERIntegerObject::write_Encoded(char *p) const
{
    p = serobj::write_Head(p, SER_TAG_INTEGER, 4);
    qToBigEndian<qint32>(the_val, p);
    return p + 4;
}

struct TTENRONETSERStringObject::TOwned
{
    QString text;
    QByteArray bytes;
    bool has_bytes = false; // bytes is current
};

TTENRONETSERStringObject::TTENRONETSERStringObject(const QString &text)
    : TTENRONETSERObject(SER_TAG_STRING), m_Own(new TOwned{text, {}, false})
{
}

TTENRONETSERStringObject::~TTENRONETSERStringObject()
{
    delete m_Own;
}

std::unique_ptr<TTENRONETSERStringObject> TTENRONETSERStringObject::crt_FromBytes(QByteArray pdbytes)
{
    auto s = std::make_unique<TTENRONETSERStringObject>();
    s->m_Own = new TOwned{QString(), std::move(pdbytes), true};
    s->m_View = s->m_Own->bytes.constData();
    s->m_ViewLen = quint32(s->m_Own->bytes.size());
    s->is_pdata = true;
    return s;
}

std::unique_ptr<TTENRONETSERStringObject> TTENRONETSERStringObject::crt_FromView(const char *bytes, qsizetype length)
{
    auto s = std::make_unique<TTENRONETSERStringObject>();
    s->m_View = bytes;
    s->m_ViewLen = quint32(length);
    s->is_pdata = true;
    return s;
}

TTENRONETSERStringObject::TTENRONETSERStringObject(const TTENRONETSERStringObject &other) : TTENRONETSERObject(other)
{
    set_Owned(other);
}

TTENRONETSERStringObject &TTENRONETSERStringObject::operator=(const TTENRONETSERStringObject &other)
{
    if (this != &other) {
        TOwned *old = m_Own;
        set_Owned(other);
        delete old;
    }
    return *this;
}

void TTENRONETSERStringObject::set_Owned(const TTENRONETSERStringObject &other)
{
    is_pdata = other.is_pdata;
    m_View = nullptr;
    m_ViewLen = 0;
    m_Own = nullptr;
    if (other.m_View) {
        m_Own = new TOwned{QString(), other.get_Bytes(), true};
        m_View = m_Own->bytes.constData();
        m_ViewLen = quint32(m_Own->bytes.size());
    } else if (other.m_Own) {
        m_Own = new TOwned(*other.m_Own);
    }
}

QString TTENRONETSERStringObject::get_Value() const
{
    if (m_View)
        return QString::fromUtf8(m_View, m_ViewLen);
    return m_Own ? m_Own->text : QString();
}

QByteArray TTENRONETSERStringObject::get_Bytes() const
{
    if (m_Own && !m_Own->has_bytes) {
        m_Own->bytes = m_Own->text.toUtf8();
        m_Own->has_bytes = true;
    }
    if (m_Own)
        return m_Own->bytes;
    return m_View ? QByteArray(m_View, m_ViewLen) : QByteArray();
}

qsizetype TTENRONETSERStringObject::get_EncodedSize() const
{
    if (m_View)
        return 5 + m_ViewLen;
    return 5 + get_Bytes().size();
}

char *TTENRONETSERStringObject::write_Encoded(char *p) const
{
    if (m_View) {
        p = serobj::write_Head(p, SER_TAG_STRING, quint32(m_ViewLen));
        if (m_ViewLen)
            std::memcpy(p, m_View, size_t(m_ViewLen));
        return p + m_ViewLen;
    }
    const QByteArray b = get_Bytes();
    p = serobj::write_Head(p, SER_TAG_STRING, quint32(b.size()));
    if (!b.isEmpty())
        std::memcpy(p, b.constData(), size_t(b.size()));
    return p + b.size();
}

char *TTENRONETSERNullObject::write_Encoded(char *p) const
{
    return serobj::write_Head(p, SER_TAG_NULL, 0);
}

qsizetype TTENRONETSERSequenceObject::get_EncodedSize() const
{
    qsizetype n = 5;
    for (const auto &c : the_value)
        if (c)
            n += c->get_EncodedSize();
    return n;
}

char *TTENRONETSERSequenceObject::write_Encoded(char *p) const
{
    char *q = p + 5;
    for (const auto &c : the_value)
        if (c)
            q = c->write_Encoded(q);
    serobj::write_Head(p, SER_TAG_SEQUENCE, quint32(q - p - 5));
    return q;
}

// ---- message ---------------------------------------------------------------------------

TTENRONETSERMessage::TTENRONETSERMessage(const char *netBytes, qsizetype btslength)
{
    if (parse_Frame(netBytes, btslength, nullptr))
        MSG_STATUS = MSG_ST_PARSED;
}

TTENRONETSERMessage::TTENRONETSERMessage(const QByteArray &netBytes) : TTENRONETSERMessage(netBytes, 0, netBytes.size())
{
}

TTENRONETSERMessage::TTENRONETSERMessage(const QByteArray &buf, qsizetype offset, qsizetype btslength)
{
    if (offset < 0 || btslength < 0 || offset > buf.size() || btslength > buf.size() - offset)
        return;
    // Bytes that are not an array of its own (fromRawData) may go away: those are copied.
    const bool share = buf.capacity() > 0;
    if (parse_Frame(buf.constData() + offset, btslength, share ? &buf : nullptr))
        MSG_STATUS = MSG_ST_PARSED;
}

bool TTENRONETSERMessage::parse_Frame(const char *p, qsizetype n, const QByteArray *owner)
{
    serobj::TArena::TTop top;
    if (!serobj::check_Frame(p, n, top))
        return false;
    const quint32 len = serobj::read_Len(p);
    const char *tlv = nullptr;
    serobj::TArena *a = serobj::new_Arena(owner ? nullptr : p + 4, len, &tlv);
    if (owner) {
        a->frame = *owner;
        tlv = p + 4;
    }
    serobj::TArena::take_Top(a, top, *this, tlv - (p + 4));
    serobj::release_Arena(a);
    return true;
}

std::unique_ptr<TTENRONETSERMessage> TTENRONETSERMessage::crt_FromFrame(const char *p, qsizetype n)
{
    serobj::TArena::TTop top;
    if (!serobj::check_Frame(p, n, top))
        return std::make_unique<TTENRONETSERMessage>();
    const quint32 len = serobj::read_Len(p);
    const char *tlv = nullptr;
    serobj::TArena *a = serobj::new_Arena(p + 4, len, &tlv);
    std::unique_ptr<TTENRONETSERMessage> msg;
    {
        const serobj::TArenaScope scope(a);
        msg = std::make_unique<TTENRONETSERMessage>();
    }
    serobj::TArena::take_Top(a, top, *msg, tlv - (p + 4));
    msg->MSG_STATUS = MSG_ST_PARSED;
    serobj::release_Arena(a);
    return msg;
}

QByteArray TTENRONETSERMessage::create_NETMessage() const
{
    if (!MSG_Type || !MSG_Head || !MSG_Body || !MSG_Body_ATTTCH)
        return {};
    const qsizetype len = 5 + MSG_Type->get_EncodedSize() + MSG_Head->get_EncodedSize() + MSG_Body->get_EncodedSize()
                          + MSG_Body_ATTTCH->get_EncodedSize();
    QByteArray out(len + 4, Qt::Uninitialized);
    char *p = out.data();
    qToBigEndian<quint32>(quint32(len), p);
    p = serobj::write_Head(p + 4, SER_TAG_SEQUENCE, quint32(len - 5));
    p = MSG_Type->write_Encoded(p);
    p = MSG_Head->write_Encoded(p);
    p = MSG_Body->write_Encoded(p);
    MSG_Body_ATTTCH->write_Encoded(p);
    return out;
}

QByteArray TTENRONETSERMessage::create_NETMessage(int &msglength) const
{
    QByteArray out = create_NETMessage();
    msglength = int(out.size());
    return out;
}

int TTENRONETSERMessage::get_Head_Operation() const
{
    if (!MSG_Head)
        return -1;
    // Read in the frame: a head read for its id alone is never made.
    if (int op; serobj::TArena::peek_FirstInt(MSG_Head->the_value, op))
        return op;
    if (MSG_Head->the_value.empty())
        return -1;
    const TTENRONETSERObject *v = MSG_Head->the_value.front().get();
    if (!v || v->get_Type() != SER_TAG_INTEGER)
        return -1;
    return static_cast<const TTENRONETSERIntegerObject *>(v)->get_Value();
}

int TTENRONETSERMessage::get_MsgKind() const
{
    return MSG_Type ? MSG_Type->get_Value() : -1;
}

const TTENRONETSERObject &TTENRONETSERMessage::get_Bd() const
{
    if (!MSG_Body)
        throw ENetValueKind();
    return *MSG_Body;
}

int TTENRONETSERMessage::get_BdCount() const
{
    if (!MSG_Body || MSG_Body->get_Type() != SER_TAG_SEQUENCE)
        return 0;
    return static_cast<const TTENRONETSERSequenceObject &>(*MSG_Body).count();
}

std::unique_ptr<TTENRONETSERMessage> ser_Message(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
{
    auto msg = std::make_unique<TTENRONETSERMessage>();
    msg->MSG_Type = std::make_unique<TTENRONETSERIntegerObject>(kind);
    msg->MSG_Head = ser_Seq(ser_Int(msgid));
    msg->MSG_Body = std::move(body);
    msg->MSG_Body_ATTTCH = ser_Null();
    return msg;
}

// ---- code utilities --------------------------------------------------------------------

QString TTENRONETSERCodeUtils::transByteToString(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QString() : QString::fromUtf8(bytes);
}

QByteArray TTENRONETSERCodeUtils::transStringToBytes(const QString &text)
{
    return text.toUtf8();
}

std::unique_ptr<TTENRONETSERObject> TTENRONETSERCodeUtils::decodeSEROBJ(const char *objbyte, qsizetype btslength)
{
    if (!objbyte || !serobj::check_Whole(objbyte, btslength))
        return nullptr;
    const quint32 len = serobj::read_Len(objbyte + 1);
    // The caller's bytes may go before the values: the arena keeps a copy of the TLV.
    const char *tlv = nullptr;
    serobj::TArena *a = serobj::new_Arena(objbyte, size_t(len) + 5, &tlv);
    TTENRONETSERObject *v = serobj::TArena::make_Value(a, objbyte, len, tlv - objbyte);
    if (v)
        ++a->refs;
    serobj::release_Arena(a);
    return std::unique_ptr<TTENRONETSERObject>(v);
}
