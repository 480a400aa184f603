#pragma once

// What the sound controls read from the main window and the platform parameter table.
class IVoiceEnv
{
public:
    virtual ~IVoiceEnv() = default;
    // Capture buffers, and 20 ms frames per buffer, of the voice format.
    virtual int SDBFCT_ILBC() const = 0;
    virtual int SDBFUT_ILBC() const = 0;
    // The playback volume 0-100.
    virtual int sdvol_wave() const = 0;
};
