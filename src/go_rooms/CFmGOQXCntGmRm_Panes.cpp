// The Go contest game room's right side: the user list and its menu, the room menu (calling a
// manager, a manager's judgement), the game pane for the players and the look-on pane for the
// others, the chat entry and the diagrams.
#include "CFmGOQXCntGmRm.h"

#include "CGoRoomParts.h"
#include "CGoRoomUserColor.h"
#include "CKZChatPaneGuard.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CSclRoomTools.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IGoCntGmRoomHost.h"
#include "IGoPlayRoomHost.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <QTreeWidget>

namespace fmgoqxcntgm_panes {
constexpr int32_t TRS_JUDGE = 3700;

const TTenroUserInfo *hallUser(const QString &usid)
{
    IRoomFrameHost *h = TTenroFrameInterface::get_FrameHost();
    return h && !usid.isEmpty() ? h->get_UserInfo_InAll(usid) : nullptr;
}
} // namespace fmgoqxcntgm_panes

void TFmGOQXCntGmRm::ini_Panes()
{
    WBSUtil_Chat = new TKZWebBSUtil(this, Wbw_LkOnChat);
    WBSUtil_GmUser = new TKZWebBSUtil(this, Wbw_GmChat);
    for (TKZWebBSUtil *w : {WBSUtil_Chat, WBSUtil_GmUser}) {
        // The room answers its panes' links itself; the main window told too would enter twice.
        w->Report_MainWnd = false;
        connect(w, &TKZWebBSUtil::userClicked, this, [this](const QString &usid) {
            USID_SHOW = usid;
            set_UsPopMenu();
            PopMenu_User->popup(QCursor::pos());
        });
        connect(w, &TKZWebBSUtil::roomClicked, this, [this](int rmid) { Host->dotrs_AppComInRoom(rmid); });
        w->add_CmimHook();
    }
    connect(WBSUtil_Chat, &TKZWebBSUtil::dgmClicked, this, &TFmGOQXCntGmRm::open_ScmDgm);
    for (QTextBrowser *b : {Wbw_LkOnChat, Wbw_GmChat}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        TKZWebBSUtil *w = b == Wbw_LkOnChat ? WBSUtil_Chat : WBSUtil_GmUser;
        connect(b, &QWidget::customContextMenuRequested, this,
                [b, w](const QPoint &pt) { w->PopMenu_WBFontOpe->popup(b->viewport()->mapToGlobal(pt)); });
    }
    TKZChatPaneGuard::install(
        Edit_Chat, [this] { Edit_ChatKeyPress(); }, Wbw_LkOnChat);
    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::Btn_ChatImgsClick);
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::popup_PreChat(Host, get_RoomNum(), Btn_PreChatMsg); });
    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pt) {
        QTreeWidgetItem *item = LstVw_UsList->itemAt(pt);
        if (!item)
            return;
        USID_SHOW = doUs_LstVw_getUsid(item);
        set_UsPopMenu();
        PopMenu_User->popup(LstVw_UsList->viewport()->mapToGlobal(pt));
    });
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    if (st && st->INFO_USER_IsRmOpeTips) {
        const QStringList tips = Host->get_SysOpeTipInfo_RmOpe();
        for (int i = 0; i < tips.size() && i < 3; ++i) {
            WBSUtil_Chat->add_WebShowMsg(tips[i]);
            WBSUtil_GmUser->add_WebShowMsg(tips[i]);
        }
        is_AddSystpInfo = is_AddSystpInfo_GmUser = true;
    }
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, false);
}

// ---------------------------------------------------------------- users

void TFmGOQXCntGmRm::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (usinfo.user_id.isEmpty())
        return;
    if (doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
    else
        doUs_LstVw_AddNew(LstVw_UsList, &usinfo);
    TGoRoomUserColor::paint_Row(LstVw_UsList, doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id));
}

void TFmGOQXCntGmRm::del_user(const QString &userid)
{
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(LstVw_UsList, userid))
        delete item;
    if (QTreeWidgetItem *h = LstVw_UsList->headerItem())
        h->setText(0, tenroText("USER_ROOMUSER") + QStringLiteral("(")
                          + QString::number(LstVw_UsList->topLevelItemCount()) + QStringLiteral(")"));
}

void TFmGOQXCntGmRm::update_user(const TTenroUserInfo &usinfo)
{
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id)) {
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
        TGoRoomUserColor::paint_Row(LstVw_UsList, item);
    }
}

void TFmGOQXCntGmRm::add_userList(const QStringList &uslist)
{
    const QString me = own_Id();
    for (const QString &usid : uslist) {
        if (usid.isEmpty() || usid == me)
            continue;
        if (const TTenroUserInfo *u = fmgoqxcntgm_panes::hallUser(usid))
            add_user(*u, true);
    }
    if (const TTenroUserInfo *self = tenroCtx().USER_INFO)
        add_user(*self, true);
    LstVw_UsList->sortItems(0, Qt::AscendingOrder);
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
    const QString tip = GoRoomParts::set_ChatCtrls(canchat && Host->IS_CanChatAll(), Chat_Told, is_CanChatMsg,
                                                   is_CanDgmMsg, Btn_PreChatMsg, Btn_ChatImgs, Edit_Chat);
    if (!tip.isEmpty())
        add_ChatMsg(tip);
}

void TFmGOQXCntGmRm::send_ChatMsg(const QString &msgstr)
{
    if (msgstr.isEmpty() || !is_CanChatMsg)
        return;
    if (Host->is_InWordShield(msgstr)) {
        (RmTp_IsLkON ? WBSUtil_Chat : WBSUtil_GmUser)->add_WebShowMsg(Host->get_SysTipsWordCivility());
        return;
    }
    Host->dotrs_SendChatTxtMsg(get_RoomNum(), msgstr);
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
    if (const TKZHanvoSmcDgm *d = GoRoomParts::add_Dgm(List_ShowDgm, GoRoomParts::named_Dgm(dgminfo, sender)))
        WBSUtil_Chat->add_WebShowMsg(GoRoomParts::dgm_Line(Host, *d));
}

void TFmGOQXCntGmRm::open_ScmDgm(const QString &dgmid)
{
    GoRoomParts::show_Dgm(Host, List_ShowDgm, dgmid, get_RoomNum(), is_CanDgmMsg);
}

// ---------------------------------------------------------------- user menu

void TFmGOQXCntGmRm::set_UsPopMenu()
{
    MenuUs_PlayApply->setEnabled(false);
    for (QAction *a : {MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney})
        a->setVisible(false);
    MenuUsMNG_FT->menuAction()->setVisible(false);
    for (QAction *a : PopMenu_User->actions())
        if (a->isSeparator())
            a->setVisible(false);
    if (USID_SHOW.isEmpty())
        return;
    Host->set_UsOpeMenuRec(get_RoomNum(), USID_SHOW);
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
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
    if (u->ustype_CanMnyQXCntRm()) {
        separators();
        MenuUs_SdMsg->setVisible(true);
    } else if (!(me && me->ustype_CanMnyQXCntRm())) {
        if (Host->is_UserInList(2, USID_SHOW))
            return;
        separators();
        for (QAction *a : {MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney})
            a->setVisible(true);
        MenuUs_PlayApply->setEnabled(u->is_CanInvatedGm(0));
    } else {
        separators();
        MenuUsMNG_FT->menuAction()->setVisible(true);
        const bool player = USID_SHOW == GmUserObj_Fst->user_id || USID_SHOW == GmUserObj_Sct->user_id;
        MenuUsMNG_FBTRmEnter->setEnabled(!player);
        MenuUsMNG_FBTPTCom->setEnabled(!player);
        MenuUs_SdMsg->setVisible(true);
    }
}

void TFmGOQXCntGmRm::do_UserMenuItem(QAction *item)
{
    const QString us = USID_SHOW;
    if (us.isEmpty() || !item)
        return;
    if (item == MenuUs_PlayApply) {
        if (Host->dotrs_GMApply(0, us)) {
            const QString t = Host->get_GMApplyWebStr_Go(fmgoqxcntgm_panes::hallUser(us));
            if (t.size() > 1)
                add_ChatMsg(t);
        }
    } else if (item == MenuUs_Usinfo) {
        if (IRoomFrameHost *h = get_FrameHost())
            h->dotrs_ReqUserInfo(us, 1);
    } else if (item == MenuUs_UsAddFd) {
        Host->dotrs_ReqAddUserToSAct(3, us);
    } else if (item == MenuUs_UsSetPris) {
        Host->dotrs_ReqAddUserToSAct(2, us);
    } else if (item == MenuUs_SdMsg) {
        Host->dotrs_ShowReqSdMsgDlg(us);
    } else if (item == MenuUs_TrsMoney) {
        Host->dts_AppSndVRMny(us);
    } else if (item == MenuUsMNG_FBTAllChat) {
        Host->dotrs_UserReqForbidMsgPtFormByMng(us);
    } else if (item == MenuUsMNG_FBTRmEnter) {
        Host->dotrs_UserReqTickOffRmByMng(get_RoomNum(), us);
    } else if (item == MenuUsMNG_FBTPTCom) {
        Host->dotrs_UserReqTickOffPtFormByMng(us);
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
    return Menu_CallMngAct->isVisible() || Menu_MngJdgAct->isVisible();
}

void TFmGOQXCntGmRm::Btn_RMenuClick()
{
    if (!set_RMenuItems())
        return;
    R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
}

void TFmGOQXCntGmRm::do_RoomMenuItem(QAction *item)
{
    const QString rm = QString::number(get_RoomNum());
    if (item == Menu_GmRogue)
        Host->dotrs_USCallNTMNG(get_RoomNum(), 1);
    else if (item == Menu_RmImpolite)
        Host->dotrs_USCallNTMNG(get_RoomNum(), 2);
    else if (item == Menu_MngJdgFstWin)
        TTENRONETTransActionRoot::do_SendTrs(fmgoqxcntgm_panes::TRS_JUDGE, {rm, QStringLiteral("1")});
    else if (item == Menu_MngJdgFstLoss)
        TTENRONETTransActionRoot::do_SendTrs(fmgoqxcntgm_panes::TRS_JUDGE, {rm, QStringLiteral("2")});
    else if (item == Menu_MngJdgHe)
        TTENRONETTransActionRoot::do_SendTrs(fmgoqxcntgm_panes::TRS_JUDGE, {rm, QStringLiteral("3")});
}
