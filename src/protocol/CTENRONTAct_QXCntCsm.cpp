// Contest games of every kind (5001-5010) and club-organised contests: one row per class.
#include "CQXCntTrs.h"
#include "CTENRONTAct_QXCnt.h"
#include "CTENROTRANSOBJ.h"
#include "CTENROTRANSOBJ_Contests.h"

#include "CDbListStrPkg.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"
#include "CNetErrors.h"

namespace qxcnt_csm {

using namespace qxcnt_net;
using C = IQXCntRecvCsm;

// A hand-built [fixed..., [rest]] request that needs at least N parameters.
template <int N, class Tail> void send_AtLeast(const QStringList &p)
{
    // A list shorter than N is dropped silently: nothing is sent and the caller is not told. N can
    // be lower than the number of kinds in the tail type. SAppRgs lists three kinds but is used
    // with N = 2, so one parameter sends nothing, while two or more are handed to Tail::send.
    if (p.size() >= N)
        Tail::send(p);
}

// 3801: one contest summary as the whole body.
void rec_AppCrt(const TTENRONETSERMessage &m)
{
    // The body itself is the record here, so it is fetched as a plain object and its tag is tested
    // by hand before the reader gets it. A wrong tag raises ENetConvertError instead of passing
    // for an undecodable summary.
    const TTENRONETSERObject &bd = m.get_Bd();
    if (bd.get_Type() != SER_TAG_SEQUENCE)
        throw ENetConvertError("the contest summary is no Sequence");
    // A null result from the reader ends the message quietly: the receiver is called only with a
    // summary that was decoded.
    if (auto cnt = trs_SERSeqToCsmContestInfo(&bd))
        call_Recv<&C::dRec_CmC_AppCrt>(*cnt);
}

// 3804: [reqidx, full state].
void rec_ApClrIf(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    // The request index is read before the state but travels only with it. If the state does not
    // decode, the receiver is not called at all, so a caller waiting on this index hears nothing
    // from here.
    const int32_t reqidx = bd.get_Int(0);
    const TSeq &st = bd.get_Seq(1);
    if (auto clr = trs_SERSeqToCsmCntClrInfo(&st))
        call_Recv<&C::dRec_CmC_ApClrIf>(reqidx, *clr);
}

// 3831: [cntid, opmark, pairings, rows]; elements that do not decode are skipped.
void rec_CsVtb(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const QString cntid = bd.get_Str(0);
    const int32_t opmark = bd.get_Int(1);
    // The pairings are item 2 in this message but item 1 in 3856, though both use the same element
    // reader. Keep the index in step with the layout when copying code between the two functions.
    auto vtb = rd_Recs<TKZQXCntUsVsTableInfo>(bd.item(2), &trs_SERSeqToCsmUsVsTableInfo);
    const TSeq &rowseq = bd.get_Seq(3);
    // The reader fills this vector through a pointer instead of returning it. The vector owns its
    // packages through unique_ptr, so whatever the receiver does not move out is freed when this
    // function returns.
    std::vector<std::unique_ptr<TDbListStrPkg>> rows;
    trs_SERSeqToDbListStrPkgList(&rowseq, &rows);
    call_Recv<&C::dRec_CmC_CsVtbLstOk>(cntid, opmark, vtb, rows);
}

// 3856: [cntid, pairings].
void rec_NextRnd(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const QString cntid = bd.get_Str(0);
    // This is the short form of 3831, with neither operation mark nor rows, so the pairings follow
    // the contest id directly.
    auto vtb = rd_Recs<TKZQXCntUsVsTableInfo>(bd.item(1), &trs_SERSeqToCsmUsVsTableInfo);
    call_Recv<&C::dRec_CmC_CsToNextRnd>(cntid, vtb);
}

// 3842: a Sequence of games, the list form of the knockout notice's receiver.
void rec_HsNewGm(const TTENRONETSERMessage &m)
{
    // The list is the whole body, not an item in it, so rd_Recs gets get_Bd() where the pairing
    // messages pass bd.item(i).
    const auto lst = rd_Recs<TKZQXGameInfo>(m.get_Bd(), trs_SERSeqToQXGameInfo);
    call_Recv<&IQXCntRecvOfcl::dRec_JSPSCnt_NewCntGame>(lst);
}

// 3843: [-, cntseqid, isdelprang, gmidlst]; item 0 is not read and the series id is empty.
void rec_GmRmDel(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const QString cntseqid = bd.get_Str(1);
    const bool isdelprang = bd.get_Bool(2);
    // The ids are converted to a string list before the call. For a body [X, C7, true, L] the
    // receiver gets an empty string, C7, true and the ids of L, while X is ignored.
    const QStringList gmidlst = rd<QStringList>(bd.item(3));
    call_Recv<&IQXCntRecvOfcl::dRec_JSPSCnt_CntGmDel>(QString(), cntseqid, isdelprang, gmidlst);
}

using SRgsUsUpd = STail<3813, 'S', 'S'>;
using SAppRgs = STail<3816, 'S', 'S', 'I'>;
using SRgsUsMove = STail<3860, 'S', 'S', 'I', 'I'>;

// Contest games.
using TSAct_QXCtGmReady = TQXAct<SNone, On<5001, RFlat<&C::dRec_QXGm_GmReady>>>;
using TSAct_QXCtGmGusFst = TQXAct<SFlat<5003, 'I', 'B', 'B'>, On<5002, RFlat<&C::dRec_QXGm_GmGusFst>>>;
using TSAct_QXCtGmStart = TQXAct<SNone, On<5004, RFlat<&C::dRec_QXGm_GmStart>>>;
using TSAct_QXCtGmCmNotSt = TQXAct<SNone, On<5005, RFlat<&C::dRec_QXGm_GmRmNotSt>>>;
using TSAct_QXCtGmJdgRst = TQXAct<SFlat<5010, 'I', 'I'>>;
// The answer to a double-score game offer; a refusal comes back to the room.
using TSAct_QXDbScrIsAgree = TQXAct<SFlat<5006, 'I', 'S', 'B'>, On<5007, RFlat<&C::dRec_UsRjtGm>>>;

// Club-organised contests; an error reply is read by the row of its request.
using TSAct_CmC_AppCrt = TQXAct<SNone, On<3801, RFn<&rec_AppCrt>>, On<3802, RFlat<&C::dRec_CmC_AppCrt_Err>>>;
using TSAct_CmC_ApClrIf =
    TQXAct<SFlat<3803, 'I', 'S'>, On<3804, RFn<&rec_ApClrIf>>, On<3805, RFlat<&C::dRec_CmC_ApClrIf_Err>>>;
using TSAct_CmC_OwnOpe =
    TQXAct<SFlat<3810, 'S', 'I'>, On<3811, RFlat<&C::dRec_CmC_Ope>>, On<3812, RFlat<&C::dRec_CmC_OpeError>>>;
using TSAct_CmC_RgsUsUpd = TQXAct<SFn<3813, &send_AtLeast<2, SRgsUsUpd>>, On<3814, RFlat<&C::dRec_CmC_RgsUsUpd>>,
                                  On<3815, RFlat<&C::dRec_CmC_RgsUsUpdErr>>>;
using TSAct_CmC_AppRgs = TQXAct<SFn<3816, &send_AtLeast<2, SAppRgs>>, On<3817, RFlat<&C::dRec_CmC_AppRgs>>,
                                On<3818, RFlat<&C::dRec_CmC_AppRgsErr>>>;
using TSAct_CmC_AddIvt = TQXAct<SFlat<3819, 'S', 'I', 'S', 'S'>, On<3820, RFlat<&C::dRec_CmC_AddIvt>>,
                                On<3821, RFlat<&C::dRec_CmC_AddIvtErr>>>;
using TSAct_CmC_OwnUpdIvt =
    TQXAct<SFlat<3822, 'S', 'S', 'I'>, On<3823, RFlat<&C::dRec_CmC_UpdIvt>>, On<3824, RFlat<&C::dRec_CmC_UpdIvtErr>>>;
using TSAct_CmC_MngVdCt =
    TQXAct<SNone, On<3826, RFlat<&C::dRed_Cmc_MngVdCnt>>, On<3827, RFlat<&C::dRed_Cmc_MngVdCntErr>>>;
using TSAct_CmC_CsCrtVtb = TQXAct<SNone, On<3831, RFn<&rec_CsVtb>>, On<3832, RFlat<&C::dRec_CmC_CsVtbLstErr>>>;
using TSAct_CmC_VtbOpe = TQXAct<SNone, On<3834, RFlat<&C::dRec_CmC_VtbOpe>>, On<3835, RFlat<&C::dRec_CmC_VtbOpeErr>>>;
using TSAct_CmC_StgIfUpd =
    TQXAct<SFlat<3836, 'S', 'S'>, On<3837, RFlat<&C::dRec_CmC_StgIfUpd>>, On<3838, RFlat<&C::dRec_CmC_StgIfUpd_Err>>>;
using TSAct_CmC_GmTmUpd = TQXAct<SFlat<3839, 'S', 'I', 'I', 'I', 'I'>, On<3840, RFlat<&C::dRec_CmC_GmTmUpd>>,
                                 On<3841, RFlat<&C::dRec_CmC_GmTmUpd_Err>>>;
using TSAct_CmC_GdbNmOver =
    TQXAct<SOne<3844, 'S'>, On<3845, RFlat<&C::dRec_CmC_GdbNmOverOk>>, On<3846, RFlat<&C::dRec_CmC_GdbNmOverErr>>>;
using TSAct_CmC_MngPreDel = TQXAct<SFlat<3850, 'S', 'S'>, On<3851, RFlat<&C::dRec_Cmc_MngPreDelOk>>,
                                   On<3852, RFlat<&C::dRec_Cmc_MngPreDelErr>>>;
using TSAct_CmC_MngDestroy =
    TQXAct<SOne<3853, 'S'>, On<3854, ROne<&C::dRec_Cmc_MngDestroyOk>>, On<3855, RFlat<&C::dRec_Cmc_MngDestroyErr>>>;
using TSAct_CmC_HsNewGm = TQXAct<SNone, On<3842, RFn<&rec_HsNewGm>>>;
using TSAct_CmC_GmRmDel = TQXAct<SNone, On<3843, RFn<&rec_GmRmDel>>>;
using TSAct_CmC_CsToNextRnd = TQXAct<SNone, On<3856, RFn<&rec_NextRnd>>>;
using TSAct_CmC_MngURgsOpe = TQXAct<SNone, On<3858, RFlat<&C::dRec_Cmc_MngURgsOpe>>>;
using TSAct_CmC_MngURgs = TQXAct<SNone, On<3859, RFlat<&C::dRec_Cmc_MngURgs>>>;
using TSAct_CmC_RgsUsMove = TQXAct<SFn<3860, &send_AtLeast<3, SRgsUsMove>>, On<3861, RFlat<&C::dRec_CmC_RgsUsMove>>,
                                   On<3862, RFlat<&C::dRec_CmC_RgsUsMoveErr>>>;
using TSAct_CmC_PGmRdyOrNt = TQXAct<SFlat<3863, 'S', 'B'>, On<3864, RFlat<&C::dRec_Cmc_PlgRdyOrNotGm>>>;
using TSAct_CmC_PGmActvOrNt = TQXAct<SFlat<3865, 'S', 'B'>, On<3866, RFlat<&C::dRec_Cmc_PlgActvGm>>>;
using TSAct_CmC_PlgUsStChg = TQXAct<SNone, On<3867, RFlat<&C::dRec_Cmc_PlgUsStChg>>>;
using TSAct_CmC_MngSPCGTmLst = TQXAct<SFlat<3610, 'S', 'S'>, On<3611, RFlat<&C::dRec_Cmc_MngSpcGtmLst>>,
                                      On<3612, RFlat<&C::dRec_Cmc_MngSpcGtmLst_Err>>>;
using TSAct_CmC_MngSPCPlgDws = TQXAct<SFlat<3613, 'S', 'I'>, On<3614, RFlat<&C::dRec_Cmc_MngSpcPlgDws>>,
                                      On<3615, RFlat<&C::dRec_Cmc_MngSpcPlgDws_Err>>>;
using TSAct_CmC_MngRmDel = TQXAct<SNone, On<2021, RFlat<&C::dRec_Cmc_MngRmDel>>>;

} // namespace qxcnt_csm

// The number given to reg_Act is the program's own request id, not the message number on the wire,
// and the two ranges overlap. Request 3801 sends message 0/3810, while an incoming 1/3801 belongs
// to TSAct_CmC_AppCrt. Rows without a number only receive. Check both the row's type and its id
// before changing either.
void reg_QXCntCsmTrs()
{
    using namespace qxcnt_csm;
    reg_Act<TSAct_QXCtGmReady>();
    // Request 3710 goes out as 5003, while the row listens for 5002, a lower number than its own
    // request.
    reg_Act<TSAct_QXCtGmGusFst, 3710>();
    reg_Act<TSAct_QXCtGmStart>();
    reg_Act<TSAct_QXCtGmCmNotSt>();
    // This row only sends: request 3700 becomes 5010, and no reply is bound to it.
    reg_Act<TSAct_QXCtGmJdgRst, 3700>();
    reg_Act<TSAct_QXDbScrIsAgree, 3711>();

    reg_Act<TSAct_CmC_AppCrt>();
    // One row holds the request and both its answers: 3800 sends 3803, 3804 brings the state and
    // 3805 the error.
    reg_Act<TSAct_CmC_ApClrIf, 3800>();
    reg_Act<TSAct_CmC_OwnOpe, 3801>();
    // Request 3802 sends 3813 through send_AtLeast, so it needs two parameters or nothing leaves.
    reg_Act<TSAct_CmC_RgsUsUpd, 3802>();
    reg_Act<TSAct_CmC_AppRgs, 3803>();
    reg_Act<TSAct_CmC_AddIvt, 3804>();
    reg_Act<TSAct_CmC_OwnUpdIvt, 3805>();
    reg_Act<TSAct_CmC_MngVdCt>();
    reg_Act<TSAct_CmC_CsCrtVtb>();
    // Its own request id writes nothing: the pairing operation goes out from the handler.
    reg_Act<TSAct_CmC_VtbOpe, 3806>();
    reg_Act<TSAct_CmC_StgIfUpd, 3807>();
    reg_Act<TSAct_CmC_GmTmUpd, 3808>();
    reg_Act<TSAct_CmC_GdbNmOver, 3809>();
    // This row and the next pass their data to the official contest receiver, IQXCntRecvOfcl, not
    // to the club one used by the rows around them.
    reg_Act<TSAct_CmC_HsNewGm>();
    reg_Act<TSAct_CmC_GmRmDel>();
    // Request 3810 sends message 3850. Message 3810 is a different thing, the one sent by
    // TSAct_CmC_OwnOpe under request 3801.
    reg_Act<TSAct_CmC_MngPreDel, 3810>();
    reg_Act<TSAct_CmC_MngDestroy, 3811>();
    reg_Act<TSAct_CmC_CsToNextRnd>();
    reg_Act<TSAct_CmC_MngURgsOpe>();
    reg_Act<TSAct_CmC_MngURgs>();
    // Three parameters are the minimum here, although SRgsUsMove lists four kinds. Request 3812
    // sends 3860.
    reg_Act<TSAct_CmC_RgsUsMove, 3812>();
    reg_Act<TSAct_CmC_PGmRdyOrNt, 3814>();
    reg_Act<TSAct_CmC_PGmActvOrNt, 3815>();
    reg_Act<TSAct_CmC_PlgUsStChg>();
    // The message numbers leave the 38xx range for this row and the next: request 3823 sends 3610
    // and request 3824 sends 3613.
    reg_Act<TSAct_CmC_MngSPCGTmLst, 3823>();
    reg_Act<TSAct_CmC_MngSPCPlgDws, 3824>();
    reg_Act<TSAct_CmC_MngRmDel>();
}
