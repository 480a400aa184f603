/*
 * Opens a PCM capture whose buffer size follows from the format mark and passes each delivered
 * buffer on as a signal. Both public open calls set the mark and then share one routine, which
 * goes ahead only with mark 2. Closing may happen inside a delivery, so the device's release can
 * be put off to the event loop.
 */
#include "CACMWaveIn.h"

#include "ITenroAudio.h"

#include <QPointer>
#include <QTimer>

TACMWaveIn::TACMWaveIn(ITenroAudio *audio, const IVoiceEnv *env, QObject *parent)
    : QObject(parent), audio(audio), env(env)
{
}

TACMWaveIn::~TACMWaveIn()
{
    Close();
}

bool TACMWaveIn::OpenByFormat_Ilbc()
{
    set_BfMkData(2);
    return open_Device();
}

bool TACMWaveIn::Open()
{
    set_BfMkData(1);
    return open_Device();
}

bool TACMWaveIn::open_Device()
{
    if (!closed)
        Close();
    if (buf.sdfmt_mk == -1 || buf.sizebuf == 0)
        set_BfMkData(2);
    if (!audio || buf.sdfmt_mk != 2)
        return false;
    QPointer<TACMWaveIn> self(this);
    HWaveIn1 = audio->open_PcmIn(buf.sizebuf, [self](const QByteArray &data) {
        if (!self || self->closed)
            return;
        self->in_data = true;
        Q_EMIT self->OnData(data, int(data.size()));
        // A slot may have deleted this object during the emit, so the pointer is tested again
        // before the flag is written.
        if (self)
            self->in_data = false;
    });
    if (!HWaveIn1)
        return false;
    closed = false;
    return true;
}

void TACMWaveIn::Close()
{
    closed = true;
    if (in_data && HWaveIn1) {
        // Closed from inside OnData: the device is still delivering, so it goes once that returns.
        std::shared_ptr<IPcmIn> dev(std::move(HWaveIn1));
        // The lambda's copy of the shared pointer holds the device until the timer has fired.
        QTimer::singleShot(0, [dev] {});
        return;
    }
    HWaveIn1.reset();
}
