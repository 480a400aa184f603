#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;
class TKZQXCntUsVsTableInfo;
class TDbListStrPkg;

// What the club-organised contest receivers hand on: the contest zone's operations, which pass
// each answer to the organiser's console and the open views. Every operation does nothing by
// default; records and lists are borrowed for the call.
class IQXCsmCntViews
{
public:
    virtual ~IQXCsmCntViews() = default;

    virtual void rec_NewCsmCtBaseInfo(const TKZQXContestInfo &cmcobj, bool addwebmsg) { }
    virtual void rec_NewCsmCtCrt_Err(int cnttype, int errcd) { }
    virtual void rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj) { }
    // The full record was refused (the wait box is closed by the handler).
    virtual void rec_OneCsmCntClrInfo_Err(int reqidx, int errcd) { }
    virtual void dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) { }
    virtual void dNtRec_CmC_AppJnCtErr(const QString &cntid, int errcode) { }
    virtual void dNtRec_CmC_AddIvtOk(const QString &cntid, int clintmk, const QString &ivtusid,
                                     const QString &ivtusnick, const QString &ivtcount, const QString &assigwin)
    {
    }
    virtual void dNtRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode) { }
    virtual void dNtRec_CmC_UpdIvtOk(const QString &cntid, const QString &assigwin, int minvtct) { }
    virtual void dNtRec_CmC_UpdIvtErr(int errcode) { }
    virtual void dNtRec_CmC_FSOpeOk(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                                    const QString &gpgsetord)
    {
    }
    virtual void dNtRec_CmC_FSOpeErr(const QString &cntid, int opemark, int errcode) { }
    virtual void dNtRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif) { }
    virtual void dNtRec_CmC_StgIfUpd_Err(int errcode) { }
    virtual void dNtRec_CmC_GmTmUpdOk(const QString &cntid, int alltm, int stptm, int sndtm, int sdct) { }
    virtual void dNtRec_CmC_GmTmUpdErr(int errcode) { }
    virtual void dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                        int overmark)
    {
    }
    virtual void dNtRec_CmC_GdbNmOverErr(const QString &cntid, int errcode) { }
    virtual void dNtRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst) { }
    virtual void dNtRec_CmC_RgsUsUpdErr(int errcode) { }
    virtual void dNtRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst) { }
    virtual void dNtRec_CmC_RgsUsMoveErr(int errcode) { }
    virtual void dNtRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                                       const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                                       const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst)
    {
    }
    virtual void dNtRec_CmC_CsVtbLstErr(const QString &cntid, int errcode) { }
    virtual void dNtRec_CmC_CsToNextRnd(const QString &cntid,
                                        const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst)
    {
    }
    virtual void dNtRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                                   const QStringList &gmidlst)
    {
    }
    virtual void dNtRec_CmC_VtbOpeErr(int errcode) { }
    virtual void dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote) { }
    virtual void dNtRec_Cmc_MngPreDelErr(const QString &cntid, int errcode) { }
    virtual void dNtRec_Cmc_MngDestroyOk(const QString &cntid) { }
    virtual void dNtRec_Cmc_MngDestroyErr(const QString &cntid, int errcode) { }
    virtual void dNtRec_Mng_RmDel(const QString &cntid, int retcode) { }
    virtual void dNtRec_CmC_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                                    const QStringList &usnklst)
    {
    }
    virtual void dNtRed_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                                       const QStringList &unklstfa)
    {
    }
    virtual void dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) { }
    virtual void dNtRed_Cmc_MngVdCntErr(const QString &cntid, int errcode) { }
    virtual void dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst) { }
    virtual void dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode) { }
    virtual void dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts) { }
    virtual void dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode) { }
    virtual void dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode) { }
    virtual void dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode) { }
    virtual void dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf,
                                     int ctlev, int usscr, int usseq, int nowstg, int hisstg, int ussts)
    {
    }
};

// The slots of an open contest-game room (room-frame type 20) that the contest-game receivers
// call; a room frame that is one offers them through this interface.
class IQXCntGmRoom
{
public:
    virtual ~IQXCntGmRoom() = default;

    virtual void dts_RecGmRdyDwCnt(int dwct, bool isaddgm) = 0;
    virtual void showDlg_GuessStone(bool isptqst) = 0;
    virtual void dts_RecUsRjtGm(const QString &ctseqid) = 0;
    // Go and both chesses start here; draughts through doGm_Start with the same values.
    virtual void dts_RecQXCntGmStart(const QString &gmid, const QString &fstuser, bool isaddgm, int stmall, int stmstp,
                                     int stmsnd, int stmcut) = 0;
    virtual void doGm_Start(const QString &gmid, const QString &fstuser, bool isaddgm, int stmall, int stmstp,
                            int stmsnd, int stmcut) = 0;
    // The logged-in user plays in this room.
    virtual bool is_SelfGmUser() const = 0;
};

// A game's handler that opens or updates its contest room when the room waits for its game.
class IQXCntGmRmWait
{
public:
    virtual ~IQXCntGmRmWait() = default;

    virtual void dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                     const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                     const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm,
                                     bool isneedag, const QStringList &uslist) = 0;
};

// What the contest-game and club-contest receivers use of the main window.
class IQXCntGmHost
{
public:
    virtual ~IQXCntGmHost() = default;

    // Room tabs: tab 0 the hall, 1 the zone, rooms from 2.
    virtual int get_ActivePageIndex() const = 0;
    virtual void set_ActivePageIndex(int tbindex) = 0;
    virtual void doUpdate_PageChged() = 0;
    virtual bool is_Minimized() const = 0;
    virtual void restore_Window() = 0;
    // Full-screen contest-game windows open now.
    virtual int get_CtGmDlgCount() const = 0;
    // The contest the zone knows for a game, or null.
    virtual const TKZQXContestInfo *get_ContestInfo_WithGmId(const QString &gmid) = 0;
    virtual void toRemind_CntStart(int rmid, const QString &cnttype) = 0;
    virtual void do_SysWaitDlg_Close(bool unlockwid) = 0;
    virtual void show_MsgBox(const QString &text) = 0;
};
