// The moderator dialog of the hall: made on first use, kept until the hall goes.
#include "CFrameHall.h"

#include "CDlgMngFnc.h"
#include "CTenroUserOBJ.h"

#include <QScreen>

namespace framehall_mngdlg {
TDlgMngFnc *mngDlg(TFrameHall *hall)
{
    if (!hall->dlg_mngfnc) {
        hall->dlg_mngfnc = std::make_unique<TDlgMngFnc>();
        hall->dlg_mngfnc->rec_Switch = hall->host()->mng_RecSwitch();
        hall->dlg_mngfnc->nick_Of = [hall](const QString &usid) {
            const TTenroUserInfo *u = hall->get_UserInfo_InAll(usid);
            return u ? u->user_nickname : QString();
        };
    }
    return hall->dlg_mngfnc.get();
}

// Shown centred when hidden; in front (and restored) when already up.
void showMngDlg(TDlgMngFnc *d)
{
    if (d->isVisible()) {
        if (d->isMinimized())
            d->showNormal();
    } else {
        if (const QScreen *sc = d->screen())
            d->move(sc->availableGeometry().center() - d->rect().center());
        d->show();
    }
    d->raise();
    d->activateWindow();
}
} // namespace framehall_mngdlg

void TFrameHall::doShow_MngFncDlg()
{
    framehall_mngdlg::showMngDlg(framehall_mngdlg::mngDlg(this));
}

void TFrameHall::dShowMngDlg_FbtMsg(const QString &usid)
{
    TDlgMngFnc *d = framehall_mngdlg::mngDlg(this);
    framehall_mngdlg::showMngDlg(d);
    d->ini_FbtMsg(usid);
}

void TFrameHall::dShowMngDlg_TickOff(const QString &usid)
{
    TDlgMngFnc *d = framehall_mngdlg::mngDlg(this);
    framehall_mngdlg::showMngDlg(d);
    d->ini_TickOff(usid);
}

void TFrameHall::dShowMngDlg_Rst(int rstmk, int opemk, const QString &usid, const QString &usnick, int optm)
{
    // Without the dialog the result is dropped.
    if (!dlg_mngfnc)
        return;
    framehall_mngdlg::showMngDlg(dlg_mngfnc.get());
    dlg_mngfnc->dRec_OpRst(rstmk, opemk, optm, usnick, usid);
}
