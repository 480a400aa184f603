// The mouse in a real game client: the thumb of the lesson playback room's progress bar dragged
// shows the time it would land on until it is let go, the study window's board shows the stone to
// play under the pointer in a trial, a left press opens or closes a unit of the club tree, a
// header click sorts the club's units and a double click moves a registrant in the organiser
// console. Driven through the client's test commands, which send the mouse events to the controls.
#include "CE2EEnv.h"
#include "CStandinCntCsm.h"
#include "CTenroRecdUtils.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace e2egestures {

using R = TTenroRecdUtils;

// Twenty seconds of a lesson: a stone a tick apart at 1, 5 and 10 seconds.
QByteArray lesson()
{
    QByteArray a = R::crtMsgBts_IniA(19, {}, {});
    a += R::crtMsgBts_GoStone(10, 3, 3, 1);
    a += R::crtMsgBts_GoStone(50, 15, 15, 2);
    a += R::crtMsgBts_GoStone(100, 3, 15, 1);
    return R::crt_CompsMsgData(R::crt_RawUnit(R::RECD_GO, R::SDTYPE_PCM, QByteArray(16000 * 20, '\0'), 20, a));
}

class E2EGestures : public TE2ETest
{
protected:
    TStandinConfig cfg;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        const QString path = folder.path + "lesson-7.sgd";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lesson());
        f.close();
        cfg.params.insert(QStringLiteral("lesson.7"), path);
        cfg.params.insert(QStringLiteral("copper.10001"), QStringLiteral("5000000")); // a contest's funds
        start_Standin(&cfg);
    }
    // The picture a client saves of what it shows, under the build's artifacts; done once the
    // client says it has written it.
    bool shot(int who, const QString &cmd, const QString &name)
    {
        QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
        const QString path = QStringLiteral(TENRO_ARTIFACT_DIR "/") + name;
        QFile::remove(path);
        const qsizetype mark = out(who).size();
        say(who, cmd + QLatin1Char(' ') + path);
        return e2e_WaitUntil(
            [&] {
                const QString t = out(who).mid(mark);
                return t.contains(QStringLiteral("ui: shot ") + path) || t.contains(QStringLiteral("ui: clubshot 1"));
            },
            10000);
    }
};

TEST_F(E2EGestures, DraggedLessonThumbShowsWhereItLands)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "lesson open");
    say(a, "lesson fetch 7");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "lesson state", "lesson", [](const TE2EState &s) { return s.value("playing") == "1"; }, st, 20000, "pane"))
        << out(a).toStdString();

    // Held and moved: playback stops and the label shows the time under the thumb.
    TE2EState d = dump_State(a, "lesson drag 50", "thumbdrag");
    EXPECT_EQ(d.value("held"), "1");
    EXPECT_EQ(d.value("label"), "00:00:10");
    EXPECT_EQ(d.value("playing"), "0");
    d = dump_State(a, "lesson drag 1", "thumbdrag");
    EXPECT_EQ(d.value("label"), "00:00:00");
    d = dump_State(a, "lesson drag 99", "thumbdrag");
    EXPECT_EQ(d.value("label"), "00:00:20");
    d = dump_State(a, "lesson drag 30", "thumbdrag");
    EXPECT_EQ(d.value("label"), "00:00:06");
    EXPECT_TRUE(shot(a, "lesson shot", "e2e_lesson_thumbdrag.png"));

    // Let go: the label goes and the board plays on from six seconds (two stones down).
    d = dump_State(a, "lesson drop", "thumbdrag");
    EXPECT_EQ(d.value("held"), "0");
    EXPECT_EQ(d.value("label"), "-");
    EXPECT_EQ(d.value("playing"), "1");
    ASSERT_TRUE(dump_StateIs(
        a, "lesson state", "lesson",
        [](const TE2EState &s) { return s.value("tick").toInt() >= 60 && s.value("tick").toInt() < 100; }, st, 20000,
        "pane"))
        << out(a).toStdString();
    const QString board = st.value("board");
    ASSERT_EQ(board.size(), 19 * 19);
    EXPECT_EQ(board.at(3 * 19 + 3), QLatin1Char('1'));
    EXPECT_EQ(board.at(15 * 19 + 15), QLatin1Char('2'));
    EXPECT_EQ(board.at(3 * 19 + 15), QLatin1Char('0'));
}

TEST_F(E2EGestures, StudyBoardShowsTheStoneToPlayUnderThePointer)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "study record (;GM[1]FF[4]SZ[19];B[dd];W[pp])");
    // Replaying a record: no stone follows the pointer.
    TE2EState h = dump_State(a, "study hover 9 9", "hoverpoint");
    EXPECT_EQ(h.value("point"), "-1,-1") << out(a).toStdString();
    say(a, "study trial");
    h = dump_State(a, "study hover 9 9", "hoverpoint");
    EXPECT_EQ(h.value("point"), "9,9");
    EXPECT_TRUE(shot(a, "study shot", "e2e_study_hover.png"));
    h = dump_State(a, "study hover 3 3", "hoverpoint"); // black's stone stands there
    EXPECT_EQ(h.value("point"), "-1,-1");
}

// The club page of the club's creator: a left press on a unit of the member tree closes it and its
// picture turns to the closed one; another press opens it again.
TEST_F(E2EGestures, ClubTreeUnitOpensAndClosesOnALeftPress)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "clubpics", "clubpics", [](const TE2EState &s) { return s.value("tree").contains("1:1:2[10002/15]"); }, st))
        << st.value("tree").toStdString() << out(a).toStdString();
    TE2EState p = dump_State(a, "clubtreepress 1", "clubtreepress");
    EXPECT_EQ(p.value("open"), "0") << out(a).toStdString();
    st = dump_State(a, "clubpics", "clubpics");
    EXPECT_TRUE(st.value("tree").contains("1:0:2[10002/15]")) << st.value("tree").toStdString();
    p = dump_State(a, "clubtreepress 1", "clubtreepress");
    EXPECT_EQ(p.value("open"), "1");
    st = dump_State(a, "clubpics", "clubpics");
    EXPECT_TRUE(st.value("tree").contains("1:1:2[10002/15]")) << st.value("tree").toStdString();
    const qsizetype fronted = out(a).size();
    say(a, "usfront grp");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf("ui: usfront grp", fronted) >= 0; }, 10000));
    screen(a, "e2e_club_tree_open.png");
}

// The club settings' unit page: a click on the id column's header sorts the units by id,
// descending first, then ascending.
TEST_F(E2EGestures, ClubUnitListSortsByAClickedHeader)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "clubpics", "clubpics", [](const TE2EState &s) { return s.value("tree").contains("2:0:3[]"); }, st))
        << st.value("tree").toStdString() << out(a).toStdString();
    const qsizetype mark = out(a).size();
    say(a, "clubopen 41");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf("ui: clubopen 41 1", mark) >= 0; }, 20000))
        << out(a).toStdString();
    const TE2EState page = dump_State(a, "clubset 3", "clubset", "caps");
    ASSERT_EQ(page.value("page"), "3") << out(a).toStdString();
    const QStringList before = dump_State(a, "clubunitsort", "clubunitsort").value("units").split(',');
    ASSERT_GE(before.size(), 2) << out(a).toStdString();
    QStringList down = before, up = before;
    std::sort(up.begin(), up.end(), [](const QString &x, const QString &y) { return x.toInt() < y.toInt(); });
    std::sort(down.begin(), down.end(), [](const QString &x, const QString &y) { return x.toInt() > y.toInt(); });
    EXPECT_EQ(dump_State(a, "clubunitsort 0", "clubunitsort").value("units").split(','), down);
    EXPECT_EQ(dump_State(a, "clubunitsort 0", "clubunitsort").value("units").split(','), up);
    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) { // a picture of the screen
        EXPECT_TRUE(shot(a, "clubshot", "e2e_club_units_sorted.png"));
    }
}

// The organiser console of a club contest whose registration is stopped: a double click on a
// registrant moves him to the removal list, a double click there moves him back.
TEST_F(E2EGestures, OrganiserMovesRegistrantsByDoubleClick)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();
    TE2EState st;
    // The wizard checks the contest's funds against the own copper, which comes after the login.
    ASSERT_TRUE(dump_StateIs(
        a, "mny", "mny", [](const TE2EState &s) { return s.value("copper") == "5000000"; }, st))
        << out(a).toStdString();
    say(a, "boxes yes");
    say(a, "wizopen 13");
    for (const char *line : {"wizset name Cup", "wizset note Hello all", "wizset seta Red", "wizset setb Blue",
                             "wizset maxct 10", "wiznext", "wiznext"})
        say(a, QLatin1String(line));
    ASSERT_TRUE(frame(false, "10001", 1, 3801)) << out(a).toStdString();
    auto mng = [&](const QString &op, const std::function<bool(const TE2EState &)> &pred) {
        if (!op.isEmpty())
            say(a, "orgmng " + op);
        return dump_StateIs(a, "orgmng", "orgmng", pred, st, 20000, "status");
    };
    say(a, "orgmng");
    ASSERT_TRUE(mng({}, [](const TE2EState &s) { return s.value("rows") == "1" && s.value("enabled") == "1"; }))
        << out(a).toStdString();
    const QString id = st.value("sel");
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(standin_CntCsmAddRgs(srv, id, QStringLiteral("2000%1").arg(i), QStringLiteral("Bot%1").arg(i), 1));
    const int mark = frames.size();
    ASSERT_TRUE(mng("stop", [](const TE2EState &s) { return s.value("wait") == "0"; }));
    ASSERT_TRUE(frame(false, "10001", 1, 3811, mark)) << out(a).toStdString();
    ASSERT_TRUE(mng("page 3", [](const TE2EState &s) { return s.value("users") == "3"; })) << out(a).toStdString();
    ASSERT_TRUE(mng("rgsdbl left 0", [](const TE2EState &s) { return s.value("rmv") == "1"; })) << out(a).toStdString();
    EXPECT_EQ(st.value("users"), "2");
    ASSERT_TRUE(mng("rgsdbl right 0", [](const TE2EState &s) { return s.value("rmv") == "0"; }))
        << out(a).toStdString();
    EXPECT_EQ(st.value("users"), "3");
}

} // namespace e2egestures
