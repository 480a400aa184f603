// Chinese-chess relayed games and their broadcasts, on the shared relay (CStandinBocRelay.h): a
// move is from and to; the requests come checked by the family's shapes and every notice goes out
// through the family; the commentator's steps are kept as they come. A saved game joins the
// relayed records the record viewer lists (0/21400) and opens with its diagrams (0/21408).
#include "CStandinBocRelay.h"
#include "CStandinCChs.h"
#include "CStandinServer.h"

#include "CKZCCQiPu.h"

namespace standincchsboc_detail {

void save(TStandinReq &q, int room, const TStandinBocGame &g);

const TStandinBocFamily kCChs{.tag = "cchess",
                              .base = 21100,
                              .roomKind = 1,
                              .firstRoom = 800,
                              .moveItems = 4,
                              .info = "IIIIS", // main time, time per move, byo-yomi seconds and count, other
                              .dgmId = "C",
                              .notify = &standin_CChsNotify,
                              .comments = true,
                              .startClears = true,
                              .entryOpOnly = true,
                              .mngWhenPresent = true,
                              .save = &save};

// The record in the Chinese-chess record format.
void save(TStandinReq &q, int room, const TStandinBocGame &g)
{
    QList<TStandinBocRecord> &saved = standin_BocSaved(q.srv, kCChs, q.conn.srvIdx);
    TStandinBocRecord r = standin_BocRecordOf(g, QStringLiteral("V%1").arg(saved.size() + 1));
    TKZCCQiPu qp;
    qp.initial_sgf();
    qp.game_red = r.first;
    qp.game_redlevel = r.firstLv;
    qp.game_black = r.second;
    qp.game_blacklevel = r.secondLv;
    qp.game_result = r.result;
    KZCCMovPsList mv;
    for (const TStandinBocMove &m : g.moves)
        mv << CSCCMovPs(QPoint(m[0], m[1]), QPoint(m[2], m[3]));
    qp.set_StepList(&mv);
    r.text = qp.get_SaveQiPuString();
    q.srv.note(QStringLiteral("cchess: saved relayed record %1 of room %2 with %3 moves and %4 diagrams")
                   .arg(r.id)
                   .arg(room)
                   .arg(g.moves.size())
                   .arg(r.dgms.size()));
    saved << r;
}

// [search key, search text, room, page] -> 1/21401 [room, rows], black before red.
void rec_List(TStandinReq &q)
{
    const int room = q.msg.get_BdSeq().get_Int(2);
    auto rows = ser_Seq();
    for (const TStandinBocRecord &r : standin_BocSaved(q.srv, kCChs, q.conn.srvIdx))
        rows->add(ser_Seq(ser_Str(r.id), ser_Str(r.date), ser_Str(r.game), ser_Str(r.second), ser_Str(r.secondLv),
                          ser_Str(r.first), ser_Str(r.firstLv), ser_Str(r.result)));
    standin_CChsNotify(q.srv, q.conn.uid, 1, 21401, ser_Seq(ser_Int(room), std::move(rows)));
}

// [room, id] -> 1/21409 [room, record, diagrams]; false for a record that is not saved here.
bool rec_Info(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString id = bd.get_Str(1);
    for (const TStandinBocRecord &r : standin_BocSaved(q.srv, kCChs, q.conn.srvIdx))
        if (r.id == id) {
            q.srv.note(QStringLiteral("cchess: relayed record %1 served").arg(id));
            auto dgms = ser_Seq();
            for (const TStandinBocRecord::TDgm &d : r.dgms)
                dgms->add(ser_Seq(ser_Int(d.idx), ser_Str(d.id), ser_Str(d.rec), ser_Str(d.marks), ser_Str(d.note)));
            standin_CChsNotify(q.srv, q.conn.uid, 1, 21409, ser_Seq(ser_Int(room), ser_Str(r.text), std::move(dgms)));
            return true;
        }
    return false;
}

} // namespace standincchsboc_detail

bool standin_CChsBoc(TStandinReq &q)
{
    using namespace standincchsboc_detail;
    if (q.msg.get_MsgKind() != 0)
        return false;
    switch (q.msg.get_Head_Operation()) {
    case 21400: rec_List(q); return true;
    case 21408: return rec_Info(q);
    default: return standin_BocRequest(q, kCChs);
    }
}

void reg_StandinCChsBoc(TStandinTable &t)
{
    // The requests come through the family's own reading.
    standin_BocRegister(t, standincchsboc_detail::kCChs, false);
}
