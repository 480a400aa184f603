#pragma once
#include "CKZQXContestInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// The store of the contest model: every contest, club contest, club contest state, team match
// and contest game, each kept once under its id. Adding stores a copy (or updates the stored
// object of the same id) and returns the stored object; lists hold the stored objects.
class TKZQXCntListMng
{
public:
    template <class T> using TOwnMap = std::map<QString, std::unique_ptr<T>>;

    TOwnMap<TKZQXContestInfo> Cont_ListMap;
    TOwnMap<TKZQXCntGroupPtInfo> GrpPt_ListMap;
    TOwnMap<TKZQXContestInfo> CsmCont_ListMap;
    TOwnMap<TKZQXCsmCntClrInfo> CsmClr_ListMap;
    TOwnMap<TKZQXGameInfo> Game_ListMap;

    TKZQXCntListMng() = default;
    TKZQXCntListMng(const TKZQXCntListMng &) = delete;
    TKZQXCntListMng &operator=(const TKZQXCntListMng &) = delete;
    ~TKZQXCntListMng();

    // ---- adding ----
    TKZQXContestInfo *add_OneContestInfo(const TKZQXContestInfo *cnt);
    TKZQXContestInfo *add_CsmContestInfo(const TKZQXContestInfo *cnt);
    TKZQXCsmCntClrInfo *add_OneCsmCntClrInfo(const TKZQXCsmCntClrInfo *clr);
    TKZQXGameInfo *add_OneGmInfo(const TKZQXGameInfo *gm);
    // The stored match takes the given one's fields and starts with an empty game list.
    TKZQXCntGroupPtInfo *add_OneGrpPtpInfo(const TKZQXCntGroupPtInfo *grp);
    void add_CsmContestInfoList(const std::vector<const TKZQXContestInfo *> &list);
    void add_ListGminfo(const std::vector<const TKZQXGameInfo *> &list);
    void add_ListGminfo(const TKZQXContestInfo *cnt, const std::vector<const TKZQXGameInfo *> &list);

    // ---- looking up ----
    TKZQXContestInfo *get_ContestInfo(const QString &id) const;
    TKZQXContestInfo *get_CsmContestInfo(const QString &id) const;
    TKZQXCsmCntClrInfo *get_CsmCntClrInfo(const QString &id) const;
    TKZQXGameInfo *get_GameInfo(const QString &gmid) const;
    TKZQXCntGroupPtInfo *get_GrpPtpInfo(const QString &id) const;
    TKZQXContestInfo *get_CsmCtBsInfo_ByName(const QString &name) const;

    // ---- removing ----
    bool del_OneContestInfo(const QString &id);
    bool del_OneCsmContBaseInfo(const QString &id);
    bool del_OneCsmContClrInfo(const QString &id);
    bool del_OneGmInfo(const QString &gmid);

    // ---- lists ----
    std::vector<TKZQXContestInfo *> get_AllCntInfo() const;
    std::vector<TKZQXContestInfo *> get_AllJSInfo() const;
    std::vector<TKZQXContestInfo *> get_AllJSInfo_ByTp(int32_t type) const;
    std::vector<TKZQXContestInfo *> get_AllJSSubInfo(const QString &rootid, bool all) const;
    std::vector<TKZQXContestInfo *> get_AllCsmCntBSCInfo() const;
    std::vector<TKZQXContestInfo *> get_AllCsmCntBSCInfo_SelfOwn() const;
    std::vector<TKZQXCsmCntClrInfo *> get_AllCsmClrInfo_BTp(int32_t kind) const;
    std::vector<TKZQXContestInfo *> get_AllSelfActvCnt_Plg() const;
    std::vector<TKZQXContestInfo *> get_AllSelfActvCnt_Plg_Rgs() const;
    std::vector<TKZQXGameInfo *> get_CntGameList(const QString &id) const;

    // ---- counts and tests ----
    int32_t get_AllSelfOwnCsmCnt_Cnt(bool notOverOnly) const;
    bool get_SelfInCtGaming(const QString &id) const;
    bool Is_CntExistInGmingRm(const QString &id) const;
    bool Is_CntExistInGmingRm(const QString &id, QString &rmids) const;
    bool Is_CntExistInRdyOrGmingRm(const QString &id) const;
    bool Is_CntExistInRdyOrGmingRm(const QString &id, QString &rmids) const;

    // ---- grouping into the caller's lists (filled, not emptied) ----
    void get_ScrCntGameList(const QString &id, std::vector<TKZQXGameInfo *> *list1, std::vector<TKZQXGameInfo *> *list2,
                            std::vector<TKZQXGameInfo *> *list3) const;
    void get_GrpScrCntGpList(const QString &id, std::vector<TKZQXCntGroupPtInfo *> *list1,
                             std::vector<TKZQXCntGroupPtInfo *> *list2) const;

    // A club contest record organised by the logged-in user (by id or by nickname).
    static bool is_SelfOwnCsmCnt(const TKZQXContestInfo *cnt);

private:
    bool is_KnownCnt(const QString &id) const;
    bool roomsOfGames(const QString &id, bool withReady, QString *rmids) const;
    void drop_Game(const QString &gmid);
};
