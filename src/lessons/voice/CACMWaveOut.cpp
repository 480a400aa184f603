/*
 * Turns queued voice blocks into 16-bit PCM for one output stream. Opening closes the former
 * stream, sets the format and puts the speed back to normal; each block is then decoded if the
 * stream is GSM, resampled to the current speed and written. A speed change therefore acts only on
 * blocks queued after it, while volume is set on the stream itself. The count of bytes written
 * after resampling is the total against which playing time is measured.
 */
#include "CACMWaveOut.h"
#include "IVoiceEnv.h"

#include "CGsmWav49Decoder.h"
#include "ITenroAudio.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

TACMWaveOut::TACMWaveOut(ITenroAudio *audio, const IVoiceEnv *env, QObject *parent)
    : QObject(parent), audio(audio), env(env)
{
}

TACMWaveOut::~TACMWaveOut()
{
    Close();
}

bool TACMWaveOut::OpenByFormat_Ilbc()
{
    return open_Device(2, 8000, 1);
}

bool TACMWaveOut::Open()
{
    return open_Device(1, 8000, 1);
}

bool TACMWaveOut::OpenByWaveFormat()
{
    return open_Device(2, 22050, 2);
}

bool TACMWaveOut::open_Device(int sdfmt, int rate, int chans)
{
    Close();
    buf.set_BfMkData(sdfmt, env);
    if (!audio)
        return false;
    HWaveOut1 = audio->open_PcmOut(rate, chans);
    if (!HWaveOut1)
        return false;
    channels = chans;
    // Two bytes per sample: 22050 Hz stereo gives 88200 bytes per second.
    bytes_PerSec = qint64(rate) * chans * 2;
    written_Bytes = 0;
    gsm_dec.reset(sdfmt == 1 ? new TGsmWav49Decoder : nullptr);
    closed = false;
    inpause = false;
    play_rate = RATE_Normal;
    // Must come after closed is cleared, because the setter ignores calls on a closed device.
    set_NowWOutValue(get_NowWOutValue());
    return true;
}

void TACMWaveOut::Close()
{
    if (HWaveOut1) {
        closed = true;
        inplying = false;
        inpause = false;
        HWaveOut1.reset();
    }
    memblock_temp.clear();
    gsm_dec.reset();
}

// Speed is applied to the samples (the output stream has none); volume is the stream's.
QByteArray TACMWaveOut::shape_Pcm(const QByteArray &pcm) const
{
    const qsizetype frmbytes = 2 * channels;
    const qsizetype inframes = pcm.size() / frmbytes;
    // At double speed (0x20000) 160 frames become 80, at half speed (0x8000) they become 320.
    const qsizetype outframes = qsizetype((qint64(inframes) * RATE_Normal) / play_rate);
    if (outframes == inframes)
        return pcm.left(inframes * frmbytes);
    QByteArray out(outframes * frmbytes, Qt::Uninitialized);
    for (qsizetype f = 0; f < outframes; ++f) {
        // Frames are dropped or repeated, not interpolated: at double speed output frame 5 is
        // input frame 10. Rounding down here and in outframes keeps src below inframes.
        const qsizetype src = qsizetype((qint64(f) * play_rate) / RATE_Normal);
        std::memcpy(out.data() + f * frmbytes, pcm.constData() + src * frmbytes, size_t(frmbytes));
    }
    return out;
}

void TACMWaveOut::PlayBack(const QByteArray &data)
{
    if (closed || !HWaveOut1 || data.isEmpty())
        return;
    QByteArray pcm;
    if (gsm_dec)
        gsm_dec->decode(data, pcm); // whole blocks only; a damaged block ends the piece
    else
        pcm = data;
    memblock_temp = data;
    const QByteArray shaped = shape_Pcm(pcm);
    // Counted after resampling, so the total matches what the device will really play.
    written_Bytes += shaped.size();
    HWaveOut1->write(shaped);
    // A block queued while paused stays paused until PlayContinue.
    inplying = true;
}

qint64 TACMWaveOut::get_PlayedMs() const
{
    if (closed || !HWaveOut1 || bytes_PerSec <= 0)
        return -1;
    const qint64 us = HWaveOut1->playedUSecs();
    const qint64 all = written_Bytes * 1000 / bytes_PerSec;
    if (us < 0 || us / 1000 >= all)
        return -1;
    return us / 1000;
}

void TACMWaveOut::PlayPause()
{
    if (inplying && !inpause && HWaveOut1) {
        HWaveOut1->pause();
        inpause = true;
    }
}

void TACMWaveOut::PlayContinue()
{
    if (inpause && HWaveOut1) {
        HWaveOut1->resume();
        inpause = false;
    }
}

void TACMWaveOut::PlayChangeSpeed(int sprate)
{
    if (!inplying || sprate == 0)
        return;
    // Widening to 64 bits lets even the smallest int be negated. Speed 3 gives 0x30000 and -3
    // gives 21845; the cap of 16 keeps the slowest rate at 4096, so shape_Pcm never divides by
    // zero.
    const quint32 n = quint32(std::min(std::abs(qint64(sprate)), qint64(MAX_Speed)));
    play_rate = sprate > 0 ? n * RATE_Normal : RATE_Normal / n;
}

void TACMWaveOut::set_NowWOutValue(int val)
{
    if (val < 0 || val > 100 || closed)
        return;
    // 50 % is 32767.5, which lround takes up to 32768; the same word then goes into both halves of
    // wout_vol.
    const quint32 v = quint32(std::lround(val / 100.0 * 65535.0));
    wout_vol = v | (v << 16);
    // On the open stream: a recording queued as one block changes while it plays.
    if (HWaveOut1)
        HWaveOut1->setVolume(v / 65535.0);
}

int TACMWaveOut::get_VolumePct() const
{
    return int(std::lround((wout_vol & 0xFFFF) * 100.0 / 65535.0));
}

int TACMWaveOut::get_NowWOutValue() const
{
    return env ? env->sdvol_wave() : 100;
}
