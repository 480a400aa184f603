// The show/hide hot key: registered through the X11 grab, pressed to hide the client with every
// dialog it shows and pressed again to bring back exactly those.
#include "CQXMForm.h"
#include "CShellLog.h"

#include "dlgfrms/CDialogWaitSvInfo.h"
#include "CDlgSetting.h"
#include "CFrameHall.h"
#include "CKZDlgListMng.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZHotKeySetting.h"
#include "CQXMDlgMnger.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroHotKeyGrab.h"
#include "dlgfrms/CDialogWaitSvInfo.h"

#include <QApplication>
#include <QLineEdit>

void TQXMForm::ini_HotKey()
{
    if (!KZHotKey_Obj)
        KZHotKey_Obj = std::make_unique<TKZHotKeySetting>();
    if (!HotKey_Grab) {
        HotKey_Grab = new TTenroHotKeyGrab(this);
        connect(HotKey_Grab, &TTenroHotKeyGrab::hotKeyPressed, this, [this](int id) {
            if (KZHotKey_Obj && id == KZHotKey_Obj->FHotKeyId)
                dotrs_HotKey(KZHotKey_Obj->hky_setass, KZHotKey_Obj->hky_setchr);
        });
    }
    tenroCtx().HOTKEY_HOST = this;
}

void TQXMForm::rgs_HotKeyFromSetting()
{
    if (!KZHotKey_Obj || !SETTING_DIC)
        return;
    const TTENROSettingInfoDic &s = *SETTING_DIC;
    KZHotKey_Obj->ini_HtKeyObj(s.INFO_HTKEY_ISSET, s.INFO_HTKEY_CTRL, s.INFO_HTKEY_ALT, s.INFO_HTKEY_SHIFT,
                               uint32_t(s.INFO_HTKEY_KECHR));
}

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
    Show_KZFMsgDlg(text);
}

void TQXMForm::dotrs_HotKey(uint32_t mods, uint32_t vkey)
{
    // The settings dialog is taking a new key: the press is its own.
    if (Is_InSettingHotkey)
        return;
    if (auto *set = QXMDlg_Mnger ? qobject_cast<TDlgSetting *>(QXMDlg_Mnger->get_Dlg(DGTP_USSETTING)) : nullptr)
        if (set->Edt_HtKey && set->Edt_HtKey->isVisible())
            return;
    if (!KZHotKey_Obj || !KZHotKey_Obj->hky_issetted)
        return;
    if (mods != KZHotKey_Obj->hky_setass || vkey != KZHotKey_Obj->hky_setchr)
        return;
    to_ShowHideAll();
}

void TQXMForm::to_ShowHideAll()
{
    Is_SelfShowWnd = !Is_SelfShowWnd;
    if (!Is_SelfShowWnd) {
        hide();
        trsdlgshowhd_list.clear();
        // Every window of the client goes with it, whoever holds it (the desks' record, list,
        // bet and console dialogs, the hall's own); menus and tips only close.
        for (QWidget *d : QApplication::topLevelWidgets()) {
            if (d == this || !d->isVisible())
                continue;
            if (d->windowType() != Qt::Popup && d->windowType() != Qt::ToolTip)
                trsdlgshowhd_list.append(d);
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
        if (alive.contains(d) && !d->isVisible())
            d->show();
    if (QXMDlg_Mnger)
        QXMDlg_Mnger->to_ShowAllDlg();
    if (CtGmDlg_List)
        CtGmDlg_List->to_ShowAllDlg();
    if (MsgDlg_List)
        MsgDlg_List->to_ShowAllDlg();
}
