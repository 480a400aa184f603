// What the draughts play room and the draughts boards ask of the main window.
#include "CQXMPDDesk.h"

#include "CDlgPDGmConsult.h"
#include "CFrameHall.h"
#include "CKZPDQiPu.h"
#include "CQXMLessonDesk.h"

#include <QFileDialog>
#include <QPointer>

void TQXMPDDesk::del_UserInAll_PD(const QString &usid)
{
    // A player whose connection broke is gone from the hall until he comes back.
    TFrameHall *h = m_Core.hall_Frame();
    if (h && !usid.isEmpty())
        h->user_Delete(1, usid);
}

void TQXMPDDesk::ask_GmConsult_PD(const QString &ownerid, const QString &chgid, const TKZPDGmRuleIf &rule, bool fstshow,
                                  std::function<void(int32_t, const TKZPDGmRuleIf &)> done)
{
    ask_Later([this, ownerid, chgid, rule, fstshow, done] {
        QPointer<TDlgPDGmConsult> dlg = new TDlgPDGmConsult;
        dlg->ini_DlgInfo(ownerid, chgid, rule, fstshow, m_Core.hall_Frame());
        const int r = m_Core.run_GmDlg(dlg);
        TKZPDGmRuleIf chosen = rule;
        if (dlg) {
            chosen = dlg->Rule_Info;
            dlg->deleteLater();
        }
        done(dlg ? r : int32_t(TDlgPDGmConsult::mrCancel), chosen);
    });
}

bool TQXMPDDesk::save_PDRecord(TKZPDQiPu &rec)
{
    return TKZPDQiPuSaver::do_SaveQP_SelfGm(rec, this);
}

// ---- the boards

void TQXMPDDesk::play_PDSound(const QByteArray &wave)
{
    m_Core.play_GoSound(wave);
}

QString TQXMPDDesk::ask_OpenFileName(const QString &filter, const QString &folder)
{
    return QFileDialog::getOpenFileName(m_Core.core_Window(), QString(), folder, TQXMLessonDesk::qt_Filter(filter));
}

QString TQXMPDDesk::get_OwnUserId() const
{
    const TTenroUserInfo *me = m_Core.own_User();
    return me ? me->user_id : QString();
}

QString TQXMPDDesk::get_QiPuRtPath_PD() const
{
    return m_Core.get_QiPuRtPath_PD();
}

int TQXMPDDesk::Show_KZFMsgDlg_UsSure(const QString &text, int seconds)
{
    return m_Core.Show_KZFMsgDlg_UsSure(text, seconds);
}

QString TQXMPDDesk::ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                     const QString &proposed)
{
    (void)defext;
    return QFileDialog::getSaveFileName(m_Core.core_Window(), QString(), folder + QLatin1Char('/') + proposed,
                                        TQXMLessonDesk::qt_Filter(filter));
}

// ---- what the main window answers for every room

void TQXMPDDesk::post_CloseRoom(int32_t roomnum)
{
    m_Core.post_CloseRoom(roomnum);
}

void TQXMPDDesk::update_FormCaption()
{
    m_Core.update_FormCaption();
}

void TQXMPDDesk::set_GmRsting(bool isrsting)
{
    m_Core.set_GmRsting(isrsting);
}

bool TQXMPDDesk::is_InForbitChatRm(int32_t rmid) const
{
    return m_Core.is_InForbitChatRm(rmid);
}

void TQXMPDDesk::opt_FullScreen()
{
    m_Core.opt_FullScreen();
}

void TQXMPDDesk::ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done)
{
    m_Core.ask_Query_IC(title, text, std::move(done));
}

void TQXMPDDesk::dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct)
{
    m_Core.dts_SdHrtBeatWithGmPlay(rmid, rmdtm, scdct);
}

void TQXMPDDesk::showDlg_Flash(int32_t flashid)
{
    m_Core.showDlg_Flash(flashid);
}

void TQXMPDDesk::dotrs_AppComInRoom(int32_t rmid)
{
    m_Core.dotrs_AppComInRoom(rmid);
}

void TQXMPDDesk::dotrs_ReqUserInfo(const QString &usid, int32_t kind)
{
    m_Core.dotrs_ReqUserInfo(usid, kind);
}
