#pragma once

#include "ICChsBocRoomHost.h"
#include "ICChsBocRooms.h"

#include <QObject>

class TQXMSession;
class TQXMRoomTabs;
class TQXMBoxes;
class TQXMSettings;
class TQXMCChsDesk;

// The Chinese-chess desk's side of the relayed-game and broadcast rooms: the handler's room tabs
// and error box, and what those rooms ask beyond the play rooms' services. A child of the desk.
class TCChsDeskBoc : public QObject, public ICChsBocWnd, public ICChsBocRoomHost
{
public:
    explicit TCChsDeskBoc(TQXMCChsDesk &desk);

    // ICChsBocWnd
    ICChsVRGmRoom *crt_CCVRGmRoomTab(int32_t rmid, const QString &caption) override;
    ICChsBocRoom *crt_CCBocRoomTab(int32_t rmid, const QString &caption) override;
    ICChsBocLkOnRoom *crt_CCBocLkOnRoomTab(int32_t rmid, const QString &caption) override;
    void show_ErrorResult(int32_t errcd) override;

    // ICChsBocRoomHost
    void close_RoomNoExit(int32_t roomnum) override;
    bool is_BocFollowStudy() const override;
    bool is_FullScreen() const override;
    void opt_FullScreen() override;
    int show_ModalDlg(QDialog *dlg) override;
    void dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid) override;
    void show_StudyAtStep(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx) override;

private:
    TQXMCChsDesk &m_Desk;
    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMSettings &m_Settings;
};
