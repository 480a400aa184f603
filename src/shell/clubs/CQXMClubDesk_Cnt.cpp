// The club contest dialog (type 43): its maker, its requests, and the club side of team score
// contests (the club model and its pages).
#include "CQXMClubDesk.h"
#include "CQXMSession.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"

#include "dlgfrms/CDlgGrpCtRgsNt.h"
#include "CDlgQXGrpJnCnt.h"
#include "CFmQXArea.h"
#include "CKZGpFundMnger.h"
#include "CKZHanvoLogicDef.h"
#include "CKZQxCtRgsStsOBJ.h"
#include "CKZWebMsgUtil.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IKZGrpWnds.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CQXMForm.h" // the dialog types only
#include "CTenroUserOBJ.h"
#include "IKZGrpCntHost.h"

#include <QPointer>

namespace shellclubs_grpcnt {

// Gives the club contest dialog its way out to the rest of the program, so the dialog needs no
// knowledge of the desk. Requests go on unchanged to the general handler of the session, and
// questions are answered from the desk's contest model and club list. It holds the desk by
// reference and is owned by it through m_GrpCntHost, so it must not be used once the desk is gone.
class TKZShellGrpCntHost : public IKZGrpCntHost
{
public:
    explicit TKZShellGrpCntHost(TQXMClubDesk &desk) : m_Desk(desk) { }
    void dSnd_GrpCnt_AppScrCt(int32_t grpid, int32_t bchid, const QStringList &ids) override
    {
        // The handler is asked for anew on each request, never kept, since the session may have
        // none. A request made then is dropped without a sign to the dialog; the other senders
        // below work the same way.
        if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
            b->dSnd_GrpCnt_AppScrCt(grpid, bchid, ids);
    }
    void dSnd_GrpCnt_CnlScrCt(int32_t grpid, int32_t bchid) override
    {
        if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
            b->dSnd_GrpCnt_CnlScrCt(grpid, bchid);
    }
    void dSnd_GrpCnt_AppJSPtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid) override
    {
        if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
            b->dSnd_GrpCnt_AppJSPtp(rootid, cnid, grpid, bchid);
    }
    void dSnd_GrpCnt_AppUsVtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                              const QStringList &ids) override
    {
        if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
            b->dSnd_GrpCnt_AppUsVtp(rootid, cnid, grpid, bchid, ids);
    }
    void dSnd_GrpCnt_HisInfo(int32_t grpid) override
    {
        if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
            b->dSnd_GrpCnt_HisInfo(grpid);
    }
    void dSnd_GrpCnt_JSCtInfo(int32_t grpid) override
    {
        if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
            b->dSnd_GrpCnt_JSCtInfo(grpid);
    }
    bool can_RgsScrCnt() const override { return m_Desk.clubCnt().can_RgsTeamCnt(); }
    QString err_Text(int32_t code) const override { return m_Desk.boxes().error_Text(code); }
    // Walks two levels: the type 2 roots of the contest model, then the sub contests found by each
    // root's sequence id. Only the sub contests are returned, not the roots. The list holds plain
    // pointers as the model hands them out and owns none of them; without a model it is empty.
    std::vector<const TKZQXContestInfo *> grp_JSContests() const override
    {
        std::vector<const TKZQXContestInfo *> out;
        TKZQXCntGmMng *mng = m_Desk.cnt().model();
        if (!mng)
            return out;
        for (const TKZQXContestInfo *root : mng->get_AllJSInfo_ByTp(2))
            if (root)
                for (const TKZQXContestInfo *c : mng->get_AllJSSubInfo(QString(root->qxcnt_seqid), true))
                    if (c)
                        out.push_back(c);
        return out;
    }
    QString grp_Name(int32_t grpid) const override
    {
        const KZUsGrp_GrpInfo *g = m_Desk.get_OneGroupClrInfo(grpid);
        return g ? g->qxgrp_name : QString();
    }
    // -1 stands for a club that is not in the list, so a caller must test for it before using the
    // number as an index.
    int32_t grp_LogoNo(int32_t grpid) const override
    {
        const KZUsGrp_GrpInfo *g = m_Desk.get_OneGroupClrInfo(grpid);
        return g ? g->qxgrp_imgidx : -1;
    }

private:
    TQXMClubDesk &m_Desk;
};

} // namespace shellclubs_grpcnt

void TQXMClubDesk::ini_GrpCntDlg()
{
    // One host serves every dialog made later. Each dialog gets only a raw pointer to it, so it
    // has to live longer than they do.
    if (!m_GrpCntHost)
        m_GrpCntHost = std::make_unique<shellclubs_grpcnt::TKZShellGrpCntHost>(*this);
    // Only registers the maker; membership is tested when the maker runs, so joining or leaving a
    // club in between counts. A null result means that no dialog is made.
    m_GrpDlgMakers[DGTP_GRPCNT] = [this]() -> QWidget * {
        const TTenroUserInfo *me = own_User();
        if (!me || !me->ustype_IsInQXGroup())
            return nullptr;
        // The dialog gets a function instead of the model's pointer, so it sees the current
        // SelfGrp_Obj, or null, at each call even after the model has been replaced.
        auto *dlg = new TDlgQXGrpJnCnt([this] { return SelfGrp_Obj.get(); }, m_GrpCntHost.get());
        gnrlTargets().grpcnt_dlg = dlg;
        // The target is cleared only if it still names this dialog. If a second dialog has taken
        // the place before the first is destroyed, the late signal of the first must not unhook
        // the second.
        connect(dlg, &QObject::destroyed, dlg, [dlg] {
            if (gnrlTargets().grpcnt_dlg == dlg)
                gnrlTargets().grpcnt_dlg = nullptr;
        });
        return dlg;
    };
}

TDlgQXGrpJnCnt *TQXMClubDesk::getDlg_GrpCnt() const
{
    // Null both when no dialog of this type is registered and when the registered widget is of
    // another class, so callers test the result each time.
    return dynamic_cast<TDlgQXGrpJnCnt *>(grp_Dlg(DGTP_GRPCNT));
}

// The own club's unit of a team score notice, once the fund the notice carries is taken; null
// without the club or the unit.
KZUsGrp_GUnit *TQXMClubDesk::unit_AfterFund(int32_t bchid, const QString &nowfd)
{
    if (!SelfGrp_Obj)
        return nullptr;
    // Done before the unit is looked up, so the club's fund is updated even if the unit turns out
    // to be unknown. An empty text means the notice carries no fund, and the present one stays.
    if (!nowfd.isEmpty())
        sgrp_RecGpFndChg(nowfd);
    return SelfGrp_Obj->getUnitRcd(bchid);
}

// A booked registration or cancellation goes into the club model (the unit's state, its five
// members, the fund after the fee) before the dialog rebuilds its page; the club page tells it.
void TQXMClubDesk::qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                            const QStringList &uslist, int32_t rgscount)
{
    KZUsGrp_GUnit *u = unit_AfterFund(bchid, nowfdct);
    if (!u)
        return;
    u->GrpScrCt_AppOk(&uslist);
    QStringList nicks;
    for (const QString &id : uslist) {
        const KZUsGrp_GUser *m = SelfGrp_Obj->getUserRcd(id);
        // A user missing from the club model is shown by id, so the list keeps the length and
        // order of uslist.
        nicks << (m ? m->guser_name : id);
    }
    TFmQXArea *zone = m_Cnt.zone_Tab();
    // The needed count comes from the hall's contest tab. Without the tab or its counts the
    // message is still written, with 0 as the need.
    const TQxCtRgsStsInfoMngCtrl *counts = zone ? zone->core().rgsCounts() : nullptr;
    m_Chat.pane_Msg(TKZWebMsgUtil::getGrpScrCntAppOkHtml(
        u->gunit_name, u->get_ChsTypeString(), mnycpt, get_MnyKindCaption(mnytp), nicks, rgscount,
        counts ? counts->get_GrpScrCt_NeedCt(u->gunit_chstype, u->gunit_level) : 0));
    if (TDlgQXGrpJnCnt *d = getDlg_GrpCnt())
        d->ntRec_AppScrPtp(bchid, uslist);
    const TTENROSettingInfoDic *set = m_Settings.settings();
    if (set && set->INFO_USER_IsGrpCtRmd && own_User() && uslist.contains(own_User()->user_id))
        show_GrpCtRgsNote();
}

// Modal for the user, but not run in a loop of its own: the messages behind it go on being
// handled while it counts down.
void TQXMClubDesk::show_GrpCtRgsNote()
{
    auto *dlg = new TDlgGrpCtRgsNt;
    connect(dlg, &QDialog::finished, this, [this, dlg](int rc) {
        const bool note = dlg->act_note, accept = dlg->act_gpct;
        // Deferred because this runs inside the dialog's own signal; deleting it at once would
        // destroy the sender while it is still emitting.
        dlg->deleteLater();
        TTENROSettingInfoDic *set = m_Settings.settings();
        // Any result but 1 leaves the settings alone, and so does ticking both choices. With rc 1,
        // note true and accept false, the reminder stays on and acceptance is turned off.
        if (rc != 1 || (note && accept) || !set)
            return;
        // Compared before the assignment below overwrites the old value. Only a changed acceptance
        // is sent on; a changed reminder is just saved.
        const bool changed = set->INFO_USER_IsAcGrpCt != accept;
        set->INFO_USER_IsGrpCtRmd = note;
        set->INFO_USER_IsAcGrpCt = accept;
        set->saveSettingInfo();
        if (changed)
            m_Session.send_UserSet();
    });
    // The runner gets the dialog with its finished handler already connected, so finishing it
    // there stores the choices just as a user's click would.
    if (m_GrpCtNoteRunner) {
        m_GrpCtNoteRunner(*dlg);
        return;
    }
    // Has to be set before show(), as Qt does not apply a new modality to a window that is already
    // visible.
    dlg->setWindowModality(Qt::ApplicationModal);
    m_Boxes.place_Centered(dlg);
    dlg->show();
}

void TQXMClubDesk::qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt,
                                             const QString &nowfdct)
{
    KZUsGrp_GUnit *u = unit_AfterFund(bchid, nowfdct);
    if (!u)
        return;
    u->GrpScrCt_Cancel();
    m_Chat.pane_Msg(TKZWebMsgUtil::getGrpScrCntCancelHtml(u->gunit_name, u->get_ChsTypeString(), mnycpt,
                                                          get_MnyKindCaption(mnytp)));
    if (TDlgQXGrpJnCnt *d = getDlg_GrpCnt())
        d->ntRec_CancelScrPtp(bchid);
}

// A unit of the own club won money or diamonds in a team score contest: the fund, the unit's
// registration, the earnings history and, for the first two places, the club page.
void TQXMClubDesk::qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                            const QString &winmny, const QString &nowfd, int32_t rwddmd)
{
    KZUsGrp_GUnit *u = unit_AfterFund(bchid, nowfd);
    if (!u)
        return;
    const QStringList members = u->gunit_cnt_scr.ctgrp_uslst;
    // Only state 4 is reset, to -1 with the contest id emptied; a unit in another state keeps its
    // registration.
    if (u->gunit_cnt_scr.ctgrp_cntstus == 4) {
        u->gunit_cnt_scr.ctgrp_ctid_clrct.clear();
        u->gunit_cnt_scr.ctgrp_cntstus = -1;
    }
    bool ok = false;
    qint64 won = winmny.toLongLong(&ok);
    // The number serves only the test below, while the record keeps the text as it came. Empty or
    // malformed text counts as 0, so "" with rwddmd 5 is still recorded, and "" with 0 is not.
    if (!ok)
        won = 0;
    TKZQXCntGmMng *mng = m_Cnt.model();
    const TKZQXContestInfo *cnt = mng ? mng->get_ContestInfo(cntid) : nullptr;
    if (won > 0 || rwddmd > 0) {
        TKZQXGroupWinCntObj w;
        w.wct_bchid = bchid;
        w.wct_bchname = u->gunit_name;
        // The contest may be gone from the model by now; the record is then made without its
        // level.
        if (cnt)
            w.wct_cttp = QString::number(cnt->qxcnt_level);
        w.wct_mytp = mnytp;
        w.wct_count = winmny;
        w.wct_position = winseq;
        w.wct_date = TTenroUtils::get_SysNowDate();
        // Unlike in the booking message, members no longer in the club model are left out.
        for (const QString &id : members)
            if (const KZUsGrp_GUser *m = SelfGrp_Obj->getUserRcd(id))
                w.wct_uslst << m->guser_name;
        if (SelfGrp_Obj->GpFnd_Mnger)
            SelfGrp_Obj->GpFnd_Mnger->addOne_WnCntRcd(&w);
        if (IKZGrpMnyDlg *m = grp_MnyDlg())
            m->addNew_WnCnt(w);
    }
    // Independent of the prize test above: a second place without a prize is announced but not
    // recorded, and a third place with a prize is recorded but not announced.
    if (winseq == 1 || winseq == 2)
        m_Chat.pane_Msg(TKZWebMsgUtil::getGrpScrCntWinHtml(cnt, u->gunit_name,
                                                           tenroText(winseq == 1 ? "QXGM_WINNAME_1" : "QXGM_WINNAME_2"),
                                                           winmny, get_MnyKindCaption(mnytp), rwddmd));
}
