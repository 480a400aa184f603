// iLBC frames from the network: whatever the bytes, the decoder gives 160 samples of each, lost
// frames between them are concealed, and the same bytes taken as samples encode.
#include "CIlbcVoiceCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte says which of the next eight frames are lost.
    const uint8_t lost = data[0];
    ++data;
    --size;
    TIlbcVoiceCodec codec;
    codec.ilbc_init();
    int16_t pcm[IVoiceCodec::FRAME_SAMPLES];
    int f = 0;
    for (size_t at = 0; at + IVoiceCodec::FRAME_BYTES <= size; at += IVoiceCodec::FRAME_BYTES, ++f)
        codec.ilbc_decoder((lost >> (f % 8)) & 1 ? nullptr : data + at, pcm);
    codec.ilbc_decoder(nullptr, pcm);

    uint8_t frame[IVoiceCodec::FRAME_BYTES];
    for (size_t at = 0; at + sizeof pcm <= size; at += sizeof pcm) {
        std::memcpy(pcm, data + at, sizeof pcm);
        codec.ilbc_encoder(pcm, frame);
        codec.ilbc_decoder(frame, pcm);
    }
    return 0;
}
