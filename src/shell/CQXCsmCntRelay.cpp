/*
 * Puts the relay into the shared receiver slot when it is made, remembers the receiver found there
 * and puts that one back on leaving.
 */
#include "CQXCsmCntRelay.h"

#include "CKZGnrlTrsBean.h"

TQXCsmCntRelay::TQXCsmCntRelay()
{
    TKZGnrlTargets &t = gnrlTargets();
    m_Prior = t.csm_views;
    t.csm_views = this;
    m_Hooked = true;
}

TQXCsmCntRelay::~TQXCsmCntRelay()
{
    unhook();
}

void TQXCsmCntRelay::unhook()
{
    if (!m_Hooked)
        return;
    m_Hooked = false;
    TKZGnrlTargets &t = gnrlTargets();
    // The slot is restored only while this link is in front, so links have to leave newest first.
    if (t.csm_views == this)
        t.csm_views = m_Prior;
}
