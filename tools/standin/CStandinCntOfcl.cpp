// Official contests: score contests, knockout series with their levels, team contests and
// double-score contests. Replies echo what the request named; money replies carry the
// account's balances.
#include "CStandinCntOfcl.h"
#include "CStandinCntRecords.h"
#include "CStandinTrade.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXGameInfo.h"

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

// The player pairings the server holds for every personal knockout level the consoles made.
struct TPairings
{
    int count = 0;
    int status = 0;
};
TPairings &pairings()
{
    static TPairings p;
    return p;
}

// [game id, player 1: id, nick, club, score, player 2: id, nick, club, score, first, status,
// winner, result, note] for each; the game id is the level's with the set number added.
std::unique_ptr<TTENRONETSERSequenceObject> pairings_Of(const QString &lvl)
{
    auto list = std::make_unique<TTENRONETSERSequenceObject>();
    if (lvl.section(QLatin1Char('~'), 3, 3) != QLatin1String("21"))
        return list;
    for (int i = 1; i <= pairings().count; ++i)
        list->add(ser_Seq(ser_Str(lvl + QStringLiteral("~%1").arg(i)), ser_Str(QStringLiteral("a%1").arg(i)),
                          ser_Str(QStringLiteral("alpha%1").arg(i)), ser_Int(0), ser_Int(100 + i),
                          ser_Str(QStringLiteral("b%1").arg(i)), ser_Str(QStringLiteral("beta%1").arg(i)), ser_Int(0),
                          ser_Int(200 + i), ser_Bool(true), ser_Int(pairings().status), ser_Int(0), ser_Str(QString()),
                          ser_Str(QString())));
    return list;
}

// A level contest record of a knockout series: [id, active, texts, users, stage, round, three
// flags, pairings, teams].
TObj level_Rec(const QString &id, const QString &info, int stage = 1)
{
    return ser_Seq(ser_Str(id), ser_Bool(true), ser_Str(info), ser_Int(0), ser_Int(stage), ser_Int(1), ser_Bool(false),
                   ser_Bool(true), ser_Bool(false), pairings_Of(id), ser_Seq());
}

// The knockout levels the consoles created: their texts, by level id.
struct TLevelState
{
    QString info;
};
// What the consoles made on one server: the next series number and the levels. Each server starts
// afresh; number 1 is the series of the login summary, so a new series never takes its id.
struct TMade
{
    int next = 2;
    std::map<QString, TLevelState> levels;
};
TMade &made(const TStandinServer &srv)
{
    static std::map<const TStandinServer *, TMade> m;
    auto it = m.find(&srv);
    if (it == m.end()) {
        it = m.emplace(&srv, TMade()).first;
        QObject::connect(&srv, &QObject::destroyed, [p = &srv] { m.erase(p); });
    }
    return it->second;
}
std::map<QString, TLevelState> &levels_Made(const TStandinServer &srv)
{
    return made(srv).levels;
}

// A new series of the chess type: [series id, texts, stage texts, over, [one level]].
TObj series(TStandinReq &q, int ps)
{
    const auto &bd = q.msg.get_BdSeq();
    const int chs = bd.get_Int(0);
    const QString note = bd.get_Str(1);
    const int n = made(q.srv).next++;
    const QString root = QStringLiteral("1~%1~%2~%3~2026~%4~20260101").arg(n).arg(chs).arg(ps).arg(n);
    // Personal knockout levels are 21..24, club-team ones 41..44.
    const QString lvl = QStringLiteral("2~%1~%2~%3~2026~%4").arg(n).arg(chs).arg(ps == 1 ? 21 : 41).arg(n);
    levels_Made(q.srv)[lvl] = TLevelState{note};
    auto rec = [&] {
        return ser_Seq(ser_Str(root), ser_Str(note), ser_Str(QString()), ser_Bool(false),
                       ser_Seq(level_Rec(lvl, note)));
    };
    // Every other user of the server hears of the new series as well.
    q.srv.send_ToSrv(q.conn.srvIdx, 1, ps == 1 ? 3561 : 3566, *rec(), q.conn.uid);
    return rec();
}

// [series, level, operation] -> echoed to the manager, and every other user of the server is told
// the same operation (personal 3508, club-team 3530): each client applies it to the level it holds.
// The level itself is not sent again, or a client would advance it twice and list its series anew.
TObj stg_Ope(TStandinReq &q, int notice)
{
    q.srv.send_ToSrv(q.conn.srvIdx, 1, notice, q.msg.get_Bd(), q.conn.uid);
    return copy_Of(q.msg.get_Bd());
}

TObj ps_StgOpe(TStandinReq &q)
{
    return stg_Ope(q, 3508);
}

TObj grp_StgOpe(TStandinReq &q)
{
    return stg_Ope(q, 3530);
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

// [series, level] -> [series, level, the level's player pairings]
TObj vt_List(TStandinReq &q)
{
    const auto &bd = q.msg.get_BdSeq();
    const QString lvl = bd.get_Str(1);
    return ser_Seq(ser_Str(bd.get_Str(0)), ser_Str(lvl), levels_Made(q.srv).count(lvl) ? pairings_Of(lvl) : ser_Seq());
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
    {3507, 3508, 4507, TErrKey::None, &ps_StgOpe},    {3509, 3510, 4509, TErrKey::None, &echo},
    {3511, 3512, 4511, TErrKey::None, &echo},         {3513, 3514, 4513, TErrKey::None, &vt_List},
    {3515, 3516, 4515, TErrKey::None, &echo},         {3517, 3518, 4517, TErrKey::None, &us_Ptp},
    {3595, 3596, 0, TErrKey::None, &us_PtpOne},       {3519, 3520, 4519, TErrKey::Body, &app_PsJS},
    {3521, 3522, 4521, TErrKey::Body, &echo},         {3523, 3524, 4523, TErrKey::Body, &echo},
    {3585, 3586, 0, TErrKey::None, &id_AndEmpty},     {3591, 3592, 0, TErrKey::None, &id_AndEmpty},
    {3525, 3566, 4525, TErrKey::None, &grp_Series},   {3527, 3528, 4527, TErrKey::None, &echo},
    {3529, 3530, 4529, TErrKey::None, &grp_StgOpe},   {3531, 3532, 4531, TErrKey::None, &two_AndEmpty},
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

// ---- pushed notices

// A body from its short text: numbers, "text", T/F, N, [a,b]. Only for the fixed table below.
struct TBodyText
{
    QString t;
    int i = 0;

    TObj value()
    {
        while (i < t.size() && t[i].isSpace())
            ++i;
        const QChar c = i < t.size() ? t[i] : QChar();
        if (c == QLatin1Char('[')) {
            ++i;
            auto seq = std::make_unique<TTENRONETSERSequenceObject>();
            while (i < t.size() && t[i] != QLatin1Char(']')) {
                seq->add(value());
                if (i < t.size() && t[i] == QLatin1Char(','))
                    ++i;
            }
            ++i;
            return seq;
        }
        if (c == QLatin1Char('"')) {
            const int end = t.indexOf(QLatin1Char('"'), i + 1);
            const QString v = t.mid(i + 1, end - i - 1);
            i = end + 1;
            return ser_Str(v);
        }
        if (c == QLatin1Char('T') || c == QLatin1Char('F')) {
            ++i;
            return ser_Bool(c == QLatin1Char('T'));
        }
        if (c == QLatin1Char('N')) {
            ++i;
            return ser_Null();
        }
        int j = i;
        while (j < t.size() && (t[j].isDigit() || t[j] == QLatin1Char('-')))
            ++j;
        const int v = t.mid(i, j - i).toInt();
        i = j;
        return ser_Int(v);
    }
};

TObj body_Of(const char *text)
{
    TBodyText b{QString::fromLatin1(text)};
    return b.value();
}

// A game of the summary between the first two accounts, as the lists show it: both nicknames
// and contest scores.
std::unique_ptr<TKZQXGameInfo> summary_Game(const TStandinServer &srv, const QString &cnt, const QString &id)
{
    auto g = std::make_unique<TKZQXGameInfo>();
    g->qxgm_cntseqid = cnt;
    g->qxgm_seqid = id;
    g->qxgm_rmid = 5;
    const QString ids[2] = {QStringLiteral("10001"), QStringLiteral("10002")};
    QString nicks[2];
    int scores[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const TStandinAccount *a = srv.cfg.find_ById(ids[i]);
        nicks[i] = a ? a->nick : ids[i];
        scores[i] = srv.cfg.params.value(QStringLiteral("cntscore.") + ids[i], QStringLiteral("1500")).toInt();
    }
    g->qxgm_fstusid = ids[0];
    g->qxgm_fstusnick = nicks[0];
    g->qxgm_fstusscore = scores[0];
    g->qxgm_sctusid = ids[1];
    g->qxgm_sctusnick = nicks[1];
    g->qxgm_sctusscore = scores[1];
    g->qxgm_status = 3; // waiting for its start
    return g;
}

// The login summary: a running score contest (period 12, begun on a date at a time) with a game
// of its first round, a knockout series with a level whose pairings have no games yet, no club
// contests.
TObj login_Summary(const TStandinServer &srv)
{
    using namespace standin_cnt;
    TKZQXCntData_PSScrCnt scr;
    scr.cntinfo->qxcnt_seqid = QStringLiteral("2~1~0~1~12~2026-12-14~19:30");
    scr.cntinfo->qxcnt_CtRound = 1;
    scr.gmlst_1.push_back(
        summary_Game(srv, scr.cntinfo->qxcnt_seqid, QStringLiteral("3~1~0~1~12~2026-12-14~19:30~1~1")));
    TKZQXCntData_PSJSCnt js;
    js.cntinfo->qxcnt_seqid = QStringLiteral("1~1~0~1~2026~1~20260101");
    auto lv = std::make_unique<TKZQXContestInfo>();
    lv->qxcnt_seqid = QStringLiteral("2~1~0~21~20260101");
    lv->qxcnt_prntseqid = js.cntinfo->qxcnt_seqid;
    js.ctslist.push_back(std::move(lv));
    return ser_Seq(ser_Seq(wr_PSScrCntData(scr)), ser_Seq(), ser_Seq(wr_PSJSCntData(js)), ser_Seq(), ser_Seq(),
                   ser_Seq(), ser_Seq(), ser_Seq(), ser_Seq());
}

struct TNotice
{
    int head;
    const char *body;
};

// One well-formed body for every head of the family (3581 is written by login_Summary).
const TNotice kNotices[] = {
    {3501, R"(["10001",1,2,3])"},
    {4500, "[9]"},
    {3600, "T"},
    {3601, "[[1001,2,3],[2001,4,5]]"},
    {3602, "[1001,3,3]"},
    {3552, R"([1,1,"100","1000","0","0",F,0,0,0,0,1])"},
    {4551, "[1,9]"},
    {3554, R"([1,1,"100","1000","0","0"])"},
    {4553, "[1,9]"},
    {3555, R"(["2~1~0~1~2026~2",1,[],[],[]])"},
    {3556, R"(["2~1~0~1~2026~2",1,F,T,1,1,"100","1000","0","0",5])"},
    {3557, R"(["2~1~0~1~12~2026-12-14~19:30","3~1~0~1~12~2026-12-14~19:30~1~1",4,1,"B+R"])"},
    {3559, "[]"},
    {4526, "[9]"},
    {3560, R"("2~1~0~1~2026~2")"},
    {3582, "[1,1500]"},
    {3561, R"(["1~2~0~1~2026~2~20260101","a","b",F,[["2~2~0~21~20260101",T,"a",0,1,1,F,T,F,[],[]]]])"},
    {4503, "[9]"},
    {3506, R"(["1~9","2~9",F,F])"},
    {4505, "[9]"},
    {3508, R"(["1~9","2~9",1])"},
    {4507, "[9]"},
    {3510, R"(["1~9","2~9",1])"},
    {4509, "[9]"},
    {3512, R"(["1~9","2~9","a","b","c"])"},
    {4511, "[9]"},
    {3514, R"(["1~9","2~9",[]])"},
    {4513, "[9]"},
    {3516, R"(["1~9","2~9",1,"n",["g9"]])"},
    {4515, "[9]"},
    {3518, R"(["10001","n",[]])"},
    {4517, "[9]"},
    {3596, R"(["10001","n",["1~9","2~9","10001"]])"},
    {3520, R"(["1~9","2~9"])"},
    {4519, R"(["1~9",9])"},
    {3522, R"("2~9")"},
    {4521, R"(["2~9",9])"},
    {3524, R"("2~9")"},
    {4523, R"(["2~9",9])"},
    {3562, R"([[0,"2~1~0~21~20260101","k3",6,"a","a",0,0,0,"b","b",0,0,0,T,1,0,"",""]])"},
    {3563, R"(["1~1~0~1~2026~1~20260101","2~1~0~21~20260101",F,["3~1~0~21~20260101~3~1~1"]])"},
    {3583, R"(["1~9","2~9",1,2])"},
    {3586, R"(["2~9",[["10001","n",0,0,0,1]]])"},
    {3588, R"(["2~1~0~21~20260101",T,"a",2,1,2,F,T,F,[],[]])"},
    {3592, R"(["2~9",[]])"},
    {3598, R"(["2~9",["10001"],["10002"]])"},
    {3566, R"(["1~3~0~2~2026~2~20260101","a","b",F,[]])"},
    {4525, "[9]"},
    {3567, R"(["2~9","v1",1,1,"2:1"])"},
    {3528, R"(["1~9","2~9",F,T])"},
    {4527, "[9]"},
    {3530, R"(["1~9","2~9",1])"},
    {4529, "[9]"},
    {3532, R"(["1~9","2~9",[]])"},
    {4531, "[9]"},
    {3534, R"(["2~9","v1",[]])"},
    {3536, R"(["1~9","2~9",1,"n",[]])"},
    {4535, "[9]"},
    {3538, R"([7,[["2~9",1,"u",0,0,[]]]])"},
    {3540, "[7,0,0,0,0,0,0,0,0,0,[]]"},
    {3542, "[]"},
    {4541, "[9]"},
    {3544, R"(["1~9","2~9",7,1])"},
    {4543, "[9]"},
    {3546, "[]"},
    {4522, "[9]"},
    {3548, R"(["1~9","2~9",7,1,["10001"]])"},
    {4547, "[9]"},
    {3572, R"([1,1,"100","900",["10001"],1])"},
    {4571, "[9]"},
    {3574, R"([1,1,"100","1000"])"},
    {4573, "[9]"},
    {3575, R"(["2~8",1,T,[],[]])"},
    {3576, R"(["2~8",1,1,1,"50","950"])"},
    {3579, "[]"},
    {3580, R"("2~8")"},
    {3584, R"(["1~9","2~9","v1",1,"2:1"])"},
    {3590, R"(["2~9",T,"a",2,1,2,F,T,F,[],[]])"},
    {3594, R"(["2~9",[]])"},
    {3604, "[[1,1,[7,8]]]"},
    {3651, R"([1,1,"100","1000","0","0",F,0,0])"},
    {3652, "[1,9]"},
    {3660, "1"},
    {3654, R"([1,1,"100","1000","0","0"])"},
    {3655, "[1,9]"},
    {3661, "1"},
    {3656, R"(["2~7","d1",5])"},
    {3657, R"(["2~7","d1",1,1,"100","1100","0","0"])"},
    {3658, R"("2~7")"},
};

// The game connection of a logged-in user of a game kind, or null.
TStandinConn *game_Conn(TStandinServer &srv, const QString &uid, int kind)
{
    const int idx = srv.game_SrvOf(uid, kind);
    if (idx < 0)
        return nullptr;
    const auto &users = srv.srv_States[size_t(idx)]->users;
    const auto it = users.find(uid);
    return it == users.end() ? nullptr : it->conn;
}

// One side of a team score pairing: the club, its unit and the unit's player.
struct TGrpScrSide
{
    int club;
    QString clubName;
    int unit;
    QString unitName, player, nick;
};

// A team score pairing of two clubs' units with one game between a player of each.
std::unique_ptr<TKZQXCntGroupPtInfo> grpScr_Pairing(const QString &cnt, int n, const TGrpScrSide &a,
                                                    const TGrpScrSide &b, int winner)
{
    auto p = std::make_unique<TKZQXCntGroupPtInfo>();
    p->gpscrct_vtpid = cnt + QStringLiteral("~%1").arg(n);
    p->gpscrct_gpid_1 = a.club;
    p->gpscrct_gpnm_1 = a.clubName;
    p->gpscrct_gpbchid_1 = a.unit;
    p->gpscrct_gpbchnm_1 = a.unitName;
    p->gpscrct_gpid_2 = b.club;
    p->gpscrct_gpnm_2 = b.clubName;
    p->gpscrct_gpbchid_2 = b.unit;
    p->gpscrct_gpbchnm_2 = b.unitName;
    p->gpscrct_winner = winner;
    auto g = std::make_unique<TKZQXGameInfo>();
    g->qxgm_cntseqid = cnt;
    g->qxgm_seqid = p->gpscrct_vtpid + QStringLiteral("~1");
    g->qxgm_rmid = 5;
    g->qxgm_fstusid = a.player;
    g->qxgm_fstusnick = a.nick;
    g->qxgm_fstusgroup = a.club;
    g->qxgm_fstusscore = g->qxgm_sctusscore = 1500;
    g->qxgm_sctusid = b.player;
    g->qxgm_sctusnick = b.nick;
    g->qxgm_sctusgroup = b.club;
    g->qxgm_status = winner ? 3 : 1;
    g->qxgm_winner = winner;
    p->add_OwnGame(std::move(g));
    return p;
}

} // namespace standin_cntofcl

bool standin_CntOfclGrpScr(TStandinServer &srv, const QString &uid, int round)
{
    using namespace standin_cntofcl;
    TStandinConn *c = game_Conn(srv, uid, 0);
    if (!c || (round != 1 && round != 2))
        return false;
    const TStandinAccount *me = srv.cfg.find_ById(uid);
    const TGrpScrSide own{1, QStringLiteral("天元棋社"), 1, QStringLiteral("围棋一队"), uid, me ? me->nick : uid};
    const TGrpScrSide star{2,
                           QStringLiteral("星阵社"),
                           21,
                           QStringLiteral("星阵围棋队"),
                           QStringLiteral("900021"),
                           QStringLiteral("星阵棋手")};
    const TGrpScrSide lin{3,
                          QStringLiteral("弈林"),
                          31,
                          QStringLiteral("弈林一队"),
                          QStringLiteral("900031"),
                          QStringLiteral("弈林棋手")};
    TKZQXCntData_GRPScrCnt d;
    d.cntinfo->qxcnt_seqid = QStringLiteral("2~1~0~31~8~2026-12-14~20:00");
    d.cntinfo->qxcnt_CtRound = round;
    d.cntinfo->qxcnt_ctn_Isactive = round == 2;
    // Round 1 is played to its end before round 2 goes on without the losing unit.
    d.gmlst_1.push_back(grpScr_Pairing(d.cntinfo->qxcnt_seqid, 1, own, star, round == 2 ? 2 : 0));
    if (round == 2)
        d.gmlst_2.push_back(grpScr_Pairing(d.cntinfo->qxcnt_seqid, 2, star, lin, 0));
    srv.send(*c, 1, 3575, standin_cnt::wr_GRPScrCntData(d));
    return true;
}

void standin_CntOfclPairings(int count, int status)
{
    standin_cntofcl::pairings() = {count, status};
}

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

void standin_CntOfclLoginSummary(TStandinServer &srv, TStandinConn &c)
{
    if (srv.cfg.param_Int(QStringLiteral("cnt.summary"), 1) != 0)
        srv.send(c, 1, 3581, standin_cntofcl::login_Summary(srv));
}

int standin_CntOfclPushAll(TStandinServer &srv, const QString &uid, int kind)
{
    using namespace standin_cntofcl;
    TStandinConn *conn = game_Conn(srv, uid, kind);
    if (!conn)
        return 0;
    TStandinConn &c = *conn;
    int sent = 0;
    srv.send(c, 1, 3581, login_Summary(srv));
    ++sent;
    for (const TNotice &n : kNotices) {
        srv.send(c, 1, n.head, body_Of(n.body));
        ++sent;
    }
    // Malformed: the summary and every body cut to nothing, and of another kind.
    srv.send(c, 1, 3581, ser_Seq(ser_Seq(), ser_Seq()));
    ++sent;
    for (const TNotice &n : kNotices) {
        srv.send(c, 1, n.head, ser_Seq());
        srv.send(c, 1, n.head, ser_Null());
        sent += 2;
    }
    return sent;
}

bool standin_CntOfclNotice(TStandinServer &srv, const QString &uid, int head, const QString &body)
{
    using namespace standin_cntofcl;
    TStandinConn *c = game_Conn(srv, uid, 0);
    if (!c)
        return false;
    srv.send(*c, 1, head, body_Of(body.toUtf8().constData()));
    return true;
}

bool standin_CntOfclSeries(TStandinServer &srv, const QString &uid, int head, const QString &root, const QString &level,
                           const QString &text)
{
    using namespace standin_cntofcl;
    TStandinConn *c = game_Conn(srv, uid, 0);
    if (!c)
        return false;
    if (head == 3588)
        srv.send(*c, 1, head, level_Rec(level, text, 3));
    else
        srv.send(*c, 1, head,
                 ser_Seq(ser_Str(root), ser_Str(text), ser_Str(QString()), ser_Bool(false),
                         ser_Seq(level_Rec(level, text))));
    return true;
}
