/*
 * Stands between the main window and the two official contest windows, one for managers and one
 * for participants. The constructor hooks into the club desk's dialog maker, so opening either
 * register type creates the window here, remembers it weakly and publishes it in the shared
 * handler targets. Later contest notices go to one of the two windows, chosen by whether the
 * current user is a contest manager, and the windows call back through the host methods for
 * records, texts, names and pictures. The services passed in are held by reference and must
 * outlive this object.
 */
#include "CQXMCntConsole.h"
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"

#include "CQXCntZoneKeep.h"
#include "CQXMForm.h" // the dialog types only

#include "CDlgQXCntMng.h"
#include "CDlgQXCntOpe.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXGroupListMng.h"

#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QDialog>

TTenroUserInfo *TQXMCntConsole::me()
{
    return tenroCtx().USER_INFO;
}

TQXMCntConsole::TQXMCntConsole(TQXMBoxes &boxes, TQXMContests &cnt, TQXMClubContests &clubCnt, TQXMSettings &settings,
                               const TQXCntZoneKeep &keep)
    : m_Boxes(boxes), m_Cnt(cnt), m_ClubCnt(clubCnt), m_Settings(settings), m_Keep(keep),
      m_Self(std::make_unique<TKZQXCntSelfInfo>())
{
    // The window's maker keeps serving the other register types it served before.
    m_Prior = clubCnt.dlg_Maker();
    // The lambda holds a bare this, so the destructor has to put the earlier maker back before the
    // object is gone.
    clubCnt.dlg_Maker() = [this](int dgtp) { return make(dgtp); };
}

TQXMCntConsole::~TQXMCntConsole()
{
    TKZGnrlTargets &g = gnrlTargets();
    // A target is cleared only while it still points to this desk's window; another window may
    // have taken the slot since.
    if (m_Mng && g.cnt_mngdlg == m_Mng.data())
        g.cnt_mngdlg = nullptr;
    if (m_Ope && g.cnt_opedlg == m_Ope.data())
        g.cnt_opedlg = nullptr;
    m_ClubCnt.dlg_Maker() = m_Prior;
}

TDlgQXCntMng *TQXMCntConsole::console() const
{
    return m_Mng.data();
}

TDlgQXCntOpe *TQXMCntConsole::view() const
{
    return m_Ope.data();
}

QWidget *TQXMCntConsole::make(int dgtp)
{
    TKZGnrlTargets &g = gnrlTargets();
    if (dgtp == DGTP_QXCNTMNG) {
        auto *d = new TDlgQXCntMng(this);
        m_Mng = d;
        g.cnt_mngdlg = d;
        // The lambda captures the window and not the desk, so it still works when the window
        // outlives the desk. The comparison matters when a second window was made before the first
        // was destroyed: the end of the old one must not unregister the new one.
        QObject::connect(d, &QObject::destroyed, [d] {
            if (gnrlTargets().cnt_mngdlg == d)
                gnrlTargets().cnt_mngdlg = nullptr;
        });
        return d;
    }
    if (dgtp == DGTP_QXCNTOPE) {
        auto *d = new TDlgQXCntOpe(this);
        m_Ope = d;
        g.cnt_opedlg = d;
        QObject::connect(d, &QObject::destroyed, [d] {
            if (gnrlTargets().cnt_opedlg == d)
                gnrlTargets().cnt_opedlg = nullptr;
        });
        return d;
    }
    return m_Prior ? m_Prior(dgtp) : nullptr;
}

void TQXMCntConsole::ntf_ScrCntAtvNow(bool isactive)
{
    if (m_Mng)
        m_Mng->dRec_QXScrCntAtvNow(isactive);
}

void TQXMCntConsole::ntf_PsJsList(const QString &cntid, const std::vector<std::unique_ptr<TKZQXCsmCntUserInfo>> &uslst,
                                  bool results)
{
    // The window gets borrowed pointers; uslst keeps the ownership, so they are good only while
    // the caller keeps that list.
    std::vector<const TKZQXCsmCntUserInfo *> v;
    for (const auto &u : uslst)
        v.push_back(u.get());
    // Without a current user this is false and the list goes to the participants' view. The
    // results flag matters only there, since the console takes both kinds of list through one
    // call.
    const bool mng = me() && me()->ustype_IsQXCntMng();
    if (mng) {
        if (m_Mng)
            m_Mng->ntRec_UsLstIf_PsJS(cntid, v);
    } else if (m_Ope) {
        if (results)
            m_Ope->ntRec_CntRstIf_PsJS(cntid, v);
        else
            m_Ope->ntRec_UsLstIf_PsJS(cntid, v);
    }
}

void TQXMCntConsole::ntf_PsJsCntChanged()
{
    // An existing console is reloaded even while hidden, the view only while it is visible.
    const bool mng = me() && me()->ustype_IsQXCntMng();
    if (mng && m_Mng)
        m_Mng->reLoad_QxJSCntInfo();
    else if (!mng && m_Ope && m_Ope->isVisible())
        m_Ope->ini_Data();
}

void TQXMCntConsole::ntf_StageChanged()
{
    // The manager's console follows the operation itself.
    const bool mng = me() && me()->ustype_IsQXCntMng();
    if (!mng && m_Ope && m_Ope->isVisible())
        m_Ope->ini_Data();
}

TKZQXCntGmMng *TQXMCntConsole::cnt_Mng() const
{
    return m_Cnt.model();
}

// The own knockout records as the window keeps them; the stage each was last refreshed for stays.
TKZQXCntSelfInfo *TQXMCntConsole::cnt_SelfInfo() const
{
    // The remembered stages must be read out before the map is emptied below.
    std::map<QString, int32_t> asked;
    for (const auto &[id, r] : m_Self->jscnt_map)
        if (r)
            asked[id] = r->cuser_cntstage_now;
    // Rebuilding from nothing also drops contests the window no longer keeps. Record pointers
    // taken from an earlier call are invalid from here on, though the returned object stays the
    // same.
    m_Self->jscnt_map.clear();
    for (const auto &[id, r] : m_Keep.self_pts) {
        if (!r)
            continue;
        auto copy = std::make_unique<TKZQXCntUserJSClrPtInfo>(r.get());
        // The later stage wins: a kept 2 with a remembered 3 gives 3, a kept 4 with a remembered 3
        // gives 4.
        if (auto a = asked.find(id); a != asked.end())
            copy->cuser_cntstage_now = std::max(copy->cuser_cntstage_now, a->second);
        m_Self->jscnt_map[id] = std::move(copy);
    }
    return m_Self.get();
}

bool TQXMCntConsole::can_RgsQXScrCnt() const
{
    return m_Cnt.can_RgsScrCnt();
}

QString TQXMCntConsole::err_Text(int32_t code) const
{
    return m_Boxes.error_Text(code);
}

void TQXMCntConsole::show_Msg(const QString &text)
{
    if (!text.isEmpty())
        m_Boxes.show_Msg(text);
}

QString TQXMCntConsole::grp_Name(int32_t grpid) const
{
    const KZUsGrp_GrpInfo *g = m_ClubCnt.club(grpid);
    return g ? g->qxgrp_name : QString();
}

int32_t TQXMCntConsole::grp_LogoIdx(int32_t grpid) const
{
    return m_ClubCnt.club_Logo(grpid);
}

QImage TQXMCntConsole::icon_Img(int32_t idx) const
{
    return m_Settings.icon(idx);
}

void TQXMCntConsole::show_Modal(QDialog *dlg)
{
    m_Boxes.run_Centered(dlg);
}

QString TQXMCntConsole::self_Id() const
{
    return me() ? me()->user_id : QString();
}

QString TQXMCntConsole::self_Nick() const
{
    return me() ? me()->user_nickname : QString();
}

bool TQXMCntConsole::self_IsPtMng() const
{
    return me() && me()->ustype_IsNormMng();
}
