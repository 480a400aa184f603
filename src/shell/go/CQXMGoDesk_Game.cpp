// Go game relays: invitations, the rules arrangement, the start, the play-room messages and a
// player's return to an interrupted game.
#include "CQXMGoDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"

#include "dlgfrms/CDialogGameRequest.h"
#include "dlgfrms/CDialogInvate.h"
#include "dlgfrms/CDlgGmTpSel.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CShellLog.h"
#include "CTENROGameRuleInfo.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroBoard.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QPointer>
#include <QRandomGenerator>

namespace qxmgodesk_game {
// Carries a Go game from invitation to play. An invitation goes out as 1003 and is answered by
// 1004; once a play room is made, its owner proposes terms by 1006, the two sides agree, refuse or
// counter, and the owner starts the game by 1007. The session's apping and resting flags mark the
// player as busy meanwhile, so the paths that end an arrangement have to release them. Dialogs are
// queued to the event loop, and rooms and users are looked up again once they close. The remaining
// relays find the play room by id and pass the message to it.
constexpr int GO_KIND = 0;
const QString kGreen = QStringLiteral("#165208");
const QString kRed = QStringLiteral("#b10006");
// Shared by both rules dialogs: agree and re-request are the answers, cancel stands apart.
const TQXMAskCodes kTermsCodes{{TDialogGameRequest::mrAgree, TDialogGameRequest::mrReRequest},
                               TDialogGameRequest::mrCancel};

// Escaped because the result is put into the hall's HTML lines; a missing user gives an empty
// string.
QString nick(const TTenroUserInfo *u)
{
    return u ? u->user_nickname.toHtmlEscaped() : QString();
}

// nickname（level）, as the rules dialog names the players.
QString caption(const TTenroUserInfo *u)
{
    return u ? u->user_nickname + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserLevelString(u->user_level))
             : QString();
}

// The twelve items of a proposal: room, clocks, game type, rule, board, handicap, take-backs,
// territory judgement, compensation, colour.
QStringList rule_Items(int32_t roomid, const TTENROGameRuleInfo &r)
{
    // The order is the message's layout, so items may not be moved. The same message number 1006
    // also carries the two-item answer of send_Arrange and the thirteen-item counter-proposal of
    // dotrs_EditGameArrange.
    return {QString::number(roomid),        QString::number(r.time_base),
            QString::number(r.time_sec),    QString::number(r.time_count),
            QString::number(r.game_type),   QString::number(r.game_rule),
            QString::number(r.game_road),   QString::number(r.yield_count),
            QString::number(r.regt_count),  r.orbit_judge ? QStringLiteral("1") : QStringLiteral("0"),
            QString::number(r.white_yield), QString::number(r.stone_col)};
}

// Here the flag comes before the room id, and 0 means yes: refusing in room 12 sends 1006 with
// "1", "12".
void send_Arrange(int32_t roomid, bool agree)
{
    TTENRONETTransActionRoot::do_SendTrs(1006,
                                         {agree ? QStringLiteral("0") : QStringLiteral("1"), QString::number(roomid)});
}

// The room is still the one a dialog was opened for.
bool same_Room(TTenroFrameInterface *now, const QPointer<TTenroFrameInterface> &before)
{
    // The QPointer turns null when its frame is destroyed, so a room that was closed and opened
    // again under the same id is not taken for the old one.
    return now && before && now == before.data();
}

// Dialogs run from the event loop, not inside the message being handled: the messages behind it
// (the other side's cancel, heartbeats) must go on arriving while a dialog is open.
void later(QObject *f, std::function<void()> fn)
{
    // The call is dropped if f is destroyed before its turn. Since fn runs after the caller has
    // returned, it must capture by value, and ids rather than user records, which may be gone by
    // then.
    QMetaObject::invokeMethod(f, std::move(fn), Qt::QueuedConnection);
}
} // namespace qxmgodesk_game

using namespace qxmgodesk_game;

// ---- invitations

bool TQXMGoDesk::dotrs_GMApply(const QString &usid)
{
    // The checks run before anything is sent, so false means that no 1003 went out.
    TFrameHall *frame_hall = m_Session.hall();
    if (usid.isEmpty() || !frame_hall)
        return false;
    // The session alone is told, with ps_03; the dialogs for incoming games answer the same
    // condition by sending ps_04 to the other player.
    if (frame_hall->user_IsInPS(usid)) {
        m_Session.receive_UserCmd(usid, QStringLiteral("ps_03"));
        return false;
    }
    const TTenroUserInfo *us = frame_hall->get_UserInfo_InAll(usid);
    if (!us)
        return false;
    // Neither of these two kinds of manager can be invited; the player is told so in a box.
    if (us->ustype_IsNormMng() || us->ustype_IsQXCntMng()) {
        m_Boxes.show_Msg(tenroText("ERR_QXADM_NOTAPPGM"));
        return false;
    }
    TTENRONETTransActionRoot::do_SendTrs(1003, {usid});
    const QString line = m_Session.apply_Line(us);
    // A line of one character or less is taken as nothing to show. The invitation has gone out by
    // now, so the result is true either way.
    if (line.size() > 1)
        frame_hall->add_HallInfo(line, true);
    return true;
}

void TQXMGoDesk::dotrs_RecGMApply(const QString &userid)
{
    TFrameHall *frame_hall = m_Session.hall();
    // Codes sent with 1004: 0 accepted, 1 refused or invitations switched off, 2 unanswered or not
    // able to be asked, 3 no room to spare, 5 busy. The inviter's dotrs_RecGMResponse maps the
    // same numbers to texts. The lambda holds userid by reference, so it serves just the immediate
    // answers; the queued dialog sends its own.
    auto answer = [&userid](int code) { TTENRONETTransActionRoot::do_SendTrs(1004, {QString::number(code), userid}); };
    if (userid.isEmpty())
        return;
    // Missing settings count as allowing invitations.
    if (const TTENROSettingInfoDic *set = m_Settings.settings(); set && !set->INFO_USER_IsGmInvate) {
        answer(1);
        return;
    }
    if (frame_hall && frame_hall->user_IsInPS(userid)) {
        answer(2);
        m_Session.send_UserCmd(userid, QStringLiteral("ps_04"));
        return;
    }
    // An invitation being asked about, an arrangement or a running game each make the player busy.
    // This test is what keeps a second invitation from opening another dialog.
    if (m_Session.is_Apping() || m_Session.is_Resting() || m_Session.is_Playing()) {
        answer(5);
        return;
    }
    // A null hall leaves us null too, so past this check frame_hall can be used without another
    // test.
    const TTenroUserInfo *us = frame_hall ? frame_hall->get_UserInfo_InAll(userid) : nullptr;
    if (!us)
        return;
    const QString usnick = us->user_nickname;
    if (!m_Tabs.can_OpenForInvite()) {
        // Answered before the box so that the inviter does not wait for it.
        answer(3);
        m_Boxes.show_Msg(tenroText("MSG_CNTACPAPPRMOVFW")
                             .replace(QStringLiteral("%1%"), QStringLiteral("5"))
                             .replace(QStringLiteral("%2%"), usnick));
        return;
    }
    // Set before the dialog is queued, not when it opens: an invitation arriving in between is
    // already answered with 5. The exits below all clear it again.
    m_Session.set_Apping(true);
    // Composed now, while the user record is at hand; the queued dialog works from the finished
    // text and the copied nickname.
    const QString text = usnick + QStringLiteral("（") + TTenroUserInfo::getUserLevelString(us->user_level)
                         + QStringLiteral(" ") + QString::number(us->user_wins) + tenroText("USER_WINCT")
                         + QStringLiteral(" ") + QString::number(us->user_fails) + tenroText("USER_FAILCT")
                         + QStringLiteral("）") + tenroText("MSG_GAMEAPPLY");
    frame_hall->add_HallInfo(
        TTenroUtils::get_HtmlSystemInfoString(
            tenroText("GAME_APPGOGM").replace(QStringLiteral("%1%"), usnick.toHtmlEscaped()), kRed),
        true);
    // With the window not shown nobody could answer the dialog, so the inviter gets 2 at once
    // instead of waiting for a lapse.
    if (!m_Boxes.is_Shown()) {
        answer(2);
        m_Session.set_Apping(false);
        return;
    }
    later(this, [this, userid, usnick, text] {
        // The dialog is a child of the window and may be destroyed while it runs; the QPointer
        // shows that before deleteLater.
        QPointer<TDialogInvate> dlg = new TDialogInvate(m_Boxes.window());
        dlg->set_InvateType(GO_KIND);
        dlg->set_UserInfo(userid, text);
        const TQXMGameAsks::Outcome o = m_Boxes.asks().run(dlg, TQXMGameAsks::kInvitation, 0, userid, usnick);
        const int r = o.result;
        if (dlg)
            dlg->deleteLater();
        if (o.gone) {
            // The inviter has gone: there is nobody to answer.
            m_Session.set_Apping(false);
            return;
        }
        // Anything other than a clear accept or refuse, such as a lapse or a closed dialog, is
        // answered as 2.
        int code = r == TDialogInvate::mrAccept ? 0 : r == TDialogInvate::mrRefuse ? 1 : 2;
        if (r == TDialogInvate::mrLapsed)
            if (TFrameHall *hall = m_Session.hall())
                hall->note_InvitationLapsed(userid);
        // Room space is tested again because tabs may have been opened while the dialog was up; an
        // acceptance that no longer fits goes out as 3. The hall's own automatic inviting stops in
        // both cases.
        if (code == 0) {
            if (!m_Tabs.can_CrtPlayRoom())
                code = 3;
            if (TFrameHall *hall = m_Session.hall())
                hall->auto_AppGmStop();
        }
        TTENRONETTransActionRoot::do_SendTrs(1004, {QString::number(code), userid});
        m_Session.set_Apping(false);
    });
}

void TQXMGoDesk::dotrs_RecGMResponse(int32_t resint, const QString &useid, bool candbscr)
{
    TFrameHall *frame_hall = m_Session.hall();
    const TTenroUserInfo *us = frame_hall ? frame_hall->get_UserInfo_InAll(useid) : nullptr;
    if (!us)
        return;
    // A code missing here, 4 for instance, yields a null key, and the hall line then shows just
    // the nickname.
    static const QHash<int, const char *> keys{{0, "MSG_GAMEAPPLYOK"},
                                               {1, "MSG_GAMEAPPLYREFUSE"},
                                               {2, "MSG_GAMEAPPLYOVERTIME"},
                                               {3, "MSG_OTHERROOMOVERFLOW"},
                                               {5, "MSG_USERBEENAPPING"}};
    const char *key = keys.value(resint, nullptr);
    const QString line = nick(us) + QStringLiteral(" ") + (key ? tenroText(key) : QString());
    // Any code but 0 ends this invitation. When automatic inviting is on, it moves on from here,
    // and the reason is shown in red in the hall.
    if (resint != 0) {
        if (frame_hall->Is_AutoApping)
            frame_hall->auto_AppGmContinue();
        frame_hall->add_HallInfo(TTenroUtils::get_HtmlSystemInfoString(line, kRed), true);
        return;
    }
    // Copied out because the dialog below runs later, when the user record may no longer exist.
    const QString usnick = us->user_nickname;
    const int32_t usscore = us->usScore_GO;
    frame_hall->auto_AppGmStop();
    // An ordinary game replaces a waiting double-score registration.
    m_Cnt.cancel_DbScr(GO_KIND);
    frame_hall->add_HallInfo(TTenroUtils::get_HtmlSystemInfoString(line, kGreen), true);
    // The choice needs both the inviting side's message and the own contest state to permit double
    // score. Otherwise game type 2 is reported at once and no dialog appears.
    if (!candbscr || !m_Cnt.can_AppDbScrGo()) {
        if (TKZGnrlTrsBean *gnrl = m_Session.gnrl())
            gnrl->dSnd_GmTpSel(2, useid);
        return;
    }
    later(this, [this, useid, usnick, usscore] {
        // Stays 2, the same value as without a dialog, if the dialog is destroyed while it is
        // open.
        int choice = 2;
        // Made without a parent, so the deleteLater below is what frees it.
        QPointer<TDlgGmTpSel> dlg = new TDlgGmTpSel;
        dlg->set_Info(usnick, usscore);
        m_Boxes.run_GmDlg(dlg, true);
        if (dlg) {
            choice = dlg->gm_sel;
            dlg->deleteLater();
        }
        // Fetched only now, since the bean may have gone while the dialog was open.
        if (TKZGnrlTrsBean *gnrl = m_Session.gnrl())
            gnrl->dSnd_GmTpSel(choice, useid);
    });
}

void TQXMGoDesk::dts_RecUsCNotRspGmAppByRmOvFw(const QString &useid)
{
    TFrameHall *frame_hall = m_Session.hall();
    if (!frame_hall)
        return;
    const QString line = nick(m_Session.hall_User(useid)) + QStringLiteral(" ") + tenroText("MSG_RMOVFW_OTHER");
    frame_hall->add_HallInfo(TTenroUtils::get_HtmlSystemInfoString(line, kRed), true);
}

void TQXMGoDesk::dts_RecRmOvFwByGmApp(const QString &useid, int32_t chesstype)
{
    TFrameHall *frame_hall = m_Session.hall();
    // Values other than 1 and 2 fall through to the Go caption.
    const char *cap = chesstype == 1 ? "CAP_CPCCHS" : chesstype == 2 ? "CAP_CPICHS" : "CAP_CPGO";
    QString text = QStringLiteral("[ ") + tenroText(cap) + QStringLiteral(" ] : ");
    // A user who cannot be found just leaves the name out; the box is shown all the same.
    if (const TTenroUserInfo *us = frame_hall ? frame_hall->get_UserInfo_InAll(useid) : nullptr)
        text += QStringLiteral(" ") + us->user_nickname + QStringLiteral(" ");
    m_Boxes.show_Msg(text + tenroText("MSG_RMOVFW_SELF"));
}

// ---- the rules arrangement

void TQXMGoDesk::dotrs_FirstShowGmReqDlg(int32_t roomid, int32_t page, const QString &challenger)
{
    // Checked here and again in run_FirstGmReqDlg, because the room or a player may go between
    // queueing and running. Giving up releases the resting flag that dotrs_CrtGameRoom set; left
    // on, it would have later invitations answered as busy.
    if (!m_Session.any_User(challenger) || !m_Tabs.play_Room(roomid) || !m_Session.own_User()) {
        m_Session.set_Resting(false);
        return;
    }
    later(this, [this, roomid, page, challenger] { run_FirstGmReqDlg(roomid, page, challenger); });
}

void TQXMGoDesk::run_FirstGmReqDlg(int32_t roomid, int32_t page, const QString &challenger)
{
    const TTenroUserInfo *ch = m_Session.any_User(challenger);
    QPointer<TTenroFrameInterface> room = m_Tabs.play_Room(roomid);
    if (!ch || !room || !m_Session.own_User()) {
        m_Session.set_Resting(false);
        return;
    }
    QPointer<TDialogGameRequest> dlg = new TDialogGameRequest(m_Boxes.window());
    dlg->set_FirstShow(true);
    // The room's current rule fills the dialog, then the page overrides its game type.
    if (const TTENROGameRuleInfo *r = room->get_Rule())
        dlg->Rule_Info = *r;
    dlg->Rule_Info.game_type = page;
    dlg->set_PageOnly(page);
    bool colfixed = false;
    // In a rated game a difference of exactly one level fixes the colours. Own level 5 against 4
    // gives the owner colour 2, and 4 against 5 gives colour 1. Equal levels, or a gap of two or
    // more, leave the colour open.
    if (page == 1) {
        if (m_Session.own_User()->user_level - ch->user_level == 1) {
            dlg->set_OnlyCol(2);
            colfixed = true;
        } else if (ch->user_level == m_Session.own_User()->user_level + 1) {
            dlg->set_OnlyCol(1);
            colfixed = true;
        }
    }
    dlg->set_User(caption(m_Session.own_User()), caption(ch));
    // Returns once the dialog has closed, and messages are handled meanwhile. Neither ch nor room
    // may be trusted afterwards without a new lookup.
    const TQXMGameAsks::Outcome o = m_Boxes.asks().run(dlg, kTermsCodes, roomid, challenger, ch->user_nickname, false);
    const int r = o.result;
    TTENROGameRuleInfo rule;
    // The terms are copied before the dialog is released; if it was destroyed while running, rule
    // keeps its defaults.
    if (dlg) {
        rule = dlg->Rule_Info;
        dlg->deleteLater();
    }
    // The room may have closed, or the challenger left, while the dialog was open.
    TTenroFrameInterface *now = m_Tabs.play_Room(roomid);
    // Tested before the result code, since no answer of the player's counts once the other side
    // has gone.
    if (o.gone) {
        end_ArrangeUntold(same_Room(now, room) ? now : nullptr);
        return;
    }
    const TTenroUserInfo *nowch = now ? now->get_USER_CHALLENGER() : nullptr;
    // The challenger is compared by id, not by pointer, as the room may hold a different record or
    // a different player by now. On a mismatch nothing is sent.
    if (!same_Room(now, room) || !nowch || nowch->user_id != challenger) {
        qCInfo(lcShell) << "rules proposal for room" << roomid << "dropped: the room or its challenger changed";
        return;
    }
    // The room goes back to waiting: the heartbeat stops, the challenger's seat is emptied and the
    // room is ready again. The refusal goes out last, with the local state already settled.
    if (r == TDialogGameRequest::mrCancel) {
        now->doGm_HeartBeat(false);
        m_Session.set_Resting(false);
        now->set_USER_CHALLENGER(nullptr);
        now->set_GameReady();
        send_Arrange(roomid, false);
        return;
    }
    // For a rated game yield_count carries whether the colours are fixed: levels 5 and 4 send 1,
    // equal levels send 0. The receiver's run_GmReqDlg reads a value above 0 as a fixed colour.
    if (rule.game_type == 1)
        rule.yield_count = colfixed ? 1 : 0;
    // Stored before sending, because a plain agreement brings back no terms: dotrs_GMPlayOK leads
    // to dotrs_GMStart, which reads them from the room.
    now->set_Rule(rule);
    TTENRONETTransActionRoot::do_SendTrs(1006, rule_Items(roomid, rule));
}

void TQXMGoDesk::end_ArrangeUntold(TTenroFrameInterface *room)
{
    // The other player or the room went: the arranging ends as by a cancel, which nobody is
    // left to hear.
    m_Session.set_Resting(false);
    // With the room gone, the resting flag was all that was left to release.
    if (!room)
        return;
    room->doGm_HeartBeat(false);
    room->set_USER_CHALLENGER(nullptr);
    room->set_GameReady();
}

void TQXMGoDesk::dotrs_EditGameArrange(int32_t roomid, const TTENROGameRuleInfo &rule)
{
    QStringList items = rule_Items(roomid, rule);
    // A counter-proposal is the usual twelve items and this thirteenth; the first proposal goes
    // out without it.
    items << QStringLiteral("2");
    TTENRONETTransActionRoot::do_SendTrs(1006, items);
}

void TQXMGoDesk::dotrs_ShowGmReqDlg(int32_t roomid, const TTENROGameRuleInfo &ruleinfo)
{
    TFrameHall *frame_hall = m_Session.hall();
    QPointer<TTenroFrameInterface> room = m_Tabs.play_Room(roomid);
    // The room must still be open, or there is nothing to arrange and the player is released.
    if (!room || !m_Session.own_User()) {
        m_Session.set_Resting(false);
        return;
    }
    const TTenroUserInfo *owner = room->get_USER_ROOM();
    if (!owner) {
        room->doGm_HeartBeat(false);
        m_Session.set_Resting(false);
        return;
    }
    // With the challenger's seat empty, the receiving player takes it, so second is not null
    // below.
    if (!room->get_USER_CHALLENGER())
        room->set_USER_CHALLENGER(m_Session.own_User());
    const TTenroUserInfo *second = room->get_USER_CHALLENGER();
    // The opponent is whichever of the two is not the own user: the challenger for the owner, the
    // owner for the challenger.
    const QString opponent = owner->user_id != m_Session.own_User()->user_id ? owner->user_id
                             : second                                        ? second->user_id
                                                                             : QString();
    // Such an opponent gets an automatic refusal followed by ps_04, and no dialog opens.
    if (frame_hall && frame_hall->user_IsInPS(opponent)) {
        send_Arrange(roomid, false);
        m_Session.send_UserCmd(opponent, QStringLiteral("ps_04"));
        m_Session.set_Resting(false);
        return;
    }
    // The rule is captured by value, as the reference ends with this message.
    later(this, [this, roomid, ruleinfo] { run_GmReqDlg(roomid, ruleinfo); });
}

void TQXMGoDesk::run_GmReqDlg(int32_t roomid, const TTENROGameRuleInfo &ruleinfo)
{
    QPointer<TTenroFrameInterface> room = m_Tabs.play_Room(roomid);
    const TTenroUserInfo *owner = room ? room->get_USER_ROOM() : nullptr;
    const TTenroUserInfo *second = room ? room->get_USER_CHALLENGER() : nullptr;
    // Owner, challenger and own user are read anew and must all be present when the dialog's turn
    // comes.
    if (!owner || !second || !m_Session.own_User()) {
        m_Session.set_Resting(false);
        return;
    }
    QPointer<TDialogGameRequest> dlg = new TDialogGameRequest(m_Boxes.window());
    dlg->set_FirstShow(false);
    dlg->set_Rule(ruleinfo);
    const bool rated = ruleinfo.game_type == 1;
    bool colfixed = false;
    dlg->set_PageOnly(rated ? 1 : 2);
    // A rated proposal with yield_count above 0 has fixed colours, so this side is held to the
    // other one: a proposed stone_col of 2 gives 1 here, and otherwise 2.
    if (rated && ruleinfo.yield_count > 0) {
        dlg->set_OnlyCol(ruleinfo.stone_col == 2 ? 1 : 2);
        colfixed = true;
    }
    // Written to the room before the question is asked. On agreement nothing more is stored, and
    // dotrs_GMStart works from this copy.
    room->set_Rule(dlg->Rule_Info);
    dlg->set_User(caption(owner), caption(second));
    // Kept as an id so that the challenger can be compared after the dialog, when the record may
    // be gone.
    const QString secondid = second ? second->user_id : QString();
    // Whose departure the running dialog watches for: the player across the table, whether the own
    // user is the owner or the challenger.
    const TTenroUserInfo *other = owner->user_id != m_Session.own_UserId() ? owner : second;
    const TQXMGameAsks::Outcome o =
        m_Boxes.asks().run(dlg, kTermsCodes, roomid, other->user_id, other->user_nickname, false);
    const int r = o.result;
    TTENROGameRuleInfo rule;
    if (dlg) {
        rule = dlg->Rule_Info;
        dlg->deleteLater();
    }
    TTenroFrameInterface *now = m_Tabs.play_Room(roomid);
    if (o.gone) {
        end_ArrangeUntold(same_Room(now, room) ? now : nullptr);
        return;
    }
    const TTenroUserInfo *nowsecond = now ? now->get_USER_CHALLENGER() : nullptr;
    // An answer given for a changed table is not sent, as it would bind a player who never saw
    // these terms. The resting flag is released here when the room itself is no longer the same.
    if (!same_Room(now, room) || !nowsecond || nowsecond->user_id != secondid) {
        if (!same_Room(now, room))
            m_Session.set_Resting(false);
        qCInfo(lcShell) << "rules answer for room" << roomid << "dropped: the room or its players changed";
        return;
    }
    // The same return to a waiting room as cancelling the first proposal.
    if (r == TDialogGameRequest::mrCancel) {
        m_Session.set_Resting(false);
        now->set_USER_CHALLENGER(nullptr);
        now->doGm_HeartBeat(false);
        send_Arrange(roomid, false);
        now->set_GameReady();
    } else if (r == TDialogGameRequest::mrAgree) {
        // The agreement is sent before any start message. dotrs_GMStart then does something on the
        // owner's side alone; a challenger who agrees waits for the owner's 1007.
        send_Arrange(roomid, true);
        dotrs_GMStart(roomid);
    } else if (r == TDialogGameRequest::mrReRequest) {
        // Written as in run_FirstGmReqDlg, so a fixed colour stays fixed through further
        // counter-proposals.
        if (rule.game_type == 1)
            rule.yield_count = colfixed ? 1 : 0;
        now->set_Rule(rule);
        dotrs_EditGameArrange(roomid, rule);
    }
}

// The other player agreed, and the terms are already in the room, so the owner can start at once.
void TQXMGoDesk::dotrs_GMPlayOK(int32_t roomid)
{
    dotrs_GMStart(roomid);
}

void TQXMGoDesk::dotrs_GMPlayCancel(int32_t roomid)
{
    // Released before the room is looked up, so it also happens when the tab has been closed.
    m_Session.set_Resting(false);
    TTenroFrameInterface *rm = m_Tabs.play_Room(roomid);
    if (!rm)
        return;
    rm->doGm_HeartBeat(false);
    // The cancel is shown in the room only while both seats are still taken.
    if (rm->get_USER_ROOM() && rm->get_USER_CHALLENGER())
        rm->set_GameCancel();
}

void TQXMGoDesk::dotrs_GMStart(int32_t roomid)
{
    TTenroFrameInterface *rm = m_Tabs.play_Room(roomid);
    if (!rm || !m_Session.own_User())
        return;
    const TTenroUserInfo *owner = rm->get_USER_ROOM(), *second = rm->get_USER_CHALLENGER();
    // Both clients may reach this point; letting just the owner pass means one 1007 and one colour
    // draw per game.
    if (!owner || !second || owner->user_id != m_Session.own_User()->user_id)
        return;
    TTENROGameRuleInfo rule;
    if (const TTENROGameRuleInfo *r = rm->get_Rule())
        rule = *r;
    // Any value other than 1 or 2 is an open colour. The upper bound of bounded is exclusive, so
    // (1, 3) draws 1 or 2. The result is stored in the room because the clocks in
    // dotrs_PlayPassOne depend on it.
    if (rule.stone_col != 1 && rule.stone_col != 2) {
        // A draw the opponent cannot predict from the clock.
        rule.stone_col = QRandomGenerator::global()->bounded(1, 3);
        rm->set_Rule(rule);
    }
    // stone_col is the owner's own colour, 1 for black and 2 for white. With 2 the challenger's id
    // is sent as black.
    const QString black = rule.stone_col == 2 ? second->user_id : m_Session.own_User()->user_id;
    TTENRONETTransActionRoot::do_SendTrs(1007, {QString::number(roomid), black});
    // The owner begins directly, with isnet false because the room already holds the right colour.
    dotrs_GMBegin(roomid, black, false);
}

void TQXMGoDesk::dotrs_GMBegin(int32_t roomid, const QString &black_userid, bool isnet)
{
    TFrameHall *frame_hall = m_Session.hall();
    TTenroFrameInterface *rm = m_Tabs.play_Room(roomid);
    if (!rm || !rm->get_USER_ROOM() || !rm->get_USER_CHALLENGER())
        return;
    // A start from the net names the player with black, and the own colour is derived from that: 1
    // if it is the own id, otherwise 2. From here on each player's room holds that player's own
    // colour.
    if (isnet) {
        TTENROGameRuleInfo rule;
        if (const TTENROGameRuleInfo *r = rm->get_Rule())
            rule = *r;
        rule.stone_col = black_userid == m_Session.own_UserId() ? 1 : 2;
        rm->set_Rule(rule);
    }
    rm->set_RMType_GMPlay();
    rm->set_GameStart();
    // The player is in a game now, so the hall's readiness for a Go game is withdrawn.
    if (frame_hall)
        frame_hall->dts_NmGmRdyOrCnl(GO_KIND, false, true);
}

// ---- the play room of an agreed game

void TQXMGoDesk::dotrs_CrtGameRoom(int32_t roomid, int32_t gametype, const QString &user_room,
                                   const QString &user_challenger)
{
    TFrameHall *frame_hall = m_Session.hall();
    // Set before the tab is opened, so an invitation arriving from now on is answered as busy.
    m_Session.set_Resting(true);
    if (frame_hall)
        frame_hall->dts_NmGmRdyOrCnl(GO_KIND, false, true);
    const QString cap = QString::number(roomid) + tenroText("USPOS_ROOMHD") + tenroText("USPOS_RMGM");
    // The room limit holds here as for every room the player opens (it says so in its box).
    TTenroFrameInterface *rm = m_Tabs.can_Open() ? m_Tabs.open_Tab(TRoomKind::PlayGo, roomid, cap, 0) : nullptr;
    if (!rm) {
        // No arrangement can follow: leave the room and take invitations again.
        m_Session.set_Resting(false);
        m_Tabs.send_Exit(roomid);
        return;
    }
    const bool isowner = user_room == m_Session.own_UserId();
    // The hall is asked for the other player alone; the own record comes from the session. An
    // owner looks up the challenger, and a challenger the owner. The result may be null, in which
    // case that seat stays empty.
    const TTenroUserInfo *hallus =
        frame_hall ? frame_hall->get_UserInfo_InAll(isowner ? user_challenger : user_room) : nullptr;
    rm->set_USER_ROOM(isowner ? m_Session.own_User() : hallus);
    rm->set_USER_CHALLENGER(isowner ? hallus : m_Session.own_User());
    rm->set_GameReady();
    rm->set_GameArrange();
    rm->set_PlayRoomType(FRMTP_PLAY);
    rm->doGm_HeartBeat(true);
    // One side proposes: the owner gets the first rules dialog, with the game type as its page,
    // while the challenger waits for dotrs_ShowGmReqDlg. Both seats have to be filled before this
    // call, as the dialog checks them later.
    if (isowner)
        dotrs_FirstShowGmReqDlg(roomid, gametype, user_challenger);
}

void TQXMGoDesk::dRec_NmGmRwdInfo(int32_t rmid, int32_t gmrst, int32_t copct, int32_t dmdct)
{
    if (TKZGnrlTrsBean *gnrl = m_Session.gnrl())
        gnrl->dRec_NmGmRwdInfo(rmid, gmrst, copct, dmdct);
}

// ---- moves and the play-room messages

void TQXMGoDesk::dotrs_PlayGoStone(const QString &usid, int32_t roomid, int32_t posx, int32_t posy, int32_t stcol,
                                   int32_t bstime, int32_t secct)
{
    // A message for a room without a play tab is dropped, here and in the relays that follow.
    TTenroFrameInterface *rm = m_Tabs.play_Room(roomid);
    if (!rm)
        return;
    // The own moves are on the board since the click; only the clock comes from the server.
    if (usid != m_Session.own_UserId())
        rm->net_GoStone(posx, posy, stcol);
    else
        rm->net_OwnMoveConfirmed();
    // Runs for both players' moves and sets the clock belonging to the stone's colour.
    rm->game_setTime(stcol, bstime, secct);
}

void TQXMGoDesk::dotrs_PlayPassOne(const QString &usid, int32_t roomid, int32_t bstime, int32_t secct)
{
    TTenroFrameInterface *rm = m_Tabs.play_Room(roomid);
    if (!rm)
        return;
    const bool own = usid == m_Session.own_UserId();
    // An opponent's pass is carried out in the room now; the own one only needs its confirmation,
    // like an own stone.
    if (!own)
        rm->game_to_GamePass(true);
    else
        rm->net_OwnMoveConfirmed();
    // The notice carries the passer's clock: the own colour's when the pass is the own one.
    const TTENROGameRuleInfo *rule = rm->get_Rule();
    // Without a settled colour the passer's side cannot be worked out, so the clock is set through
    // the overload that takes no colour.
    if (!rule || (rule->stone_col != 1 && rule->stone_col != 2)) {
        rm->game_setTime(bstime, secct);
        return;
    }
    // With colours 1 and 2, subtracting from 3 gives the other one: an own colour of 1 puts the
    // opponent's pass on clock 2, and 2 puts it on 1.
    rm->game_setTime(own ? rule->stone_col : 3 - rule->stone_col, bstime, secct);
}

void TQXMGoDesk::dotrs_GMRegRequest(int32_t roomid)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(roomid))
        rm->game_ShowRegret();
}

void TQXMGoDesk::dotrs_GMRegResponse(int32_t roomid, bool isagree)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(roomid))
        rm->game_setRegret(isagree);
}

void TQXMGoDesk::dotrs_GMStdOffRequest(int32_t roomid)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(roomid))
        rm->game_ShowStandOff();
}

void TQXMGoDesk::dotrs_GMStdOffResponse(int32_t roomid, bool isagree)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(roomid))
        rm->game_setStandOff(isagree);
}

void TQXMGoDesk::dotrs_GMSurrend(int32_t roomid)
{
    // The true matches the one given to game_to_GamePass for an opponent's pass: the event came in
    // by message.
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(roomid))
        rm->game_to_Surrender(true);
}

void TQXMGoDesk::dotrs_GMTimeFlow(int32_t roomid)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(roomid))
        rm->game_to_TimeFlow(true);
}

// Counting runs through the next relays: the request and its answer, marks on stones, the end of
// marking, the proposed result and its acceptance. dotrs_GMContinue breaks the counting off.
void TQXMGoDesk::dotrs_GMAPPCalcReq(int32_t rmid)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(rmid))
        rm->game_ShowReqCalc();
}

void TQXMGoDesk::dotrs_GMAPPCalcRsp(int32_t roomid, bool isagree)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(roomid))
        rm->game_setAppCalc(isagree);
}

void TQXMGoDesk::dotrs_GMContinue(int32_t roomid)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(roomid))
        rm->game_ShowCancelCalc();
}

void TQXMGoDesk::dotrs_GMCalcDeadStone(int32_t roomid, int32_t posx, int32_t posy, int32_t stcol)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(roomid))
        rm->net_StoneMarkDead(posx, posy, stcol);
}

void TQXMGoDesk::dotrs_GMCalcDBAlive(int32_t roomid, int32_t posx, int32_t posy, int32_t stcol)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(roomid))
        rm->net_StoneMarkDBAlive(posx, posy, stcol);
}

void TQXMGoDesk::dotrs_GMCalOVERReq(int32_t rmid)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(rmid))
        rm->game_ShowCalcOver();
}

void TQXMGoDesk::dotrs_GMCalResultReq(int32_t rmid, const QString &winner, const QString &score)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(rmid))
        rm->game_ShowCalcResult(winner, score);
}

void TQXMGoDesk::dotrs_GMCalAgreeRst(int32_t rmid)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(rmid))
        rm->game_ShowAgreeCalc();
}

void TQXMGoDesk::dotrs_RspReGM(int32_t rmid)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(rmid))
        rm->dotrs_RecReGm();
}

// This overload names the player with black and goes to the room's LKON variant; the one without a
// name goes to the plain one.
void TQXMGoDesk::dotrs_RspReGM(int32_t rmid, const QString &blackuser)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(rmid))
        rm->dotrs_RecReGm_LKON(blackuser);
}

void TQXMGoDesk::dotrs_RecRMReGMQuery(int32_t rmid, int32_t regmstus)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(rmid))
        rm->dotrs_RecQueryReGame(regmstus);
}

// Brings the answer to a rematch question, whereas dotrs_RecRMReGMQuery brings the question's
// status.
void TQXMGoDesk::dotrs_RecCHRspReGM(int32_t rmid, bool isagree)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(rmid))
        rm->dotrs_RecRspReGame(isagree);
}

// ---- a player's return to an interrupted game: the Go handler's

void TQXMGoDesk::dotrs_GoUsCmBackToGmSelf(int rmid, int bkltm, int bklsct, int wtltm, int wtlsct,
                                          const QString &turnuser, bool isowner, const QString &tgtuser, int stfcut,
                                          const TTENROGameRuleInfo &gmrule, const QList<TKZRtnStone> &strec,
                                          const QStringList &uslist)
{
    // The relay's stone records are converted one by one into the type the bean takes. Their order
    // is kept, and an empty record gives an empty list.
    QList<TTenroStone> stones;
    stones.reserve(strec.size());
    for (const TKZRtnStone &s : strec)
        stones.append(TTenroStone(s.pos_x, s.pos_y, s.st_color));
    // Rebuilding the room is left to the Go transaction bean; without one the return is dropped.
    if (TTenroTrsBean *b = goTrsBean())
        b->dotrs_GoUsCmBackToGmSelf(rmid, bkltm, bklsct, wtltm, wtlsct, turnuser, isowner, tgtuser, stfcut, gmrule,
                                    stones, uslist);
}

void TQXMGoDesk::dotrs_GoUsCmBackToGmOther(int rmid, int bkltm, int bklsct, int wtltm, int wtlsct,
                                           const QString &rmowner, const QString &uslogin, const QString &turnuser)
{
    // The other players' notice carries no stones or rules, so it passes through unchanged.
    if (TTenroTrsBean *b = goTrsBean())
        b->dotrs_GoUsCmBackToGmOther(rmid, bkltm, bklsct, wtltm, wtlsct, rmowner, uslogin, turnuser);
}
