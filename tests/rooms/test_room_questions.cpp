#include "CRoomQuestions.h"

#include "CTenroContext.h"
#include "IDialogHub.h"

#include <QObject>
#include <functional>
#include <gtest/gtest.h>

namespace {
// A hub whose question does something while it is open (the opponent's link drops, the game
// ends), then answers unless the box was closed meanwhile.
class TOpenHub : public IDialogHub
{
public:
    std::function<void()> whileOpen;
    int asked = 0, closed = 0;
    int ask(TKZBoxAsk &a) override
    {
        ++asked;
        const bool closable = bool(a.closer);
        if (whileOpen)
            whileOpen();
        if (closable && !a.closer) {
            ++closed;
            return 2;
        }
        return 1;
    }
};

class RoomQuestions : public ::testing::Test
{
protected:
    void SetUp() override { tenroCtx().DIALOG_HUB = &hub; }
    void TearDown() override { tenroCtx().DIALOG_HUB = nullptr; }
    // What a room's host does: a box through the hub.
    static bool box()
    {
        TKZBoxAsk a;
        a.kind = TKZBoxAsk::kMain;
        a.text = QStringLiteral("take back?");
        return tenro_AskBox(a) == 1;
    }
    TOpenHub hub;
    QObject room;
    TRoomQuestions q{&room};
};
} // namespace

// The opponent's question is dropped, its box closed, by his going, the game's end or the own
// link's loss while it is open; the own confirmation goes only with the game or the link. The
// answer of a question not dropped comes through.
TEST_F(RoomQuestions, AnOpenQuestionGoesUnansweredWithItsCause)
{
    struct TCase
    {
        const char *cause;
        TRoomQuestions::TAsker asker;
        std::function<void(TRoomQuestions &)> act;
        TRoomQuestions::TAnswer want;
    };
    const TCase cases[] = {
        {"opponent gone", TRoomQuestions::kOpponent, [](TRoomQuestions &r) { r.player_Gone("10001"); },
         TRoomQuestions::kDropped},
        {"game ended", TRoomQuestions::kOpponent, [](TRoomQuestions &r) { r.game_Ended(); }, TRoomQuestions::kDropped},
        {"own confirmation, opponent gone", TRoomQuestions::kSelf, [](TRoomQuestions &r) { r.player_Gone("10001"); },
         TRoomQuestions::kYes},
        {"own confirmation, game ended", TRoomQuestions::kSelf, [](TRoomQuestions &r) { r.game_Ended(); },
         TRoomQuestions::kDropped},
        {"nothing happens", TRoomQuestions::kOpponent, [](TRoomQuestions &) {}, TRoomQuestions::kYes},
    };
    for (const TCase &c : cases) {
        TRoomQuestions r(&room);
        hub.closed = 0;
        hub.whileOpen = [&] { c.act(r); };
        EXPECT_EQ(r.ask(c.asker, box), c.want) << c.cause;
        EXPECT_EQ(hub.closed, c.want == TRoomQuestions::kDropped ? 1 : 0) << c.cause;
        EXPECT_FALSE(r.is_Open()) << c.cause;
    }
}

// While a player is away nobody's clock runs again after an answer, and the opponent's question
// is not even asked; from his return on both go as before. The game's end clears it too.
TEST_F(RoomQuestions, ClocksStandAndQuestionsWaitWhileAPlayerIsAway)
{
    EXPECT_TRUE(q.may_RunClocks());
    q.player_Gone("10001");
    EXPECT_FALSE(q.may_RunClocks());
    EXPECT_EQ(q.ask(TRoomQuestions::kOpponent, box), TRoomQuestions::kDropped);
    EXPECT_EQ(hub.asked, 0);
    EXPECT_EQ(q.ask(TRoomQuestions::kSelf, box), TRoomQuestions::kYes);
    q.player_Back("10001");
    EXPECT_TRUE(q.may_RunClocks());
    EXPECT_EQ(q.ask(TRoomQuestions::kOpponent, box), TRoomQuestions::kYes);

    q.player_Gone("10002");
    q.game_Ended();
    EXPECT_TRUE(q.may_RunClocks());
}

// A box a host shows later from the event loop: the host takes the question with it; a question
// dropped before the answer gets none, a late click included.
TEST_F(RoomQuestions, ALaterBoxOfAGoneAskerGetsNoAnswer)
{
    std::function<void(bool)> pending;
    TKZBoxCloser taken;
    int answers = 0;
    q.ask_Later(
        TRoomQuestions::kOpponent,
        [&](std::function<void(bool)> done) {
            taken = tenro_TakeBoxCloser();
            pending = std::move(done);
        },
        [&](bool) { ++answers; });
    ASSERT_TRUE(taken.armed && taken.obj);
    EXPECT_TRUE(q.is_Open());
    q.player_Gone("10001");
    EXPECT_TRUE(taken.gone());
    pending(true);
    EXPECT_EQ(answers, 0);

    q.player_Back("10001");
    q.ask_Later(
        TRoomQuestions::kOpponent, [&](std::function<void(bool)> done) { done(false); },
        [&](bool yes) { answers += yes ? 10 : 1; });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(tenro_TakeBoxCloser().armed) << "a closer left armed for the next box";
}

// The own link is lost: every room's open question goes, and no clock runs again.
TEST_F(RoomQuestions, TheLostLinkDropsEveryRoomsQuestions)
{
    QObject other;
    TRoomQuestions q2(&other);
    hub.whileOpen = [] { TRoomQuestions::link_LostEverywhere(); };
    EXPECT_EQ(q.ask(TRoomQuestions::kSelf, box), TRoomQuestions::kDropped);
    EXPECT_FALSE(q.may_RunClocks());
    EXPECT_FALSE(q2.may_RunClocks());
    EXPECT_EQ(q2.ask(TRoomQuestions::kSelf, box), TRoomQuestions::kDropped);
}
