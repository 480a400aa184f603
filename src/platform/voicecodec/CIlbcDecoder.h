#pragma once
#include "CIlbcBitstream.h"
#include "CIlbcEnhancer.h"

#include <cstdint>

// iLBC decoder, 20 ms mode (RFC 3951), with the enhancer on: one 38-byte frame into 160 samples
// at 8 kHz. A missing frame, or one that says it is lost or names no valid start state, is
// concealed from the frames before it.
class TIlbcDecoder
{
public:
    using T = TIlbcTables;

    TIlbcDecoder() { reset(); }
    void reset();
    // bytes may be null for a lost frame.
    void decode(const uint8_t *bytes, int16_t *pcm);

private:
    void decode_Residual(const TIlbcFrameIndices &idx, const float *syntDenum, float *decres) const;
    // Keeps the state for a later concealment (good frame) or makes the concealed residual and
    // filter (lost frame).
    void conceal(bool lost, float *residual, float *lpc, int inlag);

    TIlbcEnhancer m_enhancer;
    float m_syntMem[T::ORDER];
    float m_lsfDeqOld[T::ORDER];
    float m_oldSyntDenum[(T::ORDER + 1) * T::NSUB];
    float m_hpMem[4];
    int m_lastLag;
    // Concealment state.
    int m_prevLag;
    int m_lostCount;
    bool m_prevLost;
    bool m_prevConcealed;
    float m_prevLpc[T::ORDER + 1];
    float m_prevResidual[T::BLOCK];
    float m_per;
    uint32_t m_seed;
};
