#pragma once
#include "CKZQXCntUsVsTableInfo.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// Score-contest and double-score statuses of the user: 0 not taking part, 1 applied, 2 playing.
constexpr int32_t SELFCNT_NONE = 0;
constexpr int32_t SELFCNT_APPLIED = 1;
constexpr int32_t SELFCNT_PLAYING = 2;

// The user's participation in one score contest.
class TKZQXCntUserPtPInfo
{
public:
    QString ctuspt_ctseqid_js;
    QString ctuspt_ctseqid_clrct;
    int32_t ctuspt_cnttype = -1;
    int32_t ctuspt_cntchess = 0;
    int32_t ctuspt_userstus = -1;
    int32_t ctuspt_dout_stage = 0;
    int32_t ctuspt_cntscore = 0;
    int32_t ctuspt_cntuserseq = 0;
    int32_t ctuspt_lstgm_gpset = 0;
    QString ctuspt_gpsetshow;

    TKZQXCntUserPtPInfo() = default;
    explicit TKZQXCntUserPtPInfo(const TKZQXCntUserPtPInfo *src) { update_CntUsInfo(src); }
    TKZQXCntUserPtPInfo(const TKZQXCntUserPtPInfo &src) : TKZQXCntUserPtPInfo(&src) { }
    TKZQXCntUserPtPInfo &operator=(const TKZQXCntUserPtPInfo &) = delete;

    void update_CntUsInfo(const TKZQXCntUserPtPInfo *src);
    // Game kind and contest type from the contest id; left as they are when it cannot be read.
    void set_cttype();
};

// One user's participation in a knockout or club contest, with the current pairing.
class TKZQXCntUserJSClrPtInfo
{
public:
    QString jsseq_id;
    QString cntseq_id;
    int32_t ctuspt_cnttype = -1;
    int32_t ctuspt_cntchess = -1;
    QString cuser_id;
    QString cuser_nick;
    int32_t cuser_score = 0;
    int32_t cuser_winct_all = 0;
    int32_t cuser_filct_all = 0;
    int32_t cuser_stfct_all = 0;
    int32_t cuser_winct_stg = 0;
    int32_t cuser_filct_stg = 0;
    int32_t cuser_stfct_stg = 0;
    int32_t cuser_ctscr = 0;
    int32_t cuser_ctrank = 0;
    bool cuser_isctactv = false;
    int32_t cuser_inlosstg = 0;
    int32_t cuser_cntstage_now = 0;
    const std::unique_ptr<TKZQXCntUsVsTableInfo> cuser_vtbinfo = std::make_unique<TKZQXCntUsVsTableInfo>();

    TKZQXCntUserJSClrPtInfo() = default;
    explicit TKZQXCntUserJSClrPtInfo(const TKZQXCntUserJSClrPtInfo *src) { upd_ClrInfo(src); }
    TKZQXCntUserJSClrPtInfo(const TKZQXCntUserJSClrPtInfo &src) : TKZQXCntUserJSClrPtInfo(&src) { }
    TKZQXCntUserJSClrPtInfo &operator=(const TKZQXCntUserJSClrPtInfo &) = delete;

    void upd_ClrInfo(const TKZQXCntUserJSClrPtInfo *src);
    // A game of the contest ended: the new knockout score, and the result (1 won, 2 lost, 3 drawn)
    // counted in the contest and in the stage.
    void add_GameResult(int32_t gmscr, int32_t jsscr);
    // Contest type and game kind from the contest id; -1 when it cannot be read.
    void set_cnttp();
};

// Where the logged-in user stands in the platform's contests.
class TKZQXCntSelfInfo
{
public:
    int32_t scrcnt_sts_go = 0, scrcnt_sts_cc = 0, scrcnt_sts_ic = 0, scrcnt_sts_pd = 0, scrcnt_sts_wzq = 0;
    int32_t dbcnt_sts_go = 0, dbcnt_sts_cc = 0, dbcnt_sts_ic = 0;
    int32_t jscnt_sts_go = 0, jscnt_sts_cc = 0, jscnt_sts_ic = 0;
    QString self_jscntid_go, self_jscntid_cc, self_jscntid_ic;
    std::vector<std::unique_ptr<TKZQXCntUserPtPInfo>> scrcnt_list;
    std::map<QString, std::unique_ptr<TKZQXCntUserJSClrPtInfo>> jscnt_map;
    std::map<QString, std::unique_ptr<TKZQXCntUserJSClrPtInfo>> cscnt_map;

    void add_ScrCntInfo(const TKZQXCntUserPtPInfo *info);
    TKZQXCntUserPtPInfo *get_ScrCntInfo(const QString &cntid) const;
    bool del_ScrCntInfo(const QString &cntid);

    bool add_JsCntInfo(const TKZQXCntUserJSClrPtInfo *info);
    bool add_CsmCntInfo(const TKZQXCntUserJSClrPtInfo *info);
    TKZQXCntUserJSClrPtInfo *get_JsCntInfo(const QString &cntid) const;
    bool del_JsCntInfo(const QString &cntid) { return jscnt_map.erase(cntid) > 0; }
    bool del_CsmCntInfo(const QString &cntid) { return cscnt_map.erase(cntid) > 0; }
    void del_AllSelfJSCntInfo() { jscnt_map.clear(); }
    void del_AllSelfCsmCntInfo() { cscnt_map.clear(); }
    void ini_SelfJsCntInfo(const std::vector<const TKZQXCntUserJSClrPtInfo *> *list);
    void ini_SelfCsmCntInfo(const std::vector<const TKZQXCntUserJSClrPtInfo *> *list);
    std::vector<TKZQXCntUserJSClrPtInfo *> get_AllSelfCntPtInfo() const;
    std::vector<TKZQXCntUserJSClrPtInfo *> get_AllSelfCsmCntPtInfo() const;
    QStringList get_JsPsCntSeqId(int32_t chstype) const;
    QStringList get_CsmCntSeqIdLstByChsTp(int32_t chstype) const;
    void update_SelfVtbIf(const QString &cntid, const TKZQXCntUsVsTableInfo *vtb);

    void do_AppJnScrCnt(int32_t chstype) { set_Status(scrStatus(chstype), SELFCNT_APPLIED); }
    void do_CancelJnScrCnt(int32_t chstype) { set_Status(scrStatus(chstype), SELFCNT_NONE); }
    void do_AppDBScrCnt(int32_t chstype) { set_Status(dbStatus(chstype), SELFCNT_APPLIED); }
    void do_CancelDBScrCnt(int32_t chstype) { set_Status(dbStatus(chstype), SELFCNT_NONE); }
    void do_DBScrCntGming(int32_t chstype) { set_Status(dbStatus(chstype), SELFCNT_PLAYING); }

    // The status field of a game kind; null for a kind without one.
    int32_t *scrStatus(int32_t chstype);
    int32_t *dbStatus(int32_t chstype);

private:
    static void set_Status(int32_t *field, int32_t value)
    {
        if (field)
            *field = value;
    }
    bool addTo(std::map<QString, std::unique_ptr<TKZQXCntUserJSClrPtInfo>> &map, const TKZQXCntUserJSClrPtInfo *info);
};
