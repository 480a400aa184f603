/*
 * Declares one object that stands between the contest views and the network side. Towards the
 * views it is ICsmCtIfHost: they read const records and send requests through it. Towards the
 * network it is IQXCsmCntViews and takes the answers. The request methods return nothing, so a
 * view learns the outcome only when a later answer arrives. The contest id is the key that ties
 * records, requests, views and most answers together.
 */
#pragma once

#include "ICsmCtIfHost.h"
#include "IQXCsmCntViews.h"

#include <functional>

// Forward declarations are enough because these types appear here only as pointers and references;
// a source file that uses their members needs the full headers.
class QWidget;
class TQXMForm;
class TKZQXCsmCntClrInfo;
class TDlgCsmCtIfInterface;

// The main window's side of the club contest information views: it makes the view of a kind
// for the dialog register, serves the views (records by id, requests, rooms, clubs), and stands
// in front of the club-contest receivers: every answer goes on to them first (they keep the
// records), then the record changes the views need are made and the answer reaches the view of
// the contest's kind when it shows that very contest.
class TQXMFormCsmCntViews : public IQXCsmCntViews, public ICsmCtIfHost
{
public:
    // The window is passed in and held as a plain pointer, so it has to stay alive as long as this
    // object uses it.
    explicit TQXMFormCsmCntViews(TQXMForm *form);
    ~TQXMFormCsmCntViews() override;
    // Copying is barred because the object holds a place in front of other receivers. A copy would
    // carry the same m_Prior pointer and become a second front to the same chain.
    TQXMFormCsmCntViews(const TQXMFormCsmCntViews &) = delete;
    TQXMFormCsmCntViews &operator=(const TQXMFormCsmCntViews &) = delete;

    // The view shown for a contest id (any kind), or null.
    TDlgCsmCtIfInterface *view_Of(const QString &cntid, bool tofront) const;

    // ---- ICsmCtIfHost
    const TKZQXCsmCntClrInfo *csm_Record(const QString &cntid) const override;
    // Gives the general contest record, while csm_Record gives the club contest one for the same
    // id. Both are const, so a view cannot change the kept records through them.
    const TKZQXContestInfo *csm_BaseRecord(const QString &cntid) const override;
    // The requests from here on take the contest id first and return void. A view must not treat
    // the return of the call as success.
    void snd_AppRgs(const QString &cntid, int32_t side, const QStringList &contacts) override;
    void snd_AddIvt(const QString &cntid, const QString &amount, const QString &target) override;
    void snd_PreDel(const QString &cntid, const QString &note) override;
    void snd_Destroy(const QString &cntid) override;
    void snd_NmOver(const QString &cntid) override;
    void snd_RmDel(const QString &cntid, const QList<int> &rooms) override;
    void snd_URgsOpe(const QString &cntid, int32_t side, const QStringList &nicks) override;
    void snd_VdCnt(const QString &cntid, int32_t mark) override;
    void snd_PlgRdy(const QString &cntid, bool ready) override;
    // One method serves both directions, chosen by the flag, so starting and its opposite cannot
    // be told apart by the method name.
    void snd_PlgActv(const QString &cntid, bool start) override;
    void snd_SpcGtmLst(const QString &cntid, const QString &times) override;
    void snd_SpcPlgDws(const QString &cntid, int32_t count) override;
    // Translates game ids into room numbers. The result is a plain list without the ids, so a
    // caller should not count on entries matching by position.
    QList<int> room_NumsByGmid(const QStringList &gmids) const override;
    // The record is lent as const and may be null, so a view has to test it before reading.
    const KZUsGrp_GrpInfo *grp_Info(int32_t grpid) const override;
    QString grp_Name(int32_t grpid) const override;
    void main_Msg(const QString &text) override;
    int show_Modal(QDialog *dlg) override;
    // True once a form has been plugged in. Ask this before open_ContactForm, because calling an
    // empty std::function throws std::bad_function_call.
    bool has_ContactForm() const override { return bool(m_ContactForm); }
    // The list is passed by reference, so the form can hand the entered contacts back through it
    // next to the result code.
    int open_ContactForm(int32_t chstype, QStringList &contacts) override;
    // The same question for the limit editor. The two are plugged in separately, so one may be
    // present without the other.
    bool has_LimitEditor() const override { return bool(m_LimitEditor); }
    int open_LimitEditor(const QString &cntid) override;

    // The contact form and the limit editor, plugged in by the part of the program that owns them.
    std::function<int(int32_t chstype, QStringList &contacts)> m_ContactForm;
    // Empty until its owner sets it, and has_LimitEditor reports just that. Whatever the function
    // captures must live as long as it stays plugged in.
    std::function<int(const QString &cntid)> m_LimitEditor;

    // ---- IQXCsmCntViews: every answer goes on to the receivers behind
    void rec_NewCsmCtBaseInfo(const TKZQXContestInfo &cmcobj, bool addwebmsg) override;
    // Carries the contest kind but no id, so a view can be found by kind only and not by contest.
    void rec_NewCsmCtCrt_Err(int cnttype, int errcd) override;
    // reqidx links the answer to its request. The error form below has no record or id, which
    // leaves reqidx as its only link.
    void rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj) override;
    void rec_OneCsmCntClrInfo_Err(int reqidx, int errcd) override;
    void dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) override;
    void dNtRec_CmC_AppJnCtErr(const QString &cntid, int errcode) override;
    void dNtRec_CmC_AddIvtOk(const QString &cntid, int clintmk, const QString &ivtusid, const QString &ivtusnick,
                             const QString &ivtcount, const QString &assigwin) override;
    void dNtRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode) override;
    void dNtRec_CmC_UpdIvtOk(const QString &cntid, const QString &assigwin, int minvtct) override;
    // No contest id comes with this error, unlike dNtRec_CmC_AddIvtErr, so the arguments alone do
    // not tell which contest it concerns.
    void dNtRec_CmC_UpdIvtErr(int errcode) override;
    void dNtRec_CmC_FSOpeOk(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                            const QString &gpgsetord) override;
    void dNtRec_CmC_FSOpeErr(const QString &cntid, int opemark, int errcode) override;
    void dNtRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif) override;
    void dNtRec_CmC_StgIfUpd_Err(int errcode) override;
    void dNtRec_CmC_GmTmUpdOk(const QString &cntid, int alltm, int stptm, int sndtm, int sdct) override;
    void dNtRec_CmC_GmTmUpdErr(int errcode) override;
    void dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                int overmark) override;
    void dNtRec_CmC_GdbNmOverErr(const QString &cntid, int errcode) override;
    void dNtRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst) override;
    void dNtRec_CmC_RgsUsUpdErr(int errcode) override;
    void dNtRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst) override;
    void dNtRec_CmC_RgsUsMoveErr(int errcode) override;
    // The tables come as const vectors of unique_ptr: a receiver can read the entries but not take
    // them over. What must outlast the call has to be copied.
    void dNtRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                               const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                               const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst) override;
    void dNtRec_CmC_CsVtbLstErr(const QString &cntid, int errcode) override;
    void dNtRec_CmC_CsToNextRnd(const QString &cntid,
                                const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst) override;
    void dNtRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                           const QStringList &gmidlst) override;
    void dNtRec_CmC_VtbOpeErr(int errcode) override;
    void dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote) override;
    void dNtRec_Cmc_MngPreDelErr(const QString &cntid, int errcode) override;
    void dNtRec_Cmc_MngDestroyOk(const QString &cntid) override;
    void dNtRec_Cmc_MngDestroyErr(const QString &cntid, int errcode) override;
    // Success and failure arrive through this one method, so retcode has to be checked before any
    // record is changed.
    void dNtRec_Mng_RmDel(const QString &cntid, int retcode) override;
    void dNtRec_CmC_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                            const QStringList &usnklst) override;
    // One answer holds an error code and two name lists, so it can report a mixed outcome rather
    // than just success or failure.
    void dNtRed_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                               const QStringList &unklstfa) override;
    void dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) override;
    void dNtRed_Cmc_MngVdCntErr(const QString &cntid, int errcode) override;
    void dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst) override;
    void dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode) override;
    void dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts) override;
    void dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode) override;
    // The flag tells the direction of the change and retcode its outcome; this answer has no
    // separate error method.
    void dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode) override;
    void dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode) override;
    void dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf, int ctlev,
                             int usscr, int usseq, int nowstg, int hisstg, int ussts) override;

private:
    // Gives a changeable record where csm_Record gives a const one. It stays private so that
    // changes to records are made in this class and not by the views.
    class TKZQXCsmCntClrInfo *rec_Mut(const QString &cntid) const;
    // The view registered for the contest's kind when it shows the contest.
    TDlgCsmCtIfInterface *view_ByKindAndId(const QString &cntid, bool tofront) const;
    // Both helpers are about the user of this client, not about a contest, hence no id argument.
    bool own_IsMng() const;
    QString own_Id() const;
    QWidget *make_View(int dgtp);

    TQXMForm *m_Form;
    // Has the same interface as this class, so receivers can be chained without knowing what
    // stands behind them. It is null until set and has to be tested before an answer is passed on.
    IQXCsmCntViews *m_Prior = nullptr;
    // Has the same shape as make_View: a dialog kind in, a widget out. It starts empty, and an
    // empty one must not be called.
    std::function<QWidget *(int)> m_PriorMaker;
};
