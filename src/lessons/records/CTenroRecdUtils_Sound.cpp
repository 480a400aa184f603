#include "CACMWaveOut.h"
#include "CTenroRecdUtils.h"

#include <exception>

bool TTenroRecdUtils::SdOpen_WiSTp(TACMWaveOut *playerobj, int sdtype)
{
    if (!playerobj || !Is_SdType_Ok(sdtype))
        return false;
    try {
        if (sdtype == SDTYPE_GSM)
            playerobj->Open();
        else
            playerobj->OpenByFormat_Ilbc();
    } catch (const std::exception &) {
        return false;
    }
    // Whether the device took the format shows in the player itself.
    return true;
}
