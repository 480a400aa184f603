// Club contest pairing tables: records handed in by tests and the arrangements sent for them.
#include "CStandinCsmCntTables.h"
#include "CStandinCntCsm.h"
#include "CStandinCntRecords.h"
#include "CStandinTable.h"

#include "CKZQXCntUsVsTableInfo.h"
#include "CDbListStrPkg.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CTENROSEROBJ.h"

#include <map>

namespace standin_csmcnttables {

// What one server has gathered: created gets one entry per recorded creation request, recs holds
// the contests handed in by tests, and arranged holds the packages of each arrangement request
// under its contest id.
struct TState
{
    QList<QList<QPair<int, QStringList>>> created;
    std::map<QString, std::unique_ptr<TKZQXCsmCntClrInfo>> recs;
    std::map<QString, QList<QList<QStringList>>> arranged;
};

std::map<const TStandinServer *, std::unique_ptr<TState>> &states()
{
    static std::map<const TStandinServer *, std::unique_ptr<TState>> s;
    return s;
}

TState &state(TStandinServer &srv)
{
    auto &s = states();
    auto it = s.find(&srv);
    if (it == s.end()) {
        it = s.emplace(&srv, std::make_unique<TState>()).first;
        // Runs once per server, when its state is first made. The address serves only as a key
        // here; erasing the entry keeps a later server at the same address from inheriting old
        // records.
        QObject::connect(&srv, &QObject::destroyed, [p = &srv] { states().erase(p); });
    }
    return *it->second;
}

// One pairing "<contest>~<group>~<board>": the board number restarts per group.
std::unique_ptr<TKZQXCntUsVsTableInfo> pairing(const TKZQXCsmCntClrInfo &rec, int group, int board, const QString &red,
                                               const QString &blue)
{
    // Group 2, board 1 of contest "c1" gives the game id "c1~2~1". A contest whose round is still
    // 0 is sent as round 1. A nick is filled in only for an id found among the registrants, so an
    // empty blue seat keeps its default.
    auto v = std::make_unique<TKZQXCntUsVsTableInfo>();
    v->usvt_gmid = QStringLiteral("%1~%2~%3").arg(rec.qxcsmct_seqid).arg(group).arg(board);
    v->usvt_ctrnd = std::max(1, int(rec.qxcsmct_nowround));
    v->usvt_usid_1 = red;
    v->usvt_usid_2 = blue;
    for (auto [id, nick] : {std::pair{&red, &v->usvt_usnick_1}, std::pair{&blue, &v->usvt_usnick_2}})
        if (const TKZQXCsmCntUserInfo *u = rec.get_OneRgsUsInfo(*id))
            *nick = u->csmctuser_nick;
    return v;
}

// The club contest family's answer, for contests the tests did not hand in.
TStandinHandler &family_VtbLst()
{
    // Filled by reg_StandinCsmCntTables with the handler registered before this one; null when
    // there was none.
    static TStandinHandler h = nullptr;
    return h;
}

TStandinHandler &family_AppCrt()
{
    static TStandinHandler h = nullptr;
    return h;
}

// 3800: the registration limits of the creation body (item 19: [kind, [texts]] per side) are
// kept for the tests; the club contest family answers.
void app_Crt(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    // Only a body of exactly 21 items is recorded; any other goes straight to the family handler.
    // Recording only reads the message, so the family still gets the whole request.
    if (bd.count() == 21) {
        QList<QPair<int, QStringList>> lmts;
        const auto &l = bd.get_Seq(19);
        for (int i = 0; i < l.count(); ++i) {
            const auto &r = l.get_Seq(i);
            QStringList texts;
            for (int k = 0; k < r.get_Seq(1).count(); ++k)
                texts << r.get_Seq(1).get_Str(k);
            lmts.append({r.get_Int(0), texts});
        }
        state(q.srv).created << lmts;
    }
    if (family_AppCrt())
        family_AppCrt()(q);
}

// 3830 [id, mark, [[ids], ...]] -> 3831 [id, mark, [pairings], rows] or 3832 [id, 17002].
void vtb_Lst(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    // A contest not handed in goes to the family handler and is not recorded in arranged. With no
    // such handler the code below still answers, with an empty pairing list and the rows echoed.
    if (!state(q.srv).recs.count(id) && family_VtbLst()) {
        family_VtbLst()(q);
        return;
    }
    const int mark = bd.get_Int(1);
    const auto &rows = bd.get_Seq(2);
    QList<QStringList> pkgs;
    // Each package is built twice: as a plain string list for the checks and the tests, and as a
    // sequence for the reply, where every row is again wrapped as [[ids]].
    auto echoed = ser_Seq();
    for (int i = 0; i < rows.count(); ++i) {
        const auto &ids = rows.get_Seq(i).get_Seq(0);
        QStringList l;
        auto s = ser_Seq();
        for (int k = 0; k < ids.count(); ++k) {
            l << ids.get_Str(k);
            s->add(ser_Str(l.last()));
        }
        pkgs << l;
        echoed->add(ser_Seq(std::move(s)));
    }
    TState &st = state(q.srv);
    // Recorded before the registrants are checked, so tests also see the arrangements that are
    // refused.
    st.arranged[id] << pkgs;
    const auto it = st.recs.find(id);
    auto pairings = ser_Seq();
    if (it != st.recs.end()) {
        TKZQXCsmCntClrInfo &rec = *it->second;
        // The check covers all packages before the record is touched, so a refused arrangement
        // leaves the held contest as it was. Empty ids are let through as unfilled seats.
        for (const QStringList &l : pkgs)
            for (const QString &uid : l)
                if (!uid.isEmpty() && !rec.get_OneRgsUsInfo(uid)) {
                    q.srv.send(q.conn, 1, 3832, ser_Seq(ser_Str(id), ser_Int(17002)));
                    return;
                }
        // Two-sided formats: red and blue packages, group by group.
        if (rec.qxcsmct_cttype == CSMCT_PDB || rec.qxcsmct_cttype == CSMCT_PRT) {
            // Packages are taken in twos: 0 and 1 form group 1, 2 and 3 form group 2 (g = 2 gives
            // 2 / 2 + 1). The red package sets the number of boards, and value(b) leaves blue
            // empty where its package is shorter.
            std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> now;
            for (int g = 0; g + 1 < pkgs.size(); g += 2)
                for (int b = 0; b < pkgs[g].size(); ++b)
                    now.push_back(pairing(rec, g / 2 + 1, b + 1, pkgs[g][b], pkgs[g + 1].value(b)));
            for (const auto &v : now)
                pairings->add(standin_cnt::wr_CsmUsVsTableInfo(*v));
            // Moved only after the reply has been written from it. This replaces the pairings of
            // the previous arrangement rather than adding to them.
            rec.qxcsmct_nowvtlist = std::move(now);
        } else {
            // Other formats keep the packages themselves, one list each, in place of the earlier
            // ones; their reply carries no pairings.
            rec.qxcsmct_usgmvtlist.clear();
            for (const QStringList &l : pkgs) {
                auto p = std::make_unique<TDbListStrPkg>();
                p->str_list = l;
                rec.qxcsmct_usgmvtlist.push_back(std::move(p));
            }
        }
    }
    q.srv.send(q.conn, 1, 3831, ser_Seq(ser_Str(id), ser_Int(mark), std::move(pairings), std::move(echoed)));
}

} // namespace standin_csmcnttables

bool standin_CsmCntTablesPut(TStandinServer &srv, const QString &uid, const TKZQXCsmCntClrInfo &rec)
{
    using namespace standin_csmcnttables;
    // Sending comes first: if the user cannot be reached, nothing is kept and arrangements for
    // this contest still go to the family.
    if (!standin_CntCsmNotify(srv, uid, 3804, ser_Seq(ser_Int(0), standin_cnt::wr_CsmCntClrInfo(rec))))
        return false;
    // The server keeps its own copy, which later arrangements change without touching the caller's
    // record. A second record with the same id replaces the first.
    state(srv).recs[rec.qxcsmct_seqid] = std::make_unique<TKZQXCsmCntClrInfo>(rec);
    return true;
}

QList<QList<QStringList>> standin_CsmCntTablesArranged(TStandinServer &srv, const QString &cntid)
{
    const auto &m = standin_csmcnttables::state(srv).arranged;
    const auto it = m.find(cntid);
    return it == m.end() ? QList<QList<QStringList>>() : it->second;
}

QList<QList<QPair<int, QStringList>>> standin_CsmCntTablesCreated(TStandinServer &srv)
{
    return standin_csmcnttables::state(srv).created;
}

void reg_StandinCsmCntTables(TStandinTable &t)
{
    // The earlier handler must be looked up before the new one is added; afterwards the look-up
    // would find app_Crt itself, which would then call itself without end. The same order holds
    // for 3830 below.
    standin_csmcnttables::family_AppCrt() = t.find(TStandinRole::Game, 0, 3800);
    t.add(TStandinRole::Game, 0, 3800, &standin_csmcnttables::app_Crt);
    // After the club contest family: its arrangement answer stays for the other contests.
    standin_csmcnttables::family_VtbLst() = t.find(TStandinRole::Game, 0, 3830);
    t.add(TStandinRole::Game, 0, 3830, &standin_csmcnttables::vtb_Lst);
}
