// Test commands of the server-change popup, the hall's contest games list, the contest-start
// reminder, the settings' boss-key editor and whole-screen pictures.
//   srvlst open             clicks the title bar's change-server button (the popup runs modally)
//   srvlst dump             prints "ui: srvlst rows=<name:users:mark,...> current=<row>" (mark 1 for
//                           the row showing the in-use mark) or "ui: srvlst none"
//   srvlst pick <row>       double-clicks that row with the mouse
//   srvlst close            clicks the popup's close button
//   srvlst bar              prints "ui: srvlst bar shown=<0|1 the change-server button> btn=<its caption>
//                           pic=<0|1 it shows a picture> nextmin=<0|1 it ends just left of the minimise
//                           picture> title=<the title drawn in the title bar>"
//   hallcntgm dbl <room>    double-clicks the row of that room in the hall's contest games list
//   halltabs                prints "ui: halltabs rm=<n> us=<n> page=<n> pages=<i,...> uswidth=<px>
//                           hallwidth=<px> infoheight=<px>": which of the hall's room tabs, user
//                           tabs and page buttons is drawn pressed (from 0, -1 none), which page
//                           buttons the hall shows, the widths of the user pages and the hall and
//                           the height of the chat area (-1 while the hall is hidden); with
//                           "page <n>" the page button n (from 0) is clicked first
//   hallrm dbl <room>       shows all rooms and double-clicks the row of that room in the hall's
//                           room list
//   remind dump             prints "ui: remind title=<title> text=<text> btn=<button> check=<box>"
//                           for the shown contest-start reminder, or "ui: remind none"
//   remind ok               clicks the reminder's button
//   keyedit <combo>         opens the settings dialog on the page of the boss key, clicks its label
//                           and presses the keys, e.g. "ctrl+alt+space", "home", "num5", "shift+["
//                           (modifiers first, each pressed); prints "ui: keyedit <shown text>"
//   roomchatline <room>     prints "ui: roomchatline <room> enabled=<0|1>" for the room's chat
//                           line, or "ui: roomchatline <room> none" without the room or its line
//   rootshot <file>         saves the whole screen after the pending repaints, prints "ui: rootshot"
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CDlgSetting.h"
#include "CFrameHall.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXMDlgMnger.h"
#include "CTenroFrameInterface.h"
#include "dlgfrms/CDlgCntRemind.h"
#include "dlgfrms/CDlgSrvLst.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

namespace uiscriptstates_detail {
// A double click on a row as the mouse gives it: press, release, double click, release.
void dbl_Click(QTreeWidget *v, QTreeWidgetItem *it)
{
    v->scrollToItem(it);
    const QPointF at = v->visualItemRect(it).center();
    QWidget *vp = v->viewport();
    const QPointF g = vp->mapToGlobal(at);
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                 QEvent::MouseButtonRelease}) {
        const bool down = t != QEvent::MouseButtonRelease;
        QMouseEvent e(t, at, g, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    }
}

// "ctrl+alt+space" as its key and modifiers; key 0 when the key is unknown.
int parse_Combo(const QString &combo, Qt::KeyboardModifiers &mods)
{
    static const QHash<QString, int> keys = {
        {"space", Qt::Key_Space},         {"home", Qt::Key_Home},     {"end", Qt::Key_End},
        {"left", Qt::Key_Left},           {"right", Qt::Key_Right},   {"up", Qt::Key_Up},
        {"down", Qt::Key_Down},           {"pgup", Qt::Key_PageUp},   {"pgdn", Qt::Key_PageDown},
        {"insert", Qt::Key_Insert},       {"pause", Qt::Key_Pause},   {"delete", Qt::Key_Delete},
        {"backspace", Qt::Key_Backspace}, {"[", Qt::Key_BracketLeft}, {";", Qt::Key_Semicolon},
    };
    mods = Qt::NoModifier;
    int key = 0;
    for (const QString &part : combo.toLower().split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("ctrl"))
            mods |= Qt::ControlModifier;
        else if (part == QLatin1String("alt"))
            mods |= Qt::AltModifier;
        else if (part == QLatin1String("shift"))
            mods |= Qt::ShiftModifier;
        else if (part.startsWith(QLatin1String("num")) && part.size() == 4 && part.at(3).isDigit()) {
            mods |= Qt::KeypadModifier;
            key = Qt::Key_0 + part.at(3).digitValue();
        } else if (part.size() == 1 && part.at(0).isLetterOrNumber())
            key = part.at(0).toUpper().unicode();
        else if (part.size() > 1 && part.at(0) == QLatin1Char('f') && part.mid(1).toInt() > 0)
            key = Qt::Key_F1 + part.mid(1).toInt() - 1;
        else
            key = keys.value(part, 0);
    }
    return key;
}
} // namespace uiscriptstates_detail

bool TKZUiScript::run_States(const QString &cmd, const QString &arg)
{
    using namespace uiscriptstates_detail;
    const QString sub = arg.section(QLatin1Char(' '), 0, 0), rest = arg.section(QLatin1Char(' '), 1);
    if (cmd == QLatin1String("srvlst")) {
        if (sub == QLatin1String("open")) {
            // After this command: the popup's own loop must not hold the commands that follow.
            if (QPointer<QWidget> btn = m_Form->SBtn_Mn_ChgServer)
                QTimer::singleShot(0, m_Form, [btn] {
                    if (btn)
                        Q_EMIT static_cast<TKZImgGdiBitBtn *>(btn.data())->clicked();
                });
            return true;
        }
        if (sub == QLatin1String("bar")) {
            const auto *btn = qobject_cast<TKZImgGdiBitBtn *>(m_Form->SBtn_Mn_ChgServer);
            const QWidget *mn = m_Form->Img_Min;
            qInfo("ui: srvlst bar shown=%d btn=%s pic=%d nextmin=%d title=%s", btn && btn->isVisible() ? 1 : 0,
                  qUtf8Printable(uiscript_Word(btn ? btn->Caption() : QString())),
                  btn && btn->S_IsShowIcon() && !btn->S_ShowPic().isNull() ? 1 : 0,
                  btn && mn && btn->geometry().right() + 2 == mn->x() ? 1 : 0,
                  qUtf8Printable(m_Form->Lab_Caption->text()));
            return true;
        }
        auto *d = uiscript_Shown<TDlgSrvLst>();
        if (!d) {
            qInfo("ui: srvlst none");
            return true;
        }
        QTreeWidget *v = d->LstVw_SrvIf_All;
        if (sub == QLatin1String("dump")) {
            QStringList rows;
            for (int i = 0; i < v->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *it = v->topLevelItem(i);
                rows << it->text(1) + QLatin1Char(':') + it->text(2) + QLatin1Char(':')
                            + QString::number(it->icon(1).isNull() ? 0 : 1);
            }
            qInfo("ui: srvlst rows=%s current=%d", qUtf8Printable(uiscript_Word(rows.join(QLatin1Char(',')))),
                  v->currentItem() ? v->indexOfTopLevelItem(v->currentItem()) : -1);
        } else if (sub == QLatin1String("pick")) {
            if (QTreeWidgetItem *it = v->topLevelItem(rest.toInt()))
                dbl_Click(v, it);
        } else if (sub == QLatin1String("close")) {
            Q_EMIT d->SBtn_Close->clicked();
        }
        return true;
    }
    if (cmd == QLatin1String("hallcntgm") && sub == QLatin1String("dbl")) {
        if (m_Hall && m_Hall->SBtn_HallRm_Cnt)
            Q_EMIT m_Hall->SBtn_HallRm_Cnt->clicked();
        QTreeWidget *v = m_Hall ? m_Hall->LstVw_GmInfoList_All : nullptr;
        for (int i = 0; v && i < v->topLevelItemCount(); ++i)
            if (v->topLevelItem(i)->text(1) == rest.trimmed()) {
                dbl_Click(v, v->topLevelItem(i));
                break;
            }
        return true;
    }
    if (cmd == QLatin1String("halltabs")) {
        // As the mouse: a page button the hall does not show takes no click.
        if (const int n = rest.toInt();
            sub == QLatin1String("page") && m_Hall && n >= 0 && n < 4 && m_Hall->SBtn_TBSht[n]->isVisibleTo(m_Hall))
            m_Hall->SBtn_TBSht[n]->Click();
        // The tab of each row drawn pressed: enabled and held down.
        const auto pressed = [](std::initializer_list<TKZImgGdiBitBtn *> row) {
            int i = 0;
            for (TKZImgGdiBitBtn *b : row) {
                if (b && b->isEnabled() && b->s_AlowDown() && b->Down())
                    return i;
                ++i;
            }
            return -1;
        };
        const TFrameHall *h = m_Hall;
        QStringList shown;
        for (int i = 0; h && i < 4; ++i)
            if (h->SBtn_TBSht[i]->isVisibleTo(h))
                shown << QString::number(i);
        qInfo("ui: halltabs rm=%d us=%d page=%d pages=%s uswidth=%d hallwidth=%d infoheight=%d",
              h ? pressed({h->SBtn_HallRm_All, h->SBtn_HallRm_Cnt, h->SBtn_HallRm_VR}) : -1,
              h ? pressed({h->SBtn_HallUs_All, h->SBtn_HallUs_Fd, h->SBtn_HallUs_Ps, h->SBtn_HallUs_Grp}) : -1,
              h ? pressed({h->SBtn_TBSht[0], h->SBtn_TBSht[1], h->SBtn_TBSht[2], h->SBtn_TBSht[3]}) : -1,
              qUtf8Printable(shown.join(QLatin1Char(','))), h && h->isVisible() ? h->PgCtrl_User->width() : -1,
              h && h->isVisible() ? h->width() : -1,
              h && h->isVisible() ? h->PgCtrl_HallIf->parentWidget()->height() : -1);
        return true;
    }
    if (cmd == QLatin1String("hallrm") && sub == QLatin1String("dbl")) {
        if (m_Hall && m_Hall->SBtn_HallRm_All)
            Q_EMIT m_Hall->SBtn_HallRm_All->clicked();
        QTreeWidget *v = m_Hall ? m_Hall->ListView_RmInfo_All : nullptr;
        for (int i = 0; v && i < v->topLevelItemCount(); ++i)
            if (v->topLevelItem(i)->text(0) == rest.trimmed()) {
                dbl_Click(v, v->topLevelItem(i));
                break;
            }
        return true;
    }
    if (cmd == QLatin1String("remind")) {
        auto *d = uiscript_Shown<TDlgCntRemind>();
        if (!d) {
            qInfo("ui: remind none");
        } else if (sub == QLatin1String("ok")) {
            emit d->Btn_OK->clicked();
        } else {
            qInfo("ui: remind title=%s text=%s btn=%s check=%s", qUtf8Printable(uiscript_Word(d->windowTitle())),
                  qUtf8Printable(uiscript_Word(d->Lbl_Info->text())),
                  qUtf8Printable(uiscript_Word(d->Btn_OK->Caption())),
                  qUtf8Printable(uiscript_Word(d->ChkBx_NotRmd->text())));
        }
        return true;
    }
    if (cmd == QLatin1String("keyedit")) {
        if (!m_Form->QXMDlg_Mnger->get_Dlg(DGTP_USSETTING))
            m_Form->m_HallDlgs.show_Settings();
        auto *dlg = qobject_cast<TDlgSetting *>(m_Form->QXMDlg_Mnger->get_Dlg(DGTP_USSETTING));
        if (!dlg) {
            qInfo("ui: keyedit none");
            return true;
        }
        for (int i = 0; i < dlg->NtBook_BetBase->count() && i < dlg->btn_list.size(); ++i)
            if (dlg->NtBook_BetBase->widget(i)->isAncestorOf(dlg->Lbl_HtKeyNote))
                Q_EMIT dlg->btn_list[i]->clicked();
        if (dlg->Edt_HtKey->isHidden()) {
            QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), dlg->Lbl_HtKeyNote->mapToGlobal(QPointF(2, 2)),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(dlg->Lbl_HtKeyNote, &up);
        }
        Qt::KeyboardModifiers mods;
        const int key = parse_Combo(arg, mods);
        Qt::KeyboardModifiers held = mods & Qt::KeypadModifier;
        for (const auto &[m, k] : {std::pair{Qt::ControlModifier, Qt::Key_Control},
                                   {Qt::AltModifier, Qt::Key_Alt},
                                   {Qt::ShiftModifier, Qt::Key_Shift}})
            if (mods & m) {
                held |= m;
                QKeyEvent e(QEvent::KeyPress, k, held & ~Qt::KeypadModifier);
                QApplication::sendEvent(dlg->Edt_HtKey, &e);
            }
        if (key) {
            QKeyEvent e(QEvent::KeyPress, key, mods);
            QApplication::sendEvent(dlg->Edt_HtKey, &e);
        }
        qInfo("ui: keyedit %s", qUtf8Printable(dlg->Edt_HtKey->text()));
        return true;
    }
    if (cmd == QLatin1String("roomchatline")) {
        const int32_t rmid = arg.trimmed().toInt();
        TTenroFrameInterface *f = m_Form->m_Tabs.frame(rmid);
        auto *line = f ? f->findChild<QLineEdit *>(QStringLiteral("Edit_Chat")) : nullptr;
        if (!line)
            qInfo("ui: roomchatline %d none", rmid);
        else
            qInfo("ui: roomchatline %d enabled=%d", rmid, line->isEnabled() ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("rootshot")) {
        // after the pending repaints
        QTimer::singleShot(500, m_Form, [arg] {
            QScreen *sc = QGuiApplication::primaryScreen();
            const bool ok = sc && sc->grabWindow(0).save(arg);
            qInfo("ui: rootshot %d %s", ok ? 1 : 0, qUtf8Printable(arg));
        });
        return true;
    }
    return false;
}
