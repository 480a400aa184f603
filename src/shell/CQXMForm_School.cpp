// The program's sound and the voice playback of every game's lecture rooms, voice out over the
// main connection; stone sounds by the setting.
#include "CQXMForm.h"
#include "CACMWaveOut.h"
#include "CFrameHall.h"
#include "CSharedLog.h"
#include "CShellLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroAudioModule.h"

#include <QCoreApplication>
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "IParamTable.h"
#include "IVoiceEnv.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QTabWidget>

namespace qxmform_school {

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

} // namespace qxmform_school

// ---- voice parts made with the window ---------------------------------------------------------

class TQXMForm::TVoiceParts
{
public:
    explicit TVoiceParts(TQXMForm *form) : m_form(form), m_env(form)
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
        form->ACWave_Out = m_waveOut.get();
    }
    ~TVoiceParts()
    {
        m_form->ACWave_Out = nullptr;
        m_waveOut.reset();
        if (m_audio && tenroCtx().AUDIO == m_audio.get())
            tenroCtx().AUDIO = nullptr;
    }
    const IVoiceEnv *env() const { return &m_env; }
    TACMWaveOut *waveOut()
    {
        if (!std::exchange(m_opened, true) && !m_waveOut->OpenByFormat_Ilbc())
            qCInfo(lcShell) << "no sound output: lecture voice stays silent";
        return m_waveOut.get();
    }

private:
    TQXMForm *m_form;
    qxmform_school::TFormVoiceEnv m_env;
    std::unique_ptr<TTenroAudioModule> m_audio;
    std::unique_ptr<TACMWaveOut> m_waveOut;
    bool m_opened = false;
};

TQXMForm::TVoiceParts *TQXMForm::crt_VoiceParts()
{
    return new TVoiceParts(this);
}

const IVoiceEnv *TQXMForm::voice_Env() const
{
    return m_VoiceParts->env();
}

TACMWaveOut *TQXMForm::voice_Out()
{
    return m_VoiceParts ? m_VoiceParts->waveOut() : ACWave_Out;
}

void TQXMForm::TVoicePartsDel::operator()(TVoiceParts *p) const
{
    delete p;
}

// ---- voice ------------------------------------------------------------------------------------

void TQXMForm::doNt_Snd_SclRmSdSound(int32_t rmid, const QByteArray &sddata)
{
    if (sddata.isEmpty())
        return;
    // Voice goes past the message classes: 0/60 [I room, S the coded bytes as they are].
    const auto msg = ser_Message(0, 60, ser_Seq(ser_Int(rmid), ser_Bytes(sddata)));
    const QByteArray buf = msg->create_NETMessage();
    if (!buf.isEmpty())
        net_SendMsg(buf);
}

void TQXMForm::doNt_Snd_CgRecSoundTp(int32_t rmid, bool isudp)
{
    TTENRONETTransActionRoot::do_SendTrs(111,
                                         {QString::number(rmid), isudp ? QStringLiteral("1") : QStringLiteral("0")});
}

bool TQXMForm::Is_HaveVoiceRm()
{
    for (TTenroFrameInterface *f : m_Tabs.all_Frames()) {
        const int tp = f->get_RoomType();
        const int num = f->get_RoomNum();
        if (tp == FRMTP_CLASS || tp == FRMTP_CLASS_LKON || num == -100 || num == -200 || num == -300)
            return true;
    }
    return false;
}

// ---- stone sounds -----------------------------------------------------------------------------

void TQXMForm::update_RoomSoundAffect()
{
    const int mode = SETTING_DIC ? SETTING_DIC->INFO_STSDAFFECT : 0;
    TTenroFrameInterface *shown = mode == 2 ? m_Tabs.frame_At(PageControl_Main->currentIndex()) : nullptr;
    for (TTenroFrameInterface *f : m_Tabs.all_Frames()) {
        // One room that cannot switch must not keep the others from switching.
        try {
            f->set_StoneSoundAffect(mode == 3 || (mode == 2 && f == shown));
        } catch (...) {
            qCWarning(lcShell) << "stone sounds of room" << f->get_RoomNum() << "unchanged:" << tenro_ErrWhat();
        }
    }
}

void TQXMForm::play_GoSound(const QByteArray &wave)
{
    if (ITenroAudio *a = tenroCtx().AUDIO; a && !wave.isEmpty())
        a->play_WaveData(wave);
}
