// The study board: replay with the record's set-up and marks, trials with letter marks, counting
// with both countings' numbers, and the window messages counting clicks send.
#include "../../go/GoBoardRig.h"
#include "CTenroLookOnStudyMng.h"

#include <gtest/gtest.h>

namespace studymng {

QString record(int n, const QString &extra = QString())
{
    QString s = QStringLiteral("(;GM[1]FF[4]SZ[19]") + extra;
    for (int i = 0; i < n; ++i) {
        const int k = i / 2;
        s += QStringLiteral(";%1[%2%3]")
                 .arg(i % 2 == 0 ? 'B' : 'W')
                 .arg(QChar('a' + k % 19))
                 .arg(QChar('a' + (i % 2 == 0 ? 2 : 14) + 2 * (k / 19)));
    }
    return s + QLatin1Char(')');
}

struct StudyRig
{
    TGoBoardRig board{600, 600};
    TRecGoHost host;
    TTenroLookOnStudyMng m{&board.parent, board.res.get(), 19, &host};
    int stones() const
    {
        int n = 0;
        for (int x = 0; x < m.Go_Road; ++x)
            for (int y = 0; y < m.Go_Road; ++y)
                n += m.Logic_Board->get_StoneColor(x, y) > 0;
        return n;
    }
};

TEST(StudyMng, CountingNumbersAsATable)
{
    struct
    {
        float B, W, b, w;
        int n, h, s;
        QList<float> out;
    } cases[] = {
        // No handicap: 3.75 stones and 6.5 points back to white.
        {184.25f, 176.75f, 60, 50, 19, 0, 0, {0.0f, 3.5f, 184.25f, 176.75f, 60, 50}},
        {186.5f, 174.5f, 70, 60, 19, 0, 0, {2.25f, 3.5f, 186.5f, 174.5f, 70, 60}},
        // Handicap 3 with three set-up stones: 1.5 stones back, no komi in points.
        {190.0f, 171.0f, 80, 60, 19, 3, 3, {8.0f, 20.0f, 188.5f, 172.5f, 80, 60}},
        // Handicap without set-up stones: nothing given back.
        {181.0f, 180.0f, 60, 60, 19, 2, 0, {0.5f, 0.0f, 181.0f, 180.0f, 60, 60}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTenroLookOnStudyMng::calc_FromTotals(c.B, c.W, c.b, c.w, c.n, c.h, c.s), c.out) << c.B;
}

TEST(StudyMng, CountsARealPositionAndMarkingSendsItsMessages)
{
    StudyRig r;
    // 9 lines: a black wall on column 4, a white wall on column 5.
    QString s = QStringLiteral("(;GM[1]FF[4]SZ[9]");
    for (int y = 0; y < 9; ++y)
        s += QStringLiteral(";B[e%1];W[f%1]").arg(QChar('a' + y));
    r.m.ini_StonesInfo(s + QStringLiteral(";B[hh])"), true);
    r.m.set_ModeSingleCalc();
    EXPECT_EQ(r.m.Now_Mod, LKSTUDY_CALC);
    // The black stone inside white's area is dead: one click, message 2028 with -2.
    EXPECT_EQ(r.m.game_markDead(7, 7), 1);
    ASSERT_FALSE(r.host.msgs.isEmpty());
    EXPECT_EQ(r.host.msgs.last(), std::make_tuple(2028, -2, 7 * 65536 + 7 * 256 + 1));
    EXPECT_EQ(r.m.game_markDead(0, 0), -1); // an empty point
    const QList<float> v = r.m.game_calcResult();
    // B = 9 stones + 36 area; W = 9 stones + 26 empty points + 1 dead black.
    EXPECT_FLOAT_EQ(v[2], 45.0f);
    EXPECT_FLOAT_EQ(v[3], 36.0f);
    EXPECT_FLOAT_EQ(v[0], 45.0f - 40.5f - 3.75f);
    // A right click sends 2028 with the room number and 255.
    r.m.Room_ID = 77;
    if (r.m.game_markDBLive(1, 1) == 1) {
        EXPECT_EQ(r.host.msgs.last(), std::make_tuple(2028, 77, 1 * 65536 + 1 * 256 + 255));
    }
    r.m.set_ModeSingleCalcCanCel();
    EXPECT_EQ(r.m.Now_Mod, LKSTUDY_REPLAY);
}

TEST(StudyMng, ReplayEndsAndTheSetUpPosition)
{
    StudyRig r;
    r.m.ini_StonesInfo(record(100, QStringLiteral("AB[jj]LB[aa:A][bb:B]")), false);
    EXPECT_EQ(r.m.Now_Mod, LKSTUDY_REPLAY);
    EXPECT_EQ(r.stones(), 1); // the one set-up stone is kept
    for (int n : {100, 250}) {
        r.m.go_ToNum(n);
        EXPECT_EQ(r.m.St_Index, 100);
        EXPECT_TRUE(r.m.at_RecordEnd());
    }
    r.m.go_Pres();
    EXPECT_FALSE(r.m.at_RecordEnd());
    r.m.go_ToNum(0);
    EXPECT_EQ(r.m.St_Index, 0);
    EXPECT_EQ(r.stones(), 1);
    r.m.go_Next5();
    EXPECT_EQ(r.m.St_Index, 5);
}

TEST(StudyMng, TrialLettersEndWithTheNextStone)
{
    StudyRig r;
    r.m.ini_StonesInfo(record(7), true);
    r.m.set_ToStudyPlay();
    EXPECT_EQ(r.m.Now_Mod, LKSTUDY_TRIAL);
    EXPECT_FALSE(r.m.Is_BlackTurn); // move 7 was black
    r.m.set_MarkMode(24);
    EXPECT_TRUE(r.m.add_TrialMark(9, 9));
    EXPECT_TRUE(r.m.add_TrialMark(9, 10));
    EXPECT_TRUE(r.m.add_TrialStone(10, 10, STONE_WHITE, true));
    EXPECT_TRUE(r.m.St_Marks.isEmpty());
    EXPECT_FALSE(r.m.add_TrialMark(9, 9)); // until the letter tool is chosen again
    r.m.set_MarkMode(24);
    EXPECT_TRUE(r.m.add_TrialMark(9, 9));
    EXPECT_EQ(r.m.St_Marks.first().adchr, QLatin1Char('A'));
    const TKZHanvoSmcDgm d = r.m.get_NowScmDgm();
    EXPECT_TRUE(d.sdgm_qpinfo.contains(QStringLiteral("W[kk]")));
    EXPECT_FALSE(d.sdgm_admkinfo.isEmpty());
    r.m.set_ToStudyOnly();
    EXPECT_EQ(r.m.Now_Mod, LKSTUDY_REPLAY);
    EXPECT_EQ(r.stones(), 7);
}

} // namespace studymng
