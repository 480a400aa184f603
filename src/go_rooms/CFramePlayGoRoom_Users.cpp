// The right side of the Go play room: the room's users, the chat pane and its input, the user
// menu and the room option menu, and the right tool bar. Everything sent goes through the main
// window.
#include "CFramePlayGoRoom.h"

#include "CGoRoomParts.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "CSclRoomTools.h"
#include "CTenroContext.h"
#include "CTenroGamePlayManager.h"
#include "CTenroUtils.h"
#include "IGoPlayRoomHost.h"
#include "IRoomUsersChatHost.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace frameplaygo_users {
// Gives null when there is no frame host or the id is empty, besides whatever the host's own
// lookup returns for an unknown id. Callers test the result before they read it.
const TTenroUserInfo *hallUser(const QString &usid)
{
    IRoomFrameHost *h = TTenroFrameInterface::get_FrameHost();
    return h && !usid.isEmpty() ? h->get_UserInfo_InAll(usid) : nullptr;
}

// Empty while no user is set in the context. A caller that compares ids has to rule out the empty
// value first, as del_user does, or two empty ids would count as the same person.
QString ownId()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->user_id : QString();
}
} // namespace frameplaygo_users

// ---- users

void TFramePlayGoRoom::add_user(const TTenroUserInfo &usinfo, bool isroom_user)
{
    add_user(&usinfo, isroom_user);
}

// Adds or refreshes by id, so a user who is announced twice keeps one row. A null pointer or an
// empty id is dropped, since a row without an id could not be found again by del_user.
void TFramePlayGoRoom::add_user(const TTenroUserInfo *usinfo, bool isroom_user)
{
    using namespace frameplaygo_users;
    (void)isroom_user;
    ini_UsersCtrls();
    if (!usinfo || usinfo->user_id.isEmpty())
        return;
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo->user_id))
        doUs_LstVw_Update(ListView_RoomUser, usinfo);
    else
        doUs_LstVw_AddNew(ListView_RoomUser, usinfo);
}

// Hands the change to the list's update without looking for the row first, unlike add_user, which
// chooses between updating and adding.
void TFramePlayGoRoom::update_user(const TTenroUserInfo &usinfo)
{
    ini_UsersCtrls();
    doUs_LstVw_Update(ListView_RoomUser, &usinfo);
}

// Frees the seat the user held, if any, then removes the row and rewrites the count in the header.
// The seats are tested one after the other, so one call empties at most one of them.
void TFramePlayGoRoom::del_user(const QString &userid)
{
    ini_UsersCtrls();
    if (userid.isEmpty())
        return;
    const QString me = frameplaygo_users::ownId();
    // Worked out before either seat is reset. Afterwards the leaving player's id is gone from the
    // seat, and a player who leaves would look like a watcher.
    const bool selfplays =
        !me.isEmpty()
        && ((USER_ROOM && USER_ROOM->user_id == me) || (USER_CHALLENGER && USER_CHALLENGER->user_id == me));
    if (USER_ROOM && USER_ROOM->user_id == userid) {
        Timer_HeatBeat->stop();
        // The host's flag is cleared just when this client holds one of the two seats; for a
        // watcher the host is left as it is.
        if (selfplays)
            Host->set_GmRsting(false);
        USER_ROOM.reset();
        // Losing USER_ROOM also ends the discussion. The challenger's branch below leaves the
        // discussion state alone.
        set_ToDiscuss(false);
    } else if (USER_CHALLENGER && USER_CHALLENGER->user_id == userid) {
        Timer_HeatBeat->stop();
        if (selfplays)
            Host->set_GmRsting(false);
        USER_CHALLENGER.reset();
    }
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(ListView_RoomUser, userid)) {
        // The selection is dropped before the row is deleted, so it cannot point at a freed item.
        // The delete may make the tree choose a new current item, and the currentItemChanged
        // handler then stores that one.
        if (Sel_Item_UserAll == item)
            Sel_Item_UserAll = nullptr;
        delete item;
    }
    // Read after the delete, so the number in parentheses no longer counts the user who left.
    if (QTreeWidgetItem *h = ListView_RoomUser->headerItem())
        h->setText(0, tenroText(QStringLiteral("USER_ROOMUSER"))
                          + TTenroUtils::get_ParenStr(QString::number(ListView_RoomUser->topLevelItemCount())));
}

// Fills the list from ids: each is looked up through the host, and ids that are empty, unknown or
// this client's own are passed over. Rows already present are refreshed by add_user, not cleared.
void TFramePlayGoRoom::add_userList(const QStringList &uslist)
{
    using namespace frameplaygo_users;
    ini_UsersCtrls();
    USER_ROOM.reset();
    const QString me = frameplaygo_users::ownId();
    for (int i = 0; i < uslist.size(); ++i) {
        const QString &usid = uslist[i];
        if (usid.isEmpty() || usid == me)
            continue;
        const TTenroUserInfo *us = frameplaygo_users::hallUser(usid);
        if (!us)
            continue;
        add_user(us, false);
        // The index counts positions in the incoming list, not added rows. If the first id was
        // passed over, the second does not take its place and USER_ROOM stays empty. set_USER_ROOM
        // calls add_user again, which finds the new row and updates it.
        if (i == 0)
            set_USER_ROOM(us);
    }
    if (!uslist.isEmpty())
        set_UserListGMOrder();
}

void TFramePlayGoRoom::set_UserListGMOrder()
{
    ini_UsersCtrls();
    doUs_LstVw_ReDrawAll(ListView_RoomUser);
}

void TFramePlayGoRoom::ListView_RoomUserMouseDown(const QPoint &pos)
{
    // Making the row under the cursor current runs the currentItemChanged handler at once, so
    // Sel_Item_UserAll already names the clicked user below. A click beside the rows keeps the
    // earlier selection, and the menu opens for that user.
    if (QTreeWidgetItem *at = ListView_RoomUser->itemAt(pos))
        ListView_RoomUser->setCurrentItem(at);
    if (ListView_RoomUser->topLevelItemCount() < 1 || !Sel_Item_UserAll)
        return;
    UsMenu->popup(doUs_LstVw_getUsid(Sel_Item_UserAll), ListView_RoomUser->viewport()->mapToGlobal(pos));
}

// A player seated by the main window is one of the room's users too.
void TFramePlayGoRoom::set_USER_ROOM(const TTenroUserInfo *usinfo)
{
    // The seat owns an object of its own built from the argument, so it does not depend on the
    // caller's one staying alive. Null empties the seat but leaves the user's row in the list.
    USER_ROOM = usinfo ? std::make_unique<TTenroUserInfo>(usinfo) : nullptr;
    if (usinfo)
        add_user(usinfo, true);
}

void TFramePlayGoRoom::set_USER_CHALLENGER(const TTenroUserInfo *usinfo)
{
    USER_CHALLENGER = usinfo ? std::make_unique<TTenroUserInfo>(usinfo) : nullptr;
    if (usinfo)
        add_user(usinfo, true);
}

// ---- chat pane and input

void TFramePlayGoRoom::ini_UsersCtrls()
{
    if (Users_Wired)
        return;
    // Set before the wiring starts. Many methods here call ini_UsersCtrls first, and a call that
    // comes back in during the set-up must return at once instead of connecting the signals twice.
    // crt_UserMenu has to have run by now, because the pane is given UsHost and UsMenu.
    Users_Wired = true;
    using namespace frameplaygo_users;

    if (ListView_RoomUser->columnCount() < 5)
        doUs_LstVw_IniAllColumns(ListView_RoomUser);
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    // Keeps Sel_Item_UserAll equal to the tree's current item, null included, so other methods
    // need not ask the tree.
    connect(ListView_RoomUser, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *cur, QTreeWidgetItem *) { Sel_Item_UserAll = cur; });
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this,
            &TFramePlayGoRoom::ListView_RoomUserMouseDown);

    // The pane reports its links here only: the room decides what a click means.
    ChatPane = new TRoomChatPane(this, WBsw_ChatInfo, UsHost.get(), UsMenu);
    // A callback and not a number, so the pane reads the room number when it needs it and a later
    // change is seen.
    ChatPane->room_Num = [this] { return get_RoomNum(); };
    SWeb_ChatInfo = ChatPane->web();
    connect(ChatPane, &TRoomChatPane::dgmClicked, this, [this](const QString &dgmid) { Show_UsScmDgmDlg(dgmid); });
    // The room's own pane menu in place of the pane's.
    disconnect(WBsw_ChatInfo, &QWidget::customContextMenuRequested, SWeb_ChatInfo, nullptr);
    // The signal's position is in viewport coordinates while popup wants screen coordinates, hence
    // the mapping through the viewport.
    connect(WBsw_ChatInfo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pt) { PopMenu_WBOpe->popup(WBsw_ChatInfo->viewport()->mapToGlobal(pt)); });
    ChatPane->set_Entry(Edit_Chat, [this] { Edit_ChatKeyPress(); });
    connect(MnWBOpe_IncFtSz, &QAction::triggered, SWeb_ChatInfo, &TKZWebBSUtil::inc_WbFtSize);
    connect(MnWBOpe_DscFtSz, &QAction::triggered, SWeb_ChatInfo, &TKZWebBSUtil::dec_WbFtSize);
    connect(MnWBOpe_DftFtSz, &QAction::triggered, SWeb_ChatInfo, &TKZWebBSUtil::dft_WbFtSize);
    connect(MnWBOpe_ClrInfo, &QAction::triggered, SWeb_ChatInfo, &TKZWebBSUtil::clr_AllWBInfo);
    // The flag takes the result of add_RmOpeTips, so the tips count as shown only if the pane
    // reports so.
    if (!is_AddSystpInfo)
        is_AddSystpInfo = ChatPane->add_RmOpeTips();

    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this, &TFramePlayGoRoom::Btn_ChatImgsClick);
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this, &TFramePlayGoRoom::Btn_PreChatMsgClick);
    // Follows new text by moving one page down on each change. The scroll bar limits the value to
    // its maximum, so going past the end does no harm.
    connect(Memo_ResultInfo, &QTextEdit::textChanged, this, [this] {
        QScrollBar *sb = Memo_ResultInfo->verticalScrollBar();
        sb->setValue(sb->value() + sb->pageStep());
    });

    // One handler serves the five items. The action is captured by value, as the loop variable is
    // gone when the item is clicked.
    for (QAction *a : {Menu_GmRogue, Menu_RmImpolite, Menu_MngJdgBKWin, Menu_MngJdgBKLoss, Menu_MngJdgHe})
        connect(a, &QAction::triggered, this, [this, a] { do_OptMenuItem(a); });
    connect(Btn_RMenu, &TKZImgGdiBitBtn::clicked, this, &TFramePlayGoRoom::Btn_RMenuClick);
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, &TFramePlayGoRoom::crt_StudyWindow);
    connect(Btn_RShowNum, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_GamePlay->to_paintNum(); });
}

// The wiring has to come first: SWeb_ChatInfo is set there, and a message may arrive before
// anything else has touched the chat.
void TFramePlayGoRoom::add_ChatMsg(const QString &msg)
{
    ini_UsersCtrls();
    SWeb_ChatInfo->add_WebShowMsg(msg);
}

void TFramePlayGoRoom::send_ChatMsg(const QString &text)
{
    ini_UsersCtrls();
    ChatPane->send_Line(text);
}

// take_ChatLine supplies the line from the input. An empty result sends nothing, so Enter on an
// empty input has no effect.
void TFramePlayGoRoom::Edit_ChatKeyPress()
{
    const QString text = GoRoomParts::take_ChatLine(Edit_Chat);
    if (!text.isEmpty())
        send_ChatMsg(text);
}

void TFramePlayGoRoom::Btn_ChatImgsClick()
{
    TSclRoomTools::pick_Face(Host, Btn_ChatImgs, Edit_Chat);
}

void TFramePlayGoRoom::Btn_PreChatMsgClick()
{
    TSclRoomTools::popup_PreChat(Host, get_RoomNum(), Btn_PreChatMsg);
}

void TFramePlayGoRoom::set_CanChat(bool canchat)
{
    ini_UsersCtrls();
    // Chat is open only if both the caller and the host's general switch allow it. The helper sets
    // the controls and returns a notice, which is empty when there is nothing to tell the user.
    const QString tip = GoRoomParts::set_ChatCtrls(canchat && Host->IS_CanChatAll(), Chat_Told, is_CanChatMsg,
                                                   is_CanDgmMsg, Btn_PreChatMsg, Btn_ChatImgs, Edit_Chat);
    if (!tip.isEmpty())
        add_ChatMsg(tip);
}

void TFramePlayGoRoom::reset_WebFont()
{
    ini_UsersCtrls();
    SWeb_ChatInfo->reset_WebFont();
}

// ---- menus

void TFramePlayGoRoom::crt_UserMenu()
{
    // Made before the menu, which is handed the raw pointer. The lambda binds the Go variant of
    // the application text, so the shared menu code needs to know nothing of Go.
    UsHost = std::make_unique<TRoomUsersChatCalls<IGoPlayRoomHost>>(
        Host, [](IGoPlayRoomHost *h, const TTenroUserInfo *u) { return h->get_GMApplyWebStr_Go(u); });
    UsMenu = new TRoomUserMenu(this, UsHost.get(),
                               {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd,
                                TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                                TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg,
                                TRoomUserMenu::UsDisOwner, TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm,
                                TRoomUserMenu::MngTickOffPtFm});
    UsMenu->Chs_Type = 0;
    UsMenu->room_Num = [this] { return get_RoomNum(); };
    // Runs for the user the menu is about to serve. USID_SHOW must be stored first, because
    // set_MenuOpe reads it to look the user up and to prepare the items.
    UsMenu->on_Prepare = [this](const QString &usid) {
        USID_SHOW = usid;
        set_MenuOpe();
    };
    // A user blocked since the menu opened gets the refusal note in place of the application.
    UsMenu->on_Allow = [this](TRoomUserMenu::Item it, const QString &usid) {
        // The list is asked again at the moment of the click. Other items, and the case without a
        // host, pass straight through; returning false holds the application back.
        if (it != TRoomUserMenu::PlayApply || !Host || !Host->is_UserInList(2, usid))
            return true;
        Host->do_ReceiveUsCmd(usid, QStringLiteral("ps_03"));
        return false;
    };
    UsMenu->on_GiveOwner = [this](const QString &usid) { fupan_NtSdToSendPower(usid); };
    UsMenu->on_ApplyLine = [this](const QString &line) { add_ChatMsg(line); };
    // The members from here on are direct handles to the menu's own actions, for code that
    // addresses an item by its member. They must be taken after UsMenu exists.
    PopMenu_User = UsMenu->menu();
    MenuUsMNG_FT = UsMenu->mngMenu();
    MenuUs_PlayApply = UsMenu->action(TRoomUserMenu::PlayApply);
    MenuUs_Usinfo = UsMenu->action(TRoomUserMenu::Usinfo);
    MenuUs_UsAddFd = UsMenu->action(TRoomUserMenu::UsAddFd);
    MenuUs_UsSetPris = UsMenu->action(TRoomUserMenu::UsSetPris);
    MenuUs_SdMsg = UsMenu->action(TRoomUserMenu::SdMsg);
    MenuUs_TrsMoney = UsMenu->action(TRoomUserMenu::TrsMoney);
    MenuUs_TickOff = UsMenu->action(TRoomUserMenu::TickOff);
    MenuUs_ForbidMsg = UsMenu->action(TRoomUserMenu::ForbidMsg);
    MenuUs_PermitMsg = UsMenu->action(TRoomUserMenu::PermitMsg);
    MenuUs_UsDisOwner = UsMenu->action(TRoomUserMenu::UsDisOwner);
    MenuUsMNG_FBTAllChat = UsMenu->action(TRoomUserMenu::MngForbidAll);
    MenuUsMNG_FBTRmEnter = UsMenu->action(TRoomUserMenu::MngTickOffRm);
    MenuUsMNG_FBTPTCom = UsMenu->action(TRoomUserMenu::MngTickOffPtFm);
}

// Turns the room's state into a rule for the shared menu. It is worked out anew for each opening,
// since seats and discussion may have changed since the last one.
void TFramePlayGoRoom::set_MenuOpe()
{
    ini_UsersCtrls();
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    TRoomUserMenu::TRule rule;
    // True only if a user is set, the seat is filled and the ids match; a missing one of these
    // gives false instead of a null access.
    rule.selfOwner = me && USER_ROOM && USER_ROOM->user_id == me->user_id;
    // The opponent cannot be put out of the room.
    rule.noKick = USER_CHALLENGER ? USER_CHALLENGER->user_id : QString();
    // Handing over is offered only during a discussion with USER_ROOM filled. The next field names
    // that user as the one it is not offered for.
    rule.giveOwner = Is_Discuss && USER_ROOM;
    rule.giveOwnerNot = USER_ROOM ? USER_ROOM->user_id : QString();
    rule.notFriends = true;
    UsMenu->prepare(USID_SHOW, me, frameplaygo_users::hallUser(USID_SHOW), rule);
}

// Hides both submenus, then shows at most one. Without the manager's right it is Menu_CallMng;
// with it, Menu_MngJdgGmRes, and that only while is_LkOnInGming holds. A manager outside that
// state gets neither.
void TFramePlayGoRoom::set_UserOptMenu()
{
    ini_UsersCtrls();
    for (QMenu *m : {Menu_CallMng, Menu_MngJdgGmRes}) {
        m->menuAction()->setEnabled(true);
        m->menuAction()->setVisible(false);
    }
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool mng = me && me->ustype_CanMnyQXCntRm();
    if (!mng)
        Menu_CallMng->menuAction()->setVisible(true);
    else if (is_LkOnInGming())
        Menu_MngJdgGmRes->menuAction()->setVisible(true);
}

void TFramePlayGoRoom::Btn_RMenuClick()
{
    set_UserOptMenu();
    // With both submenus hidden there is nothing to choose, so no empty popup is opened.
    if (Menu_CallMng->menuAction()->isVisible() || Menu_MngJdgGmRes->menuAction()->isVisible())
        R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
}

void TFramePlayGoRoom::do_OptMenuItem(QAction *item)
{
    // The room number is read once, when the item is chosen. The item then decides both the
    // request and its code: the two calls send 1 or 2, the three judgements 1, 2 or 3, and an
    // unknown action sends nothing.
    const int32_t r = get_RoomNum();
    if (item == Menu_GmRogue)
        Host->dotrs_USCallNTMNG(r, 1);
    else if (item == Menu_RmImpolite)
        Host->dotrs_USCallNTMNG(r, 2);
    else if (item == Menu_MngJdgBKWin)
        Host->dotrs_NTMngJdgGMLoss(r, 1);
    else if (item == Menu_MngJdgBKLoss)
        Host->dotrs_NTMngJdgGMLoss(r, 2);
    else if (item == Menu_MngJdgHe)
        Host->dotrs_NTMngJdgGMLoss(r, 3);
}

// ---- right tool bar

void TFramePlayGoRoom::crt_StudyWindow()
{
    // At the end of the game, following it by its game number.
    Host->toShowStudyDlg_Go(get_StudySGFString(), get_RoomNum(), Now_QPNumID, is_CanDgmMsg, -1);
}

// Builds the game record from the live game and needs Mng_GamePlay with its board. The final komi
// text depends on the rule: white_yield 2 gives -2, yield_count 3 with white_yield 0 gives 0, and
// an even game gives 3.75 under rule 1 and 6.5 otherwise.
QString TFramePlayGoRoom::get_StudySGFString() const
{
    const TTenroGamePlayManager *m = Mng_GamePlay.get();
    const TTENROGameRuleInfo &rule = m->Game_Rule;
    const bool chn = rule.game_rule == 1;
    TTenroSGFInfo sgf;
    // A finished game goes to the study window with its result code, which the window shows and
    // saves; a game still running has none.
    if (!is_InGaming() && !LK_GMING)
        sgf.game_result = m->SGF_Info.game_result;
    sgf.game_datetime = get_NowDatetimeString();
    sgf.game_road = m->Logic_Board->get_BoardRoad();
    sgf.game_rule = chn ? QStringLiteral("chn") : QStringLiteral("jpn");
    sgf.game_name = tenroText(rule.game_type == 1 ? QStringLiteral("GAME_TPCONT") : QStringLiteral("GAME_TPFDSP"));
    sgf.game_location = tenroText(QStringLiteral("APP_TITLE"));
    sgf.game_timelimit = get_GameTimeString(rule.time_base, rule.time_sec, rule.time_count);
    sgf.game_black = bk_nickname_show;
    sgf.game_white = wt_nickname_show;
    sgf.game_blacklevel = TTenroUserInfo::getUserLevelString(bk_level_show);
    sgf.game_whitelevel = TTenroUserInfo::getUserLevelString(wt_level_show);

    const TTENROHistory &hist = m->Logic_Board->get_History();
    // The handicap stones normally come from the board's history. In discussion and study play
    // they are taken from the loaded record's added stones instead, which replace the history's
    // list entirely.
    QList<QPoint> yield = hist.yield_stones;
    if (m->Now_Mod == PLAYMOD_DISCUSS || m->Now_Mod == PLAYMOD_STUDYPLAY) {
        yield.clear();
        for (const TTenroStone &s : m->SGF_Info.add_stones)
            yield << QPoint(s.pos_x, s.pos_y);
    }
    // The count follows whichever list was chosen above, so it agrees with the stones passed to
    // setYieldStones; without stones it is 0.
    sgf.game_hate = int32_t(yield.size());
    if (!yield.isEmpty()) {
        sgf.game_bgmode = tenroText(QStringLiteral("GAME_YIELDCAP"));
        sgf.setYieldStones(&yield);
    } else {
        sgf.game_bgmode = tenroText(QStringLiteral("GAME_RANDOM"));
    }
    for (const TTenroStone &s : hist.stone_id)
        sgf.stone_id << s;

    // The bgmode text is written as the KM property.
    if (rule.yield_count > 0 || rule.white_yield > 0)
        sgf.game_bgmode =
            rule.white_yield <= 0 ? QStringLiteral("0") : QStringLiteral("-") + QString::number(rule.white_yield);
    else
        sgf.game_bgmode = chn ? QStringLiteral("3.75") : QStringLiteral("6.5");
    return sgf.create_SgfString();
}
