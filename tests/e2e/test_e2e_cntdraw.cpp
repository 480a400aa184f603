// A draw offer in a contest game, in every game: two real clients paired by the stand-in and a
// third watching. The first mover offers a draw at once; the other refuses, then agrees to the
// second offer. Each time the asker reads how many offers he has left and the answer, and the
// answering player reads the line of his own answer that the watcher reads.
#include "CE2EEnv.h"
#include "CStandinCChs.h"
#include "CStandinGoCntGame.h"
#include "CStandinIChsCntGame.h"
#include "CStandinPDCntGame.h"

#include <gtest/gtest.h>

namespace e2ecntdraw {

using TRoom = TE2EState;

enum TGame { GO, CCHESS, ICHESS, DRAUGHTS };

struct TKindCase
{
    const char *name;
    TGame game;
    int server;       // the client's game kind
    const char *dump; // the room's state command (its tag is the same)
    const char *tail; // its key that runs to the line's end, or none
    const char *draw; // the own draw offer
    const char *shot; // the command that saves a picture of the room's window
    int offer;        // the offer as the stand-in gets it (0/<id>)
    int answer;       // the answer as the stand-in gets it
};

void PrintTo(const TKindCase &c, std::ostream *os)
{
    *os << c.name;
}

const TKindCase kCases[] = {
    {"go", GO, 0, "gcntroom", "result", "gcntdraw", "gcntshot", 5123, 5125},
    {"cchess", CCHESS, 1, "cccnt", nullptr, "cccntpress Btn_ToStdOff", "cccntshot", 22003, 22005},
    {"ichess", ICHESS, 2, "cicroom", nullptr, "cicpress Btn_ToStdOff", "cicshot", 32003, 32005},
    {"draughts", DRAUGHTS, 3, "pdcroom", "result", "pdcpress Btn_ToStdOff", "pdcshot", 42003, 42005},
};

class E2ECntDraw : public TE2ETest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    void SetUp() override { start_Standin(); }
    const TKindCase &k() const { return GetParam(); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred)
    {
        return dump_StateIs(who, k().dump, k().dump, pred, last, 30000, k().tail ? QString::fromLatin1(k().tail) : "");
    }
    // True once the client's room panes show the text.
    bool reads(int who, const QString &text)
    {
        TRoom st;
        return dump_StateIs(
            who, "roomtext " + text, "roomtext", [](const TRoom &r) { return r.value("found") == "1"; }, st);
    }

    // Both players and the watcher in the room, the game started: 10001 moves first.
    void startGame()
    {
        a = runPexa("10001", k().server);
        b = runPexa("10002", k().server);
        c = runPexa("10003", k().server);
        for (const char *uid : {"10001", "10002", "10003"})
            ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
        for (int w : {a, b, c})
            say(w, "boxes yes");
        switch (k().game) {
        case GO: {
            TStandinGoCntSetup set;
            set.room = 702;
            set.us1 = "10001";
            set.us2 = "10002";
            set.readySecs = 1;
            ASSERT_NO_FATAL_FAILURE(go_CntBegun(set, a, b));
            ASSERT_TRUE(standin_GoCntEnter(srv, set.room, "10003"));
            break;
        }
        case CCHESS: ASSERT_NO_FATAL_FAILURE(cchs_CntBegun(300, a, b, {c}, "10001")); break;
        case ICHESS:
            ASSERT_NO_FATAL_FAILURE(ichs_CntBegun(a, b));
            ASSERT_TRUE(standin_IChsCntWatch(srv, 2, 501, "10003"));
            break;
        case DRAUGHTS: ASSERT_NO_FATAL_FAILURE(pd_CntBegun(901, a, b, 600, {c})); break;
        }
        for (int w : {a, b, c})
            ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "3"; })) << out(w).toStdString();
    }
    // The first mover offers a draw (his button takes it once his board is ready), the other
    // player answers as his questions are answered.
    void offer(bool agree)
    {
        say(b, agree ? "boxes yes" : "boxes no");
        const int asked = count(true, "10001", 0, k().offer), answered = count(true, "10002", 0, k().answer);
        ASSERT_TRUE(e2e_WaitUntil(
            [&] {
                say(a, k().draw);
                return e2e_WaitUntil([&] { return count(true, "10001", 0, k().offer) > asked; }, 1000);
            },
            20000))
            << out(a).toStdString();
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10002", 0, k().answer) > answered; }, 20000))
            << out(b).toStdString();
    }
    // The line of the answering player's answer as the watcher reads it.
    QString answerLine(bool agree) const
    {
        const QString nick = QString::fromUtf8("棋友乙");
        const QString name = k().game == DRAUGHTS ? QStringLiteral("【 ") + nick + QStringLiteral(" 】") : nick;
        return e2e_LangText(agree ? "MSG_RSPSTDOFFUSOK" : "MSG_RSPSTDOFFUSNO").replace(QStringLiteral("%1%"), name);
    }
    // The asker's line: the draughts room gives everybody the watcher's line.
    QString askerLine(bool agree) const
    {
        return k().game == DRAUGHTS ? answerLine(agree) : e2e_LangText(agree ? "MSG_STDOFFOK" : "MSG_STDOFFNO");
    }

    // With a display given (TENRO_E2E_DISPLAY), a picture of the window holding the room into the
    // build's artifacts.
    void picture(int who, const QString &name)
    {
        if (!qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY"))
            return;
        const QString file = e2e_Artifact(name + QStringLiteral(".png"));
        EXPECT_TRUE(
            shot_Taken(who, QLatin1String(k().shot), file, QStringLiteral("ui: %1 ").arg(QLatin1String(k().shot))))
            << file.toStdString();
    }

    int a = -1, b = -1, c = -1;
    TRoom last;
};

TEST_P(E2ECntDraw, AnsweringPlayerReadsHisOwnAnswerAsTheWatcherDoes)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    for (bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "agreed" : "refused");
        ASSERT_NO_FATAL_FAILURE(offer(agree));
        // the asker is told how many of his three offers are left
        const QString left = e2e_LangText("MSG_GMRMSTDOFF").replace("%1%", "3").replace("%2%", agree ? "1" : "2");
        EXPECT_TRUE(reads(a, left)) << out(a).toStdString();
        EXPECT_TRUE(reads(a, askerLine(agree))) << out(a).toStdString();
        EXPECT_TRUE(reads(c, answerLine(agree))) << out(c).toStdString();
        EXPECT_TRUE(reads(b, answerLine(agree))) << out(b).toStdString();
        if (!agree) {
            picture(b, QStringLiteral("cntdraw_%1_refused_answerer").arg(QLatin1String(k().name)));
            // The refusal lets the game go on: the first mover may offer again.
            ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("status") == "3"; })) << out(a).toStdString();
        }
    }
    // The agreed draw ends the game on every screen.
    for (int w : {a, b, c})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "4"; })) << out(w).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2ECntDraw, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace e2ecntdraw
