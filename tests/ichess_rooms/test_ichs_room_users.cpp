#include "ICPlayRoomRig.h"

#include "CKZHanvoLogicDef.h"
#include "CTenroDrawUtil.h"
#include "IRoomFrameHost.h"

#include <QIcon>
#include <QPixmap>

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace ichs_room_users_test {
using ichs_play_room_test::TRoomRig;

QTreeWidgetItem *row(TRoomRig &r, const QString &usid)
{
    QTreeWidget *lv = r.room.ListView_User;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        if (lv->topLevelItem(i)->text(4) == usid)
            return lv->topLevelItem(i);
    return nullptr;
}

// The main window as the room-frame base sees it: the hall is the room's fake host.
class TUsersFrameHost : public IRoomFrameHost
{
public:
    explicit TUsersFrameHost(ichs_play_room_test::TFakeRoomHost &h) : hall(h)
    {
        TTenroFrameInterface::set_FrameHost(this);
    }
    ~TUsersFrameHost() override { TTenroFrameInterface::set_FrameHost(nullptr); }
    ichs_play_room_test::TFakeRoomHost &hall;
    TDlgCtGmFullScrInterface *get_GmFullScrDlg(int32_t) override { return nullptr; }
    void Show_KZFMsgDlg(const QString &) override { }
    void dotrs_ReqUserInfo(const QString &, int32_t) override { }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override { return hall.get_UserInfo_InAll(usid); }
    QIcon get_ListIcon(int32_t) override
    {
        QPixmap pm(16, 16);
        pm.fill(Qt::gray);
        return QIcon(pm);
    }
    void close_RmBetDlgs(int32_t) override { }
    void showDlg_RmBetIf(int32_t, const TKZQXRmBetClrInfo &) override { }
    void dNet_StsUs_Bet(int32_t) override { }
    QString get_PropsName(int32_t) override { return {}; }
    void dSnd_NwBet_BsClrIf(int32_t, int32_t) override { }
    int32_t get_bet_area_maxct() override { return 5; }
    IRmBetOvew *crt_RmBetOvew(QWidget *) override { return nullptr; }
};

// A row shows nickname, chess level, chess wins and losses; the level is drawn in the colour of
// the user's chess score, an unknown user's cells in grey; an update refills the row in place.
TEST(ICRoomUsers, RowsColumnsAndColours)
{
    TRoomRig r;
    TUsersFrameHost fh(r.host);
    TTenroUserInfo *u1 = r.host.user("u1");
    u1->us_ichs_wins = 12;
    u1->us_ichs_fails = 4;
    u1->us_cchs_wins = 99;
    u1->usScore_IC = 2400;
    r.room.add_user(*u1, false);
    QTreeWidgetItem *it = row(r, "u1");
    ASSERT_TRUE(it);
    EXPECT_EQ(it->text(0), "Nu1");
    EXPECT_EQ(it->text(1), u1->get_UsLevelStr_InLstVw(2));
    EXPECT_EQ(it->text(2), "12");
    EXPECT_EQ(it->text(3), "4");
    EXPECT_TRUE(r.room.ListView_User->isColumnHidden(4));
    const TKZColor lv = TTenroUserInfo::getUsScrLevelColor_ByChess(2400, 2);
    if (lv != CLR_DEFAULT) {
        EXPECT_EQ(it->foreground(1).color(), QColor::fromRgba(lv));
    }
    // the other cells in the list's own colour
    EXPECT_EQ(it->foreground(2).style(), Qt::NoBrush);

    // The same user again is one row, refilled.
    u1->us_ichs_wins = 13;
    r.room.add_user(*u1, true);
    EXPECT_EQ(r.room.ListView_User->topLevelItemCount(), 1);
    EXPECT_EQ(row(r, "u1")->text(2), "13");
    u1->user_nickname = "Renamed";
    r.room.update_user(*u1);
    EXPECT_EQ(row(r, "u1")->text(0), "Renamed");

    // A user the hall does not know: grey cells.
    TTenroUserInfo ghost;
    ghost.user_id = "xghost";
    ghost.user_nickname = "Ghost";
    r.room.add_user(ghost, false);
    ASSERT_TRUE(row(r, "xghost"));
    EXPECT_EQ(row(r, "xghost")->foreground(1).color(), TTenroDrawUtil::get_GoneUserColor());
    // ... beside a nickname in the list's own colour.
    EXPECT_EQ(row(r, "xghost")->foreground(0).style(), Qt::NoBrush);

    // An update for a user without a row adds none.
    r.room.update_user(*r.host.user("u9"));
    EXPECT_FALSE(row(r, "u9"));

    // Leaving removes the row and the header counts the rest.
    r.room.del_user("xghost");
    EXPECT_FALSE(row(r, "xghost"));
    EXPECT_TRUE(r.room.ListView_User->headerItem()->text(0).endsWith(QStringLiteral("（1）")));
    r.room.del_user("nobody");
    EXPECT_EQ(r.room.ListView_User->topLevelItemCount(), 1);
}

// A watcher's list: the first id is the owner, the own id gets no row; an own id first leaves
// the owner empty. Deleting a player without a row still clears his place.
TEST(ICRoomUsers, UserListOwnerAndPlayers)
{
    TRoomRig r;
    r.room.add_userList({"u1", "u2", "10001", "xgone"});
    ASSERT_TRUE(r.room.get_USER_ROOM());
    EXPECT_EQ(r.room.get_USER_ROOM()->user_id, "u1");
    EXPECT_EQ(r.room.ListView_User->topLevelItemCount(), 2);
    EXPECT_FALSE(row(r, "10001"));

    TRoomRig r2;
    r2.room.add_userList({"10001", "u2"});
    EXPECT_FALSE(r2.room.get_USER_ROOM());

    TRoomRig r3;
    r3.room.set_RMUserOwner(r3.host.user("u5"));
    r3.room.del_user("u5");
    EXPECT_FALSE(r3.room.get_USER_ROOM());

    // The pop-up opens on the row's user id.
    r.room.set_MenuOpe(r.room.doUs_LstVw_getUsid(row(r, "u2")));
    EXPECT_EQ(r.room.USID_SHOW, "u2");
}

// Once the colours are known the players' rows come first, white before black, watchers after.
TEST(ICRoomUsers, PlayersFirst)
{
    TRoomRig r;
    TUsersFrameHost fh(r.host);
    r.room.add_user(*r.host.user("a0"), false);
    r.room.add_user(*r.host.user("a1"), false);
    r.start(2, 600); // the local owner plays black, u1 white
    QTreeWidget *lv = r.room.ListView_User;
    ASSERT_EQ(lv->topLevelItemCount(), 3);
    EXPECT_EQ(lv->topLevelItem(0)->text(4), "u1");
    EXPECT_FALSE(lv->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(lv->topLevelItem(1)->icon(0).isNull());
}

// A watcher who enters a finished room: the players are named by nickname only, and each side's
// row carries its mark, the owner's by the colour he played (here black, the loser).
TEST(ICRoomUsers, LateWatcherSeesBothPlayersMarked)
{
    TRoomRig r;
    TUsersFrameHost fh(r.host);
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    r.room.add_userList({"u2", "u3", "u1"});
    r.room.ini_RmInfo_OVR(rule, {}, {"u2", "u3", "u1"}, "Nu1", "Nu2", 5, 6, "WL+", "u2");
    EXPECT_EQ(r.room.gmusid_fst, "u1");
    EXPECT_EQ(r.room.gmusid_sct, "u2");
    for (const char *id : {"u1", "u2"}) {
        ASSERT_TRUE(row(r, id)) << id;
        EXPECT_FALSE(row(r, id)->icon(0).isNull()) << id;
    }
    EXPECT_TRUE(row(r, "u3")->icon(0).isNull());
    EXPECT_EQ(r.room.ListView_User->topLevelItem(0)->text(4), "u1");
    EXPECT_EQ(r.room.ListView_User->topLevelItem(1)->text(4), "u2");
}

} // namespace ichs_room_users_test
