// Test commands of the users topic: the hall user menu, short messages and the boxes.
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMHallDesk.h"

#include "dlgfrms/CDialogRecShortMsg.h"
#include "CDialogSysInfoQuery.h"
#include "CKZWrdLabel.h"
#include "CFrameHall.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "IDialogHub.h"

#include <QAction>
#include <QEventLoop>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace uiscriptusers_detail {
// The received short messages on the screen, oldest first.
QList<TDialogRecShortMsg *> shownMsgs()
{
    QList<TDialogRecShortMsg *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<TDialogRecShortMsg *>(w); d && d->isVisible())
            out << d;
    std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->dlg_id < b->dlg_id; });
    return out;
}

QString oneLine(QString s)
{
    return s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}
} // namespace uiscriptusers_detail

bool TKZUiScript::user_Menu(const QString &usid, int item)
{
    TFrameHall *h = m_Hall;
    if (!h || item < 0 || item >= TFrameHall::MI_Count)
        return false;
    QTreeWidget *v = h->ListView_UsInfo_All;
    for (int i = 0; i < v->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = v->topLevelItem(i);
        if (it->data(0, Qt::UserRole).toString() != usid)
            continue;
        v->scrollToItem(it);
        // The right click on the row: the hall opens its menu for that user.
        Q_EMIT v->customContextMenuRequested(v->visualItemRect(it).center());
        QAction *a = h->MnUs[item];
        const bool on = h->PopMenu_User->isVisible() && a->isEnabled();
        qInfo("ui: menu %s %s", qUtf8Printable(a->text()), on ? "chosen" : "off");
        if (on)
            a->trigger();
        h->PopMenu_User->close();
        return on;
    }
    qInfo("ui: menu no row for %s", qUtf8Printable(usid));
    return false;
}

void TKZUiScript::answer_Boxes(int result, int holdMs)
{
    // A held question waits for "boxes release" (a test that does something while it is open).
    auto released = std::make_shared<bool>(false);
    m_BoxRelease = released;
    m_Form->m_BoxRunner = [result, holdMs, released](TKZBoxAsk &a) {
        // A player who reads a question a while: messages and clock ticks go on meanwhile, as
        // under a modal box.
        // A question that loses its cause while read goes unanswered, as the real box does.
        const bool closable = bool(a.closer);
        if (holdMs > 0 && !a.onlyOk) {
            QEventLoop loop;
            QTimer::singleShot(holdMs, &loop, &QEventLoop::quit);
            if (closable)
                QObject::connect(a.closer, &QObject::destroyed, &loop, &QEventLoop::quit);
            loop.exec();
        } else if (holdMs < 0 && !a.onlyOk) {
            qInfo("ui: box held %s", qUtf8Printable(uiscriptusers_detail::oneLine(a.text)));
            QEventLoop loop;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (*released)
                    loop.quit();
            });
            if (closable)
                QObject::connect(a.closer, &QObject::destroyed, &loop, &QEventLoop::quit);
            poll.start(20);
            loop.exec();
        }
        if (closable && !a.closer) {
            qInfo("ui: box closed %s", qUtf8Printable(uiscriptusers_detail::oneLine(a.text)));
            return 2;
        }
        qInfo("ui: box %s -> %s", qUtf8Printable(uiscriptusers_detail::oneLine(a.text)), result == 1 ? "yes" : "no");
        return result;
    };
}

bool TKZUiScript::run_Users(const QString &cmd, const QString &arg)
{
    using namespace uiscriptusers_detail;
    if (cmd == QLatin1String("shortmsg")) {
        // Nothing on the screen composes a first short message (the menus open the mail editor):
        // it goes out as the dialogs send it.
        const QString usid = arg.section(QLatin1Char(' '), 0, 0), text = arg.section(QLatin1Char(' '), 1);
        if (m_Form->hall_Desk())
            m_Form->hall_Desk()->dotrs_UserReqSendShortMsg(usid, text);
        return true;
    }
    if (cmd == QLatin1String("reply")) {
        const auto msgs = shownMsgs();
        if (msgs.isEmpty()) {
            qInfo("ui: reply no short message shown");
            return true;
        }
        TDialogRecShortMsg *d = msgs.last();
        d->Memo_SdMsg->setFocus();
        d->Memo_SdMsg->setPlainText(arg);
        if (!d->Btn_OK->isEnabled())
            qInfo("ui: reply off");
        d->Btn_OK->click();
        return true;
    }
    if (cmd == QLatin1String("shotmsg")) {
        const auto msgs = shownMsgs();
        if (!msgs.isEmpty() && msgs.last()->grab().save(arg))
            qInfo("ui: shotmsg %s", qUtf8Printable(arg));
        return true;
    }
    if (cmd == QLatin1String("notices")) {
        // notices: the message boxes up on the screen, as "ui: notices n=<count> texts=<a | b>"
        QStringList texts;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TDialogSysInfoQuery *>(w); d && d->isVisible())
                texts << oneLine(d->Label_Info->Caption().trimmed());
        qInfo("ui: notices n=%d texts=%s", int(texts.size()), qUtf8Printable(texts.join(QLatin1String(" | "))));
        return true;
    }
    if (cmd == QLatin1String("boxpress")) {
        // boxpress <ok|cancel>: the player's click on a button of the one message box up, as
        // "ui: boxpress <text>" ("ui: boxpress none n=<boxes up>" unless exactly one is up)
        QList<TDialogSysInfoQuery *> up;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TDialogSysInfoQuery *>(w); d && d->isVisible())
                up << d;
        if (up.size() != 1) {
            qInfo("ui: boxpress none n=%d", int(up.size()));
            return true;
        }
        TDialogSysInfoQuery *top = up.first();
        qInfo("ui: boxpress %s", qUtf8Printable(oneLine(top->Label_Info->Caption().trimmed())));
        (arg == QLatin1String("cancel") ? top->Btn_Cancel : top->Btn_OK)->Click();
        return true;
    }
    if (cmd == QLatin1String("roomuser")) {
        // roomuser <room> <user id>: the wins and losses a room's user list shows for the user, as
        // "ui: roomuser <room> <user id> wins=<text> losses=<text>" ("... none" without a row)
        const int room = arg.section(QLatin1Char(' '), 0, 0).toInt();
        const QString uid = arg.section(QLatin1Char(' '), 1, 1);
        for (QWidget *w : QApplication::allWidgets()) {
            const auto *f = dynamic_cast<TTenroFrameInterface *>(w);
            if (!f || f->get_RoomNum() != room)
                continue;
            for (const QTreeWidget *v : w->findChildren<QTreeWidget *>()) {
                int wc = -1, lc = -1;
                for (int c = 0; c < v->columnCount(); ++c) {
                    if (v->headerItem()->text(c) == tenroText("USER_WINCT"))
                        wc = c;
                    if (v->headerItem()->text(c) == tenroText("USER_FAILCT"))
                        lc = c;
                }
                for (int i = 0; wc >= 0 && lc >= 0 && i < v->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem *it = v->topLevelItem(i);
                    for (int c = 0; c < v->columnCount(); ++c)
                        if (it->text(c) == uid || it->data(c, Qt::UserRole).toString() == uid) {
                            qInfo("ui: roomuser %d %s wins=%s losses=%s", room, qUtf8Printable(uid),
                                  qUtf8Printable(it->text(wc)), qUtf8Printable(it->text(lc)));
                            return true;
                        }
                }
            }
        }
        qInfo("ui: roomuser %d %s none", room, qUtf8Printable(uid));
        return true;
    }
    if (cmd == QLatin1String("roomtext")) {
        // roomtext <text>: whether the panes of a room (tab or full-screen window) show the text, as
        // "ui: roomtext found=<0|1>"
        bool found = false;
        for (QWidget *w : QApplication::allWidgets()) {
            if (!dynamic_cast<TTenroFrameInterface *>(w))
                continue;
            for (const QTextEdit *e : w->findChildren<QTextEdit *>())
                found = found || e->toPlainText().contains(arg);
            for (const QPlainTextEdit *e : w->findChildren<QPlainTextEdit *>())
                found = found || e->toPlainText().contains(arg);
        }
        qInfo("ui: roomtext found=%d", found ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("boxes")) {
        // boxes <yes|no> [ms|held]: questions are answered after ms, or when "boxes release"
        // comes; boxes real: the boxes are shown again and wait for the user
        if (arg == QLatin1String("real")) {
            m_Form->m_BoxRunner = [](TKZBoxAsk &a) { return TDialogSysInfoQuery::ask_Modal(a); };
            return true;
        }
        if (arg == QLatin1String("release")) {
            if (m_BoxRelease)
                *m_BoxRelease = true;
            return true;
        }
        const QString hold = arg.section(QLatin1Char(' '), 1, 1);
        answer_Boxes(arg.section(QLatin1Char(' '), 0, 0) == QLatin1String("yes") ? 1 : 2,
                     hold == QLatin1String("held") ? -1 : hold.toInt());
        return true;
    }
    if (cmd == QLatin1String("dump")) {
        for (TDialogRecShortMsg *d : shownMsgs())
            qInfo("ui: shortmsg from=%s text=%s", qUtf8Printable(d->Edit_SdID->text()),
                  qUtf8Printable(oneLine(d->Memo_RecMsg->toPlainText())));
        return false; // the hall's part of the dump follows
    }
    return false;
}
