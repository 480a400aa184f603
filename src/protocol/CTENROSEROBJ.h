#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

// Typed wire values (tag, 4-byte big-endian length, value) and the message they make up.

enum : quint8 {
    SER_TAG_BOOLEAN = 0x01,
    SER_TAG_INTEGER = 0x02,
    SER_TAG_STRING = 0x04,
    SER_TAG_NULL = 0x05,
    SER_TAG_SEQUENCE = 0x10 | 0x20,
};

class TTENRONETSERSequenceObject;

namespace serobj {
struct TArena;
} // namespace serobj

// Values decoded from a frame live in the frame's arena (one block with the frame's bytes);
// the arena goes when its last value is deleted. Values made by hand live on the heap.
class TTENRONETSERObject
{
public:
    virtual ~TTENRONETSERObject() = default;
    static void *operator new(size_t size);
    static void operator delete(void *ptr);

    QByteArray get_Encoded() const;
    QByteArray get_Encoded(int &byte_length) const;
    quint8 get_Type() const { return m_Tag; }
    // Size of the whole TLV, and writing it at p (returns the end).
    virtual qsizetype get_EncodedSize() const = 0;
    virtual char *write_Encoded(char *p) const = 0;

    static void writeByteLength(char *dst, qint32 val);
    static qint32 readByteLength(const char *src);

    // Checked reads: a value of another kind throws ENetValueKind.
    inline qint32 to_Int() const;
    inline bool to_Bool() const;
    QString to_Str() const;
    QByteArray to_Bytes() const;
    inline const TTENRONETSERSequenceObject &to_Seq() const;

protected:
    explicit TTENRONETSERObject(quint8 tag) : m_Tag(tag) { }
    TTENRONETSERObject(const TTENRONETSERObject &) = default;
    TTENRONETSERObject &operator=(const TTENRONETSERObject &) = default;
    [[noreturn]] static void throw_Kind();

private:
    quint8 m_Tag; // the kind, fixed by the class: no virtual call to ask it
};

class TTENRONETSERBooleanObject final : public TTENRONETSERObject
{
public:
    explicit TTENRONETSERBooleanObject(bool val = false) : TTENRONETSERObject(SER_TAG_BOOLEAN), the_val(val) { }
    bool get_Value() const { return the_val; }
    qsizetype get_EncodedSize() const override { return 6; }
    char *write_Encoded(char *p) const override;

private:
    bool the_val;
};

class TTENRONETSERIntegerObject final : public TTENRONETSERObject
{
public:
    explicit TTENRONETSERIntegerObject(qint32 val = 0) : TTENRONETSERObject(SER_TAG_INTEGER), the_val(val) { }
    qint32 get_Value() const { return the_val; }
    void set_Value(qint32 intval) { the_val = intval; }
    qsizetype get_EncodedSize() const override { return 9; }
    char *write_Encoded(char *p) const override;

private:
    qint32 the_val;
};

// Holds either a text or raw bytes. Received bytes stay in the frame and become a text or a
// byte array of their own only when read; each read makes a new one.
class TTENRONETSERStringObject final : public TTENRONETSERObject
{
public:
    TTENRONETSERStringObject() : TTENRONETSERObject(SER_TAG_STRING) { }
    explicit TTENRONETSERStringObject(const QString &text);
    ~TTENRONETSERStringObject() override;
    // A copy owns its bytes: the frame the original looks into may go first.
    TTENRONETSERStringObject(const TTENRONETSERStringObject &other);
    TTENRONETSERStringObject &operator=(const TTENRONETSERStringObject &other);
    static std::unique_ptr<TTENRONETSERStringObject> crt_FromBytes(QByteArray pdbytes);
    // Raw bytes looked at in place; they must live as long as the value (the decoder's arena).
    static std::unique_ptr<TTENRONETSERStringObject> crt_FromView(const char *bytes, qsizetype length);

    QString get_Value() const;
    // The wire bytes: the raw bytes as held, or the text as UTF-8.
    QByteArray get_Bytes() const;
    bool is_RawBytes() const { return is_pdata; }
    qsizetype get_EncodedSize() const override;
    char *write_Encoded(char *p) const override;

private:
    struct TOwned;
    friend struct serobj::TArena;
    void set_Owned(const TTENRONETSERStringObject &other);

    bool is_pdata = false;        // made from raw bytes
    quint32 m_ViewLen = 0;        // a wire value's length fits 32 bits
    const char *m_View = nullptr; // the raw bytes: in the frame, or in m_Own
    TOwned *m_Own = nullptr;      // a text, or bytes, of its own
};

class TTENRONETSERNullObject final : public TTENRONETSERObject
{
public:
    TTENRONETSERNullObject() : TTENRONETSERObject(SER_TAG_NULL) { }
    qsizetype get_EncodedSize() const override { return 5; }
    char *write_Encoded(char *p) const override;
};

// Storage of a Sequence's list: in the arena of a decoded frame, else on the heap.
template <class T> struct TSerAlloc
{
    using value_type = T;
    TSerAlloc() noexcept = default;
    template <class U> TSerAlloc(const TSerAlloc<U> &) noexcept { }
    T *allocate(size_t n) { return static_cast<T *>(TTENRONETSERObject::operator new(n * sizeof(T))); }
    void deallocate(T *p, size_t) noexcept { TTENRONETSERObject::operator delete(p); }
    template <class U> bool operator==(const TSerAlloc<U> &) const noexcept { return true; }
};

// A Sequence's items. Those of a received Sequence are made when the list is first touched:
// until then it is a view of its bytes in the frame (checked whole when the frame arrived),
// so a list nobody reads costs nothing.
class TSerItems
{
public:
    using TVec = std::vector<std::unique_ptr<TTENRONETSERObject>, TSerAlloc<std::unique_ptr<TTENRONETSERObject>>>;
    using value_type = TVec::value_type;
    using size_type = TVec::size_type;
    using difference_type = TVec::difference_type;
    using reference = TVec::reference;
    using const_reference = TVec::const_reference;
    using iterator = TVec::iterator;
    using const_iterator = TVec::const_iterator;
    using reverse_iterator = TVec::reverse_iterator;
    using const_reverse_iterator = TVec::const_reverse_iterator;

    TSerItems() = default;
    TSerItems(TSerItems &&other) : m_Items((other.ensure(), std::move(other.m_Items))) { }
    TSerItems &operator=(TSerItems &&other)
    {
        if (this != &other) {
            other.ensure();
            m_Lazy = nullptr;
            m_Items = std::move(other.m_Items);
        }
        return *this;
    }

    size_type size() const { return ensure().size(); }
    bool empty() const { return ensure().empty(); }
    iterator begin() { return ensure().begin(); }
    iterator end() { return ensure().end(); }
    const_iterator begin() const { return ensure().begin(); }
    const_iterator end() const { return ensure().end(); }
    reverse_iterator rbegin() { return ensure().rbegin(); }
    reverse_iterator rend() { return ensure().rend(); }
    const_reverse_iterator rbegin() const { return ensure().rbegin(); }
    const_reverse_iterator rend() const { return ensure().rend(); }
    reference operator[](size_type i) { return ensure()[i]; }
    const_reference operator[](size_type i) const { return ensure()[i]; }
    reference front() { return ensure().front(); }
    const_reference front() const { return ensure().front(); }
    reference back() { return ensure().back(); }
    const_reference back() const { return ensure().back(); }
    void reserve(size_type n) { ensure().reserve(n); }
    void resize(size_type n) { ensure().resize(n); }
    void push_back(value_type v) { ensure().push_back(std::move(v)); }
    void pop_back() { ensure().pop_back(); }
    iterator insert(const_iterator at, value_type v) { return ensure().insert(at, std::move(v)); }
    iterator erase(const_iterator at) { return ensure().erase(at); }
    void clear()
    {
        m_Lazy = nullptr;
        m_Items.clear();
    }

private:
    friend struct serobj::TArena;
    TVec &ensure() const
    {
        if (m_Lazy) [[unlikely]]
            unfold();
        return m_Items;
    }
    void unfold() const;

    mutable TVec m_Items;
    mutable const char *m_Lazy = nullptr; // the Sequence's TLV in its frame, items not yet made
    serobj::TArena *m_Arena = nullptr;    // the frame's arena, where the items go
};

// Owns its children. A child of an unknown tag is kept as an empty slot so that the
// positions of the items after it stay as sent; reading that slot fails.
class TTENRONETSERSequenceObject final : public TTENRONETSERObject
{
public:
    TSerItems the_value;

    TTENRONETSERSequenceObject() : TTENRONETSERObject(SER_TAG_SEQUENCE) { }
    qsizetype get_EncodedSize() const override;
    char *write_Encoded(char *p) const override;

    int count() const { return int(the_value.size()); }
    void add(std::unique_ptr<TTENRONETSERObject> val) { the_value.push_back(std::move(val)); }
    // Item i; throws ENetArgOutOfRange past the end and ENetValueKind for an empty slot.
    const TTENRONETSERObject &item(int i) const
    {
        if (i < 0 || size_t(i) >= the_value.size()) [[unlikely]]
            throw_Range();
        const TTENRONETSERObject *v = the_value[size_t(i)].get();
        if (!v) [[unlikely]]
            throw_Kind();
        return *v;
    }
    qint32 get_Int(int i) const { return item(i).to_Int(); }
    bool get_Bool(int i) const { return item(i).to_Bool(); }
    QString get_Str(int i) const { return item(i).to_Str(); }
    QByteArray get_Bytes(int i) const { return item(i).to_Bytes(); }
    const TTENRONETSERSequenceObject &get_Seq(int i) const { return item(i).to_Seq(); }

private:
    [[noreturn]] static void throw_Range();
};

inline qint32 TTENRONETSERObject::to_Int() const
{
    if (m_Tag != SER_TAG_INTEGER) [[unlikely]]
        throw_Kind();
    return static_cast<const TTENRONETSERIntegerObject *>(this)->get_Value();
}

inline bool TTENRONETSERObject::to_Bool() const
{
    if (m_Tag != SER_TAG_BOOLEAN) [[unlikely]]
        throw_Kind();
    return static_cast<const TTENRONETSERBooleanObject *>(this)->get_Value();
}

inline const TTENRONETSERSequenceObject &TTENRONETSERObject::to_Seq() const
{
    if (m_Tag != SER_TAG_SEQUENCE) [[unlikely]]
        throw_Kind();
    return *static_cast<const TTENRONETSERSequenceObject *>(this);
}

class TTENRONETSERMessage
{
public:
    enum { MSG_ST_INVALID = 1, MSG_ST_PARSED = 2 };

    std::unique_ptr<TTENRONETSERIntegerObject> MSG_Type;
    std::unique_ptr<TTENRONETSERSequenceObject> MSG_Head;
    std::unique_ptr<TTENRONETSERObject> MSG_Body;
    std::unique_ptr<TTENRONETSERObject> MSG_Body_ATTTCH;
    int MSG_STATUS = MSG_ST_INVALID;

    TTENRONETSERMessage() = default;
    // Parses one frame (4-byte length, then the top-level Sequence); MSG_STATUS tells the outcome.
    TTENRONETSERMessage(const char *netBytes, qsizetype btslength);
    // Shares the bytes instead of copying them when they are an array of its own.
    explicit TTENRONETSERMessage(const QByteArray &netBytes);
    // The frame of btslength bytes at offset in buf, shared likewise.
    TTENRONETSERMessage(const QByteArray &buf, qsizetype offset, qsizetype btslength);
    // The frame parsed into a message that lives in the arena of its values: one allocation.
    static std::unique_ptr<TTENRONETSERMessage> crt_FromFrame(const char *netBytes, qsizetype btslength);
    static void *operator new(size_t size) { return TTENRONETSERObject::operator new(size); }
    static void operator delete(void *ptr) { TTENRONETSERObject::operator delete(ptr); }

    // The frame bytes; empty when an item is missing.
    QByteArray create_NETMessage() const;
    QByteArray create_NETMessage(int &msglength) const;
    // The message id (head item 0), or -1.
    int get_Head_Operation() const;
    // The kind, or -1 when there is none.
    int get_MsgKind() const;

    // Body reads for the message classes; they throw like the Sequence reads.
    const TTENRONETSERObject &get_Bd() const;
    const TTENRONETSERSequenceObject &get_BdSeq() const { return get_Bd().to_Seq(); }
    // Items of a list body; 0 when the body is absent or not a Sequence.
    int get_BdCount() const;

private:
    friend struct serobj::TArena;
    bool parse_Frame(const char *netBytes, qsizetype btslength, const QByteArray *owner);
};

class TTENRONETSERCodeUtils
{
public:
    // Deeper nesting than any message uses; bounds the decoder's recursion.
    static constexpr int MAX_SerDepth = 64;

    static QString transByteToString(const QByteArray &bytes);
    static QByteArray transStringToBytes(const QString &text);
    // Decodes the TLV at the start of a buffer of btslength bytes; null when it does not decode.
    static std::unique_ptr<TTENRONETSERObject> decodeSEROBJ(const char *objbyte, qsizetype btslength);
    static std::unique_ptr<TTENRONETSERObject> decodeSEROBJ(const QByteArray &objbyte)
    {
        return decodeSEROBJ(objbyte.constData(), objbyte.size());
    }
};

// Short makers for building bodies by hand.
inline std::unique_ptr<TTENRONETSERObject> ser_Int(qint32 v)
{
    return std::make_unique<TTENRONETSERIntegerObject>(v);
}
inline std::unique_ptr<TTENRONETSERObject> ser_Bool(bool v)
{
    return std::make_unique<TTENRONETSERBooleanObject>(v);
}
inline std::unique_ptr<TTENRONETSERObject> ser_Str(const QString &v)
{
    return std::make_unique<TTENRONETSERStringObject>(v);
}
inline std::unique_ptr<TTENRONETSERObject> ser_Bytes(const QByteArray &v)
{
    return TTENRONETSERStringObject::crt_FromBytes(v);
}
inline std::unique_ptr<TTENRONETSERObject> ser_Null()
{
    return std::make_unique<TTENRONETSERNullObject>();
}
template <class... Items> std::unique_ptr<TTENRONETSERSequenceObject> ser_Seq(Items &&...items)
{
    auto seq = std::make_unique<TTENRONETSERSequenceObject>();
    seq->the_value.reserve(sizeof...(items));
    (seq->add(std::forward<Items>(items)), ...);
    return seq;
}
// A message of the shape every request has: kind, head of one message id, body, Null attachment.
std::unique_ptr<TTENRONETSERMessage> ser_Message(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body);
