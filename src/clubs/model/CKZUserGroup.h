#pragma once
#include "CKZGpFundMnger.h"
#include "CKZGrpTree.h"
#include "CKZHanvoLogicDef.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZQXCntGroupPtPInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>

class IKZGrpHallLookup;
class IKZGrpFundNet;
class IKZGrpTreeView;

// Member types; the same codes as the user's club role.
constexpr int32_t GUSTP_NORMAL = 4;
constexpr int32_t GUSTP_BHMNG = 5;
constexpr int32_t GUSTP_DPMNG = 6;
constexpr int32_t GUSTP_CRT = 7;

// The default unit of every club.
constexpr int32_t GUNIT_DEFAULT = 0;

// Pictures of the club tree's image list.
constexpr int32_t GTRV_IMG_UNITCLOSED = 0;
constexpr int32_t GTRV_IMG_UNITOPEN = 1;

// One unit (team of one game kind) of the club.
class KZUsGrp_GUnit
{
public:
    int32_t gunit_id = 0;
    QString gunit_name;
    int32_t gunit_chstype = 0;
    int32_t gunit_level = 0;
    QString gunit_mngusid;
    TKZQXCntGroupPtPInfo gunit_cnt_scr;
    std::map<QString, std::unique_ptr<TKZQXCntGroupPtPInfo>> gunit_cnt_jsmap;

    KZUsGrp_GUnit() = default;
    KZUsGrp_GUnit(const KZUsGrp_GUnit &other);
    KZUsGrp_GUnit &operator=(const KZUsGrp_GUnit &) = delete;

    QString get_BchLevelString() const { return get_QXGPBchLevelString(gunit_level); }
    static QString get_QXGPBchLevelString(int32_t level);
    QString get_ChsTypeString() const { return get_ChessTypeCaption(gunit_chstype, false); }
    int32_t get_BchCheImgIdx() const;

    void Add_OneJsCntPtInfo(const TKZQXCntGroupPtPInfo *reg);
    TKZQXCntGroupPtPInfo *get_JSCntPtpInfo(const QString &key) const;
    bool Is_InQxGrpJS() const { return !gunit_cnt_jsmap.empty(); }
    QList<TKZQXCntGroupPtPInfo *> get_AllPntJSCntLst() const;
    void clr_CntJsLst() { gunit_cnt_jsmap.clear(); }
    void upd_OneJsUsVtpInfo(const QString &key, const QStringList *ids);
    void GrpScrCt_AppOk(const QStringList *ids);
    void GrpScrCt_Cancel();
    QString get_JSCntStsShowStr(const QString &key) const;
    QString get_ScrCntStsShowStr() const;
    // The score range of a unit level 1..4 from the parameter table; -1 and -1 otherwise.
    static void get_GpLevUsScoreRng(int32_t chstype, int32_t level, int32_t &upper, int32_t &lower);
    QString get_GpLevScRngShowStr() const;
};

// One member of the club.
class KZUsGrp_GUser
{
public:
    QString guser_id;
    QString guser_name;
    int32_t guser_gunit = GUNIT_DEFAULT;
    bool guser_iscnt = false;
    int32_t guser_sex = 0;
    int32_t guser_type = GUSTP_NORMAL;
    bool guser_scoreIni = false;
    int32_t guser_scoreGO = 0;
    int32_t guser_scoreCC = 0;
    int32_t guser_scoreIC = 0;
    bool guser_acgrpct = true;

    bool usType_IsNmUser() const { return guser_type == GUSTP_NORMAL; }
    bool usType_IsBhMng() const { return guser_type == GUSTP_BHMNG; }
    bool usType_IsDpMng() const { return guser_type == GUSTP_DPMNG; }
    bool usType_IsCrt() const { return guser_type == GUSTP_CRT; }
    void usSet_BhMng(bool flag) { guser_type = flag ? GUSTP_BHMNG : GUSTP_NORMAL; }
    void usSet_DpMng(bool flag) { guser_type = flag ? GUSTP_DPMNG : GUSTP_NORMAL; }
    void upd_GpUsInfo(const KZUsGrp_GUser *other)
    {
        if (other && other != this)
            *this = *other;
    }
    // Picture of the member in the club tree's image list; -1 for an unknown type.
    int32_t get_UsImgIdx() const;
    // The member's contest score of a game kind (Go, Chinese chess, international chess).
    bool get_ScoreByChess(int32_t chstype, int32_t &score) const;
};

// What the club frame draws for one row of the tree.
struct TKZGrpRowDraw
{
    bool is_user = false;
    int32_t imgidx = -1;
    QString text;
    int32_t chsimgidx = -1; // game kind picture after the text of a unit other than the default
    TKZColor border = CLR_DEFAULT;
};

// The user's own club: its units and members, who is online, its diagrams and fund histories,
// kept in step with the rows of the club tree.
class TKZUserGroup
{
public:
    int32_t FButtonSize = 3;
    TKZColor Color_TvUs = CLR_DEFAULT;
    bool Trv_Repnt = true;
    int32_t group_id = 0;
    QString group_name;
    int32_t group_level = 1;
    QString group_mnycount;
    QString group_mnyopeusid;
    std::map<int32_t, std::unique_ptr<KZUsGrp_GUnit>> GUnit_Map;
    std::map<QString, std::unique_ptr<KZUsGrp_GUser>> GUser_Map;
    std::map<int32_t, TKZGrpTreeNode *> GUnitTreeNode_Map;
    std::map<QString, TKZGrpTreeNode *> GUserTreeNode_Map;
    TKZGrpTree Trv_Nodes;
    IKZGrpTreeView *Ctrl_TrVw = nullptr;
    int32_t UsCount_All = 0;
    int32_t UsCount_Cnt = 0;
    TKZmcDgmListMng List_ShowDgm;
    std::unique_ptr<TKZGpFundMnger> GpFnd_Mnger;
    bool is_RcGpInfo = false;

    explicit TKZUserGroup(IKZGrpHallLookup *hall = nullptr, IKZGrpFundNet *fundnet = nullptr);
    ~TKZUserGroup();
    TKZUserGroup(const TKZUserGroup &) = delete;
    TKZUserGroup &operator=(const TKZUserGroup &) = delete;

    void do_IniLoginInfo();
    void ini_AllInfo() { GpFnd_Mnger->ini_allInfo(); }
    // The frame's tree view is going away: no more repaints reach it.
    void unbind_TreeView(const IKZGrpTreeView *view);

    void IniKZGroup(IKZGrpTreeView *trvw, QString &caption, const QList<KZUsGrp_GUser *> *users,
                    const QList<KZUsGrp_GUnit *> *units, int32_t level, const QString &name, int32_t grpid);
    bool AddOneUnit(const KZUsGrp_GUnit *unit);
    bool DelOneUnit(int32_t unitid);
    bool RenameUnitNm(int32_t unitid, const QString &name);
    bool AddOneUser(const KZUsGrp_GUser *user);
    bool DelOneUser(const QString &usid);
    bool DelUsList(const QStringList *ids);
    bool MoveUserToUnit(const QString &usid, int32_t unitid);
    void InCome_GrpUser(const QString &usid);
    void OutLeave_GrpUser(const QString &usid);
    void bhAdmin_set(int32_t unitid, const QString &usid);
    void usTypeSet_DpMng(const QStringList *ids, bool flag);

    KZUsGrp_GUnit *getUnitRcd(int32_t unitid) const;
    KZUsGrp_GUnit *getUnitRcdByName(const QString &name) const;
    KZUsGrp_GUser *getUserRcd(const QString &usid) const;
    KZUsGrp_GUser *getUserRcdByUsNick(const QString &nick) const;
    bool getUserNickByID(const QString &usid, QString &nick) const;
    QStringList getUserNickByID_List(const QStringList *ids) const;
    QString get_GrpShowCap() const;
    int32_t get_BnchCount_ExtDft() const
    {
        return int32_t(GUnit_Map.size()) - (GUnit_Map.count(GUNIT_DEFAULT) ? 1 : 0);
    }
    void get_AllBnchInfoList(std::map<int32_t, KZUsGrp_GUnit *> &units) const;
    void get_AllUserInfoList(std::map<QString, KZUsGrp_GUser *> &plain, std::map<QString, KZUsGrp_GUser *> &dpmngs,
                             std::map<QString, KZUsGrp_GUser *> &dftunit,
                             std::map<QString, KZUsGrp_GUser *> &bhmngs) const;
    QList<KZUsGrp_GUser *> get_AllBnchUser(int32_t unitid) const;
    QList<KZUsGrp_GUnit *> get_GroupAllBranch() const;
    QList<KZUsGrp_GUser *> get_GroupAllMnger() const;
    QList<KZUsGrp_GUser *> get_GroupAllUser(bool withself) const;
    QList<KZUsGrp_GUser *> get_GroupAllUser_InPt() const;
    QList<KZUsGrp_GUnit *> get_GrpAllBch_ChsCt(int32_t chstype, int32_t level) const;
    TKZQXCntGroupPtPInfo *get_BchGrpJSPtpInfo(const QString &key, KZUsGrp_GUnit *&unit) const;

    // The club fund total as a 64-bit value; false (and 0) when the text does not read.
    bool get_GrpMnyCountVal(int64_t &value) const { return TKZGpFundMnger::get_MnyVal(group_mnycount, value); }

    // What a row shows; false when rows may not be drawn now or the node shows nothing.
    bool get_RowDrawInfo(const TKZGrpTreeNode *node, TKZGrpRowDraw &info) const;

private:
    IKZGrpHallLookup *hall_ = nullptr;

    bool isOnline(const QString &usid) const;
    bool isSelf(const KZUsGrp_GUser *user) const;
    KZUsGrp_GUser *selfRecord() const;
    // Inserts the member's node under its unit (first when online); false without a unit node.
    bool placeUserNode(KZUsGrp_GUser *user);
    void dropUserNode(const QString &usid);
    void pinSelf(int32_t unitid);
    template <class Step> bool editTree(Step step);
    void repaint();
};

class TKZQXUsGroupUtils
{
public:
    static bool user_CanInBranchToCnt(const KZUsGrp_GUser *user, const KZUsGrp_GUnit *unit);
};
