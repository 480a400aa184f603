/*
 * Serves the club model through two interfaces in one object: const user lookups that answer at
 * once, and requests for more record pages, which return nothing and name a club id and a page
 * index. The desk is only referenced and must outlive it.
 */
#pragma once
#include "IKZGrpFundNet.h"
#include "IKZGrpHallLookup.h"

class TQXMClubDesk;

// The club model's questions to the hall and its requests for fund history pages.
class TKZShellGrpLinks : public IKZGrpHallLookup, public IKZGrpFundNet
{
public:
    explicit TKZShellGrpLinks(TQXMClubDesk &d) : m_Desk(d) { }
    bool get_UserInfo_InAll(const QString &usid) const override;
    bool get_UserInfo_InPS(const QString &usid) const override;
    void dReq_GnGrp_MoreRcMnyRcd(int32_t grpid, int32_t pgidx) override;
    void dReq_GnGrp_MoreWnCntRcd(int32_t grpid, int32_t pgidx) override;
    void dReq_GnGrp_MoreBetRsRcd(int32_t grpid, int32_t pgidx) override;
    void dReq_GnGrp_MoreCumstRcd(int32_t grpid, int32_t pgidx) override;
    void dReq_GnGrp_MoreDpMnyRcd(int32_t grpid, int32_t pgidx) override;

private:
    TQXMClubDesk &m_Desk;
};
