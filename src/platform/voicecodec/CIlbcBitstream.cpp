/*
 * Converts between a frame's indices and its 38-byte payload. pack and unpack both walk the fields
 * through ilbc_EachField three times, once per sensitivity class, so the field order and the bit
 * tables are the same in both directions. The last two codebook stages of the first sub-block are
 * folded before writing and unfolded after reading.
 */
#include "CIlbcBitstream.h"

#include <cstring>

namespace {

// Bits of a field in each of the three classes (the most significant part goes first).
struct TIlbcBits
{
    int c[3];
};

constexpr TIlbcBits ILBC_LSF_BITS[3] = {{6, 0, 0}, {7, 0, 0}, {7, 0, 0}};
constexpr TIlbcBits ILBC_START_BITS = {2, 0, 0};
constexpr TIlbcBits ILBC_FIRST_BITS = {1, 0, 0};
constexpr TIlbcBits ILBC_SCALE_BITS = {6, 0, 0};
constexpr TIlbcBits ILBC_STATE_BITS = {0, 1, 2};
constexpr TIlbcBits ILBC_EXTRA_CB_BITS[3] = {{6, 0, 1}, {0, 0, 7}, {0, 0, 7}};
constexpr TIlbcBits ILBC_EXTRA_GAIN_BITS[3] = {{2, 0, 3}, {1, 1, 2}, {0, 0, 3}};
constexpr TIlbcBits ILBC_CB_BITS[2][3] = {{{7, 0, 1}, {0, 0, 7}, {0, 0, 7}}, {{0, 0, 8}, {0, 0, 8}, {0, 0, 8}}};
constexpr TIlbcBits ILBC_GAIN_BITS[2][3] = {{{1, 2, 2}, {1, 1, 2}, {0, 0, 3}}, {{1, 1, 3}, {0, 2, 2}, {0, 0, 3}}};

// Calls f(value, bits) for every field in the order of the payload.
template <class Indices, class F> void ilbc_EachField(Indices &x, F &&f)
{
    for (int k = 0; k < 3; ++k)
        f(x.lsf[k], ILBC_LSF_BITS[k]);
    f(x.start, ILBC_START_BITS);
    f(x.stateFirst, ILBC_FIRST_BITS);
    f(x.scale, ILBC_SCALE_BITS);
    for (auto &v : x.state)
        f(v, ILBC_STATE_BITS);
    for (int k = 0; k < 3; ++k)
        f(x.extraCb[k], ILBC_EXTRA_CB_BITS[k]);
    for (int k = 0; k < 3; ++k)
        f(x.extraGain[k], ILBC_EXTRA_GAIN_BITS[k]);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            f(x.cb[i * 3 + k], ILBC_CB_BITS[i][k]);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            f(x.gain[i * 3 + k], ILBC_GAIN_BITS[i][k]);
}

// The later stages of the first sub-block search a narrow range, coded in 7 bits by folding
// two index ranges together.
int ilbc_FoldIndex(int i)
{
    // Moves 108..171 to 44..107 and 236..255 to 108..127, so 120 is sent as 56 and 240 as 112. An
    // index already in 44..107 would unfold to a different one, so callers of pack must not use it
    // for these stages.
    if (i >= 108 && i < 172)
        return i - 64;
    if (i >= 236)
        return i - 128;
    return i;
}

int ilbc_UnfoldIndex(int i)
{
    if (i >= 44 && i < 108)
        return i + 64;
    if (i >= 108 && i < 128)
        return i + 128;
    return i;
}

} // namespace

void TIlbcBitstream::pack(const TIlbcFrameIndices &in, uint8_t *bytes)
{
    TIlbcFrameIndices idx = in;
    for (int k = 1; k < TIlbcTables::CB_STAGES; ++k)
        idx.cb[k] = ilbc_FoldIndex(idx.cb[k]);
    std::memset(bytes, 0, BYTES);
    int bit = 0;
    auto put = [&](int value, int n) {
        for (int b = n - 1; b >= 0; --b, ++bit)
            if ((value >> b) & 1)
                bytes[bit >> 3] |= uint8_t(0x80 >> (bit & 7));
    };
    for (int c = 0; c < 3; ++c)
        ilbc_EachField(idx, [&](int v, const TIlbcBits &bits) {
            // Shifts off the bits that later classes carry. A 7-bit value split {6, 0, 1} gives
            // its upper six bits in class 0 and its lowest in class 2.
            const int later = c == 0 ? bits.c[1] + bits.c[2] : c == 1 ? bits.c[2] : 0;
            put(v >> later, bits.c[c]);
        });
    // The last bit stays 0: a 1 there marks a lost frame.
}

bool TIlbcBitstream::unpack(const uint8_t *bytes, TIlbcFrameIndices &idx)
{
    idx = TIlbcFrameIndices{};
    int bit = 0;
    auto get = [&](int n) {
        int v = 0;
        for (int b = 0; b < n; ++b, ++bit)
            v = (v << 1) | ((bytes[bit >> 3] >> (7 - (bit & 7))) & 1);
        return v;
    };
    // Each pass appends its class's bits below those already read, which rebuilds the value; a
    // field with no bits in the class is unchanged.
    for (int c = 0; c < 3; ++c)
        ilbc_EachField(idx, [&](int &v, const TIlbcBits &bits) { v = (v << bits.c[c]) | get(bits.c[c]); });
    const int lastBit = get(1);
    for (int k = 1; k < TIlbcTables::CB_STAGES; ++k)
        idx.cb[k] = ilbc_UnfoldIndex(idx.cb[k]);
    // Two bits can also spell start 0, which names no sub-block pair.
    return lastBit == 0 && idx.start >= 1 && idx.start <= 3;
}
