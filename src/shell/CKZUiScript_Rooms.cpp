// Test commands of the room tabs and the close sequence:
//   roomexit <room>  leaves the room as its exit button does ("ui: roomexit none" without its tab)
//   close            closes the main window, its questions answered yes
//   roomhas <room> <text>  prints "ui: roomhas <room> <text> yes" when one of the room's text panes
//                    (chat, game information) holds the text, else "... no" ("... none" without its tab)
//   roomlink <room>  clicks the last room link in the room's text panes as the player does; prints
//                    "ui: roomlink <room> to=<the link's room>" ("to=none" without a link; "ui: roomlink
//                    <room> none" without its tab)
//   roomdgm <room>   clicks the last diagram link in the room's text panes as the player does; prints
//                    "ui: roomdgm <room> id=<the diagram's id>" ("id=none" without a link; "ui: roomdgm
//                    <room> none" without its tab)
//   roomname <room> <user>  clicks that user's name in the room's text panes as the player does;
//                    prints "ui: roomname <room> <user> menu=<the menu that opened: its enabled items,
//                    "|" between>" ("menu=none" when none opened, "link=none" without his name) and
//                    closes the menu
//   popupmenu [item]  the menu open now (as a roombtn press of a menu button leaves it): prints "ui:
//                    popupmenu items=<caption,...>" of the items a player may choose there, a
//                    submenu's as "<submenu caption>/<caption>" (spaces as "_"); with an item (so
//                    written) that item is then chosen; the menu is closed ("ui: popupmenu none" when
//                    no menu is open)
//   roombtn <room> <name> [press|dblpress]  the room's button (or picture button) of that name, clicked first with press
//                    (a left double click as the mouse gives it with dblpress); prints
//                    "ui: roombtn <room> <name> shown=<0|1 visible inside its panel> hint=<tooltip>
//                    enabled=<0|1> titlebar=<0|1 the window's title bar shown> board=<key of the
//                    picture of the panel it sits on> pic=<0|1 a picture shown in place of a sign>"
//                    ("... none" without the room or the button)
//   roomedit <room> <name> [text]  the room's text field of that name, the text typed at its end first
//                    (pasted as one); prints "ui: roomedit <room> <name> len=<characters it holds>"
//                    ("... none" without the room or the field)
//   roomlabel <room> <name>  prints "ui: roomlabel <room> <name> shown=<0|1> text=<its text>
//                    inside=<0|1: shown whole, inside every panel it lies in>" for the room's label
//                    (or shape label) of that name ("... none" without the room or the label)
//   roomlook <room>  prints "ui: roomlook <room> marked=<ids of the user list's rows that carry a
//                    side's mark, in row order, "-" none> wtitle=<the window's title>" ("... none"
//                    without its tab)
//   studylook front  the first shown study window comes in front and takes the keys, as a click
//                    on it does
//   studylook        prints "ui: studylook shown=<study windows shown> ontop=<of them, those that
//                    stay on top> front=<main|study|other|none: the window that takes the keys>
//                    over=<main|study|other|none: the window the screen shows, and a click reaches,
//                    at the middle of the shown room>"
//   studynote <text> prints "ui: studynote shown=<study windows shown> has=<0|1: a text box of a shown
//                    study window holds exactly the text, its lines joined by '|'>"
//   roomitem <room> <name> [trigger]  the room's menu item of that name, chosen first with trigger
//                    (when enabled); prints "ui: roomitem <room> <name> enabled=<0|1> text=<caption>"
//                    ("... none" without the room or the item)
//   layout           prints "ui: layout titlebar=<0|1> tabs=<0|1 the tab strip shown> tools=<0|1
//                    the right tool bar shown> fullscr=<0|1> page=<the shown tab's index>
//                    rooms=<room tabs open> icons=<room:picture index of each room tab, "," between>"
//   showpage <index> the tab of that index shown, as a click on it
//   roomframes <off|on>  with off no room can be shown on a tab (as when its frame cannot be made);
//                    on gives the program's rooms back
//   roommenu <room> <usid> [key]  opens the room's user menu on that user as a right click on his
//                    row of the room's list does (where no shown list holds him, prepares it as a
//                    click on his name in the chat does) and prints "ui: roommenu <usid> items=<key,...>":
//                    the caption keys of the items he may use, a submenu's as "<submenu key>/<key>";
//                    with a key (so written) that item is then chosen ("ui: roommenu none" without the
//                    tab or a user menu); then "ui: roommenu <usid> grey=<key,...>": the items shown
//                    but not usable, and "ui: roommenu <usid> via=<list|chat>"
#include "CKZUiScript.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXMForm.h"
#include "CRoomUserMenu.h"
#include "CSShapeLabel.h"
#include "CTenroFrameInterface.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {
// The right click on the user's row of a shown list of the room, as the player opens the user
// menu: true when the room popped the menu up for him. A popup of another kind is closed again.
bool uiscript_RowMenu(QWidget *room, QMenu *menu, const QString &usid)
{
    for (QTreeWidget *v : room->findChildren<QTreeWidget *>()) {
        if (v->contextMenuPolicy() != Qt::CustomContextMenu || !v->isVisibleTo(room))
            continue;
        QTreeWidgetItem *row = nullptr;
        // the user id may sit in a column the list does not show
        for (int i = 0; i < v->topLevelItemCount() && !row; ++i)
            for (int c = 0; c < v->topLevelItem(i)->columnCount() && !row; ++c)
                if (v->topLevelItem(i)->text(c) == usid)
                    row = v->topLevelItem(i);
        if (!row)
            continue;
        v->scrollToItem(row);
        const QRect r = v->visualItemRect(row);
        if (!r.isValid() || v->itemAt(r.center()) != row)
            continue;
        v->setCurrentItem(row);
        row->setSelected(true);
        Q_EMIT v->customContextMenuRequested(r.center());
        if (menu->isVisible())
            return true;
        if (QWidget *p = QApplication::activePopupWidget())
            p->close();
    }
    return false;
}
} // namespace

bool TKZUiScript::run_Rooms(const QString &cmd, const QString &arg)
{
    if (cmd == QLatin1String("roomframes")) {
        TQXMRoomTabs &t = m_Form->m_Tabs;
        t.m_RoomFactory = arg.trimmed() == QLatin1String("off") ? nullptr : t.m_OwnRoomFactory.get();
        return true;
    }
    if (cmd == QLatin1String("roomexit")) {
        // The room's own leave, as its exit button or menu does it.
        if (TTenroFrameInterface *f = m_Form->m_Tabs.frame(arg.trimmed().toInt()))
            f->exit_Room();
        else
            qInfo("ui: roomexit none");
        return true;
    }
    if (cmd == QLatin1String("roomhas")) {
        const int32_t rmid = arg.section(QLatin1Char(' '), 0, 0).toInt();
        const QString want = arg.section(QLatin1Char(' '), 1);
        TTenroFrameInterface *f = m_Form->m_Tabs.frame(rmid);
        bool has = false;
        if (f) {
            for (const QTextEdit *t : f->findChildren<QTextEdit *>())
                has = has || t->toPlainText().contains(want);
            for (const QPlainTextEdit *t : f->findChildren<QPlainTextEdit *>())
                has = has || t->toPlainText().contains(want);
        }
        qInfo("ui: roomhas %s %s", qUtf8Printable(arg), !f ? "none" : has ? "yes" : "no");
        return true;
    }
    if (cmd == QLatin1String("roomlink")) {
        TTenroFrameInterface *f = m_Form->m_Tabs.frame(arg.trimmed().toInt());
        if (!f) {
            qInfo("ui: roomlink %s none", qUtf8Printable(arg));
            return true;
        }
        static const QRegularExpression link(QStringLiteral("tenro://set_cmrm/(\\d+)"));
        QTextBrowser *pane = nullptr;
        QString to;
        for (QTextBrowser *p : f->findChildren<QTextBrowser *>()) {
            auto it = link.globalMatch(p->toHtml());
            while (it.hasNext()) {
                pane = p;
                to = it.next().captured(1);
            }
        }
        qInfo("ui: roomlink %s to=%s", qUtf8Printable(arg.trimmed()), to.isEmpty() ? "none" : qUtf8Printable(to));
        // as the browser reports the click on the anchor
        if (pane)
            emit pane->anchorClicked(QUrl(QStringLiteral("tenro://set_cmrm/") + to));
        return true;
    }
    if (cmd == QLatin1String("roomdgm")) {
        TTenroFrameInterface *f = m_Form->m_Tabs.frame(arg.trimmed().toInt());
        if (!f) {
            qInfo("ui: roomdgm %s none", qUtf8Printable(arg));
            return true;
        }
        static const QRegularExpression link(QStringLiteral("tenro://set_scdg/([^\"]+)\""));
        QTextBrowser *pane = nullptr;
        QString id;
        for (QTextBrowser *p : f->findChildren<QTextBrowser *>()) {
            auto it = link.globalMatch(p->toHtml());
            while (it.hasNext()) {
                pane = p;
                id = it.next().captured(1);
            }
        }
        qInfo("ui: roomdgm %s id=%s", qUtf8Printable(arg.trimmed()), id.isEmpty() ? "none" : qUtf8Printable(id));
        if (pane)
            emit pane->anchorClicked(QUrl(QStringLiteral("tenro://set_scdg/") + id));
        return true;
    }
    if (cmd == QLatin1String("studynote")) {
        const QString want = arg.trimmed();
        int shown = 0;
        bool has = false;
        auto holds = [&](const QString &text) { return text.split(QLatin1Char('\n')).join(QLatin1Char('|')) == want; };
        for (const QPointer<QWidget> &d : m_Form->StudyDlg)
            if (d && d->isVisible()) {
                ++shown;
                for (const QTextEdit *e : d->findChildren<QTextEdit *>())
                    has = has || (e->isVisible() && holds(e->toPlainText()));
                for (const QPlainTextEdit *e : d->findChildren<QPlainTextEdit *>())
                    has = has || (e->isVisible() && holds(e->toPlainText()));
            }
        qInfo("ui: studynote shown=%d has=%d", shown, has ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("roomname")) {
        const QString rm = arg.section(QLatin1Char(' '), 0, 0), usid = arg.section(QLatin1Char(' '), 1, 1);
        TTenroFrameInterface *f = m_Form->m_Tabs.frame(rm.toInt());
        const QString href = QStringLiteral("tenro://set_pm/") + usid;
        QTextBrowser *pane = nullptr;
        if (f)
            for (QTextBrowser *p : f->findChildren<QTextBrowser *>())
                if (p->toHtml().contains(href + QLatin1Char('"')))
                    pane = p;
        if (!pane) {
            qInfo("ui: roomname %s %s link=none", qUtf8Printable(rm), qUtf8Printable(usid));
            return true;
        }
        emit pane->anchorClicked(QUrl(href));
        QStringList items;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu) {
            for (QAction *a : menu->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator())
                    items << uiscript_Word(a->text());
            menu->close();
        }
        qInfo("ui: roomname %s %s menu=%s", qUtf8Printable(rm), qUtf8Printable(usid),
              menu ? qUtf8Printable(items.join(QLatin1Char('|'))) : "none");
        return true;
    }
    if (cmd == QLatin1String("popupmenu")) {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            qInfo("ui: popupmenu none");
            return true;
        }
        const QString want = arg.trimmed();
        QStringList items;
        QAction *chosen = nullptr;
        const auto walk = [&](QMenu *m, const QString &pre, auto &self) -> void {
            for (QAction *act : m->actions()) {
                if (!act->isVisible() || act->isSeparator() || !act->isEnabled())
                    continue;
                const QString name = pre + uiscript_Word(act->text());
                if (QMenu *sub = act->menu())
                    self(sub, name + QLatin1Char('/'), self);
                else {
                    items << name;
                    if (name == want)
                        chosen = act;
                }
            }
        };
        walk(menu, QString(), walk);
        menu->close();
        qInfo("ui: popupmenu items=%s", qUtf8Printable(items.join(QLatin1Char(','))));
        if (chosen)
            chosen->trigger();
        return true;
    }
    if (cmd == QLatin1String("roombtn")) {
        const QStringList a = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        TTenroFrameInterface *f = a.size() > 1 ? m_Form->m_Tabs.frame(a[0].toInt()) : nullptr;
        QWidget *b = f ? f->findChild<QPushButton *>(a[1]) : nullptr;
        if (!b && f)
            b = f->findChild<TKZImgGdiBitBtn *>(a[1]);
        if (!b) {
            qInfo("ui: roombtn %s none", qUtf8Printable(arg));
            return true;
        }
        if (a.size() > 2 && a[2] == QLatin1String("press")) {
            if (auto *pb = qobject_cast<QPushButton *>(b))
                pb->click();
            else
                uiscript_Click(b);
        } else if (a.size() > 2 && a[2] == QLatin1String("dblpress"))
            uiscript_DblClick(b);
        // The pointer moves on: an image button drops its hot face, and the board below is
        // compared as the player sees it once he has looked away.
        if (a.size() > 2 && qobject_cast<TKZImgGdiBitBtn *>(b)) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(b, &leave);
        }
        QWidget *panel = b->parentWidget();
        const bool shown = b->isVisibleTo(f) && panel->rect().contains(b->geometry());
        const QImage pic = panel->grab().toImage();
        const QByteArray key =
            QCryptographicHash::hash(QByteArrayView(pic.constBits(), pic.sizeInBytes()), QCryptographicHash::Md5)
                .toHex()
                .left(12);
        const auto *ib = qobject_cast<TKZImgGdiBitBtn *>(b);
        const auto *pb = qobject_cast<QPushButton *>(b);
        const bool pictured = ib ? ib->S_IsShowIcon() && !ib->S_ShowPic().isNull() && ib->Caption().isEmpty()
                                 : pb && !pb->icon().isNull() && pb->text().isEmpty();
        qInfo("ui: roombtn %s %s shown=%d hint=%s enabled=%d titlebar=%d board=%s pic=%d", qUtf8Printable(a[0]),
              qUtf8Printable(a[1]), shown ? 1 : 0, qUtf8Printable(uiscript_Word(b->toolTip())), b->isEnabled() ? 1 : 0,
              m_Form->Panel_SPF_TitlBase->isHidden() ? 0 : 1, key.constData(), pictured ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("roomedit")) {
        const QString rm = arg.section(QLatin1Char(' '), 0, 0), name = arg.section(QLatin1Char(' '), 1, 1);
        const QString text = arg.section(QLatin1Char(' '), 2);
        TTenroFrameInterface *f = m_Form->m_Tabs.frame(rm.toInt());
        QPlainTextEdit *pe = f ? f->findChild<QPlainTextEdit *>(name) : nullptr;
        QTextEdit *te = f && !pe ? f->findChild<QTextEdit *>(name) : nullptr;
        if (!pe && !te) {
            qInfo("ui: roomedit %s %s none", qUtf8Printable(rm), qUtf8Printable(name));
            return true;
        }
        if (!text.isEmpty()) {
            if (pe) {
                pe->moveCursor(QTextCursor::End);
                pe->insertPlainText(text);
            } else {
                te->moveCursor(QTextCursor::End);
                te->insertPlainText(text);
            }
        }
        qInfo("ui: roomedit %s %s len=%d", qUtf8Printable(rm), qUtf8Printable(name),
              int((pe ? pe->toPlainText() : te->toPlainText()).size()));
        return true;
    }
    if (cmd == QLatin1String("roomlabel")) {
        const QStringList a = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        TTenroFrameInterface *f = a.size() > 1 ? m_Form->m_Tabs.frame(a[0].toInt()) : nullptr;
        const QLabel *l = f ? f->findChild<QLabel *>(a[1]) : nullptr;
        const TSShapeLabel *sl = f && !l ? f->findChild<TSShapeLabel *>(a[1]) : nullptr;
        const QWidget *w = l ? static_cast<const QWidget *>(l) : sl;
        if (!w) {
            qInfo("ui: roomlabel %s none", qUtf8Printable(arg));
            return true;
        }
        // What a player can read: a label squeezed to nothing or cut off by its panel is not.
        bool inside = w->isVisibleTo(f) && !w->size().isEmpty();
        for (const QWidget *c = w; inside && c != f && c->parentWidget(); c = c->parentWidget())
            inside = c->parentWidget()->rect().contains(c->geometry());
        qInfo("ui: roomlabel %s %s shown=%d text=%s inside=%d", qUtf8Printable(a[0]), qUtf8Printable(a[1]),
              w->isVisibleTo(f) ? 1 : 0, qUtf8Printable(uiscript_Word(l ? l->text() : sl->Caption())), inside ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("roomlook")) {
        const QString rm = arg.trimmed();
        TTenroFrameInterface *f = m_Form->m_Tabs.frame(rm.toInt());
        if (!f) {
            qInfo("ui: roomlook %s none", qUtf8Printable(rm));
            return true;
        }
        // The room's user list: the list whose rows carry user ids.
        QStringList marked;
        for (const QTreeWidget *lv : f->findChildren<QTreeWidget *>()) {
            QStringList ids, marks;
            for (int i = 0; i < lv->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *it = lv->topLevelItem(i);
                const QString id = TTenroFrameInterface::doUs_LstVw_getUsid(it);
                ids << id;
                if (!id.isEmpty() && !it->icon(0).isNull())
                    marks << id;
            }
            if (!ids.isEmpty() && !ids.contains(QString())) {
                marked = marks;
                break;
            }
        }
        qInfo("ui: roomlook %s marked=%s wtitle=%s", qUtf8Printable(rm),
              qUtf8Printable(marked.isEmpty() ? QStringLiteral("-") : marked.join(QLatin1Char(','))),
              qUtf8Printable(uiscript_Word(m_Form->windowTitle())));
        return true;
    }
    if (cmd == QLatin1String("studylook")) {
        if (arg.trimmed() == QLatin1String("front")) {
            for (const QPointer<QWidget> &d : m_Form->StudyDlg)
                if (d && d->isVisible()) {
                    d->raise();
                    d->activateWindow();
                    break;
                }
            return true;
        }
        int shown = 0, ontop = 0;
        const QWidget *front = QApplication::activeWindow();
        const TTenroFrameInterface *room = m_Form->m_Tabs.frame_At(m_Form->PageControl_Main->currentIndex());
        const QWidget *over = room ? QApplication::topLevelAt(room->mapToGlobal(room->rect().center())) : nullptr;
        bool studyFront = false, studyOver = false;
        for (const QPointer<QWidget> &d : m_Form->StudyDlg)
            if (d && d->isVisible()) {
                ++shown;
                ontop += d->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? 1 : 0;
                studyFront = studyFront || d == front;
                studyOver = studyOver || d == over;
            }
        auto which = [this](const QWidget *w, bool study) {
            return !w ? "none" : w == m_Form ? "main" : study ? "study" : "other";
        };
        qInfo("ui: studylook shown=%d ontop=%d front=%s over=%s", shown, ontop, which(front, studyFront),
              which(over, studyOver));
        return true;
    }
    if (cmd == QLatin1String("showpage")) {
        m_Form->PageControl_Main->setCurrentIndex(arg.trimmed().toInt());
        return true;
    }
    if (cmd == QLatin1String("layout")) {
        QStringList icons;
        for (int i = 2; i < m_Form->PageControl_Main->count(); ++i) {
            const TTenroFrameInterface *f = m_Form->m_Tabs.frame_At(i);
            icons << QStringLiteral("%1:%2")
                         .arg(f ? f->get_RoomNum() : 0)
                         .arg(m_Form->PageControl_Main->tabBar()->tabData(i).toInt());
        }
        qInfo("ui: layout titlebar=%d tabs=%d tools=%d fullscr=%d page=%d rooms=%d icons=%s",
              m_Form->Panel_SPF_TitlBase->isHidden() ? 0 : 1, m_Form->PageControl_Main->tabBar()->isHidden() ? 0 : 1,
              m_Form->Panel_RightTools->isHidden() ? 0 : 1, m_Form->m_Tabs.is_FullScreen() ? 1 : 0,
              m_Form->PageControl_Main->currentIndex(), qMax(0, m_Form->PageControl_Main->count() - 2),
              qUtf8Printable(icons.join(QLatin1Char(','))));
        return true;
    }
    if (cmd == QLatin1String("roomitem")) {
        const QStringList a = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        TTenroFrameInterface *f = a.size() > 1 ? m_Form->m_Tabs.frame(a[0].toInt()) : nullptr;
        QAction *it = f ? f->findChild<QAction *>(a[1]) : nullptr;
        if (!it) {
            qInfo("ui: roomitem %s none", qUtf8Printable(arg));
            return true;
        }
        if (a.size() > 2 && a[2] == QLatin1String("trigger") && it->isEnabled())
            it->trigger();
        qInfo("ui: roomitem %s %s enabled=%d text=%s", qUtf8Printable(a[0]), qUtf8Printable(a[1]),
              it->isEnabled() ? 1 : 0, qUtf8Printable(uiscript_Word(it->text())));
        return true;
    }
    if (cmd == QLatin1String("roommenu")) {
        const QStringList a = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        TTenroFrameInterface *f = a.size() >= 2 ? m_Form->m_Tabs.frame(a[0].toInt()) : nullptr;
        TRoomUserMenu *um = f ? f->findChild<TRoomUserMenu *>() : nullptr;
        if (!um) {
            qInfo("ui: roommenu none");
            return true;
        }
        const bool viaList = uiscript_RowMenu(f, um->menu(), a[1]);
        if (!viaList)
            um->prepare_For(a[1]);
        QStringList keys, grey;
        QAction *chosen = nullptr;
        const auto walk = [&](QMenu *m, const QString &pre, auto &self) -> void {
            for (QAction *act : m->actions()) {
                if (!act->isVisible() || act->isSeparator())
                    continue;
                if (QMenu *sub = act->menu())
                    self(sub, pre + sub->objectName() + QLatin1Char('/'), self);
                else if (act->isEnabled()) {
                    keys << pre + act->objectName();
                    if (a.size() > 2 && keys.last() == a[2])
                        chosen = act;
                } else {
                    grey << pre + act->objectName();
                }
            }
        };
        walk(um->menu(), QString(), walk);
        qInfo("ui: roommenu %s items=%s", qUtf8Printable(a[1]), qUtf8Printable(keys.join(QLatin1Char(','))));
        qInfo("ui: roommenu %s grey=%s", qUtf8Printable(a[1]), qUtf8Printable(grey.join(QLatin1Char(','))));
        qInfo("ui: roommenu %s via=%s", qUtf8Printable(a[1]), viaList ? "list" : "chat");
        um->menu()->hide();
        if (chosen)
            chosen->trigger();
        return true;
    }
    if (cmd == QLatin1String("close")) {
        // The questions of the close sequence are answered yes, as the user at the screen would;
        // "close asking" leaves them up for the user.
        if (arg != QLatin1String("asking"))
            answer_Boxes(1);
        // Queued: the close runs outside the reading of the command file.
        QTimer::singleShot(0, m_Form, [f = m_Form] { f->close(); });
        return true;
    }
    return false;
}
