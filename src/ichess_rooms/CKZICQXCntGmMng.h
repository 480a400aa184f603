#pragma once

#include "CKZICQiPu.h"
#include "CKZICShowManagerInterface.h"
#include "CKZIChsGameRuleInfo.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

class TKZICBoard;

// The board of a chess contest game. It keeps the game's record apart from what the board
// shows: a plain onlooker sees the game only up to eight moves behind its last move while it
// runs (players and contest managers see every move), and may browse back and forth. Every
// received move is checked on a board kept at the record's end before it is recorded, so a move
// that does not follow leaves the record and the turn as they were.
class TKZICQXCntGmMng : public TKZICShowManagerInterface
{
public:
    // Mng_Mode values.
    enum : int32_t { MD_NONE = -1, MD_PLAY = 2, MD_PAUSE = 3, MD_OVER = 4 };
    // UsLkOn_Md values: new moves shown as they come, or only recorded.
    enum : int32_t { LK_FOLLOW = 30, LK_BROWSE = 32 };
    static constexpr int32_t LKON_DELAY = 8;

    TKZICQXCntGmMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host);
    ~TKZICQXCntGmMng() override;

    int32_t self_color = -1;
    int32_t UsTp_Self = -1;
    TKZIChsGameRuleInfo GM_RuleInfo;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    std::unique_ptr<TKZICQiPu> Manul_Chs;
    int32_t St_Index = 0;
    int32_t UsLkOn_Md = LK_FOLLOW;
    bool Is_GmFstTurn = true;
    // The local user holds the contest-manager right (sees every move).
    bool Is_CntMng = false;

    // The local player's legal move, handed to the room to send: source, target, result code,
    // promotion code.
    std::function<void(QPoint, QPoint, int32_t, int32_t)> on_SelfMove;

    void game_setSelfActor(int32_t ussts);
    void game_setRule(const TKZIChsGameRuleInfo &ruleinfo);
    void game_Start(const TKZIChsGameRuleInfo &ruleinfo, bool selfIsWhite);
    // A game joined running or finished. False when the moves do not replay from the start: then
    // nothing was changed.
    bool ini_QPAllInfo(const TKZIChsGameRuleInfo &ruleinfo, bool selfIsWhite, bool isOver, const QString &gmovrst,
                       const QList<KZIC_MOVPOS> &strec);
    // The moves replay from the start position.
    static bool is_ReplayOk(const QList<KZIC_MOVPOS> &strec);
    void set_PexaUserInfo(const QString &gmname, const QString &gmwtnk, const QString &gmwtlv, const QString &gmbknk,
                          const QString &gmbklv, const QString &gmovrst);
    void do_MouseGoStone(QPoint dstpt);
    // A move from the server: the result code shown (-1 when the board was not moved). refused
    // is set when the move does not follow from the record: nothing was recorded then.
    int32_t game_GoStone(QPoint srcpt, QPoint dstpt, int32_t pwchg, bool *refused = nullptr);
    // The own last move, which never reached the server, off the board, the kept position and the
    // record: the turn is the own again. False when the last move is not the own.
    bool take_BackOwnMove();
    void game_Pause();
    void game_Continue();
    void game_Over();

    void go_Start();
    void go_Pres5();
    void go_Pres();
    void go_Next();
    void go_Next5();
    void go_End();

    int32_t get_NowStCount() const { return int32_t(Manul_Chs->stone_id.size()); }
    // The record for the study window (the caller owns it), null when there is nothing to show.
    std::unique_ptr<TKZICQiPu> get_NowStdyManulChs() const;
    KZIC_MOVPOS get_LastStep(bool &isok) const;
    QList<KZIC_MOVPOS> get_LastStep_All(bool &isok) const;
    void to_TrsBoard();
    bool can_ShowStone_ByLkOn() const;
    bool can_LkOnWithGmUsAct() const { return UsTp_Self != -1 || Is_CntMng; }
    // The last move a viewer may see (number of moves shown when following).
    int32_t visible_End() const;

    // ---- mouse (painter coordinates)
    void ShowCtrl_MouseDown(int32_t x, int32_t y);
    void ShowCtrl_MouseMove(int32_t x, int32_t y);

private:
    std::unique_ptr<TKZICBoard> m_Live; // the position after every recorded move
    bool input_Allowed() const;
    bool show_Next(bool animate);
    void back_To(int32_t idx, bool paint);
    static int32_t live_Play(TKZICBoard &bd, const KZIC_MOVPOS &mv, bool whiteToMove);
};
