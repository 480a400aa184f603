/*
 * Runs five independent paged histories through one shared cycle. An ask passes the club id and
 * the next page index to net_ and marks the history pending; the matching dRec method hands its
 * list and flags to receivePage, which appends copies and advances the index. While a request is
 * pending, or once a short page has closed the history, further asks do nothing. The lists own
 * their records and the getters lend raw pointers, which die when a list is cleared. Two static
 * helpers parse amounts and multiply them with an overflow check.
 */
#include "CKZGpFundMnger.h"

#include "CTenroContext.h"
#include "IKZGrpFundNet.h"

#include <limits>

namespace {
// References to one history's flags and index, filled by position: received, pending, complete,
// page. Three of them are bool, so a swapped pair would still compile.
struct THisState
{
    bool &received;
    bool &pending;
    bool &complete;
    int32_t &page;
};

template <class T> void receivePage(std::vector<std::unique_ptr<T>> &list, THisState st, const QList<T *> *page)
{
    st.pending = false;
    st.received = true;
    // A null or empty page ends the wait but changes neither the index nor the complete flag, so
    // the next ask requests the same page.
    if (!page || page->isEmpty())
        return;
    for (const T *rec : *page)
        if (rec)
            list.push_back(std::make_unique<T>(*rec));
    // The size counts null entries too: 28 entries leave the history open, 27 close it.
    st.complete = page->size() < GPFND_PAGESIZE;
    ++st.page;
}

template <class T> void addOne(std::vector<std::unique_ptr<T>> &list, const T *rec, bool tofront)
{
    if (!rec)
        return;
    // The copy has its own allocation, so an insert at the front shifts only the owning pointers
    // and records already lent out keep their address. The page index is not touched.
    auto copy = std::make_unique<T>(*rec);
    if (tofront)
        list.insert(list.begin(), std::move(copy));
    else
        list.push_back(std::move(copy));
}

template <class T> QList<T *> listOf(const std::vector<std::unique_ptr<T>> &list)
{
    QList<T *> out;
    out.reserve(qsizetype(list.size()));
    for (const auto &r : list)
        out.append(r.get());
    return out;
}
} // namespace

QString TKZQXGroupCstmObj::get_CtmReasonShowStr() const
{
    // For these two reasons the note fills the %1% placeholder of a text; other types show the
    // note as it is.
    if (gpctm_type == GPCTM_JNCNT)
        return tenroText(QStringLiteral("USGP_MNY_CTM_JNCNT")).replace(QStringLiteral("%1%"), gpctm_note);
    if (gpctm_type == GPCTM_BET)
        return tenroText(QStringLiteral("USGP_MNY_CTM_BET")).replace(QStringLiteral("%1%"), gpctm_note);
    return gpctm_note;
}

void TKZGpFundMnger::ini_allInfo()
{
    // Clearing destroys the records, so pointers from the getters must no longer be used. group_id
    // and net_ stay, and the next ask starts at page 0.
    clrLst_Rcm();
    clrLst_Wct();
    clrLst_Bet();
    clrLst_Cum();
    clrLst_Drp();
    brq_rcm = brq_wct = brq_bet = brq_cum = brq_drp = false;
    rcmny_reqing = rcmny_rqengh = wncnt_reqing = wncnt_rqengh = false;
    betrs_reqing = betrs_rqengh = cumst_reqing = cumst_rqengh = false;
    dpmny_reqing = dpmny_rqengh = false;
    rcmny_pgeidx = wncnt_pgeidx = betrs_pgeidx = cumst_pgeidx = dpmny_pgeidx = 0;
}

void TKZGpFundMnger::drop_Pending()
{
    rcmny_reqing = wncnt_reqing = betrs_reqing = cumst_reqing = dpmny_reqing = false;
}

// The return leaves the calling method, not just the macro. The last argument is the bare name of
// the IKZGrpFundNet method to call.
#define KZ_ASK(reqing, engh, pg, call)                                                                                 \
    if (reqing || engh)                                                                                                \
        return;                                                                                                        \
    if (net_)                                                                                                          \
        net_->call(group_id, pg);                                                                                      \
    reqing = true;

void TKZGpFundMnger::dReq_MoreRcMnyRcd()
{
    KZ_ASK(rcmny_reqing, rcmny_rqengh, rcmny_pgeidx, dReq_GnGrp_MoreRcMnyRcd)
}
void TKZGpFundMnger::dReq_MoreWnCntRcd()
{
    KZ_ASK(wncnt_reqing, wncnt_rqengh, wncnt_pgeidx, dReq_GnGrp_MoreWnCntRcd)
}
void TKZGpFundMnger::dReq_MoreBetRsRcd()
{
    KZ_ASK(betrs_reqing, betrs_rqengh, betrs_pgeidx, dReq_GnGrp_MoreBetRsRcd)
}
void TKZGpFundMnger::dReq_MoreCumstRcd()
{
    KZ_ASK(cumst_reqing, cumst_rqengh, cumst_pgeidx, dReq_GnGrp_MoreCumstRcd)
}
void TKZGpFundMnger::dReq_MoreDpMnyRcd()
{
    KZ_ASK(dpmny_reqing, dpmny_rqengh, dpmny_pgeidx, dReq_GnGrp_MoreDpMnyRcd)
}
#undef KZ_ASK

void TKZGpFundMnger::dRec_HisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> *page)
{
    receivePage(rcmnylst, {brq_rcm, rcmny_reqing, rcmny_rqengh, rcmny_pgeidx}, page);
}
void TKZGpFundMnger::dRec_HisWnCntRcd(const QList<TKZQXGroupWinCntObj *> *page)
{
    receivePage(winctlst, {brq_wct, wncnt_reqing, wncnt_rqengh, wncnt_pgeidx}, page);
}
void TKZGpFundMnger::dRec_HisBetRsRcd(const QList<TKZQXGroupBetObj *> *page)
{
    receivePage(betrslst, {brq_bet, betrs_reqing, betrs_rqengh, betrs_pgeidx}, page);
}
void TKZGpFundMnger::dRec_HisCumstRcd(const QList<TKZQXGroupCstmObj *> *page)
{
    receivePage(cumstlst, {brq_cum, cumst_reqing, cumst_rqengh, cumst_pgeidx}, page);
}
void TKZGpFundMnger::dRec_HisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> *page)
{
    receivePage(dpmnylst, {brq_drp, dpmny_reqing, dpmny_rqengh, dpmny_pgeidx}, page);
}

void TKZGpFundMnger::addOne_RcMnyRcd(const TKZQXGroupRcMnyObj *rec, bool tofront)
{
    addOne(rcmnylst, rec, tofront);
}
void TKZGpFundMnger::addOne_WnCntRcd(const TKZQXGroupWinCntObj *rec, bool tofront)
{
    addOne(winctlst, rec, tofront);
}
void TKZGpFundMnger::addOne_BetRsRcd(const TKZQXGroupBetObj *rec, bool tofront)
{
    addOne(betrslst, rec, tofront);
}
void TKZGpFundMnger::addOne_CumstRcd(const TKZQXGroupCstmObj *rec, bool tofront)
{
    addOne(cumstlst, rec, tofront);
}
void TKZGpFundMnger::addOne_DpMnyRcd(const TKZQXGroupDspMnyObj *rec, bool tofront)
{
    addOne(dpmnylst, rec, tofront);
}

QList<TKZQXGroupRcMnyObj *> TKZGpFundMnger::get_RcMnyList() const
{
    return listOf(rcmnylst);
}
QList<TKZQXGroupWinCntObj *> TKZGpFundMnger::get_WnCntList() const
{
    return listOf(winctlst);
}
QList<TKZQXGroupBetObj *> TKZGpFundMnger::get_BetRsList() const
{
    return listOf(betrslst);
}
QList<TKZQXGroupCstmObj *> TKZGpFundMnger::get_CumstList() const
{
    return listOf(cumstlst);
}
QList<TKZQXGroupDspMnyObj *> TKZGpFundMnger::get_DpMnyList() const
{
    return listOf(dpmnylst);
}

bool TKZGpFundMnger::get_MnyVal(const QString &text, int64_t &value)
{
    bool ok = false;
    // remove edits in place, hence the copy of text. "1,234" gives 1234; commas go wherever they
    // stand, so "1,2,3" gives 123. Empty text or "12.5" fails and leaves value at 0.
    const qlonglong v = QString(text).remove(QLatin1Char(',')).trimmed().toLongLong(&ok);
    value = ok ? int64_t(v) : 0;
    return ok;
}

bool TKZGpFundMnger::get_DspMnyTotal(int64_t amount, int32_t payees, int64_t &total)
{
    total = 0;
    if (amount < 0 || payees < 0)
        return false;
    // Dividing first avoids the signed overflow that the product itself could cause. With 2 payees
    // the limit is 4611686018427387903, and one more is refused. Zero payees skip the division and
    // give a total of 0 with true.
    if (payees != 0 && amount > std::numeric_limits<int64_t>::max() / payees)
        return false;
    total = amount * payees;
    return true;
}
