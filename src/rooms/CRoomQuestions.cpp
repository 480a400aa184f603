#include "CRoomQuestions.h"
#include "IDialogHub.h"

#include <QList>
#include <QPointer>
#include <QVariant>

namespace {
const char *const kAsker = "asker";

QList<TRoomQuestions *> &allQuestions()
{
    static QList<TRoomQuestions *> l;
    return l;
}
} // namespace

TRoomQuestions::TRoomQuestions(QObject *room) : QObject(room)
{
    allQuestions().append(this);
}

TRoomQuestions::~TRoomQuestions()
{
    allQuestions().removeAll(this);
}

QObject *TRoomQuestions::open(TAsker asker)
{
    auto *q = new QObject(this);
    q->setProperty(kAsker, int(asker));
    return q;
}

TRoomQuestions::TAnswer TRoomQuestions::ask(TAsker asker, const std::function<bool()> &box)
{
    if (!may_Ask(asker))
        return kDropped;
    const QPointer<QObject> q = open(asker);
    // The box that shows it, whichever host asks it, closes when the question goes.
    tenro_ArmBoxCloser({q, true});
    const bool yes = box();
    tenro_TakeBoxCloser();
    if (!q)
        return kDropped;
    delete q.data();
    return yes ? kYes : kNo;
}

void TRoomQuestions::ask_Later(TAsker asker, const std::function<void(std::function<void(bool)>)> &box,
                               std::function<void(bool)> then)
{
    if (!may_Ask(asker))
        return;
    const QPointer<QObject> q = open(asker);
    tenro_ArmBoxCloser({q, true});
    box([q, then](bool yes) {
        // A question that went is answered by nobody: its late answer is dropped.
        if (!q)
            return;
        delete q.data();
        then(yes);
    });
    tenro_TakeBoxCloser();
}

void TRoomQuestions::drop(bool all)
{
    const QObjectList open = children();
    for (QObject *q : open)
        if (all || q->property(kAsker).toInt() == kOpponent)
            delete q;
}

void TRoomQuestions::player_Gone(const QString &usid)
{
    m_Away.insert(usid);
    drop(false);
}

void TRoomQuestions::player_Back(const QString &usid)
{
    if (m_Away.remove(usid))
        drop(false);
}

void TRoomQuestions::players_Back()
{
    // Rooms ask for this whenever they look at who is there: only a real return drops anything.
    if (m_Away.isEmpty())
        return;
    m_Away.clear();
    drop(false);
}

void TRoomQuestions::game_Ended()
{
    m_Away.clear();
    drop(true);
}

void TRoomQuestions::link_LostEverywhere()
{
    for (TRoomQuestions *r : allQuestions()) {
        r->m_LinkLost = true;
        r->drop(true);
    }
}

bool TRoomQuestions::is_Open() const
{
    return !children().isEmpty();
}
