/*
 * Chooses the text colour of one user list cell from the hall's record of that user, and paints a
 * row by asking for columns 1 to 3 in turn.
 */
#include "CGoRoomUserColor.h"

#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"

#include <QPalette>
#include <QTreeWidget>

namespace goroomusercolor_detail {
constexpr int kColLevel = 1;
constexpr int kColUsid = 4;
} // namespace goroomusercolor_detail

QColor TGoRoomUserColor::get_Color(const QTreeWidget *list, int column, const QTreeWidgetItem *item)
{
    using namespace goroomusercolor_detail;
    const QColor dflt = list ? list->palette().color(QPalette::Text) : QColor(Qt::black);
    if (!item || column < 1)
        return dflt;
    const QString usid = TTenroFrameInterface::doUs_LstVw_getUsid(item);
    IRoomFrameHost *h = TTenroFrameInterface::get_FrameHost();
    const TTenroUserInfo *hall = h && !usid.isEmpty() ? h->get_UserInfo_InAll(usid) : nullptr;
    // A row without a user id, or no frame host at all, also ends here and turns grey.
    if (!hall)
        return QColor(128, 128, 128);
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // For the user's own row the score comes from USER_INFO rather than from the hall's entry,
    // though the hall must still know the user.
    const TTenroUserInfo *us = me && me->user_id == usid ? me : hall;
    if (column == kColLevel) {
        const TKZColor c = TTenroUserInfo::getUsScrLevelColor_ByChess(us->usScore_GO, 0);
        if (c != CLR_DEFAULT)
            return QColor::fromRgba(c);
    }
    return dflt;
}

void TGoRoomUserColor::paint_Row(const QTreeWidget *list, QTreeWidgetItem *item)
{
    if (!item)
        return;
    for (int c = 1; c < goroomusercolor_detail::kColUsid; ++c)
        item->setForeground(c, get_Color(list, c, item));
}
