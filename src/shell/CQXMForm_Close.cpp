// Window messages from rooms, boards and dialogs, and the close sequence: the question, the
// rooms left, the logout before the sockets close.
#include "CQXMForm.h"
#include "CQXMGoDesk.h"

#include "CFrameHall.h"
#include "CShellLog.h"
#include "CTENROLangDic.h"
#include "CTenroFrameInterface.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QTcpSocket>

namespace shellclose_detail {
// A room's window message: both parameters as the sender gave them, the room number in full.
class TKZRoomWndMsg : public QEvent
{
public:
    TKZRoomWndMsg(int msg, int32_t wparam, int32_t lparam) : QEvent(QEvent::Type(msg)), wParam(wparam), lParam(lparam)
    {
    }
    const int32_t wParam, lParam;
};

struct TWndPoint
{
    int32_t x, y, v;
};

TWndPoint unpack(int32_t packed)
{
    return {(packed >> 16) & 255, (packed >> 8) & 255, packed & 255};
}
} // namespace shellclose_detail

// Every message is posted: the sender (often the room that is to close) has returned before the
// window acts on it.
void TQXMForm::send_WndMessage(int32_t msg, int32_t wparam, int32_t lparam)
{
    if (msg == WM_DELMSGDLG) {
        m_Boxes.drop_MsgDlg(lparam);
        return;
    }
    if (msg == WM_DELQXMDLG) {
        m_Boxes.drop_RegDlg(lparam);
        return;
    }
    if (msg < WM_CLOSEROOM || msg > WM_CLOSEROOM_NS)
        return;
    QCoreApplication::postEvent(this, new shellclose_detail::TKZRoomWndMsg(msg, wparam, lparam));
}

void TQXMForm::close_RoomByMsg(int32_t rmid)
{
    // Window message 2024 delivered at once: the room closes and its leave request goes out.
    shellclose_detail::TKZRoomWndMsg m(WM_CLOSEROOM, rmid, rmid);
    QCoreApplication::sendEvent(this, &m);
}

void TQXMForm::customEvent(QEvent *e)
{
    using namespace shellclose_detail;
    const int t = int(e->type());
    if (t < WM_CLOSEROOM || t > WM_CLOSEROOM_NS || t == WM_DELMSGDLG) {
        TSPanelSkinForm::customEvent(e);
        return;
    }
    const auto *m = static_cast<TKZRoomWndMsg *>(e);
    try {
        switch (t) {
        case WM_CLOSEROOM: m_Tabs.close_Room(m->wParam, true); break;
        case WM_CLOSEROOM_NS: m_Tabs.close_Room(m->wParam, false); break;
        case WM_GOSTONE: {
            const TWndPoint p = unpack(m->lParam);
            m_Session.place_Stone(p.x, p.y, p.v, m->wParam);
            break;
        }
        case WM_GOMARK: {
            const TWndPoint p = unpack(m->lParam);
            m_Session.place_Mark(p.x, p.y, m->wParam, QChar(char16_t(p.v)));
            break;
        }
        case WM_FREELSTDLG: {
            int idx = -1;
            TTenroFrameInterface *f = m->lParam == 1   ? m_Tabs.school_Room(idx)
                                      : m->lParam == 2 ? m_Entry.recd_LookOn()
                                                       : nullptr;
            if (f)
                f->free_ListDlg();
            break;
        }
        case WM_SGFDEADST: {
            const TWndPoint p = unpack(m->lParam);
            if (m_GoDesk)
                m_GoDesk->toStudy_GoMarkDead(p.x, p.y);
            break;
        }
        default: break;
        }
    } catch (...) {
        qCWarning(lcShell) << "window message" << t << "failed";
    }
    e->accept();
}

// ---- the close sequence ---------------------------------------------------------------------

bool TQXMForm::FormCloseQuery()
{
    if (!Is_TerminaForm) {
        TKZBoxAsk a;
        a.kind = TKZBoxAsk::kMain;
        a.text = LANG_DIC ? LANG_DIC->get_String(QStringLiteral("MSG_SUREQUIT")) : QString();
        a.showTime = -1;
        // The desktop session ending meanwhile takes the question's place.
        if (ask(a) != 1 && !Is_TerminaForm)
            return false;
    }
    return to_LogOutForClose();
}

bool TQXMForm::to_LogOutForClose()
{
    // Logged in: from the first login answer until the per-login objects are freed.
    if (!Is_LoadMainRes || !frame_hall)
        return true;
    setUpdatesEnabled(false);
    // Ending without questions leaves the rooms without asking either.
    const bool go = m_Connection.to_LeaveAllRooms(Is_TerminaForm);
    setUpdatesEnabled(true);
    if (!go)
        return false;
    // A lost link has nobody to tell.
    if (!m_ConnErrEnded) {
        Is_ToLogOut = true;
        m_Connection.dotrs_LogOut();
    }
    Is_ToReLogin = true;
    m_Connection.close_Sockets();
    return true;
}
