// The Chinese-chess school rooms on their tabs: the teacher's room and the listener's look-on
// room, opened by the handler; and the replay room of recorded lessons (room -200) with what it
// asks of the main window.
#include "CQXMForm.h"

#include "CACMWaveIn.h"
#include "CFmCCHSRecdLkOn.h"
#include "CFrameCCHSSclRoomBase.h"
#include "CTenroContext.h"
#include "CKZCCQiPu.h"
#include "CKZHanvoSmcDgm.h"
#include "CSpeexVoiceCodec.h"
#include "CTenroFrameInterface.h"
#include "IParamTable.h"
#include "IRoomFactory.h"
#include "IVoiceEnv.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "ICChsListDlgs.h"

#include <QFileDialog>

namespace qxmform_cchsschool {

// A child of the main window, so that it goes with it.
class TCChsRecdHost : public QObject, public ICCRecdRoomHost, public IVoiceEnv
{
public:
    explicit TCChsRecdHost(TQXMForm &form) : QObject(&form), m_Form(form) { }

    void post_CloseRoom(int32_t roomnum) override { m_Form.post_CloseRoom(roomnum); }
    bool is_FullScreen() const override { return m_Form.is_FullScreen(); }
    void opt_FullScreen() override { m_Form.opt_FullScreen(); }
    void Show_KZFMsgDlg(const QString &text) override { m_Form.Show_KZFMsgDlg(text); }
    void show_RcdListDlg() override { m_Form.show_QPRcdList(1); }
    void close_RcdListDlg() override
    {
        if (ICChsRcdListDlg *d = m_Form.get_CChsRcdListDlg())
            d->close_Dlg();
    }
    QString choose_RecdFile(QWidget *parent) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), QStringLiteral("rec file (*.cgd)"));
    }
    void toShowStudyDlg_CC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t) override
    {
        TKZCCQiPu rec;
        if (rec.loadFromString(qptext) >= 0)
            m_Form.toShowStudyDlg_CC(rec, rmid, cansddgm, 0);
    }
    void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override
    {
        m_Form.toShowStudyDlg_CC(dgm, rmid, cansddgm);
    }
    void dotrs_AppComInRoom(int32_t rmid) override { m_Form.dotrs_AppComInRoom(rmid); }
    QString get_ShowChatMsg(const QString &text) override { return m_Form.get_ShowChatMsg(text); }
    bool can_ChatAll() override { return m_Form.IS_CanChatAll(); }
    const IVoiceEnv *voice_Env() override { return this; }
    IVoiceCodec *voice_Decoder() override { return &m_Codec; }
    void show_VolCtrl(QWidget *btn, TACMWaveOut *out) override { m_Form.doSDlg_SdVolCtrl(btn, out); }

    int SDBFCT_ILBC() const override { return vals().SDBFCT_ILBC; }
    int SDBFUT_ILBC() const override { return vals().SDBFUT_ILBC; }
    int sdvol_wave() const override { return m_Form.sdvol_wave; }

private:
    const TKZPmtRuleVals &vals() const
    {
        static const TKZPmtRuleVals dft;
        return m_Form.CNTRULE_DIC ? m_Form.CNTRULE_DIC->get_RuleVals() : dft;
    }

    TQXMForm &m_Form;
    TSpeexVoiceCodec m_Codec;
};

} // namespace qxmform_cchsschool

IRoomFrame *TQXMForm::crt_CChsSclRoomTab(int32_t rmid, int32_t rmtype, const QString &caption)
{
    TTenroFrameInterface *frm =
        open_RoomTab(rmtype == 1 ? TRoomKind::SchoolCC : TRoomKind::SchoolLkOnCC, rmid, caption, 1);
    if (!frm)
        return nullptr;
    set_ActivePageIndex(PageControl_Main->count() - 1);
    doUpdate_PageChged();
    return frm;
}

ICCRecdRoomHost *TQXMForm::get_CChsRecdRoomHost()
{
    if (!m_CChsRecdHost)
        m_CChsRecdHost = new qxmform_cchsschool::TCChsRecdHost(*this);
    return m_CChsRecdHost;
}

bool TQXMForm::replay_CChsRecData(const QByteArray &data)
{
    // the replay room, opened when it is not
    TTenroFrameInterface *frm = dotrs_CrtCChsRecoreViewRoom();
    if (!frm)
        return false;
    frm->Load_RecData(data);
    return true;
}

TCCSclVoiceHooks TQXMForm::cchs_SclVoice()
{
    TCCSclVoiceHooks v;
    auto *env = static_cast<qxmform_cchsschool::TCChsRecdHost *>(get_CChsRecdRoomHost());
    v.crt_WaveIn = [env](QObject *parent) { return std::make_unique<TACMWaveIn>(tenroCtx().AUDIO, env, parent); };
    v.crt_Codec = []() -> std::unique_ptr<IVoiceCodec> {
        auto c = std::make_unique<TSpeexVoiceCodec>();
        if (!c->ilbc_init())
            return nullptr;
        return c;
    };
    v.send_Voice = [this](int32_t rmid, const QByteArray &coded) { doNt_Snd_SclRmSdSound(rmid, coded); };
    return v;
}
