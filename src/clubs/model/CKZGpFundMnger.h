#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class IKZGrpFundNet;

// A full page of a fund history; a shorter one ends it.
constexpr int32_t GPFND_PAGESIZE = 28;

// Reasons of a club spending.
constexpr int32_t GPCTM_JNCNT = 1;
constexpr int32_t GPCTM_BET = 2;

// Money received by the club.
struct TKZQXGroupRcMnyObj
{
    QString sdmy_userid;
    QString sdmy_usernick;
    int32_t sdmy_mytp = 0;
    QString sdmy_count;
    QString sdmy_dttm;
    QString sdmy_note;
};

// A contest earning of a unit.
struct TKZQXGroupWinCntObj
{
    int32_t wct_bchid = 0;
    QString wct_bchname;
    QString wct_cttp;
    int32_t wct_mytp = 0;
    QString wct_count;
    int32_t wct_position = 0;
    QString wct_date;
    QStringList wct_uslst;
};

// A betting result of the club.
struct TKZQXGroupBetObj
{
    QString gpbet_userid;
    QString gpbet_usernick;
    int32_t gpbet_mytp = 0;
    QString gpbet_count;
    QString gpbet_dttm;
};

// A spending of the club.
struct TKZQXGroupCstmObj
{
    int32_t gpctm_mytp = 0;
    QString gpctm_count;
    QString gpctm_dttm;
    int32_t gpctm_type = 0;
    QString gpctm_note;

    QString get_CtmReasonShowStr() const;
};

// A payout from the fund to members.
struct TKZQXGroupDspMnyObj
{
    int32_t dpmny_mytp = 0;
    QString dpmny_count;
    QString dpmny_dttm;
    QString dpmny_opuser;
    QString dpmny_comm;
    QStringList dpmny_uslst;
    QString dpmny_note;
};

// The club's five fund histories, each fetched page by page and grown at its end; single new
// records go to the front.
class TKZGpFundMnger
{
public:
    int32_t group_id = 0;

    std::vector<std::unique_ptr<TKZQXGroupRcMnyObj>> rcmnylst;
    std::vector<std::unique_ptr<TKZQXGroupWinCntObj>> winctlst;
    std::vector<std::unique_ptr<TKZQXGroupBetObj>> betrslst;
    std::vector<std::unique_ptr<TKZQXGroupCstmObj>> cumstlst;
    std::vector<std::unique_ptr<TKZQXGroupDspMnyObj>> dpmnylst;

    bool brq_rcm = false, brq_wct = false, brq_bet = false, brq_cum = false, brq_drp = false;
    bool rcmny_reqing = false, rcmny_rqengh = false;
    int32_t rcmny_pgeidx = 0;
    bool wncnt_reqing = false, wncnt_rqengh = false;
    int32_t wncnt_pgeidx = 0;
    bool betrs_reqing = false, betrs_rqengh = false;
    int32_t betrs_pgeidx = 0;
    bool cumst_reqing = false, cumst_rqengh = false;
    int32_t cumst_pgeidx = 0;
    bool dpmny_reqing = false, dpmny_rqengh = false;
    int32_t dpmny_pgeidx = 0;

    explicit TKZGpFundMnger(int32_t grpid = 0, IKZGrpFundNet *net = nullptr) : group_id(grpid), net_(net) { }
    TKZGpFundMnger(const TKZGpFundMnger &) = delete;
    TKZGpFundMnger &operator=(const TKZGpFundMnger &) = delete;

    void set_Net(IKZGrpFundNet *net) { net_ = net; }
    void ini_allInfo();
    // The link a request went out on is gone: it is never answered, and the next ask sends it
    // again. What was received stays.
    void drop_Pending();

    // Ask for the next page unless one is pending or the history is complete.
    void dReq_MoreRcMnyRcd();
    void dReq_MoreWnCntRcd();
    void dReq_MoreBetRsRcd();
    void dReq_MoreCumstRcd();
    void dReq_MoreDpMnyRcd();

    // A page arrived; copies of its records are appended.
    void dRec_HisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> *page);
    void dRec_HisWnCntRcd(const QList<TKZQXGroupWinCntObj *> *page);
    void dRec_HisBetRsRcd(const QList<TKZQXGroupBetObj *> *page);
    void dRec_HisCumstRcd(const QList<TKZQXGroupCstmObj *> *page);
    void dRec_HisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> *page);

    // One new record: a copy at the front when tofront is set, else at the end.
    void addOne_RcMnyRcd(const TKZQXGroupRcMnyObj *rec, bool tofront = true);
    void addOne_WnCntRcd(const TKZQXGroupWinCntObj *rec, bool tofront = true);
    void addOne_BetRsRcd(const TKZQXGroupBetObj *rec, bool tofront = true);
    void addOne_CumstRcd(const TKZQXGroupCstmObj *rec, bool tofront = true);
    void addOne_DpMnyRcd(const TKZQXGroupDspMnyObj *rec, bool tofront = true);

    void clrLst_Rcm() { rcmnylst.clear(); }
    void clrLst_Wct() { winctlst.clear(); }
    void clrLst_Bet() { betrslst.clear(); }
    void clrLst_Cum() { cumstlst.clear(); }
    void clrLst_Drp() { dpmnylst.clear(); }

    // The records of a history in order; they stay owned by the manager.
    QList<TKZQXGroupRcMnyObj *> get_RcMnyList() const;
    QList<TKZQXGroupWinCntObj *> get_WnCntList() const;
    QList<TKZQXGroupBetObj *> get_BetRsList() const;
    QList<TKZQXGroupCstmObj *> get_CumstList() const;
    QList<TKZQXGroupDspMnyObj *> get_DpMnyList() const;

    // An amount text (with or without "," separators) as a 64-bit value; false when it is not
    // a whole number that fits.
    static bool get_MnyVal(const QString &text, int64_t &value);
    // payees × amount; false (and 0) when either is negative or the product does not fit.
    static bool get_DspMnyTotal(int64_t amount, int32_t payees, int64_t &total);

private:
    IKZGrpFundNet *net_ = nullptr;
};
