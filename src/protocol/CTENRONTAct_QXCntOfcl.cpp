/*
 * Decodes the server's messages on score contests, registration counts and the login summary, and
 * passes the values to IQXCntRecvOfcl. Flat bodies are described entirely by their TQXAct row,
 * while nested lists, records and optional items go through a rec_ function named in the row.
 * Those functions decode everything into locals first and call the receiver last, so a body that
 * throws midway delivers nothing. reg_QXCntOfclScrTrs binds these rows, and reg_QXCntOfclTrs runs
 * it before the three other official groups.
 */
#include "CTENRONTAct_QXCntOfcl.h"
#include "CQXCntTrs.h"
#include "CTENRONTAct_QXCnt.h"
#include "CTENROTRANSOBJ_Contests.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZQxCtRgsStsOBJ.h"

// Score contests, registration counts and the login summary.

namespace qxcnt_ofclscr {

using namespace qxcnt_net;
using O = IQXCntRecvOfcl;
template <class T> using TList = O::TList<T>;

// 3601: a Sequence of registration-count records.
void rec_RgsList(const TTENRONETSERMessage &m)
{
    const auto lst = rd_Recs<TQxCtRgsStsInfo>(m.get_Bd(), trs_SERSeqToCtRgsStsInfo);
    // rec_RgsStcInfo is overloaded for a list and for a single record. The cast picks the list
    // form, as a bare member address would be ambiguous as a template argument.
    call_Recv<static_cast<void (O::*)(const TList<TQxCtRgsStsInfo> &)>(&O::rec_RgsStcInfo)>(lst);
}

// 3602: the body is one registration-count record.
void rec_RgsOne(const TTENRONETSERMessage &m)
{
    const TTENRONETSERObject &bd = m.get_Bd();
    // The result is not used, because the reader takes the object itself. An exception from this
    // conversion ends the function before the reader runs.
    bd.to_Seq();
    if (const auto rec = trs_SERSeqToCtRgsStsInfo(&bd))
        call_Recv<static_cast<void (O::*)(const TQxCtRgsStsInfo &)>(&O::rec_RgsStcInfo)>(*rec);
}

// 3555: the contest with its games of three rounds.
void rec_NewPsScr(const TTENRONETSERMessage &m)
{
    const TTENRONETSERObject &bd = m.get_Bd();
    bd.to_Seq();
    const auto d = trs_SERSeqToPSScrCntData(&bd);
    // Both pointers are dereferenced in the call below, so d must be tested before d->cntinfo. A
    // contest without its info block is dropped together with its games.
    if (!d || !d->cntinfo)
        return;
    // Of the contest info, just the series id and the round are passed on.
    call_Recv<&O::dRec_ScrCnt_NewPsCnt>(d->cntinfo->qxcnt_seqid, d->cntinfo->qxcnt_CtRound, d->gmlst_1, d->gmlst_2,
                                        d->gmlst_3);
}

// 3556: ten items and an optional reward.
void rec_RndOver(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const QString cntseqid = bd.get_Str(0);
    const int32_t cntstg = bd.get_Int(1);
    const bool islststg = bd.get_Bool(2);
    const bool isupd = bd.get_Bool(3);
    const int32_t uscntseq = bd.get_Int(4);
    const int32_t usowmnytp = bd.get_Int(5);
    const QString cntmny = bd.get_Str(6);
    const QString gdmny = bd.get_Str(7);
    const QString svmny = bd.get_Str(8);
    const QString cpmny = bd.get_Str(9);
    // A body of ten items ends at index 9, so the reward falls back to 0. The ten before it have
    // no such default.
    const int32_t rwddmd = rd_Opt<int32_t>(bd, 10, 0);
    call_Recv<&O::dRec_ScrCnt_StgOver>(cntseqid, cntstg, islststg, isupd, uscntseq, usowmnytp, cntmny, gdmny, svmny,
                                       cpmny, rwddmd);
}

// An optional trailing list: empty when the item is missing or not a list.
template <class T> TList<T> opt_List(const TSeq &bd, int i, TList<T> (*reader)(const TTENRONETSERObject *))
{
    // With eight items in the body, index 7 is read and index 8 gives an empty list.
    if (i >= bd.count())
        return {};
    try {
        // If the reader throws partway, the elements already decoded are lost too, and the result
        // is empty rather than partial. Exceptions other than the two caught here still reach the
        // caller.
        return reader(&bd.item(i));
    } catch (const ENetValueKind &) {
        return {};
    } catch (const ENetArgOutOfRange &) {
        return {};
    }
}

// 3581: everything running, after login; the two club lists may be missing.
void rec_AllLogin(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const auto psscr = rd_Recs<TKZQXCntData_PSScrCnt>(bd.item(0), trs_SERSeqToPSScrCntData);
    const auto grpscr = rd_Recs<TKZQXCntData_GRPScrCnt>(bd.item(1), trs_SERSeqToGRPScrCntData);
    const auto psjs = rd_Recs<TKZQXCntData_PSJSCnt>(bd.item(2), trs_SERSeqToPSJSCntData);
    const auto grpjs = rd_Recs<TKZQXCntData_GrpJSCnt>(bd.item(3), trs_SERSeqToGrpJSCntData);
    // Items 4 and 5 give lists of the same type, so swapping them would still compile but would
    // mix up personal and group games.
    const auto psjsgm = rd_Recs<TKZQXGameInfo>(bd.item(4), trs_SERSeqToQXGameInfo);
    const auto grpjsgm = rd_Recs<TKZQXGameInfo>(bd.item(5), trs_SERSeqToQXGameInfo);
    const auto selfpt = rd_Recs<TKZQXCntUserJSClrPtInfo>(bd.item(6), trs_SERSeqToUserJSClrPtInfo);
    const auto csmct = opt_List<TKZQXContestInfo>(bd, 7, trs_SERSeqToCsmContestList);
    const auto csmgm = opt_List<TKZQXGameInfo>(bd, 8, trs_SERSeqToQXGameList);
    call_Recv<&O::dRec_QXCnt_AllNowIfUsLogin>(psscr, grpscr, psjs, grpjs, psjsgm, grpjsgm, selfpt, csmct, csmgm);
}

using TSAct_QXCnt_UsScrIni = TQXAct<SFlat<3500, 'I', 'I', 'I'>, On<3501, RFlat<&O::dRec_IniScoreUs>>>;
using TSAct_QXCnt_ErrUsScrIni = TQXAct<SNone, On<4500, RFlat<&O::dRec_IniScoreUs_Error>>>;
using TSAct_QXCnt_ScrCntActive = TQXAct<SOne<3599, 'I'>, On<3600, ROne<&O::dRec_ScrCnt_Active>>>;
using TSAct_QXCnt_RgsStcInfoList = TQXAct<SNone, On<3601, RFn<&rec_RgsList>>>;
using TSAct_QXCnt_RgsStcInfoUpd = TQXAct<SNone, On<3602, RFn<&rec_RgsOne>>>;
using TSAct_QXCntAppPsScr = TQXAct<SFlat<3551, 'S', 'I', 'I'>, On<3552, RFlat<&O::dRec_ScrCnt_AppPtp>>>;
using TSAct_QXCntAppPsScr_Err = TQXAct<SNone, On<4551, RFlat<&O::dRec_ScrCnt_AppPtpError>>>;
using TSAct_QXCntCnlPsScr = TQXAct<SFlat<3553, 'S', 'I'>, On<3554, RFlat<&O::dRec_ScrCnt_Cancel>>>;
using TSAct_QXCntCnlPsScr_Err = TQXAct<SNone, On<4553, RFlat<&O::dRec_ScrCnt_CancelError>>>;
using TSAct_QXCntNewPsScr = TQXAct<SNone, On<3555, RFn<&rec_NewPsScr>>>;
using TSAct_QXCntPsScrRndOver = TQXAct<SNone, On<3556, RFn<&rec_RndOver>>>;
using TSAct_QXCntGmStsChg = TQXAct<SNone, On<3557, RFlat<&O::dRec_CntNm_CngGmStsChange>>>;
using TSAct_QXCntPsScrIf = TQXAct<SNone, On<3559, RNone>>;
using TSAct_QXCntPsScrIf_Err = TQXAct<SNone, On<4526, RNone>>;
using TSAct_QXCntPsScrCtAllOver = TQXAct<SNone, On<3560, ROne<&O::dRec_PsScrCnt_Over>>>;
using TSAct_QXCntAllIfUsLogin = TQXAct<SNone, On<3581, RFn<&rec_AllLogin>>>;
using TSAct_QXCntUsCtScrChg = TQXAct<SNone, On<3582, RFlat<&O::dRec_PsScrCnt_SelfCtScrChg>>>;

} // namespace qxcnt_ofclscr

void reg_QXCntOfclScrTrs()
{
    using namespace qxcnt_ofclscr;
    // The number is the local request id: 2640 sends message 3500. Its answer 3501 is read by this
    // row, but the error 4500 has a row of its own below.
    reg_Act<TSAct_QXCnt_UsScrIni, 2640>();
    reg_Act<TSAct_QXCnt_ErrUsScrIni>();
    reg_Act<TSAct_QXCnt_ScrCntActive, 3684>();
    reg_Act<TSAct_QXCnt_RgsStcInfoList>();
    reg_Act<TSAct_QXCnt_RgsStcInfoUpd>();
    // Request 3673 sends 3551, answered by 3552 or, in the next row, by the error 4551. Cancelling
    // follows the same pattern with 3674, 3553, 3554 and 4553.
    reg_Act<TSAct_QXCntAppPsScr, 3673>();
    reg_Act<TSAct_QXCntAppPsScr_Err>();
    reg_Act<TSAct_QXCntCnlPsScr, 3674>();
    reg_Act<TSAct_QXCntCnlPsScr_Err>();
    reg_Act<TSAct_QXCntNewPsScr>();
    reg_Act<TSAct_QXCntPsScrRndOver>();
    reg_Act<TSAct_QXCntGmStsChg>();
    reg_Act<TSAct_QXCntPsScrIf, 3675>();
    reg_Act<TSAct_QXCntPsScrIf_Err>();
    reg_Act<TSAct_QXCntPsScrCtAllOver>();
    reg_Act<TSAct_QXCntAllIfUsLogin>();
    reg_Act<TSAct_QXCntUsCtScrChg>();
}

void reg_QXCntOfclTrs()
{
    reg_QXCntOfclScrTrs();
    reg_QXCntOfclPsJSTrs();
    reg_QXCntOfclGrpTrs();
    reg_QXCntOfclDBScrTrs();
}
