/*
 * Rebuilds speech from iLBC frames in two steps: an excitation residual is obtained, then filtered
 * into sound. For a good frame the residual comes from the decoded indices, for a bad one conceal
 * extrapolates it from the previous residual. Both then take the same way through the enhancer,
 * the synthesis filter, the high-pass filter and the clipping to 16 bits. Filter memories,
 * spectral values and pitch lag carry over between calls, so frames must be decoded in order and
 * reset called before another stream.
 */
#include "CIlbcDecoder.h"

#include "CIlbcDsp.h"

#include <cmath>
#include <cstring>

namespace {

using T = TIlbcTables;
constexpr int ILBC_DLP = T::ORDER + 1;

// Pitch prediction of the end of buf from lag samples earlier: squared correlation over energy,
// the gain, and the normalised correlation.
void ilbc_PitchCorr(const float *buf, int lag, int len, int range, float &cc, float &per)
{
    // Shortens the window so that the lagged read does not begin before buf: with len 160, lag 120
    // and range 60 it becomes 40.
    if (len - range - lag < 0)
        range = len - lag;
    float f1 = 0.0f, f2 = 0.0f, f3 = 0.0f;
    for (int i = 0; i < range; ++i) {
        const float x = buf[len - range + i], y = buf[len - range + i - lag];
        f1 += x * y;
        f2 += y * y;
        f3 += x * x;
    }
    if (double(f2) > 0.0) {
        cc = f1 * f1 / f2;
        const float den = float(std::sqrt(double(f2))) * float(std::sqrt(double(f3)));
        per = double(den) > 0.0 ? float(std::fabs(double(f1))) / den : 0.0f;
    } else {
        cc = 0.0f;
        per = 0.0f;
    }
}

} // namespace

void TIlbcDecoder::reset()
{
    m_enhancer.reset();
    std::memset(m_syntMem, 0, sizeof m_syntMem);
    std::memcpy(m_lsfDeqOld, T::LSF_MEAN.data(), sizeof m_lsfDeqOld);
    std::memset(m_oldSyntDenum, 0, sizeof m_oldSyntDenum);
    // A leading 1 and zeros make filters that pass the signal unchanged, for the first sub-block
    // after a reset.
    for (int i = 0; i < T::NSUB; ++i)
        m_oldSyntDenum[i * ILBC_DLP] = 1.0f;
    std::memset(m_hpMem, 0, sizeof m_hpMem);
    m_lastLag = 20;
    m_prevLag = 120;
    m_lostCount = 0;
    m_prevLost = false;
    m_prevConcealed = false;
    m_prevLpc[0] = 1.0f;
    std::memset(m_prevLpc + 1, 0, sizeof(float) * T::ORDER);
    std::memset(m_prevResidual, 0, sizeof m_prevResidual);
    m_per = 0.0f;
    m_seed = 777;
}

void TIlbcDecoder::decode_Residual(const TIlbcFrameIndices &idx, const float *syntDenum, float *decres) const
{
    constexpr int SHORT = T::STATE_SHORT;
    constexpr int DIFF = T::STATE_LEN - SHORT;
    const int start = idx.start;
    // The scalar-coded part fills 57 of the state's 80 samples, so with start 2 it begins at 40,
    // or at 63 when it comes last.
    const int startPos = (start - 1) * T::SUBL + (idx.stateFirst ? 0 : DIFF);
    TIlbcDsp::state_Construct(idx.scale, idx.state, syntDenum + (start - 1) * ILBC_DLP, decres + startPos);

    float mem[T::CB_MEML] = {};
    float revDec[T::BLOCK];
    if (idx.stateFirst) {
        std::memcpy(mem + T::CB_MEML - SHORT, decres + startPos, sizeof(float) * SHORT);
        TIlbcDsp::codebook_Construct(decres + startPos + SHORT, idx.extraCb, idx.extraGain,
                                     mem + T::CB_MEML - T::ST_MEML, T::ST_MEML, DIFF);
    } else {
        // The samples still to be found lie before the coded part, so time is mirrored: the memory
        // ends with the earliest coded sample and the codebook predicts backwards from there.
        for (int k = 0; k < SHORT; ++k)
            mem[T::CB_MEML - 1 - k] = decres[startPos + k];
        TIlbcDsp::codebook_Construct(revDec, idx.extraCb, idx.extraGain, mem + T::CB_MEML - T::ST_MEML, T::ST_MEML,
                                     DIFF);
        for (int k = 0; k < DIFF; ++k)
            decres[startPos - 1 - k] = revDec[k];
    }

    // Runs on through both loops, because the indices list the forward sub-blocks first and then
    // the backward ones.
    int sub = 0;
    // Together nFor and nBack make 2: start 1 gives 2 and 0, start 2 gives 1 and 1, start 3 gives
    // 0 and 2.
    const int nFor = T::NSUB - start - 1;
    if (nFor > 0) {
        std::memset(mem, 0, sizeof(float) * (T::CB_MEML - T::STATE_LEN));
        std::memcpy(mem + T::CB_MEML - T::STATE_LEN, decres + (start - 1) * T::SUBL, sizeof(float) * T::STATE_LEN);
        for (int s = 0; s < nFor; ++s, ++sub) {
            float *out = decres + (start + 1 + s) * T::SUBL;
            TIlbcDsp::codebook_Construct(out, idx.cb + sub * 3, idx.gain + sub * 3, mem, T::CB_MEML, T::SUBL);
            std::memmove(mem, mem + T::SUBL, sizeof(float) * (T::CB_MEML - T::SUBL));
            std::memcpy(mem + T::CB_MEML - T::SUBL, out, sizeof(float) * T::SUBL);
        }
    }
    const int nBack = start - 1;
    if (nBack > 0) {
        // Everything from the start state to the end of the frame is decoded by now: 120 samples
        // for start 2, 80 for start 3.
        int got = T::SUBL * (T::NSUB + 1 - start);
        if (got > T::CB_MEML)
            got = T::CB_MEML;
        std::memset(mem, 0, sizeof mem);
        for (int k = 0; k < got; ++k)
            mem[T::CB_MEML - 1 - k] = decres[(start - 1) * T::SUBL + k];
        for (int s = 0; s < nBack; ++s, ++sub) {
            float *out = revDec + s * T::SUBL;
            TIlbcDsp::codebook_Construct(out, idx.cb + sub * 3, idx.gain + sub * 3, mem, T::CB_MEML, T::SUBL);
            std::memmove(mem, mem + T::SUBL, sizeof(float) * (T::CB_MEML - T::SUBL));
            std::memcpy(mem + T::CB_MEML - T::SUBL, out, sizeof(float) * T::SUBL);
        }
        for (int i = 0; i < T::SUBL * nBack; ++i)
            decres[T::SUBL * nBack - i - 1] = revDec[i];
    }
}

void TIlbcDecoder::conceal(bool lost, float *residual, float *lpc, int inlag)
{
    if (!lost) {
        m_lostCount = 0;
        m_prevLost = false;
        std::memcpy(m_prevLpc, lpc, sizeof m_prevLpc);
        std::memcpy(m_prevResidual, residual, sizeof m_prevResidual);
        return;
    }
    ++m_lostCount;
    int lag;
    float maxPer;
    if (!m_prevLost) {
        // The best pitch period near the enhancer's last estimate.
        lag = inlag - 3;
        float maxcc, cc, per;
        ilbc_PitchCorr(m_prevResidual, lag, T::BLOCK, 60, maxcc, maxPer);
        for (int i = inlag - 2; i <= inlag + 3; ++i) {
            ilbc_PitchCorr(m_prevResidual, i, T::BLOCK, 60, cc, per);
            if (cc > maxcc) {
                maxcc = cc;
                lag = i;
                maxPer = per;
            }
        }
    } else {
        // A further loss keeps the lag and periodicity found at the first one, as the previous
        // residual is itself extrapolated by now.
        lag = m_prevLag;
        maxPer = m_per;
    }
    // Attenuation once more than 40 ms in a row are lost.
    const float useGain = m_lostCount * T::BLOCK > 320 ? 0.9f : 1.0f;
    // A periodicity of 0.36 gives 0.6 here and so a pitch share of about 0.67; from 0.49 up the
    // noise drops out.
    const float ftmp = float(std::sqrt(double(maxPer)));
    float pitchFact = 0.0f;
    if (ftmp > 0.7f)
        pitchFact = 1.0f;
    else if (ftmp > 0.4f)
        pitchFact = (ftmp - 0.4f) / (0.7f - 0.4f);
    int useLag = lag < 80 ? 2 * lag : lag;
    // The period repeats within the last frame only; a longer one would reach before it.
    if (useLag > T::BLOCK)
        useLag = T::BLOCK;

    float randvec[T::BLOCK];
    float energy = 0.0f;
    for (int i = 0; i < T::BLOCK; ++i) {
        m_seed = (m_seed * 69069u + 1u) & 0x7fffffffu;
        // Lags of 50 to 119 keep the noise pick inside the previous 160 samples.
        const int randlag = 50 + int(m_seed % 70u);
        int pick = i - randlag;
        randvec[i] = pick < 0 ? m_prevResidual[T::BLOCK + pick] : randvec[pick];
        pick = i - useLag;
        // Once pick falls in this frame it reads samples already mixed and scaled, so any
        // attenuation builds up with each repeat.
        residual[i] = pick < 0 ? m_prevResidual[T::BLOCK + pick] : residual[pick];
        const float mixed = pitchFact * residual[i] + (1.0f - pitchFact) * randvec[i];
        if (i < 80)
            residual[i] = useGain * mixed;
        else
            residual[i] = 0.95f * useGain * mixed;
        energy += residual[i] * residual[i];
    }
    // Too weak a prediction: noise only.
    if (std::sqrt(double(energy / float(T::BLOCK))) < 30.0)
        std::memcpy(residual, randvec, sizeof randvec);
    std::memcpy(lpc, m_prevLpc, sizeof m_prevLpc);

    m_prevLag = lag;
    m_per = maxPer;
    m_prevLost = true;
    // The concealed residual becomes the source for the next loss in a row.
    std::memcpy(m_prevResidual, residual, sizeof m_prevResidual);
}

void TIlbcDecoder::decode(const uint8_t *bytes, int16_t *pcm)
{
    TIlbcFrameIndices idx;
    const bool good = bytes && TIlbcBitstream::unpack(bytes, idx);
    float syntDenum[T::NSUB * ILBC_DLP];
    float decres[T::BLOCK];
    if (good) {
        float lsfDeq[T::ORDER];
        TIlbcDsp::lsf_FromIndex(idx.lsf, lsfDeq);
        TIlbcDsp::stabilise_Lsf(lsfDeq);
        for (int i = 0; i < T::NSUB; ++i)
            TIlbcDsp::interpolate_Lpc(m_lsfDeqOld, lsfDeq, T::LSF_WEIGHTS_20MS[i], syntDenum + i * ILBC_DLP);
        // Replaced only after the interpolation, which needs the previous frame's values; a lost
        // frame leaves them alone.
        std::memcpy(m_lsfDeqOld, lsfDeq, sizeof m_lsfDeqOld);
        decode_Residual(idx, syntDenum, decres);
        conceal(false, decres, syntDenum + (T::NSUB - 1) * ILBC_DLP, m_lastLag);
    } else {
        float lpc[ILBC_DLP];
        conceal(true, decres, lpc, m_lastLag);
        for (int i = 0; i < T::NSUB; ++i)
            std::memcpy(syntDenum + i * ILBC_DLP, lpc, sizeof lpc);
    }

    // The enhancer's output is a sub-block late, so is the filter it goes through.
    float data[T::BLOCK];
    m_lastLag = m_enhancer.enhance(decres, data, m_prevConcealed);
    // Sub-block 0 of the delayed signal belongs to the previous frame's last filter; sub-blocks 1
    // to 3 take this frame's filters 0 to 2.
    TIlbcDsp::synthesis_Filter(data, m_oldSyntDenum + (T::NSUB - 1) * ILBC_DLP, T::SUBL, m_syntMem);
    for (int i = 1; i < T::NSUB; ++i)
        TIlbcDsp::synthesis_Filter(data + i * T::SUBL, syntDenum + (i - 1) * ILBC_DLP, T::SUBL, m_syntMem);
    float out[T::BLOCK];
    TIlbcDsp::high_Pass(data, T::BLOCK, out, m_hpMem, T::HP_OUT_ZEROS.data(), T::HP_OUT_POLES.data());
    std::memcpy(m_oldSyntDenum, syntDenum, sizeof m_oldSyntDenum);
    // Set after the enhancer call, which has to be told about the frame before this one.
    m_prevConcealed = !good;

    for (int k = 0; k < T::BLOCK; ++k) {
        float v = out[k];
        // Casting an out-of-range float would be undefined, so it is clipped first; NaN fails both
        // comparisons and becomes 0.
        if (v < -32768.0f)
            v = -32768.0f;
        else if (v > 32767.0f)
            v = 32767.0f;
        else if (!(v == v))
            v = 0.0f;
        pcm[k] = int16_t(v);
    }
}
