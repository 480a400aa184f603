#include "CACMWaveBuf.h"
#include "IVoiceEnv.h"

namespace {
int in_Range(int v, int hi, int dft)
{
    return v >= 1 && v <= hi ? v : dft;
}
} // namespace

void TACMWaveBuf::set_BfMkData(int sdfmtin, const IVoiceEnv *env)
{
    sdfmt_mk = sdfmtin;
    if (sdfmtin == 1) {
        sizebuf = GSM_BufBytes;
        bf_ct = 1;
        bfunt_ct = 1;
        return;
    }
    // At most a few seconds of voice per buffer: the table is the server's, not ours.
    bf_ct = in_Range(env ? env->SDBFCT_ILBC() : DFT_BfCt, 16, DFT_BfCt);
    bfunt_ct = in_Range(env ? env->SDBFUT_ILBC() : DFT_BfUnt, 250, DFT_BfUnt);
    sizebuf = bfunt_ct * PCM_FrameBytes;
}
