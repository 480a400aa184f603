#pragma once
// The steps of a two-player game application that the game handlers share: sending one,
// answering one that came in. G names the game's calls of its main-window interface (G::W):
// wnd, in_PS, send_UsCmd, add_Hall, invite_On, can_CrtPlayRoom, auto_Stop, ask_Invitation,
// send_Apply, applied_Line (the hall's line, not yet coloured) and apply_Desc (the question's
// description of the applicant).
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QString>
#include <iterator>
#include <utility>

namespace gmapply {

inline const QString kRed = QStringLiteral("#b10006");

// The text of an application's answer code (0 taken, 1 refused, 2 no answer, 3 no room, 5 busy);
// null for a code without text.
inline const char *result_Key(int32_t rst)
{
    static const char *const keys[] = {
        "MSG_GAMEAPPLYOK", "MSG_GAMEAPPLYREFUSE", "MSG_GAMEAPPLYOVERTIME", "MSG_OTHERROOMOVERFLOW",
        nullptr,           "MSG_USERBEENAPPING"};
    return rst >= 0 && rst < int32_t(std::size(keys)) ? keys[rst] : nullptr;
}

// Applies for a game with that user: a blocked user gets the block command back, a manager
// cannot be asked; the hall shows the application.
template <class G> void send_Apply(const QString &userid)
{
    typename G::W *w = G::wnd();
    if (!w || userid.isEmpty())
        return;
    if (G::in_PS(w, userid)) {
        w->do_ReceiveUsCmd(userid, QStringLiteral("ps_03"));
        return;
    }
    const TTenroUserInfo *us = w->get_UserInfo_InAll(userid);
    if (!us)
        return;
    if (us->ustype_IsNormMng() || us->ustype_IsQXCntMng()) {
        w->Show_KZFMsgDlg(tenroText("ERR_QXADM_NOTAPPGM"));
        return;
    }
    G::send_Apply(userid);
    const QString line = w->get_GMApplyWebStr_IC(us);
    if (line.size() > 1)
        G::add_Hall(w, line);
}

// An application from that user: answered at once when invitations are off (1), the user is
// blocked (2) or a game is being answered, arranged or played (5); otherwise the user is asked
// and answer gets 0 (taken; 3 when no room can be made), 1 (refused) or 2; nothing when the
// question closed because the applicant went (-1).
template <class G, class Answer> void rec_Apply(const QString &userid, Answer answer)
{
    typename G::W *w = G::wnd();
    if (!w || userid.isEmpty())
        return;
    if (!G::invite_On(w)) {
        answer(1);
        return;
    }
    if (G::in_PS(w, userid)) {
        answer(2);
        G::send_UsCmd(w, userid, QStringLiteral("ps_04"));
        return;
    }
    if (w->is_GmApping() || w->is_GmRsting() || w->is_GmPlying()) {
        answer(5);
        return;
    }
    const TTenroUserInfo *us = w->get_UserInfo_InAll(userid);
    if (!us)
        return;
    w->set_GmApping(true);
    const QString desc = G::apply_Desc(us);
    G::add_Hall(w, TTenroUtils::get_HtmlSystemInfoString(G::applied_Line(us), kRed));
    G::ask_Invitation(w, userid, desc, [answer = std::move(answer)](int32_t code) {
        typename G::W *w = G::wnd();
        if (!w)
            return;
        if (code < 0) {
            w->set_GmApping(false);
            return;
        }
        if (code == 0) {
            if (!G::can_CrtPlayRoom(w))
                code = 3;
            G::auto_Stop(w);
        } else if (code != 1) {
            code = 2;
        }
        answer(code);
        w->set_GmApping(false);
    });
}

} // namespace gmapply
