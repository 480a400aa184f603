// Received bytes into the framers, messages into the dispatcher, frames out to the sockets,
// the error display and the handler of exceptions that reach the message loop.
#include "CQXMForm.h"
#include "CKZShellTexts.h"
#include "CKZGnrlTrsBean.h"
#include "CShellLog.h"

#include "CSharedLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROLangDic.h"
#include "CTenroNetRecvUtils.h"

#include <QTcpSocket>

void TQXMForm::Client_SocketRead(QTcpSocket *skt)
{
    try {
        const QByteArray bytes = skt->readAll();
        if (NetTrans_Util && !bytes.isEmpty())
            NetTrans_Util->trs_NetReceive(bytes);
    } catch (...) {
        // A read error must not end the client; the watchdog notices a dead link.
        qCWarning(lcShell) << "reading the main connection failed:" << tenro_ErrWhat();
    }
}

void TQXMForm::Client_Skt_ExtRead()
{
    try {
        const QByteArray bytes = Client_Skt_Extra->readAll();
        if (NetTrans_Sckt_Ext && !bytes.isEmpty())
            NetTrans_Sckt_Ext->trs_NetReceive(bytes);
    } catch (...) {
        qCWarning(lcShell) << "reading the extended connection failed:" << tenro_ErrWhat();
    }
}

void TQXMForm::opt_netcommand(TTENRONETSERMessage &msg)
{
    // The dispatcher reports handler exceptions itself; this guards the dispatch around them.
    try {
        TTENRONETTransActionRoot::do_ReceiveTrs(msg);
    } catch (...) {
        qCWarning(lcShell) << "dispatching message" << msg.get_Head_Operation() << "of kind" << msg.get_MsgKind()
                           << "failed:" << tenro_ErrWhat();
        KZGlobExceptionHandler(std::current_exception(), -1);
    }
}

void TQXMForm::net_SendMsg(QTcpSocket *socketctrl, const QByteArray &buf)
{
    try {
        if (socketctrl && socketctrl->state() == QAbstractSocket::ConnectedState)
            socketctrl->write(buf);
    } catch (...) {
        qCWarning(lcShell) << "writing a frame of" << buf.size() << "bytes failed:" << tenro_ErrWhat();
    }
}

void TQXMForm::net_SendMsg(const QByteArray &buf)
{
    net_SendMsg(Client_Skt_Main, buf);
}

QString TQXMForm::get_ErrorResultString(int errorcode) const
{
    return ::get_ErrorResultString(LANG_DIC.get(), errorcode);
}

QString TQXMForm::get_ErrRstStr_Loty(int errorcode, const QString &deftext) const
{
    return ::get_ErrRstStr_Loty(LANG_DIC.get(), errorcode, deftext);
}

void TQXMForm::opt_Error(int msghead, int errorcode)
{
    const TOptErrAct act = get_OptErrorAct(LANG_DIC.get(), msghead, errorcode);
    // An error reply does not say which request it answers: it may be the user search's, which
    // can then be asked again, whatever the code.
    Q_EMIT sig_SrchUserEnable();
    switch (act.kind) {
    case TOptErrKind::Nothing: break;
    case TOptErrKind::Box: m_Boxes.show_Msg(act.text); break;
    case TOptErrKind::AbnormalDisc: Q_EMIT sig_AbnormalDisConnect(); break;
    case TOptErrKind::BoxHallStop:
        m_Boxes.show_Msg(act.text);
        Q_EMIT sig_HallAutoAppGmStop();
        break;
    case TOptErrKind::SearchAndBox: m_Boxes.show_Msg(act.text); break;
    case TOptErrKind::ZoneMoney: Q_EMIT sig_ZoneMoneyError(errorcode); break;
    case TOptErrKind::AskRelogin: {
        // The login's own reply did not read: the login has failed (after this dispatch).
        if (Timer_LgnWait && Timer_LgnWait->isActive()) {
            QMetaObject::invokeMethod(
                this, [this, msghead] { m_Connection.rec_Unread(msghead); }, Qt::QueuedConnection);
            break;
        }
        // Hidden by the hot key the question is not asked; its "no" must not log in again.
        if (!Is_SelfShowWnd || !isVisible())
            break;
        const int r =
            m_Boxes.ask_Sure(act.text, LANG_DIC ? LANG_DIC->get_String(QStringLiteral("CAP_CLOSE")) : QString(),
                             LANG_DIC ? LANG_DIC->get_String(QStringLiteral("CAP_RELOGIN")) : QString(), -1);
        if (r == 2)
            Q_EMIT sig_TransUsidToLoginAbNormal();
        break;
    }
    }
}

void TQXMForm::KZGlobExceptionHandler(std::exception_ptr err)
{
    KZGlobExceptionHandler(err, -1);
}

void TQXMForm::KZGlobExceptionHandler(std::exception_ptr err, int msghd)
{
    // A message whose body did not read may be an awaited reply: after the dispatch, not inside it.
    if (msghd >= 0)
        QMetaObject::invokeMethod(
            this, [this, msghd] { m_Connection.rec_Unread(msghd); }, Qt::QueuedConnection);
    // The user card that did not read ends the search as any answer does.
    if (msghd == 121)
        Q_EMIT sig_SrchUserEnable();
    QString msg;
    if (!is_FatalGlobException(err, msg))
        return;
    QString text = msg;
    try {
        text = get_GlobExceptionText(LANG_DIC.get(), msg, msghd);
    } catch (...) {
        qCWarning(lcShell) << "the text of the fatal error" << msg << "could not be made:" << tenro_ErrWhat();
    }
    try {
        if (m_FatalBox)
            m_FatalBox(text);
    } catch (...) {
        qCWarning(lcShell) << "the fatal error box failed:" << tenro_ErrWhat();
    }
    to_TerminateApp();
}

// ---- download progress of the list dialogs

TQXMForm::IProgressDlg *TQXMForm::get_ProgressDlg(int msghd) const
{
    switch (msghd) {
    case 183:   // Go recordings
    case 173:   // courseware
    case 20357: // Chinese-chess recordings
    case 30357: // international-chess recordings
        return m_ProgressDlgs.value(msghd, nullptr);
    default: return nullptr;
    }
}

void TQXMForm::show_MsgRecLength(int msgid, qint64 msglen, qint64 held)
{
    IProgressDlg *d = get_ProgressDlg(msgid);
    if (!d)
        return;
    const QWidget *w = d->dlg_Widget();
    if (w && w->isVisible())
        d->set_UpDateProgess(msglen, held);
}

// ---- the session relay's login and link calls: the connection and keep-alive services

void TQXMForm::optLogin_RecNmPort(int nmport)
{
    m_Connection.optLogin_RecNmPort(nmport);
}

void TQXMForm::optLogin_RecExPortReCnt()
{
    m_Connection.optLogin_RecExPortReCnt();
}

void TQXMForm::dotrs_Login_SRtn(int lgrst, int rstpmt, int extport, const QString &usid)
{
    m_Connection.dotrs_Login_SRtn(lgrst, rstpmt, extport, usid);
}

void TQXMForm::dts_DRec_TrsSvKey(int retcd, const QString &servid, const QString &vkey)
{
    m_Connection.dts_DRec_TrsSvKey(retcd, servid, vkey);
}

void TQXMForm::dts_AbnormalDisConnect()
{
    m_Connection.dts_AbnormalDisConnect();
}

void TQXMForm::close_AllConnections()
{
    m_Connection.close_Sockets();
}

void TQXMForm::dts_Rec_SpUsRgsIf(int mode)
{
    m_Connection.dts_Rec_SpUsRgsIf(mode);
}

void TQXMForm::dts_Rec_SpUsRgsIf_Err(int code)
{
    m_Connection.dts_Rec_SpUsRgsIf_Err(code);
}

void TQXMForm::dRec_Grl_SckUsDoRgs(int code)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dRec_Grl_SckUsDoRgs(code);
}

void TQXMForm::dRec_Grl_LoginSussIfOver()
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dRec_Grl_LoginSussIfOver();
}

void TQXMForm::do_ReceiveUsCmd(const QString &usid, const QString &cmd)
{
    Q_EMIT sig_ReceiveUsCmd(usid, cmd);
}

void TQXMForm::dts_RecServerHeartBeatInfo()
{
    m_KeepAlive.dts_RecServerHeartBeatInfo();
}
