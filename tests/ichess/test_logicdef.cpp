/*
 * Pins down the small helpers beneath the chess board with literal inputs: square and piece texts,
 * mirroring, colour and result lookups, draw notes, move records and rule defaults. Points are (x,
 * y), x running from the a-file and y down from rank 8, so y = 0 is Black's back rank. Input out
 * of range is expected to give an empty text, a fixed value or false.
 */
#include "CKZIChsGameRuleInfo.h"
#include "IChsTestSupport.h"

namespace {

using IChsLogicDef = IChsTest;

TEST_F(IChsLogicDef, SquareAndPieceTexts)
{
    EXPECT_EQ(KZIC_PGNMOV::trs_QxCodToPgn(QPoint(0, 0)), "a8");
    EXPECT_EQ(KZIC_PGNMOV::trs_QxCodToPgn(QPoint(7, 7)), "h1");
    // x 4 is the e-file and the rank is 8 - y, so y 6 gives 2.
    EXPECT_EQ(KZIC_PGNMOV::trs_QxCodToPgn(QPoint(4, 6)), "e2");
    EXPECT_EQ(KZIC_PGNMOV::trs_QxCodToPgn_X(8), "");
    EXPECT_EQ(KZIC_PGNMOV::trs_QxCodToPgn_Y(-1), "");
    EXPECT_EQ(KZIC_PGNMOV::trs_StType_QxToPgn(KZIC_ST_KNIGHT), "N");
    // A pawn has no letter in move text, yet a FEN board needs one, hence the P expected below.
    EXPECT_EQ(KZIC_PGNMOV::trs_StType_QxToPgn(KZIC_ST_PAWN), "");
    EXPECT_EQ(KZIC_PGNMOV::trs_QXIcStToPgn_Fen(KZIC_Stone{KZIC_ST_QUEEN, {}, KZIC_COL_BLACK}), "q");
    EXPECT_EQ(KZIC_PGNMOV::trs_QXIcStToPgn_Fen(KZIC_Stone{KZIC_ST_PAWN, {}, KZIC_COL_WHITE}), "P");
    EXPECT_EQ(KZIC_PGNMOV::trs_QXIcStToPgn_Fen(KZIC_Stone{7, {}, KZIC_COL_WHITE}), "");
    EXPECT_EQ(KZIC_PGNMOV::trs_QXIcStToPgn_Fen(KZIC_Stone{KZIC_ST_KING, {}, 0}), "");
}

TEST_F(IChsLogicDef, UnitRoutines)
{
    // On the board each axis becomes 7 minus itself; column 8 is outside and yields (0, 0), not
    // the mirrored (-1, 7).
    EXPECT_EQ(CKZICLogicDef::get_FlipPosXY(8, 0), QPoint(0, 0));
    EXPECT_EQ(CKZICLogicDef::get_FlipPosXY(0, 7), QPoint(7, 0));
    EXPECT_EQ(CKZICLogicDef::get_FlipPos(QPoint(2, 5)), QPoint(5, 2));
    EXPECT_EQ(CKZICLogicDef::get_OtherColor(1), 2);
    EXPECT_EQ(CKZICLogicDef::get_OtherColor(2), 1);
    EXPECT_EQ(CKZICLogicDef::get_OtherColor(0), -1);
    EXPECT_EQ(CKZICLogicDef::get_PgnResultStr(1), "1-0");
    EXPECT_EQ(CKZICLogicDef::get_PgnResultStr(2), "0-1");
    EXPECT_EQ(CKZICLogicDef::get_PgnResultStr(3), "1/2-1/2");
    EXPECT_EQ(CKZICLogicDef::get_PgnResultStr(0), "*");
    EXPECT_EQ(CKZICLogicDef::get_PgnResultStr(-1), "*");
    EXPECT_FALSE(CKZICLogicDef::is_ValidStone(KZIC_Stone{6, QPoint(3, 8), 1}));
    EXPECT_TRUE(CKZICLogicDef::is_ValidStone(KZIC_Stone{6, QPoint(3, 7), 1}));
    EXPECT_FALSE(CKZICLogicDef::is_ValidStone(KZIC_Stone{}));
}

TEST_F(IChsLogicDef, DrawRuleTexts)
{
    EXPECT_EQ(CKZICLogicDef::get_SRuleNoteStr(100), "");
    EXPECT_EQ(CKZICLogicDef::get_SRuleNoteStr(103), "");
    EXPECT_EQ(CKZICLogicDef::get_SRuleNoteStr(50), "");
    // 101 and 102 wrap the reasons that 1001 and 1002 give bare.
    EXPECT_EQ(CKZICLogicDef::get_SRuleNoteStr(101), "<CGR_NOTE_E> ( <CGR_NOTE_CAP> : <CGR_ALRD_ICE:50> )");
    EXPECT_EQ(CKZICLogicDef::get_SRuleNoteStr(102), "<CGR_NOTE_E> ( <CGR_NOTE_CAP> : <CGR_LPEQ_ICE:3> )");
    EXPECT_EQ(CKZICLogicDef::get_SRuleNoteStr(1001), "<CGR_ALRD_ICE:50>");
    EXPECT_EQ(CKZICLogicDef::get_SRuleNoteStr(1002), "<CGR_LPEQ_ICE:3>");
    EXPECT_EQ(CKZICLogicDef::get_SRuleNoteStr(1003), "<CGR_SKDM_ICE>");
    EXPECT_EQ(CKZICLogicDef::get_SRuleNoteStr(1004), "<CGR_SKMX_ICE>");
    EXPECT_EQ(CKZICLogicDef::get_SRuleNoteStr(1005), "");
}

TEST_F(IChsLogicDef, MoveRecordsAndRule)
{
    // The extra constructor arguments differ but both squares agree, which is enough for equality.
    TKZICMvRcd a(QPoint(1, 2), QPoint(3, 4)), b(QPoint(1, 2), 10, true, true, QPoint(3, 4));
    EXPECT_TRUE(a.is_EqualPos(&b));
    EXPECT_FALSE(a.is_EqualPos(nullptr));
    EXPECT_EQ(TKZICMvRcd().src_pos, QPoint(-1, -1));

    TKZIChsGameRuleInfo r;
    r.time_base = 600;
    r.game_type = 2;
    r.regt_count = 3;
    // The defaults replace type and count but keep the time already set.
    TKZIChsGameRuleInfo::set_Default_GMRule(&r);
    EXPECT_EQ(r.game_type, 10);
    EXPECT_EQ(r.regt_count, 0);
    EXPECT_EQ(r.time_base, 600);
    TKZIChsGameRuleInfo::set_Default_GMRule(nullptr);
    TKZIChsGameRuleInfo c;
    c.set_Rule(&r);
    EXPECT_EQ(c.time_base, 600);
}

} // namespace
