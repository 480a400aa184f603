#pragma once

#include "CACMWaveBuf.h"

#include <QByteArray>
#include <QObject>
#include <memory>

class ITenroAudio;
class IPcmIn;
class IVoiceEnv;

// Capture of 8000 Hz mono voice in whole buffers, one OnData per filled buffer.
class TACMWaveIn : public QObject
{
    Q_OBJECT
public:
    TACMWaveIn(ITenroAudio *audio, const IVoiceEnv *env, QObject *parent = nullptr);
    ~TACMWaveIn() override;

    // The capture of the school rooms: PCM in buffers of voice frames.
    bool OpenByFormat_Ilbc();
    // GSM 6.10 capture; no device here codes it, so the open is refused.
    bool Open();
    void set_BfMkData(int sdfmtin) { buf.set_BfMkData(sdfmtin, env); }
    void Close();

    bool is_Closed() const { return closed; }
    const TACMWaveBuf &get_BufData() const { return buf; }

Q_SIGNALS:
    // A copy of one filled buffer.
    void OnData(const QByteArray &data, int size);

private:
    bool open_Device();

    ITenroAudio *audio;
    const IVoiceEnv *env;
    bool closed = true;
    bool in_data = false;
    std::unique_ptr<IPcmIn> HWaveIn1;
    TACMWaveBuf buf;
};
