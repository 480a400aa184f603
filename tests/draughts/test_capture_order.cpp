// The order of the listed captures is what the rooms show (the first route, routes one by one):
// it must not depend on how the board finds them. A piece that believes it stands elsewhere
// makes the board scan its squares instead of using its masks; both give the same lists.
#include "DraughtsTestUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each capture as "source xtaken /stops @landing choices", in square numbers.
std::string captures(const TKZPDBoard &b)
{
    QStringList out;
    auto nums = [](const QList<QPoint> &l) {
        QStringList s;
        for (const QPoint &p : l)
            s << QString::number(numOf(p));
        return s.join(QLatin1Char(','));
    };
    for (const TPDMvPsMk &m : b.now_eatmvlst)
        out << QStringLiteral("%1 x%2 /%3 @%4;")
                   .arg(QString::number(numOf(m.srcpos)), nums(m.eatpslst), nums(m.mvpslst), nums(m.kgmv_nm));
    return out.join(QLatin1Char(' ')).toStdString();
}

std::string legalMoves(const TKZPDBoard &b)
{
    QStringList out;
    for (const TKZPDBoard::TPDLegalMove &m : b.get_NowLegalMoves())
        out << QStringLiteral("%1-%2:%3").arg(numOf(m.src)).arg(numOf(m.dst)).arg(m.eat_idx);
    return out.join(QLatin1Char(' ')).toStdString();
}

struct OrderCase
{
    const char *fen;
    const char *want;
};

// Several pieces able to take, routes that fork and meet again, kings with landing choices.
const OrderCase kCases[] = {
    {"B:W8,K14,K15,K19,43,7,49,K30,33,K24:BK11,K36,K44",
     "11 x33,30,14,8,7 /39,25,3,12,1 @1; 44 x33,8,14,24,7 /17,3,20,29,1 @1; 44 x33,8,14,30,7 /17,3,25,34,1 @1; "
     "44 x33,8,14,30,43 /17,3,25,34,48 @48;"},
    {"W:WK4,K16,K44,8,48,K34,24:BK50,K9,K35,31,7,37,33",
     "4 x9,31 /13,36 @36; 44 x33,37 /28,41 @41,46; 4 x9,7 /18,1 @1; 4 x9,33 /22,39 @39; 44 x33,31 /22,36 @36; "
     "44 x33,7 /11,2 @;"},
    {"W:W31,48,7,6,50,K3,K23:B39,K17,14,K10,15,1,21,29",
     "3 x14,29,17 /20,33,11 @11; 23 x29,39,21 /34,43,16 @16; 3 x14,29,39 /20,33,44 @44; 3 x14,29,21 /20,38,16 @16; "
     "3 x14,39,21 /25,43,16 @16;"},
    {"B:W17,50,28,K9,6,19,35,34:BK48,42,32,33,K2",
     "32 x28,19,9 /23,14,3 @; 48 x34,19,9 /30,13,4 @4; 48 x34,19,17 /30,8,21 @21,26; 48 x34,9,17 /25,3,21 @21,26;"},
    {"B:WK19,K50,40,36,K15,K22,10,39,16,8,K9:BK48,K35",
     "48 x39,9,8,22,19,10 /25,3,17,28,14,5 @; 35 x40,39,22,8,9,10 /44,33,17,3,14,5 @; "
     "35 x40,39,22,8,9,19 /44,33,17,3,14,23 @23,28,32,37,41,46; 35 x40,39,19,9,8,22 /44,28,14,3,17,28 @28,33;"},
    {"W:WK45,K22,K35,10,K5,K21,K44,18,16:B12,K4,K3,K49,40,K27,15,K39,9,K43,41",
     "21 x27,41 /32,46 @; 22 x27,41 /36,47 @47; 44 x39,41 /28,46 @; 45 x40,41 /23,46 @;"},
};

TEST(DraughtsCaptureOrder, RoutesAreListedInTheirFixedOrderByMasksAndByScan)
{
    for (const OrderCase &c : kCases) {
        SCOPED_TRACE(c.fen);
        TKZPDBoard b;
        setupFen(b, QString::fromLatin1(c.fen));
        EXPECT_EQ(captures(b), std::string(c.want));
        const std::string moves = legalMoves(b);

        // A piece of the side not to move told a wrong square: it still only stands in the way.
        const int32_t other = CKZPDLogicDef::get_OppColor(b.now_col);
        const QList<TPDStone *> &others = other == PDCOL_WT ? b.nowstlist_wt : b.nowstlist_bk;
        ASSERT_FALSE(others.isEmpty());
        TPDStone *odd = others.first();
        const QPoint home = odd->st_pt;
        odd->st_pt = QPoint(home.x() == 0 ? 9 : 0, home.y());
        b.parse_StMov(b.now_col);
        EXPECT_EQ(captures(b), std::string(c.want));
        EXPECT_EQ(legalMoves(b), moves);

        // Put right again, and a capture played and taken back: the same lists.
        odd->st_pt = home;
        b.parse_StMov(b.now_col);
        EXPECT_EQ(captures(b), std::string(c.want));
        ASSERT_NE(playLegal(b, b.get_NowLegalMoves().last()), PDMV_NO);
        takeBack(b);
        EXPECT_EQ(captures(b), std::string(c.want));
        EXPECT_EQ(legalMoves(b), moves);
    }
}

} // namespace

namespace {

// Lists handed out are the caller's: what the caller changes in them never comes back in a later
// generation, and a later generation never changes them.
TEST(DraughtsCaptureOrder, ListsHandedOutAndListsKeptStayApart)
{
    const QString fen = QString::fromLatin1(kCases[1].fen);
    const std::string want = kCases[1].want;
    TKZPDBoard b;
    setupFen(b, fen);
    const QList<TKZPDBoard::TPDLegalMove> held = b.get_NowLegalMoves();
    const std::string heldText = legalMoves(b);

    // The caller writes into a listed path: its text, an extra stop.
    b.now_eatmvlst[0].mvpslst.append(sq(1));
    b.now_eatmvlst[0].get_RoadPdnDsc(false);
    b.parse_StMov(b.now_col);
    EXPECT_EQ(captures(b), want);
    EXPECT_TRUE(b.now_eatmvlst.at(0).mv_rd_pdndsc.isEmpty());

    // A piece far from the fight changes the position, the captures stay: found again, equal to
    // a board that never saw the written path.
    b.now_eatmvlst[1].eatpslst.clear();
    TPDStone *far = b.stone_At(sq(6));
    ASSERT_FALSE(far->is_RealStone());
    far->set_StVal(PDSTTP_BN, PDCOL_WT, sq(6).x(), sq(6).y(), 6);
    b.parse_StMov(b.now_col);
    TKZPDBoard fresh;
    setupFen(fresh, QString(fen).replace(QStringLiteral("24:B"), QStringLiteral("24,6:B")));
    EXPECT_EQ(captures(b), captures(fresh));
    EXPECT_EQ(legalMoves(b), legalMoves(fresh));

    // Moves played and taken back at the same history length leave the held list alone.
    for (const TKZPDBoard::TPDLegalMove &m : b.get_NowLegalMoves()) {
        ASSERT_NE(playLegal(b, m), PDMV_NO);
        takeBack(b);
    }
    far->clr_St();
    b.parse_StMov(b.now_col);
    QStringList again;
    for (const TKZPDBoard::TPDLegalMove &m : held)
        again << QStringLiteral("%1-%2:%3").arg(numOf(m.src)).arg(numOf(m.dst)).arg(m.eat_idx);
    EXPECT_EQ(again.join(QLatin1Char(' ')).toStdString(), heldText);
    EXPECT_EQ(legalMoves(b), heldText);
}

} // namespace
