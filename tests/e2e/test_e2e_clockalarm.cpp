// The last seconds of a timed game as both players see them, for the game kinds whose play rooms
// share the clocks' count-down style: a game of one minute runs without a move; while the running
// clock shows more than ten seconds neither clock is red; in its last seconds (ten, or nine in
// draughts) the running clock counts its seconds alone in the count-down's dark red, and the
// waiting clock stays as it was.
#include "CE2EGames.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

namespace e2eclockalarm {

struct TKindCase
{
    int kind;
    const char *name;
    QList<TE2ETermsStep> terms; // one minute on each clock
    int last;                   // the last seconds, counted in red
};

const TKindCase kCases[] = {
    {1,
     "ChineseChess",
     {{0, "ccterms agree", 0, 20051},
      {1, "ccterms edit stone_col=idx:0 time_base=idx:0", 1, 20054},
      {0, "ccterms agree", 0, 20056}},
     10},
    {2, "Chess", {{0, "icterms agree white minute", 0, 30051}, {1, "icterms agree", 1, 30053}}, 10},
    {3, "Draughts", {{0, "pdterms agree white time=60", 0, 40010}, {1, "pdterms agree", 0, 40012}}, 9},
};

void PrintTo(const TKindCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2EClockAlarm : public TE2EGameTest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    void SetUp() override { start_Standin(); }

    // A clock as shown ("00:00:58", "0:58" or seconds alone) in seconds; -1 when it shows none.
    static int seconds(const QString &shown)
    {
        if (!QRegularExpression(QStringLiteral("^\\d+(:\\d+)*$")).match(shown).hasMatch())
            return -1;
        int s = 0;
        for (const QString &p : shown.split(QLatin1Char(':')))
            s = s * 60 + p.toInt();
        return s;
    }
    static QString clock_Key(QChar side)
    {
        return side == QLatin1Char('r')   ? QStringLiteral("rdclock")
               : side == QLatin1Char('w') ? QStringLiteral("wtclock")
                                          : QStringLiteral("bkclock");
    }
    // The one clock shown running and what it shows, in seconds (-1 when not exactly one runs).
    static int running(const TE2EState &s, QChar &side)
    {
        const QString lit = s.value(QStringLiteral("lit"));
        if (lit.size() != 1 || lit == QLatin1String("-"))
            return -1;
        side = lit[0];
        return seconds(s.value(clock_Key(side)));
    }
};

TEST_P(E2EClockAlarm, RunningClockTurnsRedForItsLastTenSeconds)
{
    const TKindCase &kc = GetParam();
    const int a = runPexa("10001", kc.kind);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    const int b = runPexa("10002", kc.kind);
    ASSERT_TRUE(frame(false, "10002", 1, 115)) << out(b).toStdString();
    for (int w : {a, b})
        say(w, "boxes yes");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(kc.kind, a, b, g, kc.terms));

    for (int w : {a, b}) {
        TE2EState last;
        QChar side;
        const auto early = [&](const TE2EState &s) {
            last = s;
            const int left = running(s, side);
            return left > kc.last && left <= 60 && s.value(QStringLiteral("alarm")) == QLatin1String("-");
        };
        EXPECT_TRUE(room_StateIs(kc.kind, w, early)) << "client " << w << ": " << last.value("lit").toStdString()
                                                     << " alarm=" << last.value("alarm").toStdString();
    }
    // Nobody moves: the running clock comes to its last ten seconds on both screens.
    for (int w : {a, b}) {
        TE2EState last;
        QChar side;
        const auto late = [&](const TE2EState &s) {
            last = s;
            const int left = running(s, side);
            return left >= 0 && left <= kc.last;
        };
        ASSERT_TRUE(room_StateIs(kc.kind, w, late, 90000))
            << "client " << w << ": lit=" << last.value("lit").toStdString();
        // seconds alone, in red, and only the running clock
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}$")).match(last.value(clock_Key(side))).hasMatch())
            << last.value(clock_Key(side)).toStdString();
        EXPECT_EQ(last.value(QStringLiteral("alarm")), QString(side)) << "client " << w;
    }
    // A picture of the room in its last seconds, to look at.
    const QString shot = e2e_Artifact(QStringLiteral("e2e_clockalarm_%1.png").arg(QLatin1String(kc.name)));
    EXPECT_TRUE(shot_Taken(a, QStringLiteral("shot"), shot, QStringLiteral("ui: shot ") + shot));
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EClockAlarm, ::testing::ValuesIn(kCases),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace e2eclockalarm
