/*
 * Binds the team contest messages to IQXCntRecvOfcl. Replies whose items match a receiver's
 * parameters are bound directly, and those with lists or nested records go through the rec_
 * functions here or the shared templates from CQXCntOfclRecv.h. Each rec_ function reads the whole
 * body into locals first and then makes a single call_Recv, so a receiver is not called with a
 * half-read message. reg_QXCntOfclGrpTrs registers the aliases, and an alias left out of it has no
 * effect.
 */
#include "CQXCntOfclRecv.h"
#include "CQXCntTrs.h"
#include "CTENRONTAct_QXCntOfcl.h"
#include "CTENROTRANSOBJ_Clubs.h"
#include "CTENROTRANSOBJ_Contests.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQxCtRgsStsOBJ.h"

// Team contests: team knockout and team score contests, a club's standings and history.

namespace qxcnt_ofclgrp {

using namespace qxcnt_net;
using namespace qxcnt_ofcl;
using O = IQXCntRecvOfcl;
template <class T> using TList = O::TList<T>;

// 3538: [club id, unit standings]; each standing belongs to that club.
void rec_JSCtInfo(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const int32_t grpid = bd.get_Int(0);
    // The converter sees one standing at a time and the club id stands outside the list, so the id
    // is written into the records afterwards. With a body of [7, [a, b]] both a and b end up with
    // group_id 7.
    auto lst = rd_Recs<TKZGrpBchCntClrInfo>(bd.item(1), trs_SERSeqToGrpBchCntClrInfo);
    // Entries are used without a null test, so this loop relies on rd_Recs returning no null
    // records.
    for (auto &st : lst)
        st->group_id = grpid;
    call_Recv<&O::dRec_GrpCnt_JSCtInfo>(lst);
}

// 3540: the body is the club's history.
void rec_HisInfo(const TTENRONETSERMessage &m)
{
    const TTENRONETSERObject &bd = m.get_Bd();
    // The result is not used: the call is there to require a Sequence before the converter gets
    // the body as a plain object pointer.
    bd.to_Seq();
    // A null result means the history could not be built. The receiver is then not called, so a
    // screen waiting for 3540 gets no sign of it from here.
    if (const auto his = trs_SERSeqToGrpCntHisInfo(&bd))
        call_Recv<&O::dRec_GrpCnt_HisInfo>(*his);
}

// 3575: a team score contest with the team lists of its two stages.
void rec_NewGrpScr(const TTENRONETSERMessage &m)
{
    const TTENRONETSERObject &bd = m.get_Bd();
    bd.to_Seq();
    const auto d = trs_SERSeqToGRPScrCntData(&bd);
    // The contest is required because three of its fields are passed on below. The two team lists
    // are not tested and reach the receiver as the converter left them.
    if (!d || !d->cntinfo)
        return;
    // The receiver gets the contest's id, round and active flag, not the contest itself, so a
    // further field needs a change in the receiver's signature too.
    call_Recv<&O::dRec_GrpScrCnt_NewCt>(d->cntinfo->qxcnt_seqid, d->cntinfo->qxcnt_CtRound,
                                        d->cntinfo->qxcnt_ctn_Isactive, d->gmlst_1, d->gmlst_2);
}

// 3576: six items and an optional reward.
void rec_SfWin(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const QString cntid = bd.get_Str(0);
    const int32_t bchid = bd.get_Int(1);
    const int32_t winseq = bd.get_Int(2);
    const int32_t mnytp = bd.get_Int(3);
    // The two amounts stay text all the way to the receiver; nothing here parses or rounds them.
    const QString winmny = bd.get_Str(4);
    const QString nowfd = bd.get_Str(5);
    // Index 6 is the seventh item. A body with only six items gives 0 here, so the receiver cannot
    // tell a missing reward from a reward of 0. The six items before it have no such default.
    const int32_t rwddmd = rd_Opt<int32_t>(bd, 6, 0);
    call_Recv<&O::dRec_GrpScrCnt_CtSfWin>(cntid, bchid, winseq, mnytp, winmny, nowfd, rwddmd);
}

// One [chess type, level, [club ids]] of 3604; null when it does not read.
std::unique_ptr<TQxGrpCtRgsInfo> rd_GrpRgs(const TTENRONETSERObject *item)
{
    // The try covers one entry only, so an exception while reading it becomes a null result for
    // rd_Recs instead of leaving rec_GrpScrRgs and losing the whole list.
    try {
        const TSeq &s = item->to_Seq();
        auto rec = std::make_unique<TQxGrpCtRgsInfo>();
        const int32_t chstype = s.get_Int(0);
        const int32_t level = s.get_Int(1);
        const std::vector<int32_t> ids = rd<std::vector<int32_t>>(s.item(2));
        // The ids are read into a std::vector and copied because set_GrpRgsIf takes a QVector. An
        // entry [1, 3, [20, 21]] gives chess type 1, level 3 and the clubs 20 and 21.
        const QVector<int32_t> grps(ids.begin(), ids.end());
        // grps is a local passed by pointer and is gone when this function returns, so the record
        // has to copy the ids and must not keep the pointer.
        rec->set_GrpRgsIf(chstype, level, &grps);
        return rec;
    } catch (const std::exception &) {
        return nullptr;
    }
}

// 3604: a Sequence of registrations per team score level.
void rec_GrpScrRgs(const TTENRONETSERMessage &m)
{
    // The body itself is the list, with no key or contest id in front of it, so the whole body
    // goes to rd_Recs. The receiver call is unconditional, and an empty list is therefore
    // delivered too.
    const auto lst = rd_Recs<TQxGrpCtRgsInfo>(m.get_Bd(), rd_GrpRgs);
    call_Recv<&O::dRec_GrpScrRgsList>(lst);
}

using TSAct_QXCntCrtNewGrpJS =
    TQXAct<SFlat<3525, 'I', 'S'>, On<3566, RFn<&rec_Series<trs_SERSeqToGrpCntVtbInfo, &O::dRec_JSGrpCnt_InfoLst>>>>;
using TSAct_QXCntCrtNewGrpJS_Err = TQXAct<SNone, On<4525, RFlat<&O::dRec_JSGrpCnt_CreateError>>>;
using TSAct_QXCntGrpJSVtRst = TQXAct<SNone, On<3567, RFlat<&O::dRec_JSGRPCnt_GRPVtRstIf>>>;
using TSAct_QXCntGrpJSDel = TQXAct<SFlat<3527, 'S', 'S', 'B', 'B'>, On<3528, RFlat<&O::dRec_JSGRPCnt_Del>>>;
using TSAct_QXCntGrpJSDel_Err = TQXAct<SNone, On<4527, RFlat<&O::dRec_JSGRPCnt_DelError>>>;
using TSAct_QXCntGrpJSStgOpe = TQXAct<SFlat<3529, 'S', 'S', 'I'>, On<3530, RFlat<&O::dRec_JSGRPCnt_StgMng>>>;
using TSAct_QXCntGrpJSStgOpe_Err = TQXAct<SNone, On<4529, RFlat<&O::dRec_JSGRPCnt_StgMngError>>>;
using TSAct_QXCntGrpJSNmVtbIf = TQXAct<
    SFlat<3531, 'S', 'S'>,
    On<3532, RFn<&rec_KeyKeyRecs<TKZQXCntGrpVsTableInfo, trs_SERSeqToGrpVsTableInfo, &O::dRec_JSGRPCnt_VtIfLst>>>>;
using TSAct_QXCntGrpJSNmVtbIf_Err = TQXAct<SNone, On<4531, RFlat<&O::dRec_JSGRPCnt_VtIfLstError>>>;
using TSAct_QXCntGrpJSCVtbClrIf = TQXAct<
    SFlat<3533, 'S', 'S'>,
    On<3534, RFn<&rec_KeyKeyRecs<TKZQXCntUsVsTableInfo, trs_SERSeqToUsVsTableInfo, &O::dRec_JsCtGrpVt_ClrUsVtInfo>>>>;
using TSAct_QXCntGrpJSVtbOpe = TQXAct<STail<3535, 'S', 'S', 'S', 'I', 'S'>, On<3536, RFlat<&O::dRec_JSGRPCnt_VtIfOpe>>>;
using TSAct_QXCntGrpJSVtbOpe_Err = TQXAct<SNone, On<4535, RFlat<&O::dRec_JSGRPCnt_VtIfOpeError>>>;
using TSAct_QXCntGrpJSPtpIf = TQXAct<SOne<3537, 'I'>, On<3538, RFn<&rec_JSCtInfo>>>;
using TSAct_QXCntGrpCtScrStcs = TQXAct<SOne<3539, 'I'>, On<3540, RFn<&rec_HisInfo>>>;
using TSAct_QXCntGrpCtPtIf = TQXAct<SNone, On<3542, RNone>>;
using TSAct_QXCntGrpCtPtIf_Err = TQXAct<SNone, On<4541, RNone>>;
using TSAct_QXCntAppGrpJS = TQXAct<SFlat<3543, 'S', 'S', 'I', 'I'>, On<3544, RFlat<&O::dRec_GrpCnt_AppJSPtp>>>;
using TSAct_QXCntAppGrpJS_Err = TQXAct<SNone, On<4543, RFlat<&O::dRec_GrpCnt_AppJSPtpError>>>;
using TSAct_QXCntGrpNowUsTb = TQXAct<SNone, On<3546, RNone>>;
using TSAct_QXCntGrpNowUsTb_Err = TQXAct<SNone, On<4522, RNone>>;
using TSAct_QXCntGrpAppUsCTb = TQXAct<STail<3547, 'S', 'S', 'S', 'I', 'I'>, On<3548, RFlat<&O::dRec_GrpCnt_AppUsVtp>>>;
using TSAct_QXCntGrpAppUsCTb_Err = TQXAct<SNone, On<4547, RFlat<&O::dRec_GrpCnt_AppUsVtpError>>>;
using TSAct_QXCntAppGrpScr = TQXAct<STail<3571, 'S', 'I', 'I'>, On<3572, RFlat<&O::dRec_GrpCnt_AppScrCt>>>;
using TSAct_QXCntAppGrpScr_Err = TQXAct<SNone, On<4571, RFlat<&O::dRec_GrpCnt_AppScrCtError>>>;
using TSAct_QXCntCnlGrpScr = TQXAct<SFlat<3573, 'I', 'I'>, On<3574, RFlat<&O::dRec_GrpCnt_CnlScrCt>>>;
using TSAct_QXCntCnlGrpScr_Err = TQXAct<SNone, On<4573, RFlat<&O::dRec_GrpCnt_CnlScrCtError>>>;
using TSAct_QXCntNewGrpScr = TQXAct<SNone, On<3575, RFn<&rec_NewGrpScr>>>;
using TSAct_QXCntGrpScrCtSc = TQXAct<SNone, On<3576, RFn<&rec_SfWin>>>;
// Its error class has no head and is never made.
using TSAct_QXCntGrpScrIf = TQXAct<SNone, On<3579, RNone>>;
using TSAct_QXCntGrpScrAllOver = TQXAct<SNone, On<3580, ROne<&O::dRec_GrpScrCnt_DelCt>>>;
using TSAct_QXCntGrpJSBchGmOver = TQXAct<SNone, On<3584, RFlat<&O::dRec_JSGRPCnt_VtIfChg>>>;
using TSAct_QXCntGRPJSUpdAt =
    TQXAct<SNone, On<3590, RFn<&rec_LevelUpd<trs_SERSeqToGrpCntVtbInfo, &O::dRec_QXCntPSJSUpdAt>>>>;
using TSAct_QXCntGRPJSRstLst =
    TQXAct<SOne<3593, 'S'>,
           On<3594, RFn<&rec_KeyRecs<TKZQXCntUntJSGrpInfo, trs_SERSeqToUntJSGrpInfo, &O::dRec_CntJSGRPRstListInfo>>>>;
using TSAct_GrpScrRgsIF = TQXAct<SOne<3603, 'I'>, On<3604, RFn<&rec_GrpScrRgs>>>;

} // namespace qxcnt_ofclgrp

void reg_QXCntOfclGrpTrs()
{
    using namespace qxcnt_ofclgrp;
    // This request, 3525, is answered by 3566, not by the next number as 3527 is by 3528. Its
    // error is 4525, the request number plus 1000.
    reg_Act<TSAct_QXCntCrtNewGrpJS, 3661>();
    // Error classes are registered without a second argument because they send nothing; they only
    // handle an incoming number.
    reg_Act<TSAct_QXCntCrtNewGrpJS_Err>();
    reg_Act<TSAct_QXCntGrpJSVtRst>();
    reg_Act<TSAct_QXCntGrpJSDel, 3662>();
    reg_Act<TSAct_QXCntGrpJSDel_Err>();
    reg_Act<TSAct_QXCntGrpJSStgOpe, 3663>();
    // First of the classes on 4529: a stage operation on a team knockout contest failed.
    reg_Act<TSAct_QXCntGrpJSStgOpe_Err>();
    reg_Act<TSAct_QXCntGrpJSNmVtbIf, 3664>();
    reg_Act<TSAct_QXCntGrpJSNmVtbIf_Err>();
    reg_Act<TSAct_QXCntGrpJSCVtbClrIf, 3665>();
    reg_Act<TSAct_QXCntGrpJSVtbOpe, 3666>();
    reg_Act<TSAct_QXCntGrpJSVtbOpe_Err>();
    reg_Act<TSAct_QXCntGrpJSPtpIf, 3667>();
    reg_Act<TSAct_QXCntGrpCtScrStcs, 3668>();
    // This class has a second argument although it declares no request, and its reply 3542 is
    // bound to RNone, so no receiver method is named for it.
    reg_Act<TSAct_QXCntGrpCtPtIf, 3669>();
    reg_Act<TSAct_QXCntGrpCtPtIf_Err>();
    reg_Act<TSAct_QXCntAppGrpJS, 3670>();
    reg_Act<TSAct_QXCntAppGrpJS_Err>();
    reg_Act<TSAct_QXCntGrpNowUsTb, 3671>();
    // The error number here is 4522, which does not follow from the reply 3546. Take error numbers
    // from the aliases instead of computing them from the request or reply.
    reg_Act<TSAct_QXCntGrpNowUsTb_Err>();
    reg_Act<TSAct_QXCntGrpAppUsCTb, 3672>();
    reg_Act<TSAct_QXCntGrpAppUsCTb_Err>();
    reg_Act<TSAct_QXCntAppGrpScr, 3676>();
    reg_Act<TSAct_QXCntAppGrpScr_Err>();
    reg_Act<TSAct_QXCntCnlGrpScr, 3677>();
    reg_Act<TSAct_QXCntCnlGrpScr_Err>();
    reg_Act<TSAct_QXCntNewGrpScr>();
    reg_Act<TSAct_QXCntGrpScrCtSc>();
    reg_Act<TSAct_QXCntGrpScrIf, 3678>();
    reg_Act<TSAct_QXCntGrpScrAllOver>();
    reg_Act<TSAct_QXCntGrpJSBchGmOver>();
    // 3590 ends in dRec_QXCntPSJSUpdAt, the same receiver method that serves 3588 for personal
    // contests; only the converter differs. A change to that method affects both families.
    reg_Act<TSAct_QXCntGRPJSUpdAt>();
    reg_Act<TSAct_QXCntGRPJSRstLst, 3681>();
    reg_Act<TSAct_GrpScrRgsIF, 3685>();
}
