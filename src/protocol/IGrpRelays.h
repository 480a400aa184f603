/*
 * Carries club replies from the protocol side to the main window through two purely abstract
 * classes. IGrpRelay receives the replies, and its getDlg_JUsGrpInfo hands back the other
 * interface, through which the handler resets the club information dialog without knowing the
 * dialog's class. Success and failure of an operation arrive through different methods: the first
 * brings ids, texts or records, the second just a code. No method has a default body, so a
 * concrete relay must override them all.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Only pointers to these types appear below, so declarations are enough here; an implementer must
// include the definitions before it reads a field. Keep class and struct as in the definitions:
// MSVC encodes the keyword in mangled names, and a mismatch can fail at link time.
class KZUsGrp_GrpInfo;
class KZUsGrp_GUnit;
class KZUsGrp_GUser;
struct KZUsGrp_AppOrVteInfo;
struct TKZQXGroupRcMnyObj;
struct TKZQXGroupWinCntObj;
struct TKZQXGroupBetObj;
struct TKZQXGroupCstmObj;
struct TKZQXGroupDspMnyObj;

// The club information dialog as the handler resets it when the own user joins a club.
class IGrpInfoDlgReset
{
public:
    virtual ~IGrpInfoDlgReset() = default;
    virtual void set_UserOpeTypeShow(int opetype) = 0;
    virtual void clrAll_BeVteLstItem() = 0;
    virtual void clrAll_BeAppLstItem() = 0;
};

// The main window's club relays: the club and fund replies arrive here with their values
// unchanged. Lists and records belong to the caller and die after the call: a relay copies
// what it keeps.
class IGrpRelay
{
public:
    virtual ~IGrpRelay() = default;

    // ---- the club information dialog and the two pending lists (joining a club)
    virtual IGrpInfoDlgReset *getDlg_JUsGrpInfo() = 0;
    virtual void clr_GrpOpeLists() = 0;

    // ---- own club, club list, applications and invitations
    virtual void sgrp_RecGpSfInfo(int gid, const QString &gname, const QString &gpfndcnt, const QString &gpfndmnger,
                                  const QList<KZUsGrp_GUnit *> &gutlist, const QList<KZUsGrp_GUser *> &guslist) = 0;
    // Has the same parameter types in the same order as sgrp_RecGpSfInfo, so the compiler accepts
    // either call in place of the other.
    virtual void sgrp_RecNewTkPtInGroup(int gid, const QString &gname, const QString &gpfndcnt,
                                        const QString &gpfndmnger, const QList<KZUsGrp_GUnit *> &gutlist,
                                        const QList<KZUsGrp_GUser *> &guslist) = 0;
    // Copying the QList copies only its pointers, which dangle once the caller frees the records;
    // to keep an entry, copy the object itself. The arguments choose among the three overloads:
    // clubs, entries with an opetype, or both.
    virtual void qxgrp_RecGpInfoList2(const QList<KZUsGrp_GrpInfo *> &gplist) = 0;
    virtual void qxgrp_RecGpInfoList2(int opetype, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist) = 0;
    virtual void qxgrp_RecGpInfoList2(int opetype, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist,
                                      const QList<KZUsGrp_GrpInfo *> &gplist) = 0;
    virtual void qxgrp_Rec_NewAppInfo(const QString &usid, const QString &usnick, const QString &appnote) = 0;
    virtual void qxgrp_Rec_NewVteInfo(int grpid, const QString &vtnte) = 0;

    // ---- members and units
    virtual void sgrp_RecNewPeopleCmIn(const KZUsGrp_GUser *newpp) = 0;
    virtual void sgrp_RecUserIntLeaveGroup(const QString &usid) = 0;
    virtual void sgrp_RecTickOffUser(const QStringList &usidlist) = 0;
    virtual void sgrp_RecCrtNewBranch(const KZUsGrp_GUnit *newbch) = 0;
    virtual void sgrp_RecDelBranch(int bchid) = 0;
    virtual void sgrp_RecRenBranchName(int bchid, const QString &newname) = 0;
    virtual void sgrp_RecAsDpMng(const QStringList &usidlist) = 0;
    virtual void sgrp_RecRvkDpMng(const QStringList &usidlist) = 0;
    virtual void sgrp_RecAsOrRvkBchMng(int bchid, const QString &usid) = 0;
    // The whole list shares one source and one destination, source first; swapping the two ints
    // compiles and reverses the move.
    virtual void sgrp_RecMvUserToBranch(const QStringList &usidlist, int srcbchid, int dstbchid) = 0;

    // ---- fund
    virtual void sgrp_RecGpFndChg(const QString &nowfdct) = 0;
    virtual void sgrp_RecUsSdMnyToGrp(const TKZQXGroupRcMnyObj *sdmobj, const QString &nowfdct, const QString &cmsnct,
                                      int grpid, int opemark) = 0;
    virtual void sgrp_RecVdMnyOpeUser(const QString &usid) = 0;
    virtual void sgrp_RecDspMnyOpeOk(const TKZQXGroupDspMnyObj *sobj) = 0;
    virtual void sgrp_RecDspMnyToOthUs_OK(int grpid, const TKZQXGroupDspMnyObj *sobj) = 0;
    // Brings the code alone, without the grpid and record of the OK reply, so the receiver cannot
    // tell from it which payment failed.
    virtual void sgrp_RecDspMnyToOthUs_ERR(int retval) = 0;
    // Each of the five history lists has its own record type, so passing one to the wrong method
    // does not compile.
    virtual void sgrp_RecHisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &rcmnylst) = 0;
    virtual void sgrp_RecHisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &winctlst) = 0;
    virtual void sgrp_RecHisBetRsRcd(const QList<TKZQXGroupBetObj *> &betrslst) = 0;
    virtual void sgrp_RecHisCumstRcd(const QList<TKZQXGroupCstmObj *> &cumstlst) = 0;
    virtual void sgrp_RecHisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &dpmnylst) = 0;

    // ---- error replies: the server's code, unchanged
    virtual void sgrp_RecErrCrtBch(int errcode) = 0;
    // The error replies share one signature and name no user or branch; the method called is the
    // only sign of which operation failed.
    virtual void sgrp_RecErrDelBch(int errcode) = 0;
    virtual void sgrp_RecErrBhRenNM(int errcode) = 0;
    virtual void sgrp_RecErrBhMngAsg(int errcode) = 0;
    virtual void sgrp_RecErrAsgDpMng(int errcode) = 0;
    virtual void sgrp_RecErrDelDpMng(int errcode) = 0;
    virtual void sgrp_RecErrMvUsToBh(int errcode) = 0;
    virtual void sgrp_RecErrTckOffUs(int errcode) = 0;
    virtual void sgrp_RecErrSelfLeave(int errcode) = 0;
    virtual void sgrp_RecErrUsSdMnyToGrp(int errcode) = 0;
    virtual void sgrp_RecErrVdMnyOpeUser(int errcode) = 0;
    virtual void sgrp_RecErrDspMnyOpe(int errcode) = 0;
};
