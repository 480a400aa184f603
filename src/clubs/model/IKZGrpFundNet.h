#pragma once
#include <cstdint>

// The general transaction handler's requests for pages of the club fund histories.
class IKZGrpFundNet
{
public:
    virtual ~IKZGrpFundNet() = default;
    virtual void dReq_GnGrp_MoreRcMnyRcd(int32_t grpid, int32_t pgidx) = 0;
    virtual void dReq_GnGrp_MoreWnCntRcd(int32_t grpid, int32_t pgidx) = 0;
    virtual void dReq_GnGrp_MoreBetRsRcd(int32_t grpid, int32_t pgidx) = 0;
    virtual void dReq_GnGrp_MoreCumstRcd(int32_t grpid, int32_t pgidx) = 0;
    virtual void dReq_GnGrp_MoreDpMnyRcd(int32_t grpid, int32_t pgidx) = 0;
};
