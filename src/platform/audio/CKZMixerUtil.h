#pragma once
#include <QObject>

#include <cstdint>
#include <functional>

// Volume of the sound lines, as the mixer routines of the voice popup set them. Without a system
// mixer to reach, the levels apply to the program's own streams: the microphone line to every
// capture, the speakers and wave lines (multiplied) to every output.
class CKZMixerUtil : public QObject
{
    Q_OBJECT
public:
    enum Line : uint8_t { LINE_SPEAKERS = 0, LINE_MIC = 1, LINE_WAVE = 2, LINE_SYNTH = 3 };

    // Sets line type to value (0 .. 65535, clamped). Answers -1 when there is no sound device at
    // all, otherwise 0; a line without a volume of ours (the synthesizer, unknown types) is left alone.
    static int set_MixerLineVolume(uint8_t type, int value);
    // The microphone line to percent of its range: percent / 100 * 65535, rounded half to even.
    static void set_MicVolume(int percent);
    static int micVolumeValue(int percent);

    // Current levels as factors 0 .. 1.
    static double micLevel();
    static double outputLevel();

    // Notifies the open streams of a change.
    static CKZMixerUtil *instance();
    // Tells whether there is a sound device (the program's sound sets it); without one there is none.
    static void set_DeviceProbe(std::function<bool()> probe);

Q_SIGNALS:
    void levelsChanged();

private:
    using QObject::QObject;
};
