// Rules the twin rooms of the game kinds share, one table each, through the real clients: the board
// turn button's and the face button's pictures in the play rooms; the teacher-away count-down of the listeners' rooms in
// minutes and seconds; a listener told of a set-up piece his board refuses and of a record it
// cannot read; the commentator's note cut at 300 characters; a diagram link in a room's chat opened
// as the diagram with its note; an empty lesson recording told with the lesson players' one text;
// the user record list while its next page is on the way and when the page after a full one is
// empty. And the
// draughts record lists and records: an empty page of the own records told, and a record cut in
// the middle of a move opened up to the cut and told.
#include "CE2EChessRecord.h"
#include "CE2EGames.h"
#include "CKZCCQiPu.h"
#include "CStandinGoCntGame.h"
#include "CStandinIChsCntGame.h"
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

// ---- the play rooms' turn button

struct TTurnCase
{
    int kind;
    const char *name;
};

const TTurnCase kTurnCases[] = {{1, "ChineseChess"}, {2, "Chess"}, {3, "Draughts"}};

void PrintTo(const TTurnCase &c, std::ostream *os)
{
    *os << c.name;
}

// Two players of the case's game kind in a play room.
class TPlayRoomButtons : public TE2EGameTest, public ::testing::WithParamInterface<TTurnCase>
{
protected:
    void SetUp() override { start_Standin(); }
    void open_Room()
    {
        const int kind = GetParam().kind;
        a = runPexa("10001", kind);
        ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
        b = runPexa("10002", kind);
        ASSERT_TRUE(frame(false, "10002", 1, 115)) << out(b).toStdString();
        for (int w : {a, b})
            say(w, "boxes yes");
        ASSERT_NO_FATAL_FAILURE(invite_Accepted(kind, a, b, room));
    }
    int a = -1, b = -1, room = 0;
};

class E2ETurnButton : public TPlayRoomButtons
{ };

// The button that turns the board stands among the board's picture buttons with its own picture,
// not a bare sign, for both players.
TEST_P(E2ETurnButton, PlayRoomTurnButtonShowsItsPicture)
{
    ASSERT_NO_FATAL_FAILURE(open_Room());
    for (int w : {a, b}) {
        QString seen;
        ASSERT_TRUE(line_Is(
            w, QStringLiteral("roombtn %1 Btn_TrsBoard").arg(room),
            [](const QString &s) { return !s.endsWith("none"); }, seen))
            << out(w).toStdString();
        EXPECT_EQ(word_Of(seen, "pic"), "1") << seen.toStdString();
        EXPECT_EQ(word_Of(seen, "shown"), "1") << seen.toStdString();
        EXPECT_EQ(word_Of(seen, "hint"), e2e_LangText("HINT_TRSBOARD").replace(' ', '_')) << seen.toStdString();
    }
    screen(a, QStringLiteral("turnbutton_%1.png").arg(QLatin1String(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2ETurnButton, ::testing::ValuesIn(kTurnCases),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the play rooms' face button

const TTurnCase kFaceCases[] = {{0, "Go"}, {1, "ChineseChess"}, {2, "Chess"}, {3, "Draughts"}};

class E2EFaceButton : public TPlayRoomButtons
{ };

// The chat line's face button beside the prepared lines shows the faces picture, not a sign.
TEST_P(E2EFaceButton, PlayRoomFaceButtonShowsItsPicture)
{
    ASSERT_NO_FATAL_FAILURE(open_Room());
    QString seen;
    ASSERT_TRUE(line_Is(
        a, QStringLiteral("roombtn %1 Btn_ChatImgs").arg(room), [](const QString &s) { return !s.endsWith("none"); },
        seen))
        << out(a).toStdString();
    EXPECT_EQ(word_Of(seen, "pic"), "1") << seen.toStdString();
    EXPECT_EQ(word_Of(seen, "shown"), "1") << seen.toStdString();
    screen(a, QStringLiteral("facebutton_%1.png").arg(QLatin1String(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EFaceButton, ::testing::ValuesIn(kFaceCases),
                         [](const auto &i) { return std::string(i.param.name); });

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
    // The seconds the listener's shown teacher-away count-down reads, from its "mm:ss" text once
    // it is shown and pred holds of them; -1 when it never shows so.
    int awaySecs(
        int who, const QString &room, const std::function<bool(int)> &pred = [](int) { return true; })
    {
        QString seen;
        int secs = -1;
        const bool ok = line_Is(
            who, "roomlabel " + room + " STmS_OwDisNet",
            [&](const QString &s) {
                if (!s.contains(QLatin1String(" shown=1 ")))
                    return false;
                const QRegularExpressionMatch m =
                    QRegularExpression(QStringLiteral("^(\\d\\d):(\\d\\d)$")).match(word_Of(s, "text"));
                secs = m.hasMatch() ? m.captured(1).toInt() * 60 + m.captured(2).toInt() : -1;
                return secs >= 0 && pred(secs);
            },
            seen);
        EXPECT_TRUE(ok) << seen.toStdString() << "\n" << out(who).toStdString();
        return ok ? secs : -1;
    }
    bool boxed(int who, const QString &text, qsizetype from)
    {
        return e2e_WaitUntil([&] { return out(who).indexOf("ui: box " + text, from) >= 0; }, 15000);
    }
};

// When the teacher's program dies, the listener's count-down to the end of the wait shows minutes
// and seconds; one who enters while the teacher is away sees it run from what is left of the wait.
TEST_P(E2ESclTwins, TeacherAwayCountsDownInMinutesAndSeconds)
{
    int t = -1, l = -1;
    QString room;
    ASSERT_NO_FATAL_FAILURE(open(t, l, room));
    progs[size_t(t)]->proc.kill();
    const int secs = awaySecs(l, room);
    EXPECT_GE(secs, 60);
    EXPECT_LE(secs, 130);

    const int late = login("10003");
    ASSERT_TRUE(hall_Knows(late, room)) << out(late).toStdString();
    say(late, "enter " + room);
    const int first = awaySecs(late, room, [&](int s) { return s > 0; });
    ASSERT_GE(first, 60);
    EXPECT_LE(first, secs);
    // it runs: a later reading is lower
    EXPECT_GE(awaySecs(late, room, [&](int s) { return s < first; }), 0);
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

// ---- the commentator's note

struct TBocCase
{
    const char *name;
    int kind;
    const char *tag, *dump; // the operator's console commands
    const char *event;      // the stand-in's word for the game's rooms
    const char *fill;
    int authorised;     // the server's yes to the commentator's right
    const char *create; // the commentator's room on the relayed game (%1)
};

const TBocCase kBocCases[] = {
    {"Go", 0, "vrgm", "vrgm state", "game", "Edit_BKName=Black Edit_BKLevel=9d Edit_WTName=White Edit_WTLevel=9d", 1118,
     "boccrt %1"},
    {"ChineseChess", 1, "ccvr", "ccvr dump", "cchess",
     "Edit_GMName=Final Edit_RDName=Red Edit_RDLevel=9 Edit_BkName=Black Edit_BKLevel=8", 21118, "ccboccrt %1"},
    {"Chess", 2, "vric", "vric state", "chess",
     "Edit_WTName=White Edit_WTLevel=2500 Edit_BkName=Black Edit_BKLevel=2400", 31118, "bocic create %1 Final"},
};

void PrintTo(const TBocCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2EBocNote : public TE2ETest, public ::testing::WithParamInterface<TBocCase>
{
protected:
    void SetUp() override { start_Standin(); }
};

// The commentator's note on his variation takes at most 300 characters, typed or pasted.
TEST_P(E2EBocNote, CommentatorsNoteStopsAt300Characters)
{
    const TBocCase &c = GetParam();
    const QString tag = QLatin1String(c.tag);
    const int op = runPexa("10001", c.kind);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(op).toStdString();
    const int cm = runPexa("10002", c.kind);
    ASSERT_TRUE(frame(false, "10002", 1, 115)) << out(cm).toStdString();
    for (int w : {op, cm})
        say(w, "boxes yes");
    TE2EState st;
    const auto opIs = [&](const std::function<bool(const TE2EState &)> &pred) {
        return dump_StateIs(op, QLatin1String(c.dump), tag, pred, st);
    };
    say(op, tag + " create Final");
    const int vroom =
        room_FromEvent(QStringLiteral("%1: 10001 made virtual game room (\\d+)").arg(QLatin1String(c.event)));
    ASSERT_GT(vroom, 0) << out(op).toStdString();
    ASSERT_TRUE(opIs([](const TE2EState &s) { return s.contains("room"); })) << out(op).toStdString();
    say(op, tag + " fill " + c.fill + " Edit_LmtTime=60 Edit_LmtSec=30 Edit_SecCt=3");
    say(op, tag + " press Btn_SureGmInfo");
    ASSERT_TRUE(opIs([](const TE2EState &s) { return s.value("info") == "1"; })) << out(op).toStdString();
    say(op, tag + " press Btn_GmStart");
    ASSERT_TRUE(opIs([](const TE2EState &s) { return s.value("mode") == "2"; })) << out(op).toStdString();
    say(op, tag + " fill Edit_BCUserID=10002");
    say(op, tag + " press Btn_AuZtn");
    ASSERT_TRUE(frame(false, "10001", 1, c.authorised, 0, "10002")) << out(op).toStdString();
    say(cm, QString::fromLatin1(c.create).arg(vroom));
    const int room = room_FromEvent(QStringLiteral("%1: 10002 made broadcast room (\\d+)").arg(QLatin1String(c.event)));
    ASSERT_GT(room, 0) << out(cm).toStdString();

    const QString memo = QStringLiteral("roomedit %1 Memo_GmVaryText").arg(room);
    QString seen;
    ASSERT_TRUE(line_Is(
        cm, memo, [](const QString &s) { return s.contains(" len="); }, seen))
        << seen.toStdString() << "\n"
        << out(cm).toStdString();
    const qsizetype from = out(cm).size();
    say(cm, memo + ' ' + QString(400, QLatin1Char('n')));
    const QString typed = said_Line([&] { return out(cm); }, from, "roomedit");
    EXPECT_EQ(word_Of(typed, "len"), "300") << typed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EBocNote, ::testing::ValuesIn(kBocCases),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the lesson players

using R = TTenroRecdUtils;

struct TLessonCase
{
    const char *name;
    int kind;
};

const TLessonCase kLessonCases[] = {{"Go", 0}, {"ChineseChess", 1}, {"Chess", 2}};

void PrintTo(const TLessonCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2EEmptyLesson : public TE2ETest, public ::testing::WithParamInterface<TLessonCase>
{
protected:
    TStandinConfig cfg;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        const int kind = GetParam().kind;
        // a recording of one second of voice and no action at all
        const int recd = kind == 0 ? R::RECD_GO : kind == 1 ? R::RECD_CCHESS : R::RECD_ICHESS;
        const QByteArray bytes =
            R::crt_CompsMsgData(R::crt_RawUnit(recd, R::SDTYPE_PCM, QByteArray(16000, '\0'), 1, {}));
        QString file;
        if (kind == 0) {
            file = folder.path + "lesson-7.sgd";
            cfg.params.insert(QStringLiteral("lesson.7"), file);
        } else {
            const QString dir = folder.path + (kind == 1 ? "cchs" : "ichs");
            QDir().mkpath(dir + "/video");
            file = dir + "/video/v1.igd";
            cfg.params.insert(kind == 1 ? QStringLiteral("cchs_records") : QStringLiteral("ichs_records"), dir);
        }
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        start_Standin(&cfg);
    }
};

// A recording without actions plays nothing and says so with the one text of the lesson players.
TEST_P(E2EEmptyLesson, RecordingWithoutActionsIsToldRecDataError)
{
    const int kind = GetParam().kind;
    const int a = runPexa("10001", kind);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    const qsizetype from = out(a).size();
    if (kind == 0) {
        say(a, "lesson open");
        say(a, "lesson fetch 7");
        ASSERT_TRUE(frame(false, "10001", 1, 183)) << out(a).toStdString();
    } else if (kind == 2) {
        // the chess recording comes into the replay room open on its tab
        say(a, "recreplay ask v1");
        ASSERT_TRUE(frame(false, "10001", 1, 30357)) << out(a).toStdString();
    } else {
        say(a, QStringLiteral("rcdlist open %1").arg(kind));
        TE2EState st;
        ASSERT_TRUE(dump_StateIs(
            a, "rcdlist", "rcdlist",
            [](const TE2EState &s) { return s.value("found") == "1" && s.value("busy") == "0"; }, st))
            << out(a).toStdString();
        say(a, "rcdlist row 0");
        ASSERT_TRUE(frame(false, "10001", 1, 20357)) << out(a).toStdString();
    }
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf("ui: box rec data error", from) >= 0; }, 15000))
        << out(a).mid(from).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EEmptyLesson, ::testing::ValuesIn(kLessonCases),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the user record lists

struct TUsListCase
{
    const char *name;
    int kind;
    bool busyDisables; // the list takes no input while its next page is on the way
};

const TUsListCase kUsListCases[] = {{"Go", 0, false}, {"Chess", 2, false}, {"Draughts", 3, true}};

void PrintTo(const TUsListCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2EUserRecords : public TE2ETest, public ::testing::WithParamInterface<TUsListCase>
{
protected:
    // The stand-in with that many games of 10001 in every game kind.
    void start(int games)
    {
        TStandinConfig cfg;
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        cfg.params.insert(QStringLiteral("records_user"), QStringLiteral("10001"));
        cfg.params.insert(QStringLiteral("go_records_user"), QStringLiteral("10001"));
        cfg.params.insert(QStringLiteral("records_count"), QString::number(games));
        const QString dir = folder.path + "ichs/";
        QDir().mkpath(dir + "games");
        for (int i = 0; i < games; ++i) {
            TKZICQiPu q;
            e2e_ChessRecord(q, QStringLiteral("game %1").arg(i), "10001", "20002", "WL+", "2026-11-01 10:00");
            ASSERT_TRUE(q.writeRecordFile(dir + QStringLiteral("games/g%1.icf").arg(i, 2, 10, QLatin1Char('0'))));
        }
        cfg.params.insert(QStringLiteral("ichs_records"), dir);
        start_Standin(&cfg);
    }
    // 10001's own list open on its first page of 28 rows.
    int open_List()
    {
        const int a = runPexa("10001", GetParam().kind);
        EXPECT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
        say(a, "boxes yes");
        say(a, QStringLiteral("qplistus user %1 10001").arg(GetParam().kind));
        TE2EState st;
        EXPECT_TRUE(dump_StateIs(
            a, "qplistus", "qplistus",
            [](const TE2EState &s) { return s.value("shown") == "1" && s.value("rows") == "28"; }, st))
            << out(a).toStdString();
        EXPECT_EQ(st.value("enabled"), "1");
        return a;
    }
    // The page requests of the list that went out (Go, chess and draughts each their own).
    int pages_Asked()
    {
        switch (GetParam().kind) {
        case 0: return count(true, "10001", 0, 125);
        case 2: return count(true, "10001", 0, 30280);
        default: return count(true, "10001", 0, 411);
        }
    }
};

// Scrolled to its end, the list asks for the next page; while that page is on the way the list is
// usable or not as the game's list has it, and the page comes in.
TEST_P(E2EUserRecords, NextPageWhileItIsOnTheWay)
{
    const TUsListCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(30));
    const int a = open_List();
    ASSERT_FALSE(HasFailure());
    TE2EState st;
    const qsizetype from = out(a).size();
    say(a, "qplistus bottom");
    const QString asked = said_Line([&] { return out(a); }, from, "qplistus");
    EXPECT_EQ(word_Of(asked, "rows"), "28") << asked.toStdString();
    EXPECT_EQ(word_Of(asked, "enabled"), c.busyDisables ? "0" : "1") << asked.toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "qplistus", "qplistus", [](const TE2EState &s) { return s.value("rows") == "30"; }, st))
        << out(a).toStdString();
    EXPECT_EQ(st.value("enabled"), "1");
}

// Exactly 28 games: the page after the full first one comes back empty. That only ends the list:
// nobody is told "no records" under his records, and the list asks for no page again.
TEST_P(E2EUserRecords, EmptyLaterPageEndsTheListQuietly)
{
    ASSERT_NO_FATAL_FAILURE(start(28));
    const int a = open_List();
    ASSERT_FALSE(HasFailure());
    const int asked = pages_Asked();
    const qsizetype from = out(a).size();
    say(a, "qplistus bottom");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "qplistus", "qplistus",
        [](const TE2EState &s) { return s.value("enough") == "1" && s.value("busy") == "0"; }, st))
        << out(a).mid(from).toStdString();
    EXPECT_EQ(pages_Asked(), asked + 1);
    EXPECT_EQ(st.value("rows"), "28");
    EXPECT_EQ(st.value("enabled"), "1");
    EXPECT_LT(out(a).indexOf("ui: box " + e2e_LangText("MSG_NOQPLISTINFO"), from), 0) << out(a).mid(from).toStdString();
    // scrolled to the end again: nothing asked (the list is not waiting), nothing told
    const qsizetype again = out(a).size();
    say(a, "qplistus bottom");
    const QString seen = said_Line([&] { return out(a); }, again, "qplistus");
    EXPECT_EQ(word_Of(seen, "busy"), "0") << seen.toStdString();
    EXPECT_EQ(word_Of(seen, "enough"), "1") << seen.toStdString();
    EXPECT_LT(out(a).indexOf("ui: box " + e2e_LangText("MSG_NOQPLISTINFO"), from), 0) << out(a).mid(from).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EUserRecords, ::testing::ValuesIn(kUsListCases),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- a diagram link in a room's chat

struct TDgmCase
{
    const char *name;
    int kind;
    const char *record; // the diagram's record text; empty: an empty record of the game's own writer
    const char *study, *tag, *movesKey, *tailKey; // the study window's state and its number of moves
    const char *moves;
};

const TDgmCase kDgmCases[] = {
    {"Go", 0, "(;SZ[19];B[pd];W[dd])", "study state", "study", "all", "memo", "2"},
    {"ChineseChess", 1, "", "ccstudydlg", "ccstudydlg", "moves", "", "0"},
    {"Chess", 2, "", "recstudy", "recstudy", "steps", "note", "0"},
    {"Draughts", 3, "[Event \"dgm\"]\n1. 32-28 19-23 *", "pdstudy", "pdstudy", "moves", "", "2"},
};

void PrintTo(const TDgmCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2EDgmLink : public TE2EGameTest, public ::testing::WithParamInterface<TDgmCase>
{
protected:
    void SetUp() override { start_Standin(); }
    static QString record(const TDgmCase &c)
    {
        if (*c.record)
            return QString::fromUtf8(c.record);
        return c.kind == 1 ? TKZCCQiPu().get_SaveQiPuString() : TKZICQiPu().get_SaveQiPuString();
    }
};

// A diagram another player sent into the play room: its link in the chat, clicked as a player
// clicks it, opens the study window on the diagram as the diagram it is, its note in the window's
// diagram box, not on a record without one.
TEST_P(E2EDgmLink, PlayRoomDiagramOpensWithItsNote)
{
    const TDgmCase &c = GetParam();
    const int a = runPexa("10001", c.kind);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    const int b = runPexa("10002", c.kind);
    ASSERT_TRUE(frame(false, "10002", 1, 115)) << out(b).toStdString();
    for (int w : {a, b})
        say(w, "boxes yes");
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(c.kind, a, b, room));
    const int srvIdx = srv.game_SrvOf(QStringLiteral("10002"), c.kind);
    ASSERT_GE(srvIdx, 0);
    srv.send_ToRoom(srvIdx, room, 1, 931,
                    *ser_Seq(ser_Int(room), ser_Str("dg1"), ser_Str("10002"), ser_Str(record(c)), ser_Str(""),
                             ser_Str("the plan")));
    QString seen;
    ASSERT_TRUE(line_Is(
        a, QStringLiteral("roomdgm %1").arg(room), [](const QString &l) { return l.endsWith("id=dg1"); }, seen))
        << out(a).toStdString();
    TE2EState st;
    EXPECT_TRUE(dump_StateIs(
        a, "studynote the plan", "studynote",
        [](const TE2EState &s) { return s.value("shown") == "1" && s.value("has") == "1"; }, st))
        << out(a).toStdString();
    EXPECT_EQ(dump_State(a, c.study, c.tag, c.tailKey).value(c.movesKey), c.moves) << out(a).toStdString();
}

// The same in the contest room, for a watcher of a running contest game.
TEST_P(E2EDgmLink, ContestRoomDiagramOpensWithItsNote)
{
    const TDgmCase &c = GetParam();
    const int a = runPexa("10001", c.kind);
    const int b = runPexa("10002", c.kind);
    const int w = runPexa("10003", c.kind);
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    for (int p : {a, b, w})
        say(p, "boxes yes");
    int room = 0;
    switch (c.kind) {
    case 0: {
        TStandinGoCntSetup set;
        set.room = room = 702;
        set.us1 = "10001";
        set.us2 = "10002";
        set.readySecs = 1;
        ASSERT_NO_FATAL_FAILURE(go_CntBegun(set, a, b));
        ASSERT_TRUE(standin_GoCntEnter(srv, set.room, "10003"));
        break;
    }
    case 1: ASSERT_NO_FATAL_FAILURE(cchs_CntBegun(room = 300, a, b, {w}, "10001")); break;
    case 2:
        ASSERT_NO_FATAL_FAILURE(ichs_CntBegun(a, b));
        ASSERT_TRUE(standin_IChsCntWatch(srv, 2, room = 501, "10003"));
        break;
    default: ASSERT_NO_FATAL_FAILURE(pd_CntBegun(room = 901, a, b, 600, {w})); break;
    }
    TStandinConn *conn = game_Conn("10003", c.kind);
    ASSERT_TRUE(conn);
    QString seen;
    // the watcher's room is open once its tab answers
    ASSERT_TRUE(line_Is(
        w, QStringLiteral("roomdgm %1").arg(room), [](const QString &l) { return !l.endsWith(" none"); }, seen))
        << out(w).toStdString();
    srv.send(
        *conn, 1, 931,
        ser_Seq(ser_Int(room), ser_Str("dg2"), ser_Str("10001"), ser_Str(record(c)), ser_Str(""), ser_Str("the plan")));
    ASSERT_TRUE(line_Is(
        w, QStringLiteral("roomdgm %1").arg(room), [](const QString &l) { return l.endsWith("id=dg2"); }, seen))
        << out(w).toStdString();
    TE2EState st;
    EXPECT_TRUE(dump_StateIs(
        w, "studynote the plan", "studynote",
        [](const TE2EState &s) { return s.value("shown") == "1" && s.value("has") == "1"; }, st))
        << out(w).toStdString();
    EXPECT_EQ(dump_State(w, c.study, c.tag, c.tailKey).value(c.movesKey), c.moves) << out(w).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EDgmLink, ::testing::ValuesIn(kDgmCases),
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
    EXPECT_TRUE(
        e2e_WaitUntil([&] { return out(a).indexOf("ui: box " + e2e_LangText("MSG_NOQPLISTINFO"), from) >= 0; }, 15000))
        << out(a).mid(from).toStdString();
}

// A record cut in the middle of a move opens with the moves before the cut, and the user is told
// where it stops.
TEST_F(E2EPDRecords, RecordCutInAMoveOpensUpToTheCutAndIsTold)
{
    const int a = runPexa("10001", 3);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("cut.pdn"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Event \"cut\"]\n1. 32-28 19-23 2. 28");
    f.close();
    const qsizetype from = out(a).size();
    say(a, "pdqppc " + file);
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf("ui: pdqppc mode=6 moves=2", from) >= 0; }, 15000))
        << out(a).mid(from).toStdString();
    const QString told = e2e_LangText("ERR_PDN_BADMOVE").replace("%1%", "2.");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf("ui: box " + told, from) >= 0; }, 15000))
        << out(a).mid(from).toStdString();
}

} // namespace e2etwinrules
