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
};

constexpr size_t HEAD_Slot = 8;
constexpr size_t ARENA_Head = round16(sizeof(TArena));
// Room for values in the first block: a small message's values fit, a long list grows in chunks.
constexpr size_t FIRST_RoomMax = 64 * 1024;
constexpr size_t CHUNK_Max = 1024 * 1024;

thread_local TArena *tl_Arena = nullptr;

// Blocks of this size (a small message with its values) are kept for the next frames.
constexpr size_t SMALL_Block = 1024;
constexpr int SMALL_Keep = 256;
struct TSpareBlocks
{
    void *blk[SMALL_Keep];
    int count = 0;
    ~TSpareBlocks()
    {
        while (count > 0)
            ::operator delete(blk[--count]);
    }
};
thread_local TSpareBlocks tl_Spare;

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
        blk = static_cast<char *>(tl_Spare.count ? tl_Spare.blk[--tl_Spare.count] : ::operator new(size));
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
        void *next = *static_cast<void **>(c);
        ::operator delete(c);
        c = next;
    }
    const bool small = a->small;
    a->~TArena();
    if (small && tl_Spare.count < SMALL_Keep)
        tl_Spare.blk[tl_Spare.count++] = a;
    else
        ::operator delete(static_cast<void *>(a));
}

[[gnu::always_inline]] inline void release_Arena(TArena *a)
{
    if (--a->refs == 0)
        free_Arena(a);
}

// Starts a further chunk of at least n bytes.
[[gnu::noinline]] void arena_Grow(TArena *a, size_t n)
{
    const size_t size = std::max(a->next_chunk, n + HEAD_Slot);
    a->next_chunk = std::min(a->next_chunk * 2, CHUNK_Max);
    char *c = static_cast<char *>(::operator new(size));
    *reinterpret_cast<void **>(c) = a->more;
    a->more = c;
    a->cur = c + HEAD_Slot;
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

// Decodes straight from the frame: no value bytes are copied, a String looks at its bytes in
// place until it is read.
class TSerDecoder
{
public:
    bool bad = false;

    // p points at a TLV whose value length len is known to fit in the buffer.
    std::unique_ptr<TTENRONETSERObject> decode(const char *p, quint32 len, int depth)
    {
        const char *val = p + 5;
        switch (quint8(p[0])) {
        case SER_TAG_NULL: return std::make_unique<TTENRONETSERNullObject>();
        case SER_TAG_BOOLEAN:
            if (len < 1) {
                bad = true;
                return nullptr;
            }
            return std::make_unique<TTENRONETSERBooleanObject>(val[0] != 0);
        case SER_TAG_INTEGER:
            // A short Integer would read bytes that belong to the next value.
            if (len < 4) {
                bad = true;
                return nullptr;
            }
            return std::make_unique<TTENRONETSERIntegerObject>(qFromBigEndian<qint32>(val));
        case SER_TAG_STRING: return TTENRONETSERStringObject::crt_FromView(val, qsizetype(len));
        case SER_TAG_SEQUENCE: return decode_Seq(val, len, depth);
        default: return nullptr;
        }
    }

private:
    std::unique_ptr<TTENRONETSERObject> decode_Seq(const char *val, quint32 n, int depth)
    {
        if (depth >= TTENRONETSERCodeUtils::MAX_SerDepth) {
            bad = true;
            return nullptr;
        }
        auto seq = std::make_unique<TTENRONETSERSequenceObject>();
        if (n < 5)
            return seq;
        // Count the children that fit first: long record lists then grow their list once.
        size_t kids = 0;
        for (quint32 pos = 0; n - pos >= 5;) {
            const quint32 c = read_Len(val + pos + 1);
            if (c > n - pos - 5)
                break;
            ++kids;
            pos += 5 + c;
            if (pos >= n)
                break;
        }
        seq->the_value.resize(kids);
        quint32 pos = 0;
        for (auto &slot : seq->the_value) {
            const quint32 c = read_Len(val + pos + 1);
            slot = decode(val + pos, c, depth + 1);
            if (bad)
                return nullptr;
            pos += 5 + c;
        }
        return seq;
    }
};

// Decodes the TLV at p (btslength bytes, in the arena or in its shared frame) inside arena a.
std::unique_ptr<TTENRONETSERObject> decode_In(TArena *a, const char *p, qsizetype btslength)
{
    if (btslength < 5)
        return nullptr;
    const quint32 len = read_Len(p + 1);
    if (qint64(len) > qint64(btslength) - 5)
        return nullptr;
    const TArenaScope scope(a);
    TSerDecoder dec;
    auto v = dec.decode(p, len, 0);
    return dec.bad ? nullptr : std::move(v);
}

} // namespace serobj

// ---- values ----------------------------------------------------------------------------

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

qint32 TTENRONETSERObject::to_Int() const
{
    if (get_Type() != SER_TAG_INTEGER)
        throw ENetValueKind();
    return static_cast<const TTENRONETSERIntegerObject *>(this)->get_Value();
}

bool TTENRONETSERObject::to_Bool() const
{
    if (get_Type() != SER_TAG_BOOLEAN)
        throw ENetValueKind();
    return static_cast<const TTENRONETSERBooleanObject *>(this)->get_Value();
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

const TTENRONETSERSequenceObject &TTENRONETSERObject::to_Seq() const
{
    if (get_Type() != SER_TAG_SEQUENCE)
        throw ENetValueKind();
    return *static_cast<const TTENRONETSERSequenceObject *>(this);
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

TTENRONETSERStringObject::TTENRONETSERStringObject(const QString &text) : m_Own(new TOwned{text, {}, false})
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
    s->m_ViewLen = s->m_Own->bytes.size();
    s->is_pdata = true;
    return s;
}

std::unique_ptr<TTENRONETSERStringObject> TTENRONETSERStringObject::crt_FromView(const char *bytes, qsizetype length)
{
    auto s = std::make_unique<TTENRONETSERStringObject>();
    s->m_View = bytes;
    s->m_ViewLen = length;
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
        m_ViewLen = m_Own->bytes.size();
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

const TTENRONETSERObject &TTENRONETSERSequenceObject::item(int i) const
{
    if (i < 0 || size_t(i) >= the_value.size())
        throw ENetArgOutOfRange();
    const TTENRONETSERObject *v = the_value[size_t(i)].get();
    if (!v)
        throw ENetValueKind();
    return *v;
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
    if (!p || n < 9)
        return false;
    const quint32 len = serobj::read_Len(p);
    if (len < 5 || qint64(len) > qint64(n) - 4)
        return false;
    const char *tlv = nullptr;
    serobj::TArena *a = serobj::new_Arena(owner ? nullptr : p + 4, len, &tlv);
    if (owner) {
        a->frame = *owner;
        tlv = p + 4;
    }
    std::unique_ptr<TTENRONETSERObject> top = serobj::decode_In(a, tlv, qsizetype(len));
    serobj::release_Arena(a);
    return take_Top(std::move(top));
}

std::unique_ptr<TTENRONETSERMessage> TTENRONETSERMessage::crt_FromFrame(const char *p, qsizetype n)
{
    if (!p || n < 9)
        return std::make_unique<TTENRONETSERMessage>();
    const quint32 len = serobj::read_Len(p);
    if (len < 5 || qint64(len) > qint64(n) - 4)
        return std::make_unique<TTENRONETSERMessage>();
    const char *tlv = nullptr;
    serobj::TArena *a = serobj::new_Arena(p + 4, len, &tlv);
    std::unique_ptr<TTENRONETSERMessage> msg;
    {
        const serobj::TArenaScope scope(a);
        msg = std::make_unique<TTENRONETSERMessage>();
    }
    if (msg->take_Top(serobj::decode_In(a, tlv, qsizetype(len))))
        msg->MSG_STATUS = MSG_ST_PARSED;
    serobj::release_Arena(a);
    return msg;
}

bool TTENRONETSERMessage::take_Top(std::unique_ptr<TTENRONETSERObject> top)
{
    if (!top || top->get_Type() != SER_TAG_SEQUENCE)
        return false;
    auto &items = static_cast<TTENRONETSERSequenceObject &>(*top).the_value;
    if (items.size() < 4)
        return false;
    // The dispatcher reads the kind as an Integer and the head as a Sequence: check them here.
    if (!items[0] || items[0]->get_Type() != SER_TAG_INTEGER || !items[1] || items[1]->get_Type() != SER_TAG_SEQUENCE)
        return false;
    MSG_Type.reset(static_cast<TTENRONETSERIntegerObject *>(items[0].release()));
    MSG_Head.reset(static_cast<TTENRONETSERSequenceObject *>(items[1].release()));
    MSG_Body = std::move(items[2]);
    MSG_Body_ATTTCH = std::move(items[3]);
    return true;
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
    if (!MSG_Head || MSG_Head->the_value.empty())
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
    if (!objbyte || btslength < 5)
        return nullptr;
    const quint32 len = serobj::read_Len(objbyte + 1);
    if (qint64(len) > qint64(btslength) - 5)
        return nullptr;
    // The caller's bytes may go before the values: the arena keeps a copy of the TLV.
    const char *tlv = nullptr;
    serobj::TArena *a = serobj::new_Arena(objbyte, size_t(len) + 5, &tlv);
    auto v = serobj::decode_In(a, tlv, qsizetype(len) + 5);
    serobj::release_Arena(a);
    return v;
}
