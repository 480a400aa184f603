// The program's sound and the voice playback of every game's lecture rooms, voice out over the
// main connection; stone sounds by the setting.
#include "CQXMSound.h"
#include "CQXMForm.h"

#include "CACMWaveOut.h"
#include "CShellLog.h"
#include "CSharedLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroAudioModule.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "IParamTable.h"
#include "IVoiceEnv.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace {

// Voice buffers from the parameter table once it is read, the playback volume from the window.
class TFormVoiceEnv : public IVoiceEnv
{
public:
    explicit TFormVoiceEnv(const TQXMForm *form) : m_form(form) { }
    int SDBFCT_ILBC() const override { return vals().SDBFCT_ILBC; }
    int SDBFUT_ILBC() const override { return vals().SDBFUT_ILBC; }
    int sdvol_wave() const override { return m_form->sdvol_wave; }

private:
    const TKZPmtRuleVals &vals() const
    {
        static const TKZPmtRuleVals dft;
        return m_form->CNTRULE_DIC ? m_form->CNTRULE_DIC->get_RuleVals() : dft;
    }
    const TQXMForm *m_form;
};

} // namespace

// ---- voice parts made with the window ---------------------------------------------------------

class TQXMSound::TVoiceParts
{
public:
    explicit TVoiceParts(const TQXMForm *form) : m_env(form)
    {
        TTenroContext &ctx = tenroCtx();
        // The program's sound, from the module beside the program; a test may have put its own
        // there first.
        if (!ctx.AUDIO) {
            m_audio = std::make_unique<TTenroAudioModule>(QCoreApplication::applicationDirPath());
            ctx.AUDIO = m_audio.get();
        }
        // Opened when voice first needs it (waveOut), not at every start.
        m_waveOut = std::make_unique<TACMWaveOut>(ctx.AUDIO, &m_env);
    }
    ~TVoiceParts()
    {
        m_waveOut.reset();
        if (m_audio && tenroCtx().AUDIO == m_audio.get())
            tenroCtx().AUDIO = nullptr;
    }
    const IVoiceEnv *env() const { return &m_env; }
    TACMWaveOut *player() const { return m_waveOut.get(); }
    TACMWaveOut *waveOut()
    {
        if (!std::exchange(m_opened, true) && !m_waveOut->OpenByFormat_Ilbc())
            qCInfo(lcShell) << "no sound output: lecture voice stays silent";
        return m_waveOut.get();
    }

private:
    TFormVoiceEnv m_env;
    std::unique_ptr<TTenroAudioModule> m_audio;
    std::unique_ptr<TACMWaveOut> m_waveOut;
    bool m_opened = false;
};

TQXMSound::TQXMSound(TQXMForm &form) : m_F(form), m_Parts(std::make_unique<TVoiceParts>(&form))
{
}

TQXMSound::~TQXMSound() = default;

void TQXMSound::play_Wave(const QByteArray &wave)
{
    if (ITenroAudio *a = tenroCtx().AUDIO; a && !wave.isEmpty())
        a->play_WaveData(wave);
}

TACMWaveOut *TQXMSound::voice_Player(bool make)
{
    return make ? m_Parts->waveOut() : m_Parts->player();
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
    return m_Parts->env();
}

void TQXMSound::send_UdpHello()
{
    const TTenroUserInfo *me = m_F.USER_INFO.get();
    if (me && !me->user_id.isEmpty() && m_F.Sv_UdpPort > 0)
        m_F.m_KeepAlive.to_SendUdpMsg(m_F.Sv_UdpIp, m_F.Sv_UdpPort, me->user_id.toUtf8());
}

void TQXMSound::send_Voice(int32_t rmid, const QByteArray &coded)
{
    if (coded.isEmpty())
        return;
    // Voice goes past the message classes: 0/60 [I room, S the coded bytes as they are].
    const auto msg = ser_Message(0, 60, ser_Seq(ser_Int(rmid), ser_Bytes(coded)));
    const QByteArray buf = msg->create_NETMessage();
    if (!buf.isEmpty())
        m_F.net_SendMsg(buf);
}

void TQXMSound::send_RecvMode(int32_t rmid, bool udp)
{
    TTENRONETTransActionRoot::do_SendTrs(111, {QString::number(rmid), udp ? QStringLiteral("1") : QStringLiteral("0")});
}

bool TQXMSound::has_VoiceRoom()
{
    for (TTenroFrameInterface *f : m_F.m_Tabs.all_Frames()) {
        const int tp = f->get_RoomType();
        const int num = f->get_RoomNum();
        if (tp == FRMTP_CLASS || tp == FRMTP_CLASS_LKON || num == -100 || num == -200 || num == -300)
            return true;
    }
    return false;
}

// ---- stone sounds -----------------------------------------------------------------------------

void TQXMSound::update_StoneSounds()
{
    const int mode = m_F.SETTING_DIC ? m_F.SETTING_DIC->INFO_STSDAFFECT : 0;
    TTenroFrameInterface *shown = mode == 2 ? m_F.m_Tabs.frame_At(m_F.PageControl_Main->currentIndex()) : nullptr;
    for (TTenroFrameInterface *f : m_F.m_Tabs.all_Frames()) {
        // One room that cannot switch must not keep the others from switching.
        try {
            f->set_StoneSoundAffect(mode == 3 || (mode == 2 && f == shown));
        } catch (...) {
            qCWarning(lcShell) << "stone sounds of room" << f->get_RoomNum() << "unchanged:" << tenro_ErrWhat();
        }
    }
}
