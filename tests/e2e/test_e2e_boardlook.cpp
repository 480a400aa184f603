// How a running game's room looks, in every game kind:
// - OK in the settings dialog with nothing changed leaves the board as it looked: a stored look
//   index with no picture of its own shows the picture the dialog offers for it, before the
//   dialog as after it.
// - The clocks show their whole hours, minutes and seconds to both players and a watcher.
#include "CE2EGames.h"

#include "CTenroUserDirs.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace e2eboardlook {

struct TKind
{
    const char *name;
    int kind;
};

const TKind kKinds[] = {{"Go", 0}, {"CChess", 1}, {"Chess", 2}, {"Draughts", 3}};

void PrintTo(const TKind &k, std::ostream *os)
{
    *os << k.name;
}

class E2EBoardLook : public TE2EGameTest, public ::testing::WithParamInterface<TKind>
{
protected:
    void SetUp() override { start_Standin(); }
    int login(const QString &id)
    {
        const int w = runPexa(id, GetParam().kind);
        EXPECT_TRUE(frame(false, id, 1, 115)) << out(w).toStdString();
        say(w, "boxes yes");
        return w;
    }
};

TEST_P(E2EBoardLook, SettingsOkWithNoChangeLeavesTheBoardAsItWas)
{
    const int a = login(QStringLiteral("10001"));
    const int b = login(QStringLiteral("10002"));
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(GetParam().kind, a, b, g));
    const QString before = answer(a, QStringLiteral("boardlook"), QStringLiteral("boardlook "));
    ASSERT_FALSE(before.isEmpty()) << out(a).toStdString();
    ASSERT_FALSE(before.contains(QStringLiteral("w=0 "))) << before.toStdString();
    screen(a, QStringLiteral("e2e_boardlook_%1_before.png").arg(QLatin1String(GetParam().name)));
    say(a, QStringLiteral("setting"));
    const QString after = answer(a, QStringLiteral("boardlook"), QStringLiteral("boardlook "));
    screen(a, QStringLiteral("e2e_boardlook_%1_after.png").arg(QLatin1String(GetParam().name)));
    EXPECT_EQ(after.toStdString(), before.toStdString());
}

// The clocks that are labels: the Go rooms draw theirs in a clock control of their own.
const TKind kClockKinds[] = {{"CChess", 1}, {"Chess", 2}, {"Draughts", 3}};

class E2EClockFit : public E2EBoardLook
{ };

TEST_P(E2EClockFit, WholeClockTextFitsForPlayersAndWatcher)
{
    // A larger program font, as a player may choose: the clocks grow with it.
    {
        QFile f(TTenroUserDirs::config() + "TENRO.INI");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SYS]\r\nFNT_SIZE=12\r\nFNT_HEIGHT=-16\r\n");
    }
    const int a = login(QStringLiteral("10001"));
    const int b = login(QStringLiteral("10002"));
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(GetParam().kind, a, b, g));
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(
        watcher_Enters(GetParam().kind, QStringLiteral("10003"), g.room, c, QStringLiteral("boxes yes")));
    static const QRegularExpression hms(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    for (int who : {a, b, c}) {
        QString seen;
        // Both clocks shown with their hours, as a game's clocks read once it runs.
        const bool shown = line_Is(
            who, QStringLiteral("clockfit"),
            [](const QString &l) {
                const QStringList t = word_Of(l, QStringLiteral("texts")).split(QLatin1Char(','));
                return t.size() >= 2
                       && std::all_of(t.begin(), t.end(), [](const QString &x) { return hms.match(x).hasMatch(); });
            },
            seen);
        ASSERT_TRUE(shown) << seen.toStdString();
        EXPECT_EQ(word_Of(seen, QStringLiteral("cut")).toStdString(), "-") << seen.toStdString();
        screen(who, QStringLiteral("e2e_clockfit_%1_%2.png").arg(QLatin1String(GetParam().name)).arg(who));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EClockFit, ::testing::ValuesIn(kClockKinds),
                         [](const ::testing::TestParamInfo<TKind> &i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(Kinds, E2EBoardLook, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TKind> &i) { return std::string(i.param.name); });

} // namespace e2eboardlook
