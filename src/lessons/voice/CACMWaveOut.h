#pragma once

#include "CACMWaveBuf.h"

#include <QByteArray>
#include <QObject>
#include <memory>

class ITenroAudio;
class IPcmOut;
class IVoiceEnv;
class TGsmWav49Decoder;

// Playback of voice blocks queued one behind the other, with pause, speed and volume.
class TACMWaveOut : public QObject
{
    Q_OBJECT
public:
    static constexpr quint32 RATE_Normal = 0x10000; // 16.16 fixed point
    static constexpr int MAX_Speed = 16;

    TACMWaveOut(ITenroAudio *audio, const IVoiceEnv *env, QObject *parent = nullptr);
    ~TACMWaveOut() override;

    // 8000 Hz mono 16-bit PCM (mark 2).
    bool OpenByFormat_Ilbc();
    // GSM 6.10 blocks of 65 bytes (mark 1), decoded here before they play.
    bool Open();
    // 22050 Hz stereo 16-bit PCM.
    bool OpenByWaveFormat();
    void Close();

    // Queues a copy of one block; nothing without an open device.
    void PlayBack(const QByteArray &data);
    void PlayPause();
    void PlayContinue();
    // sprate times faster (positive) or slower (negative); 0 changes nothing.
    void PlayChangeSpeed(int sprate);
    bool is_SupportSpeedChange() const { return true; }
    // 0-100 sets both channels, on the open stream at once; other values are ignored.
    void set_NowWOutValue(int val);
    int get_NowWOutValue() const;
    // The level in effect (0-100), as set last.
    int get_VolumePct() const;
    bool is_InPlaying() const { return inplying; }
    bool is_InPause() const { return inpause; }
    bool is_Closed() const { return closed; }
    // Milliseconds of sound the device has played since it opened; -1 when closed, when the
    // device cannot tell, or once everything queued has played.
    qint64 get_PlayedMs() const;

    // Both channels' volume (left low word, right high word) and the rate, as the device has them.
    quint32 get_WOutVolume() const { return wout_vol; }
    quint32 get_PlaybackRate() const { return play_rate; }
    const TACMWaveBuf &get_BufData() const { return buf; }

private:
    bool open_Device(int sdfmt, int rate, int channels);
    QByteArray shape_Pcm(const QByteArray &pcm) const;

    ITenroAudio *audio;
    const IVoiceEnv *env;
    std::unique_ptr<IPcmOut> HWaveOut1;
    bool closed = true;
    bool inplying = false;
    bool inpause = false;
    TACMWaveBuf buf;
    int channels = 1;
    QByteArray memblock_temp;
    std::unique_ptr<TGsmWav49Decoder> gsm_dec;
    quint32 wout_vol = 0xFFFFFFFF;
    quint32 play_rate = RATE_Normal;
    qint64 written_Bytes = 0; // PCM handed to the device since it opened
    qint64 bytes_PerSec = 0;
};
