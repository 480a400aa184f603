/*
 * Smooths decoded speech by blending each block with similar segments a pitch period apart.
 * enhance appends the frame to a history buffer, estimates the pitch of its blocks at half rate
 * and, after a loss, first blends the concealed samples into the new frame. For each of two output
 * blocks ilbc_PitchSequence then collects the matching segments and ilbc_Smooth mixes them within
 * a limit on the change. The output lags the input because segments after the block are needed
 * too. Buffer and periods persist between calls, so frames must arrive in order.
 */
#include "CIlbcEnhancer.h"

#include <cmath>
#include <cstring>

namespace {

using T = TIlbcTables;
// A block plus ENH_FL samples on either side, so that correlating it with a filter of
// ILBC_FILTERLEN taps yields exactly ENH_BLOCKL outputs.
constexpr int ILBC_VECTL = T::ENH_BLOCKL + 2 * T::ENH_FL;
constexpr int ILBC_CORRDIM = 2 * T::ENH_SLOP + 1;
constexpr int ILBC_FILTERLEN = 2 * T::ENH_FL + 1;

// Expects n to be at least 1; the lowest index wins when two entries are equally near.
int ilbc_Nearest(const float *array, float value, int n)
{
    float crit = array[0] - value;
    float best = crit * crit;
    int index = 0;
    for (int i = 1; i < n; ++i) {
        crit = array[i] - value;
        crit = crit * crit;
        if (crit < best) {
            best = crit;
            index = i;
        }
    }
    return index;
}

// corr[i] = sum seq1[i + j] * seq2[j] for every full overlap.
void ilbc_Correlate(float *corr, const float *seq1, int dim1, const float *seq2, int dim2)
{
    for (int i = 0; i <= dim1 - dim2; ++i) {
        corr[i] = 0.0f;
        for (int j = 0; j < dim2; ++j)
            corr[i] += seq1[i + j] * seq2[j];
    }
}

// Four-times upsampling of seq[0..dim), zeros outside.
void ilbc_Upsample(float *out, const float *seq, int dim)
{
    int hfl = T::ENH_FL, flen = ILBC_FILTERLEN;
    const float *poly[T::ENH_UPS];
    // A sequence shorter than the filter uses only its middle taps, with the row pointers moved to
    // keep them centred. With 7 taps and dim = 5, h2 is 2, the pointers move by one and 5 taps
    // remain.
    if (flen > dim) {
        const int h2 = dim / 2;
        for (int j = 0; j < T::ENH_UPS; ++j)
            poly[j] = T::POLYPHASE.data() + j * flen + hfl - h2;
        hfl = h2;
        flen = 2 * hfl + 1;
    } else {
        for (int j = 0; j < T::ENH_UPS; ++j)
            poly[j] = T::POLYPHASE.data() + j * flen;
    }
    float *pu = out;
    // The three loops cover the start, where later taps would reach before seq, the full overlaps,
    // and the end, where the first q taps would reach past it.
    for (int i = hfl; i < flen; ++i)
        for (int j = 0; j < T::ENH_UPS; ++j, ++pu) {
            *pu = 0.0f;
            for (int k = 0; k <= i; ++k)
                *pu += seq[i - k] * poly[j][k];
        }
    for (int i = flen; i < dim; ++i)
        for (int j = 0; j < T::ENH_UPS; ++j, ++pu) {
            *pu = 0.0f;
            for (int k = 0; k < flen; ++k)
                *pu += seq[i - k] * poly[j][k];
        }
    for (int q = 1; q <= hfl; ++q)
        for (int j = 0; j < T::ENH_UPS; ++j, ++pu) {
            *pu = 0.0f;
            for (int k = 0; k < flen - q; ++k)
                *pu += seq[dim - 1 - k] * poly[j][q + k];
        }
}

// The segment near estPos that best matches the centre block, found at quarter-sample resolution;
// writes it to seg and its position to *updPos.
void ilbc_Refine(float *seg, float *updPos, const float *idata, int idatal, int centerStart, float estPos)
{
    // With a slop of 2, an estimate of 100 becomes 99 and candidates 97..101 are tried. If the
    // middle one wins, tloc is 8 and the reported position is 97 + 8 / 4 + 1 = 100 again.
    const int rounded = int(double(estPos) - 0.5);
    int sStart = rounded - T::ENH_SLOP;
    if (sStart < 0)
        sStart = 0;
    int sEnd = rounded + T::ENH_SLOP;
    // Keeps the last candidate block inside the buffer, which may leave fewer correlation values
    // than ILBC_CORRDIM.
    if (sEnd + T::ENH_BLOCKL >= idatal)
        sEnd = idatal - T::ENH_BLOCKL - 1;
    const int corrdim = sEnd - sStart + 1;
    // One spare zero: the upsampler may look one past an even-length correlation.
    float corr[ILBC_CORRDIM + 1] = {};
    ilbc_Correlate(corr, idata + sStart, corrdim + T::ENH_BLOCKL - 1, idata + centerStart, T::ENH_BLOCKL);
    float ups[(ILBC_CORRDIM + 1) * T::ENH_UPS];
    ilbc_Upsample(ups, corr, corrdim);
    int tloc = 0;
    float maxv = ups[0];
    for (int i = 1; i < T::ENH_UPS * corrdim; ++i)
        if (ups[i] > maxv) {
            tloc = i;
            maxv = ups[i];
        }
    *updPos = float(sStart) + float(tloc) / float(T::ENH_UPS) + 1.0f;
    // Rounds the quarter-sample position up to a whole sample and lets the filter row make up the
    // difference. For tloc = 9, tloc2 is 3 and fraction is 3, so row 3 moves the segment back by
    // three quarters.
    int tloc2 = tloc / T::ENH_UPS;
    if (tloc > tloc2 * T::ENH_UPS)
        ++tloc2;
    const int st = sStart + tloc2 - T::ENH_FL;
    float vect[ILBC_VECTL] = {};
    for (int i = 0; i < ILBC_VECTL; ++i)
        if (st + i >= 0 && st + i < idatal)
            vect[i] = idata[st + i];
    const int fraction = tloc2 * T::ENH_UPS - tloc;
    ilbc_Correlate(seg, vect, ILBC_VECTL, T::POLYPHASE.data() + ILBC_FILTERLEN * fraction, ILBC_FILTERLEN);
}

// The pitch-synchronous sequence: the centre block with hl blocks one pitch period apart on
// either side.
void ilbc_PitchSequence(float *sseq, const float *idata, int idatal, int centerStart, const float *period,
                        const float *plocs, int periodl, int hl)
{
    float blockPos[2 * T::ENH_HL + 1];
    int lagBlock[2 * T::ENH_HL + 1];
    const int centerEnd = centerStart + T::ENH_BLOCKL - 1;
    lagBlock[hl] = ilbc_Nearest(plocs, 0.5f * float(centerStart + centerEnd), periodl);
    blockPos[hl] = float(centerStart);
    std::memcpy(sseq + T::ENH_BLOCKL * hl, idata + centerStart, sizeof(float) * T::ENH_BLOCKL);
    // Walks back from the centre block. ilbc_Refine overwrites blockPos[q], so each step starts
    // from the matched position, not the estimate. A segment that would begin too close to the
    // buffer's start is replaced by zeros.
    for (int q = hl - 1; q >= 0; --q) {
        blockPos[q] = blockPos[q + 1] - period[lagBlock[q + 1]];
        lagBlock[q] = ilbc_Nearest(plocs, blockPos[q] + float(T::ENH_BLOCKL / 2) - period[lagBlock[q + 1]], periodl);
        if (blockPos[q] - float(T::ENH_OVERHANG) >= 0.0f)
            ilbc_Refine(sseq + q * T::ENH_BLOCKL, blockPos + q, idata, idatal, centerStart, blockPos[q]);
        else
            std::memset(sseq + q * T::ENH_BLOCKL, 0, sizeof(float) * T::ENH_BLOCKL);
    }
    // Subtracting the period from each location lets the current block's middle be compared
    // directly, so the search picks the period that applies one cycle later, where the next block
    // will lie.
    float plocs2[T::ENH_NBLOCKS_TOT];
    for (int i = 0; i < periodl; ++i)
        plocs2[i] = plocs[i] - period[i];
    for (int q = hl + 1; q <= 2 * hl; ++q) {
        lagBlock[q] = ilbc_Nearest(plocs2, blockPos[q - 1] + float(T::ENH_BLOCKL / 2), periodl);
        blockPos[q] = blockPos[q - 1] + period[lagBlock[q]];
        if (blockPos[q] + float(T::ENH_BLOCKL) + float(T::ENH_OVERHANG) < float(idatal))
            ilbc_Refine(sseq + T::ENH_BLOCKL * q, blockPos + q, idata, idatal, centerStart, blockPos[q]);
        else
            std::memset(sseq + q * T::ENH_BLOCKL, 0, sizeof(float) * T::ENH_BLOCKL);
    }
}

// Moves the centre block towards the weighted mean of its neighbours, within an energy bound.
void ilbc_Smooth(float *odata, const float *sseq, int hl, float alpha0)
{
    float wt[2 * T::ENH_HL + 1];
    // Raised-cosine weights that grow towards the centre; with hl = 3 they are about 0.15, 0.5 and
    // 0.85 on each side. The centre gets zero because it is mixed in separately.
    for (int i = 1; i <= 2 * hl + 1; ++i)
        wt[i - 1] = 0.5f * (1 - float(std::cos(double(2 * T::PI * float(i) / float(2 * hl + 2)))));
    wt[hl] = 0.0f;
    float surround[T::ENH_BLOCKL];
    for (int i = 0; i < T::ENH_BLOCKL; ++i)
        surround[i] = sseq[i] * wt[0];
    for (int k = 1; k <= 2 * hl; ++k) {
        if (k == hl)
            continue;
        const float *ps = sseq + k * T::ENH_BLOCKL;
        for (int i = 0; i < T::ENH_BLOCKL; ++i)
            surround[i] += ps[i] * wt[k];
    }
    const float *cur = sseq + hl * T::ENH_BLOCKL;
    float w00 = 0.0f, w10 = 0.0f, w11 = 0.0f;
    for (int i = 0; i < T::ENH_BLOCKL; ++i) {
        w00 += cur[i] * cur[i];
        w11 += surround[i] * surround[i];
        w10 += surround[i] * cur[i];
    }
    // The floor avoids a division by zero when all the surrounding segments are silent.
    if (std::fabs(double(w11)) < 1.0)
        w11 = 1.0f;
    // Scales the neighbours' mean to the energy of the current block. The result is used as it is
    // if it differs from that block by no more than alpha0 of its energy.
    const float c = float(std::sqrt(double(w00 / w11)));
    float errs = 0.0f;
    for (int i = 0; i < T::ENH_BLOCKL; ++i) {
        odata[i] = c * surround[i];
        const float err = cur[i] - odata[i];
        errs += err * err;
    }
    if (errs > alpha0 * w00) {
        if (w00 < 1)
            w00 = 1;
        const float denom = (w11 * w00 - w10 * w10) / (w00 * w00);
        float a = 0.0f, b = 1.0f;
        // Nearly identical cycles need no smoothing.
        if (double(denom) > 0.0001) {
            // a and b are solved so that the difference from cur has energy alpha0 * w00 while the
            // output keeps the energy w00. For alpha0 = 0.05 the root is taken of 0.049375 /
            // denom, and b is 0.975 - a * w10 / w00.
            a = float(std::sqrt(double((alpha0 - alpha0 * alpha0 / 4) / denom)));
            b = -alpha0 / 2 - a * w10 / w00;
            b = b + 1;
        }
        for (int i = 0; i < T::ENH_BLOCKL; ++i)
            odata[i] = a * surround[i] + b * cur[i];
    }
}

// The target's own energy is left out, so results are comparable only for the same target. A
// correlation that is not positive scores 0, which also avoids dividing by a silent regressor's
// energy.
float ilbc_CorrCoef(const float *target, const float *regressor, int n)
{
    float f1 = 0.0f, f2 = 0.0f;
    for (int i = 0; i < n; ++i) {
        f1 += target[i] * regressor[i];
        f2 += regressor[i] * regressor[i];
    }
    return double(f1) > 0.0 ? f1 * f1 / f2 : 0.0f;
}

// Low-pass and decimation by two (with a delay of three samples) for the pitch estimate.
int ilbc_Downsample(const float *in, int len, const float *state, float *out)
{
    constexpr int ORDER = 7, DELAY = 3, FACTOR = 2;
    const float *coef = T::DOWNSAMPLE_FILTER.data();
    int n = 0;
    // Starting at DELAY cancels the filter's delay, so output n lines up with input 2n. The first
    // outputs reach before in: at i = 3 the last three taps read state[5], state[4] and state[3],
    // with state[5] being the sample just before in[0].
    for (int i = DELAY; i < len; i += FACTOR) {
        float o = 0.0f;
        const int stop = i < ORDER ? i + 1 : ORDER;
        int j = 0;
        for (; j < stop; ++j)
            o += coef[j] * in[i - j];
        for (int s = ORDER - 2; j < ORDER; ++j, --s)
            o += coef[j] * state[s];
        out[n++] = o;
    }
    // Supplies the output whose centre is still inside the input but whose first taps lie beyond
    // it; those are treated as zero.
    for (int i = len + FACTOR; i < len + DELAY; i += FACTOR) {
        float o = 0.0f;
        for (int j = 0; j < ORDER - (i - len); ++j)
            o += coef[i - len + j] * in[len - 1 - j];
        out[n++] = o;
    }
    return n;
}

} // namespace

// Every period needs a usable value from the start, as the first frames already step through the
// buffer by the stored periods.
void TIlbcEnhancer::reset()
{
    std::memset(m_buf, 0, sizeof m_buf);
    for (float &p : m_period)
        p = 40.0f;
}

int TIlbcEnhancer::enhance(const float *in, float *out, bool afterLoss)
{
    constexpr int BLOCK = T::BLOCK;
    constexpr int PLC_BLOCKL = 40;
    constexpr int OFFSET = 1; // a 20 ms frame is two blocks of 80 with a half block left over
    std::memmove(m_buf, m_buf + BLOCK, sizeof(float) * (T::ENH_BUFL - BLOCK));
    std::memcpy(m_buf + T::ENH_BUFL - BLOCK, in, sizeof(float) * BLOCK);
    // Moves the periods along by two blocks, in step with the 160 samples moved out of the buffer.
    std::memmove(m_period, m_period + 3 - OFFSET, sizeof(float) * (T::ENH_NBLOCKS_TOT - 3 + OFFSET));

    // Pitch of the new blocks, estimated at half rate.
    constexpr int IN_LEN = T::ENH_NBLOCKS * T::ENH_BLOCKL + 120;
    float state[6];
    // The six samples directly before the decimator's input, which serve as its filter history.
    std::memcpy(state, m_buf + (T::ENH_NBLOCKS_EXTRA + OFFSET) * T::ENH_BLOCKL - 126, sizeof state);
    float down[IN_LEN / 2];
    ilbc_Downsample(m_buf + (T::ENH_NBLOCKS_EXTRA + OFFSET) * T::ENH_BLOCKL - 120, IN_LEN - OFFSET * T::ENH_BLOCKL,
                    state, down);
    int lag = 0;
    for (int b = 0; b < T::ENH_NBLOCKS - OFFSET; ++b) {
        // The first 60 half-rate samples are history, so lags up to 59 stay inside down. Lags
        // 10..59 correspond to periods of 20 to 118 samples at the full rate.
        const float *t = down + 60 + b * T::ENH_BLOCKL / 2;
        lag = 10;
        float maxcc = ilbc_CorrCoef(t, t - lag, T::ENH_BLOCKL / 2);
        for (int l = 11; l < 60; ++l) {
            const float cc = ilbc_CorrCoef(t, t - l, T::ENH_BLOCKL / 2);
            if (cc > maxcc) {
                maxcc = cc;
                lag = l;
            }
        }
        m_period[b + T::ENH_NBLOCKS_EXTRA + OFFSET] = float(lag) * 2;
    }

    if (afterLoss) {
        // Blend the concealed tail with a prediction backwards from this frame's first period.
        const int inlag = int(m_period[T::ENH_NBLOCKS_EXTRA + OFFSET]);
        // Refines the half-rate estimate to a single sample by also trying its two neighbours. It
        // looks forwards within the new frame, since what precedes the frame was concealed.
        lag = inlag - 1;
        float maxcc = ilbc_CorrCoef(in, in + lag, PLC_BLOCKL);
        for (int l = inlag; l <= inlag + 1; ++l) {
            const float cc = ilbc_CorrCoef(in, in + l, PLC_BLOCKL);
            if (cc > maxcc) {
                maxcc = cc;
                lag = l;
            }
        }
        m_period[T::ENH_NBLOCKS_EXTRA + OFFSET - 1] = float(lag);
        float pred[PLC_BLOCKL];
        float *p1 = pred + PLC_BLOCKL - 1;
        const float *ip = in + lag - 1;
        // Fills pred from its end with samples one period later. For lag = 25, 25 come from the
        // new frame and the remaining 15 from the concealed tail, which again lies one period
        // later.
        for (int s = lag > PLC_BLOCKL ? PLC_BLOCKL : lag; s > 0; --s)
            *p1-- = *ip--;
        float *tail = m_buf + T::ENH_BUFL - 1 - BLOCK;
        const float *p2 = tail;
        for (int s = PLC_BLOCKL - 1 - lag; s >= 0; --s)
            *p1-- = *p2--;
        float e2 = 0.0f, e1 = 0.0f;
        for (int i = 0; i < PLC_BLOCKL; ++i) {
            e2 += tail[-i] * tail[-i];
            e1 += pred[i] * pred[i];
        }
        e1 = float(std::sqrt(double(e1 / float(PLC_BLOCKL))));
        e2 = float(std::sqrt(double(e2 / float(PLC_BLOCKL))));
        // Limits the prediction to twice the tail's RMS level, easing off over its last ten
        // samples towards the new frame. With e2 = 100 and e1 = 400 the factor is 0.5 for the
        // first 30 samples and rises to 0.95 at the last.
        if (e1 > 2.0f * e2 && double(e1) > 0.0) {
            for (int i = 0; i < PLC_BLOCKL - 10; ++i)
                pred[i] *= 2.0f * e2 / e1;
            for (int i = PLC_BLOCKL - 10; i < PLC_BLOCKL; ++i)
                pred[i] *= float(i - PLC_BLOCKL + 10) * (1.0f - 2.0f * e2 / e1) / float(10) + 2.0f * e2 / e1;
        }
        // Crossfades backwards from the frame boundary: the sample next to the new frame is 1/41
        // concealed signal, and the one 40 samples earlier 40/41.
        for (int i = 0; i < PLC_BLOCKL; ++i) {
            const float w = float(i + 1) / float(PLC_BLOCKL + 1);
            tail[-i] *= w;
            tail[-i] += (1.0f - w) * pred[PLC_BLOCKL - 1 - i];
        }
    }

    float sseq[(2 * T::ENH_HL + 1) * T::ENH_BLOCKL];
    for (int b = 0; b < 2; ++b) {
        // The centre blocks start at samples 440 and 520 of the buffer. The first begins at the
        // tail blended above, which is why that repair has to come before this loop.
        ilbc_PitchSequence(sseq, m_buf, T::ENH_BUFL, (5 + b) * T::ENH_BLOCKL + 40, m_period, T::ENH_PLOCS.data(),
                           T::ENH_NBLOCKS_TOT, T::ENH_HL);
        ilbc_Smooth(out + b * T::ENH_BLOCKL, sseq, T::ENH_HL, T::ENH_ALPHA);
    }
    return lag * 2;
}
