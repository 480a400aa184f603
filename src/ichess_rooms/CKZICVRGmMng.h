#pragma once

#include "CKZICShowManagerInterface.h"

#include <functional>
#include <memory>

class TKZICQiPu;

// The board of the virtual-game room: the operator keys in the moves of both sides in turn;
// every move the rules accept passes the turn and is handed to the room, which sends it.
class TKZICVRGmMng : public TKZICShowManagerInterface
{
public:
    enum : int32_t { MD_NOGAME = -1, MD_INGAME = 1 };

    TKZICVRGmMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host);
    ~TKZICVRGmMng() override;

    std::unique_ptr<TKZICQiPu> Manul_Chs;
    // Whose move is next: 1 white, 2 black.
    int32_t STCol_Turn = 1;
    // An accepted move: source x, y, target x, y and the promotion code.
    std::function<void(int32_t, int32_t, int32_t, int32_t, int32_t)> on_MoveKeyed;

    void set_GmStart();
    void set_GmOver();
    void set_MngIniInfo(bool gmisstart, const QList<KZIC_MOVPOS> &strec);
    bool goBack_OneStep();
    bool is_WhiteStTurn() const { return STCol_Turn == 1; }

    // Board input in pixels of the mark layer (public for the room's tests).
    void ShowCtrl_MouseDown(int32_t x, int32_t y);
    void ShowCtrl_MouseMove(int32_t x, int32_t y);
    void ShowCtrl_MouseLeave();
};
