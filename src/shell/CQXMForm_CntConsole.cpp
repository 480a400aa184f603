/*
 * Puts the contest console and the contest view behind the main window's dialog maker. The
 * constructor replaces the maker, make() builds the two dialogs and records them here and in the
 * global targets, and the destructor undoes both. Contest replies that reach the window arrive
 * through the ntf_ methods and go on to the dialog that fits the user's role. The getters answer
 * from the window's data and give a neutral value when m_Form is null.
 */
#include "CQXMForm_CntConsole.h"

#include "CQXMForm.h"
#include "CQXCntZoneKeep.h"

#include "CDlgQXCntMng.h"
#include "CDlgQXCntOpe.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXGroupListMng.h"

#include <QDialog>

TQXMFormCntConsole::TQXMFormCntConsole(TQXMForm *form) : m_Form(form), m_Self(std::make_unique<TKZQXCntSelfInfo>())
{
    // The window's maker keeps serving the other register types it served before.
    m_Prior = form->m_CntDlgMaker;
    // m_Prior has to be saved before this assignment, otherwise make() would fall back on itself
    // without end. The lambda holds a bare this, so the destructor must put m_Prior back.
    form->m_CntDlgMaker = [this](int dgtp) { return make(dgtp); };
}

TQXMFormCntConsole::~TQXMFormCntConsole()
{
    // A target is cleared only while it still names the dialog made here; a different dialog
    // registered since then stays.
    TKZGnrlTargets &g = gnrlTargets();
    if (m_Mng && g.cnt_mngdlg == m_Mng.data())
        g.cnt_mngdlg = nullptr;
    if (m_Ope && g.cnt_opedlg == m_Ope.data())
        g.cnt_opedlg = nullptr;
    if (m_Form)
        m_Form->m_CntDlgMaker = m_Prior;
}

TDlgQXCntMng *TQXMFormCntConsole::console() const
{
    return m_Mng.data();
}

TDlgQXCntOpe *TQXMFormCntConsole::view() const
{
    return m_Ope.data();
}

QWidget *TQXMFormCntConsole::make(int dgtp)
{
    TKZGnrlTargets &g = gnrlTargets();
    if (dgtp == DGTP_QXCNTMNG) {
        auto *d = new TDlgQXCntMng(this);
        m_Mng = d;
        g.cnt_mngdlg = d;
        // The address is compared, not dereferenced, because the dialog is already being torn down
        // when destroyed fires. If a second console was made meanwhile, the target names that one
        // and is left alone.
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

void TQXMFormCntConsole::ntf_ScrCntAtvNow(bool isactive)
{
    if (m_Mng)
        m_Mng->dRec_QXScrCntAtvNow(isactive);
}

void TQXMFormCntConsole::ntf_PsJsList(const QString &cntid,
                                      const std::vector<std::unique_ptr<TKZQXCsmCntUserInfo>> &uslst, bool results)
{
    std::vector<const TKZQXCsmCntUserInfo *> v;
    for (const auto &u : uslst)
        v.push_back(u.get());
    // A missing user record counts as not being a contest manager, so the list then goes to the
    // view. The results flag matters for the view alone; the console gets both kinds through one
    // call.
    const bool mng = m_Form && m_Form->USER_INFO && m_Form->USER_INFO->ustype_IsQXCntMng();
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

void TQXMFormCntConsole::ntf_PsJsCntChanged()
{
    // The console reloads even while hidden, the view only while visible.
    const bool mng = m_Form && m_Form->USER_INFO && m_Form->USER_INFO->ustype_IsQXCntMng();
    if (mng && m_Mng)
        m_Mng->reLoad_QxJSCntInfo();
    else if (!mng && m_Ope && m_Ope->isVisible())
        m_Ope->ini_Data();
}

TKZQXCntGmMng *TQXMFormCntConsole::cnt_Mng() const
{
    return m_Form ? m_Form->QXCntGm_Mng.get() : nullptr;
}

// The own knockout records as the window keeps them; the stage each was last refreshed for stays.
TKZQXCntSelfInfo *TQXMFormCntConsole::cnt_SelfInfo() const
{
    if (!m_Form || !m_Form->QXCnt_Keep)
        return m_Self.get();
    // The stages are saved before the map is rebuilt, then the higher one wins: asked 3 and window
    // 2 gives 3, asked 3 and window 4 gives 4. The rebuild destroys the old copies, so record
    // pointers taken from an earlier call are invalid after this one.
    std::map<QString, int32_t> asked;
    for (const auto &[id, r] : m_Self->jscnt_map)
        if (r)
            asked[id] = r->cuser_cntstage_now;
    m_Self->jscnt_map.clear();
    for (const auto &[id, r] : m_Form->QXCnt_Keep->self_pts) {
        if (!r)
            continue;
        auto copy = std::make_unique<TKZQXCntUserJSClrPtInfo>(r.get());
        if (auto a = asked.find(id); a != asked.end())
            copy->cuser_cntstage_now = std::max(copy->cuser_cntstage_now, a->second);
        m_Self->jscnt_map[id] = std::move(copy);
    }
    return m_Self.get();
}

bool TQXMFormCntConsole::can_RgsQXScrCnt() const
{
    return m_Form && m_Form->QXCnt_Keep && m_Form->QXCnt_Keep->scrcnt_active;
}

QString TQXMFormCntConsole::err_Text(int32_t code) const
{
    return m_Form ? m_Form->get_ErrorResultString(code) : QString();
}

void TQXMFormCntConsole::show_Msg(const QString &text)
{
    if (m_Form && !text.isEmpty())
        m_Form->Show_KZFMsgDlg(text);
}

QString TQXMFormCntConsole::grp_Name(int32_t grpid) const
{
    const KZUsGrp_GrpInfo *g = m_Form ? m_Form->get_OneGroupClrInfo(grpid) : nullptr;
    return g ? g->qxgrp_name : QString();
}

int32_t TQXMFormCntConsole::grp_LogoIdx(int32_t grpid) const
{
    return m_Form ? m_Form->get_GroupLogoImgidx(grpid) : -1;
}

QImage TQXMFormCntConsole::icon_Img(int32_t idx) const
{
    // Also catches the -1 that grp_LogoIdx gives without a window; the result is then a null
    // image.
    if (!m_Form || idx < 0 || idx >= m_Form->IMGLIST_ICONS.size())
        return {};
    return m_Form->IMGLIST_ICONS.at(idx);
}

void TQXMFormCntConsole::show_Modal(QDialog *dlg)
{
    if (m_Form)
        m_Form->showModelDlg_InCenter(dlg, true);
}

QString TQXMFormCntConsole::self_Id() const
{
    return m_Form && m_Form->USER_INFO ? m_Form->USER_INFO->user_id : QString();
}

QString TQXMFormCntConsole::self_Nick() const
{
    return m_Form && m_Form->USER_INFO ? m_Form->USER_INFO->user_nickname : QString();
}

bool TQXMFormCntConsole::self_IsPtMng() const
{
    return m_Form && m_Form->USER_INFO && m_Form->USER_INFO->ustype_IsNormMng();
}
