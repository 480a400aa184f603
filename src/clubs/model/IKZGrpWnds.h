#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class KZUsGrp_GUnit;
class KZUsGrp_GUser;
struct KZUsGrp_AppOrVteInfo;
struct TKZQXGroupRcMnyObj;
struct TKZQXGroupWinCntObj;
struct TKZQXGroupBetObj;
struct TKZQXGroupCstmObj;
struct TKZQXGroupDspMnyObj;
class TKZHanvoSmcDgm;

// What the main window's club relays tell the club windows. A window implements the one of its
// kind; a missing operation fails the build. Records passed in die after the call.

// The club frame on the hall's club page.
class IKZGrpFrame
{
public:
    virtual ~IKZGrpFrame() = default;
    virtual void qxgrp_RecGpSfInfo(int32_t gid, const QString &gname, const QString &gpfndcnt,
                                   const QString &gpfndmnger, const QList<KZUsGrp_GUnit *> &gutlist,
                                   const QList<KZUsGrp_GUser *> &guslist) = 0;
    virtual void reUpdate_GrpTitleDscShow() = 0;
    virtual void show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgm) = 0;
};

// The club list dialog (applications, invitations, all clubs).
class IKZGrpInfoDlg
{
public:
    virtual ~IKZGrpInfoDlg() = default;
    virtual void add_OneNewAppInfo(const KZUsGrp_AppOrVteInfo *rec) = 0;
    virtual void add_OneNewVteInfo(const KZUsGrp_AppOrVteInfo *rec) = 0;
};

// The club settings dialog.
class IKZGrpSetDlg
{
public:
    virtual ~IKZGrpSetDlg() = default;
    virtual void bch_AddOne(const KZUsGrp_GUnit *unit) = 0;
    virtual void bch_DelOne(int32_t bchid) = 0;
    virtual void bch_DelOne_Ok() = 0;
    virtual void bch_BchReName(int32_t bchid, const QString &name) = 0;
    virtual void bch_BchUsMoveToOther(const QStringList &ids, int32_t from, int32_t to) = 0;
    virtual void bch_BchAdminSet(int32_t bchid, const QString &oldmng, const QString &newmng) = 0;
    virtual void usNewUser_ComIn(const QString &usid) = 0;
    virtual void usNewUser_DoDel(const QString &usid) = 0;
    virtual void usUser_Delete(const QStringList &ids) = 0;
    virtual void usTypeSet_DpMng(const QStringList &ids, bool appoint) = 0;
    // Pages by the own rights.
    virtual void to_SetShow() = 0;
    virtual void dNtRec_GpMailRst(int32_t retcode, int32_t csmcount) = 0;
    virtual void setEnabled_BchAddOrDel(bool on) = 0;
    virtual void setEnabled_BchAdminSet(bool on) = 0;
    virtual void setEnabled_BchReNMSet(bool on) = 0;
    virtual void setEnabled_BchUserSet(bool on) = 0;
    virtual void setEnabled_DpMnySet(bool on) = 0;
    virtual void setEnabled_UserSet(bool on) = 0;
    // A stay-on-top box with a count-down, shown only while the dialog is visible.
    virtual void Show_NPMsgDlg(const QString &text, int32_t seconds) = 0;
};

// The club money dialog.
class IKZGrpMnyDlg
{
public:
    virtual ~IKZGrpMnyDlg() = default;
    virtual void set_GrpMnyCunt(const QString &fund) = 0;
    virtual void dRec_SdMnyToGrp(const TKZQXGroupRcMnyObj *rec, const QString &fund) = 0;
    virtual void dRec_SdMnyToGrp_Err(int32_t code) = 0;
    virtual void dRec_DspMnyOpeOK(const TKZQXGroupDspMnyObj *rec) = 0;
    virtual void dRec_DspMnyOpeResult(bool ok, int32_t code) = 0;
    virtual void dRec_DspMnyToOthUs_OK(const TKZQXGroupDspMnyObj *rec) = 0;
    virtual void dRec_DspMnyToOthUs_ERR(int32_t code) = 0;
    virtual void dRec_VdMnyOpeUser(const QString &usid) = 0;
    virtual void dRec_VdMnyOpeUser_Err(int32_t code) = 0;
    virtual void dRec_HisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &page) = 0;
    virtual void dRec_HisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &page) = 0;
    // A unit's contest earning that just came: at the top of the earnings list.
    virtual void addNew_WnCnt(const TKZQXGroupWinCntObj &rec) = 0;
    virtual void dRec_HisBetRsRcd(const QList<TKZQXGroupBetObj *> &page) = 0;
    virtual void dRec_HisCumstRcd(const QList<TKZQXGroupCstmObj *> &page) = 0;
    virtual void dRec_HisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &page) = 0;
    virtual void ini_GrpUserListData() = 0;
    virtual void ini_GrpMngUsListData() = 0;
};
