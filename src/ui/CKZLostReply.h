#pragma once

#include <QObject>
#include <QTimer>
#include <utility>

// A request whose answer never comes gives the controls that wait for it back after this.
inline constexpr int kTenroLostReplyMs = 30000;

// A single-shot timer of that wait, owned by owner: started with the request, stopped by its
// answer; when it runs out, giveBack runs.
template <class F> QTimer *tenro_LostReplyTimer(QObject *owner, F &&giveBack)
{
    auto *t = new QTimer(owner);
    t->setSingleShot(true);
    t->setInterval(kTenroLostReplyMs);
    QObject::connect(t, &QTimer::timeout, owner, std::forward<F>(giveBack));
    return t;
}
