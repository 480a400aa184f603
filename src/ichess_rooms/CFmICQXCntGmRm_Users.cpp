// The contest room's user menu: on a row of the user list or a user's name in either chat pane.
#include "CFmICQXCntGmRm.h"

#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "IICCntGmRoomHost.h"
#include "IICPlayRoomHost.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTreeWidget>

void TFmICQXCntGmRm::build_UserMenu()
{
    PopMenu_User = new QMenu(this);
    auto item = [this](const char *key) { return PopMenu_User->addAction(tenroText(key)); };
    MenuUs_PlayApply = item("MENU_PLAYAPPLY");
    MenuUs_Usinfo = item("MENU_USINFO");
    PopMenu_User->addSeparator();
    MenuUs_UsAddFd = item("MENU_ADDFD");
    MenuUs_UsSetPris = item("MENU_ADDPRS");
    MenuUsMNG_FT = PopMenu_User->addMenu(tenroText("MENU_MNGOPCP"));
    MenuUsMNG_FBTAllChat = MenuUsMNG_FT->addAction(tenroText("MENU_FBTMSGALL"));
    MenuUsMNG_FBTRmEnter = MenuUsMNG_FT->addAction(tenroText("MENU_TICKOFFRM"));
    MenuUsMNG_FBTPTCom = MenuUsMNG_FT->addAction(tenroText("MENU_TICKOFFPTFM"));
    MenuUs_SdMsg = item("MENU_KZDMSG");
    MenuUs_TrsMoney = item("MENU_TRSMNY");
    const std::pair<QAction *, std::function<void(IICPlayRoomHost *, int32_t, const QString &)>> acts[] = {
        {MenuUs_PlayApply, [](IICPlayRoomHost *h, int32_t, const QString &u) { h->dotrs_GMApply(2, u); }},
        {MenuUs_Usinfo, [](IICPlayRoomHost *h, int32_t, const QString &u) { h->dotrs_ReqUserInfo(u, 1); }},
        {MenuUs_UsAddFd, [](IICPlayRoomHost *h, int32_t, const QString &u) { h->dotrs_ReqAddUserToSAct(3, u); }},
        {MenuUs_UsSetPris, [](IICPlayRoomHost *h, int32_t, const QString &u) { h->dotrs_ReqAddUserToSAct(2, u); }},
        {MenuUs_SdMsg, [](IICPlayRoomHost *h, int32_t, const QString &u) { h->dotrs_ShowReqSdMsgDlg(u); }},
        {MenuUs_TrsMoney, [](IICPlayRoomHost *h, int32_t, const QString &u) { h->dts_AppSndVRMny(u); }},
        {MenuUsMNG_FBTAllChat,
         [](IICPlayRoomHost *h, int32_t, const QString &u) { h->dotrs_UserReqForbidMsgPtFormByMng(u); }},
        {MenuUsMNG_FBTRmEnter,
         [](IICPlayRoomHost *h, int32_t r, const QString &u) { h->dotrs_UserReqTickOffRmByMng(r, u); }},
        {MenuUsMNG_FBTPTCom,
         [](IICPlayRoomHost *h, int32_t, const QString &u) { h->dotrs_UserReqTickOffPtFormByMng(u); }},
    };
    for (const auto &[a, act] : acts)
        connect(a, &QAction::triggered, this, [this, act = act] {
            if (m_Host && !USID_SHOW.isEmpty())
                act(m_Host, get_RoomNum(), USID_SHOW);
        });
    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *it = LstVw_UsList->itemAt(pos);
        if (!it)
            return;
        LstVw_UsList->setCurrentItem(it);
        set_MenuOpe(doUs_LstVw_getUsid(it));
        PopMenu_User->popup(LstVw_UsList->viewport()->mapToGlobal(pos));
    });
    for (TKZWebBSUtil *u : {WBSUtil_Chat, WBSUtil_GmUser})
        connect(u, &TKZWebBSUtil::userClicked, this, [this](const QString &usid) {
            set_MenuOpe(usid);
            PopMenu_User->popup(QCursor::pos());
        });
}

void TFmICQXCntGmRm::set_MenuOpe(const QString &usid)
{
    USID_SHOW = usid;
    MenuUs_PlayApply->setEnabled(false);
    for (QAction *a :
         {MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney, MenuUsMNG_FT->menuAction()})
        a->setVisible(false);
    if (usid.isEmpty() || !m_Host)
        return;
    m_Host->set_UsOpeMenuRec(get_RoomNum(), usid);
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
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
    if (!(m_Cnt && m_Cnt->is_SelfCntMng())) {
        if (m_Host->is_UserInList(2, usid))
            return;
        for (QAction *a : {MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney})
            a->setVisible(true);
        MenuUs_PlayApply->setEnabled(su->is_CanInvatedGm(IChsRm::IC_CHSTYPE));
        return;
    }
    // A contest manager: the players themselves are not put out of the room or the platform.
    const bool player = usid == GmUserObj_Fst.user_id || usid == GmUserObj_Sct.user_id;
    MenuUsMNG_FT->menuAction()->setVisible(true);
    MenuUsMNG_FBTRmEnter->setEnabled(!player);
    MenuUsMNG_FBTPTCom->setEnabled(!player);
    MenuUs_SdMsg->setVisible(true);
}
