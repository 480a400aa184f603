/*
 * Declares the records that hold decoded contests and the model through which client code writes
 * to and reads from one TKZQXCntListMng. Server data enters through the add_ and upd_ methods as
 * const pointers, and the inline lookups forward straight to that store. Contests, games and team
 * matches belong to the store, while three maps beside it own user and unit lists by contest id.
 * Callers receive raw pointers into this data, which stay usable only while the entry exists, so
 * look an object up again by id after a removal.
 */
#pragma once
#include "CKZQXCntListMng.h"
#include "CKZQXCsmCntClrInfo.h"
#include "IQXCntListViews.h"

#include <QString>
#include <map>
#include <memory>
#include <set>
#include <vector>

// A decoded personal score contest with its games of rounds 1, 2 and 3.
struct TKZQXCntData_PSScrCnt
{
    // Created together with the record, so it can be filled without a null check. It stays
    // non-null until someone moves it out or resets it.
    std::unique_ptr<TKZQXContestInfo> cntinfo = std::make_unique<TKZQXContestInfo>();
    // One list per round, with each game owned by this record. The store builds its own objects
    // from the pointers it is given, so the record may be destroyed once its content has been
    // added.
    std::vector<std::unique_ptr<TKZQXGameInfo>> gmlst_1, gmlst_2, gmlst_3;
};

// A decoded group score contest with its team matches of stages 1 and 2 (each owning its games).
struct TKZQXCntData_GRPScrCnt
{
    std::unique_ptr<TKZQXContestInfo> cntinfo = std::make_unique<TKZQXContestInfo>();
    // The matches live as long as this record. In the store the roles differ: there Game_ListMap
    // owns the games and a team match only points at them.
    std::vector<std::unique_ptr<TKZQXCntGroupPtInfo>> gmlst_1, gmlst_2;
};

// A decoded knockout series root with its level contests.
struct TKZQXCntData_PSJSCnt
{
    std::unique_ptr<TKZQXContestInfo> cntinfo = std::make_unique<TKZQXContestInfo>();
    // The store keeps levels in the same map as their root and ties them together by
    // qxcnt_prntseqid. This nesting therefore exists only in the decoded record.
    std::vector<std::unique_ptr<TKZQXContestInfo>> ctslist;
};
// Has the same two members as TKZQXCntData_PSJSCnt but is a separate type, so the compiler refuses
// one where the other is expected.
struct TKZQXCntData_GrpJSCnt
{
    std::unique_ptr<TKZQXContestInfo> cntinfo = std::make_unique<TKZQXContestInfo>();
    std::vector<std::unique_ptr<TKZQXContestInfo>> ctslist;
};

// The contest model as the client sees it: writes what the server pushes into the store and
// keeps the game lists of the zone and the hall and the zone's club contest lists in step.
class TKZQXCntGmMng
{
public:
    using TGameList = std::vector<const TKZQXGameInfo *>;
    using TUserList = std::vector<std::unique_ptr<TKZQXCsmCntUserInfo>>;
    using TUnitList = std::vector<std::unique_ptr<TKZQXCntUntJSGrpInfo>>;

    // Sole owner of the contests, games and team matches. The inline lookups use it without a null
    // check, so it must stay set for the whole life of the model.
    std::unique_ptr<TKZQXCntListMng> cntlistmng = std::make_unique<TKZQXCntListMng>();
    IQXCntGmListView *LstVw_GmInfoList_All = nullptr;
    IQXCntGmListView *LstVw_GmInfoList_All_Hall = nullptr;
    std::set<QString> LstVwMng_All;      // games with a row in the zone's list
    std::set<QString> LstVwMng_All_Hall; // games with a row in the hall's list
    std::vector<IQXCntCsmListView *> LstVw_CsmCnt_ListAll;
    std::vector<std::set<QString>> LstVwMng_CsmCnt_ListAll;
    // Keyed by contest id and kept outside the store. Removing a contest through cntlistmng does
    // not touch this map or the two below, so their entries have to be erased separately.
    std::map<QString, TUserList> CntUsList_Map;
    std::map<QString, TUserList> CntJsPSRstList_Map;
    // Holds units rather than users, hence the different element type. Erasing a key frees the
    // whole list with it.
    std::map<QString, TUnitList> CntJsGRPRstList_Map;

    // Views may be null; they are not owned.
    TKZQXCntGmMng(IQXCntGmListView *zoneGames, IQXCntGmListView *hallGames,
                  const std::vector<IQXCntCsmListView *> &csmLists);
    // Declaring the copy operations as deleted also leaves the class without implicit moves, so a
    // model keeps its address from construction to destruction.
    TKZQXCntGmMng(const TKZQXCntGmMng &) = delete;
    TKZQXCntGmMng &operator=(const TKZQXCntGmMng &) = delete;
    ~TKZQXCntGmMng();

    // ---- server pushes ----
    void add_NewJSContest(const TKZQXContestInfo *root, const std::vector<const TKZQXContestInfo *> *levels);
    void add_NewJSContest(const TKZQXContestInfo *level);
    void add_NewContestGame(const TKZQXContestInfo *cnt, const TGameList &games);
    void add_ListGrpGminfo(const TKZQXContestInfo *cnt, const std::vector<const TKZQXCntGroupPtInfo *> *stage1,
                           const std::vector<const TKZQXCntGroupPtInfo *> *stage2);
    void add_NewDBScrCnt(const TKZQXContestInfo *cnt, const TKZQXGameInfo *gm);
    void add_ListGminfo(const QString &cntid, const TGameList &games);
    void add_LstGmInfo(const TGameList &games);
    bool add_OneGmInfo(const TKZQXGameInfo *gm);
    TKZQXContestInfo *add_NewCsmCtBaseInfo(const TKZQXContestInfo *cnt, bool resort);
    void add_NewCsmCtBaseInfo_List(const std::vector<const TKZQXContestInfo *> *list);
    TKZQXCsmCntClrInfo *add_OneCsmCntClrInfo(const TKZQXCsmCntClrInfo *clr);
    void upd_OneGmInfo(const QString &gmid, int32_t status, int32_t winner, const QString &winscr);
    void add_CntUsListInfo(const QString &cntid, const std::vector<const TKZQXCsmCntUserInfo *> &list);
    void add_CntJSPSRstListInfo(const QString &cntid, const std::vector<const TKZQXCsmCntUserInfo *> &list);
    void add_CntJSGRPRstListInfo(const QString &cntid, const std::vector<const TKZQXCntUntJSGrpInfo *> &list);

    // ---- removals ----
    bool del_OneContestInfo(const QString &id);
    bool del_OneCsmContBaseInfo(const QString &id);
    bool del_OneGmInfo(const QString &gmid);
    bool del_LstGmInfo(const QString &cntid, const QStringList &gmids);
    // Frees the user list only; the contest and its games stay in the store. An id without a list
    // is ignored, because erasing an absent key does nothing.
    void del_OneCntUsList(const QString &cntid) { CntUsList_Map.erase(cntid); }
    void del_OneCntJSGRPRstList(const QString &cntid) { CntJsGRPRstList_Map.erase(cntid); }

    // ---- lookups and tests ----
    TKZQXContestInfo *get_ContestInfo(const QString &id) const;
    // Searches only the Csm contests. The store keeps those in a separate map from the other
    // contests, so an id known there can still give null here.
    TKZQXContestInfo *get_CsmCntBaseInfo(const QString &id) const { return cntlistmng->get_CsmContestInfo(id); }
    TKZQXCsmCntClrInfo *get_CsmCntClrInfo(const QString &id) const { return cntlistmng->get_CsmCntClrInfo(id); }
    // Returns null for an unknown id. A later push for the same game updates this object in place,
    // so the pointer survives updates but not a removal.
    TKZQXGameInfo *get_GameInfo(const QString &gmid) const { return cntlistmng->get_GameInfo(gmid); }
    // Gives a new vector of borrowed pointers. It is empty when the contest is in neither contest
    // map, even if games carrying its id are stored.
    std::vector<TKZQXGameInfo *> get_CntGameList(const QString &id) const { return cntlistmng->get_CntGameList(id); }
    std::vector<TKZQXContestInfo *> get_AllCntInfo() const { return cntlistmng->get_AllCntInfo(); }
    // Returns series roots of both kinds; the levels below a root come from get_AllJSSubInfo.
    std::vector<TKZQXContestInfo *> get_AllJSInfo() const { return cntlistmng->get_AllJSInfo(); }
    std::vector<TKZQXContestInfo *> get_AllJSInfo_ByTp(int32_t tp) const { return cntlistmng->get_AllJSInfo_ByTp(tp); }
    // With all set to false, only levels whose qxcnt_Isactive is set are returned. The root itself
    // is not part of the result unless it names itself as parent.
    std::vector<TKZQXContestInfo *> get_AllJSSubInfo(const QString &rootid, bool all) const
    {
        return cntlistmng->get_AllJSSubInfo(rootid, all);
    }
    std::vector<TKZQXContestInfo *> get_AllCsmCntBSCInfo() const { return cntlistmng->get_AllCsmCntBSCInfo(); }
    std::vector<TKZQXContestInfo *> get_AllCsmCntBSCInfo_SelfOwn() const
    {
        return cntlistmng->get_AllCsmCntBSCInfo_SelfOwn();
    }
    std::vector<TKZQXCsmCntClrInfo *> get_AllCsmClrInfo_BTp(int32_t kind) const
    {
        return cntlistmng->get_AllCsmClrInfo_BTp(kind);
    }
    std::vector<TKZQXContestInfo *> get_AllSelfActvCnt_Plg() const { return cntlistmng->get_AllSelfActvCnt_Plg(); }
    std::vector<TKZQXContestInfo *> get_AllSelfActvCnt_Plg_Rgs() const
    {
        return cntlistmng->get_AllSelfActvCnt_Plg_Rgs();
    }
    // With notOverOnly set, contests in stage CNTSTG_OVER are not counted. For three own contests
    // of which one is over, the result is 2 with true and 3 with false.
    int32_t get_AllSelfOwnCsmCnt_Cnt(bool notOverOnly) const
    {
        return cntlistmng->get_AllSelfOwnCsmCnt_Cnt(notOverOnly);
    }
    // Looks for an undecided game of the current user; the game's status plays no part in the
    // answer.
    bool get_SelfInCtGaming(const QString &id) const { return cntlistmng->get_SelfInCtGaming(id); }
    bool Is_CntExistInGmingRm(const QString &id) const { return cntlistmng->Is_CntExistInGmingRm(id); }
    // Replaces the content of rmids with the room numbers of the games being played. It is emptied
    // first, so after a false result it holds no rooms from an earlier call.
    bool Is_CntExistInGmingRm(const QString &id, QString &rmids) const
    {
        return cntlistmng->Is_CntExistInGmingRm(id, rmids);
    }
    // Also accepts games in status QXGMST_WAIT, so it is true whenever Is_CntExistInGmingRm is
    // true for the same id and data.
    bool Is_CntExistInRdyOrGmingRm(const QString &id) const { return cntlistmng->Is_CntExistInRdyOrGmingRm(id); }
    bool Is_CntExistInRdyOrGmingRm(const QString &id, QString &rmids) const
    {
        return cntlistmng->Is_CntExistInRdyOrGmingRm(id, rmids);
    }
    // Compares the whole name, case included, and looks only at Csm contests. Two names that
    // differ in one letter's case therefore count as different.
    bool is_EqNameCsmCt(const QString &name) const { return cntlistmng->get_CsmCtBsInfo_ByName(name) != nullptr; }
    const TUserList *get_CntUsListInfo(const QString &id) const;
    const TUserList *get_CntJSPSRstListInfo(const QString &id) const;
    const TUnitList *get_CntJSGRPRstListInfo(const QString &id) const;
    void get_CntInfoGmLst_PsScr(const TKZQXContestInfo *cnt, std::vector<TKZQXGameInfo *> *r1,
                                std::vector<TKZQXGameInfo *> *r2, std::vector<TKZQXGameInfo *> *r3) const;
    TKZQXContestInfo *get_CntInfoAndGmLst_PsScrCnt(const QString &id, std::vector<TKZQXGameInfo *> *r1,
                                                   std::vector<TKZQXGameInfo *> *r2,
                                                   std::vector<TKZQXGameInfo *> *r3) const;
    void get_CntInfoGmLst_GrpScr(const TKZQXContestInfo *cnt, std::vector<TKZQXCntGroupPtInfo *> *s1,
                                 std::vector<TKZQXCntGroupPtInfo *> *s2) const;
    // This getter and the two below differ only in the constant they hand to selfCanApp.
    TKZQXContestInfo *get_SelfCanAppJsInfo_GO() const { return selfCanApp(CHSTP_GO); }
    TKZQXContestInfo *get_SelfCanAppJsInfo_CC() const { return selfCanApp(CHSTP_CCHS); }
    TKZQXContestInfo *get_SelfCanAppJsInfo_IC() const { return selfCanApp(CHSTP_ICHS); }
    void get_SelfCanAppJsInfo(TKZQXContestInfo *&go, TKZQXContestInfo *&cc, TKZQXContestInfo *&ic) const;

    // ---- detail reports of the participant view ----
    QStringList get_CntInfoStrLst(const QString &cntid) const;
    QStringList get_CntInfoStrLst_PSSCR(const TKZQXContestInfo *cnt) const;
    QStringList get_CntInfoStrLst_PSJS(TKZQXContestInfo *cnt) const;
    QStringList get_CntInfoStrLst_GRPSCR(const TKZQXContestInfo *cnt) const;
    // Besides returning the report, this overload gives the caller the team matches of both
    // stages. Both pointers must be non-null, otherwise the result is empty and nothing is filled.
    QStringList get_CntInfoStrLst_GRPSCR(const QString &cntid, std::vector<TKZQXCntGroupPtInfo *> *s1,
                                         std::vector<TKZQXCntGroupPtInfo *> *s2) const;
    QStringList get_CntInfoStrLst_GRPJS(TKZQXContestInfo *cnt) const;
    static QString get_CntGmShowInfo_ToMemo(const TKZQXGameInfo *gm);

private:
    // Relies on its callers, the two knockout report methods, to have checked cnt for null and for
    // the matching type; group selects the team or the single player wording.
    QStringList knockoutReport(TKZQXContestInfo *cnt, bool group) const;
    TKZQXContestInfo *selfCanApp(int32_t chstype) const;
    TKZQXContestInfo *firstOpenLevel(const TKZQXContestInfo *root, int32_t level) const;
    void beginGames();
    void endGames();
    void set_GmRows(TKZQXGameInfo *gm);
    void del_GmRows(const QString &gmid);
    void set_CsmRows(TKZQXContestInfo *cnt, bool resort);
    TKZQXGameInfo *storeGame(const TKZQXGameInfo *gm);
};
