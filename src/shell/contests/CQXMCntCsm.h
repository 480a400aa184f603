#pragma once

#include "IQXCsmCntViews.h"

#include <memory>

class TQXMSession;
class TQXMRoomTabs;
class TQXMBoxes;
class TQXMContests;
class TQXMClubContests;
class TKZQXCntGmMng;

// The main window's side of the contest-game and club-organised contest receivers: it brings
// contest rooms forward, hands room-waiting notices to the game's handler, and applies every
// club-contest notice to the window's contest model (a model of its own without a window). Puts
// itself in the general handler's targets while it lives, behind the windows' relays.
class TQXMCntCsm : public IQXCsmCntViews, public IQXCntGmHost, public IQXCntGmRmWait
{
public:
    // Without the window's services (null) the links keep to themselves.
    TQXMCntCsm(TQXMSession *session, TQXMRoomTabs *tabs, TQXMBoxes *boxes, TQXMContests *cnt,
               TQXMClubContests *clubCnt);
    ~TQXMCntCsm() override;
    TQXMCntCsm(const TQXMCntCsm &) = delete;
    TQXMCntCsm &operator=(const TQXMCntCsm &) = delete;

    // The records kept so far.
    TKZQXCntGmMng &model();

    // IQXCntGmHost
    int get_ActivePageIndex() const override;
    void set_ActivePageIndex(int tbindex) override;
    void doUpdate_PageChged() override;
    bool is_Minimized() const override;
    void restore_Window() override;
    int get_CtGmDlgCount() const override;
    const TKZQXContestInfo *get_ContestInfo_WithGmId(const QString &gmid) override;
    void toRemind_CntStart(int rmid, const QString &cnttype) override;
    void do_SysWaitDlg_Close(bool unlockwid) override;
    void show_MsgBox(const QString &text) override;

    // IQXCntGmRmWait: a Go contest room waits for its game (a draughts one goes to m_PDWait).
    void dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                             const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                             const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm, bool isneedag,
                             const QStringList &uslist) override;

    // IQXCsmCntViews: the one place where each club-contest notice changes the model
    // (CQXMCntCsm_Route.cpp); the windows in front of it read the changed records.
    void rec_NewCsmCtBaseInfo(const TKZQXContestInfo &cmcobj, bool addwebmsg) override;
    void rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj) override;
    void rec_OneCsmCntClrInfo_Err(int reqidx, int errcd) override;
    void dNtRec_CmC_AddIvtOk(const QString &cntid, int clintmk, const QString &ivtusid, const QString &ivtusnick,
                             const QString &ivtcount, const QString &assigwin) override;
    void dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) override;
    void dNtRec_CmC_AppJnCtErr(const QString &cntid, int errcode) override;
    void dNtRec_CmC_CsToNextRnd(const QString &cntid,
                                const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst) override;
    void dNtRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                               const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                               const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst) override;
    void dNtRec_CmC_FSOpeOk(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                            const QString &gpgsetord) override;
    void dNtRec_CmC_FSOpeErr(const QString &cntid, int opemark, int errcode) override;
    void dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                int overmark) override;
    void dNtRec_CmC_GmTmUpdOk(const QString &cntid, int alltm, int stptm, int sndtm, int sdct) override;
    void dNtRec_CmC_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                            const QStringList &usnklst) override;
    void dNtRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst) override;
    void dNtRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst) override;
    void dNtRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif) override;
    void dNtRec_CmC_UpdIvtOk(const QString &cntid, const QString &assigwin, int minvtct) override;
    void dNtRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                           const QStringList &gmidlst) override;
    void dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote) override;
    void dNtRec_Cmc_MngDestroyOk(const QString &cntid) override;
    void dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) override;
    void dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst) override;
    void dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts) override;
    void dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode) override;
    void dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode) override;
    void dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf, int ctlev,
                             int usscr, int usseq, int nowstg, int hisstg, int ussts) override;

private:
    // A draughts contest room waits for its game: the draughts handler's.
    class TPDWait : public IQXCntGmRmWait
    {
    public:
        void dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                 const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                 const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm,
                                 bool isneedag, const QStringList &uslist) override;
    };

    // The records of a club contest (null when unknown) and the rewrite of its list rows.
    TKZQXContestInfo *csm_Base(const QString &cntid);
    TKZQXCsmCntClrInfo *csm_Rec(const QString &cntid);
    void csm_Rows(const QString &cntid);
    bool csm_IsOwn(const QString &owid, const QString &ownick) const;
    // A new registrant with zeroed counters; country and club from the own record or the hall.
    void csm_AddRgs(TKZQXCsmCntClrInfo &r, const QString &usid, const QString &usnick, int rgsset);

    TQXMSession *m_Session;
    TQXMRoomTabs *m_Tabs;
    TQXMBoxes *m_Boxes;
    TQXMContests *m_Cnt;
    TQXMClubContests *m_ClubCnt;
    TPDWait m_PDWait;
    std::unique_ptr<TKZQXCntGmMng> m_OwnModel;
};
