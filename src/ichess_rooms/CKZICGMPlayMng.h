#pragma once

#include "CKZICQiPu.h"
#include "CKZICShowManagerInterface.h"
#include "CKZIChsGameRuleInfo.h"

#include <QList>
#include <QPoint>
#include <memory>

// The board of the chess play room: when the player's mouse may move, own moves handed to the
// room, received moves replayed, pause and resume, and the board side of the post-game review
// (the game record step by step, a study line on top, letter marks).
class TKZICGMPlayMng : public TKZICShowManagerInterface
{
public:
    // Modes (Mng_Mode).
    enum : int32_t {
        MD_NONE = -1,
        MD_WAIT = 0,
        MD_CONSULT = 1,
        MD_PLAY = 2,
        MD_PAUSE = 3,
        MD_OVER = 4,
        MD_REVIEW = 5,
        MD_STUDY = 6,
    };

    TKZICGMPlayMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host);
    ~TKZICGMPlayMng() override;

    int32_t temp_mod = MD_NONE;
    int32_t self_color = 1;
    TKZIChsGameRuleInfo GM_RuleInfo;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    std::unique_ptr<TKZICQiPu> Manul_Chs;
    bool Is_ChgDiscuss = false;
    int32_t Index_QPStep = 0;
    int32_t Index_StdStep = 0;
    QList<KZIC_MARK> Add_Marks;
    int32_t add_mode = 0;

    void game_Start(int32_t stcol);
    void game_Over();
    void set_GmPause();
    void set_GmContinue();
    int32_t rec_GoStone(QPoint srcpt, QPoint dstpt, int32_t pwchg);
    bool goBack_OneStep();
    bool self_IsWhite() const { return self_color == 1; }
    // The record of a game: header and moves, the board at its end.
    void ini_QPAllInfo(const TKZIChsGameRuleInfo &rf, const QString &gmdt, const QString &gmlc, const QString &gmwtnk,
                       const QString &gmwtlv, const QString &gmbknk, const QString &gmbklv, const QString &gmovrst,
                       const QList<KZIC_MOVPOS> &strec);
    // A game going on: as ini_QPAllInfo, own colour and turn from the moves so far.
    void ini_QPAllInfoByCtnGm(const TKZIChsGameRuleInfo &rf, const QString &gmdt, const QString &gmlc,
                              const QString &gmwtnk, const QString &gmwtlv, const QString &gmbknk,
                              const QString &gmbklv, const QString &gmovrst, const QList<KZIC_MOVPOS> &strec,
                              int32_t sfcol);

    // ---- review
    void fupan_Begin();
    void fupan_Mid_Single(int32_t stdx);
    void fupan_Mid_Study(int32_t stdx, const QList<KZIC_MOVPOS> &strec, const QList<KZIC_MARK> &mkrec);
    void fupan_End();
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goJump(int32_t stdx);
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool do_BeginStudy();
    bool do_EndStudy();
    void dofp_setAddCharMode(bool isadd);
    void set_ChgDiscuss(bool has);
    void dofp_recGoStone(QPoint srcpt, QPoint dstpt, int32_t pwchg);
    void AddMark_ToBoard(int32_t x, int32_t y);
    void AddMark_ToBoard(int32_t x, int32_t y, const QString &adchr);
    void clear_AddMark();
    void to_ResizeBdSize();
    void to_TrsBoard();

    // ---- mouse (painter coordinates)
    void ShowCtrl_MouseDown(int32_t x, int32_t y);
    void ShowCtrl_MouseMove(int32_t x, int32_t y);
    void ShowCtrl_BaseMouseMove(int32_t x, int32_t y);
    void ShowCtrl_MouseLeave();

private:
    int32_t record_Moves() const { return int32_t(Manul_Chs->stone_id.size()); }
    bool logic_Next();
    bool input_Allowed() const;
};
