// The teacher's lecture board: what each operation sends and in which order, and a property:
// whatever the teacher does, a listener fed the relayed messages shows the same board.
#include "../../go/CGoSendRecorder.h"
#include "../../go/GoBoardRig.h"
#include "CTenroStudyRMMng.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace teachermng {

using go_send_rec::sent;

// Window messages go into the same log as the requests, so that their order shows.
class TOrderHost : public IGoBoardHost
{
public:
    // Sounds are dropped here, so the shared log holds nothing but requests and window messages
    // and its order can be compared line by line.
    void play_GoSound(const QByteArray &) override { }
    bool do_DllJudge(const std::vector<int32_t> &, std::vector<int32_t> &, int32_t) override { return false; }
    void send_WndMessage(int32_t msg, int32_t w, int32_t l) override
    {
        // The leading "wnd" is what the property test below filters on: these lines stay with the
        // teacher's window and are not relayed to the listener.
        sent() << QStringLiteral("wnd %1 %2 %3").arg(msg).arg(w).arg(l);
    }
};

// Black and white alternate, each filling a row from column a before moving two lines down. Move
// i=0 is B[ac], i=1 is W[ao], and i=38 gives k=19, so column a again and row 2+2: B[ae]. Every row
// has an empty one beside it, so no stone is captured. The points are distinct and on the 19-line
// board for the first 115 moves. The set-up text goes into the root, before the first move.
QString record(int n, const QString &setup = QString())
{
    QString s = QStringLiteral("(;GM[1]FF[4]SZ[19]") + setup;
    for (int i = 0; i < n; ++i) {
        const int k = i / 2;
        s += QStringLiteral(";%1[%2%3]")
                 .arg(i % 2 == 0 ? 'B' : 'W')
                 .arg(QChar('a' + k % 19))
                 .arg(QChar('a' + (i % 2 == 0 ? 2 : 14) + 2 * (k / 19)));
    }
    return s + QLatin1Char(')');
}

// The order of the members matters: the manager is built from pointers to the board and the host,
// so both must be declared before it. They are then also destroyed after it.
struct TeacherRig
{
    TGoBoardRig board{600, 600};
    TOrderHost host;
    TTenroStudyRMMng t{&board.parent, board.res.get(), 19, &host};
    TeacherRig()
    {
        // The registry of transactions is static and outlives a rig. It is emptied before the
        // recorders are registered and again in the destructor, so one test's recorders do not
        // stay for the next.
        TTENRONETTransActionRoot::clear_AllTrs();
        go_send_rec::reg_Recorders<1502, 1503, 1504, 1505, 1506, 1507, 1508, 1509, 1510, 1511, 1512, 1513, 1514,
                                   1515>();
        // The room number is the first field after the request id, which is why the expected lines
        // read "1502 9|...".
        t.Room_ID = 9;
        t.Is_SoundPlay = false;
        // The log is shared by all rigs, so leftovers of an earlier test or of this set-up are
        // dropped before the first check.
        sent().clear();
    }
    ~TeacherRig() { TTENRONETTransActionRoot::clear_AllTrs(); }
    // Reading empties the log, so each check sees just what was sent since the last call. A test
    // that wants to ignore a set-up step calls it and drops the result.
    QStringList take()
    {
        const QStringList s = sent();
        sent().clear();
        return s;
    }
};

TEST(TeacherMng, AStoneClickSendsMarksStoneThenTheWindowMessage)
{
    TeacherRig r;
    r.t.set_MarkMode(STUDYTOOL_LETTERS);
    r.t.click_Point(Qt::LeftButton, 1, 1);
    // The window message packs x, y and the label's character code into one number: 1*65536 +
    // 1*256 + 65 = 65857.
    EXPECT_EQ(r.take(), QStringList({"1503 9|A|1|1", QStringLiteral("wnd 2026 9 %1").arg(65536 + 256 + 'A')}));
    r.t.set_MarkMode(STUDYTOOL_ALTERNATE);
    r.t.click_Point(Qt::LeftButton, 3, 4);
    // The label A is still on the board, so its clear goes out before the stone. The request
    // carries colour, x, y, while the window message packs x, y, colour: 3*65536 + 4*256 + 1 =
    // 197633.
    EXPECT_EQ(r.take(),
              QStringList({"1504 9", "1502 9|1|3|4", QStringLiteral("wnd 2025 9 %1").arg(3 * 65536 + 4 * 256 + 1)}));
    // A refused click sends nothing and does not use up the turn: the next stone is still white's.
    r.t.click_Point(Qt::LeftButton, 3, 4); // occupied
    EXPECT_TRUE(r.take().isEmpty());
    r.t.click_Point(Qt::LeftButton, 5, 5); // white's turn, no marks to clear
    EXPECT_EQ(r.take(), QStringList({"1502 9|2|5|5", QStringLiteral("wnd 2025 9 %1").arg(5 * 65536 + 5 * 256 + 2)}));
    // Clearing the board takes the free board's marks with it: their clear goes first.
    r.t.set_MarkMode(STUDYTOOL_DIGITS);
    r.t.click_Point(Qt::LeftButton, 7, 7);
    r.take();
    EXPECT_EQ(r.t.clear_RMBoard(true), 1);
    EXPECT_EQ(r.take(), QStringList({"1504 9", "1515 9|19"}));
    // The marks went with the first clear, so the second one has no 1504 to send, only the new
    // board size.
    EXPECT_EQ(r.t.clear_RMBoard(true), 1);
    EXPECT_EQ(r.take(), QStringList({"1515 9|19"}));
}

TEST(TeacherMng, DigitsRunOneToNineThenNothingUntilChosenAgain)
{
    TeacherRig r;
    r.t.set_MarkMode(STUDYTOOL_DIGITS);
    // Ten clicks on ten empty points: the tenth finds the digits used up and must leave no 1503 in
    // the log.
    for (int i = 0; i < 10; ++i)
        r.t.click_Point(Qt::LeftButton, i, 0);
    QStringList marks;
    for (const QString &s : r.take())
        if (s.startsWith("1503"))
            marks << s.section('|', 1, 1);
    EXPECT_EQ(marks, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    r.t.set_MarkMode(STUDYTOOL_DIGITS);
    r.t.click_Point(Qt::LeftButton, 0, 5);
    EXPECT_EQ(r.take().first(), QStringLiteral("1503 9|1|0|5"));
}

TEST(TeacherMng, RecordStepsAndJumps)
{
    TeacherRig r;
    // Two set-up stones and no moves: loaded at the set-up position, nothing further.
    r.t.load_SGFObject(nullptr);
    TTenroSGFInfo two;
    ASSERT_EQ(two.loadFromString(QStringLiteral("(;GM[1]FF[4]SZ[19]AB[dd][pp])")), 1);
    EXPECT_EQ(r.t.load_SGFObject(&two), 1);
    EXPECT_TRUE(r.take().first().startsWith("1512 9|1|0|"));
    // Loading already shows the set-up, and there is no move after it. Going to the start leaves
    // the position before the set-up, so the next step forward has the set-up itself to show and
    // returns 1.
    EXPECT_EQ(r.t.go_Next(true), 0);
    EXPECT_EQ(r.t.go_Start(true), 1);
    EXPECT_EQ(r.t.go_Next(true), 1);
    // Only the two steps that changed something are logged; the refused go_Next before them sent
    // nothing.
    EXPECT_EQ(r.take(), QStringList({"1507 9", "1508 9"}));

    TTenroSGFInfo rec;
    ASSERT_EQ(rec.loadFromString(record(120)), 1);
    r.t.load_SGFObject(&rec);
    r.take();
    EXPECT_EQ(r.t.go_ToNum(500), 1);
    EXPECT_EQ(r.t.St_Index, 120);
    EXPECT_EQ(r.t.go_ToNum(0), 0);
    // The number sent is the clamped one, 120 and not 500, and the call with 0 returns 0 without a
    // request.
    EXPECT_EQ(r.take(), QStringList({"1510 9|120"}));
    r.t.go_ToNum(117);
    r.take();
    // From 117 only three moves are left, so the step of five stops at 120 and still counts as
    // done. The next one cannot move at all: it returns 0 and sends nothing.
    EXPECT_EQ(r.t.go_Next5(), 1);
    EXPECT_EQ(r.t.St_Index, 120);
    EXPECT_EQ(r.t.go_Next5(), 0);
    EXPECT_EQ(r.take(), QStringList({"1509 9"}));
    EXPECT_EQ(r.t.clear_RMBoard(true), 1);
    EXPECT_EQ(r.take(), QStringList({"1515 9|19"}));
    // Clearing also leaves the record and puts the stone tool back to alternating colours.
    EXPECT_EQ(r.t.Now_Mod, STUDYMOD_FREE);
    EXPECT_EQ(r.t.Mark_Mode, STUDYTOOL_ALTERNATE);
}

TEST(TeacherMng, ATrialOfTheFreeBoard)
{
    TeacherRig r;
    // Seven stones, the even ones black on row 3 and the odd ones white on row 13. The last is
    // black, so the trial must open with white to move.
    for (int i = 0; i < 7; ++i)
        r.t.click_Point(Qt::LeftButton, i, 3 + (i % 2) * 10);
    r.take();
    const QList<TTenroStone> before = r.t.Logic_Board->get_NowBoardStones();
    EXPECT_EQ(r.t.set_ToStudyPlay(), 1);
    EXPECT_EQ(r.t.Now_Mod, STUDYMOD_BOARDTRIAL);
    EXPECT_FALSE(r.t.Is_BlackTurn);
    for (int i = 0; i < 3; ++i)
        r.t.click_Point(Qt::LeftButton, 10 + i, 9);
    EXPECT_EQ(r.t.set_ToStudyOnly(), 1);
    const QStringList s = r.take();
    EXPECT_EQ(s.first(), QStringLiteral("1513 9"));
    EXPECT_EQ(s.last(), QStringLiteral("1514 9"));
    // Closing the trial is one request: the three trial stones are not taken back one by one with
    // 1505, and the old position returns as a whole.
    EXPECT_EQ(s.count(QStringLiteral("1505 9")), 0);
    EXPECT_EQ(r.t.Now_Mod, STUDYMOD_FREE);
    EXPECT_EQ(r.t.Logic_Board->get_NowBoardStones(), before);
}

TEST(TeacherMng, RestoringTheRoomSendsNothing)
{
    TeacherRig r;
    // The room is restored inside a trial from move 30 of 40, with two trial stones and one label.
    // The trial stones are counted in Play_Index and leave St_Index at 30.
    r.t.ini_AllMng(STUDYMOD_RECTRIAL, record(40), 30, {}, {TTenroStone(9, 9, 1), TTenroStone(9, 10, 2)}, {},
                   {Stone_Mark{0, 0, QLatin1Char('A'), -1}});
    EXPECT_TRUE(r.take().isEmpty());
    EXPECT_EQ(r.t.Now_Mod, STUDYMOD_RECTRIAL);
    EXPECT_EQ(r.t.St_Index, 30);
    EXPECT_EQ(r.t.Play_Index, 2);
    EXPECT_EQ(r.t.St_Marks.size(), 1);
}

// ---- the property: a listener fed the relayed messages keeps the teacher's board

void relay(TTenroStudyRMLookOnMng &l, const QString &msg)
{
    // The cases are numbered 500 below the request ids, so "1510 9|120" becomes case 1010 with the
    // single field "120".
    const int id = msg.section(' ', 0, 0).toInt();
    const QStringList a = msg.section(' ', 1).split('|').mid(1); // after the room number
    // A missing field reads as an empty string and so as 0, which keeps a short message from
    // indexing past the list.
    auto i = [&](int k) { return a.value(k).toInt(); };
    switch (id - 500) {
    // The request has colour, x, y but the listener takes x, y, colour: "1502 9|2|5|6" becomes
    // add_Stone(5, 6, 2, true).
    case 1002: l.add_Stone(i(1), i(2), i(0), true); break;
    case 1003: l.add_CNMark(i(1), i(2), a.value(0).isEmpty() ? QChar() : a.value(0).at(0)); break;
    case 1004: l.clear_Marks(); break;
    case 1005: l.go_Pres(); break;
    case 1006: l.go_Pres5(); break;
    case 1007: l.go_Start(); break;
    case 1008: l.go_Next(); break;
    case 1009: l.go_Next5(); break;
    case 1010: l.go_ToNum(i(0)); break;
    case 1011: l.reset_BoardSize(i(0)); break;
    case 1012: l.load_SGFString(a.mid(2).join('|')); break;
    // The record text starts at the third field and may itself contain the separator, so the rest
    // is joined again instead of taking one field.
    case 1013: l.set_ToStudyPlay(); break;
    case 1014: l.set_ToStudyOnly(); break;
    case 1015: l.clear_RMBoard(); break;
    default: break;
    }
}

QString state(const TTenroStudyRMLookOnMng &m)
{
    // The same function reads both boards, as the teacher's manager can be passed as the
    // listener's type. Negative colours count as empty, and the marks are compared in their order,
    // not just as a set.
    QString s = QStringLiteral("mode%1 |").arg(m.Now_Mod);
    for (int x = 0; x < m.Go_Road; ++x)
        for (int y = 0; y < m.Go_Road; ++y)
            s += QString::number(qMax(0, m.Logic_Board->get_StoneColor(x, y)));
    for (const Stone_Mark &k : m.cur_Marks())
        s += QStringLiteral("|%1,%2,").arg(k.x).arg(k.y) + k.adchr;
    return s;
}

TEST(TeacherMng, AListenerFollowsWhateverTheTeacherDoes)
{
    TeacherRig r;
    TTenroStudyRMLookOnMng l(&r.board.parent, r.board.res.get(), 19);
    l.Is_SoundPlay = false;
    TTenroSGFInfo rec;
    ASSERT_EQ(rec.loadFromString(record(60, QStringLiteral("AB[jj]LB[aa:A]"))), 1);
    // The fixed seed repeats the same operations in each run, so the step number in a failure
    // leads back to the same position.
    QRandomGenerator rng(4711);
    for (int step = 0; step < 600; ++step) {
        const int op = int(rng.bounded(16));
        const int x = int(rng.bounded(19)), y = int(rng.bounded(19));
        switch (op) {
        case 0:
        case 1:
        case 2: r.t.click_Point(Qt::LeftButton, x, y); break;
        case 3: r.t.set_MarkMode(20 + int(rng.bounded(5))); break;
        case 4: r.t.go_Next(true); break;
        case 5: r.t.go_Pres(true); break;
        case 6: r.t.go_Next5(); break;
        case 7: r.t.go_Pres5(); break;
        case 8: r.t.go_Start(true); break;
        // The record has 60 moves, so numbers from 61 to 79 also try jumps past its end.
        case 9: r.t.go_ToNum(int(rng.bounded(80))); break;
        case 10: r.t.set_ToStudyPlay(); break;
        case 11: r.t.set_ToStudyOnly(); break;
        case 12: r.t.clear_Marks(true); break;
        case 13:
            // Clearing is thinned out to about one step in 64, and loading below to one in 48, so
            // that longer histories build up between them.
            if (rng.bounded(4) == 0)
                r.t.clear_RMBoard(true);
            break;
        case 14:
            if (rng.bounded(3) == 0)
                r.t.load_SGFObject(&rec);
            break;
        case 15: r.t.go_End(); break;
        }
        // Relaying and comparing after each single step makes the first difference stop the test
        // at the operation that caused it. An operation the teacher refuses has to leave both
        // boards alike as well.
        for (const QString &m : r.take())
            if (!m.startsWith("wnd"))
                relay(l, m);
        ASSERT_EQ(state(l), state(r.t)) << "after step " << step << " op " << op;
    }
}

} // namespace teachermng
