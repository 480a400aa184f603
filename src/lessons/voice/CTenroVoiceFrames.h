#pragma once

#include <QByteArray>

class IVoiceCodec;

// Lecture voice as back-to-back coded frames: 20 ms of 16-bit PCM (320 bytes) in 38 bytes.
class TTenroVoiceFrames
{
public:
    TTenroVoiceFrames() = delete;
    static constexpr int PCM_FrameBytes = 320;

    // Codes frmct frames of pcm; outtotal gets the sum of the coder's answers. Empty, without a
    // call to the coder, for a count below 1; frames missing from pcm are not coded.
    static QByteArray ilbc_EncodeFrames(IVoiceCodec &codec, const QByteArray &pcm, int frmct, int &outtotal);
    // Decodes the whole frames among the first btct bytes of data into little-endian PCM;
    // pcmbtct gets the PCM byte count. Empty, without a call to the coder, below one frame.
    static QByteArray ilbc_DecodeFrames(IVoiceCodec &codec, const QByteArray &data, qsizetype btct, qsizetype &pcmbtct);
};
