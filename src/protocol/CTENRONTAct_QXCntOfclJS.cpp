/*
 * Binds the personal knockout contest messages to IQXCntRecvOfcl, from creating a contest through
 * its tables and games to the final result. Most replies are bound directly to a receiver method
 * or to a shared template that reads a key and a list of records. Three bodies of another shape
 * have their own rec_ function, which converts the nested records before it makes one receiver
 * call. The aliases only describe the messages; reg_QXCntOfclPsJSTrs makes them active.
 */
#include "CQXCntOfclRecv.h"
#include "CQXCntTrs.h"
#include "CTENRONTAct_QXCntOfcl.h"
#include "CTENROTRANSOBJ_Contests.h"

#include "CKZQXCntSelfInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"

// Personal knockout contests.

namespace qxcnt_ofcljs {

using namespace qxcnt_net;
using namespace qxcnt_ofcl;
using O = IQXCntRecvOfcl;
template <class T> using TList = O::TList<T>;

// 3596: [user id, nickname, one participation].
void rec_UsPtpOne(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const QString usid = bd.get_Str(0);
    const QString usnick = bd.get_Str(1);
    const TTENRONETSERObject &rec = bd.item(2);
    // The converter takes a plain object pointer, so this call comes first to require that the
    // third item is a Sequence. Its result is not needed.
    rec.to_Seq();
    // Without a readable participation the whole message is dropped, even though the user id and
    // nickname were read.
    if (const auto cif = trs_SERSeqToUserJSClrPtInfo(&rec))
        call_Recv<&O::dRec_JSCnt_UpdUsPtpInfo>(usid, usnick, *cif);
}

// 3562: a Sequence of games.
void rec_NewGames(const TTENRONETSERMessage &m)
{
    // The games are the body itself, with no contest id beside them, so the receiver has to find
    // the contest from the games.
    const auto lst = rd_Recs<TKZQXGameInfo>(m.get_Bd(), trs_SERSeqToQXGameInfo);
    call_Recv<&O::dRec_JSPSCnt_NewCntGame>(lst);
}

// 3598: [contest id, champion, runner-up].
void rec_Champion(const TTENRONETSERMessage &m)
{
    const TSeq &bd = m.get_BdSeq();
    const QString cntid = bd.get_Str(0);
    const TTENRONETSERObject &i1 = bd.item(1);
    const TTENRONETSERObject &i2 = bd.item(2);
    // Both items are checked before either is converted, so a wrong second item stops the work
    // before any user record is built.
    i1.to_Seq();
    i2.to_Seq();
    const auto us1 = trs_SERSeqToCsmCntUserInfo(&i1);
    const auto us2 = trs_SERSeqToCsmCntUserInfo(&i2);
    // The receiver takes both users in one call, so the final is reported only when both were
    // converted. One readable user is not reported alone. The order matters: us1 is the champion
    // and us2 the runner-up.
    if (us1 && us2)
        call_Recv<&O::dRec_JSCnt_PSLastGmOverChpIf>(cntid, *us1, *us2);
}

using TSAct_QXCntCrtNewPsJS =
    TQXAct<SFlat<3503, 'I', 'S'>, On<3561, RFn<&rec_Series<trs_SERSeqToPsCntVtbInfo, &O::dRec_JSPSCnt_InfoLst>>>>;
using TSAct_QXCntCrtNewPsJS_Err = TQXAct<SNone, On<4503, RFlat<&O::dRec_JSPSCnt_CreateError>>>;
using TSAct_QXCntPsJSDel = TQXAct<SFlat<3505, 'S', 'S', 'B', 'B'>, On<3506, RFlat<&O::dRec_JSPSCnt_Del>>>;
using TSAct_QXCntPsJSDel_Err = TQXAct<SNone, On<4505, RFlat<&O::dRec_JSPSCnt_DelError>>>;
using TSAct_QXCntPsJSStgOpe = TQXAct<SFlat<3507, 'S', 'S', 'I'>, On<3508, RFlat<&O::dRec_JSPSCnt_StgMng>>>;
using TSAct_QXCntPsJSStgOpe_Err = TQXAct<SNone, On<4507, RFlat<&O::dRec_JSPSCnt_StgMngError>>>;
using TSAct_QXCntPsJSGmActv = TQXAct<SFlat<3509, 'S', 'S', 'I'>, On<3510, RFlat<&O::dRec_JSPSCnt_GMActive>>>;
using TSAct_QXCntPsJSGmActv_Err = TQXAct<SNone, On<4509, RFlat<&O::dRec_JSPSCnt_GMActiveError>>>;
using TSAct_QXCntJSInfUpd = TQXAct<SFlat<3511, 'S', 'S', 'S', 'S', 'S'>, On<3512, RFlat<&O::dRec_JSCnt_UpdInfo>>>;
using TSAct_QXCntJSInfUpd_Err = TQXAct<SNone, On<4511, RFlat<&O::dRec_JSCnt_UpdInfoError>>>;
using TSAct_QXCntPsJSVtbIf =
    TQXAct<SFlat<3513, 'S', 'S'>,
           On<3514, RFn<&rec_KeyKeyRecs<TKZQXCntUsVsTableInfo, trs_SERSeqToUsVsTableInfo, &O::dRec_JSPSCnt_VtIfLst>>>>;
using TSAct_QXCntPsJSVtbIf_Err = TQXAct<SNone, On<4513, RFlat<&O::dRec_JSPSCnt_VtIfLstError>>>;
using TSAct_QXCntPsJSVtbOpe = TQXAct<STail<3515, 'S', 'S', 'S', 'I', 'S'>, On<3516, RFlat<&O::dRec_JSPSCnt_VtIfOpe>>>;
using TSAct_QXCntPsJSVtbOpe_Err = TQXAct<SNone, On<4515, RFlat<&O::dRec_JSPSCnt_VtIfOpeError>>>;
using TSAct_QXCntUsJSPtpIf = TQXAct<
    SFlat<3517, 'B', 'S'>,
    On<3518, RFn<&rec_KeyKeyRecs<TKZQXCntUserJSClrPtInfo, trs_SERSeqToUserJSClrPtInfo, &O::dRec_JSCnt_UsPtpInfo>>>>;
using TSAct_QXCntUsJSPtpIf_Err = TQXAct<SNone, On<4517, RFlat<&O::dRec_JSCnt_UsPtpInfoError>>>;
using TSAct_QXCntUsAppPsJS = TQXAct<SOne<3519, 'S'>, On<3520, RFlat<&O::dRec_JSPSCnt_AppPt>>>;
using TSAct_QXCntUsAppPsJS_Err = TQXAct<SNone, On<4519, RFlat<&O::dRec_JSPSCnt_AppPtError>>>;
using TSAct_QXCntReadyPsJSGm = TQXAct<SOne<3521, 'S'>, On<3522, ROne<&O::dRec_JSPSCnt_RdyGm>>>;
using TSAct_QXCntReadyPsJSGm_Err = TQXAct<SNone, On<4521, RFlat<&O::dRec_JSPSCnt_RdyGmError>>>;
using TSAct_QXCntCnlRdPsJSGm = TQXAct<SOne<3523, 'S'>, On<3524, ROne<&O::dRec_JSPSCnt_CnclRdyGm>>>;
using TSAct_QXCntCnlRdPsJSGm_Err = TQXAct<SNone, On<4523, RFlat<&O::dRec_JSPSCnt_CnclRdyGmError>>>;
using TSAct_QXCntNewPsJSGm = TQXAct<SNone, On<3562, RFn<&rec_NewGames>>>;
using TSAct_QXCntPsJSGmOver = TQXAct<SNone, On<3563, RFlat<&O::dRec_JSPSCnt_CntGmDel>>>;
using TSAct_QXCntUsJSCtScrChg = TQXAct<SNone, On<3583, RFlat<&O::dRec_JSPSCnt_PtpSelfChange>>>;
using TSAct_QXCntPSJSUsLst =
    TQXAct<SOne<3585, 'S'>,
           On<3586, RFn<&rec_KeyRecs<TKZQXCsmCntUserInfo, trs_SERSeqToCsmCntUserInfo, &O::dRec_CntUsListInfo>>>>;
using TSAct_QXCntPSJSUpdAt =
    TQXAct<SNone, On<3588, RFn<&rec_LevelUpd<trs_SERSeqToPsCntVtbInfo, &O::dRec_QXCntPSJSUpdAt>>>>;
using TSAct_QXCntPSJSRstLst =
    TQXAct<SOne<3591, 'S'>,
           On<3592, RFn<&rec_KeyRecs<TKZQXCsmCntUserInfo, trs_SERSeqToCsmCntUserInfo, &O::dRec_CntJSPSRstListInfo>>>>;
using TSAct_QXCntUsPsJsCrPtf = TQXAct<SFlat<3595, 'B', 'S', 'S'>, On<3596, RFn<&rec_UsPtpOne>>>;
using TSAct_JSPSLastGmOverChpIf = TQXAct<SNone, On<3598, RFn<&rec_Champion>>>;

} // namespace qxcnt_ofcljs

void reg_QXCntOfclPsJSTrs()
{
    using namespace qxcnt_ofcljs;
    // The second argument and the message number are separate: 3650 belongs to the class that
    // sends 3503, whose reply is 3561. The second arguments run from 3650 to 3660 here and go on
    // at 3661 in the team contest registration, so check the other families before taking a new
    // one.
    reg_Act<TSAct_QXCntCrtNewPsJS, 3650>();
    // In this family each error number is the number of its request plus 1000: 3503 fails with
    // 4503, and 3523 fails with 4523.
    reg_Act<TSAct_QXCntCrtNewPsJS_Err>();
    reg_Act<TSAct_QXCntPsJSDel, 3651>();
    reg_Act<TSAct_QXCntPsJSDel_Err>();
    reg_Act<TSAct_QXCntPsJSStgOpe, 3652>();
    reg_Act<TSAct_QXCntPsJSStgOpe_Err>();
    reg_Act<TSAct_QXCntPsJSGmActv, 3653>();
    reg_Act<TSAct_QXCntPsJSGmActv_Err>();
    reg_Act<TSAct_QXCntJSInfUpd, 3654>();
    reg_Act<TSAct_QXCntJSInfUpd_Err>();
    reg_Act<TSAct_QXCntPsJSVtbIf, 3655>();
    reg_Act<TSAct_QXCntPsJSVtbIf_Err>();
    reg_Act<TSAct_QXCntPsJSVtbOpe, 3656>();
    reg_Act<TSAct_QXCntPsJSVtbOpe_Err>();
    // 3518 brings a list of participation records and 3596 brings a single one. Both use
    // trs_SERSeqToUserJSClrPtInfo, so a change in that converter affects both replies.
    reg_Act<TSAct_QXCntUsJSPtpIf, 3657>();
    reg_Act<TSAct_QXCntUsJSPtpIf_Err>();
    reg_Act<TSAct_QXCntUsAppPsJS, 3658>();
    reg_Act<TSAct_QXCntUsAppPsJS_Err>();
    reg_Act<TSAct_QXCntReadyPsJSGm, 3659>();
    reg_Act<TSAct_QXCntReadyPsJSGm_Err>();
    reg_Act<TSAct_QXCntCnlRdPsJSGm, 3660>();
    reg_Act<TSAct_QXCntCnlRdPsJSGm_Err>();
    // This class and the two after it declare no request, so they have no second argument and only
    // handle messages that arrive unasked.
    reg_Act<TSAct_QXCntNewPsJSGm>();
    reg_Act<TSAct_QXCntPsJSGmOver>();
    reg_Act<TSAct_QXCntUsJSCtScrChg>();
    // 3586 and 3592 have the same layout and use the same converter. Only the receiver differs, so
    // exchanging the two aliases would still compile and would deliver each list to the wrong
    // method.
    reg_Act<TSAct_QXCntPSJSUsLst, 3679>();
    reg_Act<TSAct_QXCntPSJSUpdAt>();
    reg_Act<TSAct_QXCntPSJSRstLst, 3680>();
    // This request has no error class of its own here, and neither do 3585 and 3591.
    reg_Act<TSAct_QXCntUsPsJsCrPtf, 3682>();
    reg_Act<TSAct_JSPSLastGmOverChpIf>();
}
