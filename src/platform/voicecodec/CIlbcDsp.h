#pragma once
#include "CIlbcTables.h"

// Signal-processing steps that the iLBC encoder and decoder share. Every sum runs in the order
// the standard's figures were made with, so both ends compute the same floats.
struct TIlbcDsp
{
    using T = TIlbcTables;

    // Filters io[0..len) in place through 1/A(z); io[-ORDER..-1] hold the past outputs.
    static void all_Pole(float *io, const float *a, int len);
    // out[n] = sum a[k] * in[n-k]; in[-ORDER..-1] hold the past inputs.
    static void all_Zero(const float *in, const float *a, int len, float *out);
    // A(z) analysis of len samples with its state of the last ORDER inputs.
    static void analysis_Filter(const float *in, const float *a, int len, float *out, float *mem);
    // 1/A(z) synthesis of len samples in place with its state of the last ORDER outputs.
    static void synthesis_Filter(float *io, const float *a, int len, float *mem);
    // Second-order high-pass (zeros, poles) with its state of two inputs and two outputs.
    static void high_Pass(const float *in, int len, float *out, float *mem, const float *zeros, const float *poles);

    // LPC polynomial (ORDER + 1 coefficients, a[0] = 1) to LSFs in radians, and back.
    static void lpc_ToLsf(const float *a, float *lsf);
    static void lsf_ToLpc(const float *lsf, float *a);
    // LPC polynomial of coef * lsf1 + (1 - coef) * lsf2.
    static void interpolate_Lpc(const float *lsf1, const float *lsf2, float coef, float *a);
    // a[k] * coef^k.
    static void bandwidth_Expand(const float *in, float coef, float *out);
    // Keeps the LSFs apart and inside the band so that the filters stay stable.
    static void stabilise_Lsf(float *lsf);
    // The dequantised LSF vector of three split indices.
    static void lsf_FromIndex(const int *index, float *lsf);

    // Index of the nearest level of a rising scalar quantiser, the standard's way.
    static int scalar_Quantise(float x, const float *levels, int count);

    // Dequantised gain of a codebook stage; the later stages are relative to the stage before.
    static float gain_Dequant(int index, float maxIn, int levels);
    // The codebook vector of one index over the codebook memory mem[0..lMem).
    static void codebook_Vector(float *vec, const float *mem, int index, int lMem, int len);
    // Sum of the three stages' gained codebook vectors.
    static void codebook_Construct(float *out, const int *index, const int *gainIndex, const float *mem, int lMem,
                                   int len);
    // The start state's scalar-quantised samples, decoded through the synthesis filter.
    static void state_Construct(int scaleIndex, const int *stateIndex, const float *syntDenum, float *out);
};
