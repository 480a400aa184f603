#include "CQXMSound.h"
#include "CQXMForm.h"

#include "CACMWaveOut.h"
#include "CTenroUserOBJ.h"

void TQXMSound::play_Wave(const QByteArray &wave)
{
    m_F.play_GoSound(wave);
}

TACMWaveOut *TQXMSound::voice_Player(bool make)
{
    return make ? m_F.voice_Out() : m_F.ACWave_Out;
}

bool TQXMSound::is_Playing()
{
    TACMWaveOut *out = voice_Player(false);
    return out && !out->is_Closed();
}

bool TQXMSound::open_Voice()
{
    TACMWaveOut *out = voice_Player(true);
    return out && (!out->is_Closed() || out->OpenByFormat_Ilbc());
}

void TQXMSound::reopen_Voice()
{
    if (TACMWaveOut *out = voice_Player(true)) {
        out->Close();
        out->OpenByFormat_Ilbc();
    }
}

void TQXMSound::close_Voice()
{
    if (TACMWaveOut *out = voice_Player(false))
        out->Close();
}

int TQXMSound::wave_Volume() const
{
    return m_F.sdvol_wave;
}

const IVoiceEnv *TQXMSound::voice_Env() const
{
    return m_F.voice_Env();
}

void TQXMSound::show_Volume(QWidget *btn, bool mic)
{
    m_F.doSDlg_SdVolCtrl(btn, mic);
}

void TQXMSound::show_Volume(QWidget *btn, TACMWaveOut *out)
{
    m_F.doSDlg_SdVolCtrl(btn, out);
}

void TQXMSound::send_UdpHello()
{
    const TTenroUserInfo *me = m_F.USER_INFO.get();
    if (me && !me->user_id.isEmpty() && m_F.Sv_UdpPort > 0)
        m_F.m_KeepAlive.to_SendUdpMsg(m_F.Sv_UdpIp, m_F.Sv_UdpPort, me->user_id.toUtf8());
}

void TQXMSound::send_Voice(int32_t rmid, const QByteArray &coded)
{
    m_F.doNt_Snd_SclRmSdSound(rmid, coded);
}

void TQXMSound::send_RecvMode(int32_t rmid, bool udp)
{
    m_F.doNt_Snd_CgRecSoundTp(rmid, udp);
}

bool TQXMSound::has_VoiceRoom()
{
    return m_F.Is_HaveVoiceRm();
}
