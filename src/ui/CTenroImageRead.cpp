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

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older kernels refuse it and fault page by page
#endif

namespace {
const size_t HUGE_PAGE = size_t(2) << 20;
const size_t POPULATE_MIN = size_t(64) << 10;
const size_t PAGE = 4096;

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

// A picture's first writes fault its memory in a page at a time, and on a virtual machine each
// fault costs about 10 us: most of the decoding or first fill of a large picture. Pictures of
// several megabytes get memory of their own that starts on a huge-page boundary and asks for
// huge pages (one fault per 2 MB). The part past the last whole huge page gets small pages, so the
// picture holds no more memory than in Qt's own but for one small page. Smaller ones from 64 KB,
// and that last part, get their small pages faulted in by one call. A null picture when the
// picture is smaller or the memory cannot be had.
QImage mappedPicture(QSize size, QImage::Format format)
{
    if (!size.isValid() || format == QImage::Format_Invalid)
        return QImage();
    const qsizetype bpl = ((qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32) * 4;
    const size_t bytes = size_t(bpl) * size_t(size.height());
    if (bytes < POPULATE_MIN || bytes > (size_t(1) << 30))
        return QImage();
    const size_t len = (bytes + PAGE - 1) & ~(PAGE - 1);
    const bool huge = bytes >= HUGE_PAGE;
    // Room to align to a huge page, and one small page before the picture (see below).
    const size_t extra = huge ? HUGE_PAGE + PAGE : 0;
    void *raw = mmap(nullptr, len + extra, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return QImage();
    uintptr_t at = uintptr_t(raw), base = at;
    if (huge) {
        const auto start = uintptr_t(raw);
        at = (start + PAGE + HUGE_PAGE - 1) & ~uintptr_t(HUGE_PAGE - 1);
        base = at - PAGE;
        if (base > start)
            munmap(raw, base - start);
        if (const uintptr_t end = start + len + extra; end > at + len)
            munmap(reinterpret_cast<void *>(at + len), end - (at + len));
        madvise(reinterpret_cast<void *>(base), len + PAGE, MADV_HUGEPAGE);
        // The first fault in new memory holds the process's memory map lock (it sets up the
        // memory's reverse map), and a huge page's fault takes milliseconds: every other thread
        // that maps or frees memory meanwhile waits. The small page before the picture takes
        // that first fault; the huge page's fault then locks this memory alone.
        *reinterpret_cast<volatile char *>(base) = 0;
        // The part past the last whole huge page: its small pages in one call, not a fault each
        // (that halves the first fill of a 3 MB picture).
        if (const uintptr_t tail = (at + len) & ~uintptr_t(HUGE_PAGE - 1); tail < at + len)
            madvise(reinterpret_cast<void *>(tail), at + len - tail, MADV_POPULATE_WRITE);
    } else {
        madvise(raw, len, MADV_POPULATE_WRITE);
    }
    auto *info = new TMappedPixels{reinterpret_cast<void *>(base), len + (at - base)};
    QImage img(reinterpret_cast<uchar *>(at), size.width(), size.height(), bpl, format, unmapPixels, info);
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
            QImage into = mappedPicture(r.size(), r.imageFormat());
            return r.read(&into) ? into : QImage();
        });
        if (!img.isNull())
            return img;
    }
    // Not what it says it is (or nothing known): Qt's detection, as any reading would.
    return QImage::fromData(bytes, format);
}

QImage TTenroImageRead::new_Picture(QSize size, QImage::Format format)
{
    QImage img = mappedPicture(size, format);
    return img.isNull() ? QImage(size, format) : img;
}

QSize TTenroImageRead::size_Of(const QByteArray &bytes)
{
    auto size = [](QImageReader &r) { return r.canRead() ? r.size() : QSize(); };
    const char *kind = sniff_Format(bytes);
    const QSize s = kind ? withReader(bytes, kind, size) : QSize();
    return s.isValid() && !s.isEmpty() ? s : withReader(bytes, nullptr, size);
}
