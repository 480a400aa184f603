// Chess record and FEN texts from anywhere: reading never crashes; a record that reads writes
// out to a text that reads back to the same record (once marks without text are gone); its moves, played on the rules board and
// taken back, leave the board as it was; a FEN that reads survives every legal move made and
// taken back.
#include "CKZICBoard.h"
#include "CKZICQiPu.h"

#include <cstdint>
#include <cstdlib>

namespace {

void takeAllBack(TKZICBoard &bd)
{
    QPoint a, b;
    KZIC_Stone rs, rd, mv, dd;
    KZIC_MOVPOS prev;
    while (bd.go_OneBackSt(a, b, rs, rd, prev, mv, dd)) { }
}

void playRecord(const TKZICQiPu &rec)
{
    TKZICBoard bd;
    if (rec.add_stones.isEmpty())
        bd.ini_StoneToBoard();
    else
        bd.ini_BoardByAddStones(&rec.add_stones);
    const QString start = bd.get_NowFenString(1);
    int32_t side = 1;
    for (const KZIC_MOVPOS &mv : rec.stone_id) {
        KZIC_Stone dead;
        const int32_t r = bd.go_Stone(mv.src_pos, mv.dst_pos, dead);
        if (r < 0 || r == KZIC_MV_KILLKING)
            break;
        if (r == KZIC_MV_PROMOTE) {
            const int32_t type = mv.pwn_chg == KZIC_PWCHG_ROOK     ? KZIC_ST_ROOK
                                 : mv.pwn_chg == KZIC_PWCHG_KNIGHT ? KZIC_ST_KNIGHT
                                 : mv.pwn_chg == KZIC_PWCHG_BISHOP ? KZIC_ST_BISHOP
                                                                   : KZIC_ST_QUEEN;
            bd.do_PawnChange(mv.dst_pos,
                             KZIC_Stone{type, mv.dst_pos, bd.the_borad[mv.dst_pos.x()][mv.dst_pos.y()].c_col});
        }
        side = CKZICLogicDef::get_OtherColor(side);
    }
    TKZICQiPu pgn;
    pgn.set_QiPuBaseInfo(&rec);
    pgn.PgnFile_DoCreate(bd.PgnStr_Fen, QStringLiteral(" w "), true, &bd.play_history.stone_movs_pgn,
                         bd.PgnStr_Fen_KCMV);
    (void)bd.is_BiHe(side);
    takeAllBack(bd);
    if (bd.get_NowFenString(1) != start)
        std::abort();
}

void walkFen(const QString &text)
{
    TKZICBoard bd;
    int32_t side = 0;
    if (!bd.ini_BoardByFen(text, side))
        return;
    const QString start = bd.get_NowFenString(side);
    QList<QPoint> *own = bd.get_OneColAllStone(side);
    for (const QPoint &sq : *own) {
        QList<QPoint> *targets = bd.CanMove_Stone(sq);
        if (!targets)
            continue;
        for (const QPoint &t : *targets) {
            KZIC_Stone dead;
            if (bd.go_Stone(sq, t, dead) < 0)
                std::abort(); // a listed target must be playable
            takeAllBack(bd);
            if (bd.get_NowFenString(side) != start)
                std::abort();
        }
        delete targets;
    }
    delete own;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    walkFen(text);
    TKZICQiPu rec;
    if (rec.loadFromString(text) != 1)
        return 0;
    // Marks without text are dropped on writing, so the text settles after one round.
    const QString once = rec.get_SaveQiPuString();
    TKZICQiPu again;
    if (again.loadFromString(once) != 1 || again.stone_id.size() != rec.stone_id.size()
        || again.add_stones.size() != rec.add_stones.size())
        std::abort();
    const QString twice = again.get_SaveQiPuString();
    TKZICQiPu third;
    if (third.loadFromString(twice) != 1 || third.get_SaveQiPuString() != twice)
        std::abort();
    playRecord(rec);
    return 0;
}
