// Official contests: score contests, knockout series with their levels, team contests and
// double-score contests. Replies echo what the request named; money replies carry the
// account's balances.
#include "CStandinCntOfcl.h"
#include "CStandinTrade.h"

#include <QObject>
#include <map>

namespace standin_cntofcl {

std::map<const TStandinServer *, int> &fails()
{
    static std::map<const TStandinServer *, int> f;
    return f;
}

int fail_Code(const TStandinServer &srv)
{
    const auto it = fails().find(&srv);
    return it == fails().end() ? 0 : it->second;
}

using TObj = std::unique_ptr<TTENRONETSERObject>;

TObj copy_Of(const TTENRONETSERObject &v)
{
    return TTENRONETSERCodeUtils::decodeSEROBJ(v.get_Encoded());
}

QString num(qint64 v)
{
    return QString::number(v);
}

// How a request's error reply starts: nothing, the chess type (item 1) or the whole request body.
enum class TErrKey { None, ChsType, Body };

struct TRow
{
    int head;    // the request
    int reply;   // its reply
    int errHead; // 0: none
    TErrKey key;
    TObj (*answer)(TStandinReq &q);
};

TObj echo(TStandinReq &q)
{
    return copy_Of(q.msg.get_Bd());
}

// A level contest record of a knockout series: [id, active, texts, users, stage, round, three
// flags, pairings, teams].
TObj level_Rec(const QString &id, const QString &info)
{
    return ser_Seq(ser_Str(id), ser_Bool(true), ser_Str(info), ser_Int(0), ser_Int(1), ser_Int(1), ser_Bool(false),
                   ser_Bool(true), ser_Bool(false), ser_Seq(), ser_Seq());
}

// A new series of the chess type: [series id, texts, stage texts, over, [one level]].
TObj series(TStandinReq &q, int ps)
{
    const auto &bd = q.msg.get_BdSeq();
    const int chs = bd.get_Int(0);
    const QString note = bd.get_Str(1);
    static int next = 1;
    const int n = next++;
    const QString root = QStringLiteral("1~%1~%2~%3~2026~%4~20260101").arg(n).arg(chs).arg(ps).arg(n);
    const QString lvl = QStringLiteral("2~%1~%2~%3~2026~%4").arg(n).arg(chs).arg(ps == 1 ? 31 : 41).arg(n);
    return ser_Seq(ser_Str(root), ser_Str(note), ser_Str(QString()), ser_Bool(false), ser_Seq(level_Rec(lvl, note)));
}

TObj ps_Series(TStandinReq &q)
{
    return series(q, 1);
}

TObj grp_Series(TStandinReq &q)
{
    return series(q, 2);
}

TStandinPurse &purse(TStandinReq &q)
{
    return standin_Purse(q.srv, q.conn.uid);
}

// [uid, chstype, level] -> [chstype, kind, fee, gold, silver, copper, system, four counters, users]
TObj app_Scr(TStandinReq &q)
{
    const int chs = q.msg.get_BdSeq().get_Int(1);
    const TStandinPurse &p = purse(q);
    return ser_Seq(ser_Int(chs), ser_Int(1), ser_Str(QStringLiteral("100")), ser_Str(num(p.gold)),
                   ser_Str(num(p.silver)), ser_Str(num(p.copper)), ser_Bool(false), ser_Int(0), ser_Int(0), ser_Int(0),
                   ser_Int(0), ser_Int(1));
}

// [uid, chstype] -> [chstype, kind, fee, gold, silver, copper]
TObj cnl_Scr(TStandinReq &q)
{
    const int chs = q.msg.get_BdSeq().get_Int(1);
    const TStandinPurse &p = purse(q);
    return ser_Seq(ser_Int(chs), ser_Int(1), ser_Str(QStringLiteral("100")), ser_Str(num(p.gold)),
                   ser_Str(num(p.silver)), ser_Str(num(p.copper)));
}

// [uid, chstype, 0] -> [chstype, kind, fee, gold, silver, copper, system, two counters]
TObj app_DBScr(TStandinReq &q)
{
    const int chs = q.msg.get_BdSeq().get_Int(1);
    const TStandinPurse &p = purse(q);
    return ser_Seq(ser_Int(chs), ser_Int(1), ser_Str(QStringLiteral("100")), ser_Str(num(p.gold)),
                   ser_Str(num(p.silver)), ser_Str(num(p.copper)), ser_Bool(false), ser_Int(0), ser_Int(0));
}

TObj ini_Score(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    return ser_Seq(ser_Str(q.conn.uid), ser_Int(bd.get_Int(0)), ser_Int(bd.get_Int(1)), ser_Int(bd.get_Int(2)));
}

TObj scr_Active(TStandinReq &q)
{
    return ser_Bool(q.msg.get_Bd().to_Int() == 1);
}

// [a, b, ...] -> [a, b, []]
TObj two_AndEmpty(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    return ser_Seq(ser_Str(bd.get_Str(0)), ser_Str(bd.get_Str(1)), ser_Seq());
}

// S id -> [id, []]
TObj id_AndEmpty(TStandinReq &q)
{
    return ser_Seq(ser_Str(q.msg.get_Bd().to_Str()), ser_Seq());
}

// [B is id, S search] -> [user, nick, []]
TObj us_Ptp(TStandinReq &q)
{
    const QString who = q.msg.get_BdSeq().get_Str(1);
    return ser_Seq(ser_Str(who), ser_Str(who), ser_Seq());
}

// [B, S search, S contest] -> [user, nick, participation]
TObj us_PtpOne(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString who = bd.get_Str(1);
    return ser_Seq(ser_Str(who), ser_Str(who), ser_Seq(ser_Str(QString()), ser_Str(bd.get_Str(2)), ser_Str(who)));
}

// S root -> [root, level]
TObj app_PsJS(TStandinReq &q)
{
    const QString root = q.msg.get_Bd().to_Str();
    return ser_Seq(ser_Str(root), ser_Str(root + QStringLiteral("~1")));
}

// I club -> [club, []]
TObj club_Now(TStandinReq &q)
{
    return ser_Seq(ser_Int(q.msg.get_Bd().to_Int()), ser_Seq());
}

// I club -> the club's history with no titles
TObj club_His(TStandinReq &q)
{
    auto h = ser_Seq(ser_Int(q.msg.get_Bd().to_Int()));
    for (int i = 0; i < 9; ++i)
        h->add(ser_Int(0));
    h->add(ser_Seq());
    return h;
}

// [club, unit, [users]] -> [unit, kind, fee, fund, [users], registered]
TObj app_GrpScr(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    return ser_Seq(ser_Int(bd.get_Int(1)), ser_Int(1), ser_Str(QStringLiteral("100")), ser_Str(QStringLiteral("900")),
                   copy_Of(bd.get_Seq(2)), ser_Int(1));
}

// [club, unit] -> [unit, kind, fee, fund]
TObj cnl_GrpScr(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    return ser_Seq(ser_Int(bd.get_Int(1)), ser_Int(1), ser_Str(QStringLiteral("100")), ser_Str(QStringLiteral("1000")));
}

TObj grp_Rgs(TStandinReq &)
{
    return ser_Seq(ser_Seq(ser_Int(0), ser_Int(1), ser_Seq()));
}

const TRow kRows[] = {
    {3500, 3501, 4500, TErrKey::None, &ini_Score},    {3599, 3600, 0, TErrKey::None, &scr_Active},
    {3551, 3552, 4551, TErrKey::ChsType, &app_Scr},   {3553, 3554, 4553, TErrKey::ChsType, &cnl_Scr},
    {3503, 3561, 4503, TErrKey::None, &ps_Series},    {3505, 3506, 4505, TErrKey::None, &echo},
    {3507, 3508, 4507, TErrKey::None, &echo},         {3509, 3510, 4509, TErrKey::None, &echo},
    {3511, 3512, 4511, TErrKey::None, &echo},         {3513, 3514, 4513, TErrKey::None, &two_AndEmpty},
    {3515, 3516, 4515, TErrKey::None, &echo},         {3517, 3518, 4517, TErrKey::None, &us_Ptp},
    {3595, 3596, 0, TErrKey::None, &us_PtpOne},       {3519, 3520, 4519, TErrKey::Body, &app_PsJS},
    {3521, 3522, 4521, TErrKey::Body, &echo},         {3523, 3524, 4523, TErrKey::Body, &echo},
    {3585, 3586, 0, TErrKey::None, &id_AndEmpty},     {3591, 3592, 0, TErrKey::None, &id_AndEmpty},
    {3525, 3566, 4525, TErrKey::None, &grp_Series},   {3527, 3528, 4527, TErrKey::None, &echo},
    {3529, 3530, 4529, TErrKey::None, &echo},         {3531, 3532, 4531, TErrKey::None, &two_AndEmpty},
    {3533, 3534, 0, TErrKey::None, &two_AndEmpty},    {3535, 3536, 4535, TErrKey::None, &echo},
    {3537, 3538, 0, TErrKey::None, &club_Now},        {3539, 3540, 0, TErrKey::None, &club_His},
    {3543, 3544, 4543, TErrKey::None, &echo},         {3547, 3548, 4547, TErrKey::None, &echo},
    {3571, 3572, 4571, TErrKey::None, &app_GrpScr},   {3573, 3574, 4573, TErrKey::None, &cnl_GrpScr},
    {3593, 3594, 0, TErrKey::None, &id_AndEmpty},     {3603, 3604, 0, TErrKey::None, &grp_Rgs},
    {3650, 3651, 3652, TErrKey::ChsType, &app_DBScr}, {3653, 3654, 3655, TErrKey::ChsType, &cnl_Scr},
};

const TRow *row_Of(int head)
{
    for (const TRow &r : kRows)
        if (r.head == head)
            return &r;
    return nullptr;
}

void answer(TStandinReq &q)
{
    const TRow *r = row_Of(q.msg.get_Head_Operation());
    if (!r || q.conn.uid.isEmpty())
        return;
    const int code = fail_Code(q.srv);
    if (code == 0 || r->errHead == 0) {
        q.srv.send(q.conn, 1, r->reply, r->answer(q));
        return;
    }
    switch (r->key) {
    case TErrKey::None: q.srv.send(q.conn, 1, r->errHead, ser_Seq(ser_Int(code))); break;
    case TErrKey::ChsType:
        q.srv.send(q.conn, 1, r->errHead, ser_Seq(ser_Int(q.msg.get_BdSeq().get_Int(1)), ser_Int(code)));
        break;
    case TErrKey::Body: q.srv.send(q.conn, 1, r->errHead, ser_Seq(copy_Of(q.msg.get_Bd()), ser_Int(code))); break;
    }
}

} // namespace standin_cntofcl

void standin_CntOfclFail(TStandinServer &srv, int code)
{
    auto &f = standin_cntofcl::fails();
    if (f.find(&srv) == f.end())
        QObject::connect(&srv, &QObject::destroyed, [p = &srv] { standin_cntofcl::fails().erase(p); });
    f[&srv] = code;
}

void reg_StandinCntOfcl(TStandinTable &t)
{
    for (const standin_cntofcl::TRow &r : standin_cntofcl::kRows)
        t.add(TStandinRole::Game, 0, r.head, &standin_cntofcl::answer);
}
