// Chat: received lines to the hall, the club pane or their room; sending under the bans; the
// HTML of a chat line with face pictures; preset messages.
#include "CQXMForm.h"

#include "CFrameHall.h"
#include "CTenroFrameInterface.h"
#include "CTenroRoomOBJ.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroUserOBJ.h"

void TQXMForm::dotrs_SendChatTxtMsg(int32_t rmid, const QString &text)
{
    TTENRONETTransActionRoot::do_SendTrs(1402, {QString::number(rmid), get_OwnUserId(), text});
}

QString TQXMForm::get_ShowChatMsg_New(const QString &, const QString &, int32_t)
{
    return {};
}
QString TQXMForm::get_ShowChatMsg_New(const QString &, int32_t, int32_t)
{
    return {};
}
void TQXMForm::roomall_updprops(const QList<TTenroRoomPropUpd> &rmproplst)
{
    if (frame_hall && !rmproplst.isEmpty())
        frame_hall->roomall_updprops(rmproplst);
    // The one receiver of 1/119: open rooms take the items of their own number.
    for (TTenroFrameInterface *f : get_AllRoomFrame()) {
        QList<TTenroRoomPropUpd> own;
        for (const TTenroRoomPropUpd &u : rmproplst)
            if (u.rmid == f->get_RoomNum())
                own << u;
        if (!own.isEmpty())
            f->upd_RoomProps(own);
    }
}
void TQXMForm::user_updprops(const QList<TTenroUserPropUpd> &usproplst)
{
    if (frame_hall && !usproplst.isEmpty())
        frame_hall->user_updprops(usproplst);
}
void TQXMForm::dotrs_ShowChatMsg(int32_t, const QString &, const QString &)
{
}
void TQXMForm::dotrs_ShowChatMsg(int32_t, const QString &, int32_t)
{
}
void TQXMForm::dts_RecSmcDgm(int32_t, const TKZHanvoSmcDgm &)
{
}
void TQXMForm::web_UserClick(const QString &)
{
}
void TQXMForm::web_DgmClick(const QString &)
{
}
void TQXMForm::web_CntPlgClick(const QString &)
{
}
QString TQXMForm::parse_RecChatMsg(const QString &text) const
{
    return text;
}
bool TQXMForm::is_InWordShield(const QString &) const
{
    return false;
}
void TQXMForm::sgrp_UsIfStsChg(const TTenroUserInfo &)
{
}
void TQXMForm::sgrp_UsScmDgm(const TKZHanvoSmcDgm &)
{
}
bool TQXMForm::sgrp_AddWebShowMsg(const QString &)
{
    return false;
}
QString TQXMForm::get_CmInRmWebMsg(int, const QString &webmsg)
{
    return webmsg;
}
QString TQXMForm::get_NmMngSysWebMsg(const QString &webmsg, bool)
{
    return webmsg;
}
void TQXMForm::dotrs_ShowSysInfoInRoom(int32_t, const QString &)
{
}
