/*
 * Puts one contest room frame into a window of its own and passes the room number, the title and
 * close requests between the two. The frame fills the content panel the base class provides.
 * Closing by the window system or by a dialog reject both end in FormCloseQuery, which hands the
 * decision to the room.
 */
#include "CDlgCtGmFullScrCC.h"

#include "CFmCCQXCntGmRm.h"

#include <QCloseEvent>
#include <QVBoxLayout>

TDlgCtGmFullScrCC::TDlgCtGmFullScrCC(ICChsPlayRoomHost *host, ICChsCntGmRoomHost *cnthost, ICCBoardHost *boardhost,
                                     TTenroResourceMIX *resmix)
{
    setObjectName(QStringLiteral("TDlgCtGmFullScrCC"));
    auto *lay = new QVBoxLayout(Panel_SPF_ContBase);
    lay->setContentsMargins(0, 0, 0, 0);
    gmrm_obj = new TFmCCQXCntGmRm(Panel_SPF_ContBase, host, cnthost, boardhost, resmix);
    lay->addWidget(gmrm_obj);
    set_S_WinIconCloseEnable(false);
}

// The frame goes first, while the base class and its panel still exist; Qt takes a deleted child
// out of its parent, so the panel does not delete it again.
TDlgCtGmFullScrCC::~TDlgCtGmFullScrCC()
{
    delete gmrm_obj;
    gmrm_obj = nullptr;
}

void TDlgCtGmFullScrCC::set_RoomNum(int rmnum)
{
    TDlgCtGmFullScrInterface::set_RoomNum(rmnum);
    if (gmrm_obj)
        gmrm_obj->set_RoomNum(rmnum);
}

void TDlgCtGmFullScrCC::upd_AllDlgTitle(const QString &title)
{
    const QString t = title + QStringLiteral("  ") + (gmrm_obj ? gmrm_obj->get_FrameTitleInfo() : QString());
    setWindowTitle(t);
    set_S_Title(t);
}

TTenroFrameInterface *TDlgCtGmFullScrCC::get_GmRmFrame()
{
    return gmrm_obj;
}

QWidget *TDlgCtGmFullScrCC::get_NoticePanel()
{
    return gmrm_obj ? gmrm_obj->notice_Panel() : nullptr;
}

void TDlgCtGmFullScrCC::closeEvent(QCloseEvent *e)
{
    // Ignoring the event keeps the window open while the room handles the request.
    e->ignore();
    FormCloseQuery();
}

void TDlgCtGmFullScrCC::reject()
{
    FormCloseQuery();
}

void TDlgCtGmFullScrCC::FormCloseQuery()
{
    // The room decides: a player is asked, a disconnected player stays, anybody else leaves.
    if (gmrm_obj)
        gmrm_obj->to_CloseRoom();
}
