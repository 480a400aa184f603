// The class controls every school room shares: which user-menu items a user gets, the order of
// the user list and the count-down while the teacher is away.
#include "CSclClassCtrl.h"
#include "CTenroUserOBJ.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace test_sclclassctrl {

// Makes a user with just the fields these tests vary; the others keep their defaults.
std::unique_ptr<TTenroUserInfo> user(const char *id, int32_t ptf = 0, bool hand = false)
{
    auto u = std::make_unique<TTenroUserInfo>();
    u->user_id = QString::fromLatin1(id);
    u->ustp_ptf = ptf;
    u->us_isScl_PHand = hand;
    return u;
}

// One row of the menu table: who acts on whom, and the expected items as eight digits, 1 for
// offered and 0 for not.
struct TMenuCase
{
    const char *what;
    bool teacher;
    int32_t meptf, targetptf;
    bool self, hand, isfriend, blocked, fromlist;
    // expected: selmic usinfo sdmsg addfd trsmoney tickoff mngft playapply
    const char *items;
};

// The order of the flags must match the digits in the table. "01100010", for instance, stands for
// usinfo, sdmsg and mngft.
QString items(const TSclClassCtrl::TUserMenu &m)
{
    QString s;
    for (bool b : {m.selmic, m.usinfo, m.sdmsg, m.addfd, m.trsmoney, m.tickoff, m.mngft, m.playapply})
        s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

TEST(SclClassCtrl, UserMenuItemsByWhoIsWho)
{
    const int32_t MNG = USTPPTF_MNG, CNTMNG = USTPPTF_QXCNTMNG;
    // Neighbouring rows often differ in one input, which shows its effect: the first two differ
    // only in where the menu was opened, and from a chat link selmic is lost.
    const TMenuCase cases[] = {
        {"teacher on a raised hand, from the list", true, 0, 0, false, true, false, false, true, "11111100"},
        {"teacher on a raised hand, from a chat link", true, 0, 0, false, true, false, false, false, "01111100"},
        {"teacher on a blocked friend", true, 0, 0, false, false, true, true, true, "01001100"},
        {"teacher on himself", true, 0, 0, true, false, false, false, true, "01000000"},
        {"managing teacher on a listener", true, MNG, 0, false, false, false, false, true, "01110010"},
        {"listener on another listener", false, 0, 0, false, false, false, false, true, "01111001"},
        {"listener on a blocked one", false, 0, 0, false, false, false, true, true, "01001000"},
        {"listener on a manager", false, 0, MNG, false, false, false, false, true, "00100000"},
        {"managing listener on a friend", false, MNG, 0, false, false, true, false, true, "01100010"},
        // the moderator's submenu is a platform manager's alone
        {"contest manager teaching a listener", true, CNTMNG, 0, false, false, false, false, true, "01110000"},
        {"contest manager listening on a listener", false, CNTMNG, 0, false, false, false, false, true, "01110000"},
    };
    for (const TMenuCase &c : cases) {
        const auto me = user("me", c.meptf);
        // For a user acting on himself a second object with the same id is made, so the ids decide
        // and not the addresses.
        const auto target = user(c.self ? "me" : "other", c.targetptf, c.hand);
        const auto m =
            TSclClassCtrl::user_Menu(c.teacher, target.get(), me.get(), c.isfriend, c.blocked, true, c.fromlist, true);
        EXPECT_EQ(items(m), QString::fromLatin1(c.items)) << c.what;
    }
    // Without users no item is offered, and the null pointers must not be read.
    EXPECT_EQ(items(TSclClassCtrl::user_Menu(true, nullptr, nullptr, false, false, true, true, true)), "00000000");
    // no voice in the room: no microphone to give
    const auto me = user("me"), hand = user("h", 0, true);
    EXPECT_FALSE(TSclClassCtrl::user_Menu(true, hand.get(), me.get(), false, false, false, true, true).selmic);
}

// The order has fixed places first, for the teacher, oneself, the speaker and raised hands, and
// then the remaining users by score.
TEST(SclClassCtrl, UserOrder)
{
    TSclClassCtrl::TOrder o;
    o.owner = "t";
    o.me = "me";
    o.mic = "m";
    o.sound = true;
    o.comp = 1;
    o.score = [](const TTenroUserInfo &u) { return int64_t(u.usScore_CC); };
    o.hand = [](const TTenroUserInfo &u) { return u.user_id == "hand"; };
    std::vector<std::unique_ptr<TTenroUserInfo>> us;
    for (const char *id : {"low", "m", "hand", "me", "t", "high"})
        us.push_back(user(id));
    us[0]->usScore_CC = 1;
    us[5]->usScore_CC = 9;
    const auto order = [&] {
        std::vector<const TTenroUserInfo *> v;
        for (const auto &u : us)
            v.push_back(u.get());
        // A stable sort keeps users that compare equal in the order they were added, so the result
        // is repeatable.
        std::stable_sort(v.begin(), v.end(), [&](const TTenroUserInfo *a, const TTenroUserInfo *b) {
            return TSclClassCtrl::less_User(o, *a, *b);
        });
        QStringList l;
        for (const TTenroUserInfo *u : v)
            l << u->user_id;
        return l;
    };
    // Behind the four fixed places the scores rise: low with 1, then high with 9.
    EXPECT_EQ(order(), (QStringList{"t", "me", "m", "hand", "low", "high"}));
    o.asc = false;
    // mid(4) skips the fixed places; the direction turns only the part sorted by score.
    EXPECT_EQ(order().mid(4), (QStringList{"high", "low"}));
    // no lesson: the teacher is one of the others; no voice: the speaker too
    o.working = false;
    o.sound = false;
    // Teacher and speaker lose their fixed places and sink below low's score of 1, while oneself
    // and the raised hand keep theirs.
    EXPECT_EQ(order(), (QStringList{"me", "hand", "high", "low", "m", "t"}));
}

TEST(SclClassCtrl, CountDownStopsAtZero)
{
    QWidget owner;
    TSclClassCtrl c(&owner, false);
    EXPECT_FALSE(c.Menu_Set_PHnd);
    c.start_CountDown(2);
    EXPECT_TRUE(c.count_DownShown());
    EXPECT_TRUE(c.Timer_OwDsNet->isActive());
    // The timer's handler is called directly, so no real seconds pass. Starting from 2, the four
    // calls go beyond the end: the count must stop at 0 and the timer with it.
    for (int i = 0; i < 4; ++i)
        c.Timer_OwDsNetTimer();
    EXPECT_EQ(c.OwDs_Left, 0);
    EXPECT_FALSE(c.Timer_OwDsNet->isActive());
    // Reaching zero leaves the display up; only stop_CountDown() takes it away.
    EXPECT_TRUE(c.count_DownShown());
    c.start_CountDown(-5);
    // A negative start is treated as 0.
    EXPECT_EQ(c.OwDs_Left, 0);
    c.stop_CountDown();
    EXPECT_FALSE(c.count_DownShown());
    EXPECT_FALSE(c.Timer_OwDsNet->isActive());
}

} // namespace test_sclclassctrl
