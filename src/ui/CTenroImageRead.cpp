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

QImage TTenroImageRead::decode(const QByteArray &bytes, const char *format)
{
    if (bytes.isEmpty())
        return QImage();
    const char *kind = format && *format ? format : sniff_Format(bytes);
    if (kind) {
        QBuffer buf;
        buf.setData(bytes);
        buf.open(QIODevice::ReadOnly);
        QImageReader r(&buf, kind);
        r.setAutoDetectImageFormat(false);
        QImage img = r.read();
        if (!img.isNull())
            return img;
    }
    // Not what it says it is (or nothing known): Qt's detection, as any reading would.
    return QImage::fromData(bytes, format);
}
