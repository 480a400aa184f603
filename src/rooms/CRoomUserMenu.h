#pragma once
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>

class IRoomUsersChatHost;
class QAction;
class QMenu;
class QPoint;
class QWidget;
class TTenroUserInfo;

// The user menu of a room, opened from the room's user list or a user link in its chat: the items
// the room has, in its order, with the moderators' items in their own submenu. What an item sends
// goes through the room's IRoomUsersChatHost; which items are enabled is the room's rule, the
// common one being prepare().
class TRoomUserMenu : public QObject
{
    Q_OBJECT
public:
    enum Item {
        PlayApply,      // MENU_PLAYAPPLY: a game application
        Usinfo,         // MENU_USINFO
        UsAddFd,        // MENU_ADDFD: friend list (3)
        UsSetPris,      // MENU_ADDPRS: blocked list (2)
        SdMsg,          // MENU_KZDMSG: the short-message dialog
        TrsMoney,       // MENU_TRSMNY
        TickOff,        // MENU_TICKOFFRM: the owner's kick (1651)
        ForbidMsg,      // MENU_FORBIDMSG (1652)
        PermitMsg,      // MENU_PERMITMSG (1653)
        UsDisOwner,     // CAP_GIVEPWOTHER: the room does it (on_GiveOwner)
        MngForbidAll,   // MENU_FBTMSGALL: the moderator's platform mute
        MngTickOffRm,   // MENU_TICKOFFRM: the moderator's kick from the room (2200)
        MngTickOffPtFm, // MENU_TICKOFFPTFM: the moderator's platform kick
        Separator,      // a line between groups of items, not an item
    };

    // What the common rule needs to know of the room.
    struct TRule
    {
        bool selfOwner = false;  // the local user owns the room: the room items show
        QString noKick;          // a user the owner cannot kick (the challenger)
        bool giveOwner = false;  // the move right can be given (a review)
        QString giveOwnerNot;    // the one who has it now
        bool notFriends = false; // friend and block only for a user not yet a friend
    };

    TRoomUserMenu(QWidget *owner, IRoomUsersChatHost *host, std::initializer_list<Item> items);

    QMenu *menu() const { return PopMenu_User; }
    // The submenu of the moderator's items; null when the room has none.
    QMenu *mngMenu() const { return MenuUsMNG_FT; }
    // The item's action, null when the room does not have it.
    QAction *action(Item it) const;
    const QString &user() const { return USID_SHOW; }

    // The game kind of an invitation (CHSTP_...).
    int32_t Chs_Type = 0;
    // The room's number, asked when an item is used.
    std::function<int32_t()> room_Num;
    // Prepares the menu for a user before each showing (the room's rule).
    std::function<void(const QString &usid)> on_Prepare;
    // Asked again when an item is used (the room may have changed since the menu opened).
    std::function<bool(Item it, const QString &usid)> on_Allow;
    std::function<void(const QString &usid)> on_GiveOwner;
    // The chat line of a game application that went out.
    std::function<void(const QString &html)> on_ApplyLine;

    // Every item disabled, the owner's room items and the moderator submenu hidden; the user is
    // remembered (and told to the main window). Rooms with their own rule start here.
    void reset(const QString &usid);
    // The common rule: a user unknown to the hall gets nothing; a paid-contest moderator only the
    // short message; an ordinary local user the information, money and, unless blocked, message,
    // friend, block and invitation; the owner his room items; a moderator the information, friend,
    // block, message and, for a normal moderator, the moderator submenu.
    void prepare(const QString &usid, const TTenroUserInfo *me, const TTenroUserInfo *su, const TRule &rule);
    void set(Item it, bool enabled);
    void show(Item it, bool visible);
    void show_Mng(bool visible);

    // Prepares the menu for a user as before a showing (on_Prepare, else reset).
    void prepare_For(const QString &usid);
    // Prepares and pops the menu up at a global position.
    void popup(const QString &usid, const QPoint &globalpos);
    // Does what the item sends, when it is there and enabled.
    void do_Item(Item it);

private:
    // What the own role never has, hidden on every showing (the rooms' rules only enable).
    void hide_ForRole();

    IRoomUsersChatHost *Host;
    QMenu *PopMenu_User = nullptr;
    QMenu *MenuUsMNG_FT = nullptr;
    std::map<Item, QAction *> Items;
    QString USID_SHOW;
};
