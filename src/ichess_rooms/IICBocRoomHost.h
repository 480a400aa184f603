#pragma once

#include <QString>
#include <cstdint>

class QDialog;
class TKZHanvoSmcDgm;
class TKZICQiPu;
class TDlgIChsQPStudy;

// What the chess virtual-game and broadcast rooms ask of the main window beyond the services
// every room has. The main window implements it; tests give a fake.
class IICBocRoomHost
{
public:
    virtual ~IICBocRoomHost() = default;

    // Asks the main window to close the room's tab without a further request (the room told the
    // server itself); the frame is freed later, never in this call.
    virtual void post_CloseBocRoom(int32_t roomnum) = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    virtual void update_FormCaption() = 0;
    // Shows a dialog modally in the middle of the main window: its modal result.
    virtual int show_ModalDlg(QDialog *dlg) = 0;
    // Opens the chess study window on a copy of the record (the window does not keep rec).
    virtual void toShowStudyDlg_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum) = 0;
    // The same, shown at that move of the record instead of its end.
    virtual void toShowStudyDlgAt_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t jumpidx) = 0;
    // The study window on a diagram.
    virtual void toShowStudyDlg_IC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) = 0;
    // The chess study window the program holds, shown or hidden; null while there is none.
    virtual TDlgIChsQPStudy *get_IChsStudyDlg() = 0;
    // A manager revokes the broadcast room.
    virtual void dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid) = 0;
    // The onlookers' boards follow the commentator (the platform parameter pmt_boc_sstdy).
    virtual bool is_BocFollowStudy() const = 0;
};
