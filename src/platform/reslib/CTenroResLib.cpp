/*
 * Builds and reads a container made of a 44-byte header (magic, version, length, digest) and an
 * uncompressed Qt rcc payload, and serves its entries by type and number. Opening maps the file or
 * falls back to reading it whole; either way the header, the digest and the resource tree are
 * checked before the bytes are registered with QResource. Lookups then go through Qt's resource
 * paths. The bytes must stay at one address from registration until the destructor has
 * unregistered them.
 */
#include "CTenroResLib.h"
#include "CTenroSha256.h"

#include <QAtomicInt>
#include <QFile>
#include <QResource>
#include <QSet>
#include <QtEndian>
#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif
#include <vector>

namespace {

const char Magic[4] = {'T', 'R', 'C', 'C'};
constexpr quint32 FormatVersion = 1;

QAtomicInt g_rootCounter;

quint32 be32(const uchar *p)
{
    return qFromBigEndian<quint32>(p);
}
quint16 be16(const uchar *p)
{
    return qFromBigEndian<quint16>(p);
}

// Walks the rcc tree the way Qt's reader will, every read checked against the size.
class TRccWalker
{
public:
    TRccWalker(const uchar *d, qint64 n) : m_d(d), m_n(n) { }

    // Walks depth first from node 0 with a stack of node numbers and gives up at the first broken
    // rule.
    bool run()
    {
        if (m_n < 20 || memcmp(m_d, "qres", 4) != 0)
            return false;
        const quint32 version = be32(m_d + 4);
        if (version < 1 || version > 3)
            return false;
        m_tree = be32(m_d + 8);
        m_data = be32(m_d + 12);
        m_names = be32(m_d + 16);
        if (version >= 3) {
            if (m_n < 24)
                return false;
            // Compressed entries would make Qt allocate what the data claims: refused.
            if (be32(m_d + 20) != 0)
                return false;
        }
        if (m_tree >= quint64(m_n) || m_data >= quint64(m_n) || m_names >= quint64(m_n))
            return false;
        m_nodeSize = version >= 2 ? 22 : 14;
        // The count is the most that fit behind the tree's start: 200 bytes with the tree at 24
        // and 22-byte nodes leave room for 8.
        const quint64 nodes = (quint64(m_n) - m_tree) / m_nodeSize;
        if (nodes == 0)
            return false;
        std::vector<quint8> seen(nodes, 0);
        // Root must be a directory; children always lie after their parent, so no cycles.
        std::vector<quint64> todo{0};
        bool root = true;
        while (!todo.empty()) {
            const quint64 i = todo.back();
            todo.pop_back();
            seen[i] = 1;
            const uchar *node = m_d + m_tree + i * m_nodeSize;
            const quint16 flags = be16(node + 4);
            if (flags & ~quint16(Directory))
                return false; // compressed or unknown kinds
            if (flags & Directory) {
                const quint64 count = be32(node + 6);
                const quint64 first = be32(node + 10);
                // Node 3 may start its children at 4 but not at 3 or below. An empty directory has
                // none, so the rule does not apply to it.
                if (first <= i && count > 0)
                    return false;
                if (first + count > nodes)
                    return false;
                // A real tree: every node has one parent, and names that a path can reach
                // without loops or look-alikes.
                QSet<QString> names;
                for (quint64 c = first; c < first + count; ++c) {
                    // A node already claimed would have a second parent. Refusing it means each
                    // node is pushed at most once, which bounds the walk.
                    if (seen[c])
                        return false;
                    seen[c] = 2;
                    const uchar *kid = m_d + m_tree + c * m_nodeSize;
                    // Must come before nameAt, which reads without checks of its own.
                    if (!checkName(be32(kid)))
                        return false;
                    const QString nm = nameAt(be32(kid));
                    if (!goodName(nm) || names.contains(nm))
                        return false;
                    names.insert(nm);
                    todo.push_back(c);
                }
            } else {
                if (root)
                    return false;
                if (!checkData(be32(node + 10)))
                    return false;
            }
            root = false;
        }
        return true;
    }

private:
    enum { Compressed = 0x01, Directory = 0x02, CompressedZstd = 0x04 };

    // Written as a subtraction so that no sum can wrap: with 100 bytes, at 98 and len 4 compares 4
    // with 2 and fails.
    bool inside(quint64 at, quint64 len) const { return at <= quint64(m_n) && len <= quint64(m_n) - at; }

    // A name is a 2-byte length, a 4-byte hash and UTF-16 characters; three letters take 6 + 6 =
    // 12 bytes.
    bool checkName(quint32 off) const
    {
        const quint64 at = m_names + quint64(off);
        if (!inside(at, 6))
            return false;
        const quint64 len = be16(m_d + at);
        return inside(at + 6, len * 2);
    }

    QString nameAt(quint32 off) const
    {
        const quint64 at = m_names + quint64(off);
        const qsizetype len = be16(m_d + at);
        QString out(len, Qt::Uninitialized);
        for (qsizetype k = 0; k < len; ++k)
            out[k] = QChar(be16(m_d + at + 6 + 2 * k));
        return out;
    }

    // Keeps each name a single plain path segment: no separators, no colon, no control characters,
    // no step to the same or parent folder.
    static bool goodName(const QString &nm)
    {
        if (nm.isEmpty() || nm == QLatin1String(".") || nm == QLatin1String(".."))
            return false;
        for (QChar ch : nm) {
            if (ch.unicode() < 0x20 || ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char(':'))
                return false;
        }
        return true;
    }

    bool checkData(quint32 off) const
    {
        const quint64 at = m_data + quint64(off);
        if (!inside(at, 4))
            return false;
        return inside(at + 4, be32(m_d + at));
    }

    const uchar *m_d;
    qint64 m_n;
    quint64 m_tree = 0, m_data = 0, m_names = 0, m_nodeSize = 22;
};

// QResource keeps isDir() to itself.
struct TRes : QResource
{
    using QResource::isDir;
    using QResource::QResource;
};

// Root "/tenrolib0", type "STRING" and id 7 give ":/tenrolib0/STRING/7".
QString resPath(const QString &root, const QString &type, int id)
{
    return QLatin1Char(':') + root + QLatin1Char('/') + type + QLatin1Char('/') + QString::number(id);
}

} // namespace

TTenroResLib::~TTenroResLib()
{
    // Qt finds the registration by the address and root that registered() passed in, so both must
    // still be unchanged here.
    if (m_registered)
        QResource::unregisterResource(reinterpret_cast<const uchar *>(m_file.constData() + HeaderSize), m_root);
    m_file = QByteArray();
    m_mapped.reset(); // unmaps after the resources are gone
}

bool TTenroResLib::check_Payload(const QByteArray &payload)
{
    return TRccWalker(reinterpret_cast<const uchar *>(payload.constData()), payload.size()).run();
}

bool TTenroResLib::check_File(const QByteArray &file)
{
    if (file.size() < HeaderSize || !file.startsWith(QByteArrayView(Magic, 4)))
        return false;
    const auto *h = reinterpret_cast<const uchar *>(file.constData());
    if (be32(h + 4) != FormatVersion)
        return false;
    const qint64 len = be32(h + 8);
    // The length must match exactly: a file cut short and one with extra bytes at the end both
    // fail.
    if (len > MaxPayload || file.size() - HeaderSize != len)
        return false;
    const QByteArray payload = QByteArray::fromRawData(file.constData() + HeaderSize, len);
    const QByteArray digest = TTenroSha256::hash(payload);
    if (digest != QByteArray::fromRawData(file.constData() + 12, 32))
        return false;
    return check_Payload(payload);
}

// Lays out what check_File reads: version at 4, length at 8, digest at 12, payload at 44. The
// payload's tree is not checked here.
QByteArray TTenroResLib::wrap_Payload(const QByteArray &payload)
{
    QByteArray out(Magic, 4);
    uchar num[4];
    qToBigEndian<quint32>(FormatVersion, num);
    out.append(reinterpret_cast<const char *>(num), 4);
    qToBigEndian<quint32>(quint32(payload.size()), num);
    out.append(reinterpret_cast<const char *>(num), 4);
    out.append(TTenroSha256::hash(payload));
    out.append(payload);
    return out;
}

// Returns the digest as the header states it, without comparing it with the payload; empty when
// the file cannot be opened, is too short or has another magic.
QByteArray TTenroResLib::read_Digest(const QString &filePath)
{
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = f.read(HeaderSize);
    if (head.size() < HeaderSize || !head.startsWith(QByteArrayView(Magic, 4)))
        return {};
    return head.mid(12, 32);
}

std::unique_ptr<TTenroResLib> TTenroResLib::fromBytes(const QByteArray &file, TOpenResult *why)
{
    if (why)
        *why = rlDamaged;
    if (!check_File(file))
        return nullptr;
    std::unique_ptr<TTenroResLib> lib(new TTenroResLib);
    lib->m_file = file;
    lib->m_file.detach(); // registered bytes must never move
    return registered(std::move(lib), why);
}

// Takes ownership. On failure the library is destroyed with m_registered still false, so its
// destructor unregisters nothing.
std::unique_ptr<TTenroResLib> TTenroResLib::registered(std::unique_ptr<TTenroResLib> lib, TOpenResult *why)
{
    // The counter gives each library its own root, so equal types and ids in two open libraries do
    // not meet.
    lib->m_root = QStringLiteral("/tenrolib%1").arg(g_rootCounter.fetchAndAddRelaxed(1));
    if (!QResource::registerResource(reinterpret_cast<const uchar *>(lib->m_file.constData() + HeaderSize),
                                     lib->m_root))
        return nullptr;
    lib->m_registered = true;
    if (why)
        *why = rlOk;
    return lib;
}

std::unique_ptr<TTenroResLib> TTenroResLib::open(const QString &filePath, TOpenResult *why)
{
    auto f = std::make_unique<QFile>(filePath);
    if (!f->exists()) {
        if (why)
            *why = rlMissing;
        return nullptr;
    }
    // Set ahead, so that each failure from here on reports damage; only registered() changes it to
    // rlOk.
    if (why)
        *why = rlDamaged;
    if (f->size() > MaxPayload + HeaderSize || !f->open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 size = f->size();
    uchar *map = size >= HeaderSize ? f->map(0, size) : nullptr;
    if (!map) // a file system without mappings (or a file too short): read as a whole
        return fromBytes(f->readAll(), why);
    std::unique_ptr<TTenroResLib> lib(new TTenroResLib);
    // The array only points into the mapping, which lasts as long as the QFile; m_mapped keeps
    // that alive.
    lib->m_file = QByteArray::fromRawData(reinterpret_cast<const char *>(map), size);
    lib->m_mapped = std::move(f);
    if (!check_File(lib->m_file))
        return nullptr;
    // The check read every page; they need not stay resident, the page cache serves Qt's reads.
    lib->drop_Pages();
    return registered(std::move(lib), why);
}

// Dropped pages of a file mapping are read from the file again on next use. A library made by
// fromBytes has no mapping and is passed over.
void TTenroResLib::drop_Pages() const
{
#ifdef Q_OS_UNIX
    if (m_mapped && !m_file.isEmpty())
        ::madvise(const_cast<char *>(m_file.constData()), size_t(m_file.size()), MADV_DONTNEED);
#endif
}

bool TTenroResLib::has_Res(const QString &type, int id) const
{
    TRes r(resPath(m_root, type, id));
    return r.isValid() && !r.isDir();
}

// The view points into this library's bytes and must not outlive it. Null means no such entry; an
// existing empty entry gives an array that is empty but not null.
QByteArray TTenroResLib::get_DataView(const QString &type, int id) const
{
    TRes r(resPath(m_root, type, id));
    if (!r.isValid() || r.isDir())
        return QByteArray();
    // Uncompressed by construction: the bytes are the registered ones.
    if (r.size() == 0)
        return QByteArray("");
    return QByteArray::fromRawData(reinterpret_cast<const char *>(r.data()), qsizetype(r.size()));
}

// A missing entry stays null, so callers can still tell it from an empty one.
QByteArray TTenroResLib::get_Data(const QString &type, int id) const
{
    QByteArray out = get_DataView(type, id);
    if (!out.isNull())
        out.detach(); // a copy of its own
    return out;
}

// A missing id and an empty text both give an empty string.
QString TTenroResLib::get_String(int id) const
{
    return QString::fromUtf8(get_Data(QStringLiteral("STRING"), id));
}
