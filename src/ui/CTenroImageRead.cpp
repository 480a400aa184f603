#include "CTenroImageRead.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

const char *TTenroImageRead::sniff_Format(const QByteArray &bytes)
{
    const char *d = bytes.constData();
    const qsizetype n = bytes.size();
    if (n >= 8 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0)
        return "png";
    if (n >= 3 && std::memcmp(d, "\xff\xd8\xff", 3) == 0)
        return "jpeg";
    if (n >= 6 && (std::memcmp(d, "GIF87a", 6) == 0 || std::memcmp(d, "GIF89a", 6) == 0))
        return "gif";
    if (n >= 2 && d[0] == 'B' && d[1] == 'M')
        return "bmp";
    return nullptr;
}

namespace {
// Reads bytes with one kind's reader (kind given) or with Qt's detection (nullptr).
template <class F> auto withReader(const QByteArray &bytes, const char *kind, F use)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader r(&buf, kind);
    r.setAutoDetectImageFormat(!kind);
    return use(r);
}
} // namespace

QImage TTenroImageRead::decode(const QByteArray &bytes, const char *format)
{
    if (bytes.isEmpty())
        return QImage();
    const char *kind = format && *format ? format : sniff_Format(bytes);
    if (kind) {
        QImage img = withReader(bytes, kind, [](QImageReader &r) { return r.read(); });
        if (!img.isNull())
            return img;
    }
    // Not what it says it is (or nothing known): Qt's detection, as any reading would.
    return QImage::fromData(bytes, format);
}

QSize TTenroImageRead::size_Of(const QByteArray &bytes)
{
    auto size = [](QImageReader &r) { return r.canRead() ? r.size() : QSize(); };
    const char *kind = sniff_Format(bytes);
    const QSize s = kind ? withReader(bytes, kind, size) : QSize();
    return s.isValid() && !s.isEmpty() ? s : withReader(bytes, nullptr, size);
}
