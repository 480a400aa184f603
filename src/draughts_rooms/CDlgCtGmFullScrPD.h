#pragma once
#include "CDlgCtGmFullScrInterface.h"

class IPDBoardHost;
class IPDCntGmRoomHost;
class IPDPlayRoomHost;
class TFmPDQXCntGmRm;
class TTenroResourceMIX;

// The full-screen window of a draughts contest game: it holds the contest room for a player of a
// contest that asks for full screen. It never closes on its own: closing asks the room, and the
// main window frees the window when it closes the room.
class TDlgCtGmFullScrPD : public TDlgCtGmFullScrInterface
{
public:
    TDlgCtGmFullScrPD(IPDPlayRoomHost *host, IPDCntGmRoomHost *cnthost, IPDBoardHost *bdhost,
                      TTenroResourceMIX *resmix);
    ~TDlgCtGmFullScrPD() override;

    void set_RoomNum(int rmnum) override;
    void upd_AllDlgTitle(const QString &titstr) override;
    TTenroFrameInterface *get_GmRmFrame() override;
    QWidget *get_NoticePanel() override;
    TFmPDQXCntGmRm *room() const { return gmrm_obj; }

    // Escape goes the same way as the close icon.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    TFmPDQXCntGmRm *gmrm_obj = nullptr;
};
