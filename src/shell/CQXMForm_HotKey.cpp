// The window's side of the show/hide hot key: the key registered through the X11 grab, and the
// client hidden with every dialog it shows and brought back with exactly those.
#include "CQXMForm.h"

#include "dlgfrms/CDialogWaitSvInfo.h"
#include "CKZDlgListMng.h"
#include "CDlgCtGmFullScrInterface.h"
#include "CKZGmFullScrDlgMng.h"
#include "CQXMDlgMnger.h"
#include "CTenroHotKeyGrab.h"
#include "IDialogHub.h"
#include "dlgfrms/CDialogWaitSvInfo.h"

#include <QApplication>

bool TQXMForm::register_HotKey(int32_t id, uint32_t modifiers, uint32_t key)
{
    return HotKey_Grab && HotKey_Grab->register_HotKey(id, modifiers, key);
}

void TQXMForm::unregister_HotKey(int32_t id)
{
    if (HotKey_Grab)
        HotKey_Grab->unregister_HotKey(id);
}

bool TQXMForm::is_WaitDlgVisible() const
{
    return SW_DLG && SW_DLG->isVisible();
}

void TQXMForm::show_Warning(const QString &text)
{
    m_Boxes.show_Msg(text);
}

void TQXMForm::to_ShowHideAll()
{
    Is_SelfShowWnd = !Is_SelfShowWnd;
    if (!Is_SelfShowWnd) {
        hide();
        trsdlgshowhd_list.clear();
        // Every window of the client goes with it, whoever holds it (the desks' record, list,
        // bet and console dialogs, the hall's own); menus and tips only close.
        // The full-screen contest windows and their boxes stay: a game runs there with its clock.
        for (QWidget *d : QApplication::topLevelWidgets()) {
            if (d == this || !d->isVisible() || TDlgCtGmFullScrInterface::is_OwnWindow(d))
                continue;
            if (d->windowType() != Qt::Popup && d->windowType() != Qt::ToolTip) {
                trsdlgshowhd_list.append(d);
                // An open question hidden so is not answered by it (tenro_ExecToAnswer).
                d->setProperty(HIDDEN_WITH_ALL, true);
            }
            d->hide();
        }
        if (QXMDlg_Mnger)
            QXMDlg_Mnger->to_HideAllDlg();
        if (CtGmDlg_List)
            CtGmDlg_List->to_HideAllDlg();
        if (MsgDlg_List)
            MsgDlg_List->to_HideAllDlg();
        return;
    }
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    const QList<QWidget *> back = std::exchange(trsdlgshowhd_list, {});
    const QList<QWidget *> alive = QApplication::topLevelWidgets();
    for (QWidget *d : back)
        // One freed while hidden is no longer among the windows.
        if (alive.contains(d)) {
            d->setProperty(HIDDEN_WITH_ALL, QVariant());
            if (!d->isVisible())
                d->show();
        }
    if (QXMDlg_Mnger)
        QXMDlg_Mnger->to_ShowAllDlg();
    if (CtGmDlg_List)
        CtGmDlg_List->to_ShowAllDlg();
    if (MsgDlg_List)
        MsgDlg_List->to_ShowAllDlg();
}
