// The window as the register of its rooms (the room tabs service holds them), and the lookups the
// rooms ask of it: users, the own id, the icon list, a game diagram sent to a room.
#include "CQXMForm.h"
#include "CKZCChsTrsBean.h"

#include "CKZIChsTrsBean.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZHanvoSmcDgm.h"
#include "CSharedLog.h"
#include "CShellLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROLangDic.h"
#include "CTenroFrameInterface.h"
#include "CTenroTrsBean.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"

#include <QIcon>
#include <QPixmap>

// The frame is the return value and its tab index comes back through tbindex. A null result means
// that no open room has that number, so callers test it first.
IRoomFrame *TQXMForm::get_RoomFrame(int roomid, int &tbindex)
{
    return m_Tabs.frame(roomid, tbindex);
}

IRoomFrame *TQXMForm::get_NowOpenRoomFrame()
{
    return m_Tabs.frame_At(PageControl_Main->currentIndex());
}

// The frames are copied one by one because a list of TTenroFrameInterface pointers does not
// convert to a list of IRoomFrame pointers, although each pointer does.
QList<IRoomFrame *> TQXMForm::get_TabRoomFrames()
{
    QList<IRoomFrame *> out;
    for (TTenroFrameInterface *f : m_Tabs.all_Frames())
        out << f;
    return out;
}

// The room's game kind picks the bean that answers: 1, 2 or 0. An unknown room, another kind or an
// absent bean gives false.
bool TQXMForm::rm_IsInGming(int32_t rmid)
{
    try {
        TTenroFrameInterface *f = m_Tabs.frame(rmid);
        if (f && f->get_ChessType() == 1 && cchsTrsBean())
            return cchsTrsBean()->is_RoomInGming(f);
        if (f && f->get_ChessType() == 2 && ichsTrsBean())
            return ichsTrsBean()->is_RoomInGming(f);
        // Kinds 1 and 2 also end here when their bean is absent: a room of kind 1 without
        // cchsTrsBean fails both tests above and is no Go room.
        if (!f || f->get_ChessType() != 0)
            return false;
        TTenroTrsBean *go = goTrsBean();
        return go && go->is_RoomInGming(f);
    } catch (...) {
        qCWarning(lcShell) << "room" << rmid << "does not tell whether a game is on; taken as none:" << tenro_ErrWhat();
        return false;
    }
}

// A general chat ban is told to the user, while a ban in this room or an empty diagram drops the
// request silently.
void TQXMForm::dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo)
{
    const auto txt = [this](const char *key) {
        return LANG_DIC ? LANG_DIC->get_String(QString::fromLatin1(key)) : QString();
    };
    if (!IS_CanChatAll()) {
        // The ban's notice, its time told as everywhere else.
        m_Mod.show_MuteNote();
        return;
    }
    if (is_InForbitChatRm(rmid) || sminfo.sdgm_qpinfo.isEmpty())
        return;
    TTENRONETTransActionRoot::do_SendTrs(
        1403, {QString::number(rmid), sminfo.sdgm_usid, sminfo.sdgm_qpinfo, sminfo.sdgm_admkinfo, sminfo.sdgm_note});
    // Shown right after sending, without waiting for an answer; the text depends on whether a game
    // is on in that room.
    m_Boxes.show_Msg(txt(rm_IsInGming(rmid) ? "MSG_SCMDGMAFGMOV" : "MSG_SCMDGMBESDED"));
}

// The own record is answered first, so it is found even without a hall. The caller gets a borrowed
// pointer and must not delete it.
const TTenroUserInfo *TQXMForm::get_UserInfo_InAll(const QString &usid)
{
    if (USER_INFO && usid == USER_INFO->user_id)
        return USER_INFO.get();
    return frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr;
}

QString TQXMForm::get_OwnUserId()
{
    return USER_INFO ? USER_INFO->user_id : QString();
}

QString TQXMForm::get_OwnUserId() const
{
    return USER_INFO ? USER_INFO->user_id : QString();
}

void TQXMForm::area_SelfDBScrCntOver(const QString &cntid, const QString &gmid)
{
    if (frame_area)
        frame_area->core().rec_SelfDBScrCntOver(cntid, gmid);
}

QIcon TQXMForm::get_ListIcon(int32_t idx)
{
    return tenroUi().list_Icon(idx);
}
