// Contest games (first-move guess, judgement) and club-organised contests: creation, state,
// organiser's operations, registration, funds, pairings, rounds and deletion. The stand-in keeps
// each created contest's name, kind, stage and registrants; every request is answered from them.
#include "CStandinCntCsm.h"
#include "CStandinTable.h"

#include "CStandinCntRecords.h"
#include "CStandinCsmCntServer.h"

#include "CKZHanvoGmTmMng.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CTENROSEROBJ.h"

#include <array>
#include <map>

namespace standin_cntcsm {

using TObj = std::unique_ptr<TTENRONETSERObject>;

// One created contest as the handlers keep it. app_Crt fills it from the creation body; the
// defaults stand for what that body does not set, and the sample records further down rely on them
// too.
struct TCsmCnt
{
    QString id, owner, name;
    int kind = 15, chs = 0, stage = 2, round = 0;
    bool active = false;
    QString stgnote;
    QStringList users;
    QString ownerUid;
    int rgssw = 1; // registration switch of the team and league formats: 1 open, 2 stopped
    qint64 fund = 0;
    int maxct = 1;
    QStringList teams;
    QList<std::array<int, 3>> rwds; // place, copper, diamonds
    bool rwdGrp = true;
    // Keyed by user id, like nicks. A registrant may be missing from both, because rgs_Upd
    // replaces users alone; rec_State and not the map supplies the fallback.
    QHash<QString, int> sides;
    QHash<QString, QString> nicks;
};

struct TState
{
    std::map<QString, TCsmCnt> cnts;
    QHash<int, int> errs; // request head -> error code for its next request
    // One "head:user id" entry per request that reached take_Err, in order of arrival, such as
    // "3800:10002". Nothing here trims it.
    QStringList seen;
    // Number for the next contest id. It only goes up, so the id of a deleted contest is not given
    // out again on the same server.
    int next = 1;
};

std::map<const TStandinServer *, std::unique_ptr<TState>> &states()
{
    static std::map<const TStandinServer *, std::unique_ptr<TState>> s;
    return s;
}

// Finds the server's state or creates it on first use. The destroyed hook is connected only on
// creation and removes the entry, so a later server at the same address does not inherit contests,
// planted errors or the request log.
TState &state(TStandinServer &srv)
{
    auto &s = states();
    auto it = s.find(&srv);
    if (it == s.end()) {
        it = s.emplace(&srv, std::make_unique<TState>()).first;
        QObject::connect(&srv, &QObject::destroyed, [p = &srv] { states().erase(p); });
    }
    return *it->second;
}

// The error code asked for this request's head, once; 0 when none.
int take_Err(TStandinReq &q)
{
    // Each handler must get here once per request, directly or through echo. A second call would
    // log the request twice and find the planted code already gone.
    TState &st = state(q.srv);
    const int head = q.msg.get_Head_Operation();
    st.seen << QStringLiteral("%1:%2").arg(head).arg(q.conn.uid);
    // QHash::take removes the entry and returns a default int, 0, when there is none. With 17005
    // planted for 3803, the next 3803 gets 17005 and the one after it gets 0.
    return st.errs.take(head);
}

// Falls back to the user id when the configuration has no account for it, so a reply always
// carries some text here.
QString nick_Of(TStandinReq &q)
{
    const TStandinAccount *a = q.srv.cfg.find_ById(q.conn.uid);
    return a ? a->nick : q.conn.uid;
}

TObj str_Seq(const QStringList &l)
{
    auto s = ser_Seq();
    for (const QString &v : l)
        s->add(ser_Str(v));
    return s;
}

// A copy of a received value.
TObj copy_Of(const TTENRONETSERObject &v)
{
    // Replies need objects of their own, because the received ones belong to the request message.
    // Sequences are copied recursively to any depth; a tag not listed here becomes a Null, which
    // keeps the item count and positions intact.
    switch (v.get_Type()) {
    case SER_TAG_INTEGER: return ser_Int(v.to_Int());
    case SER_TAG_BOOLEAN: return ser_Bool(v.to_Bool());
    case SER_TAG_STRING: return ser_Str(v.to_Str());
    case SER_TAG_SEQUENCE: {
        auto s = ser_Seq();
        for (const auto &it : v.to_Seq().the_value)
            s->add(copy_Of(*it));
        return s;
    }
    default: return ser_Null();
    }
}

QStringList str_List(const TTENRONETSERSequenceObject &s)
{
    QStringList out;
    for (int i = 0; i < s.count(); ++i)
        out << s.get_Str(i);
    return out;
}

// The contest summary as the client's summary reader reads it.
TObj rec_Summary(const TCsmCnt &c)
{
    TKZQXContestInfo r;
    r.qxcnt_seqid = c.id;
    r.qxcnt_csm_ownusnick = c.owner;
    r.qxcnt_csm_ownusid = c.ownerUid;
    r.qxcnt_csm_maxct = c.maxct;
    r.qxcnt_name = c.name;
    r.qxcnt_type = c.kind;
    r.qxcnt_chstype = c.chs;
    // Derived from the list at each call, so the count cannot drift from the registrants: a new
    // contest reports 0.
    r.qxcnt_usercount = int(c.users.size());
    r.qxcnt_stginfo = c.stgnote;
    r.qxcnt_nowstage = c.stage;
    r.qxcnt_CtRound = c.round;
    r.qxcnt_stg_Isactive = c.active;
    return standin_cnt::wr_CsmContestInfo(r);
}

// The full state with its registrants.
TObj rec_State(const TCsmCnt &c)
{
    TKZQXCsmCntClrInfo r;
    r.qxcsmct_seqid = c.id;
    r.qxcsmct_owusernick = c.owner;
    r.qxcsmct_name = c.name;
    r.qxcsmct_cttype = c.kind;
    r.qxcsmct_chstype = c.chs;
    r.qxcsmct_stgnote = c.stgnote;
    r.qxcsmct_nowstage = c.stage;
    r.qxcsmct_nowround = c.round;
    r.qxcsmct_stgisactive = c.active;
    // The time rule is the same for every contest: 1800, 30, 60 and 3 are fixed here, not taken
    // from the creation body.
    r.qxcsmct_tmrule = std::make_unique<TKZHanvoGmTmMng>();
    r.qxcsmct_tmrule->tm_all = 1800;
    r.qxcsmct_tmrule->tm_stp = 30;
    r.qxcsmct_tmrule->tm_scnd = 60;
    r.qxcsmct_tmrule->tm_scount = 3;
    r.qxcsmct_rwdmng = std::make_unique<TKZQXCsmCntRwdMng>();
    r.qxcsmct_rwdmng->Is_RwdToGrpAll = c.rwdGrp;
    for (const auto &e : c.rwds) {
        const TKZQXCsmCntRwdInfo ri(e[0], e[1], e[2]);
        r.qxcsmct_rwdmng->add_OneRwdInfo(&ri);
    }
    r.qxcsmct_owusfund = c.fund;
    r.qxcsmct_gpnmlist = c.teams;
    r.qxcsmct_owuserid = c.ownerUid;
    r.qxcsmct_gdbrgsstus = c.rgssw;
    // Works from users alone, so sides or nicks left behind by someone no longer in the list do
    // not show up.
    for (const QString &u : c.users) {
        TKZQXCsmCntUserInfo us;
        us.csmctuser_id = u;
        us.csmctuser_nick = c.nicks.value(u, u);
        // The side travels as text. Someone registered with side 2 gives "2"; someone without an
        // entry, for example put in by rgs_Upd, gives "1" and is shown with the id as nick.
        us.csmctuser_appwhich = QString::number(c.sides.value(u, 1));
        us.csmctuser_ctyid = STANDIN_CSM_COUNTRY;
        r.add_OneRgsUsInfo(&us, false);
    }
    return standin_cnt::wr_CsmCntClrInfo(r);
}

// Null for an unknown id, which every caller has to test. The pointer must not be used after
// mng_Destroy has erased that contest.
TCsmCnt *find_Cnt(TStandinReq &q, const QString &id)
{
    auto &m = state(q.srv).cnts;
    const auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}

// Answers on the connection the request came from and gives the body away. Messages to some other
// user go through standin_CntCsmNotify instead.
void reply(TStandinReq &q, int head, TObj body)
{
    q.srv.send(q.conn, 1, head, std::move(body));
}

// Requests without a reply: the first-move guess and a manager's judgement.
void quiet(TStandinReq &q)
{
    // The returned code is dropped, as there is no reply to carry it, but the call still logs the
    // request and uses up a code planted for this head.
    take_Err(q);
    q.msg.get_BdSeq().get_Int(0);
}

// 5006 [room, contest, agreed] -> a refusal comes back as 5007 [room, contest].
void dbscr_Agree(TStandinReq &q)
{
    // Agreement is silent; only a refusal is answered. A planted code is consumed without changing
    // the outcome.
    take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const int room = bd.get_Int(0);
    const QString cnt = bd.get_Str(1);
    if (!bd.get_Bool(2))
        reply(q, 5007, ser_Seq(ser_Int(room), ser_Str(cnt)));
}

// 3800 the creation body (21 items) -> 3801 the summary, or 3802 [kind, code].
void app_Crt(TStandinReq &q)
{
    // Taken before the body is checked, so the request is logged and the planted code used up even
    // if the count check throws.
    const int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    if (bd.count() != 21)
        throw std::runtime_error("a creation body has 21 items");
    TCsmCnt c;
    c.name = bd.get_Str(0);
    c.kind = bd.get_Int(1);
    c.chs = bd.get_Int(2);
    c.stgnote = bd.get_Str(16);
    // What the organiser's console checks before the start: fund, pair limit, teams, prizes.
    c.fund = bd.get_Int(6);
    c.maxct = bd.get_Int(14);
    c.teams = str_List(bd.get_Seq(18));
    const auto &rw = bd.get_Seq(20);
    c.rwdGrp = rw.get_Bool(0);
    // Item 20 is a sequence whose item 0 is the group flag and item 2 the prize rows; item 1 is
    // not read. A row [1, 500, 20] is kept as place 1, 500 copper and 20 diamonds.
    for (int i = 0; i < rw.get_Seq(2).count(); ++i) {
        const auto &e = rw.get_Seq(2).get_Seq(i);
        c.rwds.append({e.get_Int(0), e.get_Int(1), e.get_Int(2)});
    }
    // Refused only after the body has been read, because the error reply carries the contest kind.
    // Nothing is stored and no contest number is spent.
    if (err) {
        reply(q, 3802, ser_Seq(ser_Int(c.kind), ser_Int(err)));
        return;
    }
    TState &st = state(q.srv);
    // With chs 0, the first contest on a server becomes "CSM~0~1" and the second "CSM~0~2". The
    // trailing number alone makes the id unique, as the counter is shared by all values of chs.
    c.id = QStringLiteral("CSM~%1~%2").arg(c.chs).arg(st.next++);
    c.owner = nick_Of(q);
    c.ownerUid = q.conn.uid;
    c.active = true; // registration opens with the contest
    reply(q, 3801, rec_Summary(c));
    st.cnts[c.id] = c;
}

// 3803 [reqidx, id] -> 3804 [reqidx, state] or 3805 [reqidx, code] (17001: no such contest).
void cnt_State(TStandinReq &q)
{
    // A planted code wins over the lookup: 17001 is set only when no code was asked for. Past this
    // point a zero err therefore guarantees that c is not null.
    int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const int reqidx = bd.get_Int(0);
    const TCsmCnt *c = find_Cnt(q, bd.get_Str(1));
    if (!err && !c)
        err = 17001;
    if (err)
        reply(q, 3805, ser_Seq(ser_Int(reqidx), ser_Int(err)));
    else
        reply(q, 3804, ser_Seq(ser_Int(reqidx), rec_State(*c)));
}

// 3810 [id, opemark] -> 3811 [id, opemark, stage, round, active, order] or 3812 [id, opemark, code].
void own_Ope(TStandinReq &q)
{
    const int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    const int ope = bd.get_Int(1);
    TCsmCnt *c = find_Cnt(q, id);
    if (err || !c) {
        reply(q, 3812, ser_Seq(ser_Str(id), ser_Int(ope), ser_Int(err ? err : 17001)));
        return;
    }
    // The organiser's codes: 1 registration again, 2 registration stopped, 3 start, 4 revoked.
    c->stage = ope == 3 ? 3 : ope == 4 ? 99 : 2;
    // Starting or revoking leaves the registration switch where it was; only codes 1 and 2 move
    // it.
    if (ope == 1 || ope == 2)
        c->rgssw = ope;
    c->active = ope == 1 || ope == 3;
    // Each start counts one round. A new contest at round 0 that receives code 3 goes to stage 3,
    // round 1, active; a further code 3 makes it round 2.
    if (ope == 3)
        ++c->round;
    reply(q, 3811,
          ser_Seq(ser_Str(id), ser_Int(ope), ser_Int(c->stage), ser_Int(c->round), ser_Bool(c->active),
                  ser_Str(QString())));
}

// 3813 [id, [users]] -> 3814 [id, 1, [users]] or 3815 [code].
void rgs_Upd(TStandinReq &q)
{
    const int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    const QStringList users = str_List(bd.get_Seq(1));
    if (err) {
        reply(q, 3815, ser_Seq(ser_Int(err)));
        return;
    }
    // The list is replaced, not merged, so anyone left out is no longer a registrant. The request
    // is answered with 3814 even when the id is unknown, in which case nothing is stored.
    if (TCsmCnt *c = find_Cnt(q, id))
        c->users = users;
    reply(q, 3814, ser_Seq(ser_Str(id), ser_Int(1), str_Seq(users)));
}

// 3816 [id, side, [answers]] -> 3817 [id, user, nick, side] or 3818 [id, code].
void app_Rgs(TStandinReq &q)
{
    int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    const int side = bd.get_Int(1);
    bd.get_Seq(2);
    TCsmCnt *c = find_Cnt(q, id);
    if (!err && !c)
        err = 17001;
    if (err) {
        reply(q, 3818, ser_Seq(ser_Str(id), ser_Int(err)));
        return;
    }
    // Registering again does not add a second entry, but the side and nick below are overwritten,
    // so the latest request decides them.
    if (!c->users.contains(q.conn.uid))
        c->users << q.conn.uid;
    c->sides.insert(q.conn.uid, side);
    c->nicks.insert(q.conn.uid, nick_Of(q));
    reply(q, 3817, ser_Seq(ser_Str(id), ser_Str(q.conn.uid), ser_Str(nick_Of(q)), ser_Int(side)));
    // The organiser hears of the registration with the same body. One who registers himself is
    // skipped, having just had that message as the reply. The result is ignored: an organiser who
    // is offline simply misses it.
    if (c->ownerUid != q.conn.uid)
        standin_CntCsmNotify(q.srv, c->ownerUid, 3817,
                             ser_Seq(ser_Str(id), ser_Str(q.conn.uid), ser_Str(nick_Of(q)), ser_Int(side)));
}

// 3819 [id, mark, amount, side] -> 3820 [id, mark, user, nick, amount, side] or 3821 [id, mark, code].
void add_Ivt(TStandinReq &q)
{
    const int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    const int mark = bd.get_Int(1);
    // The amount stays text from request to reply, so a value such as 5000000000, too large for a
    // 32-bit int, passes unchanged. The contest itself is neither looked up nor altered.
    const QString amount = bd.get_Str(2), side = bd.get_Str(3);
    if (err)
        reply(q, 3821, ser_Seq(ser_Str(id), ser_Int(mark), ser_Int(err)));
    else
        reply(q, 3820,
              ser_Seq(ser_Str(id), ser_Int(mark), ser_Str(q.conn.uid), ser_Str(nick_Of(q)), ser_Str(amount),
                      ser_Str(side)));
}

// Replies that repeat the request's items; the error reply is [code] or [id, code].
template <int Reply, int Err, bool ErrWithId> void echo(TStandinReq &q)
{
    // Serves the requests whose success reply is the request body again. The id is read up front
    // because the error reply may need it, and it must be the first item of a sequence body. No
    // contest is looked up, so an unknown id is echoed as well.
    const int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    if (err) {
        reply(q, Err, ErrWithId ? ser_Seq(ser_Str(id), ser_Int(err)) : ser_Seq(ser_Int(err)));
        return;
    }
    auto body = ser_Seq();
    for (const auto &it : bd.the_value)
        body->add(copy_Of(*it));
    reply(q, Reply, std::move(body));
}

// 3836 [id, text] -> 3837 the same; the text is kept.
void stg_Upd(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0), text = bd.get_Str(1);
    // Looked up before echo runs, because echo takes the planted code out of errs; asked
    // afterwards, the answer would always be that none was planted. contains leaves the code in
    // place for echo to use.
    const bool failing = state(q.srv).errs.contains(3836);
    echo<3837, 3838, false>(q);
    // The text is kept only when the request was accepted, and then appears as the stage note in
    // both the summary and the full state.
    if (!failing)
        if (TCsmCnt *c = find_Cnt(q, id))
            c->stgnote = text;
}

// 3844 S id -> 3845 [id, winner, score, 1] or 3846 [id, code].
void gdb_Over(TStandinReq &q)
{
    const int err = take_Err(q);
    // The body is a bare string and not a sequence, hence get_Bd rather than get_BdSeq. The same
    // goes for mng_Destroy.
    const QString id = q.msg.get_Bd().to_Str();
    TCsmCnt *c = find_Cnt(q, id);
    if (err || !c) {
        reply(q, 3846, ser_Seq(ser_Str(id), ser_Int(err ? err : 17001)));
        return;
    }
    // The same stage value that own_Ope sets when a contest is revoked.
    c->stage = 99;
    // The first registrant is named as winner. QStringList::value gives an empty string when
    // nobody has registered, where indexing would go out of bounds.
    reply(q, 3845, ser_Seq(ser_Str(id), ser_Str(c->users.value(0)), ser_Str(QString()), ser_Int(1)));
}

// 3853 S id -> 3854 S id or 3855 [id, code]; the contest goes.
void mng_Destroy(TStandinReq &q)
{
    const int err = take_Err(q);
    const QString id = q.msg.get_Bd().to_Str();
    if (err) {
        reply(q, 3855, ser_Seq(ser_Str(id), ser_Int(err)));
        return;
    }
    // Erasing an unknown id does nothing and is still answered as a success, so deleting twice
    // gives the same reply.
    state(q.srv).cnts.erase(id);
    reply(q, 3854, ser_Str(id));
}

// 3863/3865 [id, flag] -> 3864/3866 [id, flag, code] (the error is a code other than 0).
template <int Reply> void plg_Flag(TStandinReq &q)
{
    // There is no separate error head: the code rides as the last item of the one reply, 0 meaning
    // success, and id and flag are returned as received.
    const int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    reply(q, Reply, ser_Seq(ser_Str(bd.get_Str(0)), ser_Bool(bd.get_Bool(1)), ser_Int(err)));
}

// 3825 [id, mark, [clubs]] -> 3826 the same or 3827 [id, code].
void mng_Vd(TStandinReq &q)
{
    // Reads every club as an integer and leaves the rest to echo, including the one take_Err call;
    // adding another here would swallow the planted code before echo sees it.
    const auto &bd = q.msg.get_BdSeq();
    for (int i = 0; i < bd.get_Seq(2).count(); ++i)
        bd.get_Seq(2).get_Int(i);
    echo<3826, 3827, true>(q);
}

// 3830 [id, mark, rows] -> 3831 [id, mark, [], rows] or 3832 [id, code].
void vtb_Lst(TStandinReq &q)
{
    const int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    const int mark = bd.get_Int(1);
    const auto &rows = bd.get_Seq(2);
    if (err) {
        reply(q, 3832, ser_Seq(ser_Str(id), ser_Int(err)));
        return;
    }
    // The rows go back as the fourth item whatever the mark, copied in depth because they belong
    // to the request.
    auto out = ser_Seq();
    for (const auto &r : rows.the_value)
        out->add(copy_Of(*r));
    // The server draws the round itself when asked with an empty list.
    TCsmCnt *c = find_Cnt(q, id);
    // A draw needs all three: mark 2, no rows and a known contest. Mark 2 with [] in round 1 draws
    // from the contest's registrants and their sides; mark 2 with rows, or any other mark, puts an
    // empty sequence here so that the reply keeps its four items.
    TObj drawn = mark == 2 && rows.count() == 0 && c ? standin_CsmCntDraw(id, c->round, c->users, c->sides, c->nicks)
                                                     : ser_Seq();
    reply(q, 3831, ser_Seq(ser_Str(id), ser_Int(mark), std::move(drawn), std::move(out)));
}

// 3833 [id, mark, auto, note, [games]] -> 3834 [id, mark, auto, note, [games]] or 3835 [code].
void vtb_Ope(TStandinReq &q)
{
    // Nothing is stored: the reply is rebuilt from the values read, which limits it to these five
    // items, while echo would pass on whatever the request held.
    const int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0), note = bd.get_Str(3);
    const int mark = bd.get_Int(1);
    const bool sysauto = bd.get_Bool(2);
    const QStringList games = str_List(bd.get_Seq(4));
    if (err)
        reply(q, 3835, ser_Seq(ser_Int(err)));
    else
        reply(q, 3834, ser_Seq(ser_Str(id), ser_Int(mark), ser_Bool(sysauto), ser_Str(note), str_Seq(games)));
}

// 3857 [id, side, [nicks]] -> 3858 [id, side, code, done, refused].
void mng_URgsOpe(TStandinReq &q)
{
    const int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const QString id = bd.get_Str(0);
    const int side = bd.get_Int(1);
    const QStringList nicks = str_List(bd.get_Seq(2));
    // All or nothing: the whole list lands on one side. For [Bob, Cid] with code 0 the reply ends
    // in [Bob, Cid], []; with 17005 it ends in [], [Bob, Cid]. The contest's own registrants are
    // not touched.
    reply(q, 3858,
          ser_Seq(ser_Str(id), ser_Int(side), ser_Int(err), str_Seq(err ? QStringList() : nicks),
                  str_Seq(err ? nicks : QStringList())));
}

// 2020 [id, [rooms]] -> 2021 [id, code].
void mng_RmDel(TStandinReq &q)
{
    const int err = take_Err(q);
    const auto &bd = q.msg.get_BdSeq();
    const auto &rooms = bd.get_Seq(1);
    for (int i = 0; i < rooms.count(); ++i)
        rooms.get_Int(i);
    // Success and failure share this head; the code is 0 unless one was planted.
    reply(q, 2021, ser_Seq(ser_Str(bd.get_Str(0)), ser_Int(err)));
}

// ---- what the client receives

TObj S(const char *s)
{
    return ser_Str(QString::fromUtf8(s));
}
TObj I(int v)
{
    return ser_Int(v);
}
TObj B(bool v)
{
    return ser_Bool(v);
}
// Builds a sequence from its parts. They must be forwarded, since a TObj is a unique_ptr and can
// be moved but not copied.
template <class... A> TObj Q(A &&...a)
{
    return ser_Seq(std::forward<A>(a)...);
}
TObj vtb(const char *gmid)
{
    TKZQXCntUsVsTableInfo v;
    v.usvt_gmid = QString::fromUtf8(gmid);
    v.usvt_ctrnd = 1;
    v.usvt_usid_1 = QStringLiteral("10002");
    v.usvt_usid_2 = QStringLiteral("10003");
    return standin_cnt::wr_CsmUsVsTableInfo(v);
}
TKZQXGameInfo game(const char *gmid)
{
    TKZQXGameInfo g;
    g.qxgm_seqid = QString::fromUtf8(gmid);
    g.qxgm_cntseqid = QStringLiteral("CSM~0~90");
    g.qxgm_fstusid = QStringLiteral("10002");
    g.qxgm_sctusid = QStringLiteral("10003");
    return g;
}
// Sets only what a reader would look at; everything else comes from the TCsmCnt defaults, so
// changing those also changes this sample.
TObj summary()
{
    TCsmCnt c;
    c.id = QStringLiteral("CSM~0~90");
    c.owner = QStringLiteral("Bob");
    c.name = QStringLiteral("Cup");
    return rec_Summary(c);
}
// The two registrants have no side or nick entry, so this sample takes the fallbacks in rec_State:
// the id as nick and side "1".
TObj clrState()
{
    TCsmCnt c;
    c.id = QStringLiteral("CSM~0~90");
    c.owner = QStringLiteral("Bob");
    c.name = QStringLiteral("Cup");
    c.users = QStringList{"10002", "10003"};
    return rec_State(c);
}

// Makes a broken variant of a sample by dropping its last top-level item: [7, "c1"] becomes [7].
// The sample is a template argument, so each variant is a plain function that fits the notice
// table. F must yield a sequence, because the cast is unchecked; an empty one is returned as it
// is.
template <TObj (*F)()> TObj cut_Last()
{
    TObj b = F();
    auto &items = static_cast<TTENRONETSERSequenceObject &>(*b).the_value;
    if (!items.empty())
        items.pop_back();
    return b;
}
TObj an_Int()
{
    return I(1);
}

// Defines a function without arguments that builds its body anew at each call, so every caller
// owns a separate object. The commas inside expr are protected by the parentheses of Q, which lets
// the preprocessor see a single argument.
#define STANDIN_CNTCSM_SAMPLE(name, expr)                                                                              \
    TObj name()                                                                                                        \
    {                                                                                                                  \
        return expr;                                                                                                   \
    }
// The number in each name is the message head the body belongs to; the table in
// standin_CntCsmNotices pairs them again by hand, so a new sample needs a row there.
STANDIN_CNTCSM_SAMPLE(s5001, Q(I(7), I(30), B(true)))
STANDIN_CNTCSM_SAMPLE(s5002, Q(I(7), B(false)))
STANDIN_CNTCSM_SAMPLE(s5004, Q(I(7), S("g1"), S("10002"), B(false), I(1800), I(30), I(60), I(3)))
STANDIN_CNTCSM_SAMPLE(s5005, Q(I(7), S("c1"), S("g1"), S("10002"), S("Bob"), I(12), I(1500), S("10003"), S("Cid"), I(9),
                               I(1400), I(60), B(false), B(false), Q(S("10002"), S("10003"))))
STANDIN_CNTCSM_SAMPLE(s5007, Q(I(7), S("c1")))
STANDIN_CNTCSM_SAMPLE(s3842, Q(standin_cnt::wr_QXGameInfo(game("g1")), standin_cnt::wr_QXGameInfo(game("g2"))))
STANDIN_CNTCSM_SAMPLE(s3843, Q(S(""), S("CSM~0~90"), B(true), Q(S("g1"))))
STANDIN_CNTCSM_SAMPLE(s3802, Q(I(13), I(17003)))
STANDIN_CNTCSM_SAMPLE(s3804, Q(I(2), clrState()))
STANDIN_CNTCSM_SAMPLE(s3805, Q(I(2), I(17005)))
STANDIN_CNTCSM_SAMPLE(s3811, Q(S("CSM~0~90"), I(2), I(3), I(1), B(true), S("")))
STANDIN_CNTCSM_SAMPLE(s3812, Q(S("CSM~0~90"), I(2), I(17001)))
STANDIN_CNTCSM_SAMPLE(s3814, Q(S("CSM~0~90"), I(1), Q(S("10002"))))
STANDIN_CNTCSM_SAMPLE(s3815, Q(I(17002)))
STANDIN_CNTCSM_SAMPLE(s3817, Q(S("CSM~0~90"), S("10002"), S("Bob"), I(1)))
STANDIN_CNTCSM_SAMPLE(s3818, Q(S("CSM~0~90"), I(17004)))
STANDIN_CNTCSM_SAMPLE(s3820, Q(S("CSM~0~90"), I(5), S("10002"), S("Bob"), S("5000000000"), S("10002")))
STANDIN_CNTCSM_SAMPLE(s3821, Q(S("CSM~0~90"), I(5), I(17006)))
STANDIN_CNTCSM_SAMPLE(s3823, Q(S("CSM~0~90"), S("10002"), I(100)))
STANDIN_CNTCSM_SAMPLE(s3824, Q(I(17007)))
STANDIN_CNTCSM_SAMPLE(s3826, Q(S("CSM~0~90"), I(1), Q(I(11), I(12))))
STANDIN_CNTCSM_SAMPLE(s3827, Q(S("CSM~0~90"), I(17008)))
STANDIN_CNTCSM_SAMPLE(s3831, Q(S("CSM~0~90"), I(1), Q(vtb("g1"), vtb("g2")), Q(Q(Q(S("1"), S("10002"))))))
STANDIN_CNTCSM_SAMPLE(s3832, Q(S("CSM~0~90"), I(17009)))
STANDIN_CNTCSM_SAMPLE(s3834, Q(S("CSM~0~90"), I(2), B(true), S("note"), Q(S("g1"))))
STANDIN_CNTCSM_SAMPLE(s3835, Q(I(17010)))
STANDIN_CNTCSM_SAMPLE(s3837, Q(S("CSM~0~90"), S("stage")))
STANDIN_CNTCSM_SAMPLE(s3838, Q(I(17011)))
STANDIN_CNTCSM_SAMPLE(s3840, Q(S("CSM~0~90"), I(1800), I(30), I(60), I(3)))
STANDIN_CNTCSM_SAMPLE(s3841, Q(I(17012)))
STANDIN_CNTCSM_SAMPLE(s3845, Q(S("CSM~0~90"), S("10002"), S("W+R"), I(1)))
STANDIN_CNTCSM_SAMPLE(s3846, Q(S("CSM~0~90"), I(17013)))
STANDIN_CNTCSM_SAMPLE(s3851, Q(S("CSM~0~90"), S("note")))
STANDIN_CNTCSM_SAMPLE(s3852, Q(S("CSM~0~90"), I(17014)))
STANDIN_CNTCSM_SAMPLE(s3854, S("CSM~0~90"))
STANDIN_CNTCSM_SAMPLE(s3855, Q(S("CSM~0~90"), I(17015)))
STANDIN_CNTCSM_SAMPLE(s3856, Q(S("CSM~0~90"), Q(vtb("g3"))))
STANDIN_CNTCSM_SAMPLE(s3858, Q(S("CSM~0~90"), I(1), I(0), Q(S("Bob")), Q()))
STANDIN_CNTCSM_SAMPLE(s3859, Q(S("CSM~0~90"), I(2), Q(S("10002")), Q(S("Bob"))))
STANDIN_CNTCSM_SAMPLE(s3861, Q(S("CSM~0~90"), I(1), I(2), Q(S("10002"))))
STANDIN_CNTCSM_SAMPLE(s3862, Q(I(17016)))
STANDIN_CNTCSM_SAMPLE(s3864, Q(S("CSM~0~90"), B(true), I(0)))
STANDIN_CNTCSM_SAMPLE(s3866, Q(S("CSM~0~90"), B(false), I(1)))
STANDIN_CNTCSM_SAMPLE(s3867, Q(S("CSM~0~90"), S("10002"), I(1), I(2), I(3), I(4), I(5), I(6), I(7), I(8), I(9)))
STANDIN_CNTCSM_SAMPLE(s3611, Q(S("CSM~0~90"), S("1,2")))
STANDIN_CNTCSM_SAMPLE(s3612, Q(S("CSM~0~90"), I(17017)))
STANDIN_CNTCSM_SAMPLE(s3614, Q(S("CSM~0~90"), I(4)))
STANDIN_CNTCSM_SAMPLE(s3615, Q(S("CSM~0~90"), I(17018)))
STANDIN_CNTCSM_SAMPLE(s2021, Q(S("CSM~0~90"), I(0)))
#undef STANDIN_CNTCSM_SAMPLE

} // namespace standin_cntcsm

// Pairs each message head with a function for a well-formed body and one for a broken body. The
// table is built at the first call and lives until the program ends, so the returned reference may
// be kept.
const std::vector<TStandinCntCsmNotice> &standin_CntCsmNotices()
{
    using namespace standin_cntcsm;
    // A one-value body or a record body breaks as an Integer, a list body without its last item.
    static const std::vector<TStandinCntCsmNotice> all = {
        {5001, &s5001, &cut_Last<s5001>}, {5002, &s5002, &cut_Last<s5002>}, {5004, &s5004, &cut_Last<s5004>},
        {5005, &s5005, &cut_Last<s5005>}, {5007, &s5007, &cut_Last<s5007>}, {3842, &s3842, &an_Int},
        {3843, &s3843, &cut_Last<s3843>}, {3801, &summary, &an_Int},        {3802, &s3802, &cut_Last<s3802>},
        {3804, &s3804, &cut_Last<s3804>}, {3805, &s3805, &cut_Last<s3805>}, {3811, &s3811, &cut_Last<s3811>},
        {3812, &s3812, &cut_Last<s3812>}, {3814, &s3814, &cut_Last<s3814>}, {3815, &s3815, &cut_Last<s3815>},
        {3817, &s3817, &cut_Last<s3817>}, {3818, &s3818, &cut_Last<s3818>}, {3820, &s3820, &cut_Last<s3820>},
        {3821, &s3821, &cut_Last<s3821>}, {3823, &s3823, &cut_Last<s3823>}, {3824, &s3824, &cut_Last<s3824>},
        {3826, &s3826, &cut_Last<s3826>}, {3827, &s3827, &cut_Last<s3827>}, {3831, &s3831, &cut_Last<s3831>},
        {3832, &s3832, &cut_Last<s3832>}, {3834, &s3834, &cut_Last<s3834>}, {3835, &s3835, &cut_Last<s3835>},
        {3837, &s3837, &cut_Last<s3837>}, {3838, &s3838, &cut_Last<s3838>}, {3840, &s3840, &cut_Last<s3840>},
        {3841, &s3841, &cut_Last<s3841>}, {3845, &s3845, &cut_Last<s3845>}, {3846, &s3846, &cut_Last<s3846>},
        {3851, &s3851, &cut_Last<s3851>}, {3852, &s3852, &cut_Last<s3852>}, {3854, &s3854, &an_Int},
        {3855, &s3855, &cut_Last<s3855>}, {3856, &s3856, &cut_Last<s3856>}, {3858, &s3858, &cut_Last<s3858>},
        {3859, &s3859, &cut_Last<s3859>}, {3861, &s3861, &cut_Last<s3861>}, {3862, &s3862, &cut_Last<s3862>},
        {3864, &s3864, &cut_Last<s3864>}, {3866, &s3866, &cut_Last<s3866>}, {3867, &s3867, &cut_Last<s3867>},
        {3611, &s3611, &cut_Last<s3611>}, {3612, &s3612, &cut_Last<s3612>}, {3614, &s3614, &cut_Last<s3614>},
        {3615, &s3615, &cut_Last<s3615>}, {2021, &s2021, &cut_Last<s2021>},
    };
    return all;
}

// Sends to the first server on which the user has a connection and stops there, since the body is
// moved away and can go out only once. False means that the body was null or the user is connected
// nowhere; the message is then dropped, not queued.
bool standin_CntCsmNotify(TStandinServer &srv, const QString &uid, int head, std::unique_ptr<TTENRONETSERObject> body)
{
    if (!body)
        return false;
    for (const auto &st : srv.srv_States) {
        const auto u = st->users.constFind(uid);
        if (u != st->users.cend() && u->conn) {
            srv.send(*u->conn, 1, head, std::move(body));
            return true;
        }
    }
    return false;
}

// Registers a user without a request from that user, with the same effect on the contest as
// app_Rgs. False has two meanings: the contest is unknown, or the organiser could not be told, and
// in the second case the registration stands. Here the organiser is notified even when he is the
// one registered.
bool standin_CntCsmAddRgs(TStandinServer &srv, const QString &id, const QString &uid, const QString &nick, int side)
{
    auto &cnts = standin_cntcsm::state(srv).cnts;
    auto it = cnts.find(id);
    if (it == cnts.end())
        return false;
    standin_cntcsm::TCsmCnt &c = it->second;
    if (!c.users.contains(uid))
        c.users << uid;
    c.sides.insert(uid, side);
    c.nicks.insert(uid, nick);
    return standin_CntCsmNotify(srv, c.ownerUid, 3817,
                                ser_Seq(ser_Str(id), ser_Str(uid), ser_Str(nick), ser_Int(side)));
}

// Plants a code for the next request with this head, whoever sends it. Asking again before that
// request replaces the earlier code; the two do not queue up.
void standin_CntCsmAskErr(TStandinServer &srv, int reqhead, int errcode)
{
    standin_cntcsm::state(srv).errs.insert(reqhead, errcode);
}

// Returns the log by value, so the caller's list does not grow with later requests.
QStringList standin_CntCsmSeen(TStandinServer &srv)
{
    return standin_cntcsm::state(srv).seen;
}

void reg_StandinCntCsm(TStandinTable &t)
{
    using namespace standin_cntcsm;
    // One row per request head. Requests of the same shape share a template, whose arguments name
    // the reply heads: 3822 answers with 3823 or, when a code is planted, 3824.
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {
        {5003, &quiet},
        {5010, &quiet},
        {5006, &dbscr_Agree},
        {3800, &app_Crt},
        {3803, &cnt_State},
        {3810, &own_Ope},
        {3813, &rgs_Upd},
        {3816, &app_Rgs},
        {3819, &add_Ivt},
        {3822, &echo<3823, 3824, false>},
        {3825, &mng_Vd},
        {3830, &vtb_Lst},
        {3833, &vtb_Ope},
        {3836, &stg_Upd},
        {3839, &echo<3840, 3841, false>},
        {3844, &gdb_Over},
        {3850, &echo<3851, 3852, true>},
        {3853, &mng_Destroy},
        {3857, &mng_URgsOpe},
        {3860, &echo<3861, 3862, false>},
        {3863, &plg_Flag<3864>},
        {3865, &plg_Flag<3866>},
        {3610, &echo<3611, 3612, true>},
        {3613, &echo<3614, 3615, true>},
        {2020, &mng_RmDel},
    };
    // The array may be local because only the head and the handler, a pointer to a free function,
    // are passed on.
    for (const auto &r : rows)
        t.add(TStandinRole::Game, 0, r.id, r.h);
}
