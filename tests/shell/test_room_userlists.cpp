// The user list of every room kind as the program's own factory makes it, pressed through the
// list's real signals: the header sorts from the room's number of rows and on the room's columns,
// each click turning the order (or leaving the room's fixed order); a double click asks once for
// the user where the room has one; the level cell shows the colour of the user's score level and a
// user the hall no longer lists turns grey. The lottery and reward rooms show the users' pictures.
#include "CShellFormEnv.h"

#include "CFmEntRndReward.h"
#include "CFrameRecWnd.h"
#include "CKZHanvoLogicDef.h"
#include "CPexaRoomFactory.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroRoomOBJ.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace roomuserlists {
using namespace shellenv;

struct TListCase
{
    const char *name;
    TRoomKind kind;
    int game;      // the client's game kind
    int minRows;   // a header click sorts from this many rows
    int firstCol;  // the lowest column a click sorts
    bool firstAsc; // the first click on the wins column sorts ascending
    bool fixed;    // the room keeps its own order: nicknames, Z to A
    bool greyNick; // a gone user's nickname turns grey too
    bool colours;  // the level colours and the grey are drawn at all
    bool dblInfo;  // a double click asks for the user
};

void PrintTo(const TListCase &c, std::ostream *os)
{
    *os << c.name;
}

const TListCase kCases[] = {
    {"PlayGo", TRoomKind::PlayGo, 0, 3, 0, false, false, false, true, true},
    {"CntGmGo", TRoomKind::CntGmGo, 0, 3, 0, true, false, false, true, true},
    {"BocGo", TRoomKind::BocGo, 0, 2, 1, true, false, true, true, true},
    {"BocLkOnGo", TRoomKind::BocLkOnGo, 0, 2, 1, true, false, true, true, true},
    {"SchoolGo", TRoomKind::SchoolGo, 0, 4, 0, false, false, true, true, false},
    {"SchoolLkOnGo", TRoomKind::SchoolLkOnGo, 0, 4, 0, false, false, true, true, false},
    {"PlayCC", TRoomKind::PlayCC, 1, 3, 0, false, false, true, true, true},
    {"CntGmCC", TRoomKind::CntGmCC, 1, 3, 0, true, true, true, true, true},
    {"BocCC", TRoomKind::BocCC, 1, 2, 1, true, false, true, true, true},
    {"BocLkOnCC", TRoomKind::BocLkOnCC, 1, 2, 1, true, false, true, true, true},
    {"SchoolCC", TRoomKind::SchoolCC, 1, 4, 0, false, false, true, true, true},
    {"SchoolLkOnCC", TRoomKind::SchoolLkOnCC, 1, 4, 0, false, false, true, true, true},
    {"PlayIC", TRoomKind::PlayIC, 2, 3, 0, false, false, false, true, true},
    {"CntGmIC", TRoomKind::CntGmIC, 2, 3, 0, true, true, true, true, true},
    {"BocIC", TRoomKind::BocIC, 2, 2, 1, true, false, true, true, true},
    {"BocLkOnIC", TRoomKind::BocLkOnIC, 2, 2, 1, true, false, true, true, true},
    {"SchoolIC", TRoomKind::SchoolIC, 2, 4, 0, false, false, true, true, true},
    {"SchoolLkOnIC", TRoomKind::SchoolLkOnIC, 2, 4, 0, false, false, true, true, true},
    {"PlayPD", TRoomKind::PlayPD, 3, 3, 0, true, false, true, false, true},
    {"CntGmPD", TRoomKind::CntGmPD, 3, 3, 0, true, false, true, false, true},
};

constexpr int kColWins = 2;
const QColor kGrey = TTenroDrawUtil::get_GoneUserColor();

// The room's user list: the list whose first column names the room's users.
QTreeWidget *user_List(QWidget *room)
{
    for (QTreeWidget *v : room->findChildren<QTreeWidget *>())
        if (v->headerItem()->text(0).startsWith(tenroText(QStringLiteral("USER_ROOMUSER"))))
            return v;
    return nullptr;
}

QStringList row_Ids(const QTreeWidget *v)
{
    QStringList out;
    for (int i = 0; i < v->topLevelItemCount(); ++i)
        out << TTenroFrameInterface::doUs_LstVw_getUsid(v->topLevelItem(i));
    return out;
}

QTreeWidgetItem *row_Of(QTreeWidget *v, const QString &usid)
{
    for (int i = 0; i < v->topLevelItemCount(); ++i)
        if (TTenroFrameInterface::doUs_LstVw_getUsid(v->topLevelItem(i)) == usid)
            return v->topLevelItem(i);
    return nullptr;
}

void set_Wins(TTenroUserInfo &u, int game, int wins)
{
    switch (game) {
    case 1: u.us_cchs_wins = wins; break;
    case 2: u.us_ichs_wins = wins; break;
    case 3: u.us_pd_wins = wins; break;
    default: u.user_wins = wins; break;
    }
}

void set_Score(TTenroUserInfo &u, int game, int score)
{
    switch (game) {
    case 1: u.usScore_CC = score; break;
    case 2: u.usScore_IC = score; break;
    default: u.usScore_GO = score; break;
    }
}

class RoomUserList : public ::testing::TestWithParam<TListCase>
{
protected:
    TLoadedForm env;
    std::unique_ptr<TPexaRoomFactory> rooms;
    std::unique_ptr<TFrameRecWnd> rec;
    TQXMForm *f = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(env.load(GetParam().game));
        f = env.form.get();
        rooms = std::make_unique<TPexaRoomFactory>(f);
        f->m_Tabs.m_RoomFactory = rooms.get();
        f->crt_FrameHall();
        rec = std::make_unique<TFrameRecWnd>();
    }
    void TearDown() override { rec.reset(); }
};

TEST_P(RoomUserList, HeaderSortsDoubleClickAsksOnceAndRowsTakeTheirColours)
{
    const TListCase c = GetParam();
    TFrameHall *hall = f->frame_hall;
    ASSERT_TRUE(hall);
    // Four others: nicknames, wins of the client's game kind; one of them with a coloured level.
    const QStringList ids = {"10002", "10003", "10004", "10005"};
    const QStringList nicks = {"bo", "Dan", "al", "cy"};
    const int wins[] = {5, 1, 9, 3};
    for (int i = 0; i < ids.size(); ++i) {
        TTenroUserInfo u;
        u.user_id = ids[i];
        u.user_nickname = nicks[i];
        set_Wins(u, c.game, wins[i]);
        set_Score(u, c.game, i == 0 ? 4000 : 0);
        hall->user_Add(1, u, false);
    }
    TTenroFrameInterface *frm = f->m_Tabs.open_Tab(c.kind, 901, QStringLiteral("room"), -1);
    ASSERT_TRUE(frm);
    QTreeWidget *lst = user_List(frm);
    ASSERT_TRUE(lst);
    QHeaderView *head = lst->header();
    const QString me = tenroCtx().USER_INFO->user_id;
    if (!row_Of(lst, me))
        frm->add_user(*tenroCtx().USER_INFO, false);
    int next = 0;
    auto addNext = [&] { frm->add_user(*hall->get_UserInfo_InAll(ids[next++]), false); };

    // Below the room's number of rows a click changes neither the column nor the direction.
    while (lst->topLevelItemCount() < c.minRows - 1)
        addNext();
    const bool fq = frm->Sort_FQ;
    emit head->sectionClicked(kColWins);
    EXPECT_EQ(frm->Sort_FQ, fq);
    EXPECT_EQ(frm->UsComp_Sort, 0);
    while (next < ids.size())
        addNext();
    ASSERT_EQ(lst->topLevelItemCount(), 5) << row_Ids(lst).join(',').toStdString();
    // A column the room does not sort.
    if (c.firstCol > 0) {
        emit head->sectionClicked(0);
        EXPECT_EQ(frm->Sort_FQ, fq);
    }

    // Three clicks on the wins column: the own row first, the others by wins, the order turning.
    const QStringList byWinsAsc = {"10003", "10005", "10002", "10004"};
    QStringList byWinsDesc = byWinsAsc;
    std::reverse(byWinsDesc.begin(), byWinsDesc.end());
    bool asc = c.firstAsc;
    for (int click = 0; click < 3; ++click, asc = !asc) {
        emit head->sectionClicked(kColWins);
        const QStringList got = row_Ids(lst);
        if (c.fixed) {
            // Nicknames as text, Z to A, whatever the column.
            QStringList want = got;
            std::stable_sort(want.begin(), want.end(), [&](const QString &a, const QString &b) {
                return QString::compare(row_Of(lst, a)->text(0), row_Of(lst, b)->text(0), Qt::CaseInsensitive) > 0;
            });
            EXPECT_EQ(got, want) << "click " << click;
            continue;
        }
        ASSERT_EQ(got.size(), 5);
        EXPECT_EQ(got.first(), me) << "click " << click;
        EXPECT_EQ(got.mid(1), asc ? byWinsAsc : byWinsDesc) << "click " << click << ": " << got.join(',').toStdString();
    }

    // One double click on a row: one request for the user's information where the room has one.
    const int before = rec->frame_Texts().filter(QRegularExpression(QStringLiteral("^0/120 "))).size();
    QTreeWidgetItem *it = row_Of(lst, "10002");
    ASSERT_TRUE(it);
    lst->setCurrentItem(it);
    emit lst->itemDoubleClicked(it, 0);
    const QStringList asked = rec->frame_Texts().filter(QRegularExpression(QStringLiteral("^0/120 ")));
    EXPECT_EQ(asked.size() - before, c.dblInfo ? 1 : 0) << rec->frame_Texts().join('\n').toStdString();
    if (c.dblInfo) {
        EXPECT_TRUE(asked.last().contains("10002"));
        EXPECT_FALSE(lst->isEnabled()); // the pause against repeated requests
    }

    // Colours: the level cell in the colour of the score level, the rest the list's own.
    const TKZColor lv = TTenroUserInfo::getUsScrLevelColor_ByChess(4000, c.game);
    ASSERT_NE(lv, CLR_DEFAULT);
    if (c.colours)
        EXPECT_EQ(it->foreground(1).color(), QColor::fromRgba(lv));
    else
        EXPECT_EQ(it->foreground(1).style(), Qt::NoBrush);
    for (int col : {0, 2, 3})
        EXPECT_EQ(it->foreground(col).style(), Qt::NoBrush) << col;
    // A user the hall no longer lists: grey, read from the row as it is drawn.
    hall->user_Delete(1, "10003");
    QTreeWidgetItem *gone = row_Of(lst, "10003");
    ASSERT_TRUE(gone);
    for (int col : {1, 2, 3}) {
        if (c.colours)
            EXPECT_EQ(gone->foreground(col).color(), kGrey) << col;
        else
            EXPECT_EQ(gone->foreground(col).style(), Qt::NoBrush) << col;
    }
    if (c.colours && c.greyNick)
        EXPECT_EQ(gone->foreground(0).color(), kGrey);
    else
        EXPECT_EQ(gone->foreground(0).style(), Qt::NoBrush);
    // The own row keeps the own record's colours.
    EXPECT_EQ(row_Of(lst, me)->foreground(2).style(), Qt::NoBrush);
}

INSTANTIATE_TEST_SUITE_P(EveryRoomKind, RoomUserList, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TListCase> &i) { return std::string(i.param.name); });

// The lottery's user list and the reward box's two lists show each user's picture: his list icon,
// and on the reward list the club's logo or else the country's flag.
TEST(EntRoomUserLists, UsersAndRewardsShowTheirPictures)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    TPexaRoomFactory rooms(f);
    f->m_Tabs.m_RoomFactory = &rooms;
    TTenroUserInfo u;
    u.user_id = QStringLiteral("10002");
    u.user_nickname = QStringLiteral("bo");
    u.user_countryid = 3;
    for (TRoomKind k : {TRoomKind::Lottery, TRoomKind::Reward}) {
        TTenroFrameInterface *frm = f->m_Tabs.open_Tab(k, k == TRoomKind::Lottery ? 50 : 51, QStringLiteral("r"), -1);
        ASSERT_TRUE(frm);
        frm->add_user(*tenroCtx().USER_INFO, false);
        frm->add_user(u, false);
        QTreeWidget *lst = nullptr;
        for (QTreeWidget *v : frm->findChildren<QTreeWidget *>())
            if (v->headerItem()->text(1).startsWith(tenroText(QStringLiteral("USER_ROOMUSER"))))
                lst = v;
        ASSERT_TRUE(lst);
        ASSERT_EQ(lst->topLevelItemCount(), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_FALSE(lst->topLevelItem(i)->icon(0).isNull()) << i;
        if (auto *rw = dynamic_cast<TFmEntRndReward *>(frm)) {
            TKZUserRewardInfo r;
            r.usrwd_cuty = 3;
            r.usrwd_grp = 0;
            r.usrwd_nick = QStringLiteral("bo");
            r.usrwd_count = 2000;
            rw->add_UsRwdInfoToList(r, false);
            ASSERT_EQ(rw->ListView_RwdIf->topLevelItemCount(), 1);
            EXPECT_FALSE(rw->ListView_RwdIf->topLevelItem(0)->icon(0).isNull());
            // the same picture as the country's flag of the list icons
            EXPECT_EQ(rw->ListView_RwdIf->topLevelItem(0)->icon(0).pixmap(16, 16).toImage(),
                      lst->topLevelItem(1)->icon(0).pixmap(16, 16).toImage());
        }
    }
}

} // namespace roomuserlists

namespace roomuserlists {

// The columns each room gives its list: the Chinese-chess teacher's narrower ones, the Go
// broadcast rooms' first column two fifths of the right-hand panel, the reward room's centred
// nicknames.
TEST(RoomUserListColumns, AsEachRoomHasThem)
{
    for (int game : {0, 1}) {
        TLoadedForm env;
        ASSERT_TRUE(env.load(game));
        TQXMForm *f = env.form.get();
        TPexaRoomFactory rooms(f);
        f->m_Tabs.m_RoomFactory = &rooms;
        if (game == 1) {
            QTreeWidget *teacher = user_List(f->m_Tabs.open_Tab(TRoomKind::SchoolCC, 901, QStringLiteral("r"), -1));
            QTreeWidget *pupil = user_List(f->m_Tabs.open_Tab(TRoomKind::SchoolLkOnCC, 902, QStringLiteral("r"), -1));
            ASSERT_TRUE(teacher && pupil);
            EXPECT_EQ((QList<int>{teacher->columnWidth(0), teacher->columnWidth(1), teacher->columnWidth(2),
                                  teacher->columnWidth(3)}),
                      (QList<int>{106, 56, 30, 30}));
            EXPECT_EQ(pupil->columnWidth(0), 120);
            continue;
        }
        // the window as a login leaves it: the hall and the room tabs shown
        f->crt_FrameHall();
        f->m_Connection.Show_Hall();
        f->showNormal();
        f->resize(1200, 800);
        for (TRoomKind k : {TRoomKind::BocGo, TRoomKind::BocLkOnGo}) {
            TTenroFrameInterface *frm = f->m_Tabs.open_Tab(k, k == TRoomKind::BocGo ? 901 : 902, "r", -1);
            ASSERT_TRUE(frm);
            QTreeWidget *lst = user_List(frm);
            ASSERT_TRUE(lst);
            const QWidget *right = frm->findChild<QWidget *>(QStringLiteral("Panel_RtBase"));
            ASSERT_TRUE(right);
            // once the shown room is laid out
            EXPECT_TRUE(tenro_WaitUntil(
                [&] { return right->width() > 3 && lst->columnWidth(0) == (right->width() - 3) * 2 / 5; }, 10000))
                << lst->columnWidth(0) << " of " << right->width();
        }
        TTenroFrameInterface *rw = f->m_Tabs.open_Tab(TRoomKind::Reward, 51, QStringLiteral("r"), -1);
        ASSERT_TRUE(rw);
        rw->add_user(*tenroCtx().USER_INFO, false);
        for (QTreeWidget *v : rw->findChildren<QTreeWidget *>()) {
            EXPECT_EQ(v->headerItem()->textAlignment(1), int(Qt::AlignCenter));
            if (v->topLevelItemCount() > 0) {
                EXPECT_EQ(v->topLevelItem(0)->textAlignment(1), int(Qt::AlignCenter));
            }
        }
    }
}

} // namespace roomuserlists
