// User, room and count records in the layouts the clients' record readers expect.
#include "CStandinServer.h"

std::unique_ptr<TTENRONETSERObject> TStandinServer::rec_User(const QString &uid, int srvIdx)
{
    const TStandinAccount *a = cfg.find_ById(uid);
    int act = 1;
    if (srvIdx >= 0 && size_t(srvIdx) < srv_States.size())
        act = srv_States[size_t(srvIdx)]->users.value(uid).act;
    const QString nick = a ? a->nick : uid;
    const int lv = a ? a->level : 0;
    auto s = ser_Seq(ser_Str(uid), ser_Str(nick));
    // Level, wins, fails and the invitation switch of each of the five games.
    const TGameCounts counts = game_Counts.value(uid);
    for (int g = 0; g < 5; ++g) {
        s->add(ser_Int(lv));
        s->add(ser_Int(counts.wins[g]));
        s->add(ser_Int(counts.fails[g]));
        s->add(ser_Bool(true));
    }
    // The club and the role in it as the clubs stand: every record of a member carries them.
    int club = 0, clubRole = 0;
    standin_ClubRole(*this, uid, club, clubRole);
    s->add(ser_Int(act));             // activity: waiting or playing
    s->add(ser_Int(a ? a->role : 0)); // platform role
    s->add(ser_Int(clubRole));
    s->add(ser_Int(100)); // country: the first of the flag pictures
    s->add(ser_Int(club));
    s->add(ser_Str(a ? a->face : QStringLiteral("U10001")));
    // Contest scores: "cntscore.<uid>" gives one score for every game kind.
    const int cntscore = cfg.params.value(QStringLiteral("cntscore.") + uid).toInt();
    for (int g = 0; g < 5; ++g)
        s->add(ser_Int(cntscore));
    return s;
}

QString TStandinServer::player_Nick(const QString &uid) const
{
    const TStandinAccount *a = cfg.find_ById(uid);
    return a ? a->nick : uid;
}

QString TStandinServer::player_Level(const QString &uid) const
{
    const TStandinAccount *a = cfg.find_ById(uid);
    return uid.isEmpty() ? QString() : QString::number(a ? a->level : 0);
}

std::unique_ptr<TTENRONETSERObject> TStandinServer::rec_Room(const TRoomState &r) const
{
    const auto nick = [&](const QString &uid) { return uid.isEmpty() ? QString() : player_Nick(uid); };
    return ser_Seq(ser_Int(r.cfg.num), ser_Int(r.cfg.type), ser_Int(int(r.users.size())), ser_Int(r.cfg.kind),
                   ser_Str(nick(r.first)), ser_Str(r.firstLv.isEmpty() ? player_Level(r.first) : r.firstLv), ser_Int(0),
                   ser_Str(nick(r.second)), ser_Str(r.secondLv.isEmpty() ? player_Level(r.second) : r.secondLv),
                   ser_Int(0), ser_Int(r.status), ser_Str(r.cfg.desc), ser_Bool(false), ser_Int(0), ser_Str(r.cfg.gmid),
                   ser_Bool(r.cfg.delpreang), ser_Bool(!r.cfg.pwd.isEmpty()),
                   ser_Bool(r.cfg.feeAmount > 0 || cfg.params.contains(QStringLiteral("fee.%1").arg(r.cfg.num))),
                   ser_Int(0));
}

std::unique_ptr<TTENRONETSERObject> TStandinServer::rec_RoomUsers(int room, int users) const
{
    // Room property 1 is the number of users in it.
    return ser_Seq(ser_Int(room), ser_Seq(ser_Seq(ser_Int(1), ser_Str(QString::number(users)))));
}

void TStandinServer::tell_SrvCounts(int kind, const QString &except)
{
    const auto counts = rec_SrvCounts(kind);
    for (size_t i = 0; i < srv_States.size(); ++i)
        if (srv_States[i]->info.kind == kind)
            send_ToSrv(int(i), 1, 71, *counts, except);
}

std::unique_ptr<TTENRONETSERObject> TStandinServer::rec_SrvCounts(int kind) const
{
    auto s = ser_Seq();
    for (const auto &st : srv_States) {
        if (kind >= 0 && st->info.kind != kind)
            continue;
        bool ok = false;
        const int id = st->info.id.toInt(&ok);
        if (ok)
            s->add(ser_Seq(ser_Int(id), ser_Int(int(st->users.size()))));
    }
    return s;
}
