/*
 * Replays one recorded action of a Chinese-chess or chess lesson on a lecture board. The operation
 * code is reduced to an action number from 0 to 19 that both games share. plan_Action() then reads
 * the body into values and returns the board work as a function, which runs only after the reading
 * succeeded, so a malformed body changes nothing. The games differ in their code base, in the
 * promotion value of a move and in the game type put into diagrams.
 */
#include "CTenroRecdUtils.h"
#include "IRecdXQBoard.h"

#include "CTenroRecdDgm.h"

#include <exception>
#include <functional>
#include <stdexcept>

namespace {

using Work = std::function<void(IRecdXQBoard &)>;

// The text is kept whole, so "12" stays "12". Only an empty one is refused, by a throw that makes
// the action give 0.
QString mark_Text(const QString &txt)
{
    if (txt.isEmpty())
        throw std::invalid_argument("empty mark");
    return txt;
}

TRecdMark rd_Mark(const TTENRONETSERSequenceObject &it)
{
    return {mark_Text(it.get_Str(0)), it.get_Int(1), it.get_Int(2)};
}

// Chess moves carry a fifth value, the promotion. For Chinese chess it is not read at all, so four
// values are enough there, and the move gets 0 in its place.
TRecdMove rd_Move(const TTENRONETSERSequenceObject &it, bool promo)
{
    return {it.get_Int(0), it.get_Int(1), it.get_Int(2), it.get_Int(3), promo ? it.get_Int(4) : 0};
}

QList<TRecdPiece> rd_Pieces(const TTENRONETSERSequenceObject &seq)
{
    QList<TRecdPiece> out;
    for (int i = 0; i < seq.count(); ++i) {
        const auto &it = seq.get_Seq(i);
        out.append({it.get_Int(0), it.get_Int(1), it.get_Int(2), it.get_Int(3)});
    }
    return out;
}

QList<TRecdMark> rd_XQMarks(const TTENRONETSERSequenceObject &seq)
{
    QList<TRecdMark> out;
    for (int i = 0; i < seq.count(); ++i)
        out.append(rd_Mark(seq.get_Seq(i)));
    return out;
}

QList<TRecdMove> rd_Moves(const TTENRONETSERSequenceObject &seq, bool promo)
{
    QList<TRecdMove> out;
    for (int i = 0; i < seq.count(); ++i)
        out.append(rd_Move(seq.get_Seq(i), promo));
    return out;
}

// Reads the body of action act (0-19) and returns the board work; throws on a malformed body.
Work plan_Action(int act, bool promo, int chstype, const TTENRONETSERMessage &msg)
{
    switch (act) {
    // The whole room state in one body: items 0 to 2 are mode, record text and step index, items 3
    // to 7 the lists of pieces, marks, moves, study moves and study marks. All are read before the
    // board sees any of them.
    case 0: {
        const auto &b = msg.get_BdSeq();
        const int mode = b.get_Int(0);
        const QString qp = b.get_Str(1);
        const int idx = b.get_Int(2);
        auto pcs = rd_Pieces(b.get_Seq(3));
        auto mks = rd_XQMarks(b.get_Seq(4));
        auto play = rd_Moves(b.get_Seq(5), promo);
        auto stdy = rd_Moves(b.get_Seq(6), promo);
        auto stdymk = rd_XQMarks(b.get_Seq(7));
        return [=](IRecdXQBoard &bd) { bd.ini_RoomState(mode, qp, idx, pcs, mks, play, stdy, stdymk); };
    }
    case 1: return [](IRecdXQBoard &bd) { bd.clear_Board(); };
    case 2: return [](IRecdXQBoard &bd) { bd.set_ToEditBoard(); };
    case 3: {
        const auto &b = msg.get_BdSeq();
        const TRecdPiece p{b.get_Int(0), b.get_Int(1), b.get_Int(2), b.get_Int(3)};
        return [=](IRecdXQBoard &bd) { bd.add_Piece(p.posx, p.posy, p.stcol, p.sttype); };
    }
    case 4: {
        const TRecdMark m = rd_Mark(msg.get_BdSeq());
        return [=](IRecdXQBoard &bd) { bd.add_Mark(m.admk, m.posx, m.posy); };
    }
    case 5: return [](IRecdXQBoard &bd) { bd.play_FromSetup(); };
    case 6: return [](IRecdXQBoard &bd) { bd.play_FromStart(); };
    case 7: {
        const QString qp = msg.get_Bd().to_Str();
        return [=](IRecdXQBoard &bd) { bd.load_Record(qp); };
    }
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13: {
        (void)msg.get_Bd().to_Int(); // the teacher's step index; stepping is relative
        // Indexed by act - 8, so the order must match the codes: 8 is go_Next(), 10 is go_End(),
        // 13 is go_Start(). A new step code needs an entry here as well as a case label.
        static const std::function<void(IRecdXQBoard &)> steps[] = {
            [](IRecdXQBoard &bd) { bd.go_Next(); },  [](IRecdXQBoard &bd) { bd.go_Next5(); },
            [](IRecdXQBoard &bd) { bd.go_End(); },   [](IRecdXQBoard &bd) { bd.go_Back(); },
            [](IRecdXQBoard &bd) { bd.go_Back5(); }, [](IRecdXQBoard &bd) { bd.go_Start(); },
        };
        return steps[act - 8];
    }
    case 14: {
        const TRecdMove mv = rd_Move(msg.get_BdSeq(), promo);
        return [=](IRecdXQBoard &bd) { bd.play_Move(mv); };
    }
    case 15: return [](IRecdXQBoard &bd) { bd.clear_Marks(); };
    case 16: return [](IRecdXQBoard &bd) { bd.begin_Trial(); };
    case 17: return [](IRecdXQBoard &bd) { bd.end_Trial(); };
    case 18: {
        const QString txt = msg.get_Bd().to_Str();
        return [=](IRecdXQBoard &bd) { bd.show_Text(txt); };
    }
    case 19: {
        // The game type is set from the recording's kind, over whatever the reader left there.
        TKZHanvoSmcDgm dgm = recd_ReadSmcDgm(msg.get_BdSeq());
        dgm.sdgm_chstype = chstype;
        return [=](IRecdXQBoard &bd) { bd.add_SmcDgm(dgm); };
    }
    default: return {};
    }
}

} // namespace

int TTenroRecdUtils::do_ReplayXQAction(IRecdXQBoard &board, int chetype, const TTENRONETSERMessage &msg)
{
    if (msg.MSG_STATUS != TTENRONETSERMessage::MSG_ST_PARSED || (chetype != RECD_CCHESS && chetype != RECD_ICHESS))
        return 0;
    // Chinese chess uses codes 1000 to 1019, chess 2000 to 2019. Code 2014 in a chess recording
    // gives act 14, a move; in a Chinese-chess one it lies above 1019 and is skipped.
    const int base = chetype == RECD_CCHESS ? 1000 : 2000;
    const int code = msg.get_Head_Operation();
    if (code < base || code > base + 19)
        return 0;
    const int act = code - base;
    Work work;
    try {
        // Unit kinds 2 and 3 are the game kinds 1 and 2 of the diagram records.
        work = plan_Action(act, chetype == RECD_ICHESS, chetype - 1, msg);
    } catch (const std::exception &) {
        return 0;
    }
    if (!work)
        return 0;
    try {
        work(board);
    } catch (const std::exception &) {
        return 0;
    }
    return 1;
}
