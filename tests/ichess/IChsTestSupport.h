#pragma once
#include "CKZICBoard.h"

#include <cstdint>
#include <utility>

// Counts the leaf positions of the legal move tree through the board's own operations: the
// legal targets of every piece, moves made with go_Stone and taken back with go_OneBackSt.
// Every listed target must be accepted by go_Stone; a refusal counts in refused.
inline uint64_t icPerft(TKZICBoard &bd, int32_t side, int depth, uint64_t &refused)
{
    if (depth == 0)
        return 1;
    const bool searching = std::exchange(bd.Is_SearchBack, true);
    uint64_t total = 0;
    QList<QPoint> *own = bd.get_OneColAllStone(side);
    const int32_t other = CKZICLogicDef::get_OtherColor(side);
    for (const QPoint &sq : *own) {
        QList<QPoint> *targets = bd.CanMove_Stone(sq);
        if (!targets)
            continue;
        const bool pawn = bd.the_borad[sq.x()][sq.y()].c_type == KZIC_ST_PAWN;
        for (const QPoint &t : *targets) {
            const bool promo = pawn && (t.y() == 0 || t.y() == 7);
            if (depth == 1) {
                total += promo ? 4 : 1;
                continue;
            }
            KZIC_Stone dead;
            const int32_t r = bd.go_Stone(sq, t, dead);
            if (r < 0 || r == KZIC_MV_KILLKING) {
                ++refused;
                continue;
            }
            if (r == KZIC_MV_PROMOTE) {
                for (int32_t type : {KZIC_ST_QUEEN, KZIC_ST_ROOK, KZIC_ST_KNIGHT, KZIC_ST_BISHOP}) {
                    bd.do_PawnChange(t, KZIC_Stone{type, t, side});
                    total += icPerft(bd, other, depth - 1, refused);
                }
            } else {
                total += icPerft(bd, other, depth - 1, refused);
            }
            QPoint a, b;
            KZIC_Stone rs, rd, mv, dd;
            KZIC_MOVPOS prev;
            bd.go_OneBackSt(a, b, rs, rd, prev, mv, dd);
        }
        delete targets;
    }
    delete own;
    bd.Is_SearchBack = searching;
    return total;
}

#include "CTenroContext.h"
#include "ILangDic.h"

#include <gtest/gtest.h>

// Every key reads as "<KEY>" so texts show which keys made them; the time captions keep their
// placeholders visible.
class IChsKeyDic : public ILangDic
{
public:
    QString get_String(const QString &key) const override
    {
        if (key == QLatin1String("CGR_ALRD_ICE") || key == QLatin1String("CGR_LPEQ_ICE"))
            return QLatin1Char('<') + key + QStringLiteral(":%1%>");
        if (key == QLatin1String("GAME_LMTMCAPS") || key == QLatin1String("GAME_LMTMCAP"))
            return QLatin1Char('<') + key + QStringLiteral(":%S1%>");
        if (key.startsWith(QLatin1String("USER_ICHSLV_K")))
            return QStringLiteral("%1%K");
        return QLatin1Char('<') + key + QLatin1Char('>');
    }
};

class IChsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = tenroCtx().LANG_DIC;
        tenroCtx().LANG_DIC = &dic;
    }
    void TearDown() override { tenroCtx().LANG_DIC = saved; }
    IChsKeyDic dic;
    ILangDic *saved = nullptr;
};

// "e4" -> (4, 4); anything malformed gives (-1, -1).
inline QPoint sq(const char *s)
{
    if (!s || s[0] < 'a' || s[0] > 'h' || s[1] < '1' || s[1] > '8')
        return QPoint(-1, -1);
    return QPoint(s[0] - 'a', 8 - (s[1] - '0'));
}

inline int32_t play(TKZICBoard &bd, const char *from, const char *to)
{
    KZIC_Stone dead;
    return bd.go_Stone(sq(from), sq(to), dead);
}

inline bool takeBack(TKZICBoard &bd)
{
    QPoint a, b;
    KZIC_Stone rs, rd, mv, dd;
    KZIC_MOVPOS prev;
    return bd.go_OneBackSt(a, b, rs, rd, prev, mv, dd);
}

inline QString lastText(const TKZICBoard &bd)
{
    return bd.play_history.stone_movs_pgn.isEmpty() ? QString() : bd.play_history.stone_movs_pgn.last()->pgn_dsc;
}

inline void setFen(TKZICBoard &bd, const char *fen)
{
    int32_t side = 0;
    QString err;
    ASSERT_TRUE(bd.ini_BoardByFen(QString::fromLatin1(fen), side, &err)) << err.toStdString();
}

#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
