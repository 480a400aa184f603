#pragma once
#include "CQXBetToolsDef.h"

#include <QString>
#include <cstdint>

// What the wallet asks of the main window, the hall and the general transaction handler (the
// wallet desk answers).
class IWalletBoxHost
{
public:
    virtual ~IWalletBoxHost() = default;

    // A user of the hall's list of all users; isMng: a platform or official-contest manager.
    virtual bool hall_FindUser(const QString &userId, bool &isMng) const = 0;
    // A club of the list of all clubs.
    virtual bool club_Find(int32_t grpId, QString &name) const = 0;
    virtual void hall_SetWalletBtnEnabled(bool enabled) = 0;
    virtual void open_BuyGoldPage() = 0;
    virtual void open_ShopPage() = 0;

    // ---- requests
    virtual void send_MnyToUser(const QString &ownId, const QString &receiver, bool receiverIsId, const QString &amount,
                                int32_t mnyKind) = 0;
    virtual void send_MnyToGroup(int32_t mnyKind, const QString &amount, int32_t mark, int32_t grpId,
                                 const QString &note) = 0;
    virtual void send_BuyStsWGold(int32_t mark, const TQXPropsCtList &pairs) = 0;
    virtual void send_RcyStsWCop(int32_t mark, const TQXPropsCtList &pairs) = 0;
    virtual void send_ChgStsWDmd(int32_t mark, const TQXPropsCtList &pairs) = 0;
};
