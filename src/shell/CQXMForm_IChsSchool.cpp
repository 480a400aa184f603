// The chess school rooms' share of the main window: their tabs and what the rooms ask of it.
#include "CQXMForm.h"

#include "CACMWaveIn.h"
#include "dlgfrms/CDlgStrInput.h"
#include "CFrameICHSSclBase.h"
#include "CKZICQiPuSaver.h"
#include "CSpeexVoiceCodec.h"
#include "CTenroRecdUtils.h"
#include "IVoiceEnv.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace qxmform_ichsschool {

// One object plays several parts for the chess school rooms: their host, the voice environment and
// the record saver's host. Most calls pass straight to the form. It is a child of the form, so Qt
// deletes it with the form and the rooms must not delete it.
class TIChsSclLink : public QObject, public IICSclRoomHost, public IVoiceEnv, public IICRecordHost
{
public:
    explicit TIChsSclLink(TQXMForm &form) : QObject(&form), m_Form(form)
    {
        // get_IChsSclRoomHost finds the object by this name, so the two strings must stay the
        // same.
        setObjectName(QStringLiteral("TIChsSclLink"));
    }

    void post_CloseRoom(int32_t roomnum) override { m_Form.post_CloseRoom(roomnum); }
    void Show_KZFMsgDlg(const QString &text) override { m_Form.Show_KZFMsgDlg(text); }
    QString choose_ICRecordFile(QWidget *parent) override
    {
        const QString filter = tenroText("MSG_SGFFILE") + QStringLiteral("(*.icf)");
        return QFileDialog::getOpenFileName(parent, QString(), m_Form.get_QiPuRtPath_IChs(), filter);
    }
    const TTenroUserInfo *get_OwnUser() override { return m_Form.USER_INFO.get(); }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override { return m_Form.get_UserInfo_InAll(usid); }
    void toShowStudyDlg_IC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx) override
    {
        m_Form.toShowStudyDlg_IC(qptext, rmid, cansddgm, jumpidx);
    }
    void update_FormCaption() override { m_Form.update_FormCaption(); }
    QString get_RecdDir() override { return TTenroRecdUtils::get_RecdFolder(m_Form.RootPath_EXE()); }
    QString ask_RecName(QWidget *) override
    {
        // The dialog may be destroyed while it runs, so the pointer is tested before the name is
        // read and before the deletion.
        QPointer<TDlgStrInput> dlg = new TDlgStrInput;
        const int r = m_Form.showModelDlg_InCenter(dlg, true);
        const QString name = dlg ? dlg->str_ipt : QString();
        if (dlg)
            dlg->deleteLater();
        // Only result 1 counts as confirmed; text typed before cancelling is dropped and an empty
        // name returned.
        return r == 1 ? name : QString();
    }
    std::unique_ptr<TACMWaveIn> crt_WaveIn(QObject *parent) override
    {
        // The recorder gets this object as its voice environment, so buffer sizes, volume and
        // questions come back to the methods below.
        return std::make_unique<TACMWaveIn>(tenroCtx().AUDIO, this, parent);
    }
    std::unique_ptr<IVoiceCodec> crt_VoiceCodec() override
    {
        auto c = std::make_unique<TSpeexVoiceCodec>();
        // A codec that fails to initialise is not handed out. The caller gets null and has to test
        // for it.
        if (!c->ilbc_init())
            return nullptr;
        return c;
    }
    void send_Voice(int32_t rmid, const QByteArray &coded) override { m_Form.doNt_Snd_SclRmSdSound(rmid, coded); }
    void send_UdpHello() override
    {
        const TTenroUserInfo *me = m_Form.USER_INFO.get();
        // The hello needs a user with an id and a known port; without them nothing is sent. Its
        // content is the user id in UTF-8.
        if (me && !me->user_id.isEmpty() && m_Form.Sv_UdpPort > 0)
            m_Form.to_SendUdpMsg(m_Form.Sv_UdpIp, m_Form.Sv_UdpPort, me->user_id.toUtf8());
    }
    // The same object also answers the record saver, so the host it returns lives exactly as long
    // as this one.
    IICRecordHost *record_Host() override { return this; }
    void send_RecvByUdp(int32_t rmid, bool udp) override { m_Form.doNt_Snd_CgRecSoundTp(rmid, udp); }
    void send_ChatText(int32_t rmid, const QString &text) override { m_Form.dotrs_SendChatTxtMsg(rmid, text); }
    // ---- IICRecordHost
    QString get_QiPuRtPath_IChs() const override { return m_Form.get_QiPuRtPath_IChs(); }
    int32_t Show_KZFMsgDlg_UsSure(const QString &text, int32_t seconds) override
    {
        return m_Form.Show_KZFMsgDlg_UsSure(text, seconds);
    }
    QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                             const QString &proposed) override
    {
        QString path = QFileDialog::getSaveFileName(nullptr, QString(), folder + QLatin1Char('/') + proposed, filter);
        // The extension is added only to a name without one. With the default icf, "game" becomes
        // "game.icf", but "game.v1" stays as it is because v1 already counts as a suffix. A
        // cancelled dialog leaves the path empty.
        if (!path.isEmpty() && !defext.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + defext;
        return path;
    }
    // ---- IVoiceEnv: capture buffers as the platform's parameters give them
    int SDBFCT_ILBC() const override { return vals().SDBFCT_ILBC; }
    int SDBFUT_ILBC() const override { return vals().SDBFUT_ILBC; }
    int sdvol_wave() const override { return m_Form.sdvol_wave; }
    // The question runs with a limit of 30, and only the answer 1 is a yes.
    bool ask_Sure(const QString &text) override { return m_Form.Show_KZFMsgDlg_UsSure(text, 30) == 1; }
    QString ask_SaveAsPath(QWidget *parent, const QString &suggest) override
    {
        return QFileDialog::getSaveFileName(parent, QString(), suggest, QStringLiteral("rec file (*.igd)"));
    }

private:
    const TKZPmtRuleVals &vals() const
    {
        // The defaults are static because a reference to them is returned. They serve as long as
        // the form has no rule dictionary.
        static const TKZPmtRuleVals dft;
        return m_Form.CNTRULE_DIC ? m_Form.CNTRULE_DIC->get_RuleVals() : dft;
    }
    TQXMForm &m_Form;
};

} // namespace qxmform_ichsschool

using namespace qxmform_ichsschool;

IICSclRoomHost *TQXMForm::get_IChsSclRoomHost()
{
    // The class declares no Q_OBJECT, so the type alone would match any QObject child. The name is
    // what picks the right one, and no other direct child may carry it.
    auto *link = findChild<TIChsSclLink *>(QStringLiteral("TIChsSclLink"), Qt::FindDirectChildrenOnly);
    // The link is made at the first request and found again afterwards, so the rooms share one.
    return link ? link : new TIChsSclLink(*this);
}

IRoomFrame *TQXMForm::crt_IChsSclRoomTab(int32_t roomid, const QString &caption, bool teacher)
{
    // A teacher and a pupil get different room kinds. If the tab cannot be opened the result is
    // null and the wait dialog is left as it is.
    IRoomFrame *frm = open_RoomTab(teacher ? TRoomKind::SchoolIC : TRoomKind::SchoolLkOnIC, roomid, caption, 0);
    // a pupil's entry was awaited with the window locked (a class room's entry): it came
    if (frm && !teacher)
        do_SysWaitDlg_Close(true);
    return frm;
}
