#pragma once
#include "CKZCChsGameRuleInfo.h"
#include "CKZCCQiPu.h"
#include "CKZCCShowManagerInterface.h"

#include <functional>

// The board of the Chinese-chess play room: the own clicks become moves on the own turn, the
// opponent's moves are played, and agreed take-backs are taken off the board.
class TKZCCGMPlayMng : public TKZCCShowManagerInterface
{
public:
    // Board modes (Mng_Mode).
    static constexpr int32_t MD_NONE = -1, MD_WAIT = 0, MD_CONSULT = 1, MD_PLAY = 2, MD_PAUSE = 3, MD_OVER = 4;
    // The post-game review and its study (CKZCCGMPlayMng_Review.cpp).
    static constexpr int32_t MD_REVIEW = 5, MD_RVSTUDY = 6;
    static constexpr int32_t MAX_MARKS = 26;

    TKZCCGMPlayMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host);

    // The own legal move in play (from, to, move result); the room sends it.
    std::function<void(const QPoint &, const QPoint &, int32_t)> on_SelfMove;
    // The review holder's own study move and mark; the room sends them.
    std::function<void(const QPoint &, const QPoint &)> on_ReviewMove;
    std::function<void(const QPoint &, const QString &)> on_ReviewMark;

    void game_Start(int32_t colour);
    // A move from the server: the move result, -1 when the board refuses it.
    int32_t rec_GoStone(const QPoint &src, const QPoint &dst);
    void game_Over();
    void set_GmPause();
    void set_GmContinue();
    bool goBack_OneStep();
    bool self_IsRed() const { return self_color == KZCC_COL_RED; }
    // Rebuilds a game from its moves; false when the board refuses one (the board then holds the
    // moves before it).
    bool ini_QPAllInfo(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves);
    // A running game after the own return: the turn follows from the number of moves.
    bool ini_QPAllInfoByCtnGm(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves, int32_t owncol);
    void to_TrsBoard();

    // A click on a board point (display cell converted), as the mouse hook gives it; public for
    // tests.
    void click_Point(const QPoint &boardpt);

    // ---- review: the final position of Manul_Chs, steps through it, a study from a step
    void fupan_Begin();
    void fupan_End();
    void fupan_Mid_Single(int32_t stdx);
    void fupan_Mid_Study(int32_t stdx, const KZCCMovPsList &stdyrec, const QList<KZCC_MARK> &mkrec);
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool do_BeginStudy();
    bool do_EndStudy();
    // A received study move; false when the board refuses it or no study runs.
    bool dofp_recGoStone(const QPoint &src, const QPoint &dst);
    // A received mark: any text, any number.
    void AddMark_ToBoard(const QPoint &pt, const QString &text);
    void clear_AddMark();
    void to_PaintAddMark();
    int32_t record_Moves() const { return int32_t(Manul_Chs.stone_id.size()); }
    bool in_Review() const { return Mng_Mode == MD_REVIEW || Mng_Mode == MD_RVSTUDY; }
    // Gives or takes the review's move right; who loses it keeps no selection, mark mode or
    // point marked under his mouse.
    void set_ChgDiscuss(bool has);

    bool Is_ChgDiscuss = false;
    int32_t Index_QPStep = -1;
    int32_t Index_StdStep = -1;
    KZCCMovPsList St_AddMoves;
    QList<KZCC_MARK> Add_Marks;
    int32_t add_mode = -1;

    int32_t temp_mod = MD_NONE;
    int32_t self_color = KZCC_COL_RED;
    TKZCChsGameRuleInfo GM_RuleInfo;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    TKZCCQiPu Manul_Chs;

private:
    void review_Click(const QPoint &bp);
    // With a piece chosen: true when the click only changes the choice.
    bool reselect(const QPoint &bp);
    bool review_LogicNext();
    void review_TakeBackStudy(int32_t count);
    void review_Repaint();
    void ShowCtrl_MouseDown(QMouseEvent *e);
    void ShowCtrl_MouseMove(QMouseEvent *e);
};
