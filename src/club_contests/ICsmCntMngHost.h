#pragma once
#include <QString>
#include <cstdint>
#include <vector>

class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;

// What the organiser console asks of the contest zone and the hall. Records stay the zone's: the
// console looks them up by id each time and never keeps them across a modal dialog.
class ICsmCntMngHost
{
public:
    virtual ~ICsmCntMngHost() = default;
    // The summaries of the club contests the logged-in user owns, in list order.
    virtual std::vector<const TKZQXContestInfo *> own_Contests() const = 0;
    virtual const TKZQXContestInfo *get_CntBase(const QString &id) const = 0;
    virtual TKZQXCsmCntClrInfo *get_CntRecord(const QString &id) const = 0;
    virtual QString self_Id() const = 0;
    // The logged-in user organises the contest (by id, or by nickname when the id is missing).
    virtual bool is_SelfOwn(const TKZQXContestInfo &sum) const = 0;
    // The user is in the hall's list of online users.
    virtual bool is_UserOnline(const QString &usid) const = 0;
    // The hall's state of an online user (3: playing a game); -1 when he is not online.
    virtual int32_t user_Act(const QString &usid) const = 0;
};
