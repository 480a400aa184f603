#pragma once

#include <QtGlobal>

class IVoiceEnv;

// Buffer layout of a sound format mark: 1 GSM 6.10 (one second), 2 PCM in voice frames.
struct TACMWaveBuf
{
    static constexpr int DFT_BfCt = 3;
    static constexpr int DFT_BfUnt = 20;
    static constexpr int GSM_BufBytes = 1625;
    static constexpr int PCM_FrameBytes = 320;

    int sdfmt_mk = -1;
    int sizebuf = 0;
    int bfunt_ct = 0;
    int bf_ct = 0;

    // Counts come from the parameter table each time; values out of reason fall back to the defaults.
    void set_BfMkData(int sdfmtin, const IVoiceEnv *env);
};
