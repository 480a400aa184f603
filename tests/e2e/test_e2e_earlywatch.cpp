// A watcher who enters a room while its two players are still settling the terms, for every game
// kind: once the game starts his room shows it as the players' rooms do (the board, the players'
// names, clocks that agree with theirs) and, at the end, the same result. Only he may open a study
// window on the running game; the players may once it is over.
#include "CE2EGames.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace e2eearlywatch {

// What differs between the kinds for this test.
struct TKindCase
{
    int kind;
    const char *name;
    QStringList move;      // a first move by its mover, click by click
    const char *board;     // the key of the position shown
    bool ownerMoves;       // that mover is the owner (else the other player)
    const char *clocks[2]; // the keys of the two clocks as shown
    const char *names[2];  // the keys of the names shown, none when null
    QString resign;        // the owner resigns
    int resignId;          // the frame his client sends for it
};

const TKindCase kCases[] = {
    {0, "Go", {"click 2 2"}, "moves", true, {"bkclk", "wtclk"}, {"black", "white"}, "press Btn_ToLoss", 706},
    {1,
     "ChineseChess",
     {"ccclick 1 9", "ccclick 2 7"},
     "moves",
     false,
     {"rdclock", "bkclock"},
     {"rdname", "bkname"},
     "ccpress Btn_ToLoss",
     20106},
    {2,
     "Chess",
     {"icclick e2", "icclick e4"},
     "fen",
     true,
     {"wtclock", "bkclock"},
     {nullptr, nullptr},
     "icpress Btn_ToLoss",
     30106},
    {3,
     "Draughts",
     {"pdclick 32", "pdclick 28"},
     "pos",
     false,
     {"wtclock", "bkclock"},
     {nullptr, nullptr},
     "pdpress Btn_ToLoss",
     40040},
};

void PrintTo(const TKindCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2EEarlyWatch : public TE2EGameTest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    void SetUp() override { start_Standin(); }

    // The room's study button as the client shows it: "1" on, "0" off.
    QString study(int who, int room)
    {
        const QString line = QStringLiteral("ui: roombtn %1 Btn_RStudy ").arg(room);
        const qsizetype n = out(who).count(line);
        say(who, QStringLiteral("roombtn %1 Btn_RStudy").arg(room));
        if (!e2e_WaitUntil([&] { return out(who).count(line) > n; }, 20000))
            return QStringLiteral("none");
        const QString o = out(who);
        return o.mid(o.lastIndexOf(line)).section(QStringLiteral("enabled="), 1).left(1);
    }
    // The room's user-list marks and the window's title ("marked=<ids> wtitle=<title>").
    QString look(int who, int room)
    {
        const QString l =
            answer(who, QStringLiteral("roomlook %1").arg(room), QStringLiteral("roomlook %1 ").arg(room));
        return l.section(QLatin1Char(' '), 2);
    }
    static QString word(const QString &line, const QString &key) { return word_Of(line, key); }
    // A clock as shown ("00:09:58", "9:58" or seconds, then anything after a blank or "/") in
    // seconds; -1 when it shows none.
    static int seconds(const QString &shown)
    {
        const QString t = shown.section(QLatin1Char('/'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (!QRegularExpression(QStringLiteral("^\\d+(:\\d+)*$")).match(t).hasMatch())
            return -1;
        int s = 0;
        for (const QString &p : t.split(QLatin1Char(':')))
            s = s * 60 + p.toInt();
        return s;
    }
};

TEST_P(E2EEarlyWatch, WatcherFromTheTermsSeesTheGameAsThePlayersDo)
{
    const TKindCase &kc = GetParam();
    const int a = runPexa("10001", kc.kind);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    const int b = runPexa("10002", kc.kind);
    ASSERT_TRUE(frame(false, "10002", 1, 115)) << out(b).toStdString();
    for (int w : {a, b})
        say(w, "boxes yes");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(kc.kind, a, b, g.room));

    // The watcher comes in while the terms are still open.
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kc.kind, "10003", g.room, c));
    ASSERT_NO_FATAL_FAILURE(agree_Terms(kc.kind, a, b, g));

    // His room plays the game: the board and the names as the players', clocks that agree.
    ASSERT_TRUE(room_StateIs(kc.kind, c, [&](const TE2EState &s) {
        return s.value("type") == "3" && seconds(s.value(kc.clocks[0])) > 0 && s.value("lit") != "-";
    })) << out(c).toStdString();
    const qint64 read = e2e_Now();
    const TE2EState ra = room_State(kc.kind, a), rc = room_State(kc.kind, c);
    if (kc.kind == 0) {
        EXPECT_EQ(rc.value("road").toStdString(), "9");
        EXPECT_EQ(ra.value("road").toStdString(), "9");
    }
    for (const char *n : kc.names)
        if (n) {
            EXPECT_FALSE(rc.value(n).isEmpty()) << n;
            EXPECT_EQ(rc.value(n).toStdString(), ra.value(n).toStdString()) << n;
        }
    // Each screen began the first clock between the start and its reading.
    const int slack = 1 + e2e_SecondsSince(g.started) + e2e_SecondsSince(read);
    for (const char *clk : kc.clocks)
        EXPECT_LE(qAbs(seconds(ra.value(clk)) - seconds(rc.value(clk))), slack)
            << clk << " " << ra.value(clk).toStdString() << " against " << rc.value(clk).toStdString();
    EXPECT_EQ(rc.value("lit").toStdString(), ra.value("lit").toStdString());

    // A first move shows on his board as on the players'.
    {
        const int mover = kc.ownerMoves ? a : b;
        for (const QString &click : kc.move)
            say(mover, click);
        ASSERT_TRUE(room_StateIs(kc.kind, a, [](const TE2EState &s) {
            return !s.value("moves").isEmpty() && s.value("moves") != "0";
        })) << out(mover).toStdString();
        const QString pos = room_State(kc.kind, a).value(kc.board);
        ASSERT_TRUE(room_StateIs(kc.kind, c, [&](const TE2EState &s) { return s.value(kc.board) == pos; }))
            << pos.toStdString() << "\n"
            << out(c).toStdString();
        if (kc.kind == 0) {
            EXPECT_EQ(room_State(kc.kind, c).value("road").toStdString(), "9");
        }
    }
    // His room list marks both players' sides and his title bar names them, as the players' do.
    {
        const QString la = look(a, g.room);
        EXPECT_EQ(word(la, "marked").split(',').size(), 2) << la.toStdString();
        EXPECT_TRUE(e2e_WaitUntil([&] { return look(c, g.room) == la; }, 20000)) << la.toStdString() << "\n"
                                                                                 << look(c, g.room).toStdString();
    }
    // While the game runs the players may not open a study window on it; the watcher may.
    EXPECT_EQ(study(a, g.room), "0") << out(a).toStdString();
    EXPECT_EQ(study(b, g.room), "0") << out(b).toStdString();
    EXPECT_EQ(study(c, g.room), "1") << out(c).toStdString();

    // The owner resigns: the watcher reads the players' result.
    const int mark = int(frames.size());
    say(a, kc.resign);
    ASSERT_TRUE(frame(true, "10001", 0, kc.resignId, mark)) << out(a).toStdString();
    auto over = [](const TE2EState &s) { return !s.value("result").isEmpty() && s.value("result") != "-"; };
    ASSERT_TRUE(room_StateIs(kc.kind, a, over)) << out(a).toStdString();
    const QString result = room_State(kc.kind, a).value("result");
    ASSERT_TRUE(room_StateIs(kc.kind, c, over)) << out(c).toStdString();
    EXPECT_EQ(room_State(kc.kind, c).value("result").toStdString(), result.toStdString());
    // Once it is over the players may study it too.
    ASSERT_TRUE(room_StateIs(kc.kind, b, over)) << out(b).toStdString();
    for (int w : {a, b})
        EXPECT_EQ(study(w, g.room), "1") << w << ": " << out(w).toStdString();
    // His clocks stand as the players' do.
    const QString lit = room_State(kc.kind, a).value("lit");
    EXPECT_TRUE(room_StateIs(kc.kind, c, [&](const TE2EState &s) { return s.value("lit") == lit; }))
        << lit.toStdString() << "\n"
        << out(c).toStdString();
    const QString shot = e2e_Artifact(QStringLiteral("e2e_earlywatch_%1.png").arg(QLatin1String(kc.name)));
    EXPECT_TRUE(shot_Taken(c, "shot", shot, "ui: shot " + shot));

    // One who comes in after the end sees the players' sides and names as the players do.
    int d = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kc.kind, "10011", g.room, d));
    const QString la = look(a, g.room);
    EXPECT_TRUE(e2e_WaitUntil([&] { return look(d, g.room) == la; }, 20000)) << la.toStdString() << "\n"
                                                                             << look(d, g.room).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EEarlyWatch, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TKindCase> &i) { return std::string(i.param.name); });

} // namespace e2eearlywatch
