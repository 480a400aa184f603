/*
 * Builds a room's user popup menu from a list of items, settles for each target user which entries
 * are visible and enabled, and turns a chosen entry into a request to the host. Control runs from
 * popup() through prepare_For() to the room's on_Prepare rule or reset(), and later from a
 * triggered action to do_Item(). USID_SHOW carries the target user from preparation to use, so an
 * item can act only after the menu was prepared for somebody. do_Item() tests enabling and
 * visibility again, which makes the state of the actions part of the rule.
 */
#include "CRoomUserMenu.h"

#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "IRoomFrameHost.h"
#include "IRoomUsersChatHost.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QWidget>

namespace {
// The result serves both as text key and as object name. TickOff and MngTickOffRm share
// MENU_TICKOFFRM, so a search by name must start from the right menu to tell them apart.
const char *caption(TRoomUserMenu::Item it)
{
    switch (it) {
    case TRoomUserMenu::PlayApply: return "MENU_PLAYAPPLY";
    case TRoomUserMenu::Usinfo: return "MENU_USINFO";
    case TRoomUserMenu::UsAddFd: return "MENU_ADDFD";
    case TRoomUserMenu::UsSetPris: return "MENU_ADDPRS";
    case TRoomUserMenu::SdMsg: return "MENU_KZDMSG";
    case TRoomUserMenu::TrsMoney: return "MENU_TRSMNY";
    case TRoomUserMenu::TickOff: return "MENU_TICKOFFRM";
    case TRoomUserMenu::ForbidMsg: return "MENU_FORBIDMSG";
    case TRoomUserMenu::PermitMsg: return "MENU_PERMITMSG";
    case TRoomUserMenu::UsDisOwner: return "CAP_GIVEPWOTHER";
    case TRoomUserMenu::MngForbidAll: return "MENU_FBTMSGALL";
    case TRoomUserMenu::MngTickOffRm: return "MENU_TICKOFFRM";
    case TRoomUserMenu::MngTickOffPtFm: return "MENU_TICKOFFPTFM";
    case TRoomUserMenu::Separator: break;
    }
    return "";
}

bool isMng(TRoomUserMenu::Item it)
{
    return it == TRoomUserMenu::MngForbidAll || it == TRoomUserMenu::MngTickOffRm
           || it == TRoomUserMenu::MngTickOffPtFm;
}
} // namespace

TRoomUserMenu::TRoomUserMenu(QWidget *owner, IRoomUsersChatHost *host, std::initializer_list<Item> items)
    : QObject(owner), Host(host)
{
    PopMenu_User = new QMenu(owner);
    // Every way a room opens the menu ends here, whichever rule it prepared it with.
    connect(PopMenu_User, &QMenu::aboutToShow, this, [this] { hide_ForRole(); });
    for (Item it : items) {
        if (it == Separator) {
            PopMenu_User->addSeparator();
            continue;
        }
        QMenu *m = PopMenu_User;
        // The submenu is created at the first moderator's item and so takes that item's place in
        // the order; separators go to the main menu wherever they stand in the list.
        if (isMng(it)) {
            if (!MenuUsMNG_FT) {
                MenuUsMNG_FT = PopMenu_User->addMenu(tenroText("MENU_MNGOPCP"));
                MenuUsMNG_FT->setObjectName(QStringLiteral("MENU_MNGOPCP"));
            }
            m = MenuUsMNG_FT;
        }
        QAction *a = m->addAction(tenroText(caption(it)));
        // The caption's key names the item (the test channel presses items by it).
        a->setObjectName(QLatin1String(caption(it)));
        Items[it] = a;
        // Each item on its own: a menu's triggered signal also carries its submenus' items.
        connect(a, &QAction::triggered, this, [this, it] { do_Item(it); });
    }
}

QAction *TRoomUserMenu::action(Item it) const
{
    const auto f = Items.find(it);
    return f == Items.end() ? nullptr : f->second;
}

void TRoomUserMenu::set(Item it, bool enabled)
{
    if (QAction *a = action(it))
        a->setEnabled(enabled);
}

void TRoomUserMenu::show(Item it, bool visible)
{
    if (QAction *a = action(it))
        a->setVisible(visible);
}

// Hides the submenu's entry in the parent menu. The actions inside still report themselves
// visible, which is why do_Item() also looks at menuAction().
void TRoomUserMenu::show_Mng(bool visible)
{
    if (MenuUsMNG_FT)
        MenuUsMNG_FT->menuAction()->setVisible(visible);
}

// The moderator's items stay enabled here because only the submenu's visibility, switched by
// show_Mng(), decides about them.
void TRoomUserMenu::reset(const QString &usid)
{
    USID_SHOW = usid;
    if (Host && room_Num)
        Host->set_UsOpeMenuRec(room_Num(), usid);
    // The moderator's items go with their submenu.
    for (auto &[it, a] : Items)
        a->setEnabled(isMng(it));
    for (Item it : {TickOff, ForbidMsg, PermitMsg})
        show(it, false);
    show_Mng(false);
}

void TRoomUserMenu::prepare(const QString &usid, const TTenroUserInfo *me, const TTenroUserInfo *su, const TRule &rule)
{
    // Everything is switched off first, so each early return below leaves just what was granted up
    // to that point.
    reset(usid);
    if (usid.isEmpty() || !su || !me || !Host)
        return;
    if (su->ustype_CanMnyQXCntRm()) {
        set(SdMsg, true);
        return;
    }
    const bool notme = usid != me->user_id;
    if (!me->ustype_CanMnyQXCntRm()) {
        if (rule.selfOwner) {
            for (Item it : {TickOff, ForbidMsg, PermitMsg})
                show(it, true);
            if (rule.giveOwner && notme && usid != rule.giveOwnerNot)
                set(UsDisOwner, true);
        }
        set(Usinfo, true);
        // On his own entry an ordinary user keeps only Usinfo; an owner also sees the three room
        // items there, but greyed.
        if (!notme)
            return;
        for (Item it : {TickOff, ForbidMsg, PermitMsg, TrsMoney})
            set(it, true);
        // Must follow the loop above, which has just enabled TickOff for every other user.
        if (!rule.noKick.isEmpty() && rule.noKick == usid)
            set(TickOff, false);
        if (!Host->is_UserInList(2, usid)) {
            for (Item it : {SdMsg, UsAddFd, UsSetPris})
                set(it, true);
            set(PlayApply, su->is_CanInvatedGm(Chs_Type));
        }
    } else {
        if (!notme)
            return;
        for (Item it : {Usinfo, UsAddFd, UsSetPris, SdMsg})
            set(it, true);
        // A contest manager has no moderator's items here.
        show_Mng(me->ustype_IsNormMng());
    }
    // Comes last because it takes back what either branch granted: with notFriends set, a user in
    // list 3 keeps SdMsg but loses UsAddFd and UsSetPris.
    if (rule.notFriends && Host->is_UserInList(3, usid))
        for (Item it : {UsAddFd, UsSetPris})
            set(it, false);
}

void TRoomUserMenu::hide_ForRole()
{
    // A platform manager neither invites nor sends money from a room: whatever the room's rule,
    // the two items are not there for him, not even greyed.
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (me && me->ustype_IsNormMng())
        for (Item it : {PlayApply, TrsMoney})
            show(it, false);
}

void TRoomUserMenu::prepare_For(const QString &usid)
{
    if (on_Prepare)
        on_Prepare(usid);
    else
        reset(usid);
    // Needed here besides aboutToShow, since an item can be used through do_Item() without the
    // menu ever being shown.
    hide_ForRole();
}

void TRoomUserMenu::popup(const QString &usid, const QPoint &globalpos)
{
    if (usid.isEmpty())
        return;
    prepare_For(usid);
    PopMenu_User->popup(globalpos);
}

void TRoomUserMenu::do_Item(Item it)
{
    QAction *a = action(it);
    // A copy, so that a reset() for another user during the calls below cannot change the target.
    const QString s = USID_SHOW;
    if (!a || !a->isEnabled() || s.isEmpty() || !Host || !Host->is_Bound())
        return;
    // A hidden item is not the user's to use, whatever its enabling.
    if (!a->isVisible() || (isMng(it) && MenuUsMNG_FT && !MenuUsMNG_FT->menuAction()->isVisible()))
        return;
    if (on_Allow && !on_Allow(it, s))
        return;
    // Without a room_Num function the requests carry room number 0.
    const int32_t r = room_Num ? room_Num() : 0;
    switch (it) {
    case PlayApply:
        // The chat line appears only if the host reports the application as sent and supplies a
        // text for it.
        if (Host->dotrs_GMApply(Chs_Type, s)) {
            IRoomFrameHost *fh = TTenroFrameInterface::get_FrameHost();
            const QString line = Host->get_GMApplyWebStr(fh ? fh->get_UserInfo_InAll(s) : nullptr);
            if (!line.isEmpty() && on_ApplyLine)
                on_ApplyLine(line);
        }
        break;
    case Usinfo:
        if (IRoomFrameHost *fh = TTenroFrameInterface::get_FrameHost())
            fh->dotrs_ReqUserInfo(s, 1);
        break;
    case UsAddFd: Host->dotrs_ReqAddUserToSAct(3, s); break;
    case UsSetPris: Host->dotrs_ReqAddUserToSAct(2, s); break;
    case SdMsg: Host->dotrs_ShowReqSdMsgDlg(s); break;
    case TrsMoney: Host->dts_AppSndVRMny(s); break;
    case TickOff: Host->dotrs_UserReqTickOffRm(r, s); break;
    case ForbidMsg: Host->dotrs_UserReqForbidMsg(r, s); break;
    case PermitMsg: Host->dotrs_UserReqPermitMsg(r, s); break;
    case UsDisOwner:
        if (on_GiveOwner)
            on_GiveOwner(s);
        break;
    case MngForbidAll: Host->dotrs_UserReqForbidMsgPtFormByMng(s); break;
    case MngTickOffRm: Host->dotrs_UserReqTickOffRmByMng(r, s); break;
    case MngTickOffPtFm: Host->dotrs_UserReqTickOffPtFormByMng(s); break;
    case Separator: break;
    }
}
