#pragma once
#include "CKZPDGmRuleIf.h"
#include "CKZPDSMngItfc.h"

#include <QString>
#include <cstdint>
#include <memory>

class IPDGmMngRoom;
class QObject;

// Look-on modes (UsLkOn_Md): following the game, or browsing back through the record.
inline constexpr int32_t PDLKON_FOLLOW = 30;
inline constexpr int32_t PDLKON_BROWSE = 32;
// Game states (Gm_Stauts).
inline constexpr int32_t PDGMST_NONE = -1;
inline constexpr int32_t PDGMST_PLAYING = 3;
inline constexpr int32_t PDGMST_OVER = 4;
// What became of a move from the server (doGoStep_Other).
inline constexpr int32_t PDGMSTP_NOMOVE = 0;  // not a move: ignored
inline constexpr int32_t PDGMSTP_PLAYED = 1;  // recorded and played on the board
inline constexpr int32_t PDGMSTP_REFUSED = 2; // recorded and the turn passed, but the board refused it

// The board of a normal draughts play room: whose turn it is, the user's colour, the user's
// clicks turned into moves (a forced move needs one click), moves from the server, onlookers
// following or browsing the record. The own move goes to the room (IPDGmMngRoom), which sends it.
class TKZPDGmPlyMnger : public TKZPDSMngItfc
{
public:
    TKZPDGmPlyMnger(QWidget *Owner, TTenroResourceMIX *resmix, IPDBoardHost *host, IPDGmMngRoom *room = nullptr,
                    bool issmallboard = false);
    ~TKZPDGmPlyMnger() override;

    // ---- game fields
    int32_t UsTp_Self = -1; // 1 first player (white), 2 second (black), -1 onlooker
    std::unique_ptr<TKZPDGmRuleIf> GM_RuleInfo;
    bool Game_Turn = false;
    int32_t self_color = -1;
    bool Is_InDiscont = false;
    int32_t UsLkOn_Md = PDLKON_FOLLOW;
    bool Is_GmFstTurn = true;
    int32_t Gm_Stauts = PDGMST_NONE;
    IPDGmMngRoom *gm_Room = nullptr;
    // The number of moves at which the user was last told that a capture is due (once a move).
    qsizetype told_MustCapture = -1;

    // ---- overridden steps
    void isStMv_DrawOver() override;
    void doMouse_Down(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) override;
    void to_RePaintAll() override;
    void doSel_Stone(const QPoint &srcpt) override;

    // ---- game
    void game_setRule(const TKZPDGmRuleIf &ruleinfo);
    void game_setSelfActor(int32_t ussts);
    void game_Start(const TKZPDGmRuleIf &ruleinfo, const QString &fstusid, const QString &sctusid);
    // Entering a running game with its moves so far (PDN move texts).
    void game_Start(const TKZPDGmRuleIf &ruleinfo, const QString &fstusid, const QString &sctusid,
                    const QStringList &strec);
    void ini_RmQpInfo(const QStringList &strec);
    void game_Pause();
    void game_Continue();
    virtual void game_Over();
    bool is_InGmPlaying() const { return Gm_Stauts == PDGMST_PLAYING; }
    int32_t get_NowStCount() const;
    // The user's move along a capture route, or from the selected piece to a square; 0 refused.
    virtual int32_t doGoStep_Self(TPDMvPsMk &mvobj, const QPoint &dstpt);
    virtual int32_t doGoStep_Self(const QPoint &dstpt);
    // A move from the server in PDN text: PDGMSTP_*; outpdnstr gets the move's short text.
    int32_t doGoStep_Other(const QString &pdnstr);
    int32_t doGoStep_Other(const QString &pdnstr, QString &outpdnstr);
    bool doSBtn_GoBackOne();
    virtual bool goGmQP_Next();
    virtual bool goGmQP_Pres();
    virtual bool goGmQP_Start();
    virtual bool goGmQP_End();
    virtual bool goGmQP_Jump(int32_t idx);
    virtual bool can_QXCnt_ShowStone_ByLkOn() const { return true; }

    // The user may move now (play room: the side to move is the user's colour).
    virtual bool is_OwnTurnToMove() const;
    // Double click on the board: plays a single destination or the chosen route.
    void doMouse_DblClick();

protected:
    // Plays a move of the user (shown on the board) and hands it on; 0 refused.
    int32_t do_SelfStep(TPDMvPsMk *mvobj, const QPoint &dstpt);
    int32_t do_ClickMove(TPDMvPsMk *mvobj, const QPoint &dstpt);
    void do_StartBase(const TKZPDGmRuleIf &ruleinfo, const QString &fstusid, const QString &sctusid);
    void do_StartActor(const QString &fstusid, const QString &sctusid, bool fstturn);
    // An onlooker following the game steps to a new move of the record.
    virtual bool lkon_FollowNext() { return goGmQP_Next(); }
    // How far into the record an onlooker may see.
    virtual int32_t get_LkOnLimit() const { return get_NowStCount(); }
    std::unique_ptr<QObject> dbl_filter;
};
