#pragma once
#include <QString>
#include <cstdint>

// What the Go contest game room asks of the main window beyond the play-room services
// (IGoPlayRoomHost): the contest zone's records of the game, the hand-off of its end, the
// guess-first dialog, the hall's quick-game readiness and the chat lines. The main window
// implements it; tests give a fake.
class IGoCntGmRoomHost
{
public:
    virtual ~IGoCntGmRoomHost() = default;

    // ---- the contest zone
    // The display text of the game: the zone's, or one made from the game id.
    virtual QString get_CntGmInfoText(const QString &gmid) = 0;
    // The zone's draw-offer note for the game (empty when none or unknown).
    virtual QString get_CntGmStdOffNote(const QString &gmid, bool isaddgm) = 0;
    // The contest's territory-judgement flag; true when the zone does not know the game.
    virtual bool get_CntGoCanJudge(const QString &gmid) = 0;
    // A player's game ended: the zone is told.
    virtual void doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw) = 0;
    // The second player declined a double-score game: the zone drops it.
    virtual void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) = 0;

    // ---- the hall and the window
    // The own quick-game readiness for Go is cancelled (a contest game begins).
    virtual void cancel_NmGmReady() = 0;
    // The guess-first dialog, modal: 0 guesses "first", 1 "second".
    virtual int ask_GuessFirst(bool isfst) = 0;
    // The look-on study dialog of this room's game takes the last move shown (Is_NeedRfhStdyDlg).
    virtual void refresh_StudyDlgStep(int32_t posx, int32_t posy, int32_t stcol) = 0;
    // The chat line of a user's text or preset message, as the main window writes it (HTML).
    virtual QString get_ShowChatMsg(const QString &usid, const QString &msg) = 0;
    virtual QString get_ShowChatMsg(const QString &usid, int32_t msgid) = 0;
};
