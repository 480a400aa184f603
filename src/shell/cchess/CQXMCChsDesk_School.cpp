// The Chinese-chess school rooms on their tabs: the teacher's room and the listener's look-on
// room, opened by the handler; and the replay room of recorded lessons (room -200) with what it
// asks of the main window.
#include "CQXMCChsDesk.h"

#include "CQXMVoicePlayer.h"
#include "IDlgMainWnd.h"
#include "IQXMCore.h"

#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "CTenroUserOBJ.h"
#include "ICChsSclRoomHost.h"
#include "CFmCCHSRecdLkOn.h"
#include "CFrameCCHSSclRoomBase.h"
#include "CTenroContext.h"
#include "CKZCCQiPu.h"
#include "CKZHanvoSmcDgm.h"
#include "CIlbcVoiceCodec.h"
#include "CTenroFrameInterface.h"
#include "IParamTable.h"
#include "IRoomFactory.h"
#include "IVoiceEnv.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "ICChsListDlgs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace qxmcchsdesk_school {

// A child of the desk, so that it goes with it.
class TCChsRecdHost : public QObject, public ICCRecdRoomHost, public IVoiceEnv
{
public:
    explicit TCChsRecdHost(TQXMCChsDesk &desk) : QObject(&desk), m_Desk(desk), m_Core(desk.core()) { }

    void post_CloseRoom(int32_t roomnum) override { m_Core.post_CloseRoomTab(roomnum); }
    bool is_FullScreen() const override { return m_Core.is_FullScr(); }
    void opt_FullScreen() override { m_Core.toggle_FullScr(); }
    void Show_KZFMsgDlg(const QString &text) override { m_Desk.Show_KZFMsgDlg(text); }
    void show_RcdListDlg() override { m_Core.show_CCRcdList(); }
    void close_RcdListDlg() override
    {
        if (ICChsRcdListDlg *d = m_Core.cc_RcdListDlg())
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
            m_Desk.toShowStudyDlg_CC(rec, rmid, cansddgm, 0);
    }
    void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override
    {
        m_Desk.toShowStudyDlg_CC(dgm, rmid, cansddgm);
    }
    void dotrs_AppComInRoom(int32_t rmid) override { m_Core.dlg_MainWnd().dotrs_AppComInRoom(rmid); }
    QString get_ShowChatMsg(const QString &text) override { return m_Core.chat_LinePlain(text); }
    bool can_ChatAll() override { return m_Desk.IS_CanChatAll(); }
    const IVoiceEnv *voice_Env() override { return this; }
    IVoiceCodec *voice_Decoder() override { return &m_Codec; }
    void show_VolCtrl(QWidget *btn, TACMWaveOut *out) override { m_Core.show_VolumeCtrl(btn, out); }

    int SDBFCT_ILBC() const override { return vals().SDBFCT_ILBC; }
    int SDBFUT_ILBC() const override { return vals().SDBFUT_ILBC; }
    int sdvol_wave() const override { return m_Core.voice_Volume(); }

private:
    const TKZPmtRuleVals &vals() const
    {
        static const TKZPmtRuleVals dft;
        const IParamTable *rules = tenroCtx().CNTRULE_DIC;
        return rules ? rules->get_RuleVals() : dft;
    }

    TQXMCChsDesk &m_Desk;
    IQXMCore &m_Core;
    TIlbcVoiceCodec m_Codec;
};

// The school rooms' services: the window's voice player and voice address, volume popups, chat
// lines and the shared user menu's actions.
class TCChsSclHost : public QObject, public ICChsSclRoomHost
{
public:
    explicit TCChsSclHost(TQXMCChsDesk &desk) : QObject(&desk), m_Desk(desk), m_Core(desk.core()) { }

    bool is_VoicePlaying() override { return qxmvoiceplayer::is_Playing(m_Core); }
    bool open_VoicePlayer() override { return qxmvoiceplayer::open(m_Core); }
    void reopen_VoicePlayer() override { qxmvoiceplayer::reopen(m_Core); }
    void close_VoicePlayer() override { qxmvoiceplayer::close(m_Core); }
    void ask_Sure(const QString &text, std::function<void(bool)> answer) override
    {
        // from the event loop, never inside the click or message that asked
        QMetaObject::invokeMethod(
            this, [c = &m_Core, text, answer] { answer(c->ask_SureBox(text, 20) == 1); }, Qt::QueuedConnection);
    }
    void ask_Choice(const QString &text, const QString &okcap, const QString &clscap, int seconds,
                    std::function<void(bool)> answer) override
    {
        QMetaObject::invokeMethod(
            this,
            [c = &m_Core, text, okcap, clscap, seconds, answer] {
                answer(c->wlt_AskSure(text, okcap, clscap, seconds) == 1);
            },
            Qt::QueuedConnection);
    }
    void show_Note(const QString &text, int seconds, std::function<void()> closed) override
    {
        QMetaObject::invokeMethod(
            this,
            [c = &m_Core, text, seconds, closed] {
                c->wlt_ShowMsg(text, seconds);
                closed();
            },
            Qt::QueuedConnection);
    }
    void open_Folder(const QString &path) override { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    void leave_FullScreen() override
    {
        if (m_Core.is_FullScr())
            m_Core.toggle_FullScr();
    }
    ICCRecordHost *get_CCRecordHost() override { return &m_Desk; }
    void send_UdpHello() override { m_Core.send_UdpHello(); }
    void send_RecvByUdp(int32_t rmid, bool udp) override { m_Core.send_SclRecvMode(rmid, udp); }
    void show_VolCtrl(QWidget *btn, bool mic) override { m_Core.show_VolumeCtrl(btn, mic); }
    QString get_ChatLine(const QString &usid, const QString &msg, bool plain) override
    {
        return plain ? m_Core.chat_LinePlain(usid, msg) : m_Core.chat_Line(usid, msg, 1);
    }
    QString get_ChatLine(const QString &usid, int32_t msgid, bool plain) override
    {
        return plain ? m_Core.chat_LinePlain(usid, msgid) : m_Core.chat_Line(usid, msgid, 1);
    }
    void dotrs_AppComInRoom(int32_t rmid) override { m_Core.dlg_MainWnd().dotrs_AppComInRoom(rmid); }
    bool is_UserInList(int32_t usertype, const QString &usid) override
    {
        return m_Core.dlg_MainWnd().is_UserInList(usertype, usid);
    }
    void do_UserMenuItem(const QString &item, int32_t rmid, const QString &usid) override
    {
        if (item == QLatin1String("playapply"))
            m_Core.apply_Game(1, usid);
        else if (item == QLatin1String("usinfo"))
            m_Core.room_FrameHost().dotrs_ReqUserInfo(usid, 1);
        else if (item == QLatin1String("addfd"))
            m_Core.dlg_MainWnd().dotrs_ReqAddUserToSAct(3, usid);
        else if (item == QLatin1String("setpris"))
            m_Core.dlg_MainWnd().dotrs_ReqAddUserToSAct(2, usid);
        else if (item == QLatin1String("sdmsg"))
            m_Core.open_ShortMsg(usid);
        else if (item == QLatin1String("trsmoney"))
            m_Core.open_SendMoney(usid);
        else if (item == QLatin1String("tickoff"))
            m_Core.kick_FromRoom(rmid, usid);
        else if (item == QLatin1String("forbidmsg"))
            m_Core.forbid_RoomChat(rmid, usid);
        else if (item == QLatin1String("permitmsg"))
            m_Core.permit_RoomChat(rmid, usid);
        else if (item == QLatin1String("mngft"))
            m_Core.mng_ForbidChatAll(usid);
    }

private:
    TQXMCChsDesk &m_Desk;
    IQXMCore &m_Core;
};

} // namespace qxmcchsdesk_school

ICChsSclRoomHost *TQXMCChsDesk::get_CChsSclHost()
{
    if (!m_SclHost)
        m_SclHost = new qxmcchsdesk_school::TCChsSclHost(*this);
    return m_SclHost;
}

IRoomFrame *TQXMCChsDesk::crt_CChsSclRoomTab(int32_t rmid, int32_t rmtype, const QString &caption)
{
    TTenroFrameInterface *frm =
        m_Core.open_GameTab(rmtype == 1 ? TRoomKind::SchoolCC : TRoomKind::SchoolLkOnCC, rmid, caption, 1, false);
    if (!frm)
        return nullptr;
    // the entry was awaited with the window locked (a class room's entry): it came
    if (rmtype == 4)
        m_Core.close_WaitBox();
    m_Core.show_LastRoomPage();
    return frm;
}

ICCRecdRoomHost *TQXMCChsDesk::get_CChsRecdRoomHost()
{
    if (!m_RecdHost)
        m_RecdHost = new qxmcchsdesk_school::TCChsRecdHost(*this);
    return m_RecdHost;
}

bool TQXMCChsDesk::replay_CChsRecData(const QByteArray &data)
{
    // the replay room, opened when it is not
    TTenroFrameInterface *frm = m_Core.open_RecdReplayRoom();
    if (!frm)
        return false;
    frm->Load_RecData(data);
    return true;
}

TCCSclVoiceHooks TQXMCChsDesk::cchs_SclVoice()
{
    TCCSclVoiceHooks v;
    auto *env = static_cast<qxmcchsdesk_school::TCChsRecdHost *>(get_CChsRecdRoomHost());
    v.crt_WaveIn = [env](QObject *parent) { return std::make_unique<TACMWaveIn>(tenroCtx().AUDIO, env, parent); };
    v.crt_Codec = []() -> std::unique_ptr<IVoiceCodec> {
        auto c = std::make_unique<TIlbcVoiceCodec>();
        if (!c->ilbc_init())
            return nullptr;
        return c;
    };
    IQXMCore *core = &m_Core;
    v.send_Voice = [core](int32_t rmid, const QByteArray &coded) { core->send_SclVoice(rmid, coded); };
    return v;
}
