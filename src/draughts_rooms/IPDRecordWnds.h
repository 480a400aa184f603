#pragma once

#include <QString>
#include <cstdint>

class QWidget;
class TKZHanvoSmcDgm;

// What the draughts record room asks of the main window beyond the board's host.
class IPDQPPcHost
{
public:
    virtual ~IPDQPPcHost() = default;
    // Asks the main window to close the room's tab; never inside this call.
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    // The server record list of the record room, listing all records; the chosen record comes
    // back through the room's load_SrvQPStr.
    virtual void show_SvQPListDlg() = 0;
};

// What the draughts study dialog asks of the main window beyond the board's host.
class IPDStudyDlgHost
{
public:
    virtual ~IPDStudyDlgHost() = default;
    // The own club number (user_orgid); clubs have numbers from 400.
    virtual int32_t get_OwnClubId() const = 0;
    virtual void snd_DgmToRoom(int32_t rmid, const TKZHanvoSmcDgm &dgm) = 0;
    // -1 the hall, else a club number.
    virtual void snd_DgmToHallOrClub(int32_t todest, const TKZHanvoSmcDgm &dgm) = 0;
    // The dialog the study was opened from comes back (a record list: its list enabled again).
    virtual void restore_OwnerDlg(QWidget *owner) = 0;
};
