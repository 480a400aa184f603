// Test commands of the game relays: invitations and their answers.
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "dlgfrms/CDialogInvate.h"
#include "CFrameHall.h"
#include "CKZImgGdiBitBtn.h"

#include <QApplication>
#include <QLabel>

bool TKZUiScript::run_Game(const QString &cmd, const QString &arg)
{
    if (cmd == QLatin1String("invite")) {
        // The hall's user menu is tried first. Only when user_Menu returns false does the main
        // window apply, and only then is a line printed.
        if (!user_Menu(arg, TFrameHall::MI_PlayApply))
            qInfo("ui: invite by the main window %s", m_Form->m_Session.apply_Game(0, arg) ? "sent" : "refused");
        return true;
    }
    if (cmd == QLatin1String("answer")) {
        TDialogInvate *d = uiscript_Shown<TDialogInvate>();
        // This must stay ahead of the null test below, so that a missing dialog is reported as
        // shown=0.
        if (arg == QLatin1String("shown")) {
            qInfo("ui: answer shown=%d", d ? 1 : 0);
            return true;
        }
        if (!d) {
            qInfo("ui: answer no invitation shown");
            return true;
        }
        // Any argument other than "accept", even an empty or misspelt one, clicks CANCEL.
        uiscript_Click(arg == QLatin1String("accept") ? static_cast<QWidget *>(d->But_OK) : d->But_CANCEL);
        return true;
    }
    if (cmd == QLatin1String("dump")) {
        if (TDialogInvate *d = uiscript_Shown<TDialogInvate>()) {
            qInfo("ui: invitation from=%s", qUtf8Printable(d->userid));
            qInfo("ui: invitation text=%s", qUtf8Printable(d->Label_Userinfo->text()));
        }
        // False even after printing, as run_Chat does for dump, because several command groups add
        // lines to it.
        return false;
    }
    return false;
}
