// Diagrams shared into a school room: shown in the teacher pane (the teacher's) or the chat, and
// opened in the study window from their line.
#include "CFrameCCHSSclRoomBase.h"

#include "CRoomDgmLine.h"

#include "CKZWebBSUtil.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "ICChsPlayRoomHost.h"

void TFrameCCHSSclRoomBase::rec_UsScmDgm(const TKZHanvoSmcDgm &dgm)
{
    if (dgm.sdgm_id.isEmpty())
        return;
    TKZHanvoSmcDgm d = dgm;
    const bool own = !d.sdgm_usid.isEmpty() && d.sdgm_usid == own_Id();
    const TTenroUserInfo *who = !Host ? nullptr : own ? Host->get_OwnUser() : Host->get_UserInfo_InAll(d.sdgm_usid);
    d.sdgm_usnick = who ? who->user_nickname : QString();
    d.sdgm_uslvstr = who ? TTenroUserInfo::getUserCCHSLevelString(who->us_cchs_level) : QString();
    // a diagram already shown (the server's echo, a repeat) is neither shown nor kept twice
    if (List_ShowDgm.add_SmcDgm(&d) != 1)
        return;
    on_Dgm(d);
    // the panes' links report a click on it (Show_UsScmDgmDlg)
    const bool teacher = !d.sdgm_usid.isEmpty() && d.sdgm_usid == UsId_Owner;
    (teacher ? Web_Owner : Web_Chat)->add_WebShowMsg(room_DgmLine(Host, CHSTP_CCHS, d, teacher));
}

void TFrameCCHSSclRoomBase::Show_UsScmDgmDlg(const QString &dgmid)
{
    const TKZHanvoSmcDgm *d = List_ShowDgm.get_SmcDgm(dgmid);
    if (d && Host)
        Host->toShowStudyDlg_CC(*d, Room_Num, can_SendDgm());
}

bool TFrameCCHSSclRoomBase::can_SendDgm() const
{
    return is_CanChatMsg && (Is_SclPmDgm || (!UsId_Owner.isEmpty() && UsId_Owner == own_Id()));
}
