#pragma once

#include "CKZICBocLine.h"
#include "CKZICShowManagerInterface.h"

#include <memory>

class TKZICQiPu;

// The small board of the broadcast rooms: the relayed game move for move, no input of its own.
// It is also the source of the record the rooms save or study.
class TKZICSmallBDMng : public TKZICShowManagerInterface
{
public:
    TKZICSmallBDMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host = nullptr);
    ~TKZICSmallBDMng() override;

    // Where the relayed game stands: 1 not started, 2 playing, 3 over.
    int32_t Now_Mod = 1;
    std::unique_ptr<TKZICQiPu> Manul_Chs;
    // A relayed move could not be played: the board waits for the next full state.
    bool Is_OutOfStep = false;

    void set_MngIniInfo(int32_t gmmod, const QList<KZIC_MOVPOS> &strec);
    void game_Start();
    void game_Over();
    // One relayed move; the move result code, -1 when refused (the board is then out of step
    // and takes no further move until the game restarts or the room is set up again).
    int32_t rec_GoStone(QPoint srcpt, QPoint dstpt, int32_t pwchg);
    // The relayed game took back its last move; false when there was none.
    bool rec_Regret();
    // A new record holding the moves so far, null before the first; the caller fills its header.
    std::unique_ptr<TKZICQiPu> get_NowStdyDlgQPString() const;

private:
    TKZICBocLine m_Line;
};
