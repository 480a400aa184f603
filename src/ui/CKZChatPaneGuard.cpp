/*
 * One filter object stands on both the chat line and the pane. Its eventFilter treats an event as
 * the line's when the watched object is m_Edit, and as the pane's otherwise.
 */
#include "CKZChatPaneGuard.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

void TKZChatPaneGuard::install(QLineEdit *edit, std::function<void()> send, QAbstractScrollArea *pane)
{
    QObject *owner = pane ? static_cast<QObject *>(pane) : edit;
    if (!owner)
        return;
    auto *g = new TKZChatPaneGuard(owner);
    g->m_Edit = edit;
    g->m_Send = std::move(send);
    if (edit)
        edit->installEventFilter(g);
    if (pane) {
        pane->installEventFilter(g);
        // A scroll area gets its mouse events through the viewport and its keys on itself, so the
        // filter has to sit on both.
        pane->viewport()->installEventFilter(g);
    }
}

bool TKZChatPaneGuard::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_Edit) {
        // a line that may not chat sends nothing
        if (e->type() == QEvent::MouseButtonDblClick && m_Send && m_Edit->isEnabled())
            m_Send();
        // The event is passed on, so the line edit still handles the double click itself.
        return QObject::eventFilter(o, e);
    }
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_F5)
            return true;
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(e)->button() == Qt::RightButton)
            return true;
        break;
    default: break;
    }
    return QObject::eventFilter(o, e);
}
