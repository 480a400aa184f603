/*
 * Replays one recorded Go lesson action on a listener board. The work is done in two stages:
 * plan_Action() reads the message body into plain values and returns a function holding copies of
 * them, and only then is that function run on the board. The helpers report a bad body by
 * throwing, and do_ReplayGoAction() turns this into the result 0. It gives 1 when the board work
 * ran to its end.
 */
#include "CTenroRecdUtils.h"
#include "IRecdGoBoard.h"

#include "CTenroRecdDgm.h"

#include <exception>
#include <functional>

namespace {

// Body items give the colour first and then the point, while add_Stone() takes the point first;
// put_Stones() does the swap.
struct GoStone
{
    int col, x, y;
};

struct GoMark
{
    QChar mk;
    int x, y;
};

// Every item is checked before the board is touched, so a bad body changes nothing.
QList<GoStone> rd_Stones(const TTENRONETSERSequenceObject &seq)
{
    QList<GoStone> out;
    for (int i = 0; i < seq.count(); ++i) {
        const auto &it = seq.get_Seq(i);
        out.append({it.get_Int(0), it.get_Int(1), it.get_Int(2)});
    }
    return out;
}

// A mark is a single QChar, so "12" gives '1'. Empty text throws here, while the body is still
// being read, because at(0) needs at least one character.
QChar first_Char(const QString &txt)
{
    if (txt.isEmpty())
        throw std::invalid_argument("empty mark");
    return txt.at(0);
}

// Items hold the mark text, then x and y. One bad item gives up the whole list, and with it the
// action.
QList<GoMark> rd_Marks(const TTENRONETSERSequenceObject &seq)
{
    QList<GoMark> out;
    for (int i = 0; i < seq.count(); ++i) {
        const auto &it = seq.get_Seq(i);
        out.append({first_Char(it.get_Str(0)), it.get_Int(1), it.get_Int(2)});
    }
    return out;
}

void put_Stones(IRecdGoBoard &bd, const QList<GoStone> &lst)
{
    for (const GoStone &s : lst)
        bd.add_Stone(s.x, s.y, s.col);
}

void put_Marks(IRecdGoBoard &bd, const QList<GoMark> &lst)
{
    for (const GoMark &m : lst)
        bd.add_CNMark(m.x, m.y, m.mk);
}

void jump_To(IRecdGoBoard &bd, int stidx)
{
    // A negative index means set-up stones not shown: the board stays as loaded.
    if (stidx >= 0)
        bd.go_ToNum(stidx);
}

// Reads the body and returns the work to do on the board; throws when the body is malformed.
std::function<void(IRecdGoBoard &)> plan_Action(int code, const TTENRONETSERMessage &msg)
{
    switch (code) {
    // The size must come first: reset_BoardSize() clears the board and would wipe stones and marks
    // put on before it.
    case 100: {
        const auto &b = msg.get_BdSeq();
        const int sz = b.get_Int(0);
        auto st = rd_Stones(b.get_Seq(1));
        auto mk = rd_Marks(b.get_Seq(2));
        return [=](IRecdGoBoard &bd) {
            bd.reset_BoardSize(sz);
            put_Stones(bd, st);
            put_Marks(bd, mk);
        };
    }
    case 101: {
        const auto &b = msg.get_BdSeq();
        const QString sgf = b.get_Str(0);
        const int idx = b.get_Int(1);
        return [=](IRecdGoBoard &bd) {
            bd.load_SGFString(sgf);
            jump_To(bd, idx);
        };
    }
    // The record is loaded and moved to its step before the switch to study play; the stones and
    // marks follow, so they are added on top of that position.
    case 102: {
        const auto &b = msg.get_BdSeq();
        const QString sgf = b.get_Str(0);
        const int idx = b.get_Int(1);
        auto st = rd_Stones(b.get_Seq(2));
        auto mk = rd_Marks(b.get_Seq(3));
        return [=](IRecdGoBoard &bd) {
            bd.load_SGFString(sgf);
            jump_To(bd, idx);
            bd.set_ToStudyPlay();
            put_Stones(bd, st);
            put_Marks(bd, mk);
        };
    }
    // Like 100, with a second set of stones and marks that goes on after the switch to study play.
    // The body order is stones, study stones, marks, study marks, which is not the order in which
    // they are put on the board.
    case 118: {
        const auto &b = msg.get_BdSeq();
        const int sz = b.get_Int(0);
        auto st = rd_Stones(b.get_Seq(1));
        auto stdyst = rd_Stones(b.get_Seq(2));
        auto mk = rd_Marks(b.get_Seq(3));
        auto stdymk = rd_Marks(b.get_Seq(4));
        return [=](IRecdGoBoard &bd) {
            bd.reset_BoardSize(sz);
            put_Stones(bd, st);
            put_Marks(bd, mk);
            bd.set_ToStudyPlay();
            put_Stones(bd, stdyst);
            put_Marks(bd, stdymk);
        };
    }
    // A single stone carries x, y and colour in this order, unlike the list items, where the
    // colour is first.
    case 103: {
        const auto &b = msg.get_BdSeq();
        const int x = b.get_Int(0), y = b.get_Int(1), c = b.get_Int(2);
        return [=](IRecdGoBoard &bd) { bd.add_Stone(x, y, c); };
    }
    case 104: {
        const auto &b = msg.get_BdSeq();
        const int x = b.get_Int(0), y = b.get_Int(1);
        const QChar mk = first_Char(b.get_Str(2));
        return [=](IRecdGoBoard &bd) { bd.add_CNMark(x, y, mk); };
    }
    case 105: return [](IRecdGoBoard &bd) { bd.clear_Marks(); };
    case 106: return [](IRecdGoBoard &bd) { bd.go_Pres(); };
    case 107: return [](IRecdGoBoard &bd) { bd.go_Pres5(); };
    case 108: return [](IRecdGoBoard &bd) { bd.go_Start(); };
    case 109: return [](IRecdGoBoard &bd) { bd.go_Next(); };
    case 110: return [](IRecdGoBoard &bd) { bd.go_Next5(); };
    case 111: {
        const int idx = msg.get_Bd().to_Int();
        return [=](IRecdGoBoard &bd) { jump_To(bd, idx); };
    }
    case 112: {
        const int sz = msg.get_Bd().to_Int();
        return [=](IRecdGoBoard &bd) { bd.reset_BoardSize(sz); };
    }
    case 113: {
        const QString sgf = msg.get_Bd().to_Str();
        return [=](IRecdGoBoard &bd) { bd.load_SGFString(sgf); };
    }
    case 114: return [](IRecdGoBoard &bd) { bd.set_ToStudyPlay(); };
    case 115: return [](IRecdGoBoard &bd) { bd.set_ToStudyOnly(); };
    case 116: return [](IRecdGoBoard &bd) { bd.clear_RMBoard(); };
    case 117: {
        const QString txt = msg.get_Bd().to_Str();
        return [=](IRecdGoBoard &bd) { bd.show_Text(txt); };
    }
    case 121: {
        const TKZHanvoSmcDgm dgm = recd_ReadSmcDgm(msg.get_BdSeq());
        return [=](IRecdGoBoard &bd) { bd.add_SmcDgm(dgm); };
    }
    // An unknown code gives an empty function. The caller must test for it, since calling an empty
    // std::function throws.
    default: return {};
    }
}

} // namespace

int TTenroRecdUtils::do_ReplayGoAction(IRecdGoBoard &board, const TTENRONETSERMessage &msg)
{
    if (msg.MSG_STATUS != TTENRONETSERMessage::MSG_ST_PARSED)
        return 0;
    std::function<void(IRecdGoBoard &)> work;
    try {
        work = plan_Action(msg.get_Head_Operation(), msg);
    } catch (const std::exception &) {
        return 0; // a body of another shape: the action is skipped
    }
    if (!work)
        return 0;
    // A throw here also gives 0, but the steps done before it stay on the board. Only a failure
    // while reading the body leaves the board untouched.
    try {
        work(board);
    } catch (const std::exception &) {
        return 0;
    }
    return 1;
}
