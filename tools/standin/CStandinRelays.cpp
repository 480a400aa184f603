// The user lists every account keeps on the server: friends and blocked users, kept in the
// parameters "friends.<id>" and "blocked.<id>" that the next login's initial data reads. Additions
// answer with the added user's record, removals with the user id.
// Invitations, short messages, counts and logout are relayed by the hall, room and login families.
#include "CStandinServer.h"

namespace standinrelays_detail {
enum TList { LIST_Friends, LIST_Blocked };

QString list_Key(TList l, const QString &uid)
{
    return (l == LIST_Friends ? QStringLiteral("friends.") : QStringLiteral("blocked.")) + uid;
}

QStringList list_Of(TStandinReq &q, TList l)
{
    return q.srv.cfg.params.value(list_Key(l, q.conn.uid)).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void set_List(TStandinReq &q, TList l, const QStringList &v)
{
    q.srv.cfg.params.insert(list_Key(l, q.conn.uid), v.join(QLatin1Char(',')));
}

const char *list_Name(TList l)
{
    return l == LIST_Friends ? "friends" : "blocked users";
}

// S user id -> one user record. Unknown users and oneself are not added; nothing comes back.
template <TList L, int Answer> void list_Add(TStandinReq &q)
{
    const QString usid = q.msg.get_Bd().to_Str();
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return;
    if (usid == q.conn.uid || !q.srv.cfg.find_ById(usid)) {
        q.srv.note(QStringLiteral("game: %1 cannot add %2 to the %3").arg(q.conn.uid, usid, list_Name(L)));
        return;
    }
    QStringList l = list_Of(q, L);
    if (!l.contains(usid))
        set_List(q, L, l << usid);
    q.srv.note(QStringLiteral("game: %1 adds %2 to the %3").arg(q.conn.uid, usid, list_Name(L)));
    q.srv.send(q.conn, 1, Answer, q.srv.rec_User(usid));
}

// S user id -> S user id, when it was in the list.
template <TList L, int Answer> void list_Delete(TStandinReq &q)
{
    const QString usid = q.msg.get_Bd().to_Str();
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return;
    QStringList l = list_Of(q, L);
    if (!l.removeAll(usid))
        return;
    set_List(q, L, l);
    q.srv.note(QStringLiteral("game: %1 removes %2 from the %3").arg(q.conn.uid, usid, list_Name(L)));
    q.srv.send(q.conn, 1, Answer, ser_Str(usid));
}
} // namespace standinrelays_detail

void reg_StandinRelays(TStandinTable &t)
{
    using namespace standinrelays_detail;
    t.add(TStandinRole::Game, 0, 140, &list_Add<LIST_Friends, 141>);
    t.add(TStandinRole::Game, 0, 142, &list_Delete<LIST_Friends, 143>);
    t.add(TStandinRole::Game, 0, 146, &list_Add<LIST_Blocked, 147>);
    t.add(TStandinRole::Game, 0, 148, &list_Delete<LIST_Blocked, 149>);
}
