/*
 * Connects the double-score contest messages to IQXCntRecvOfcl. Each TSAct alias joins an optional
 * request to the one reply number it handles. Flat bodies go straight to a receiver method, while
 * the nested body of 3656 passes through rec_NewDBScr first. Nothing here takes effect until
 * reg_QXCntOfclDBScrTrs has registered the aliases.
 */
#include "CQXCntTrs.h"
#include "CTENRONTAct_QXCntOfcl.h"
#include "CTENROTRANSOBJ_Contests.h"

#include "CKZQXContestInfo.h"
#include "CKZQXCsmUsSort.h"
#include "CKZQXGameInfo.h"

// Double-score contests.

namespace qxcnt_ofcldb {

using namespace qxcnt_net;
using O = IQXCntRecvOfcl;

// 3656: the contest with its one game.
void rec_NewDBScr(const TTENRONETSERMessage &m)
{
    const TTENRONETSERObject &bd = m.get_Bd();
    bd.to_Seq();
    const auto d = trs_SERSeqToDBScrCntData(&bd);
    // Both parts are dereferenced for the receiver, so if either is null the message is dropped
    // without a call.
    if (d && d->cntinfo && d->gminfo)
        call_Recv<&O::dRec_NewDBScrCnt>(*d->cntinfo, *d->gminfo);
}

// The receiver names are overloaded, and an auto template parameter cannot pick an overload by
// itself, so these casts do it: this one selects the form with nine parameters, AppShort the form
// with one.
constexpr auto AppFull = static_cast<void (O::*)(int32_t, int32_t, const QString &, const QString &, const QString &,
                                                 const QString &, bool, int32_t, int32_t)>(&O::dRec_DBScrCnt_AppPtp);
constexpr auto AppShort = static_cast<void (O::*)(int32_t)>(&O::dRec_DBScrCnt_AppPtp);
constexpr auto CnlFull =
    static_cast<void (O::*)(int32_t, int32_t, const QString &, const QString &, const QString &, const QString &)>(
        &O::dRec_DBScrCnt_Cancel);
constexpr auto CnlShort = static_cast<void (O::*)(int32_t)>(&O::dRec_DBScrCnt_Cancel);

// The registration carries the own user id, the chess type and a 0.
using TSAct_RgsDBScrCT = TQXAct<SFlat<3650, 'S', 'I', 'I'>, On<3651, RFlat<AppFull>>>;
using TSAct_RgsDBScrCT_Err = TQXAct<SNone, On<3652, RFlat<&O::dRec_DBScrCnt_AppPtpError>>>;
using TSAct_RgsDBScrCT_New = TQXAct<SNone, On<3660, ROne<AppShort>>>;
using TSAct_RgsDBScrCTCnl = TQXAct<SFlat<3653, 'S', 'I'>, On<3654, RFlat<CnlFull>>>;
using TSAct_RgsDBScrCTCnl_Err = TQXAct<SNone, On<3655, RFlat<&O::dRec_DBScrCnt_CancelError>>>;
using TSAct_RgsDBScrCTCnl_New = TQXAct<SNone, On<3661, ROne<CnlShort>>>;
using TSAct_TNewDBScrCT = TQXAct<SNone, On<3656, RFn<&rec_NewDBScr>>>;
using TSAct_DBScrGmOver = TQXAct<SNone, On<3657, RFlat<&O::dRec_SelfDBScrCntOver>>>;
using TSAct_DBScrCtOver = TQXAct<SNone, On<3658, ROne<&O::dRec_DBScrCnt_Over>>>;

} // namespace qxcnt_ofcldb

void reg_QXCntOfclDBScrTrs()
{
    using namespace qxcnt_ofcldb;
    // The second argument is not the message number: 3686 belongs to the class that sends 3650,
    // while 3650 as a second argument belongs to a personal knockout class.
    reg_Act<TSAct_RgsDBScrCT, 3686>();
    reg_Act<TSAct_RgsDBScrCT_Err>();
    reg_Act<TSAct_RgsDBScrCT_New>();
    reg_Act<TSAct_RgsDBScrCTCnl, 3687>();
    reg_Act<TSAct_RgsDBScrCTCnl_Err>();
    reg_Act<TSAct_RgsDBScrCTCnl_New>();
    reg_Act<TSAct_TNewDBScrCT>();
    reg_Act<TSAct_DBScrGmOver>();
    reg_Act<TSAct_DBScrCtOver>();
}
