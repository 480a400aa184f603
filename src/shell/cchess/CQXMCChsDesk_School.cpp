// The Chinese-chess school rooms on their tabs: the teacher's room and the listener's look-on
// room, opened by the handler; and the replay room of recorded lessons (room -200) with what it
// asks of the main window.
#include "CQXMCChsDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMSound.h"
#include "CQXMRecords.h"

#include "IDlgMainWnd.h"

#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "CTenroUserOBJ.h"
#include "ICChsSclRoomHost.h"
#include "CFmCCHSRecdLkOn.h"
#include "CFrameCCHSSclRoomBase.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"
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
    // The references are bound once, here, so the desk's tabs, boxes, chat, sound and records must
    // exist before the first call of get_CChsRecdRoomHost and must stay in place as long as this
    // object lives.
    explicit TCChsRecdHost(TQXMCChsDesk &desk)
        : QObject(&desk), m_Desk(desk), m_Tabs(desk.tabs()), m_Boxes(desk.boxes()), m_Chat(desk.chat()),
          m_Sound(desk.sound()), m_Records(desk.records())
    {
    }

    void post_CloseRoom(int32_t roomnum) override { m_Tabs.post_Close(roomnum); }
    bool is_FullScreen() const override { return m_Tabs.is_FullScreen(); }
    void opt_FullScreen() override { m_Tabs.toggle_FullScreen(); }
    void Show_KZFMsgDlg(const QString &text) override { m_Desk.Show_KZFMsgDlg(text); }
    void show_RcdListDlg() override { m_Records.show_RcdList(1); }
    void close_RcdListDlg() override
    {
        // The list may not exist, and then there is nothing to close.
        if (ICChsRcdListDlg *d = m_Records.cc_RcdListDlg())
            d->close_Dlg();
    }
    QString choose_RecdFile(QWidget *parent) override
    {
        // The lessons the user recorded lie in his own lesson folder.
        return QFileDialog::getOpenFileName(parent, QString(),
                                            TTenroRecdUtils::get_RecdFolder(m_Boxes.dlg_MainWnd().RootPath_EXE()),
                                            QStringLiteral("rec file (*.cgd)"));
    }
    void toShowStudyDlg_CC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t) override
    {
        // The text is parsed here first, and a negative result from loadFromString opens no
        // window. The unnamed last argument is dropped: the desk gets record number 0 and step -1,
        // so the window opens without a jump to a step.
        TKZCCQiPu rec;
        if (rec.loadFromString(qptext) >= 0)
            m_Desk.toShowStudyDlg_CC(rec, rmid, cansddgm, 0, -1);
    }
    void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override
    {
        m_Desk.toShowStudyDlg_CC(dgm, rmid, cansddgm);
    }
    void dotrs_AppComInRoom(int32_t rmid) override { m_Boxes.dlg_MainWnd().dotrs_AppComInRoom(rmid); }
    QString get_ShowChatMsg(const QString &text) override { return m_Chat.plain(text); }
    bool can_ChatAll() override { return m_Desk.IS_CanChatAll(); }
    const IVoiceEnv *voice_Env() override { return this; }
    // The codec stays a member of this host, so callers share one decoder and must not delete it.
    // The recording side gets codecs of its own from crt_Codec in cchs_SclVoice.
    IVoiceCodec *voice_Decoder() override { return &m_Codec; }
    void show_VolCtrl(QWidget *btn, TACMWaveOut *out) override { m_Boxes.show_Volume(btn, out); }

    // The rule values are looked up again at each call, so a rule table that is set after this
    // host was made still takes effect.
    int SDBFCT_ILBC() const override { return vals().SDBFCT_ILBC; }
    int SDBFUT_ILBC() const override { return vals().SDBFUT_ILBC; }
    int sdvol_wave() const override { return m_Sound.wave_Volume(); }

private:
    const TKZPmtRuleVals &vals() const
    {
        // Used while there is no rule table. It is static because a reference to it is returned,
        // which must stay valid after the call. For the same reason get_RuleVals has to yield a
        // reference: a temporary would be gone by the time the caller reads it.
        static const TKZPmtRuleVals dft;
        const IParamTable *rules = tenroCtx().CNTRULE_DIC;
        return rules ? rules->get_RuleVals() : dft;
    }

    TQXMCChsDesk &m_Desk;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMSound &m_Sound;
    TQXMRecords &m_Records;
    TIlbcVoiceCodec m_Codec;
};

// The school rooms' services: the window's voice player and voice address, volume popups, chat
// lines and room links.
class TCChsSclHost : public QObject, public ICChsSclRoomHost
{
public:
    explicit TCChsSclHost(TQXMCChsDesk &desk)
        : QObject(&desk), m_Desk(desk), m_Tabs(desk.tabs()), m_Boxes(desk.boxes()), m_Chat(desk.chat()),
          m_Sound(desk.sound())
    {
    }

    bool is_VoicePlaying() override { return m_Sound.is_Playing(); }
    bool open_VoicePlayer() override { return m_Sound.open_Voice(); }
    void reopen_VoicePlayer() override { m_Sound.reopen_Voice(); }
    void close_VoicePlayer() override { m_Sound.close_Voice(); }
    // Only a result of 1 counts as yes; whatever else ask_Sure returns is passed on as false. With
    // this object as the context, Qt drops the queued call when the host is destroyed first, so
    // the answer may never come.
    void ask_Sure(const QString &text, std::function<void(bool)> answer) override
    {
        // from the event loop, never inside the click or message that asked
        QMetaObject::invokeMethod(
            this, [boxes = &m_Boxes, text, answer] { answer(boxes->ask_Sure(text, 20) == 1); }, Qt::QueuedConnection);
    }
    void ask_Choice(const QString &text, const QString &okcap, const QString &clscap, int seconds,
                    std::function<void(bool)> answer) override
    {
        // The texts and the callback are captured by value because the caller's references may be
        // dead when the event loop gets here. The callback must not be empty: calling an empty
        // std::function throws.
        QMetaObject::invokeMethod(
            this,
            [boxes = &m_Boxes, text, okcap, clscap, seconds, answer] {
                answer(boxes->ask_Sure(text, okcap, clscap, seconds) == 1);
            },
            Qt::QueuedConnection);
    }
    void show_Note(const QString &text, int seconds, std::function<void()> closed) override
    {
        // Queued like the questions above, with the callback run straight after show_Msg returns.
        // It too must not be empty, so a caller with nothing to do has to pass an empty lambda.
        QMetaObject::invokeMethod(
            this,
            [boxes = &m_Boxes, text, seconds, closed] {
                boxes->show_Msg(text, seconds);
                closed();
            },
            Qt::QueuedConnection);
    }
    void open_Folder(const QString &path) override { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    void leave_FullScreen() override
    {
        // The tabs offer a toggle, so without this test a window in normal size would be sent into
        // full screen.
        if (m_Tabs.is_FullScreen())
            m_Tabs.toggle_FullScreen();
    }
    ICCRecordHost *get_CCRecordHost() override { return &m_Desk; }
    QString choose_CCRecordFile(QWidget *parent) override { return m_Desk.ask_OpenRecord(parent); }
    void show_SvQPListDlg(int32_t rmid) override
    {
        // The list may be missing, or may have no widget yet; both cases end in the test below.
        ICChsSvQPListDlg *l = m_Desk.records().cc_SvQPListDlg();
        QWidget *dlg = l ? l->dlg_Widget() : nullptr;
        // A list already on screen is left as it is, with its room too: shown for room 5 and asked
        // for by room 7, it still belongs to room 5.
        if (!dlg || dlg->isVisible())
            return;
        // The room is set before the list is shown, so the user can't pick a record while the list
        // still holds an earlier room.
        l->set_RoomID(rmid);
        m_Boxes.show_Centered(dlg);
    }
    QString ask_SaveAsPath(QWidget *parent, const QString &suggest) override
    {
        // Qt returns an empty string when the user cancels, and that is passed on unchanged.
        return QFileDialog::getSaveFileName(parent, QString(), suggest, QStringLiteral("rec file (*.cgd)"));
    }
    void send_UdpHello() override { m_Sound.send_UdpHello(); }
    void send_RecvByUdp(int32_t rmid, bool udp) override { m_Sound.send_RecvMode(rmid, udp); }
    void show_VolCtrl(QWidget *btn, bool mic) override { m_Boxes.show_Volume(btn, mic); }
    QString get_ChatLine(const QString &usid, const QString &msg, bool plain) override
    {
        return plain ? m_Chat.plain(usid, msg) : m_Chat.line(usid, msg, 1);
    }
    QString get_ChatLine(const QString &usid, int32_t msgid, bool plain) override
    {
        return plain ? m_Chat.plain(usid, msgid) : m_Chat.line(usid, msgid, 1);
    }
    QString get_RoomNotice(int32_t rmid) override { return m_Chat.room_Notice(rmid); }

private:
    TQXMCChsDesk &m_Desk;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMSound &m_Sound;
};

} // namespace qxmcchsdesk_school

ICChsSclRoomHost *TQXMCChsDesk::get_CChsSclHost()
{
    // Made on first use and then kept, so the school rooms share one host and nobody but the desk
    // may delete it.
    if (!m_SclHost)
        m_SclHost = new qxmcchsdesk_school::TCChsSclHost(*this);
    return m_SclHost;
}

IRoomFrame *TQXMCChsDesk::crt_CChsSclRoomTab(int32_t rmid, int32_t rmtype, const QString &caption)
{
    // Type 1 opens the SchoolCC room; each other value, 0 or 2 for example, opens the look-on
    // room.
    TTenroFrameInterface *frm =
        m_Tabs.open_Tab(rmtype == 1 ? TRoomKind::SchoolCC : TRoomKind::SchoolLkOnCC, rmid, caption, 1, false);
    if (!frm)
        return nullptr;
    // This selects the last page, not frm by name, so it relies on open_Tab having put the new
    // room at the end.
    m_Tabs.show_LastPage();
    return frm;
}

ICCRecdRoomHost *TQXMCChsDesk::get_CChsRecdRoomHost()
{
    // This must stay a TCChsRecdHost, because cchs_SclVoice casts the pointer back to that class.
    if (!m_RecdHost)
        m_RecdHost = new qxmcchsdesk_school::TCChsRecdHost(*this);
    return m_RecdHost;
}

// True means that the data was handed to the replay room, not that the room could read it. False
// means that there was no room to give it to.
bool TQXMCChsDesk::replay_CChsRecData(const QByteArray &data)
{
    // the replay room, opened when it is not
    TTenroFrameInterface *frm = m_Entry.open_RecdReplay();
    if (!frm)
        return false;
    frm->Load_RecData(data);
    return true;
}

TCCSclVoiceHooks TQXMCChsDesk::cchs_SclVoice()
{
    TCCSclVoiceHooks v;
    // The hooks need the host as an IVoiceEnv, which the returned interface doesn't offer, hence
    // the cast to the concrete class. The hooks keep bare pointers to this host and to the sound
    // part, so they must not be used once the desk is gone.
    auto *env = static_cast<qxmcchsdesk_school::TCChsRecdHost *>(get_CChsRecdRoomHost());
    // AUDIO is read when a recorder is made, not when the hooks are handed out.
    v.crt_WaveIn = [env](QObject *parent) { return std::make_unique<TACMWaveIn>(tenroCtx().AUDIO, env, parent); };
    // Each call makes a new codec and hands over its ownership. A failed ilbc_init gives null, so
    // the caller has to test the result before coding any sound.
    v.crt_Codec = []() -> std::unique_ptr<IVoiceCodec> {
        auto c = std::make_unique<TIlbcVoiceCodec>();
        if (!c->ilbc_init())
            return nullptr;
        return c;
    };
    v.send_Voice = [sound = &m_Sound](int32_t rmid, const QByteArray &coded) { sound->send_Voice(rmid, coded); };
    return v;
}
