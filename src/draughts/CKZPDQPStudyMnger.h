#pragma once
#include "CKZPDSMngItfc.h"

#include <memory>

class QObject;

// The board of the draughts record room and the record study dialog: setting up a position piece
// by piece (left button white, right button black; a man becomes a king, a king goes), the
// default start position, and free moves in the study modes. It sends nothing.
class TKZPDQPStudyMnger : public TKZPDSMngItfc
{
public:
    TKZPDQPStudyMnger(QWidget *Owner, TTenroResourceMIX *resmix, IPDBoardHost *host, bool issmallboard = false);
    ~TKZPDQPStudyMnger() override;

    void isStMv_DrawOver() override;
    void doMouse_Down(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
    void to_RePaintAll() override;
    void doSel_Stone(const QPoint &srcpt) override;

    void doAddStn_Start();
    void doAddStn_Stop();
    void doCBd_NewDftGm();
    void doParse_BdStn(int32_t stcol);
    void doReSet_GmResultIf() { }
    // A set-up click on a board square (board coordinates); button Left white, Right black.
    void doAddStn_At(const QPoint &pt, Qt::MouseButton Button);
    void doMouse_DblClick();

private:
    std::unique_ptr<QObject> dbl_filter;
};
