#pragma once
#include "CTENROGameRuleInfo.h"
#include "CTenroSGFInfo.h"
#include "CTenroShowManager.h"

#include <QList>
#include <Qt>
#include <cstdint>
#include <memory>

// Modes of the contest board.
constexpr int32_t CNTMOD_NONE = -1;
constexpr int32_t CNTMOD_PLAY = 2;
constexpr int32_t CNTMOD_CALC = 3;
constexpr int32_t CNTMOD_PAUSE = 4;
constexpr int32_t CNTMOD_CALCDONE = 5;
constexpr int32_t CNTMOD_OVER = 999;

// Following the live game / browsing behind it.
constexpr int32_t LKONMD_FOLLOW = 30;
constexpr int32_t LKONMD_BROWSE = 32;

// Moves an ordinary spectator of a running contest game is kept behind.
constexpr int32_t CNTGM_LKON_DELAY = 10;

// What the contest board asks of its room: the own moves and marks go out through it.
class IGoCntGmBoardFrame
{
public:
    virtual ~IGoCntGmBoardFrame() = default;
    virtual void dts_SndGoStone(int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void dts_markDead(int32_t posx, int32_t posy, bool isnet) = 0;
    virtual void dts_markDBLive(int32_t posx, int32_t posy, bool isnet) = 0;
};

// The board of a Go contest game room: the game record, the own role (black, white or
// spectator), the own moves and passes, received ones, counting marks, the counted result and a
// navigation that keeps ordinary spectators ten moves behind the live game. Players and
// contest-room managers see every move.
class TTenroQXCntGmMng : public TTenroShowManager
{
public:
    TTenroQXCntGmMng(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, IGoBoardHost *host = nullptr);
    ~TTenroQXCntGmMng();

    void set_RoomFrame(IGoCntGmBoardFrame *frame) { Room_Frame = frame; }
    // The own user has contest-room manager rights (set by the room; sees every move).
    void set_IsManager(bool ismng) { Is_Manager = ismng; }

    void clear_Board();
    void game_setRule(const TTENROGameRuleInfo &ruleinfo);
    void game_setSelfActor(int32_t ussts);
    void game_Start(const TTENROGameRuleInfo &ruleinfo, const QString &fstuser);
    void ini_QPAllInfo(const TTENROGameRuleInfo &ruleinfo, const QString &fstuser, bool isOver, const QString &gmovrst,
                       const QList<TTenroStone> &stids);
    void set_PexaUserInfo(const QString &gmname, const QString &gmbknk, const QString &gmbklv, const QString &gmwtnk,
                          const QString &gmwtlv, const QString &gmovrst);

    // ---- moves
    void game_GoStone_Self(int32_t posx, int32_t posy, int32_t stcol);
    // A received move: 1 played (or recorded for a spectator), 0 recorded but refused by the
    // board (kept there as a pass so record, board and turn stay in step), -1 dropped.
    int32_t game_GoStone(int32_t posx, int32_t posy, int32_t stcol);
    void game_PassOne();
    void game_PassOne(int32_t stcol);
    // The own last move or pass, which never reached the server, off the board and the record:
    // the turn is the own again. False when there is none to take.
    bool take_BackOwnStep();
    void game_Pause();
    void game_Continue();
    void game_Over();

    // ---- counting; 1 applied, -1 refused
    void set_ModeSingleCalc();
    void set_ModeSingleCalcCanCel();
    int32_t game_markDead(int32_t posx, int32_t posy, bool fmnet);
    int32_t game_markDBLive(int32_t posx, int32_t posy, bool fmnet);
    void show_DeadCalc();
    // [c, j, B, W, PB, PW]; positive c or j: black wins by that margin.
    QList<float> game_calcResult() const;

    // ---- navigation
    void go_Start();
    void go_Pres();
    void go_Pres5();
    void go_Next();
    void go_Next5();
    void go_End();
    void go_ToNum(int32_t num);

    int32_t get_NowStCount() const { return int32_t(Manul_Chs.stone_id.size()); }
    TTenroStone get_LastStep(bool &isok) const;
    QList<TTenroStone> get_LastStep_All(bool &isok) const;
    // A copy of the record as far as this user may see it; null when there is nothing.
    std::unique_ptr<TTenroSGFInfo> get_NowStdyManulChs() const;
    bool can_LkOnWithGmUsAct() const { return UsTp_Self != -1 || Is_Manager; }
    bool can_ShowStone_ByLkOn() const;
    // The last move a user may be shown: the record's length, or length - 10 for an ordinary
    // spectator of a running game.
    int32_t get_VisibleEnd() const;

    void to_Repaint();
    void draw_boardcod();
    void reset_GoImg(TTenroResourceMIX *resmix);
    void set_Resize();

    void ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y);
    void ShowCtrl_MouseMove(int32_t X, int32_t Y);
    void ShowCtrl_MouseUp();

    int32_t temp_mod = CNTMOD_NONE;
    int32_t UsTp_Self = -1;
    TTenroSGFInfo Manul_Chs;
    TTENROGameRuleInfo Game_Rule;
    bool Game_Turn = true;
    bool IS_INDISCONT = false;
    int32_t St_Index = 0;
    int32_t UsLkOn_Md = LKONMD_FOLLOW;
    bool Is_Manager = false;
    int32_t Cursor_Kind = 0;

private:
    IGoCntGmBoardFrame *Room_Frame = nullptr;

    bool ordinary_Spectator() const { return !can_LkOnWithGmUsAct(); }
    bool step_Forward();
    bool step_Back();
    void redraw(bool sound);
    void reset_Position();
    void pass_Marks(int32_t stcol);
    void show_Hint(int32_t posx, int32_t posy, int32_t X, int32_t Y);
    void set_BoardCursor(int32_t kind);
    void clear_Hover();
};
