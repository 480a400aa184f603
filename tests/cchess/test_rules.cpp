// Rule judgements: perpetual check, chases, repetition and the no-capture limit, first over
// written move histories, then along games played on the board.
#include "FakeLangDic.h"
#include "CCTestUtil.h"

#include <gtest/gtest.h>

using namespace cctest;

namespace {

// A move written as "tag[+][:id,id]": equal tags are equal moves, "+" a check, ids chased.
CSCCMovPs writtenMove(const QString &w)
{
    QString s = w;
    CSCCMovPs m;
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        for (const QString &id : s.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            m.atk_st << id.toInt();
        s.truncate(colon);
    }
    if (s.endsWith(QLatin1Char('+'))) {
        m.is_chk = true;
        s.chop(1);
    }
    const int t = s.toInt();
    m.src_pos = QPoint(t % 9, t / 9);
    m.dst_pos = QPoint(t % 9, t / 9 + 1);
    return m;
}

struct HistCase
{
    const char *what;
    const char *moves; // oldest first; the last is the move just made
    int32_t padding;   // neutral moves before them, all different
    int32_t lastChkOrEt;
    int32_t code;
    int32_t promptOf; // code whose prompt is expected, 0 for none
};

// Move tags 1-60 make the patterns.
const HistCase kHist[] = {
    {"seven moves are never judged", "1+ 2 1+ 2 1+ 2 1+", 0, 0, 0, 0},
    {"perpetual check, fourth check", "2 4 1+ 3 2+ 4 1+ 3 2+", 0, 0, 2000, 2000},
    {"perpetual check, third check", "5 4 7+ 3 2+ 4 1+ 3 2+", 0, 0, 0, 2000},
    {"check without the defender repeating", "5 4 1+ 6 2+ 4 1+ 3 2+", 0, 0, 0, 0},
    {"both sides check, mover's fifth", "1+ 2+ 3+ 4+ 5+ 6+ 7+ 8+ 9+", 0, 0, 1002, 1002},
    {"both sides check, mover's fourth", "1 2+ 3+ 4+ 5+ 6+ 7+ 8+ 9+", 0, 0, 0, 1002},
    {"perpetual check wins over repetition", "1+ 3 2+ 4 1+ 3 2+ 4 1+", 0, 0, 2000, 2000},
    {"chase with five moves", "1:205 20 2:205 21 3:205,201 22 4:205 23 5:206,205", 0, 0, 2002, 0},
    {"chase, other side with four", "20 1:105 21 2:105 22 3:105 23 4:105 24", 0, 0, 0, 2002},
    {"chase pairs need a common piece", "1:205 20 2:205,206 21 3:206 22 4:206 23 5:206", 0, 0, 0, 0},
    {"invalid ids never chase", "1:0 20 2:0 21 3:0 22 4:0 23 5:0", 0, 0, 0, 0},
    {"both chase, mover's fifth", "1:205 2:105 3:205 4:105 5:205 6:105 7:205 8:105 9:205", 0, 0, 1004, 1004},
    {"both chase, mover's fourth", "1 2:105 3:205 4:105 5:205 6:105 7:205 8:105 9:205", 0, 0, 0, 1004},
    {"both repeat", "1 3 2 4 1 3 2 4 1", 0, 0, 1000, 1000},
    {"both repeat, fifth move differs", "5 3 2 4 1 3 2 4 1", 0, 0, 0, 1000},
    {"one side repeats", "5 3 2 6 1 3 2 4 1", 0, 0, 0, 0},
    {"59 plies without check or capture", "1", 58, 0, 0, 1001},
    {"60 plies without check or capture", "1", 59, 0, 1001, 0},
    {"60 plies counted from a capture", "1", 59, 5, 0, 0},
    {"no-capture warning replaces an earlier prompt", "5 4 7+ 3 2+ 4 1+ 3 2+", 50, 0, 0, 1001},
    {"no-capture result after an earlier prompt", "5 4 7+ 3 2+ 4 1+ 3 2+", 51, 0, 1001, 2000},
};

struct Step
{
    const char *move;
    int32_t result;
    int32_t code;
    int32_t promptOf;
};

// Plays the steps from the position and checks each result, code and prompt.
void playSteps(const char *fen, const QList<Step> &steps, TKZCCBoard &bd)
{
    ASSERT_TRUE(loadFen(bd, QString::fromLatin1(fen)));
    int ply = 0;
    for (const Step &s : steps) {
        ++ply;
        const auto [src, dst] = movePoints(QString::fromLatin1(s.move));
        ASSERT_EQ(bd.go_Stone(src, dst), s.result) << "ply " << ply << " " << s.move;
        const CSCCMovPs &m = bd.play_history.stone_movs.last();
        EXPECT_EQ(m.mv_rule_sysjdg, s.code) << "ply " << ply;
        EXPECT_EQ(m.mv_rule_pmt, get_MvRulePmtString(s.promptOf)) << "ply " << ply;
        EXPECT_EQ(m.mv_rule_rst, get_MvRuleRstString(s.code)) << "ply " << ply;
    }
}

// Two horses walking round squares far from everything: no check, capture, chase or
// repetition of the kind the judgement looks at.
const char *const kHorseWalk = "4k4/9/9/9/8n/N8/9/9/9/3K2R2 w";
const char *const kWalk[] = {"a5b3", "i6h8", "b3c5", "h8g6", "c5b7", "g6h4", "b7a5", "h4i6"};

} // namespace

TEST(CCRules, JudgementOfWrittenHistories)
{
    FakeLangDic d;
    for (const HistCase &c : kHist) {
        TKZCCBoard bd;
        bd.ini_StoneToBoard();
        // Padding moves all differ from each other and from the written ones.
        for (int i = 0; i < c.padding; ++i)
            bd.play_history.stone_movs.append(CSCCMovPs(QPoint(i % 9, 9), QPoint(i / 9, 8)));
        for (const QString &w : QString::fromLatin1(c.moves).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            bd.play_history.stone_movs.append(writtenMove(w));
        bd.LastStp_ChkOrEt = c.lastChkOrEt;
        QString pmt = QStringLiteral("old"), rst = QStringLiteral("old");
        EXPECT_EQ(bd.get_MvRuleInfo(pmt, rst), c.code) << c.what;
        EXPECT_EQ(pmt, get_MvRulePmtString(c.promptOf)) << c.what;
        EXPECT_EQ(rst, get_MvRuleRstString(c.code)) << c.what;
    }
}

TEST(CCRules, MovePredicates)
{
    const CSCCMovPs a = writtenMove("1+:201"), a2 = writtenMove("1:0,201"), b = writtenMove("2+:202");
    EXPECT_TRUE(TKZCCBoard::is_MvEqual(&a, &a2));
    EXPECT_FALSE(TKZCCBoard::is_MvEqual(&a, &b));
    EXPECT_FALSE(TKZCCBoard::is_MvEqual(&a, nullptr));
    CSCCMovPs off;
    EXPECT_FALSE(TKZCCBoard::is_MvEqual(&off, &off)); // unset points are never equal
    EXPECT_FALSE(TKZCCBoard::is_PtEqual(QPoint(9, 0), QPoint(9, 0)));
    EXPECT_TRUE(TKZCCBoard::is_AttackSmStone(&a, &a2));
    EXPECT_FALSE(TKZCCBoard::is_AttackSmStone(&a, &b));

    const KZCCMovRefList loop{&a, &b, &a2, &b, &a};
    EXPECT_TRUE(TKZCCBoard::is_Loop_3(&loop));
    EXPECT_TRUE(TKZCCBoard::is_Loop_4(&loop, false));
    EXPECT_TRUE(TKZCCBoard::is_Loop_5(&loop, false));
    EXPECT_FALSE(TKZCCBoard::is_Loop_3(nullptr));
    const KZCCMovRefList shortList{&a, &b};
    EXPECT_FALSE(TKZCCBoard::is_Loop_3(&shortList));
    EXPECT_FALSE(TKZCCBoard::is_SingleStepChk_3(&loop)); // a2 is no check
    const KZCCMovRefList checks{&a, &b, &a, &b, &a};
    EXPECT_TRUE(TKZCCBoard::is_SingleStepChk_5(&checks, false));
    EXPECT_TRUE(TKZCCBoard::is_LoopThird(&loop, &checks));
    EXPECT_TRUE(TKZCCBoard::is_Loop_5(&loop, &checks, false));
    const KZCCMovRefList quiet{&a2, &a2, &a2};
    EXPECT_TRUE(TKZCCBoard::is_SingleStepChk_3(&checks, &quiet));
    EXPECT_FALSE(TKZCCBoard::is_SingleStepChk_3(&checks, &checks));
}

TEST(CCRules, PerpetualCheckOnTheBoard)
{
    FakeLangDic d;
    // After four moves of padding red checks with a chariot along rows 10 and 9 while the
    // black king steps between d10 and d9.
    TKZCCBoard bd;
    playSteps("3k5/9/9/2p6/R8/9/6P2/9/9/5K3 w",
              {{"g4g5", 1, 0, 0},
               {"c7c6", 1, 0, 0},
               {"g5g6", 1, 0, 0},
               {"c6c5", 1, 0, 0},
               {"g6g7", 1, 0, 0},
               {"c5c4", 1, 0, 0},
               {"g7g8", 1, 0, 0},
               {"c4c3", 1, 0, 0},
               {"a6a10", 3, 0, 0},
               {"d10d9", 1, 0, 0},
               {"a10a9", 3, 0, 0},
               {"d9d10", 1, 0, 0},
               {"a9a10", 3, 0, 0},
               {"d10d9", 1, 0, 0},
               {"a10a9", 3, 0, 2000},
               {"d9d10", 1, 0, 0},
               {"a9a10", 5, 2000, 2000}},
              bd);
    // The move stays played.
    EXPECT_EQ(bd.get_StoneAt(QPoint(0, 0)).c_type, KZCC_ST_CHE);
}

TEST(CCRules, RepetitionDrawOnTheBoard)
{
    FakeLangDic d;
    TKZCCBoard bd;
    playSteps("3k5/9/9/9/9/9/9/9/9/5K3 w",
              {{"f1f2", 1, 0, 0},
               {"d10d9", 1, 0, 0},
               {"f2f1", 1, 0, 0},
               {"d9d10", 1, 0, 0},
               {"f1f2", 1, 0, 0},
               {"d10d9", 1, 0, 0},
               {"f2f1", 1, 0, 0},
               {"d9d10", 1, 0, 1000},
               {"f1f2", 7, 1000, 1000}},
              bd);
}

TEST(CCRules, PerpetualChaseOnTheBoard)
{
    FakeLangDic d;
    // The chariot follows the horse between b10 and c8.
    TKZCCBoard bd;
    playSteps("1n2k4/9/9/9/9/R8/9/9/9/3K5 w",
              {{"a5b5", 1, 0, 0},
               {"b10c8", 1, 0, 0},
               {"b5c5", 1, 0, 0},
               {"c8b10", 1, 0, 0},
               {"c5b5", 1, 0, 0},
               {"b10c8", 1, 0, 0},
               {"b5c5", 1, 0, 0},
               {"c8b10", 1, 0, 2002},
               {"c5b5", 5, 2002, 0}},
              bd);
    const int32_t horse = bd.get_StoneAt(QPoint(1, 0)).c_id;
    EXPECT_EQ(bd.play_history.stone_movs.last().atk_st, QList<int32_t>{horse});
}

TEST(CCRules, NoCaptureLimitOnTheBoard)
{
    FakeLangDic d;
    TKZCCBoard bd;
    ASSERT_TRUE(loadFen(bd, kHorseWalk));
    // A check, taken back: the mark stays where the check set it, so the count runs one ply
    // behind the history from then on.
    ASSERT_EQ(bd.go_Stone(QPoint(6, 9), QPoint(6, 0)), 3);
    EXPECT_EQ(bd.LastStp_ChkOrEt, 1);
    ASSERT_TRUE(bd.go_OneBackSt());
    EXPECT_EQ(bd.LastStp_ChkOrEt, 1);
    for (int ply = 1; ply <= 61; ++ply) {
        const auto [s, t] = movePoints(QString::fromLatin1(kWalk[(ply - 1) % 8]));
        const int32_t r = bd.go_Stone(s, t);
        const CSCCMovPs &m = bd.play_history.stone_movs.last();
        if (ply < 60) {
            ASSERT_EQ(r, 1) << ply;
            ASSERT_TRUE(m.mv_rule_pmt.isEmpty()) << ply;
        } else if (ply == 60) {
            EXPECT_EQ(r, 1);
            EXPECT_EQ(m.mv_rule_sysjdg, 0);
            EXPECT_EQ(m.mv_rule_pmt, get_MvRulePmtString(1001));
            EXPECT_TRUE(m.mv_rule_pmt.contains("<CGR_ALRD_E>"));
        } else {
            EXPECT_EQ(r, 7);
            EXPECT_EQ(m.mv_rule_sysjdg, 1001);
            EXPECT_EQ(m.mv_rule_rst, get_MvRuleRstString(1001));
        }
    }
    // Taking the last move back and playing it again judges it again.
    ASSERT_TRUE(bd.go_OneBackSt());
    const auto [s, t] = movePoints(QString::fromLatin1(kWalk[60 % 8]));
    EXPECT_EQ(bd.go_Stone(s, t), 7);
}
