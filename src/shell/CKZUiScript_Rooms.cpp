// Test commands of the room tabs and the close sequence:
//   roomexit <room>  leaves the room as its exit button does ("ui: roomexit none" without its tab)
//   close            closes the main window, its questions answered yes
//   roomhas <room> <text>  prints "ui: roomhas <room> <text> yes" when one of the room's text panes
//                    (chat, game information) holds the text, else "... no" ("... none" without its tab)
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CTenroFrameInterface.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

bool TKZUiScript::run_Rooms(const QString &cmd, const QString &arg)
{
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
    if (cmd == QLatin1String("close")) {
        // The questions of the close sequence are answered yes, as the user at the screen would.
        answer_Boxes(1);
        // Queued: the close runs outside the reading of the command file.
        QTimer::singleShot(0, m_Form, [f = m_Form] { f->close(); });
        return true;
    }
    return false;
}
