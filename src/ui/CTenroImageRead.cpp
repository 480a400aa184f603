#include "CTenroImageRead.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

#include <sys/mman.h>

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
const size_t HUGE_PAGE = size_t(2) << 20;

struct TMappedPixels
{
    void *base;
    size_t len;
};

void unmapPixels(void *info)
{
    auto *m = static_cast<TMappedPixels *>(info);
    munmap(m->base, m->len);
    delete m;
}

// A picture of several megabytes is decoded into memory of its own that starts on a huge-page
// boundary and asks for huge pages: its first writes then fault once per 2 MB rather than once
// per 4 KB, which on a virtual machine is most of the decoding time. The part past the last
// whole huge page gets small pages, so the picture holds no more memory than in Qt's own.
// A null picture when the picture is smaller or the memory cannot be had.
QImage hugePagePicture(QSize size, QImage::Format format)
{
    if (!size.isValid() || format == QImage::Format_Invalid)
        return QImage();
    const qsizetype bpl = ((qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32) * 4;
    const size_t bytes = size_t(bpl) * size_t(size.height());
    if (bytes < HUGE_PAGE || bytes > (size_t(1) << 30))
        return QImage();
    const size_t len = (bytes + 4095) & ~size_t(4095);
    void *raw = mmap(nullptr, len + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return QImage();
    const auto start = uintptr_t(raw);
    const uintptr_t aligned = (start + HUGE_PAGE - 1) & ~uintptr_t(HUGE_PAGE - 1);
    if (aligned > start)
        munmap(raw, aligned - start);
    if (const uintptr_t end = start + len + HUGE_PAGE; end > aligned + len)
        munmap(reinterpret_cast<void *>(aligned + len), end - (aligned + len));
    madvise(reinterpret_cast<void *>(aligned), len, MADV_HUGEPAGE);
    auto *info = new TMappedPixels{reinterpret_cast<void *>(aligned), len};
    QImage img(static_cast<uchar *>(info->base), size.width(), size.height(), bpl, format, unmapPixels, info);
    if (img.isNull())
        unmapPixels(info);
    return img;
}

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
        QImage img = withReader(bytes, kind, [](QImageReader &r) {
            // The reader decodes into a picture of its size and format as it finds it.
            QImage into = hugePagePicture(r.size(), r.imageFormat());
            return r.read(&into) ? into : QImage();
        });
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
