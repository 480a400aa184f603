/*
 * Gives the record tests byte strings, a readable form of decoded values and a voice codec whose
 * output can be predicted.
 */
#pragma once

#include "CTenroRecdUtils.h"
#include "IVoiceCodec.h"

#include <QByteArray>
#include <QString>

namespace recdtest {

// Spaces and bars may group the digits: "01 02|03" gives three bytes.
inline QByteArray hex(const char *h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', "").replace('|', ""));
}

// Highest byte first: 258 gives 00 00 01 02. The unsigned cast lets -1 give FF FF FF FF.
inline QByteArray be32(qint32 v)
{
    QByteArray b(4, '\0');
    b[0] = char(quint32(v) >> 24);
    b[1] = char(quint32(v) >> 16);
    b[2] = char(quint32(v) >> 8);
    b[3] = char(quint32(v));
    return b;
}

// A typed value as short text: I5, S'ab', N, B1, [..] for a Sequence.
inline QString render(const TTENRONETSERObject &o)
{
    switch (o.get_Type()) {
    case SER_TAG_INTEGER: return QStringLiteral("I%1").arg(o.to_Int());
    case SER_TAG_STRING: return QStringLiteral("S'%1'").arg(o.to_Str());
    case SER_TAG_NULL: return QStringLiteral("N");
    case SER_TAG_BOOLEAN: return QStringLiteral("B%1").arg(int(o.to_Bool()));
    // Other tags are read as a Sequence and rendered item by item, nested ones too; an empty one
    // gives [].
    default: {
        const auto &seq = o.to_Seq();
        QStringList parts;
        for (int i = 0; i < seq.count(); ++i)
            parts << render(seq.item(i));
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    }
}

// Codes a frame as its first sample and the frame index, so order and framing can be checked.
class TFakeVoiceCodec : public IVoiceCodec
{
public:
    int inits = 0;
    int decoded = 0;
    bool ilbc_init() override
    {
        ++inits;
        decoded = 0;
        return true;
    }
    // Bytes 0 and 1 hold the first sample, low byte first: 0x1234 gives 34 12 02 03 and so on.
    int32_t ilbc_encoder(const int16_t *pcm, uint8_t *frame) override
    {
        for (int i = 0; i < FRAME_BYTES; ++i)
            frame[i] = uint8_t(i);
        frame[0] = uint8_t(pcm[0] & 0xFF);
        frame[1] = uint8_t((pcm[0] >> 8) & 0xFF);
        return FRAME_BYTES;
    }
    // The samples repeat the value coded in the frame, but pcm[1] counts the frames since
    // ilbc_init(), starting at 0.
    void ilbc_decoder(const uint8_t *frame, int16_t *pcm) override
    {
        for (int i = 0; i < FRAME_SAMPLES; ++i)
            pcm[i] = int16_t(frame[0] | (frame[1] << 8));
        pcm[1] = int16_t(decoded++);
    }
};

} // namespace recdtest
