#pragma once

#include "ICsmCntMngHost.h"
#include "CQXCsmCntRelay.h"

#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class TDlgCsmCntManage;
class TFrameHall;
class TKZQXCntGmMng;
class TQXMSession;
class TQXMBoxes;
class TQXMContests;
class TQXMClubContests;

// The main window's side of the club-contest creation wizards and the organiser console: makes
// them for the dialog register, opens them from the hall's creation menu, and stands in front of
// the club-contest receivers: each answer first goes to the keeper of the records, then the
// wizard waiting for it or the console gets it.
class TQXMCsmCntDlgs : public TQXCsmCntRelay, public ICsmCntMngHost
{
public:
    // Without the window's services (null) the links keep to themselves.
    TQXMCsmCntDlgs(TQXMSession *session, TQXMBoxes *boxes, TQXMContests *cnt, TQXMClubContests *clubCnt);
    ~TQXMCsmCntDlgs() override;
    TQXMCsmCntDlgs(const TQXMCsmCntDlgs &) = delete;
    TQXMCsmCntDlgs &operator=(const TQXMCsmCntDlgs &) = delete;

    TDlgCsmCntManage *console() const;
    // Creates the console on first use, shows it centred or brings it to the front.
    void show_Console();
    // The hall's creation button gets the menu of the formats and the console.
    void wire_Hall(TFrameHall *fh);
    QMenu *crt_Menu() const;
    // A contest game changed (a result): the console shows its contest again.
    void ntf_GmChanged(const QString &gmid);
    // Gives up waiting for a creation answer (the guard's time-out).
    void crt_WaitLost();

    // ICsmCntMngHost
    std::vector<const TKZQXContestInfo *> own_Contests() const override;
    const TKZQXContestInfo *get_CntBase(const QString &id) const override;
    TKZQXCsmCntClrInfo *get_CntRecord(const QString &id) const override;
    QString self_Id() const override;
    bool is_SelfOwn(const TKZQXContestInfo &sum) const override;
    bool is_UserOnline(const QString &usid) const override;
    int32_t user_Act(const QString &usid) const override;

    // IQXCsmCntViews
    void rec_NewCsmCtBaseInfo(const TKZQXContestInfo &cmcobj, bool addwebmsg) override;
    void rec_NewCsmCtCrt_Err(int cnttype, int errcd) override;
    void rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj) override;
    void rec_OneCsmCntClrInfo_Err(int reqidx, int errcd) override;
    void dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) override;
    void dNtRec_CmC_AddIvtOk(const QString &cntid, int clintmk, const QString &ivtusid, const QString &ivtusnick,
                             const QString &ivtcount, const QString &assigwin) override;
    void dNtRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode) override;
    void dNtRec_CmC_UpdIvtOk(const QString &cntid, const QString &assigwin, int minvtct) override;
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
    void dNtRec_Cmc_MngDestroyOk(const QString &cntid) override;
    void dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) override;
    void dNtRec_CmC_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                            const QStringList &usnklst) override;

private:
    QWidget *make(int dgtp);
    TKZQXCntGmMng *mng() const;
    void end_CrtWait();

    TQXMSession *m_Session;
    TQXMBoxes *m_Boxes;
    TQXMContests *m_Cnt;
    TQXMClubContests *m_ClubCnt;
    std::function<QWidget *(int)> m_PriorMaker;
    QPointer<TDlgCsmCntManage> m_Console;
    QPointer<QMenu> m_Menu;
    int32_t m_CrtWaitKind = 0;
};
