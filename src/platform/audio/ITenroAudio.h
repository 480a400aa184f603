#pragma once
#include <QByteArray>

#include <functional>
#include <memory>

// A stream of 16-bit PCM to the sound output (voice, recordings). Closing it is destroying it.
class IPcmOut
{
public:
    virtual ~IPcmOut() = default;
    // Queues samples behind those still to be played.
    virtual void write(const QByteArray &pcm) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Bytes written but not yet handed to the device.
    virtual qint64 queuedBytes() const = 0;
    // This stream's own level, 0-1, on top of the output level; it applies at once, also to the
    // sound already queued.
    virtual void setVolume(double level) = 0;
    // Microseconds of sound the device has played since the stream opened; -1 when it cannot
    // tell, and then callers keep time themselves.
    virtual qint64 playedUSecs() const { return -1; }
};

// Capture from the microphone, running until destroyed.
class IPcmIn
{
public:
    virtual ~IPcmIn() = default;
};

// Sound in and out. Every call fails cleanly (false or null) where there is no sound device, and
// callers then go on silently.
class ITenroAudio
{
public:
    static constexpr int VOICE_RATE = 8000;
    using FrameSink = std::function<void(const QByteArray &frame)>;

    virtual ~ITenroAudio() = default;
    // Plays a RIFF WAVE held in memory without waiting for it; a new sound replaces one still
    // playing. False when the bytes are no playable WAVE or no output opens.
    virtual bool play_WaveData(const QByteArray &wave) = 0;
    virtual void stop_WaveData() = 0;
    // An output stream of 16-bit PCM; null when no output opens.
    virtual std::unique_ptr<IPcmOut> open_PcmOut(int sampleRate, int channels) = 0;
    // Captures 16-bit mono PCM at 8000 Hz and hands it to sink in pieces of frameBytes bytes
    // (320 for one 20 ms voice frame); null when no input opens.
    virtual std::unique_ptr<IPcmIn> open_PcmIn(int frameBytes, FrameSink sink) = 0;
    // The volume of every output and of every capture, open or still to open (factors 0 .. 1).
    virtual void set_Levels(double output, double mic) { }
    // True where a sound device of either kind is there.
    virtual bool has_Device() { return false; }
};
