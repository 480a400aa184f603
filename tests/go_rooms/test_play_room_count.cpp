/*
 * Drives one player's room frame through the stone-counting phase of a Go game and checks what it
 * sends, asks, shows and records. Tests build a fresh rig, and most then call startGame and, where
 * a count is needed, enterCount, in that order, since counting is entered from a running game.
 * Calls on the frame stand for the own user's clicks or for the other side's messages, while the
 * rig collects outgoing messages, questions, notices and saved records for comparison. Reading the
 * sent messages also empties that list, so each check sees just what happened since the last one.
 * Expected texts are message keys rather than translations.
 */
#include "CPlayRoomRig.h"

#include "CSShapeLabel.h"

#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace playroomcount_test {

// A 9x9 game of "me" (10001) against "rival" (10002) on room 7, running: the own user as the
// room owner or as the challenger, with the own colour and the rule's counting terms.
void startGame(TPlayRoomRig &rig, bool owner, int32_t owncol, int32_t gamerule = 1, int32_t yield = 0,
               int32_t whiteyield = 0)
{
    // The own user is 10001 in both arrangements; owner only decides which of the two seats that
    // user takes. Tests can therefore swap roles without changing the ids they expect for "me" and
    // "rival".
    TFramePlayGoRoom &f = *rig.frame;
    f.USER_ROOM = TPlayRoomRig::user(owner ? "10001" : "10002", owner ? "me" : "rival");
    f.USER_CHALLENGER = TPlayRoomRig::user(owner ? "10002" : "10001", owner ? "rival" : "me");
    TTENROGameRuleInfo rule;
    rule.game_road = 9;
    rule.stone_col = owncol;
    rule.game_rule = gamerule;
    rule.yield_count = yield;
    rule.white_yield = whiteyield;
    rule.time_base = 1;
    rule.time_sec = 10;
    rule.time_count = 3;
    f.manager()->game_setRule(rule);
    f.manager()->game_Start();
    // The names follow the stone colours, not the seats: with owncol white, "rival" is the black
    // name even when the own user owns the room. Result texts and the saved record are compared
    // against these names.
    f.bk_nickname_show = owncol == STONE_BLACK ? QStringLiteral("me") : QStringLiteral("rival");
    f.wt_nickname_show = owncol == STONE_BLACK ? QStringLiteral("rival") : QStringLiteral("me");
    // Empties the list of sent messages so that a test's first check doesn't include anything sent
    // while the game was starting.
    rig.sent();
}

// Black's wall on column 3, white's on column 5, the column between them neither's: 9 stones
// and 27 points each, 9 neutral points. Chinese: 40.5 each, white wins by the 3.75 given back.
void twoWalls(TTenroGamePlayManager &m)
{
    // Stones are put straight on the board, several of one colour without regard to turns. On the
    // 9x9 board columns 0 to 2 give black 27 points and columns 6 to 8 give white 27, while column
    // 4 touches both walls. Under the Chinese rule each side has 9 + 27 + 9/2 = 40.5.
    for (int32_t y = 0; y < 9; ++y) {
        m.put_ShowStone(3, y, STONE_BLACK);
        m.put_ShowStone(5, y, STONE_WHITE);
    }
}

// Both players agree to count (the other asked; the own answer is yes).
void enterCount(TPlayRoomRig &rig)
{
    // The walls must stand before the count begins, because the tests read the neutral points and
    // totals straight after this helper.
    twoWalls(*rig.frame->manager());
    rig.frame->game_ShowReqCalc();
    // ASSERT_EQ returns from the function it stands in, so this helper has to return void, and a
    // failure here ends the helper but not the test that called it.
    ASSERT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_CALC);
    // Agreeing leaves an answer message, a question and a notice behind. All three lists are
    // emptied so that later checks can compare whole lists and use asked[0] for the result
    // question.
    rig.sent();
    rig.boxes.asked.clear();
    rig.boxes.notices.clear();
}

} // namespace playroomcount_test

namespace prc = playroomcount_test;

// ---------------------------------------------------------------- asking and answering

TEST(PlayRoomCount, AskedForCountingAnswersAndEntersTheCount)
{
    // In the rig's boxes 1 means yes and 2 means no. Either answer is sent, as T or F after the
    // room number, but just the yes changes the mode and brings up the notice on marking.
    for (const bool yes : {true, false}) {
        TPlayRoomRig rig;
        prc::startGame(rig, true, STONE_BLACK);
        rig.boxes.answers = {yes ? 1 : 2};
        rig.frame->game_ShowReqCalc();
        ASSERT_EQ(rig.boxes.asked.size(), 1);
        EXPECT_EQ(rig.boxes.asked[0].text, "MSG_GMAPPCALC");
        EXPECT_EQ(rig.sent(), QStringList{yes ? "0/802 [7,T]" : "0/802 [7,F]"});
        EXPECT_EQ(rig.frame->manager()->Now_Mod, yes ? PLAYMOD_CALC : PLAYMOD_PLAY);
        EXPECT_EQ(rig.boxes.notices, yes ? QStringList{"MSG_APPLYCALC"} : QStringList{});
    }
}

TEST(PlayRoomCount, OwnRequestAndItsAnswer)
{
    TPlayRoomRig rig;
    prc::startGame(rig, false, STONE_WHITE);
    rig.frame->game_to_AppCalc(); // not the own turn: white moves second
    EXPECT_TRUE(rig.sent().isEmpty());
    // Black's move hands the turn to white, the own colour, so the same request that was ignored
    // above now goes out.
    rig.frame->manager()->game_GoStone(2, 2, STONE_BLACK);
    rig.frame->game_to_AppCalc();
    EXPECT_EQ(rig.sent(), QStringList{"0/801 7"});

    // the answer counts only while the own request waits
    rig.frame->manager()->game_Pause();
    // The game is paused at this point, which is the state in which an answer is accepted. The
    // refusal puts the game back into play, and that is why the yes that follows finds nothing
    // waiting.
    rig.frame->game_setAppCalc(false);
    EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_PLAY);
    EXPECT_EQ(rig.boxes.notices, QStringList{"MSG_GMAPPCALCNO"});
    EXPECT_TRUE(rig.boxes.noticesModeless) << "the refusal takes the board while the own clock runs";
    rig.frame->game_setAppCalc(true); // not asked any more
    EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_PLAY);

    // Pausing again is enough for a yes to be accepted here; the test doesn't send a second
    // request first.
    rig.frame->manager()->game_Pause();
    rig.frame->game_setAppCalc(true);
    EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_CALC);
    // one box says both: the other agreed, and how to mark
    EXPECT_EQ(rig.boxes.notices, (QStringList{"MSG_GMAPPCALCNO", "MSG_GMAPPCALCOK\nMSG_APPLYCALC"}));
}

// A room closed or a game ended while the question was open: the answer is not acted on.
TEST(PlayRoomCount, AnswerAfterTheRoomWentIsDropped)
{
    TPlayRoomRig rig;
    prc::startGame(rig, true, STONE_BLACK);
    // The during hook runs while the question box is open. Raising Game_Serial makes the game seen
    // after the box differ from the one that asked, so the answer is neither sent nor applied.
    rig.boxes.during = [&] { ++rig.frame->Game_Serial; };
    rig.frame->game_ShowReqCalc();
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_PLAY);

    rig.boxes.during = [&] { rig.frame.reset(); };
    // The hook destroys the frame in the middle of its own method, which leaves rig.frame null.
    // The raw pointer is taken beforehand to make the call, and it dangles afterwards, so the
    // checks below use the rig alone. This demands that game_ShowReqCalc touch no member once the
    // box returns and the frame is gone.
    TFramePlayGoRoom *f = rig.frame.get();
    f->game_ShowReqCalc();
    EXPECT_EQ(rig.frame, nullptr);
    EXPECT_TRUE(rig.sent().isEmpty());
}

// ---------------------------------------------------------------- marks, finish, result

TEST(PlayRoomCount, OpponentMarksCheckedWithTheSendersColour)
{
    TPlayRoomRig rig;
    prc::startGame(rig, true, STONE_WHITE);
    prc::enterCount(rig);
    TTenroBoard &b = *rig.frame->manager()->Logic_Board;
    // The nine neutral points are column 4 between the walls. This is the base for the next
    // checks: an accepted mark raises it to 10 and a refused one leaves it there.
    ASSERT_EQ(b.alive_double, 9);
    rig.frame->net_StoneMarkDBAlive(1, 4, STONE_BLACK); // black's area, marked by black
    EXPECT_EQ(b.alive_double, 10);
    rig.frame->net_StoneMarkDBAlive(7, 4, STONE_WHITE); // the own colour: not the sender's
    rig.frame->net_StoneMarkDBAlive(7, 4, STONE_BLACK); // white's area: refused for black
    EXPECT_EQ(b.alive_double, 10);
    rig.frame->net_StoneMarkDead(5, 0, STONE_WHITE); // the own group: nobody else marks it
    rig.frame->net_StoneMarkDead(5, 0, STONE_BLACK); // colour not on the point
    EXPECT_FALSE(b.is_CalcDead(5, 0));
    // The mark names one stone at (3,0), but the check looks at (3,8), the far end of the wall. A
    // dead mark covers the whole connected group.
    rig.frame->net_StoneMarkDead(3, 0, STONE_BLACK);
    EXPECT_TRUE(b.is_CalcDead(3, 8));
    // Marks that arrive from the other player are applied without sending anything back.
    EXPECT_TRUE(rig.sent().isEmpty());
    // A colour value that is neither black nor white and a column beyond the 9x9 board are both
    // ignored. In particular, the bad colour doesn't undo the dead mark already on the wall.
    rig.frame->net_StoneMarkDead(3, 0, 3);
    rig.frame->net_StoneMarkDBAlive(20, 4, STONE_BLACK);
    EXPECT_TRUE(b.is_CalcDead(3, 8));
}

// Only the room owner sends the result, after both finished, in either order; the challenger
// confirms it.
TEST(PlayRoomCount, OnlyTheOwnerSendsTheResultInEitherOrder)
{
    // The room owner plays black and the challenger white in all four runs, so the same board
    // gives the same winner, white, and the same margin each time.
    for (const bool owner : {true, false})
        for (const bool selfFirst : {true, false}) {
            SCOPED_TRACE(QStringLiteral("owner %1 self first %2").arg(owner).arg(selfFirst).toStdString());
            TPlayRoomRig rig;
            prc::startGame(rig, owner, owner ? STONE_BLACK : STONE_WHITE);
            prc::enterCount(rig);
            QStringList sent;
            if (selfFirst) {
                rig.frame->game_to_AppCalcOver();
                sent << rig.sent();
                // With just the own finish in, the count is done on this side but no result goes
                // out yet; it waits for the other player's finish.
                EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_CALCDONE);
                rig.frame->game_ShowCalcOver();
            } else {
                rig.frame->game_ShowCalcOver();
                // Messages are gathered after each step into one ordered list. A result sent on
                // the other player's finish alone would therefore stand ahead of "0/804 7" and
                // fail the comparison.
                sent << rig.sent();
                rig.frame->game_to_AppCalcOver();
            }
            sent << rig.sent();
            rig.frame->game_ShowCalcOver(); // a repeated notice counts once
            sent << rig.sent();
            if (owner) {
                // black (the owner) loses by the 3.75 given back: rival, white, wins
                EXPECT_EQ(sent, (QStringList{"0/804 7", "0/805 [7,\"10002\",\"3.75\"]"}));
                ASSERT_EQ(rig.boxes.asked.size(), 1);
                EXPECT_EQ(rig.boxes.asked[0].title, "GAME_RULECHN");
                // The name in brackets is the winner's, although the text speaks of black's loss.
                // Spacing matters in these exact comparisons: the owner's text has two spaces
                // after the margin, the challenger's has one.
                EXPECT_EQ(rig.boxes.asked[0].text, "MSG_BLACKLOSS ( rival )  : 3.75  MSG_GAMEOVERCHN");
                EXPECT_EQ(rig.frame->Winner_User, "10002");
                EXPECT_EQ(rig.frame->Winner_Score, "3.75");
            } else {
                EXPECT_EQ(sent, QStringList{"0/804 7"});
                EXPECT_TRUE(rig.boxes.asked.isEmpty());
                // the owner's result reaches the challenger, who confirms it
                rig.frame->game_ShowCalcResult(QStringLiteral("10001"), QStringLiteral("3.75"));
                ASSERT_EQ(rig.boxes.asked.size(), 1);
                EXPECT_EQ(rig.boxes.asked[0].text, "MSG_BLACKLOSS ( me )  : 3.75 MSG_GAMEOVERCHN");
                // Agreeing to the result sends the confirmation. The challenger's own finish was
                // already read into the sent list, so this check sees the confirmation alone.
                EXPECT_EQ(rig.sent(), QStringList{"0/806 7"});
            }
        }
}

TEST(PlayRoomCount, ResultFromAnUnknownWinnerOrOutsideTheCountIsDropped)
{
    TPlayRoomRig rig;
    prc::startGame(rig, false, STONE_WHITE);
    // A known winner is not enough: the result is dropped because no count is running. The second
    // call covers the reverse, a running count with an id that belongs to neither player.
    rig.frame->game_ShowCalcResult(QStringLiteral("10001"), QStringLiteral("3.75")); // still playing
    prc::enterCount(rig);
    rig.frame->game_ShowCalcResult(QStringLiteral("99999"), QStringLiteral("3.75"));
    EXPECT_TRUE(rig.boxes.asked.isEmpty());
    EXPECT_TRUE(rig.sent().isEmpty());
}

// A margin of nothing is a draw: the owner sends white's id with "0"; the challenger reads
// "0", "0.0" and "0,0" alike.
TEST(PlayRoomCount, ZeroMarginIsADraw)
{
    {
        TPlayRoomRig rig;
        // The fifth argument is the handicap. With 1 the 3.75 no longer applies, so 40.5 against
        // 40.5 leaves nothing.
        prc::startGame(rig, true, STONE_BLACK, 1, 1); // one handicap stone, no compensation: 40.5 - 40.5
        prc::enterCount(rig);
        rig.frame->game_to_AppCalcOver();
        rig.frame->game_ShowCalcOver();
        EXPECT_EQ(rig.sent(), (QStringList{"0/804 7", "0/805 [7,\"10002\",\"0\"]"}));
        ASSERT_EQ(rig.boxes.asked.size(), 1);
        EXPECT_EQ(rig.boxes.asked[0].title, "FMT_NODBT");
        EXPECT_EQ(rig.boxes.asked[0].text, "MSG_GAMESTANDOFF  MSG_ACQSURE");
    }
    // The draw is recognised by the value of the margin, not by its spelling, even though the
    // message still names a winner, here the own id.
    for (const char *score : {"0", "0.0", "0,0"}) {
        TPlayRoomRig rig;
        prc::startGame(rig, false, STONE_WHITE, 1, 1);
        prc::enterCount(rig);
        rig.frame->game_ShowCalcResult(QStringLiteral("10001"), QString::fromLatin1(score));
        ASSERT_EQ(rig.boxes.asked.size(), 1) << score;
        EXPECT_EQ(rig.boxes.asked[0].title, "MSG_BLACKNOYIELD") << score;
        EXPECT_EQ(rig.boxes.asked[0].text, "MSG_GAMESTANDOFF  MSG_ACQSURE") << score;
    }
}

// The result questions (the owner's, raised by the other player's "finished", and the
// challenger's, raised by the result) are asked once the message that raised them is handled:
// the messages behind it are not held while the box is open.
TEST(PlayRoomCount, ResultQuestionsWaitUntilTheirMessageIsHandled)
{
    for (const bool owner : {true, false}) {
        SCOPED_TRACE(owner ? "owner" : "challenger");
        TPlayRoomRig rig;
        prc::startGame(rig, owner, owner ? STONE_BLACK : STONE_WHITE);
        prc::enterCount(rig);
        std::vector<std::function<void()>> later;
        // Replaces the frame's way of putting off a step with a queue held by the test, so a step
        // runs when the test calls it. This makes the moment between handling the message and
        // asking the question visible.
        rig.frame->run_Later = [&later](std::function<void()> step) { later.push_back(std::move(step)); };
        rig.frame->game_to_AppCalcOver();
        rig.frame->game_ShowCalcOver();
        if (!owner)
            rig.frame->game_ShowCalcResult(QStringLiteral("10001"), QStringLiteral("3.75"));
        EXPECT_EQ(rig.sent(), QStringList{"0/804 7"});
        EXPECT_TRUE(rig.boxes.asked.isEmpty());
        // One step is queued in either role. For the challenger the other player's finish queues
        // nothing; the result does.
        ASSERT_EQ(later.size(), 1u);
        // Running the step opens the question, and the rig's default yes then sends the result or
        // the confirmation.
        later.front()();
        EXPECT_EQ(rig.boxes.asked.size(), 1);
        EXPECT_EQ(rig.sent(), QStringList{owner ? "0/805 [7,\"10002\",\"3.75\"]" : "0/806 7"});
    }
}

// A cancel while the owner's question is open: its answer is dropped and play goes on.
TEST(PlayRoomCount, CancelDuringTheOwnersQuestion)
{
    TPlayRoomRig rig;
    prc::startGame(rig, true, STONE_BLACK);
    prc::enterCount(rig);
    // The other player's finish comes first so that the own finish below completes the pair and
    // opens the owner's question, in which the hook then cancels.
    rig.frame->game_ShowCalcOver();
    rig.boxes.during = [&] { rig.frame->game_ShowCancelCalc(); };
    rig.frame->game_to_AppCalcOver();
    // Neither a result nor a cancel goes out: the cancel came from the other side, and the answer
    // given after it no longer belongs to a running count.
    EXPECT_EQ(rig.sent(), QStringList{"0/804 7"});
    EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_PLAY);
    // Both finish flags must be cleared by the cancel. A flag left set would let the next count
    // close after one player's finish.
    EXPECT_FALSE(rig.frame->CLOver_Self);
    EXPECT_FALSE(rig.frame->CLOver_Other);
    EXPECT_EQ(rig.boxes.notices, QStringList{"rival  MSG_GMCONTINUE"});
    rig.frame->game_ShowAgreeCalc(); // nothing to confirm
    EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_PLAY);

    // refusing the result cancels the count for both
    rig.boxes.during = nullptr;
    // The hook is removed first, or the cancel would fire again inside the next question. Entering
    // the count through setAppCalc raises a notice rather than a question, so the 2 is still there
    // for the result question.
    rig.boxes.answers = {2};
    rig.frame->manager()->game_Pause();
    rig.frame->game_setAppCalc(true);
    rig.frame->game_ShowCalcOver();
    rig.frame->game_to_AppCalcOver();
    EXPECT_EQ(rig.sent(), (QStringList{"0/804 7", "0/807 7"}));
    EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_PLAY);
}

// ---------------------------------------------------------------- texts

TEST(PlayRoomCount, ChineseStonesText)
{
    TPlayRoomRig rig;
    // Quarters stand before the unit, with a joining word after a whole number, while a half
    // follows the unit: 7.5 becomes 7, the unit, then the half. Zero gives an empty text, so a
    // caller that needs a visible 0 has to supply it.
    const struct
    {
        float x;
        const char *text;
    } cases[] = {
        {0.0f, ""},
        {2.0f, "2MSG_GAMEOVERCHN"},
        {0.25f, "1/4MSG_GAMEOVERCHN"},
        {1.25f, "1MSG_CHNRESPREOVER1/4MSG_GAMEOVERCHN"},
        {0.5f, "MSG_CHNRESHALFMSG_GAMEOVERCHN"},
        {7.5f, "7MSG_GAMEOVERCHNMSG_CHNRESHALF"},
        {0.75f, "3/4MSG_GAMEOVERCHN"},
        {3.75f, "3MSG_CHNRESPREOVER3/4MSG_GAMEOVERCHN"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFramePlayGoRoom::get_ChnCountText(c.x), QString::fromLatin1(c.text)) << c.x;
}

// The margin goes out with "." whatever the locale and comes in with "." or ",".
TEST(PlayRoomCount, MarginOnTheWire)
{
    // The default locale belongs to the whole process. It is kept here and put back at the end so
    // that later tests don't run with German number formats; the EXPECT checks in between don't
    // leave the function early.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Trailing zeros are dropped, and negative zero must come out as plain "0", without a sign.
    // The values are exact in binary, so no rounding enters the comparisons.
    const struct
    {
        float a;
        const char *text;
    } out[] = {{0.25f, "0.25"}, {6.5f, "6.5"}, {3.75f, "3.75"}, {184.0f, "184"}, {0.0f, "0"}, {-0.0f, "0"}};
    for (const auto &c : out)
        EXPECT_EQ(TFramePlayGoRoom::margin_Text(c.a), QString::fromLatin1(c.text)) << c.a;
    // Outer spaces are accepted, but empty text, "nan" and more than one separator are not. A
    // rejected text returns 0, the same number as a valid "0", so callers have to look at ok to
    // tell a draw from bad input.
    const struct
    {
        const char *text;
        bool ok;
        float a;
    } in[] = {{"3.75", true, 3.75f}, {"3,75", true, 3.75f}, {" 6.5 ", true, 6.5f}, {"0", true, 0.0f},
              {"", false, 0.0f},     {"x1", false, 0.0f},   {"nan", false, 0.0f},  {"1,2,3", false, 0.0f}};
    for (const auto &c : in) {
        // Starts as the opposite of the expected result, so a parse that fails to write ok is
        // caught in both the good and the bad cases.
        bool ok = !c.ok;
        EXPECT_EQ(TFramePlayGoRoom::margin_Parse(QString::fromLatin1(c.text), &ok), c.a) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    QLocale::setDefault(saved);
}

// Result text, picture and animation of every result kind, from the own point of view.
TEST(PlayRoomCount, ResultTextsPicturesAndAnimations)
{
    // For a decided game id 1 means the own side won and 2 that it lost, so black wins when owncol
    // and id are equal. The picture follows the winner's colour: owncol 2 with id 2 is a black
    // win, picture 1. The animation follows the own side: owncol for a win, owncol + 3 for a loss,
    // so black losing gives 4. The last row is a kind without a text, which still gets picture and
    // animation.
    const struct
    {
        int32_t owncol, kind, id;
        const char *score;
        int32_t rule;
        bool chnApp;
        const char *text;
        int32_t picture, flash;
    } cases[] = {
        {1, GMRST_DRAW, -1, "", 1, false, "MSG_GAMESTANDOFF", 3, 7},
        {2, GMRST_REFEREEDRAW, -1, "", 1, false, "MSG_NTMNGSTANDOFF", 3, 7},
        {1, GMRST_NOTVALID, -1, "", 1, false, "MSG_GAMINGNOTVLD", 4, -1},
        {1, GMRST_RESIGN, 1, "", 1, false, "MSG_OTHERSURREND MSG_BLACKMIDWIN", 1, 1},
        {2, GMRST_RESIGN, 1, "", 1, false, "MSG_OTHERSURREND MSG_BLACKMIDLOSS", 2, 2},
        {1, GMRST_RESIGN, 2, "", 1, false, "MSG_BLACKMIDLOSS", 2, 4},
        {2, GMRST_RESIGN, 2, "", 1, false, "MSG_BLACKMIDWIN", 1, 5},
        {1, GMRST_TIME, 1, "", 1, false, "MSG_BLACKTIMERWIN", 1, 1},
        {2, GMRST_TIME, 1, "", 1, false, "MSG_BLACKTIMERLOSS", 2, 2},
        {1, GMRST_TIME, 2, "", 1, false, "MSG_BLACKTIMERLOSS", 2, 4},
        {2, GMRST_TIME, 2, "", 1, false, "MSG_BLACKTIMERWIN", 1, 5},
        {1, GMRST_REFEREE, 1, "", 1, false, "MSG_NTMNGBLACKMIDWIN", 1, 1},
        {2, GMRST_REFEREE, 2, "", 1, false, "MSG_NTMNGBLACKMIDWIN", 1, 5},
        {1, GMRST_COUNT, 1, "2.5", 1, false, "MSG_BLACKWIN : 2.5MSG_GAMEOVERCHN", 1, 1},
        {2, GMRST_COUNT, 1, "0.25", 1, true, "MSG_BLACKLOSS : 1/4MSG_GAMEOVERCHN", 2, 2},
        {1, GMRST_COUNT, 2, "3.75", 1, true, "MSG_BLACKLOSS : 3MSG_CHNRESPREOVER3/4MSG_GAMEOVERCHN", 2, 4},
        {2, GMRST_COUNT, 2, "6,5", 2, true, "MSG_BLACKWIN : 6.5MSG_GAMEOVERJPN", 1, 5},
        {1, GMRST_COUNT, 1, "6.5", 2, false, "MSG_BLACKWIN : 6.5MSG_GAMEOVERJPN", 1, 1},
        {1, 1, 1, "", 1, false, "", 1, 1},
    };
    for (const auto &c : cases) {
        TPlayRoomRig rig;
        // With this entry set, counted margins under rule 1 are written as fractions, 0.25 as 1/4.
        // Rule 2 keeps decimals regardless, and a margin received as "6,5" is shown as 6.5.
        if (c.chnApp)
            rig.dic.texts[QStringLiteral("APP_LV")] = QStringLiteral("1");
        prc::startGame(rig, true, c.owncol, c.rule);
        TFramePlayGoRoom &f = *rig.frame;
        EXPECT_EQ(f.get_GameOverString(c.kind, c.id, QString(), QString::fromLatin1(c.score)),
                  QString::fromLatin1(c.text))
            << c.owncol << " " << c.kind << " " << c.id;
        EXPECT_EQ(f.get_GMOverItval(c.kind, c.id), c.picture) << c.text;
        EXPECT_EQ(f.get_GameOverFlashId(c.kind, c.id), c.flash) << c.text;
    }
}

TEST(PlayRoomCount, ResultPictures)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    // isHidden reports the widget's own state. isVisible would also require its parents to be on
    // screen, which a test need not arrange.
    auto shown = [](QWidget *w) { return !w->isHidden(); };
    f.ShpLabel_DisCont->show();
    // Each value shows its own picture and hides the one before: 1 for black, 2 for white, 3 for a
    // draw, 0 for none. The draw also hides ShpLabel_DisCont, which a win for white leaves alone.
    f.doSet_UsIf_GmRst(1);
    EXPECT_TRUE(shown(f.Img_RstF_BK));
    EXPECT_FALSE(shown(f.Img_RstF_WT));
    f.doSet_UsIf_GmRst(2);
    EXPECT_FALSE(shown(f.Img_RstF_BK));
    EXPECT_TRUE(shown(f.Img_RstF_WT));
    EXPECT_TRUE(shown(f.ShpLabel_DisCont));
    f.doSet_UsIf_GmRst(3);
    EXPECT_TRUE(shown(f.Img_RstF_EQ));
    EXPECT_FALSE(shown(f.Img_RstF_WT));
    EXPECT_FALSE(shown(f.ShpLabel_DisCont));
    f.doSet_UsIf_GmRst(0);
    EXPECT_FALSE(shown(f.Img_RstF_EQ));
}

// The counting display's block under both rules.
TEST(PlayRoomCount, CountingDisplayLines)
{
    // These twelve lines don't depend on the rule, so the later checks skip them with
    // mid(head.size()) and compare the rest. They hold stones, points and dead stones for each
    // side, then the neutral points.
    const QStringList head{"MSG_BKSTINBD : 9",
                           "MSG_BKSCOREPRE : 27",
                           "MSG_BKDEADINBD : 0",
                           "MSG_BKDEADAGO : 0",
                           " ",
                           "MSG_WTSTINBD : 9",
                           "MSG_WTSCOREPRE : 27",
                           "MSG_WTDEADINBD : 0",
                           "MSG_WTDEADAGO : 0",
                           " ",
                           "MSG_DBALIVE : 9",
                           " "};
    {
        TPlayRoomRig rig;
        prc::startGame(rig, true, STONE_BLACK, 1);
        prc::enterCount(rig);
        EXPECT_EQ(rig.frame->get_CountInfoLines(),
                  (head
                   + QStringList{"GAME_RULECHN", "CAP_BLACK : 40.5MSG_GAMEOVERCHN", "CAP_WHITE : 40.5MSG_GAMEOVERCHN",
                                 "MSG_BLACKLOSS 3.75 MSG_GAMEOVERCHN", ""}));
        // Changing the entry during the count alters the next call's text, so the setting is read
        // whenever the lines are built. "2" gives the same fraction style that "1" gives
        // elsewhere.
        rig.dic.texts[QStringLiteral("APP_LV")] = QStringLiteral("2");
        EXPECT_EQ(rig.frame->get_CountInfoLines().mid(head.size()),
                  (QStringList{"GAME_RULECHN", "CAP_BLACK : 40MSG_GAMEOVERCHNMSG_CHNRESHALF",
                               "CAP_WHITE : 40MSG_GAMEOVERCHNMSG_CHNRESHALF",
                               "MSG_BLACKLOSS 3MSG_CHNRESPREOVER3/4MSG_GAMEOVERCHN", ""}));
    }
    {
        TPlayRoomRig rig;
        // Rule 2 counts points without stones, so both totals are 27. The 7 that white gives is
        // not added to black's total but decides the margin: 27 + 7 - 27 = 7 for black.
        prc::startGame(rig, true, STONE_BLACK, 2, 0, 7);
        prc::enterCount(rig);
        EXPECT_EQ(rig.frame->get_CountInfoLines().mid(head.size()),
                  (QStringList{"FMT_WTDB 7 MSG_GAMEOVERJPN", "CAP_BLACK : 27MSG_GAMEOVERJPN",
                               "CAP_WHITE : 27MSG_GAMEOVERJPN", "MSG_BLACKWIN 7  MSG_GAMEOVERJPN", ""}));
    }
}

// A side with nothing on the board still shows its total as a number.
TEST(PlayRoomCount, CountingDisplayShowsATotalOfNothing)
{
    TPlayRoomRig rig;
    rig.dic.texts[QStringLiteral("APP_LV")] = QStringLiteral("1");
    prc::startGame(rig, true, STONE_BLACK, 1);
    TFramePlayGoRoom &f = *rig.frame;
    // With black's wall alone, the empty points on both sides border black only, so black gets 9
    // stones + 72 points = 81 and white 0. The fraction style is on because it is the one that
    // turns zero into an empty text.
    for (int32_t y = 0; y < 9; ++y)
        f.manager()->put_ShowStone(3, y, STONE_BLACK);
    f.game_ShowReqCalc();
    ASSERT_EQ(f.manager()->Now_Mod, PLAYMOD_CALC);
    const QStringList l = f.get_CountInfoLines();
    // contains on a string list compares whole lines, so a longer total that merely includes these
    // characters would not pass.
    EXPECT_TRUE(l.contains("CAP_BLACK : 81MSG_GAMEOVERCHN")) << l.join('|').toStdString();
    EXPECT_TRUE(l.contains("CAP_WHITE : 0MSG_GAMEOVERCHN")) << l.join('|').toStdString();
}

// ---------------------------------------------------------------- the game record

// Every end leaves its result code in the saved record's RE, as records carry results.
TEST(PlayRoomCount, GameOverSavesTheResultCode)
{
    // The code is written from black's side whatever the own colour is. Own white winning by 2.5
    // gives "BC-2.5", and own white losing by "6,5" gives "BC+6.5", with the comma turned into a
    // point. Counted results alone carry a margin; draws and invalid games have fixed codes
    // without a sign.
    const struct
    {
        int32_t owncol, kind, id;
        const char *score, *code;
    } cases[] = {
        {1, GMRST_COUNT, 1, "36.75", "BC+36.75"}, {2, GMRST_COUNT, 1, "2.5", "BC-2.5"},
        {2, GMRST_COUNT, 2, "6,5", "BC+6.5"},     {1, GMRST_RESIGN, 2, "", "BM-"},
        {2, GMRST_RESIGN, 2, "", "BM+"},          {1, GMRST_TIME, 1, "", "BT+"},
        {2, GMRST_REFEREE, 1, "", "BJ-"},         {1, GMRST_DRAW, -1, "", "ST"},
        {2, GMRST_REFEREEDRAW, -1, "", "SJT"},    {1, GMRST_NOTVALID, -1, "", "NOUSE"},
    };
    for (const auto &c : cases) {
        TPlayRoomRig rig;
        prc::startGame(rig, true, c.owncol);
        rig.frame->set_GameOver(c.kind, c.id, QString::fromLatin1(c.score));
        ASSERT_EQ(rig.host.records.size(), 1) << c.code;
        EXPECT_TRUE(rig.host.records[0].contains(QStringLiteral("RE[%1]").arg(QLatin1String(c.code))))
            << rig.host.records[0].toStdString();
        // The code is also kept in the manager's record data, not just in the text handed to the
        // host.
        EXPECT_EQ(rig.frame->manager()->SGF_Info.game_result, QLatin1String(c.code));
    }
}

TEST(PlayRoomCount, RecordKomiByRule)
{
    // With no handicap the rule decides: 3.75 or 6.5. A handicap makes it 0, and points given by
    // white are written as a negative number and take precedence over the handicap, as in {2, 2,
    // 1}, which gives "-1".
    const struct
    {
        int32_t rule, yield, whiteyield;
        const char *km;
    } cases[] = {
        {1, 0, 0, "3.75"}, {2, 0, 0, "6.5"}, {1, 4, 0, "0"}, {2, 4, 0, "0"}, {1, 0, 7, "-7"}, {2, 2, 1, "-1"},
    };
    for (const auto &c : cases) {
        TPlayRoomRig rig;
        prc::startGame(rig, true, STONE_BLACK, c.rule, c.yield, c.whiteyield);
        // With false as the second argument the record data is filled in but no record is handed
        // to the host, so the value can be checked without saving.
        rig.frame->set_SaveSGFFile(QStringLiteral("R"), false);
        EXPECT_EQ(rig.frame->manager()->SGF_Info.game_bgmode, QString::fromLatin1(c.km))
            << c.rule << " " << c.yield << " " << c.whiteyield;
        EXPECT_TRUE(rig.host.records.isEmpty());
    }
}

// The saved record read back: rule, handicap, komi, result and every move with the pass.
TEST(PlayRoomCount, RecordSavedAndReadBack)
{
    TPlayRoomRig rig;
    prc::startGame(rig, true, STONE_WHITE, 2, 4);
    TTenroGamePlayManager &m = *rig.frame->manager();
    ASSERT_EQ(m.Logic_Board->get_History().yield_stones.size(), 4);
    // White moves first because black's four handicap stones are already on the board. A return of
    // 1 means the move was accepted.
    ASSERT_EQ(m.game_GoStone(4, 4, STONE_WHITE), 1);
    ASSERT_EQ(m.game_GoStone(4, 5, STONE_BLACK), 1);
    // White passes, which keeps the colours alternating, so the next stone is black's.
    m.game_PassOne(true);
    ASSERT_EQ(m.game_GoStone(5, 4, STONE_BLACK), 1);
    rig.frame->bk_level_show = 3;
    rig.frame->set_SaveSGFFile(QStringLiteral("MSG_BLACKWIN : 2.5"), true);
    ASSERT_EQ(rig.host.records.size(), 1);

    TTenroSGFInfo back;
    ASSERT_EQ(back.loadFromString(rig.host.records[0]), 1) << back.get_LoadError().toStdString();
    EXPECT_EQ(back.game_rule, "jpn");
    EXPECT_EQ(back.game_hate, 4);
    // The handicap of 4 makes this 0 instead of the 6.5 that rule 2 gives otherwise.
    EXPECT_EQ(back.game_bgmode, "0");
    // The first argument of set_SaveSGFFile is stored as the result unchanged, even when it is a
    // display text rather than a code.
    EXPECT_EQ(back.game_result, "MSG_BLACKWIN : 2.5");
    EXPECT_EQ(back.game_road, 9);
    EXPECT_EQ(back.game_black, "rival");
    EXPECT_EQ(back.game_white, "me");
    EXPECT_EQ(back.game_name, "GAME_TPFDSP");
    // Handicap stones come back as set-up stones, apart from the moves, so the move list has four
    // entries: three stones and the pass.
    EXPECT_EQ(back.add_stones.size(), 4);
    ASSERT_EQ(back.stone_id.size(), 4);
    const int32_t cols[] = {STONE_WHITE, STONE_BLACK, STONE_WHITE, STONE_BLACK};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(back.stone_id[i].st_color, cols[i]) << i;
    EXPECT_EQ(QPoint(back.stone_id[0].pos_x, back.stone_id[0].pos_y), QPoint(4, 4));
    EXPECT_EQ(QPoint(back.stone_id[1].pos_x, back.stone_id[1].pos_y), QPoint(4, 5));
    // A pass is kept as a move with its colour but a point off the board. Code that replays the
    // list has to test the point before placing a stone.
    EXPECT_FALSE(m.Logic_Board->is_OnBoard(back.stone_id[2].pos_x, back.stone_id[2].pos_y)); // the pass
    EXPECT_EQ(QPoint(back.stone_id[3].pos_x, back.stone_id[3].pos_y), QPoint(5, 4));
}

TEST(PlayRoomCount, TerritoryButtonShowsAndHidesButNotWhileCounting)
{
    TPlayRoomRig rig;
    prc::startGame(rig, true, STONE_BLACK);
    rig.frame->to_ShowOrbitJudge();
    EXPECT_TRUE(rig.frame->manager()->IsOrbit_Judge);
    rig.frame->to_ShowOrbitJudge();
    EXPECT_FALSE(rig.frame->manager()->IsOrbit_Judge);
    prc::enterCount(rig);
    // During a count the button must change neither the territory view nor the mode.
    rig.frame->to_ShowOrbitJudge();
    EXPECT_FALSE(rig.frame->manager()->IsOrbit_Judge);
    EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_CALC);
}

// The watchers' board shows the count while the players count and goes back after a cancel.
TEST(PlayRoomCount, LookOnCountingView)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.set_RMType_GMLkOn();
    // A watcher takes no part in the game, so the board is set up directly instead of through
    // startGame, and the room type is set first.
    f.manager()->ini_StonesInfo(9, 0);
    prc::twoWalls(*f.manager());
    // Started by hand so that stopping it on entering the count can be seen; the cancel has to
    // start it again.
    f.Timer_Cal->start();
    f.game_LkOnDoCalc();
    EXPECT_EQ(f.manager()->Now_Mod, PLAYMOD_LKONCALC);
    EXPECT_FALSE(f.Timer_Cal->isActive());
    EXPECT_EQ(f.manager()->Logic_Board->alive_double, 9);
    f.game_LkOnDoCancelCalc();
    EXPECT_EQ(f.manager()->Now_Mod, PLAYMOD_LKON);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    EXPECT_TRUE(rig.sent().isEmpty());
}
