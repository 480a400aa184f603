// What the Go lecture rooms ask of the main window: the window's playback device, a capture and
// a coder of their own, voice out (head 60), the own-id datagram, request 111, chat lines and
// the yes/no question.
#include "CQXMForm.h"
#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "CIlbcVoiceCodec.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CDlgUpdSvd.h"
#include "CTENROLangDic.h"
#include "CKZLangUrlDic.h"
#include "ILectureRoomHost.h"
#include "IGoRooms.h"
#include "IUpdSvdHost.h"
#include "IParamTable.h"
#include "IVoiceEnv.h"
#include "params/CKZQXContestDftRuleObj.h"

#include "dlgfrms/CDlgStrInput.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QTcpSocket>
#include <QLineEdit>
#include <QPointer>
#include <QUrl>

namespace qxmform_golecture {

// "caption(*.ext)|*.ext" as the file dialog takes it.
QString qt_Filter(const QString &filter)
{
    // Qt reads the patterns from the parentheses, so the part before the bar is enough:
    // "Go(*.sgf)|*.sgf" becomes "Go(*.sgf)". Text without a bar is returned unchanged.
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    return bar < 0 ? filter : filter.left(bar);
}

// Thin adapter between the lecture rooms and the main window: most calls go straight to the form,
// while the capture and the coder are made new at each request and handed over to the caller.
class TLectureHost : public ILectureRoomHost
{
public:
    explicit TLectureHost(TQXMForm *form) : m_form(form) { }

    QString get_ChatLine(const QString &usid, const QString &msg) override
    {
        return m_form->get_ShowChatMsg_New(usid, msg, 0);
    }
    QString get_ChatLine(const QString &usid, int32_t msgid) override
    {
        return m_form->get_ShowChatMsg_New(usid, msgid, 0);
    }
    TACMWaveOut *voice_Out() override { return m_form->voice_Out(); }
    std::unique_ptr<TACMWaveIn> crt_WaveIn(QObject *parent) override
    {
        return std::make_unique<TACMWaveIn>(tenroCtx().AUDIO, m_form->voice_Env(), parent);
    }
    std::unique_ptr<IVoiceCodec> crt_VoiceCodec() override
    {
        // The coder is handed out only once it is initialised; a null result tells the room that
        // it has none.
        auto c = std::make_unique<TIlbcVoiceCodec>();
        if (!c->ilbc_init())
            return nullptr;
        return c;
    }
    void send_Voice(int32_t rmid, const QByteArray &coded) override { m_form->doNt_Snd_SclRmSdSound(rmid, coded); }
    void send_UdpHello() override
    {
        const TTenroUserInfo *me = m_form->get_OwnUser();
        // The datagram consists of the own user id, so nothing is sent before a user with an id is
        // known.
        if (me && !me->user_id.isEmpty())
            m_form->to_SendUdpMsg(m_form->Sv_UdpIp, m_form->Sv_UdpPort, me->user_id.toUtf8());
    }
    void send_RecvByUdp(int32_t rmid, bool udp) override { m_form->doNt_Snd_CgRecSoundTp(rmid, udp); }
    void set_VoiceRoom(int32_t rmid) override { m_voiceRoom = rmid; }
    void ask_YesNo(QWidget *, const QString &text, std::function<void(bool)> answer) override
    {
        m_form->ask_Query_IC(tenroText("CAP_SYSTIPSHEAD"), text, std::move(answer));
    }
    QString choose_OpenFile(QWidget *parent, const QString &filter, const QString &dir) override
    {
        // An empty directory opens the Go record folder. choose_SaveFile has no such fallback and
        // passes the empty string to Qt.
        return QFileDialog::getOpenFileName(parent, QString(), dir.isEmpty() ? m_form->get_QiPuRtPath_Go() : dir,
                                            qt_Filter(filter));
    }

    QString choose_SaveFile(QWidget *parent, const QString &filter, const QString &dir) override
    {
        return QFileDialog::getSaveFileName(parent, QString(), dir, qt_Filter(filter));
    }
    QString ask_Text(QWidget *, const QString &caption) override
    {
        // Guarded, because the dialog runs a modal loop and may be gone when it returns.
        QPointer<TDlgStrInput> dlg = new TDlgStrInput();
        dlg->setWindowTitle(caption);
        const int r = m_form->showModelDlg_InCenter(dlg, true);
        // Only result 1 counts as accepted. Cancelling, a dialog deleted meanwhile and an entry of
        // nothing but blanks all give an empty string, so the caller cannot tell them apart.
        const QString text = dlg && r == 1 && dlg->Edt_Str ? dlg->Edt_Str->text().trimmed() : QString();
        if (dlg)
            dlg->deleteLater();
        return text;
    }
    void show_Note(QWidget *, const QString &text, std::function<void()> closed) override
    {
        // A note has no answer to evaluate: the flag is ignored and closed runs either way, if it
        // is set.
        m_form->ask_Query_IC(tenroText("CAP_SYSTIPSHEAD"), text, [closed](bool) {
            if (closed)
                closed();
        });
    }
    void open_Folder(const QString &path) override { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    QString prog_Dir() override { return m_form->RootPath_EXE(); }
    bool show_ServerSgfDlg(int32_t rmid) override
    {
        IGoSvSgfDlg *d = m_form->get_SvSgfDlg();
        if (!d)
            return false;
        // The room is set before the dialog comes up, so that it is already in place when the list
        // is first shown.
        d->set_RoomID(rmid);
        m_form->showDlg_InCenter(d);
        return true;
    }
    void show_ServerSgfUnList() override { m_form->show_GoMaterialDlg(true); }

private:
    TQXMForm *m_form;
    int32_t m_voiceRoom = 0;
};

// Supplies the upload dialog with the server, the game kind, the club and the type lists. Values
// are read from the form or the context at each call, so a change of user or connection shows up
// without a new host.
class TUpdSvdHost : public IUpdSvdHost
{
public:
    explicit TUpdSvdHost(TQXMForm *form) : m_form(form) { }
    QString upload_Host() override
    {
        QTcpSocket *s = m_form->Client_Skt_Main;
        if (!s)
            return {};
        // Prefers the name the main connection was opened with; if Qt has none, the numeric
        // address of the peer is used. Without a socket the result is empty.
        return s->peerName().isEmpty() ? s->peerAddress().toString() : s->peerName();
    }
    QString upload_PortPath() override { return m_form->LGURL_DIC ? m_form->LGURL_DIC->NTURL_USUPSGN : QString(); }
    // Translates the window's game type to the dialog's numbering: 2 becomes 1, 3 becomes 2,
    // anything else 0. type_Lists and ct_Prefix use the same numbering.
    int32_t game_Kind() override { return m_form->PT_GM_TYPE == 2 ? 1 : m_form->PT_GM_TYPE == 3 ? 2 : 0; }
    QString club_Name() override
    {
        const TTenroUserInfo *me = m_form->get_OwnUser();
        return me && me->ustype_IsInQXGroup() ? m_form->get_GroupName(me->user_orgid) : QString();
    }
    int32_t club_Id() override
    {
        // A user who is not in a group gives 0 here and an empty string in club_Name, so the two
        // agree.
        const TTenroUserInfo *me = m_form->get_OwnUser();
        return me && me->ustype_IsInQXGroup() ? me->user_orgid : 0;
    }
    QString choose_File(QWidget *parent, const QString &filter, const QString &dir) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), dir, qt_Filter(filter));
    }
    void show_Msg(QWidget *, const QString &text) override { m_form->Show_KZFMsgDlg(text); }
    QList<QStringList> type_Lists(int32_t gmkind) override
    {
        // The lists are fields of the concrete dictionary class, not of the interface the context
        // holds. With no dictionary, or one of another class, the cast gives null and the result
        // is empty.
        const auto *d = dynamic_cast<const TTENROLangDic *>(tenroCtx().LANG_DIC);
        if (!d)
            return {};
        return gmkind == 1 ? d->CCRCUN_TPTEXTLIST : gmkind == 2 ? d->ICRCUN_TPTEXTLIST : d->GORCUN_TPTEXTLIST;
    }
    QString ct_Prefix(int32_t gmkind, bool courseware) override
    {
        const auto *d = dynamic_cast<const TTENROLangDic *>(tenroCtx().LANG_DIC);
        if (!d)
            return {};
        // Kinds 1 and 2 have prefixes of their own, and any other value falls through to the Go
        // pair; kind 2 with courseware set gives HDSTR_KZICQPUN.
        if (gmkind == 1)
            return courseware ? d->HDSTR_KZCCQPUN : d->HDSTR_KZCCREC;
        if (gmkind == 2)
            return courseware ? d->HDSTR_KZICQPUN : d->HDSTR_KZICREC;
        return courseware ? d->HDSTR_TENROQPUN : d->HDSTR_TENROREC;
    }
    QString token() override { return tenroText("HDSTR_UPTOKEN"); }

private:
    TQXMForm *m_form;
};

} // namespace qxmform_golecture

QWidget *TQXMForm::crt_UpdSvdDlg()
{
    // The dialog receives a plain pointer, so the form keeps the host and reuses it for later
    // dialogs. The dialog itself is made new at each call, as a child of the form.
    if (!m_UpdSvdHost)
        m_UpdSvdHost = std::make_shared<qxmform_golecture::TUpdSvdHost>(this);
    return new TDlgUpdSvd(m_UpdSvdHost.get(), this);
}

// Made at the first request and the same object afterwards. The form keeps ownership, so callers
// must not delete the pointer.
ILectureRoomHost *TQXMForm::get_LectureHost()
{
    if (!m_LectureHost)
        m_LectureHost = std::make_shared<qxmform_golecture::TLectureHost>(this);
    return m_LectureHost.get();
}
