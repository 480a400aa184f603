#pragma once
#include "CTenroBocBoardMng.h"

// The board of a broadcast viewer: the relayed game's record and a mirror of the commentator's
// board (his mode, his move index, his study stones and letters). While the viewer browses on his
// own the mirror is kept without drawing; catching up rebuilds the board from it. Sends nothing.
class TTenroBocLkOnMng : public TTenroBocBoardMng
{
public:
    TTenroBocLkOnMng(QWidget *Owner, int32_t goroad, TTenroResourceMIX *resmix, IGoBoardHost *host = nullptr);

    // ---- entry: game, record and study mode
    void ini_StonesInfo(int32_t gmroad, int32_t ydsize, const QList<TTenroStone> &stids);
    void ini_StonesInfo(int32_t gmroad, int32_t ydsize, const QList<TTenroStone> &stids, int32_t stidx);
    void ini_StonesInfo(int32_t gmroad, int32_t ydsize, const QList<TTenroStone> &stids, int32_t stidx,
                        const QList<TTenroStone> &addsts, const QList<Stone_Mark> &addmks);

    // ---- the relayed game
    void net_RmGoStart(const TTENROGameRuleInfo &ruleinfo);
    // false for a point off the board or a colour that is not a stone's
    bool net_RmGoStone(int32_t posx, int32_t posy, int32_t stcol) override;
    void net_RmGoPass();
    void net_RmRegret();

    // ---- mirror of the commentator; the results are the move index to show, or -1
    int32_t rmw_change_mode(int32_t resmode, int32_t mngstidx);
    int32_t rmw_go_Next(int32_t mngstidx);
    int32_t rmw_go_Next5(int32_t mngstidx);
    int32_t rmw_go_End(int32_t mngstidx);
    int32_t rmw_go_Pres(int32_t mngstidx);
    int32_t rmw_go_Pres5(int32_t mngstidx);
    int32_t rmw_go_Start();
    int32_t rmw_go_ToNum(int32_t num);
    int32_t rmw_sty_AddStone(int32_t px, int32_t py, int32_t col);
    void rmw_sty_AddMark(int32_t px, int32_t py, QChar addchr);
    int32_t rmw_sty_ClearMark();

    // ---- own browsing
    int32_t cli_go_Next();
    int32_t cli_go_Next5();
    int32_t cli_go_End();
    int32_t cli_go_Pres();
    int32_t cli_go_Pres5();
    int32_t cli_go_Start();
    int32_t cli_go_ToNum(int32_t num);
    bool to_LkOnGmQPMode();
    bool to_RefreshWithTeacher();

    void clear_RMBoard(bool isretroad);

    int32_t StdIdx_Mng = -1;
    int32_t RMW_MODE = BOCMOD_NONE;

private:
    void ini_Record(int32_t gmroad, int32_t ydsize, const QList<TTenroStone> &stids);
    bool is_Shown() const { return Now_Mod != BOCMOD_OWN; }
};
