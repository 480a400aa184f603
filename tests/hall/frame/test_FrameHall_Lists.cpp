// Room and user lists of the hall: row placement, the sort's priority classes and ordering,
// user menus, and malformed list messages through the dispatcher.
#include "CHallFixture.h"

#include "CDlgMngFnc.h"

#include <QMenu>

#include "CTENROSEROBJ.h"

#include <QRandomGenerator>
#include <array>
#include <QTreeWidget>

namespace {
using R = TTENRONETTransActionRoot;
using FrameHallLists = HallFixture;

TEST_F(FrameHallLists, RoomRowsByKind)
{
    for (int i = 1; i <= 10; ++i)
        hall->roomAll_Add(*room(i, 3), false);
    hall->roomAll_Add(*room(50, 21), false); // lottery: row 0
    EXPECT_EQ(hall->room_RowOrder().first(), 50);
    hall->roomAll_Add(*room(51, 3), false); // a game room is appended
    EXPECT_EQ(hall->room_RowOrder().last(), 51);

    TFrameHall small(nullptr, &host);
    for (int i = 1; i <= 5; ++i)
        small.roomAll_Add(*room(i, 3), false);
    small.roomAll_Add(*room(60, 1), false); // a class room: row 2 of 5
    EXPECT_EQ(small.room_RowOrder().indexOf(60), 2);
    // A second record of a room refreshes its row, never adds one.
    small.roomAll_Add(*room(60, 1, 9), false);
    EXPECT_EQ(small.room_RowOrder().count(60), 1);
    EXPECT_EQ(small.ListView_RmInfo_All->topLevelItem(2)->text(3), "9");
}

// What the views draw: the room columns but the message, and the user columns after the narrow
// first one, centred; the rest as the view's default.
TEST_F(FrameHallLists, RowsCentreTheirColumns)
{
    hall->roomAll_Add(*room(1, 3), false);
    hall->user_Add(1, *user("a"), true);
    hall->user_Add(3, *user("a"), true);
    const struct
    {
        QTreeWidget *view;
        int first, last;
    } lists[] = {
        {hall->ListView_RmInfo_All, 0, 8}, {hall->ListView_UsInfo_All, 1, 5}, {hall->ListView_Us_FdList, 1, 2}};
    for (const auto &l : lists) {
        const QAbstractItemModel *m = l.view->model();
        ASSERT_EQ(m->rowCount(), 1);
        for (int col = 0; col < l.view->columnCount(); ++col) {
            const bool centred = col >= l.first && col <= l.last;
            EXPECT_EQ(m->data(m->index(0, col), Qt::TextAlignmentRole).toInt(), centred ? int(Qt::AlignCenter) : 0)
                << l.view->objectName().toStdString() << " " << col;
        }
    }
}

struct TRoomSortCase
{
    const char *label;
    int col;
};

class RoomSort : public FrameHallLists, public ::testing::WithParamInterface<TRoomSortCase>
{ };

// Whatever the column and direction, the priority classes lead in their order.
TEST_P(RoomSort, KeepsPriorityClassesAheadAndReversesOnSecondClick)
{
    const int col = GetParam().col;
    auto own = room(40, 3, 1);
    own->rm_fuser_nknm = "Me";
    std::vector<std::unique_ptr<TTenroRoomInfo>> rooms;
    rooms.push_back(std::move(own));
    for (auto [n, t, u, s] : std::initializer_list<std::array<int, 4>>{{1, 3, 5, 1},
                                                                       {2, 3, 1, 1},
                                                                       {3, 1, 2, 1},
                                                                       {4, 23, 3, 2},
                                                                       {5, 23, 3, 1},
                                                                       {6, 2, 4, 1},
                                                                       {7, 24, 9, 1},
                                                                       {8, 22, 0, 1},
                                                                       {9, 21, 0, 1},
                                                                       {10, 3, 7, 1},
                                                                       {11, 4, 3, 1}})
        rooms.push_back(room(n, t, u, s));
    for (const auto &r : rooms)
        hall->roomAll_Add(*r, false);
    hall->ListView_RmInfo_AllColumnClick(col);
    const QList<int> first = hall->room_RowOrder();
    const QList<int> lead = {9, 8, 7, 6, 4, 5, 3, 40};
    EXPECT_EQ(first.mid(0, lead.size()), lead);
    hall->ListView_RmInfo_AllColumnClick(col);
    const QList<int> second = hall->room_RowOrder();
    EXPECT_EQ(second.mid(0, lead.size()), lead);
    // The ordinary rooms reverse when their column values differ.
    if (col == 0 || col == 3) {
        QList<int> tail = first.mid(lead.size());
        std::reverse(tail.begin(), tail.end());
        EXPECT_EQ(second.mid(lead.size()), tail);
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, RoomSort,
                         ::testing::Values(TRoomSortCase{"number", 0}, TRoomSortCase{"type", 1},
                                           TRoomSortCase{"kind", 2}, TRoomSortCase{"users", 3},
                                           TRoomSortCase{"level", 5}, TRoomSortCase{"status", 8},
                                           TRoomSortCase{"text", 9}),
                         [](const auto &i) { return std::string(i.param.label); });

// The comparators are strict weak orderings (std::sort needs one): irreflexive, asymmetric and
// transitive on random rooms and users, in both directions and for every column.
TEST(FrameHallOrdering, ComparatorsAreStrictWeakOrderings)
{
    QRandomGenerator rng(17);
    std::vector<TTenroRoomInfo> rooms(40);
    const int types[] = {1, 2, 3, 4, 5, 9, 11, 21, 22, 23, 24};
    for (int i = 0; i < int(rooms.size()); ++i) {
        rooms[i].room_num = i;
        rooms[i].room_type = types[rng.bounded(11)];
        rooms[i].room_status = rng.bounded(4);
        rooms[i].room_users = rng.bounded(3);
        rooms[i].rm_fuser_nknm = rng.bounded(4) ? "x" : "Me";
        rooms[i].rm_fuser_level = QString::number(rng.bounded(3));
    }
    std::vector<TTenroUserInfo> users(40);
    for (int i = 0; i < int(users.size()); ++i) {
        users[i].user_id = QString::number(i);
        users[i].user_level = rng.bounded(2) ? 28 : rng.bounded(3);
        users[i].user_orgid = rng.bounded(2) ? 400 + rng.bounded(2) : rng.bounded(3);
        users[i].user_act = rng.bounded(3);
        users[i].ustp_ptf = rng.bounded(5) ? 0 : USTPPTF_MNG;
    }
    for (int col = 0; col < 10; ++col)
        for (bool asc : {false, true}) {
            const TFrameHall::TRoomKeyCtx rc{col, asc, "Me"};
            const TFrameHall::TUserKeyCtx uc{col % 6, asc, 0, 400};
            auto rl = [&](int a, int b) { return TFrameHall::room_Less(rooms[a], rooms[b], rc); };
            auto ul = [&](int a, int b) { return TFrameHall::user_Less(users[a], users[b], uc); };
            for (int a = 0; a < 40; ++a) {
                ASSERT_FALSE(rl(a, a));
                ASSERT_FALSE(ul(a, a));
                for (int b = 0; b < 40; ++b) {
                    ASSERT_FALSE(rl(a, b) && rl(b, a));
                    ASSERT_FALSE(ul(a, b) && ul(b, a));
                    for (int c = 0; c < 40; c += 3) {
                        if (rl(a, b) && rl(b, c)) {
                            ASSERT_TRUE(rl(a, c)) << col;
                        }
                        if (ul(a, b) && ul(b, c)) {
                            ASSERT_TRUE(ul(a, c)) << col;
                        }
                    }
                }
            }
        }
}

TEST_F(FrameHallLists, DestroyedOpenRelayedRoomClosesWithoutExit)
{
    hall->roomAll_Add(*room(90, 9), false);
    hall->roomAll_Add(*room(91, 3), false);
    host.openRooms = {90};
    hall->roomAll_Delete(90);
    EXPECT_EQ(host.log, (QStringList{"box <ROOM_NTBCLS> 0", "close 90 0"}));
    EXPECT_EQ(hall->get_RoomInfo_InAll(90), nullptr);
    hall->roomAll_Delete(12345); // unknown: ignored
    EXPECT_EQ(hall->room_RowOrder(), QList<int>{91});
}

TEST_F(FrameHallLists, CheckInEntersOnlyOwnClosedContestRoomsInPlay)
{
    auto cnt = [&](int num, int status, const QString &p1) {
        auto r = room(num, 11, 2, status);
        r->rm_fuser_nknm = p1;
        hall->roomAll_Add(*r, false);
    };
    cnt(1, 2, "Me");
    cnt(2, 3, "Me");
    cnt(3, 1, "Me");
    cnt(4, 2, "other");
    cnt(5, 3, "Me");
    host.openRooms = {5};
    hall->doCntRm_CheckIn();
    EXPECT_EQ(host.log, (QStringList{"enter 1", "enter 2"}));
}

TEST_F(FrameHallLists, OwnRowFirstProfessionalSecondCountInTitle)
{
    TTenroUserListManager l;
    l.add_user(&me);
    for (const QString &id : QStringList{"a", "b", "c", "d"})
        l.add_user(user(id, id == QLatin1String("c") ? 5 : 12).get());
    hall->user_Add(1, l);
    hall->user_Add(1, *user("p", 28), true);
    EXPECT_EQ(hall->user_RowOrder(1).mid(0, 2), (QStringList{"me", "p"}));
    EXPECT_EQ(hall->user_CountTitle(), QStringLiteral("<USER_HALLTIT>（6）"));
    for (int col : {1, 2, 2, 5, 3})
        hall->ListView_UsInfo_AllColumnClick(col);
    EXPECT_EQ(hall->user_RowOrder(1).mid(0, 2), (QStringList{"me", "p"}));
    // A user known by the own nickname only updates the own record.
    auto same = user("other-id", 3);
    same->user_nickname = "Me";
    hall->user_Add(1, *same, true);
    EXPECT_EQ(hall->user_RowOrder(1).size(), 6);
    hall->user_Delete(1, "a");
    EXPECT_EQ(hall->user_CountTitle(), QStringLiteral("<USER_HALLTIT>（5）"));
    // An own user who is a professional is placed like any professional.
    me.user_level = 28;
    hall->ListView_UsInfo_AllColumnClick(2);
    EXPECT_EQ(hall->user_RowOrder(1).indexOf("me"), 1);
}

// A list that arrives again replaces the rows of the last one; the own row stays on top and a
// professional takes the row after it, as when the users arrive one by one.
TEST_F(FrameHallLists, ReplacedUserListKeepsTheOwnRowAndPlacesProfessionals)
{
    TTenroUserListManager first;
    first.add_user(&me);
    for (const QString &id : QStringList{"a", "b", "c"})
        first.add_user(user(id, id == QLatin1String("b") ? 28 : 12).get());
    hall->user_Add(1, first);
    EXPECT_EQ(hall->user_RowOrder(1), (QStringList{"me", "a", "b", "c"}));
    TTenroUserListManager second;
    second.add_user(&me);
    for (const QString &id : QStringList{"d", "e", "f"})
        second.add_user(user(id, id == QLatin1String("e") ? 28 : 12).get());
    hall->user_Add(1, second);
    EXPECT_EQ(hall->user_RowOrder(1), (QStringList{"me", "e", "d", "f"}));
    EXPECT_EQ(hall->user_CountTitle(), QStringLiteral("<USER_HALLTIT>（4）"));
}

// Those a replacing list leaves out have left the hall: what waits on them hears it (an open
// invitation), as from a single leave; those still in it and the own user do not.
TEST_F(FrameHallLists, ReplacedUserListTellsWhoLeft)
{
    TTenroUserListManager first;
    first.add_user(&me);
    for (const QString &id : QStringList{"a", "b", "c"})
        first.add_user(user(id).get());
    hall->user_Add(1, first);
    TTenroUserListManager second;
    second.add_user(&me);
    second.add_user(user("b").get());
    second.add_user(user("d").get());
    hall->user_Add(1, second);
    QStringList left = host.leftHall;
    left.sort();
    EXPECT_EQ(left, (QStringList{"a", "c"}));
}

TEST_F(FrameHallLists, FriendWhoLogsOutTurnsGreyAndSortsLast)
{
    for (const QString &id : QStringList{"f1", "f2", "f3"}) {
        hall->user_Add(1, *user(id), true);
        hall->user_Add(3, *user(id), true);
    }
    hall->user_Delete(1, "f1");
    EXPECT_TRUE(hall->user_RowIsGrey(3, "f1"));
    EXPECT_FALSE(hall->user_RowIsGrey(3, "f2"));
    hall->ListView_Us_PsListColumnClick(1);
    EXPECT_EQ(hall->user_RowOrder(3), (QStringList{"f2", "f3", "f1"}));
    // The record left the all-users list; the friend row holds the id and reads the friend's copy.
    EXPECT_EQ(hall->get_UserInfo_InAll("f1"), nullptr);
    EXPECT_EQ(hall->get_UserInfo_InFD("f1")->user_act, 4);
}

// The user menu as one table: own role x list page x target.
struct TMenuCase
{
    const char *label;
    bool ownMng;
    int page; // 0 all, 1 friends, 2 blocked
    const char *target;
    const char *enabled; // items: P apply, I info, L location, F friend, B blocked, M mail, $ money, X moderator
};

class UserMenu : public FrameHallLists, public ::testing::WithParamInterface<TMenuCase>
{ };

TEST_P(UserMenu, EnabledItems)
{
    const TMenuCase &c = GetParam();
    if (c.ownMng)
        me.ustp_ptf = USTPPTF_MNG;
    auto mng = user("m");
    mng->ustp_ptf = USTPPTF_MNG;
    hall->user_Add(1, *mng, true);
    for (const char *id : {"u", "b", "f"})
        hall->user_Add(1, *user(id), true);
    hall->user_Add(1, *user("busy", 10, 3), true);
    hall->user_Add(2, *user("b"), true);
    hall->user_Add(3, *user("f"), true);
    hall->USID_SHOW = c.target;
    hall->Is_InPage = true;
    const auto st = hall->set_UserMenuState(c.page);
    const char marks[] = "PILFBM$X";
    QString got;
    for (int i = 0; i < TFrameHall::MI_Count; ++i)
        if (st.enb[i])
            got += QLatin1Char(marks[i]);
    EXPECT_EQ(got, c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UserMenu,
    ::testing::Values(TMenuCase{"own", false, 0, "me", "I"}, TMenuCase{"plain", false, 0, "u", "PILFBM$"},
                      TMenuCase{"busyPlayer", false, 0, "busy", "ILFBM$"}, TMenuCase{"manager", false, 0, "m", "ILM"},
                      TMenuCase{"blockedInAll", false, 0, "b", "IL"}, TMenuCase{"blockedPage", false, 2, "b", "ILB"},
                      TMenuCase{"friendPage", false, 1, "f", "PILFM$"},
                      TMenuCase{"friendInAll", false, 0, "f", "PILM$"}, TMenuCase{"asManager", true, 0, "u", "ILFBMX"},
                      TMenuCase{"offline", false, 0, "gone", "I"}, TMenuCase{"none", false, 0, "", ""}),
    [](const auto &i) { return std::string(i.param.label); });

// The mail and money items hand the shown user to the main window.
TEST_F(FrameHallLists, MailAndMoneyItemsReachTheHost)
{
    hall->user_Add(1, *user("u"), true);
    hall->USID_SHOW = "u";
    hall->MnUs[TFrameHall::MI_SdMsg]->trigger();
    hall->MnUs[TFrameHall::MI_TrsMoney]->trigger();
    EXPECT_EQ(host.log, (QStringList{"mail u", "money u"}));
}

// A manager's submenu opens the moderator dialog on its mute or its kick page for the user.
TEST_F(FrameHallLists, ModeratorSubmenuMutesOrKicks)
{
    me.ustp_ptf = USTPPTF_MNG;
    hall->user_Add(1, *user("u"), true);
    hall->USID_SHOW = "u";
    EXPECT_EQ(hall->MnUs[TFrameHall::MI_Mng]->menu()->actions(),
              (QList<QAction *>{hall->MnUsMng_FbtMsg, hall->MnUsMng_TickOff}));
    hall->MnUsMng_TickOff->trigger();
    ASSERT_TRUE(hall->dlg_mngfnc);
    EXPECT_TRUE(hall->dlg_mngfnc->isVisible());
    const int kick = hall->dlg_mngfnc->current_Page();
    hall->MnUsMng_FbtMsg->trigger();
    EXPECT_NE(hall->dlg_mngfnc->current_Page(), kick);
    hall->MnUsMng_TickOff->trigger();
    EXPECT_EQ(hall->dlg_mngfnc->current_Page(), kick);
}

// Contest-game rooms: the zone's text of the game (a short one gives way to the room's own),
// "being deleted" with its status, and the zone's later changes.
TEST_F(FrameHallLists, ContestGameRoomsShowTheZonesTextAndDeletion)
{
    host.cntTexts.insert("g1", "Round 2 table 3");
    host.cntTexts.insert("g2", "x");
    auto a = room(70, 11, 2, 2);
    a->room_qxcnt_gmid = "g1";
    a->room_msg = "own text";
    auto b = room(71, 11, 2, 2);
    b->room_qxcnt_gmid = "g2";
    b->room_msg = "own text";
    hall->roomAll_Add(*a, false);
    hall->roomAll_Add(*b, false);
    auto text = [&](int rmid) {
        for (int i = 0; i < hall->ListView_RmInfo_All->topLevelItemCount(); ++i)
            if (hall->ListView_RmInfo_All->topLevelItem(i)->text(0) == QString::number(rmid))
                return hall->ListView_RmInfo_All->topLevelItem(i)->text(9);
        return QString();
    };
    EXPECT_EQ(text(70), "Round 2 table 3");
    EXPECT_EQ(text(71), "own text");

    // The zone learns the game later: a reload shows it.
    host.cntTexts.insert("g2", "Final");
    hall->reLoadRmInfo_AllCntRm();
    EXPECT_EQ(text(71), "Final");

    // Being deleted: the note and status 4, even when an update says otherwise.
    auto del = room(70, 11, 2, 2);
    del->room_qxcnt_gmid = "g1";
    del->is_delpreang = true;
    hall->update_RoomView(*del);
    EXPECT_EQ(text(70), "<QXCNT_OPE_GMRMDELPREANG>");
    EXPECT_EQ(hall->get_RoomInfo_InAll(70)->room_status, 4);
    hall->roomall_updprops({[] {
        TTenroRoomPropUpd u;
        u.rmid = 70;
        u.set_prop(4, "2");
        return u;
    }()});
    EXPECT_EQ(hall->get_RoomInfo_InAll(70)->room_status, 4);

    // A room the hall does not list is not added by the zone.
    hall->update_RoomView(*room(99, 11));
    EXPECT_FALSE(hall->get_RoomInfo_InAll(99));
}

// ---- malformed list messages through the dispatcher -------------------------------------------

std::unique_ptr<TTENRONETSERObject> userRec(const QString &id, const QString &nick)
{
    auto q = ser_Seq(ser_Str(id), ser_Str(nick));
    for (int g = 0; g < 5; ++g) {
        q->add(ser_Int(10));
        q->add(ser_Int(0));
        q->add(ser_Int(0));
        q->add(ser_Bool(true));
    }
    for (int i = 0; i < 5; ++i)
        q->add(ser_Int(1));
    q->add(ser_Str("1"));
    for (int i = 0; i < 5; ++i)
        q->add(ser_Int(0));
    return q;
}

std::unique_ptr<TTENRONETSERObject> roomRec(int num)
{
    return ser_Seq(ser_Int(num), ser_Int(3), ser_Int(1), ser_Int(0), ser_Str(""), ser_Str(""), ser_Int(0), ser_Str(""),
                   ser_Str(""), ser_Int(0), ser_Int(0), ser_Str("d"), ser_Bool(false), ser_Int(0), ser_Str(""),
                   ser_Bool(false), ser_Bool(false), ser_Bool(false), ser_Int(0));
}

struct TBadCase
{
    const char *label;
    int kind, msgid;
    std::function<std::unique_ptr<TTENRONETSERObject>()> body;
    QStringList users; // the all-users list afterwards
    QList<int> rooms;  // the room list afterwards
};

class BadLists : public FrameHallLists, public ::testing::WithParamInterface<TBadCase>
{
protected:
    void SetUp() override
    {
        FrameHallLists::SetUp();
        R::clear_AllTrs();
        R::reg_CoreTrs();
        reg_GnrlTrs();
        bean = std::make_unique<TKZGnrlTrsBean>();
        gnrlTargets().frame_hall = hall.get();
        // A list that is there already: a bad message must leave it as it is.
        hall->user_Add(1, *user("x"), true);
        hall->roomAll_Add(*room(5, 3), false);
    }
    void TearDown() override
    {
        gnrlTargets().frame_hall = nullptr;
        bean.reset();
        R::clear_AllTrs();
        FrameHallLists::TearDown();
    }
    std::unique_ptr<TKZGnrlTrsBean> bean;
};

TEST_P(BadLists, NothingHalfAppliedNeverACrash)
{
    const TBadCase &c = GetParam();
    const QString nick = me.user_nickname;
    try {
        R::do_ReceiveTrs(*ser_Message(c.kind, c.msgid, c.body()));
    } catch (...) {
        // The dispatcher hands read errors to the exception handler; nothing else.
    }
    EXPECT_EQ(hall->user_RowOrder(1), c.users);
    EXPECT_EQ(hall->room_RowOrder(), c.rooms);
    EXPECT_EQ(me.user_nickname, nick);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadLists,
    ::testing::Values(
        TBadCase{"usersEmpty", 2, 101, [] { return ser_Seq(); }, {"x"}, {5}},
        TBadCase{"usersNull", 2, 101, [] { return ser_Null(); }, {"x"}, {5}},
        TBadCase{"usersNotAList", 2, 101, [] { return ser_Int(3); }, {"x"}, {5}},
        // The own record first, then a broken one: neither the list nor the own record change.
        TBadCase{"usersBrokenItem",
                 2,
                 101,
                 [] { return ser_Seq(userRec("me", "Renamed"), ser_Seq(ser_Str("y"))); },
                 {"x"},
                 {5}},
        TBadCase{"usersDuplicateIds", 2, 101, [] { return ser_Seq(userRec("y", "a"), userRec("y", "b")); }, {"y"}, {5}},
        TBadCase{"oneUserShort", 2, 105, [] { return ser_Seq(ser_Str("z")); }, {"x"}, {5}},
        TBadCase{"oneUserNoId", 2, 105, [] { return userRec("", "nobody"); }, {"x"}, {5}},
        TBadCase{"logoutUnknown", 2, 106, [] { return ser_Str("nobody"); }, {"x"}, {5}},
        TBadCase{"logoutNotText", 2, 106, [] { return ser_Seq(); }, {"x"}, {5}},
        TBadCase{"roomsEmpty", 2, 102, [] { return ser_Seq(); }, {"x"}, {5}},
        TBadCase{"roomsBrokenItem", 2, 102, [] { return ser_Seq(roomRec(6), ser_Seq(ser_Int(7))); }, {"x"}, {5}},
        TBadCase{"roomsDuplicate", 2, 102, [] { return ser_Seq(roomRec(6), roomRec(6)); }, {"x"}, {5, 6}},
        TBadCase{"roomShort", 2, 108, [] { return ser_Seq(ser_Int(8), ser_Int(3)); }, {"x"}, {5}},
        TBadCase{"roomDestroyUnknown", 0, 991, [] { return ser_Int(4444); }, {"x"}, {5}},
        TBadCase{"roomDestroyNotInt", 0, 991, [] { return ser_Str("5"); }, {"x"}, {5}},
        TBadCase{"readyCountShort", 1, 21, [] { return ser_Seq(ser_Int(0)); }, {"x"}, {5}},
        TBadCase{"userPropsJunk", 1, 118, [] { return ser_Seq(ser_Int(1), ser_Null()); }, {"x"}, {5}},
        TBadCase{"roomPropsJunk", 1, 119, [] { return ser_Seq(ser_Str("r")); }, {"x"}, {5}}),
    [](const auto &i) { return std::string(i.param.label); });
} // namespace

namespace {
class HallMessages : public BadLists
{ };

// The hall's messages, in the order a session brings them, through the dispatcher into the frame.
TEST_F(HallMessages, ListsLoginsRoomsAndUpdatesReachTheFrame)
{
    R::do_ReceiveTrs(*ser_Message(2, 101, ser_Seq(userRec("me", "Me"), userRec("y", "Yo"), userRec("z", "Zed"))));
    EXPECT_EQ(hall->user_RowOrder(1).first(), "me");
    EXPECT_EQ(hall->user_RowOrder(1).size(), 3);
    R::do_ReceiveTrs(*ser_Message(2, 104, ser_Seq(userRec("z", "Zed"))));
    EXPECT_TRUE(hall->user_IsInPS("z"));
    R::do_ReceiveTrs(*ser_Message(2, 105, userRec("w", "Wu")));
    EXPECT_TRUE(hall->user_RowOrder(1).contains("w"));
    R::do_ReceiveTrs(*ser_Message(2, 106, ser_Str("y")));
    EXPECT_FALSE(hall->user_RowOrder(1).contains("y"));

    R::do_ReceiveTrs(*ser_Message(2, 102, ser_Seq(roomRec(6), roomRec(7))));
    EXPECT_EQ(hall->room_RowOrder(), (QList<int>{5, 6, 7}));
    R::do_ReceiveTrs(*ser_Message(2, 108, roomRec(8)));
    EXPECT_EQ(hall->room_RowOrder().last(), 8);
    R::do_ReceiveTrs(*ser_Message(0, 991, ser_Int(6)));
    EXPECT_EQ(hall->room_RowOrder(), (QList<int>{5, 7, 8}));
    // Room property 1 is the user count (1/119 reaches the hall through the main window's relay).
    TTenroRoomPropUpd upd;
    upd.rmid = 7;
    upd.set_prop(1, "4");
    hall->roomall_updprops({upd});
    EXPECT_EQ(hall->get_RoomInfo_InAll(7)->room_users, 4);
    EXPECT_EQ(hall->ListView_RmInfo_All->topLevelItem(1)->text(3), "4");
    // Property 5 is the type: a play room turned broadcast room loses the play room's blue.
    const QTreeWidgetItem *row7 = hall->ListView_RmInfo_All->topLevelItem(1);
    ASSERT_EQ(row7->foreground(1).color(), QColor(0, 0, 255));
    TTenroRoomPropUpd type;
    type.rmid = 7;
    type.set_prop(5, "2");
    hall->roomall_updprops({type});
    EXPECT_EQ(row7->text(1), hall->get_RoomInfo_InAll(7)->get_RMShowString_Type());
    EXPECT_EQ(row7->foreground(1).style(), Qt::NoBrush);
}
} // namespace
