#pragma once
#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// Championship level codes: score contests and unit contests of levels 1 to 4.
constexpr int32_t CHMPLEV_SCR_1 = 31;
constexpr int32_t CHMPLEV_LS_1 = 41;

// One championship line of a club.
struct KZUsGrp_ChmpObj
{
    int32_t chstype = 0;
    int32_t cntlev = 0;
    int32_t chmpcts = 0;
};

// One club of the list of all clubs.
class KZUsGrp_GrpInfo
{
public:
    int32_t qxgrp_id = 0;
    QString qxgrp_name;
    int32_t qxgrp_imgidx = -1;
    QString qxgrp_crtusid;
    QString qxgrp_crtusname;
    QString qxgrp_crtdate;
    int32_t qxgrp_usercount = 0;
    int32_t qxgrp_govtcount = 0;
    int32_t qxgrp_ccvtcount = 0;
    int32_t qxgrp_icvtcount = 0;
    QString qxgrp_note;
    // Championships per game kind (Go, Chinese chess, international chess), score contests
    // and unit contests of levels 1 to 4.
    int32_t qxgrp_govct_scr_1 = 0, qxgrp_govct_scr_2 = 0, qxgrp_govct_scr_3 = 0, qxgrp_govct_scr_4 = 0;
    int32_t qxgrp_govct_ls_1 = 0, qxgrp_govct_ls_2 = 0, qxgrp_govct_ls_3 = 0, qxgrp_govct_ls_4 = 0;
    int32_t qxgrp_ccvct_scr_1 = 0, qxgrp_ccvct_scr_2 = 0, qxgrp_ccvct_scr_3 = 0, qxgrp_ccvct_scr_4 = 0;
    int32_t qxgrp_ccvct_ls_1 = 0, qxgrp_ccvct_ls_2 = 0, qxgrp_ccvct_ls_3 = 0, qxgrp_ccvct_ls_4 = 0;
    int32_t qxgrp_icvct_scr_1 = 0, qxgrp_icvct_scr_2 = 0, qxgrp_icvct_scr_3 = 0, qxgrp_icvct_scr_4 = 0;
    int32_t qxgrp_icvct_ls_1 = 0, qxgrp_icvct_ls_2 = 0, qxgrp_icvct_ls_3 = 0, qxgrp_icvct_ls_4 = 0;
    QString qxgrp_Honor_Ct_GO;
    QString qxgrp_Honor_Ct_CC;
    QString qxgrp_Honor_Ct_IC;
    QString qxgrp_Honor_Ct;
    std::vector<std::unique_ptr<KZUsGrp_ChmpObj>> qxgrp_chmplist;

    KZUsGrp_GrpInfo() = default;
    KZUsGrp_GrpInfo(const KZUsGrp_GrpInfo &other);
    KZUsGrp_GrpInfo &operator=(const KZUsGrp_GrpInfo &) = delete;

    void update_GrpInfo(const KZUsGrp_GrpInfo *other);
    // Index of the logo in the icon list (club logos from 400 on), given the number of logos
    // loaded; -1 without a logo.
    int32_t get_LogoImgIdx(int32_t logocount) const;
    void del_AllChmpObj() { qxgrp_chmplist.clear(); }
    void add_ChmpObj(const KZUsGrp_ChmpObj &chmp) { qxgrp_chmplist.push_back(std::make_unique<KZUsGrp_ChmpObj>(chmp)); }
    // Adds the championships to the counters.
    void set_ChmpCts();
    // Honour points per game kind and in total, from the counters.
    void set_Honor();

private:
    void clr_ChmpCts();
    int32_t *chmpCounter(int32_t chstype, int32_t cntlev);
};

// The list of all clubs of the platform, by club id.
class TKZQXGroupListMng
{
public:
    std::map<int32_t, std::unique_ptr<KZUsGrp_GrpInfo>> Group_ListMap;

    // 0 for null, 2 when a listed club was updated, 1 when a copy was filed.
    int32_t add_GroupInfo(const KZUsGrp_GrpInfo *info);
    bool del_OneGroupInfo(int32_t grpid) { return Group_ListMap.erase(grpid) > 0; }
    void clr_GroupList() { Group_ListMap.clear(); }
    KZUsGrp_GrpInfo *get_GroupInfo(int32_t grpid) const;
    KZUsGrp_GrpInfo *get_GroupInfoByName(const QString &name) const;
    QList<KZUsGrp_GrpInfo *> get_GrpList_BySrName(const QString &text) const;
    QList<KZUsGrp_GrpInfo *> get_GroupList() const;
    int32_t get_Count() const { return int32_t(Group_ListMap.size()); }
    // Rebuilds the list from the club descriptor ini.
    void iniGps_WithIniFile(const QString &fileName);
};

// Operation types of a pending entry.
constexpr int32_t GRPOPE_APP = 1;
constexpr int32_t GRPOPE_VTE = 2;

// One application to join a club or one invitation into a club.
struct KZUsGrp_AppOrVteInfo
{
    int32_t qxapvt_gp_id = 0;
    QString qxapvt_user_id;
    QString qxapvt_user_nick;
    int32_t qxapvt_opetype = 0;
    QString qxapvt_opedate;
    QString qxapvt_ope_desc;

    void update_AppOrVteInfo(const KZUsGrp_AppOrVteInfo *other)
    {
        if (other && other != this)
            *this = *other;
    }
    QString get_InfoKey() const;
};

// Pending applications or invitations, by their key.
class TKZQXGroupOpeInfoList
{
public:
    std::map<QString, std::unique_ptr<KZUsGrp_AppOrVteInfo>> GroupOpeInfo_ListMap;

    // True when a copy was filed; false for null or when the listed entry was updated.
    bool add_GroupOpeInfo(const KZUsGrp_AppOrVteInfo *info);
    bool del_OneGroupOpeInfo(const QString &key) { return GroupOpeInfo_ListMap.erase(key) > 0; }
    void clr_GroupOpeInfoList() { GroupOpeInfo_ListMap.clear(); }
    KZUsGrp_AppOrVteInfo *get_GroupOpeInfo(const QString &key) const;
    int32_t get_GpOpeIf_Count() const { return int32_t(GroupOpeInfo_ListMap.size()); }
    QList<KZUsGrp_AppOrVteInfo *> get_GroupOpeInfoList() const;
};
