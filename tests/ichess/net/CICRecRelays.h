#pragma once

#include "CSerText.h"
#include "IIChsRelays.h"

#include <QStringList>
#include <memory>

// Text of the values the chess messages hand on: Booleans 1/0, squares x.y, a rule R(base,step,
// sec,type,takebacks,colour), moves M{x.y-x.y/promotion;...}, marks K{text@x.y;...}, pieces
// P{x.y:colour/type;...}, users U{a,b}, diagrams D{step:id:record:marks:note;...}, entries E{...}.
QString fmt(int32_t v);
QString fmt(bool v);
QString fmt(const QString &v);
QString fmt(const QByteArray &v);
QString fmt(QPoint v);
QString fmt(const TKZIChsGameRuleInfo &v);
QString fmt(const TICMoveList &v);
QString fmt(const TICMarkList &v);
QString fmt(const TICPieceList &v);
QString fmt(const QStringList &v);
QString fmt(const TKZHanvoSmcDgm &v);
QString fmt(const TICDgmList &v);
QString fmt(const QList<KZIChsQPList_Info> &v);
QString fmt(const QList<KZICVRGmQPList_Info> &v);
QString fmt(const QList<TKZICSgfUnInfo> &v);
QString fmt(const QList<TKZICVidInfo> &v);

// Every chess receiver, recording each call as "operation arg arg ..." in m_Calls. Installs
// itself as all eight targets while it lives.
class TICRecRelays : public IICPlayRelay,
                     public IICEntryRelay,
                     public IICReviewRelay,
                     public IICSchoolRelay,
                     public IICListRelay,
                     public IICVRRelay,
                     public IICBocRelay,
                     public IICContestRelay
{
public:
    TICRecRelays();
    ~TICRecRelays() override;
    TICRecRelays(const TICRecRelays &) = delete;
    TICRecRelays &operator=(const TICRecRelays &) = delete;

    QStringList m_Calls;

    void dotrs_IChsRecGMApply(const QString &userid) override { rec("dotrs_IChsRecGMApply", {fmt(userid)}); }
    void dotrs_IChsRecGMResponse(int32_t resint, const QString &useid, bool candbscr) override
    {
        rec("dotrs_IChsRecGMResponse", {fmt(resint), fmt(useid), fmt(candbscr)});
    }
    void dotrs_CrtIChsGameRoom(int32_t roomid, int32_t gametype, const QString &user_room,
                               const QString &user_challenger) override
    {
        rec("dotrs_CrtIChsGameRoom", {fmt(roomid), fmt(gametype), fmt(user_room), fmt(user_challenger)});
    }
    void dotrs_IChsRecGmConsult(int32_t roomid, const TKZIChsGameRuleInfo &ruleinfo) override
    {
        rec("dotrs_IChsRecGmConsult", {fmt(roomid), fmt(ruleinfo)});
    }
    void dotrs_IChsRecGmConsultResult(int32_t roomid, bool rst) override
    {
        rec("dotrs_IChsRecGmConsultResult", {fmt(roomid), fmt(rst)});
    }
    void dotrs_IChsRecEditGmConsult(int32_t roomid, const TKZIChsGameRuleInfo &ruleinfo) override
    {
        rec("dotrs_IChsRecEditGmConsult", {fmt(roomid), fmt(ruleinfo)});
    }
    void dotrs_IChsRecStCol(int32_t roomid, const QString &firstuser) override
    {
        rec("dotrs_IChsRecStCol", {fmt(roomid), fmt(firstuser)});
    }
    void dotrs_IChsGMGoStoneByOther(const QString &usid, int32_t roomid, int32_t lefttime, QPoint srcpt, QPoint dstpt,
                                    int32_t pwchg) override
    {
        rec("dotrs_IChsGMGoStoneByOther", {fmt(usid), fmt(roomid), fmt(lefttime), fmt(srcpt), fmt(dstpt), fmt(pwchg)});
    }
    void dotrs_IChsRecRegApp(int32_t roomid) override { rec("dotrs_IChsRecRegApp", {fmt(roomid)}); }
    void dotrs_IChsRecRegApp(int32_t roomid, const QString &userid) override
    {
        rec("dotrs_IChsRecRegApp", {fmt(roomid), fmt(userid)});
    }
    void dotrs_IChsRecRegRst(int32_t roomid, bool isgree) override
    {
        rec("dotrs_IChsRecRegRst", {fmt(roomid), fmt(isgree)});
    }
    void dotrs_IChsRecRegRst(int32_t roomid, const QString &userid, bool isgree) override
    {
        rec("dotrs_IChsRecRegRst", {fmt(roomid), fmt(userid), fmt(isgree)});
    }
    void dotrs_IChsRecStdOffApp(int32_t roomid) override { rec("dotrs_IChsRecStdOffApp", {fmt(roomid)}); }
    void dotrs_IChsRecStdOffApp(int32_t roomid, const QString &userid) override
    {
        rec("dotrs_IChsRecStdOffApp", {fmt(roomid), fmt(userid)});
    }
    void dotrs_IChsRecStdOffRst(int32_t roomid, bool isgree) override
    {
        rec("dotrs_IChsRecStdOffRst", {fmt(roomid), fmt(isgree)});
    }
    void dotrs_IChsRecStdOffRst(int32_t roomid, const QString &userid, bool isgree) override
    {
        rec("dotrs_IChsRecStdOffRst", {fmt(roomid), fmt(userid), fmt(isgree)});
    }
    void dotrs_IChsRecGmOver(int32_t roomid, const QString &userid, const QString &overrst) override
    {
        rec("dotrs_IChsRecGmOver", {fmt(roomid), fmt(userid), fmt(overrst)});
    }
    void dotrs_IChsCrtGmRm(int32_t roomid) override { rec("dotrs_IChsCrtGmRm", {fmt(roomid)}); }
    void dotrs_IChsSetGmRmRival(int32_t roomid, int32_t isok) override
    {
        rec("dotrs_IChsSetGmRmRival", {fmt(roomid), fmt(isok)});
    }
    void dotrs_IChsRecGmConsultLKON(int32_t roomid, const QString &wtuserid, const QString &bkuserid,
                                    const TKZIChsGameRuleInfo &ruleinfo) override
    {
        rec("dotrs_IChsRecGmConsultLKON", {fmt(roomid), fmt(wtuserid), fmt(bkuserid), fmt(ruleinfo)});
    }
    void dotrs_IChsCrtLkOnGmRmRDY(int32_t roomid, const QStringList &uslist, const QString &usownerid) override
    {
        rec("dotrs_IChsCrtLkOnGmRmRDY", {fmt(roomid), fmt(uslist), fmt(usownerid)});
    }
    void dotrs_IChsCrtLkOnGmRmSAT(int32_t roomid, const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                  const QStringList &uslist, const QString &rmowner, const QString &rmrival,
                                  const QString &wtnick, const QString &bknick, int32_t wtlev, int32_t bklev,
                                  bool owisWhite, int32_t owlftm, int32_t rvlftm) override
    {
        rec("dotrs_IChsCrtLkOnGmRmSAT",
            {fmt(roomid), fmt(gmrule), fmt(strec), fmt(uslist), fmt(rmowner), fmt(rmrival), fmt(wtnick), fmt(bknick),
             fmt(wtlev), fmt(bklev), fmt(owisWhite), fmt(owlftm), fmt(rvlftm)});
    }
    void dotrs_IChsCrtLkOnGmRmOVR(int32_t roomid, const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                  const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                  int32_t wtlevel, int32_t bklevel, const QString &ovrst,
                                  const QString &usownerid) override
    {
        rec("dotrs_IChsCrtLkOnGmRmOVR", {fmt(roomid), fmt(gmrule), fmt(strec), fmt(uslist), fmt(wtnick), fmt(bknick),
                                         fmt(wtlevel), fmt(bklevel), fmt(ovrst), fmt(usownerid)});
    }
    void dotrs_IChsUsCmBackToGmSelf(int32_t roomid, int32_t wtlftm, int32_t bklftm, const QString &ownerid,
                                    const QString &rivalid, bool ownisbk, int32_t regrmct, int32_t stdcut,
                                    const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                    const QStringList &uslist) override
    {
        rec("dotrs_IChsUsCmBackToGmSelf",
            {fmt(roomid), fmt(wtlftm), fmt(bklftm), fmt(ownerid), fmt(rivalid), fmt(ownisbk), fmt(regrmct), fmt(stdcut),
             fmt(gmrule), fmt(strec), fmt(uslist)});
    }
    void dotrs_IChsUsCmBackToGmOther(int32_t roomid, const QString &usid, bool usisown, bool owniswhite, int32_t wtlftm,
                                     int32_t bklftm) override
    {
        rec("dotrs_IChsUsCmBackToGmOther",
            {fmt(roomid), fmt(usid), fmt(usisown), fmt(owniswhite), fmt(wtlftm), fmt(bklftm)});
    }
    void dotrs_IChsRecQyReGm(int32_t rmid, int32_t gmtp) override
    {
        rec("dotrs_IChsRecQyReGm", {fmt(rmid), fmt(gmtp)});
    }
    void dotrs_IChsRecRspReGm(int32_t rmid, bool isok) override { rec("dotrs_IChsRecRspReGm", {fmt(rmid), fmt(isok)}); }
    void dotrs_IChsRecReGmStart(int32_t rmid) override { rec("dotrs_IChsRecReGmStart", {fmt(rmid)}); }
    void dotrs_IChsRecReGmStartLKOn(int32_t rmid, int32_t gmtp, const QString &wtusid, const QString &bkusid) override
    {
        rec("dotrs_IChsRecReGmStartLKOn", {fmt(rmid), fmt(gmtp), fmt(wtusid), fmt(bkusid)});
    }
    void dotrs_IChsRecQyReGm_CT(int32_t rmid, const QString &whiteusid) override
    {
        rec("dotrs_IChsRecQyReGm_CT", {fmt(rmid), fmt(whiteusid)});
    }
    void dotrs_IChsRecRspReGm_CT(int32_t rmid, bool isok) override
    {
        rec("dotrs_IChsRecRspReGm_CT", {fmt(rmid), fmt(isok)});
    }
    void dotrs_IChsRecReGmStart_CT(int32_t rmid) override { rec("dotrs_IChsRecReGmStart_CT", {fmt(rmid)}); }
    void dotrs_IChsRecReGmStartLKOn_CT(int32_t rmid, const QString &whiteusid, const QString &bkusid) override
    {
        rec("dotrs_IChsRecReGmStartLKOn_CT", {fmt(rmid), fmt(whiteusid), fmt(bkusid)});
    }
    void dts_IChsRecSvCFP_FP(int32_t rmid) override { rec("dts_IChsRecSvCFP_FP", {fmt(rmid)}); }
    void dts_IChsRecStartFP_FP(int32_t rmid) override { rec("dts_IChsRecStartFP_FP", {fmt(rmid)}); }
    void dts_IChsRecBKOne_FP(int32_t rmid, int32_t stdx) override
    {
        rec("dts_IChsRecBKOne_FP", {fmt(rmid), fmt(stdx)});
    }
    void dts_IChsRecBK5_FP(int32_t rmid, int32_t stdx) override { rec("dts_IChsRecBK5_FP", {fmt(rmid), fmt(stdx)}); }
    void dts_IChsRecBKST_FP(int32_t rmid) override { rec("dts_IChsRecBKST_FP", {fmt(rmid)}); }
    void dts_IChsRecFDOne_FP(int32_t rmid, int32_t stdx) override
    {
        rec("dts_IChsRecFDOne_FP", {fmt(rmid), fmt(stdx)});
    }
    void dts_IChsRecFD5_FP(int32_t rmid, int32_t stdx) override { rec("dts_IChsRecFD5_FP", {fmt(rmid), fmt(stdx)}); }
    void dts_IChsRecFDED_FP(int32_t rmid, int32_t stdx) override { rec("dts_IChsRecFDED_FP", {fmt(rmid), fmt(stdx)}); }
    void dts_IChsRecStdyBgn_FP(int32_t rmid) override { rec("dts_IChsRecStdyBgn_FP", {fmt(rmid)}); }
    void dts_IChsRecStdyOvr_FP(int32_t rmid) override { rec("dts_IChsRecStdyOvr_FP", {fmt(rmid)}); }
    void dts_IChsRecSelDsChgUs_FP(int32_t rmid, const QString &usid) override
    {
        rec("dts_IChsRecSelDsChgUs_FP", {fmt(rmid), fmt(usid)});
    }
    void dts_IChsRecWDChgPower_FP(int32_t rmid) override { rec("dts_IChsRecWDChgPower_FP", {fmt(rmid)}); }
    void dts_IChsRecMoveStone_FP(int32_t rmid, QPoint srcpt, QPoint dstpt, int32_t pwchg) override
    {
        rec("dts_IChsRecMoveStone_FP", {fmt(rmid), fmt(srcpt), fmt(dstpt), fmt(pwchg)});
    }
    void dts_IChsRecAddMark_FP(int32_t rmid, QPoint srcpt, const QString &admk) override
    {
        rec("dts_IChsRecAddMark_FP", {fmt(rmid), fmt(srcpt), fmt(admk)});
    }
    void dts_IChsRecClrMark_FP(int32_t rmid) override { rec("dts_IChsRecClrMark_FP", {fmt(rmid)}); }
    void dts_IChsRecEndFP_FP(int32_t rmid) override { rec("dts_IChsRecEndFP_FP", {fmt(rmid)}); }
    void dotrs_IChsCrtLkOnGmRmFP_Sgl(int32_t roomid, const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                     const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                     int32_t wtlevel, int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                     const QString &dschgusid, int32_t stdx) override
    {
        rec("dotrs_IChsCrtLkOnGmRmFP_Sgl",
            {fmt(roomid), fmt(gmrule), fmt(strec), fmt(uslist), fmt(wtnick), fmt(bknick), fmt(wtlevel), fmt(bklevel),
             fmt(ovrst), fmt(usownerid), fmt(dschgusid), fmt(stdx)});
    }
    void dotrs_IChsCrtLkOnGmRmFP_Sty(int32_t roomid, const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                     const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                     int32_t wtlevel, int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                     const QString &dschgusid, int32_t stdx, const TICMoveList &stdyrec,
                                     const TICMarkList &mkrec) override
    {
        rec("dotrs_IChsCrtLkOnGmRmFP_Sty",
            {fmt(roomid), fmt(gmrule), fmt(strec), fmt(uslist), fmt(wtnick), fmt(bknick), fmt(wtlevel), fmt(bklevel),
             fmt(ovrst), fmt(usownerid), fmt(dschgusid), fmt(stdx), fmt(stdyrec), fmt(mkrec)});
    }
    void dotrs_IChsCrtSCLRm(int32_t roomid, bool issound) override
    {
        rec("dotrs_IChsCrtSCLRm", {fmt(roomid), fmt(issound)});
    }
    void dts_IChsSclRspCLBD(int32_t rmid) override { rec("dts_IChsSclRspCLBD", {fmt(rmid)}); }
    void dts_IChsSclRspCBADMD(int32_t rmid) override { rec("dts_IChsSclRspCBADMD", {fmt(rmid)}); }
    void dts_IChsSclRspCBADST(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t sttype) override
    {
        rec("dts_IChsSclRspCBADST", {fmt(rmid), fmt(posx), fmt(posy), fmt(stcol), fmt(sttype)});
    }
    void dts_IChsSclRspCBADMK(int32_t rmid, int32_t posx, int32_t posy, const QString &admk) override
    {
        rec("dts_IChsSclRspCBADMK", {fmt(rmid), fmt(posx), fmt(posy), fmt(admk)});
    }
    void dts_IChsSclRspCBPYMD(int32_t rmid) override { rec("dts_IChsSclRspCBPYMD", {fmt(rmid)}); }
    void dts_IChsSclRspNBPYMD(int32_t rmid) override { rec("dts_IChsSclRspNBPYMD", {fmt(rmid)}); }
    void dts_IChsSclRspLDQP(int32_t rmid, const QString &qpstr) override
    {
        rec("dts_IChsSclRspLDQP", {fmt(rmid), fmt(qpstr)});
    }
    void dts_IChsSclRspGONEXT(int32_t rmid, int32_t stpidx) override
    {
        rec("dts_IChsSclRspGONEXT", {fmt(rmid), fmt(stpidx)});
    }
    void dts_IChsSclRspGONEXT5(int32_t rmid, int32_t stpidx) override
    {
        rec("dts_IChsSclRspGONEXT5", {fmt(rmid), fmt(stpidx)});
    }
    void dts_IChsSclRspGOEND(int32_t rmid, int32_t stpidx) override
    {
        rec("dts_IChsSclRspGOEND", {fmt(rmid), fmt(stpidx)});
    }
    void dts_IChsSclRspGOPRES(int32_t rmid, int32_t stpidx) override
    {
        rec("dts_IChsSclRspGOPRES", {fmt(rmid), fmt(stpidx)});
    }
    void dts_IChsSclRspGOPRES5(int32_t rmid, int32_t stpidx) override
    {
        rec("dts_IChsSclRspGOPRES5", {fmt(rmid), fmt(stpidx)});
    }
    void dts_IChsSclRspGOSTART(int32_t rmid, int32_t stpidx) override
    {
        rec("dts_IChsSclRspGOSTART", {fmt(rmid), fmt(stpidx)});
    }
    void dts_IChsSclRspGOSTEP(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                              int32_t bgchg) override
    {
        rec("dts_IChsSclRspGOSTEP", {fmt(rmid), fmt(srcx), fmt(srcy), fmt(dstx), fmt(dsty), fmt(bgchg)});
    }
    void dts_IChsSclRspCLMK(int32_t rmid) override { rec("dts_IChsSclRspCLMK", {fmt(rmid)}); }
    void dts_IChsSclRspSTDBG(int32_t rmid) override { rec("dts_IChsSclRspSTDBG", {fmt(rmid)}); }
    void dts_IChsSclRspSTDED(int32_t rmid) override { rec("dts_IChsSclRspSTDED", {fmt(rmid)}); }
    void dts_IChsSclRspCMIN(int32_t rmid, bool issound, const QString &owner_id, const QString &owner_nick,
                            int32_t owner_level, const QString &micuserid, int32_t disnettm, bool candgm, bool canhnd,
                            int32_t rmmode, const QString &qpinfo, int32_t nowstpidx, const QStringList &uslist,
                            const QStringList &ushndlst, const TICPieceList &addstlist, const TICMarkList &admklist,
                            const TICMoveList &stplaymvlist, const TICMoveList &ststdymvlist,
                            const TICMarkList &stdymklist) override
    {
        rec("dts_IChsSclRspCMIN",
            {fmt(rmid), fmt(issound), fmt(owner_id), fmt(owner_nick), fmt(owner_level), fmt(micuserid), fmt(disnettm),
             fmt(candgm), fmt(canhnd), fmt(rmmode), fmt(qpinfo), fmt(nowstpidx), fmt(uslist), fmt(ushndlst),
             fmt(addstlist), fmt(admklist), fmt(stplaymvlist), fmt(ststdymvlist), fmt(stdymklist)});
    }
    void dotrs_IChsCrtSCLRm(int32_t roomid, bool issound, bool candgm, bool canhnd, int32_t rmmode,
                            const QString &qpinfo, int32_t nowstpidx, const QStringList &uslist,
                            const QStringList &ushndlst, const TICPieceList &addstlist, const TICMarkList &admklist,
                            const TICMoveList &stplaymvlist, const TICMoveList &ststdymvlist,
                            const TICMarkList &stdymklist) override
    {
        rec("dotrs_IChsCrtSCLRm",
            {fmt(roomid), fmt(issound), fmt(candgm), fmt(canhnd), fmt(rmmode), fmt(qpinfo), fmt(nowstpidx), fmt(uslist),
             fmt(ushndlst), fmt(addstlist), fmt(admklist), fmt(stplaymvlist), fmt(ststdymvlist), fmt(stdymklist)});
    }
    void dts_IChsRspUserQPList(const QList<KZIChsQPList_Info> &sgflist) override
    {
        rec("dts_IChsRspUserQPList", {fmt(sgflist)});
    }
    void dts_IChsRspUserQPInfo(const QString &sgfinfo) override { rec("dts_IChsRspUserQPInfo", {fmt(sgfinfo)}); }
    void dts_IChsSclRspQPLIST(const QString &usid, int32_t rmid, const QList<KZIChsQPList_Info> &sgflist) override
    {
        rec("dts_IChsSclRspQPLIST", {fmt(usid), fmt(rmid), fmt(sgflist)});
    }
    void dts_IChsSclRspQPINFO(int32_t rmid, const QString &qpinfo) override
    {
        rec("dts_IChsSclRspQPINFO", {fmt(rmid), fmt(qpinfo)});
    }
    void dts_ICRspSGFUNLIST(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                            const QList<TKZICSgfUnInfo> &sgfunlist) override
    {
        rec("dts_ICRspSGFUNLIST", {fmt(srchkey), fmt(sgrpid), fmt(sopemark), fmt(sgfunlist)});
    }
    void dts_ICRspSGFUNINFO(const QString &sgfuninfo) override { rec("dts_ICRspSGFUNINFO", {fmt(sgfuninfo)}); }
    void dts_ICRspVIDLIST(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                          const QList<TKZICVidInfo> &vidlist) override
    {
        rec("dts_ICRspVIDLIST", {fmt(srchkey), fmt(sgrpid), fmt(sopemark), fmt(vidlist)});
    }
    void dts_ICRspVIDINFO(const QByteArray &vidinfo) override { rec("dts_ICRspVIDINFO", {fmt(vidinfo)}); }
    void dts_ICRspVRGmQPList(int32_t rmid, const QList<KZICVRGmQPList_Info> &sgflist) override
    {
        rec("dts_ICRspVRGmQPList", {fmt(rmid), fmt(sgflist)});
    }
    void dts_ICRspBocQPList(int32_t rmid, const QList<KZICVRGmQPList_Info> &sgflist) override
    {
        rec("dts_ICRspBocQPList", {fmt(rmid), fmt(sgflist)});
    }
    void dts_ICRspVRGmQPInfo(int32_t rmid, const QString &qpinfo, const TICDgmList &bcsdgmlist) override
    {
        rec("dts_ICRspVRGmQPInfo", {fmt(rmid), fmt(qpinfo), fmt(bcsdgmlist)});
    }
    void dts_ICRspBocQPInfo(int32_t rmid, const QString &qpinfo, const TICDgmList &bcsdgmlist) override
    {
        rec("dts_ICRspBocQPInfo", {fmt(rmid), fmt(qpinfo), fmt(bcsdgmlist)});
    }
    void dts_ICRspCrtVRGmRm(int32_t rmid, const QString &rmdsc, int32_t errcd) override
    {
        rec("dts_ICRspCrtVRGmRm", {fmt(rmid), fmt(rmdsc), fmt(errcd)});
    }
    void dts_ICRspUPVRGmInfo(int32_t rmid, bool isok) override { rec("dts_ICRspUPVRGmInfo", {fmt(rmid), fmt(isok)}); }
    void dts_ICRspVRGmStart(int32_t rmid, bool isok) override { rec("dts_ICRspVRGmStart", {fmt(rmid), fmt(isok)}); }
    void dts_ICRspVRGmOver(int32_t rmid, bool isok) override { rec("dts_ICRspVRGmOver", {fmt(rmid), fmt(isok)}); }
    void dts_ICRspVRGmSvQP(int32_t rmid, bool isok) override { rec("dts_ICRspVRGmSvQP", {fmt(rmid), fmt(isok)}); }
    void dts_ICRspVRGmAuzhBocUsid(int32_t rmid, const QString &usid, int32_t retid) override
    {
        rec("dts_ICRspVRGmAuzhBocUsid", {fmt(rmid), fmt(usid), fmt(retid)});
    }
    void dts_ICRspVRGmCmAgn(int32_t rmid, const QString &wtname, const QString &wtfcid, const QString &wtlevel,
                            const QString &bkname, const QString &bkfcid, const QString &bklevel, const QString &gmname,
                            int32_t lmtm, int32_t lmstptm, int32_t lmsec, int32_t secct, const QString &gmotherinfo,
                            int32_t gmstmod, bool qpsvd, const QString &gmresult, const QString &aubocusid,
                            int32_t wttm, int32_t wtsct, int32_t bktm, int32_t bksct, const TICMoveList &strec) override
    {
        rec("dts_ICRspVRGmCmAgn",
            {fmt(rmid),        fmt(wtname),  fmt(wtfcid), fmt(wtlevel),  fmt(bkname),    fmt(bkfcid),
             fmt(bklevel),     fmt(gmname),  fmt(lmtm),   fmt(lmstptm),  fmt(lmsec),     fmt(secct),
             fmt(gmotherinfo), fmt(gmstmod), fmt(qpsvd),  fmt(gmresult), fmt(aubocusid), fmt(wttm),
             fmt(wtsct),       fmt(bktm),    fmt(bksct),  fmt(strec)});
    }
    void dts_ICCrtVRBocRoom(int32_t rlyrmid, int32_t rmid, const QString &wtnick, const QString &wtfaceid,
                            const QString &wtlevel, const QString &bknick, const QString &bkfaceid,
                            const QString &bklevel, const QString &gmname, int32_t gmlmtm, int32_t gmstptm,
                            int32_t gmlmsec, int32_t gmsecct, const QString &gmotherinfo, int32_t gmnowstatus,
                            const TICMoveList &strec, int32_t wtlftm, int32_t wtsct, int32_t bklftm, int32_t bksct,
                            const TICDgmList &bcsdgmlist) override
    {
        rec("dts_ICCrtVRBocRoom",
            {fmt(rlyrmid),     fmt(rmid),   fmt(wtnick), fmt(wtfaceid), fmt(wtlevel), fmt(bknick),  fmt(bkfaceid),
             fmt(bklevel),     fmt(gmname), fmt(gmlmtm), fmt(gmstptm),  fmt(gmlmsec), fmt(gmsecct), fmt(gmotherinfo),
             fmt(gmnowstatus), fmt(strec),  fmt(wtlftm), fmt(wtsct),    fmt(bklftm),  fmt(bksct),   fmt(bcsdgmlist)});
    }
    void dts_ICRspBOCGmInfoChange(int32_t rmid, const QString &wtnick, const QString &wtfaceid, const QString &wtlevel,
                                  const QString &bknick, const QString &bkfaceid, const QString &bklevel,
                                  const QString &gmname, int32_t gmlmtm, int32_t gmstptm, int32_t gmlmsec,
                                  int32_t gmsecct, const QString &gmotherinfo) override
    {
        rec("dts_ICRspBOCGmInfoChange",
            {fmt(rmid), fmt(wtnick), fmt(wtfaceid), fmt(wtlevel), fmt(bknick), fmt(bkfaceid), fmt(bklevel), fmt(gmname),
             fmt(gmlmtm), fmt(gmstptm), fmt(gmlmsec), fmt(gmsecct), fmt(gmotherinfo)});
    }
    void dts_ICRspBOCGmStart(int32_t rmid) override { rec("dts_ICRspBOCGmStart", {fmt(rmid)}); }
    void dts_ICRspBOCGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg,
                            int32_t wtlftm, int32_t wtsct, int32_t bklftm, int32_t bksct) override
    {
        rec("dts_ICRspBOCGoStep", {fmt(rmid), fmt(srcx), fmt(srcy), fmt(dstx), fmt(dsty), fmt(bgchg), fmt(wtlftm),
                                   fmt(wtsct), fmt(bklftm), fmt(bksct)});
    }
    void dts_ICRspBOCRegtOne(int32_t rmid) override { rec("dts_ICRspBOCRegtOne", {fmt(rmid)}); }
    void dts_ICRspBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx) override
    {
        rec("dts_ICRspBOCMngChgSts", {fmt(rmid), fmt(nowsts), fmt(stidx)});
    }
    void dts_ICRspBOCMngGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                               int32_t bgchg) override
    {
        rec("dts_ICRspBOCMngGoStep", {fmt(rmid), fmt(srcx), fmt(srcy), fmt(dstx), fmt(dsty), fmt(bgchg)});
    }
    void dts_ICRspBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk) override
    {
        rec("dts_ICRspBOCMngAddMark", {fmt(rmid), fmt(posx), fmt(posy), fmt(admk)});
    }
    void dts_ICRspBOCMngClrMark(int32_t rmid) override { rec("dts_ICRspBOCMngClrMark", {fmt(rmid)}); }
    void dts_ICRspBOCMngBkOne(int32_t rmid, int32_t stidx) override
    {
        rec("dts_ICRspBOCMngBkOne", {fmt(rmid), fmt(stidx)});
    }
    void dts_ICRspBOCMngBk5(int32_t rmid, int32_t stidx) override
    {
        rec("dts_ICRspBOCMngBk5", {fmt(rmid), fmt(stidx)});
    }
    void dts_ICRspBOCMngBkSt(int32_t rmid) override { rec("dts_ICRspBOCMngBkSt", {fmt(rmid)}); }
    void dts_ICRspBOCMngGNOne(int32_t rmid, int32_t stidx) override
    {
        rec("dts_ICRspBOCMngGNOne", {fmt(rmid), fmt(stidx)});
    }
    void dts_ICRspBOCMngGN5(int32_t rmid, int32_t stidx) override
    {
        rec("dts_ICRspBOCMngGN5", {fmt(rmid), fmt(stidx)});
    }
    void dts_ICRspBOCMngGNLst(int32_t rmid, int32_t stidx) override
    {
        rec("dts_ICRspBOCMngGNLst", {fmt(rmid), fmt(stidx)});
    }
    void dts_ICRspBOCMngJump(int32_t rmid, int32_t stidx) override
    {
        rec("dts_ICRspBOCMngJump", {fmt(rmid), fmt(stidx)});
    }
    void dts_ICRspBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) override
    {
        rec("dts_ICRspBOCMngScmDgm", {fmt(rmid), fmt(sminfo)});
    }
    void dts_ICRspBocGmOver(int32_t rmid, const QString &gmrst, const QString &gmotherinfo) override
    {
        rec("dts_ICRspBocGmOver", {fmt(rmid), fmt(gmrst), fmt(gmotherinfo)});
    }
    void dts_ICRspBOCMngMtExtRm(int32_t rmid) override { rec("dts_ICRspBOCMngMtExtRm", {fmt(rmid)}); }
    void dts_ICRspBOCMngDelExtRm(int32_t rmid) override { rec("dts_ICRspBOCMngDelExtRm", {fmt(rmid)}); }
    void dts_ICRspBocMngCnBoc(int32_t rlyrmid, int32_t rmid, const QString &wtnick, const QString &wtfaceid,
                              const QString &wtlevel, const QString &bknick, const QString &bkfaceid,
                              const QString &bklevel, const QString &gmname, int32_t gmlmtm, int32_t gmstptm,
                              int32_t gmlmsec, int32_t gmsecct, const QString &gmotherinfo, const QString &gmrstinfo,
                              int32_t gmnowstatus, const QStringList &uslist, const TICMoveList &strec, int32_t wtlftm,
                              int32_t wtsct, int32_t bklftm, int32_t bksct, const TICDgmList &bcsdgmlist) override
    {
        rec("dts_ICRspBocMngCnBoc",
            {fmt(rlyrmid),  fmt(rmid),        fmt(wtnick),    fmt(wtfaceid),    fmt(wtlevel),   fmt(bknick),
             fmt(bkfaceid), fmt(bklevel),     fmt(gmname),    fmt(gmlmtm),      fmt(gmstptm),   fmt(gmlmsec),
             fmt(gmsecct),  fmt(gmotherinfo), fmt(gmrstinfo), fmt(gmnowstatus), fmt(uslist),    fmt(strec),
             fmt(wtlftm),   fmt(wtsct),       fmt(bklftm),    fmt(bksct),       fmt(bcsdgmlist)});
    }
    void dts_ICCrtVRBocLkOnRoom(int32_t rlyrmid, int32_t rmid, const QString &wtnick, const QString &wtfaceid,
                                const QString &wtlevel, const QString &bknick, const QString &bkfaceid,
                                const QString &bklevel, const QString &gmname, int32_t gmlmtm, int32_t gmstptm,
                                int32_t gmlmsec, int32_t gmsecct, const QString &gmotherinfo, const QString &gmrstinfo,
                                int32_t gmnowstatus, const QString &bcmngid, const QString &bcmngnick,
                                int32_t bcmnglevel, int32_t bcmngmod, int32_t bcmngstidx, const TICMoveList &bcstlist,
                                const TICMarkList &mkrecd, const QStringList &uslist, const TICMoveList &strec,
                                int32_t wtlftm, int32_t wtsct, int32_t bklftm, int32_t bksct,
                                const TICDgmList &bcsdgmlist) override
    {
        rec("dts_ICCrtVRBocLkOnRoom",
            {fmt(rlyrmid),    fmt(rmid),        fmt(wtnick),     fmt(wtfaceid),    fmt(wtlevel), fmt(bknick),
             fmt(bkfaceid),   fmt(bklevel),     fmt(gmname),     fmt(gmlmtm),      fmt(gmstptm), fmt(gmlmsec),
             fmt(gmsecct),    fmt(gmotherinfo), fmt(gmrstinfo),  fmt(gmnowstatus), fmt(bcmngid), fmt(bcmngnick),
             fmt(bcmnglevel), fmt(bcmngmod),    fmt(bcmngstidx), fmt(bcstlist),    fmt(mkrecd),  fmt(uslist),
             fmt(strec),      fmt(wtlftm),      fmt(wtsct),      fmt(bklftm),      fmt(bksct),   fmt(bcsdgmlist)});
    }
    void dts_ICRspBOCMngCnBocLkOn(int32_t rmid, const QString &usid) override
    {
        rec("dts_ICRspBOCMngCnBocLkOn", {fmt(rmid), fmt(usid)});
    }
    void dts_GoQXGm_CmStRm(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                           const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                           const QString &us2nick, int32_t us2lev, int32_t us2score, bool us1isfst, bool us1isdsnet,
                           bool us2isdsnet, int32_t us1lftm, int32_t us2lftm, int32_t us1dsct, int32_t us2dsct,
                           int32_t us1apstct, int32_t us2apstct, int32_t actvus, int32_t gmstus, int32_t gmwiner,
                           const QString &winscr, bool isaddgm, int32_t stmall, int32_t stmstp, int32_t stmsnd,
                           int32_t stmcut, const TICMoveList &strec, const QStringList &uslist) override
    {
        rec("dts_GoQXGm_CmStRm",
            {fmt(rmid),    fmt(cntid),   fmt(gmid),    fmt(us1id),    fmt(us1nick),   fmt(us1lev),     fmt(us1score),
             fmt(us2id),   fmt(us2nick), fmt(us2lev),  fmt(us2score), fmt(us1isfst),  fmt(us1isdsnet), fmt(us2isdsnet),
             fmt(us1lftm), fmt(us2lftm), fmt(us1dsct), fmt(us2dsct),  fmt(us1apstct), fmt(us2apstct),  fmt(actvus),
             fmt(gmstus),  fmt(gmwiner), fmt(winscr),  fmt(isaddgm),  fmt(stmall),    fmt(stmstp),     fmt(stmsnd),
             fmt(stmcut),  fmt(strec),   fmt(uslist)});
    }
    void dts_ICQXCntGm_RecStepGo(int32_t roomid, const QString &usid, int32_t lefttime, QPoint srcpt, QPoint dstpt,
                                 int32_t pwchg) override
    {
        rec("dts_ICQXCntGm_RecStepGo", {fmt(roomid), fmt(usid), fmt(lefttime), fmt(srcpt), fmt(dstpt), fmt(pwchg)});
    }
    void dts_ICQXGm_RecStdOff(int32_t rmid, const QString &usid) override
    {
        rec("dts_ICQXGm_RecStdOff", {fmt(rmid), fmt(usid)});
    }
    void dts_ICQXGm_RecRspStdOff(int32_t rmid, const QString &usid, bool isagree) override
    {
        rec("dts_ICQXGm_RecRspStdOff", {fmt(rmid), fmt(usid), fmt(isagree)});
    }
    void dts_ICQXGm_RecGameOver(int32_t rmid, int32_t winner, const QString &winscr) override
    {
        rec("dts_ICQXGm_RecGameOver", {fmt(rmid), fmt(winner), fmt(winscr)});
    }
    void dts_ICQXGm_RecGmUsComBack(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                                   int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t actvus) override
    {
        rec("dts_ICQXGm_RecGmUsComBack", {fmt(rmid), fmt(usid), fmt(us1isdcnet), fmt(us2isdcnet), fmt(us1lftm),
                                          fmt(us2lftm), fmt(us1dsct), fmt(us2dsct), fmt(actvus)});
    }

private:
    void rec(const char *op, const QStringList &args)
    {
        m_Calls << (args.isEmpty() ? QString::fromLatin1(op) : QString::fromLatin1(op) + u' ' + args.join(u' '));
    }
    TKZIChsTargets m_Prev;
};

// A wire value from the notation of ser_Text: 12, "text", T, F, N, [a,b]. Null on a typo.
inline std::unique_ptr<TTENRONETSERObject> ser_Parse(const QString &text)
{
    return ser_FromText(text);
}
