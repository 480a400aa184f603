// The Go teaching material: one user's 30 game records (param go_records_user; records_count
// another number), and the server's
// courseware and lesson recordings from a seeded folder (param go_material: "courseware/<id>.sgn"
// and "video/<id>.sgd", each with an optional "<id>.lock" of "password|kind:price|club"), the
// clubs owning them, and their paid downloads.
#include "CStandinServer.h"
#include "CStandinTrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <zlib.h>

namespace standin_golists {

constexpr int kPage = 28;

std::unique_ptr<TTENRONETSERSequenceObject> user_Page(TStandinReq &q, const QString &uid, int page)
{
    const int many = q.srv.cfg.params.value(QStringLiteral("records_count"), QStringLiteral("30")).toInt();
    const int total = uid == q.srv.cfg.params.value(QStringLiteral("go_records_user")) ? many : 3;
    auto list = ser_Seq();
    for (int n = page * kPage + 1; page >= 0 && n <= qMin(total, (page + 1) * kPage); ++n) {
        const bool white = n % 2 == 0;
        list->add(ser_Seq(
            ser_Str(QString::number(n)), ser_Str(QStringLiteral("2026-01-%1").arg(n % 28 + 1, 2, 10, QLatin1Char('0'))),
            ser_Str(white ? uid : QStringLiteral("10009")), ser_Str(white ? uid : QStringLiteral("rival")), ser_Int(5),
            ser_Str(white ? QStringLiteral("10009") : uid), ser_Str(white ? QStringLiteral("rival") : uid), ser_Int(5),
            ser_Int(2), ser_Int(1), ser_Str(n % 3 == 0 ? QStringLiteral("ST") : QStringLiteral("BC+3.5")), ser_Int(120),
            ser_Int(0)));
    }
    return list;
}

// 0/125 [S user, I page] -> 1/126 Q of Go records, 28 a page; the configured user has 30 (or
// records_count), anyone else 3.
void go_UserList(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    q.srv.send(q.conn, 1, 126, user_Page(q, bd.get_Str(0), bd.get_Int(1)));
}

// 0/130 [I key, S text, I room, I page] -> 1/131 [S user, I room, Q entries]: the own records
// (1001 with the user id) or another user's by id or nickname.
void go_RoomList(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString text = bd.get_Str(1);
    const QString uid = text.isEmpty() ? q.conn.uid : text;
    q.srv.send(q.conn, 1, 131, ser_Seq(ser_Str(uid), ser_Int(bd.get_Int(2)), user_Page(q, uid, bd.get_Int(3))));
}

// 0/1030 [I room, S number] -> 1/1031 [I room, S content].
void go_RoomInfo(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    q.srv.send(q.conn, 1, 1031, ser_Seq(ser_Int(bd.get_Int(0)), ser_Str(standin_GoUserRecord(bd.get_Str(1)))));
}

// 0/128 S number -> 1/129 S content.
void go_UserInfo(TStandinReq &q)
{
    const QString n = q.msg.get_Bd().to_Str();
    q.srv.send(q.conn, 1, 129,
               ser_Str(QStringLiteral("(;GM[1]FF[4]SZ[19]GN[stand-in %1]RE[B+R];B[pd];W[dp];B[qf])").arg(n)));
}

struct TItem
{
    QString id, path;
    bool locked = false;
    QString pwd;
    int kind = 0, price = 0, club = 0;
};

QString dir_Of(TStandinReq &q, bool video)
{
    const QString base = q.srv.cfg.params.value(QStringLiteral("go_material"));
    return base.isEmpty() ? QString()
                          : QDir(base).filePath(video ? QStringLiteral("video") : QStringLiteral("courseware"));
}

QList<TItem> items_Of(TStandinReq &q, bool video)
{
    QList<TItem> out;
    const QString dir = dir_Of(q, video);
    if (dir.isEmpty())
        return out;
    const QString ext = video ? QStringLiteral("*.sgd") : QStringLiteral("*.sgn");
    for (const QFileInfo &f : QDir(dir).entryInfoList({ext}, QDir::Files, QDir::Name)) {
        TItem it;
        it.id = f.completeBaseName();
        it.path = f.filePath();
        QFile l(QDir(dir).filePath(it.id + QStringLiteral(".lock")));
        if (l.open(QIODevice::ReadOnly)) {
            const QStringList p = QString::fromUtf8(l.readAll()).trimmed().split(QLatin1Char('|'));
            it.pwd = p.value(0);
            it.locked = !it.pwd.isEmpty();
            const QStringList fee = p.value(1).split(QLatin1Char(':'));
            if (fee.size() == 2) {
                it.kind = fee[0].toInt();
                it.price = qMax(0, fee[1].toInt());
            }
            it.club = p.value(2).toInt();
        }
        out << it;
    }
    return out;
}

// 0/170 and 0/180 [I key, S text, I page, I club, I mark] -> 1/171 and 1/181 [I key, I club,
// I mark, Q entries]: all (1003), by type text (1000, the item's type is "<head>10001": "GR" for
// recordings, "GQ" for courseware), by uploader (1004) or by number (1002); a club limits to its
// items. A recording's length is the one its file states.
template <bool Video> void go_MatList(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int key = bd.get_Int(0), page = bd.get_Int(2), club = bd.get_Int(3), mark = bd.get_Int(4);
    const QString text = bd.get_Str(1);
    auto list = ser_Seq();
    QList<TItem> hits;
    for (const TItem &it : items_Of(q, Video)) {
        if (club > 0 && it.club != club)
            continue;
        if (key == 1002 && it.id != text)
            continue;
        if (key == 1004 && text != QLatin1String("10001"))
            continue;
        if (key == 1000 && !text.endsWith(QLatin1String("10001")))
            continue;
        hits << it;
    }
    for (int i = page * kPage; page >= 0 && i < qMin(int(hits.size()), (page + 1) * kPage); ++i) {
        const TItem &it = hits[i];
        auto e = ser_Seq(ser_Str(it.id), ser_Str(QStringLiteral("10001")), ser_Str(QStringLiteral("lesson ") + it.id),
                         ser_Str(Video ? QStringLiteral("GR10001") : QStringLiteral("GQ10001")),
                         ser_Str(QStringLiteral("2026-01-01")), ser_Str(QStringLiteral("zh")));
        if (Video)
            e->add(ser_Int(standin_RecdSeconds(it.path)));
        e->add(ser_Bool(it.locked));
        e->add(ser_Bool(it.price > 0));
        e->add(ser_Int(it.club));
        list->add(std::move(e));
    }
    q.srv.send(q.conn, 1, Video ? 181 : 171, ser_Seq(ser_Int(key), ser_Int(club), ser_Int(mark), std::move(list)));
}

// 0/172 and 0/182 [S id, S password] -> 1/173 S courseware text, 1/183 the recording's bytes. A
// locked item wants its password (else 1/3022 with 18002); a paid one comes once its price
// (1/3020 type 3 courseware or 2 recording, game kind 0) is paid.
template <bool Video> void go_MatInfo(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    const int tp = Video ? 2 : 3;
    for (const TItem &it : items_Of(q, Video)) {
        if (it.id != id)
            continue;
        QFile f(it.path);
        if (!f.open(QIODevice::ReadOnly))
            break;
        const QByteArray data = f.readAll();
        if (it.locked && bd.get_Str(1) != it.pwd) {
            q.srv.send(q.conn, 1, 3022,
                       ser_Seq(ser_Int(tp), ser_Int(0), ser_Int(it.kind), ser_Int(it.price), ser_Int(18002)));
            return;
        }
        auto send = [data](TStandinReq &r) {
            if (Video)
                r.srv.send(r.conn, 1, 183, ser_Bytes(data));
            else
                r.srv.send(r.conn, 1, 173, ser_Str(QString::fromUtf8(data)));
        };
        if (it.price > 0)
            standin_AskItemFee(q, tp, 0, it.kind, it.price, QStringLiteral("10001"), send);
        else
            send(q);
        return;
    }
    // A lesson named by the parameter lesson.<id> is free; an unknown recording gets no bytes.
    if (Video) {
        QFile f(q.srv.cfg.params.value(QStringLiteral("lesson.") + id));
        q.srv.send(q.conn, 1, 183, ser_Bytes(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()));
        return;
    }
    q.srv.send(q.conn, 1, 3022, ser_Seq(ser_Int(tp), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(18001)));
}

// 0/190 [I kind, I game kind] -> 1/191 [I kind, I game kind, Q [I club, I count]] for Go.
void go_ClubsOwning(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int kind = bd.get_Int(0), chs = bd.get_Int(1);
    QMap<int, int> counts;
    if (chs == 0)
        for (const TItem &it : items_Of(q, kind == 2))
            if (it.club > 0)
                ++counts[it.club];
    auto list = ser_Seq();
    for (auto i = counts.cbegin(); i != counts.cend(); ++i)
        list->add(ser_Seq(ser_Int(i.key()), ser_Int(i.value())));
    q.srv.send(q.conn, 1, 191, ser_Seq(ser_Int(kind), ser_Int(chs), std::move(list)));
}

} // namespace standin_golists

int standin_RecdSeconds(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray packed = f.readAll();
    // The file is one deflated unit: kind (1 byte), sound length (4, big-endian), the sound, the
    // sound tag (4) and the length in seconds (4).
    QByteArray unit;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return 0;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    zs.avail_in = uInt(packed.size());
    char buf[65536];
    int rc = Z_OK;
    while (rc == Z_OK && unit.size() < (qsizetype(1) << 28)) {
        zs.next_out = reinterpret_cast<Bytef *>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        unit.append(buf, qsizetype(sizeof buf - zs.avail_out));
    }
    inflateEnd(&zs);
    if (unit.size() < 5)
        return 0;
    const qint64 sound = qFromBigEndian<qint32>(unit.constData() + 1);
    const qint64 at = 5 + sound + 4;
    if (sound < 0 || unit.size() < at + 4)
        return 0;
    return qMax(0, qFromBigEndian<qint32>(unit.constData() + at));
}

QString standin_GoUserRecord(const QString &id)
{
    bool num = false;
    const int n = id.toInt(&num);
    if (!num || n < 1 || n > 30)
        return {};
    return QStringLiteral("(;GM[1]FF[4]SZ[19]GN[server %1]RE[W+R];B[pd];W[dp];B[qf];W[dd])").arg(n);
}

void reg_StandinGoLists(TStandinTable &t)
{
    using namespace standin_golists;
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {{125, &go_UserList},      {128, &go_UserInfo},       {170, &go_MatList<false>},
                {180, &go_MatList<true>}, {172, &go_MatInfo<false>}, {182, &go_MatInfo<true>},
                {190, &go_ClubsOwning},   {130, &go_RoomList},       {1030, &go_RoomInfo}};
    for (const auto &r : rows)
        t.add(TStandinRole::Game, 0, r.id, r.h);
}
