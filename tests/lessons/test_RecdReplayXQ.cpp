/*
 * Replays the frames of the two chess games onto a logging board and compares the calls with
 * expected text. Each row names the kind of unit, 2 for CC and 3 for IC, and do_ReplayXQAction
 * must apply a frame only when its code belongs to that kind and its body has the right shape. The
 * board turns each call, with its values, into one log entry, using mv() for moves. Rows with no
 * expected calls must return 0 and leave the board untouched; their odd bodies come mostly from
 * raw().
 */
#include "CRecdTestUtils.h"
#include "CTenroRecdUtils.h"
#include "IRecdXQBoard.h"

#include "CKZHanvoSmcDgm.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace recdtest;
using R = TTenroRecdUtils;

namespace {

// The promotion value is written even when it is 0, so a CC move, whose frame has only four
// values, shows as "=0" and a stray value would be seen.
QString mv(const TRecdMove &m)
{
    return QStringLiteral("%1,%2-%3,%4=%5").arg(m.srcx).arg(m.srcy).arg(m.dstx).arg(m.dsty).arg(m.bgchg);
}

class TLogXQBoard : public IRecdXQBoard
{
public:
    QStringList log;
    // Puts the whole state into one entry, as the replay hands it over in a single call and not as
    // the series of calls used for Go.
    void ini_RoomState(int mode, const QString &qp, int idx, const QList<TRecdPiece> &pcs, const QList<TRecdMark> &mks,
                       const QList<TRecdMove> &play, const QList<TRecdMove> &stdy,
                       const QList<TRecdMark> &stdymk) override
    {
        QStringList p;
        for (const auto &x : pcs)
            p << QStringLiteral("%1,%2,%3,%4").arg(x.posx).arg(x.posy).arg(x.stcol).arg(x.sttype);
        QStringList m;
        // Both mark lists are run together, main marks first. An empty list leaves empty brackets,
        // so the entry keeps its shape.
        for (const auto &x : mks + stdymk)
            m << QStringLiteral("%1@%2,%3").arg(x.admk).arg(x.posx).arg(x.posy);
        QStringList v;
        // Moves of the game and of the trial share one list as well; the two sizes at the end of
        // the entry tell where one stops and the other starts.
        for (const auto &x : play + stdy)
            v << mv(x);
        // The call with three texts fills the bracketed places %4 to %6, and the sizes then fill
        // %7 and %8. For one game move and one trial move the entry ends in "1/1".
        log << QStringLiteral("ini %1 %2 %3 [%4] [%5] [%6] %7/%8")
                   .arg(mode)
                   .arg(qp)
                   .arg(idx)
                   .arg(p.join(';'), m.join(';'), v.join(';'))
                   .arg(play.size())
                   .arg(stdy.size());
    }
    void clear_Board() override { log << "clear"; }
    void set_ToEditBoard() override { log << "edit"; }
    void add_Piece(int x, int y, int c, int t) override
    {
        log << QStringLiteral("piece %1,%2,%3,%4").arg(x).arg(y).arg(c).arg(t);
    }
    void add_Mark(const QString &m, int x, int y) override
    {
        log << QStringLiteral("mark %1@%2,%3").arg(m).arg(x).arg(y);
    }
    void play_FromSetup() override { log << "playsetup"; }
    void play_FromStart() override { log << "playstart"; }
    void load_Record(const QString &q) override { log << "load " + q; }
    void go_Next() override { log << "next"; }
    void go_Next5() override { log << "next5"; }
    void go_End() override { log << "end"; }
    void go_Back() override { log << "back"; }
    void go_Back5() override { log << "back5"; }
    void go_Start() override { log << "start"; }
    void play_Move(const TRecdMove &m) override { log << "move " + mv(m); }
    void clear_Marks() override { log << "clearmarks"; }
    void begin_Trial() override { log << "trial"; }
    void end_Trial() override { log << "endtrial"; }
    void show_Text(const QString &t) override { log << "text " + t; }
    void add_SmcDgm(const TKZHanvoSmcDgm &d) override
    {
        // The type is logged because the frame's seven texts do not contain it: the replay has to
        // set 1 for a CC diagram and 2 for an IC one.
        log << QStringLiteral("dgm %1 %2").arg(d.sdgm_id).arg(d.sdgm_chstype);
    }
};

// Builds frames that the builders can't give, such as a code past the last one or a move that is
// too short. The body is handed over to the message, and the mark 5 plays no part in the results.
QByteArray raw(int code, std::unique_ptr<TTENRONETSERObject> body)
{
    return ser_Message(5, code, std::move(body))->create_NETMessage();
}

} // namespace

TEST(RecdActions, ChessReplay)
{
    const QList<TRecdMove> play{{1, 2, 1, 5, 0}};
    struct Case
    {
        const char *name;
        // Kind of the unit, given apart from the frame. The same frame may be valid for one kind
        // and passed over for another, as the GONEXT rows with kinds 2 and 1 show.
        int chetype;
        QByteArray frame;
        const char *calls; // empty: skipped
    };
    // With an empty record text the entry has two blanks, as in "ini 7  0". A step index in GONEXT
    // and its like is not passed to the board, yet it must be an integer: the text "3" makes the
    // replay skip the action. An IC move needs its fifth value, so four integers are refused, and
    // one short move inside an initial state drops the whole state. The code -2147483548 lies 100
    // above the lowest 32-bit integer, so taking 1000 from it would overflow.
    const Case cases[] = {
        {"CC ini", 2, R::crtMB_CC_INI(6, "rec", 4, {{4, 0, 1, 1}}, {{"a", 1, 1}}, play, {}, {{"b", 2, 2}}),
         "ini 6 rec 4 [4,0,1,1] [a@1,1;b@2,2] [1,2-1,5=0] 1/0"},
        {"IC ini with promotions", 3, R::crtMB_IC_INI(7, "", 0, {}, {}, {{4, 6, 4, 7, 10}}, {{0, 6, 0, 7, 12}}, {}),
         "ini 7  0 [] [] [4,6-4,7=10;0,6-0,7=12] 1/1"},
        {"CC clear", 2, R::crtMB_CC_CLRBOARD(7), "clear"},
        {"CC edit", 2, R::crtMB_CC_SETMDCBD(7), "edit"},
        {"CC piece", 2, R::crtMB_CC_ADDSTONE(7, 4, 9, 2, 1), "piece 4,9,2,1"},
        {"IC mark", 3, R::crtMB_IC_ADDMARK(7, 3, 4, "!"), "mark !@3,4"},
        {"CC play from set-up", 2, R::crtMB_CC_SETCBDPLAY(1), "playsetup"},
        {"IC play from start", 3, R::crtMB_IC_SETNBDPLAY(1), "playstart"},
        {"CC load", 2, R::crtMB_CC_LOADQP(1, "<x/>"), "load <x/>"},
        {"CC next", 2, R::crtMB_CC_GONEXT(1, 3), "next"},
        {"CC next5", 2, R::crtMB_CC_GONEXT5(1, 8), "next5"},
        {"IC end", 3, R::crtMB_IC_GOEND(1, 30), "end"},
        {"IC back", 3, R::crtMB_IC_GOBACK(1, 29), "back"},
        {"CC back5", 2, R::crtMB_CC_GOBACK5(1, 24), "back5"},
        {"IC start", 3, R::crtMB_IC_GOSTART(1, 0), "start"},
        {"CC move", 2, R::crtMB_CC_PYSTEP(1, 1, 9, 1, 7), "move 1,9-1,7=0"},
        {"IC move", 3, R::crtMB_IC_PYSTEP(1, 4, 6, 4, 7, 11), "move 4,6-4,7=11"},
        {"CC clear marks", 2, R::crtMB_CC_CLRMARK(1), "clearmarks"},
        {"IC trial", 3, R::crtMB_IC_BGSTUDY(1), "trial"},
        {"CC end trial", 2, R::crtMB_CC_OVSTUDY(1), "endtrial"},
        {"IC text", 3, R::crtMB_IC_SHOWTXT(1, "hi"), "text hi"},
        {"CC diagram", 2, R::crtMsgBts_CC_SmcDgm(1, "d9", "u", "q", "m", "n", "k", "l"), "dgm d9 1"},
        {"IC diagram", 3, R::crtMsgBts_IC_SmcDgm(1, "d8", "u", "q", "m", "n", "k", "l"), "dgm d8 2"},
        // Another game's actions, unknown codes and bodies of another shape are passed over.
        {"chess action in a Chinese-chess unit", 2, R::crtMB_IC_GONEXT(1, 1), ""},
        {"Go action", 3, R::crtMsgBts_GoNext(1), ""},
        {"code past the catalogue", 2, raw(1020, ser_Int(0)), ""},
        {"code far below the catalogue", 2, raw(-2147483548, ser_Int(0)), ""},
        {"chess move without promotion", 3, raw(2014, ser_Seq(ser_Int(1), ser_Int(9), ser_Int(1), ser_Int(7))), ""},
        {"step index as text", 2, raw(1008, ser_Str("3")), ""},
        {"mark with empty text", 2, R::crtMB_CC_ADDMARK(1, 1, 1, ""), ""},
        {"ini with a short move", 2,
         raw(1000, ser_Seq(ser_Int(6), ser_Str(""), ser_Int(0), ser_Seq(), ser_Seq(),
                           ser_Seq(ser_Seq(ser_Int(1), ser_Int(2), ser_Int(3))), ser_Seq(), ser_Seq())),
         ""},
        {"unit kind of Go", 1, R::crtMB_CC_GONEXT(1, 1), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTENRONETSERMessage m(c.frame);
        // This ASSERT stands in the test itself, so a frame that can't be parsed ends the whole
        // test and leaves the later rows unchecked.
        ASSERT_EQ(m.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
        TLogXQBoard bd;
        const QString want = QString::fromUtf8(c.calls);
        // An initial state or a single action counts as 1 alike. The log is compared as well,
        // since the count alone would not notice a wrong call.
        EXPECT_EQ(R::do_ReplayXQAction(bd, c.chetype, m), want.isEmpty() ? 0 : 1);
        EXPECT_EQ(bd.log.join('|'), want);
    }
}
