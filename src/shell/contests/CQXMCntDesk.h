/*
 * Receives what the contest zone's core passes on and turns it into changes of the contest model,
 * the own balances, the hall's room rows and the own club's units. wire(true) makes the zone tab's
 * core the global receiver with the desk next in its chain, or the desk itself when there is no
 * zone tab; wire(false) undoes this. Handlers look the model up on each call and skip its part
 * while there is none. The kept data is shared with the official console, which is told of changes
 * after the model has been updated.
 */
#pragma once

#include "IQXCntArea.h"

#include <memory>

#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
// Needed only for the constructor's reference, which goes on to the zone host and is not kept by
// the desk.
class TQXMRoomEntry;
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"
class TQXMCntConsole;
class TQXMCntZoneHost;
class IQXCntZoneHost;
struct TQXCntZoneKeep;

// The contest desk: the contest zone's receiver behind the zone tab (the official contest
// replies land in the contest model and what the model has no place for is kept here), the zone
// tab's host, and the official contest console and participants' view. Made for every game
// kind; it reaches the main window only through the services it is given.
class TQXMCntDesk : public IQXCntArea
{
public:
    // The services are held by reference and have to outlive the desk, since the destructor still
    // asks the contest model for its zone tab.
    TQXMCntDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes, TQXMContests &cnt,
                TQXMClubContests &clubCnt, TQXMSettings &settings);
    // Calls wire(false), which clears the global receiver and the zone core's next receiver only
    // where they still point at this desk, so a receiver set by someone else stays. It is defined
    // in the source file because the owned types are incomplete here.
    ~TQXMCntDesk() override;
    // A copy would not be the object that the global receiver and the zone's core point at, so
    // copying is ruled out.
    TQXMCntDesk(const TQXMCntDesk &) = delete;
    TQXMCntDesk &operator=(const TQXMCntDesk &) = delete;

    // What the contest model has no place for.
    TQXCntZoneKeep &keep() const { return *m_Keep; }
    // The console works on the same kept data as keep(), so an entry changed by a handler is what
    // the console reads next.
    TQXMCntConsole &console() const { return *m_Console; }
    // What the zone tab asks of the window.
    IQXCntZoneHost &zone_Host() const;
    // The zone's receiver: the zone tab's core while there is one, else the desk itself.
    void wire(bool on);

    // ---- IQXCntArea: what the zone core passes on
    void rec_AppScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny, const TKZMnyBalances &hold,
                          bool issyssdmny, int32_t sysusidallct, int32_t sysusidrmct, int32_t sysallsdct,
                          int32_t sysnowsdct, int32_t rgsuscount) override;
    void rec_AppScrCntError(int32_t chstype, int32_t errcode) override;
    void rec_CancelScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                             const TKZMnyBalances &hold) override;
    void rec_CancelScrCntError(int32_t chstype, int32_t errcode) override;
    void dRec_QXScrCntAtvNow(bool isactive) override;
    // Joins the three game lists in order and stores them with a copy of the held contest that
    // carries the new round. If the contest is not held yet, a record with just the id and the
    // round is used.
    void qxcnt_Rec_PsScrCntInfo(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &gmlst_1,
                                const TList<TKZQXGameInfo> &gmlst_2, const TList<TKZQXGameInfo> &gmlst_3) override;
    void rec_ScrCntStgOver(const QString &cntseqid, int32_t cntstg, bool islststg, bool isupd, int32_t uscntseq,
                           int32_t usowmnytp, const QString &cntmny, const TKZMnyBalances &hold,
                           int32_t rwddmd) override;
    void rec_ScrCntDel(const QString &cntid) override;
    // Keeps one score for each chstype; a later notice replaces the earlier value.
    void qxcnt_Rec_SelfCtScrChg(int32_t chstype, int32_t nowscr) override;
    void rec_AppDBScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny, const TKZMnyBalances &hold,
                            bool issyssdmny, int32_t sysallsdct, int32_t sysnowsdct) override;
    // This overload without balances has an empty body; the one with balances updates the own
    // money.
    void rec_AppDBScrCnt_Ok(int32_t chstype) override;
    void rec_AppDBScrCntError(int32_t chstype, int32_t errcode) override;
    void rec_CancelDBScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                               const TKZMnyBalances &hold) override;
    void rec_CancelDBScrCnt_Ok(int32_t chstype) override;
    void rec_CancelDBScrCntError(int32_t chstype, int32_t errcode) override;
    void rec_NewScrCnt(const TKZQXContestInfo &dbcntif, const TKZQXGameInfo &dbgminfo) override;
    void rec_SelfDBScrCntOver(const QString &cntseqid, const QString &gmid, int32_t selfiswin, int32_t usowmnytp,
                              const QString &cntmny, const TKZMnyBalances &hold) override;
    void rec_DBScrCntOver(const QString &cntid) override;
    // The own club's units are updated before the model stores the pairings. In round 2 with
    // ctisactive true, for example, units in the first list leave their pairing, those in the
    // second enter theirs, and a unit found only in the first gets the loss notice. isupdweb is
    // not used.
    void qxcnt_Rec_GrpScrCntInfo(const QString &cntid, int32_t nowrd, bool ctisactive,
                                 const TList<TKZQXCntGroupPtInfo> &gmlst_1, const TList<TKZQXCntGroupPtInfo> &gmlst_2,
                                 bool isupdweb) override;
    void qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                  const QString &winmny, const QString &nowfd, int32_t rwddmd) override;
    void qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                  const QStringList &uslist, int32_t rgscount) override;
    void qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt,
                                   const QString &nowfdct) override;
    // Adds a waiting registration to the unit, holding both the series id and the level id. Units
    // of another club are ignored, because own_Unit returns null for them.
    void qxcnt_Rec_GrpJSAppOK(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid) override;
    void qxcnt_Rec_GrpAppUsVtpOk(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                                 const QStringList &usidlst) override;
    void dRec_IniScoreUs(const QString &usid, int32_t goscr, int32_t ccscr, int32_t icscr) override;
    void dRec_IniScoreUs_Error(int32_t errcode) override;
    void rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &rgslst) override;
    void rec_RgsStcInfo(const TQxCtRgsStsInfo &rgsif, bool isrfnote) override;
    // Fills the model in one pass: each kind of contest goes in before its loose games, and own
    // knockout points go to the kept data. Without a model nothing is taken over, not even those
    // points.
    void qxcnt_Rec_IniAllCntAndSelfInfo(const TList<TKZQXCntData_PSScrCnt> &psscrctlst,
                                        const TList<TKZQXCntData_GRPScrCnt> &grpscrctlst,
                                        const TList<TKZQXCntData_PSJSCnt> &psjsctlst,
                                        const TList<TKZQXCntData_GrpJSCnt> &grpjsctlst,
                                        const TList<TKZQXGameInfo> &psjsgmlst, const TList<TKZQXGameInfo> &grpjsgmlst,
                                        const TList<TKZQXCntUserJSClrPtInfo> &selfpsjsctptlst,
                                        const TList<TKZQXContestInfo> &csmctlst,
                                        const TList<TKZQXGameInfo> &csmgmlst) override;
    // A root whose type is not CNTTP_JSPS_ALL is dropped whole; the team variant below expects
    // CNTTP_JSGRP_ALL in the same way.
    void qxcnt_Rec_JSCntInfo_PS(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist, bool isupdweb,
                                bool isupdbtns) override;
    void qxcnt_Rec_JSCntInfo_Group(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist,
                                   bool isupdweb) override;
    // With jsdel the levels and the root go; with allsubdel alone the levels go and the root
    // stays; with neither, only the level subseqid goes.
    void qxcnt_Rec_PSJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) override;
    void qxcnt_Rec_GRPJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) override;
    // Acts on the level named by subseqid, not on the root, and tells the console even when that
    // level is not held.
    void qxcnt_Rec_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) override;
    void qxcnt_Rec_JSGRPCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) override;
    // Only 0 and 1 are taken, as off and on for the level's games; any other opeid changes
    // nothing.
    void qxcnt_Rec_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int32_t opeid) override;
    // allinfo and stginfo go to the root, while subinfo goes into the level's own qxcnt_allinfo.
    // The series is then written to the zone's pane again.
    void rec_JSCnt_UpdInfo(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                           const QString &stginfo, const QString &subinfo) override;
    void qxcnt_Rec_USVtIfLst(const QString &rootseqid, const QString &subseqid,
                             const TList<TKZQXCntUsVsTableInfo> &usvtlst) override;
    void qxcnt_Rec_GRPVtIfLst(const QString &rootseqid, const QString &subseqid,
                              const TList<TKZQXCntGrpVsTableInfo> &usvtlst) override;
    // The pairing ids also serve as game ids. Operation 4 sets a game to status 3, shown as room
    // status 1, and operation 6 sets it to 4, shown as 3; other operations except 5 change only
    // the note. An empty id list is ignored.
    void qxcnt_Rec_USVtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk, const QString &vtnote,
                             const QStringList &vtidlst) override;
    // Only the pairings change; unlike the personal variant, no games or hall rooms are touched.
    void qxcnt_Rec_GRPVtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk, const QString &vtnote,
                              const QStringList &vtidlst) override;
    // The kept entry is replaced as a whole under its cntseq_id; the user id and nick are not
    // looked at.
    void qxcnt_Rec_SelfPtJsIf_Upd(const QString &usid, const QString &usnick,
                                  const TKZQXCntUserJSClrPtInfo &cif) override;
    void qxcnt_Rec_PSJSAppOK(const QString &rootid, const QString &ctseqid) override;
    void qxcnt_Rec_PSJSAppError(const QString &rootid, int32_t errcode) override;
    void qxcnt_Rec_PSJSReadyOk(const QString &ctseqid) override;
    void qxcnt_Rec_PSJSReadyError(const QString &ctseqid, int32_t errcode) override;
    void qxcnt_Rec_PSJSCanCelRdyGm(const QString &ctseqid) override;
    void qxcnt_Rec_PSJSCanCelRdyGmError(const QString &ctseqid, int32_t errcode) override;
    // The games go into the model before the room rows are refreshed, since the rows take their
    // contest texts from it.
    void qxcnt_Rec_JSGame_PS(const TList<TKZQXGameInfo> &gmlst) override;
    // With isdelprang the rooms are marked while the games can still be looked up; after the
    // removal their room ids could no longer be found.
    void qxcnt_Rec_JSGameDelLst_PS(const QString &cntseqid, bool isdelprang, const QStringList &gmidlst) override;
    // Adds the result to the entry kept under rootid, and a root without an entry is ignored.
    // Unlike the full update above, a repeated notice would count twice.
    void qxcnt_Rec_JSPtpSelfChange(const QString &rootid, const QString &cntid, int32_t gmscr, int32_t jsscr) override;
    void qxcnt_Rec_JSPSLastGmOverChpIf(const QString &cntid, const TKZQXCsmCntUserInfo &us1obj,
                                       const TKZQXCsmCntUserInfo &us2obj) override;
    void qxcnt_Rec_GRPVtRstIf(const QString &cntid, const QString &gpvtseqid, int32_t vtstus, int32_t vtwinner,
                              const QString &winscr) override;
    void qxcnt_Rec_GrpJsCnt_VtbIfChg(const QString &rootid, const QString &cntseqid, const QString &vtbseqid,
                                     int32_t winner, const QString &winscr) override;
    // The room is found through the stored game and shows 1 for game status 3, 3 for status 4 and
    // 4 for anything else. The club contests are told even when there is no model.
    void dRec_CngGmStsChange(const QString &cntid, const QString &gmseqid, int32_t gmsts, int32_t winner,
                             const QString &winscr) override;
    void rec_CntUsListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst) override;
    // Reaches the console through the same call as rec_CntUsListInfo, with true instead of false
    // to tell the result list from the participants' list.
    void rec_JSPS_RstListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst) override;
    void rec_JSGRP_RstListInfo(const QString &cntid, const TList<TKZQXCntUntJSGrpInfo> &uslst) override;
    // The level is stored first, because the pane's series is found through the parent id of the
    // stored level and not of the message.
    void qxcnt_Rec_UpJSCntInfo_PS(const TKZQXContestInfo &subcntinfo, bool isupdweb, bool isupdbtns) override;

private:
    // Null without a model, for an empty id or for a contest not held. The method is const, but
    // callers change the model's record through the pointer.
    TKZQXContestInfo *contest(const QString &cntid) const;
    // A unit of the own club; null for another club's.
    class KZUsGrp_GUnit *own_Unit(int32_t grpid, int32_t bchid) const;
    // A contest game's room row in the hall: the status shown, and marked when its game went away.
    void set_HallRoomStatus(int32_t rmid, int32_t status, bool delpreang);
    // Removes games of a contest; with mark their hall rooms are marked deleted first.
    void del_Games(const QString &cntid, bool mark, const QStringList &gmids);
    // A knockout series of that root type into the model, and into the zone's pane when asked.
    void add_Series(const TKZQXContestInfo &root, const TList<TKZQXContestInfo> &levels, int32_t type, bool toweb);
    // Does nothing unless the model, the zone tab and the root are all there, so callers need no
    // test of their own.
    void write_Series(const QString &rootid);
    // A team score contest's pairings and the own club's units: their score registrations follow
    // the round, and a unit out after the first round gets the loss notice in the club pane.
    void grpScr_Units(const TKZQXContestInfo &cnt, const std::vector<const TKZQXCntGroupPtInfo *> &g1,
                      const std::vector<const TKZQXCntGroupPtInfo *> &g2);

    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMContests &m_Cnt;
    TQXMClubContests &m_ClubCnt;
    TQXMSettings &m_Settings;
    // Must stay declared before m_Console: members are built in this order and destroyed in
    // reverse, and the console is given a reference to the kept data.
    std::unique_ptr<TQXCntZoneKeep> m_Keep;
    std::unique_ptr<TQXMCntConsole> m_Console;
    std::unique_ptr<TQXMCntZoneHost> m_ZoneHost;
};
