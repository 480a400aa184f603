#pragma once
#include "ITenroAudio.h"

#include <QObject>

class TQtPcmOut;

// Sound in and out through Qt Multimedia on the default devices.
class TTenroAudio : public QObject, public ITenroAudio
{
    Q_OBJECT
public:
    explicit TTenroAudio(QObject *parent = nullptr);
    ~TTenroAudio() override;

    bool play_WaveData(const QByteArray &wave) override;
    void stop_WaveData() override;
    std::unique_ptr<IPcmOut> open_PcmOut(int sampleRate, int channels) override;
    std::unique_ptr<IPcmIn> open_PcmIn(int frameBytes, FrameSink sink) override;

    // True while a short sound is still playing.
    bool isPlayingWave() const;

private:
    std::unique_ptr<TQtPcmOut> m_wave;
};
