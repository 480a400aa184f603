#pragma once

#include "CKZCCLogicDef.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>

class TKZCChsGameRuleInfo;

// The post-game review of a play room as the handler drives it from the server's notices. The
// receive path never sends: what the local user does goes out from the room's own buttons.
class ICChsReviewRoom
{
public:
    virtual ~ICChsReviewRoom() = default;

    virtual void fp_RecCanDs() = 0;
    virtual void fp_Begin() = 0;
    virtual void fp_End(bool notify) = 0;
    virtual void fp_BgStudy() = 0;
    virtual void fp_EdStudy() = 0;
    virtual void fp_goStart() = 0;
    virtual void fp_goPres5() = 0;
    virtual void fp_goPres() = 0;
    virtual void fp_goNext() = 0;
    virtual void fp_goNext5() = 0;
    virtual void fp_goEnd() = 0;
    virtual void fp_RecMoveStone(const QPoint &src, const QPoint &dst) = 0;
    virtual void fp_RecAddMark(const QPoint &pt, const QString &text) = 0;
    virtual void fp_RecClrMark() = 0;
    virtual void fp_SelChgUser(const QString &usid) = 0;
    virtual void fp_OwnRecDsPower() = 0;

    // A watcher enters while the review runs (the user list is filled before).
    virtual void ini_RmInfo_FPSingle(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves, const QString &rdnick,
                                     const QString &bknick, int32_t rdlev, int32_t bklev, const QString &ovrst,
                                     const QString &ownerid, const QString &chgusid, int32_t stdx) = 0;
    virtual void ini_RmInfo_FUStudy(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves, const QString &rdnick,
                                    const QString &bknick, int32_t rdlev, int32_t bklev, const QString &ovrst,
                                    const QString &ownerid, const QString &chgusid, int32_t stdx,
                                    const KZCCMovPsList &stdyrec, const QList<KZCC_MARK> &mkrec) = 0;
};
