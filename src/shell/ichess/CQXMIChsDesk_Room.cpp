// What the chess play room asks of the main window: its record, and the services every room has.
#include "CQXMIChsDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"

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
    m_Tabs.post_Close(roomnum);
}

void TQXMIChsDesk::dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct)
{
    m_Session.send_HeartBeat(rmid, rmdtm, scdct);
}

void TQXMIChsDesk::showDlg_Flash(int32_t flashid)
{
    m_Boxes.show_Flash(flashid);
}

void TQXMIChsDesk::doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg)
{
    m_Chat.level_AndIcon(usid, chstype, levstr, icimg);
}

void TQXMIChsDesk::dotrs_AppComInRoom(int32_t rmid)
{
    m_Entry.come_In(rmid);
}

bool TQXMIChsDesk::is_InForbitChatRm(int32_t rmid) const
{
    return m_Chat.is_Forbidden(rmid);
}

void TQXMIChsDesk::show_RuleNoteDlg(int32_t rmid, const QString &text)
{
    // The same box as a contest game's; a play room has no full-screen window to show it over.
    if (m_CntLinks)
        m_CntLinks->show_CntRuleNote(rmid, text);
}

void TQXMIChsDesk::dotrs_ReqUserInfo(const QString &usid, int32_t kind)
{
    m_Mod.req_UserInfo(usid, kind);
}
