/*
 * Turns receiver calls into lines of text that a test can compare with plain strings. A recording
 * override hands a log word and its arguments to put, which picks a txt overload by the type of
 * each argument and appends the finished line to log. Contest objects shrink to an id or a fixed
 * word on the way, so the log shows which object arrived and in which position, not what else it
 * held. The overrides after the double-score group have empty bodies and leave no line. qx_Body
 * goes the other way, from text to a body object that the caller owns.
 */
#pragma once

#include "CTENROSEROBJ.h"
#include "CQXCntOfclNone.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZQxCtRgsStsOBJ.h"

#include <QStringList>

// Body text for wire values: numbers, "text", T/F, N, [a,b]. Throws on a malformed text.
std::unique_ptr<TTENRONETSERObject> qx_Body(const QString &text);

// Records every official contest receiver a test watches as "name a|b|c".
class TQXCntOfclRec : public TQXCntOfclNone
{
public:
    // Lines stand in call order and nothing in this class clears them, so a test that checks
    // several steps has to empty the list itself.
    QStringList log;

    // Builds one line from the log word and the values: dRec_IniScoreUs with u1, 1, 2 and 3 gives
    // "IniScoreUs u1|1|2|3". Do not pass a string literal as a value: its pointer converts to bool
    // in preference to QString, and it would print as T.
    template <class... A> void put(const char *name, const A &...a)
    {
        // The fold appends from left to right, so the text keeps the parameter order. The overload
        // is chosen at compile time, so a type that no txt fits stops the build rather than the
        // test.
        QStringList parts;
        (parts << ... << txt(a));
        log << QString::fromLatin1(name) + QLatin1Char(' ') + parts.join(QLatin1Char('|'));
    }
    // Text goes in unescaped, so a value that itself contains a bar reads like two parameters. An
    // empty string still holds its place, as in "a||b".
    static QString txt(const QString &s) { return s; }
    static QString txt(int32_t v) { return QString::number(v); }
    static QString txt(bool v) { return v ? QStringLiteral("T") : QStringLiteral("F"); }
    // Braces mark a list of strings, parentheses a list of objects. An empty list and a list
    // holding one empty string both print as {}.
    static QString txt(const QStringList &l) { return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}'); }
    // The contest's own id comes first, as in "c1^p1". The mark stays when the second id is empty,
    // which gives "c1^".
    static QString txt(const TKZQXContestInfo &c) { return c.qxcnt_seqid + QLatin1Char('^') + c.qxcnt_prntseqid; }
    static QString txt(const TKZQXGameInfo &g) { return g.qxgm_seqid; }
    static QString txt(const TQxCtRgsStsInfo &r) { return QString::number(r.rgs_id); }
    static QString txt(const TQxGrpCtRgsInfo &r)
    {
        QStringList ids;
        for (int32_t g : r.rgs_grplist)
            ids << QString::number(g);
        // With chs_type 1, cnt_level 2 and groups 5 and 6 this gives "1/2/5;6". Groups are split
        // by semicolons because the list form already splits rows by commas. An empty group list
        // leaves "1/2/".
        return QStringLiteral("%1/%2/%3").arg(r.chs_type).arg(r.cnt_level).arg(ids.join(QLatin1Char(';')));
    }
    static QString txt(const TKZGrpBchCntClrInfo &b) { return QStringLiteral("%1@%2").arg(b.bch_id).arg(b.group_id); }
    static QString txt(const TKZGrpCntHisInfo &h) { return QString::number(h.Group_ID); }
    static QString txt(const TKZQXCsmCntUserInfo &u) { return u.csmctuser_id; }
    static QString txt(const TKZQXCntUserJSClrPtInfo &u) { return u.cuser_id; }
    // The four overloads from here to "unt" ignore their argument and return a fixed word. A list
    // of two such rows shows as (vt,vt), so a test can check how many rows came but not what they
    // contained.
    static QString txt(const TKZQXCntUsVsTableInfo &) { return QStringLiteral("vt"); }
    static QString txt(const TKZQXCntGrpVsTableInfo &) { return QStringLiteral("gvt"); }
    static QString txt(const TKZQXCntGroupPtInfo &) { return QStringLiteral("gp"); }
    static QString txt(const TKZQXCntUntJSGrpInfo &) { return QStringLiteral("unt"); }
    // The four contest bundles are identified by the id in their cntinfo alone. It is dereferenced
    // here, so data built for a recorded call must have cntinfo set.
    static QString txt(const TKZQXCntData_PSScrCnt &d) { return d.cntinfo->qxcnt_seqid; }
    static QString txt(const TKZQXCntData_GRPScrCnt &d) { return d.cntinfo->qxcnt_seqid; }
    static QString txt(const TKZQXCntData_PSJSCnt &d) { return d.cntinfo->qxcnt_seqid; }
    static QString txt(const TKZQXCntData_GrpJSCnt &d) { return d.cntinfo->qxcnt_seqid; }
    // Renders a list of owned rows by calling the overload for the row type on each one, as in
    // (g1,g2); an empty list is (). Rows are dereferenced, so the list must not contain null.
    // Ownership stays with the caller, and only text is kept.
    template <class T> static QString txt(const std::vector<std::unique_ptr<T>> &l)
    {
        QStringList parts;
        for (const auto &r : l)
            parts << txt(*r);
        return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    }

    void dRec_IniScoreUs(const QString &a, int32_t b, int32_t c, int32_t d) override { put("IniScoreUs", a, b, c, d); }
    void dRec_IniScoreUs_Error(int32_t e) override { put("IniScoreUs_Error", e); }
    void dRec_ScrCnt_Active(bool a) override { put("ScrCnt_Active", a); }
    // The two overloads share a method name, so the log word carries _List or _One. Without it
    // only the parentheses, (5) against 5, would tell them apart.
    void rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &l) override { put("RgsStcInfo_List", l); }
    void rec_RgsStcInfo(const TQxCtRgsStsInfo &r) override { put("RgsStcInfo_One", r); }
    // Twelve values go out in declaration order. Four neighbouring strings and five neighbouring
    // integers share a type, so a test should give them different values, or a swap will not show.
    void dRec_ScrCnt_AppPtp(int32_t a, int32_t b, const QString &c, const QString &d, const QString &e,
                            const QString &f, bool g, int32_t h, int32_t i, int32_t j, int32_t k, int32_t l) override
    {
        put("ScrCnt_AppPtp", a, b, c, d, e, f, g, h, i, j, k, l);
    }
    void dRec_ScrCnt_AppPtpError(int32_t a, int32_t e) override { put("ScrCnt_AppPtpError", a, e); }
    void dRec_ScrCnt_Cancel(int32_t a, int32_t b, const QString &c, const QString &d, const QString &e,
                            const QString &f) override
    {
        put("ScrCnt_Cancel", a, b, c, d, e, f);
    }
    // The three game lists print alike and only their position separates them: "ScrCnt_NewPsCnt
    // c1|1|(g1)|()|(g2)" has an empty second list.
    void dRec_ScrCnt_NewPsCnt(const QString &a, int32_t b, const TList<TKZQXGameInfo> &l1,
                              const TList<TKZQXGameInfo> &l2, const TList<TKZQXGameInfo> &l3) override
    {
        put("ScrCnt_NewPsCnt", a, b, l1, l2, l3);
    }
    void dRec_ScrCnt_StgOver(const QString &a, int32_t b, bool c, bool d, int32_t e, int32_t f, const QString &g,
                             const QString &h, const QString &i, const QString &j, int32_t k) override
    {
        put("ScrCnt_StgOver", a, b, c, d, e, f, g, h, i, j, k);
    }
    void dRec_CntNm_CngGmStsChange(const QString &a, const QString &b, int32_t c, int32_t d, const QString &e) override
    {
        put("CngGmStsChange", a, b, c, d, e);
    }
    void dRec_PsScrCnt_Over(const QString &a) override { put("PsScrCnt_Over", a); }
    void dRec_PsScrCnt_SelfCtScrChg(int32_t a, int32_t b) override { put("SelfCtScrChg", a, b); }
    // Nine lists arrive in one call and an empty one is still written, so nine empty lists give
    // nine pairs of parentheses split by eight bars. The fifth, sixth and ninth lists hold games
    // and are told apart only by their place.
    void dRec_QXCnt_AllNowIfUsLogin(const TList<TKZQXCntData_PSScrCnt> &a, const TList<TKZQXCntData_GRPScrCnt> &b,
                                    const TList<TKZQXCntData_PSJSCnt> &c, const TList<TKZQXCntData_GrpJSCnt> &d,
                                    const TList<TKZQXGameInfo> &e, const TList<TKZQXGameInfo> &f,
                                    const TList<TKZQXCntUserJSClrPtInfo> &g, const TList<TKZQXContestInfo> &h,
                                    const TList<TKZQXGameInfo> &i) override
    {
        put("AllNowIfUsLogin", a, b, c, d, e, f, g, h, i);
    }
    // The first contest is printed bare and the others in parentheses, for example
    // "JSPSCnt_InfoLst c1^|(c2^c1)", so it cannot be taken for a list entry.
    void dRec_JSPSCnt_InfoLst(const TKZQXContestInfo &c, const TList<TKZQXContestInfo> &l) override
    {
        put("JSPSCnt_InfoLst", c, l);
    }
    void dRec_JSPSCnt_Del(const QString &a, const QString &b, bool c, bool d) override
    {
        put("JSPSCnt_Del", a, b, c, d);
    }
    void dRec_JSPSCnt_VtIfLst(const QString &a, const QString &b, const TList<TKZQXCntUsVsTableInfo> &l) override
    {
        put("JSPSCnt_VtIfLst", a, b, l);
    }
    void dRec_JSPSCnt_VtIfOpe(const QString &a, const QString &b, int32_t c, const QString &d,
                              const QStringList &e) override
    {
        put("JSPSCnt_VtIfOpe", a, b, c, d, e);
    }
    void dRec_JSCnt_UpdUsPtpInfo(const QString &a, const QString &b, const TKZQXCntUserJSClrPtInfo &c) override
    {
        put("JSCnt_UpdUsPtpInfo", a, b, c);
    }
    void dRec_JSPSCnt_AppPtError(const QString &a, int32_t e) override { put("JSPSCnt_AppPtError", a, e); }
    void dRec_JSPSCnt_RdyGm(const QString &a) override { put("JSPSCnt_RdyGm", a); }
    void dRec_JSPSCnt_RdyGmError(const QString &a, int32_t e) override { put("JSPSCnt_RdyGmError", a, e); }
    void dRec_JSPSCnt_CnclRdyGm(const QString &a) override { put("JSPSCnt_CnclRdyGm", a); }
    void dRec_JSPSCnt_CnclRdyGmError(const QString &a, int32_t e) override { put("JSPSCnt_CnclRdyGmError", a, e); }
    void dRec_JSPSCnt_NewCntGame(const TList<TKZQXGameInfo> &l) override { put("JSPSCnt_NewCntGame", l); }
    void dRec_JSPSCnt_CntGmDel(const QString &a, const QString &b, bool c, const QStringList &d) override
    {
        put("JSPSCnt_CntGmDel", a, b, c, d);
    }
    void dRec_CntUsListInfo(const QString &a, const TList<TKZQXCsmCntUserInfo> &l) override
    {
        put("CntUsListInfo", a, l);
    }
    void dRec_QXCntPSJSUpdAt(const TKZQXContestInfo &c) override { put("QXCntPSJSUpdAt", c); }
    // Both users are reduced to csmctuser_id, so their order in the line is the only sign of which
    // one was passed first.
    void dRec_JSCnt_PSLastGmOverChpIf(const QString &a, const TKZQXCsmCntUserInfo &u1,
                                      const TKZQXCsmCntUserInfo &u2) override
    {
        put("PSLastGmOverChpIf", a, u1, u2);
    }
    void dRec_JSGrpCnt_InfoLst(const TKZQXContestInfo &c, const TList<TKZQXContestInfo> &l) override
    {
        put("JSGrpCnt_InfoLst", c, l);
    }
    void dRec_JSGRPCnt_StgMngError(int32_t e) override { put("JSGRPCnt_StgMngError", e); }
    void dRec_GrpCnt_JSCtInfo(const TList<TKZGrpBchCntClrInfo> &l) override { put("GrpCnt_JSCtInfo", l); }
    void dRec_GrpCnt_HisInfo(const TKZGrpCntHisInfo &h) override { put("GrpCnt_HisInfo", h); }
    void dRec_GrpCnt_AppUsVtp(const QString &a, const QString &b, int32_t c, int32_t d, const QStringList &e) override
    {
        put("GrpCnt_AppUsVtp", a, b, c, d, e);
    }
    void dRec_GrpCnt_AppScrCt(int32_t a, int32_t b, const QString &c, const QString &d, const QStringList &e,
                              int32_t f) override
    {
        put("GrpCnt_AppScrCt", a, b, c, d, e, f);
    }
    void dRec_GrpCnt_AppScrCtError(int32_t e) override { put("GrpCnt_AppScrCtError", e); }
    void dRec_GrpScrCnt_CtSfWin(const QString &a, int32_t b, int32_t c, int32_t d, const QString &e, const QString &f,
                                int32_t g) override
    {
        put("GrpScrCnt_CtSfWin", a, b, c, d, e, f, g);
    }
    void dRec_GrpScrCnt_DelCt(const QString &a) override { put("GrpScrCnt_DelCt", a); }
    void dRec_GrpScrRgsList(const TList<TQxGrpCtRgsInfo> &l) override { put("GrpScrRgsList", l); }
    // This overload and the one-integer form that follows share a method name. The log word is
    // plain here and ends in _Short there, so a test sees which one was called without counting
    // the values.
    void dRec_DBScrCnt_AppPtp(int32_t a, int32_t b, const QString &c, const QString &d, const QString &e,
                              const QString &f, bool g, int32_t h, int32_t i) override
    {
        put("DBScrCnt_AppPtp", a, b, c, d, e, f, g, h, i);
    }
    void dRec_DBScrCnt_AppPtp(int32_t a) override { put("DBScrCnt_AppPtp_Short", a); }
    void dRec_DBScrCnt_AppPtpError(int32_t a, int32_t e) override { put("DBScrCnt_AppPtpError", a, e); }
    // _Short marks the one-integer form here too, although this class records no longer form of
    // the cancel.
    void dRec_DBScrCnt_Cancel(int32_t a) override { put("DBScrCnt_Cancel_Short", a); }
    void dRec_DBScrCnt_CancelError(int32_t a, int32_t e) override { put("DBScrCnt_CancelError", a, e); }
    void dRec_NewDBScrCnt(const TKZQXContestInfo &c, const TKZQXGameInfo &g) override { put("NewDBScrCnt", c, g); }
    void dRec_SelfDBScrCntOver(const QString &a, const QString &b, int32_t c, int32_t d, const QString &e,
                               const QString &f, const QString &g, const QString &h) override
    {
        put("SelfDBScrCntOver", a, b, c, d, e, f, g, h);
    }
    void dRec_DBScrCnt_Over(const QString &a) override { put("DBScrCnt_Over", a); }
    // The club half is not watched here.
    void dRec_QXGm_GmReady(int rmid, int sctm, bool isaddgm) override { }
    // From here on calls are accepted and dropped, so an unchanged log does not prove that none of
    // them came. A test that needs one must give its override a put call and, for a type not yet
    // handled, a txt overload.
    void dRec_QXGm_GmGusFst(int rmid, bool isptqst) override { }
    void dRec_QXGm_GmStart(int rmid, const QString &gmid, const QString &fstuser, bool isaddgm, int stmall, int stmstp,
                           int stmsnd, int stmcut) override
    {
    }
    void dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                             const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                             const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm, bool isneedag,
                             const QStringList &uslist) override
    {
    }
    void dRec_UsRjtGm(int rmid, const QString &ctseqid) override { }
    void dRec_CmC_AppCrt(const TKZQXContestInfo &cmcobj) override { }
    void dRec_CmC_AppCrt_Err(int cnttype, int errcd) override { }
    void dRec_CmC_ApClrIf(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj) override { }
    void dRec_CmC_ApClrIf_Err(int reqidx, int errcd) override { }
    void dRec_CmC_Ope(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                      const QString &gpgsetord) override
    {
    }
    void dRec_CmC_OpeError(const QString &cntid, int opemark, int errcode) override { }
    void dRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst) override { }
    void dRec_CmC_RgsUsUpdErr(int errcode) override { }
    void dRec_CmC_AppRgs(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) override { }
    void dRec_CmC_AppRgsErr(const QString &cntid, int errcode) override { }
    void dRec_CmC_AddIvt(const QString &cntid, int clintmk, const QString &ivtusid, const QString &ivtusnick,
                         const QString &ivtcount, const QString &assigwin) override
    {
    }
    void dRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode) override { }
    void dRec_CmC_UpdIvt(const QString &cntid, const QString &assigwin, int minvtct) override { }
    void dRec_CmC_UpdIvtErr(int errcode) override { }
    // The override keyword ties this to the base's own spelling, dRed rather than dRec, so both
    // declarations have to change together.
    void dRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) override { }
    void dRed_Cmc_MngVdCntErr(const QString &cntid, int errcode) override { }
    // Both lists come by const reference and their rows stay with the sender. An implementation
    // that wants to keep something has to copy it out during the call.
    void dRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                             const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                             const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst) override
    {
    }
    void dRec_CmC_CsVtbLstErr(const QString &cntid, int errcode) override { }
    void dRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                         const QStringList &gmidlst) override
    {
    }
    void dRec_CmC_VtbOpeErr(int errcode) override { }
    void dRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif) override { }
    void dRec_CmC_StgIfUpd_Err(int errcode) override { }
    void dRec_CmC_GmTmUpd(const QString &cntid, int alltm, int stptm, int sndtm, int sdct) override { }
    void dRec_CmC_GmTmUpd_Err(int errcode) override { }
    void dRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr, int overmark) override
    {
    }
    void dRec_CmC_GdbNmOverErr(const QString &cntid, int errcode) override { }
    void dRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote) override { }
    void dRec_Cmc_MngPreDelErr(const QString &cntid, int errcode) override { }
    void dRec_Cmc_MngDestroyOk(const QString &cntid) override { }
    void dRec_Cmc_MngDestroyErr(const QString &cntid, int errcode) override { }
    void dRec_CmC_CsToNextRnd(const QString &cntid,
                              const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst) override
    {
    }
    void dRec_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                             const QStringList &unklstfa) override
    {
    }
    void dRec_Cmc_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                          const QStringList &usnklst) override
    {
    }
    void dRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst) override { }
    void dRec_CmC_RgsUsMoveErr(int errcode) override { }
    void dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode) override { }
    void dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode) override { }
    // Nine integers stand in a row here, so the compiler will not notice two of them changing
    // places.
    void dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf, int ctlev,
                             int usscr, int usseq, int nowstg, int hisstg, int ussts) override
    {
    }
    void dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst) override { }
    void dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode) override { }
    void dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts) override { }
    void dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode) override { }
    void dRec_Cmc_MngRmDel(const QString &cntid, int retcode) override { }
};
