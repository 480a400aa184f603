// Test commands of the room tabs and the close sequence:
//   roomexit <room>  leaves the room as its exit button does ("ui: roomexit none" without its tab)
//   close            closes the main window, its questions answered yes
//   roomhas <room> <text>  prints "ui: roomhas <room> <text> yes" when one of the room's text panes
//                    (chat, game information) holds the text, else "... no" ("... none" without its tab)
//   roommenu <room> <usid> [key]  prepares the room's user menu for that user as a click on his name
//                    does and prints "ui: roommenu <usid> items=<key,...>": the caption keys of the
//                    items he may use, a submenu's as "<submenu key>/<key>"; with a key (so written)
//                    that item is then chosen ("ui: roommenu none" without the tab or a user menu)
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CRoomUserMenu.h"
#include "CTenroFrameInterface.h"

#include <QAction>
#include <QMenu>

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
    if (cmd == QLatin1String("roommenu")) {
        const QStringList a = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        TTenroFrameInterface *f = a.size() >= 2 ? m_Form->m_Tabs.frame(a[0].toInt()) : nullptr;
        TRoomUserMenu *um = f ? f->findChild<TRoomUserMenu *>() : nullptr;
        if (!um) {
            qInfo("ui: roommenu none");
            return true;
        }
        um->prepare_For(a[1]);
        QStringList keys;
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
                }
            }
        };
        walk(um->menu(), QString(), walk);
        qInfo("ui: roommenu %s items=%s", qUtf8Printable(a[1]), qUtf8Printable(keys.join(QLatin1Char(','))));
        if (chosen)
            chosen->trigger();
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
