// What the game desks' rooms ask of the main window: closing a room's tab, a modal dialog centred.
#include "CQXMForm.h"

#include <QDialog>

// ---- the room on its tab

void TQXMForm::post_CloseRoom(int32_t roomnum)
{
    send_WndMessage(WM_CLOSEROOM, roomnum, roomnum);
}

int TQXMForm::show_ModalDlg(QDialog *dlg)
{
    return showModelDlg_InCenter(dlg, true);
}
