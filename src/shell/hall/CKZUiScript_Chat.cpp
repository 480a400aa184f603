// Test commands of the chat panes.
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFrameHall.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CTenroFrameInterface.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QPixmap>
#include <QUrl>

namespace uiscript_chat {
// The chat pane with the chat line of the room on the active tab.
TRoomChatPane *line_Pane(TQXMForm *f)
{
    QObject *room = f->m_Tabs.frame_At(f->PageControl_Main->currentIndex());
    if (!room)
        return nullptr;
    for (TRoomChatPane *p : room->findChildren<TRoomChatPane *>())
        if (p->entry())
            return p;
    return nullptr;
}

// A pane by name: on the active tab first, then anywhere in the window.
QTextBrowser *pane_Named(TQXMForm *f, const QString &name)
{
    if (QWidget *page = f->PageControl_Main->currentWidget())
        if (auto *b = page->findChild<QTextBrowser *>(name))
            return b;
    return f->findChild<QTextBrowser *>(name);
}
} // namespace uiscript_chat

bool TKZUiScript::run_Chat(const QString &cmd, const QString &arg)
{
    using namespace uiscript_chat;
    if (cmd == QLatin1String("rchat")) {
        // The chat line of the room on the active tab:
        //   rchat dbl <text>    types the text and double-clicks the line
        //   rchat enter <text>  types the text and presses Enter in the line
        //   rchat dump          prints "ui: rchat room=<number> line=<1 enabled> text=<the line's text>
        //                       focus=<1 the line has it> btns=<faces><preset buttons, 1 each that takes
        //                       a click, - for none> pane=<the line's pane as text, "|" between lines>"
        //   rchat menu <pane>   right-clicks the named pane and prints "ui: rchatmenu pane=<name>
        //                       items=<the menu's visible entries, "," between, "-" a separator>"
        //   rchat front         raises the main window above the others and prints "ui: rchat front"
        const QString step = arg.section(QLatin1Char(' '), 0, 0);
        const QString rest = arg.section(QLatin1Char(' '), 1);
        if (step == QLatin1String("front")) {
            m_Form->raise();
            m_Form->activateWindow();
            QApplication::processEvents();
            qInfo("ui: rchat front");
            return true;
        }
        if (step == QLatin1String("menu")) {
            QTextBrowser *b = pane_Named(m_Form, rest);
            QStringList items;
            if (b) {
                Q_EMIT b->customContextMenuRequested(QPoint(8, 8));
                if (auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    for (QAction *a : m->actions())
                        if (a->isVisible())
                            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
                    m->close();
                }
            }
            qInfo("ui: rchatmenu pane=%s items=%s", qUtf8Printable(rest), qUtf8Printable(items.join(QLatin1Char(','))));
            return true;
        }
        TRoomChatPane *pane = line_Pane(m_Form);
        QLineEdit *line = pane ? pane->entry() : nullptr;
        if (!line) {
            qInfo("ui: rchat none");
            return true;
        }
        if (step == QLatin1String("dbl")) {
            line->setText(rest);
            const QPointF c(line->width() / 2.0, line->height() / 2.0);
            const QPointF g = line->mapToGlobal(c);
            for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                   QEvent::MouseButtonRelease}) {
                QMouseEvent e(t, c, g, Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
                QApplication::sendEvent(line, &e);
            }
        } else if (step == QLatin1String("enter")) {
            line->setText(rest);
            line->setFocus();
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(line, &down);
            QApplication::sendEvent(line, &up);
        } else if (step == QLatin1String("dump")) {
            const QTextBrowser *b = pane->web()->WebBs_SShow;
            const QString shown = b ? b->toPlainText() : QString();
            const int rmid = pane->room_Num ? pane->room_Num() : 0;
            QString btns;
            QObject *room = m_Form->m_Tabs.frame_At(m_Form->PageControl_Main->currentIndex());
            for (const char *name : {"Btn_ChatImgs", "Btn_PreChatMsg"}) {
                QWidget *w = room ? room->findChild<QWidget *>(QLatin1String(name)) : nullptr;
                const auto *img = dynamic_cast<TKZImgGdiBitBtn *>(w);
                btns += !w                                          ? QLatin1Char('-')
                        : (img ? img->S_Enabled() : w->isEnabled()) ? QLatin1Char('1')
                                                                    : QLatin1Char('0');
            }
            qInfo("ui: rchat room=%d line=%d text=%s focus=%d btns=%s pane=%s", rmid, line->isEnabled() ? 1 : 0,
                  qUtf8Printable(uiscript_Word(line->text())), line->hasFocus() ? 1 : 0, qUtf8Printable(btns),
                  qUtf8Printable(uiscript_Word(shown)));
        }
        return true;
    }
    if (cmd == QLatin1String("hallpics")) {
        // "hallpics <text>": the pictures of the hall pane's last line that holds the text, as the
        // pane shows them: "ui: hallpics <text> shown=<file names of the pictures drawn, ','
        // between> broken=<those that do not load>", or "ui: hallpics <text> none" without such a
        // line.
        TFrameHall *h = m_Hall;
        QTextDocument *doc = h ? h->WBsw_HallInfo->document() : nullptr;
        QTextBlock line;
        for (QTextBlock b = doc ? doc->lastBlock() : QTextBlock(); b.isValid() && !line.isValid(); b = b.previous())
            if (b.text().contains(arg))
                line = b;
        if (!line.isValid()) {
            qInfo("ui: hallpics %s none", qUtf8Printable(arg));
            return true;
        }
        QStringList shown, broken;
        for (auto it = line.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QString name = f.toImageFormat().name();
            const QVariant r = doc->resource(QTextDocument::ImageResource, QUrl(name));
            QImage img = r.value<QImage>();
            if (img.isNull() && r.canConvert<QPixmap>())
                img = r.value<QPixmap>().toImage();
            if (img.isNull() && r.typeId() == QMetaType::QByteArray)
                img = QImage::fromData(r.toByteArray());
            (img.isNull() ? broken : shown) << name.section(QLatin1Char('/'), -1);
        }
        qInfo("ui: hallpics %s shown=%s broken=%s", qUtf8Printable(arg), qUtf8Printable(shown.join(QLatin1Char(','))),
              qUtf8Printable(broken.join(QLatin1Char(','))));
        return true;
    }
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
            qInfo("ui: hallentry=%s", qUtf8Printable(h->Edit_Chat->text()));
        }
        return false;
    }
    return false;
}
