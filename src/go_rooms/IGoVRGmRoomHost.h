#pragma once
#include <QString>
#include <cstdint>
#include <memory>

class QDialog;
class TDialogGameLookOn;
class QWidget;
class TACMWaveOut;
class TKZHanvoSmcDgm;

// What the relayed-game room and the record replay room ask of the program beyond the services
// every room has (IRoomFrameHost) and those of the board (IGoBoardHost). The Go desk implements it;
// tests give a fake.
class IGoVRGmRoomHost
{
public:
    virtual ~IGoVRGmRoomHost() = default;

    // ---- the room on its tab
    // Asks the main window to close the room's tab; the frame is freed later, never in this call.
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    virtual void update_FormCaption() = 0;
    // Shows a dialog modally in the middle of the main window: its modal result.
    virtual int show_ModalDlg(QDialog *dlg) = 0;
    // The volume popup under a room's button, for that room's own player.
    virtual void doSDlg_SdVolCtrl(QWidget *btn, TACMWaveOut *out) = 0;

    // ---- records and diagrams
    // The Go study dialog on a record text or on a diagram.
    virtual void toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, bool cansddgm, int32_t qpnum) = 0;
    virtual void toShowStudyDlg_Go(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) = 0;
    // The Go study window the program holds, shown or hidden; null while there is none.
    virtual TDialogGameLookOn *get_GoStudyDlg() const = 0;
    // The room link of a diagram page: asks to enter that room.
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
    // A recorded text as the window's chat line (escaped, faces drawn).
    virtual QString get_ShowChatMsg(const QString &text) = 0;
    // A file-open dialog for a Go record, starting in the record folder; empty when none was chosen.
    virtual QString choose_GoSgfFile(QWidget *parent) = 0;
    // The replay room's own server record dialog (an IGoSvSgfDlg window serving rmid, freed with
    // owner); null where the program has none.
    virtual QWidget *crt_GoSvSgfDlg(QWidget *owner, int32_t rmid) = 0;
};
