#pragma once
#include <QByteArray>
#include <QByteArrayView>

// SHA-256 of a resource library's payload, checked at every opening. Qt's own runs at about
// 150 MB/s here, several milliseconds of every start; processors with the SHA extensions hash ten
// times as fast. Elsewhere Qt's is used.
class TTenroSha256
{
public:
    static QByteArray hash(QByteArrayView data);
    // Whether the processor's SHA instructions are used.
    static bool has_Accel();
    // Qt's implementation, for comparison.
    static QByteArray hash_Plain(QByteArrayView data);
};
