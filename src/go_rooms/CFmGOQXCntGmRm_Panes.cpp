// The Go contest game room's right side: the user list and its menu, the room menu (calling a
// manager, a manager's judgement), the game pane for the players and the look-on pane for the
// others, the chat entry and the diagrams.
#include "CFmGOQXCntGmRm.h"

#include "CGoRoomParts.h"
#include "CKZGnrlMainSnd.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "CSclRoomTools.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IGoCntGmRoomHost.h"
#include "IGoPlayRoomHost.h"
#include "IRoomUsersChatHost.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <QTreeWidget>

namespace fmgoqxcntgm_panes {
// Looks a user up through the frame host. The result is null when there is no frame host, when the
// id is empty or when the lookup finds nobody, so callers test it before use.
const TTenroUserInfo *hallUser(const QString &usid)
{
    IRoomFrameHost *h = TTenroFrameInterface::get_FrameHost();
    return h && !usid.isEmpty() ? h->get_UserInfo_InAll(usid) : nullptr;
}
} // namespace fmgoqxcntgm_panes

// crt_UserMenu has to run first, because both panes are handed UsHost.get() and UsMenu as they
// stand at this moment.
void TFmGOQXCntGmRm::ini_Panes()
{
    // User links in either pane open the menu; diagram lines are the look-on pane's own.
    Pane_LkOn = new TRoomChatPane(this, Wbw_LkOnChat, UsHost.get(), UsMenu);
    Pane_Gm = new TRoomChatPane(this, Wbw_GmChat, UsHost.get(), UsMenu);
    for (TRoomChatPane *p : {Pane_LkOn, Pane_Gm})
        p->room_Num = [this] { return get_RoomNum(); };
    // The chat methods below write straight through these two pointers, so no message may be added
    // before this point. WBSUtil_Chat is the look-on pane's view and WBSUtil_GmUser the game
    // pane's.
    WBSUtil_Chat = Pane_LkOn->web();
    WBSUtil_GmUser = Pane_Gm->web();
    connect(WBSUtil_Chat, &TKZWebBSUtil::dgmClicked, this, &TFmGOQXCntGmRm::open_ScmDgm);
    // Enter and a double click on the line both send; the line keeps the focus.
    Pane_LkOn->set_Entry(Edit_Chat, [this] { Edit_ChatKeyPress(); });
    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::Btn_ChatImgsClick);
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::popup_PreChat(Host, get_RoomNum(), Btn_PreChatMsg); });
    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pt) {
        QTreeWidgetItem *item = LstVw_UsList->itemAt(pt);
        // A right click on the empty space below the last row hits no item and opens no menu.
        if (!item)
            return;
        // The point arrives in viewport coordinates, as itemAt expects, so it is mapped through
        // the viewport; mapping through the tree itself would shift the menu by the header and
        // frame.
        UsMenu->popup(doUs_LstVw_getUsid(item), LstVw_UsList->viewport()->mapToGlobal(pt));
    });
    is_AddSystpInfo = Pane_LkOn->add_RmOpeTips();
    is_AddSystpInfo_GmUser = Pane_Gm->add_RmOpeTips();
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, false);
}

// ---------------------------------------------------------------- users

void TFmGOQXCntGmRm::add_user(const TTenroUserInfo &usinfo, bool)
{
    // An id has one row: a user already listed is updated in place, so the same user may be
    // announced repeatedly without a duplicate.
    if (usinfo.user_id.isEmpty())
        return;
    if (doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
    else
        doUs_LstVw_AddNew(LstVw_UsList, &usinfo);
}

void TFmGOQXCntGmRm::del_user(const QString &userid)
{
    // Deleting a tree item also takes it out of its tree, so the count is refreshed afterwards. An
    // unknown id deletes nothing.
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(LstVw_UsList, userid))
        delete item;
    doUs_LstVw_ShowCount(LstVw_UsList);
}

void TFmGOQXCntGmRm::update_user(const TTenroUserInfo &usinfo)
{
    doUs_LstVw_Update(LstVw_UsList, &usinfo);
}

void TFmGOQXCntGmRm::add_userList(const QStringList &uslist)
{
    const QString me = own_Id();
    for (const QString &usid : uslist) {
        // The own id is skipped here and added after the loop from USER_INFO, so the own row does
        // not depend on the hall lookup.
        if (usid.isEmpty() || usid == me)
            continue;
        // Ids that the hall lookup cannot resolve get no row.
        if (const TTenroUserInfo *u = fmgoqxcntgm_panes::hallUser(usid))
            add_user(*u, true);
    }
    if (const TTenroUserInfo *self = tenroCtx().USER_INFO)
        add_user(*self, true);
    // One sort after the whole batch is in, the own row included.
    doUs_LstVw_SortRows(LstVw_UsList);
}

void TFmGOQXCntGmRm::set_UserListGMOrder()
{
    doUs_LstVw_ReDrawAll(LstVw_UsList);
}

// ---------------------------------------------------------------- chat

void TFmGOQXCntGmRm::add_ChatMsg(const QString &msg)
{
    WBSUtil_Chat->add_WebShowMsg(msg);
    WBSUtil_GmUser->add_WebShowMsg(msg);
}

void TFmGOQXCntGmRm::reset_WebFont()
{
    WBSUtil_Chat->reset_WebFont();
    WBSUtil_GmUser->reset_WebFont();
}

void TFmGOQXCntGmRm::set_CanChat(bool canchat)
{
    // Chat is on only if both the caller and the host allow it. is_CanChatMsg later gates
    // send_ChatMsg, and is_CanDgmMsg is passed on when a diagram is opened.
    const QString tip = GoRoomParts::set_ChatCtrls(canchat && Host->IS_CanChatAll(), Chat_Told, is_CanChatMsg,
                                                   is_CanDgmMsg, Btn_PreChatMsg, Btn_ChatImgs, Edit_Chat);
    if (!tip.isEmpty())
        add_ChatMsg(tip);
}

void TFmGOQXCntGmRm::send_ChatMsg(const QString &msgstr)
{
    // The entry is bound to the look-on pane, but its callback ends up here, so a player's line
    // still leaves through the game pane. With chat off the line is dropped.
    if (is_CanChatMsg)
        (RmTp_IsLkON ? Pane_LkOn : Pane_Gm)->send_Line(msgstr);
}

void TFmGOQXCntGmRm::Edit_ChatKeyPress()
{
    send_ChatMsg(GoRoomParts::take_ChatLine(Edit_Chat));
}

void TFmGOQXCntGmRm::Btn_ChatImgsClick()
{
    TSclRoomTools::pick_Face(Host, Btn_ChatImgs, Edit_Chat);
}

void TFmGOQXCntGmRm::dts_RecChatMsg(const QString &userid, const QString &msg)
{
    const QString line = CntHost->get_ShowChatMsg(userid, msg);
    WBSUtil_Chat->add_WebShowMsg(line);
    const int32_t mode = Mng_CntGm->Now_Mod;
    const TTenroUserInfo *u = fmgoqxcntgm_panes::hallUser(userid);
    // The look-on pane has already got every line; the game pane takes it only while a game is
    // under way, and only from the two players or a contest manager. For example, a player's line
    // at CNTMOD_OVER stays out of it. Players are matched by id, so they need no hall record, but
    // both player objects must exist whenever the mode is neither of these two.
    if (mode != CNTMOD_NONE && mode != CNTMOD_OVER
        && (userid == GmUserObj_Fst->user_id || userid == GmUserObj_Sct->user_id || (u && u->ustype_CanMnyQXCntRm())))
        WBSUtil_GmUser->add_WebShowMsg(line);
}

void TFmGOQXCntGmRm::dts_RecChatMsg(const QString &userid, int32_t msgid)
{
    const QString line = CntHost->get_ShowChatMsg(userid, msgid);
    WBSUtil_Chat->add_WebShowMsg(line);
    const int32_t mode = Mng_CntGm->Now_Mod;
    const TTenroUserInfo *u = fmgoqxcntgm_panes::hallUser(userid);
    // Same filter as in the text overload; change both together.
    if (mode != CNTMOD_NONE && mode != CNTMOD_OVER
        && (userid == GmUserObj_Fst->user_id || userid == GmUserObj_Sct->user_id || (u && u->ustype_CanMnyQXCntRm())))
        WBSUtil_GmUser->add_WebShowMsg(line);
}

// ---------------------------------------------------------------- diagrams

void TFmGOQXCntGmRm::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const TTenroUserInfo *sender =
        me && me->user_id == dgminfo.sdgm_usid ? me : fmgoqxcntgm_panes::hallUser(dgminfo.sdgm_usid);
    // A null result adds no line. The line goes to the look-on pane alone, whose dgmClicked leads
    // to open_ScmDgm, which searches this same list by id.
    if (const TKZHanvoSmcDgm *d = GoRoomParts::add_Dgm(List_ShowDgm, GoRoomParts::named_Dgm(dgminfo, sender)))
        WBSUtil_Chat->add_WebShowMsg(GoRoomParts::dgm_Line(Host, *d));
}

void TFmGOQXCntGmRm::open_ScmDgm(const QString &dgmid)
{
    GoRoomParts::show_Dgm(Host, List_ShowDgm, dgmid, get_RoomNum(), is_CanDgmMsg);
}

// ---------------------------------------------------------------- user menu

void TFmGOQXCntGmRm::crt_UserMenu()
{
    // UsHost is created before the menu, which takes its raw pointer, and it must stay alive as
    // long as the menu and panes use it.
    UsHost = std::make_unique<TRoomUsersChatCalls<IGoPlayRoomHost>>(
        Host, [](IGoPlayRoomHost *h, const TTenroUserInfo *u) { return h->get_GMApplyWebStr_Go(u); });
    UsMenu = new TRoomUserMenu(this, UsHost.get(),
                               {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::Separator,
                                TRoomUserMenu::UsAddFd, TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg,
                                TRoomUserMenu::TrsMoney, TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm,
                                TRoomUserMenu::MngTickOffPtFm});
    UsMenu->Chs_Type = 0;
    UsMenu->room_Num = [this] { return get_RoomNum(); };
    // The id is stored first because set_UsPopMenu reads USID_SHOW rather than taking a parameter.
    UsMenu->on_Prepare = [this](const QString &usid) {
        USID_SHOW = usid;
        set_UsPopMenu();
    };
    UsMenu->on_ApplyLine = [this](const QString &line) {
        // A line of no or one character is not shown; "ab" would be, in both panes.
        if (line.size() > 1)
            add_ChatMsg(line);
    };
    // These are shortcuts to the menu's own actions. set_UsPopMenu uses them without null checks,
    // so an item dropped from the list above must go there too.
    PopMenu_User = UsMenu->menu();
    MenuUsMNG_FT = UsMenu->mngMenu();
    MenuUs_PlayApply = UsMenu->action(TRoomUserMenu::PlayApply);
    MenuUs_Usinfo = UsMenu->action(TRoomUserMenu::Usinfo);
    MenuUs_UsAddFd = UsMenu->action(TRoomUserMenu::UsAddFd);
    MenuUs_UsSetPris = UsMenu->action(TRoomUserMenu::UsSetPris);
    MenuUs_SdMsg = UsMenu->action(TRoomUserMenu::SdMsg);
    MenuUs_TrsMoney = UsMenu->action(TRoomUserMenu::TrsMoney);
    MenuUsMNG_FBTAllChat = UsMenu->action(TRoomUserMenu::MngForbidAll);
    MenuUsMNG_FBTRmEnter = UsMenu->action(TRoomUserMenu::MngTickOffRm);
    MenuUsMNG_FBTPTCom = UsMenu->action(TRoomUserMenu::MngTickOffPtFm);
}

// Hides the items first, then shows those that fit the pair of viewer and target. The order of the
// cases matters, since each early return keeps what is visible so far.
void TFmGOQXCntGmRm::set_UsPopMenu()
{
    // This room shows or hides its items; a shown one is usable.
    UsMenu->reset(USID_SHOW);
    for (QAction *a : {MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney}) {
        a->setVisible(false);
        a->setEnabled(true);
    }
    for (QAction *a : PopMenu_User->actions())
        if (a->isSeparator())
            a->setVisible(false);
    if (USID_SHOW.isEmpty())
        return;
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // The own row offers just the user info, and is tested before the hall lookup so it works
    // without a hall record.
    if (me && me->user_id == USID_SHOW) {
        MenuUs_Usinfo->setVisible(true);
        return;
    }
    const TTenroUserInfo *u = fmgoqxcntgm_panes::hallUser(USID_SHOW);
    if (!u)
        return;
    MenuUs_Usinfo->setVisible(true);
    auto separators = [this] {
        for (QAction *a : PopMenu_User->actions())
            if (a->isSeparator())
                a->setVisible(true);
    };
    // The target's rank is tested before the viewer's, so a manager who clicks another manager
    // gets messaging but no moderator items.
    if (u->ustype_CanMnyQXCntRm()) {
        separators();
        MenuUs_SdMsg->setVisible(true);
    } else if (!(me && me->ustype_CanMnyQXCntRm())) {
        // Returning before separators() leaves the user info without stray lines around it.
        if (Host->is_UserInList(2, USID_SHOW))
            return;
        separators();
        for (QAction *a : {MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney})
            a->setVisible(true);
        MenuUs_PlayApply->setEnabled(u->is_CanInvatedGm(0));
    } else {
        separators();
        // The moderator's items are a platform manager's alone, a contest manager has none.
        UsMenu->show_Mng(me->ustype_IsNormMng());
        // For either of the two players these two items are greyed out, not hidden; MngForbidAll
        // is left as it is.
        const bool player = USID_SHOW == GmUserObj_Fst->user_id || USID_SHOW == GmUserObj_Sct->user_id;
        MenuUsMNG_FBTRmEnter->setEnabled(!player);
        MenuUsMNG_FBTPTCom->setEnabled(!player);
        MenuUs_SdMsg->setVisible(true);
    }
}

// ---------------------------------------------------------------- room menu

bool TFmGOQXCntGmRm::set_RMenuItems()
{
    const int32_t mode = Mng_CntGm->Now_Mod;
    if (is_SelfManager()) {
        Menu_CallMngAct->setVisible(false);
        Menu_MngJdgAct->setVisible(mode != CNTMOD_NONE && mode != CNTMOD_OVER);
    } else {
        Menu_MngJdgAct->setVisible(false);
        Menu_CallMngAct->setVisible(true);
    }
    // False means there is nothing to open. That happens to a manager at CNTMOD_NONE or
    // CNTMOD_OVER, while other users have the call menu in every mode.
    return Menu_CallMngAct->isVisible() || Menu_MngJdgAct->isVisible();
}

void TFmGOQXCntGmRm::Btn_RMenuClick()
{
    if (!set_RMenuItems())
        return;
    // The menu's corner is placed 30 pixels above the button's top left.
    R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
}

// Items are matched by pointer, and an action that is none of the five sends nothing. Calls for a
// manager go through Host with 1 or 2, judgements through TKZGnrlMainSnd with 1, 2 or 3.
void TFmGOQXCntGmRm::do_RoomMenuItem(QAction *item)
{
    if (item == Menu_GmRogue)
        Host->dotrs_USCallNTMNG(get_RoomNum(), 1);
    else if (item == Menu_RmImpolite)
        Host->dotrs_USCallNTMNG(get_RoomNum(), 2);
    else if (item == Menu_MngJdgFstWin)
        TKZGnrlMainSnd::dts_QXCTGM_JdgResult(get_RoomNum(), 1);
    else if (item == Menu_MngJdgFstLoss)
        TKZGnrlMainSnd::dts_QXCTGM_JdgResult(get_RoomNum(), 2);
    else if (item == Menu_MngJdgHe)
        TKZGnrlMainSnd::dts_QXCTGM_JdgResult(get_RoomNum(), 3);
}
