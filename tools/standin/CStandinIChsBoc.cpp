// Chess virtual games and their broadcasts, on the shared relay (CStandinBocRelay.h): a move is
// from, to and promotion; every request is first read against the client's own message rows;
// moves count only while the game is played, and its start sets both clocks; the commentator may
// be named by nickname and starts at the game's last move; the operator's comments are kept.
#include "CStandinIChsBoc.h"
#include "CStandinBocRelay.h"
#include "CStandinServer.h"

namespace standinichess_detail {
// The chess family's reading of a request (CStandinIChess.cpp): its layout checked, noted.
void ichs_Request(TStandinReq &q);
} // namespace standinichess_detail

namespace standin_ichsboc {

bool mark_Fits(const QString &text, int, int)
{
    return !text.isEmpty();
}

void save(TStandinReq &q, int room, const TStandinBocGame &g)
{
    q.srv.note(QStringLiteral("chess: saved virtual game %1 with %2 moves").arg(room).arg(g.moves.size()));
}

const TStandinBocFamily kChess{.tag = "chess",
                               .base = 31100,
                               .roomKind = 2,
                               .firstRoom = 800,
                               .moveItems = 5,
                               .info = "IIIIS", // main time, time per move, byo-yomi seconds and count, other
                               .dgmId = "ID",
                               .read = &standinichess_detail::ichs_Request,
                               .comments = true,
                               .startClears = true,
                               .startClocks = true,
                               .movesInPlay = true,
                               .authByNick = true,
                               .bocAtEnd = true,
                               .entryOpOnly = true,
                               .checked = true,
                               .markFits = &mark_Fits,
                               .save = &save};

} // namespace standin_ichsboc

void reg_StandinIChsBoc(TStandinTable &t)
{
    standin_BocRegister(t, standin_ichsboc::kChess);
}
