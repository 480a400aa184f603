// What the chess play room asks of the main window: its record, and the services every room has.
#include "CQXMIChsDesk.h"

#include "CKZICQiPuSaver.h"
#include "CShellLog.h"

bool TQXMIChsDesk::save_IChsRecord(const TKZICQiPu &rec)
{
    // Saved without a question: the record folder's month folder.
    const bool ok = TKZICQiPuSaver::saveToFile(rec, record_Host());
    if (!ok)
        qCWarning(lcShell) << "the chess game record could not be saved";
    return ok;
}

void TQXMIChsDesk::post_CloseRoom(int32_t roomnum)
{
    m_Core.post_CloseRoom(roomnum);
}

void TQXMIChsDesk::dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct)
{
    m_Core.dts_SdHrtBeatWithGmPlay(rmid, rmdtm, scdct);
}

void TQXMIChsDesk::showDlg_Flash(int32_t flashid)
{
    m_Core.showDlg_Flash(flashid);
}

void TQXMIChsDesk::dotrs_SendChatTxtMsg(int32_t rmid, const QString &text)
{
    m_Core.dotrs_SendChatTxtMsg(rmid, text);
}

bool TQXMIChsDesk::IS_CanChatAll() const
{
    return m_Core.IS_CanChatAll();
}

bool TQXMIChsDesk::is_InWordShield(const QString &text) const
{
    return m_Core.is_InWordShield(text);
}

QString TQXMIChsDesk::get_SysTipsWordCivility() const
{
    return m_Core.get_SysTipsWordCivility();
}

QStringList TQXMIChsDesk::get_SysOpeTipInfo_RmOpe() const
{
    return m_Core.get_SysOpeTipInfo_RmOpe();
}

void TQXMIChsDesk::doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg)
{
    m_Core.doSet_UsWebScrLvAndIcImgUrl(usid, chstype, levstr, icimg);
}

void TQXMIChsDesk::dotrs_AppComInRoom(int32_t rmid)
{
    m_Core.dotrs_AppComInRoom(rmid);
}

void TQXMIChsDesk::popup_PreChatMsg(int32_t rmid, const QPoint &pos)
{
    m_Core.popup_PreChatMsg(rmid, pos);
}

QString TQXMIChsDesk::choose_ChatFace(QWidget *anchor)
{
    return m_Core.choose_ChatFace(anchor);
}

void TQXMIChsDesk::set_UsOpeMenuRec(int32_t rmid, const QString &usid)
{
    m_Core.set_UsOpeMenuRec(rmid, usid);
}

bool TQXMIChsDesk::is_UserInList(int32_t usertype, const QString &usid) const
{
    return m_Core.is_UserInList(usertype, usid);
}

bool TQXMIChsDesk::dotrs_GMApply(int chstype, const QString &usid)
{
    return m_Core.dotrs_GMApply(chstype, usid);
}

void TQXMIChsDesk::dotrs_ReqUserInfo(const QString &usid, int32_t kind)
{
    m_Core.dotrs_ReqUserInfo(usid, kind);
}

void TQXMIChsDesk::dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid)
{
    m_Core.dotrs_ReqAddUserToSAct(usertype, usid);
}

void TQXMIChsDesk::dotrs_ShowReqSdMsgDlg(const QString &usid)
{
    m_Core.dotrs_ShowReqSdMsgDlg(usid);
}

void TQXMIChsDesk::dts_AppSndVRMny(const QString &usid)
{
    m_Core.dts_AppSndVRMny(usid);
}

void TQXMIChsDesk::dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid)
{
    m_Core.dotrs_UserReqTickOffRm(rmid, usid);
}

void TQXMIChsDesk::dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid)
{
    m_Core.dotrs_UserReqForbidMsg(rmid, usid);
}

void TQXMIChsDesk::dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid)
{
    m_Core.dotrs_UserReqPermitMsg(rmid, usid);
}

void TQXMIChsDesk::dotrs_UserReqForbidMsgPtFormByMng(const QString &usid)
{
    m_Core.dotrs_UserReqForbidMsgPtFormByMng(usid);
}

void TQXMIChsDesk::dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid)
{
    m_Core.dotrs_UserReqTickOffRmByMng(rmid, usid);
}

void TQXMIChsDesk::dotrs_UserReqTickOffPtFormByMng(const QString &usid)
{
    m_Core.dotrs_UserReqTickOffPtFormByMng(usid);
}

void TQXMIChsDesk::dotrs_USCallNTMNG(int32_t rmid, int32_t reason)
{
    m_Core.dotrs_USCallNTMNG(rmid, reason);
}

void TQXMIChsDesk::dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid)
{
    m_Core.dotrs_NTMngJdgGMLoss(rmid, resid);
}
