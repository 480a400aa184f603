// Test commands of the chat panes.
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFrameHall.h"
#include "CKZWebBSUtil.h"

#include <QTextBrowser>
#include <QUrl>

bool TKZUiScript::run_Chat(const QString &cmd, const QString &arg)
{
    if (cmd == QLatin1String("halllink")) {
        // A link of the hall pane as the player clicks it: "halllink set_scdg <diagram id>".
        if (TFrameHall *h = m_Hall)
            h->SWeb_HallInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://") + arg.section(QLatin1Char(' '), 0, 0)
                                                  + QLatin1Char('/') + arg.section(QLatin1Char(' '), 1)));
        return true;
    }
    if (cmd == QLatin1String("dump")) {
        // The line before the hall pane's last: two lines often come from one event.
        if (TFrameHall *h = m_Hall) {
            const QStringList lines = h->WBsw_HallInfo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            qInfo("ui: hallprev=%s", qUtf8Printable(lines.size() < 2 ? QString() : lines.at(lines.size() - 2)));
        }
        return false;
    }
    return false;
}
