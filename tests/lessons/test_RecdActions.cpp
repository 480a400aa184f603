/*
 * Checks the frames that the action builders make, then what the Go frames do when they are
 * replayed. For the builders, expect_Frame parses the bytes back into a message and compares its
 * mark, code and body with a table row. For the replay, each frame is parsed and handed to
 * do_ReplayGoAction with a logging board, whose calls, joined by '|', must match the expected text
 * in content and order. Frames with a wrong body are put together by go_Raw, as the builders give
 * only well-formed ones. The last test sends several actions through a whole recording and replays
 * the frames read back from it.
 */
#include "CRecdTestUtils.h"
#include "CTenroRecdUtils.h"
#include "IRecdGoBoard.h"

#include "CKZHanvoSmcDgm.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace recdtest;
using R = TTenroRecdUtils;

namespace {

// One builder call with what its frame must hold. The frame is built when the table is
// initialised, so a row needs no code of its own.
struct Built
{
    const char *name;
    QByteArray frame;
    int tmmark;
    int code;
    const char *body;
};

// An ASSERT in here leaves only this function, so a frame that can't be parsed fails its own row
// and the caller's loop goes on with the next one.
void expect_Frame(const Built &b)
{
    // Adds the row's name to each failure below; without it a failure would not tell which of the
    // many rows it came from.
    SCOPED_TRACE(b.name);
    TTENRONETSERMessage m(b.frame);
    // Must come before the checks below, which dereference the parts of the message and have a
    // meaning only once parsing has succeeded.
    ASSERT_EQ(m.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
    EXPECT_EQ(m.MSG_Type->get_Value(), b.tmmark);
    // The code does not stand alone: the head is a sequence with the code as its single integer,
    // for example [I103].
    EXPECT_EQ(render(*m.MSG_Head), QStringLiteral("[I%1]").arg(b.code));
    EXPECT_EQ(render(*m.MSG_Body), QString::fromUtf8(b.body));
    EXPECT_EQ(m.MSG_Body_ATTTCH->get_Type(), SER_TAG_NULL);
    // Each builder gives exactly one whole frame.
    EXPECT_EQ(m.create_NETMessage(), b.frame);
}

} // namespace

TEST(RecdActions, GoBuilders)
{
    // In these lists the colour or mark text comes first and the point after it, while the single
    // actions put the point first. {1, 3, 3} is colour 1 on point 3,3, but GoStone(12, 3, 4, 2) is
    // colour 2 on point 3,4 at mark 12.
    const QList<TRecdGoStone> st{{1, 3, 3}, {2, 15, 16}};
    const QList<TRecdGoMark> mk{{QChar('A'), 0, 18}};
    // The four initial states take no time mark and must carry 0; the other builders take the mark
    // as first argument. Actions without values have a Null body here, unlike the chess ones
    // below, which carry an integer 0.
    const Built cases[] = {
        {"IniA", R::crtMsgBts_IniA(19, st, mk), 0, 100, "[I19,[[I1,I3,I3],[I2,I15,I16]],[[S'A',I0,I18]]]"},
        {"IniA empty", R::crtMsgBts_IniA(9, {}, {}), 0, 100, "[I9,[],[]]"},
        {"IniB", R::crtMsgBts_IniB("(;SZ[19])", -1), 0, 101, "[S'(;SZ[19])',I-1]"},
        {"IniC", R::crtMsgBts_IniC("(;)", 4, st, mk), 0, 102, "[S'(;)',I4,[[I1,I3,I3],[I2,I15,I16]],[[S'A',I0,I18]]]"},
        {"IniD", R::crtMsgBts_IniD(13, st, {{1, 5, 5}}, mk, {{QChar('3'), 1, 1}}), 0, 118,
         "[I13,[[I1,I3,I3],[I2,I15,I16]],[[I1,I5,I5]],[[S'A',I0,I18]],[[S'3',I1,I1]]]"},
        {"GoStone", R::crtMsgBts_GoStone(12, 3, 4, 2), 12, 103, "[I3,I4,I2]"},
        {"GoMark", R::crtMsgBts_GoMark(13, 5, 6, QChar(0x4E09)), 13, 104, "[I5,I6,S'\u4e09']"},
        {"ClrMark", R::crtMsgBts_ClrMark(1), 1, 105, "N"},
        {"GoBack", R::crtMsgBts_GoBack(2), 2, 106, "N"},
        {"GoBack5", R::crtMsgBts_GoBack5(3), 3, 107, "N"},
        {"GoStart", R::crtMsgBts_GoStart(4), 4, 108, "N"},
        {"GoNext", R::crtMsgBts_GoNext(25), 25, 109, "N"},
        {"GoNext5", R::crtMsgBts_GoNext5(6), 6, 110, "N"},
        {"GoJump", R::crtMsgBts_GoJump(7, 55), 7, 111, "I55"},
        {"ReSizeBd", R::crtMsgBts_ReSizeBd(8, 13), 8, 112, "I13"},
        {"LoadSGF", R::crtMsgBts_LoadSGF(9, "(;GM[1])"), 9, 113, "S'(;GM[1])'"},
        {"BeginStudy", R::crtMsgBts_GoBeginStudy(10), 10, 114, "N"},
        {"EndStudy", R::crtMsgBts_GoEndStudy(11), 11, 115, "N"},
        {"ClrBoard", R::crtMsgBts_GoClrBoard(12), 12, 116, "N"},
        {"ShowTxt", R::crtMsgBts_ShowTxt(13, "hi"), 13, 117, "S'hi'"},
        {"Diagram", R::crtMsgBts_GO_SmcDgm(14, "d1", "u1", "qp", "mk", "note", "nick", "5D"), 14, 121,
         "[S'd1',S'u1',S'qp',S'mk',S'note',S'nick',S'5D']"},
    };
    for (const Built &b : cases)
        expect_Frame(b);
}

TEST(RecdActions, ChessBuilders)
{
    const QList<TRecdPiece> pcs{{4, 0, 1, 1}};
    const QList<TRecdMark> mks{{"x", 2, 3}};
    // The fifth value, 10, tells the two games apart: the CC frame must drop it and give
    // [I1,I2,I1,I5], while the IC frame keeps it as [I1,I2,I1,I5,I10].
    const QList<TRecdMove> play{{1, 2, 1, 5, 10}};
    const QList<TRecdMove> stdy{{0, 0, 0, 1, 0}};
    // Both games use the same order of actions, CC from 1000 and IC from 2000, so GONEXT is 1008
    // and 2008. Initial states carry the mark -1 here, not the 0 of Go. ADDMARK takes its text
    // last but writes it first, so (10, 3, 4, "ab") becomes [S'ab',I3,I4].
    const Built cases[] = {
        {"CC INI", R::crtMB_CC_INI(7, "rec", 3, pcs, mks, play, stdy, {}), -1, 1000,
         "[I7,S'rec',I3,[[I4,I0,I1,I1]],[[S'x',I2,I3]],[[I1,I2,I1,I5]],[[I0,I0,I0,I1]],[]]"},
        {"IC INI", R::crtMB_IC_INI(-1, "", 0, {}, {}, play, {}, mks), -1, 2000,
         "[I-1,S'',I0,[],[],[[I1,I2,I1,I5,I10]],[],[[S'x',I2,I3]]]"},
        // Actions without values still carry the Integer 0.
        {"CC CLRBOARD", R::crtMB_CC_CLRBOARD(7), 7, 1001, "I0"},
        {"CC SETMDCBD", R::crtMB_CC_SETMDCBD(8), 8, 1002, "I0"},
        {"CC ADDSTONE", R::crtMB_CC_ADDSTONE(9, 1, 2, 2, 5), 9, 1003, "[I1,I2,I2,I5]"},
        {"CC ADDMARK", R::crtMB_CC_ADDMARK(10, 3, 4, "ab"), 10, 1004, "[S'ab',I3,I4]"},
        {"CC SETCBDPLAY", R::crtMB_CC_SETCBDPLAY(11), 11, 1005, "I0"},
        {"CC SETNBDPLAY", R::crtMB_CC_SETNBDPLAY(12), 12, 1006, "I0"},
        {"CC LOADQP", R::crtMB_CC_LOADQP(13, "<qp/>"), 13, 1007, "S'<qp/>'"},
        {"CC GONEXT", R::crtMB_CC_GONEXT(14, 3), 14, 1008, "I3"},
        {"CC GONEXT5", R::crtMB_CC_GONEXT5(15, 8), 15, 1009, "I8"},
        {"CC GOEND", R::crtMB_CC_GOEND(16, 40), 16, 1010, "I40"},
        {"CC GOBACK", R::crtMB_CC_GOBACK(17, 39), 17, 1011, "I39"},
        {"CC GOBACK5", R::crtMB_CC_GOBACK5(18, 34), 18, 1012, "I34"},
        {"CC GOSTART", R::crtMB_CC_GOSTART(19, 0), 19, 1013, "I0"},
        {"CC PYSTEP", R::crtMB_CC_PYSTEP(20, 1, 9, 1, 7), 20, 1014, "[I1,I9,I1,I7]"},
        {"CC CLRMARK", R::crtMB_CC_CLRMARK(21), 21, 1015, "I0"},
        {"CC BGSTUDY", R::crtMB_CC_BGSTUDY(22), 22, 1016, "I0"},
        {"CC OVSTUDY", R::crtMB_CC_OVSTUDY(23), 23, 1017, "I0"},
        {"CC SHOWTXT", R::crtMB_CC_SHOWTXT(24, "\u5c06"), 24, 1018, "S'\u5c06'"},
        {"CC diagram", R::crtMsgBts_CC_SmcDgm(25, "1", "2", "3", "4", "5", "6", "7"), 25, 1019,
         "[S'1',S'2',S'3',S'4',S'5',S'6',S'7']"},
        {"IC CLRBOARD", R::crtMB_IC_CLRBOARD(7), 7, 2001, "I0"},
        {"IC SETMDCBD", R::crtMB_IC_SETMDCBD(1), 1, 2002, "I0"},
        {"IC ADDSTONE", R::crtMB_IC_ADDSTONE(9, 1, 2, 2, 5), 9, 2003, "[I1,I2,I2,I5]"},
        {"IC ADDMARK", R::crtMB_IC_ADDMARK(10, 3, 4, "ab"), 10, 2004, "[S'ab',I3,I4]"},
        {"IC SETCBDPLAY", R::crtMB_IC_SETCBDPLAY(2), 2, 2005, "I0"},
        {"IC SETNBDPLAY", R::crtMB_IC_SETNBDPLAY(3), 3, 2006, "I0"},
        {"IC LOADQP", R::crtMB_IC_LOADQP(4, "pgn"), 4, 2007, "S'pgn'"},
        {"IC GONEXT", R::crtMB_IC_GONEXT(5, 1), 5, 2008, "I1"},
        {"IC GONEXT5", R::crtMB_IC_GONEXT5(6, 6), 6, 2009, "I6"},
        {"IC GOEND", R::crtMB_IC_GOEND(7, 9), 7, 2010, "I9"},
        {"IC GOBACK", R::crtMB_IC_GOBACK(8, 8), 8, 2011, "I8"},
        {"IC GOBACK5", R::crtMB_IC_GOBACK5(9, 3), 9, 2012, "I3"},
        {"IC GOSTART", R::crtMB_IC_GOSTART(10, 0), 10, 2013, "I0"},
        {"IC PYSTEP", R::crtMB_IC_PYSTEP(11, 4, 6, 4, 7, 10), 11, 2014, "[I4,I6,I4,I7,I10]"},
        {"IC CLRMARK", R::crtMB_IC_CLRMARK(12), 12, 2015, "I0"},
        {"IC BGSTUDY", R::crtMB_IC_BGSTUDY(13), 13, 2016, "I0"},
        {"IC OVSTUDY", R::crtMB_IC_OVSTUDY(14), 14, 2017, "I0"},
        {"IC SHOWTXT", R::crtMB_IC_SHOWTXT(15, "gg"), 15, 2018, "S'gg'"},
        {"IC diagram", R::crtMsgBts_IC_SmcDgm(16, "1", "2", "3", "4", "5", "6", "7"), 16, 2019,
         "[S'1',S'2',S'3',S'4',S'5',S'6',S'7']"},
    };
    for (const Built &b : cases)
        expect_Frame(b);
}

namespace {

// Logs every board call as text.
class TLogBoard : public IRecdGoBoard
{
public:
    // Holds one entry for each call in the order received, so a comparison also catches a call
    // that is missing, extra or out of place.
    QStringList log;
    void add_Stone(int x, int y, int c) override { log << QStringLiteral("stone %1,%2,%3").arg(x).arg(y).arg(c); }
    void add_CNMark(int x, int y, QChar m) override { log << QStringLiteral("mark %1,%2,%3").arg(x).arg(y).arg(m); }
    void clear_Marks() override { log << "clearmarks"; }
    void go_Pres() override { log << "back"; }
    void go_Pres5() override { log << "back5"; }
    void go_Start() override { log << "start"; }
    void go_Next() override { log << "next"; }
    void go_Next5() override { log << "next5"; }
    void go_ToNum(int n) override { log << QStringLiteral("jump %1").arg(n); }
    void reset_BoardSize(int s) override { log << QStringLiteral("size %1").arg(s); }
    void load_SGFString(const QString &s) override { log << "sgf " + s; }
    void set_ToStudyPlay() override { log << "trial"; }
    void set_ToStudyOnly() override { log << "endtrial"; }
    void clear_RMBoard() override { log << "clearboard"; }
    void show_Text(const QString &t) override { log << "text " + t; }
    // Logs the seven texts in the order in which the builder takes them, so two swapped fields
    // would show up as swapped words.
    void add_SmcDgm(const TKZHanvoSmcDgm &d) override
    {
        log << QStringList{"dgm",           d.sdgm_id,   d.sdgm_usid,   d.sdgm_qpinfo,
                           d.sdgm_admkinfo, d.sdgm_note, d.sdgm_usnick, d.sdgm_uslvstr}
                   .join(' ');
    }
};

// Pairs any code with any body, which the builders do not allow. Ownership of the body passes on
// to the message; the mark 30 is fixed because the replay results do not depend on it.
QByteArray go_Raw(int code, std::unique_ptr<TTENRONETSERObject> body)
{
    return ser_Message(30, code, std::move(body))->create_NETMessage();
}

} // namespace

TEST(RecdActions, GoReplay)
{
    const QList<TRecdGoStone> st{{1, 3, 3}, {2, 4, 4}};
    const QList<TRecdGoMark> mk{{QChar('A'), 5, 5}};
    // calls gives both expectations: the text that the log must equal and, by being empty or not,
    // the returned count of 0 or 1.
    struct Case
    {
        const char *name;
        QByteArray frame;
        const char *calls; // empty with applied 0: skipped
    };
    // An initial state replays as size or game first, then its stones and marks. IniB and IniC
    // jump only from step 0 upwards: 0 gives "jump 0", while -1 gives no jump at all. In IniC and
    // IniD the trial must begin before the trial stones are placed, or they would go into the main
    // position. A mark text of several characters gives only its first, so "xyz" places x.
    const Case cases[] = {
        {"IniA empty lists", R::crtMsgBts_IniA(19, {}, {}), "size 19"},
        {"IniA", R::crtMsgBts_IniA(9, st, mk), "size 9|stone 3,3,1|stone 4,4,2|mark 5,5,A"},
        {"IniB", R::crtMsgBts_IniB("(;)", 12), "sgf (;)|jump 12"},
        {"IniB set-up not shown", R::crtMsgBts_IniB("(;)", -1), "sgf (;)"},
        {"IniC", R::crtMsgBts_IniC("(;)", 0, st, mk), "sgf (;)|jump 0|trial|stone 3,3,1|stone 4,4,2|mark 5,5,A"},
        {"IniD", R::crtMsgBts_IniD(13, {{1, 0, 0}}, {{2, 1, 1}}, mk, {{QChar('b'), 2, 2}}),
         "size 13|stone 0,0,1|mark 5,5,A|trial|stone 1,1,2|mark 2,2,b"},
        {"stone", R::crtMsgBts_GoStone(3, 7, 8, 2), "stone 7,8,2"},
        {"mark", R::crtMsgBts_GoMark(3, 7, 8, QChar('C')), "mark 7,8,C"},
        {"mark of several characters", go_Raw(104, ser_Seq(ser_Int(1), ser_Int(2), ser_Str("xyz"))), "mark 1,2,x"},
        {"clear marks", R::crtMsgBts_ClrMark(1), "clearmarks"},
        {"back", R::crtMsgBts_GoBack(1), "back"},
        {"back5", R::crtMsgBts_GoBack5(1), "back5"},
        {"start", R::crtMsgBts_GoStart(1), "start"},
        {"next", R::crtMsgBts_GoNext(1), "next"},
        {"next5", R::crtMsgBts_GoNext5(1), "next5"},
        {"jump", R::crtMsgBts_GoJump(1, 40), "jump 40"},
        {"resize", R::crtMsgBts_ReSizeBd(1, 13), "size 13"},
        {"load", R::crtMsgBts_LoadSGF(1, "(;B[aa])"), "sgf (;B[aa])"},
        {"trial", R::crtMsgBts_GoBeginStudy(1), "trial"},
        {"end trial", R::crtMsgBts_GoEndStudy(1), "endtrial"},
        {"clear board", R::crtMsgBts_GoClrBoard(1), "clearboard"},
        {"text", R::crtMsgBts_ShowTxt(1, "hello"), "text hello"},
        {"diagram", R::crtMsgBts_GO_SmcDgm(1, "d", "u", "q", "m", "n", "k", "l"), "dgm d u q m n k l"},
        // Codes not known are passed over, and so is every body of another shape.
        {"unused code 119", go_Raw(119, ser_Null()), ""},
        {"chess code", R::crtMB_CC_GONEXT(1, 1), ""},
        {"stone with Null body", go_Raw(103, ser_Null()), ""},
        {"stone missing colour", go_Raw(103, ser_Seq(ser_Int(1), ser_Int(2))), ""},
        {"mark with empty text", go_Raw(104, ser_Seq(ser_Int(1), ser_Int(2), ser_Str(""))), ""},
        {"jump as text", go_Raw(111, ser_Str("5")), ""},
        {"diagram of six texts",
         go_Raw(121, ser_Seq(ser_Str("1"), ser_Str("2"), ser_Str("3"), ser_Str("4"), ser_Str("5"), ser_Str("6"))), ""},
        // One empty mark text spoils the whole initial state: nothing of it reaches the board.
        {"IniA with an empty mark",
         go_Raw(100, ser_Seq(ser_Int(19), ser_Seq(ser_Seq(ser_Int(1), ser_Int(0), ser_Int(0))),
                             ser_Seq(ser_Seq(ser_Str(""), ser_Int(1), ser_Int(1))))),
         ""},
        {"IniD missing trial marks", go_Raw(118, ser_Seq(ser_Int(19), ser_Seq(), ser_Seq(), ser_Seq())), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTENRONETSERMessage m(c.frame);
        // Frames with the wrong shape must still parse as messages; this makes sure that the
        // replay is what turns them down, not the parser.
        ASSERT_EQ(m.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
        // A new board for each row keeps the calls of one action out of the next row's log.
        TLogBoard bd;
        const QString want = QString::fromUtf8(c.calls);
        // The result counts actions applied, not board calls: the IniA row with two stones and a
        // mark makes four calls and still returns 1.
        EXPECT_EQ(R::do_ReplayGoAction(bd, m), want.isEmpty() ? 0 : 1);
        EXPECT_EQ(bd.log.join('|'), want);
    }
    TLogBoard bd;
    // A message that was never filled from a frame must be passed over with 0, without touching
    // the parts it lacks.
    EXPECT_EQ(R::do_ReplayGoAction(bd, TTENRONETSERMessage()), 0);
}

// A recording made by the builders replays in order from the unit read back.
TEST(RecdActions, RecordingReplaysInOrder)
{
    // Joins frames in two ways, by crt_TENROMsgUnit and by plain appending of bytes. Both must
    // give a run of whole frames that the reader can split again into the same four.
    const QByteArray acts =
        R::crt_TENROMsgUnit(R::crt_TENROMsgUnit(R::crtMsgBts_IniA(19, {}, {}), R::crtMsgBts_GoStone(3, 3, 3, 1)),
                            R::crtMsgBts_GoStone(8, 15, 15, 2))
        + R::crtMsgBts_GoBack(12);
    TTenroRecdUnit rd;
    // A failed load has to stop the test here, since the loop below would otherwise run over no
    // frames or only part of them.
    ASSERT_TRUE(R::load_RecdData(R::crt_HanvoRecData(1, {}, acts, 1, 0), rd, nullptr, 1));
    TLogBoard bd;
    QList<int> marks;
    // Replays without regard to time: the marks are only collected, and the order of the frames
    // alone decides the order of the calls.
    for (const QByteArray &f : rd.frames) {
        TTENRONETSERMessage m(f);
        marks << m.MSG_Type->get_Value();
        R::do_ReplayGoAction(bd, m);
    }
    // The initial state brings the 0; the rest are the marks given to the builders, which must
    // come back unchanged from the recording.
    EXPECT_EQ(marks, (QList<int>{0, 3, 8, 12}));
    EXPECT_EQ(bd.log.join('|'), QString("size 19|stone 3,3,1|stone 15,15,2|back"));
}
