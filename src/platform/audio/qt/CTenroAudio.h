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
    void set_Levels(double output, double mic) override;
    bool has_Device() override;

    // True while a short sound is still playing.
    bool isPlayingWave() const;
    double outputLevel() const { return m_output; }
    double micLevel() const { return m_mic; }

Q_SIGNALS:
    void levelsChanged();

private:
    std::unique_ptr<TQtPcmOut> m_wave;
    double m_output = 1.0, m_mic = 1.0;
};

// The module's entry: TTenroAudioModule loads TenroAudio.so and makes its sound through this.
extern "C" Q_DECL_EXPORT ITenroAudio *tenro_MakeAudio();
