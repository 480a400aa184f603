#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

// One resource library file: Qt binary resource data behind a header of our own.
//   0  "TRCC"
//   4  format version, 32-bit big-endian (1)
//   8  payload length, 32-bit big-endian
//  12  SHA-256 of the payload (32 bytes)
//  44  payload (made by rcc --binary --no-compress)
// Qt's reader of resource data trusts its input, so a file is checked whole (header, digest and
// the tree of the payload) before it is handed to Qt.
class TTenroResLib
{
public:
    enum TOpenResult { rlOk = 0, rlMissing = 1, rlDamaged = 2 };

    static constexpr int HeaderSize = 44;
    static constexpr qint64 MaxPayload = 512LL * 1024 * 1024;

    ~TTenroResLib();
    TTenroResLib(const TTenroResLib &) = delete;
    TTenroResLib &operator=(const TTenroResLib &) = delete;

    // Opens, checks and registers a library file; nullptr with the reason when it cannot. The file
    // is mapped, not read: its pages are only resident while something reads them.
    static std::unique_ptr<TTenroResLib> open(const QString &filePath, TOpenResult *why = nullptr);
    // The same over the bytes of a whole file.
    static std::unique_ptr<TTenroResLib> fromBytes(const QByteArray &file, TOpenResult *why = nullptr);

    // Whole-file check: header, length, digest and payload structure.
    static bool check_File(const QByteArray &file);
    // Structure of rcc binary data: every offset and length inside the data, no compression.
    static bool check_Payload(const QByteArray &payload);
    // A library file around rcc binary data.
    static QByteArray wrap_Payload(const QByteArray &payload);
    // The payload digest its header gives, read without the rest: names the library's contents
    // (what was unpacked from it is current while it is the same). Empty without a library there.
    static QByteArray read_Digest(const QString &filePath);

    // Resource /<type>/<id>; a null array when absent (an empty resource is a non-null empty one).
    QByteArray get_Data(const QString &type, int id) const;
    bool has_Res(const QString &type, int id) const;
    // The same bytes without a copy: valid while this library lives.
    QByteArray get_DataView(const QString &type, int id) const;
    // A mapped library's pages leave the resident set again (read back from the file when next
    // read): for a library kept open once its entries have been looked up.
    void drop_Pages() const;
    // Entry of the string table (/STRING/<id>) as UTF-8 text; empty when absent.
    QString get_String(int id) const;
    // Root under which the data is registered (":" + root + "/PNG/1001").
    QString get_Root() const { return m_root; }

private:
    TTenroResLib() = default;
    static std::unique_ptr<TTenroResLib> registered(std::unique_ptr<TTenroResLib> lib, TOpenResult *why);

    std::unique_ptr<QFile> m_mapped; // the open file behind a mapping
    QByteArray m_file;               // keeps the registered bytes alive (or views the mapping)
    QString m_root;
    bool m_registered = false;
};
