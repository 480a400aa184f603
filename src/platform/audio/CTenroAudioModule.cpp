/*
 * Stands in front of the real sound object, which it gets from a library when a call first needs
 * it. One private accessor makes a single attempt and keeps the result; forwarded calls report
 * failure when it yields null. Mixer changes arrive by signal, and the mixer's device probe points
 * here from construction to destruction.
 */
#include "CTenroAudioModule.h"
#include "CAudioLog.h"
#include "CKZMixerUtil.h"

#include <QDir>

TTenroAudioModule::TTenroAudioModule(const QString &folder, QObject *parent)
    : QObject(parent), m_lib(QDir(folder).filePath(QLatin1String(FILE_NAME)))
{
    // Setting a mixer level runs this probe, so that alone can load the module.
    CKZMixerUtil::set_DeviceProbe([this] { return has_Device(); });
    connect(CKZMixerUtil::instance(), &CKZMixerUtil::levelsChanged, this, [this] {
        if (m_audio)
            m_audio->set_Levels(CKZMixerUtil::outputLevel(), CKZMixerUtil::micLevel());
    });
}

TTenroAudioModule::~TTenroAudioModule()
{
    // The probe captures this, so it has to be removed before the object is gone.
    CKZMixerUtil::set_DeviceProbe(nullptr);
    // The module stays loaded: what it made may still be in use until the program ends.
    m_audio.reset();
}

ITenroAudio *TTenroAudioModule::audio()
{
    if (m_tried)
        return m_audio.get();
    // Set before the attempt, so a missing library is looked for and logged only once.
    m_tried = true;
    using Make = ITenroAudio *(*)();
    const auto make = reinterpret_cast<Make>(m_lib.resolve("tenro_MakeAudio"));
    if (!make) {
        qCWarning(lcAudio) << "no sound:" << m_lib.errorString();
        return nullptr;
    }
    m_audio.reset(make());
    // Levels set before the module was loaded reach the new object here.
    if (m_audio)
        m_audio->set_Levels(CKZMixerUtil::outputLevel(), CKZMixerUtil::micLevel());
    return m_audio.get();
}

bool TTenroAudioModule::play_WaveData(const QByteArray &wave)
{
    ITenroAudio *a = audio();
    return a && a->play_WaveData(wave);
}

void TTenroAudioModule::stop_WaveData()
{
    // Nothing plays before the module is there.
    if (m_audio)
        m_audio->stop_WaveData();
}

std::unique_ptr<IPcmOut> TTenroAudioModule::open_PcmOut(int sampleRate, int channels)
{
    ITenroAudio *a = audio();
    return a ? a->open_PcmOut(sampleRate, channels) : nullptr;
}

std::unique_ptr<IPcmIn> TTenroAudioModule::open_PcmIn(int frameBytes, FrameSink sink)
{
    ITenroAudio *a = audio();
    return a ? a->open_PcmIn(frameBytes, std::move(sink)) : nullptr;
}

void TTenroAudioModule::set_Levels(double output, double mic)
{
    if (ITenroAudio *a = audio())
        a->set_Levels(output, mic);
}

bool TTenroAudioModule::has_Device()
{
    ITenroAudio *a = audio();
    return a && a->has_Device();
}
