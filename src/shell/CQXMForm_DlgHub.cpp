// The rest of the dialog hub: the game-end animation, the volume pop-up and the list of the
// dialogs the window holds in its fields.
#include "CQXMForm.h"
#include "CTenroUserDirs.h"
#include "CKZDlgPlace.h"

#include "CACMWaveOut.h"
#include "CDlgSdMVolCtrl.h"
#include "CDlgSelfMnyBox.h"
#include "CDlgSendVirMoney.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "dlgfrms/CDialogFlashCtrl.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

// Ids 1 to 7 pick a file name, for example 5 gives "wtfail.swf". Slot 0 of the table is a null
// filler, so the range check has to come before the lookup; 0, negative ids and 8 upwards give an
// empty string, which showDlg_Flash takes as nothing to play.
QString TQXMForm::get_FlashFileName(int32_t flashid)
{
    static const char *const names[8] = {nullptr,      "bkwin.swf",  "wtwin.swf",  "rdwin.swf",
                                         "bkfail.swf", "wtfail.swf", "rdfail.swf", "he.swf"};
    return flashid >= 1 && flashid <= 7 ? QString::fromLatin1(names[flashid]) : QString();
}

void TQXMForm::showDlg_Flash(int32_t flashid)
{
    // The animation dialog is not made here: until crt_HubDlgs has run, this call does nothing.
    // The user's own setting can switch the animation off as well.
    if (!dlg_showflash || !SETTING_DIC || !SETTING_DIC->INFO_USER_IsOverFlash)
        return;
    const QString name = get_FlashFileName(flashid);
    if (name.isEmpty())
        return;
    // Closed before it is moved and given the next file, so a second game end replaces the first
    // animation.
    dlg_showflash->to_Close();
    dlg_showflash->move(CKZDlgPlace::calc_FlashPos(frameGeometry(), dlg_showflash->size()));
    dlg_showflash->to_Show(TTenroUserDirs::pictures(m_RootPath) + QStringLiteral("other/flash/") + name);
}

void TQXMForm::doSDlg_SdVolCtrl(QWidget *btn, bool ismic)
{
    if (!btn)
        return;
    // Screen coordinates, because the pop-up is placed against the screen's work area. A 30 x 20
    // button at (100, 200) gives the point (129, 214).
    const QPoint tl = btn->mapToGlobal(QPoint(0, 0));
    // The positional form takes the button's lower right corner.
    doSDlg_SdVolCtrl(tl.x() + btn->width() - 1, tl.y() + btn->height() - 6, ismic);
}

// Same corner as the other button form, but the volume goes to the output the caller passes
// instead of the window's own voice player.
void TQXMForm::doSDlg_SdVolCtrl(QWidget *btn, TACMWaveOut *out)
{
    if (!btn || !out)
        return;
    const QPoint tl = btn->mapToGlobal(QPoint(0, 0));
    show_VolCtrlAt(tl.x() + btn->width() - 1, tl.y() + btn->height() - 6, false, out);
}

void TQXMForm::doSDlg_SdVolCtrl(int clientx, int clienty, bool ismic)
{
    show_VolCtrlAt(clientx, clienty, ismic, m_Sound.voice_Player(true));
}

void TQXMForm::show_VolCtrlAt(int clientx, int clienty, bool ismic, TACMWaveOut *out)
{
    // Has to come first: the pop-up is made on demand and its pointer is used without a check
    // below.
    crt_HubDlgs();
    TDlgSdMVolCtrl *dlg = Dlg_SdMVolCtrl;
    // The playback volume goes to the given voice output; without one only the microphone.
    QPointer<TACMWaveOut> wv(out);
    if (!ismic && !wv)
        ismic = true;
    // The handler holds a guarded pointer, so moving the slider after the output has been deleted
    // does nothing. In microphone mode an empty function replaces the handler of an earlier
    // showing.
    dlg->set_WaveOutCtrl(ismic ? std::function<void(int)>() : [wv](int vol) {
        if (wv)
            wv->set_NowWOutValue(vol);
    });
    dlg->set_IsMicroPhoneSet(ismic);
    dlg->ini_Position();
    const QScreen *scr = QGuiApplication::primaryScreen();
    const QRect wa = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
    // Sized before the move, since the position is worked out from dlg->size().
    dlg->resize(50, 126);
    // A 1 x 6 "button" at the given point puts the pop-up's corner exactly there.
    dlg->move(CKZDlgPlace::calc_VolCtrlPos(QPoint(clientx, clienty), QSize(1, 6), dlg->size(), wa));
    dlg->ShowModal();
}

void TQXMForm::crt_HubDlgs()
{
    // Each dialog is made only while its field is empty, so this can be called before every use.
    if (!Dlg_SdMVolCtrl) {
        Dlg_SdMVolCtrl = new TDlgSdMVolCtrl(&sdvol_mic, &sdvol_wave);
        // setParent without flags would clear the window flags and turn the dialog into a widget
        // embedded in the main window.
        Dlg_SdMVolCtrl->setParent(this, Dlg_SdMVolCtrl->windowFlags() | Qt::WindowStaysOnTopHint);
    }
    if (!dlg_showflash) {
        dlg_showflash = new TDialogFlashCtrl;
        dlg_showflash->setParent(this, dlg_showflash->windowFlags());
    }
}

QList<QWidget *> TQXMForm::get_FieldDlgs() const
{
    QList<QWidget *> l;
    for (QWidget *w : {static_cast<QWidget *>(getDlg_Sts_SelfBox()), static_cast<QWidget *>(Dlg_SdMoney.data())})
        if (w)
            l << w;
    for (const QPointer<QWidget> &d : StudyDlg)
        if (d)
            l << d.data();
    // The record list is held through an interface that is no QWidget, so it is asked for its
    // widget, which may be null.
    if (USSGF_DLG)
        if (QWidget *w = USSGF_DLG->dlg_Widget())
            l << w;
    return l;
}
