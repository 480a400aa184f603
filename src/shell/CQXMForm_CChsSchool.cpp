// The Chinese-chess school rooms on their tabs: the teacher's room and the listener's look-on
// room, opened by the handler.
#include "CQXMForm.h"

#include "IRoomFactory.h"

IRoomFrame *TQXMForm::crt_CChsSclRoomTab(int32_t rmid, int32_t rmtype, const QString &caption)
{
    TTenroFrameInterface *frm =
        open_RoomTab(rmtype == 1 ? TRoomKind::SchoolCC : TRoomKind::SchoolLkOnCC, rmid, caption, 1);
    if (!frm)
        return nullptr;
    set_ActivePageIndex(PageControl_Main->count() - 1);
    doUpdate_PageChged();
    return frm;
}
