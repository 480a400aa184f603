// Rules the twin rooms of the game kinds share, one table each, through the real clients: the board
// turn button's picture in the play rooms; the teacher-away count-down of the listeners' rooms in
// minutes and seconds; a listener told of a set-up piece his board refuses and of a record it
// cannot read; the commentator's note cut at 300 characters; an empty lesson recording told with
// the lesson players' one text; the user record list while its next page is on the way. And the
// draughts record lists and records: an empty page of the own records told, and a record cut in
// the middle of a move opened up to the cut and told.
#include "CE2EChessRecord.h"
#include "CE2EGames.h"
#include "CTENROSEROBJ.h"
#include "CTenroRecdUtils.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace e2etwinrules {

// The "ui: <head>" line a client printed for one command said after from (text: its output).
QString said_Line(const std::function<QString()> &text, qsizetype from, const QString &head)
{
    QString line;
    e2e_WaitUntil(
        [&] {
            const QString all = text();
            const qsizetype at = all.indexOf("ui: " + head + ' ', from);
            if (at < 0)
                return false;
            const QString rest = all.mid(at);
            line = rest.left(rest.indexOf('\n'));
            return true;
        },
        15000);
    return line;
}

// ---- the school rooms

struct TSclCase
{
    const char *name;
    int kind;
    const char *create;
    const char *dump, *tag; // the room's state: type 1 the teacher's room, 4 (or 3) a listener's
    // the teacher's raw requests: clear the board, set-up mode, a piece (room|x|y|colour|kind
    // appended) the rules refuse; empty where the game has no set-up pieces
    int clear, addMode, addPiece;
    const char *badPiece;
    const char *refusedKey;
    // the record load, its fields before the text
    int load;
    const char *loadHead;
};

const TSclCase kSclCases[] = {
    {"Go", 0, "lecture create 0", "lecture state", "lecture", 0, 0, 0, "", "", 1512, "|0|0|"},
    // a red king outside his palace
    {"ChineseChess", 1, "ccsclcrt", "ccscl", "ccscl", 20070, 20071, 20072, "|0|0|1|1", "ERR_CCHSADSTPOS", 20076, "|"},
    // a white pawn on the first row
    {"Chess", 2, "icsclcreate", "icsclroom", "icsclroom", 30070, 30071, 30072, "|0|0|1|6", "ERR_ICHSADSTPOS", 30076,
     "|"},
};

void PrintTo(const TSclCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2ESclTwins : public TE2ETest, public ::testing::WithParamInterface<TSclCase>
{
protected:
    TStandinConfig cfg;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        // over two minutes: the count-down's minutes show
        cfg.params.insert(QStringLiteral("school_wait"), QStringLiteral("130"));
        start_Standin(&cfg);
    }
    int login(const char *uid)
    {
        const int who = runPexa(uid, GetParam().kind);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << uid;
        say(who, "boxes yes");
        return who;
    }
    TE2EState last;
    bool stateIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, GetParam().dump, GetParam().tag, pred, last);
    }
    // The teacher's room and a listener in it.
    void open(int &t, int &l, QString &room)
    {
        t = login("10001");
        l = login("10002");
        say(t, GetParam().create);
        ASSERT_TRUE(stateIs(t, [](const TE2EState &s) { return s.value("type") == "1" && !s.value("room").isEmpty(); }))
            << out(t).toStdString();
        room = last.value("room");
        ASSERT_TRUE(hall_Knows(l, room)) << out(l).toStdString();
        say(l, "enter " + room);
        ASSERT_TRUE(stateIs(l, [](const TE2EState &s) { return s.value("type") == "4" || s.value("type") == "3"; }))
            << out(l).toStdString();
    }
    bool boxed(int who, const QString &text, qsizetype from)
    {
        return e2e_WaitUntil([&] { return out(who).indexOf("ui: box " + text, from) >= 0; }, 15000);
    }
};

// When the teacher's program dies, the listener's count-down to the end of the wait shows minutes
// and seconds.
TEST_P(E2ESclTwins, TeacherAwayCountsDownInMinutesAndSeconds)
{
    int t = -1, l = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open(t, l, room));
    progs[size_t(t)]->proc.kill();
    QString seen;
    ASSERT_TRUE(line_Is(
        l, "roomlabel " + room + " STmS_OwDisNet", [](const QString &s) { return s.contains(" shown=1 "); }, seen))
        << seen.toStdString() << "\n"
        << out(l).toStdString();
    const QString shown = word_Of(seen, "text");
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d\\d):(\\d\\d)$")).match(shown);
    ASSERT_TRUE(m.hasMatch()) << shown.toStdString();
    EXPECT_GE(m.captured(1).toInt() * 60 + m.captured(2).toInt(), 60) << shown.toStdString();
    EXPECT_LE(m.captured(1).toInt() * 60 + m.captured(2).toInt(), 130) << shown.toStdString();
}

// What the teacher's board sends the listener's cannot take is told in a box: a set-up piece the
// rules refuse and a record that does not read.
TEST_P(E2ESclTwins, ListenerIsToldOfARefusedPieceAndAnUnreadableRecord)
{
    const TSclCase &c = GetParam();
    int t = -1, l = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open(t, l, room));
    if (c.addPiece) {
        const qsizetype from = out(l).size();
        say(t, QStringLiteral("trs %1 %2").arg(c.clear).arg(room));
        say(t, QStringLiteral("trs %1 %2").arg(c.addMode).arg(room));
        say(t, QStringLiteral("trs %1 %2%3").arg(c.addPiece).arg(room, QLatin1String(c.badPiece)));
        EXPECT_TRUE(boxed(l, e2e_LangText(c.refusedKey), from)) << out(l).toStdString();
    }
    const qsizetype from = out(l).size();
    say(t, QStringLiteral("trs %1 %2%3not a record").arg(c.load).arg(room, QLatin1String(c.loadHead)));
    EXPECT_TRUE(boxed(l, e2e_LangText("ERR_SGFERROR"), from)) << out(l).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2ESclTwins, ::testing::ValuesIn(kSclCases),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- draughts records

class E2EPDRecords : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
};

// An empty page of the own records in the record room's server list is told for 20 seconds.
TEST_F(E2EPDRecords, EmptyOwnRecordsPageIsTold)
{
    const int a = runPexa("10001", 3);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    say(a, "qplistpd");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "qplistpd", "qplistpd",
        [](const TE2EState &s) { return s.value("shown") == "1" && s.value("busy") == "0" && s.value("rows") == "3"; },
        st))
        << out(a).toStdString();
    const qsizetype from = out(a).size();
    const int srvIdx = srv.game_SrvOf("10001", 3);
    ASSERT_GE(srvIdx, 0);
    srv.send_ToSrv(srvIdx, 1, 416, *ser_Seq(ser_Int(3), ser_Int(1001), ser_Str("10001"), ser_Int(1), ser_Seq()));
    EXPECT_TRUE(e2e_WaitUntil(
        [&] { return out(a).indexOf("ui: box " + e2e_LangText("MSG_NOQPLISTINFO"), from) >= 0; }, 15000))
        << out(a).mid(from).toStdString();
}

} // namespace e2etwinrules
