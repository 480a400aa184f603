// The launcher's hall server: login by number or nickname, the session key, game keys, logout,
// registration and the profile of a new user.
#include "CStandinServer.h"

#include <QTcpSocket>

namespace {
// Refusals of the hall login: the launcher names the account in use (3001) and offers to find the
// password for the others.
constexpr int HALL_AlreadyOnline = 3001;
constexpr int HALL_WrongPassword = 3002;
constexpr int HALL_UnknownUser = 3003;
// A session request that does not match a session.
constexpr int HALL_NoSession = 3002;
// A login of a user whose profile is still to be filled.
constexpr int HALL_NeedProfile = 3012;
// Registration refusals: the e-mail address, the nickname or both are taken.
constexpr int RGS_MailTaken = 1, RGS_NickTaken = 2, RGS_BothTaken = 3;
// Profile refusals: the nickname is taken; the link speaks for nobody (log in again).
constexpr int UPIF_NickTaken = 3008, UPIF_NoUser = 3009;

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
    if (auto np = q.srv.hall_NoProfile.constFind(a->id); np != q.srv.hall_NoProfile.cend()) {
        // The link now speaks for the user, whose profile comes next.
        q.conn.uid = a->id;
        q.srv.note(QStringLiteral("hall: %1 must fill the profile").arg(a->id));
        q.srv.send(q.conn, 1, 81, loginReply(HALL_NeedProfile, a->id, a->nick));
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
// A nickname is taken when an account has it (case-insensitively, as the platform compares).
bool nick_Taken(const TStandinServer &srv, const QString &nick, const QString &except = {})
{
    for (const TStandinAccount &a : srv.cfg.accounts)
        if (a.id != except && a.nick.compare(nick, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString new_UserId(const TStandinServer &srv)
{
    qlonglong top = 10000;
    for (const TStandinAccount &a : srv.cfg.accounts)
        top = std::max(top, a.id.toLongLong());
    return QString::number(top + 1);
}

// 0/301 [e-mail address, nickname, password] -> 1/302 [code]; code 0 logs the link in as the
// new user, whose profile comes next.
void hall_Register(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString mail = bd.get_Str(0).trimmed().toLower(), nick = bd.get_Str(1).trimmed(), pwd = bd.get_Str(2);
    if (mail.isEmpty() || nick.isEmpty() || pwd.isEmpty()) {
        q.srv.send(q.conn, 1, 302, ser_Int(-1));
        return;
    }
    const bool mailTaken = q.srv.hall_Mails.contains(mail), nickTaken = nick_Taken(q.srv, nick);
    if (mailTaken) {
        const int code = nickTaken ? RGS_BothTaken : RGS_MailTaken;
        q.srv.note(QStringLiteral("hall: registration of %1 \"%2\" refused with %3").arg(mail, nick).arg(code));
        q.srv.send(q.conn, 1, 302, ser_Int(code));
        return;
    }
    // A taken nickname alone still makes the account: the profile then names another.
    TStandinAccount a;
    a.id = new_UserId(q.srv);
    a.nick = nickTaken ? QString() : nick;
    a.pwd = pwd;
    q.srv.cfg.accounts << a;
    q.srv.hall_Mails.insert(mail, a.id);
    q.srv.hall_NoProfile.insert(a.id, nick);
    q.conn.uid = a.id;
    q.srv.note(QStringLiteral("hall: %1 registered as %2 \"%3\"").arg(mail, a.id, a.nick));
    q.srv.send(q.conn, 1, 302, ser_Int(nickTaken ? RGS_NickTaken : 0));
}

// 0/51 [nickname or "", sex, face, area, five levels, true, ""] -> 1/52 [code]
void hall_Profile(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString uid = q.conn.uid;
    TStandinAccount *a = nullptr;
    for (TStandinAccount &x : q.srv.cfg.accounts)
        if (x.id == uid)
            a = &x;
    if (uid.isEmpty() || !a) {
        q.srv.send(q.conn, 1, 52, ser_Int(UPIF_NoUser));
        return;
    }
    const QString nick = bd.get_Str(0).trimmed(), face = bd.get_Str(2);
    if ((!nick.isEmpty() && nick_Taken(q.srv, nick, uid)) || (nick.isEmpty() && a->nick.isEmpty())) {
        q.srv.note(QStringLiteral("hall: profile of %1: nickname \"%2\" taken").arg(uid, nick));
        q.srv.send(q.conn, 1, 52, ser_Int(UPIF_NickTaken));
        return;
    }
    if (!nick.isEmpty())
        a->nick = nick;
    if (!face.isEmpty())
        a->face = face;
    a->level = bd.get_Int(4);
    q.srv.hall_NoProfile.remove(uid);
    q.srv.note(QStringLiteral("hall: %1 \"%2\" filled the profile (face %3, area %4)")
                   .arg(uid, a->nick, a->face)
                   .arg(bd.get_Int(3)));
    q.srv.send(q.conn, 1, 52, ser_Int(0));
}
} // namespace

void reg_StandinHall(TStandinTable &t)
{
    t.add(TStandinRole::Hall, 0, 80, &hall_Login);
    t.add(TStandinRole::Hall, 0, 82, &hall_SessKey);
    t.add(TStandinRole::Hall, 0, 84, &hall_GameKey);
    t.add(TStandinRole::Hall, 0, 86, &hall_LogOut);
    t.add(TStandinRole::Hall, 0, 301, &hall_Register);
    t.add(TStandinRole::Hall, 0, 51, &hall_Profile);
}
