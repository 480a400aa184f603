#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TKZQXGameInfo;

// Pairing statuses and winner codes shared by player and team pairings.
constexpr int32_t VTBST_FINISHED = 5;
constexpr int32_t VTBST_SIDEONE = 8;
constexpr int32_t VTWIN_NONE = -1;
constexpr int32_t VTWIN_FST = 1;
constexpr int32_t VTWIN_SCT = 2;
constexpr int32_t VTWIN_DRAW = 3;
constexpr int32_t VTWIN_VOID = 4;
// Club ids start here; smaller ids are no club.
constexpr int32_t QXGRP_MINID = 400;

// Caption of a pairing status; the result text stands for a finished one.
QString get_VtbStatusCaption(int32_t status, const QString &result);
// Picture of a player: the club's logo, else the flag of a country id 100..399, else -1.
int32_t get_VtbUserIconIdx(int32_t grpid, int32_t ctyid);

// One pairing of two players.
class TKZQXCntUsVsTableInfo
{
public:
    QString usvt_gmid;
    int32_t usvt_ctrnd = 0;
    QString usvt_usid_1;
    QString usvt_usnick_1;
    int32_t usvt_usctyid_1 = 0;
    int32_t usvt_usgrpid_1 = 0;
    int32_t usvt_usscr_1 = 0;
    QString usvt_usid_2;
    QString usvt_usnick_2;
    int32_t usvt_usctyid_2 = 0;
    int32_t usvt_usgrpid_2 = 0;
    int32_t usvt_usscr_2 = 0;
    bool usvt_usaIsFirst = false;
    int32_t usvt_gmstus = 0;
    int32_t usvt_winner = 0;
    QString usvt_resscr;
    QString usvt_otherinfo;
    int32_t usvt_gmodrseq = -1;

    TKZQXCntUsVsTableInfo() = default;
    // A copy works its order number out again; no source gives an empty pairing numbered 0.
    explicit TKZQXCntUsVsTableInfo(const TKZQXCntUsVsTableInfo *src);
    TKZQXCntUsVsTableInfo(const TKZQXCntUsVsTableInfo &src) : TKZQXCntUsVsTableInfo(&src) { }
    TKZQXCntUsVsTableInfo &operator=(const TKZQXCntUsVsTableInfo &src);

    void update_UsVtInfo(const TKZQXCntUsVsTableInfo *src);
    void upd_VtbStsWithGmRst(int32_t status, int32_t winner, const QString &result);
    bool can_ReSetVtbGm() const;
    int32_t get_GmInCtOdSeqNo();
    QString get_gmStusShowString() const;
    QString get_rstShowString() const;
    QString get_DscbNoteString_ForMemo() const;
    void get_UserShowIconIdx(int32_t &idx1, int32_t &idx2, int32_t &winneridx) const;
    void get_UserShowIconIdx(int32_t &idx1, int32_t &idx2) const;
    int32_t get_RstWinnerUsIconIdx() const;
    void get_UserInNameStr(QString &name1, QString &name2) const;
    QString get_VtRstUsId(bool winner) const;
    QString get_VtRstUsNick(bool winner) const;
};

// One pairing of two club units.
class TKZQXCntGrpVsTableInfo
{
public:
    QString gpvt_seqid;
    int32_t gpvt_ctrnd = 0;
    int32_t gpvt_grpid_1 = 0;
    QString gpvt_grpname_1;
    QString gpvt_bchname_1;
    int32_t gpvt_gpscr_1 = 0;
    int32_t gpvt_grpid_2 = 0;
    QString gpvt_grpname_2;
    QString gpvt_bchname_2;
    int32_t gpvt_gpscr_2 = 0;
    int32_t gpvt_gmstus = 0;
    int32_t gpvt_winner = 0;
    QString gpvt_resscr;
    QString gpvt_otherinfo;

    TKZQXCntGrpVsTableInfo() = default;
    explicit TKZQXCntGrpVsTableInfo(const TKZQXCntGrpVsTableInfo *src)
    {
        if (src)
            *this = *src;
    }
    TKZQXCntGrpVsTableInfo(const TKZQXCntGrpVsTableInfo &) = default;
    TKZQXCntGrpVsTableInfo &operator=(const TKZQXCntGrpVsTableInfo &) = default;

    void update_GrpVtInfo(const TKZQXCntGrpVsTableInfo *src)
    {
        if (src)
            *this = *src;
    }
    QString get_gmStusShowString() const;
    QString get_rstShowString() const;
    QString get_DscbNoteString_ForMemo() const;
};

// One match of two club units in a group score contest, with its games. A decoded match owns
// its games; the list manager's copy only lists games that its game map owns.
class TKZQXCntGroupPtInfo
{
public:
    QString gpscrct_vtpid;
    QString gpscrct_seqid;
    int32_t gpscrct_stage = 0;
    bool gpscrct_stgover = false;
    int32_t gpscrct_gpid_1 = 0;
    QString gpscrct_gpnm_1;
    int32_t gpscrct_gpbchid_1 = 0;
    QString gpscrct_gpbchnm_1;
    int32_t gpscrct_gpsts_1 = 0;
    int32_t gpscrct_gpid_2 = 0;
    QString gpscrct_gpnm_2;
    int32_t gpscrct_gpbchid_2 = 0;
    QString gpscrct_gpbchnm_2;
    int32_t gpscrct_gpsts_2 = 0;
    int32_t gpscrct_winner = 0;
    std::vector<TKZQXGameInfo *> gpscrct_cntlist;

    TKZQXCntGroupPtInfo();
    ~TKZQXCntGroupPtInfo();
    TKZQXCntGroupPtInfo(const TKZQXCntGroupPtInfo &) = delete;
    TKZQXCntGroupPtInfo &operator=(const TKZQXCntGroupPtInfo &) = delete;

    void set_BaseInfo(const TKZQXCntGroupPtInfo *src);
    QString get_GmResult_WebStr() const;
    // A game this match owns (as decoded from a message).
    TKZQXGameInfo *add_OwnGame(std::unique_ptr<TKZQXGameInfo> game);
    // Forget the games listed; owned ones are freed.
    void clr_GameList();

private:
    std::vector<std::unique_ptr<TKZQXGameInfo>> m_owned;
};

// One club unit in a group knockout contest.
class TKZQXCntUntJSGrpInfo
{
public:
    int32_t group_id = 0;
    QString group_name;
    int32_t branch_id = 0;
    QString branch_name;
    int32_t group_nowscore = 0;
    int32_t group_nowseq = 0;

    TKZQXCntUntJSGrpInfo() = default;
    explicit TKZQXCntUntJSGrpInfo(const TKZQXCntUntJSGrpInfo *src)
    {
        if (src)
            *this = *src;
    }
    TKZQXCntUntJSGrpInfo(const TKZQXCntUntJSGrpInfo &) = default;
    TKZQXCntUntJSGrpInfo &operator=(const TKZQXCntUntJSGrpInfo &) = default;
};
