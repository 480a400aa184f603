#pragma once
#include <QString>
#include <cstdint>

class TQXPropsTMnger;
class TTenroUserInfo;

// What the betting dialog and the lottery, reward-box and web-broadcast rooms ask of the main
// window and of the general transaction handler. The main window sets one host; tests a fake.
// Every call is a no-op (or "no") by default.
class IWalletRoomHost
{
public:
    virtual ~IWalletRoomHost() = default;

    // ---- requests
    virtual void send_ToBet(int32_t rmid, int32_t side, const QString &amount, int32_t propsId) { }
    virtual void send_BuyLottery(int32_t rmid, int32_t symbol, int32_t count, int32_t propsId) { }
    virtual void send_OpenBox(int32_t rmid) { }
    virtual void send_EdtRmDsc(int32_t rmid, const QString &msg) { }
    virtual void send_DelNetBocRm(int32_t rmid) { }
    virtual void send_Chat(int32_t rmid, const QString &text) { }

    // ---- the main window
    // The self-closing message box (20 seconds).
    virtual void show_Msg(const QString &text) { }
    // The buy-money question; true when the user chose to buy.
    virtual bool ask_BuyMoney(const QString &text) { return false; }
    virtual void open_BuyGoldPage() { }
    // An outside page in the desktop browser (only http and https reach it).
    virtual void open_WebPage(const QString &url) { }
    // The room's message editor, run modally; false when cancelled.
    virtual bool edit_RoomMsg(QString &msg) { return false; }
    virtual bool room_InHall(int32_t rmid) const { return false; }
    virtual const TTenroUserInfo *user_InHall(const QString &usid) const { return nullptr; }
    virtual bool is_InWordShield(const QString &text) const { return false; }
    virtual QString get_SysTipsWordCivility() const { return QString(); }
    virtual bool wallet_BtnEnabled() const { return false; }
    // The wallet on its buy-props page; the main window's betting dialog closes.
    virtual void open_WalletBuyPage() { }
    // Leaves full screen, then closes the room with an exit request (posted).
    virtual void exit_Room(int32_t rmid) { }
    virtual bool is_ActiveRoom(int32_t rmid) const { return false; }
    virtual void update_Caption() { }
    // The main window's reward-room entry countdown.
    virtual int32_t get_RwdDwCt() const { return 0; }
    virtual bool is_RwdDwCtRunning() const { return false; }
    // Lottery and reward-room refusal texts; empty for an unknown code.
    virtual QString get_ErrStr_Loty(int32_t code) const { return QString(); }
    virtual TQXPropsTMnger *props() const { return nullptr; }
    // The closing of a registered betting dialog (window message 2032 with its type).
    virtual void betDlg_Closed(int32_t dlgType) { }
};

// The program's host; null until the main window sets it.
void set_WalletRoomHost(IWalletRoomHost *host);
IWalletRoomHost *walletRoomHost();
