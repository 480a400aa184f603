#pragma once
#include "CDlgCtGmFullScrInterface.h"

class ICCBoardHost;
class ICChsCntGmRoomHost;
class ICChsPlayRoomHost;
class TFmCCQXCntGmRm;
class TTenroResourceMIX;

// The full-screen window of one Chinese-chess contest room: over the whole monitor and on top
// while the player's game runs, the work area after it. It never closes itself: a close request
// goes to the room's leaving, and the main window frees the window when the room closes.
class TDlgCtGmFullScrCC : public TDlgCtGmFullScrInterface
{
    Q_OBJECT
public:
    TDlgCtGmFullScrCC(ICChsPlayRoomHost *host, ICChsCntGmRoomHost *cnthost, ICCBoardHost *boardhost,
                      TTenroResourceMIX *resmix);
    ~TDlgCtGmFullScrCC() override;

    void set_RoomNum(int rmnum) override;
    void upd_AllDlgTitle(const QString &title) override;
    TTenroFrameInterface *get_GmRmFrame() override;
    QWidget *get_NoticePanel() override;
    TFmCCQXCntGmRm *room() const { return gmrm_obj; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    TFmCCQXCntGmRm *gmrm_obj = nullptr;
    void FormCloseQuery();
};
