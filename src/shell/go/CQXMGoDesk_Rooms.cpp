// What the Go rooms ask of the desk: the play, contest, school and broadcast rooms
// (IGoPlayRoomHost), the relayed-game, record replay and courseware rooms (IGoVRGmRoomHost). The
// room's tab, chat, user menu and moderation are the window's; the records and study windows are
// the desk's.
#include "CQXMGoDesk.h"

#include "CShellLog.h"
#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroSGFSaver.h"
#include "IQXMCore.h"

#include <QFileDialog>

namespace qxmgodesk_rooms {

// The record folder as the record saver asks for it.
class TRecordFolder : public IGoRecordHost
{
public:
    explicit TRecordFolder(IQXMCore &core) : m_Core(core) { }
    QString get_QiPuRtPath_Go() const override { return m_Core.get_QiPuRtPath_Go(); }
    void Show_KZFMsgDlg(const QString &text) override { m_Core.Show_KZFMsgDlg(text); }
    // The finished game is saved under its own name: nobody is asked.
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }

private:
    IQXMCore &m_Core;
};

} // namespace qxmgodesk_rooms

// ---- the room on its tab

void TQXMGoDesk::post_CloseRoom(int32_t roomnum)
{
    m_Core.post_CloseRoom(roomnum);
}

bool TQXMGoDesk::is_FullScreen() const
{
    return m_Core.is_FullScreen();
}

void TQXMGoDesk::opt_FullScreen()
{
    m_Core.opt_FullScreen();
}

void TQXMGoDesk::set_GmRsting(bool isrsting)
{
    m_Core.set_GmRsting(isrsting);
}

void TQXMGoDesk::get_UsWebLvAndIcon(const QString &usid, QString &levstr, QString &icimg)
{
    m_Core.doSet_UsWebScrLvAndIcImgUrl(usid, CHSTP_GO, levstr, icimg);
}

int TQXMGoDesk::show_ModalDlg(QDialog *dlg)
{
    return m_Core.show_ModalDlg(dlg);
}

void TQXMGoDesk::doSDlg_SdVolCtrl(QWidget *btn, TACMWaveOut *out)
{
    m_Core.doSDlg_SdVolCtrl(btn, out);
}

// ---- game flow

void TQXMGoDesk::dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct)
{
    m_Core.dts_SdHrtBeatWithGmPlay(rmid, rmdtm, scdct);
}

void TQXMGoDesk::showDlg_Flash(int32_t flashid)
{
    m_Core.showDlg_Flash(flashid);
}

// ---- counting and the game record

bool TQXMGoDesk::save_GoRecord(const TTenroSGFInfo &rec)
{
    qxmgodesk_rooms::TRecordFolder folder(m_Core);
    const bool ok = TTenroSGFSaver::saveToFile(rec, &folder);
    if (!ok)
        qCWarning(lcShell) << "the game record could not be saved";
    return ok;
}

QString TQXMGoDesk::choose_GoSgfFile(QWidget *parent)
{
    const QString filter = tenroText(QStringLiteral("MSG_SGFFILE")) + QStringLiteral("(*.sgf)");
    return QFileDialog::getOpenFileName(parent ? parent : m_Core.main_Widget(), QString(), m_Core.get_QiPuRtPath_Go(),
                                        filter);
}

QWidget *TQXMGoDesk::crt_GoSvSgfDlg(QWidget *owner, int32_t rmid)
{
    return m_Core.crt_GoSvSgfDlg(owner, rmid);
}

// ---- users, chat and menus

bool TQXMGoDesk::IS_CanChatAll() const
{
    return m_Core.IS_CanChatAll();
}

bool TQXMGoDesk::is_InForbitChatRm(int32_t rmid) const
{
    return m_Core.is_InForbitChatRm(rmid);
}

bool TQXMGoDesk::is_InWordShield(const QString &text) const
{
    return m_Core.is_InWordShield(text);
}

QString TQXMGoDesk::get_SysTipsWordCivility() const
{
    return m_Core.get_SysTipsWordCivility();
}

void TQXMGoDesk::dotrs_SendChatTxtMsg(int32_t rmid, const QString &text)
{
    m_Core.dotrs_SendChatTxtMsg(rmid, text);
}

QStringList TQXMGoDesk::get_SysOpeTipInfo_RmOpe() const
{
    return m_Core.get_SysOpeTipInfo_RmOpe();
}

void TQXMGoDesk::popup_PreChatMsg(int32_t rmid, const QPoint &pos)
{
    m_Core.popup_PreChatMsg(rmid, pos);
}

QString TQXMGoDesk::choose_ChatFace(QWidget *anchor)
{
    return m_Core.choose_ChatFace(anchor);
}

void TQXMGoDesk::dotrs_AppComInRoom(int32_t rmid)
{
    m_Core.dotrs_AppComInRoom(rmid);
}

void TQXMGoDesk::set_UsOpeMenuRec(int32_t rmid, const QString &usid)
{
    m_Core.set_UsOpeMenuRec(rmid, usid);
}

bool TQXMGoDesk::is_UserInList(int32_t usertype, const QString &usid) const
{
    return m_Core.is_UserInList(usertype, usid);
}

bool TQXMGoDesk::dotrs_GMApply(int chstype, const QString &usid)
{
    return m_Core.dotrs_GMApply(chstype, usid);
}

QString TQXMGoDesk::get_GMApplyWebStr_Go(const TTenroUserInfo *usinfo) const
{
    return m_Core.get_GMApplyWebStr_Go(usinfo);
}

void TQXMGoDesk::do_ReceiveUsCmd(const QString &usid, const QString &cmd)
{
    m_Core.do_ReceiveUsCmd(usid, cmd);
}

void TQXMGoDesk::dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid)
{
    m_Core.dotrs_ReqAddUserToSAct(usertype, usid);
}

void TQXMGoDesk::dotrs_ShowReqSdMsgDlg(const QString &usid)
{
    m_Core.dotrs_ShowReqSdMsgDlg(usid);
}

void TQXMGoDesk::dts_AppSndVRMny(const QString &usid)
{
    m_Core.dts_AppSndVRMny(usid);
}

// ---- moderation

void TQXMGoDesk::dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid)
{
    m_Core.dotrs_UserReqTickOffRm(rmid, usid);
}

void TQXMGoDesk::dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid)
{
    m_Core.dotrs_UserReqForbidMsg(rmid, usid);
}

void TQXMGoDesk::dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid)
{
    m_Core.dotrs_UserReqPermitMsg(rmid, usid);
}

void TQXMGoDesk::dotrs_UserReqForbidMsgPtFormByMng(const QString &usid)
{
    m_Core.dotrs_UserReqForbidMsgPtFormByMng(usid);
}

void TQXMGoDesk::dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid)
{
    m_Core.dotrs_UserReqTickOffRmByMng(rmid, usid);
}

void TQXMGoDesk::dotrs_UserReqTickOffPtFormByMng(const QString &usid)
{
    m_Core.dotrs_UserReqTickOffPtFormByMng(usid);
}

void TQXMGoDesk::dotrs_USCallNTMNG(int32_t rmid, int32_t reason)
{
    m_Core.dotrs_USCallNTMNG(rmid, reason);
}

void TQXMGoDesk::dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid)
{
    m_Core.dotrs_NTMngJdgGMLoss(rmid, resid);
}
