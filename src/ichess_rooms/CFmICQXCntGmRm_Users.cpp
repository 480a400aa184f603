// The contest room's user menu: on a row of the user list or a user's name in either chat pane.
#include "CFmICQXCntGmRm.h"

#include "CRoomUserMenu.h"
#include "CTenroContext.h"
#include "IICCntGmRoomHost.h"
#include "IICPlayRoomHost.h"
#include "IRoomUsersChatHost.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

// Builds the menu and copies its actions into the room's own pointers, which set_MenuOpe uses
// without a null test, so this must run before any popup. UsHost is a member because the menu is
// handed a raw pointer to it.
void TFmICQXCntGmRm::crt_UserMenu()
{
    UsHost = std::make_unique<TRoomUsersChatCalls<IICPlayRoomHost>>(
        m_Host, [](IICPlayRoomHost *h, const TTenroUserInfo *u) { return h->get_GMApplyWebStr_IC(u); });
    UsMenu = new TRoomUserMenu(this, UsHost.get(),
                               {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::Separator,
                                TRoomUserMenu::UsAddFd, TRoomUserMenu::UsSetPris, TRoomUserMenu::MngForbidAll,
                                TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm, TRoomUserMenu::SdMsg,
                                TRoomUserMenu::TrsMoney});
    UsMenu->Chs_Type = IChsRm::IC_CHSTYPE;
    UsMenu->room_Num = [this] { return get_RoomNum(); };
    UsMenu->on_Prepare = [this](const QString &usid) { set_MenuOpe(usid); };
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

void TFmICQXCntGmRm::build_UserMenu()
{
    // Qt emits customContextMenuRequested only under this policy.
    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *it = LstVw_UsList->itemAt(pos);
        if (!it)
            return;
        // Selects the row under the pointer, so the highlight matches the user the menu acts on.
        LstVw_UsList->setCurrentItem(it);
        // A scroll area reports pos in viewport coordinates, so it is mapped from the viewport;
        // mapping from the tree itself would be off by the header and frame.
        UsMenu->popup(doUs_LstVw_getUsid(it), LstVw_UsList->viewport()->mapToGlobal(pos));
    });
}

// Hides the five personal items first, then shows them step by step. Each early return therefore
// leaves just what was shown up to that point.
void TFmICQXCntGmRm::set_MenuOpe(const QString &usid)
{
    USID_SHOW = usid;
    // This room shows or hides its items; a shown one is usable.
    UsMenu->reset(usid);
    for (QAction *a : {MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney}) {
        a->setVisible(false);
        a->setEnabled(true);
    }
    if (usid.isEmpty() || !m_Host)
        return;
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // On himself a user gets only the info item. Before login data exists me is null and this case
    // is skipped.
    if (me && usid == me->user_id) {
        MenuUs_Usinfo->setVisible(true);
        return;
    }
    const TTenroUserInfo *su = m_Host->get_UserInfo_InAll(usid);
    if (!su)
        return;
    MenuUs_Usinfo->setVisible(true);
    if (su->ustype_CanMnyQXCntRm()) {
        MenuUs_SdMsg->setVisible(true);
        return;
    }
    // A missing m_Cnt counts as not being a contest manager, so the ordinary user's branch is
    // taken.
    if (!(m_Cnt && m_Cnt->is_SelfCntMng())) {
        // A user found in list 2 keeps the info item alone.
        if (m_Host->is_UserInList(2, usid))
            return;
        for (QAction *a : {MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney})
            a->setVisible(true);
        MenuUs_PlayApply->setEnabled(su->is_CanInvatedGm(IChsRm::IC_CHSTYPE));
        return;
    }
    // A contest manager: the players themselves are not put out of the room or the platform.
    const bool player = usid == GmUserObj_Fst.user_id || usid == GmUserObj_Sct.user_id;
    // The moderator's items are a platform manager's alone, a contest manager has none.
    UsMenu->show_Mng(me && me->ustype_IsNormMng());
    // If usid equals GmUserObj_Fst.user_id, player is true and both items are greyed, not hidden.
    MenuUsMNG_FBTRmEnter->setEnabled(!player);
    MenuUsMNG_FBTPTCom->setEnabled(!player);
    MenuUs_SdMsg->setVisible(true);
}
