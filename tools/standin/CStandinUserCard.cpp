// The user card: the user-information request of the game client answered from the accounts.
#include "CStandinServer.h"
#include "CStandinTable.h"
#include "CStandinTrade.h"

namespace standin_usercard {
// The server's "no such user".
constexpr int UC_NoSuchUser = 2001;

// The rooms the user is in on the asker's server, in room order: [room, game kind, room type,
// action] with the action 3 playing there, 1 waiting (a player between games, or the one who
// made the room) and 2 looking on.
std::unique_ptr<TTENRONETSERSequenceObject> user_Rooms(const TStandinReq &q, const QString &uid)
{
    auto list = ser_Seq();
    const int srvIdx = q.conn.srvIdx;
    if (srvIdx < 0 || size_t(srvIdx) >= q.srv.srv_States.size())
        return list;
    for (const TStandinServer::TRoomState &r : std::as_const(q.srv.srv_States[size_t(srvIdx)]->rooms)) {
        if (!r.users.contains(uid))
            continue;
        const bool player = r.first == uid || r.second == uid;
        const int act = player && r.status == 3 ? 3 : player || (r.cfg.transient && r.users.first() == uid) ? 1 : 2;
        list->add(ser_Seq(ser_Int(r.cfg.num), ser_Int(r.cfg.kind), ser_Int(r.cfg.type), ser_Int(act)));
    }
    return list;
}

// 0/120 [I 1001 by id or 1004 by nickname, S user, I purpose] -> 1/121 the 87-item card.
void user_Card(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int by = bd.get_Int(0);
    const QString who = bd.get_Str(1);
    const int purpose = bd.count() > 2 ? bd.get_Int(2) : 1;
    const TStandinAccount *a = by == 1004 ? q.srv.cfg.find_ByNick(who) : q.srv.cfg.find_ById(who);
    if (!a) {
        q.srv.note(QStringLiteral("game: user card of \"%1\": no such user").arg(who));
        q.srv.send_Error(q.conn, UC_NoSuchUser);
        return;
    }
    auto c = std::make_unique<TTENRONETSERSequenceObject>();
    c->add(ser_Str(a->id));
    c->add(ser_Str(a->nick));
    c->add(ser_Int(120)); // country
    int club = 0, clubRole = 0;
    standin_ClubRole(q.srv, a->id, club, clubRole);
    c->add(ser_Int(club)); // his club as the clubs stand, 0 for none
    c->add(ser_Bool(true));
    for (int k = 0; k < 5; ++k)
        c->add(ser_Int(1500 + 10 * k));
    c->add(ser_Str(a->face));
    const uint seed = qHash(a->id);
    // his last login, a day early this month
    c->add(ser_Str(QStringLiteral("2026-12-%1 20:%2")
                       .arg(1 + int(seed % 13), 2, 10, QLatin1Char('0'))
                       .arg(int((seed >> 5) % 60), 2, 10, QLatin1Char('0'))));
    // The user's own money and level, and a record of his own (fixed per account), as the
    // server keeps them.
    const TStandinPurse &purse = standin_Purse(q.srv, a->id);
    c->add(ser_Str(QString::number(purse.copper)));
    // The games played here since the stand-in started are friendly ones: they are the friendly
    // row and the strip of last results (the card's total is the sum of its rows).
    const TStandinServer::TGameCounts played = q.srv.game_Counts.value(a->id);
    for (int k = 0; k < 5; ++k) {
        const uint s = seed >> (3 * k);
        const int pw = played.wins[k], pl = played.fails[k], pd = played.draws[k];
        const int wins = int(s % 40), losses = int((s >> 6) % 30), draws = int((s >> 11) % 5);
        c->add(ser_Int(a->level)); // level
        c->add(ser_Int(10));
        c->add(ser_Str(played.last[k]));
        c->add(ser_Str(QString()));
        c->add(ser_Str(QStringLiteral("%1-%2-%3-%4").arg(wins + losses + draws).arg(wins).arg(losses).arg(draws)));
        // friendly games of this session; score-contest, knockout and other contest games his own
        const auto counts = [](int w, int l, int d) {
            return ser_Str(QStringLiteral("%1-%2-%3-%4").arg(w + l + d).arg(w).arg(l).arg(d));
        };
        const auto row = [&](uint r) { return counts(int(r % 7), int((r >> 3) % 6), int((r >> 6) % 3)); };
        c->add(counts(pw, pl, pd));
        c->add(row(s >> 4));
        c->add(row(s >> 7));
        c->add(ser_Str(QStringLiteral("0-0-0-0")));
        for (int n = 0; n < 5; ++n)
            c->add(ser_Int(n == 0 ? int((s >> 9) % 3) : 0));
    }
    c->add(ser_Int(int(purse.dmd)));
    // Where he is: the server of the asker's game kind he is logged in on (none: not online).
    const int at = q.conn.srvIdx < 0 ? -1 : q.srv.game_SrvOf(a->id, q.srv.srv_States[size_t(q.conn.srvIdx)]->info.kind);
    c->add(ser_Str(at < 0 ? QString() : q.srv.srv_States[size_t(at)]->info.id));
    c->add(user_Rooms(q, a->id));
    c->add(ser_Int(purpose));
    q.srv.note(QStringLiteral("game: user card of %1 sent").arg(a->id));
    q.srv.send(q.conn, 1, 121, std::move(c));
}
} // namespace standin_usercard

void reg_StandinUserCard(TStandinTable &t)
{
    t.add(TStandinRole::Game, 0, 120, &standin_usercard::user_Card);
}
