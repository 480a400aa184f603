/*
 * Plays and captures PCM through Qt Multimedia in push mode. An output stream keeps bytes in a
 * queue that a 10 ms timer moves into the sink as room appears; a capture collects bytes until it
 * can hand whole frames to a callback. The central object opens both kinds, keeps one stream of
 * its own for short sounds and holds the two levels. Streams read their level on opening and again
 * at each change signal. An output stream holds a plain pointer to that object, which must still
 * exist whenever the stream's volume is set.
 */
#include "CTenroAudio.h"
#include "CWaveData.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

QAudioFormat pcmFormat(int rate, int channels, int bits)
{
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    // WAVE stores 8-bit samples unsigned and 16-bit samples signed, hence the two formats.
    f.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return f;
}

} // namespace

// An output stream in push mode: a timer hands queued bytes to the device as it has room.
class TQtPcmOut : public QObject, public IPcmOut
{
public:
    static std::unique_ptr<TQtPcmOut> open(const QAudioFormat &format, TTenroAudio *audio)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !format.isValid())
            return nullptr;
        std::unique_ptr<TQtPcmOut> out(new TQtPcmOut);
        out->m_sink = std::make_unique<QAudioSink>(device, format);
        out->m_audio = audio;
        // Set before start, so that the first samples already play at the right level.
        out->m_sink->setVolume(audio->outputLevel());
        out->m_io = out->m_sink->start();
        // A failed start can show as a null device, an error or a stopped state. Returning null
        // here also destroys the half-made stream.
        if (!out->m_io || out->m_sink->error() != QAudio::NoError || out->m_sink->state() == QAudio::StoppedState)
            return nullptr;
        // With the stream as context object, the connection ends when the stream is destroyed.
        QObject::connect(audio, &TTenroAudio::levelsChanged, out.get(), [o = out.get()] { o->apply_Level(); });
        out->m_feed.setInterval(10);
        QObject::connect(&out->m_feed, &QTimer::timeout, out.get(), [o = out.get()] { o->feed(); });
        out->m_feed.start();
        return out;
    }

    ~TQtPcmOut() override
    {
        m_feed.stop();
        if (m_sink)
            m_sink->stop();
    }

    void write(const QByteArray &pcm) override
    {
        m_queue += pcm;
        // Feeds at once, so that a new block need not wait for the next timer tick.
        feed();
    }
    void pause() override
    {
        // The flag also holds back feed(), so blocks written during a pause wait in the queue.
        m_paused = true;
        m_sink->suspend();
    }
    void resume() override
    {
        m_paused = false;
        m_sink->resume();
        feed();
    }
    qint64 queuedBytes() const override { return m_queue.size(); }
    void setVolume(double level) override
    {
        m_level = std::clamp(level, 0.0, 1.0);
        apply_Level();
    }
    qint64 playedUSecs() const override { return m_sink->processedUSecs(); }

    // Everything handed over and played out.
    bool drained() const
    {
        // An empty queue is not enough, as the sink may still be playing what it took; it turns
        // idle once that has run out.
        return m_queue.isEmpty() && (m_sink->state() == QAudio::IdleState || m_sink->state() == QAudio::StoppedState);
    }

private:
    TQtPcmOut() = default;

    // The levels multiply: 0.5 for the output and 0.5 for the stream give 0.25.
    void apply_Level() { m_sink->setVolume(m_audio->outputLevel() * m_level); }

    void feed()
    {
        if (m_paused || !m_io || m_queue.isEmpty())
            return;
        // With 4000 bytes free and 10000 queued, 4000 are offered and the rest waits for a later
        // tick.
        const qint64 room = std::min<qint64>(m_sink->bytesFree(), m_queue.size());
        if (room <= 0)
            return;
        const qint64 n = m_io->write(m_queue.constData(), room);
        // The device may take less than offered, so only accepted bytes leave the queue.
        if (n > 0)
            m_queue.remove(0, n);
    }

    std::unique_ptr<QAudioSink> m_sink;
    // Belongs to the sink, whose start() returned it; not to be deleted here.
    QIODevice *m_io = nullptr;
    QByteArray m_queue;
    QTimer m_feed;
    bool m_paused = false;
    TTenroAudio *m_audio = nullptr;
    double m_level = 1.0;
};

// Capture in push mode, cut into frames for the sink.
class TQtPcmIn : public QObject, public IPcmIn
{
public:
    static std::unique_ptr<TQtPcmIn> open(int frameBytes, ITenroAudio::FrameSink sink, TTenroAudio *audio)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        // An odd size would split a 16-bit sample, and a size of zero would keep the loop in
        // take() from ending.
        if (device.isNull() || frameBytes <= 0 || frameBytes % 2 != 0 || !sink)
            return nullptr;
        std::unique_ptr<TQtPcmIn> in(new TQtPcmIn);
        in->m_frameBytes = frameBytes;
        in->m_sink = std::move(sink);
        in->m_source = std::make_unique<QAudioSource>(device, pcmFormat(ITenroAudio::VOICE_RATE, 1, 16));
        in->m_source->setVolume(audio->micLevel());
        in->m_io = in->m_source->start();
        if (!in->m_io || in->m_source->error() != QAudio::NoError || in->m_source->state() == QAudio::StoppedState)
            return nullptr;
        QObject::connect(audio, &TTenroAudio::levelsChanged, in.get(),
                         [i = in.get(), audio] { i->m_source->setVolume(audio->micLevel()); });
        QObject::connect(in->m_io, &QIODevice::readyRead, in.get(), [i = in.get()] { i->take(); });
        return in;
    }

    ~TQtPcmIn() override
    {
        if (m_source)
            m_source->stop();
    }

private:
    TQtPcmIn() = default;

    void take()
    {
        m_buffer += m_io->readAll();
        // The callback may destroy this object, so the guard is tested after each call before a
        // member is touched again.
        QPointer<QObject> alive(this);
        // With 320-byte frames, 700 buffered bytes give two calls and leave 60 for the next read.
        while (m_buffer.size() >= m_frameBytes) {
            const QByteArray frame = m_buffer.left(m_frameBytes);
            m_buffer.remove(0, m_frameBytes);
            m_sink(frame);
            if (!alive) // the sink closed the capture
                return;
        }
    }

    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_io = nullptr;
    QByteArray m_buffer;
    int m_frameBytes = 0;
    ITenroAudio::FrameSink m_sink;
};

TTenroAudio::TTenroAudio(QObject *parent) : QObject(parent)
{
}

// Defined here because deleting m_wave needs the complete stream type, which the header only
// declares.
TTenroAudio::~TTenroAudio() = default;

bool TTenroAudio::play_WaveData(const QByteArray &wave)
{
    // The former sound stops even when the new bytes turn out to be unplayable.
    stop_WaveData();
    TWaveData data;
    if (!data.parse(wave))
        return false;
    m_wave = TQtPcmOut::open(pcmFormat(data.sampleRate, data.channels, data.bitsPerSample), this);
    if (!m_wave)
        return false;
    m_wave->write(data.pcm);
    return true;
}

void TTenroAudio::stop_WaveData()
{
    m_wave.reset();
}

bool TTenroAudio::isPlayingWave() const
{
    return m_wave && !m_wave->drained();
}

std::unique_ptr<IPcmOut> TTenroAudio::open_PcmOut(int sampleRate, int channels)
{
    if (sampleRate < 1000 || sampleRate > 192000 || channels < 1 || channels > 2)
        return nullptr;
    return TQtPcmOut::open(pcmFormat(sampleRate, channels, 16), this);
}

std::unique_ptr<IPcmIn> TTenroAudio::open_PcmIn(int frameBytes, FrameSink sink)
{
    return TQtPcmIn::open(frameBytes, std::move(sink), this);
}

void TTenroAudio::set_Levels(double output, double mic)
{
    // Stored before the signal goes out, because the open streams read the values back from this
    // object.
    m_output = std::clamp(output, 0.0, 1.0);
    m_mic = std::clamp(mic, 0.0, 1.0);
    Q_EMIT levelsChanged();
}

bool TTenroAudio::has_Device()
{
    // An input alone is enough, so true does not mean that an output can be opened.
    return !QMediaDevices::audioInputs().isEmpty() || !QMediaDevices::audioOutputs().isEmpty();
}

// The caller owns the result; TTenroAudioModule keeps it in a unique_ptr.
ITenroAudio *tenro_MakeAudio()
{
    return new TTenroAudio;
}
