// Chinese chess (requests 20001-20207, notices of 20000-29999): the codec of every head and the
// routes that pass a player's request on to the others.
#include "CStandinCChs.h"
#include "CStandinIChsRecords.h"
#include "CStandinCChsSchool.h"
#include "CStandinServer.h"

#include <functional>
#include <vector>

namespace standincchs_detail {

#define CCS_RULE "[I,[I,I,I],[I,I,I]]"
#define CCS_MOVES "*[I,I,I,I]"
#define CCS_MARKS "*[S,I,I]"
#define CCS_DGMS "*[I,S,S,S,S]"
#define CCS_GMINFO "S,S,S,S,S,S,S,I,I,I,I,S"
#define CCS_MOVE "[I,[I,I,I,I]]"
#define CCS_MARK "[I,[S,I,I]]"

const QList<TStandinCChsHead> kRequests = {
    // game
    {0, 20003, "S"},
    {0, 20005, "[I,S]"},
    {0, 20008, "[I,S]"},
    {0, 20051, CCS_RULE},
    {1, 20053, "[I,I]"},
    {1, 20054, CCS_RULE},
    {0, 20056, "[I,S]"},
    {0, 20101, "[I,S,I,I,I,I,I]"},
    {0, 20102, "I"},
    {0, 20103, "[I,B]"},
    {0, 20106, "I"},
    {0, 20108, "I"},
    {0, 20109, "[I,B]"},
    {0, 20112, "I"},
    {0, 20114, "I"},
    {0, 20118, "I"},
    {0, 20130, "I"},
    {1, 20221, "[I,B]"},
    {1, 20223, "[I,B]"},
    {0, 20225, "I"},
    {1, 20231, "[I,B]"},
    {1, 20233, "[I,B]"},
    {0, 20235, "I"},
    // rooms
    {0, 20200, "[S,B,S]"},
    {0, 20210, "[S,B,S,I,I,I]"},
    {0, 20212, "[I,S]"},
    // review
    {0, 20241, "I"},
    {0, 20243, "[I,I]"},
    {0, 20245, "[I,I]"},
    {0, 20247, "I"},
    {0, 20249, "[I,I]"},
    {0, 20251, "[I,I]"},
    {0, 20253, "[I,I]"},
    {0, 20255, "I"},
    {0, 20257, "I"},
    {0, 20259, "[I,S]"},
    {0, 20261, "I"},
    {0, 20263, CCS_MOVE},
    {0, 20265, CCS_MARK},
    {0, 20267, "I"},
    {0, 20269, "I"},
    // stored lists
    {0, 20280, "[S,I]"},
    {0, 20282, "S"},
    {0, 20350, "[I,S,I]"},
    {0, 20352, "[S,S]"},
    {0, 20354, "[I,S,I,I,I]"},
    {0, 20356, "[S,S]"},
    {0, 21400, "[I,S,I,I]"},
    {0, 21402, "[I,S,I,I]"},
    {0, 21404, "[I,S]"},
    {0, 21406, "[I,S]"},
    {0, 21408, "[I,S]"},
    {0, 21410, "[I,S]"},
    // school
    {0, 20300, "I"},
    {0, 20302, "I"},
    {0, 20304, CCS_MOVE},
    {0, 20306, CCS_MARK},
    {0, 20308, "I"},
    {0, 20310, "I"},
    {0, 20312, "[I,S]"},
    {0, 20314, "[I,I]"},
    {0, 20316, "[I,I]"},
    {0, 20318, "[I,I]"},
    {0, 20320, "[I,I]"},
    {0, 20322, "[I,I]"},
    {0, 20324, "[I,I]"},
    {0, 20326, CCS_MOVE},
    {0, 20328, "I"},
    {0, 20330, "I"},
    {0, 20332, "I"},
    {0, 20336, "[I,S,I,I]"},
    {0, 20338, "[I,S]"},
    // virtual games
    {0, 21100, "[S,B]"},
    {0, 21102, "[I,S,S,S,S,S,S,S,I,I,I,I,S]"},
    {0, 21104, "I"},
    {0, 21106, "[I,[I,I,I,I],[I,I],[I,I]]"},
    {0, 21108, "I"},
    {0, 21109, "[I,I,S]"},
    {0, 21110, "[I,S,S,I]"},
    {0, 21112, "I"},
    {0, 21114, "I"},
    {0, 21115, "I"},
    {0, 21117, "[I,S]"},
    // broadcasts
    {0, 21120, "[I,S,B,S]"},
    {0, 21127, "[I,I,I]"},
    {0, 21129, CCS_MOVE},
    {0, 21131, CCS_MARK},
    {0, 21133, "I"},
    {0, 21135, "[I,I]"},
    {0, 21137, "[I,I]"},
    {0, 21139, "I"},
    {0, 21141, "[I,I]"},
    {0, 21143, "[I,I]"},
    {0, 21145, "[I,I]"},
    {0, 21147, "[I,I]"},
    {0, 21149, "[I,I,S,S,S,S]"},
    {0, 21153, "[I,I]"},
    {0, 21155, "[I,I]"},
    {0, 21160, "[I,I]"},
    {0, 21326, "[I,I]"},
    // contest games
    {0, 22001, "[I,S,I,I,I,I,I]"},
    {0, 22003, "I"},
    {0, 22005, "[I,B]"},
    {0, 22007, "I"},
    {0, 22008, "I"},
    {0, 22009, "I"},
    {0, 22010, "I"},
    {0, 22030, "I"},
};

const QList<TStandinCChsHead> kNotices = {
    // game
    {1, 20004, "S"},
    {1, 20006, "[I,S,B]"},
    {1, 20007, "[I,I,S,S]"},
    {0, 20052, CCS_RULE},
    {1, 20053, "[I,I]"},
    {1, 20054, CCS_RULE},
    {2, 20058, "[S,S," CCS_RULE "]"},
    {0, 20057, "[I,S]"},
    {0, 20101, "[I,S,I,I,I,I,I]"},
    {1, 20102, "I"},
    {2, 20122, "[I,S]"},
    {1, 20103, "[I,B]"},
    {2, 20123, "[I,S,B]"},
    {1, 20108, "I"},
    {2, 20128, "[I,S]"},
    {1, 20109, "[I,B]"},
    {2, 20129, "[I,S,B]"},
    {1, 20116, "[I,S,S]"},
    {0, 20220, "[I,I]"},
    {0, 20222, "[I,I]"},
    {1, 20224, "[I,B]"},
    {0, 20226, "I"},
    {0, 20227, "[I,I,S,S]"},
    {0, 20230, "[I,S]"},
    {0, 20232, "[I,S]"},
    {1, 20234, "[I,B]"},
    {0, 20236, "I"},
    {0, 20237, "[I,S,S]"},
    // rooms
    {1, 20201, "I"},
    {1, 20211, "[I,B]"},
    {1, 20213, "[I,I]"},
    {1, 20203, "[I,*S,S]"},
    {1, 20202, "[" CCS_RULE "," CCS_MOVES ",*S,S,S,S,I,S,I,B,I,I]"},
    {1, 20204, "[" CCS_RULE "," CCS_MOVES ",*S,S,I,S,I,S,S]"},
    {1, 20215, "[I,I,I,S,S,B,I,I," CCS_RULE "," CCS_MOVES ",*S]"},
    {1, 20216, "[I,S,B,B,I,I]"},
    // review
    {0, 20240, "I"},
    {1, 20242, "I"},
    {1, 20244, "[I,I]"},
    {1, 20246, "[I,I]"},
    {1, 20248, "I"},
    {1, 20250, "[I,I]"},
    {1, 20252, "[I,I]"},
    {1, 20254, "[I,I]"},
    {1, 20256, "I"},
    {1, 20258, "I"},
    {1, 20260, "[I,S]"},
    {1, 20262, "I"},
    {1, 20264, CCS_MOVE},
    {1, 20266, CCS_MARK},
    {1, 20268, "I"},
    {1, 20270, "I"},
    {1, 20205, "[" CCS_RULE "," CCS_MOVES ",*S,S,I,S,I,S,S,S,I]"},
    {1, 20206, "[" CCS_RULE "," CCS_MOVES ",*S,S,I,S,I,S,S,S,I," CCS_MOVES "," CCS_MARKS "]"},
    // school
    {1, 20301, "I"},
    {1, 20303, "I"},
    {1, 20305, CCS_MOVE},
    {1, 20307, CCS_MARK},
    {1, 20309, "I"},
    {1, 20311, "I"},
    {1, 20313, "[I,S]"},
    {1, 20315, "[I,I]"},
    {1, 20317, "[I,I]"},
    {1, 20319, "[I,I]"},
    {1, 20321, "[I,I]"},
    {1, 20323, "[I,I]"},
    {1, 20325, "[I,I]"},
    {1, 20327, CCS_MOVE},
    {1, 20329, "I"},
    {1, 20331, "I"},
    {1, 20333, "I"},
    {1, 20337, "[S,I,*[S,S,S,S,I,S,S,I,I,S]]"},
    {1, 20339, "[I,S]"},
    {1, 20334, "[I,B,S,S,I,S,I,B,B,I,S,I,*S,*S," CCS_MOVES "," CCS_MARKS "," CCS_MOVES "," CCS_MOVES "," CCS_MARKS "]"},
    {1, 20335, "[I,B,B,B,I,S,I,*S,*S," CCS_MOVES "," CCS_MARKS "," CCS_MOVES "," CCS_MOVES "," CCS_MARKS "]"},
    // stored lists
    {1, 20281, "*[S,S,S,S,I,S,S,I,I,S]"},
    {1, 20283, "S"},
    {1, 20351, "[I,I,I,*[S,S,S,S,S,S,B,B,I]]"},
    {1, 20353, "S"},
    {1, 20355, "[I,I,I,*[S,S,S,S,S,S,I,B,B,I]]"},
    {1, 20357, "X"},
    {1, 21401, "[I,*[S,S,S,S,S,S,S,S]]"},
    {1, 21403, "[I,*[S,S,S,S,S,S,S,S]]"},
    {1, 21031, "[I,S]"},
    {1, 21407, "[I,S]"},
    {1, 21409, "[I,S," CCS_DGMS "]"},
    {1, 21411, "[I,S," CCS_DGMS "]"},
    // virtual games
    {1, 21101, "[I,S,I]"},
    {1, 21103, "[I,B]"},
    {1, 21105, "[I,B]"},
    {1, 21111, "[I,B]"},
    {1, 21113, "[I,B]"},
    {1, 21118, "[I,S,I]"},
    {1, 21116, "[I,S,S,S,S,S,S,S,I,I,I,I,S,I,B,S,S,[I,I],[I,I]," CCS_MOVES "]"},
    // broadcasts
    {1, 21121, "[I,I," CCS_GMINFO ",I," CCS_MOVES ",[I,I],[I,I]," CCS_DGMS "]"},
    {1, 21122, "[I," CCS_GMINFO "]"},
    {1, 21123, "I"},
    {1, 21124, "[I,[I,I,I,I],[I,I],[I,I]]"},
    {1, 21125, "I"},
    {1, 21128, "[I,I,I]"},
    {1, 21130, CCS_MOVE},
    {1, 21132, CCS_MARK},
    {1, 21134, "I"},
    {1, 21136, "[I,I]"},
    {1, 21138, "[I,I]"},
    {1, 21140, "I"},
    {1, 21142, "[I,I]"},
    {1, 21144, "[I,I]"},
    {1, 21146, "[I,I]"},
    {1, 21148, "[I,I]"},
    {1, 21150, "[I,I,S,S,S,S,S]"},
    {1, 21152, "[I,S,S]"},
    {1, 21154, "I"},
    {1, 21156, "I"},
    {1, 21157, "[I,I," CCS_GMINFO ",I,*S," CCS_MOVES "," CCS_DGMS ",[I,I],[I,I],S]"},
    {1, 21158,
     "[I,I," CCS_GMINFO ",I,S,S,I,I,I," CCS_MOVES "," CCS_MARKS ",*S," CCS_MOVES "," CCS_DGMS ",[I,I],[I,I],S]"},
    {1, 21159, "[I,S]"},
    // contest games
    {1, 22002, "[I,S,I,I,I,I,I]"},
    {1, 22004, "[I,S]"},
    {1, 22006, "[I,S,B]"},
    {1, 22012, "[I,I,S]"},
    {1, 22013, "[I,S,B,B,I,I,I,I,I]"},
    {1, 22000, "[I,S,S,S,S,I,I,S,S,I,I,B,B,B,I,I,I,I,I,I,I,I,I,S,B,I,I,I,I," CCS_MOVES ",*S]"},
};

// The routes that exist so far: an invitation to the invitee, a move and the take-back and draw
// offers to the other player.
const QList<TStandinCChsRoute> kRoutes = {
    {0, 20003, 1, 20004, TStandinCChsTo::Named, TStandinCChsBody::SenderId},
    {0, 20101, 0, 20101, TStandinCChsTo::Opponent, TStandinCChsBody::Same},
    {0, 20102, 1, 20102, TStandinCChsTo::Opponent, TStandinCChsBody::Same},
    {0, 20108, 1, 20108, TStandinCChsTo::Opponent, TStandinCChsBody::Same},
};

// A shape parsed once: kind and, for '[' the items, for '*' the entry.
struct TShape
{
    char kind = 'I';
    std::vector<TShape> kids;
};

TShape parse_At(const QString &t, int &pos)
{
    TShape s;
    s.kind = char(t.at(pos++).toLatin1());
    if (s.kind == '[') {
        if (t.at(pos) == QLatin1Char(']')) {
            ++pos;
            return s;
        }
        for (;;) {
            s.kids.push_back(parse_At(t, pos));
            if (t.at(pos++) == QLatin1Char(']'))
                break;
        }
    } else if (s.kind == '*') {
        s.kids.push_back(parse_At(t, pos));
    }
    return s;
}

TShape parse(const QString &t)
{
    int pos = 0;
    return parse_At(t, pos);
}

bool fits(const TShape &s, const TTENRONETSERObject &v)
{
    switch (s.kind) {
    case 'I': return v.get_Type() == SER_TAG_INTEGER;
    case 'S':
    case 'X': return v.get_Type() == SER_TAG_STRING;
    case 'B': return v.get_Type() == SER_TAG_BOOLEAN;
    case '[': {
        if (v.get_Type() != SER_TAG_SEQUENCE)
            return false;
        const auto &q = v.to_Seq();
        if (q.count() != int(s.kids.size()))
            return false;
        for (int i = 0; i < q.count(); ++i)
            if (!q.the_value[size_t(i)] || !fits(s.kids[size_t(i)], *q.the_value[size_t(i)]))
                return false;
        return true;
    }
    case '*': {
        if (v.get_Type() != SER_TAG_SEQUENCE)
            return false;
        for (const auto &e : v.to_Seq().the_value)
            if (!e || !fits(s.kids.front(), *e))
                return false;
        return true;
    }
    default: return false;
    }
}

struct TGen
{
    int ints = 1, strs = 1, bools = 0, entries = 1;
    std::unique_ptr<TTENRONETSERObject> make(const TShape &s)
    {
        switch (s.kind) {
        case 'I': return ser_Int(ints++);
        case 'S': return ser_Str(QStringLiteral("s%1").arg(strs++));
        case 'B': return ser_Bool(bools++ % 2 == 0);
        case 'X': return ser_Bytes(QByteArray("\xff\xfe\x61"));
        default: {
            auto q = std::make_unique<TTENRONETSERSequenceObject>();
            if (s.kind == '[')
                for (const TShape &k : s.kids)
                    q->add(make(k));
            else
                for (int i = 0; i < entries; ++i)
                    q->add(make(s.kids.front()));
            return q;
        }
        }
    }
};

// Replaces the last plain item of a value by one of another kind; false when there is none.
bool break_Last(std::unique_ptr<TTENRONETSERObject> &v)
{
    if (v->get_Type() == SER_TAG_SEQUENCE) {
        auto &items = static_cast<TTENRONETSERSequenceObject &>(*v).the_value;
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (*it && break_Last(*it))
                return true;
        return false;
    }
    if (v->get_Type() == SER_TAG_INTEGER)
        v = ser_Str(QStringLiteral("7"));
    else
        v = ser_Int(7);
    return true;
}

const TStandinCChsHead *find_In(const QList<TStandinCChsHead> &l, int kind, int head)
{
    for (const TStandinCChsHead &h : l)
        if (h.kind == kind && h.head == head)
            return &h;
    return nullptr;
}

TStandinConn *conn_Of(TStandinServer &srv, int srvIdx, const QString &uid)
{
    const auto &users = srv.srv_States[size_t(srvIdx)]->users;
    const auto u = users.constFind(uid);
    return u != users.cend() ? u->conn.data() : nullptr;
}

// The room of a request: the whole body or its first item.
int room_Of(const TTENRONETSERObject &bd)
{
    return bd.get_Type() == SER_TAG_SEQUENCE ? bd.to_Seq().get_Int(0) : bd.to_Int();
}

void route(TStandinReq &q, const TStandinCChsRoute &r)
{
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0)
        return;
    const TTENRONETSERObject &bd = q.msg.get_Bd();
    QStringList to;
    if (r.to == TStandinCChsTo::Named) {
        to << (bd.get_Type() == SER_TAG_STRING ? bd.to_Str() : bd.to_Seq().get_Str(1));
    } else {
        const QStringList us = q.srv.room_Users(q.conn.srvIdx, room_Of(bd));
        const int me = int(us.indexOf(q.conn.uid));
        if (me < 0)
            return; // not in that room
        if (r.to == TStandinCChsTo::Opponent) {
            if (me > 1 || us.size() < 2)
                return; // only a player has an opponent
            to << us.at(1 - me);
        } else {
            to = us;
            to.removeAll(q.conn.uid);
        }
    }
    const QByteArray enc = r.body == TStandinCChsBody::Same ? bd.get_Encoded() : ser_Str(q.conn.uid)->get_Encoded();
    for (const QString &uid : std::as_const(to))
        if (TStandinConn *c = conn_Of(q.srv, q.conn.srvIdx, uid))
            q.srv.send(*c, r.kind, r.head, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
}

// Every request head: parsed whole, then routed where a route exists.
void cchs_Request(TStandinReq &q)
{
    const int kind = q.msg.get_MsgKind(), head = q.msg.get_Head_Operation();
    const TStandinCChsHead *h = find_In(kRequests, kind, head);
    if (!h || !q.msg.MSG_Body || !fits(parse(QString::fromLatin1(h->shape)), *q.msg.MSG_Body))
        throw std::runtime_error("a Chinese-chess request of another shape");
    if (standin_CChsCntGame(q))
        return;
    if (standin_CChsGame(q))
        return;
    if (standin_CChsBoc(q))
        return;
    if (standin_CChsReview(q))
        return;
    if (standin_CChsRecordings(q))
        return;
    if (standin_CChsSchool(q))
        return;
    for (const TStandinCChsRoute &r : kRoutes)
        if (r.reqKind == kind && r.reqHead == head) {
            route(q, r);
            return;
        }
    q.srv.note(
        QStringLiteral("%1: Chinese-chess request %2/%3 taken, not routed").arg(q.conn.who()).arg(kind).arg(head));
}

} // namespace standincchs_detail

const QList<TStandinCChsHead> &standin_CChsRequests()
{
    return standincchs_detail::kRequests;
}

const QList<TStandinCChsHead> &standin_CChsNotices()
{
    return standincchs_detail::kNotices;
}

const char *standin_CChsNoticeShape(int kind, int head)
{
    const TStandinCChsHead *h = standincchs_detail::find_In(standincchs_detail::kNotices, kind, head);
    return h ? h->shape : nullptr;
}

const QList<TStandinCChsRoute> &standin_CChsRoutes()
{
    return standincchs_detail::kRoutes;
}

bool standin_CChsFits(const QString &shape, const TTENRONETSERObject &v)
{
    return standincchs_detail::fits(standincchs_detail::parse(shape), v);
}

std::unique_ptr<TTENRONETSERObject> standin_CChsSample(const QString &shape, int entries)
{
    standincchs_detail::TGen g;
    g.entries = entries;
    return g.make(standincchs_detail::parse(shape));
}

std::unique_ptr<TTENRONETSERObject> standin_CChsBroken(const QString &shape)
{
    auto v = standin_CChsSample(shape, 1);
    standincchs_detail::break_Last(v);
    return v;
}

bool standin_CChsNotify(TStandinServer &srv, const QString &uid, int kind, int head,
                        std::unique_ptr<TTENRONETSERObject> body)
{
    if (!standin_CChsNoticeShape(kind, head) || !body)
        return false;
    const int idx = srv.game_SrvOf(uid, 1);
    TStandinConn *c = idx >= 0 ? standincchs_detail::conn_Of(srv, idx, uid) : nullptr;
    if (!c)
        return false;
    srv.send(*c, kind, head, std::move(body));
    return true;
}

void reg_StandinCChs(TStandinTable &t)
{
    for (const TStandinCChsHead &h : standincchs_detail::kRequests)
        t.add(TStandinRole::Game, h.kind, h.head, &standincchs_detail::cchs_Request);
}
