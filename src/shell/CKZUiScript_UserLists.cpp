// Test commands of the user lists as a player sees them: a room's list (its rows in order with
// their colours and pictures), its header and its double click; the hall's friends and blocked
// lists.
//   uslist <room>            "ui: uslist <room> enabled=<0|1> rows=<row>;<row>..." with each row
//                            "<user id>:<colour of each column, #aarrggbb or - for the list's
//                            own, / between>:<1 when the row has a picture in any column>"
//   ushead <room> <column>   the list's header is clicked on the column; "ui: ushead <room> done"
//   usdbl <room> <user id>   the user's row is selected and double-clicked; "ui: usdbl <room> <id>
//                            ok" (or "none" without a row)
//   usfriend <user id>       "ui: usfriend <id> list=<fd|ps> pic=<0|1> grey=<0|1>" for his row of the
//                            friends or blocked list ("... none" without one)
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFrameHall.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

namespace uiscriptuserlists_detail {
// The user list of the room of that number (tab or full-screen window): the list whose header
// names the room's users.
QTreeWidget *room_List(int room)
{
    const QString cap = tenroText(QStringLiteral("USER_ROOMUSER"));
    for (QWidget *w : QApplication::allWidgets()) {
        const auto *f = dynamic_cast<TTenroFrameInterface *>(w);
        if (!f || f->get_RoomNum() != room)
            continue;
        for (QTreeWidget *v : w->findChildren<QTreeWidget *>())
            for (int c = 0; c < v->columnCount() && c < 2; ++c)
                if (v->headerItem()->text(c).startsWith(cap))
                    return v;
    }
    return nullptr;
}

// The user id of a row: the room lists keep it in a hidden column, the lottery rooms in the third.
QString row_Id(const QTreeWidget *v, const QTreeWidgetItem *it)
{
    const QString id = TTenroFrameInterface::doUs_LstVw_getUsid(it);
    return id.isEmpty() && v->columnCount() > 2 ? it->text(2) : id;
}

QString colour_Of(const QTreeWidgetItem *it, int col)
{
    const QBrush b = it->foreground(col);
    return b.style() == Qt::NoBrush ? QStringLiteral("-") : b.color().name(QColor::HexArgb);
}
} // namespace uiscriptuserlists_detail

bool TKZUiScript::run_UserLists(const QString &cmd, const QString &arg)
{
    using namespace uiscriptuserlists_detail;
    const int room = arg.section(QLatin1Char(' '), 0, 0).toInt();
    if (cmd == QLatin1String("uslist")) {
        QTreeWidget *v = room_List(room);
        if (!v) {
            qInfo("ui: uslist %d none", room);
            return true;
        }
        QStringList rows;
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = v->topLevelItem(i);
            QStringList cols;
            bool pic = false;
            for (int c = 0; c < v->columnCount(); ++c) {
                if (v->isColumnHidden(c))
                    continue;
                cols << colour_Of(it, c);
                pic = pic || !it->icon(c).isNull();
            }
            rows << QStringLiteral("%1:%2:%3").arg(row_Id(v, it), cols.join(QLatin1Char('/'))).arg(pic ? 1 : 0);
        }
        qInfo("ui: uslist %d enabled=%d rows=%s", room, v->isEnabled() ? 1 : 0,
              qUtf8Printable(rows.join(QLatin1Char(';'))));
        return true;
    }
    if (cmd == QLatin1String("ushead")) {
        if (QTreeWidget *v = room_List(room))
            Q_EMIT v->header()->sectionClicked(arg.section(QLatin1Char(' '), 1, 1).toInt());
        qInfo("ui: ushead %d done", room);
        return true;
    }
    if (cmd == QLatin1String("usdbl")) {
        const QString usid = arg.section(QLatin1Char(' '), 1, 1);
        QTreeWidget *v = room_List(room);
        for (int i = 0; v && i < v->topLevelItemCount(); ++i) {
            QTreeWidgetItem *it = v->topLevelItem(i);
            if (row_Id(v, it) != usid)
                continue;
            v->setCurrentItem(it);
            Q_EMIT v->itemDoubleClicked(it, 0);
            qInfo("ui: usdbl %d %s ok", room, qUtf8Printable(usid));
            return true;
        }
        qInfo("ui: usdbl %d %s none", room, qUtf8Printable(usid));
        return true;
    }
    if (cmd == QLatin1String("usfriend")) {
        TFrameHall *h = m_Hall;
        if (!h)
            return true;
        for (QTreeWidget *v : {h->ListView_Us_FdList, h->ListView_Us_PsList})
            for (int i = 0; i < v->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *it = v->topLevelItem(i);
                if (it->data(0, Qt::UserRole).toString() != arg)
                    continue;
                qInfo("ui: usfriend %s list=%s pic=%d grey=%d", qUtf8Printable(arg),
                      v == h->ListView_Us_FdList ? "fd" : "ps", it->icon(1).isNull() ? 0 : 1,
                      it->foreground(1).color() == QColor(128, 128, 128) ? 1 : 0);
                return true;
            }
        qInfo("ui: usfriend %s none", qUtf8Printable(arg));
        return true;
    }
    return false;
}
