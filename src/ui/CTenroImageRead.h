#pragma once
#include <QByteArray>
#include <QImage>

// Decoding of resource pictures. Qt's own reading, given a format or not, asks every installed
// picture plugin whether it can read the data, loading each one into the process on the way
// (several milliseconds at start-up). A picture of a known kind is read by its own reader
// alone; anything else is read as before, by Qt's detection.
class TTenroImageRead
{
public:
    // The picture in bytes; format as for QImage::fromData (none: from the bytes). A null
    // picture when the bytes hold none.
    static QImage decode(const QByteArray &bytes, const char *format = nullptr);
    // The size a picture in bytes announces, read from its header alone; invalid when the bytes
    // hold no picture that can be read.
    static QSize size_Of(const QByteArray &bytes);
    // The kind of picture the first bytes announce ("png", "jpeg", "gif", "bmp"); nullptr when
    // none of these.
    static const char *sniff_Format(const QByteArray &bytes);
};
