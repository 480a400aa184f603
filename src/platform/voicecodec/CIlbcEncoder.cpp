/*
 * Codes one frame of 160 PCM samples as quantiser indices while rebuilding the decoder's signal
 * alongside. The input is high-passed, analyse_Lpc derives the filters, and the resulting residual
 * is split into a scalar-coded start state and codebook-coded remainder. Every codebook search
 * takes its memory from samples rebuilt out of indices already chosen, so the steps in encode have
 * to stay in coding order. Filter, window and LSF history lives in the members between calls;
 * frames of one stream must therefore be encoded in sequence, and reset starts a new stream.
 */
#include "CIlbcEncoder.h"

#include "CIlbcDsp.h"

#include <cmath>
#include <cstring>

namespace {

using T = TIlbcTables;
// Length of one filter, leading coefficient included; the per-sub-block filter arrays are stepped
// by this amount.
constexpr int ILBC_LP = T::ORDER + 1;

// The gain quantiser: nearest level of the table scaled by the previous stage's gain.
float ilbc_GainQuant(float in, float maxIn, int levels, int *index)
{
    // The floor of 0.1 keeps the scaled levels from all collapsing to zero when the previous gain
    // was zero: a maxIn of 0 gives a scale of 0.1.
    float scale = maxIn;
    if (double(scale) < 0.1)
        scale = 0.1f;
    // Only 8 and 16 are tested and anything else selects the 5-bit table, so levels has to be 8,
    // 16 or 32.
    const float *cb = levels == 8 ? T::GAIN_3BIT.data() : levels == 16 ? T::GAIN_4BIT.data() : T::GAIN_5BIT.data();
    float best = 10000000.0f;
    int bestIdx = 0;
    for (int i = 0; i < levels; ++i) {
        const float m = (in - scale * cb[i]) * (in - scale * cb[i]);
        if (m < best) {
            bestIdx = i;
            best = m;
        }
    }
    *index = bestIdx;
    return scale * cb[bestIdx];
}

// Measure of a candidate vector; in the first stage only positive correlations count.
inline float ilbc_Measure(int stage, float crossDot, float invEnergy)
{
    // This value equals the initial measure in TIlbcBest, and offer compares strictly, so a
    // rejected candidate cannot win. Later stages square the correlation and so accept either
    // sign, which allows negative gains there.
    if (stage == 0 && !(double(crossDot) > 0.0))
        return -10000000.0f;
    return crossDot * crossDot * invEnergy;
}

inline float ilbc_InvEnergy(float e)
{
    // Energies updated by adding and subtracting squares can round to zero or just below.
    // Returning 0 then gives the candidate a zero measure and a zero gain instead of a division by
    // zero.
    return double(e) > 0.0 ? 1.0f / (e + T::EPS) : 0.0f;
}

// Running winner of one search stage, fed by all the sections of the codebook. If no candidate is
// accepted it stays at index 0 with gain 0, which later steps can use like any other result.
struct TIlbcBest
{
    float measure = -10000000.0f;
    float gain = 0.0f;
    int index = 0;

    void offer(int stage, float crossDot, float invEnergy, int idx)
    {
        const float m = ilbc_Measure(stage, crossDot, invEnergy);
        const float g = crossDot * invEnergy;
        // The strict comparison keeps the earliest candidate on a tie, so the order of the offer
        // calls decides between equals. A vector whose ideal gain reaches CB_MAXGAIN is passed
        // over even if its measure is the best so far.
        if (m > measure && std::fabs(double(g)) < double(T::CB_MAXGAIN)) {
            index = idx;
            measure = m;
            gain = g;
        }
    }
};

// Searches the augmented vectors low..high (lags shorter than a sub-block, repeated) that end at
// buffer; their energies go to energy[startIndex + i - 20].
void ilbc_SearchAugmented(int low, int high, int stage, int startIndex, const float *target, const float *buffer,
                          TIlbcBest &best, float *energy, float *invEnergy)
{
    // Holds the energy of the part that is copied unchanged, buffer[-lag..-5]. For low = 20 this
    // loop sums buffer[-19..-5], and the first pass below adds buffer[-20], giving the 16 samples
    // that lag 20 needs; each further lag adds just one more.
    float nrj = 0.0f;
    const float *pp = buffer - low + 1;
    for (int j = 0; j < low - 5; ++j, ++pp)
        nrj += (*pp) * (*pp);
    const float *ppe = buffer - low;
    for (int icount = low; icount <= high; ++icount) {
        const int idx = startIndex + icount - 20;
        const int ilow = icount - 4;
        nrj = nrj + (*ppe) * (*ppe);
        --ppe;
        energy[idx] = nrj;
        float crossDot = 0.0f;
        pp = buffer - icount;
        for (int j = 0; j < ilow; ++j)
            crossDot += target[j] * pp[j];
        // The last four samples of the first period fade from the buffer's end into the samples
        // that precede the lag, with weights 0.2, 0.4, 0.6 and 0.8. This smooths the joint before
        // the period repeats. It reads back to buffer[-lag-4], so that much memory must exist.
        float alfa = 0.2f;
        const float *ppo = buffer - 4;
        const float *ppi = buffer - icount - 4;
        for (int j = ilow; j < icount; ++j, ++ppo, ++ppi) {
            const float w = (1.0f - alfa) * (*ppo) + alfa * (*ppi);
            energy[idx] += w * w;
            crossDot += target[j] * w;
            alfa += 0.2f;
        }
        // Fills the vector up to SUBL by starting the period again. One repetition is enough
        // because lags are at least half a sub-block.
        pp = buffer - icount;
        for (int j = icount; j < T::SUBL; ++j, ++pp) {
            energy[idx] += (*pp) * (*pp);
            crossDot += target[j] * (*pp);
        }
        invEnergy[idx] = ilbc_InvEnergy(energy[idx]);
        best.offer(stage, crossDot, invEnergy[idx], idx);
    }
}

// The augmented vector of the given lag ending at buffer, as the decoder builds it.
void ilbc_AugmentedVec(int index, const float *buffer, float *vec)
{
    // Five samples are blended here but four in ilbc_SearchAugmented. The results agree because
    // alfa starts at 0, so the first blended sample is simply the copied one. Index must lie in
    // 20..39: below 20 the final copy would read past buffer.
    const int ilow = index - 5;
    std::memcpy(vec, buffer - index, sizeof(float) * index);
    float alfa = 0.0f;
    const float *ppo = buffer - 5;
    const float *ppi = buffer - index - 5;
    for (int j = ilow; j < index; ++j, ++ppo, ++ppi) {
        vec[j] = (1.0f - alfa) * (*ppo) + alfa * (*ppi);
        alfa += 0.2f;
    }
    std::memcpy(vec + index, buffer - index, sizeof(float) * (T::SUBL - index));
}

inline float ilbc_Dot(const float *a, const float *b, int n)
{
    float s = 0.0f;
    for (int j = 0; j < n; ++j)
        s += a[j] * b[j];
    return s;
}

} // namespace

// The LSF histories start at the mean vector rather than zero because analyse_Lpc interpolates the
// first frame's filters from them; the other members start as silence.
void TIlbcEncoder::reset()
{
    std::memset(m_anaMem, 0, sizeof m_anaMem);
    std::memcpy(m_lsfOld, T::LSF_MEAN.data(), sizeof m_lsfOld);
    std::memcpy(m_lsfDeqOld, T::LSF_MEAN.data(), sizeof m_lsfDeqOld);
    std::memset(m_lpcBuffer, 0, sizeof m_lpcBuffer);
    std::memset(m_hpMem, 0, sizeof m_hpMem);
}

// Works on a sliding buffer whose end receives the new block, so the window also covers samples
// from earlier frames. It must run exactly once per frame, since it shifts that buffer and
// replaces both LSF histories.
void TIlbcEncoder::analyse_Lpc(const float *data, float *syntDenum, float *weightDenum, int *lsfIndex)
{
    constexpr int KEEP = T::LPC_LOOKBACK + T::LPC_WINDOW - T::BLOCK;
    std::memcpy(m_lpcBuffer + KEEP, data, sizeof(float) * T::BLOCK);
    float windowed[T::LPC_WINDOW];
    for (int i = 0; i < T::LPC_WINDOW; ++i)
        windowed[i] = T::LPC_ASYM_WINDOW[i] * m_lpcBuffer[T::LPC_LOOKBACK + i];
    float r[ILBC_LP];
    for (int lag = 0; lag <= T::ORDER; ++lag) {
        float sum = 0.0f;
        for (int n = 0; n < T::LPC_WINDOW - lag; ++n)
            sum += windowed[n] * windowed[n + lag];
        r[lag] = sum * T::LPC_LAG_WINDOW[lag];
    }
    // Levinson-Durbin.
    float a[ILBC_LP] = {1.0f};
    // For a frame of near silence the recursion is skipped, which avoids dividing by r[0], and a
    // stays 1, 0, 0..., a filter that passes its input unchanged.
    if (r[0] >= T::EPS) {
        float k = -r[1] / r[0];
        a[1] = k;
        float alpha = r[0] + r[1] * k;
        // Each pass raises the predictor order by one; alpha is the remaining prediction error,
        // which the next reflection coefficient k is divided by.
        for (int m = 1; m < T::ORDER; ++m) {
            float sum = r[m + 1];
            for (int i = 0; i < m; ++i)
                sum += a[i + 1] * r[m - i];
            k = -sum / alpha;
            alpha += k * sum;
            // Updates the coefficients in place as mirrored pairs, so the old a[i + 1] must be
            // used before s overwrites it. For odd m the middle pair is a single element, for
            // example a[1] with m = 1, and both assignments store the same value.
            for (int i = 0; i < (m + 1) >> 1; ++i) {
                const float s = a[i + 1] + k * a[m - i];
                a[m - i] += k * a[i + 1];
                a[i + 1] = s;
            }
            a[m + 1] = k;
        }
    }
    // The source offset works out to BLOCK, so this drops the oldest block and leaves KEEP samples
    // in front of the place where the next one is written.
    std::memmove(m_lpcBuffer, m_lpcBuffer + T::LPC_LOOKBACK + T::LPC_WINDOW - KEEP, sizeof(float) * KEEP);
    float expanded[ILBC_LP];
    TIlbcDsp::bandwidth_Expand(a, T::CHIRP_SYNT, expanded);
    float lsf[T::ORDER];
    TIlbcDsp::lpc_ToLsf(expanded, lsf);

    // Split vector quantisation.
    float lsfDeq[T::ORDER];
    // pos walks through the LSF vector and cbPos through the codebooks, which are stored one after
    // another in a single table. Each split is searched independently, and the first entry wins a
    // tie.
    int pos = 0, cbPos = 0;
    for (int s = 0; s < 3; ++s) {
        const int dim = T::LSF_DIM[s];
        const float *cb = T::LSF_CODEBOOK.data() + cbPos;
        float bestDist = T::FLOAT_MAX;
        int best = 0;
        for (int j = 0; j < T::LSF_SIZE[s]; ++j) {
            float d = lsf[pos] - cb[j * dim];
            d *= d;
            for (int i = 1; i < dim; ++i) {
                const float t = lsf[pos + i] - cb[j * dim + i];
                d += t * t;
            }
            if (d < bestDist) {
                bestDist = d;
                best = j;
            }
        }
        lsfIndex[s] = best;
        std::memcpy(lsfDeq + pos, cb + best * dim, sizeof(float) * dim);
        pos += dim;
        cbPos += dim * T::LSF_SIZE[s];
    }
    // The splits are chosen separately, so neighbouring values across a boundary can end up too
    // close or out of order. This has to happen before the vector is interpolated or kept as
    // history.
    TIlbcDsp::stabilise_Lsf(lsfDeq);

    // The synthesis filters interpolate the quantised LSFs, the weighting filters the exact ones.
    for (int i = 0; i < T::NSUB; ++i) {
        float lp[ILBC_LP];
        // The synthesis filters use only values that can be recovered from the transmitted
        // indices, whereas the weighting filters steer the searches alone and can use the more
        // exact LSFs.
        TIlbcDsp::interpolate_Lpc(m_lsfDeqOld, lsfDeq, T::LSF_WEIGHTS_20MS[i], syntDenum + i * ILBC_LP);
        TIlbcDsp::interpolate_Lpc(m_lsfOld, lsf, T::LSF_WEIGHTS_20MS[i], lp);
        TIlbcDsp::bandwidth_Expand(lp, T::CHIRP_WEIGHT, weightDenum + i * ILBC_LP);
    }
    // Saved only after the loop, because every sub-block still interpolates from the previous
    // frame's vectors.
    std::memcpy(m_lsfOld, lsf, sizeof m_lsfOld);
    std::memcpy(m_lsfDeqOld, lsfDeq, sizeof m_lsfDeqOld);
}

// Quantises LEN residual samples to a logarithmic scale index and one 3-bit level index per
// sample. syntDenum is the filter of the first sub-block of the pair, while weightDenum must be
// followed by the next sub-block's filter, which is reached at border.
void TIlbcEncoder::search_State(const float *residual, const float *syntDenum, const float *weightDenum,
                                bool stateFirst, TIlbcFrameIndices &idx)
{
    constexpr int LEN = T::STATE_SHORT;
    float numerator[ILBC_LP];
    // The synthesis coefficients in reverse order. Together with the 1/A(z) step below they form
    // an all-pass filter, which changes the phases but not the magnitude spectrum.
    for (int k = 0; k < T::ORDER; ++k)
        numerator[k] = syntDenum[T::ORDER - k];
    numerator[T::ORDER] = syntDenum[0];
    float inBuf[T::ORDER + 2 * LEN] = {}, outBuf[T::ORDER + 2 * LEN] = {};
    std::memcpy(inBuf + T::ORDER, residual, sizeof(float) * LEN);
    float *f = outBuf + T::ORDER;
    TIlbcDsp::all_Zero(inBuf + T::ORDER, numerator, 2 * LEN, f);
    TIlbcDsp::all_Pole(f, syntDenum, 2 * LEN);
    // The input was padded with LEN zeros, and the response in that second half is folded back on
    // the first, which makes the filtering circular.
    for (int k = 0; k < LEN; ++k)
        f[k] += f[k + LEN];

    float maxVal = f[0];
    for (int k = 1; k < LEN; ++k)
        if (f[k] * f[k] > maxVal * maxVal)
            maxVal = f[k];
    // The peak is coded as a base-10 logarithm. The floor of 10 keeps the logarithm at 1 or above,
    // so a silent state cannot yield log10(0).
    maxVal = float(std::fabs(double(maxVal)));
    if (double(maxVal) < 10.0)
        maxVal = 10.0f;
    maxVal = float(std::log10(double(maxVal)));
    idx.scale = TIlbcDsp::scalar_Quantise(maxVal, T::STATE_SCALES.data(), 64);
    // Scaling uses the quantised peak, not the measured one. With a quantised logarithm of 3, qmax
    // is 1000 and the samples are multiplied by 0.0045, which brings the peak near 4.5.
    const float qmax = float(std::pow(10.0, double(T::STATE_SCALES[idx.scale])));
    const float scal = 4.5f / qmax;
    for (int k = 0; k < LEN; ++k)
        f[k] *= scal;

    // Noise-shaped scalar quantisation: the target and the quantised samples both pass through
    // the weighting filter of the sub-block they lie in.
    float synt[T::ORDER + LEN] = {};
    float *so = synt + T::ORDER;
    // Number of state samples that lie in the first sub-block. With 57 samples and sub-blocks of
    // 40, a state at the front of the pair has 40 there and one at the back has 17.
    const int border = stateFirst ? T::SUBL : LEN - T::SUBL;
    TIlbcDsp::all_Pole(f, weightDenum, border);
    for (int n = 0; n < LEN; ++n) {
        if (n == border) {
            weightDenum += ILBC_LP;
            TIlbcDsp::all_Pole(f + n, weightDenum, LEN - n);
        }
        // Filtering a zero gives the part of the output already fixed by earlier quantised
        // samples. Only the difference from the target is quantised; the chosen level is then
        // filtered in the same place, so its error feeds into the following samples.
        so[n] = 0.0f;
        TIlbcDsp::all_Pole(so + n, weightDenum, 1);
        const float toQ = f[n] - so[n];
        const int q = TIlbcDsp::scalar_Quantise(toQ, T::STATE_LEVELS.data(), 8);
        idx.state[n] = q;
        so[n] = T::STATE_LEVELS[q];
        TIlbcDsp::all_Pole(so + n, weightDenum, 1);
    }
}

// Runs CB_STAGES passes, each matching what the earlier ones left of the target. Indices below
// baseSize address the weighted memory and those from baseSize on its filtered copy; when len is
// SUBL, the last 20 of each half are the augmented lags 20..39. A memory of 147 with len 40 gives
// 108 plain plus 20 augmented, so baseSize is 128, the most the energy arrays hold.
void TIlbcEncoder::search_Codebook(int *index, int *gainIndex, const float *intarget, const float *mem, int lMem,
                                   int len, const float *weightDenum, int block)
{
    const bool sub = len == T::SUBL;
    const int baseSize = lMem - len + 1 + (sub ? len / 2 : 0);

    // The memory and the target in the weighted domain, filtered from a zero state.
    float buf[T::ORDER + T::CB_MEML + T::SUBL] = {};
    std::memcpy(buf + T::ORDER, mem, sizeof(float) * lMem);
    std::memcpy(buf + T::ORDER + lMem, intarget, sizeof(float) * len);
    // Memory and target are filtered in one run, so the target begins with the filter state left
    // by the end of the memory.
    TIlbcDsp::all_Pole(buf + T::ORDER, weightDenum, lMem + len);
    const float *wmem = buf + T::ORDER;
    float target[T::SUBL];
    std::memcpy(target, wmem + lMem, sizeof(float) * len);
    const float tene = ilbc_Dot(target, target, len);

    // The second codebook section: the weighted memory through the codebook filter.
    float cbvec[T::CB_MEML];
    {
        constexpr int HALF = T::CB_FILTERLEN / 2;
        // Each output combines eight inputs if CB_FILTERLEN is 8, from wmem[k - 3] to wmem[k + 4],
        // with zeros beyond either end of the memory.
        for (int k = 0; k < lMem; ++k) {
            float acc = 0.0f;
            for (int j = 0; j < T::CB_FILTERLEN; ++j) {
                const int m = k + j - (HALF - 1);
                acc += (m >= 0 && m < lMem ? wmem[m] : 0.0f) * T::CB_FILTER[T::CB_FILTERLEN - 1 - j];
            }
            cbvec[k] = acc;
        }
    }

    float energy[2 * 128], invEnergy[2 * 128];
    float gains[T::CB_STAGES];
    float cvec[T::SUBL] = {};
    for (int stage = 0; stage < T::CB_STAGES; ++stage) {
        const int range = T::SEARCH_RANGE[block][stage];
        TIlbcBest best;

        // Section one: the plain lags, with energies updated recursively.
        if (stage == 0) {
            // Moving to the next lag adds one sample at the front and drops one at the back, so
            // each energy follows from the one before. They are computed in stage 0 only, since
            // just the target changes later; a later stage's range must therefore not exceed the
            // first one's.
            energy[0] = ilbc_Dot(wmem + lMem - len, wmem + lMem - len, len);
            invEnergy[0] = ilbc_InvEnergy(energy[0]);
            const float *ppi = wmem + lMem - len - 1;
            const float *ppo = wmem + lMem - 1;
            for (int i = 1; i < range; ++i, --ppi, --ppo) {
                energy[i] = energy[i - 1] + (*ppi) * (*ppi) - (*ppo) * (*ppo);
                invEnergy[i] = ilbc_InvEnergy(energy[i]);
            }
        }
        for (int i = 0; i < range; ++i)
            best.offer(stage, ilbc_Dot(target, wmem + lMem - len - i, len), invEnergy[i], i);
        if (sub)
            ilbc_SearchAugmented(20, 39, stage, baseSize - len / 2, target, wmem + lMem, best, energy, invEnergy);

        // Section two only around the best index of section one.
        int sInd, eInd, sIndAug = 0, eIndAug = 0;
        const int baseIndex = best.index;
        // The window holds CB_RESRANGE candidates around the winner, with eInd exclusive. Plain
        // index 0 is lag 40, so going below it continues into the augmented lags 39, 38 and so on.
        // With a window of 34 and winner 5, sInd is -12: lags 28..39 and plain indices 0..21 are
        // searched. The further branches shift the window back inside range, or start from an
        // augmented winner and spill over into the plain indices. sIndAug = 0 means no augmented
        // search.
        sInd = baseIndex - T::CB_RESRANGE / 2;
        eInd = sInd + T::CB_RESRANGE;
        if (sub) {
            if (sInd < 0) {
                sIndAug = 40 + sInd;
                eIndAug = 39;
                sInd = 0;
            } else if (baseIndex < baseSize - 20) {
                if (eInd > range) {
                    sInd -= eInd - range;
                    eInd = range;
                }
            } else if (sInd < baseSize - 20) {
                sIndAug = 20;
                sInd = 0;
                eInd = 0;
                eIndAug = 19 + T::CB_RESRANGE;
                if (eIndAug > 39) {
                    eInd = eIndAug - 39;
                    eIndAug = 39;
                }
            } else {
                sIndAug = 20 + sInd - (baseSize - 20);
                eIndAug = 39;
                sInd = 0;
                eInd = T::CB_RESRANGE - (eIndAug - sIndAug + 1);
            }
        } else {
            if (sInd < 0) {
                eInd -= sInd;
                sInd = 0;
            }
            if (eInd > range) {
                sInd -= eInd - range;
                eInd = range;
            }
        }
        // counter is the lag offset inside the filtered memory, while i, raised by baseSize, is
        // the codebook index reported for it.
        int counter = sInd;
        sInd += baseSize;
        eInd += baseSize;
        // Energies are prepared for the whole range, not just this window, because later stages
        // may centre their window elsewhere.
        if (stage == 0) {
            float *ppe = energy + baseSize;
            *ppe = ilbc_Dot(cbvec + lMem - len, cbvec + lMem - len, len);
            const float *ppi = cbvec + lMem - 1 - len;
            const float *ppo = cbvec + lMem - 1;
            for (int j = 0; j < range - 1; ++j, --ppi, --ppo, ++ppe)
                ppe[1] = *ppe + (*ppi) * (*ppi) - (*ppo) * (*ppo);
        }
        for (int i = sInd; i < eInd; ++i, ++counter) {
            const float crossDot = ilbc_Dot(target, cbvec + lMem - counter - len, len);
            invEnergy[i] = ilbc_InvEnergy(energy[i]);
            best.offer(stage, crossDot, invEnergy[i], i);
        }
        if (sub && sIndAug != 0)
            ilbc_SearchAugmented(sIndAug, eIndAug, stage, 2 * baseSize - 20, target, cbvec + lMem, best, energy,
                                 invEnergy);

        index[stage] = best.index;
        float gain = best.gain;
        if (stage == 0) {
            if (double(gain) < 0.0)
                gain = 0.0f;
            if (gain > T::CB_MAXGAIN)
                gain = T::CB_MAXGAIN;
            // The first gain is quantised on an absolute scale. Later ones use levels relative to
            // the magnitude of the quantised gain before them, so an error in one stage carries
            // into the next.
            gain = ilbc_GainQuant(gain, 1.0f, 32, &gainIndex[0]);
        } else {
            gain = ilbc_GainQuant(gain, float(std::fabs(double(gains[stage - 1]))), stage == 1 ? 16 : 8,
                                  &gainIndex[stage]);
        }

        // Take the chosen vector out of the target.
        const int ix = index[stage];
        float aug[T::SUBL];
        const float *pp;
        // Undoes the index layout to find the winning vector again. An augmented index is turned
        // back into its lag: with baseSize 128, index 108 gives lag 20 and index 236 gives lag 20
        // in the filtered memory.
        if (!sub) {
            pp = ix < baseSize ? wmem + lMem - len - ix : cbvec + lMem - len - ix + baseSize;
        } else if (ix < baseSize) {
            if (ix < baseSize - 20) {
                pp = wmem + lMem - len - ix;
            } else {
                ilbc_AugmentedVec(ix - baseSize + 40, wmem + lMem, aug);
                pp = aug;
            }
        } else if (ix - baseSize < baseSize - 20) {
            pp = cbvec + lMem - len - ix + baseSize;
        } else {
            ilbc_AugmentedVec(ix - 2 * baseSize + 40, cbvec + lMem, aug);
            pp = aug;
        }
        // The next stage searches for what remains of the target, while cvec collects the sum
        // needed for the final energy check.
        for (int j = 0; j < len; ++j) {
            cvec[j] += gain * pp[j];
            target[j] -= gain * pp[j];
        }
        gains[stage] = gain;
    }

    // A larger first gain when the summed vector is weaker than the target.
    const float cene = ilbc_Dot(cvec, cvec, len);
    int j = gainIndex[0];
    for (int i = gainIndex[0]; i < 32; ++i) {
        const float ftmp = cene * T::GAIN_5BIT[i] * T::GAIN_5BIT[i];
        if (ftmp < tene * gains[0] * gains[0] && double(T::GAIN_5BIT[j]) < 2.0 * double(gains[0]))
            j = i;
    }
    gainIndex[0] = j;
}

void TIlbcEncoder::encode(const int16_t *pcm, uint8_t *bytes)
{
    float block[T::BLOCK], data[T::BLOCK];
    for (int k = 0; k < T::BLOCK; ++k)
        block[k] = float(pcm[k]);
    TIlbcDsp::high_Pass(block, T::BLOCK, data, m_hpMem, T::HP_IN_ZEROS.data(), T::HP_IN_POLES.data());

    TIlbcFrameIndices idx;
    float syntDenum[T::NSUB * ILBC_LP], weightDenum[T::NSUB * ILBC_LP];
    analyse_Lpc(data, syntDenum, weightDenum, idx.lsf);

    float residual[T::BLOCK];
    // m_anaMem runs on through the sub-blocks and into the next frame, so the filter changes at
    // each boundary without its input history being reset.
    for (int n = 0; n < T::NSUB; ++n)
        TIlbcDsp::analysis_Filter(data + n * T::SUBL, syntDenum + n * ILBC_LP, T::SUBL, residual + n * T::SUBL,
                                  m_anaMem);

    // The start state goes to the pair of sub-blocks with the most (edge-weighted) energy.
    {
        float fEn[T::NSUB] = {}, bEn[T::NSUB] = {};
        constexpr float RAMP[5] = {1.0f / 6.0f, 2.0f / 6.0f, 3.0f / 6.0f, 4.0f / 6.0f, 5.0f / 6.0f};
        constexpr float PAIR_WEIGHT[4] = {0.8f, 0.9f, 1.0f, 0.9f};
        // fEn[n] fades in over the first five samples and bEn[n] fades out over the last five, so
        // energy at the outer edges of a pair counts less. PAIR_WEIGHT favours the middle pair.
        for (int n = 0; n < T::NSUB; ++n) {
            const float *pp = residual + n * T::SUBL;
            for (int l = 0; l < T::SUBL; ++l) {
                const float x = pp[l];
                if (n < T::NSUB - 1)
                    fEn[n] += l < 5 ? RAMP[l] * x * x : x * x;
                if (n > 0)
                    bEn[n] += l >= T::SUBL - 5 ? RAMP[T::SUBL - l - 1] * x * x : x * x;
            }
        }
        // idx.start is the second sub-block of the pair, 1 to 3, and the earlier pair wins a tie.
        float maxEn = (fEn[0] + bEn[1]) * PAIR_WEIGHT[1];
        idx.start = 1;
        for (int n = 2; n < T::NSUB; ++n) {
            const float en = (fEn[n - 1] + bEn[n]) * PAIR_WEIGHT[n];
            if (en > maxEn) {
                maxEn = en;
                idx.start = n;
            }
        }
    }
    const int start = idx.start;
    constexpr int SHORT = T::STATE_SHORT;
    // Samples of the pair that the scalar-coded part leaves over: 80 - 57 = 23.
    constexpr int DIFF = T::STATE_LEN - SHORT;
    float en1 = 0.0f, en2 = 0.0f;
    for (int i = 0; i < SHORT; ++i) {
        const float a = residual[(start - 1) * T::SUBL + i], b = residual[(start - 1) * T::SUBL + DIFF + i];
        en1 += a * a;
        en2 += b * b;
    }
    const bool stateFirst = en1 > en2;
    idx.stateFirst = stateFirst ? 1 : 0;
    const int startPos = (start - 1) * T::SUBL + (stateFirst ? 0 : DIFF);

    const float *sd = syntDenum + (start - 1) * ILBC_LP;
    search_State(residual + startPos, sd, weightDenum + (start - 1) * ILBC_LP, stateFirst, idx);
    float decres[T::BLOCK];
    // Rebuilds the state from its indices; all the codebook memories below grow out of decres.
    TIlbcDsp::state_Construct(idx.scale, idx.state, sd, decres + startPos);

    // The rest of the 80 samples from an adaptive codebook over the scalar-coded part, forwards
    // when it lies at the end, otherwise backwards in time.
    float mem[T::CB_MEML];
    float rev[T::BLOCK], revDec[T::BLOCK];
    if (stateFirst) {
        std::memset(mem, 0, sizeof(float) * (T::CB_MEML - SHORT));
        std::memcpy(mem + T::CB_MEML - SHORT, decres + startPos, sizeof(float) * SHORT);
        search_Codebook(idx.extraCb, idx.extraGain, residual + startPos + SHORT, mem + T::CB_MEML - T::ST_MEML,
                        T::ST_MEML, DIFF, weightDenum + start * ILBC_LP, 0);
        TIlbcDsp::codebook_Construct(decres + startPos + SHORT, idx.extraCb, idx.extraGain,
                                     mem + T::CB_MEML - T::ST_MEML, T::ST_MEML, DIFF);
    } else {
        // Time is reversed so that the samples next to the coded part come first. With start = 1
        // the coded part begins at sample 23, rev[0] is sample 22 and rev[22] is sample 0. The
        // memory is mirrored to match, with decres[startPos] as its most recent entry.
        for (int k = 0; k < DIFF; ++k)
            rev[k] = residual[(start + 1) * T::SUBL - 1 - (k + SHORT)];
        std::memset(mem, 0, sizeof mem);
        for (int k = 0; k < SHORT; ++k)
            mem[T::CB_MEML - 1 - k] = decres[startPos + k];
        search_Codebook(idx.extraCb, idx.extraGain, rev, mem + T::CB_MEML - T::ST_MEML, T::ST_MEML, DIFF,
                        weightDenum + (start - 1) * ILBC_LP, 0);
        TIlbcDsp::codebook_Construct(revDec, idx.extraCb, idx.extraGain, mem + T::CB_MEML - T::ST_MEML, T::ST_MEML,
                                     DIFF);
        for (int k = 0; k < DIFF; ++k)
            decres[startPos - 1 - k] = revDec[k];
    }

    // Sub-blocks after the start state, then those before it in reverse time.
    int sub = 0;
    // Forward and backward sub-blocks always add up to NSUB - 2, since the pair itself is already
    // coded. sub counts across both loops and selects the index slots and, as sub + 1, the row of
    // search ranges.
    const int nFor = T::NSUB - start - 1;
    if (nFor > 0) {
        std::memset(mem, 0, sizeof(float) * (T::CB_MEML - T::STATE_LEN));
        std::memcpy(mem + T::CB_MEML - T::STATE_LEN, decres + (start - 1) * T::SUBL, sizeof(float) * T::STATE_LEN);
        for (int s = 0; s < nFor; ++s, ++sub) {
            float *out = decres + (start + 1 + s) * T::SUBL;
            search_Codebook(idx.cb + sub * 3, idx.gain + sub * 3, residual + (start + 1 + s) * T::SUBL, mem, T::CB_MEML,
                            T::SUBL, weightDenum + (start + 1 + s) * ILBC_LP, sub + 1);
            TIlbcDsp::codebook_Construct(out, idx.cb + sub * 3, idx.gain + sub * 3, mem, T::CB_MEML, T::SUBL);
            // The memory slides by one sub-block and takes in the decoded result, so the next
            // search can refer to it.
            std::memmove(mem, mem + T::SUBL, sizeof(float) * (T::CB_MEML - T::SUBL));
            std::memcpy(mem + T::CB_MEML - T::SUBL, out, sizeof(float) * T::SUBL);
        }
    }
    const int nBack = start - 1;
    if (nBack > 0) {
        for (int n = 0; n < nBack; ++n)
            for (int k = 0; k < T::SUBL; ++k) {
                rev[n * T::SUBL + k] = residual[(start - 1) * T::SUBL - 1 - n * T::SUBL - k];
                revDec[n * T::SUBL + k] = decres[(start - 1) * T::SUBL - 1 - n * T::SUBL - k];
            }
        // Everything from the pair to the end of the frame is decoded by now: 120 samples for
        // start = 2 and 80 for start = 3 with sub-blocks of 40.
        int got = T::SUBL * (T::NSUB + 1 - start);
        if (got > T::CB_MEML)
            got = T::CB_MEML;
        std::memset(mem, 0, sizeof mem);
        for (int k = 0; k < got; ++k)
            mem[T::CB_MEML - 1 - k] = decres[(start - 1) * T::SUBL + k];
        for (int s = 0; s < nBack; ++s, ++sub) {
            float *out = revDec + s * T::SUBL;
            // Goes outwards from the pair, so the weighting filters are taken in descending order:
            // for start = 3, sub-block 1 and then 0.
            search_Codebook(idx.cb + sub * 3, idx.gain + sub * 3, rev + s * T::SUBL, mem, T::CB_MEML, T::SUBL,
                            weightDenum + (start - 2 - s) * ILBC_LP, sub + 1);
            TIlbcDsp::codebook_Construct(out, idx.cb + sub * 3, idx.gain + sub * 3, mem, T::CB_MEML, T::SUBL);
            std::memmove(mem, mem + T::SUBL, sizeof(float) * (T::CB_MEML - T::SUBL));
            std::memcpy(mem + T::CB_MEML - T::SUBL, out, sizeof(float) * T::SUBL);
        }
    }
    TIlbcBitstream::pack(idx, bytes);
}
