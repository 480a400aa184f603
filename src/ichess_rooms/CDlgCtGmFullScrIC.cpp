/*
 * Wraps a contest room in a full-screen window and passes the room number, title and close request
 * on to it. The room is created in the constructor and deleted first in the destructor; the
 * methods that use it test gmrm_obj, which is null from then on.
 */
#include "CDlgCtGmFullScrIC.h"

#include "CFmICQXCntGmRm.h"

#include <QCloseEvent>
#include <QVBoxLayout>

TDlgCtGmFullScrIC::TDlgCtGmFullScrIC(IICPlayRoomHost *host, IICCntGmRoomHost *cnthost, IICBoardHost *bdhost,
                                     TTenroResourceMIX *resmix)
{
    setObjectName(QStringLiteral("TDlgCtGmFullScrIC"));
    auto *lay = new QVBoxLayout(Panel_SPF_ContBase);
    lay->setContentsMargins(0, 0, 0, 0);
    gmrm_obj = new TFmICQXCntGmRm(Panel_SPF_ContBase, host, cnthost, bdhost, resmix);
    lay->addWidget(gmrm_obj);
    // Only the room closes the window, after it asked.
    set_S_WinIconCloseEnable(false);
}

TDlgCtGmFullScrIC::~TDlgCtGmFullScrIC()
{
    // The room goes before the window's own parts.
    if (TFmICQXCntGmRm *rm = gmrm_obj) {
        // Cleared before the delete, so a call coming back into this window while the room is
        // being destroyed finds null, not a half-destroyed room.
        gmrm_obj = nullptr;
        delete rm;
    }
}

void TDlgCtGmFullScrIC::set_RoomNum(int rmnum)
{
    TDlgCtGmFullScrInterface::set_RoomNum(rmnum);
    if (gmrm_obj)
        gmrm_obj->set_RoomNum(rmnum);
}

void TDlgCtGmFullScrIC::upd_AllDlgTitle(const QString &title)
{
    set_S_Title(title + QStringLiteral("  ") + (gmrm_obj ? gmrm_obj->get_FrameTitleInfo() : QString()));
}

TTenroFrameInterface *TDlgCtGmFullScrIC::get_GmRmFrame()
{
    return gmrm_obj;
}

QWidget *TDlgCtGmFullScrIC::get_NoticePanel()
{
    return gmrm_obj ? gmrm_obj->notice_Panel() : nullptr;
}

void TDlgCtGmFullScrIC::closeEvent(QCloseEvent *e)
{
    // Qt hides the window if a close event stays accepted, so it is refused first and the request
    // then goes to the room.
    e->ignore();
    if (gmrm_obj)
        gmrm_obj->to_CloseRoom();
}
