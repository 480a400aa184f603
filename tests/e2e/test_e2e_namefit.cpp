// The play and contest rooms of every game kind at the program's own font, on a large and on a
// small screen: both players' name lines, long nicknames with their levels, show their whole text
// to both players and to a watcher, widened into spare room or wrapped, never cut.
#include "CE2EGames.h"
#include "CStandinGoCntGame.h"
#include "CStandinIChsCntGame.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace e2enamefit {

struct TCase
{
    const char *name;
    int kind;
    int w, h;
};

const TCase kCases[] = {{"Go1600", 0, 1600, 1000},       {"Go1024", 0, 1024, 768},      {"CChess1600", 1, 1600, 1000},
                        {"CChess1024", 1, 1024, 768},    {"Chess1600", 2, 1600, 1000},  {"Chess1024", 2, 1024, 768},
                        {"Draughts1600", 3, 1600, 1000}, {"Draughts1024", 3, 1024, 768}};

void PrintTo(const TCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2ENameFit : public TE2ESizedTest, public ::testing::WithParamInterface<TCase>
{
protected:
    void SetUp() override
    {
        // nicknames as long as players take them
        start_Sized({{"10001", QStringLiteral("国际跳棋爱好者甲")},
                     {"10002", QStringLiteral("国际跳棋爱好者乙")},
                     {"10011", QStringLiteral("国际跳棋爱好者丙")}},
                    GetParam().w, GetParam().h);
    }
    int login(const QString &id) { return login_Sized(id, GetParam().kind); }
    // Each client shows one room with both names, none of them cut.
    void check_Names(const QList<int> &clients, const char *room)
    {
        for (int who : clients) {
            QString seen;
            const bool shown = line_Is(
                who, QStringLiteral("namefit"),
                [](const QString &l) {
                    const QStringList n = word_Of(l, QStringLiteral("names")).split(QLatin1Char('|'));
                    return n.size() == 2 && n.filter(QStringLiteral("国际跳棋爱好者")).size() == 2;
                },
                seen);
            ASSERT_TRUE(shown) << seen.toStdString();
            EXPECT_EQ(word_Of(seen, QStringLiteral("cut")).toStdString(), "-") << seen.toStdString();
            screen(who, QStringLiteral("e2e_namefit_%1%2_%3.png")
                            .arg(QLatin1String(room), QLatin1String(GetParam().name))
                            .arg(who));
        }
    }
};

TEST_P(E2ENameFit, PlayersNamesShowWhole)
{
    const int kind = GetParam().kind;
    const int a = login(QStringLiteral("10001"));
    const int b = login(QStringLiteral("10002"));
    const int c = login(QStringLiteral("10003"));
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(kind, a, b, g));
    ASSERT_NO_FATAL_FAILURE(watch(kind, c, g.room));
    check_Names({a, b, c}, "Play");
}

TEST_P(E2ENameFit, ContestPlayersNamesShowWhole)
{
    const int kind = GetParam().kind;
    const int a = login(QStringLiteral("10001"));
    const int b = login(QStringLiteral("10002"));
    // the contests' manager, who watches any game
    const int c = login(QStringLiteral("10011"));
    switch (kind) {
    case 0: {
        TStandinGoCntSetup set;
        set.room = 702;
        set.us1 = "10001";
        set.us2 = "10002";
        set.readySecs = 1;
        ASSERT_NO_FATAL_FAILURE(go_CntBegun(set, a, b));
        ASSERT_TRUE(standin_GoCntEnter(srv, set.room, "10011"));
        break;
    }
    case 1: ASSERT_NO_FATAL_FAILURE(cchs_CntBegun(300, a, b, {c}, "10001")); break;
    case 2:
        ASSERT_NO_FATAL_FAILURE(ichs_CntBegun(a, b));
        ASSERT_TRUE(standin_IChsCntWatch(srv, 2, 501, "10011"));
        break;
    default: ASSERT_NO_FATAL_FAILURE(pd_CntBegun(901, a, b, 600, {c}));
    }
    check_Names({a, b, c}, "Contest");
}

INSTANTIATE_TEST_SUITE_P(Rooms, E2ENameFit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase> &i) { return std::string(i.param.name); });

} // namespace e2enamefit
