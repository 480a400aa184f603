#pragma once
#include "CDlgCtGmFullScrInterface.h"

#include <QPointer>
#include <cstdint>

class IICBoardHost;
class IICCntGmRoomHost;
class IICPlayRoomHost;
class TFmICQXCntGmRm;
class TTenroResourceMIX;

// The full-screen window of a chess contest game: it holds the game's room, refuses to close
// by its own button (the room asks and closes itself through the main window), and shows the
// room's boxes and the promotion question over itself.
class TDlgCtGmFullScrIC : public TDlgCtGmFullScrInterface
{
    Q_OBJECT
public:
    TDlgCtGmFullScrIC(IICPlayRoomHost *host, IICCntGmRoomHost *cnthost, IICBoardHost *bdhost,
                      TTenroResourceMIX *resmix);
    ~TDlgCtGmFullScrIC() override;

    void set_RoomNum(int rmnum) override;
    void upd_AllDlgTitle(const QString &title) override;
    TTenroFrameInterface *get_GmRmFrame() override;
    QWidget *get_NoticePanel() override;
    TFmICQXCntGmRm *get_CntRoom() const { return gmrm_obj; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    TFmICQXCntGmRm *gmrm_obj = nullptr; // owned, a child of the content panel
};
