// A relayed game broadcast through the stand-in to three real game clients: the operator keys in
// moves, a pass and its take-back in his relayed-game room, authorises the commentator, ends the
// game and saves it; the commentator follows in his broadcast room, steps back, studies with
// stones and a letter and publishes the study as a diagram; a viewer (the parameter list lets
// viewers' boards follow the commentator) follows the study, browses the record on his own and
// catches up. The stand-in checks each of the commentator's requests against the record it keeps
// and refuses none. Screenshots of both rooms at the end of the study. Driven through the
// clients' test command files (CKZUiScript_Boc.cpp, CKZUiScript_VRGm.cpp).
#include "CE2EEnv.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2eboc {

using TBoc = QMap<QString, QString>;

class E2EBoc : public TE2ETest
{
protected:
    void SetUp() override
    {
        // Viewers' boards follow the commentator.
        folder.params.insert(QStringLiteral("pmt_boc_sstdy"), QStringLiteral("1"));
        start_Standin();
    }

    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    // The broadcast room as the client prints it for "boc dump"; empty when none came in time.
    TBoc dump(int who)
    {
        const int mark = out(who).size();
        say(who, "boc dump");
        TBoc r;
        e2e_WaitUntil(
            [&] {
                const QString t = out(who).mid(mark);
                const int at = t.indexOf(QLatin1String("ui: boc "));
                if (at < 0 || t.indexOf(QLatin1Char('\n'), at) < 0)
                    return false;
                const QString line = t.mid(at + 8, t.indexOf(QLatin1Char('\n'), at) - at - 8);
                for (const QString &kv : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    r.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
                return true;
            },
            10000);
        return r;
    }
    bool bocIs(int who, const std::function<bool(const TBoc &)> &pred, int ms = 20000)
    {
        return e2e_WaitUntil(
            [&] {
                last = dump(who);
                return pred(last);
            },
            ms);
    }
    // A relayed move from the operator, seen by the stand-in.
    void relay(int op, const QString &uid, int wire, const QString &params)
    {
        const int before = count(true, uid, 0, wire);
        say(op, QStringLiteral("trs ") + params);
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, uid, 0, wire) > before; }, 15000)) << params.toStdString();
    }
    // The replay room as the client prints it for "qppc state" (the page's text runs to the end).
    bool qppcIs(int who, const std::function<bool(const TBoc &)> &pred)
    {
        return dump_StateIs(who, QStringLiteral("qppc state"), QStringLiteral("qppc"), pred, last, 20000,
                            QStringLiteral("page"));
    }
    // The operator's relayed-game room shows that mode (2 the game on, 3 over).
    bool vrgmModeIs(int who, const QString &mode)
    {
        return dump_StateIs(
            who, QStringLiteral("vrgm state"), QStringLiteral("vrgm"),
            [&](const TE2EState &s) { return s.value("mode") == mode; }, last, 20000, QStringLiteral("title"));
    }
    TBoc last;
};

TEST_F(E2EBoc, CommentatorStudiesAndPublishesWhileAViewerFollowsTheRelayedGame)
{
    const int op = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(op).toStdString();
    const int mng = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(mng).toStdString();
    const int view = runPexa("10003");
    ASSERT_TRUE(loggedIn("10003")) << out(view).toStdString();
    for (int who : {op, mng, view})
        say(who, "boxes yes");

    // The operator's relayed-game room and its information.
    say(op, "vrgm create Final");
    const int vroom = room_FromEvent(QStringLiteral("game: 10001 made virtual game room (\\d+)"));
    ASSERT_GT(vroom, 0);
    const QString vr = QString::number(vroom);
    ASSERT_TRUE(frame(false, "10001", 1, 1101)) << out(op).toStdString();
    // The room's edits are filled once the client has opened the room.
    ASSERT_TRUE(dump_StateIs(
        op, "vrgm state", "vrgm", [](const TE2EState &s) { return s.contains("room"); }, last, 20000, "title"))
        << out(op).toStdString();
    say(op, "vrgm fill Edit_BKName=Black Edit_BKLevel=9d Edit_WTName=White Edit_WTLevel=9d Edit_LmtTime=60 "
            "Edit_LmtSec=30 Edit_SecCt=3");
    say(op, "vrgm press Btn_SureGmInfo");
    ASSERT_TRUE(frame(false, "10001", 1, 1103)) << out(op).toStdString();
    // The start button is enabled once the client has the server's yes, not when it was sent.
    ASSERT_TRUE(dump_StateIs(
        op, "vrgm state", "vrgm", [](const TE2EState &s) { return s.value("info") == "1"; }, last, 20000, "title"))
        << out(op).toStdString();

    // The game starts; the operator authorises the commentator, who opens his broadcast room.
    say(op, "vrgm press Btn_GmStart");
    ASSERT_TRUE(frame(false, "10001", 1, 1105)) << out(op).toStdString();
    // The authorisation and the board take the operator's clicks once his room shows the game on.
    ASSERT_TRUE(vrgmModeIs(op, "2")) << out(op).toStdString();
    say(op, "vrgm fill Edit_BCUserID=10002");
    say(op, "vrgm press Btn_AuZtn");
    ASSERT_TRUE(frame(false, "10001", 1, 1118, 0, "10002")) << out(op).toStdString();
    say(mng, "boccrt " + vr);
    const int room = room_FromEvent(QStringLiteral("game: 10002 made broadcast room (\\d+)"));
    ASSERT_GT(room, 0);
    ASSERT_TRUE(bocIs(mng, [](const TBoc &b) { return b.value("type") == "5"; })) << out(mng).toStdString();
    ASSERT_TRUE(bocIs(mng, [](const TBoc &b) { return b.value("mode") == "14"; })) << out(mng).toStdString();

    // A viewer comes in.
    ASSERT_TRUE(hall_Knows(view, QString::number(room))) << out(view).toStdString();
    say(view, QStringLiteral("enter %1").arg(room));
    ASSERT_TRUE(bocIs(view, [](const TBoc &b) { return b.value("type") == "6" && b.value("rmw") == "14"; }))
        << out(view).toStdString();
    // The commentator has the users and the chat on a tab of their own (the second of three); the
    // viewer has them under the commentary (two tabs).
    EXPECT_EQ(dump(mng).value("tabs"), "3");
    EXPECT_EQ(dump(mng).value("chattab"), "1");
    EXPECT_EQ(dump(view).value("tabs"), "2");
    EXPECT_EQ(dump(view).value("chattab"), "0");

    // Four moves, a pass and its take-back, then a fifth move, keyed in on the operator's board.
    for (const char *p : {"3 3", "15 15", "3 15", "15 3"})
        say(op, QStringLiteral("vrgm click ") + p);
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 1106) == 4; }, 15000)) << out(op).toStdString();
    say(op, "vrgm press Btn_PassOne");
    ASSERT_TRUE(frame(true, "10001", 0, 1107)) << out(op).toStdString();
    say(op, "vrgm press Btn_Regret");
    ASSERT_TRUE(frame(true, "10001", 0, 1108)) << out(op).toStdString();
    say(op, "vrgm click 9 9");
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 1106) == 5; }, 15000)) << out(op).toStdString();
    for (int who : {mng, view})
        EXPECT_TRUE(bocIs(who,
                          [](const TBoc &b) {
                              return b.value("rec") == "5" && b.value("idx") == "5"
                                     && b.value("stones").contains("9,9,1");
                          }))
            << "moves relayed to " << who << ": " << count(false, who == mng ? "10002" : "10003", 1, 1124) << "\n"
            << out(who).toStdString();

    // The commentator steps back and studies at move 4 with two stones and a letter; the viewer's
    // board follows (the parameter list has pmt_boc_sstdy on).
    say(mng, "boc pres");
    ASSERT_TRUE(bocIs(mng, [](const TBoc &b) { return b.value("mode") == "15" && b.value("idx") == "4"; }));
    EXPECT_TRUE(bocIs(view, [](const TBoc &b) { return b.value("rmw") == "15" && b.value("idx") == "4"; }))
        << out(view).toStdString();
    // The viewer's study window on the relayed game opens at the game's end while he follows.
    say(view, "boc vstudy");
    TE2EState st;
    EXPECT_TRUE(dump_StateIs(
        view, "study state", "study", [](const TE2EState &s) { return s.value("st") == "5" && s.value("all") == "5"; },
        st, 20000, "memo"))
        << out(view).toStdString();
    // So does the commentator's, his commentary board standing at move 4.
    say(mng, "boc rstudy");
    EXPECT_TRUE(dump_StateIs(
        mng, "study state", "study", [](const TE2EState &s) { return s.value("st") == "5" && s.value("all") == "5"; },
        st, 20000, "memo"))
        << out(mng).toStdString();
    say(mng, "boc study");
    say(mng, "boc stone 10 10");
    say(mng, "boc stone 10 11");
    say(mng, "boc letters");
    say(mng, "boc mark 5 5");
    ASSERT_TRUE(bocIs(mng, [](const TBoc &b) {
        return b.value("mode") == "16" && b.value("study") == "2" && b.value("marks") == "1";
    })) << out(mng).toStdString();
    auto studied = [](const TBoc &b) {
        return b.value("idx") == "4" && b.value("stones").contains("10,10,1") && b.value("stones").contains("10,11,2")
               && b.value("marks") == "1";
    };
    EXPECT_TRUE(bocIs(view, studied)) << out(view).toStdString();
    say(mng, "boc note look at the corner");
    const int dgmsBefore = count(false, "10003", 1, 1150);
    say(mng, "boc upload");
    ASSERT_TRUE(frame(false, "10003", 1, 1150, 0, {}, 15000)) << out(view).toStdString();
    EXPECT_GT(count(false, "10003", 1, 1150), dgmsBefore);
    // The viewer heard each step: back (mode 15, then one back), the study, two stones, a letter.
    EXPECT_EQ(count(false, "10003", 1, 1128), 2);
    EXPECT_EQ(count(false, "10003", 1, 1136), 1);
    EXPECT_EQ(count(false, "10003", 1, 1130), 2);
    EXPECT_EQ(count(false, "10003", 1, 1132), 1);

    // The viewer browses on his own from the start, then catches up with the study.
    say(view, "boc own");
    say(view, "boc vstart");
    for (int k = 0; k < 2; ++k)
        say(view, "boc vnext");
    EXPECT_TRUE(bocIs(view, [](const TBoc &b) { return b.value("mode") == "18" && b.value("hist") == "2"; }))
        << out(view).toStdString();
    say(view, "boc sync");
    EXPECT_TRUE(bocIs(view, [&](const TBoc &b) { return b.value("mode") != "18" && studied(b); }))
        << out(view).toStdString();

    // Screenshots of both rooms at the end of the study.
    for (auto [who, name] : {std::pair{mng, "e2e_boc_commentator.png"}, std::pair{view, "e2e_boc_viewer.png"}})
        EXPECT_TRUE(shot_Taken(who, "shot", e2e_Artifact(name))) << name;
    // And the commentator's users and chat tab.
    say(mng, "boc tab 1");
    EXPECT_TRUE(shot_Taken(mng, "shot", e2e_Artifact("e2e_boc_commentator_users.png")));
    say(mng, "boc tab 0");

    // The viewer browses on his own again: the commentator's change of mode turns his commentary
    // page to the commentator's move and leaves his board where he put it.
    say(view, "boc own");
    EXPECT_TRUE(bocIs(view, [](const TBoc &b) { return b.value("mode") == "18" && b.value("page") == "0"; }))
        << out(view).toStdString();
    say(mng, "boc restore");
    EXPECT_TRUE(bocIs(view, [](const TBoc &b) {
        return b.value("mode") == "18" && b.value("rmw") == "15" && b.value("page") == "4" && b.value("hist") == "0";
    })) << out(view).toStdString();
    // His study window opens where his own board stands.
    say(view, "boc vstudy");
    EXPECT_TRUE(dump_StateIs(
        view, "study state", "study", [](const TE2EState &s) { return s.value("st") == "0" && s.value("all") == "5"; },
        st, 20000, "memo"))
        << out(view).toStdString();
    say(view, "boc sync");

    // The commentator ended the study; the relayed game goes on under it, and ends and is saved.
    say(op, "vrgm click 9 10");
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 1106) == 6; }, 15000)) << out(op).toStdString();
    EXPECT_TRUE(bocIs(mng, [](const TBoc &b) { return b.value("rec") == "6" && b.value("mode") == "15"; }))
        << out(mng).toStdString();
    say(mng, "boc end");
    EXPECT_TRUE(bocIs(mng, [](const TBoc &b) { return b.value("mode") == "14" && b.value("idx") == "6"; }));
    EXPECT_TRUE(bocIs(view, [](const TBoc &b) { return b.value("rmw") == "14" && b.value("idx") == "6"; }))
        << out(view).toStdString();
    say(op, "vrgm memo W+R");
    say(op, "vrgm result 1");
    say(op, "vrgm press Btn_GmOver");
    ASSERT_TRUE(frame(false, "10001", 1, 1111)) << out(op).toStdString();
    EXPECT_TRUE(frame(false, "10003", 1, 1152)) << out(view).toStdString();
    // Saving is offered once the operator's room shows the game over.
    ASSERT_TRUE(vrgmModeIs(op, "3")) << out(op).toStdString();
    say(op, "vrgm press Btn_UpQP");
    ASSERT_TRUE(frame(false, "10001", 1, 1113)) << out(op).toStdString();

    // The replay room lists the saved game among the broadcast records and shows the diagram
    // under its move.
    ASSERT_TRUE(event(QStringLiteral("game: saved broadcast record R1 of room ") + vr));
    say(view, "qppc open");
    ASSERT_TRUE(qppcIs(view, [](const TBoc &s) { return s.value("mode") == "-1"; })) << out(view).toStdString();
    say(view, "qppc list 2");
    // The first page shows the dialog, which then asks for the viewer's own records: a double click
    // is taken once that reply is in too.
    ASSERT_TRUE(qppcIs(view, [](const TBoc &s) { return s.value("rows") == "2" && s.value("busy") == "0"; }))
        << out(view).toStdString();
    say(view, "qppc fetch 1");
    ASSERT_TRUE(frame(true, "10003", 0, 1410, 0, "\"R1\"")) << out(view).toStdString();
    ASSERT_TRUE(qppcIs(view, [](const TBoc &s) { return s.value("step") == "6"; })) << out(view).toStdString();
    EXPECT_EQ(last.value("mode"), "10");
    EXPECT_TRUE(last.value("title").contains("White")) << last.value("title").toStdString();
    say(view, "qppc jump 4");
    ASSERT_TRUE(qppcIs(view, [](const TBoc &s) { return s.value("step") == "4"; })) << out(view).toStdString();
    EXPECT_EQ(last.value("idx"), "4");
    EXPECT_TRUE(last.value("page").contains("look_at_the_corner")) << last.value("page").toStdString();
    say(view, "qppc jump 3");
    ASSERT_TRUE(qppcIs(view, [](const TBoc &s) { return s.value("step") == "3"; })) << out(view).toStdString();
    EXPECT_FALSE(last.value("page").contains("look_at_the_corner")) << last.value("page").toStdString();

    // The stand-in refused none of the commentator's requests.
    EXPECT_EQ(count(false, "10002", 1, -1), 0) << "the stand-in refused a commentator request";
    EXPECT_TRUE(events.filter(QStringLiteral("refused commentator request")).isEmpty())
        << events.filter(QStringLiteral("refused")).join('\n').toStdString();
}

// The operator opens the study window on the game so far and goes back to its first move; a
// second press of the room's study button leaves that window where he has it.
TEST_F(E2EBoc, OperatorsStudyWindowStaysAsHeLeftIt)
{
    const int op = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(op).toStdString();
    say(op, "boxes yes");
    say(op, "vrgm create Final");
    ASSERT_GT(room_FromEvent(QStringLiteral("game: 10001 made virtual game room (\\d+)")), 0);
    ASSERT_TRUE(dump_StateIs(
        op, "vrgm state", "vrgm", [](const TE2EState &s) { return s.contains("room"); }, last, 20000, "title"))
        << out(op).toStdString();
    say(op, "vrgm fill Edit_BKName=Black Edit_BKLevel=9d Edit_WTName=White Edit_WTLevel=9d Edit_LmtTime=60 "
            "Edit_LmtSec=30 Edit_SecCt=3");
    say(op, "vrgm press Btn_SureGmInfo");
    ASSERT_TRUE(dump_StateIs(
        op, "vrgm state", "vrgm", [](const TE2EState &s) { return s.value("info") == "1"; }, last, 20000, "title"))
        << out(op).toStdString();
    say(op, "vrgm press Btn_GmStart");
    ASSERT_TRUE(vrgmModeIs(op, "2")) << out(op).toStdString();
    say(op, "vrgm click 3 3");
    say(op, "vrgm click 15 15");
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 1106) == 2; }, 15000)) << out(op).toStdString();

    say(op, "vrgm press Btn_Study");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        op, "study state", "study", [](const TE2EState &s) { return s.value("st") == "2"; }, st, 20000, "memo"))
        << out(op).toStdString();
    say(op, "study start");
    ASSERT_TRUE(dump_StateIs(
        op, "study state", "study", [](const TE2EState &s) { return s.value("st") == "0"; }, st, 20000, "memo"))
        << out(op).toStdString();
    say(op, "vrgm press Btn_Study");
    st = dump_State(op, "study state", "study", "memo");
    EXPECT_EQ(st.value("st"), "0") << out(op).toStdString();
    EXPECT_EQ(st.value("all"), "2");
}

} // namespace e2eboc
