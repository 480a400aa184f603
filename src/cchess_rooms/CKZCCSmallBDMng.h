#pragma once

#include "CKZCCQiPu.h"
#include "CKZCCShowManagerInterface.h"

#include <memory>

// The relayed game alone, move by move, on the small board of the two broadcast rooms: no
// variations, no marks, no selection by the user. Red is always at the bottom.
class TKZCCSmallBDMng : public TKZCCShowManagerInterface
{
public:
    TKZCCSmallBDMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host = nullptr);

    // gmmod: 1 not started (the board stays as it is), 2 running, 3 over.
    void set_MngIniInfo(int32_t gmmod, const KZCCMovPsList &strec);
    void game_Start();
    // The rules board's move result (-1 refused: nothing changes).
    int32_t rec_GoStone(const QPoint &srcpt, const QPoint &dstpt);
    void game_Over() { Now_Mod = 3; }
    // A record of the moves on the board for study and saving; null before the first move.
    std::unique_ptr<TKZCCQiPu> get_NowStdyDlgQPString() const;

    int32_t Now_Mod = 1;
    TKZCCQiPu Manul_Chs;
};
