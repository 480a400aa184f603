// What the draughts play room and the draughts boards ask of the main window.
#include "CQXMPDDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMSound.h"
#include "CQXMSettings.h"

#include "CDlgPDGmConsult.h"
#include "CFrameHall.h"
#include "CKZPDQiPu.h"
#include "CTenroUtils.h"

#include <QFileDialog>
#include <QPointer>

// Carries out what the play room and the boards ask of the main window: most calls go directly to
// the session, tabs, boxes, chat or settings. The consultation about game rules is the exception,
// as it is put off, runs its own dialog and reports through a callback. Saving a record hands the
// desk itself to the saver as host. Requests that need the hall or the own user allow for either
// being absent.
void TQXMPDDesk::del_UserInAll_PD(const QString &usid)
{
    // A player whose connection broke is gone from the hall until he comes back.
    TFrameHall *h = m_Session.hall();
    if (h && !usid.isEmpty())
        h->user_Delete(1, usid);
}

void TQXMPDDesk::ask_GmConsult_PD(int32_t roomid, const QString &ownerid, const QString &chgid,
                                  const TKZPDGmRuleIf &rule, bool fstshow,
                                  std::function<void(int32_t, const TKZPDGmRuleIf &)> done)
{
    // The arguments are captured by value because the dialog opens only after this call has
    // returned and the caller's references may be dead.
    ask_Later([this, roomid, ownerid, chgid, rule, fstshow, done] {
        // A QPointer, since the dialog can be destroyed while it runs; the test after the run
        // depends on it.
        QPointer<TDlgPDGmConsult> dlg = new TDlgPDGmConsult;
        dlg->ini_DlgInfo(ownerid, chgid, rule, fstshow, m_Session.hall());
        // Finds the other party from either side: with own id A, owner A and chgid B give B, and
        // owner B and chgid A give B too.
        const QString otherid = ownerid == m_Session.own_UserId() ? chgid : ownerid;
        const TTenroUserInfo *other = m_Session.any_User(otherid);
        const int r = TQXMGameAsks::code_Of(
            m_Boxes.asks().run(dlg, {{TDlgPDGmConsult::mrAgree, TDlgPDGmConsult::mrEdit}, TDlgPDGmConsult::mrCancel},
                               roomid, otherid, other ? other->user_nickname : otherid));
        // Starts from the proposed rule, so done receives a complete rule even on cancel or when
        // the dialog is gone; only agree and edit take over what the dialog holds.
        TKZPDGmRuleIf chosen = rule;
        if (dlg) {
            if (r == TDlgPDGmConsult::mrAgree || r == TDlgPDGmConsult::mrEdit)
                chosen = dlg->Rule_Info;
            dlg->deleteLater();
        }
        done(r, chosen);
    });
}

bool TQXMPDDesk::save_PDRecord(TKZPDQiPu &rec)
{
    // The desk goes along as the record host, through which the saver can ask for the folder, the
    // file name and a confirmation.
    return TKZPDQiPuSaver::do_SaveQP_SelfGm(rec, this);
}

// ---- the boards

void TQXMPDDesk::play_PDSound(const QByteArray &wave)
{
    m_Sound.play_Wave(wave);
}

QString TQXMPDDesk::ask_OpenFileName(const QString &filter, const QString &folder)
{
    // Qt returns an empty string when the user cancels, and it is passed on as it is.
    return QFileDialog::getOpenFileName(m_Boxes.window(), QString(), folder, TTenroUtils::get_QtFileFilter(filter));
}

QString TQXMPDDesk::get_OwnUserId() const
{
    const TTenroUserInfo *me = m_Session.own_User();
    // The const twin of the getter for the handler; which one runs depends on whether the call is
    // made through a const object. With no own user the id is empty.
    return me ? me->user_id : QString();
}

QString TQXMPDDesk::get_QiPuRtPath_PD() const
{
    return m_Settings.pd_Folder();
}

int TQXMPDDesk::Show_KZFMsgDlg_UsSure(const QString &text, int seconds)
{
    return m_Boxes.ask_Sure(text, seconds);
}

QString TQXMPDDesk::ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                     const QString &proposed)
{
    return m_Boxes.ask_SaveFileName(filter, folder, defext, proposed);
}

// ---- what the main window answers for every room

void TQXMPDDesk::post_CloseRoom(int32_t roomnum)
{
    m_Tabs.post_Close(roomnum);
}

void TQXMPDDesk::update_FormCaption()
{
    m_Tabs.update_Caption();
}

void TQXMPDDesk::set_GmRsting(bool isrsting)
{
    m_Session.set_Resting(isrsting);
}

bool TQXMPDDesk::is_InForbitChatRm(int32_t rmid) const
{
    return m_Chat.is_Forbidden(rmid);
}

void TQXMPDDesk::opt_FullScreen()
{
    m_Tabs.toggle_FullScreen();
}

void TQXMPDDesk::ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done)
{
    // The same box as ask_Query_PD, reached through the play room's interface.
    m_Boxes.ask_Query(title, text, std::move(done));
}

void TQXMPDDesk::dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct)
{
    m_Session.send_HeartBeat(rmid, rmdtm, scdct);
}

void TQXMPDDesk::showDlg_Flash(int32_t flashid)
{
    m_Boxes.show_Flash(flashid);
}

void TQXMPDDesk::dotrs_AppComInRoom(int32_t rmid)
{
    m_Entry.come_In(rmid);
}

void TQXMPDDesk::dotrs_ReqUserInfo(const QString &usid, int32_t kind)
{
    m_Mod.req_UserInfo(usid, kind);
}
