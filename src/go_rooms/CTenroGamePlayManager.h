#pragma once
#include "CTENROGameRuleInfo.h"
#include "CTenroSGFInfo.h"
#include "CTenroShowManager.h"
#include "CTenroVaryListMng.h"

#include <QChar>
#include <QList>
#include <QStringList>
#include <Qt>
#include <cstdint>

class IGoPlayBoardFrame;

// Modes of a play board.
constexpr int32_t PLAYMOD_NONE = -1;
constexpr int32_t PLAYMOD_READY = 0;
constexpr int32_t PLAYMOD_ARRANGE = 1;
constexpr int32_t PLAYMOD_PLAY = 2;
constexpr int32_t PLAYMOD_CALC = 3;
constexpr int32_t PLAYMOD_PAUSE = 4;
constexpr int32_t PLAYMOD_CALCDONE = 5;
constexpr int32_t PLAYMOD_DISCUSS = 10;
constexpr int32_t PLAYMOD_STUDYPLAY = 11;
constexpr int32_t PLAYMOD_LKON = 20;
constexpr int32_t PLAYMOD_LKONCALC = 21;

// Input of trial play in a discussion.
constexpr int32_t MARKMODE_ALTERNATE = 20;
constexpr int32_t MARKMODE_BLACK = 21;
constexpr int32_t MARKMODE_WHITE = 22;
constexpr int32_t MARKMODE_NUMBER = 23;
constexpr int32_t MARKMODE_LETTER = 24;

// Kinds of play board (the room types of the frames).
constexpr int32_t MNGTYPE_PLAY = 2;
constexpr int32_t MNGTYPE_LKON = 3;

// The board of a Go play room, for the players (type 2) and the watchers (type 3): turns the
// mouse into moves, counting marks and discussion input, applies what comes from the server,
// keeps the mode of the game, counts the result and drives the discussion after the game. The
// room frame runs the clocks and decides when the game starts, pauses and ends.
class TTenroGamePlayManager : public TTenroShowManager
{
public:
    TTenroGamePlayManager(QWidget *Owner, int32_t goroad, TTenroResourceMIX *resmix, IGoBoardHost *host = nullptr);
    ~TTenroGamePlayManager();

    // ---- state
    void set_MNGType(int32_t mtype) { MNG_Type = mtype; }
    void set_RoomFrame(IGoPlayBoardFrame *frame) { Room_Frame = frame; }
    void game_setRule(const TTENROGameRuleInfo &ruleinfo) { Game_Rule.set_Rule(ruleinfo); }
    void clear_Board();
    void game_Start();
    void game_Pause();
    void game_Continue();
    void game_Over();

    // ---- moves; 1 done, -1 refused
    int32_t game_GoStone(int32_t posx, int32_t posy, int32_t stcol);
    void game_PassOne(bool isnet);
    void game_DoRegret();
    int32_t game_RegretOne();
    int32_t game_PlayRegret();
    bool can_DoRegret() const;

    // ---- counting; 1 done, -1 refused
    void set_ModeSingleCalc();
    void set_ModeSingleCalcCanCel();
    int32_t game_markDead(int32_t posx, int32_t posy);
    int32_t game_markDBLive(int32_t posx, int32_t posy);
    int32_t game_NetmarkDead(int32_t posx, int32_t posy, int32_t col);
    int32_t game_NetmarkDBLive(int32_t posx, int32_t posy, int32_t col);
    void show_DeadCalc();
    // [Chinese margin, Japanese margin, B, W, JB, JW] in single precision; positive favours black.
    QList<float> game_calcResult() const;

    // ---- look-on board
    void ini_StonesInfo(int32_t gmroad, int32_t ydsize);
    void ini_StonesInfo(int32_t gmroad, int32_t ydsize, const QList<TTenroStone> &stids);
    int32_t game_LkOnNetGoStone(int32_t posx, int32_t posy, int32_t stcol);
    void game_LkOnPassOne(int32_t stcol);
    int32_t game_LkOnRegret();
    void set_LkOnModeSingleCalc();
    void set_LkOnModeSingleCalcCanCel();
    int32_t game_LkOnNetmarkDead(int32_t posx, int32_t posy, int32_t col);
    int32_t game_LkOnNetmarkDBLive(int32_t posx, int32_t posy, int32_t col);

    // ---- discussion; browsing returns 1 when something changed
    int32_t set_ToDiscuss();
    void set_DiscussOver();
    void set_IsDiscussOwner(bool isow) { Is_DiscussOwner = isow; }
    void set_ToStudyPlay();
    void set_ToStudyOnly();
    void set_MarkMode(int32_t mkmd);
    int32_t go_Start(bool ntsd);
    int32_t go_Pres(bool ntsd);
    int32_t go_Pres5();
    int32_t go_Next(bool ntsd);
    int32_t go_Next5();
    int32_t go_End();
    int32_t go_ToNum(int32_t num);
    int32_t clear_Marks(bool ntsd);
    void go_PassOne(int32_t stcol);
    int32_t add_Stone(int32_t posx, int32_t posy, bool flag, int32_t stcol);
    int32_t add_CNMark(int32_t posx, int32_t posy, bool addnum);

    // What a follower does when the discussion owner steps; nothing is sent.
    int32_t go_RecStart();
    int32_t go_RecPres();
    int32_t go_RecPres5();
    int32_t go_RecNext();
    int32_t go_RecNext5();
    int32_t go_RecJump(int32_t num);
    int32_t go_RecAddStone(int32_t posx, int32_t posy, int32_t stcol);
    void go_RecAddMark(int32_t posx, int32_t posy, QChar chr);
    void go_RecClrMarks();
    void go_RecSetStudyPlay();
    void go_RecSetStudyOnly();

    // The discussion requests of the owner.
    void netSD_GoBack();
    void netSD_GoBack5();
    void netSD_GoStart();
    void netSD_GoNext();
    void netSD_GoNext5();
    void netSD_GoJump(int32_t sdnum);
    void netSD_BGStudy();
    void netSD_EndStudy();
    void netSD_GoStone(int32_t posx, int32_t posy, int32_t col);
    void netSD_GoMark(int32_t posx, int32_t posy, QChar mk);
    void netSD_ClearMark();

    // ---- painting
    void to_Repaint();
    void to_RepaintNum();
    void to_paintNum();
    void to_DrawLastMark(int32_t posx, int32_t posy, int32_t a, int32_t b, int32_t stcol);
    void draw_boardcod();
    void reset_GoImg(TTenroResourceMIX *resmix);
    void set_Resize();

    // ---- mouse on the top layer (board pixels)
    void ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y);
    void ShowCtrl_MouseMove(int32_t X, int32_t Y);
    void ShowCtrl_MNGMouseUp();

    int32_t temp_mod = PLAYMOD_NONE;
    int32_t MNG_Type = MNGTYPE_PLAY;
    TTenroSGFInfo SGF_Info;
    TTENROGameRuleInfo Game_Rule;
    bool Game_Turn = true;
    bool IS_INDISCONT = false;
    // Own moves and passes sent whose echo from the server has not come yet.
    int32_t Own_Unconfirmed = 0;
    int32_t Yd_index = 0;
    int32_t St_Index = 0;
    int32_t Play_Index = 0;
    QList<Stone_Mark> St_Marks;
    QList<TTenroStone> St_AddStones;
    int32_t Mark_Mode = MARKMODE_ALTERNATE;
    QChar Char_Add;
    bool Is_DiscussOwner = false;
    // Screen cursor last put on the top layer: 0 default, 3 black stone, 4 white stone, 5 not allowed.
    int32_t Cursor_Kind = 0;

private:
    IGoPlayBoardFrame *Room_Frame = nullptr;

    void show_Hint(int32_t posx, int32_t posy, int32_t X, int32_t Y);
    void set_BoardCursor(int32_t kind);
    void clear_Hover();
    void apply_Hover(int32_t posx, int32_t posy);
    void pass_Marks(int32_t stcol);
    int32_t regret_Step(bool flipturn);
    int32_t mark_DeadStones(int32_t posx, int32_t posy, int32_t ownCol, bool sendreq, bool wndmsg);
    int32_t mark_Shared(int32_t posx, int32_t posy, int32_t col, bool sendreq, bool wndmsg);
    bool put_RecSetup();
    void draw_Labels();
    void reset_ToRecord();
    void enter_StudyPlay();
    void leave_StudyPlay();
    int32_t rec_NextOne();
    int32_t rec_PresOne();
    int32_t trial_Back();
    int32_t trial_Clear();
    int32_t step_Pres();
    int32_t jump_To(int32_t num, bool ntsd);
    void send_Discuss(int32_t trsid, const QStringList &more = {});
};
