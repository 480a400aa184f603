/*
 * Holds the signal arithmetic of the iLBC codec: short-term filters, conversions between filter
 * coefficients and line spectral frequencies, dequantisation, and reconstruction of the codebook
 * and start-state signals. all_Zero and all_Pole are the raw filters, which read history just
 * before their pointers; analysis_Filter and synthesis_Filter wrap them with a memory the caller
 * keeps between calls. codebook_Construct adds up vectors that codebook_Vector cuts from past
 * residual, and state_Construct turns quantised levels into the start state.
 */
#include "CIlbcDsp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The standard's arithmetic is single precision with double-precision library calls (cos, pow,
// sqrt on a float converted up and the answer rounded back); the helpers below keep that.

void TIlbcDsp::all_Pole(float *io, const float *a, int len)
{
    // Works in place: each output is fed back into the next ones, so the ORDER samples before io
    // must be earlier outputs.
    for (int n = 0; n < len; ++n, ++io)
        for (int k = 1; k <= T::ORDER; ++k)
            *io -= a[k] * io[-k];
}

// Reads ORDER samples before in. out must be another array, or later sums would take filtered
// values for input.
void TIlbcDsp::all_Zero(const float *in, const float *a, int len, float *out)
{
    for (int n = 0; n < len; ++n, ++in, ++out) {
        *out = a[0] * in[0];
        for (int k = 1; k <= T::ORDER; ++k)
            *out += a[k] * in[-k];
    }
}

// mem brings in the last ORDER inputs of the previous call and leaves with the newest ones; len
// may be at most BLOCK.
void TIlbcDsp::analysis_Filter(const float *in, const float *a, int len, float *out, float *mem)
{
    float buf[T::ORDER + T::BLOCK];
    std::memcpy(buf, mem, sizeof(float) * T::ORDER);
    std::memcpy(buf + T::ORDER, in, sizeof(float) * len);
    all_Zero(buf + T::ORDER, a, len, out);
    std::memcpy(mem, buf + len, sizeof(float) * T::ORDER);
}

void TIlbcDsp::synthesis_Filter(float *io, const float *a, int len, float *mem)
{
    float buf[T::ORDER + T::BLOCK];
    std::memcpy(buf, mem, sizeof(float) * T::ORDER);
    std::memcpy(buf + T::ORDER, io, sizeof(float) * len);
    all_Pole(buf + T::ORDER, a, len);
    std::memcpy(io, buf + T::ORDER, sizeof(float) * len);
    std::memcpy(mem, buf + len, sizeof(float) * T::ORDER);
}

// mem[0] and mem[1] are the last two inputs, mem[2] and mem[3] the last two outputs, newest first.
// poles[0] is not read.
void TIlbcDsp::high_Pass(const float *in, int len, float *out, float *mem, const float *zeros, const float *poles)
{
    for (int i = 0; i < len; ++i) {
        float y = zeros[0] * in[i];
        y += zeros[1] * mem[0];
        y += zeros[2] * mem[1];
        mem[1] = mem[0];
        mem[0] = in[i];
        y -= poles[1] * mem[2];
        y -= poles[2] * mem[3];
        mem[3] = mem[2];
        mem[2] = y;
        out[i] = y;
    }
}

void TIlbcDsp::lpc_ToLsf(const float *a, float *lsf)
{
    constexpr int H = T::ORDER / 2;
    float p[H], q[H];
    for (int i = 0; i < H; ++i) {
        p[i] = -1.0f * (a[i + 1] + a[T::ORDER - i]);
        q[i] = a[T::ORDER - i] - a[i + 1];
    }
    // The sum and difference polynomials with their trivial roots divided out, as cosine series.
    float pp[H], qq[H];
    pp[0] = -1.0f - p[0];
    for (int i = 1; i < H; ++i)
        pp[i] = -pp[i - 1] - p[i];
    pp[H - 1] = pp[H - 1] / 2;
    qq[0] = 1.0f - q[0];
    for (int i = 1; i < H; ++i)
        qq[i] = qq[i - 1] - q[i];
    qq[H - 1] = qq[H - 1] / 2;

    float omega = 0.0f, oldOmega = 0.0f;
    // Huge positive start values stand for the sign before the first root, so the first value at
    // or below zero counts as a crossing.
    float oldP = T::FLOAT_MAX, oldQ = T::FLOAT_MAX;
    constexpr int STEPS = 4;
    // The roots alternate between the two polynomials; each is bracketed on a coarse grid and
    // narrowed with finer steps.
    for (int root = 0; root < T::ORDER; ++root) {
        const float *c = (root & 1) ? qq : pp;
        float &old = (root & 1) ? oldQ : oldP;
        int stepIdx = 0;
        float step = T::LSF_STEPS[0];
        while (stepIdx < STEPS) {
            const float h = float(std::cos(double(omega * T::TWO_PI)));
            const float h1 = 2.0f * h + c[0];
            const float h2 = 2.0f * h * h1 - 1.0f + c[1];
            const float h3 = 2.0f * h * h2 - h1 + c[2];
            const float h4 = 2.0f * h * h3 - h2 + c[3];
            const float h5 = h * h4 - h3 + c[4];
            if (double(h5 * old) <= 0.0 || omega >= 0.5f) {
                if (stepIdx == STEPS - 1) {
                    // At the finest step the root is put at whichever end of the last step has the
                    // smaller magnitude.
                    lsf[root] = std::fabs(double(h5)) >= std::fabs(double(old)) ? omega - step : omega;
                    // The next root of this polynomial crosses the other way, so the remembered
                    // sign is flipped.
                    old = old >= 0.0f ? -T::FLOAT_MAX : T::FLOAT_MAX;
                    // Goes back to the coarse grid point of this crossing. If the other
                    // polynomial's root was passed already, its sign test fires there at once.
                    omega = oldOmega;
                    stepIdx = STEPS;
                } else {
                    if (stepIdx == 0)
                        oldOmega = omega;
                    ++stepIdx;
                    omega -= T::LSF_STEPS[stepIdx];
                    step = T::LSF_STEPS[stepIdx];
                }
            } else {
                old = h5;
                omega += step;
            }
        }
    }
    for (int i = 0; i < T::ORDER; ++i)
        lsf[i] = lsf[i] * T::TWO_PI;
}

void TIlbcDsp::lsf_ToLpc(const float *lsfIn, float *aOut)
{
    constexpr int H = T::ORDER / 2;
    float f[T::ORDER];
    for (int i = 0; i < T::ORDER; ++i)
        f[i] = lsfIn[i] * T::PI2;
    // An ill-conditioned vector is spread evenly between repaired ends.
    if (double(f[0]) <= 0.0 || double(f[T::ORDER - 1]) >= 0.5) {
        if (double(f[0]) <= 0.0)
            f[0] = 0.022f;
        if (double(f[T::ORDER - 1]) >= 0.5)
            f[T::ORDER - 1] = 0.499f;
        // With both ends repaired and ten values the step is (0.499 - 0.022) / 9 = 0.053. The
        // values between are replaced whatever they were.
        const float d = (f[T::ORDER - 1] - f[0]) / float(T::ORDER - 1);
        for (int i = 1; i < T::ORDER; ++i)
            f[i] = f[i - 1] + d;
    }
    float p[H], q[H];
    for (int i = 0; i < H; ++i) {
        p[i] = float(std::cos(double(T::TWO_PI * f[2 * i])));
        q[i] = float(std::cos(double(T::TWO_PI * f[2 * i + 1])));
    }
    // Impulse responses of the two polynomials, run through one sample of start-up first.
    float a[H + 1] = {}, a1[H] = {}, a2[H] = {};
    float b[H + 1] = {}, b1[H] = {}, b2[H] = {};
    a[0] = 0.25f;
    b[0] = 0.25f;
    auto run = [&] {
        // Five second-order sections in a row for each polynomial. a1 and a2 are a section's last
        // two inputs, so a2 must be updated before a1; b1 and b2 likewise.
        for (int i = 0; i < H; ++i) {
            a[i + 1] = a[i] - 2 * p[i] * a1[i] + a2[i];
            b[i + 1] = b[i] - 2 * q[i] * b1[i] + b2[i];
            a2[i] = a1[i];
            a1[i] = a[i];
            b2[i] = b1[i];
            b1[i] = b[i];
        }
    };
    run();
    for (int j = 0; j < T::ORDER; ++j) {
        a[0] = j == 0 ? 0.25f : 0.0f;
        b[0] = j == 0 ? -0.25f : 0.0f;
        run();
        aOut[j + 1] = 2 * (a[H] + b[H]);
    }
    aOut[0] = 1.0f;
}

// coef is the weight of lsf1: 1 gives lsf1 alone, 0 gives lsf2.
void TIlbcDsp::interpolate_Lpc(const float *lsf1, const float *lsf2, float coef, float *a)
{
    float mix[T::ORDER];
    const float inv = 1.0f - coef;
    for (int i = 0; i < T::ORDER; ++i)
        mix[i] = coef * lsf1[i] + inv * lsf2[i];
    lsf_ToLpc(mix, a);
}

void TIlbcDsp::bandwidth_Expand(const float *in, float coef, float *out)
{
    float chirp = coef;
    out[0] = in[0];
    for (int i = 1; i <= T::ORDER; ++i) {
        out[i] = chirp * in[i];
        chirp *= coef;
    }
}

void TIlbcDsp::stabilise_Lsf(float *lsf)
{
    constexpr float MIN_GAP = 0.039f; // 50 Hz
    constexpr float HALF_GAP = 0.0195f;
    constexpr float MAX_LSF = 3.14f;
    constexpr float MIN_LSF = 0.01f;
    // Pushing one pair apart can crowd its neighbour, so a second pass follows.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < T::ORDER - 1; ++k) {
            if (lsf[k + 1] - lsf[k] < MIN_GAP) {
                if (lsf[k + 1] < lsf[k]) {
                    // A swapped pair 1.00, 0.98 becomes 1.00, 1.0195; the second pass, finding the
                    // gap still too small, spreads it to 0.9805, 1.039 if the neighbours do not
                    // interfere.
                    lsf[k + 1] = lsf[k] + HALF_GAP;
                    lsf[k] = lsf[k + 1] - HALF_GAP;
                } else {
                    lsf[k] -= HALF_GAP;
                    lsf[k + 1] += HALF_GAP;
                }
            }
            if (lsf[k] < MIN_LSF)
                lsf[k] = MIN_LSF;
            if (lsf[k] > MAX_LSF)
                lsf[k] = MAX_LSF;
        }
    }
}

void TIlbcDsp::lsf_FromIndex(const int *index, float *lsf)
{
    int pos = 0, cbPos = 0;
    for (int s = 0; s < 3; ++s) {
        // The three sub-codebooks lie one after another. With 64 entries of 3 values in the first,
        // index 5 of the second starts at 192 + 15 = 207.
        for (int j = 0; j < T::LSF_DIM[s]; ++j)
            lsf[pos + j] = T::LSF_CODEBOOK[cbPos + index[s] * T::LSF_DIM[s] + j];
        pos += T::LSF_DIM[s];
        cbPos += T::LSF_SIZE[s] * T::LSF_DIM[s];
    }
}

int TIlbcDsp::scalar_Quantise(float x, const float *levels, int count)
{
    if (x <= levels[0])
        return 0;
    int i = 0;
    while (x > levels[i] && i < count - 1)
        ++i;
    return x > (levels[i] + levels[i - 1]) / 2 ? i : i - 1;
}

float TIlbcDsp::gain_Dequant(int index, float maxIn, int levels)
{
    float scale = float(std::fabs(double(maxIn)));
    if (double(scale) < 0.1)
        scale = 0.1f;
    switch (levels) {
    case 8: return scale * T::GAIN_3BIT[index];
    case 16: return scale * T::GAIN_4BIT[index];
    default: return scale * T::GAIN_5BIT[index];
    }
}

namespace {

// Codebook filter over mem, giving out[i] for memory positions from..from+count-1.
void ilbc_FilterMem(const float *mem, int lMem, int from, int count, float *out)
{
    constexpr int HALF = TIlbcTables::CB_FILTERLEN / 2;
    for (int i = 0; i < count; ++i) {
        float acc = 0.0f;
        for (int j = 0; j < TIlbcTables::CB_FILTERLEN; ++j) {
            // The window is eight samples, from three before the position to four after it; those
            // outside the memory count as zero.
            const int m = from + i + j - (HALF - 1);
            const float x = m >= 0 && m < lMem ? mem[m] : 0.0f;
            acc += x * TIlbcTables::CB_FILTER[TIlbcTables::CB_FILTERLEN - 1 - j];
        }
        out[i] = acc;
    }
}

// A vector of len whose first half period repeats: the lag k/2 joined to lag k with a short ramp.
void ilbc_AugmentedVector(float *vec, const float *mem, int lMem, int k, int len)
{
    // For k 40 and len 40, 15 samples come from lag 20, five blend over to lag 40, and the last 20
    // go on at lag 40.
    const int high = k / 2, low = high - 5;
    std::memcpy(vec, mem + lMem - k / 2, sizeof(float) * low);
    float alfa = 0.0f;
    for (int j = low; j < high; ++j) {
        vec[j] = (1.0f - alfa) * mem[lMem - k / 2 + j] + alfa * mem[lMem - k + j];
        alfa += 0.2f;
    }
    std::memcpy(vec + high, mem + lMem - k + high, sizeof(float) * (len - high));
}

} // namespace

void TIlbcDsp::codebook_Vector(float *vec, const float *mem, int index, int lMem, int len)
{
    // With 147 samples of memory and len 40, indices 0..107 are plain pieces, 108..127 augmented,
    // 128..235 filtered pieces and 236..255 filtered augmented. The index folding of the bitstream
    // rests on the borders 108 and 236.
    const int plain = lMem - len + 1;
    const int baseSize = len == T::SUBL ? plain + len / 2 : plain;
    if (index < plain) {
        std::memcpy(vec, mem + lMem - index - len, sizeof(float) * len);
    } else if (index < baseSize) {
        ilbc_AugmentedVector(vec, mem, lMem, 2 * (index - plain) + len, len);
    } else if (index - baseSize < plain) {
        ilbc_FilterMem(mem, lMem, lMem - (index - baseSize + len), len, vec);
    } else {
        // The augmented vectors of the filtered section.
        const int k = 2 * (index - baseSize - plain) + len;
        // Only the last k samples are filtered, as the augmented vector reads nothing older than
        // lag k.
        float filtered[T::CB_MEML] = {};
        ilbc_FilterMem(mem, lMem, lMem - k, k, filtered + lMem - k);
        ilbc_AugmentedVector(vec, filtered, lMem, k, len);
    }
}

void TIlbcDsp::codebook_Construct(float *out, const int *index, const int *gainIndex, const float *mem, int lMem,
                                  int len)
{
    float gain[T::CB_STAGES];
    // Each later gain is coded relative to the size of the one before, so they must be restored in
    // this order. 32, 16 and 8 levels match the 5, 4 and 3 gain bits of the payload.
    gain[0] = gain_Dequant(gainIndex[0], 1.0f, 32);
    gain[1] = gain_Dequant(gainIndex[1], float(std::fabs(double(gain[0]))), 16);
    gain[2] = gain_Dequant(gainIndex[2], float(std::fabs(double(gain[1]))), 8);
    float vec[T::SUBL];
    codebook_Vector(vec, mem, index[0], lMem, len);
    for (int j = 0; j < len; ++j)
        out[j] = gain[0] * vec[j];
    for (int s = 1; s < T::CB_STAGES; ++s) {
        codebook_Vector(vec, mem, index[s], lMem, len);
        for (int j = 0; j < len; ++j)
            out[j] += gain[s] * vec[j];
    }
}

void TIlbcDsp::state_Construct(int scaleIndex, const int *stateIndex, const float *syntDenum, float *out)
{
    constexpr int LEN = T::STATE_SHORT;
    const float maxVal = float(std::pow(10.0, double(T::STATE_SCALES[scaleIndex]))) / 4.5f;
    float numerator[T::ORDER + 1];
    for (int k = 0; k < T::ORDER; ++k)
        numerator[k] = syntDenum[T::ORDER - k];
    numerator[T::ORDER] = syntDenum[0];
    // Time-reversed, filtered through the all-pass made of A(z) and its mirror, reversed back.
    float in[T::ORDER + 2 * LEN] = {}, filt[T::ORDER + 2 * LEN] = {};
    for (int k = 0; k < LEN; ++k)
        in[T::ORDER + k] = maxVal * T::STATE_LEVELS[stateIndex[LEN - 1 - k]];
    all_Zero(in + T::ORDER, numerator, 2 * LEN, filt + T::ORDER);
    all_Pole(filt + T::ORDER, syntDenum, 2 * LEN);
    const float *f = filt + T::ORDER;
    // The second half holds the filter's ringing after the levels end; adding it over the first
    // makes the filtering circular. With 57 samples out[0] is f[56] + f[113].
    for (int k = 0; k < LEN; ++k)
        out[k] = f[LEN - 1 - k] + f[2 * LEN - 1 - k];
}
