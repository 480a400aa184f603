#pragma once

#include "CKZCCQiPu.h"
#include "CKZCCShowManagerInterface.h"

#include <functional>

class QMouseEvent;

// The operator's board of a relayed game: the side to move moves with the mouse, the turn
// passes after every accepted move (a king capture too), the last move can be taken back and a
// running game is rebuilt from its move list. Check and mate are left to the operator.
class TKZCCVRGmMng : public TKZCCShowManagerInterface
{
public:
    static constexpr int32_t MD_IDLE = -1;
    static constexpr int32_t MD_GAME = 1;

    TKZCCVRGmMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host = nullptr);
    ~TKZCCVRGmMng() override;

    void set_GmStart();
    void set_GmOver() { Mng_Mode = MD_IDLE; }
    void set_MngIniInfo(bool gmisstart, const KZCCMovPsList &strec);
    void ini_QPStepsToBoard(const KZCCMovPsList *strec);
    void clear_Board();
    bool goBack_OneStep();
    bool is_InGaming() const { return Mng_Mode == MD_GAME; }
    bool is_RedStTurn() const { return STCol_Turn == KZCC_COL_RED; }
    bool Load_QPFile(const QString &filename);
    bool Load_QPString(const QString &qptext);
    void ShowCtrl_MouseMove(int32_t x, int32_t y);
    void ShowCtrl_MouseDown(Qt::MouseButton button, int32_t x, int32_t y);
    // A left click on a board point.
    void click_Point(const QPoint &pt);

    // The room hears an accepted move (source x, source y, target x, target y).
    std::function<void(int32_t, int32_t, int32_t, int32_t)> on_GoStone;

    TKZCCQiPu Manul_Chs;
    int32_t STCol_Turn = KZCC_COL_RED;

private:
    bool load_Loaded(int32_t rst);
};
