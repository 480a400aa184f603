/*
 * Puts a contest room into a window of its own and passes the window's number, title and closing
 * requests on to it. The close icon and Escape merely start the room's closing question, so the
 * window stays up until its owner removes it.
 */
#include "CDlgCtGmFullScrPD.h"

#include "CFmPDQXCntGmRm.h"

#include <QCloseEvent>
#include <QVBoxLayout>

TDlgCtGmFullScrPD::TDlgCtGmFullScrPD(IPDPlayRoomHost *host, IPDCntGmRoomHost *cnthost, IPDBoardHost *bdhost,
                                     TTenroResourceMIX *resmix)
{
    setObjectName(QStringLiteral("TDlgCtGmFullScrPD"));
    auto *lay = new QVBoxLayout(Panel_SPF_ContBase);
    lay->setContentsMargins(0, 0, 0, 0);
    gmrm_obj = new TFmPDQXCntGmRm(Panel_SPF_ContBase, host, cnthost, bdhost, resmix);
    lay->addWidget(gmrm_obj);
    // Only the room's own closing question ends the window.
    set_S_WinIconCloseEnable(false);
}

// The room is a child of the content panel and goes with it.
TDlgCtGmFullScrPD::~TDlgCtGmFullScrPD() = default;

void TDlgCtGmFullScrPD::set_RoomNum(int rmnum)
{
    TDlgCtGmFullScrInterface::set_RoomNum(rmnum);
    gmrm_obj->set_RoomNum(rmnum);
}

// The room's part is read at call time, so call this again once the room knows its players.
void TDlgCtGmFullScrPD::upd_AllDlgTitle(const QString &titstr)
{
    const QString t = titstr + QStringLiteral("  ") + gmrm_obj->get_FrameTitleInfo();
    setWindowTitle(t);
    set_S_Title(t);
}

TTenroFrameInterface *TDlgCtGmFullScrPD::get_GmRmFrame()
{
    return gmrm_obj;
}

QWidget *TDlgCtGmFullScrPD::get_NoticePanel()
{
    return gmrm_obj ? gmrm_obj->notice_Panel() : nullptr;
}

void TDlgCtGmFullScrPD::closeEvent(QCloseEvent *e)
{
    // Ignored first: an accepted event would close the window before the question is answered.
    e->ignore();
    gmrm_obj->to_CloseRoom();
}

void TDlgCtGmFullScrPD::reject()
{
    gmrm_obj->to_CloseRoom();
}
