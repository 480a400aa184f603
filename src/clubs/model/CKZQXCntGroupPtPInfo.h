/*
 * Contest records of a club, nested through maps that own their entries. Current standings lead
 * from the club to a unit's standing per contest, then to its rounds and their games; a separate
 * pair holds the past totals of the club and its units. Records passed in are copied, and the
 * getters lend pointers that live as long as the entry. Types with such a map have a written copy
 * constructor and no assignment, and their upd methods copy field by field. A field added to one
 * of them must therefore be added to its copying code as well, or copies lose it.
 */
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>

// Registration status of a unit in a club contest.
constexpr int32_t GRPCTST_NULL = -1;
constexpr int32_t GRPCTST_WAIT = 0;
constexpr int32_t GRPCTST_PLAY = 4;
constexpr int32_t GRPCTST_NULL2 = 6;
constexpr int32_t GRPCTST_PLAY2 = 7;

// Result of a game or a round between two units.
constexpr int32_t BCHGM_NONE = -1;
// Own is the side in the bchus or bch fields, the other side is in the chgus or chg fields.
constexpr int32_t BCHGM_OWNWIN = 1;
constexpr int32_t BCHGM_CHGWIN = 2;
constexpr int32_t BCHGM_STDOFF = 3;
constexpr int32_t BCHGM_NOUSE = 4;

// A unit's registration for one contest, keyed by its contest id.
class TKZQXCntGroupPtPInfo
{
public:
    QString ctgrp_ctid_js;
    // The key that set_cttype splits; it must be filled before that call.
    QString ctgrp_ctid_clrct;
    int32_t ctgrp_cnttype = 0;
    int32_t ctgrp_cntchess = 0;
    // 0 is a status of its own, so an unset registration starts at -1.
    int32_t ctgrp_cntstus = GRPCTST_NULL;
    int32_t ctgrp_dout_stage = 0;
    int32_t ctgrp_cntowseq = 0;
    int32_t ctgrp_gpcntset = 0;
    // Letter for ctgrp_gpcntset. It is renewed only by a number above 0, so it can outlast a
    // number that has gone back to 0.
    QString ctgrp_gpsetshow;
    QStringList ctgrp_uslst;

    TKZQXCntGroupPtPInfo() = default;
    TKZQXCntGroupPtPInfo(const TKZQXCntGroupPtPInfo &other);
    // Assignment is barred because a member-wise copy would overwrite the kept letter;
    // update_CntUsInfo is the way to take over values.
    TKZQXCntGroupPtPInfo &operator=(const TKZQXCntGroupPtPInfo &) = delete;

    void update_CntUsInfo(const TKZQXCntGroupPtPInfo *other);
    void update_UsIDList(const QStringList *ids);
    // Compares the whole id, case included.
    bool Is_UsInPtpList(const QString &usid) const { return ctgrp_uslst.contains(usid); }
    // Type and game kind from a key "2~<game kind>~<level code>~...".
    void set_cttype();
};

// One game between players of two units.
class TKZBchUsGmInfo
{
public:
    // Key of the game in usscr_map. Changing it on a filed game does not move the entry, so later
    // adds would miss it.
    QString cntgm_id;
    QString bchus_id;
    QString bchus_nick;
    QString chgus_id;
    QString chgus_nick;
    // With this default the result text is empty.
    int32_t gmwinner = BCHGM_NONE;
    QString gmscr;

    void upd_bhusgminfo(const TKZBchUsGmInfo *other);
    QString get_RstString() const;
};

// One round of a unit in a contest, with its games by game id.
class TKZBchCntGmInfo
{
public:
    // Key of the round in bchrdgm_map, to be left alone once filed.
    int32_t cnt_rnd = 0;
    int32_t bch_id = 0;
    QString bch_name;
    QString chg_bchnm;
    int32_t chg_grpid = 0;
    int32_t gmwinner = BCHGM_NONE;
    std::map<QString, std::unique_ptr<TKZBchUsGmInfo>> usscr_map;

    TKZBchCntGmInfo() = default;
    TKZBchCntGmInfo(const TKZBchCntGmInfo &other);
    // The map of unique_ptr cannot be copied member by member; use upd_BchRndGmInfo, which clones
    // the games.
    TKZBchCntGmInfo &operator=(const TKZBchCntGmInfo &) = delete;

    void upd_BchRndGmInfo(const TKZBchCntGmInfo *other);
    void addOneUsGmInfo(const TKZBchUsGmInfo *game);
    // Replaces the games, while addOneUsGmInfo merges a single one into them.
    void addUsGmLst(const QList<TKZBchUsGmInfo *> *games);
    QList<TKZBchUsGmInfo *> get_AllUsGmInfo() const;
    // Pointers from get_AllUsGmInfo are invalid after this.
    void clr_AllUsGmInfo() { usscr_map.clear(); }
    QString get_RstString() const;
};

// A unit's standing in one contest, with its rounds by round number.
class TKZGrpBchCntClrInfo
{
public:
    QString qxcnt_id;
    int32_t group_id = 0;
    int32_t bch_id = 0;
    QString bch_name;
    int32_t bch_score = 0;
    int32_t bch_nowseq = 0;
    // Sorted by round number, which gives get_AllBchRndInfo its order.
    std::map<int32_t, std::unique_ptr<TKZBchCntGmInfo>> bchrdgm_map;

    TKZGrpBchCntClrInfo() = default;
    TKZGrpBchCntClrInfo(const TKZGrpBchCntClrInfo &other);
    TKZGrpBchCntClrInfo &operator=(const TKZGrpBchCntClrInfo &) = delete;

    // Null or the record itself changes nothing; otherwise the rounds are replaced too.
    void upd_BchClrInfo(const TKZGrpBchCntClrInfo *other);
    void addOneBchRndInfo(const TKZBchCntGmInfo *round);
    void addBchRndInfoLst(const QList<TKZBchCntGmInfo *> *rounds);
    QList<TKZBchCntGmInfo *> get_AllBchRndInfo() const;
    void clr_AllBchRndInfo() { bchrdgm_map.clear(); }
};

// The club's current standings by contest id.
class TKZGrpJSCntClrInfo
{
public:
    int32_t group_id = 0;
    std::map<QString, std::unique_ptr<TKZGrpBchCntClrInfo>> grpjsct_map;

    TKZGrpJSCntClrInfo() = default;
    TKZGrpJSCntClrInfo(const TKZGrpJSCntClrInfo &other);
    TKZGrpJSCntClrInfo &operator=(const TKZGrpJSCntClrInfo &) = delete;

    void addOneBchCntInfo(const TKZGrpBchCntClrInfo *standing);
    // Null for an unknown contest. The result stays owned by the map and must not be deleted.
    TKZGrpBchCntClrInfo *get_OneBchCntInfo(const QString &ctid) const;
    QList<TKZGrpBchCntClrInfo *> get_AllBchCntInfo() const;
    void clr_AllBchCntInfo() { grpjsct_map.clear(); }
};

// One unit's contest history.
class TKZBnchCntScrHisInfo
{
public:
    // Key of the unit in bchscrhis_map.
    int32_t branchId = 0;
    QString branchName;
    QString branchMngID;
    QString branchMngName;
    int32_t branchLevel = 0;
    int32_t branchType = 0;
    int32_t ChmpCount_ScrCnt = 0;
    int32_t ChmpCount_JSCnt = 0;
    int32_t ChmpCount_OthCnt = 0;
    int32_t ScrCntCout_Win = 0;
    int32_t ScrCntCout_Fail = 0;
    int32_t ScrCntCout_Stdoff = 0;
    int32_t JSCntCout_Win = 0;
    int32_t JSCntCout_Fail = 0;
    int32_t JSCntCout_Stdoff = 0;
    int32_t OthCntCout_Win = 0;
    int32_t OthCntCout_Fail = 0;
    int32_t OthCntCout_Stdoff = 0;

    void upd_BchCtDscInfo(const TKZBnchCntScrHisInfo *other)
    {
        // Plain values only, so assignment takes in new fields without further work.
        if (other && other != this)
            *this = *other;
    }
};

// The club's contest history, with its units' histories by unit id.
class TKZGrpCntHisInfo
{
public:
    int32_t Group_ID = 0;
    // These nine totals are stored as received and are not summed from the units' histories.
    int32_t ChmpCount_ScrCnt_GO = 0;
    int32_t ChmpCount_ScrCnt_CC = 0;
    int32_t ChmpCount_ScrCnt_IC = 0;
    int32_t ChmpCount_JSCnt_GO = 0;
    int32_t ChmpCount_JSCnt_CC = 0;
    int32_t ChmpCount_JSCnt_IC = 0;
    int32_t ChmpCount_OthCnt_GO = 0;
    int32_t ChmpCount_OthCnt_CC = 0;
    int32_t ChmpCount_OthCnt_IC = 0;
    std::map<int32_t, std::unique_ptr<TKZBnchCntScrHisInfo>> bchscrhis_map;

    TKZGrpCntHisInfo() = default;
    TKZGrpCntHisInfo(const TKZGrpCntHisInfo &other);
    TKZGrpCntHisInfo &operator=(const TKZGrpCntHisInfo &) = delete;

    void upd_GrpHisInfo(const TKZGrpCntHisInfo *other);
    void addOneBchCntHisInfo(const TKZBnchCntScrHisInfo *history);
    // Null when the unit has no history here; the map keeps ownership.
    TKZBnchCntScrHisInfo *get_OneBchCntHisInfo(int32_t bchid) const;
    QList<TKZBnchCntScrHisInfo *> get_AllBchCntHisInfo() const;
    void clr_AllBchCntHisInfo() { bchscrhis_map.clear(); }
};
