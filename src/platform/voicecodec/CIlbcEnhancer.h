#pragma once
#include "CIlbcTables.h"

// The decoder's pitch enhancer: smooths each 80-sample block of the residual towards its
// pitch-synchronous neighbours from the past and the (one block) future. Its output is one
// sub-block (40 samples) behind its input.
class TIlbcEnhancer
{
public:
    using T = TIlbcTables;

    TIlbcEnhancer() { reset(); }
    void reset();
    // Takes a frame of residual and gives the enhanced frame 40 samples back. afterLoss: the
    // previous frame was concealed, so its tail is blended with a backward prediction from this
    // one. Answers the pitch lag for the concealment of a following lost frame.
    int enhance(const float *in, float *out, bool afterLoss);

private:
    float m_buf[T::ENH_BUFL];
    float m_period[T::ENH_NBLOCKS_TOT];
};
