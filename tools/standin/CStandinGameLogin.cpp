// The game server's connection: the port query, the login with the launcher's game key and the
// initial data, server transfer, heartbeats, user counts, own settings and logout.
#include "CStandinCChs.h"
#include "CStandinCntByConfig.h"
#include "CStandinCntOfcl.h"
#include "CStandinIChsSchool.h"
#include "CStandinCChsSchool.h"
#include "CStandinGoGame.h"
#include "CStandinIChsGame.h"
#include "CStandinLecture.h"
#include "CStandinPDGame.h"
#include "CStandinServer.h"
#include "CStandinTrade.h"

#include <QDateTime>

namespace {
// Login results.
constexpr int GM_AlreadyOnline = 3001;
constexpr int GM_KeyInvalid = 3013;
constexpr int GM_ChatBan = 3006;
constexpr int GM_ServerFull = 3011;
// Transfer to a server that is not there.
constexpr int GM_NoSuchServer = 3014;
// Logins that ask for the profile first (all of it, or all but the nickname), and the profile's
// refusal of a taken nickname.
constexpr int GM_NeedProfile = 3004, GM_NeedProfileNoNick = 3012, GM_NickTaken = 3008;

using TSrv = TStandinServer::TSrvState;

TSrv &srv_Of(TStandinReq &q)
{
    return *q.srv.srv_States[size_t(q.conn.srvIdx)];
}

// 0/41 -> 1/42 I normal port
void qry_Port(TStandinReq &q)
{
    q.srv.send(q.conn, 1, 42, ser_Int(srv_Of(q).info.normalPort));
}

// 0/43: the client has the port and closes the query link itself.
void qry_PortOk(TStandinReq &)
{
}

void send_InitialData(TStandinReq &q, TSrv &st, const QString &uid)
{
    // All users, the own user first: the client takes its own record from the first one.
    auto users = ser_Seq(q.srv.rec_User(uid));
    for (const QString &o : std::as_const(st.order))
        if (o != uid)
            users->add(q.srv.rec_User(o, q.conn.srvIdx));
    q.srv.send(q.conn, 2, 101, std::move(users));
    auto friends = ser_Seq();
    for (const QString &f :
         q.srv.cfg.params.value(QStringLiteral("friends.") + uid).split(QLatin1Char(','), Qt::SkipEmptyParts))
        friends->add(q.srv.rec_User(f));
    q.srv.send(q.conn, 2, 103, std::move(friends));
    auto blocked = ser_Seq();
    for (const QString &b : standin_Blocked(q.srv, uid))
        blocked->add(q.srv.rec_User(b));
    q.srv.send(q.conn, 2, 104, std::move(blocked));
    auto rooms = ser_Seq();
    for (const auto &r : std::as_const(st.rooms))
        rooms->add(q.srv.rec_Room(r));
    q.srv.send(q.conn, 2, 102, std::move(rooms));
    q.srv.send(q.conn, 1, 71, q.srv.rec_SrvCounts(st.info.kind));
    standin_ClubsAtLogin(q, uid);
    q.srv.send(q.conn, 1, 115, ser_Null());
    standin_CntOfclLoginSummary(q.srv, q.conn);
    standin_SysRewardAtLogin(q.srv, q.conn);
}

// Connections whose login waits for the profile, by connection id: the user id.
QHash<int, QString> &pending_Profile()
{
    static QHash<int, QString> p;
    return p;
}

// The login's success: the user joins the server and gets the initial data.
void login_Done(TStandinReq &q, TSrv &st, const QString &uid)
{
    q.conn.uid = uid;
    TStandinServer::TGameUser u;
    u.uid = uid;
    u.conn = &q.conn;
    st.users.insert(uid, u);
    st.order << uid;
    q.srv.note(QStringLiteral("game %1: %2 logged in").arg(st.info.id, uid));
    q.srv.send(q.conn, 1, 1, ser_Seq(ser_Int(0), ser_Int(0), ser_Int(st.info.extraPort), ser_Str(uid)));
    send_InitialData(q, st, uid);
    q.srv.send_ToSrv(q.conn.srvIdx, 2, 105, *q.srv.rec_User(uid), uid);
    // After the others heard of him: a contest room lists only the users its client knows.
    standin_ContestsAtLogin(q.srv, q.conn.srvIdx);
    q.srv.tell_SrvCounts(st.info.kind, uid);
    standin_IChsTeacherBack(q);
    standin_CChsTeacherBack(q);
    standin_GoPlayerBack(q);
    standin_CChsPlayerBack(q);
    standin_PDPlayerBack(q);
    standin_LecturerBack(q);
    q.srv.resume_Act(q.conn.srvIdx, uid);
}

// 0/1 [user id, key, launch flag] -> any/1 [result, value, extra port, user id], then the initial data.
void game_Login(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString uid = bd.get_Str(0), key = bd.get_Str(1);
    TSrv &st = srv_Of(q);
    auto reply = [&](int code, int value) {
        q.srv.send(q.conn, 1, 1,
                   ser_Seq(ser_Int(code), ser_Int(value),
                           ser_Int(code == 0 || code == GM_ChatBan ? st.info.extraPort : 0), ser_Str(uid)));
    };
    if (!q.conn.uid.isEmpty())
        return; // one login per connection
    const auto k = q.srv.game_Keys.constFind(key);
    const bool keyOk = k != q.srv.game_Keys.cend() && k->uid == uid && k->kind == st.info.kind
                       && (k->srvIdx < 0 || k->srvIdx == q.conn.srvIdx) && q.srv.cfg.find_ById(uid);
    if (!keyOk) {
        q.srv.note(QStringLiteral("game %1: login of %2 refused: key not valid").arg(st.info.id, uid));
        reply(GM_KeyInvalid, 0);
        return;
    }
    if (q.srv.game_SrvOf(uid, st.info.kind) >= 0) {
        q.srv.note(QStringLiteral("game %1: login of %2 refused: already online").arg(st.info.id, uid));
        reply(GM_AlreadyOnline, 0);
        return;
    }
    int code = 0, value = 0;
    if (auto o = q.srv.login_Override.constFind(uid); o != q.srv.login_Override.cend()) {
        code = o->first;
        value = o->second;
        // A kick's refusal tells the seconds left of it.
        if (const auto k = q.srv.kick_Ends.constFind(uid); k != q.srv.kick_Ends.cend() && !k->isForever())
            value = int(qMax<qint64>(1, k->remainingTime() / 1000));
    } else if (const TStandinAccount *a = q.srv.cfg.find_ById(uid)) {
        code = a->gmLoginCode;
        value = a->gmLoginValue;
    }
    if (code != 0 && code != GM_ChatBan) {
        // The key stays good for the registration or for the next server the client tries.
        q.srv.note(QStringLiteral("game %1: login of %2 answered with %3").arg(st.info.id, uid).arg(code));
        if (code == GM_ServerFull)
            q.srv.game_Keys[key].srvIdx = -1;
        if (code == GM_NeedProfile || code == GM_NeedProfileNoNick)
            pending_Profile().insert(q.conn.id, uid);
        reply(code, value);
        return;
    }
    q.srv.game_Keys.remove(key);
    q.conn.uid = uid;
    TStandinServer::TGameUser u;
    u.uid = uid;
    u.conn = &q.conn;
    u.key = key;
    if (code == GM_ChatBan)
        u.mutedUntil = QDateTime::currentMSecsSinceEpoch() + qint64(qMax(0, value)) * 1000;
    st.users.insert(uid, u);
    st.order << uid;
    q.srv.note(QStringLiteral("game %1: %2 logged in").arg(st.info.id, uid));
    reply(code, value);
    send_InitialData(q, st, uid);
    q.srv.send_ToSrv(q.conn.srvIdx, 2, 105, *q.srv.rec_User(uid), uid);
    // After the others heard of him: a contest room lists only the users its client knows.
    standin_ContestsAtLogin(q.srv, q.conn.srvIdx);
    q.srv.tell_SrvCounts(st.info.kind, uid);
    standin_IChsTeacherBack(q);
    standin_CChsTeacherBack(q);
    standin_GoPlayerBack(q);
    standin_CChsPlayerBack(q);
    standin_IChsPlayerBack(q);
    standin_PDPlayerBack(q);
    standin_LecturerBack(q);
    q.srv.resume_Act(q.conn.srvIdx, uid);
}

// 0/51 [nickname, sex, face, area, five levels, flag, text] -> 1/52 I code: the profile a login
// asked for. A nickname another account has is refused with 3008; otherwise the login goes on.
void game_Profile(TStandinReq &q)
{
    const QString uid = pending_Profile().value(q.conn.id);
    if (uid.isEmpty() || !q.conn.uid.isEmpty())
        return;
    const auto &bd = q.msg.get_BdSeq();
    const QString nick = bd.get_Str(0).trimmed();
    for (const TStandinAccount &a : q.srv.cfg.accounts)
        if (!nick.isEmpty() && a.id != uid && a.nick.compare(nick, Qt::CaseInsensitive) == 0) {
            q.srv.note(QStringLiteral("game: profile of %1: nickname \"%2\" taken").arg(uid, nick));
            q.srv.send(q.conn, 1, 52, ser_Int(GM_NickTaken));
            return;
        }
    for (TStandinAccount &a : q.srv.cfg.accounts)
        if (a.id == uid) {
            if (!nick.isEmpty())
                a.nick = nick;
            a.face = bd.get_Str(2);
            a.gmLoginCode = 0;
        }
    q.srv.login_Override.remove(uid);
    q.srv.kick_Ends.remove(uid);
    pending_Profile().remove(q.conn.id);
    q.srv.note(QStringLiteral("game: %1 \"%2\" filled the profile").arg(uid, nick));
    login_Done(q, srv_Of(q), uid);
}

// 0/2: the session ends; no answer.
void game_LogOut(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    const QString uid = q.conn.uid;
    q.srv.note(QStringLiteral("game %1: %2 logged out").arg(srv_Of(q).info.id, uid));
    // The client's key stands for the launcher's session: going back to the login, the user logs
    // in with it again.
    const TSrv &st = srv_Of(q);
    if (const auto u = st.users.constFind(uid); u != st.users.cend() && !u->key.isEmpty())
        q.srv.game_Keys.insert(u->key, TStandinServer::TGameKey{uid, st.info.kind, -1});
    q.srv.game_UserGone(q.conn.srvIdx, uid, QStringLiteral("logout"), true);
    q.conn.uid.clear();
    q.srv.close_Conn(q.conn, QStringLiteral("logged out"));
}

// 0/25 S server id -> 1/26 [result, server id, key for that server]
void game_TransKey(TStandinReq &q)
{
    const QString want = q.msg.get_Bd().to_Str();
    if (q.conn.uid.isEmpty())
        return;
    const TSrv &st = srv_Of(q);
    for (size_t i = 0; i < q.srv.srv_States.size(); ++i) {
        const TSrv &o = *q.srv.srv_States[i];
        if (o.info.id == want && o.info.kind == st.info.kind && int(i) != q.conn.srvIdx) {
            const QString key = q.srv.new_Key();
            q.srv.game_Keys.insert(key, TStandinServer::TGameKey{q.conn.uid, st.info.kind, int(i)});
            q.srv.note(QStringLiteral("game %1: %2 moves to %3").arg(st.info.id, q.conn.uid, want));
            q.srv.send(q.conn, 1, 26, ser_Seq(ser_Int(0), ser_Str(want), ser_Str(key)));
            return;
        }
    }
    q.srv.send(q.conn, 1, 26, ser_Seq(ser_Int(GM_NoSuchServer), ser_Str(want), ser_Str(QString())));
}

// 0/2102 -> 0/2103 I 1
void game_HeartBeat(TStandinReq &q)
{
    q.srv.send(q.conn, 0, 2103, ser_Int(1));
}

// 0/2104 S user id: the client gives the link up.
void game_HeartBeatLost(TStandinReq &q)
{
    q.srv.note(QStringLiteral("game %1: %2 gave the link up").arg(srv_Of(q).info.id, q.conn.uid));
}

// 0/2100: the heartbeat of a running game; there are no games yet.
void game_GameHeartBeat(TStandinReq &)
{
}

// 0/70 I server id -> 1/71 the counts of the servers of this game kind
void game_SrvCounts(TStandinReq &q)
{
    q.srv.send(q.conn, 1, 71, q.srv.rec_SrvCounts(srv_Of(q).info.kind));
}

// 0/202 S user id -> 1/203 the seven invitation switches, always of the logged-in user
void game_OwnSettings(TStandinReq &q)
{
    TSrv &st = srv_Of(q);
    const auto u = st.users.constFind(q.conn.uid);
    if (u == st.users.cend())
        return;
    auto s = ser_Seq();
    for (bool b : u->settings)
        s->add(ser_Bool(b));
    q.srv.send(q.conn, 1, 203, std::move(s));
}

// 0/201 seven Booleans: the user's switches; the others see the invitation ones change.
void game_UpdSettings(TStandinReq &q)
{
    TSrv &st = srv_Of(q);
    auto u = st.users.find(q.conn.uid);
    if (u == st.users.end())
        return;
    const auto &bd = q.msg.get_BdSeq();
    q.srv.note(QStringLiteral("settings 1811: %1 sent %2 items").arg(q.conn.uid).arg(bd.count()));
    bool v[7];
    for (int i = 0; i < 7; ++i)
        v[i] = bd.get_Bool(i);
    std::copy(v, v + 7, u->settings);
    // User properties 1, 2, 3, 20 and 21: invitations for the five games.
    const int props[5] = {1, 2, 3, 20, 21};
    auto pairs = ser_Seq();
    for (int i = 0; i < 5; ++i)
        pairs->add(ser_Seq(ser_Int(props[i]), ser_Str(v[i] ? QStringLiteral("1") : QStringLiteral("0"))));
    q.srv.send_ToSrv(q.conn.srvIdx, 1, 118, *ser_Seq(ser_Seq(ser_Str(q.conn.uid), std::move(pairs))));
}
} // namespace

void reg_StandinGameLogin(TStandinTable &t)
{
    t.add(TStandinRole::Query, 0, 41, &qry_Port);
    t.add(TStandinRole::Query, 0, 43, &qry_PortOk);
    t.add(TStandinRole::Game, 0, 1, &game_Login);
    t.add(TStandinRole::Game, 0, 2, &game_LogOut);
    t.add(TStandinRole::Game, 0, 51, &game_Profile);
    t.add(TStandinRole::Game, 0, 25, &game_TransKey);
    t.add(TStandinRole::Game, 0, 2102, &game_HeartBeat);
    t.add(TStandinRole::Game, 0, 2104, &game_HeartBeatLost);
    t.add(TStandinRole::Game, 0, 2100, &game_GameHeartBeat);
    t.add(TStandinRole::Game, 0, 70, &game_SrvCounts);
    t.add(TStandinRole::Game, 0, 202, &game_OwnSettings);
    t.add(TStandinRole::Game, 0, 201, &game_UpdSettings);
}
