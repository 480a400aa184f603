#pragma once
#include <QString>
#include <cstdint>

class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;
class IQXCsmRgsLmtDlgs;

// Values of the platform parameter table that the contest model reads.
class IQXCntRules
{
public:
    virtual ~IQXCntRules() = default;
    // Registration fee of a personal score level 1..14 of a game kind; false when the table has none.
    virtual bool cntfee_psscr(int32_t chstype, int32_t levidx, int64_t &fee) const = 0;
    // Fee of a team score level 1..4: Chinese chess, chess, or the Go table for every other kind.
    virtual bool cntfee_grpscr(int32_t chstype, int32_t levidx, int64_t &fee) const = 0;
    virtual int32_t csmus_gdb_min() const = 0;
};

// What the contest model asks of the contest zone and the main window above it.
class IQXCntZone
{
public:
    virtual ~IQXCntZone() = default;
    // Platform contest of the id, else the club contest's base record; null when unknown.
    virtual const TKZQXContestInfo *get_ContestInfo(const QString &cntid) const = 0;
    virtual const TKZQXContestInfo *get_CsmCntBaseInfo(const QString &cntid) const = 0;
    virtual const TKZQXCsmCntClrInfo *get_CsmCntClrInfo(const QString &cntid) const = 0;
    // The skinned query box, shown modally in the centre; its modal result (1 for OK).
    virtual int32_t show_SysInfoQuery(const QString &title, const QString &text, const QString &okCaption,
                                      int32_t seconds, bool autoRefuse) = 0;
    virtual void doPageUrl_BuyGold() = 0;
    // HTML invitation to a running PSPLG contest.
    virtual QString get_CsmCntPlgInfo(const QString &cntid, const QString &name) const = 0;
    // A game of the contest in a playing room (or a ready or playing one); the room ids as text.
    virtual bool Is_CntExistInGmingRm(const QString &cntid, QString &rmidstr) const
    {
        Q_UNUSED(cntid);
        rmidstr.clear();
        return false;
    }
    virtual bool Is_CntExistInRdyOrGmingRm(const QString &cntid, QString &rmidstr) const
    {
        return Is_CntExistInGmingRm(cntid, rmidstr);
    }
    // The main window may open another room tab.
    virtual bool can_OpenNewRoom() const = 0;
    // The logged-in user plays a game of the contest.
    virtual bool get_SelfInCtGaming(const QString &cntid) const
    {
        Q_UNUSED(cntid);
        return false;
    }
};

// The contest model's services, set by the zone at start-up; null until then.
struct TKZQXCntEnv
{
    IQXCntRules *CNTRULE_DIC = nullptr;
    IQXCntZone *ZONE = nullptr;
    IQXCsmRgsLmtDlgs *RGSLMT_DLGS = nullptr; // the club contest dialogs' registration-limit dialogs
};

TKZQXCntEnv &qxCntEnv();
