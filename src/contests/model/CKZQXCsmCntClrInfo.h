#pragma once
#include "CKZQXCntUsVsTableInfo.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The state of a club-organised contest as the store keeps it: identity, stage and the pairings
// of the current and past rounds. It owns its pairings.
class TKZQXCsmCntClrInfo
{
public:
    QString qxcsmct_seqid;
    QString qxcsmct_owuserid;
    QString qxcsmct_owusernick;
    QString qxcsmct_name;
    int32_t qxcsmct_cttype = 11;
    int32_t qxcsmct_chstype = 0;
    int32_t qxcsmct_stdoffopk = 0;
    int32_t qxcsmct_nowstage = 0;
    int32_t qxcsmct_nowround = 0;
    bool qxcsmct_stgisactive = false;
    std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> qxcsmct_nowvtlist;
    std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> qxcsmct_hisvtlist;

    TKZQXCsmCntClrInfo() = default;
    explicit TKZQXCsmCntClrInfo(const TKZQXCsmCntClrInfo *csmctif) { update_CsmCtInfo(csmctif); }
    TKZQXCsmCntClrInfo(const TKZQXCsmCntClrInfo &csmctif) : TKZQXCsmCntClrInfo(&csmctif) { }
    TKZQXCsmCntClrInfo &operator=(const TKZQXCsmCntClrInfo &) = delete;

    // The whole state replaced by a copy of the source; no source: nothing.
    void update_CsmCtInfo(const TKZQXCsmCntClrInfo *csmctif);
    // The current pairing of the game finishes with the winner and the score text.
    void upd_OneVtbInfo(const QString &gmid, int32_t winner, const QString &winscr);
    TKZQXCntUsVsTableInfo *get_OneVtbInfo_NowVtb(const QString &gmseqid) const;
};

// One registrant of a club contest.
class TKZQXCsmCntUserInfo
{
public:
    QString csmctuser_id;
    QString csmctuser_nick;
    QString csmctuser_appwhich;
    int32_t csmctuser_ctyid = 0;
    int32_t csmctuser_grpid = 0;
    int32_t csmctuser_wincunt = 0;
    int32_t csmctuser_losscunt = 0;
    int32_t csmctuser_sdofcunt = 0;
    int32_t csmctuser_dsntcunt = 0;
    int32_t csmctuser_score = 0;
    int32_t csmctuser_seqnum = 0;
    int32_t csmctuser_pgnowst = 0;
    int32_t csmctuser_pghisst = 0;
    int32_t csmctuser_status = 1;

    TKZQXCsmCntUserInfo() = default;
    // A copy; a current stage of 0 or less becomes 1.
    explicit TKZQXCsmCntUserInfo(const TKZQXCsmCntUserInfo *csmusif);
    TKZQXCsmCntUserInfo(const TKZQXCsmCntUserInfo &csmusif) : TKZQXCsmCntUserInfo(&csmusif) { }
    TKZQXCsmCntUserInfo &operator=(const TKZQXCsmCntUserInfo &) = default;

    QString get_UserBeInStr() const;
    int32_t get_UserImgIdx() const;
};
