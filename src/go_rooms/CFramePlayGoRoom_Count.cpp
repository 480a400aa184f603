/*
 * Takes two players from a request to count, through marking and agreeing a result, to the end of
 * the game, and words the outcome for texts, pictures and the game record. Room message 1301 asks
 * for the count or answers that, 1304 reports finished marking, 1305 proposes winner and margin,
 * 1306 accepts them, and 1302 returns to play. Once CLOver_Self and CLOver_Other are both set, the
 * room owner's side alone proposes the result, so there is one number to agree on. Questions run
 * later through later_InGame, and Game_Serial and Calc_Serial decide whether an answer still
 * applies.
 */
#include "CFramePlayGoRoom.h"

#include "CKZImgGdiBitBtn.h"
#include "CSShapeLabel.h"
#include "CTenroContext.h"
#include "CTenroGamePlayManager.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "IGoPlayRoomHost.h"
#include "IRoomFrameHost.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <charconv>
#include <cmath>

namespace frameplaygo_count {

QString K(const char *key)
{
    return tenroText(key);
}

// Empty when there is no user information, so callers must not take two empty ids for a match.
QString ownId()
{
    const TTenroUserInfo *u = tenroCtx().USER_INFO;
    return u ? u->user_id : QString();
}

// The test for an empty own id keeps an unknown user from passing as owner of a room whose user_id
// is empty too.
bool isOwner(const TFramePlayGoRoom &f)
{
    const QString me = ownId();
    return f.USER_ROOM && !me.isEmpty() && f.USER_ROOM->user_id == me;
}

// Any value other than STONE_WHITE gives false, and the callers then treat the own side as black.
bool ownIsWhite(const TFramePlayGoRoom &f)
{
    return f.manager()->Game_Rule.stone_col == STONE_WHITE;
}

// Covers both halves of the count: PLAYMOD_CALC while the own side still marks, and
// PLAYMOD_CALCDONE once it has finished and may be waiting for the other player.
bool isCounting(const TFramePlayGoRoom &f)
{
    const int32_t m = f.manager()->Now_Mod;
    return m == PLAYMOD_CALC || m == PLAYMOD_CALCDONE;
}

// The shown nickname of a colour; before the panels know it, the players' records by colour.
QString colourNick(const TFramePlayGoRoom &f, bool black)
{
    const QString &shown = black ? f.bk_nickname_show : f.wt_nickname_show;
    if (!shown.isEmpty())
        return shown;
    // The owner has black when he is the own user and not white, or when he is the other player
    // and the own user is white. For a challenger playing white this is false != true, so the
    // owner is black and a request for black's name reads USER_ROOM.
    const bool ownerBlack = isOwner(f) != ownIsWhite(f);
    const TTenroUserInfo *u = black == ownerBlack ? f.USER_ROOM.get() : f.USER_CHALLENGER.get();
    return u ? u->user_nickname : QString();
}

// The own colour's flag doubles as the colour wanted: an own user with white asks for black's
// name, and one with black asks for white's.
QString otherNick(const TFramePlayGoRoom &f)
{
    return colourNick(f, ownIsWhite(f));
}

// A number as the texts write it: shortest form, no trailing zeros.
QString num(float v)
{
    return TFramePlayGoRoom::margin_Text(v);
}

// What a modal question must find unchanged before its answer is acted on: the frame itself,
// its game and its count.
struct TStill
{
    // A QPointer turns null when the frame is destroyed, so ok() can be called after a modal
    // question even if the frame went away meanwhile. Until ok() has returned true, no member of
    // the frame may be touched.
    QPointer<TFramePlayGoRoom> self;
    int32_t game, calc;
    bool ok() const { return self && self->Game_Serial == game && self->Calc_Serial == calc; }
};

// Take this before the question opens; taken afterwards, it would compare the new serials with
// themselves and accept an outdated answer.
TStill still(TFramePlayGoRoom *f)
{
    return {f, f->Game_Serial, f->Calc_Serial};
}

// A margin's words: the stones text of the Chinese edition, else the number and the unit.
QString chnStones(float x, const QString &sep)
{
    // Callers pass a size without a sign. The separator matters only for the second form, since
    // the Chinese text is returned whole.
    if (TTenroUtils::is_ChineseApp())
        return TFramePlayGoRoom::get_ChnCountText(x);
    return num(x) + sep + K("MSG_GAMEOVERCHN");
}

// The line of a margin: who leads by how much, or a draw.
QString marginLine(float m, bool chinese)
{
    // The sign is counted from black's side: 3.5 gives the black-win words with 3.5, and -3.5
    // gives the black-loss words, also with 3.5.
    if (m == 0.0f)
        return K("MSG_GAMESTANDOFF");
    const QString head = K(m > 0 ? "MSG_BLACKWIN" : "MSG_BLACKLOSS") + QStringLiteral(" ");
    const float a = std::fabs(m);
    if (chinese)
        return head + chnStones(a, QStringLiteral(" "));
    return head + num(a) + QStringLiteral("  ") + K("MSG_GAMEOVERJPN");
}

} // namespace frameplaygo_count

namespace pgcount = frameplaygo_count;

// ---------------------------------------------------------------- asking for the count

void TFramePlayGoRoom::game_to_AppCalc()
{
    // The count can be asked for only in normal play and on the own turn.
    if (SFRM_TYPE != FRMTP_PLAY || Mng_GamePlay->Now_Mod != PLAYMOD_PLAY || !Mng_GamePlay->Game_Turn)
        return;
    // The clock must be stopped at the server first; if that fails, nothing is paused or sent and
    // play simply goes on.
    if (!cal_StopAtServer())
        return;
    set_GamePause();
    // Without a parameter 1301 is the request; with "1" or "0" it is the answer to one.
    send_Room(1301);
}

// The asked player's side of 1301. The range test relies on the order of the PLAYMOD values: modes
// outside PLAYMOD_PLAY to PLAYMOD_CALCDONE are ignored without a reply, while the other modes
// inside it are refused with "0".
void TFramePlayGoRoom::game_ShowReqCalc()
{
    const int32_t m = Mng_GamePlay->Now_Mod;
    if (SFRM_TYPE != FRMTP_PLAY || m < PLAYMOD_PLAY || m > PLAYMOD_CALCDONE)
        return;
    // Busy with another request or already counting: the asker is not left waiting.
    if (m != PLAYMOD_PLAY) {
        send_Room(1301, {QStringLiteral("0")});
        return;
    }
    // The asker's own clock stands while it waits; so does its clock here.
    cal_Stop();
    // Put off so that the modal question does not hold up the handling of the message that raised
    // it.
    later_InGame([this] {
        const pgcount::TStill st = pgcount::still(this);
        const QString q = pgcount::K("MSG_GMAPPCALC");
        const TRoomQuestions::TAnswer a = Questions->ask(TRoomQuestions::kOpponent, [&] { return ask_Query(q, q); });
        // The serials come first, because the frame itself may be gone. A dropped question sends
        // no answer at all, which is different from a "no".
        if (!st.ok() || a == TRoomQuestions::kDropped)
            return;
        const bool ok = a == TRoomQuestions::kYes;
        // The mode is tested again because it may have changed while the question was open; the
        // clock is restarted only if the game is still in play.
        if (!ok && Mng_GamePlay->Now_Mod == PLAYMOD_PLAY)
            cal_StartAfterOwnAnswer();
        // The answer goes first so that the asker does not wait for the notice box below.
        send_Room(1301, {ok ? QStringLiteral("1") : QStringLiteral("0")});
        if (ok)
            game_DoCalc();
    });
}

// The asker's side of the answer. It counts only while the game stands in PLAYMOD_PAUSE, so an
// answer that arrives after the pause has ended changes nothing.
void TFramePlayGoRoom::game_setAppCalc(bool isagree)
{
    if (SFRM_TYPE != FRMTP_PLAY || Mng_GamePlay->Now_Mod != PLAYMOD_PAUSE)
        return;
    if (isagree) {
        // One box tells the asker both: a second one would stand over the board as well.
        game_DoCalc(pgcount::K("MSG_GMAPPCALCOK"));
        return;
    }
    set_GameContinue();
    // The mode is set before set_ButtonOpe, so that the buttons are worked out for play, and the
    // notice box comes last so that the game is already running behind it.
    Mng_GamePlay->Now_Mod = PLAYMOD_PLAY;
    set_ButtonOpe();
    show_Notice(pgcount::K("MSG_GMAPPCALCNO"));
}

// Shared by both players once the count is agreed. The asker passes a lead text, which is put on
// its own line above the hint; the asked player passes none and sees the hint alone.
void TFramePlayGoRoom::game_DoCalc(const QString &lead)
{
    cal_Stop();
    // Counting starts before the notice box: marks of the other player that come while it is
    // open are counted on this board too.
    Mng_GamePlay->set_ModeSingleCalc();
    // Buttons and count lines follow the mode change, since both are to show the counting state
    // and not the play before it.
    set_ButtonOpe();
    show_CountInfo();
    const QString hint = pgcount::K("MSG_APPLYCALC");
    show_Notice(lead.isEmpty() ? hint : lead + QLatin1Char('\n') + hint);
}

// ---------------------------------------------------------------- marks of the opponent

void TFramePlayGoRoom::net_StoneMarkDead(int32_t posx, int32_t posy, int32_t stcol)
{
    // A mark that arrives after the count was cancelled is dropped here, so it cannot alter the
    // board once play has resumed.
    if (SFRM_TYPE != FRMTP_PLAY || !pgcount::isCounting(*this))
        return;
    // Each player marks groups of his own colour only: the sender's, which must be there.
    const int32_t own = Mng_GamePlay->Game_Rule.stone_col;
    // With black as the own colour only white marks pass, and the reverse. If the own colour is
    // neither black nor white, this test is skipped and the check against the board below still
    // applies.
    if ((own == STONE_BLACK || own == STONE_WHITE) && stcol != otherColor(own))
        return;
    if (Mng_GamePlay->Logic_Board->get_StoneColor(posx, posy) != stcol)
        return;
    Mng_GamePlay->game_NetmarkDead(posx, posy, stcol);
}

// Takes the same sender's colour rule as the dead marks but does not compare the point with the
// board here; the colour is handed on with the position.
void TFramePlayGoRoom::net_StoneMarkDBAlive(int32_t posx, int32_t posy, int32_t stcol)
{
    if (SFRM_TYPE != FRMTP_PLAY || !pgcount::isCounting(*this))
        return;
    const int32_t own = Mng_GamePlay->Game_Rule.stone_col;
    if ((own == STONE_BLACK || own == STONE_WHITE) && stcol != otherColor(own))
        return;
    // Checked with the sender's colour, as the sender checked it: both boards stay equal.
    Mng_GamePlay->game_NetmarkDBLive(posx, posy, stcol);
}

// ---------------------------------------------------------------- counting finished

void TFramePlayGoRoom::game_to_AppCalcOver()
{
    // Only PLAYMOD_CALC is accepted, and the mode moves to PLAYMOD_CALCDONE below, so pressing the
    // button a second time does not send 1304 again.
    if (SFRM_TYPE != FRMTP_PLAY || Mng_GamePlay->Now_Mod != PLAYMOD_CALC)
        return;
    send_Room(1304);
    // Must be set before game_DoCalcOver, which tests both flags; otherwise the side that finishes
    // last would not start the result.
    CLOver_Self = true;
    add_GameInfo(pgcount::K("MSG_GMCALCOVER"));
    Mng_GamePlay->Now_Mod = PLAYMOD_CALCDONE;
    set_ButtonOpe();
    game_DoCalcOver();
}

// The notice may come before or after the own side has finished, so both counting modes are
// accepted. CLOver_Other remembers it until the own side is done too.
void TFramePlayGoRoom::game_ShowCalcOver()
{
    // A second notice would have the owner count and send again.
    if (SFRM_TYPE != FRMTP_PLAY || !pgcount::isCounting(*this) || CLOver_Other)
        return;
    CLOver_Other = true;
    add_GameInfo(pgcount::otherNick(*this) + QStringLiteral("  ") + pgcount::K("MSG_GMCALCOVER"));
    game_DoCalcOver();
}

// Called after either flag is set, so the later of the two finishes triggers the result whatever
// their order. On the challenger's side nothing happens here; he waits for the owner's 1305.
void TFramePlayGoRoom::game_DoCalcOver()
{
    if (CLOver_Self && CLOver_Other && pgcount::isOwner(*this))
        game_to_SendCalcResult();
}

// Owner's side only. Works out winner and margin, asks the owner to confirm, and then proposes
// them to the challenger.
void TFramePlayGoRoom::game_to_SendCalcResult()
{
    if (!USER_ROOM || !USER_CHALLENGER)
        return;
    const TTENROGameRuleInfo &rule = Mng_GamePlay->Game_Rule;
    const bool chn = rule.game_rule == 1;
    const bool chnApp = TTenroUtils::is_ChineseApp();
    const QList<float> r = Mng_GamePlay->game_calcResult();
    // The margin is signed from black's side: r[0] is used for game_rule 1 and r[1] otherwise. A
    // value of -6.5 goes to the second branch, names white as the winner and becomes 6.5.
    float a = chn ? r[0] : r[1];

    // The own user is the owner here: black is the owner unless the own colour is white.
    const bool ownerBlack = !pgcount::ownIsWhite(*this);
    QString headline, winner;
    if (a > 0) {
        headline = pgcount::K("MSG_BLACKWIN") + QStringLiteral(" ( ") + pgcount::colourNick(*this, true)
                   + QStringLiteral(" ) ");
        winner = ownerBlack ? USER_ROOM->user_id : USER_CHALLENGER->user_id;
    } else {
        headline = pgcount::K("MSG_BLACKLOSS") + QStringLiteral(" ( ") + pgcount::colourNick(*this, false)
                   + QStringLiteral(" ) ");
        winner = ownerBlack ? USER_CHALLENGER->user_id : USER_ROOM->user_id;
        // A margin of 0 also comes through here, so white's player is filled in as winner. That
        // does no harm to a draw: the text is replaced below, and game_calc_gmover looks at the
        // margin before it looks at the winner.
        a = -a;
    }
    QString score;
    if (chnApp)
        score = chn ? get_ChnCountText(a) : pgcount::num(a) + QStringLiteral(" ") + pgcount::K("MSG_GAMEOVERJPN");
    else
        score = pgcount::num(a) + QStringLiteral("  ") + pgcount::K(chn ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN");

    // The caption names the terms of the game. With neither yield_count nor white_yield it is the
    // plain rule name; with yield_count alone it is the text without compensation; otherwise it
    // states white_yield, halved for game_rule 1, so 5 reads as 2.5, and whole for the other rule.
    QString caption;
    if (rule.yield_count <= 0 && rule.white_yield <= 0)
        caption = pgcount::K(chn ? "GAME_RULECHN" : "GAME_RULEJP");
    else if (rule.white_yield <= 0)
        caption = pgcount::K(chn ? "FMT_NODBT" : "FMT_NODBTJPN");
    else if (chn)
        caption = pgcount::K("FMT_WTDB") + QStringLiteral(" ")
                  + pgcount::chnStones(float(rule.white_yield) / 2.0f, QString());
    else
        caption = pgcount::K("FMT_WTDB") + QStringLiteral(" ") + QString::number(rule.white_yield)
                  + pgcount::K("MSG_GAMEOVERJPN");

    QString text = headline + QStringLiteral(" : ") + score;
    if (a == 0.0f)
        text = pgcount::K("MSG_GAMESTANDOFF") + QStringLiteral("  ") + pgcount::K("MSG_ACQSURE");

    // Asked once the message that raised it is handled: the messages behind it go on meanwhile,
    // and a cancel restarts the clocks from the answer, not from that message's arrival.
    const QString margin = pgcount::num(a);
    // The texts, winner and margin are captured by value because the locals are gone when this
    // runs. The owner therefore confirms exactly the numbers that are sent.
    later_InGame([this, caption, text, winner, margin] {
        const pgcount::TStill st = pgcount::still(this);
        const TRoomQuestions::TAnswer ans =
            Questions->ask(TRoomQuestions::kOpponent, [&] { return ask_Query(caption, text); });
        if (!st.ok() || ans == TRoomQuestions::kDropped || !CLOver_Self || !CLOver_Other)
            return;
        // A refusal is a full cancel: it sends 1302 and brings both players back to play.
        if (ans != TRoomQuestions::kYes) {
            game_to_AppCancelCalc();
            return;
        }
        // Kept before sending, because 1306 carries no result of its own: game_ShowAgreeCalc ends
        // the game with these two values. An empty Winner_User means that nothing has been
        // proposed.
        Winner_User = winner;
        Winner_Score = margin;
        send_Room(1305, {Winner_User, Winner_Score});
    });
}

// The challenger's side of 1305. The owner is turned away, since he made the proposal, and the
// winner must be one of the two players in the room.
void TFramePlayGoRoom::game_ShowCalcResult(const QString &winner, const QString &winscore)
{
    if (SFRM_TYPE != FRMTP_PLAY || !pgcount::isCounting(*this) || pgcount::isOwner(*this) || !USER_ROOM
        || !USER_CHALLENGER)
        return;
    const bool winnerIsOwner = winner == USER_ROOM->user_id;
    if (!winnerIsOwner && winner != USER_CHALLENGER->user_id)
        return;
    const TTENROGameRuleInfo &rule = Mng_GamePlay->Game_Rule;
    const bool chn = rule.game_rule == 1;
    const bool ownBlack = !pgcount::ownIsWhite(*this);

    QString headline;
    // The own user is the challenger here, so if he has black and the owner won, black lost. If
    // the challenger won with black, the black-win words are used.
    if (winnerIsOwner)
        headline = pgcount::K(ownBlack ? "MSG_BLACKLOSS" : "MSG_BLACKWIN") + QStringLiteral(" ( ")
                   + USER_ROOM->user_nickname + QStringLiteral(" ) ");
    else
        headline = pgcount::K(ownBlack ? "MSG_BLACKWIN" : "MSG_BLACKLOSS") + QStringLiteral(" ( ")
                   + USER_CHALLENGER->user_nickname + QStringLiteral(" ) ");
    bool parsed = false;
    const float x = margin_Parse(winscore, &parsed);
    // A margin that can be read is rewritten in the common form, so "3,50" is shown as 3.5; one
    // that cannot be read is shown as it was received.
    const QString shown = parsed ? pgcount::num(x) : winscore;
    QString score;
    if (TTenroUtils::is_ChineseApp())
        score = chn ? get_ChnCountText(x) : shown + QStringLiteral(" ") + pgcount::K("MSG_GAMEOVERJPN");
    else
        score = shown + QStringLiteral(" ") + pgcount::K(chn ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN");
    QString text = headline + QStringLiteral(" : ") + score;
    if (parsed && x == 0.0f)
        text = pgcount::K("MSG_GAMESTANDOFF") + QStringLiteral("  ") + pgcount::K("MSG_ACQSURE");

    QString caption;
    if (rule.yield_count <= 0 && rule.white_yield <= 0)
        caption = pgcount::K(chn ? "GAME_RULECHN" : "GAME_RULEJP");
    else if (rule.white_yield <= 0)
        caption = pgcount::K("MSG_BLACKNOYIELD");
    else
        caption = pgcount::K("MSG_WHITEYIELDSHOW") + QStringLiteral(" : ") + QString::number(rule.white_yield);

    // As the owner's question: asked after the message, the messages behind it go on.
    later_InGame([this, caption, text, winner, winscore] {
        const pgcount::TStill st = pgcount::still(this);
        const TRoomQuestions::TAnswer ans =
            Questions->ask(TRoomQuestions::kOpponent, [&] { return ask_Query(caption, text); });
        if (!st.ok() || ans == TRoomQuestions::kDropped)
            return;
        if (ans != TRoomQuestions::kYes) {
            game_to_AppCancelCalc();
            return;
        }
        // The agreement is sent before the own game is ended. Both sides then finish through
        // game_calc_gmover with the same winner and margin.
        send_Room(1306);
        game_calc_gmover(winner, winscore);
    });
}

// The owner's side of 1306. It needs a proposal still standing: a cancel clears Winner_User and
// both flags, so an agreement that arrives after it does not end the game.
void TFramePlayGoRoom::game_ShowAgreeCalc()
{
    if (SFRM_TYPE != FRMTP_PLAY || !pgcount::isOwner(*this) || Winner_User.isEmpty() || !CLOver_Self || !CLOver_Other
        || !pgcount::isCounting(*this))
        return;
    game_calc_gmover(Winner_User, Winner_Score);
}

// The common end for both players. The winner's id is turned into the own view, 1 for won and 2
// for lost, so the same proposal gives 1 on one side and 2 on the other.
void TFramePlayGoRoom::game_calc_gmover(const QString &winner, const QString &winscore)
{
    // A margin of nothing is a draw, however the number is written.
    bool parsed = false;
    const float x = margin_Parse(winscore, &parsed);
    if (parsed && x == 0.0f) {
        set_GameOver(GMRST_DRAW);
        return;
    }
    set_GameOver(GMRST_COUNT, winner == pgcount::ownId() ? 1 : 2, parsed ? pgcount::num(x) : winscore);
}

// ---------------------------------------------------------------- cancel

void TFramePlayGoRoom::game_to_AppCancelCalc()
{
    // Serves the cancel button as well as a refused result. It takes effect at once and waits for
    // no reply; outside the count it does nothing, so 1302 is not sent twice for one count.
    if (SFRM_TYPE != FRMTP_PLAY || !pgcount::isCounting(*this))
        return;
    send_Room(1302);
    add_GameInfo(pgcount::K("MSG_GMCONTINUE"));
    game_DoCancelCalc();
}

void TFramePlayGoRoom::game_ShowCancelCalc()
{
    if (SFRM_TYPE != FRMTP_PLAY || !pgcount::isCounting(*this))
        return;
    // Back to play before the notice box: the other player may move while it is open.
    game_DoCancelCalc();
    show_Notice(pgcount::otherNick(*this) + QStringLiteral("  ") + pgcount::K("MSG_GMCONTINUE"));
}

// Resets the count on this side for both a sent and a received cancel.
void TFramePlayGoRoom::game_DoCancelCalc()
{
    // Both flags must go, or the next count would start with one side already marked as finished
    // and propose a result too early.
    CLOver_Self = false;
    CLOver_Other = false;
    Winner_User.clear();
    Winner_Score.clear();
    // Makes every TStill taken before this point fail, so a result question still open from this
    // count can no longer send or end anything.
    ++Calc_Serial;
    // The mode is tested before it is left; when the game is not counting, only the flags, the
    // proposal and the buttons are refreshed and the clocks stay as they are.
    if (pgcount::isCounting(*this)) {
        Mng_GamePlay->set_ModeSingleCalcCanCel();
        // From a fresh start point: the pause and the count are nobody's play time. Not while a
        // player is away: his return starts them.
        if (Questions->may_RunClocks())
            cal_Start();
    }
    set_ButtonOpe();
}

// The look-on counterpart of game_DoCalc: it shows the same count lines but sends nothing, asks
// nothing and opens no notice box.
void TFramePlayGoRoom::game_LkOnDoCalc()
{
    cal_Stop();
    Mng_GamePlay->set_LkOnModeSingleCalc();
    show_CountInfo();
}

// Unlike the players' cancel, this restarts the clocks without asking Questions, and it has no
// flags or proposal to clear.
void TFramePlayGoRoom::game_LkOnDoCancelCalc()
{
    Mng_GamePlay->set_LkOnModeSingleCalcCanCel();
    cal_Start();
}

// ---------------------------------------------------------------- counting display

void TFramePlayGoRoom::show_CountInfo()
{
    add_GameInfo(get_CountInfoLines());
}

// Builds the count report in a fixed order: black's figures, white's figures, the shared points,
// the terms of the game, both totals, and the margin. An empty line ends it.
QStringList TFramePlayGoRoom::get_CountInfoLines() const
{
    // Positions used here: 0 and 1 are the signed margins for game_rule 1 and for the other rule,
    // 2 and 3 the totals of black and white for game_rule 1, 4 and 5 those for the other rule.
    const QList<float> r = Mng_GamePlay->game_calcResult();
    const TTenroBoard &b = *Mng_GamePlay->Logic_Board;
    const TTENROGameRuleInfo &rule = Mng_GamePlay->Game_Rule;
    const bool chnApp = TTenroUtils::is_ChineseApp();
    const QString sep = QStringLiteral(" : ");
    const QString blank = QStringLiteral(" ");
    auto n = [](int32_t v) { return QString::number(v); };

    QStringList l;
    l << pgcount::K("MSG_BKSTINBD") + sep + n(b.black_count) << pgcount::K("MSG_BKSCOREPRE") + sep + n(b.area_black)
      << pgcount::K("MSG_BKDEADINBD") + sep + n(b.dead_clblack) << pgcount::K("MSG_BKDEADAGO") + sep + n(b.dead_black)
      << blank;
    l << pgcount::K("MSG_WTSTINBD") + sep + n(b.white_count) << pgcount::K("MSG_WTSCOREPRE") + sep + n(b.area_white)
      << pgcount::K("MSG_WTDEADINBD") + sep + n(b.dead_clwhite) << pgcount::K("MSG_WTDEADAGO") + sep + n(b.dead_white)
      << blank;
    l << pgcount::K("MSG_DBALIVE") + sep + n(b.alive_double) << blank;

    const QString handicap = get_HandicapStr(rule.yield_count) + QStringLiteral("，");
    if (rule.game_rule == 1) {
        // white_yield goes first, so a game with both white_yield and yield_count shows the
        // compensation and not the handicap. For game_rule 1 it is halved: 7 is written as 3.5.
        if (rule.white_yield > 0)
            l << pgcount::K("FMT_WTDB") + blank + pgcount::chnStones(float(rule.white_yield) / 2.0f, QString());
        else if (rule.yield_count > 0)
            l << handicap + pgcount::K("FMT_NODBT");
        else
            l << pgcount::K("GAME_RULECHN");
        // A total of nothing still reads as a number (the stones text of 0 is empty).
        auto total = [&](float v) {
            return v == 0.0f ? QStringLiteral("0") + pgcount::K("MSG_GAMEOVERCHN") : get_ChnCountText(v);
        };
        if (chnApp)
            l << pgcount::K("CAP_BLACK") + sep + total(r[2]) << pgcount::K("CAP_WHITE") + sep + total(r[3]);
        else
            l << pgcount::K("CAP_BLACK") + sep + pgcount::num(r[2]) + pgcount::K("MSG_GAMEOVERCHN")
              << pgcount::K("CAP_WHITE") + sep + pgcount::num(r[3]) + pgcount::K("MSG_GAMEOVERCHN");
        l << pgcount::marginLine(r[0], true);
    } else {
        // Here white_yield is written whole, without the halving used for game_rule 1.
        if (rule.white_yield > 0)
            l << pgcount::K("FMT_WTDB") + blank + n(rule.white_yield) + blank + pgcount::K("MSG_GAMEOVERJPN");
        else if (rule.yield_count > 0)
            l << handicap + pgcount::K("FMT_NODBTJPN");
        else
            l << pgcount::K("GAME_RULEJP") + blank;
        l << pgcount::K("CAP_BLACK") + sep + pgcount::num(r[4]) + pgcount::K("MSG_GAMEOVERJPN")
          << pgcount::K("CAP_WHITE") + sep + pgcount::num(r[5]) + pgcount::K("MSG_GAMEOVERJPN");
        l << pgcount::marginLine(r[1], false);
    }
    l << QString();
    return l;
}

// ---------------------------------------------------------------- result texts and pictures

QString TFramePlayGoRoom::get_GameOverString(int32_t resultdsc, int32_t resultid, const QString &result,
                                             const QString &rsthowmuch) const
{
    (void)result;
    // resultid is the own player's view, 1 for won and 2 for lost, while the texts speak of black.
    // The own colour is what turns one into the other.
    const bool W = pgcount::ownIsWhite(*this);
    switch (resultdsc) {
    case GMRST_DRAW: return pgcount::K("MSG_GAMESTANDOFF");
    case GMRST_REFEREEDRAW: return pgcount::K("MSG_NTMNGSTANDOFF");
    case GMRST_NOTVALID: return pgcount::K("MSG_GAMINGNOTVLD");
    default: break;
    }
    // The three results above have no winner and do not need resultid; the results below cannot be
    // worded without it, so any other value gives an empty text.
    if (resultid != 1 && resultid != 2)
        return {};
    const bool win = resultid == 1;
    switch (resultdsc) {
    case GMRST_RESIGN:
        // A win by resignation also says that the other player gave up; the loser's text has the
        // black win or loss alone.
        if (win)
            return pgcount::K("MSG_OTHERSURREND") + QStringLiteral(" ")
                   + pgcount::K(W ? "MSG_BLACKMIDLOSS" : "MSG_BLACKMIDWIN");
        return pgcount::K(W ? "MSG_BLACKMIDWIN" : "MSG_BLACKMIDLOSS");
    // win == W means that black lost: either the own player won with white (true == true) or lost
    // with black (false == false). The referee and count results use the same test.
    case GMRST_TIME: return pgcount::K(win == W ? "MSG_BLACKTIMERLOSS" : "MSG_BLACKTIMERWIN");
    case GMRST_REFEREE: return pgcount::K(win == W ? "MSG_NTMNGBLACKMIDLOSS" : "MSG_NTMNGBLACKMIDWIN");
    case GMRST_COUNT: {
        const bool chn = Mng_GamePlay->Game_Rule.game_rule == 1;
        bool parsed = false;
        const float x = margin_Parse(rsthowmuch, &parsed);
        const QString shown = parsed ? pgcount::num(x) : rsthowmuch;
        QString score;
        if (TTenroUtils::is_ChineseApp())
            score = chn ? get_ChnCountText(x) : shown + pgcount::K("MSG_GAMEOVERJPN");
        else
            score = shown + pgcount::K(chn ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN");
        return pgcount::K(win == W ? "MSG_BLACKLOSS" : "MSG_BLACKWIN") + QStringLiteral(" : ") + score;
    }
    default: return {};
    }
}

// A short result code seen from black: a plus sign when black won, a minus sign when white did. An
// own player with white who lost by 3.5 has resultid 2, so false != true gives plus and the code
// is "BC+3.5".
QString TFramePlayGoRoom::get_GameOverCode(int32_t resultdsc, int32_t resultid, const QString &rsthowmuch) const
{
    switch (resultdsc) {
    case GMRST_DRAW: return QStringLiteral("ST");
    case GMRST_REFEREEDRAW: return QStringLiteral("SJT");
    case GMRST_NOTVALID: return QStringLiteral("NOUSE");
    default: break;
    }
    if (resultid != 1 && resultid != 2)
        return {};
    const QString sign = (resultid == 1) != pgcount::ownIsWhite(*this) ? QStringLiteral("+") : QStringLiteral("-");
    switch (resultdsc) {
    case GMRST_RESIGN: return QStringLiteral("BM") + sign;
    case GMRST_TIME: return QStringLiteral("BT") + sign;
    case GMRST_REFEREE: return QStringLiteral("BJ") + sign;
    case GMRST_COUNT: {
        bool parsed = false;
        const float x = margin_Parse(rsthowmuch, &parsed);
        return QStringLiteral("BC") + sign + (parsed ? pgcount::num(x) : rsthowmuch.trimmed());
    }
    default: return {};
    }
}

// Gives 1 when black won, 2 when white won, 3 for either kind of draw, 4 for a game that does not
// count and 0 when there is no usable result. doSet_UsIf_GmRst numbers its pictures the same way.
int32_t TFramePlayGoRoom::get_GMOverItval(int32_t resultdsc, int32_t resultid) const
{
    if (resultdsc == GMRST_DRAW || resultdsc == GMRST_REFEREEDRAW)
        return 3;
    if (resultdsc == GMRST_NOTVALID)
        return 4;
    if (resultid != 1 && resultid != 2)
        return 0;
    // Black won when the own player won with black or lost with white.
    return (resultid == 1) != pgcount::ownIsWhite(*this) ? 1 : 2;
}

// All three pictures are hidden first, so a value outside 1 to 4 clears the display and a new
// result does not stand beside an old one.
void TFramePlayGoRoom::doSet_UsIf_GmRst(int32_t winner)
{
    Img_RstF_BK->hide();
    Img_RstF_WT->hide();
    Img_RstF_EQ->hide();
    switch (winner) {
    case 1: Img_RstF_BK->show(); break;
    case 2: Img_RstF_WT->show(); break;
    case 3:
    case 4:
        // Results 3 and 4 share one label and differ only in its picture. Without ResMix the label
        // is still shown, with whatever picture it already has.
        if (ResMix)
            Img_RstF_EQ->setPixmap(QPixmap::fromImage(winner == 3 ? ResMix->SGmRstPng_S : ResMix->SGmRstPng_N));
        Img_RstF_EQ->show();
        ShpLabel_DisCont->hide();
        break;
    default: break;
    }
    // The player panels grow to hold the picture whole, and shrink back.
    Panel_LtTopBaseResize();
}

// Unlike the texts, this depends on the own player's fortune: 1 or 2 for a win with black or
// white, 4 or 5 for a loss with black or white, 7 for a draw, and -1 when there is none to play.
int32_t TFramePlayGoRoom::get_GameOverFlashId(int32_t resultdsc, int32_t resultid) const
{
    if (resultdsc == GMRST_DRAW || resultdsc == GMRST_REFEREEDRAW)
        return 7;
    if (resultdsc == GMRST_NOTVALID)
        return -1;
    const bool W = pgcount::ownIsWhite(*this);
    if (resultid == 1)
        return W ? 2 : 1;
    if (resultid == 2)
        return W ? 5 : 4;
    return -1;
}

// ---------------------------------------------------------------- the game record

void TFramePlayGoRoom::set_SaveSGFFile(const QString &resultdesc_, bool tofile)
{
    // The look-on side passes the record's own result, which the record is emptied of below.
    const QString resultdesc = resultdesc_;
    // A reference, so the manager's own record is rebuilt in place. This happens even when tofile
    // is false; that flag only decides whether the host saves it as well.
    TTenroSGFInfo &rec = Mng_GamePlay->SGF_Info;
    // Clears what an earlier game or save left behind. Fields set conditionally below, such as the
    // yield stones, would otherwise keep their old content.
    rec.initial_sgf();
    const TTENROGameRuleInfo &rule = Mng_GamePlay->Game_Rule;
    const TTenroBoard &b = *Mng_GamePlay->Logic_Board;
    const TTENROHistory &h = b.get_History();

    rec.game_result = resultdesc;
    rec.game_datetime = get_NowDatetimeString();
    rec.game_road = b.get_BoardRoad();
    rec.game_hate = int32_t(h.yield_stones.size());
    rec.game_rule = rule.game_rule == 1 ? QStringLiteral("chn") : QStringLiteral("jpn");
    rec.game_name = pgcount::K(rule.game_type == 1 ? "GAME_TPCONT" : "GAME_TPFDSP");
    rec.game_location = pgcount::K("APP_TITLE");
    rec.game_timelimit = get_GameTimeString(rule.time_base, rule.time_sec, rule.time_count);
    rec.game_black = bk_nickname_show;
    rec.game_white = wt_nickname_show;
    rec.game_blacklevel = TTenroUserInfo::getUserLevelString(bk_level_show);
    rec.game_whitelevel = TTenroUserInfo::getUserLevelString(wt_level_show);
    if (!h.yield_stones.isEmpty())
        rec.setYieldStones(&h.yield_stones);
    // The moves are copied into a list of their own, because setStones takes a pointer to a QList.
    // The copy lives until the function ends.
    const QList<TTenroStone> moves(h.stone_id.begin(), h.stone_id.end());
    rec.setStones(&moves);
    // KM as the other client writes it: the given compensation negated, or the even game's.
    if (rule.yield_count > 0 || rule.white_yield > 0)
        rec.game_bgmode =
            rule.white_yield <= 0 ? QStringLiteral("0") : QStringLiteral("-") + QString::number(rule.white_yield);
    else
        rec.game_bgmode = pgcount::num(rule.game_rule == 1 ? TTENROGameRuleInfo::DEFAULT_CHN_COMPENSATION
                                                           : TTENROGameRuleInfo::DEFAULT_JPN_COMPENSATION);
    if (tofile && Host) {
        // The scope object must stay alive during the save, so it is a named local; an unnamed
        // temporary would be destroyed before save_GoRecord runs.
        const TRecordRoomScope scope(get_RoomNum());
        Host->save_GoRecord(rec);
    }
}

QString TFramePlayGoRoom::get_ChnCountText(float x)
{
    return TTenroUtils::get_ChineseResultCaption(x);
}

// ---------------------------------------------------------------- territory judgement

void TFramePlayGoRoom::to_ShowOrbitJudge()
{
    // Judging is refused during the count. Otherwise the button is a switch: the first press shows
    // the judgement, and the next one removes it and adds no lines.
    if (pgcount::isCounting(*this))
        return;
    if (Mng_GamePlay->IsOrbit_Judge) {
        Mng_GamePlay->orbit_cancel();
        return;
    }
    const QList<int32_t> c = Mng_GamePlay->orbit_calc();
    // Positions 2 and 3 are read below, so a shorter list must end here.
    if (c.size() < 4)
        return;
    const int32_t moves = int32_t(Mng_GamePlay->Logic_Board->get_History().stone_id.size());
    // Positive when black is ahead: 42 against 38 gives 4 on black's line, and 38 against 42 gives
    // -4, shown as 4 on white's line.
    const int32_t lead = c[2] - c[3];
    const QString leadLine = (lead > 0 ? pgcount::K("MSG_BLACKPRE") + QStringLiteral(" : ") + QString::number(lead)
                                       : pgcount::K("MSG_WHITEPRE") + QStringLiteral(" : ") + QString::number(-lead))
                             + QStringLiteral("  ") + pgcount::K("MSG_GAMEOVERJPN");
    add_GameInfo(QStringList{pgcount::K("CAP_SGFCOUNT") + QStringLiteral(" : ") + QString::number(moves),
                             pgcount::K("HINT_BLACKORBIT") + QStringLiteral(" :") + QString::number(c[2])
                                 + QStringLiteral("; ") + pgcount::K("HINT_WHITEORBIT") + QStringLiteral(" :")
                                 + QString::number(c[3]),
                             leadLine});
}

// ---------------------------------------------------------------- margins on the wire

QString TFramePlayGoRoom::margin_Text(float a)
{
    // Catches infinities and NaN, and also negative zero, which equals 0.0f and would otherwise be
    // written as "-0".
    if (!std::isfinite(a) || a == 0.0f)
        return QStringLiteral("0");
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back as the same float,
    // such as "3.5" or "7", and always with a point whatever the locale. This matters because the
    // text goes into room messages. The largest float has 39 digits in fixed form, so the buffer
    // is long enough.
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
    if (res.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

// Reads a margin from text, with spaces around it and a comma or a point as decimal sign: " 3,5 "
// gives 3.5. "1,234.5" becomes "1.234.5" and fails. A failure returns 0 just as a real zero does,
// so callers that must tell a draw from bad text need ok.
float TFramePlayGoRoom::margin_Parse(const QString &s, bool *ok)
{
    QString t = s.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool good = false;
    const float v = t.toFloat(&good);
    // toFloat also accepts words such as "inf" and "nan", which are no margins.
    good = good && std::isfinite(v);
    if (ok)
        *ok = good;
    // The comparison also turns negative zero into plain zero.
    if (!good || v == 0.0f)
        return 0.0f;
    return v;
}

// ---------------------------------------------------------------- buttons

void TFramePlayGoRoom::connect_CountControls()
{
    // A second set of connections would run each handler twice for one click, and a double click
    // on the judgement button's handler would switch it on and straight off again.
    if (Count_Connected)
        return;
    Count_Connected = true;
    connect(Btn_AppCalc, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_AppCalcClick(); });
    connect(Btn_SureDead, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_SureDeadClick(); });
    connect(Btn_CancelDead, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_CancelDeadClick(); });
    connect(Btn_ROrbit, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ROrbitClick(); });
}

void TFramePlayGoRoom::Btn_AppCalcClick()
{
    game_to_AppCalc();
}

void TFramePlayGoRoom::Btn_SureDeadClick()
{
    game_to_AppCalcOver();
}

void TFramePlayGoRoom::Btn_CancelDeadClick()
{
    game_to_AppCancelCalc();
}

void TFramePlayGoRoom::Btn_ROrbitClick()
{
    to_ShowOrbitJudge();
}
