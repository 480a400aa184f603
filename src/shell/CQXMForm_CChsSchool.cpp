// The Chinese-chess school rooms on their tabs: the teacher's room and the listener's look-on
// room, opened by the handler; and the replay room of recorded lessons (room -200) with what it
// asks of the main window.
#include "CQXMForm.h"

#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "CTenroUserOBJ.h"
#include "ICChsSclRoomHost.h"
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

// The school rooms' services: the window's voice player and voice address, volume popups, chat
// lines and the shared user menu's actions.
class TCChsSclHost : public QObject, public ICChsSclRoomHost
{
public:
    explicit TCChsSclHost(TQXMForm &form) : QObject(&form), m_Form(form)
    {
        setObjectName(QStringLiteral("TCChsSclHost"));
    }

    bool is_VoicePlaying() override
    {
        TACMWaveOut *out = m_Form.voice_Out();
        return out && !out->is_Closed();
    }
    bool open_VoicePlayer() override
    {
        TACMWaveOut *out = m_Form.voice_Out();
        return out && (!out->is_Closed() || out->OpenByFormat_Ilbc());
    }
    void reopen_VoicePlayer() override
    {
        TACMWaveOut *out = m_Form.voice_Out();
        if (!out)
            return;
        out->Close();
        out->OpenByFormat_Ilbc();
    }
    void close_VoicePlayer() override
    {
        if (m_Form.ACWave_Out)
            m_Form.ACWave_Out->Close();
    }
    void ask_Sure(const QString &text, std::function<void(bool)> answer) override
    {
        // from the event loop, never inside the click or message that asked
        QMetaObject::invokeMethod(
            &m_Form, [f = &m_Form, text, answer] { answer(f->Show_KZFMsgDlg_UsSure(text, 20) == 1); },
            Qt::QueuedConnection);
    }
    void leave_FullScreen() override
    {
        if (m_Form.is_FullScreen())
            m_Form.opt_FullScreen();
    }
    ICCRecordHost *get_CCRecordHost() override { return &m_Form; }
    void send_UdpHello() override
    {
        const TTenroUserInfo *me = m_Form.get_OwnUser();
        if (me && !me->user_id.isEmpty() && m_Form.Sv_UdpPort > 0)
            m_Form.to_SendUdpMsg(m_Form.Sv_UdpIp, m_Form.Sv_UdpPort, me->user_id.toUtf8());
    }
    void send_RecvByUdp(int32_t rmid, bool udp) override { m_Form.doNt_Snd_CgRecSoundTp(rmid, udp); }
    void show_VolCtrl(QWidget *btn, bool mic) override { m_Form.doSDlg_SdVolCtrl(btn, mic); }
    QString get_ChatLine(const QString &usid, const QString &msg, bool plain) override
    {
        return plain ? m_Form.get_ShowChatMsg(usid, msg) : m_Form.get_ShowChatMsg_New(usid, msg, 1);
    }
    QString get_ChatLine(const QString &usid, int32_t msgid, bool plain) override
    {
        return plain ? m_Form.get_ShowChatMsg(usid, msgid) : m_Form.get_ShowChatMsg_New(usid, msgid, 1);
    }
    void dotrs_AppComInRoom(int32_t rmid) override { m_Form.dotrs_AppComInRoom(rmid); }
    bool is_UserInList(int32_t usertype, const QString &usid) override { return m_Form.is_UserInList(usertype, usid); }
    void do_UserMenuItem(const QString &item, int32_t rmid, const QString &usid) override
    {
        if (item == QLatin1String("playapply"))
            m_Form.dotrs_GMApply(1, usid);
        else if (item == QLatin1String("usinfo"))
            m_Form.dotrs_ReqUserInfo(usid, 1);
        else if (item == QLatin1String("addfd"))
            m_Form.dotrs_ReqAddUserToSAct(3, usid);
        else if (item == QLatin1String("setpris"))
            m_Form.dotrs_ReqAddUserToSAct(2, usid);
        else if (item == QLatin1String("sdmsg"))
            m_Form.dotrs_ShowReqSdMsgDlg(usid);
        else if (item == QLatin1String("trsmoney"))
            m_Form.dts_AppSndVRMny(usid);
        else if (item == QLatin1String("tickoff"))
            m_Form.dotrs_UserReqTickOffRm(rmid, usid);
        else if (item == QLatin1String("forbidmsg"))
            m_Form.dotrs_UserReqForbidMsg(rmid, usid);
        else if (item == QLatin1String("permitmsg"))
            m_Form.dotrs_UserReqPermitMsg(rmid, usid);
        else if (item == QLatin1String("mngft"))
            m_Form.dotrs_UserReqForbidMsgPtFormByMng(usid);
    }

private:
    TQXMForm &m_Form;
};

} // namespace qxmform_cchsschool

ICChsSclRoomHost *TQXMForm::get_CChsSclHost()
{
    using qxmform_cchsschool::TCChsSclHost;
    auto *h = findChild<TCChsSclHost *>(QStringLiteral("TCChsSclHost"), Qt::FindDirectChildrenOnly);
    return h ? h : new TCChsSclHost(*this);
}

IRoomFrame *TQXMForm::crt_CChsSclRoomTab(int32_t rmid, int32_t rmtype, const QString &caption)
{
    TTenroFrameInterface *frm =
        open_RoomTab(rmtype == 1 ? TRoomKind::SchoolCC : TRoomKind::SchoolLkOnCC, rmid, caption, 1);
    if (!frm)
        return nullptr;
    // the entry was awaited with the window locked (a class room's entry): it came
    if (rmtype == 4)
        do_SysWaitDlg_Close(true);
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
