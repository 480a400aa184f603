#pragma once
// The main window's one voice player, as the school rooms of every game kind open, restart and
// close it for the voice they receive.
#include "CACMWaveOut.h"
#include "IQXMCore.h"

namespace qxmvoiceplayer {

inline bool is_Playing(IQXMCore &core)
{
    TACMWaveOut *out = core.voice_Player(false);
    return out && !out->is_Closed();
}

inline bool open(IQXMCore &core)
{
    TACMWaveOut *out = core.voice_Player(true);
    return out && (!out->is_Closed() || out->OpenByFormat_Ilbc());
}

inline void reopen(IQXMCore &core)
{
    if (TACMWaveOut *out = core.voice_Player(true)) {
        out->Close();
        out->OpenByFormat_Ilbc();
    }
}

inline void close(IQXMCore &core)
{
    if (TACMWaveOut *out = core.voice_Player(false))
        out->Close();
}

} // namespace qxmvoiceplayer
