#pragma once
#include "CTENROGameRuleInfo.h"
#include "CTenroSGFInfo.h"
#include "CTenroShowManager.h"
#include "CTenroVaryListMng.h"

#include <QChar>
#include <QList>
#include <cstdint>

class QMouseEvent;

// Modes of a broadcast board (the commentator's and the viewers').
constexpr int32_t BOCMOD_NONE = -1;
constexpr int32_t BOCMOD_GAME = 14;   // the relayed game's last position, following new moves
constexpr int32_t BOCMOD_RECORD = 15; // an earlier position of the record
constexpr int32_t BOCMOD_STUDY = 16;  // a record position with study stones and letters on top
constexpr int32_t BOCMOD_OVER = 17;   // the broadcast ended; positions as in game mode
constexpr int32_t BOCMOD_OWN = 18;    // the viewer browses the record on his own

// What the commentator's board and the viewers' board share: the relayed game's record, the
// position shown from it (St_Index record moves, set-up stones placed once Yd_index is 1), the
// study stones and letters on top, and the drawing of both.
class TTenroBocBoardMng : public TTenroShowManager
{
public:
    TTenroBocBoardMng(QWidget *Owner, int32_t goroad, TTenroResourceMIX *resmix, IGoBoardHost *host);

    int32_t rec_Count() const { return int32_t(SGF_Info.stone_id.size()); }
    // The colour whose turn it is after the record's moves (white first with a handicap).
    int32_t rec_SideToMove() const;

    void to_Repaint();
    void to_RepaintNum();
    void to_paintNum();
    void clear_Marks(bool needrepaint);
    void game_setRule(const TTENROGameRuleInfo &ruleinfo) { Game_Rule = ruleinfo; }
    void set_Resize();
    void reset_GoImg(TTenroResourceMIX *resmix);
    void draw_boardcod();
    // A relayed stone; false when it is no move of the record.
    virtual bool net_RmGoStone(int32_t posx, int32_t posy, int32_t stcol) = 0;

    QList<Stone_Mark> St_Marks;
    QList<TTenroStone> St_AddStones;
    int32_t VRGM_REGCT = 0;
    TTenroSGFInfo SGF_Info;
    int32_t Yd_index = 0;
    int32_t St_Index = 0;
    TTENROGameRuleInfo Game_Rule;

protected:
    // The point under a right press, shown beside the mouse until a button is released.
    void show_PosHint(QMouseEvent *e);
    void hide_PosHint();
    bool put_Setup();
    void reset_ToStart();
    void go_LogicNext();
    void go_LogicPres();
    // Steps of the shown position; the results are St_Index after the step, or -1 for none.
    int32_t go_Next();
    void go_PassOne(int32_t col);
    int32_t go_Next5();
    int32_t go_End();
    int32_t go_Pres();
    void go_Regret();
    int32_t go_Start();
    int32_t go_ToNum(int32_t n);
    int32_t play_ToIndex(int32_t n);
    void draw_MarkChars();
};
