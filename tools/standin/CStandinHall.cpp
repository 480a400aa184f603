// The launcher's hall server: login by number or nickname, the session key, game keys, logout.
#include "CStandinServer.h"

#include <QTcpSocket>

namespace {
// Refusals of the hall login; the launcher treats every one alike.
constexpr int HALL_AlreadyOnline = 3001;
constexpr int HALL_WrongPassword = 3002;
constexpr int HALL_UnknownUser = 3003;
// A session request that does not match a session.
constexpr int HALL_NoSession = 3002;

std::unique_ptr<TTENRONETSERObject> loginReply(int code, const QString &uid = {}, const QString &nick = {},
                                               const QString &key = {}, const QString &face = {},
                                               std::unique_ptr<TTENRONETSERObject> counts = nullptr)
{
    return ser_Seq(ser_Int(code), ser_Str(uid), ser_Str(nick), ser_Str(key), ser_Str(face),
                   counts ? std::move(counts) : ser_Seq());
}

// The session named by a request: it must exist with this key, and a connection that is logged
// in may only speak for its own user.
TStandinServer::THallSession *session_Of(TStandinReq &q, const QString &uid, const QString &key)
{
    if (!q.conn.uid.isEmpty() && q.conn.uid != uid)
        return nullptr;
    auto it = q.srv.hall_Sessions.find(uid);
    if (it == q.srv.hall_Sessions.end() || it->key != key)
        return nullptr;
    return &*it;
}

void bind(TStandinReq &q, TStandinServer::THallSession &s)
{
    // The launcher reconnects on demand: a request on a new connection takes the session along.
    s.conn = &q.conn;
    q.conn.uid = s.uid;
}

// 0/80 [mark, account, password] -> 1/81 [code, user id, nickname, session key, face, counts]
void hall_Login(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString mark = bd.get_Str(0), act = bd.get_Str(1), pwd = bd.get_Str(2);
    const TStandinAccount *a = mark == QLatin1String("alias")   ? q.srv.cfg.find_ByNick(act)
                               : mark == QLatin1String("brelk") ? q.srv.cfg.find_ById(act)
                                                                : nullptr;
    int code = 0;
    if (!a)
        code = HALL_UnknownUser;
    else if (a->pwd != pwd)
        code = HALL_WrongPassword;
    else if (!q.conn.uid.isEmpty() && q.conn.uid != a->id)
        code = HALL_AlreadyOnline; // this link already speaks for someone else
    else if (auto it = q.srv.hall_Sessions.constFind(a->id);
             it != q.srv.hall_Sessions.cend() && it->conn && it->conn != &q.conn)
        code = HALL_AlreadyOnline;
    if (code != 0) {
        q.srv.note(QStringLiteral("hall: login of %1 \"%2\" refused with %3").arg(mark, act).arg(code));
        q.srv.send(q.conn, 1, 81, loginReply(code));
        return;
    }
    TStandinServer::THallSession s;
    s.uid = a->id;
    s.key = q.srv.new_Key();
    q.srv.hall_Sessions.insert(a->id, s);
    bind(q, q.srv.hall_Sessions[a->id]);
    q.srv.note(QStringLiteral("hall: %1 logged in").arg(a->id));
    q.srv.send(q.conn, 1, 81, loginReply(0, a->id, a->nick, s.key, a->face, q.srv.rec_SrvCounts(-1)));
}

// 0/82 [user id, session key] -> 1/83 [code, new session key, counts]
void hall_SessKey(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    TStandinServer::THallSession *s = session_Of(q, bd.get_Str(0), bd.get_Str(1));
    if (!s) {
        q.srv.send(q.conn, 1, 83, ser_Seq(ser_Int(HALL_NoSession), ser_Str(QString()), ser_Seq()));
        return;
    }
    bind(q, *s);
    s->key = q.srv.new_Key();
    q.srv.send(q.conn, 1, 83, ser_Seq(ser_Int(0), ser_Str(s->key), q.srv.rec_SrvCounts(-1)));
}

// 0/84 [game index, user id, session key] -> 1/85 [code, game index, game key]
void hall_GameKey(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int gm = bd.get_Int(0);
    TStandinServer::THallSession *s = session_Of(q, bd.get_Str(1), bd.get_Str(2));
    bool served = false;
    for (const auto &st : q.srv.srv_States)
        served = served || st->info.kind == gm;
    if (!s || !served) {
        q.srv.note(QStringLiteral("hall: game key for game %1 refused").arg(gm));
        q.srv.send(q.conn, 1, 85, ser_Seq(ser_Int(HALL_NoSession), ser_Int(gm), ser_Str(QString())));
        return;
    }
    bind(q, *s);
    const QString key = q.srv.new_Key();
    q.srv.game_Keys.insert(key, TStandinServer::TGameKey{s->uid, gm, -1});
    q.srv.note(QStringLiteral("hall: %1 got a key for game %2").arg(s->uid).arg(gm));
    q.srv.send(q.conn, 1, 85, ser_Seq(ser_Int(0), ser_Int(gm), ser_Str(key)));
}

// 0/86 [user id, session key]: no answer; the launcher ends once it has written it.
void hall_LogOut(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString uid = bd.get_Str(0);
    if (!session_Of(q, uid, bd.get_Str(1))) {
        q.srv.note(QStringLiteral("hall: logout of %1 with a wrong key ignored").arg(uid));
        return;
    }
    q.srv.hall_Sessions.remove(uid);
    q.srv.note(QStringLiteral("hall: %1 logged out").arg(uid));
    q.conn.uid.clear();
    q.srv.close_Conn(q.conn, QStringLiteral("logged out"));
}
} // namespace

void reg_StandinHall(TStandinTable &t)
{
    t.add(TStandinRole::Hall, 0, 80, &hall_Login);
    t.add(TStandinRole::Hall, 0, 82, &hall_SessKey);
    t.add(TStandinRole::Hall, 0, 84, &hall_GameKey);
    t.add(TStandinRole::Hall, 0, 86, &hall_LogOut);
}
