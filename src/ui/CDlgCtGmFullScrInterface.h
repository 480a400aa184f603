#pragma once
#include "CSPanelSkinForm.h"

#include <functional>

class TTenroFrameInterface;

// Base of the full-screen windows of contest games: an independent top-level window over the whole
// monitor of the main window, on top while it is active, known by its room number and contest game
// id; the boxes a contest room raises are shown over it.
class TDlgCtGmFullScrInterface : public TSPanelSkinForm
{
    Q_OBJECT
public:
    static constexpr int NO_ROOM = -10000;
    // The property of the boxes raised for such a window.
    static constexpr const char *OWN_WINDOW = "tenroOwnWindow";

    TDlgCtGmFullScrInterface();

    int get_RoomNum() const { return room_num; }
    virtual void set_RoomNum(int rmnum) { room_num = rmnum; }
    QString get_RoomCtGmId() const { return rm_ctgmid; }
    void set_RoomCtGmId(const QString &id) { rm_ctgmid = id; }

    // The title given, two blanks and the room frame's title information.
    virtual void upd_AllDlgTitle(const QString &title) = 0;
    virtual TTenroFrameInterface *get_GmRmFrame() = 0;
    // The room's side panel, which the notices stand over; none: the middle of the window.
    virtual QWidget *get_NoticePanel() { return nullptr; }

    void reStore_DlgFullScreen();
    void reStore_DlgNorm();

    // Boxes over the window: question (default count-down), question with captions, notice with the
    // do-not-remind mark (its state in ischk), and a closing notice of 20 seconds. The notices take
    // nothing from the board (the own clock may run under them): they stand over the room's side
    // panel and the calls return at once.
    int showModelDlg_InCenter(const QString &scapstr, const QString &showstr);
    int showModelDlg_InCenter(const QString &scapstr, const QString &showstr, const QString &okbtncap,
                              const QString &canbtncap);
    int showModelDlg_InCenter(const QString &scapstr, const QString &showstr, const QString &noselstr, int showtm,
                              bool &ischk);
    void Show_KZFMsgDlg(const QString &text);
    // The rule note with its do-not-remind mark, closing itself after seconds; done gets the
    // mark's state when it goes.
    void show_RuleNote(const QString &scapstr, const QString &showstr, const QString &noselstr, int showtm,
                       std::function<void(bool)> done);
    // The guess-first dialog: its chosen index (-1 when there is none).
    int show_GuessFstDlg(int chstype, bool isfst);
    // Closes and frees a room-bet dialog still registered, and makes a new one for the caller to
    // register and show (null when there is no maker).
    QDialog *crt_BetClrIfDlg();

    // A full-screen window or a box raised for one: neither goes with the main window.
    static bool is_OwnWindow(const QWidget *w);

    // The monitor of the main window (nearest its top-left corner): whole and without panels.
    static QRect main_ScreenRect(bool workArea);

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    // Where the notices stand: the room's side panel, else the middle of the window.
    QWidget *notice_Over();

    int room_num = NO_ROOM;
    QString rm_ctgmid;
};
