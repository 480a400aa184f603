// Test commands of the user lists as a player sees them: a room's list (its rows in order with
// their colours and pictures), its header and its double click; the hall's friends and blocked
// lists.
//   uslist <room>            "ui: uslist <room> enabled=<0|1> rows=<row>;<row>..." with each row
//                            "<user id>:<colour of each column, #aarrggbb or - for the list's
//                            own, / between>:<its first picture as a number, 0 for none>"
//   ushead <room> <column>   the list's header is clicked on the column; "ui: ushead <room> done"
//   usdbl <room> <user id>   the user's row is selected and double-clicked; "ui: usdbl <room> <id>
//                            ok" (or "none" without a row)
//   usfriend <user id>       "ui: usfriend <id> list=<fd|ps> pic=<0|1> grey=<0|1>" for his row of the
//                            friends or blocked list ("... none" without one)
//   usrwd <room>             "ui: usrwd <room> rows=<nickname>:<its picture as a number, 0 for
//                            none>;..." for the reward list of a reward-box room
//   usfront <room>|fd|ps     that room's tab (its user list without a selection), or the hall with
//                            its friends or blocked page (its button pressed), in front;
//                            "ui: usfront <arg>"
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFmEntRndReward.h"
#include "CFrameHall.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroFrameInterface.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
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
QString row_Id(const QTreeWidgetItem *it)
{
    const QString id = TTenroFrameInterface::doUs_LstVw_getUsid(it);
    return id.isEmpty() && it->columnCount() > 2 ? it->text(2) : id;
}

// A picture as a number that tells pictures apart; 0 for none.
QString picture_Of(const QIcon &ic)
{
    if (ic.isNull())
        return QStringLiteral("0");
    const QImage img = ic.pixmap(16, 16).toImage();
    return QString::number(qHash(QByteArrayView(img.constBits(), img.sizeInBytes())) | 1u);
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
            QString pic = QStringLiteral("0");
            for (int c = 0; c < v->columnCount(); ++c) {
                if (v->isColumnHidden(c))
                    continue;
                cols << colour_Of(it, c);
                if (pic == QLatin1String("0"))
                    pic = picture_Of(it->icon(c));
            }
            rows << QStringLiteral("%1:%2:%3").arg(row_Id(it), cols.join(QLatin1Char('/')), pic);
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
            if (row_Id(it) != usid)
                continue;
            v->setCurrentItem(it);
            Q_EMIT v->itemDoubleClicked(it, 0);
            qInfo("ui: usdbl %d %s ok", room, qUtf8Printable(usid));
            return true;
        }
        qInfo("ui: usdbl %d %s none", room, qUtf8Printable(usid));
        return true;
    }
    if (cmd == QLatin1String("usrwd")) {
        QStringList rows;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *r = dynamic_cast<TFmEntRndReward *>(w); r && r->get_RoomNum() == room && r->ListView_RwdIf)
                for (int i = 0; i < r->ListView_RwdIf->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem *it = r->ListView_RwdIf->topLevelItem(i);
                    rows << QStringLiteral("%1:%2").arg(it->text(1), picture_Of(it->icon(0)));
                }
        qInfo("ui: usrwd %d rows=%s", room, qUtf8Printable(rows.join(QLatin1Char(';'))));
        return true;
    }
    if (cmd == QLatin1String("usfront")) {
        if (arg == QLatin1String("fd") || arg == QLatin1String("ps") || arg == QLatin1String("grp")) {
            m_Form->m_Tabs.set_Active(0);
            if (TFrameHall *h = m_Hall)
                uiscript_Click(arg == QLatin1String("fd")   ? h->SBtn_HallUs_Fd
                               : arg == QLatin1String("ps") ? h->SBtn_HallUs_Ps
                                                            : h->SBtn_HallUs_Grp);
        } else {
            int idx = -1;
            if (m_Form->get_RoomFrame(room, idx))
                m_Form->m_Tabs.set_Active(idx);
            if (QTreeWidget *v = room_List(room)) {
                v->setCurrentItem(nullptr);
                v->clearSelection();
            }
        }
        m_Form->raise();
        m_Form->activateWindow();
        qInfo("ui: usfront %s", qUtf8Printable(arg));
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
                      it->foreground(1).color() == TTenroDrawUtil::get_GoneUserColor() ? 1 : 0);
                return true;
            }
        qInfo("ui: usfriend %s none", qUtf8Printable(arg));
        return true;
    }
    return false;
}
