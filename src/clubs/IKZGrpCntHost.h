#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TKZQXContestInfo;

// What the club contest dialog needs from the main window: the club contest requests and the
// contest zone's state.
class IKZGrpCntHost
{
public:
    virtual ~IKZGrpCntHost() = default;
    virtual void dSnd_GrpCnt_AppScrCt(int32_t grpid, int32_t bchid, const QStringList &ids) = 0;
    virtual void dSnd_GrpCnt_CnlScrCt(int32_t grpid, int32_t bchid) = 0;
    virtual void dSnd_GrpCnt_AppJSPtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid) = 0;
    virtual void dSnd_GrpCnt_AppUsVtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                                      const QStringList &ids) = 0;
    virtual void dSnd_GrpCnt_HisInfo(int32_t grpid) = 0;
    virtual void dSnd_GrpCnt_JSCtInfo(int32_t grpid) = 0;
    // Whether the club-team score contest takes registrations now.
    virtual bool can_RgsScrCnt() const = 0;
    // Every level contest of the group knockout series the zone holds.
    virtual std::vector<const TKZQXContestInfo *> grp_JSContests() const = 0;
    // A club's name from the club list; empty when the list does not hold it.
    virtual QString grp_Name(int32_t grpid) const = 0;
    // A club's logo number (from 1) from the club list; 0 or less when it has none or is not listed.
    virtual int32_t grp_LogoNo(int32_t grpid) const = 0;
    // The text of a server answer code; empty when there is none to show.
    virtual QString err_Text(int32_t code) const = 0;
};
