// A few stored game records: a user's Go records and the records of every game kind by user,
// with their contents; the server's courseware and recording lists are empty.
#include "CStandinTrade.h"

#include <algorithm>

namespace standin_reclists {
constexpr int REC_Count = 3;

QString rec_Content(int kind, int n)
{
    return kind == 3 ? QStringLiteral("[Event \"stand-in %1\"]\n1. 32-28 19-23 2. 37-32 14-19 *").arg(n)
                     : QStringLiteral("(;GM[1]FF[4]SZ[19]GN[stand-in %1];B[pd];W[dp])").arg(n);
}

// 0/125 [S user, I page] -> 1/126 Q of Go records (13 items each); page 0 only.
void rec_GoList(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString uid = bd.get_Str(0);
    const int page = bd.get_Int(1);
    auto list = ser_Seq();
    for (int n = 1; page == 0 && n <= REC_Count; ++n)
        list->add(ser_Seq(ser_Str(QString::number(n)), ser_Str(QStringLiteral("2026-01-0%1").arg(n)), ser_Str(uid),
                          ser_Str(uid), ser_Int(5), ser_Str(QStringLiteral("10009")), ser_Str(QStringLiteral("rival")),
                          ser_Int(5), ser_Int(0), ser_Int(1), ser_Str(QStringLiteral("B+R")), ser_Int(120),
                          ser_Int(0)));
    q.srv.send(q.conn, 1, 126, std::move(list));
}

// 0/128 S number -> 1/129 S content.
void rec_GoInfo(TStandinReq &q)
{
    q.srv.send(q.conn, 1, 129, ser_Str(rec_Content(0, q.msg.get_Bd().to_Str().toInt())));
}

// 0/411 [S user, I kind, I page] -> 1/412 [S user, I kind, Q of game-list entries]: 3 records, or
// 30 (param records_count) in pages of 28 for the user of param records_user.
void rec_UsList(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString uid = bd.get_Str(0);
    const int kind = bd.get_Int(1), page = bd.get_Int(2);
    const bool many = uid == q.srv.cfg.params.value(QStringLiteral("records_user"));
    const int total = q.srv.cfg.params.value(QStringLiteral("records_count"), QStringLiteral("30")).toInt();
    const int first = many ? page * 28 + 1 : page == 0 ? 1 : REC_Count + 1;
    const int last = many ? std::min(total, first + 27) : REC_Count;
    auto list = ser_Seq();
    for (int n = first; n <= last; ++n)
        list->add(ser_Seq(ser_Str(QString::number(n)), ser_Str(QStringLiteral("2026-01-0%1").arg(n)), ser_Str(uid),
                          ser_Str(uid), ser_Str(QStringLiteral("5")), ser_Str(QStringLiteral("10009")),
                          ser_Str(QStringLiteral("rival")), ser_Str(QStringLiteral("5")), ser_Int(kind),
                          ser_Str(QStringLiteral("stand-in")), ser_Str(QStringLiteral("1-0"))));
    q.srv.send(q.conn, 1, 412, ser_Seq(ser_Str(uid), ser_Int(kind), std::move(list)));
}

// 0/413 [I kind, S id] -> 1/414 [I kind, S content].
void rec_UsInfo(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int kind = bd.get_Int(0);
    q.srv.send(q.conn, 1, 414, ser_Seq(ser_Int(kind), ser_Str(rec_Content(kind, bd.get_Str(1).toInt()))));
}

// 0/415 [I kind, I key, S value, I room, I page] -> 1/416 [I kind, I key, S value, I room, Q of
// entries]: the records of the user the key names (the requester's own for any key), page 0 only.
void rec_RmList(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int kind = bd.get_Int(0), key = bd.get_Int(1), room = bd.get_Int(3), page = bd.get_Int(4);
    const QString value = bd.get_Str(2);
    const QString uid = value.isEmpty() ? q.conn.uid : value;
    auto list = ser_Seq();
    for (int n = 1; page == 0 && n <= REC_Count; ++n)
        list->add(ser_Seq(ser_Str(QString::number(n)), ser_Str(QStringLiteral("2026-01-0%1").arg(n)), ser_Str(uid),
                          ser_Str(uid), ser_Str(QStringLiteral("5")), ser_Str(QStringLiteral("10009")),
                          ser_Str(QStringLiteral("rival")), ser_Str(QStringLiteral("5")), ser_Int(kind),
                          ser_Str(QStringLiteral("stand-in")), ser_Str(QStringLiteral("1-0"))));
    q.srv.send(q.conn, 1, 416, ser_Seq(ser_Int(kind), ser_Int(key), ser_Str(value), ser_Int(room), std::move(list)));
}

// 0/417 [I kind, I room, S id] -> 1/418 [I kind, I room, S content].
void rec_RmInfo(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int kind = bd.get_Int(0), room = bd.get_Int(1);
    q.srv.send(q.conn, 1, 418,
               ser_Seq(ser_Int(kind), ser_Int(room), ser_Str(rec_Content(kind, bd.get_Str(2).toInt()))));
}

// 0/170 and 0/180 [I key, S text, I page, I club, I mark] -> empty lists 1/171 and 1/181.
template <int Reply> void rec_SrvList(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int key = bd.get_Int(0), club = bd.get_Int(3), mark = bd.get_Int(4);
    q.srv.send(q.conn, 1, Reply, ser_Seq(ser_Int(key), ser_Int(club), ser_Int(mark), ser_Seq()));
}
} // namespace standin_reclists

void reg_StandinRecordLists(TStandinTable &t)
{
    using namespace standin_reclists;
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {{125, &rec_GoList}, {128, &rec_GoInfo}, {411, &rec_UsList},       {413, &rec_UsInfo},
                {415, &rec_RmList}, {417, &rec_RmInfo}, {170, &rec_SrvList<171>}, {180, &rec_SrvList<181>}};
    for (const auto &r : rows)
        t.add(TStandinRole::Game, 0, r.id, r.h);
}
