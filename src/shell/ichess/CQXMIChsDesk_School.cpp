// The chess school rooms' share of the desk: their tabs and what the rooms ask of the window.
#include "CQXMIChsDesk.h"

#include "CQXMVoicePlayer.h"
#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "dlgfrms/CDlgStrInput.h"
#include "CFrameICHSSclBase.h"
#include "CKZICQiPuSaver.h"
#include "CIlbcVoiceCodec.h"
#include "CTenroRecdUtils.h"
#include "IVoiceEnv.h"
#include "IParamTable.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace qxmichsdesk_school {

class TIChsSclLink : public IICSclRoomHost, public IVoiceEnv, public IICRecordHost
{
public:
    TIChsSclLink(TQXMIChsDesk &desk, IQXMCore &core) : m_Desk(desk), m_Core(core) { }

    void post_CloseRoom(int32_t roomnum) override { m_Core.post_CloseRoom(roomnum); }
    void Show_KZFMsgDlg(const QString &text) override { m_Core.Show_KZFMsgDlg(text); }
    QString choose_ICRecordFile(QWidget *parent) override
    {
        const QString filter = tenroText("MSG_SGFFILE") + QStringLiteral("(*.icf)");
        return QFileDialog::getOpenFileName(parent, QString(), m_Core.get_QiPuRtPath_IChs(), filter);
    }
    const TTenroUserInfo *get_OwnUser() override { return m_Core.own_User(); }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override { return m_Core.get_UserInfo_InAll(usid); }
    void toShowStudyDlg_IC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx) override
    {
        m_Desk.toShowStudyDlg_IC(qptext, rmid, cansddgm, jumpidx);
    }
    void update_FormCaption() override { m_Core.update_FormCaption(); }
    QString get_RecdDir() override { return TTenroRecdUtils::get_RecdFolder(m_Core.RootPath_EXE()); }
    QString ask_RecName(QWidget *) override
    {
        QPointer<TDlgStrInput> dlg = new TDlgStrInput;
        const int r = m_Core.showModelDlg_InCenter(dlg, true);
        const QString name = dlg ? dlg->str_ipt : QString();
        if (dlg)
            dlg->deleteLater();
        return r == 1 ? name : QString();
    }
    std::unique_ptr<TACMWaveIn> crt_WaveIn(QObject *parent) override
    {
        return std::make_unique<TACMWaveIn>(tenroCtx().AUDIO, this, parent);
    }
    std::unique_ptr<IVoiceCodec> crt_VoiceCodec() override
    {
        auto c = std::make_unique<TIlbcVoiceCodec>();
        if (!c->ilbc_init())
            return nullptr;
        return c;
    }
    void send_Voice(int32_t rmid, const QByteArray &coded) override { m_Core.doNt_Snd_SclRmSdSound(rmid, coded); }
    void send_UdpHello() override { m_Core.send_UdpHello(); }
    bool is_VoicePlaying() override { return qxmvoiceplayer::is_Playing(m_Core); }
    bool open_VoicePlayer() override { return qxmvoiceplayer::open(m_Core); }
    void reopen_VoicePlayer() override { qxmvoiceplayer::reopen(m_Core); }
    void close_VoicePlayer() override { qxmvoiceplayer::close(m_Core); }
    IICRecordHost *record_Host() override { return this; }
    void send_RecvByUdp(int32_t rmid, bool udp) override { m_Core.doNt_Snd_CgRecSoundTp(rmid, udp); }
    void send_ChatText(int32_t rmid, const QString &text) override { m_Core.dotrs_SendChatTxtMsg(rmid, text); }
    void show_VolCtrl(QWidget *btn, bool mic) override { m_Core.show_VolumeCtrl(btn, mic); }
    IICPlayRoomHost *room_Host() override { return &m_Desk; }
    // ---- IICRecordHost
    QString get_QiPuRtPath_IChs() const override { return m_Core.get_QiPuRtPath_IChs(); }
    int32_t Show_KZFMsgDlg_UsSure(const QString &text, int32_t seconds) override
    {
        return m_Core.Show_KZFMsgDlg_UsSure(text, seconds);
    }
    QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                             const QString &proposed) override
    {
        QString path = QFileDialog::getSaveFileName(nullptr, QString(), folder + QLatin1Char('/') + proposed, filter);
        if (!path.isEmpty() && !defext.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + defext;
        return path;
    }
    // ---- IVoiceEnv: capture buffers as the platform's parameters give them
    int SDBFCT_ILBC() const override { return vals().SDBFCT_ILBC; }
    int SDBFUT_ILBC() const override { return vals().SDBFUT_ILBC; }
    int sdvol_wave() const override { return m_Core.sdvol_Wave(); }
    bool ask_Sure(const QString &text) override { return m_Core.Show_KZFMsgDlg_UsSure(text, 30) == 1; }
    void ask_Choice(const QString &text, const QString &okcap, const QString &clscap, int seconds,
                    std::function<void(bool)> answer) override
    {
        // from the event loop, never inside the click that asked
        QMetaObject::invokeMethod(
            &m_Desk,
            [c = &m_Core, text, okcap, clscap, seconds, answer] {
                answer(c->wlt_AskSure(text, okcap, clscap, seconds) == 1);
            },
            Qt::QueuedConnection);
    }
    void show_Note(const QString &text, int seconds, std::function<void()> closed) override
    {
        QMetaObject::invokeMethod(
            &m_Desk,
            [c = &m_Core, text, seconds, closed] {
                c->wlt_ShowMsg(text, seconds);
                closed();
            },
            Qt::QueuedConnection);
    }
    void open_Folder(const QString &path) override { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    QString ask_SaveAsPath(QWidget *parent, const QString &suggest) override
    {
        return QFileDialog::getSaveFileName(parent, QString(), suggest, QStringLiteral("rec file (*.igd)"));
    }

private:
    const TKZPmtRuleVals &vals() const { return m_Core.rule_Vals(); }
    TQXMIChsDesk &m_Desk;
    IQXMCore &m_Core;
};

} // namespace qxmichsdesk_school

IICSclRoomHost *TQXMIChsDesk::scl_Host()
{
    if (!m_Scl)
        m_Scl = std::make_unique<qxmichsdesk_school::TIChsSclLink>(*this, m_Core);
    return m_Scl.get();
}

IRoomFrame *TQXMIChsDesk::crt_IChsSclRoomTab(int32_t roomid, const QString &caption, bool teacher)
{
    IRoomFrame *frm = m_Core.open_RoomTab(teacher ? TRoomKind::SchoolIC : TRoomKind::SchoolLkOnIC, roomid, caption, 0);
    // a pupil's entry was awaited with the window locked (a class room's entry): it came
    if (frm && !teacher)
        m_Core.do_SysWaitDlg_Close(true);
    return frm;
}
