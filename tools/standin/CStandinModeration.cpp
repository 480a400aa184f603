// The managers' powers over the platform: a chat ban and a kick off the platform for a period (and
// their lifting), system notices, a verdict on a room's game, a broadcast room's recommendation
// withdrawn, and the banned user's question
// whether his ban has ended. Only a platform or contest manager's request is served; the
// manager hears the result (1/2014), the user concerned hears what was done to him.
#include "CStandinCChs.h"
#include "CStandinGoGame.h"
#include "CStandinIChsGame.h"
#include "CStandinPDGame.h"
#include "CStandinServer.h"

#include <QDateTime>
#include <QTimer>
#include <limits>

namespace {
// Operation marks of the result: ban applied, ban lifted, kick applied, kick lifted.
constexpr int OP_Mute = 1, OP_Unmute = 2, OP_Kick = 3, OP_Unkick = 4;
constexpr int RST_Done = 0, RST_NoUser = 1;
constexpr int GM_Kicked = 3007;

bool is_Manager(TStandinReq &q)
{
    const TStandinAccount *a = q.srv.cfg.find_ById(q.conn.uid);
    return !q.conn.uid.isEmpty() && q.conn.srvIdx >= 0 && a && (a->role == 8 || a->role == 9);
}

// The user's logins on every game server.
QList<TStandinServer::TGameUser *> logins_Of(TStandinServer &srv, const QString &uid)
{
    QList<TStandinServer::TGameUser *> all;
    for (auto &st : srv.srv_States) {
        auto u = st->users.find(uid);
        if (u != st->users.end() && u->conn)
            all << &*u;
    }
    return all;
}

void tell_Manager(TStandinReq &q, int rst, int op, const QString &uid, int secs)
{
    const TStandinAccount *a = q.srv.cfg.find_ById(uid);
    q.srv.send(q.conn, 1, 2014,
               ser_Seq(ser_Int(rst), ser_Int(op), ser_Str(uid), ser_Str(a ? a->nick : QString()), ser_Int(secs)));
}

// 0/2004 [user, seconds, ban]: the user's lines reach nobody for that long (or again at once);
// each of his clients hears 1/2005 [user, seconds, ban, true].
void mng_Mute(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString uid = bd.get_Str(0).trimmed();
    const int secs = bd.get_Int(1);
    const bool ban = bd.get_Bool(2);
    if (!is_Manager(q))
        return;
    const int op = ban ? OP_Mute : OP_Unmute;
    if (!q.srv.cfg.find_ById(uid) || (ban && secs <= 0)) {
        tell_Manager(q, q.srv.cfg.find_ById(uid) ? 2 : RST_NoUser, op, uid, secs);
        return;
    }
    const qint64 until = ban ? QDateTime::currentMSecsSinceEpoch() + qint64(secs) * 1000 : 0;
    for (TStandinServer::TGameUser *u : logins_Of(q.srv, uid)) {
        u->mutedUntil = until;
        q.srv.send(*u->conn, 1, 2005, ser_Seq(ser_Str(uid), ser_Int(ban ? secs : 0), ser_Bool(ban), ser_Bool(true)));
    }
    q.srv.note(
        QStringLiteral("manager: %1 %2 %3 for %4 s")
            .arg(q.conn.uid, ban ? QStringLiteral("banned chat of") : QStringLiteral("lifted the chat ban of"), uid)
            .arg(ban ? secs : 0));
    tell_Manager(q, RST_Done, op, uid, ban ? secs : 0);
}

// 0/2002 [user, seconds, kick]: the user's clients hear 1/2003 [user, seconds, true] and are cut
// off; his logins are refused (3007 with the seconds) until the period ends or the kick is lifted.
void mng_Kick(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString uid = bd.get_Str(0).trimmed();
    const int secs = bd.get_Int(1);
    const bool kick = bd.get_Bool(2);
    if (!is_Manager(q))
        return;
    const int op = kick ? OP_Kick : OP_Unkick;
    if (!q.srv.cfg.find_ById(uid) || (kick && secs <= 0) || uid == q.conn.uid) {
        tell_Manager(q, q.srv.cfg.find_ById(uid) ? 2 : RST_NoUser, op, uid, secs);
        return;
    }
    TStandinServer &srv = q.srv;
    if (kick) {
        srv.login_Override.insert(uid, {GM_Kicked, secs});
        srv.kick_Ends.insert(uid, QDeadlineTimer(qint64(secs) * 1000));
        // The kick lapses by itself; a period beyond a timer's reach lasts as long as the stand-in.
        if (qint64(secs) * 1000 < std::numeric_limits<int>::max())
            QTimer::singleShot(secs * 1000, &srv, [&srv, uid] {
                if (srv.login_Override.value(uid).first == GM_Kicked) {
                    srv.login_Override.remove(uid);
                    srv.kick_Ends.remove(uid);
                }
            });
        for (TStandinServer::TGameUser *u : logins_Of(srv, uid))
            srv.send(*u->conn, 1, 2003, ser_Seq(ser_Str(uid), ser_Int(secs), ser_Bool(true)));
    } else if (srv.login_Override.value(uid).first == GM_Kicked) {
        srv.login_Override.remove(uid);
        srv.kick_Ends.remove(uid);
    }
    srv.note(QStringLiteral("manager: %1 %2 %3 for %4 s")
                 .arg(q.conn.uid, kick ? QStringLiteral("kicked") : QStringLiteral("lifted the kick of"), uid)
                 .arg(kick ? secs : 0));
    tell_Manager(q, RST_Done, op, uid, kick ? secs : 0);
}

// 0/2011 [hall only, to a room, room, text]: everyone logged in on the manager's game server
// hears 1/2012 with the same four items, the manager too. The notice and its room belong to that
// server's game: the other games' clients hear nothing of it.
void mng_Notice(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const bool hallOnly = bd.get_Bool(0), toRoom = bd.get_Bool(1);
    const int room = bd.get_Int(2);
    QString text = bd.get_Str(3);
    if (!is_Manager(q) || text.trimmed().isEmpty())
        return;
    text = text.left(q.srv.cfg.param_Int(QStringLiteral("chat_max"), 1000));
    const auto body = ser_Seq(ser_Bool(hallOnly), ser_Bool(toRoom), ser_Int(room), ser_Str(text));
    q.srv.send_ToSrv(q.conn.srvIdx, 1, 2012, *body);
    q.srv.note(QStringLiteral("manager: %1 sent a notice%2: %3")
                   .arg(q.conn.uid, toRoom ? QStringLiteral(" for room %1").arg(room) : QString(), text));
}

// 0/2006 [room, verdict]: the game of the manager's room ends by his verdict (1 the first player
// wins, 3 drawn, else the second player wins); everyone in the room hears 1/2007 [room, verdict].
void mng_Judge(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0), verdict = bd.get_Int(1);
    if (!is_Manager(q))
        return;
    TStandinServer::TSrvState &st = *q.srv.srv_States[size_t(q.conn.srvIdx)];
    const auto r = st.rooms.constFind(room);
    if (r == st.rooms.cend() || r->status != 3 || !r->users.contains(q.conn.uid))
        return;
    q.srv.send_ToRoom(q.conn.srvIdx, room, 1, 2007, *ser_Seq(ser_Int(room), ser_Int(verdict)));
    // The game is over for the room's game kind: one who enters afterwards watches it finished,
    // and, as after any other end, its owner may lead the review (after the verdict, which ends
    // the game on the clients).
    standin_GoJudged(q.srv, q.conn.srvIdx, room, verdict);
    standin_CChsJudged(q.srv, q.conn.srvIdx, room, verdict);
    standin_IChsJudged(q.srv, q.conn.srvIdx, room, verdict);
    standin_PDJudged(q.conn.srvIdx, room, verdict);
    q.srv.note(QStringLiteral("manager: %1 judged the game in room %2: %3").arg(q.conn.uid).arg(room).arg(verdict));
    q.srv.room_GameOver(q.conn.srvIdx, room, verdict == 1 ? 1 : verdict == 3 ? 0 : 2);
}

// 0/2010 [relayed game's room, broadcast room]: a manager withdraws a broadcast room's
// recommendation; the server answers nothing, the stand-in records it.
void mng_RevokeBoc(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int vroom = bd.get_Int(0), room = bd.get_Int(1);
    if (!is_Manager(q))
        return;
    q.srv.note(
        QStringLiteral("manager: %1 withdrew broadcast room %2 of room %3").arg(q.conn.uid).arg(room).arg(vroom));
}

// 0/2013 [own id]: a banned user's countdown ran out; 1/2005 tells whether the ban still holds.
void user_MuteOver(TStandinReq &q)
{
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return;
    auto &users = q.srv.srv_States[size_t(q.conn.srvIdx)]->users;
    const auto u = users.find(q.conn.uid);
    if (u == users.end())
        return;
    const qint64 left = u->mutedUntil - QDateTime::currentMSecsSinceEpoch();
    const int secs = left > 0 ? int((left + 999) / 1000) : 0;
    if (secs == 0)
        u->mutedUntil = 0;
    q.srv.send(q.conn, 1, 2005, ser_Seq(ser_Str(q.conn.uid), ser_Int(secs), ser_Bool(secs > 0), ser_Bool(false)));
}
} // namespace

void reg_StandinModeration(TStandinTable &t)
{
    t.add(TStandinRole::Game, 0, 2002, &mng_Kick);
    t.add(TStandinRole::Game, 0, 2004, &mng_Mute);
    t.add(TStandinRole::Game, 0, 2006, &mng_Judge);
    t.add(TStandinRole::Game, 0, 2010, &mng_RevokeBoc);
    t.add(TStandinRole::Game, 0, 2011, &mng_Notice);
    t.add(TStandinRole::Game, 0, 2013, &user_MuteOver);
}
