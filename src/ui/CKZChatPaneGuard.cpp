#include "CKZChatPaneGuard.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

void TKZChatPaneGuard::install(QLineEdit *edit, std::function<void()> send, QAbstractScrollArea *pane)
{
    auto *g = new TKZChatPaneGuard(pane);
    g->m_Edit = edit;
    g->m_Send = std::move(send);
    if (edit)
        edit->installEventFilter(g);
    pane->installEventFilter(g);
    pane->viewport()->installEventFilter(g);
}

bool TKZChatPaneGuard::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_Edit) {
        if (e->type() == QEvent::MouseButtonDblClick && m_Send)
            m_Send();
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
