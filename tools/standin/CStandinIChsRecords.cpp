// The chess records of the stand-in, read from a seeded folder (param ichs_records=<folder>):
//   games/<id>.icf     platform game records: a user's list and the server record search
//   vrgm/<id>.icf      stored virtual-game records, with diagrams in vrgm/<id>.dgm
//   boc/<id>.icf       stored broadcast records, with diagrams in boc/<id>.dgm
//   video/<id>.igd     lesson recordings, locked by video/<id>.lock: "<password>" or
//                      "<password>|<money kind>:<price>" for a paid one
// A .dgm file holds one diagram a line: "<move index>|<id>|<marks>|<note>" with the record text
// of the diagram in <id>.icf beside it, else the record itself. Game lists come in pages of 28,
// the others page 0 only; a record that is not there is answered with an empty text. The
// Chinese-chess recordings come from the video/ folder of param cchs_records, the same way.
#include "CStandinIChsRecords.h"
#include "CStandinIChsSchool.h"
#include "CStandinServer.h"
#include "CStandinTable.h"
#include "CStandinTrade.h"

#include "CKZICQiPu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace standinichess_detail {
// The chess family's reading of a request (CStandinIChess.cpp): its layout checked, noted.
void ichs_Request(TStandinReq &q);
} // namespace standinichess_detail

namespace standin_ichsrecs {

QString folder(TStandinReq &q, const char *sub)
{
    const QString base = q.srv.cfg.params.value(QStringLiteral("ichs_records"));
    return base.isEmpty() ? QString() : QDir(base).filePath(QString::fromLatin1(sub));
}

QStringList ids(const QString &dir, const char *ext)
{
    QStringList out;
    if (dir.isEmpty())
        return out;
    for (const QFileInfo &f :
         QDir(dir).entryInfoList({QStringLiteral("*.") + QLatin1String(ext)}, QDir::Files, QDir::Name))
        out << f.completeBaseName();
    return out;
}

QByteArray read(const QString &path, qint64 max = 64 * 1024 * 1024)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > max)
        return {};
    return f.readAll();
}

QString text_Of(const QString &dir, const QString &id)
{
    // Ids come from the client: only plain names reach the folder.
    if (dir.isEmpty() || id.isEmpty() || id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\'))
        || id.startsWith(QLatin1Char('.')))
        return {};
    return QString::fromUtf8(read(QDir(dir).filePath(id + QStringLiteral(".icf"))));
}

bool matches(int key, const QString &text, const QStringList &hay)
{
    return key == 0 || hay.join(QLatin1Char('\n')).contains(text, Qt::CaseInsensitive);
}

// A user's or the server's game entry: id, date, white id and nick and level, black id, nick
// and level, game type, result.
std::unique_ptr<TTENRONETSERObject> game_Entry(const QString &id, const TKZICQiPu &r)
{
    return ser_Seq(ser_Str(id), ser_Str(r.game_datetime), ser_Str(r.game_white), ser_Str(r.game_white),
                   ser_Int(r.game_whitelevel.toInt()), ser_Str(r.game_black), ser_Str(r.game_black),
                   ser_Int(r.game_blacklevel.toInt()), ser_Int(2), ser_Str(r.game_result));
}

// Pages of 28 entries, as the server sends them.
constexpr int GAMES_PAGE = 28;

std::unique_ptr<TTENRONETSERObject> games_Of(TStandinReq &q, int key, const QString &text, const QString &user,
                                             int page = 0)
{
    const QString dir = folder(q, "games");
    auto list = ser_Seq();
    int n = 0;
    for (const QString &id : ids(dir, "icf")) {
        TKZICQiPu r;
        if (r.loadFromString(text_Of(dir, id)) < 0)
            continue;
        if (!user.isEmpty() && r.game_white != user && r.game_black != user)
            continue;
        if (!matches(key, text, {r.game_white, r.game_black, r.game_name}))
            continue;
        if (n++ / GAMES_PAGE != page)
            continue;
        list->add(game_Entry(id, r));
    }
    return list;
}

// 0/30280 [S user, I page] -> 1/30281 Q of game entries of that user (by name).
void us_List(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    q.srv.send(q.conn, 1, 30281, games_Of(q, 0, {}, bd.get_Str(0), bd.get_Int(1)));
}

// 0/30282 S id -> 1/30283 S record text.
void us_Info(TStandinReq &q)
{
    q.srv.send(q.conn, 1, 30283, ser_Str(text_Of(folder(q, "games"), q.msg.get_Bd().to_Str())));
}

// 0/30336 [I key, S text, I room, I page] -> 1/30337 [S user, I room, Q of game entries].
void scl_List(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(2);
    q.srv.send(
        q.conn, 1, 30337,
        ser_Seq(ser_Str(q.conn.uid), ser_Int(room), games_Of(q, bd.get_Int(0), bd.get_Str(1), {}, bd.get_Int(3))));
}

// [I room, S id] -> [I room, S text] (reply 30339 for a school room, 31407 for the viewer).
template <int Reply> void game_Info(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString text = text_Of(folder(q, "games"), bd.get_Str(1));
    q.srv.send(q.conn, 1, Reply, ser_Seq(ser_Int(bd.get_Int(0)), ser_Str(text)));
    if (Reply == 30339)
        standin_IChsSclRecord(q, bd.get_Int(0), text);
}

// 0/31400 and 0/31402 [I key, S text, I room, I page] -> [I room, Q of entries]: id, date, game,
// black and level, white and level, result.
template <int Kind, int Reply> void ev_List(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString dir = folder(q, Kind == 0 ? "vrgm" : "boc");
    auto list = ser_Seq();
    for (const QString &id : ids(dir, "icf")) {
        TKZICQiPu r;
        if (bd.get_Int(3) != 0 || r.loadFromString(text_Of(dir, id)) < 0)
            continue;
        if (!matches(bd.get_Int(0), bd.get_Str(1), {r.game_white, r.game_black, r.game_name}))
            continue;
        list->add(ser_Seq(ser_Str(id), ser_Str(r.game_datetime), ser_Str(r.game_name), ser_Str(r.game_black),
                          ser_Str(r.game_blacklevel), ser_Str(r.game_white), ser_Str(r.game_whitelevel),
                          ser_Str(r.game_result)));
    }
    q.srv.send(q.conn, 1, Reply, ser_Seq(ser_Int(bd.get_Int(2)), std::move(list)));
}

// [I room, S id] -> [I room, S text] and, for the viewer, the diagrams [I index, S id, S record,
// S marks, S note]; the school room's answer (31031) carries none.
template <int Kind, int Reply, bool Dgms> void ev_Info(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString dir = folder(q, Kind == 0 ? "vrgm" : "boc"), id = bd.get_Str(1);
    const QString text = text_Of(dir, id);
    auto body = ser_Seq(ser_Int(bd.get_Int(0)), ser_Str(text));
    if (Dgms) {
        auto dgms = ser_Seq();
        if (!text.isEmpty())
            for (const QString &line : QString::fromUtf8(read(QDir(dir).filePath(id + QStringLiteral(".dgm"))))
                                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QStringList f = line.split(QLatin1Char('|'));
                if (f.size() < 4)
                    continue;
                const QString own = text_Of(dir, f[1]);
                dgms->add(ser_Seq(ser_Int(f[0].toInt()), ser_Str(f[1]), ser_Str(own.isEmpty() ? text : own),
                                  ser_Str(f[2]), ser_Str(f.mid(3).join(QLatin1Char('|')))));
            }
        body->add(std::move(dgms));
    }
    q.srv.send(q.conn, 1, Reply, std::move(body));
    if (Reply == 31031)
        standin_IChsSclRecord(q, bd.get_Int(0), text);
}

// A recording's lock: its password and, when paid, the money kind and price (0 when free).
struct TVidLock
{
    bool locked = false;
    QString pwd;
    int kind = 0, price = 0;
};

TVidLock lock_Of(const QString &dir, const QString &id)
{
    TVidLock l;
    const QString path = QDir(dir).filePath(id + QStringLiteral(".lock"));
    if (dir.isEmpty() || !QFileInfo::exists(path))
        return l;
    const QStringList f = QString::fromUtf8(read(path)).trimmed().split(QLatin1Char('|'));
    l.locked = true;
    l.pwd = f.value(0);
    const QStringList fee = f.value(1).split(QLatin1Char(':'));
    if (fee.size() == 2) {
        l.kind = fee[0].toInt();
        l.price = qMax(0, fee[1].toInt());
    }
    return l;
}

// 0/30354 (20354) [I key, S text, I page, I club, I mark] -> 1/30355 (20355) [I key, I club, I mark,
// Q of recordings]: id, user, name, kind, date, language, seconds, locked, fee, club.
void vid_ListIn(TStandinReq &q, const QString &dir, int reply)
{
    const auto &bd = q.msg.get_BdSeq();
    const int key = bd.get_Int(0), page = bd.get_Int(2), club = bd.get_Int(3), mark = bd.get_Int(4);
    auto list = ser_Seq();
    for (const QString &id : ids(dir, "igd"))
        if (page == 0 && matches(key, bd.get_Str(1), {id})) {
            const TVidLock l = lock_Of(dir, id);
            // The type of the first kind of the game's first group ("IR" chess, "CR" Chinese
            // chess), and the length the file states.
            list->add(ser_Seq(ser_Str(id), ser_Str(QStringLiteral("10001")), ser_Str(QStringLiteral("lesson ") + id),
                              ser_Str(reply == 30355 ? QStringLiteral("IR30001") : QStringLiteral("CR20001")),
                              ser_Str(QStringLiteral("2026-01-01")), ser_Str(QStringLiteral("zh")),
                              ser_Int(standin_RecdSeconds(QDir(dir).filePath(id + QStringLiteral(".igd")))),
                              ser_Bool(l.locked), ser_Bool(l.price > 0), ser_Int(club)));
        }
    q.srv.send(q.conn, 1, reply, ser_Seq(ser_Int(key), ser_Int(club), ser_Int(mark), std::move(list)));
}

// 0/30356 (20356) [S id, S password] -> 1/30357 (20357) the recording's bytes. A locked one wants
// its password (else 1/3022 with 18002); a paid one is sent once its price (1/3020 type 2 of the
// game kind) is paid.
void vid_InfoIn(TStandinReq &q, const QString &dir, int reply, int chstp)
{
    const QString id = q.msg.get_BdSeq().get_Str(0);
    QByteArray data;
    if (!dir.isEmpty() && !id.contains(QLatin1Char('/')) && !id.startsWith(QLatin1Char('.')))
        data = read(QDir(dir).filePath(id + QStringLiteral(".igd")));
    const TVidLock l = data.isEmpty() ? TVidLock() : lock_Of(dir, id);
    if (l.locked && q.msg.get_BdSeq().get_Str(1) != l.pwd) {
        q.srv.send(q.conn, 1, 3022,
                   ser_Seq(ser_Int(2), ser_Int(chstp), ser_Int(l.kind), ser_Int(l.price), ser_Int(18002)));
        return;
    }
    if (l.price > 0) {
        standin_AskItemFee(q, 2, chstp, l.kind, l.price, QStringLiteral("10001"),
                           [data, reply](TStandinReq &paid) { paid.srv.send(paid.conn, 1, reply, ser_Bytes(data)); });
        return;
    }
    q.srv.send(q.conn, 1, reply, ser_Bytes(data));
}

void vid_List(TStandinReq &q)
{
    vid_ListIn(q, folder(q, "video"), 30355);
}

void vid_Info(TStandinReq &q)
{
    vid_InfoIn(q, folder(q, "video"), 30357, 2);
}

// Read as every chess request is, then answered.
template <TStandinHandler H> void read_Then(TStandinReq &q)
{
    standinichess_detail::ichs_Request(q);
    H(q);
}

} // namespace standin_ichsrecs

void reg_StandinIChsRecords(TStandinTable &t)
{
    using namespace standin_ichsrecs;
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {
        {30280, &read_Then<us_List>},
        {30282, &read_Then<us_Info>},
        {30336, &read_Then<scl_List>},
        {30338, &read_Then<game_Info<30339>>},
        {31406, &read_Then<game_Info<31407>>},
        {31400, &read_Then<ev_List<0, 31401>>},
        {31402, &read_Then<ev_List<1, 31403>>},
        {31404, &read_Then<ev_Info<0, 31031, false>>},
        {31408, &read_Then<ev_Info<0, 31409, true>>},
        {31410, &read_Then<ev_Info<1, 31411, true>>},
        {30354, &read_Then<vid_List>},
        {30356, &read_Then<vid_Info>},
    };
    for (const auto &r : rows)
        t.add(TStandinRole::Game, 0, r.id, r.h);
}

bool standin_CChsRecordings(TStandinReq &q)
{
    using namespace standin_ichsrecs;
    const int head = q.msg.get_Head_Operation();
    if (q.msg.get_MsgKind() != 0 || (head != 20354 && head != 20356))
        return false;
    const QString base = q.srv.cfg.params.value(QStringLiteral("cchs_records"));
    const QString dir = base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("video"));
    if (head == 20354)
        vid_ListIn(q, dir, 20355);
    else
        vid_InfoIn(q, dir, 20357, 1);
    return true;
}
