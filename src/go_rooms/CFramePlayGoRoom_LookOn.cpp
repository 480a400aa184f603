// The watcher's side of the Go play room: the copies of a game's messages replayed on the look-on
// board, entering a room in each of its states, and the result lines and record codes. A watcher
// never sends game messages.
#include "CFramePlayGoRoom.h"

#include "CSShapeLabel.h"
#include "CTenroContext.h"
#include "CTenroGamePlayManager.h"
#include "CTenroResourceMIX.h"
#include "CTenroUtils.h"
#include "IGoBoardHost.h"
#include "IGoPlayRoomHost.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <iterator>

namespace frameplaygo_lookon {
// Two blanks part a nickname from the text after it. If the name is empty the line still begins
// with the gap.
const QString kGap = QStringLiteral("  ");

QString t(const char *key)
{
    return tenroText(QString::fromLatin1(key));
}

// STONE_EMPTY fails here along with every other value a message may carry, so callers that pass
// this test have just two sides to handle.
bool isColour(int32_t c)
{
    return c == STONE_BLACK || c == STONE_WHITE;
}

// A margin as received; "," is read as the separator too.
float parseScore(const QString &s, bool *ok)
{
    // QString::toFloat reads a point as the decimal sign, so "3,5" has to become "3.5" first. On
    // text that is no number it returns 0 and clears ok; callers have to look at ok before they
    // use the value, since 0 also stands for a draw.
    QString v = s.trimmed();
    v.replace(QLatin1Char(','), QLatin1Char('.'));
    return v.toFloat(ok);
}

// Every entry of a move list is a move of black or white on the board or a pass: (-1, -1) or the
// board size as coordinates.
bool isValidMoveList(const QList<TTenroStone> &strec, int32_t road)
{
    // One bad entry rejects the whole list, while an empty list passes.
    for (const TTenroStone &s : strec) {
        if (!isColour(s.st_color))
            return false;
        const bool on = s.pos_x >= 0 && s.pos_y >= 0 && s.pos_x < road && s.pos_y < road;
        // Both coordinates must lie outside on the same side to make a pass. With a road of 19,
        // (18, 18) is a point, (19, 19) and (-1, -1) are passes, and (19, 3) or (-1, 19) is
        // refused.
        const bool pass = (s.pos_x < 0 && s.pos_y < 0) || (s.pos_x >= road && s.pos_y >= road);
        if (!on && !pass)
            return false;
    }
    return true;
}
} // namespace frameplaygo_lookon

// An empty result means an empty id, no frame host or a user the hall does not list. Callers tell
// the sides apart by comparing the name with bk_nickname_show, so they have to settle the empty
// case separately: an unknown user would otherwise pass for white.
QString TFramePlayGoRoom::lkOn_Nick(const QString &usid) const
{
    IRoomFrameHost *h = get_FrameHost();
    const TTenroUserInfo *us = h && !usid.isEmpty() ? h->get_UserInfo_InAll(usid) : nullptr;
    return us ? us->user_nickname : QString();
}

// ---- moves and passes

void TFramePlayGoRoom::net_LkOnGoStone(int32_t posx, int32_t posy, int32_t stcol)
{
    // A move the look-on board refuses (off the board, no colour, illegal) changes nothing.
    if (Mng_GamePlay->game_LkOnNetGoStone(posx, posy, stcol) != 1)
        return;
    // Just a stone the board has accepted gets here. The clock is halted before both sides'
    // seconds are refilled from the rule, and it is started again last, when the labels already
    // show the new state.
    cal_Stop();
    Time_BK_Sec = Time_WT_Sec = Mng_GamePlay->Game_Rule.time_sec;
    show_TimeInfo(true);
    // Each label counts what its side has taken: black's shows the white stones removed, white's
    // the black ones.
    Label_BlackEAT->setText(QString::number(Mng_GamePlay->Logic_Board->dead_white));
    Label_WhiteEat->setText(QString::number(Mng_GamePlay->Logic_Board->dead_black));
    cal_StartTurn();
}

// Returns the side that passed, or STONE_EMPTY when the sender is unknown. In that case the
// received times are dropped and the board is not told of a pass, yet the line is still written
// and the clock still starts anew.
int32_t TFramePlayGoRoom::net_LkOnGoPass(const QString &usid, int32_t bstime, int32_t secct)
{
    using namespace frameplaygo_lookon;
    const QString nick = lkOn_Nick(usid);
    int32_t passed = STONE_EMPTY;
    if (!nick.isEmpty()) {
        if (nick != bk_nickname_show) {
            // The message brings the passer's remaining main time and period count. They replace
            // what the watcher has counted himself, which may have drifted.
            Time_WT_Base = bstime;
            Time_WT_Ct = secct;
            passed = STONE_WHITE;
        } else {
            Time_BK_Base = bstime;
            Time_BK_Ct = secct;
            passed = STONE_BLACK;
        }
        Mng_GamePlay->game_LkOnPassOne(passed);
    }
    add_GameInfo(nick + t("CAP_PASSONE"));
    cal_Stop();
    // The message holds no seconds within a period, so both sides go back to the full value of the
    // rule.
    Time_BK_Sec = Time_WT_Sec = Mng_GamePlay->Game_Rule.time_sec;
    show_TimeInfo(true);
    cal_StartTurn();
    return passed;
}

// ---- requests and answers

// An open question (take-back, draw, counting) stands both players' clocks until it is answered;
// the watched clocks stand with them, so that no gap opens between the screens.
void TFramePlayGoRoom::lkOn_HoldClock(bool hold)
{
    // Outside a running game nothing may be started here: an answer that arrives after the end
    // would set the stopped clocks going again.
    if (!LK_GMING)
        return;
    if (hold)
        cal_Stop();
    else
        cal_Start();
}

void TFramePlayGoRoom::net_LkOnAppRegRet(const QString &usid)
{
    // A request just writes its line and holds the clocks. The board stays as it is until
    // net_LkOnRespRegRet brings the answer.
    add_GameInfo(lkOn_Nick(usid) + frameplaygo_lookon::kGap + frameplaygo_lookon::t("MSG_APPREGRET"));
    lkOn_HoldClock(true);
}

void TFramePlayGoRoom::net_LkOnRespRegRet(const QString &usid, bool isagree)
{
    using namespace frameplaygo_lookon;
    // The flag in the middle names the question answered: false for a take-back, true for a draw.
    add_GameInfo(get_AnswerLine(lkOn_Nick(usid), false, isagree));
    // The clocks go on whatever the answer was; the board is turned back only on consent.
    lkOn_HoldClock(false);
    if (!isagree)
        return;
    // The asker's last move and the answerer's reply.
    Mng_GamePlay->game_LkOnRegret();
    Mng_GamePlay->game_LkOnRegret();
}

void TFramePlayGoRoom::net_LkOnAppStdOff(const QString &usid)
{
    add_GameInfo(lkOn_Nick(usid) + frameplaygo_lookon::kGap + frameplaygo_lookon::t("CAP_STANDOFF"));
    lkOn_HoldClock(true);
}

void TFramePlayGoRoom::net_LkOnRespStdOff(const QString &usid, bool isagree)
{
    using namespace frameplaygo_lookon;
    add_GameInfo(get_AnswerLine(lkOn_Nick(usid), true, isagree));
    // After a refusal play goes on. After consent the clocks stay held, because the game is ended
    // a few lines below.
    if (!isagree)
        lkOn_HoldClock(false);
    if (!isagree || !LK_GMING)
        return;
    // The result has to be stored before net_LkOnGmOver, which writes it into the saved record.
    // The -1 lies outside 1 to 3, so the ending shows no result flash and calls no
    // doSet_UsIf_GmRst.
    Mng_GamePlay->SGF_Info.game_result = QStringLiteral("ST");
    net_LkOnGmOver(-1);
}

void TFramePlayGoRoom::net_LkOnAPPCalc(const QString &usid)
{
    add_GameInfo(lkOn_Nick(usid) + frameplaygo_lookon::kGap + frameplaygo_lookon::t("CAP_APPCALC"));
    lkOn_HoldClock(true);
}

void TFramePlayGoRoom::net_LkOnRespCalc(const QString &usid, bool isagree)
{
    using namespace frameplaygo_lookon;
    // Consent leads into the count without releasing the hold that net_LkOnAPPCalc put on the
    // clocks; a refusal releases it here.
    if (isagree) {
        add_GameInfo(lkOn_Nick(usid) + kGap + t("MSG_AGREECALC") + QStringLiteral(" ; ") + t("MSG_GMAPPCALCOK"));
        game_LkOnDoCalc();
    } else {
        add_GameInfo(lkOn_Nick(usid) + kGap + t("MSG_REFUSECALCNO"));
        lkOn_HoldClock(false);
    }
}

void TFramePlayGoRoom::net_LkOnCalcOver(const QString &usid)
{
    // Just a line in the memo: the marks and the clocks are left alone, and the game stays open
    // until its result or a cancellation comes in.
    add_GameInfo(lkOn_Nick(usid) + frameplaygo_lookon::kGap + frameplaygo_lookon::t("MSG_GMCALCOVER"));
}

void TFramePlayGoRoom::net_LkOnCancelCalc(const QString &usid)
{
    using namespace frameplaygo_lookon;
    add_GameInfo(lkOn_Nick(usid) + kGap + t("MSG_GMCONTINUE"));
    add_GameInfo(t("CAP_CANCELDEAD"));
    game_LkOnDoCancelCalc();
}

// ---- counting marks

void TFramePlayGoRoom::net_LkOnStoneMarkDead(int32_t posx, int32_t posy, int32_t stcol)
{
    // The position comes from a message, so it is checked against the board before it is used. A
    // mark of no colour or off the board is dropped without a line.
    if (!frameplaygo_lookon::isColour(stcol) || !Mng_GamePlay->Logic_Board->is_OnBoard(posx, posy))
        return;
    Mng_GamePlay->game_LkOnNetmarkDead(posx, posy, stcol);
    // The count display is drawn again after each accepted mark, so that it follows the players'
    // marking.
    show_CountInfo();
}

void TFramePlayGoRoom::net_LkOnStoneMarkDBAlive(int32_t posx, int32_t posy, int32_t stcol)
{
    if (!frameplaygo_lookon::isColour(stcol) || !Mng_GamePlay->Logic_Board->is_OnBoard(posx, posy))
        return;
    Mng_GamePlay->game_LkOnNetmarkDBLive(posx, posy, stcol);
    show_CountInfo();
}

// ---- results

QStringList TFramePlayGoRoom::get_LkOnCalcResultText(const QString &winner, const QString &score, int32_t &kind,
                                                     QString &rescode) const
{
    using namespace frameplaygo_lookon;
    // This method changes nothing in the room: it returns the rule line and the outcome line and
    // fills kind and rescode, which net_LkOnCalcResult then stores and passes on.
    const TTENROGameRuleInfo &rule = Mng_GamePlay->Game_Rule;
    const bool chn = rule.game_rule == 1;
    const bool chnApp = TTenroUtils::is_ChineseApp();

    QString ruleline;
    // The first line takes the first case that fits: an amount for white, else a yield count, else
    // the bare name of the rule.
    if (rule.white_yield > 0) {
        QString amount;
        if (!chn) {
            amount = QString::number(rule.white_yield) + t("MSG_GAMEOVERJPN");
        } else {
            // Under game_rule 1 the stored amount is halved for display, so a white_yield of 7
            // reads 3.5. Under the other rules 7 is shown as 7.
            const float half = float(rule.white_yield) / 2.0f;
            amount = chnApp ? get_ChnCountText(half) : QString::number(half) + t("MSG_GAMEOVERCHN");
        }
        ruleline = t("FMT_WTDB") + QStringLiteral(" ") + amount;
    } else if (rule.yield_count > 0) {
        ruleline = t(chn ? "FMT_NODBT" : "FMT_NODBTJPN");
    } else {
        ruleline = t(chn ? "GAME_RULECHN" : "GAME_RULEJP");
    }

    // A draw is told by the text "0" alone, blanks around it aside. It is settled before the
    // winner is looked up, as there is none to name.
    if (score.trimmed() == QLatin1String("0")) {
        kind = GMRST_DRAW;
        rescode = QStringLiteral("ST");
        return {ruleline, t("MSG_GAMESTANDOFF")};
    }
    const QString wnick = lkOn_Nick(winner);
    // A winner the hall does not know is taken as black, as the other clients do.
    const bool blackwon = wnick.isEmpty() || wnick == bk_nickname_show;
    kind = blackwon ? 1 : 2;
    // The code is written from black's side and keeps the score as received: a score of 3.5 gives
    // BC+3.5 when black has won and BC-3.5 when black has lost.
    rescode = (blackwon ? QStringLiteral("BC+") : QStringLiteral("BC-")) + score;
    QString margin;
    if (!chnApp) {
        margin = score + QStringLiteral(" ") + t(chn ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN");
    } else if (chn) {
        bool ok = false;
        const float v = parseScore(score, &ok);
        // Text that is no number is passed on as -1. The 0 that parseScore gives for it would look
        // like a real margin.
        margin = get_ChnCountText(ok ? v : -1.0f);
    } else {
        margin = score + QStringLiteral(" ") + t("MSG_GAMEOVERJPN");
    }
    return {ruleline, t(blackwon ? "MSG_BLACKWIN" : "MSG_BLACKLOSS") + QStringLiteral(" ( ") + wnick
                          + QStringLiteral(" ) ") + QStringLiteral(" ") + margin};
}

void TFramePlayGoRoom::net_LkOnCalcResult(const QString &winner, const QString &score)
{
    // net_LkOnGmOver clears LK_GMING, so a second result for the same game stops here and can't
    // overwrite the first or save the record twice.
    if (!LK_GMING)
        return;
    // Both values are set on either path through get_LkOnCalcResultText, the draw and the win.
    int32_t kind = -1;
    QString code;
    add_GameInfo(get_LkOnCalcResultText(winner, score, kind, code));
    Mng_GamePlay->SGF_Info.game_result = code;
    net_LkOnGmOver(kind);
}

void TFramePlayGoRoom::net_LkOnGMSurrend(const QString &usid)
{
    using namespace frameplaygo_lookon;
    if (!LK_GMING)
        return;
    const QString nick = lkOn_Nick(usid);
    // Without a name nobody can say which side gave up. The game still ends, but with an empty
    // result and the neutral kind -1.
    if (nick.isEmpty()) {
        add_GameInfo(kGap + t("MSG_SURRENDER"));
        Mng_GamePlay->SGF_Info.game_result.clear();
        net_LkOnGmOver(-1);
        return;
    }
    const bool blackgave = nick == bk_nickname_show;
    add_GameInfo(nick + kGap + t("MSG_SURRENDER") + QStringLiteral(" ! ")
                 + t(blackgave ? "MSG_BLACKMIDLOSS" : "MSG_BLACKMIDWIN"));
    // The side that gave up has lost: black's resignation gives BM- and kind 2, white's gives BM+
    // and kind 1.
    Mng_GamePlay->SGF_Info.game_result = blackgave ? QStringLiteral("BM-") : QStringLiteral("BM+");
    net_LkOnGmOver(blackgave ? 2 : 1);
}

void TFramePlayGoRoom::net_LkOnGMTimeFlow(const QString &usid)
{
    using namespace frameplaygo_lookon;
    if (!LK_GMING)
        return;
    const QString nick = lkOn_Nick(usid);
    // With no known side there is no clock to empty and no loser to name, so the game just ends
    // with an empty result.
    if (nick.isEmpty()) {
        Mng_GamePlay->SGF_Info.game_result.clear();
        net_LkOnGmOver(-1);
        return;
    }
    const bool blackout = nick == bk_nickname_show;
    // The clock is halted before show_ClockRunOut writes its final values, so that no tick can
    // count on from them.
    cal_Stop();
    show_ClockRunOut(blackout ? STONE_BLACK : STONE_WHITE);
    add_GameInfo(nick + kGap + t(blackout ? "MSG_BLACKTIMERLOSS_SHOW" : "MSG_BLACKTIMERWIN_SHOW"));
    // The name in the message is the loser's: if it is black's the code is BT- with kind 2,
    // otherwise BT+ with kind 1.
    Mng_GamePlay->SGF_Info.game_result = blackout ? QStringLiteral("BT-") : QStringLiteral("BT+");
    net_LkOnGmOver(blackout ? 2 : 1);
}

void TFramePlayGoRoom::net_LkOnGMNTMngLoss(int32_t resid)
{
    using namespace frameplaygo_lookon;
    if (!LK_GMING)
        return;
    // Any id but a win or a draw of black is black's loss, shown and ended as such.
    const int32_t kind = resid == 1 || resid == 3 ? resid : 2;
    // Text, code and ending all use the narrowed kind and not resid. A resid of 7, for example,
    // becomes 2 and gives the loss text, BJ- and kind 2.
    add_GameInfo(t(kind == 3 ? "MSG_NTMNGSTANDOFF" : kind == 1 ? "MSG_NTMNGBLACKMIDWIN" : "MSG_NTMNGBLACKMIDLOSS"));
    Mng_GamePlay->SGF_Info.game_result = kind == 3   ? QStringLiteral("SJT")
                                         : kind == 1 ? QStringLiteral("BJ+")
                                                     : QStringLiteral("BJ-");
    net_LkOnGmOver(kind);
}

// The common end of a watched game. The caller has to set SGF_Info.game_result first, because the
// record is saved from it below. A reskind of 1 is a win of black, 2 a loss of black, 3 a draw;
// another value ends the game without announcing a side.
void TFramePlayGoRoom::net_LkOnGmOver(int32_t reskind)
{
    LK_GMING = false;
    cal_Stop();
    show_ClocksStopped();
    // While this flag is set, rec_UsScmDgm holds diagrams back. It falls before refresh_UsScmDgm
    // releases those that were held.
    is_LkOnInGming_ = false;
    Mng_GamePlay->game_Over();
    dotm_stopdisconnect();
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    add_GameInfo(frameplaygo_lookon::t("MSG_GAMEOVER"));
    if (reskind >= 1 && reskind <= 3) {
        // The flash numbers match the kinds for a win and a loss, but a draw, kind 3, is shown
        // with 7.
        Host->showDlg_Flash(reskind == 1 ? 1 : reskind == 2 ? 2 : 7);
        doSet_UsIf_GmRst(reskind);
    }
    refresh_UsScmDgm();
    set_SaveSGFFile(Mng_GamePlay->SGF_Info.game_result, false);
    Host->update_FormCaption();
}

void TFramePlayGoRoom::net_LkGmOverNotValid()
{
    // The steps of net_LkOnGmOver for a game that does not count. It has its own line, shows no
    // flash and marks the users with 4.
    LK_GMING = false;
    cal_Stop();
    show_ClocksStopped();
    is_LkOnInGming_ = false;
    Mng_GamePlay->game_Over();
    dotm_stopdisconnect();
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    add_GameInfo(frameplaygo_lookon::t("MSG_GAMINGNOTVLD"));
    refresh_UsScmDgm();
    // This replaces whatever result was there and has to come before the save, so that the record
    // is written as NOUSE.
    Mng_GamePlay->SGF_Info.game_result = QStringLiteral("NOUSE");
    set_SaveSGFFile(Mng_GamePlay->SGF_Info.game_result, false);
    doSet_UsIf_GmRst(4);
    Host->update_FormCaption();
}

// ---- entering and starting

void TFramePlayGoRoom::set_LkGMRule(const TTENROGameRuleInfo &gmrule, bool iniboard)
{
    using namespace frameplaygo_lookon;
    // Set ahead of the test of the rule: even when that test ends the method early, the room
    // counts as having a game on and takes its later messages.
    LK_GMING = true;
    for (QLabel *l : {Img_RstF_BK, Img_RstF_WT, Img_RstF_EQ})
        l->hide();
    set_ToDiscuss(false);
    // The last game's result would otherwise stay in the title, which get_FrameTitleInfo builds
    // from this field.
    Mng_GamePlay->SGF_Info.game_result.clear();
    // A rule without a usable board is no rule.
    if (gmrule.game_road < 2 || gmrule.game_road > 25)
        return;
    // A copy: the caller may hand in the board's own rule.
    const TTENROGameRuleInfo rule = gmrule;
    Mng_GamePlay->game_setRule(rule);
    add_GameInfo(get_GameRuleInfoStrs(&rule));
    Label_LmtmInfo->setText(TTenroUtils::get_LmtmCaption(rule.time_base * 60));
    Label_SctTmInfo->setText(t("GAME_LMSCSCTCAP")
                                 .replace(QStringLiteral("%S1%"), QString::number(rule.time_sec))
                                 .replace(QStringLiteral("%S2%"), QString::number(rule.time_count)));
    // With iniboard false the caller fills the board afterwards, as set_LKIniInfo does with the
    // moves played so far.
    if (iniboard)
        Mng_GamePlay->ini_StonesInfo(rule.game_road, rule.yield_count);
    // The board watches the game (it may still be over from the last one).
    if (SFRM_TYPE == FRMTP_LOOKON)
        Mng_GamePlay->Now_Mod = PLAYMOD_LKON;
    // The rule gives the main time in minutes, the clocks count seconds: a time_base of 20 becomes
    // 1200, shown as 00:20:00.
    Time_BK_Base = Time_WT_Base = rule.time_base * 60;
    Time_BK_Sec = Time_WT_Sec = rule.time_sec;
    Time_BK_Ct = Time_WT_Ct = rule.time_count;
    Label_BlackEAT->setText(QStringLiteral("0"));
    Label_WhiteEat->setText(QStringLiteral("0"));
    show_TimeInfo(true);
    // With a yield_count of 2 or more white moves first. With 0 or 1 the turn is left as the board
    // has it.
    if (rule.yield_count > 1)
        Mng_GamePlay->Is_BlackTurn = false;
    is_LkOnInGming_ = true;
    if (IS_SDPLAY && BoardHost && ResMix && !ResMix->WAVEHANDLE_GMBEGIN.isEmpty())
        BoardHost->play_GoSound(ResMix->WAVEHANDLE_GMBEGIN);
    // A new game: nothing of the last one's fractions is carried into it.
    std::fill(std::begin(Cal_Carry), std::end(Cal_Carry), 0);
    cal_Start();
    Btn_RStudy->set_S_Enabled(true);
    set_ButtonOpe();
    if (!Panel_Bottom->isHidden())
        set_ToolsPanelShow();
    ++Now_QPNumID;
    Host->update_FormCaption();
}

void TFramePlayGoRoom::set_LKIniInfo(const TTENROGameRuleInfo &gmrule, const QList<TTenroStone> &strec,
                                     const QStringList &uslist)
{
    // The sound setting is kept and put back at the end, so that entering a room in mid-game does
    // not play the stones of all the moves before.
    const bool sound = IS_SDPLAY;
    set_StoneSoundAffect(false);
    // The rule goes first, without a fresh board, because the move list is checked against its
    // size and then set up once, below.
    set_LkGMRule(gmrule, false);
    add_userList(uslist);
    const TTENROGameRuleInfo &rule = Mng_GamePlay->Game_Rule;
    // For an unusable road set_LkGMRule has returned without storing the rule, so Game_Rule may
    // still be an earlier one. The argument is tested again here to keep the list from being laid
    // out by it.
    if (gmrule.game_road >= 2 && gmrule.game_road <= 25) {
        // A list with a stone off the board or of no colour is not replayed at all.
        if (frameplaygo_lookon::isValidMoveList(strec, rule.game_road))
            Mng_GamePlay->ini_StonesInfo(rule.game_road, rule.yield_count, strec);
        else
            Mng_GamePlay->ini_StonesInfo(rule.game_road, rule.yield_count);
    }
    // The stones taken in the moves so far, as every later move shows them.
    Label_BlackEAT->setText(QString::number(Mng_GamePlay->Logic_Board->dead_white));
    Label_WhiteEat->setText(QString::number(Mng_GamePlay->Logic_Board->dead_black));
    set_StoneSoundAffect(sound);
    if (!Panel_Bottom->isHidden())
        set_ToolsPanelShow();
}

// Replaces the full terms that set_LkGMRule put on the clocks with what the players really have
// left. A negative main time means that the side is already in its periods, and its clock then
// shows seconds.
void TFramePlayGoRoom::set_LKIniTimeInfo(int32_t bkbstm, int32_t bksecct, int32_t wtbstm, int32_t wtsecct)
{
    cal_Stop();
    Time_BK_Base = bkbstm;
    Time_BK_Ct = bksecct;
    Time_WT_Base = wtbstm;
    Time_WT_Ct = wtsecct;
    // The seconds used in the current period are not among the values received, so the watcher
    // begins with a full one.
    Time_BK_Sec = Time_WT_Sec = Mng_GamePlay->Game_Rule.time_sec;
    show_TimeInfo(true);
    cal_Start();
}

// Reads the outcome of a finished room: a positive score is a counted margin, zero and the
// negative numbers stand for the other endings. Text that is no number or an unlisted code gives
// an empty line.
QString TFramePlayGoRoom::get_LkOnOverLine(const QString &winner, const QString &score) const
{
    using namespace frameplaygo_lookon;
    // "B" or "b" means that black won; anything else is read as white.
    const bool b = winner.trimmed().compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
    bool ok = false;
    const float v = parseScore(score, &ok);
    if (!ok)
        return {};
    if (v > 0) {
        QString margin;
        if (Mng_GamePlay->Game_Rule.game_rule != 1)
            margin = score + t("MSG_GAMEOVERJPN");
        else if (TTenroUtils::is_ChineseApp())
            margin = get_ChnCountText(v);
        else
            margin = score + t("MSG_GAMEOVERCHN");
        // For example, winner "B" with "3.5" gives the text of a black win and the margin, winner
        // "W" with the same score the text of a black loss.
        return t(b ? "MSG_BLACKWIN" : "MSG_BLACKLOSS") + QStringLiteral(" ") + margin;
    }
    // No positive value gets this far. The cast cuts towards zero, so the codes are compared as
    // whole numbers.
    switch (int(v)) {
    case 0: return t("MSG_GAMESTANDOFF");
    case -1: return t(b ? "MSG_BLACKMIDWIN" : "MSG_BLACKMIDLOSS");
    // A referee's decision reads as the players and the earlier watchers read it, not as a
    // resignation.
    case -3: return t(b ? "MSG_NTMNGBLACKMIDWIN" : "MSG_NTMNGBLACKMIDLOSS");
    // The winner is named, not the one who ran out: -2 with "B" means that white's time was up.
    case -2: return t(b ? "MSG_BLACKTIMERWIN" : "MSG_BLACKTIMERLOSS");
    case -4: return t("MSG_DISCTDOUBLOSE");
    case -5: return t("MSG_GAMINGNOTVLD");
    case -6: return t("MSG_NTMNGSTANDOFF");
    default: return {};
    }
}

void TFramePlayGoRoom::show_CminLkOnGmOver(const QString &bknick, const QString &wtnick, int32_t bklevel,
                                           int32_t wtlevel, const QString &winner, const QString &winscor)
{
    using namespace frameplaygo_lookon;
    // The game is over: its clock stays off and late result messages are dropped.
    LK_GMING = false;
    cal_Stop();
    show_ClocksStopped();
    Mng_GamePlay->game_Over();
    dotm_stopdisconnect();
    Timer_DisCt->stop();
    ShpLabel_DisCont->hide();
    // When the score can't be read the third entry is empty and the memo gets a blank line in its
    // place.
    add_GameInfo(QStringList{t("MSG_GAMEOVER"),
                             bknick + QStringLiteral("(") + t("CAP_BLACK") + QStringLiteral(",")
                                 + TTenroUserInfo::getUserLevelString(bklevel) + QStringLiteral(") -- ") + wtnick
                                 + QStringLiteral("(") + t("CAP_WHITE") + QStringLiteral(",")
                                 + TTenroUserInfo::getUserLevelString(wtlevel) + QStringLiteral(")"),
                             get_LkOnOverLine(winner, winscor)});
    bool ok = false;
    const float v = parseScore(winscor, &ok);
    if (!ok || v > 0)
        return;
    const int sc = int(v);
    const bool b = winner.trimmed().compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
    // What a finished room tells holds no clocks: they keep the terms' times the entry set, but
    // for a side lost on time, which has nothing left on every screen, as the result says.
    if (sc == -2)
        show_ClockRunOut(b ? STONE_WHITE : STONE_BLACK);
    // The two kinds of draw give 3 and the two endings without a winner give 4, whatever the
    // winner field holds. The rest go by the winner: -2 with "W" empties black's clock above and
    // gives 2.
    if (sc == 0 || sc == -6)
        doSet_UsIf_GmRst(3);
    else if (sc == -4 || sc == -5)
        doSet_UsIf_GmRst(4);
    else
        doSet_UsIf_GmRst(b ? 1 : 2);
}

// ---- rematch

void TFramePlayGoRoom::dotrs_RecReGm_LKON(const QString &bkusid)
{
    IRoomFrameHost *fh = get_FrameHost();
    // Both seats are looked up again in the hall, because the room's own copies say nothing about
    // whether the players are still there.
    const TTenroUserInfo *owner = USER_ROOM && fh ? fh->get_UserInfo_InAll(USER_ROOM->user_id) : nullptr;
    const TTenroUserInfo *rival = USER_CHALLENGER && fh ? fh->get_UserInfo_InAll(USER_CHALLENGER->user_id) : nullptr;
    if (!owner || !rival) {
        // Nobody left to watch: the tab closes (later, through the main window).
        if (Host->is_FullScreen())
            Host->opt_FullScreen();
        Host->post_CloseRoom(get_RoomNum());
        return;
    }
    // The colours may change between games. If bkusid is not the owner's id, the rival is taken as
    // black.
    const bool ownisblack = owner->user_id == bkusid;
    const TTenroUserInfo *bk = ownisblack ? owner : rival;
    const TTenroUserInfo *wt = ownisblack ? rival : owner;
    // Copies: the panels replace the records these point into.
    const QString ownid = owner->user_id, rivalid = rival->user_id;
    const QString bknick = bk->user_nickname, wtnick = wt->user_nickname;
    const int32_t bklev = bk->user_level, wtlev = wt->user_level;
    set_GmUsRmShowInfo(ownid, rivalid, bknick, wtnick, bklev, wtlev, ownisblack);
    Mng_GamePlay->clear_Board();
    // The rematch is played on the terms of the game before, this time with a fresh board from
    // set_LkGMRule.
    const TTENROGameRuleInfo rule = Mng_GamePlay->Game_Rule;
    set_LkGMRule(rule, true);
    set_UserListGMOrder();
    // set_LkGMRule sets this flag too, but not when it turns back at a rule without a usable
    // board.
    is_LkOnInGming_ = true;
    Host->update_FormCaption();
}
