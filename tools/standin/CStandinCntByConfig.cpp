/*
 * Opens the contest games listed in the configuration and settles who moves first. A login leads
 * to standin_ContestsAtLogin, which opens each line of that server's kind not yet opened once its
 * players and watchers are connected there. Kinds 0 and 3 are handed over complete, while kinds 1
 * and 2 leave a guess entry that standin_ContestGuess fills from the two players' answers and
 * removes when it starts the game. Both steps share one record per server object, kept until that
 * object is destroyed.
 */
#include "CStandinCntByConfig.h"
#include "CStandinCChs.h"
#include "CStandinGoCntGame.h"
#include "CStandinIChsCntGame.h"
#include "CStandinPDCntGame.h"
#include "CStandinServer.h"

#include <QPointer>
#include <QTimer>
#include <map>
#include <set>

namespace standincntbycfg_detail {

// The count-down before the guess; the seconds added per move (draughts: fewer).
constexpr int kReadySecs = 3, kStepSecs = 10, kPDStepSecs = 3;

// The configured games opened on a server object, and of the Chinese-chess and chess ones the
// players' guesses, by (server index, room).
struct TOpened
{
    std::set<std::pair<int, int>> lines; // (kind, room)
    struct TGuess
    {
        TStandinContest line;
        QStringList answered;
        QString first; // the first who guessed "first"
    };
    std::map<std::pair<int, int>, TGuess> guesses;
};

std::map<const TStandinServer *, TOpened> &opened()
{
    static std::map<const TStandinServer *, TOpened> o;
    return o;
}

// The record is created on first use, and the destroyed hook is connected only then, so a server
// gets one hook per record. The lambda uses the address purely as a map key, since the object is
// already being torn down when the signal arrives.
TOpened &opened_Of(TStandinServer &srv)
{
    auto &o = opened();
    if (o.find(&srv) == o.end())
        // A later server at the same address starts afresh.
        QObject::connect(&srv, &QObject::destroyed, [p = &srv] { opened().erase(p); });
    return o[&srv];
}

// srvIdx indexes srv_States directly, so the caller must have checked its range. A user entry
// alone is not enough; it must also hold a connection.
bool logged_In(const TStandinServer &srv, int srvIdx, const QString &uid)
{
    const auto &users = srv.srv_States[size_t(srvIdx)]->users;
    const auto u = users.constFind(uid);
    return u != users.cend() && u->conn;
}

void open(TStandinServer &srv, int srvIdx, const TStandinContest &c)
{
    switch (c.kind) {
    case 0: {
        TStandinGoCntSetup set;
        set.room = c.room;
        set.us1 = c.us1;
        set.us2 = c.us2;
        set.mainSecs = c.secs;
        set.readySecs = kReadySecs;
        if (!standin_GoCntOpen(srv, set))
            return;
        for (const QString &w : c.watchers)
            standin_GoCntEnter(srv, c.room, w);
        break;
    }
    case 1:
        if (!standin_CChsCntAnnounce(srv, srvIdx, c.room, c.us1, c.us2, c.watchers, kReadySecs))
            return;
        opened_Of(srv).guesses[{srvIdx, c.room}] = {c, {}, {}};
        break;
    case 2: {
        if (!standin_IChsCntPair(srv, srvIdx, c.room, c.us1, c.us2, kReadySecs))
            return;
        opened_Of(srv).guesses[{srvIdx, c.room}] = {c, {}, {}};
        // The players are asked 3 * 1000 ms after the pairing. With the server as context object
        // the timer dies with it, and room is copied because the lambda outlives this call.
        QTimer::singleShot(kReadySecs * 1000, &srv, [s = QPointer<TStandinServer>(&srv), srvIdx, room = c.room] {
            if (s)
                standin_IChsCntGuess(*s, srvIdx, room);
        });
        break;
    }
    case 3:
        if (!standin_PDCntGameStart(srv, c.room, c.us1, c.us2, c.watchers, kReadySecs, c.secs, kPDStepSecs))
            return;
        break;
    default: return;
    }
    srv.note(
        QStringLiteral("contest: the configured game of room %1 opened for %2 and %3").arg(c.room).arg(c.us1, c.us2));
}

} // namespace standincntbycfg_detail

void standin_ContestsAtLogin(TStandinServer &srv, int srvIdx)
{
    using namespace standincntbycfg_detail;
    if (srvIdx < 0 || size_t(srvIdx) >= srv.srv_States.size())
        return;
    const int kind = srv.srv_States[size_t(srvIdx)]->info.kind;
    for (const TStandinContest &c : srv.cfg.contests) {
        if (c.kind != kind || opened_Of(srv).lines.count({c.kind, c.room}))
            continue;
        bool all = logged_In(srv, srvIdx, c.us1) && logged_In(srv, srvIdx, c.us2);
        for (const QString &w : c.watchers)
            all = all && logged_In(srv, srvIdx, w);
        if (!all)
            continue;
        // Marked before open runs, so a line whose opening is refused is not tried again at the
        // next login.
        opened_Of(srv).lines.insert({c.kind, c.room});
        open(srv, srvIdx, c);
    }
}

bool standin_ContestGuess(TStandinReq &q)
{
    using namespace standincntbycfg_detail;
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    auto &gs = opened_Of(q.srv).guesses;
    const auto it = gs.find({q.conn.srvIdx, room});
    if (it == gs.end())
        return false;
    TOpened::TGuess &g = it->second;
    // A copy, because gs.erase below destroys the entry while its players, watchers and times are
    // still needed.
    const TStandinContest c = g.line;
    const QString uid = q.conn.uid;
    // Answers from others and repeated answers change nothing, but true still tells the caller
    // that the room holds a configured game.
    if ((uid != c.us1 && uid != c.us2) || g.answered.contains(uid))
        return true;
    g.answered << uid;
    if (bd.get_Bool(1) && g.first.isEmpty())
        g.first = uid;
    if (g.answered.size() < 2)
        return true;
    const QString first = g.first.isEmpty() ? c.us1 : g.first;
    const int srvIdx = q.conn.srvIdx;
    gs.erase(it);
    if (c.kind == 1) {
        standin_CChsCntBegin(q.srv, srvIdx, room, first, c.secs, kStepSecs);
    } else {
        standin_IChsCntStart(q.srv, srvIdx, room, first == c.us1, c.secs, kStepSecs);
        for (const QString &w : c.watchers)
            standin_IChsCntWatch(q.srv, srvIdx, room, w);
    }
    q.srv.note(QStringLiteral("contest: the configured game of room %1 starts, %2 first").arg(room).arg(first));
    return true;
}
