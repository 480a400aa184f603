#pragma once
#include <QString>
#include <cstdint>

class QDialog;

// What the relayed-game and broadcast rooms ask of the main window beyond the play rooms'
// services (ICChsPlayRoomHost). The main window implements it; tests give a fake.
class ICChsBocRoomHost
{
public:
    virtual ~ICChsBocRoomHost() = default;
    // Closes the room's tab without the ordinary exit request; never inside this call.
    virtual void close_RoomNoExit(int32_t roomnum) = 0;
    // The viewers' boards follow the commentator (the platform parameter pmt_boc_sstdy).
    virtual bool is_BocFollowStudy() const = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    // A dialog shown modally in the middle of the main window: its modal result.
    virtual int show_ModalDlg(QDialog *dlg) = 0;
    // A manager's revocation of the broadcast room of a relayed game.
    virtual void dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid) = 0;
    // The study window on a record text, opened at that move.
    virtual void show_StudyAtStep(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx) = 0;
};
