#pragma once
#include "IGrpRelays.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class IKZGrpCntHost;
class IKZGrpFrame;
class IKZGrpMnyDlg;
class IKZGrpSetDlg;
#include "CQXMSession.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "CQXMToolBar.h"
class TQXMWalletDesk;
class TDlgGrpCtRgsNt;
class TDlgQXGrpJnCnt;
class TFrameHall;
class TKZHanvoSmcDgm;
class TKZQXGroupListMng;
class TKZQXGroupOpeInfoList;
class TKZShellGrpFrameLinks;
class TKZShellGrpInfoNet;
class TKZShellGrpLinks;
class TKZShellGrpMnyNet;
class TKZShellGrpSetNet;
class TKZUserGroup;
class TQXMMailDesk;
class TTenroUserInfo;

// The club desk: the club relays (the own club, all clubs, the pending applications and
// invitations), the club frame of the hall's club page, the club dialogs (types 40-43) and the
// club side of team score contests. Made for every game kind; it reaches the main window only
// through its services, writes mail through the mail desk and tells the wallet desk of its gifts.
class TQXMClubDesk : public QObject, public IGrpRelay
{
public:
    // Takes the club replies of the general handler while it lives.
    // The wallet desk hears the answers to its gifts to a club.
    TQXMClubDesk(TQXMSession &session, TQXMBoxes &boxes, TQXMChat &chat, TQXMModeration &mod, TQXMContests &cnt,
                 TQXMClubContests &clubCnt, TQXMSettings &settings, TQXMRecords &records, TQXMToolBar &tools,
                 TQXMMailDesk *mail, TQXMWalletDesk *wallet);
    ~TQXMClubDesk() override;
    TQXMClubDesk(const TQXMClubDesk &) = delete;
    TQXMClubDesk &operator=(const TQXMClubDesk &) = delete;

    // The window's services, as the desk's parts reach them.
    TQXMSession &session() const { return m_Session; }
    TQXMBoxes &boxes() const { return m_Boxes; }
    TQXMChat &chat() const { return m_Chat; }
    TQXMModeration &mod() const { return m_Mod; }
    TQXMContests &cnt() const { return m_Cnt; }
    TQXMClubContests &clubCnt() const { return m_ClubCnt; }
    TQXMSettings &settings() const { return m_Settings; }
    TQXMRecords &records() const { return m_Records; }
    TQXMToolBar &tools() const { return m_Tools; }
    TQXMMailDesk *mail_Desk() const { return m_Mail; }

    // ---- the models
    std::unique_ptr<TKZUserGroup> SelfGrp_Obj;
    std::unique_ptr<TKZQXGroupListMng> GrpInfo_LstMng;
    std::unique_ptr<TKZQXGroupOpeInfoList> GrpOpeLstMng_BeApp, GrpOpeLstMng_BeVte;
    // The club list has come since the login: the club button opens it at once.
    bool Is_ReqGrpClrIf = false;
    // The club frame of the hall's club page, once one is made.
    QPointer<QWidget> Frame_UsGrp;

    // ---- the club button and lookups
    void doRBtn_Group();
    void set_GrpClrIfIsRequired(bool isreq, bool btnenb);
    // Every login: the club list is to be asked for again.
    void reset_GrpClrIfReq();
    // A login: the list of all clubs starts from the club descriptor file until the server's
    // list comes.
    void ini_GrpListAtLogin(const QString &dscfile);
    // Every login: the last user's applications and invitations go, and the own club's counts
    // wait for this login's club information.
    void reset_LoginClub();
    KZUsGrp_GrpInfo *get_OneGroupClrInfo(int32_t grpid) const;
    KZUsGrp_GrpInfo *get_OneGroupClrInfo_ByName(const QString &grpname) const;
    QList<KZUsGrp_GrpInfo *> get_GrpList_BySrName(const QString &grpname) const;
    // -1 for a club not listed; the logos of the resources number them.
    int32_t get_GroupLogoImgidx(int32_t grpid) const;
    QString get_GroupName(int32_t grpid) const;
    QString get_OneGroup_Name(int32_t grpid) const { return get_GroupName(grpid); }
    // The own club's name while the own user is a member.
    QString own_ClubName() const;
    KZUsGrp_GUser *sgrp_OneUserGpInfo(bool isnick, const QString &usidornk) const;
    IKZGrpFrame *sgrp_getMainShowCtrl() const;
    // Members of the own club who came to or left the hall.
    void sgrp_GpUsInCome(const QString &usid);
    void sgrp_GpUsOutLeave(const QString &usid);
    // The result of the club's mass mail.
    void sgrp_RecGpMailRst(int retcode, int csmcount);
    // A user's new scores and a shared diagram as the club frame shows them.
    void sgrp_UsIfStsChg(const TTenroUserInfo &usif);
    void sgrp_UsScmDgm(const TKZHanvoSmcDgm &dgminfo);

    // ---- the club windows (CQXMClubDesk_Wnds.cpp)
    // Makes the club list dialog (type 40); without a maker none opens.
    std::function<QWidget *()> m_GrpInfoDlgMaker;
    // The club frame of the hall's club page and the makers of the club settings, money and
    // contest dialogs (types 41-43).
    QWidget *crt_GrpFrame(QWidget *parent);
    std::map<int, std::function<QWidget *()>> m_GrpDlgMakers;
    void grp_OpenDlg(int32_t dgtp);
    // A registered dialog by type, or null.
    QWidget *grp_Dlg(int dgtp) const;

    // ---- the club contest dialog and team score contests (CQXMClubDesk_Cnt.cpp)
    TDlgQXGrpJnCnt *getDlg_GrpCnt() const;
    void qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                  const QStringList &uslist, int32_t rgscount);
    void qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct);
    void qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                  const QString &winmny, const QString &nowfd, int32_t rwddmd);
    // The note that the own unit registered the user; tests answer it through the runner.
    void show_GrpCtRgsNote();
    std::function<void(TDlgGrpCtRgsNt &)> m_GrpCtNoteRunner;
    // The own unit of a team score notice after the notice's fund is taken (null: none).
    KZUsGrp_GUnit *unit_AfterFund(int32_t bchid, const QString &nowfd);

    // ---- IGrpRelay
    IGrpInfoDlgReset *getDlg_JUsGrpInfo() override;
    void clr_GrpOpeLists() override;
    void sgrp_RecGpSfInfo(int gid, const QString &gname, const QString &gpfndcnt, const QString &gpfndmnger,
                          const QList<KZUsGrp_GUnit *> &gutlist, const QList<KZUsGrp_GUser *> &guslist) override;
    void sgrp_RecNewTkPtInGroup(int gid, const QString &gname, const QString &gpfndcnt, const QString &gpfndmnger,
                                const QList<KZUsGrp_GUnit *> &gutlist, const QList<KZUsGrp_GUser *> &guslist) override;
    void qxgrp_RecGpInfoList2(const QList<KZUsGrp_GrpInfo *> &gplist) override;
    void qxgrp_RecGpInfoList2(int opetype, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist) override;
    void qxgrp_RecGpInfoList2(int opetype, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist,
                              const QList<KZUsGrp_GrpInfo *> &gplist) override;
    void qxgrp_Rec_NewAppInfo(const QString &usid, const QString &usnick, const QString &appnote) override;
    void qxgrp_Rec_NewVteInfo(int grpid, const QString &vtnte) override;
    void sgrp_RecNewPeopleCmIn(const KZUsGrp_GUser *newpp) override;
    void sgrp_RecUserIntLeaveGroup(const QString &usid) override;
    void sgrp_RecTickOffUser(const QStringList &usidlist) override;
    void sgrp_RecCrtNewBranch(const KZUsGrp_GUnit *newbch) override;
    void sgrp_RecDelBranch(int bchid) override;
    void sgrp_RecRenBranchName(int bchid, const QString &newname) override;
    void sgrp_RecAsDpMng(const QStringList &usidlist) override;
    void sgrp_RecRvkDpMng(const QStringList &usidlist) override;
    void sgrp_RecAsOrRvkBchMng(int bchid, const QString &usid) override;
    void sgrp_RecMvUserToBranch(const QStringList &usidlist, int srcbchid, int dstbchid) override;
    void sgrp_RecGpFndChg(const QString &nowfdct) override;
    void sgrp_RecUsSdMnyToGrp(const TKZQXGroupRcMnyObj *sdmobj, const QString &nowfdct, const QString &cmsnct,
                              int grpid, int opemark) override;
    void sgrp_RecVdMnyOpeUser(const QString &usid) override;
    void sgrp_RecDspMnyOpeOk(const TKZQXGroupDspMnyObj *sobj) override;
    void sgrp_RecDspMnyToOthUs_OK(int grpid, const TKZQXGroupDspMnyObj *sobj) override;
    void sgrp_RecDspMnyToOthUs_ERR(int retval) override;
    void sgrp_RecHisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &rcmnylst) override;
    void sgrp_RecHisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &winctlst) override;
    void sgrp_RecHisBetRsRcd(const QList<TKZQXGroupBetObj *> &betrslst) override;
    void sgrp_RecHisCumstRcd(const QList<TKZQXGroupCstmObj *> &cumstlst) override;
    void sgrp_RecHisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &dpmnylst) override;
    void sgrp_RecErrCrtBch(int errcode) override;
    void sgrp_RecErrDelBch(int errcode) override;
    void sgrp_RecErrBhRenNM(int errcode) override;
    void sgrp_RecErrBhMngAsg(int errcode) override;
    void sgrp_RecErrAsgDpMng(int errcode) override;
    void sgrp_RecErrDelDpMng(int errcode) override;
    void sgrp_RecErrMvUsToBh(int errcode) override;
    void sgrp_RecErrTckOffUs(int errcode) override;
    void sgrp_RecErrSelfLeave(int errcode) override;
    void sgrp_RecErrUsSdMnyToGrp(int errcode) override;
    void sgrp_RecErrVdMnyOpeUser(int errcode) override;
    void sgrp_RecErrDspMnyOpe(int errcode) override;

private:
    // The own user's record (the club replies change its club and role) and the hall; either
    // may be null.
    TTenroUserInfo *own_User() const;
    TFrameHall *hall() const;
    void ini_GrpWnds();
    void ini_GrpCntDlg();
    IKZGrpSetDlg *grp_SetDlg() const;
    IKZGrpMnyDlg *grp_MnyDlg() const;
    void grp_CloseDlg(int dgtp) const;
    void grp_FundMngRefresh();
    void grp_TitleRefresh();
    // The own user is out of the club: no role, no club page, no club dialogs.
    void grp_SelfOut();
    void grp_ShowErr(const char *opekey, void (IKZGrpSetDlg::*enable)(bool), int errcode);
    void grp_PayoutNotice(const TKZQXGroupDspMnyObj *sobj, const QString &grpname);
    // Open-or-front of the club list dialog.
    void grp_OpenInfoDlg();

    TQXMSession &m_Session;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMModeration &m_Mod;
    TQXMContests &m_Cnt;
    TQXMClubContests &m_ClubCnt;
    TQXMSettings &m_Settings;
    TQXMRecords &m_Records;
    TQXMToolBar &m_Tools;
    TQXMMailDesk *m_Mail;
    TQXMWalletDesk *m_Wallet;
    std::unique_ptr<TKZShellGrpLinks> m_GrpLinks;
    std::unique_ptr<TKZShellGrpFrameLinks> m_GrpFrameLinks;
    std::unique_ptr<TKZShellGrpSetNet> m_GrpSetNet;
    std::unique_ptr<TKZShellGrpMnyNet> m_GrpMnyNet;
    std::unique_ptr<TKZShellGrpInfoNet> m_GrpInfoNet;
    // The club contest dialog's requests and questions (type 43).
    std::unique_ptr<IKZGrpCntHost> m_GrpCntHost;
};
