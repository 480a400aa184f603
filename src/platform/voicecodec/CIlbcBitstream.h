#pragma once
#include "CIlbcTables.h"

#include <cstdint>

// The quantisation indices of one 20 ms iLBC frame.
struct TIlbcFrameIndices
{
    int lsf[3] = {};
    int start = 0;      // 1..3: the start state lies in sub-blocks start and start + 1
    int stateFirst = 0; // 1 when the scalar-coded part is at the beginning of those 80 samples
    int scale = 0;      // quantised log10 of the start state's largest amplitude
    int state[TIlbcTables::STATE_SHORT] = {};
    int extraCb[TIlbcTables::CB_STAGES] = {}; // codebook of the rest of the start state
    int extraGain[TIlbcTables::CB_STAGES] = {};
    int cb[TIlbcTables::NASUB * TIlbcTables::CB_STAGES] = {}; // the other sub-blocks, stage by stage
    int gain[TIlbcTables::NASUB * TIlbcTables::CB_STAGES] = {};
};

// The 38-byte payload: the indices split into three classes of bit sensitivity, each class
// written field by field with its bits most significant first, and a last bit that is 0 in a good
// frame.
class TIlbcBitstream
{
public:
    static constexpr int BYTES = 38;

    static void pack(const TIlbcFrameIndices &idx, uint8_t *bytes);
    // False when the frame says it is lost or names no valid start state.
    static bool unpack(const uint8_t *bytes, TIlbcFrameIndices &idx);
};
