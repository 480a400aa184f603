/*
 * Feeds malformed and extreme identifiers to the contest, game, pairing and player records that
 * decode them. Every entry of ODD_IDS passes through the same chain of calls, and most results are
 * discarded because returning normally is the point. The few checks state what must hold for
 * whatever text comes in. A second test covers numbers at the limits of int32_t.
 */
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXGameInfo.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {
// Identifiers come from the server; none of these may upset a decoder.
const char *const ODD_IDS[] = {
    "",
    "~",
    "~~~~",
    "~~~~~~~~~~",
    "2",
    "2~",
    "2~~~",
    "2~x~0~",
    "2~x~~3",
    "2~x~0~3~",
    "3~x~0~5~~~~~~",
    "3~x~0~21~d~-3~-70~5",
    "3~x~0~21~d~3~2147483647~5",
    "3~x~0~21~d~3~99999999999~5",
    "2~x~-1~5~1~d~t",
    "2~x~2147483647~5~1~d~t",
    "2~x~0~2147483647~1~d~t",
    "2~x~0~-2147483648~1",
    "1~x~0~1",
    "1~x~0~1~y~p",
    "3~x~0~61~u~d~t~~~",
    "3~x~0~121",
    " 3 ~x~ 0 ~ 5 ~7",
    "3~x~0~5~7~d~z~2~5~extra~parts~1~2~3",
    "２~x~０~５",
    "3~x~0~35~1~d~t~1~1~1",
    "3~x~0~103~z~~~~",
    "3~x~4~91~u~d~t~-1~-1",
};

TEST(IdentifierRobustness, DecodersTakeAnyText)
{
    CntEnv env;
    for (const char *raw : ODD_IDS) {
        // The table contains full-width digits, so the bytes have to be read as UTF-8.
        const QString id = QString::fromUtf8(raw);
        // Adds the identifier to a failure message; otherwise the loop would not tell which entry
        // failed.
        SCOPED_TRACE(raw);
        const QStringList parts = CKZQXContestOBJ::get_SeqIdParts(id);
        // A split is all or nothing: a text such as "~", with too few parts, must give an empty
        // list, so callers may read parts 0 to 3 once the list is not empty.
        EXPECT_TRUE(parts.isEmpty() || parts.size() > 3);
        QString letter, table;
        CKZQXContestOBJ::get_GmIdGroupLetter(id, letter, table);
        EXPECT_LE(letter.size(), 1);

        TKZQXContestInfo c;
        c.set_ContestSeqID(id);
        // The raw text is kept unchanged even when it cannot be decoded.
        EXPECT_EQ(c.qxcnt_seqid, id);
        TKZQXContestInfo copy(&c);
        EXPECT_EQ(copy.qxcnt_info, c.qxcnt_info);
        QVector<int32_t> ope;
        copy.get_CntInfoLst();
        copy.get_JSStageOpeString(ope);
        copy.get_CntStgOrRnd_ShowString(true);

        TKZQXGameInfo g;
        g.qxgm_cntseqid = id;
        g.set_gmSeqId(id);
        EXPECT_EQ(g.qxgm_seqid, id);
        g.get_GmCntInfo();
        g.get_GmCntInfo_FRmList();
        g.get_GmStdOff_OpeShowStr(false);
        TKZQXGameInfo::get_GmShowStr(id);
        const int32_t kind = TKZQXGameInfo::get_GmChsType(id);
        // Whatever the identifier holds, the kind must be a valid one, since an unknown kind falls
        // back to a default.
        EXPECT_TRUE(is_ChessType(kind));
        TKZQXGameInfo::get_GmCntType(id);

        TKZQXCntUsVsTableInfo v;
        v.usvt_gmid = id;
        v.get_GmInCtOdSeqNo();
        TKZQXCntUserJSClrPtInfo p;
        p.cntseq_id = id;
        p.set_cnttp();
        TKZQXContestInfo::get_JSALL_ShowInfo(id);
    }
}

TEST(IdentifierRobustness, ExtremeNumbers)
{
    CntEnv env;
    EXPECT_EQ(CKZQXContestOBJ::get_LevelLetter(2147483647), QString());
    // Written as a subtraction because 2147483648 does not fit in an int literal.
    EXPECT_EQ(CKZQXContestOBJ::get_LevelLetter(-2147483647 - 1), QString());
    EXPECT_EQ(CKZQXContestOBJ::get_CntTypeByLevel(-2147483647 - 1), -1);
    EXPECT_EQ(CKZQXContestOBJ::get_CntLevelColor(2147483647), CLR_DEFAULT);
    TKZQXGameInfo g;
    g.set_gmSeqId("3~x~0~21~d~3~-70~5");
    // Letters count from A for 1, so -70 has none. The number itself is readable, so the type is
    // still decoded.
    EXPECT_EQ(g.qxgm_gmgpsetinfo, QString());
    EXPECT_EQ(g.qxgm_cnttype, CNTTP_PSJS);
}
} // namespace
