// Test commands of the lists: friends.
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFrameHall.h"

#include <QTreeWidget>

// Drives the friends list through the hall: friend triggers MI_AddFd in that user's menu, dump
// logs the listed ids.
bool TKZUiScript::run_Lists(const QString &cmd, const QString &arg)
{
    if (cmd == QLatin1String("friend")) {
        // Counts as handled even when user_Menu finds no row.
        user_Menu(arg, TFrameHall::MI_AddFd);
        return true;
    }
    if (cmd == QLatin1String("dump")) {
        if (TFrameHall *h = m_Hall) {
            QStringList ids;
            for (int i = 0; i < h->ListView_Us_FdList->topLevelItemCount(); ++i)
                ids << h->ListView_Us_FdList->topLevelItem(i)->data(0, Qt::UserRole).toString();
            qInfo("ui: friends=%s", qUtf8Printable(ids.join(QLatin1Char(','))));
        }
        // False even after printing, as in run_Users, so the dump can go on.
        return false;
    }
    return false;
}
