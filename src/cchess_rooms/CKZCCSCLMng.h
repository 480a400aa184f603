#pragma once
#include "CKZCCSclBoardBase.h"

class QMouseEvent;
class TKZCChsTrsBean;

// The teacher's demonstration board in a Chinese-chess school room: every change the teacher
// makes goes out as one school request through the handler, after the board took it.
class TKZCCSCLMng : public TKZCCSclBoardBase
{
public:
    TKZCCSCLMng(QWidget *owner, TTenroResourceMIX *resmix, TKZCChsTrsBean *trs, ICCBoardHost *host = nullptr);
    ~TKZCCSCLMng() override;

    bool set_MoadToAdd(bool isadd);
    bool set_ClrBoardAll();
    bool set_NewBoardAll();
    bool set_ToStudy(bool isstdy);
    bool clear_AddMark();
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_LoadFromFile(const QString &path);
    bool doqp_LoadFromString(const QString &qpstr, bool issend);
    // The teacher back in his room: the board as the server kept it; nothing is sent.
    void NtIni_Mng_ALL(const TCCSclBoardState &st) { ini_All(st); }

    // A click on a board point (the display cell already turned); public for tests.
    void click_Point(const QPoint &bp);

    TKZCChsTrsBean *Trs_Bean = nullptr;

private:
    void ShowCtrl_MarksMouseDown(QMouseEvent *e);
    void ShowCtrl_MarksMouseMove(QMouseEvent *e);
    void do_AddMark(const QPoint &bp);
    void do_AddStone(const QPoint &bp);
    void set_CBToPlay();
    // Marks cleared by a move go out after it.
    void send_ClrMark(bool had);
};
