// What the game desks' rooms ask of the main window: the tab, the game-over animation, chat
// menus and faces, the user menu's target, a moderator's judgement.
#include "CQXMForm.h"

#include "dlgfrms/CDialogFaceImgs.h"
#include "CKZGnrlMainSnd.h"

#include <QDialog>
#include <QMenu>

// ---- the room on its tab

void TQXMForm::post_CloseRoom(int32_t roomnum)
{
    send_WndMessage(WM_CLOSEROOM, roomnum, roomnum);
}

int TQXMForm::show_ModalDlg(QDialog *dlg)
{
    return showModelDlg_InCenter(dlg, true);
}

// ---- users, chat and menus

void TQXMForm::popup_PreChatMsg(int32_t rmid, const QPoint &pos)
{
    preMsg_SetRmNum(rmid);
    if (PMnu_PreChatMsg)
        PMnu_PreChatMsg->popup(pos);
}

QString TQXMForm::choose_ChatFace(QWidget *anchor)
{
    if (!DLG_IMGFACES)
        DLG_IMGFACES = std::make_shared<TDialogFaceImgs>();
    return DLG_IMGFACES->to_Show(anchor) == 1 ? DLG_IMGFACES->sel_img : QString();
}

void TQXMForm::set_UsOpeMenuRec(int32_t rmid, const QString &usid)
{
    UsOpeMenu_rec.rmid = rmid;
    UsOpeMenu_rec.usid = usid;
}

void TQXMForm::dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid)
{
    TKZGnrlMainSnd::dotrs_NTMngJdgGMLoss(rmid, resid);
}
