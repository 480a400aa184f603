#pragma once
#include "CIlbcBitstream.h"

#include <cstdint>

// iLBC encoder, 20 ms mode (RFC 3951): 160 samples at 8 kHz into one 38-byte frame. Keeps the
// filter and LSF history of the stream from frame to frame.
class TIlbcEncoder
{
public:
    using T = TIlbcTables;

    TIlbcEncoder() { reset(); }
    void reset();
    void encode(const int16_t *pcm, uint8_t *bytes);

private:
    // LPC analysis and LSF quantisation; the per-sub-block synthesis and weighting filters.
    void analyse_Lpc(const float *data, float *syntDenum, float *weightDenum, int *lsfIndex);
    // Scalar quantisation of the start state (57 samples of the residual at pos).
    void search_State(const float *residual, const float *syntDenum, const float *weightDenum, bool stateFirst,
                      TIlbcFrameIndices &idx);
    // Three-stage adaptive codebook search of target over mem[0..lMem) with gain quantisation.
    void search_Codebook(int *index, int *gainIndex, const float *target, const float *mem, int lMem, int len,
                         const float *weightDenum, int block);

    float m_anaMem[T::ORDER];
    float m_lsfOld[T::ORDER];
    float m_lsfDeqOld[T::ORDER];
    float m_lpcBuffer[T::LPC_LOOKBACK + T::LPC_WINDOW];
    float m_hpMem[4];
};
