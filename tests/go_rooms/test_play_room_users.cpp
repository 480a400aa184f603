#include "CTenroDrawUtil.h"
#include "CPlayRoomRig.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"

#include "CTENROSettingInfoDic.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// The hall's users can be invited and wait in the hall.
void makeInvitable(TPlayRoomRig &rig)
{
    for (auto &[id, u] : rig.frameHost.hall) {
        u->user_act = USACT_WAIT;
        u->is_invated = true;
    }
}

// The user menu as short names: enabled items, then the items shown of those that can be hidden.
QString menuState(TFramePlayGoRoom &f)
{
    QStringList on, shown;
    const std::pair<QAction *, const char *> items[] = {{f.MenuUs_PlayApply, "Apply"},  {f.MenuUs_Usinfo, "Info"},
                                                        {f.MenuUs_UsAddFd, "AddFd"},    {f.MenuUs_UsSetPris, "Block"},
                                                        {f.MenuUs_SdMsg, "Mail"},       {f.MenuUs_TrsMoney, "Money"},
                                                        {f.MenuUs_TickOff, "Kick"},     {f.MenuUs_ForbidMsg, "Mute"},
                                                        {f.MenuUs_PermitMsg, "Unmute"}, {f.MenuUs_UsDisOwner, "Power"}};
    for (auto [a, n] : items)
        if (a->isEnabled())
            on << QString::fromLatin1(n);
    for (auto [a, n] : {std::pair{f.MenuUs_TickOff, "Kick"},
                        {f.MenuUs_ForbidMsg, "Mute"},
                        {f.MenuUs_PermitMsg, "Unmute"},
                        {f.MenuUsMNG_FT->menuAction(), "Mng"}})
        if (a->isVisible())
            shown << QString::fromLatin1(n);
    return on.join(' ') + " | " + shown.join(' ');
}

int paneBlocks(TFramePlayGoRoom &f)
{
    return f.WBsw_ChatInfo->document()->blockCount();
}
} // namespace

TEST(PlayRoomUsers, UserMenuStatesByRoleAndLists)
{
    // role: 0 watcher, 1 owner (rival challenges), 2 challenger (rival owns)
    struct Case
    {
        const char *name;
        int role;
        int32_t ownType;
        const char *target;
        int32_t targetType;
        bool blocked, isFriend, review;
        const char *expected;
    } cases[] = {
        {"owner on challenger", 1, USTPPTF_NORM, "10002", USTPPTF_NORM, false, false, false,
         "Apply Info AddFd Block Mail Money Mute Unmute | Kick Mute Unmute"},
        {"owner on watcher", 1, USTPPTF_NORM, "10003", USTPPTF_NORM, false, false, false,
         "Apply Info AddFd Block Mail Money Kick Mute Unmute | Kick Mute Unmute"},
        {"owner on watcher in review", 1, USTPPTF_NORM, "10003", USTPPTF_NORM, false, false, true,
         "Apply Info AddFd Block Mail Money Kick Mute Unmute Power | Kick Mute Unmute"},
        {"owner on himself in review", 1, USTPPTF_NORM, "10001", USTPPTF_NORM, false, false, true,
         "Info | Kick Mute Unmute"},
        {"challenger on watcher", 2, USTPPTF_NORM, "10003", USTPPTF_NORM, false, false, false,
         "Apply Info AddFd Block Mail Money | "},
        {"watcher on blocked", 0, USTPPTF_NORM, "10002", USTPPTF_NORM, true, false, false, "Info Money | "},
        {"watcher on friend", 0, USTPPTF_NORM, "10002", USTPPTF_NORM, false, true, false, "Apply Info Mail Money | "},
        {"watcher on himself", 0, USTPPTF_NORM, "10001", USTPPTF_NORM, false, false, false, "Info | "},
        {"platform manager on user", 0, USTPPTF_MNG, "10002", USTPPTF_NORM, false, false, false,
         "Info AddFd Block Mail | Mng"},
        {"platform manager on friend", 0, USTPPTF_MNG, "10002", USTPPTF_NORM, false, true, false, "Info Mail | Mng"},
        {"contest manager on user", 0, USTPPTF_QXCNTMNG, "10002", USTPPTF_NORM, false, false, false,
         "Info AddFd Block Mail | "},
        {"owner on platform manager", 1, USTPPTF_NORM, "10003", USTPPTF_MNG, false, false, false, "Mail | "},
        {"anyone on contest manager", 0, USTPPTF_MNG, "10003", USTPPTF_QXCNTMNG, false, false, false, "Mail | "},
        {"user gone from the hall", 1, USTPPTF_NORM, "99999", USTPPTF_NORM, false, false, false, " | "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TPlayRoomRig rig;
        makeInvitable(rig);
        rig.me.ustp_ptf = c.ownType;
        rig.frameHost.hall["10001"]->ustp_ptf = c.ownType;
        if (auto it = rig.frameHost.hall.find(c.target); it != rig.frameHost.hall.end())
            it->second->ustp_ptf = c.targetType;
        TFramePlayGoRoom &f = *rig.frame;
        const TTenroUserInfo *me = rig.frameHost.hall["10001"].get();
        const TTenroUserInfo *rival = rig.frameHost.hall["10002"].get();
        if (c.role == 1) {
            f.set_USER_ROOM(me);
            f.set_USER_CHALLENGER(rival);
        } else if (c.role == 2) {
            f.set_USER_ROOM(rival);
            f.set_USER_CHALLENGER(me);
        } else {
            f.set_USER_ROOM(rival);
            f.set_USER_CHALLENGER(rig.frameHost.hall["10003"].get());
        }
        if (c.blocked)
            rig.host.blockedIds << c.target;
        if (c.isFriend)
            rig.host.friendIds << c.target;
        f.Is_Discuss = c.review;
        f.USID_SHOW = c.target;
        f.set_MenuOpe();
        EXPECT_EQ(menuState(f).toStdString(), std::string(c.expected));
        EXPECT_EQ(rig.host.calls.last(), "menurec:7," + QString::fromLatin1(c.target));
    }
}

TEST(PlayRoomUsers, UserMenuItemsGoToTheMainWindow)
{
    TPlayRoomRig rig;
    makeInvitable(rig);
    TFramePlayGoRoom &f = *rig.frame;
    f.set_USER_ROOM(rig.frameHost.hall["10001"].get());
    f.Is_Discuss = true;
    f.USID_SHOW = QStringLiteral("10003");
    f.set_MenuOpe();
    rig.host.calls.clear();
    for (QAction *a : {f.MenuUs_Usinfo, f.MenuUs_UsAddFd, f.MenuUs_UsSetPris, f.MenuUs_SdMsg, f.MenuUs_TrsMoney,
                       f.MenuUs_TickOff, f.MenuUs_ForbidMsg, f.MenuUs_PermitMsg})
        a->trigger();
    EXPECT_EQ(rig.host.calls, QStringList({"addlist:3,10003", "addlist:2,10003", "mail:10003", "money:10003",
                                           "tickoff:7,10003", "forbid:7,10003", "permit:7,10003"}));
    EXPECT_EQ(rig.frameHost.userReqs, QStringList{"10003/1"});

    // A disabled item does nothing (the owner on himself cannot kick).
    rig.host.calls.clear();
    f.USID_SHOW = QStringLiteral("10001");
    f.set_MenuOpe();
    rig.host.calls.clear();
    f.MenuUs_TickOff->trigger();
    EXPECT_TRUE(rig.host.calls.isEmpty());

    // An application: the line goes into the room's pane; a user blocked meanwhile gets the note.
    f.USID_SHOW = QStringLiteral("10003");
    f.set_MenuOpe();
    rig.host.calls.clear();
    f.MenuUs_PlayApply->trigger();
    EXPECT_EQ(rig.host.calls, QStringList{"apply:0,10003"});
    EXPECT_TRUE(f.WBsw_ChatInfo->toPlainText().contains("watcher"));
    rig.host.calls.clear();
    rig.host.blockedIds << "10003";
    f.MenuUs_PlayApply->trigger();
    EXPECT_EQ(rig.host.calls, QStringList{"uscmd:10003,ps_03"});

    // The moderator items of a platform manager.
    rig.me.ustp_ptf = USTPPTF_MNG;
    rig.host.blockedIds.clear();
    f.set_MenuOpe();
    rig.host.calls.clear();
    for (QAction *a : {f.MenuUsMNG_FBTAllChat, f.MenuUsMNG_FBTRmEnter, f.MenuUsMNG_FBTPTCom})
        a->trigger();
    EXPECT_EQ(rig.host.calls, QStringList({"mngmute:10003", "mngtickrm:7,10003", "mngtickpt:10003"}));
}

TEST(PlayRoomUsers, RoomOptionMenuByRoleAndGame)
{
    struct Case
    {
        int32_t ownType;
        bool watchedGameRuns;
        bool callShown, judgeShown;
    } cases[] = {
        {USTPPTF_NORM, false, true, false},    {USTPPTF_NORM, true, true, false},  {USTPPTF_MNG, true, false, true},
        {USTPPTF_QXCNTMNG, true, false, true}, {USTPPTF_MNG, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ownType << " " << c.watchedGameRuns);
        TPlayRoomRig rig;
        rig.me.ustp_ptf = c.ownType;
        rig.frame->set_LkOnInGming(c.watchedGameRuns);
        rig.frame->set_UserOptMenu();
        EXPECT_EQ(rig.frame->Menu_CallMng->menuAction()->isVisible(), c.callShown);
        EXPECT_EQ(rig.frame->Menu_MngJdgGmRes->menuAction()->isVisible(), c.judgeShown);
    }
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.set_UserOptMenu();
    for (QAction *a : {f.Menu_GmRogue, f.Menu_RmImpolite, f.Menu_MngJdgBKWin, f.Menu_MngJdgBKLoss, f.Menu_MngJdgHe})
        a->trigger();
    EXPECT_EQ(rig.host.calls, QStringList({"callmng:7,1", "callmng:7,2", "judge:7,1", "judge:7,2", "judge:7,3"}));
}

TEST(PlayRoomUsers, ChatLineFilteredOrSentAndFieldEmptied)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.set_CanChat(true);
    ASSERT_TRUE(f.Edit_Chat->isEnabled());

    // A filtered word: nothing goes out, the civility tip is one more entry, the field is empty.
    int before = paneBlocks(f);
    f.Edit_Chat->setText(QStringLiteral("you badword"));
    f.Edit_ChatKeyPress();
    EXPECT_TRUE(rig.host.chats.isEmpty());
    EXPECT_EQ(paneBlocks(f), before + 1);
    EXPECT_TRUE(f.Edit_Chat->text().isEmpty());

    // Enter in an empty field sends nothing and writes nothing.
    before = paneBlocks(f);
    f.Edit_ChatKeyPress();
    EXPECT_TRUE(rig.host.chats.isEmpty());
    EXPECT_EQ(paneBlocks(f), before);

    // Markup typed by the user goes out as typed: escaping is for display, at the receivers.
    f.Edit_Chat->setText(QStringLiteral("<b>hi</b> & \"you\""));
    f.Edit_ChatKeyPress();
    EXPECT_EQ(rig.host.chats, QStringList{"7:<b>hi</b> & \"you\""});
    EXPECT_TRUE(f.Edit_Chat->text().isEmpty());

    // The field takes at most 100 characters.
    f.Edit_Chat->setText(QString(150, QLatin1Char('x')));
    EXPECT_EQ(f.Edit_Chat->text().size(), 100);
}

TEST(PlayRoomUsers, ChatPermissionAndFacesAndPresetMenu)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    struct Case
    {
        bool allowed, allChat, expected;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case &c : cases) {
        rig.host.canChatAll = c.allChat;
        f.set_CanChat(c.allowed);
        EXPECT_EQ(f.is_CanChatMsg, c.expected);
        EXPECT_EQ(f.is_CanDgmMsg, c.expected);
        EXPECT_EQ(f.Edit_Chat->isEnabled(), c.expected);
        EXPECT_EQ(f.Btn_ChatImgs->isEnabled(), c.expected);
        EXPECT_EQ(f.Btn_PreChatMsg->isEnabled(), c.expected);
        EXPECT_TRUE(f.WBsw_ChatInfo->toPlainText().endsWith(c.expected ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW"));
    }

    f.Edit_Chat->setText(QStringLiteral("hi"));
    rig.host.faceChoice = QStringLiteral("1203");
    f.Btn_ChatImgsClick();
    EXPECT_EQ(f.Edit_Chat->text(), QStringLiteral("hi///1203"));
    rig.host.faceChoice.clear();
    f.Btn_ChatImgsClick();
    EXPECT_EQ(f.Edit_Chat->text(), QStringLiteral("hi///1203"));

    f.Btn_PreChatMsgClick();
    EXPECT_EQ(rig.host.calls.last(), QStringLiteral("prechat:7"));
}

TEST(PlayRoomUsers, ChatPaneLinks)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.add_ChatMsg(QStringLiteral("<span>a line</span>"));
    ASSERT_NE(f.SWeb_ChatInfo, nullptr);
    EXPECT_TRUE(f.WBsw_ChatInfo->toPlainText().contains("a line"));

    f.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_pm/10002")));
    EXPECT_EQ(f.USID_SHOW, QStringLiteral("10002"));
    EXPECT_EQ(rig.host.calls.last(), QStringLiteral("menurec:7,10002"));
    f.PopMenu_User->close();

    rig.host.calls.clear();
    f.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/12")));
    f.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/abc")));
    EXPECT_EQ(rig.host.calls, QStringList{"enter:12"});

    // Clearing the pane keeps the room links working.
    f.MnWBOpe_ClrInfo->trigger();
    EXPECT_TRUE(f.WBsw_ChatInfo->toPlainText().isEmpty());
    f.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/13")));
    EXPECT_EQ(rig.host.calls.last(), QStringLiteral("enter:13"));
}

TEST(PlayRoomUsers, UserListAddAndLeave)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    QTreeWidget *lv = f.ListView_RoomUser;
    // The room starts with the own row; the counts below are of the others.
    f.del_user(QStringLiteral("10001"));
    // The own user and a user the hall does not know get no row; the first listed is the owner.
    f.add_userList({"10002", "10001", "10003", "99999", ""});
    EXPECT_EQ(lv->topLevelItemCount(), 2);
    ASSERT_NE(f.get_USER_ROOM(), nullptr);
    EXPECT_EQ(f.get_USER_ROOM()->user_nickname, QStringLiteral("rival"));
    EXPECT_EQ(lv->headerItem()->text(0), QStringLiteral("USER_ROOMUSER（2）"));

    // Adding a user again updates the row.
    auto renamed = TPlayRoomRig::user("10003", "watcher2");
    f.add_user(renamed.get(), false);
    f.add_user(static_cast<const TTenroUserInfo *>(nullptr), false);
    EXPECT_EQ(lv->topLevelItemCount(), 2);
    EXPECT_NE(f.doUs_LstVw_GetUsItem(lv, "10003"), nullptr);
    EXPECT_EQ(f.doUs_LstVw_GetUsItem(lv, "10003")->text(0), QStringLiteral("watcher2"));

    // The slots are copies: the owner keeps his name after the hall forgets him, and a row whose
    // user left the hall is drawn grey.
    f.set_USER_CHALLENGER(rig.frameHost.hall["10001"].get()); // seated: the own row is back
    rig.frameHost.hall.erase("10002");
    EXPECT_EQ(f.get_USER_ROOM()->user_nickname, QStringLiteral("rival"));
    f.set_UserListGMOrder();
    EXPECT_EQ(f.doUs_LstVw_GetUsItem(lv, "10002")->foreground(2).color(), TTenroDrawUtil::get_GoneUserColor());
    EXPECT_NE(f.doUs_LstVw_GetUsItem(lv, "10002")->foreground(0).color(), TTenroDrawUtil::get_GoneUserColor());
    EXPECT_NE(f.doUs_LstVw_GetUsItem(lv, "10003")->foreground(2).color(), TTenroDrawUtil::get_GoneUserColor());

    // A watcher leaving changes no slot; the selected row is forgotten with it.
    QTreeWidgetItem *gone = f.doUs_LstVw_GetUsItem(lv, "10003");
    lv->setCurrentItem(gone);
    EXPECT_EQ(f.Sel_Item_UserAll, gone);
    rig.host.gmRsting = true;
    f.Timer_HeatBeat->start();
    f.del_user("10003");
    EXPECT_NE(f.Sel_Item_UserAll, gone);
    EXPECT_TRUE(f.Timer_HeatBeat->isActive());
    EXPECT_TRUE(rig.host.gmRsting);
    EXPECT_EQ(lv->headerItem()->text(0), QStringLiteral("USER_ROOMUSER（2）"));

    // The owner leaving: heartbeat off, the own game mark cleared (the own user is a player), no owner.
    f.del_user("10002");
    EXPECT_EQ(f.get_USER_ROOM(), nullptr);
    EXPECT_FALSE(f.Timer_HeatBeat->isActive());
    EXPECT_FALSE(rig.host.gmRsting);
    EXPECT_EQ(lv->topLevelItemCount(), 1);
    EXPECT_EQ(lv->headerItem()->text(0), QStringLiteral("USER_ROOMUSER（1）"));

    // An unknown id or an empty one changes nothing.
    f.del_user("55555");
    f.del_user("");
    EXPECT_NE(f.get_USER_CHALLENGER(), nullptr);
}

TEST(PlayRoomUsers, ChallengerLeavingAsWatcherKeepsTheGameMark)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.add_userList({"10002", "10003"});
    f.set_USER_CHALLENGER(rig.frameHost.hall["10003"].get());
    rig.host.gmRsting = true;
    f.Timer_HeatBeat->start();
    f.del_user("10003");
    EXPECT_EQ(f.get_USER_CHALLENGER(), nullptr);
    ASSERT_NE(f.get_USER_ROOM(), nullptr);
    EXPECT_FALSE(f.Timer_HeatBeat->isActive());
    // The own user is not one of the players: the main window's mark is not his to clear.
    EXPECT_TRUE(rig.host.gmRsting);
}

TEST(PlayRoomUsers, StudyRecordOfTheRoomsGame)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    TTENROGameRuleInfo rule;
    rule.game_road = 9;
    rule.game_rule = 1;
    rule.time_base = 1;
    rule.time_sec = 10;
    rule.time_count = 3;
    f.set_RMType_GMLkOn();
    f.manager()->game_setRule(rule);
    f.manager()->ini_StonesInfo(9, 0, {TTenroStone(2, 2, 1), TTenroStone(6, 6, 2)});
    f.bk_nickname_show = QStringLiteral("rival");
    f.wt_nickname_show = QStringLiteral("other");
    const QString sgf = f.get_StudySGFString();
    EXPECT_TRUE(sgf.contains("SZ[9]")) << sgf.toStdString();
    EXPECT_TRUE(sgf.contains("B[cc]")) << sgf.toStdString();
    EXPECT_TRUE(sgf.contains("W[gg]")) << sgf.toStdString();
    EXPECT_TRUE(sgf.contains("KM[3.75]")) << sgf.toStdString();
    EXPECT_TRUE(sgf.contains("rival")) << sgf.toStdString();

    // Compensation and handicap rules give the compensation as KM; the study window gets the text.
    rule.game_rule = 2;
    rule.white_yield = 7;
    f.manager()->game_setRule(rule);
    EXPECT_TRUE(f.get_StudySGFString().contains("KM[-7]"));
    // A finished game carries its result code.
    EXPECT_TRUE(f.get_StudySGFString().contains("RE[]"));
    f.manager()->SGF_Info.game_result = QStringLiteral("BC+0.75");
    EXPECT_TRUE(f.get_StudySGFString().contains("RE[BC+0.75]")) << f.get_StudySGFString().toStdString();
    // At the end of the record, following the room's third game.
    f.is_CanDgmMsg = true;
    f.Now_QPNumID = 3;
    f.crt_StudyWindow();
    ASSERT_EQ(rig.host.studies.size(), 1);
    EXPECT_TRUE(rig.host.studies[0].startsWith("sgf:7,1,3@-1:")) << rig.host.studies[0].toStdString();
}

TEST(PlayRoomUsers, RoomTipsOnceAndAFaceAfterTheRoomClosed)
{
    TPlayRoomRig rig;
    TTENROSettingInfoDic settings(QStringLiteral("/nonexistent"), false);
    settings.INFO_USER_IsRmOpeTips = true;
    tenroCtx().SETTING_DIC = &settings;
    // The tips are written when the room is made, with the setting as it is then.
    rig.frame = std::make_unique<TFramePlayGoRoom>(&rig.board.parent, &rig.host, &rig.boardHost, rig.board.res.get());
    TFramePlayGoRoom &f = *rig.frame;
    f.add_ChatMsg(QStringLiteral("<p>first</p>"));
    EXPECT_TRUE(f.is_AddSystpInfo);
    EXPECT_TRUE(f.WBsw_ChatInfo->toPlainText().startsWith(QStringLiteral("tip1\ntip2\ntip3\n")));
    EXPECT_TRUE(f.WBsw_ChatInfo->toPlainText().endsWith(QStringLiteral("\nfirst")));
    // written once per room: not again after the pane was cleared
    f.MnWBOpe_ClrInfo->trigger();
    f.add_ChatMsg(QStringLiteral("<p>second</p>"));
    EXPECT_EQ(f.WBsw_ChatInfo->toPlainText(), QStringLiteral("second"));

    // The room is closed while the face picker is open: the answer is dropped.
    rig.host.faceChoice = QStringLiteral("1101");
    rig.host.duringFace = [&rig] { rig.frame.reset(); };
    f.Btn_ChatImgsClick();
    EXPECT_EQ(rig.frame, nullptr);
}
