// The draughts rooms' player column at the program's own font, on a large and on a small screen:
// the time lines (with seconds a move of two figures) and the players' names (long ones, as a
// nickname may be) show their whole text on one line, to both players and a watcher, in the play
// room and in the contest room.
#include "CE2EGames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace e2epdpanelfit {

constexpr int kDraughts = 3;

struct TCase
{
    const char *name;
    bool contest;
    int w, h;
};

const TCase kCases[] = {{"Play1600", false, 1600, 1000},
                        {"Play1024", false, 1024, 768},
                        {"Contest1600", true, 1600, 1000},
                        {"Contest1024", true, 1024, 768}};

void PrintTo(const TCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2EPDPanelFit : public TE2ESizedTest, public ::testing::WithParamInterface<TCase>
{
protected:
    void SetUp() override
    {
        start_Sized({{"10001", QStringLiteral("国际跳棋爱好者甲")}, {"10002", QStringLiteral("国际跳棋爱好者乙")}},
                    GetParam().w, GetParam().h);
    }
    int login(const QString &id) { return login_Sized(id, kDraughts); }
};

TEST_P(E2EPDPanelFit, TimeLinesAndNamesShowWholeOnOneLine)
{
    const int a = login(QStringLiteral("10001"));
    const int b = login(QStringLiteral("10002"));
    const int c = login(QStringLiteral("10003"));
    if (GetParam().contest) {
        ASSERT_NO_FATAL_FAILURE(pd_CntBegun(901, a, b, 600, {c}, 45));
    } else {
        TE2EGameStart g;
        ASSERT_NO_FATAL_FAILURE(start_Game(kDraughts, a, b, g,
                                           {{0, "pdterms agree white step=45", 0, 40010},
                                            {1, "pdterms edit white step=45", 0, 40010},
                                            {0, "pdterms agree", 0, 40015}}));
        ASSERT_NO_FATAL_FAILURE(watch(kDraughts, c, g.room));
    }
    for (int who : {a, b, c}) {
        QString seen;
        // one room with its two time lines and both names filled in
        const bool shown = line_Is(
            who, QStringLiteral("pdfit"),
            [](const QString &l) {
                const QStringList t = word_Of(l, QStringLiteral("texts")).split(QLatin1Char('|'));
                return word_Of(l, QStringLiteral("rooms")) == QLatin1String("1") && t.size() == 4
                       && !t.contains(QString()) && t[1].contains(QLatin1String("45"));
            },
            seen);
        ASSERT_TRUE(shown) << seen.toStdString();
        EXPECT_EQ(word_Of(seen, QStringLiteral("cut")).toStdString(), "-") << seen.toStdString();
        screen(who, QStringLiteral("e2e_pdpanelfit_%1_%2.png").arg(QLatin1String(GetParam().name)).arg(who));
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, E2EPDPanelFit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase> &i) { return std::string(i.param.name); });

} // namespace e2epdpanelfit
