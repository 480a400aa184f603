#pragma once
#include <QByteArray>

// Decodes GSM 6.10 sound of old recordings in the WAV49 layout: blocks of 65 bytes, each two
// frames holding 320 samples of 16-bit mono PCM at 8000 Hz. Keeps state across calls, so a
// recording may be fed in pieces of whole blocks.
class TGsmWav49Decoder
{
public:
    static constexpr int BLOCK_BYTES = 65;
    static constexpr int BLOCK_SAMPLES = 320;

    TGsmWav49Decoder();
    ~TGsmWav49Decoder();
    TGsmWav49Decoder(const TGsmWav49Decoder &) = delete;
    TGsmWav49Decoder &operator=(const TGsmWav49Decoder &) = delete;

    // Appends the PCM (little-endian 16-bit) of every whole block of gsm to pcm. False when the
    // decoder is not usable, a block would not decode or bytes of an incomplete block are left
    // over; the blocks before the fault are still appended.
    bool decode(const QByteArray &gsm, QByteArray &pcm);
    // Starts a new recording.
    void reset();

private:
    void *m_gsm = nullptr;
};
