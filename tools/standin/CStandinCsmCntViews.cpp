// Club contests as their information views use them: the full record, registrations (with the
// league's contact details), injections into the prize fund, a manager's revocation, destruction
// and normal end, league readiness. Everything a request changes is told to every user.
#include "CStandinCsmCntViews.h"
#include "CStandinTable.h"

#include "CStandinCntRecords.h"

#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CTENROSEROBJ.h"

#include <map>

namespace standin_csmviews {

using TObj = std::unique_ptr<TTENRONETSERObject>;

// One contest in two forms: rec answers the requests and takes their changes, while base supplies
// the short summary sent in 3801. Both are set when a contest is seeded.
struct THeld
{
    std::unique_ptr<TKZQXCsmCntClrInfo> rec;
    std::unique_ptr<TKZQXContestInfo> base;
};

// The contests held for one server, by id, and the log of requests handled for them.
struct TState
{
    std::map<QString, THeld> cnts;
    QStringList seen;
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
        // Drops the state together with its server, so that a new server at the same address
        // starts with no contests.
        QObject::connect(&srv, &QObject::destroyed, [p = &srv] { states().erase(p); });
    }
    return *it->second;
}

// The club-contest family's handlers these replace, for contests held there.
QHash<int, TStandinHandler> &prior()
{
    // By message id, and shared by all servers in the process, unlike the state above.
    static QHash<int, TStandinHandler> p;
    return p;
}

// The pointer stays good while other contests are added or removed, because map entries do not
// move; it ends when this contest is erased.
THeld *held(TStandinServer &srv, const QString &id)
{
    auto &m = state(srv).cnts;
    auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}

// The contest id of a request: the first item, or the whole body.
QString id_Of(const TTENRONETSERMessage &msg)
{
    // 3853 and 3844 carry the id as the whole body. In a sequence the first string item is taken,
    // which skips the leading number of 3803 [reqidx, id]. A body without a string gives an empty
    // id.
    const TTENRONETSERObject &bd = msg.get_Bd();
    if (bd.get_Type() == SER_TAG_STRING)
        return bd.to_Str();
    if (bd.get_Type() == SER_TAG_SEQUENCE) {
        const auto &s = bd.to_Seq();
        for (int i = 0; i < s.count(); ++i)
            if (s.the_value[size_t(i)] && s.the_value[size_t(i)]->get_Type() == SER_TAG_STRING)
                return s.get_Str(i);
    }
    return {};
}

// Passed on when the family does not hold the contest; true when it was.
bool pass_On(TStandinReq &q)
{
    // Each handler calls this first and returns at once on true. After false the contest is held,
    // which is why the handlers use the result of held() without a null check. If no earlier
    // handler exists, the request gets no answer from here.
    if (held(q.srv, id_Of(q.msg)))
        return false;
    if (TStandinHandler h = prior().value(q.msg.get_Head_Operation()))
        h(q);
    return true;
}

void note(TStandinReq &q)
{
    // Called after pass_On, so the log has only requests for held contests, including those
    // refused later. User 1001 asking for a full record adds "3803:1001".
    state(q.srv).seen << QStringLiteral("%1:%2").arg(q.msg.get_Head_Operation()).arg(q.conn.uid);
}

QString nick_Of(TStandinReq &q)
{
    const TStandinAccount *a = q.srv.cfg.find_ById(q.conn.uid);
    return a ? a->nick : q.conn.uid;
}

void reply(TStandinReq &q, int head, TObj body)
{
    q.srv.send(q.conn, 1, head, std::move(body));
}

// To every logged-in user of every game server.
void tell_All(TStandinServer &srv, int head, const TTENRONETSERObject &body)
{
    // The body is passed by reference because the same one goes to every server in turn.
    for (int i = 0; i < int(srv.srv_States.size()); ++i)
        srv.send_ToSrv(i, 1, head, body);
}

TObj summary(const THeld &h)
{
    // Works on a copy of base and overwrites the user count, stage and active flag from the full
    // record, so the summary follows registrations and stage changes although base itself is not
    // updated for them.
    TKZQXContestInfo b(*h.base);
    b.qxcnt_usercount = int(h.rec->qxcsmct_usermap.size());
    b.qxcnt_nowstage = h.rec->qxcsmct_nowstage;
    b.qxcnt_stg_Isactive = h.rec->qxcsmct_stgisactive;
    return standin_cnt::wr_CsmContestInfo(b);
}

// 3803 [reqidx, id] -> 3804 [reqidx, full record].
void clr_Info(TStandinReq &q)
{
    if (pass_On(q))
        return;
    note(q);
    const auto &bd = q.msg.get_BdSeq();
    const int reqidx = bd.get_Int(0);
    const THeld *h = held(q.srv, bd.get_Str(1));
    reply(q, 3804, ser_Seq(ser_Int(reqidx), standin_cnt::wr_CsmCntClrInfo(*h->rec)));
}

// 3816 [id, side, [contacts]] -> 3817 [id, user, nick, side] to everyone, or 3818 [id, code].
void app_Rgs(TStandinReq &q)
{
    if (pass_On(q))
        return;
    note(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    const int side = bd.get_Int(1);
    const auto &contacts = bd.get_Seq(2);
    THeld *h = held(q.srv, id);
    TKZQXCsmCntClrInfo &r = *h->rec;
    int err = 0;
    // The first failing check decides the code: already registered 17026, contest at stage 99
    // 17004, wrong side 17002, wrong number of contacts 17022. A league accepts only side 0, other
    // formats only 1 or 2, so side 0 in a two-sided contest gives 17002.
    if (r.get_OneRgsUsInfo(q.conn.uid))
        err = 17026;
    else if (r.qxcsmct_nowstage == 99)
        err = 17004;
    else if (r.qxcsmct_cttype == CSMCT_PLG ? side != 0 : side != 1 && side != 2)
        err = 17002;
    // The league asks the six contact details when it says so, and an empty list otherwise.
    else if (r.qxcsmct_NdRgsAttInfo ? contacts.count() != 6 : contacts.count() != 0)
        err = 17022;
    if (err) {
        reply(q, 3818, ser_Seq(ser_Str(id), ser_Int(err)));
        return;
    }
    for (int i = 0; i < contacts.count(); ++i)
        contacts.get_Str(i);
    // The user's id comes from the connection and not from the request, so a client can register
    // only itself. The record changes before the notice goes out.
    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = q.conn.uid;
    u.csmctuser_nick = nick_Of(q);
    u.csmctuser_appwhich = QString::number(side);
    r.add_OneRgsUsInfo(&u, r.qxcsmct_cttype == CSMCT_PLG);
    // The sequence is a temporary that lives until the end of this statement, long enough for
    // tell_All to send it to every server.
    tell_All(q.srv, 3817, *ser_Seq(ser_Str(id), ser_Str(u.csmctuser_id), ser_Str(u.csmctuser_nick), ser_Int(side)));
}

// 3819 [id, mark, amount, side] -> 3820 [id, mark, user, nick, amount, side] to everyone, or
// 3821 [id, mark, code].
void add_Ivt(TStandinReq &q)
{
    if (pass_On(q))
        return;
    note(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0), amount = bd.get_Str(2), side = bd.get_Str(3);
    const int mark = bd.get_Int(1);
    THeld *h = held(q.srv, id);
    TKZQXCsmCntClrInfo &r = *h->rec;
    bool ok = false;
    // Text that is no number, or too large for 64 bits, leaves ok false and is refused with 17006,
    // as are zero and negative amounts.
    const qlonglong n = amount.toLongLong(&ok);
    int err = 0;
    if (!ok || n <= 0)
        err = 17006;
    else if (!r.qxcsmct_pmtjnvnt || r.qxcsmct_nowstage != 2)
        err = 17005;
    else if (const TKZQXCsmCntJnVntInfo *e = r.get_OneIjtInfo(q.conn.uid); e && e->csmctjvt_asgnwin != side)
        err = 17007;
    if (err) {
        reply(q, 3821, ser_Seq(ser_Str(id), ser_Int(mark), ser_Int(err)));
        return;
    }
    // The record takes the amount as a number, while the notice repeats the text of the request.
    TKZQXCsmCntJnVntInfo e;
    e.csmctjvt_userid = q.conn.uid;
    e.csmctjvt_usernick = nick_Of(q);
    e.csmctjvt_count = n;
    e.csmctjvt_asgnwin = side;
    r.add_OneIjtInfo(&e);
    tell_All(q.srv, 3820,
             *ser_Seq(ser_Str(id), ser_Int(mark), ser_Str(e.csmctjvt_userid), ser_Str(e.csmctjvt_usernick),
                      ser_Str(amount), ser_Str(side)));
}

// 3850 [id, note] -> 3851 [id, note] to everyone.
void pre_Del(TStandinReq &q)
{
    if (pass_On(q))
        return;
    note(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0), text = bd.get_Str(1);
    THeld *h = held(q.srv, id);
    // Stage 99 is final here: it is also what a normal end sets, so a contest already closed
    // cannot be revoked.
    if (h->rec->qxcsmct_nowstage == 99) {
        reply(q, 3852, ser_Seq(ser_Str(id), ser_Int(17004)));
        return;
    }
    h->rec->doStgOpe_PreDel(text);
    h->base->qxcnt_nowstage = 99;
    tell_All(q.srv, 3851, *ser_Seq(ser_Str(id), ser_Str(text)));
}

// 3853 S id -> 3854 S id to everyone; the contest goes.
void destroy(TStandinReq &q)
{
    if (pass_On(q))
        return;
    note(q);
    const QString id = id_Of(q.msg);
    // This frees both forms of the contest, so any pointer from held() or standin_CsmViewsRecord
    // is dead from here on. The notice needs only the id, copied above. Later requests for this id
    // go to the earlier handlers.
    state(q.srv).cnts.erase(id);
    tell_All(q.srv, 3854, *ser_Str(id));
}

// 3844 S id -> 3845 [id, winner, score, 1] to everyone, or 3846 [id, code].
void nm_Over(TStandinReq &q)
{
    if (pass_On(q))
        return;
    note(q);
    const QString id = id_Of(q.msg);
    THeld *h = held(q.srv, id);
    // Only a contest at stage 3 can end normally. Since the end sets 99, a second request for the
    // same contest gets 17004 and no second notice.
    if (h->rec->qxcsmct_nowstage != 3) {
        reply(q, 3846, ser_Seq(ser_Str(id), ser_Int(17004)));
        return;
    }
    h->rec->qxcsmct_nowstage = 99;
    h->rec->qxcsmct_stgisactive = false;
    // The winner and the score are sent as empty texts.
    tell_All(q.srv, 3845, *ser_Seq(ser_Str(id), ser_Str(QString()), ser_Str(QString()), ser_Int(1)));
}

// 3863 [id, ready] -> 3864 [id, ready, code] to the player.
void plg_Rdy(TStandinReq &q)
{
    if (pass_On(q))
        return;
    note(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    const bool ready = bd.get_Bool(1);
    const THeld *h = held(q.srv, id);
    // Ready is accepted only while the contest is at stage 3 and active, and only from a
    // registrant. The state is not stored: the reply repeats the flag with code 0 or 17004, and no
    // other user is told.
    const bool may =
        h->rec->qxcsmct_nowstage == 3 && h->rec->qxcsmct_stgisactive && h->rec->get_OneRgsUsInfo(q.conn.uid);
    reply(q, 3864, ser_Seq(ser_Str(id), ser_Bool(ready), ser_Int(may ? 0 : 17004)));
}

} // namespace standin_csmviews

void standin_CsmViewsSeed(TStandinServer &srv, const TKZQXCsmCntClrInfo &rec, const TKZQXContestInfo &base)
{
    using namespace standin_csmviews;
    THeld h;
    // The server keeps its own copies, so later requests do not change the caller's objects.
    // Seeding an id again replaces the held contest and ends pointers to its old record.
    h.rec = std::make_unique<TKZQXCsmCntClrInfo>(&rec);
    h.base = std::make_unique<TKZQXContestInfo>(base);
    const QString id = rec.qxcsmct_seqid;
    TState &st = state(srv);
    st.cnts[id] = std::move(h);
    // The summary is made from the stored entry because h has been moved from.
    tell_All(srv, 3801, *summary(st.cnts[id]));
}

bool standin_CsmViewsAnnounce(TStandinServer &srv, const QString &uid)
{
    using namespace standin_csmviews;
    // Looks for the first game server where the user has a live connection and sends there only.
    // The result tells whether he was found, so it is true even when no contest is held and
    // nothing was sent.
    for (const auto &s : srv.srv_States) {
        const auto u = s->users.constFind(uid);
        if (u == s->users.cend() || !u->conn)
            continue;
        for (const auto &[id, h] : state(srv).cnts)
            srv.send(*u->conn, 1, 3801, summary(h));
        return true;
    }
    return false;
}

bool standin_CsmViewsStartGames(TStandinServer &srv, const QString &cntid)
{
    using namespace standin_csmviews;
    THeld *h = held(srv, cntid);
    if (!h)
        return false;
    TKZQXCsmCntClrInfo &r = *h->rec;
    // The earlier stage is not checked: a call on a contest already running, or at stage 99, puts
    // it back to stage 3, round 1.
    r.qxcsmct_nowstage = 3;
    r.qxcsmct_nowround = 1;
    r.qxcsmct_stgisactive = true;
    tell_All(srv, 3811,
             *ser_Seq(ser_Str(cntid), ser_Int(1), ser_Int(3), ser_Int(1), ser_Bool(true), ser_Str(QString())));
    return true;
}

bool standin_CsmViewsPlgResult(TStandinServer &srv, const QString &cntid, const QString &usid,
                               const TStandinPlgResult &res)
{
    using namespace standin_csmviews;
    THeld *h = held(srv, cntid);
    // One null check covers both an unknown contest and a user who is not registered in it; in
    // either case nothing is changed or sent.
    TKZQXCsmCntUserInfo *u = h ? h->rec->get_OneRgsUsInfo(usid) : nullptr;
    if (!u)
        return false;
    // The values replace the stored counters and are not added to them, so the caller passes
    // totals: after a second win, win is 2 and not 1.
    u->csmctuser_wincunt = res.win;
    u->csmctuser_losscunt = res.loss;
    u->csmctuser_sdofcunt = res.sdof;
    u->csmctuser_dsntcunt = res.dsnt;
    u->csmctuser_score = res.score;
    u->csmctuser_seqnum = res.order;
    u->csmctuser_pgnowst = res.nowStage;
    u->csmctuser_pghisst = res.hisStage;
    u->csmctuser_status = res.state;
    tell_All(srv, 3867,
             *ser_Seq(ser_Str(cntid), ser_Str(usid), ser_Int(res.win), ser_Int(res.loss), ser_Int(res.sdof),
                      ser_Int(res.dsnt), ser_Int(res.score), ser_Int(res.order), ser_Int(res.nowStage),
                      ser_Int(res.hisStage), ser_Int(res.state)));
    return true;
}

bool standin_CsmViewsReview(TStandinServer &srv, const QString &cntid, int mark, int club1, int club2)
{
    using namespace standin_csmviews;
    THeld *h = held(srv, cntid);
    if (!h)
        return false;
    // The record applies the review by its own method; the notice then carries the same three
    // values, with the clubs as a nested pair.
    h->rec->mngvd_DoUpdRgsLmt(mark, club1, club2);
    tell_All(srv, 3826, *ser_Seq(ser_Str(cntid), ser_Int(mark), ser_Seq(ser_Int(club1), ser_Int(club2))));
    return true;
}

const TKZQXCsmCntClrInfo *standin_CsmViewsRecord(TStandinServer &srv, const QString &cntid)
{
    // The caller gets the live record, not a copy: it shows later changes, and must not be used
    // after the contest is destroyed or seeded again, or the server is gone.
    const standin_csmviews::THeld *h = standin_csmviews::held(srv, cntid);
    return h ? h->rec.get() : nullptr;
}

QStringList standin_CsmViewsSeen(TStandinServer &srv)
{
    return standin_csmviews::state(srv).seen;
}

void reg_StandinCsmCntViews(TStandinTable &t)
{
    using namespace standin_csmviews;
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {
        {3803, &clr_Info}, {3816, &app_Rgs}, {3819, &add_Ivt}, {3850, &pre_Del},
        {3853, &destroy},  {3844, &nm_Over}, {3863, &plg_Rdy},
    };
    for (const auto &r : rows) {
        // The earlier handler is saved before its place is taken. Comparing with r.h matters when
        // the same table is registered twice: saving this family's own handler would make pass_On
        // call it again without end for a contest not held.
        if (TStandinHandler before = t.find(TStandinRole::Game, 0, r.id); before && before != r.h)
            prior().insert(r.id, before);
        t.add(TStandinRole::Game, 0, r.id, r.h);
    }
}
