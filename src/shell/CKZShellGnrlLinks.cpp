/*
 * Hands calls that arrive through the shared handler targets on to the main form, from
 * construction to destruction. The form is a plain pointer used unchecked, so it must not be null
 * and must outlive any call made here.
 */
#include "CKZShellGnrlLinks.h"
#include "CQXMForm.h"

#include "CKZGnrlTrsBean.h"
#include "CQXMDlgMnger.h"

TKZShellGnrlLinks::TKZShellGnrlLinks(TQXMForm *form) : m_Form(form)
{
    // Each target is tested on its own, so this object may end up holding only some of the three.
    TKZGnrlTargets &t = gnrlTargets();
    if (!t.main_wnd)
        t.main_wnd = this;
    if (!t.link_relay)
        t.link_relay = this;
    if (!t.user_relay)
        t.user_relay = this;
}

TKZShellGnrlLinks::~TKZShellGnrlLinks()
{
    TKZGnrlTargets &t = gnrlTargets();
    // Clears only what still points here: another object's target stays, and no pointer to this
    // one is left dangling.
    if (t.main_wnd == this)
        t.main_wnd = nullptr;
    if (t.link_relay == this)
        t.link_relay = nullptr;
    if (t.user_relay == this)
        t.user_relay = nullptr;
}

void TKZShellGnrlLinks::dts_RecLoginSussOver()
{
    m_Form->dts_RecLoginSussOver();
}

void TKZShellGnrlLinks::loginFrame_UsDoRgs(int retcode)
{
    m_Form->loginFrame_UsDoRgs(retcode);
}

bool TKZShellGnrlLinks::IS_CanChatAll() const
{
    return m_Form->IS_CanChatAll();
}

void TKZShellGnrlLinks::dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt)
{
    m_Form->dotrs_UserBeForbitMsgAll(canmsg, isshownt);
}

void TKZShellGnrlLinks::del_Dlg(int dgtype)
{
    if (m_Form->QXMDlg_Mnger)
        m_Form->QXMDlg_Mnger->del_Dlg(dgtype);
}

void TKZShellGnrlLinks::dts_RecServerHeartBeatInfo()
{
    m_Form->dts_RecServerHeartBeatInfo();
}

void TKZShellGnrlLinks::dotrs_UDPOK()
{
    m_Form->dotrs_UDPOK();
}
