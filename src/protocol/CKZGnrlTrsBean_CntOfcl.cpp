/*
 * Turns official-contest requests into numbered transactions and hands the decoded answers to the
 * contest widgets. A dSnd_ method flattens its arguments into a QStringList, in which position
 * alone gives a field its meaning, and passes it to cntofcl::Send or, when a list of ids follows,
 * to qxcnt_SendTrs. In the other direction the dRec_ and rec_ methods look up their receiver
 * through Area, Console, View or GrpDlg at the moment of the call and drop the message when it is
 * null. Nothing is stored here: receivers come from gnrlTargets() and the user's role from
 * tenroCtx(). Where area and console both want an answer, the area is served first.
 */
#include "CKZGnrlTrsBean.h"
#include "CQXCntTrs.h"
#include "CTENRONETTransActionRoot.h"
#include "IQXCntArea.h"
#include "IQXCntOfclDlgs.h"

#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

// Official contests of the general transaction handler: score, double-score, team and
// knockout contests.

namespace cntofcl {

// Numbers travel as plain decimal text, without padding or grouping; a negative value keeps its
// sign, so -1 becomes "-1".
QString Num(int v)
{
    return QString::number(v);
}

// Booleans travel as the one-character texts "1" and "0", not as "true" and "false".
QString Flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// Returns nothing, so a caller learns of no failure to send. The requests that report a bool to
// their caller go through qxcnt_SendTrs instead.
void Send(int trsid, const QStringList &pmts)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
}

// The pointer is fetched anew for each message and may be null, so callers test it right where
// they use it and do not keep it for a later message.
IQXCntArea *Area()
{
    return gnrlTargets().cnt_area;
}

// The console, for an official-contest manager only.
IQXCntMngDlg *Console()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // A missing user record counts as "not a manager". The pointer test must stay first, since the
    // role test reads through it.
    if (!me || !me->ustype_IsQXCntMng())
        return nullptr;
    // This can be null for a manager too, so a null result does not tell whether the role or the
    // dialog was lacking. dRec_JsCtGrpVt_ClrUsVtInfo needs that difference and therefore tests the
    // role itself.
    return gnrlTargets().cnt_mngdlg;
}

// Unlike Console, this applies no role test: whoever has this dialog registered gets the message.
IQXCntOpeDlg *View()
{
    return gnrlTargets().cnt_opedlg;
}

// Needs no manager role either; the team dialog receives the answers to team requests, refusals
// included.
IQXGrpCntDlg *GrpDlg()
{
    return gnrlTargets().grpcnt_dlg;
}

// The balances go on by name: gold, silver, copper.
TKZMnyBalances Hold(const QString &gd, const QString &sv, const QString &cp)
{
    // The braces fill the fields by position. All three arguments are QString, so a swapped pair
    // would still compile and show the wrong coin; keep gold, silver, copper here and in the
    // callers.
    return TKZMnyBalances{gd, sv, cp};
}

} // namespace cntofcl

// ---- requests ------------------------------------------------------------------------------

void TKZGnrlTrsBean::dSnd_IniScoreUs(int goscrlev, int ccscrlev, int icscrlev)
{
    // The three levels go out in the order go, cc, ic, the same order in which dRec_IniScoreUs
    // hands the scores on.
    cntofcl::Send(2640, {cntofcl::Num(goscrlev), cntofcl::Num(ccscrlev), cntofcl::Num(icscrlev)});
}

void TKZGnrlTrsBean::dSnd_ScrCnt_AppPtp(int chstype, int rgslevel)
{
    // The user's own id is read at the moment of sending and put first; the caller supplies only
    // the contest type and level and so cannot name another user.
    cntofcl::Send(3673, {gnrl_OwnUserId(), cntofcl::Num(chstype), cntofcl::Num(rgslevel)});
}

void TKZGnrlTrsBean::dSnd_ScrCnt_Cancel(int chstype)
{
    // No level is sent, so a cancellation is identified by user and contest type alone.
    cntofcl::Send(3674, {gnrl_OwnUserId(), cntofcl::Num(chstype)});
}

void TKZGnrlTrsBean::dSnd_ScrCnt_Active(int scrctatope)
{
    // This is an operation number, not a yes/no value, so it goes through Num and values other
    // than 0 and 1 reach the server unchanged. The answer, dRec_ScrCnt_Active, brings back a plain
    // bool.
    cntofcl::Send(3684, {cntofcl::Num(scrctatope)});
}

void TKZGnrlTrsBean::dSnd_DBScrCnt_AppPtp(int chstype)
{
    // The third field is always "0" here. The single-score application, 3673, has the register
    // level in that position, but this method takes no level from its caller.
    cntofcl::Send(3686, {gnrl_OwnUserId(), cntofcl::Num(chstype), QStringLiteral("0")});
}

void TKZGnrlTrsBean::dSnd_DBScrCnt_Cancel(int chstype)
{
    cntofcl::Send(3687, {gnrl_OwnUserId(), cntofcl::Num(chstype)});
}

bool TKZGnrlTrsBean::dSnd_GrpCnt_AppScrCt(int grpid, int bchid, const QStringList &uslist)
{
    // The user ids are appended flat and without a count, so the fixed fields must come first and
    // the rest of the list is the users. With grpid 7, bchid 2 and users "a" and "b" the message
    // is {"7", "2", "a", "b"}; an empty uslist leaves just the first two. The type name before the
    // braces is needed, because a bare brace list cannot stand to the left of +.
    return qxcnt_SendTrs(3676, QStringList{cntofcl::Num(grpid), cntofcl::Num(bchid)} + uslist);
}

void TKZGnrlTrsBean::dSnd_GrpCnt_CnlScrCt(int grpid, int bchid)
{
    // Only the team and bchid are sent, without the users that were named in the application.
    cntofcl::Send(3677, {cntofcl::Num(grpid), cntofcl::Num(bchid)});
}

void TKZGnrlTrsBean::dSnd_GrpCnt_AppJSPtp(const QString &rootid, const QString &cnid, int grpid, int bchid)
{
    cntofcl::Send(3670, {rootid, cnid, cntofcl::Num(grpid), cntofcl::Num(bchid)});
}

bool TKZGnrlTrsBean::dSnd_GrpCnt_AppUsVtp(const QString &rootid, const QString &cnid, int grpid, int bchid,
                                          const QStringList &usidlst)
{
    // Four fixed fields come before the users, so the first user id is at index 4. An empty
    // usidlst still sends the four fields; nothing here refuses it.
    return qxcnt_SendTrs(3672, QStringList{rootid, cnid, cntofcl::Num(grpid), cntofcl::Num(bchid)} + usidlst);
}

void TKZGnrlTrsBean::dSnd_GrpCnt_HisInfo(int grpid)
{
    cntofcl::Send(3668, {cntofcl::Num(grpid)});
}

void TKZGnrlTrsBean::dSnd_GrpCnt_JSCtInfo(int grpid)
{
    cntofcl::Send(3667, {cntofcl::Num(grpid)});
}

void TKZGnrlTrsBean::dSnd_GrpScrRgsList(int itval)
{
    cntofcl::Send(3685, {cntofcl::Num(itval)});
}

void TKZGnrlTrsBean::dSnd_JSPSCnt_Create(int chstp, const QString &ctnote)
{
    // The note is passed as the caller gave it, with no trimming or length check at this point.
    cntofcl::Send(3650, {cntofcl::Num(chstp), ctnote});
}

void TKZGnrlTrsBean::dSnd_JSPSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel)
{
    // The two flags stand side by side as "1" or "0": allsubdel true with jsdel false ends the
    // message with "1", "0". Swapping them would compile and ask for a different deletion.
    cntofcl::Send(3651, {rootseqid, subseqid, cntofcl::Flag(allsubdel), cntofcl::Flag(jsdel)});
}

void TKZGnrlTrsBean::dSnd_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int opeid)
{
    // Starting, stopping or any other stage step shares this one transaction; opeid alone says
    // which is meant and is not range-checked here.
    cntofcl::Send(3652, {rootseqid, subseqid, cntofcl::Num(opeid)});
}

void TKZGnrlTrsBean::dSnd_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int opeid)
{
    cntofcl::Send(3653, {rootseqid, subseqid, cntofcl::Num(opeid)});
}

void TKZGnrlTrsBean::dSnd_JSCnt_UpdInfo(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                                        const QString &stginfo, const QString &subinfo)
{
    // Two ids followed by three texts, all of the same type, so the compiler cannot catch a wrong
    // order. An empty text still takes up its place and does not shift the ones after it.
    cntofcl::Send(3654, {ctrootseqid, ctsubseqid, allinfo, stginfo, subinfo});
}

void TKZGnrlTrsBean::dSnd_JSPSCnt_VtIfLst(const QString &rootseqid, const QString &subseqid)
{
    cntofcl::Send(3655, {rootseqid, subseqid});
}

bool TKZGnrlTrsBean::dSnd_JSPSCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int opmk,
                                          const QString &vtnote, const QStringList &vtidlst)
{
    // The note must stay ahead of the ids, since those run to the end of the message. An empty
    // vtnote remains in the list as an empty element, so the first id is at index 4 with or
    // without a note.
    return qxcnt_SendTrs(3656, QStringList{rootseqid, subseqid, cntofcl::Num(opmk), vtnote} + vtidlst);
}

void TKZGnrlTrsBean::dSnd_JSCnt_UsPtpInfo(bool isusid, const QString &srchdata)
{
    // The flag goes along because the search text by itself does not show whether it is a user id.
    cntofcl::Send(3657, {cntofcl::Flag(isusid), srchdata});
}

void TKZGnrlTrsBean::dSnd_JSPSCnt_AppPt(const QString &rootid)
{
    // The user's own id is not among the fields here, unlike in the score contest application
    // 3673.
    cntofcl::Send(3658, {rootid});
}

void TKZGnrlTrsBean::dSnd_JSPSCnt_RdyGm(const QString &ctseqid)
{
    cntofcl::Send(3659, {ctseqid});
}

void TKZGnrlTrsBean::dSnd_JSPSCnt_CnclRdyGm(const QString &ctseqid)
{
    cntofcl::Send(3660, {ctseqid});
}

void TKZGnrlTrsBean::dSnd_JSGrpCnt_Create(int chstp, const QString &ctnote)
{
    // Same two fields as 3650 for single players; only the transaction number makes this a team
    // contest.
    cntofcl::Send(3661, {cntofcl::Num(chstp), ctnote});
}

void TKZGnrlTrsBean::dSnd_JSGRPCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel)
{
    // The field layout equals that of 3651, so a change to one of the two deletions has to be
    // weighed for the other as well.
    cntofcl::Send(3662, {rootseqid, subseqid, cntofcl::Flag(allsubdel), cntofcl::Flag(jsdel)});
}

void TKZGnrlTrsBean::dSnd_JSGRPCnt_StgMng(const QString &rootseqid, const QString &subseqid, int opeid)
{
    cntofcl::Send(3663, {rootseqid, subseqid, cntofcl::Num(opeid)});
}

void TKZGnrlTrsBean::dSnd_JSGRPCnt_VtIfLst(const QString &rootseqid, const QString &subseqid)
{
    cntofcl::Send(3664, {rootseqid, subseqid});
}

void TKZGnrlTrsBean::dSnd_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid)
{
    cntofcl::Send(3665, {cntid, gpvtbid});
}

bool TKZGnrlTrsBean::dSnd_JSGRPCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int opmk,
                                           const QString &vtnote, const QStringList &vtidlst)
{
    // Laid out like 3656, with the ids from index 4 on; here, too, the bool from qxcnt_SendTrs
    // goes straight back to the caller.
    return qxcnt_SendTrs(3666, QStringList{rootseqid, subseqid, cntofcl::Num(opmk), vtnote} + vtidlst);
}

void TKZGnrlTrsBean::dSnd_CntUsListInfo(const QString &cntid)
{
    cntofcl::Send(3679, {cntid});
}

void TKZGnrlTrsBean::dSnd_CntJSPSRstListInfo(const QString &cntid)
{
    cntofcl::Send(3680, {cntid});
}

void TKZGnrlTrsBean::dSnd_CntJSGRPRstListInfo(const QString &cntid)
{
    cntofcl::Send(3681, {cntid});
}

void TKZGnrlTrsBean::dSnd_JSCnt_UpdUsPtpInfo(bool isusid, const QString &srchdata, const QString &cntid)
{
    // The first two fields match 3657; the added contest id limits the request to one contest. The
    // answer also takes another way: dRec_JSCnt_UpdUsPtpInfo gives a single record to the area,
    // not a list to the view.
    cntofcl::Send(3682, {cntofcl::Flag(isusid), srchdata, cntid});
}

// ---- score, double-score and team score contests -------------------------------------------

void TKZGnrlTrsBean::dRec_IniScoreUs(const QString &usid, int32_t goscr, int32_t ccscr, int32_t icscr)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->dRec_IniScoreUs(usid, goscr, ccscr, icscr);
}

void TKZGnrlTrsBean::dRec_IniScoreUs_Error(int32_t errcode)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->dRec_IniScoreUs_Error(errcode);
}

void TKZGnrlTrsBean::dRec_ScrCnt_Active(bool isactive)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->dRec_QXScrCntAtvNow(isactive);
}

void TKZGnrlTrsBean::rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &rgslst)
{
    if (IQXCntArea *a = cntofcl::Area()) {
        // A std::exception thrown while the area takes the list ends here and does not reach the
        // code that delivered the message. The list is then given up without a notice; what the
        // area had already taken in stays as it is. Exceptions of other types still pass through.
        try {
            a->rec_RgsStcInfo(rgslst);
        } catch (const std::exception &) {
        }
    }
}

void TKZGnrlTrsBean::rec_RgsStcInfo(const TQxCtRgsStsInfo &rgsif)
{
    if (IQXCntArea *a = cntofcl::Area()) {
        try {
            // Single-record form of the call above, guarded in the same way; it passes a fixed
            // true as second argument, which the list form does not have.
            a->rec_RgsStcInfo(rgsif, true);
        } catch (const std::exception &) {
        }
    }
}

void TKZGnrlTrsBean::dRec_ScrCnt_AppPtp(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                                        const QString &svmny, const QString &cpmny, bool issyssdmny,
                                        int32_t sysusidallct, int32_t sysusidrmct, int32_t sysallsdct,
                                        int32_t sysnowsdct, int32_t rgsuscount)
{
    // The contest amount and its money type stay separate arguments; just the three balances are
    // bundled by Hold. The counters that follow are all int32_t, so their order has to be kept by
    // hand.
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_AppScrCnt_Ok(chstype, mnytype, cntmny, cntofcl::Hold(gdmny, svmny, cpmny), issyssdmny, sysusidallct,
                            sysusidrmct, sysallsdct, sysnowsdct, rgsuscount);
}

void TKZGnrlTrsBean::dRec_ScrCnt_AppPtpError(int32_t chstype, int32_t errcode)
{
    // The contest type goes along with the error code, so the area can tell which application was
    // refused.
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_AppScrCntError(chstype, errcode);
}

void TKZGnrlTrsBean::dRec_ScrCnt_Cancel(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                                        const QString &svmny, const QString &cpmny)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_CancelScrCnt_Ok(chstype, mnytype, cntmny, cntofcl::Hold(gdmny, svmny, cpmny));
}

void TKZGnrlTrsBean::dRec_ScrCnt_CancelError(int32_t chstype, int32_t errcode)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_CancelScrCntError(chstype, errcode);
}

void TKZGnrlTrsBean::dRec_ScrCnt_NewPsCnt(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &gmlst_1,
                                          const TList<TKZQXGameInfo> &gmlst_2, const TList<TKZQXGameInfo> &gmlst_3)
{
    // The three game lists share one type and are told apart only by position; they are handed
    // over separately and not merged, even if some are empty.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_PsScrCntInfo(cntid, nowrd, gmlst_1, gmlst_2, gmlst_3);
}

void TKZGnrlTrsBean::dRec_ScrCnt_StgOver(const QString &cntseqid, int32_t cntstg, bool islststg, bool isupd,
                                         int32_t uscntseq, int32_t usowmnytp, const QString &cntmny,
                                         const QString &gdmny, const QString &svmny, const QString &cpmny,
                                         int32_t rwddmd)
{
    // The two bools and the neighbouring integers convert into each other silently, so a changed
    // order here would not be reported as an error.
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_ScrCntStgOver(cntseqid, cntstg, islststg, isupd, uscntseq, usowmnytp, cntmny,
                             cntofcl::Hold(gdmny, svmny, cpmny), rwddmd);
}

void TKZGnrlTrsBean::dRec_CntNm_CngGmStsChange(const QString &cntid, const QString &gmseqid, int32_t gmsts,
                                               int32_t winner, const QString &winscr)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->dRec_CngGmStsChange(cntid, gmseqid, gmsts, winner, winscr);
}

void TKZGnrlTrsBean::dRec_PsScrCnt_Over(const QString &cntid)
{
    // Also the target of dRec_GrpScrCnt_DelCt: single and team score contests are removed through
    // the same area call, which gets nothing but the contest id.
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_ScrCntDel(cntid);
}

void TKZGnrlTrsBean::dRec_PsScrCnt_SelfCtScrChg(int32_t chstype, int32_t nowscr)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_SelfCtScrChg(chstype, nowscr);
}

void TKZGnrlTrsBean::dRec_QXCnt_AllNowIfUsLogin(
    const TList<TKZQXCntData_PSScrCnt> &psscrctlst, const TList<TKZQXCntData_GRPScrCnt> &grpscrctlst,
    const TList<TKZQXCntData_PSJSCnt> &psjsctlst, const TList<TKZQXCntData_GrpJSCnt> &grpjsctlst,
    const TList<TKZQXGameInfo> &psjsgmlst, const TList<TKZQXGameInfo> &grpjsgmlst,
    const TList<TKZQXCntUserJSClrPtInfo> &selfpsjsctptlst, const TList<TKZQXContestInfo> &csmctlst,
    const TList<TKZQXGameInfo> &csmgmlst)
{
    // The whole picture at login goes over in one call, so the area never sees contests from this
    // message without their games. Three of the lists are TList<TKZQXGameInfo> (single knockout,
    // team knockout and csmgmlst), and mixing them up would compile.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_IniAllCntAndSelfInfo(psscrctlst, grpscrctlst, psjsctlst, grpjsctlst, psjsgmlst, grpjsgmlst,
                                          selfpsjsctptlst, csmctlst, csmgmlst);
}

void TKZGnrlTrsBean::dRec_DBScrCnt_AppPtp(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                                          const QString &svmny, const QString &cpmny, bool issyssdmny,
                                          int32_t sysallsdct, int32_t sysnowsdct)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_AppDBScrCnt_Ok(chstype, mnytype, cntmny, cntofcl::Hold(gdmny, svmny, cpmny), issyssdmny, sysallsdct,
                              sysnowsdct);
}

// Short form of the answer, with the contest type only. No money fields arrive, so no balances are
// passed on and the area gets its one-argument overload.
void TKZGnrlTrsBean::dRec_DBScrCnt_AppPtp(int32_t chstype)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_AppDBScrCnt_Ok(chstype);
}

void TKZGnrlTrsBean::dRec_DBScrCnt_AppPtpError(int32_t chstype, int32_t errcode)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_AppDBScrCntError(chstype, errcode);
}

void TKZGnrlTrsBean::dRec_DBScrCnt_Cancel(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                                          const QString &svmny, const QString &cpmny)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_CancelDBScrCnt_Ok(chstype, mnytype, cntmny, cntofcl::Hold(gdmny, svmny, cpmny));
}

// Counterpart of the short application answer: a cancellation without amounts, which therefore
// gives the area no balances to take over.
void TKZGnrlTrsBean::dRec_DBScrCnt_Cancel(int32_t chstype)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_CancelDBScrCnt_Ok(chstype);
}

void TKZGnrlTrsBean::dRec_DBScrCnt_CancelError(int32_t chstype, int32_t errcode)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_CancelDBScrCntError(chstype, errcode);
}

void TKZGnrlTrsBean::dRec_NewDBScrCnt(const TKZQXContestInfo &dbcntif, const TKZQXGameInfo &dbgminfo)
{
    // A double-score contest enters the area through the general rec_NewScrCnt, with its single
    // game beside it, whereas its end has a call of its own, rec_DBScrCntOver.
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_NewScrCnt(dbcntif, dbgminfo);
}

void TKZGnrlTrsBean::dRec_SelfDBScrCntOver(const QString &cntseqid, const QString &gmid, int32_t selfiswin,
                                           int32_t usowmnytp, const QString &cntmny, const QString &gdmny,
                                           const QString &svmny, const QString &cpmny)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_SelfDBScrCntOver(cntseqid, gmid, selfiswin, usowmnytp, cntmny, cntofcl::Hold(gdmny, svmny, cpmny));
}

void TKZGnrlTrsBean::dRec_DBScrCnt_Over(const QString &cntid)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_DBScrCntOver(cntid);
}

void TKZGnrlTrsBean::dRec_GrpScrCnt_NewCt(const QString &cntid, int32_t nowrd, bool stgover,
                                          const TList<TKZQXCntGroupPtInfo> &gmlst_1,
                                          const TList<TKZQXCntGroupPtInfo> &gmlst_2)
{
    // The last argument is a fixed true and does not come from the message; stgover is the flag
    // that does.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GrpScrCntInfo(cntid, nowrd, stgover, gmlst_1, gmlst_2, true);
}

void TKZGnrlTrsBean::dRec_GrpScrCnt_CtSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                            const QString &winmny, const QString &nowfd, int32_t rwddmd)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GrpScrCntSfWin(cntid, bchid, winseq, mnytp, winmny, nowfd, rwddmd);
}

void TKZGnrlTrsBean::dRec_GrpScrCnt_DelCt(const QString &cntid)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_ScrCntDel(cntid);
}

void TKZGnrlTrsBean::dRec_GrpCnt_AppScrCt(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                          const QStringList &uslist, int32_t rgscount)
{
    // Team money arrives as one amount plus nowfdct, not as three coin balances, so Hold is not
    // used here.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GrpScrCt_AppOk(bchid, mnytp, mnycpt, nowfdct, uslist, rgscount);
}

void TKZGnrlTrsBean::dRec_GrpCnt_CnlScrCt(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GrpScrCt_Cancel(bchid, mnytp, mnycpt, nowfdct);
}

void TKZGnrlTrsBean::dRec_GrpCnt_AppJSPtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GrpJSAppOK(rootid, cnid, grpid, bchid);
    // Tested separately from the area, not in an else branch: both receive the answer when both
    // exist, and the dialog still gets it when there is no area.
    if (IQXGrpCntDlg *d = cntofcl::GrpDlg())
        d->ntRec_AppJSPtp(rootid, cnid, grpid, bchid);
}

void TKZGnrlTrsBean::dRec_GrpCnt_AppUsVtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                                          const QStringList &usidlst)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GrpAppUsVtpOk(rootid, cnid, grpid, bchid, usidlst);
    if (IQXGrpCntDlg *d = cntofcl::GrpDlg())
        d->ntRec_AppUsVtp(rootid, cnid, grpid, bchid, usidlst);
}

void TKZGnrlTrsBean::dRec_GrpCnt_AppScrCtError(int32_t errcode)
{
    // Refusals of team requests go to the team dialog alone. The area is not told, so nothing it
    // holds is changed by this message, and without the dialog the error code is dropped.
    if (IQXGrpCntDlg *d = cntofcl::GrpDlg())
        d->ntRec_AppScrPtpError(errcode);
}

void TKZGnrlTrsBean::dRec_GrpCnt_CnlScrCtError(int32_t errcode)
{
    if (IQXGrpCntDlg *d = cntofcl::GrpDlg())
        d->ntRec_CancelScrPtpError(errcode);
}

void TKZGnrlTrsBean::dRec_GrpCnt_AppJSPtpError(int32_t errcode)
{
    if (IQXGrpCntDlg *d = cntofcl::GrpDlg())
        d->ntRec_AppJSPtpError(errcode);
}

void TKZGnrlTrsBean::dRec_GrpCnt_AppUsVtpError(int32_t errcode)
{
    if (IQXGrpCntDlg *d = cntofcl::GrpDlg())
        d->ntRec_AppUsVtpError(errcode);
}

void TKZGnrlTrsBean::dRec_GrpCnt_HisInfo(const TKZGrpCntHisInfo &grphisinfo)
{
    if (IQXGrpCntDlg *d = cntofcl::GrpDlg())
        d->ntRec_GrpHisInfo(grphisinfo);
}

void TKZGnrlTrsBean::dRec_GrpCnt_JSCtInfo(const TList<TKZGrpBchCntClrInfo> &grpnwlst)
{
    if (IQXGrpCntDlg *d = cntofcl::GrpDlg())
        d->ntRec_GrpNowScrLst(grpnwlst);
}

void TKZGnrlTrsBean::dRec_GrpScrRgsList(const TList<TQxGrpCtRgsInfo> &rgslst)
{
    // Goes through Console, so a user who is not a contest manager gets nothing from this list
    // even if it arrives.
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->dRec_GrpScrRgsList(rgslst);
}

// ---- knockout contests: the zone first, then the console -----------------------------------

void TKZGnrlTrsBean::dRec_JSPSCnt_InfoLst(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_JSCntInfo_PS(cntinfo, ctslist, true, true);
    // reLoad_QxJSCntInfo is given no data, so the area call above has to come first: it hands over
    // the new contest records before the console reloads.
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->reLoad_QxJSCntInfo();
}

void TKZGnrlTrsBean::dRec_JSGrpCnt_InfoLst(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist)
{
    // The team form takes one fixed flag where the single-player form takes two. The order of area
    // before console matters here for the same reason.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_JSCntInfo_Group(cntinfo, ctslist, true);
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->reLoad_QxJSCntInfo();
}

void TKZGnrlTrsBean::dRec_JSPSCnt_CreateError(int32_t errcode)
{
    // Success has no counterpart here that names the creation; a failure concerns just the
    // manager's console, so the area is left out.
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_CrtNewPsJsCnt_Error(errcode);
}

void TKZGnrlTrsBean::dRec_JSGrpCnt_CreateError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_CrtNewGrpJsCnt_Error(errcode);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_PSJSCnt_Del(rootseqid, subseqid, allsubdel, jsdel);
    // The console gets the same arguments as the area, so both act on the same deletion; it comes
    // second, when the area has already dealt with it.
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSPSCnt_Del(rootseqid, subseqid, allsubdel, jsdel);
}

void TKZGnrlTrsBean::dRec_JSGRPCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GRPJSCnt_Del(rootseqid, subseqid, allsubdel, jsdel);
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSGRPCnt_Del(rootseqid, subseqid, allsubdel, jsdel);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_DelError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSPSCnt_DelError(errcode);
}

void TKZGnrlTrsBean::dRec_JSGRPCnt_DelError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSGRPCnt_DelError(errcode);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_JSPSCnt_StgMng(rootseqid, subseqid, opeid);
    // For a participant Console gives null and the message ends with the area; a manager with the
    // console registered gets the stage change in both places.
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSPSCnt_StgMng(rootseqid, subseqid, opeid);
}

void TKZGnrlTrsBean::dRec_JSGRPCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_JSGRPCnt_StgMng(rootseqid, subseqid, opeid);
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSGRPCnt_StgMng(rootseqid, subseqid, opeid);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_StgMngError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSPSCnt_StgMngError(errcode);
}

void TKZGnrlTrsBean::dRec_JSGRPCnt_StgMngError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSGRPCnt_StgMngError(errcode);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int32_t opeid)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_JSPSCnt_GMActive(rootseqid, subseqid, opeid);
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSPSCnt_GMActive(rootseqid, subseqid, opeid);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_GMActiveError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSPSCnt_GMActiveError(errcode);
}

void TKZGnrlTrsBean::dRec_JSCnt_UpdInfo(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                                        const QString &stginfo, const QString &subinfo)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_JSCnt_UpdInfo(ctrootseqid, ctsubseqid, allinfo, stginfo, subinfo);
    // The changed texts are passed in full, so the console can take them from the arguments and
    // needs no reload call as after a contest list.
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->dRec_UpdJsCntInfo_OK(ctrootseqid, ctsubseqid, allinfo, stginfo, subinfo);
}

void TKZGnrlTrsBean::dRec_JSCnt_UpdInfoError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_UpdJsCntInfo_Error(errcode);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_VtIfLst(const QString &rootseqid, const QString &subseqid,
                                          const TList<TKZQXCntUsVsTableInfo> &usvtlst)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_USVtIfLst(rootseqid, subseqid, usvtlst);
    // Both receivers are given the same list object by name, one after the other; the console's
    // copy of the data does not depend on an area being there.
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSPSCnt_VtIfLst(rootseqid, subseqid, usvtlst);
}

void TKZGnrlTrsBean::dRec_JSGRPCnt_VtIfLst(const QString &rootseqid, const QString &subseqid,
                                           const TList<TKZQXCntGrpVsTableInfo> &usvtlst)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GRPVtIfLst(rootseqid, subseqid, usvtlst);
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSGRPCnt_VtIfLst(rootseqid, subseqid, usvtlst);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_VtIfLstError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSPSCnt_VtIfLstError(errcode);
}

void TKZGnrlTrsBean::dRec_JSGRPCnt_VtIfLstError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSGRPCnt_VtIfLstError(errcode);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk,
                                          const QString &vtnote, const QStringList &vtidlst)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_USVtIfOpe(rootseqid, subseqid, opmk, vtnote, vtidlst);
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSPSCnt_VtIfOpe(rootseqid, subseqid, opmk, vtnote, vtidlst);
}

void TKZGnrlTrsBean::dRec_JSGRPCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk,
                                           const QString &vtnote, const QStringList &vtidlst)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GRPVtIfOpe(rootseqid, subseqid, opmk, vtnote, vtidlst);
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSGRPCnt_VtIfOpe(rootseqid, subseqid, opmk, vtnote, vtidlst);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_VtIfOpeError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSPSCnt_VtIfOpeError(errcode);
}

void TKZGnrlTrsBean::dRec_JSGRPCnt_VtIfOpeError(int32_t errcode)
{
    if (IQXCntMngDlg *c = cntofcl::Console())
        c->ntRec_JSGRPCnt_VtIfOpeError(errcode);
}

// A manager's answer goes to the console even when only the participants' view is open.
void TKZGnrlTrsBean::dRec_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid,
                                                const TList<TKZQXCntUsVsTableInfo> &usvtlst)
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // The role is tested here although Console does so too, because its null has two meanings. A
    // manager without a console must not fall into the else branch: for such a user the answer is
    // dropped and not shown in the view. Writing this simply as "console, else view" would change
    // that.
    if (me && me->ustype_IsQXCntMng()) {
        if (IQXCntMngDlg *c = cntofcl::Console())
            c->ntRec_JsCtGrpVt_ClrUsVtInfo(cntid, gpvtbid, usvtlst);
    } else if (IQXCntOpeDlg *v = cntofcl::View()) {
        // Reached by users who are not managers and also when there is no user record at all.
        v->ntRec_JsCtGrpVt_ClrUsVtInfo(cntid, gpvtbid, usvtlst);
    }
}

void TKZGnrlTrsBean::dRec_JSCnt_UsPtpInfo(const QString &usid, const QString &usnick,
                                          const TList<TKZQXCntUserJSClrPtInfo> &ciflst)
{
    // The answer to a search about some user goes only to the view; the area's own records are not
    // touched by it.
    if (IQXCntOpeDlg *v = cntofcl::View())
        v->ntRec_ClrJSCntIfLst(usid, usnick, ciflst);
}

void TKZGnrlTrsBean::dRec_JSCnt_UsPtpInfoError(int32_t errcode)
{
    if (IQXCntOpeDlg *v = cntofcl::View())
        v->ntRec_ClrJSCntIfLstError(errcode);
}

void TKZGnrlTrsBean::dRec_JSCnt_UpdUsPtpInfo(const QString &usid, const QString &usnick,
                                             const TKZQXCntUserJSClrPtInfo &cif)
{
    // Despite the similar name this goes to the area, not to the view, and carries one record in
    // place of a list.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_SelfPtJsIf_Upd(usid, usnick, cif);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_AppPt(const QString &rootid, const QString &ctseqid)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_PSJSAppOK(rootid, ctseqid);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_AppPtError(const QString &rootid, int32_t errcode)
{
    // Here the root id comes back with the error, so the area can match the refusal to the contest
    // applied for; the manager errors above carry the code alone.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_PSJSAppError(rootid, errcode);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_RdyGm(const QString &ctseqid)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_PSJSReadyOk(ctseqid);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_RdyGmError(const QString &ctseqid, int32_t errcode)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_PSJSReadyError(ctseqid, errcode);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_CnclRdyGm(const QString &ctseqid)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_PSJSCanCelRdyGm(ctseqid);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_CnclRdyGmError(const QString &ctseqid, int32_t errcode)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_PSJSCanCelRdyGmError(ctseqid, errcode);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_NewCntGame(const TList<TKZQXGameInfo> &gmlst)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_JSGame_PS(gmlst);
}

// The series id is not passed on.
void TKZGnrlTrsBean::dRec_JSPSCnt_CntGmDel(const QString &, const QString &cntseqid, bool isdelprang,
                                           const QStringList &gmidlst)
{
    // The contest id and the game ids are enough for the area call; the first parameter is left
    // unnamed so that the compiler does not warn of an unused one.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_JSGameDelLst_PS(cntseqid, isdelprang, gmidlst);
}

void TKZGnrlTrsBean::dRec_JSPSCnt_PtpSelfChange(const QString &rootid, const QString &cntid, int32_t gmscr,
                                                int32_t jsscr)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_JSPtpSelfChange(rootid, cntid, gmscr, jsscr);
}

void TKZGnrlTrsBean::dRec_JSCnt_PSLastGmOverChpIf(const QString &cntid, const TKZQXCsmCntUserInfo &us1obj,
                                                  const TKZQXCsmCntUserInfo &us2obj)
{
    // The two users have the same type, so their order is the only thing that says who is the
    // first and who the second.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_JSPSLastGmOverChpIf(cntid, us1obj, us2obj);
}

void TKZGnrlTrsBean::dRec_JSGRPCnt_GRPVtRstIf(const QString &cntid, const QString &gpvtseqid, int32_t vtstus,
                                              int32_t vtwinner, const QString &winscr)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GRPVtRstIf(cntid, gpvtseqid, vtstus, vtwinner, winscr);
}

void TKZGnrlTrsBean::dRec_JSGRPCnt_VtIfChg(const QString &rootid, const QString &cntseqid, const QString &vtbseqid,
                                           int32_t winner, const QString &winscr)
{
    // The root id is passed on here, unlike in dRec_JSGRPCnt_GRPVtRstIf, which brings a status but
    // no root.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_GrpJsCnt_VtbIfChg(rootid, cntseqid, vtbseqid, winner, winscr);
}

void TKZGnrlTrsBean::dRec_CntUsListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_CntUsListInfo(cntid, uslst);
}

void TKZGnrlTrsBean::dRec_CntJSPSRstListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst)
{
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_JSPS_RstListInfo(cntid, uslst);
}

void TKZGnrlTrsBean::dRec_CntJSGRPRstListInfo(const QString &cntid, const TList<TKZQXCntUntJSGrpInfo> &uslst)
{
    // Team results use their own record type, so they cannot be sent by mistake to the
    // single-player call above.
    if (IQXCntArea *a = cntofcl::Area())
        a->rec_JSGRP_RstListInfo(cntid, uslst);
}

void TKZGnrlTrsBean::dRec_QXCntPSJSUpdAt(const TKZQXContestInfo &subcntinfo)
{
    // An update of one sub-contest, without its root record or the list of the others. The two
    // flags are fixed here, and no console reload follows as it does in dRec_JSPSCnt_InfoLst.
    if (IQXCntArea *a = cntofcl::Area())
        a->qxcnt_Rec_UpJSCntInfo_PS(subcntinfo, true, false);
}
