#pragma once
#include "CKZCCBoard.h"
#include "CKZCChsGameRuleInfo.h"
#include "CKZCCQiPu.h"
#include "CKZCCShowManagerInterface.h"

#include <functional>
#include <memory>

// The board of the Chinese-chess contest room. Every move of the game goes into the record;
// the two players and the contest managers see the game live, every other viewer stays eight
// plies behind while the game runs (the server relays moves at once, the delay is the
// client's). A viewer who steps back is left where he is until he steps forward again.
class TKZCCQXCntGmMng : public TKZCCShowManagerInterface
{
public:
    static constexpr int32_t MD_NONE = -1, MD_PLAY = 2, MD_PAUSE = 3, MD_OVER = 4;
    // Viewer's browsing state: following arrivals, or browsing (arrivals are only stored).
    static constexpr int32_t LK_FOLLOW = 30, LK_BROWSE = 32;
    static constexpr int32_t LKON_DELAY = 8;

    TKZCCQXCntGmMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host);

    // The own legal move (from, to, board result); the room sends it.
    std::function<void(const QPoint &, const QPoint &, int32_t)> on_SelfMove;

    // The local user's id and whether his record makes him a platform or contest manager.
    QString Own_UserId;
    bool Own_IsCntMng = false;

    void game_setSelfActor(int32_t ustp);
    void game_setRule(const TKZCChsGameRuleInfo &rule);
    void game_Start(const TKZCChsGameRuleInfo &rule, const QString &fstusid);
    // A running or finished game on entry. Moves the board refuses end the list there.
    void ini_QPAllInfo(const TKZCChsGameRuleInfo &rule, const QString &fstusid, bool isover, const QString &rststr,
                       const KZCCMovPsList &moves);
    void set_PexaUserInfo(const QString &gmname, const QString &rdnick, const QString &rdlev, const QString &bknick,
                          const QString &bklev, const QString &rst);
    // The own move from a click; -1 when the board refuses it (nothing is sent then).
    int32_t do_MouseGoStone(QPoint src, QPoint dst);
    // A move from the server: the board result of what was shown, -1 when nothing was shown
    // (a delayed or browsing viewer, or a move the board refuses, which is dropped).
    int32_t game_GoStone(const QPoint &src, const QPoint &dst);
    // The own last move, which never reached the server, off the board and the record: the turn
    // is the own again. False when the last move is not the own.
    bool take_BackOwnMove();
    void game_Pause();
    void game_Continue();
    void game_Over();

    // Navigation; the in-game forms keep a delayed viewer eight plies behind.
    int32_t go_Start();
    int32_t go_Pres5();
    int32_t go_Pres();
    int32_t go_Next();
    int32_t go_Next5();
    int32_t go_End();

    int32_t get_NowStCount() const { return int32_t(Manul_Chs.stone_id.size()); }
    CSCCMovPs get_LastStep(bool &ok) const;
    KZCCMovPsList get_LastStep_All(bool &ok) const;
    // The record for the study window, or null (no moves, no game, or nothing past the delay).
    std::unique_ptr<TKZCCQiPu> get_NowStdyManulChs() const;
    bool self_IsRed() const { return UsTp_Self == 1; }
    bool can_LkOnWithGmUsAct() const { return UsTp_Self != -1 || Own_IsCntMng; }
    bool can_ShowStone_ByLkOn() const;
    void to_TrsBoard();

    // A click on a board point (display cell already turned); public for tests.
    void click_Point(const QPoint &bp);

    int32_t temp_mod = MD_NONE;
    int32_t self_color = -1;
    int32_t UsTp_Self = -1;
    TKZCChsGameRuleInfo GM_RuleInfo;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    TKZCCQiPu Manul_Chs;
    int32_t St_Index = 0;
    int32_t UsLkOn_Md = LK_FOLLOW;
    bool Is_GmFstTurn = true;

private:
    // Per record move up to St_Index: whether the shown board took it.
    QList<bool> St_Took;
    int32_t lk_Limit() const { return can_LkOnWithGmUsAct() ? St_Index : St_Index + LKON_DELAY; }
    bool in_Game() const { return Mng_Mode == MD_PLAY || Mng_Mode == MD_PAUSE; }
    void to_Index(int32_t idx);
    int32_t play_At(bool painted);
    bool back_One(bool painted);
    void set_Took(bool took);
    void ShowCtrl_MouseDown(QMouseEvent *e);
    void ShowCtrl_MouseMove(QMouseEvent *e);
};
