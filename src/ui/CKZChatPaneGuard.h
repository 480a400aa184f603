#pragma once

#include <QObject>
#include <functional>

class QAbstractScrollArea;
class QLineEdit;

// What every room's chat does around the pane: a double click on the chat line sends it as
// Enter does, and the pane is no browser, so F5 does not reload it and a right double click
// does nothing.
class TKZChatPaneGuard : public QObject
{
public:
    // Either may be null: a chat line without a pane of its own, a pane without a line. The
    // filters live as long as the pane (the line without one).
    static void install(QLineEdit *edit, std::function<void()> send, QAbstractScrollArea *pane);

    bool eventFilter(QObject *o, QEvent *e) override;

private:
    explicit TKZChatPaneGuard(QObject *parent) : QObject(parent) { }
    QLineEdit *m_Edit = nullptr;
    std::function<void()> m_Send;
};
