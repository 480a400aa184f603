#pragma once
#include <QString>
#include <cstdint>

class IRoomUsersChatHost;
class TQXPropsTMnger;
class TTenroUserInfo;

// What the betting dialog and the lottery, reward-box and web-broadcast rooms ask of the main
// window and of the general transaction handler. The wallet desk sets itself as the host; tests
// a fake.
class IWalletRoomHost
{
public:
    virtual ~IWalletRoomHost() = default;

    // ---- requests
    virtual void send_ToBet(int32_t rmid, int32_t side, const QString &amount, int32_t propsId) = 0;
    virtual void send_BuyLottery(int32_t rmid, int32_t symbol, int32_t count, int32_t propsId) = 0;
    virtual void send_OpenBox(int32_t rmid) = 0;
    virtual void send_EdtRmDsc(int32_t rmid, const QString &msg) = 0;
    virtual void send_DelNetBocRm(int32_t rmid) = 0;
    virtual void send_Chat(int32_t rmid, const QString &text) = 0;

    // ---- the main window
    // The self-closing message box (20 seconds).
    virtual void show_Msg(const QString &text) = 0;
    // The buy-money question; true when the user chose to buy.
    virtual bool ask_BuyMoney(const QString &text) = 0;
    virtual void open_BuyGoldPage() = 0;
    // An outside page in the desktop browser (only http and https reach it).
    virtual void open_WebPage(const QString &url) = 0;
    // The room's message editor, run modally; false when cancelled.
    virtual bool edit_RoomMsg(QString &msg) = 0;
    virtual bool room_InHall(int32_t rmid) const = 0;
    virtual const TTenroUserInfo *user_InHall(const QString &usid) const = 0;
    virtual bool is_InWordShield(const QString &text) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    // The rooms' user menu, chat links, faces and preset lines.
    virtual IRoomUsersChatHost *room_UsersChat() = 0;
    virtual bool wallet_BtnEnabled() const = 0;
    // The wallet on its buy-props page; the main window's betting dialog closes.
    virtual void open_WalletBuyPage() = 0;
    // Leaves full screen, then closes the room with an exit request (posted).
    virtual void exit_Room(int32_t rmid) = 0;
    virtual bool is_ActiveRoom(int32_t rmid) const = 0;
    virtual void update_Caption() = 0;
    // The main window's reward-room entry countdown.
    virtual int32_t get_RwdDwCt() const = 0;
    virtual bool is_RwdDwCtRunning() const = 0;
    // Lottery and reward-room refusal texts; empty for an unknown code.
    virtual QString get_ErrStr_Loty(int32_t code) const = 0;
    virtual TQXPropsTMnger *props() const = 0;
    // The closing of a registered betting dialog (window message 2032 with its type).
    virtual void betDlg_Closed(int32_t dlgType) = 0;
};

// The program's host; null until the main window sets it.
void set_WalletRoomHost(IWalletRoomHost *host);
IWalletRoomHost *walletRoomHost();
