#pragma once
#include <QIcon>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class TDlgCtGmFullScrInterface;
class TKZQXRmBetBsInfo;
class TKZQXRmBetClrInfo;
class TTenroUserInfo;

// The bet overview a room shows in its bet panel: a widget made as a child of the panel.
class IRmBetOvew
{
public:
    virtual ~IRmBetOvew() = default;
    // The overview itself as a widget.
    virtual QWidget *get_Widget() = 0;
    virtual void reSet_Size() = 0;
    virtual void ini_BetIf(int32_t chesstype, const TKZQXRmBetBsInfo &bsif) = 0;
    // The base record changed: show the new totals.
    virtual void upd_BetIf(const TKZQXRmBetBsInfo &bsif) = 0;
    // The two buttons "to bet" and "bet information".
    virtual void set_BtnClicks(std::function<void()> tobet, std::function<void()> betinfo) = 0;
    virtual void set_ToBetEnabled(bool enb) = 0;
    virtual void set_BetInfoEnabled(bool enb) = 0;
};

// What every room frame asks of the main window, the hall and the handlers around it.
class IRoomFrameHost
{
public:
    virtual ~IRoomFrameHost() = default;

    // The full-screen contest window of a room, or null.
    virtual TDlgCtGmFullScrInterface *get_GmFullScrDlg(int32_t roomnum) = 0;
    // The main window's message box (modal, closing itself after 20 seconds).
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    virtual void dotrs_ReqUserInfo(const QString &usid, int32_t kind) = 0;
    // A user of the hall's list of all users, or null.
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    // Entry of the main window's icon list.
    virtual QIcon get_ListIcon(int32_t index) = 0;

    // ---- room bets
    // Closes the settlement dialog when it shows this room, else the room bet dialog when it does.
    virtual void close_RmBetDlgs(int32_t roomnum) = 0;
    virtual void showDlg_RmBetIf(int32_t opemark, const TKZQXRmBetClrInfo &btclrif) = 0;
    // The props manager takes one bet tool of the logged-in user away.
    virtual void dNet_StsUs_Bet(int32_t bettoolid) = 0;
    // Name of a props in the resource object's list; empty when there is none.
    virtual QString get_PropsName(int32_t propsid) = 0;
    virtual void dSnd_NwBet_BsClrIf(int32_t roomnum, int32_t opemark) = 0;
    virtual int32_t get_bet_area_maxct() = 0;
    virtual IRmBetOvew *crt_RmBetOvew(QWidget *parent) = 0;
};
