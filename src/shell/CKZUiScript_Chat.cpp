// Test commands of the chat panes.
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFrameHall.h"

#include <QTextBrowser>

bool TKZUiScript::run_Chat(const QString &cmd, const QString &arg)
{
    (void)arg;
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
