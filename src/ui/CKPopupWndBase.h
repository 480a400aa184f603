#pragma once
#include <QPointer>
#include <QWidget>

class QEventLoop;

// Where a popup opens: next to the cursor, inside the work area, above the control when it would
// cross the work area's bottom and there is room.
struct TKPopupPlace
{
    QPoint cursor;     // mouse position on the screen
    QRect ctrl;        // the control's rectangle on the screen
    int defWidth = 0;  // 0: the control's width, at least 60
    int defHeight = 0; // 0: width * 10 / 16
    QRect workArea;
};
QRect calc_PopupRect(const TKPopupPlace &pl);

// Base of the small drop-down windows (a Qt popup: a click outside closes it): caption-less, shown modally next to the cursor or a
// control, closed as soon as it loses activation or Escape is pressed (result 2).
class TKPopupWndBase : public QWidget
{
    Q_OBJECT
public:
    explicit TKPopupWndBase(QWidget *parent = nullptr);
    ~TKPopupWndBase() override;

    enum { mrNone = 0, mrOk = 1, mrCancel = 2 };

    // Opens at a control (which is remembered) and returns the modal result.
    int ShowModalAt(QWidget *wnd, int defWidth, int defHeight, bool KeepFocusWhenCanceled);
    // The same for any control, not remembered.
    int ShowModalAt_Ctrl(QWidget *tctrl, int defWidth, int defHeight, bool KeepFocusWhenCanceled);
    int ShowModal();

    // Ends the modal loop with a result (descendants call it when a choice is made).
    void set_ModalResult(int r);
    int ModalResult() const { return modal_result; }

    bool EnableAutoClose() const { return FEnableAutoClose; }
    void set_EnableAutoClose(bool v) { FEnableAutoClose = v; }
    QWidget *WinCtrlAttached() const { return FWinCtrlAttached; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    int show_At(QWidget *ctrl, int defWidth, int defHeight);
    bool FEnableAutoClose = false;
    QPointer<QWidget> FWinCtrlAttached;
    int modal_result = mrNone;
    QEventLoop *loop = nullptr;
};
