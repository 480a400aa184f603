/*
 * Keeps three process-wide line levels and signals when one is set. Setting a level first asks the
 * installed probe for a device; without one the stored level stays as it was and no signal goes
 * out. The factors for output and microphone are worked out from the stored values on each
 * request.
 */
#include "CKZMixerUtil.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
std::atomic<int> g_levels[3] = {65535, 65535, 65535};
std::function<bool()> g_probe;
} // namespace

void CKZMixerUtil::set_DeviceProbe(std::function<bool()> probe)
{
    g_probe = std::move(probe);
}

CKZMixerUtil *CKZMixerUtil::instance()
{
    static CKZMixerUtil *mixer = new CKZMixerUtil;
    return mixer;
}

int CKZMixerUtil::set_MixerLineVolume(uint8_t type, int value)
{
    if (!g_probe || !g_probe())
        return -1;
    // This also keeps type a valid index into the three levels.
    if (type > LINE_WAVE)
        return 0;
    g_levels[type] = std::clamp(value, 0, 65535);
    Q_EMIT instance()->levelsChanged();
    return 0;
}

int CKZMixerUtil::micVolumeValue(int percent)
{
    // nearbyint rounds half to even in the default rounding mode: 50 % gives 32768.
    const double v = std::nearbyint(double(percent) / 100.0 * 65535.0);
    return int(std::clamp(v, 0.0, 65535.0));
}

void CKZMixerUtil::set_MicVolume(int percent)
{
    set_MixerLineVolume(LINE_MIC, micVolumeValue(percent));
}

double CKZMixerUtil::micLevel()
{
    return g_levels[LINE_MIC] / 65535.0;
}

double CKZMixerUtil::outputLevel()
{
    // The lines multiply, so 32768 on both gives about 0.25.
    return g_levels[LINE_SPEAKERS] / 65535.0 * (g_levels[LINE_WAVE] / 65535.0);
}
