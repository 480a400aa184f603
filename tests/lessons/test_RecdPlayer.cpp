// The timed replay of a Go lesson: ticks, seeks, the full length and the sound offsets.
#include "CTenroRecdPlayer.h"
#include "CTenroRecdUtils.h"
#include "IClock.h"
#include "IRecdGoBoard.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace recdplayer {

using R = TTenroRecdUtils;

// Logs every operation as short text.
class TLogBoard : public IRecdGoBoard
{
public:
    QStringList log;
    // Coordinates and colour stand without separators, so S201 is point 2,0 in colour 1. This is
    // readable only while each number has one digit, as in the tests here.
    void add_Stone(int x, int y, int c) override { log << QStringLiteral("S%1%2%3").arg(x).arg(y).arg(c); }
    void add_CNMark(int x, int y, QChar c) override { log << QStringLiteral("M%1%2").arg(x).arg(y) + c; }
    void clear_Marks() override { log << QStringLiteral("clr"); }
    void go_Pres() override { log << QStringLiteral("pres"); }
    void go_Pres5() override { log << QStringLiteral("pres5"); }
    void go_Start() override { log << QStringLiteral("start"); }
    void go_Next() override { log << QStringLiteral("next"); }
    void go_Next5() override { log << QStringLiteral("next5"); }
    void go_ToNum(int n) override { log << QStringLiteral("to%1").arg(n); }
    void reset_BoardSize(int n) override { log << QStringLiteral("size%1").arg(n); }
    void load_SGFString(const QString &) override { log << QStringLiteral("sgf"); }
    void set_ToStudyPlay() override { log << QStringLiteral("trial"); }
    void set_ToStudyOnly() override { log << QStringLiteral("untrial"); }
    void clear_RMBoard() override { log << QStringLiteral("clear"); }
    void show_Text(const QString &t) override { log << QStringLiteral("txt:") + t; }
    void add_SmcDgm(const TKZHanvoSmcDgm &) override { log << QStringLiteral("dgm"); }
};

class TManualClock : public IClock
{
public:
    qint64 ms = 0;
    qint64 get_ElapsedMs() const override { return ms; }
};

// Initial state (19, no stones), then stones at the given marks: stone k on point (k, 0).
TTenroRecdUnit unit(const QList<qint32> &marks, qint32 tmval, int sdtype = R::SDTYPE_PCM, qsizetype sound = 0)
{
    // The unit is filled by hand rather than read from bytes, so a test can give it lengths and
    // mark orders that do not fit together.
    TTenroRecdUnit u;
    u.chetype = R::RECD_GO;
    u.sdtype = sdtype;
    u.sound = QByteArray(sound, '\0');
    u.tmval = tmval;
    // The initial state has to be the first frame, as the player applies it on load and again on
    // each restart.
    u.frames << R::crtMsgBts_IniA(19, {}, {});
    for (int k = 0; k < marks.size(); ++k)
        u.frames << R::crtMsgBts_GoStone(marks[k], k, 0, 1);
    return u;
}

TEST(RecdPlayer, TicksApplyEqualMarksInOrderAndSkipLateOnes)
{
    TLogBoard b;
    TTenroRecdPlayer p(b);
    // Stone 2 is marked before stone 1 and is passed over when its tick is gone.
    ASSERT_TRUE(p.load(unit({5, 3, 7, 7, 12}, 2)));
    EXPECT_EQ(b.log, QStringList({"size19"}));
    // The position begins at -1, so these six calls run ticks 0 to 5 and the last one reaches the
    // first stone's mark.
    for (int t = 0; t <= 5; ++t)
        p.tick();
    EXPECT_EQ(b.log, QStringList({"size19", "S001"}));
    p.tick();
    p.tick();
    EXPECT_EQ(b.log, QStringList({"size19", "S001", "S201", "S301"}));
    // The last mark is 12, but the length is 2 seconds at ten ticks each, so ticks go on to 20
    // with nothing left to apply.
    while (p.tick()) { }
    EXPECT_EQ(b.log.last(), QStringLiteral("S401"));
    EXPECT_EQ(p.get_Tick(), 20); // the clock runs on to the full length
    EXPECT_EQ(p.get_Progress(), 100);
    EXPECT_FALSE(p.tick());
}

TEST(RecdPlayer, ProgressReachesTheEndOnlyAtTheFullLength)
{
    TLogBoard b;
    TTenroRecdPlayer p(b);
    // PCM sound counts 16000 bytes a second, so the buffer agrees with the given 10 seconds and
    // the full length is 100 ticks.
    ASSERT_TRUE(p.load(unit({1}, 10, R::SDTYPE_PCM, 16000 * 10)));
    TManualClock c;
    c.ms = 5000;
    // Runs all ticks due by the clock: 5000 ms / 100 is tick 50. The stone at mark 1 is applied on
    // the way, which makes two log entries.
    EXPECT_TRUE(p.catch_Up(c));
    EXPECT_EQ(p.get_Tick(), 50);
    EXPECT_EQ(p.get_Progress(), 50);
    EXPECT_EQ(b.log.size(), 2);
    c.ms = 99999;
    // 99999 ms would be tick 999; the player stops at 100 and returns false because the end is
    // reached.
    EXPECT_FALSE(p.catch_Up(c));
    EXPECT_EQ(p.get_Tick(), 100);
}

TEST(RecdPlayer, SeeksRebuildFromTheInitialStateAndTheEndStaysStopped)
{
    TLogBoard b;
    TTenroRecdPlayer p(b);
    int restarts = 0;
    p.on_Restart = [&] { ++restarts; };
    ASSERT_TRUE(p.load(unit({10, 20, 30, 40}, 10, R::SDTYPE_PCM, 16000 * 10)));
    EXPECT_EQ(restarts, 1);
    // A seek forwards plays on from the present state, so the log has size19 just once, from the
    // load. 50 percent of 10 seconds is tick 50, past all four marks.
    auto s = p.seek_Position(50); // second 5: the first four stones
    EXPECT_TRUE(s.playing);
    EXPECT_EQ(s.second, 5);
    EXPECT_EQ(b.log, QStringList({"size19", "S001", "S101", "S201", "S301"}));
    b.log.clear();
    // Second 2 is tick 20, and a stone marked exactly 20 is included. Going back can't undo
    // stones, hence the restart.
    s = p.seek_Position(20); // back: the page is reloaded, the initial state applied again
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(b.log, QStringList({"size19", "S001", "S101"}));
    // Position 99 already counts as the end, so both report the full 10 seconds and leave nothing
    // to tick.
    for (int pos : {99, 100}) {
        b.log.clear();
        s = p.seek_Position(pos);
        EXPECT_FALSE(s.playing);
        EXPECT_EQ(s.second, 10);
        EXPECT_TRUE(p.is_Finished());
        EXPECT_FALSE(p.tick());
    }
    // One percent of 10 seconds is still second 0, so both positions leave only the initial state,
    // before the first tick.
    for (int pos : {0, 1}) {
        b.log.clear();
        s = p.seek_Position(pos);
        EXPECT_TRUE(s.playing);
        EXPECT_EQ(b.log, QStringList({"size19"}));
        EXPECT_EQ(p.get_Tick(), -1);
    }
}

struct LenCase
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char *name;
    QList<qint32> marks;
    qint32 tmval;
    int sdtype;
    qsizetype sound;
    qint32 seconds;
};

class RecdPlayerLength : public ::testing::TestWithParam<LenCase>
{ };

TEST_P(RecdPlayerLength, IsClampedToWhatTheUnitHolds)
{
    TLogBoard b;
    TTenroRecdPlayer p(b);
    const LenCase &c = GetParam();
    ASSERT_TRUE(p.load(unit(c.marks, c.tmval, c.sdtype, c.sound)));
    EXPECT_EQ(p.get_AllSeconds(), c.seconds);
    int ticks = 0;
    // The limit ends the loop if a length is not clamped; 0x7fffffff seconds would otherwise tick
    // almost without end.
    while (p.tick() && ticks < 1000000)
        ++ticks;
    // The marks in the table rise, so no stone may be passed over: one entry for the initial state
    // and one for each stone.
    EXPECT_EQ(b.log.size(), 1 + c.marks.size());
    EXPECT_EQ(p.get_Progress(), 100);
}

// A length of zero or less is replaced by what the unit holds: last mark 123 rounds up to 13
// seconds, and 1625 * 40 bytes of GSM sound give 40. A huge length is cut to the 20 seconds of
// sound, and one that ends before the last mark grows to reach it, from 10 to 300 / 10 = 30.
const LenCase kLen[] = {
    {"Plain", {5, 50}, 30, R::SDTYPE_PCM, 30 * 16000, 30},
    {"ZeroByLastMark", {5, 123}, 0, R::SDTYPE_PCM, 0, 13},
    {"ZeroBySound", {5}, 0, R::SDTYPE_GSM, 1625 * 40, 40},
    {"NegativeBySound", {5}, -7, R::SDTYPE_ILBC, 1900 * 12, 12},
    {"HugeClamped", {5, 80}, 0x7fffffff, R::SDTYPE_PCM, 16000 * 20, 20},
    {"ShorterThanLastMark", {300}, 10, R::SDTYPE_PCM, 16000 * 60, 30},
    {"NothingButInitialAtZero", {}, 0, R::SDTYPE_PCM, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, RecdPlayerLength, ::testing::ValuesIn(kLen),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(RecdPlayer, SoundOffsetsInWholeFrames)
{
    // The offset is the share of the whole frames, rounded up: 33 percent of 10 GSM frames is 3.3,
    // so 4 * 1625 bytes; half of 7 PCM frames is 3.5, so 4 * 320. Positions 98 and 100 and an
    // empty buffer give 0.
    struct
    {
        int pos;
        qsizetype len;
        int sdtype;
        qsizetype off;
    } cases[] = {
        {50, 1625 * 10, R::SDTYPE_GSM, 1625 * 5}, {33, 1625 * 10, R::SDTYPE_GSM, 1625 * 4},
        {50, 320 * 7, R::SDTYPE_PCM, 320 * 4},    {50, 38 * 10, R::SDTYPE_ILBC, 38 * 5},
        {51, 38 * 10, R::SDTYPE_ILBC, 38 * 6},    {98, 320 * 10, R::SDTYPE_PCM, 0},
        {100, 320 * 10, R::SDTYPE_PCM, 0},        {50, 0, R::SDTYPE_PCM, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTenroRecdPlayer::sound_Offset(c.pos, c.len, c.sdtype), c.off) << c.pos << " " << c.sdtype;
}

TEST(RecdPlayer, NothingHeldAfterAFailedLoad)
{
    TLogBoard b;
    TTenroRecdPlayer p(b);
    ASSERT_TRUE(p.load(unit({5}, 2)));
    TTenroRecdUnit empty;
    // The length 5 is needed because the text begins with zero bytes, at which a plain string
    // would end.
    empty.frames << QByteArray("\0\0\0\1x", 5);
    EXPECT_FALSE(p.load(empty));
    // Drops the entries of the first, good load, so that whatever is logged from here on comes
    // from calls after the failed one.
    b.log.clear();
    EXPECT_FALSE(p.tick());
    p.restart();
    p.jump_ToSecond(1);
    EXPECT_FALSE(p.seek_Position(50).playing);
    EXPECT_TRUE(b.log.isEmpty());
}

} // namespace recdplayer
