/*
 * Builds and sends the notices an organiser gets while a contest round is played. The draw splits
 * the registrants into two lists by side, turns equal positions into pairings and gives each
 * pairing a game id made from contest, round and position. The next-round notice wraps that same
 * draw, while the games notice takes its ids from the caller, so both agree only when the caller
 * passes ids of the same form. Nothing is kept between calls, and each sender returns what the
 * notification call returns.
 */
#include "CStandinCsmCntServer.h"

#include "CStandinCntCsm.h"
#include "CStandinCntRecords.h"

#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXGameInfo.h"

namespace standin_csmcntserver {

TKZQXCntUsVsTableInfo pairing(const QString &gm, int round, const QString &a, const QString &b,
                              const QHash<QString, QString> &nicks)
{
    // An empty b marks a player without an opponent: the second side then has no id, nick or
    // country, and the status is 8 instead of 0. A user missing from nicks is shown by his id.
    TKZQXCntUsVsTableInfo v;
    v.usvt_gmid = gm;
    v.usvt_ctrnd = round;
    v.usvt_usid_1 = a;
    v.usvt_usnick_1 = nicks.value(a, a);
    v.usvt_usid_2 = b;
    v.usvt_usnick_2 = b.isEmpty() ? QString() : nicks.value(b, b);
    v.usvt_gmstus = b.isEmpty() ? 8 : 0;
    v.usvt_usctyid_1 = STANDIN_CSM_COUNTRY;
    v.usvt_usctyid_2 = b.isEmpty() ? 0 : STANDIN_CSM_COUNTRY;
    return v;
}

} // namespace standin_csmcntserver

std::unique_ptr<TTENRONETSERObject> standin_CsmCntDraw(const QString &id, int round, const QStringList &users,
                                                       const QHash<QString, int> &sides,
                                                       const QHash<QString, QString> &nicks)
{
    using namespace standin_csmcntserver;
    QStringList one, two;
    // A user with no entry in sides counts as side 1, so an empty hash makes the contest
    // one-sided.
    for (const QString &u : users)
        (sides.value(u, 1) == 2 ? two : one) << u;
    // With a, b, c, d, e in one list, two becomes b, d and one becomes a, c, e: a meets b, c meets
    // d, and e is left over.
    if (two.isEmpty()) {
        // One list: neighbours play each other.
        for (int i = 1; i < one.size(); i += 2)
            two << one.at(i);
        QStringList firsts;
        for (int i = 0; i < one.size(); i += 2)
            firsts << one.at(i);
        one = firsts;
    }
    auto out = ser_Seq();
    const int n = int(std::max(one.size(), two.size()));
    for (int i = 0; i < n; ++i) {
        const QString gm = QStringLiteral("%1~g%2~%3").arg(id).arg(round).arg(i + 1);
        // Past the end of the shorter list value() gives an empty string. When side 1 is the
        // shorter one, the side 2 player moves to the first seat, so the empty seat is the second
        // one, as pairing() expects.
        const QString a = one.value(i), b = two.value(i);
        out->add(standin_cnt::wr_CsmUsVsTableInfo(
            pairing(gm, round, a.isEmpty() ? b : a, a.isEmpty() ? QString() : b, nicks)));
    }
    return out;
}

bool standin_CsmCntGames(TStandinServer &srv, const QString &uid, const QString &id, int chs, const QStringList &gmids,
                         int firstRoom, const QStringList &players)
{
    auto list = ser_Seq();
    int room = firstRoom;
    for (const QString &gm : gmids) {
        TKZQXGameInfo g;
        g.qxgm_cntseqid = id;
        g.qxgm_seqid = gm;
        g.qxgm_rmid = room++;
        g.qxgm_chstype = chs;
        // Without players both ids stay empty, since value() tolerates a short list.
        g.qxgm_fstusid = players.value(0);
        g.qxgm_sctusid = players.value(1);
        list->add(standin_cnt::wr_QXGameInfo(g));
    }
    return standin_CntCsmNotify(srv, uid, 3842, std::move(list));
}

bool standin_CsmCntResult(TStandinServer &srv, const QString &uid, const QString &id, const QString &gmid, int winner,
                          const QString &score)
{
    return standin_CntCsmNotify(
        srv, uid, 3557, ser_Seq(ser_Str(id), ser_Str(gmid), ser_Int(QXGMST_OVER), ser_Int(winner), ser_Str(score)));
}

bool standin_CsmCntNextRound(TStandinServer &srv, const QString &uid, const QString &id, int round,
                             const QStringList &users, const QHash<QString, int> &sides,
                             const QHash<QString, QString> &nicks)
{
    return standin_CntCsmNotify(srv, uid, 3856,
                                ser_Seq(ser_Str(id), standin_CsmCntDraw(id, round, users, sides, nicks)));
}
