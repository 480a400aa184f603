// The chess school rooms' share of the desk: their tabs and what the rooms ask of the window.
#include "CQXMIChsDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMSound.h"
#include "CQXMSettings.h"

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

// Serves the chess school rooms through three interfaces at once. It holds no data of its own: a
// request goes straight to the desk or to one of its services, and the few methods with logic of
// their own are file dialogs, voice objects and queued questions. record_Host and crt_WaveIn pass
// this same object on under its other interfaces. The services are held by reference, so they must
// outlive the link; scl_Host makes it on first need and the desk owns it.
class TIChsSclLink : public IICSclRoomHost, public IVoiceEnv, public IICRecordHost
{
public:
    TIChsSclLink(TQXMIChsDesk &desk, TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMChat &chat,
                 TQXMSound &sound, TQXMSettings &settings)
        : m_Desk(desk), m_Session(session), m_Tabs(tabs), m_Boxes(boxes), m_Chat(chat), m_Sound(sound),
          m_Settings(settings)
    {
    }

    void post_CloseRoom(int32_t roomnum) override { m_Tabs.post_Close(roomnum); }
    void Show_KZFMsgDlg(const QString &text) override { m_Boxes.show_Msg(text); }
    QString choose_ICRecordFile(QWidget *parent) override
    {
        // Qt takes the pattern from the parentheses, so the translated label goes directly before
        // "(*.icf)" with no separator.
        const QString filter = tenroText("MSG_SGFFILE") + QStringLiteral("(*.icf)");
        return QFileDialog::getOpenFileName(parent, QString(), m_Settings.ichs_Folder(), filter);
    }
    const TTenroUserInfo *get_OwnUser() override { return m_Session.own_User(); }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override { return m_Session.any_User(usid); }
    void toShowStudyDlg_IC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx) override
    {
        m_Desk.toShowStudyDlg_IC(qptext, rmid, cansddgm, jumpidx);
    }
    void update_FormCaption() override { m_Tabs.update_Caption(); }
    QString get_RecdDir() override { return TTenroRecdUtils::get_RecdFolder(m_Settings.root_Path()); }
    QString ask_RecName(QWidget *) override
    {
        // The dialog can be destroyed while run_Centered is still running. The QPointer then turns
        // null, and both the read of the name and the deleteLater below are skipped.
        QPointer<TDlgStrInput> dlg = new TDlgStrInput;
        const int r = m_Boxes.run_Centered(dlg, true);
        const QString name = dlg ? dlg->str_ipt : QString();
        if (dlg)
            dlg->deleteLater();
        // Any result other than 1 drops the text typed so far. The caller gets an empty string
        // both for a cancelled box and for an empty name.
        return r == 1 ? name : QString();
    }
    std::unique_ptr<TACMWaveIn> crt_WaveIn(QObject *parent) override
    {
        // The recorder gets this link as its IVoiceEnv, so what it asks through that interface
        // lands in the IVoiceEnv methods below.
        return std::make_unique<TACMWaveIn>(tenroCtx().AUDIO, this, parent);
    }
    std::unique_ptr<IVoiceCodec> crt_VoiceCodec() override
    {
        auto c = std::make_unique<TIlbcVoiceCodec>();
        // A codec that fails to start is destroyed here. The caller must test for null, but need
        // not call ilbc_init on what it gets.
        if (!c->ilbc_init())
            return nullptr;
        return c;
    }
    void send_Voice(int32_t rmid, const QByteArray &coded) override { m_Sound.send_Voice(rmid, coded); }
    void send_UdpHello() override { m_Sound.send_UdpHello(); }
    bool is_VoicePlaying() override { return m_Sound.is_Playing(); }
    bool open_VoicePlayer() override { return m_Sound.open_Voice(); }
    void reopen_VoicePlayer() override { m_Sound.reopen_Voice(); }
    void close_VoicePlayer() override { m_Sound.close_Voice(); }
    IICRecordHost *record_Host() override { return this; }
    void send_RecvByUdp(int32_t rmid, bool udp) override { m_Sound.send_RecvMode(rmid, udp); }
    void send_ChatText(int32_t rmid, const QString &text) override { m_Chat.send(rmid, text); }
    QString get_RoomNotice(int32_t rmid) override { return m_Chat.room_Notice(rmid); }
    void show_VolCtrl(QWidget *btn, bool mic) override { m_Boxes.show_Volume(btn, mic); }
    void show_SvQPListDlg(int32_t rmid) override { m_Desk.show_SclSvQPList(rmid); }
    // The desk itself is the play room host, not this link.
    IICPlayRoomHost *room_Host() override { return &m_Desk; }
    // ---- IICRecordHost
    QString get_QiPuRtPath_IChs() const override { return m_Settings.ichs_Folder(); }
    int32_t Show_KZFMsgDlg_UsSure(const QString &text, int32_t seconds) override
    {
        return m_Boxes.ask_Sure(text, seconds);
    }
    QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                             const QString &proposed) override
    {
        QString path = QFileDialog::getSaveFileName(nullptr, QString(), folder + QLatin1Char('/') + proposed, filter);
        // The default extension is added just when the name has no suffix: with defext "icf",
        // "game" becomes "game.icf" and "game.txt" stays. A cancelled dialog gives an empty path,
        // which must stay empty or the caller would take ".icf" for a file name.
        if (!path.isEmpty() && !defext.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + defext;
        return path;
    }
    // ---- IVoiceEnv: capture buffers as the platform's parameters give them
    int SDBFCT_ILBC() const override { return vals().SDBFCT_ILBC; }
    int SDBFUT_ILBC() const override { return vals().SDBFUT_ILBC; }
    int sdvol_wave() const override { return m_Sound.wave_Volume(); }
    // Turns the numeric answer into yes or no: 1 is yes, and any other value is no. The
    // IICRecordHost variant above passes the number on unchanged.
    bool ask_Sure(const QString &text, int seconds) override { return m_Boxes.ask_Sure(text, seconds) == 1; }
    void ask_Choice(const QString &text, const QString &okcap, const QString &clscap, int seconds,
                    std::function<void(bool)> answer) override
    {
        // from the event loop, never inside the click that asked
        QMetaObject::invokeMethod(
            &m_Desk,
            [boxes = &m_Boxes, text, okcap, clscap, seconds, answer] {
                answer(boxes->ask_Sure(text, okcap, clscap, seconds) == 1);
            },
            Qt::QueuedConnection);
    }
    void show_Note(const QString &text, int seconds, std::function<void()> closed) override
    {
        QMetaObject::invokeMethod(
            &m_Desk,
            [boxes = &m_Boxes, text, seconds, closed] {
                // The order matters: closed may go on with the caller's work, so it runs after
                // show_Msg has returned. It is called untested and must not be empty.
                boxes->show_Msg(text, seconds);
                closed();
            },
            Qt::QueuedConnection);
    }
    // fromLocalFile keeps a drive letter such as "C:" from being read as a URL scheme.
    void open_Folder(const QString &path) override { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    QString ask_SaveAsPath(QWidget *parent, const QString &suggest) override
    {
        return QFileDialog::getSaveFileName(parent, QString(), suggest, QStringLiteral("rec file (*.igd)"));
    }

private:
    const TKZPmtRuleVals &vals() const { return m_Settings.rule_Vals(); }
    TQXMIChsDesk &m_Desk;
    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMSound &m_Sound;
    TQXMSettings &m_Settings;
};

} // namespace qxmichsdesk_school

IICSclRoomHost *TQXMIChsDesk::scl_Host()
{
    // Made once and then reused, so repeated calls give the same host. The desk keeps ownership;
    // callers must not delete the pointer.
    if (!m_Scl)
        m_Scl = std::make_unique<qxmichsdesk_school::TIChsSclLink>(*this, m_Session, m_Tabs, m_Boxes, m_Chat, m_Sound,
                                                                   m_Settings);
    return m_Scl.get();
}

IRoomFrame *TQXMIChsDesk::crt_IChsSclRoomTab(int32_t roomid, const QString &caption, bool teacher)
{
    // The teacher flag decides the room kind, and so which frame the tab service is asked for:
    // SchoolIC for the teacher, SchoolLkOnIC for everyone else.
    return m_Tabs.open_Tab(teacher ? TRoomKind::SchoolIC : TRoomKind::SchoolLkOnIC, roomid, caption, 0);
}
