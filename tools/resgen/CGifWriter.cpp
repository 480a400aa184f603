/*
 * Writes GIF, ICO and WAV files into byte arrays, field by field in little-endian order. For a
 * GIF, indexFrame reduces a frame to palette numbers and TLzw packs them into the output;
 * cubeIndex serves both the palette and the pixels, so the two agree. Icons hold PNG pictures
 * behind a directory of offsets, and sounds are 16-bit mono samples behind a fixed header.
 */
#include "CResGen.h"

#include <QBuffer>
#include <QHash>
#include <QtEndian>

namespace {

// Palette: 0 transparent, then a 6x7x6 colour cube.
constexpr int RL = 6, GL = 7, BL = 6;

// With r and b in 0..5 and g in 0..6 the result runs from 1 to (5 * 7 + 6) * 6 + 5 + 1 = 252, so
// it never meets the transparent 0.
int cubeIndex(int r, int g, int b)
{
    return 1 + (r * GL + g) * BL + b;
}

void le16(QByteArray &o, int v)
{
    o.append(char(v & 0xff));
    o.append(char((v >> 8) & 0xff));
}

// LZW packer for one image: codes gather in m_acc, whole bytes in m_block, full blocks in the
// output. Use a new object for each frame, as leftover bits are not reset.
class TLzw
{
public:
    explicit TLzw(QByteArray &out) : m_out(out) { }

    // idx must hold at least one pixel, because the first one starts the prefix.
    void encode(const QByteArray &idx)
    {
        const int minBits = 8;
        const int clear = 1 << minBits, eoi = clear + 1;
        m_out.append(char(minBits));
        QHash<quint32, int> dict;
        int next = eoi + 1, bits = minBits + 1;
        putCode(clear, bits);
        int prefix = uchar(idx[0]);
        for (int i = 1; i < idx.size(); ++i) {
            const int c = uchar(idx[i]);
            // A prefix is below 4096, so the shifted code and the 8-bit colour never overlap and
            // the key is unique.
            const quint32 key = (quint32(prefix) << 8) | quint32(c);
            auto it = dict.constFind(key);
            if (it != dict.cend()) {
                prefix = it.value();
                continue;
            }
            putCode(prefix, bits);
            if (next < 4096) {
                dict.insert(key, next++);
                // Widens once the code just given out needs it: after entry 512 next is 513, above
                // 1 << 9, and codes take 10 bits.
                if (next > (1 << bits) && bits < 12)
                    ++bits;
            } else {
                // The 12-bit codes are used up. The clear code still goes out at the old width,
                // then both sides start over with 9 bits.
                putCode(clear, bits);
                dict.clear();
                next = eoi + 1;
                bits = minBits + 1;
            }
            prefix = c;
        }
        putCode(prefix, bits);
        putCode(eoi, bits);
        if (m_nbits > 0)
            pushByte(char(m_acc & 0xff));
        flushBlock();
        m_out.append(char(0));
    }

private:
    void putCode(int code, int bits)
    {
        // At most 7 bits are left over and a code adds up to 12, so 32 bits suffice.
        m_acc |= quint32(code) << m_nbits;
        m_nbits += bits;
        while (m_nbits >= 8) {
            pushByte(char(m_acc & 0xff));
            m_acc >>= 8;
            m_nbits -= 8;
        }
    }
    void pushByte(char b)
    {
        m_block.append(b);
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        // A block of length 0 would be read as the end of the image data.
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_acc = 0;
    int m_nbits = 0;
};

QByteArray indexFrame(const QImage &src)
{
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    QByteArray idx(img.width() * img.height(), 0);
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) < 128)
                continue;
            // Ordered dither offset from -0.47 to +0.47 of a level. Red 128 is 2.51 on the 0..5
            // scale and becomes 2 or 3 depending on the pixel's position.
            const float d = (bayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
            auto q = [d](int v, int levels) {
                const float f = v / 255.0f * (levels - 1) + d;
                return qBound(0, int(f + 0.5f), levels - 1);
            };
            idx[y * img.width() + x] = char(cubeIndex(q(qRed(p), RL), q(qGreen(p), GL), q(qBlue(p), BL)));
        }
    }
    return idx;
}

} // namespace

// frames must not be empty; the first one sets the size and later ones are scaled to it.
QByteArray make_Gif(const QVector<QImage> &frames, int delayCs, bool loop)
{
    QByteArray o("GIF89a");
    const int w = frames.first().width(), h = frames.first().height();
    le16(o, w);
    le16(o, h);
    o.append(char(0xF7));
    o.append(char(0));
    o.append(char(0));
    QByteArray pal(256 * 3, 0);
    for (int r = 0; r < RL; ++r)
        for (int g = 0; g < GL; ++g)
            for (int b = 0; b < BL; ++b) {
                const int i = cubeIndex(r, g, b) * 3;
                pal[i] = char(r * 255 / (RL - 1));
                pal[i + 1] = char(g * 255 / (GL - 1));
                pal[i + 2] = char(b * 255 / (BL - 1));
            }
    o.append(pal);
    if (frames.size() > 1 && loop) {
        o.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        // Repeat count 0 means endless.
        le16(o, 0);
        o.append(char(0));
    }
    for (const QImage &f : frames) {
        o.append("\x21\xF9\x04", 3);
        o.append(char(0x09)); // restore to background, transparent index given
        le16(o, delayCs);
        o.append(char(0));
        o.append(char(0));
        o.append(char(0x2C));
        le16(o, 0);
        le16(o, 0);
        le16(o, w);
        le16(o, h);
        o.append(char(0));
        TLzw(o).encode(indexFrame(f.scaled(w, h)));
    }
    o.append(char(0x3B));
    return o;
}

QByteArray make_Ico(const QVector<QImage> &sizes)
{
    QByteArray o;
    le16(o, 0);
    le16(o, 1);
    le16(o, sizes.size());
    QVector<QByteArray> pngs;
    for (const QImage &img : sizes)
        pngs.append(TResOut::png(img));
    // Pictures follow the 6-byte header and the 16-byte entries: with two sizes the first starts
    // at 38.
    int offset = 6 + 16 * sizes.size();
    for (int i = 0; i < sizes.size(); ++i) {
        // One byte cannot hold 256, so the format writes it as 0.
        o.append(char(sizes[i].width() >= 256 ? 0 : sizes[i].width()));
        o.append(char(sizes[i].height() >= 256 ? 0 : sizes[i].height()));
        o.append(char(0));
        o.append(char(0));
        le16(o, 1);
        le16(o, 32);
        uchar n[4];
        qToLittleEndian<quint32>(quint32(pngs[i].size()), n);
        o.append(reinterpret_cast<const char *>(n), 4);
        qToLittleEndian<quint32>(quint32(offset), n);
        o.append(reinterpret_cast<const char *>(n), 4);
        offset += pngs[i].size();
    }
    for (const QByteArray &p : pngs)
        o.append(p);
    return o;
}

QByteArray make_Wav(const QVector<float> &samples, int rate)
{
    QByteArray data;
    data.reserve(samples.size() * 2);
    for (float s : samples) {
        const qint16 v = qint16(qBound(-1.0f, s, 1.0f) * 32000.0f);
        le16(data, v);
    }
    QByteArray o("RIFF");
    uchar n[4];
    auto u32 = [&](quint32 v) {
        qToLittleEndian<quint32>(v, n);
        o.append(reinterpret_cast<const char *>(n), 4);
    };
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
    u32(36 + data.size());
    o.append("WAVEfmt ");
    u32(16);
    le16(o, 1);
    le16(o, 1);
    u32(rate);
    u32(rate * 2);
    le16(o, 2);
    le16(o, 16);
    o.append("data");
    u32(data.size());
    o.append(data);
    return o;
}
