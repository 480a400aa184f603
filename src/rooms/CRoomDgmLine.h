#pragma once
#include "CKZHanvoLogicDef.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroUtils.h"

#include <cstdint>

// A user's diagram as a room's pane shows it: the sender's icon and bracketed level for the room's
// game kind as the main window gives them, his link, the note and the diagram's link. A teacher's
// own diagram is the note alone. H is a game's room host (null: no icon, no level).
template <class H> QString room_DgmLine(H *host, int32_t chstype, const TKZHanvoSmcDgm &d, bool teacher = false)
{
    QString lev, icon;
    if (host)
        host->doSet_UsWebScrLvAndIcImgUrl(d.sdgm_usid, chstype, lev, icon);
    // the builder escapes the id, the sender and his nickname itself; the note's "&" is ours to escape
    return TTenroUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, lev,
                                                      d.sdgm_note.toHtmlEscaped(), icon, teacher);
}
