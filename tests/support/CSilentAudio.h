/*
 * Lets code that needs ITenroAudio run without a sound device: each open_PcmOut call gives the
 * caller an output of its own that discards its data.
 */
#pragma once
// A sound system that plays nothing and takes every output; no input.
#include "ITenroAudio.h"

#include <memory>

class TSilentPcmOut : public IPcmOut
{
public:
    void write(const QByteArray &) override { }
    void pause() override { }
    void resume() override { }
    // Nothing is kept, so the queue looks drained straight after a write.
    qint64 queuedBytes() const override { return 0; }
    void setVolume(double) override { }
};

class TSilentAudio : public ITenroAudio
{
public:
    bool play_WaveData(const QByteArray &) override { return false; }
    void stop_WaveData() override { }
    std::unique_ptr<IPcmOut> open_PcmOut(int, int) override { return std::make_unique<TSilentPcmOut>(); }
    std::unique_ptr<IPcmIn> open_PcmIn(int, FrameSink) override { return nullptr; }
};
