// A contest game of every game opened by a contest line of the stand-in's configuration, as a
// newcomer plays and judges one by hand: the shipped file with one line more; the official-contest
// manager it names as watcher and the second player log in, then the first player, at whose login
// the game opens; it runs on the players' screens (the contest room, both names, the first
// mover's clock running, nobody taken for gone), each plays a move, the manager judges the game
// from his room's menu button, and both players read the verdict.
#include "CE2EEnv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace e2epdcnt {
// The first moves of a draughts game in which each side plays its first legal move.
QList<QPair<int, int>> game_Squares(int n);
} // namespace e2epdcnt

namespace e2ecntclocks {
// A clock as a screen shows it, in seconds; -1 when it shows none.
int shownSecs(const QString &text);
} // namespace e2ecntclocks

namespace e2ecntbycfg {

using TRoom = TE2EState;

constexpr int kSecs = 300;

struct TKindCase
{
    const char *name; // the game's word in the line
    int server;       // the client's game kind
    int room;
    const char *dump;         // the room's state command (its tag is the same)
    const char *tail;         // its key that runs to the line's end, or none
    const char *countKey;     // the number of moves recorded
    const char *clock;        // the key of the first mover's clock as shown
    char lit;                 // its letter in "lit"
    const char *click;        // the board's click command
    QList<QStringList> moves; // the first mover's move, then the other's (draughts: from its game)
    const char *item;         // the judgement the manager chooses
    int result;               // what it sends
    const char *read;         // the result the players read
};

void PrintTo(const TKindCase &c, std::ostream *os)
{
    *os << c.name;
}

const TKindCase kCases[] = {
    {"go",
     0,
     703,
     "gcntroom",
     "result",
     "count",
     "bkclk",
     'b',
     "gcntclick",
     {{"3 3"}, {"15 15"}},
     "MENU_JDGWTWIN",
     2,
     "裁判判黑负"},
    {"cchess",
     1,
     300,
     "cccnt",
     nullptr,
     "count",
     "rdclock",
     'r',
     "cccntclick",
     {{"0 9", "0 8"}, {"0 0", "0 1"}},
     "MENU_JDGRDWIN",
     1,
     "红胜（裁判判决）"},
    {"ichess",
     2,
     501,
     "cicroom",
     nullptr,
     "moves",
     "wtclock",
     'w',
     "cicclick",
     {{"e2", "e4"}, {"e7", "e5"}},
     "MENU_JDGHE",
     3,
     "和棋"},
    {"draughts",
     3,
     901,
     "pdcroom",
     "result",
     "moves",
     "wtclock",
     'w',
     "pdcclick",
     {},
     "MENU_JDGBKWIN",
     2,
     "裁判判黑胜"},
};

// A caption as the test channel writes it.
QString word(const char *key)
{
    return e2e_LangText(key).replace(QLatin1Char(' '), QLatin1Char('_'));
}

class E2ECntByConfig : public TE2ETest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    const TKindCase &k() const { return GetParam(); }
    QString tail() const { return k().tail ? QString::fromLatin1(k().tail) : QString(); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 30000)
    {
        return dump_StateIs(who, k().dump, k().dump, pred, last, ms, tail());
    }
    QList<QStringList> plies() const
    {
        if (!k().moves.isEmpty())
            return k().moves;
        QList<QStringList> out;
        for (const auto &[from, to] : e2epdcnt::game_Squares(2))
            out << QStringList{QString::number(from), QString::number(to)};
        return out;
    }
    // The stand-in with the shipped configuration and the line added to its file.
    void start_WithLine(const QString &line)
    {
        TStandinConfig cfg;
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        QFile f(folder.path + "TenroStandin.txt");
        ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Text));
        f.write(("\n" + line + "\n").toUtf8());
        f.close();
        QString err;
        ASSERT_TRUE(cfg.load(f.fileName(), &err)) << err.toStdString();
        start_Standin(&cfg);
    }
    int a = -1, b = -1, j = -1;
    TRoom last;
};

TEST_P(E2ECntByConfig, ManagerJudgesTheGameOfTheLine)
{
    const QString rm = QString::number(k().room);
    ASSERT_NO_FATAL_FAILURE(start_WithLine(
        QStringLiteral("contest %1 %2 10001 10002 %3 10011").arg(QLatin1String(k().name), rm).arg(kSecs)));
    // The first player named comes last: the game opens at his login, to users logged in before.
    j = runPexa("10011", k().server);
    b = runPexa("10002", k().server);
    for (const char *uid : {"10011", "10002"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    a = runPexa("10001", k().server);
    for (int who : {a, b, j})
        say(who, "boxes yes");

    // The players' clients open the contest room and ask the guess: 10001 guesses "first".
    for (int who : {a, b})
        ASSERT_TRUE(roomIs(who, [](const TRoom &r) { return r.value("status") == "3"; })) << out(who).toStdString();
    // Before the guess the titles already name the players, not a cancelled game.
    const QString cancelled = e2e_LangText("QXGM_GMBEDEL");
    for (int who : {a, b}) {
        QString seen;
        EXPECT_TRUE(line_Is(
            who, QStringLiteral("windows"),
            [&](const QString &l) { return l.contains(QStringLiteral("棋友甲")) && !l.contains(cancelled); }, seen))
            << seen.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(guess_First(a, "pdcguess 0"));
    ASSERT_NO_FATAL_FAILURE(guess_First(b, "pdcguess 1"));

    // The game runs on both screens: both names, 10001's clock lit and running down, no move yet.
    const QString clock = QLatin1String(k().clock);
    for (int who : {a, b}) {
        ASSERT_TRUE(roomIs(who, [&](const TRoom &r) {
            const int secs = e2ecntclocks::shownSecs(r.value(clock));
            return r.value("lit") == QString(QLatin1Char(k().lit)) && secs > 0 && secs < kSecs;
        })) << out(who).toStdString();
        EXPECT_EQ(last.value(k().countKey), "0");
        QString seen;
        EXPECT_TRUE(line_Is(
            who, QStringLiteral("namefit"),
            [](const QString &l) {
                const QStringList n = word_Of(l, QStringLiteral("names")).split(QLatin1Char('|'));
                return n.size() == 2 && n.filter(QStringLiteral("棋友甲")).size() == 1
                       && n.filter(QStringLiteral("棋友乙")).size() == 1;
            },
            seen))
            << seen.toStdString();
    }
    // The manager watches it.
    ASSERT_TRUE(roomIs(j, [](const TRoom &r) { return r.value("status") == "3"; })) << out(j).toStdString();

    // A move each, on both boards.
    const QList<QStringList> moves = plies();
    ASSERT_EQ(moves.size(), 2);
    for (int i = 0; i < 2; ++i) {
        for (const QString &c : moves.at(i))
            say(i == 0 ? a : b, QStringLiteral("%1 %2").arg(QLatin1String(k().click), c));
        for (int who : {a, b})
            ASSERT_TRUE(roomIs(who, [&](const TRoom &r) { return r.value(k().countKey).toInt() == i + 1; }))
                << i << "\n"
                << out(who).toStdString();
    }

    // The manager judges from his room's menu button; the game ends on every screen.
    const int mark = frames.size();
    const QString item = word("MENU_MNGOPCP") + "/" + word(k().item);
    say(j, QStringLiteral("roombtn %1 Btn_RMenu press").arg(rm));
    const QString menu = answer(j, "popupmenu " + item, QStringLiteral("popupmenu "), 15000);
    ASSERT_TRUE(menu.contains(item)) << menu.toStdString() << "\n" << out(j).toStdString();
    EXPECT_TRUE(frame(true, "10011", 0, 5010, mark, QStringLiteral("[%1, %2]").arg(rm).arg(k().result)))
        << out(j).toStdString();
    QString read;
    for (int who : {a, b}) {
        ASSERT_TRUE(roomIs(who, [](const TRoom &r) { return r.value("status") == "4"; })) << out(who).toStdString();
        if (read.isEmpty())
            read = last.value("result");
        EXPECT_EQ(last.value("result"), read) << out(who).toStdString();
    }
    EXPECT_EQ(read.toStdString(), k().read);
    ASSERT_TRUE(roomIs(j, [](const TRoom &r) { return r.value("status") == "4"; })) << out(j).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2ECntByConfig, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TKindCase> &i) { return std::string(i.param.name); });

} // namespace e2ecntbycfg
