#pragma once
#include <QString>
#include <cstdint>
#include <functional>

class QDialog;
class QWidget;
class IDialogHub;
class TDlgCtGmFullScrInterface;
class TFrameHall;
class TKZImgGdiBitBtn;
class TQXMDlgMnger;
class TQXPropsTMnger;
class TTenroFrameInterface;
class TTenroResourceMIX;
enum class TRoomKind;

// What a desk may use of the main window: the part every game kind shares (sockets and the
// session, room tabs, the dialog hub, settings, dictionaries, title, tool bar). The main window
// implements it and hands it to the desks it makes; a desk never sees the window itself.
// Each desk's needs stand in its own block; what several desks use moves to the first block.
class IQXMCore
{
public:
    virtual ~IQXMCore() = default;

    // ---- every desk

    // ---- Go desk

    // ---- Chinese-chess desk

    // ---- chess and draughts desks

    // ---- wallet and shop desk
    // The window that owns the wallet's dialogs and centres the face picker.
    virtual QWidget *wlt_Window() = 0;
    virtual TQXPropsTMnger *wlt_Props() const = 0;
    // The loaded resources (faces among them); null before loading.
    virtual TTenroResourceMIX *wlt_Res() const = 0;
    virtual IDialogHub &wlt_Boxes() = 0;
    // The self-closing message box and the yes/no question (1: yes).
    virtual void wlt_ShowMsg(const QString &text, int seconds) = 0;
    virtual int wlt_AskSure(const QString &text, const QString &okcap, const QString &clscap, int seconds) = 0;
    virtual void wlt_ShowInCenter(QWidget *dlg) = 0;
    virtual bool wlt_ShowRestored(QWidget *dlg) = 0;
    virtual int wlt_ShowModal(QDialog *dlg) = 0;
    // The single-instance dialog register: a dialog by type (made by maker when missing), and
    // the drop a closing dialog asks for (posted).
    virtual TQXMDlgMnger *wlt_DlgRegister() = 0;
    virtual QWidget *wlt_OpenRegDlg(int dgtp, const std::function<QWidget *()> &maker) = 0;
    virtual void wlt_DropRegDlg(int dgtp) = 0;
    // The tool bar's shop button, which opens the wallet in this client.
    virtual TKZImgGdiBitBtn *wlt_WalletBtn() = 0;
    virtual void open_BuyGoldPage() = 0;
    virtual void open_ShopPage() = 0;
    virtual void wlt_UpdSavedNick(const QString &oldNick, const QString &newNick) = 0;
    virtual TFrameHall *wlt_Hall() = 0;
    virtual bool wlt_FindClub(int32_t grpId, QString &name) const = 0;
    // Room tabs: a room's frame and its tab, a new tab, the active room.
    virtual TTenroFrameInterface *wlt_RoomFrame(int32_t rmid, int &tbindex) = 0;
    virtual TTenroFrameInterface *wlt_OpenRoomTab(TRoomKind kind, int32_t rmid, const QString &caption,
                                                  int32_t imgidx) = 0;
    virtual void wlt_ActivateTab(int tbindex) = 0;
    virtual int32_t wlt_ActiveRoom() = 0;
    virtual void wlt_UpdateCaption() = 0;
    virtual void wlt_PageChanged() = 0;
    virtual TDlgCtGmFullScrInterface *wlt_FullScrDlg(int32_t rmid) = 0;
    virtual void wlt_SendChat(int32_t rmid, const QString &text) = 0;
    // Leaves full screen, then closes the room with an exit request (posted).
    virtual void wlt_ExitRoom(int32_t rmid) = 0;
    virtual QString wlt_LotteryErr(int32_t code) const = 0;
    virtual QString wlt_WordCivility() const = 0;
    virtual bool wlt_InWordShield(const QString &text) const = 0;
    // The reward room's entry countdown: started anew, and the seconds left.
    virtual void wlt_StartRwdCountdown() = 0;
    virtual int32_t wlt_RwdCountdown(bool &running) const = 0;

    // ---- contest desk
};
