#pragma once

#include "CKZQXCntAreaRelay.h"
#include "IQXCntEnv.h"
#include "IQXCntZoneHost.h"
#include "CKZQxCtRgsStsOBJ.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class TKZQXCntGmMng;
class TKZQXCntSelfInfo;

// One registration button of the zone: its caption key and state.
struct TKZQXCntZoneBtn
{
    QString caption;
    bool incnt = false;
    bool enabled = true;
};

// The contest zone without widgets: the own registration states, the score-contest buttons and
// their timers, the replies of the score and double-score contests, and the look-ups others make.
// What it does not handle goes on to the next receiver (the main window's keeping).
class TKZQXCntZoneCore : public TKZQXCntAreaRelay, public IQXCntZone
{
public:
    static constexpr int32_t KIND_COUNT = 5;    // Go, Chinese chess, chess, draughts, gomoku
    static constexpr int32_t JS_KIND_COUNT = 3; // knockout contests: Go, Chinese chess, chess
    // Timer ids: the score timers are the game kinds, the knockout timers follow.
    static constexpr int32_t JS_TIMER_BASE = KIND_COUNT;
    // The guard of a club contest's record fetch: a lost answer frees the lists after 30 s.
    static constexpr int32_t CSM_FETCH_TIMER = KIND_COUNT + JS_KIND_COUNT;
    static constexpr int32_t CSM_FETCH_TIMEOUT_MS = 30000;
    static constexpr int32_t TIMER_COUNT = CSM_FETCH_TIMER + 1;

    TKZQXCntZoneCore(IQXCntZoneHost *host, IQXCntZoneTimers *timers, TKZQXCntGmMng *mng, TKZQXCntSelfInfo *self);

    void set_MinScores(const std::array<int32_t, KIND_COUNT> &mins) { m_MinScore = mins; }
    // The registration counts shown in the given list (null: kept without a view).
    void set_RgsView(IQXRgsListView *view);
    // The hall's list of registration counts, kept by a controller of its own.
    void set_HallRgsView(IQXRgsListView *view);
    TQxCtRgsStsInfoMngCtrl *rgsCounts() const { return QXCtRgsIf_Mng.get(); }
    using TKZQXCntAreaRelay::rec_RgsStcInfo;
    void rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &rgslst) override;
    void rec_RgsStcInfo(const TQxCtRgsStsInfo &rgsif, bool isrfnote) override;

    // ---- state the view and others read
    bool CANRGS_QXSCRCNT = true;
    bool PsScr_AppChkMny = false;
    bool DBScr_AppChkMny = false;
    const TKZQXCntZoneBtn &psBtn(int32_t chstype) const;
    int32_t scrState(int32_t chstype) const;
    int32_t dbState(int32_t chstype) const;
    TKZQXCntGmMng *manager() const { return m_Mng; }
    void set_Manager(TKZQXCntGmMng *mng) { m_Mng = mng; }

    // ---- score and double-score registration
    void do_RgsOrCnlPsCnt(int32_t chstype);
    void do_RgsOrCnlDBScrCnt(int32_t chstype);
    void do_CnlDBScrCnt(int32_t chstype);
    // Registers for the double-score contest; an existing registration or game is named instead.
    void doAppJnCnt_DBScr(int32_t chstype);
    // A double-score game may be offered when a game request is answered.
    bool doCan_AppDbScrGm(int32_t chstype) const
    {
        Q_UNUSED(chstype);
        return true;
    }
    void reSet_PsCntBtn_WhTmOpe(int32_t chstype, int32_t opemark);
    void reSet_PsCntBtn(int32_t chstype, bool incnt, bool enabled);
    void reSet_AllPsCntBtn();
    // A score timer fired (timer id = game kind).
    void on_Timer(int32_t id);

    // ---- knockout contests
    const TKZQXCntZoneBtn &jsBtn(int32_t chstype) const;
    int32_t jsState(int32_t chstype) const;
    QString jsStoredId(int32_t chstype) const;
    // The knockout button of the kind: registers, declares ready or cancels by the own state.
    void do_JsBtnClick(int32_t chstype);
    void rfsh_SelfJsCntBtn(int32_t chstype);
    void qxcnt_Rec_PSJSAppOK(const QString &rootid, const QString &ctseqid) override;
    void qxcnt_Rec_PSJSAppError(const QString &rootid, int32_t errcode) override;
    void qxcnt_Rec_PSJSReadyOk(const QString &ctseqid) override;
    void qxcnt_Rec_PSJSReadyError(const QString &ctseqid, int32_t errcode) override;
    void qxcnt_Rec_PSJSCanCelRdyGm(const QString &ctseqid) override;
    void qxcnt_Rec_PSJSCanCelRdyGmError(const QString &ctseqid, int32_t errcode) override;
    void qxcnt_Rec_JSCntInfo_PS(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist, bool isupdweb,
                                bool isupdbtns) override;
    void qxcnt_Rec_UpJSCntInfo_PS(const TKZQXContestInfo &subcntinfo, bool isupdweb, bool isupdbtns) override;
    void qxcnt_Rec_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) override;
    void qxcnt_Rec_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int32_t opeid) override;
    void qxcnt_Rec_PSJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) override;
    void qxcnt_Rec_JSGame_PS(const TList<TKZQXGameInfo> &gmlst) override;
    void qxcnt_Rec_JSPtpSelfChange(const QString &rootid, const QString &cntid, int32_t gmscr, int32_t jsscr) override;
    void qxcnt_Rec_JSPSLastGmOverChpIf(const QString &cntid, const TKZQXCsmCntUserInfo &us1obj,
                                       const TKZQXCsmCntUserInfo &us2obj) override;

    // ---- announcements and the login's contests
    void qxcnt_Rec_PsScrCntInfo(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &gmlst_1,
                                const TList<TKZQXGameInfo> &gmlst_2, const TList<TKZQXGameInfo> &gmlst_3) override;
    void qxcnt_Rec_GrpScrCntInfo(const QString &cntid, int32_t nowrd, bool ctisactive,
                                 const TList<TKZQXCntGroupPtInfo> &gmlst_1, const TList<TKZQXCntGroupPtInfo> &gmlst_2,
                                 bool isupdweb) override;
    void qxcnt_Rec_IniAllCntAndSelfInfo(const TList<TKZQXCntData_PSScrCnt> &psscrctlst,
                                        const TList<TKZQXCntData_GRPScrCnt> &grpscrctlst,
                                        const TList<TKZQXCntData_PSJSCnt> &psjsctlst,
                                        const TList<TKZQXCntData_GrpJSCnt> &grpjsctlst,
                                        const TList<TKZQXGameInfo> &psjsgmlst, const TList<TKZQXGameInfo> &grpjsgmlst,
                                        const TList<TKZQXCntUserJSClrPtInfo> &selfpsjsctptlst,
                                        const TList<TKZQXContestInfo> &csmctlst,
                                        const TList<TKZQXGameInfo> &csmgmlst) override;

    // ---- money and game ends
    // New balances: each readable amount above 0 replaces its kind; the server sends 0 for a kind
    // it does not report.
    void qxmny_RefreshSelf(const TKZMnyBalances &hold);
    // Money from another user, and the answer to the own transfer: the balances, the note, and
    // for the own transfer the wallet box's send button back.
    void qxmny_RecUsSdMoney(const QString &sender, int32_t mnytp, const QString &amount, const TKZMnyBalances &hold,
                            const QString &fee);
    void qxmny_RspSdMoneyOk(const QString &receiver, int32_t mnytp, const QString &amount, const TKZMnyBalances &hold,
                            const QString &fee);
    void qxmny_RspOpeError(int32_t errcode);
    // What a contest room says when its game ends: 0 nothing .. 6 (see the table in the source).
    int32_t get_GmOverStatus(const QString &cntid, const QString &gmid, bool iswin, bool isstdoff) const;
    void doMsg_CntGmOver(int32_t chstype, const QString &cntid, const QString &gmid, bool iswin, bool isstdoff);
    void dRec_CngGmStsChange(const QString &cntid, const QString &gmseqid, int32_t gmsts, int32_t winner,
                             const QString &winscr) override;

    // ---- club-organised contests
    QString CmcLstVw_AppClrIf_SeqID; // the record asked for from a list, until it comes
    // Shows a club contest's full record: at once when held, else asks the server for it.
    void doLstVw_ReqCsmClrInfo(const QString &cntid);
    // A game of the games lists: its room is entered (nothing for an unknown game).
    void toCmin_SelGmRm(const QString &gmid);
    // A full record was stored (the keeping's copy) / the fetch was refused.
    void on_CsmClrInfoStored(int reqidx, const TKZQXCsmCntClrInfo &stored);
    void on_CsmClrInfoErr(int reqidx);

    // ---- look-ups (also what the contest model asks of the zone)
    const TKZQXContestInfo *get_ContestInfo(const QString &cntid) const override;
    const TKZQXContestInfo *get_CsmCntBaseInfo(const QString &cntid) const override;
    const TKZQXCsmCntClrInfo *get_CsmCntClrInfo(const QString &cntid) const override;
    int32_t show_SysInfoQuery(const QString &title, const QString &text, const QString &okCaption, int32_t seconds,
                              bool autoRefuse) override;
    void doPageUrl_BuyGold() override;
    QString get_CsmCntPlgInfo(const QString &cntid, const QString &name) const override;
    // The hall's notes on league contests: invitations to register, then to play.
    QStringList get_AllSelfPlgNtInfo() const;
    bool Is_CntExistInGmingRm(const QString &cntid, QString &rmidstr) const override;
    bool Is_CntExistInRdyOrGmingRm(const QString &cntid, QString &rmidstr) const override;
    bool can_OpenNewRoom() const override { return m_Host->can_OpenNewRoom(); }
    bool get_SelfInCtGaming(const QString &cntid) const override;
    const TKZQXContestInfo *get_ContestInfo_WithGmId(const QString &gmid) const;
    const TKZQXGameInfo *get_GameInfo(const QString &gmid) const;
    bool is_EqNameCsmCt(const QString &name) const;
    bool is_EqNameCsmCt(const QString &name, QString &msg, QString &suggest) const;
    bool is_SelfCanCrtMoreCt(int32_t limit, QString &msg) const;

    // ---- replies handled here
    using TKZQXCntAreaRelay::rec_AppDBScrCnt_Ok;
    using TKZQXCntAreaRelay::rec_CancelDBScrCnt_Ok;
    using TKZQXCntAreaRelay::rec_SelfDBScrCntOver;
    void rec_AppScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny, const TKZMnyBalances &hold,
                          bool issyssdmny, int32_t sysusidallct, int32_t sysusidrmct, int32_t sysallsdct,
                          int32_t sysnowsdct, int32_t rgsuscount) override;
    void rec_AppScrCntError(int32_t chstype, int32_t errcode) override;
    void rec_CancelScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                             const TKZMnyBalances &hold) override;
    void rec_CancelScrCntError(int32_t chstype, int32_t errcode) override;
    void dRec_QXScrCntAtvNow(bool isactive) override;
    void dRec_IniScoreUs(const QString &usid, int32_t goscr, int32_t ccscr, int32_t icscr) override;
    void dRec_IniScoreUs_Error(int32_t errcode) override;
    void rec_ScrCntStgOver(const QString &cntseqid, int32_t cntstg, bool islststg, bool isupd, int32_t uscntseq,
                           int32_t usowmnytp, const QString &cntmny, const TKZMnyBalances &hold,
                           int32_t rwddmd) override;
    void rec_ScrCntDel(const QString &cntid) override;
    void qxcnt_Rec_SelfCtScrChg(int32_t chstype, int32_t nowscr) override;
    void rec_AppDBScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny, const TKZMnyBalances &hold,
                            bool issyssdmny, int32_t sysallsdct, int32_t sysnowsdct) override;
    void rec_AppDBScrCnt_Ok(int32_t chstype) override;
    void rec_AppDBScrCntError(int32_t chstype, int32_t errcode) override;
    void rec_CancelDBScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                               const TKZMnyBalances &hold) override;
    void rec_CancelDBScrCnt_Ok(int32_t chstype) override;
    void rec_CancelDBScrCntError(int32_t chstype, int32_t errcode) override;
    void rec_NewScrCnt(const TKZQXContestInfo &dbcntif, const TKZQXGameInfo &dbgminfo) override;
    void rec_DBScrCntOver(const QString &cntid) override;
    void rec_SelfDBScrCntOver(const QString &cntseqid, const QString &gmid, int32_t selfiswin, int32_t usowmnytp,
                              const QString &cntmny, const TKZMnyBalances &hold) override;
    // The own double-score game ended without a result (room not started, game refused).
    void rec_SelfDBScrCntOver(const QString &cntseqid, const QString &gmid);

    // The balances as the wallet may take them: an amount of 0 or below is left out (empty) like
    // an unreadable one.
    static TKZMnyBalances sane_Balances(const TKZMnyBalances &hold);
    static QString kindCaption(int32_t chstype);
    static QString mnyCaption(int32_t mnytype);

private:
    void doAppJnCnt_Scr(int32_t chstype);
    void toBothPanes(const QString &html);
    bool selfPlays(const TKZQXGameInfo &gm) const;
    void setScrState(int32_t chstype, int32_t sts);
    void setDBState(int32_t chstype, int32_t sts);
    void end_CsmFetch();
    // The user's part in a personal score contest's rounds, and its announcement in the pane.
    void selfPart_PsScr(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &g1,
                        const TList<TKZQXGameInfo> &g2, const TList<TKZQXGameInfo> &g3);
    // The user's part in a team score contest's rounds, and its announcement in the pane.
    void selfPart_GrpScr(const TKZQXContestInfo &cnt, const TList<TKZQXCntGroupPtInfo> &g1,
                         const TList<TKZQXCntGroupPtInfo> &g2);
    void setJsState(int32_t chstype, int32_t sts, const QString &storedId);
    void setJsBtn(int32_t chstype, const char *const *captions, bool enabled);
    int32_t kindOfCnt(const QString &cntid) const;

    IQXCntZoneHost *m_Host;
    IQXCntZoneTimers *m_Timers;
    TKZQXCntGmMng *m_Mng;
    TKZQXCntSelfInfo *m_Self;
    std::array<TKZQXCntZoneBtn, KIND_COUNT> m_PsBtn;
    std::array<TKZQXCntZoneBtn, JS_KIND_COUNT> m_JsBtn;
    std::unique_ptr<TQxCtRgsStsInfoMngCtrl> QXCtRgsIf_Mng;
    std::unique_ptr<TQxCtRgsStsInfoMngCtrl> m_HallRgs;
    std::array<int32_t, KIND_COUNT> m_MinScore{4500, 3000, 3000, 3000, 4500};
};
