#pragma once
#include "ITenroAudio.h"

#include <QLibrary>
#include <QObject>

// A program's sound: Qt Multimedia and the sound server's libraries live in the module
// TenroAudio.so beside the program, loaded when a sound is first needed, not at every start.
// The program's volume levels (CKZMixerUtil) follow into it. Without the module every call fails
// cleanly, as without a device.
class TTenroAudioModule : public QObject, public ITenroAudio
{
public:
    static constexpr const char *FILE_NAME = "TenroAudio.so";

    explicit TTenroAudioModule(const QString &folder, QObject *parent = nullptr);
    ~TTenroAudioModule() override;

    bool play_WaveData(const QByteArray &wave) override;
    void stop_WaveData() override;
    std::unique_ptr<IPcmOut> open_PcmOut(int sampleRate, int channels) override;
    std::unique_ptr<IPcmIn> open_PcmIn(int frameBytes, FrameSink sink) override;
    void set_Levels(double output, double mic) override;
    bool has_Device() override;

    // True once the module has been loaded (false before it was first needed, or where it is missing).
    bool has_Module() const { return m_audio != nullptr; }

private:
    ITenroAudio *audio();

    QLibrary m_lib;
    bool m_tried = false;
    std::unique_ptr<ITenroAudio> m_audio;
};
