#pragma once
#include <QString>
#include <cstdint>

// What the props manager asks of the windows around it (wallet, hall, dialogs, rooms) and of the
// general transaction handler. The wallet desk implements it; calls on the wallet are made only
// while it exists.
class IPropsHost
{
public:
    virtual ~IPropsHost() = default;

    // ---- the wallet and props box
    virtual bool wallet_Exists() const = 0;
    virtual bool wallet_IsVisible() const = 0;
    virtual void wallet_UpdStsPnl_All() = 0;
    // All own-props pages; clearRcyCart empties the recycle cart as well.
    virtual void wallet_UpdStsPnl_Self_All(bool clearRcyCart) = 0;
    // The own-props page of one kind (bet, lock, info), recycle cart emptied.
    virtual void wallet_UpdStsPnl_Self(int32_t kind) = 0;
    virtual void wallet_ClearCart(int32_t panelType) = 0;
    virtual void wallet_ShowWait() = 0;
    virtual void wallet_HideWait() = 0;
    virtual void wallet_ShowMsg(const QString &text, int32_t seconds) = 0;
    virtual void wallet_ShowMsgImg(const QString &faceId, const QString &text, int32_t seconds) = 0;

    // ---- the main window and its neighbours
    virtual void main_ShowMsg(const QString &text, int32_t seconds) = 0;
    // The reward notice with a face picture, shown restored.
    virtual void notice_ShowImgAndStr(const QString &faceId, const QString &text, int32_t seconds) = 0;
    virtual bool has_UsFace(const QString &faceId) const = 0;
    virtual void hall_SetWalletBtnEnabled(bool enabled) = 0;
    virtual void hall_UpdSelfRow() = 0;
    virtual void accounts_UpdNick(const QString &oldNick, const QString &newNick) = 0;
    // Own props of the open lottery room and of the room betting dialog when it is visible.
    virtual void lottery_ReshSelfSts() = 0;
    virtual void betDlg_ReshSelfSts() = 0;
    // The change-face (3001) or change-nickname (3002) dialog: made when missing, given the props
    // id, the wallet hidden, the dialog shown restored.
    virtual void open_InfoPropsDlg(int32_t propsId) = 0;
    // The level up to which a level-up props may be used (parameter table, per game kind).
    virtual int32_t get_LevUpLimit(int32_t chstype) const = 0;

    // ---- requests
    virtual void send_StsLck(int32_t mark, int32_t propsId) = 0;
    virtual void send_StsUsInf(int32_t mark, int32_t propsId, const QString &text) = 0;
};
