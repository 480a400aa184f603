#pragma once
#include "CKZHanvoLogicDef.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroUtils.h"
#include "ICChsPlayRoomHost.h"

// A user's diagram as every Chinese-chess room's pane shows it: the sender's icon and bracketed
// level as the main window gives them, his link, the note and the diagram's link. A teacher's own
// diagram is the note alone.
inline QString cchs_DgmLine(ICChsPlayRoomHost *host, const TKZHanvoSmcDgm &d, bool teacher = false)
{
    QString lev, icon;
    if (host)
        host->doSet_UsWebScrLvAndIcImgUrl(d.sdgm_usid, CHSTP_CCHS, lev, icon);
    // the builder escapes the id, the sender and his nickname itself; the note's "&" is ours to escape
    return TTenroUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, lev,
                                                      d.sdgm_note.toHtmlEscaped(), icon, teacher);
}
