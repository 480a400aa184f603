// Test commands of the hall's room creation, acted out on the real dialog:
//   crtroom open            clicks the hall's create button (the dialog opens modally)
//   crtroom type <play|school|relay|vip|web>   chooses the room type on the shown page
//   crtroom msg <text>      types the description
//   crtroom url <text>      types the web address
//   crtroom pwd <text>      checks the password box and types the password
//   crtroom ok              clicks OK
//   crtroom make <step>|<step>...  opens the dialog, takes the steps (type, msg, url, pwd) and
//                           clicks OK once it shows
//   crtroom dump            prints "ui: crtroom shown=<0|1> page=<0|1> refused=<last refusal>"
//   crtroom tabs            prints "ui: crtroom tabs=<captions of the main window's tabs, '|' between>"
// and of the hall's club page and tool buttons:
//   hallgrp chat <text>     types the text into the club page's chat line and presses Enter
//   hallpre <hall|club> <id>  clicks the preset-text button of the hall (or club) chat line and
//                           chooses the preset text of that id from the menu it opens
//   hallgrp dump            prints "ui: hallgrp flash=<0|1 the club page button flashing>
//                           pane=<last line of the club pane as plain text>"
//   hallbtn selfmny         clicks the hall's wallet button ("ui: hallbtn selfmny off" when it is off)
//   hallbtn dump            prints "ui: hallbtn selfmny=<0|1 enabled> mngdlg=<0|1 moderator dialog shown>"
//   hallroom <room>         prints "ui: hallroom <room> type=<type column> status=<status column>
//                           white=<white (red) player column> black=<black player column>
//                           text=<room text column>" of its row in the hall's room list, or
//                           "ui: hallroom <room> none" without one
//   hallvr <room>           prints "ui: hallvr <room> shown=<0|1 the user is shown the relayed-game
//                           list> type=... users=... status=... white=... black=..." of its row in
//                           that list, or "ui: hallvr <room> none shown=<0|1>" without one
//   hallrow <room>          prints "ui: hallrow <room> users=<people column> kind=<game kind whose
//                           picture the game-kind column shows, -1 for none of them>"
//   halluser <usid>         prints "ui: halluser <usid> status=<status column>" of his row in the
//                           hall's list of all users, or "ui: halluser <usid> none"
//   hallmenu <mail|mute|kick> <usid>  the hall user menu on that user's row: its mail item, or the
//                           moderator submenu's mute or kick item ("ui: hallmenu off" when it is off)
//   hallmenu kickok <minutes>  the moderator dialog's kick page: the period typed, then OK
//   hallmenu muteok <minutes>  the same on its mute page; 0 chooses lifting the ban
//   hallmenu notice <text>  the moderator dialog's notice page: the text to all users, then send
//   hallmenu dump           prints "ui: hallmenu mailto=<addressee on the mailbox's write page>
//                           mngpage=<moderator dialog page, -1 without one> kickid=<user id on its
//                           kick page> ok=<0|1 the shown page's OK takes a click> rst=<its result
//                           line>"
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CDlgCrtNewRm.h"
#include "CDlgMngFnc.h"
#include "CDlgQXUserMail.h"
#include "CFrameHall.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QTreeWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

namespace uiscripthall_detail {
QRadioButton *typeButton(TDlgCrtNewRm *d, const QString &type)
{
    if (d->NtBook->currentIndex() == 1)
        return type == QLatin1String("web") ? d->RdBtn_CRm_NtBoc : d->RdBtn_CRm_VrGm;
    if (type == QLatin1String("school"))
        return d->RdBtn_RmCls;
    if (type == QLatin1String("vip"))
        return d->RdBtn_Boc_Vip;
    return d->RdBtn_RmGm;
}

// One input step on the shown dialog; false when the step is unknown.
bool fill(TDlgCrtNewRm *d, const QString &sub, const QString &rest)
{
    if (sub == QLatin1String("type")) {
        typeButton(d, rest)->click();
    } else if (sub == QLatin1String("msg")) {
        (d->NtBook->currentIndex() == 1 ? d->REdt_RmMsg_2 : d->REdt_RmMsg_1)->setPlainText(rest);
    } else if (sub == QLatin1String("url")) {
        d->Edt_NtBcUrl->setText(rest);
    } else if (sub == QLatin1String("pwd")) {
        if (!d->CkBox_Pwd->isChecked())
            d->CkBox_Pwd->click();
        d->Edit_Pwd->setText(rest);
    } else {
        return false;
    }
    return true;
}
} // namespace uiscripthall_detail

void TKZUiScript::run_HallMenu(TFrameHall *hall, const QString &sub, const QString &rest)
{
    TDlgMngFnc *mng = hall->dlg_mngfnc.get();
    if (sub == QLatin1String("mail")) {
        user_Menu(rest, TFrameHall::MI_SdMsg);
    } else if (sub == QLatin1String("mute") || sub == QLatin1String("kick")) {
        QTreeWidget *v = hall->ListView_UsInfo_All;
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            QTreeWidgetItem *it = v->topLevelItem(i);
            if (it->data(0, Qt::UserRole).toString() != rest)
                continue;
            // The right click on the row opens the menu; the item is taken from its submenu.
            v->scrollToItem(it);
            Q_EMIT v->customContextMenuRequested(v->visualItemRect(it).center());
            QAction *a = sub == QLatin1String("mute") ? hall->MnUsMng_FbtMsg : hall->MnUsMng_TickOff;
            const bool on = hall->MnUs[TFrameHall::MI_Mng]->isVisible() && a->isEnabled();
            hall->PopMenu_User->close();
            if (on)
                a->trigger();
            else
                qInfo("ui: hallmenu off");
            return;
        }
        qInfo("ui: hallmenu off");
    } else if (sub == QLatin1String("kickok") && mng) {
        mng->RBtn_OK[1]->setChecked(true);
        mng->LbEdt_OpTm[1]->setText(rest);
        mng->Btn_Ok[1]->Click();
    } else if (sub == QLatin1String("muteok") && mng) {
        // The radio buttons' own clicks, so that the period field follows the choice.
        (rest.trimmed() == QLatin1String("0") ? mng->RBtn_NO[0] : mng->RBtn_OK[0])->click();
        if (mng->LbEdt_OpTm[0]->isEnabled())
            mng->LbEdt_OpTm[0]->setText(rest);
        mng->Btn_Ok[0]->Click();
    } else if (sub == QLatin1String("notice") && mng) {
        mng->PageControl1->setCurrentIndex(0);
        mng->ChkBx_CmRm->setChecked(false);
        mng->RBtn_1->setChecked(true);
        mng->Memo_MsgCnt->setPlainText(rest);
        mng->Btn_1->Click();
    } else if (sub == QLatin1String("dump")) {
        auto *box = qobject_cast<TDlgQXUserMail *>(m_Form->m_Boxes.reg_Dlg(DGTP_QXUSERMAIL));
        const int page = mng && mng->isVisible() ? mng->current_Page() : -1;
        const int k = page == 1 || page == 2 ? page - 1 : -1;
        qInfo("ui: hallmenu mailto=%s mngpage=%d kickid=%s ok=%d rst=%s",
              qUtf8Printable(box && box->isVisible() ? box->Edt_Sd_Us->text() : QString()), page,
              qUtf8Printable(mng ? mng->LbEdt_UsID[1]->text() : QString()),
              k >= 0 && mng->Btn_Ok[k]->S_Enabled() ? 1 : 0,
              qUtf8Printable(k >= 0 ? mng->Lbl_Rst[k]->text() : QString()));
    }
}

bool TKZUiScript::run_Hall(const QString &cmd, const QString &arg)
{
    using namespace uiscripthall_detail;
    const QString sub = arg.section(QLatin1Char(' '), 0, 0);
    const QString rest = arg.section(QLatin1Char(' '), 1);
    TFrameHall *hall = m_Hall;
    if (cmd == QLatin1String("hallgrp") || cmd == QLatin1String("hallbtn")) {
        if (!hall)
            return true;
        if (cmd == QLatin1String("hallgrp") && sub == QLatin1String("chat")) {
            hall->Edit_Chat_Grp->setFocus();
            hall->Edit_Chat_Grp->setText(rest);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(hall->Edit_Chat_Grp, &press);
        } else if (cmd == QLatin1String("hallgrp") && sub == QLatin1String("dump")) {
            const QStringList lines =
                hall->WBSw_GrpChatInfo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            qInfo("ui: hallgrp flash=%d pane=%s", hall->Timer_GrpAtten->isActive() ? 1 : 0,
                  qUtf8Printable(lines.isEmpty() ? QString() : lines.last()));
        } else if (sub == QLatin1String("selfmny")) {
            // As the mouse: a button that is off takes no click.
            if (hall->SBtn_SelfMny->S_Enabled())
                hall->SBtn_SelfMny->Click();
            else
                qInfo("ui: hallbtn selfmny off");
        } else if (sub == QLatin1String("dump")) {
            qInfo("ui: hallbtn selfmny=%d mngdlg=%d crtroom=%d", hall->SBtn_SelfMny->S_Enabled() ? 1 : 0,
                  hall->dlg_mngfnc && hall->dlg_mngfnc->isVisible() ? 1 : 0, hall->Btn_CreateRoom->S_Enabled() ? 1 : 0);
        }
        return true;
    }
    if (cmd == QLatin1String("hallroom")) {
        if (!hall)
            return true;
        QTreeWidget *v = hall->ListView_RmInfo_All;
        for (int i = 0; i < v->topLevelItemCount(); ++i)
            if (const QTreeWidgetItem *it = v->topLevelItem(i); it->text(0) == sub) {
                qInfo("ui: hallroom %s type=%s status=%s white=%s black=%s text=%s", qUtf8Printable(sub),
                      qUtf8Printable(it->text(1)), qUtf8Printable(it->text(8)), qUtf8Printable(it->text(4)),
                      qUtf8Printable(it->text(6)), qUtf8Printable(it->text(9)));
                return true;
            }
        qInfo("ui: hallroom %s none", qUtf8Printable(sub));
        return true;
    }
    if (cmd == QLatin1String("hallvr")) {
        // The relayed-game list's row, and whether the user is shown that list at all.
        if (!hall)
            return true;
        QTreeWidget *v = hall->ListView_VRRm_ALL;
        const int shown = hall->SBtn_HallRm_VR && !hall->SBtn_HallRm_VR->isHidden() ? 1 : 0;
        for (int i = 0; i < v->topLevelItemCount(); ++i)
            if (const QTreeWidgetItem *it = v->topLevelItem(i); it->text(0) == sub) {
                qInfo("ui: hallvr %s shown=%d type=%s users=%s status=%s white=%s black=%s", qUtf8Printable(sub), shown,
                      qUtf8Printable(it->text(1)), qUtf8Printable(it->text(3)), qUtf8Printable(it->text(8)),
                      qUtf8Printable(it->text(4)), qUtf8Printable(it->text(6)));
                return true;
            }
        qInfo("ui: hallvr %s none shown=%d", qUtf8Printable(sub), shown);
        return true;
    }
    if (cmd == QLatin1String("hallrow")) {
        QTreeWidget *v = hall ? hall->ListView_RmInfo_All : nullptr;
        for (int i = 0; v && i < v->topLevelItemCount(); ++i)
            if (const QTreeWidgetItem *it = v->topLevelItem(i); it->text(0) == sub) {
                const QImage shown = it->icon(2).pixmap(16, 16).toImage();
                int kind = -1;
                for (int k = 0; k < 5 && kind < 0; ++k)
                    if (!shown.isNull()
                        && shown == m_Form->get_ListIcon(get_ChessTypeImgIdx(k)).pixmap(16, 16).toImage())
                        kind = k;
                qInfo("ui: hallrow %s users=%s kind=%d", qUtf8Printable(sub), qUtf8Printable(it->text(3)), kind);
                return true;
            }
        qInfo("ui: hallrow %s none", qUtf8Printable(sub));
        return true;
    }
    if (cmd == QLatin1String("halluser")) {
        if (!hall)
            return true;
        QTreeWidget *v = hall->ListView_UsInfo_All;
        for (int i = 0; i < v->topLevelItemCount(); ++i)
            if (const QTreeWidgetItem *it = v->topLevelItem(i); it->data(0, Qt::UserRole).toString() == sub) {
                qInfo("ui: halluser %s status=%s wins=%s losses=%s", qUtf8Printable(sub), qUtf8Printable(it->text(5)),
                      qUtf8Printable(it->text(3)), qUtf8Printable(it->text(4)));
                return true;
            }
        qInfo("ui: halluser %s none", qUtf8Printable(sub));
        return true;
    }
    if (cmd == QLatin1String("hallpre")) {
        QMenu *menu = m_Form->m_Chat.preset_Menu();
        if (!hall || !menu)
            return true;
        (sub == QLatin1String("club") ? hall->Btn_PreChatMsg_Grp : hall->Btn_PreChatMsg)->Click();
        QAction *a = menu->findChild<QAction *>(QStringLiteral("pcmsg_") + rest.trimmed());
        menu->close();
        if (a)
            a->trigger();
        else
            qInfo("ui: hallpre none");
        return true;
    }
    if (cmd == QLatin1String("hallmenu")) {
        if (hall)
            run_HallMenu(hall, sub, rest);
        return true;
    }
    if (cmd != QLatin1String("crtroom"))
        return false;
    if (sub == QLatin1String("open") || sub == QLatin1String("make")) {
        // Modal: opened from the event loop, so that the next commands reach it; the steps run in
        // that dialog's own loop once it shows.
        QPointer<TFrameHall> h = m_Hall;
        const QStringList steps = sub == QLatin1String("make") ? rest.split(QLatin1Char('|')) : QStringList();
        QTimer::singleShot(0, m_Form, [h, steps, f = m_Form] {
            if (!h)
                return;
            if (!steps.isEmpty())
                QTimer::singleShot(0, f, [steps] {
                    TDlgCrtNewRm *d = uiscript_Shown<TDlgCrtNewRm>();
                    if (!d)
                        return;
                    for (const QString &st : steps)
                        fill(d, st.section(QLatin1Char(' '), 0, 0), st.section(QLatin1Char(' '), 1));
                    d->Btn_Ok->Click();
                });
            h->Btn_CreateRoom->Click();
        });
        return true;
    }
    if (sub == QLatin1String("tabs")) {
        QStringList caps;
        for (int i = 0; i < m_Form->PageControl_Main->count(); ++i)
            caps << m_Form->PageControl_Main->tabText(i);
        qInfo("ui: crtroom tabs=%s", qUtf8Printable(caps.join(QLatin1Char('|'))));
        return true;
    }
    TDlgCrtNewRm *d = uiscript_Shown<TDlgCrtNewRm>();
    if (sub == QLatin1String("dump")) {
        qInfo("ui: crtroom shown=%d page=%d refused=%s", d ? 1 : 0, d ? d->NtBook->currentIndex() : -1,
              qUtf8Printable(d ? d->last_Msg : QString()));
        return true;
    }
    if (!d) {
        qInfo("ui: crtroom none");
        return true;
    }
    if (fill(d, sub, rest))
        return true;
    if (sub == QLatin1String("ok")) {
        // Queued: a refusal's message box would otherwise hold the reading of the command file.
        QPointer<TDlgCrtNewRm> dlg(d);
        QTimer::singleShot(0, m_Form, [dlg] {
            if (dlg)
                dlg->Btn_Ok->Click();
        });
    }
    return true;
}
