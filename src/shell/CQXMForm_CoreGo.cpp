// What the main window gives the Go desk beyond what it already offers every room.
#include "CQXMForm.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZQXCntZoneCore.h"
#include "params/CKZQXContestDftRuleObj.h"

bool TQXMForm::is_BocFollowStudy() const
{
    return CNTRULE_DIC && CNTRULE_DIC->get_RuleVals().pmt_boc_sstdy;
}

const TTenroUserInfo *TQXMForm::get_HallUserInfo(const QString &usid) const
{
    // Null is returned both without a hall and when the hall has no such user to give.
    return frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr;
}

int TQXMForm::run_GmDlg(QDialog *dlg, bool tosetdgs)
{
    // An installed runner replaces the window's own modal display completely, and tosetdgs then
    // has no effect.
    return m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, tosetdgs);
}

void TQXMForm::do_CnlDBScrCnt(int32_t chstype)
{
    if (frame_area)
        frame_area->core().do_CnlDBScrCnt(chstype);
}

TKZQXCntZoneCore *TQXMForm::get_ZoneCore()
{
    // The core is reached through the zone frame, so the pointer must not be kept after that frame
    // is gone.
    return frame_area ? &frame_area->core() : nullptr;
}
