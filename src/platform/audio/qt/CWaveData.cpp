/*
 * Reads a WAVE file held in memory and builds one from raw PCM. Reading checks the 12-byte header,
 * then steps from chunk to chunk until a data chunk follows a usable format chunk. The result
 * fields are written only at that point, so a failed parse leaves them unchanged. Building fills a
 * fixed 44-byte header and appends the samples.
 */
#include "CWaveData.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}
quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

} // namespace

bool TWaveData::parse(const QByteArray &wave)
{
    const char *b = wave.constData();
    const qsizetype n = wave.size();
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return false;
    int ch = 0, rate = 0, bits = 0;
    bool haveFmt = false;
    qsizetype pos = 12;
    // A chunk opens with a 4-byte id and a 4-byte length, so fewer than 8 remaining bytes end the
    // search.
    while (pos + 8 <= n) {
        const char *id = b + pos;
        const quint64 len = u32(b + pos + 4);
        const qsizetype body = pos + 8;
        const qsizetype left = n - body;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (len < 16 || qint64(len) > left)
                return false;
            const quint16 tag = u16(b + body);
            ch = u16(b + body + 2);
            rate = int(u32(b + body + 4));
            bits = u16(b + body + 14);
            if (tag != 1 || ch < 1 || ch > 2 || rate < 1000 || rate > 192000 || (bits != 8 && bits != 16))
                return false;
            haveFmt = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFmt)
                return false;
            // Writers that stream leave the size open; take what the file really holds.
            qsizetype take = qsizetype(std::min<quint64>(len, quint64(left)));
            const int frame = ch * bits / 8;
            // Cuts off a partial sample frame: 1003 bytes of 16-bit stereo become 1000. The format
            // checks above keep frame from being zero.
            take -= take % frame;
            if (take <= 0)
                return false;
            channels = ch;
            sampleRate = rate;
            bitsPerSample = bits;
            pcm = wave.mid(body, take);
            return true;
        }
        if (qint64(len) > left)
            return false;
        // Chunks are padded to an even length, so a body of 5 bytes moves pos on by 6.
        pos = body + qsizetype(len) + qsizetype(len & 1);
    }
    return false;
}

QByteArray TWaveData::make16(const QByteArray &pcm, int sampleRate, int channels)
{
    QByteArray w(44, '\0');
    char *p = w.data();
    std::memcpy(p, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    qToLittleEndian<quint32>(quint32(36 + pcm.size()), p + 4);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(1, p + 20);
    qToLittleEndian<quint16>(quint16(channels), p + 22);
    qToLittleEndian<quint32>(quint32(sampleRate), p + 24);
    // Bytes per second, followed by bytes per sample frame: 8000 Hz mono gives 16000 and 2.
    qToLittleEndian<quint32>(quint32(sampleRate * channels * 2), p + 28);
    qToLittleEndian<quint16>(quint16(channels * 2), p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    std::memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(pcm.size()), p + 40);
    return w + pcm;
}
