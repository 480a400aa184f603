// The Go server records: a small fixed store of contest, relayed and broadcast game records,
// the last two with diagrams, listed and handed out as SGF text; the broadcast records also hold
// the relayed games operators saved here.
#include "CStandinBroadcast.h"
#include "CStandinServer.h"
#include "CStandinTable.h"
#include "CStandinTrade.h"

namespace standin_gorecs {

enum TGoRecKind { REC_Contest, REC_Relayed, REC_Boc };

struct TGoRec
{
    TGoRecKind kind;
    const char *id, *date, *game, *bk, *bklv, *wt, *wtlv, *result;
    int moves;
};

const TGoRec kRecs[] = {
    {REC_Contest, "c1", "2026-01-03", "Spring Cup", "Ann", "5d", "Bob", "6d", "B+R", 3},
    {REC_Contest, "c2", "2026-01-04", "Spring Cup", "Bob", "6d", "Cid", "4d", "W+2.5", 3},
    {REC_Relayed, "v1", "2026-02-01", "Pro Final", "Sato", "9p", "Kim", "9p", "B+R", 3},
    {REC_Relayed, "v2", "2026-02-02", "Pro League", "Lee", "8p", "Wang", "7p", "W+R", 3},
    {REC_Boc, "b1", "2026-03-01", "Title Match", "Kim", "9p", "Sato", "9p", "W+1.5", 3},
};

// Diagrams by record, in the order they were posted.
struct TGoRecDgm
{
    const char *rec;
    int stidx;
    const char *id, *qp, *marks, *note;
};

const TGoRecDgm kDgms[] = {
    {"v1", 1, "d11", "(;SZ[19];B[pd];W[dp])", "A", "opening"},
    {"v1", 2, "d12", "(;SZ[19];B[qd])", "", "a try"},
    {"b1", 2, "d21", "(;SZ[19];B[pd];W[dd])", "B", "the key move"},
};

// The stored text carries what the list row shows: the date and both players' levels too.
QString sgf_Of(const TGoRec &r)
{
    return QStringLiteral("(;GM[1]FF[4]SZ[19]GN[%1]DT[%2]PB[%3]BR[%4]PW[%5]WR[%6]RE[%7];B[pd];W[dp];B[qf])")
        .arg(QString::fromUtf8(r.game), QString::fromUtf8(r.date), QString::fromUtf8(r.bk), QString::fromUtf8(r.bklv),
             QString::fromUtf8(r.wt), QString::fromUtf8(r.wtlv), QString::fromUtf8(r.result));
}

const TGoRec *find_Rec(TGoRecKind kind, const QString &id)
{
    for (const TGoRec &r : kRecs)
        if (r.kind == kind && id == QLatin1String(r.id))
            return &r;
    return nullptr;
}

// 0/1400 and 0/1402 [I key, S text, I room, I page] -> [I room, Q of entries]: key 0 lists all,
// any other key those whose game or players contain the text; every record fits on page 0.
template <TGoRecKind Kind, int Reply> void gorec_List(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int key = bd.get_Int(0);
    const QString text = bd.get_Str(1);
    const int room = bd.get_Int(2), page = bd.get_Int(3);
    auto list = ser_Seq();
    for (const TGoRec &r : kRecs) {
        if (r.kind != Kind || page != 0)
            continue;
        const QString hay =
            QStringList{QString::fromUtf8(r.game), QString::fromUtf8(r.bk), QString::fromUtf8(r.wt)}.join(
                QLatin1Char('\n'));
        if (key != 0 && !hay.contains(text, Qt::CaseInsensitive))
            continue;
        // Black before white; the list carries no diagram count.
        list->add(ser_Seq(ser_Str(r.id), ser_Str(r.date), ser_Str(QString::fromUtf8(r.game)), ser_Str(r.bk),
                          ser_Str(r.bklv), ser_Str(r.wt), ser_Str(r.wtlv), ser_Str(r.result), ser_Int(r.moves)));
    }
    if (Kind == REC_Boc && page == 0 && q.conn.srvIdx >= 0)
        for (const TStandinBocRecord &r : standin_BocRecords(q.srv, q.conn.srvIdx)) {
            if (key != 0
                && !QStringList{r.game, r.first, r.second}.join(QLatin1Char('\n')).contains(text, Qt::CaseInsensitive))
                continue;
            list->add(ser_Seq(ser_Str(r.id), ser_Str(r.date), ser_Str(r.game), ser_Str(r.first), ser_Str(r.firstLv),
                              ser_Str(r.second), ser_Str(r.secondLv), ser_Str(r.result), ser_Int(r.moves)));
        }
    q.srv.send(q.conn, 1, Reply, ser_Seq(ser_Int(room), std::move(list)));
}

// A saved broadcast record: [I room, S SGF text, Q of diagrams]; false when there is none.
bool saved_Info(TStandinReq &q, int room, const QString &id)
{
    if (q.conn.srvIdx < 0)
        return false;
    for (const TStandinBocRecord &r : standin_BocRecords(q.srv, q.conn.srvIdx)) {
        if (r.id != id)
            continue;
        auto dgms = ser_Seq();
        for (const TStandinBocRecord::TDgm &d : r.dgms)
            dgms->add(ser_Seq(ser_Int(d.idx), ser_Str(d.id), ser_Str(d.rec), ser_Str(d.marks), ser_Str(d.note)));
        q.srv.send(q.conn, 1, 1411, ser_Seq(ser_Int(room), ser_Str(r.text), std::move(dgms)));
        return true;
    }
    return false;
}

// [I room, S number] -> [I room, S SGF text] and, but for contest records, the diagrams.
// An unknown number gets an empty text and no diagrams.
template <TGoRecKind Kind, int Reply> void gorec_Info(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const TGoRec *r = find_Rec(Kind, bd.get_Str(1));
    if (Kind == REC_Boc && !r && saved_Info(q, room, bd.get_Str(1)))
        return;
    // A user's stored record (as the own lists give them) also serves the record viewer and maker.
    const QString text = r ? sgf_Of(*r) : Kind == REC_Contest ? standin_GoUserRecord(bd.get_Str(1)) : QString();
    auto body = ser_Seq(ser_Int(room), ser_Str(text));
    if (Kind != REC_Contest) {
        auto dgms = ser_Seq();
        for (const TGoRecDgm &d : kDgms)
            if (r && QLatin1String(d.rec) == QLatin1String(r->id))
                dgms->add(ser_Seq(ser_Int(d.stidx), ser_Str(d.id), ser_Str(d.qp), ser_Str(d.marks),
                                  ser_Str(QString::fromUtf8(d.note))));
        body->add(std::move(dgms));
    }
    q.srv.send(q.conn, 1, Reply, std::move(body));
}

} // namespace standin_gorecs

void reg_StandinGoRecords(TStandinTable &t)
{
    using namespace standin_gorecs;
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {{1400, &gorec_List<REC_Relayed, 1401>}, {1402, &gorec_List<REC_Boc, 1403>},
                {1404, &gorec_Info<REC_Relayed, 1405>}, {1406, &gorec_Info<REC_Contest, 1407>},
                {1408, &gorec_Info<REC_Relayed, 1409>}, {1410, &gorec_Info<REC_Boc, 1411>}};
    for (const auto &r : rows)
        t.add(TStandinRole::Game, 0, r.id, r.h);
}
