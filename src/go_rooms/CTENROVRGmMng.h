#pragma once
#include "CTenroSGFInfo.h"
#include "CTenroShowManager.h"

#include <QList>
#include <Qt>
#include <cstdint>
#include <functional>
#include <memory>

// Modes of the relayed-game board.
constexpr int32_t VRGMMOD_IDLE = -1;
constexpr int32_t VRGMMOD_GAME = 2;

// The board of the relayed-game room: the operator clicks the moves of a game played elsewhere
// onto it under the Go rules, and every legal stone is handed to the room to be sent. It also
// replays the moves when the operator comes back, takes moves back, records passes and makes a
// record of the present game.
class TTENROVRGmMng : public TTenroShowManager
{
public:
    TTENROVRGmMng(QWidget *Owner, int32_t goroad, TTenroResourceMIX *resmix, IGoBoardHost *host = nullptr);
    ~TTENROVRGmMng();

    // The room's side of a legal stone the operator placed (x, y, colour).
    std::function<void(int32_t, int32_t, int32_t)> on_GoStone;

    void set_GmStart();
    void set_GmOver() { Now_Mod = VRGMMOD_IDLE; }
    bool is_InGaming() const { return Now_Mod == VRGMMOD_GAME; }
    bool is_BlackStTurn() const { return Is_BlackTurn; }

    // Set-up from a move list (the server's record of the game): board size 19, no handicap.
    void ini_StonesInfo(const QList<TTenroStone> &stlist);
    void ini_StonesInfo(int32_t goroad, int32_t ydcount, const QList<TTenroStone> &stlist);
    // Replay of the record.
    void go_End();
    void go_LogicNext();
    void go_AddStone(int32_t posx, int32_t posy, int32_t stcol);
    // A pass of the side to move (in a game only).
    void go_PassOne();
    // Takes the last move back: 1 done, -1 not.
    int32_t game_Regret();
    // A new record of the present game.
    std::unique_ptr<TTenroSGFInfo> get_NowQPObj() const;

    void draw_boardcod();
    void reset_GoImg(TTenroResourceMIX *resmix);
    void set_Resize();
    void to_Repaint();

    // Mouse of the painter's top layer (pixels of that layer).
    void ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y);
    void ShowCtrl_MouseMove(int32_t X, int32_t Y);
    void ShowCtrl_MNGMouseUp();

    std::unique_ptr<TTenroSGFInfo> SGF_Info;
    int32_t Yd_index = 0;
    int32_t St_Index = 0;

private:
    void show_Hint(int32_t posx, int32_t posy, int32_t X, int32_t Y, bool moving);
};
