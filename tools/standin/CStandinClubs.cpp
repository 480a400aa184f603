// Clubs: the platform's clubs with units and members, applications and invitations, and the
// club fund with its five histories. The configured accounts but the last are members of club 1
// (the first its creator, the second leader of its Go unit); the last account is in no club and
// has an invitation of club 2. Managers that the configuration file names count for neither. Club members get their own club at login; the list of all clubs
// comes with the club information on demand.
#include "CStandinCntRecords.h"
#include "CStandinServer.h"
#include "CStandinTrade.h"

#include "CKZGpFundMnger.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CTENROTRANSOBJ.h"

#include <QDateTime>
#include <map>

namespace standin_clubs {

using namespace standin_cnt;

// Records on one page of a fund history; page_Of counts pages from 0.
constexpr int CLUB_PAGE = 28;
// Counts the units of one club. Club 1 starts with two, so its managers can add eight more before
// unit_New answers ERR_UNITS_FULL.
constexpr int CLUB_MAXUNITS = 10;
constexpr int ERR_UNITS_FULL = 13016;
// Also the answer when a request names a unit or a member that the club does not have, as in
// unit_Del or fund_Operator.
constexpr int ERR_NO_RIGHT = 13001;
// The fund's payouts use this code for every refusal, so a user who is not the operator gets it
// too, as does a payout larger than the fund.
constexpr int ERR_BAD_VALUE = 13002;
constexpr int ERR_NO_MONEY = 13011;

// One club with its state. The maps own their units and members, each under the id its record
// carries, so a TClub can't be copied and is passed by reference or pointer. The count in
// info.qxgrp_usercount repeats users.size() and has to be set again after each change of users.
struct TClub
{
    KZUsGrp_GrpInfo info;
    std::map<int, std::unique_ptr<KZUsGrp_GUnit>> units;
    std::map<QString, std::unique_ptr<KZUsGrp_GUser>> users;
    // Balance in money of kind 3, the one kind fund_Give accepts; it goes to the clients as
    // decimal text.
    qint64 fund = 0;
    // Id of the user whose payouts are accepted. seed gives the role to the creator, and
    // fund_Operator passes it on.
    QString fundOp;
    QList<KZUsGrp_AppOrVteInfo> apps; // applications to the club
    // Gifts and payouts are put at the front of their lists, so page 0 of those histories starts
    // with the latest. The lists of wins, bets and spending keep what seed put there.
    QList<TKZQXGroupRcMnyObj> hisRc;
    QList<TKZQXGroupWinCntObj> hisWn;
    QList<TKZQXGroupBetObj> hisBet;
    QList<TKZQXGroupCstmObj> hisCum;
    QList<TKZQXGroupDspMnyObj> hisDp;
};

// The clubs of one stand-in, a child of its server.
class TClubsState : public QObject
{
public:
    explicit TClubsState(QObject *parent) : QObject(parent) { }
    std::map<int, TClub> clubs;
    // An invitation stays here until its user answers it, whether or not he was online when it was
    // made.
    QList<KZUsGrp_AppOrVteInfo> invites; // invitations to users
    // The last unit id given out, shared by all clubs. unit_New raises it before use, so the first
    // new unit is 11, clear of the seeded 1 and 2.
    int nextUnit = 10;
    int nextDgm = 0; // ids of shared diagrams
    // Searches the clubs in id order and gives null for a user without one. A user is in one club
    // at most, because both callers of join first check that club_Of finds none for him. The
    // pointer leads into a std::map node, so adding another club does not invalidate it.
    TClub *club_Of(const QString &uid)
    {
        for (auto &[id, c] : clubs)
            if (c.users.count(uid))
                return &c;
        return nullptr;
    }
};

QString now_Text()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The level starts at 1; unit_New overwrites it with the level from the request.
KZUsGrp_GUnit make_Unit(int id, const QString &name, const QString &mng, int chs)
{
    KZUsGrp_GUnit u;
    u.gunit_id = id;
    u.gunit_name = name;
    u.gunit_mngusid = mng;
    u.gunit_level = 1;
    u.gunit_chstype = chs;
    return u;
}

// An entry with the same id is replaced, not doubled. The count is taken from the map afterwards,
// so it is right in both cases.
void add_User(TClub &c, const QString &id, const QString &nick, int unit, int type)
{
    auto u = std::make_unique<KZUsGrp_GUser>();
    u->guser_id = id;
    u->guser_name = nick;
    u->guser_gunit = unit;
    u->guser_type = type;
    c.users[id] = std::move(u);
    c.info.qxgrp_usercount = int32_t(c.users.size());
}

// Fills a new state from the configured accounts, leaving out the clubless ones. With four
// accounts left, members is 3: the first is creator, the second leads unit 1, the third is an
// ordinary member, and the fourth is invited to club 2. With a single account members is 0, so
// club 1 has no members and that account gets the invitation.
void seed(TStandinServer &srv, TClubsState &st)
{
    QList<TStandinAccount> acc;
    for (const TStandinAccount &a : srv.cfg.accounts)
        if (!a.clubless)
            acc << a;
    const QString date = QStringLiteral("2026-01-01");
    // Clubs 1, 2 and 3 get funds of 100000, 200000 and 300000. Only club 1 is given members and
    // units below; the other two stay empty until somebody joins.
    for (int id : {1, 2, 3}) {
        TClub &c = st.clubs[id];
        c.info.qxgrp_id = id;
        c.info.qxgrp_name = id == 1   ? QStringLiteral("天元棋社")
                            : id == 2 ? QStringLiteral("星阵社")
                                      : QStringLiteral("弈林");
        c.info.qxgrp_note = QStringLiteral("欢迎棋友加入");
        c.info.qxgrp_crtdate = date;
        c.info.qxgrp_imgidx = id;
        c.info.add_ChmpObj({0, CHMPLEV_SCR_1, id});
        c.fund = 100000 * id;
    }
    TClub &c = st.clubs[1];
    // Without accounts this is -1, so the loop below does nothing and the tests for members > 0
    // keep acc[0] from being read.
    const int members = int(acc.size()) - 1;
    if (members > 0) {
        c.info.qxgrp_crtusid = acc[0].id;
        c.info.qxgrp_crtusname = acc[0].nick;
        c.fundOp = acc[0].id;
    }
    c.units[1] = std::make_unique<KZUsGrp_GUnit>(
        make_Unit(1, QStringLiteral("围棋一队"), members > 1 ? acc[1].id : QString(), 0));
    c.units[2] = std::make_unique<KZUsGrp_GUnit>(make_Unit(2, QStringLiteral("象棋队"), QString(), 1));
    // Index 0 becomes the creator, outside any unit; index 1 the leader of unit 1, matching the
    // manager id set in that unit above; the rest are ordinary members.
    for (int i = 0; i < members; ++i)
        add_User(c, acc[i].id, acc[i].nick, i == 1 ? 1 : 0, i == 0 ? GUSTP_CRT : i == 1 ? GUSTP_BHMNG : GUSTP_NORMAL);
    KZUsGrp_AppOrVteInfo app;
    app.qxapvt_gp_id = 1;
    app.qxapvt_user_id = QStringLiteral("900003");
    app.qxapvt_user_nick = QStringLiteral("新棋友");
    app.qxapvt_ope_desc = QStringLiteral("想加入");
    app.qxapvt_opedate = date;
    c.apps << app;
    if (!acc.isEmpty()) {
        KZUsGrp_AppOrVteInfo inv;
        inv.qxapvt_gp_id = 2;
        inv.qxapvt_user_id = acc.last().id;
        inv.qxapvt_user_nick = acc.last().nick;
        inv.qxapvt_ope_desc = QStringLiteral("来我们社吧");
        inv.qxapvt_opedate = date;
        st.invites << inv;
    }
    // the fund's histories
    const QString who = members > 0 ? acc[0].id : QStringLiteral("900001");
    // Thirty gifts, from 100 to 129, are more than one page: page 0 shows 28 of them and page 1
    // the last two.
    for (int i = 0; i < 30; ++i)
        c.hisRc << TKZQXGroupRcMnyObj{who,  QStringLiteral("捐赠者"),           3, QString::number(100 + i),
                                      date, QStringLiteral("第%1笔").arg(i + 1)};
    c.hisWn << TKZQXGroupWinCntObj{
        1, QStringLiteral("围棋一队"), QStringLiteral("积分赛"), 3, QStringLiteral("5000"), 1, date, QStringList{who}};
    c.hisBet << TKZQXGroupBetObj{who, QStringLiteral("捐赠者"), 3, QStringLiteral("-200"), date};
    c.hisCum << TKZQXGroupCstmObj{3, QStringLiteral("300"), date, GPCTM_JNCNT, QStringLiteral("报名")};
    TKZQXGroupDspMnyObj dp;
    dp.dpmny_mytp = 3;
    dp.dpmny_count = QStringLiteral("900");
    dp.dpmny_dttm = date;
    dp.dpmny_opuser = members > 0 ? acc[0].nick : QString();
    dp.dpmny_comm = QStringLiteral("0");
    dp.dpmny_uslst = QStringList{who};
    dp.dpmny_note = QStringLiteral("奖励");
    c.hisDp << dp;
}

// Finds the clubs among the server's children, and makes and seeds them on the first call.
// dynamic_cast is enough to recognise the object, so the class needs no Q_OBJECT. The server is
// its parent and deletes it, so the reference is good as long as the server lives.
TClubsState &state(TStandinServer &srv)
{
    TClubsState *st = nullptr;
    for (QObject *o : srv.children())
        if ((st = dynamic_cast<TClubsState *>(o)))
            break;
    if (!st) {
        st = new TClubsState(&srv);
        seed(srv, *st);
    }
    return *st;
}

// Makes an independent copy by encoding the object and decoding the result. Sending one body to
// several connections needs this, as each send is given an object of its own.
std::unique_ptr<TTENRONETSERObject> copy_Of(const TTENRONETSERObject &o)
{
    return TTENRONETSERCodeUtils::decodeSEROBJ(o.get_Encoded());
}

// The connection must belong to a game server. standin_ClubChat and diagram_Share, which can be
// asked without one, test srvIdx for a negative value before they get here.
TStandinServer::TSrvState &srv_Of(TStandinReq &q)
{
    return *q.srv.srv_States.at(size_t(q.conn.srvIdx));
}

// Null when the user is not known on the request's server or has no connection there, so callers
// test the result before sending. A user logged in on a different server only is not found.
TStandinConn *conn_Of(TStandinReq &q, const QString &uid)
{
    const auto &users = srv_Of(q).users;
    const auto u = users.constFind(uid);
    return u != users.cend() ? u->conn.data() : nullptr;
}

// Sends to every member of the club online on the request's server (and to extra ids).
void to_Members(TStandinReq &q, const TClub &c, int kind, int msgid, const TTENRONETSERObject &body,
                const QStringList &extra = {})
{
    // Starting from the extra ids and adding only members not yet listed gives each person one
    // copy, even if he is in both. The extra ids serve those who have just been taken out of
    // c.users but still have to hear of it.
    QStringList ids = extra;
    for (const auto &[id, u] : c.users)
        if (!ids.contains(id))
            ids << id;
    for (const QString &id : std::as_const(ids))
        if (TStandinConn *cn = conn_Of(q, id))
            q.srv.send(*cn, kind, msgid, copy_Of(body));
}

// Managers are the creator and his deputies. The leader of a unit is not one, and an id that is
// not in the club gives false.
bool is_Mng(const TClub &c, const QString &uid)
{
    const auto u = c.users.find(uid);
    return u != c.users.end() && (u->second->usType_IsCrt() || u->second->usType_IsDpMng());
}

// The whole club as its members receive it: id, name, fund, operator, units, users. Units and
// users come in the order of their map keys. It reflects the moment of the call, so changes have
// to be made before it.
TSeqPtr own_Club(const TClub &c)
{
    auto units = ser_Seq();
    for (const auto &[id, u] : c.units)
        units->add(wr_GrpUnit(*u));
    auto users = ser_Seq();
    for (const auto &[id, u] : c.users)
        users->add(wr_GrpUser(*u));
    return ser_Seq(ser_Int(c.info.qxgrp_id), ser_Str(c.info.qxgrp_name), ser_Str(QString::number(c.fund)),
                   ser_Str(c.fundOp), std::move(units), std::move(users));
}

TSeqPtr club_List(const TClubsState &st, bool withChmp)
{
    auto q = ser_Seq();
    for (const auto &[id, c] : st.clubs)
        q->add(withChmp ? wr_GrpInfoWithChmp(c.info) : wr_GrpInfo(c.info));
    return q;
}

QStringList ids_Of(const TTENRONETSERSequenceObject &seq)
{
    QStringList ids;
    trs_SERSeqToStrList(&seq, &ids);
    return ids;
}

// Refusals go to the requester alone, as a sequence with the code as its single element.
void err(TStandinReq &q, int msgid, int code)
{
    q.srv.send(q.conn, 1, msgid, ser_Seq(ser_Int(code)));
}

// ---- at login and on the club button

void at_Login(TStandinReq &q, const QString &uid)
{
    // The list of all clubs comes on demand (the club button's first click).
    TClubsState &st = state(q.srv);
    // A user without a club gets nothing here. A manager gets the open applications first and then
    // the club; other members get just the club.
    if (const TClub *c = st.club_Of(uid)) {
        if (is_Mng(*c, uid)) {
            auto apps = ser_Seq();
            for (const auto &a : c->apps)
                apps->add(wr_GrpAppOrVte(a));
            q.srv.send(q.conn, 2, 113, ser_Seq(ser_Int(GRPOPE_APP), std::move(apps)));
        }
        q.srv.send(q.conn, 2, 114, own_Club(*c));
    }
}

// 0/116 S user -> 1/117 [kind, applications or invitations, clubs with championships].
void info_OnDemand(TStandinReq &q)
{
    TClubsState &st = state(q.srv);
    const QString uid = q.conn.uid;
    auto recs = ser_Seq();
    int kind = GRPOPE_VTE;
    // A manager sees the applications to his club. Everyone else, ordinary members included, sees
    // the invitations addressed to him, and the kind in the reply tells which of the two the list
    // holds.
    if (const TClub *c = st.club_Of(uid); c && is_Mng(*c, uid)) {
        kind = GRPOPE_APP;
        for (const auto &a : c->apps)
            recs->add(wr_GrpAppOrVte(a));
    } else {
        for (const auto &i : std::as_const(st.invites))
            if (i.qxapvt_user_id == uid)
                recs->add(wr_GrpAppOrVte(i));
    }
    q.srv.send(q.conn, 1, 117, ser_Seq(ser_Int(kind), std::move(recs), club_List(st, true)));
}

// ---- units and members

// 0/2201 [S name, I kind, I level] -> 1/2203 unit to the members; 1/2202 [code].
void unit_New(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    TClubsState &st = state(q.srv);
    TClub *c = st.club_Of(q.conn.uid);
    if (!c || !is_Mng(*c, q.conn.uid))
        return err(q, 2202, ERR_NO_RIGHT);
    // With ten units present the next request is refused, so a club never grows past CLUB_MAXUNITS
    // this way.
    if (int(c->units.size()) >= CLUB_MAXUNITS)
        return err(q, 2202, ERR_UNITS_FULL);
    KZUsGrp_GUnit u = make_Unit(++st.nextUnit, b.get_Str(0), QString(), b.get_Int(1));
    u.gunit_level = b.get_Int(2);
    auto body = wr_GrpUnit(u);
    c->units[u.gunit_id] = std::make_unique<KZUsGrp_GUnit>(u);
    // The requester is a member too, so this message is also his confirmation; there is no
    // separate reply on success.
    to_Members(q, *c, 1, 2203, *body);
}

// 0/2204 I unit -> 1/2206 I to the members; 1/2205 [code].
void unit_Del(TStandinReq &q)
{
    const int id = q.msg.get_Bd().to_Int();
    TClub *c = state(q.srv).club_Of(q.conn.uid);
    if (!c || !is_Mng(*c, q.conn.uid) || !c->units.count(id))
        return err(q, 2205, ERR_NO_RIGHT);
    // The members are not removed with their unit: the loop below puts them back in the default
    // unit. It changes the records but not the map, so iterating over it stays valid.
    c->units.erase(id);
    for (auto &[uid, u] : c->users)
        if (u->guser_gunit == id) {
            u->guser_gunit = GUNIT_DEFAULT;
            // Only the rank of unit leader ends with the unit. A creator or deputy who was in it
            // keeps his type.
            if (u->usType_IsBhMng())
                u->guser_type = GUSTP_NORMAL;
        }
    to_Members(q, *c, 1, 2206, *ser_Int(id));
}

// 0/2207 [I club, S user, S nickname, S note] -> 1/2208 the same to the club's managers.
void apply_In(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    TClubsState &st = state(q.srv);
    const auto it = st.clubs.find(b.get_Int(0));
    // An unknown club, or an applicant who already has a club, is dropped without an answer.
    if (it == st.clubs.end() || st.club_Of(q.conn.uid))
        return;
    TClub &c = it->second;
    KZUsGrp_AppOrVteInfo a;
    a.qxapvt_gp_id = c.info.qxgrp_id;
    // The applicant's id comes from the connection and not from the user field of the request, so
    // nobody can apply in another's name. The nickname is taken as sent.
    a.qxapvt_user_id = q.conn.uid;
    a.qxapvt_user_nick = b.get_Str(2);
    a.qxapvt_ope_desc = b.get_Str(3);
    a.qxapvt_opedate = now_Text();
    c.apps << a;
    const auto body = ser_Seq(ser_Int(c.info.qxgrp_id), ser_Str(a.qxapvt_user_id), ser_Str(a.qxapvt_user_nick),
                              ser_Str(a.qxapvt_ope_desc));
    // Managers who are offline miss this message, but the application is kept and reaches them at
    // login or through info_OnDemand.
    for (const auto &[id, u] : c.users)
        if (is_Mng(c, id))
            if (TStandinConn *cn = conn_Of(q, id))
                q.srv.send(*cn, 1, 2208, copy_Of(*body));
}

// 0/2209 [I by id (1) or nickname, S user, S note] -> 1/2210 [club, note] to the user.
void invite_In(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    TClubsState &st = state(q.srv);
    const TClub *c = st.club_Of(q.conn.uid);
    if (!c || !is_Mng(*c, q.conn.uid))
        return;
    // Only configured accounts can be invited; an unknown name, or a user who is already in a
    // club, ends the request without an answer.
    const TStandinAccount *a =
        b.get_Int(0) == 1 ? q.srv.cfg.find_ById(b.get_Str(1)) : q.srv.cfg.find_ByNick(b.get_Str(1));
    if (!a || st.club_Of(a->id))
        return;
    KZUsGrp_AppOrVteInfo inv;
    inv.qxapvt_gp_id = c->info.qxgrp_id;
    inv.qxapvt_user_id = a->id;
    inv.qxapvt_user_nick = a->nick;
    inv.qxapvt_ope_desc = b.get_Str(2);
    inv.qxapvt_opedate = now_Text();
    // Stored before the attempt to notify, so an invited user who is offline finds it later
    // through info_OnDemand.
    st.invites << inv;
    if (TStandinConn *cn = conn_Of(q, a->id))
        q.srv.send(*cn, 1, 2210, ser_Seq(ser_Int(inv.qxapvt_gp_id), ser_Str(inv.qxapvt_ope_desc)));
}

// A user joins: his own club to him, the new member to the others.
void join(TStandinReq &q, TClub &c, const QString &uid, const QString &nick)
{
    // The member has to be added first: the club sent to him then includes himself, and the lookup
    // of his record below finds an entry. Callers make sure that he is in no other club.
    add_User(c, uid, nick, GUNIT_DEFAULT, GUSTP_NORMAL);
    if (TStandinConn *cn = conn_Of(q, uid))
        q.srv.send(*cn, 1, 2212, own_Club(c));
    const auto body = wr_GrpUser(*c.users[uid]);
    for (const auto &[id, u] : c.users)
        if (id != uid)
            if (TStandinConn *cn = conn_Of(q, id))
                q.srv.send(*cn, 1, 2213, copy_Of(*body));
}

// 0/2211 [I club, S own id, B agree]: an invitation answered.
void invite_Answer(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    const int gid = b.get_Int(0);
    const bool agree = b.get_Bool(2);
    TClubsState &st = state(q.srv);
    bool found = false;
    // Runs backwards because removeAt shifts the later entries down. Every invitation of this club
    // to the user goes, so repeated ones are settled by one answer, and a refusal uses them up as
    // well.
    for (qsizetype i = st.invites.size() - 1; i >= 0; --i)
        if (st.invites[i].qxapvt_gp_id == gid && st.invites[i].qxapvt_user_id == q.conn.uid) {
            st.invites.removeAt(i);
            found = true;
        }
    const auto it = st.clubs.find(gid);
    // The user may have joined another club since he was invited, so membership is checked again
    // at this point. The invitation is gone by then in any case.
    if (!found || !agree || it == st.clubs.end() || st.club_Of(q.conn.uid))
        return;
    const TStandinAccount *a = q.srv.cfg.find_ById(q.conn.uid);
    // An id without a configured account is shown as its own nickname.
    join(q, it->second, q.conn.uid, a ? a->nick : q.conn.uid);
}

// 0/2214 [I own club, S applicant, B agree]: an application answered by a manager.
void apply_Answer(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    const QString who = b.get_Str(1);
    const bool agree = b.get_Bool(2);
    TClubsState &st = state(q.srv);
    TClub *c = st.club_Of(q.conn.uid);
    // The manager can only answer for his own club, so the club id in the request has to match it.
    if (!c || !is_Mng(*c, q.conn.uid) || c->info.qxgrp_id != b.get_Int(0))
        return;
    QString nick;
    // Removes all applications of this user, backwards for the sake of the indexes. As the last
    // match handled is the one nearest the front, nick ends up as the one from his oldest
    // application.
    for (qsizetype i = c->apps.size() - 1; i >= 0; --i)
        if (c->apps[i].qxapvt_user_id == who) {
            nick = c->apps[i].qxapvt_user_nick;
            c->apps.removeAt(i);
        }
    // nick stays empty when no application matched, so a manager can't bring in someone who never
    // applied. An applicant who has found another club meanwhile is not added either.
    if (agree && !nick.isEmpty() && !st.club_Of(who))
        join(q, *c, who, nick);
}

// 0/2215 [I from, I to, Q ids] -> 1/2217 the same; 1/2216 [code].
void members_Move(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    const int from = b.get_Int(0), to = b.get_Int(1);
    const QStringList ids = ids_Of(b.get_Seq(2));
    TClub *c = state(q.srv).club_Of(q.conn.uid);
    // Only the target unit is checked. The unit he comes from is passed back in the reply and does
    // not decide who is moved.
    if (!c || !is_Mng(*c, q.conn.uid) || !c->units.count(to))
        return err(q, 2216, ERR_NO_RIGHT);
    QStringList moved;
    for (const QString &id : ids)
        if (auto u = c->users.find(id); u != c->users.end()) {
            u->second->guser_gunit = to;
            // Ids that are not members are skipped, and the reply lists only those really moved.
            // It can therefore be shorter than the request.
            moved << id;
        }
    to_Members(q, *c, 1, 2217, *ser_Seq(ser_Int(from), ser_Int(to), trs_StrListToSERSeq(&moved)));
}

// Deputies appointed (2218 -> 2220, error 2219) or revoked (2221 -> 2223, error 2222).
template <bool Appoint> void deputies(TStandinReq &q)
{
    const QStringList ids = ids_Of(q.msg.get_BdSeq());
    TClub *c = state(q.srv).club_Of(q.conn.uid);
    // Without a club there is no map to search, so me is then a value-initialised iterator. It
    // must not be compared or followed, which is why the next test looks at c first.
    const auto me = c ? c->users.find(q.conn.uid) : decltype(c->users.end())();
    if (!c || me == c->users.end() || !me->second->usType_IsCrt())
        return err(q, Appoint ? 2219 : 2222, ERR_NO_RIGHT);
    QStringList done;
    // The creator is passed over even if he is listed, so his rank can't be changed here, and the
    // reply names only the members whose type was set.
    for (const QString &id : ids)
        if (auto u = c->users.find(id); u != c->users.end() && !u->second->usType_IsCrt()) {
            u->second->guser_type = Appoint ? GUSTP_DPMNG : GUSTP_NORMAL;
            done << id;
        }
    to_Members(q, *c, 1, Appoint ? 2220 : 2223, *trs_StrListToSERSeq(&done));
}

// 0/2224 [I unit, S user] -> 1/2226 the same (an empty user revokes); 1/2225 [code].
void unit_Leader(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    const int unit = b.get_Int(0);
    const QString who = b.get_Str(1);
    TClub *c = state(q.srv).club_Of(q.conn.uid);
    if (!c || !is_Mng(*c, q.conn.uid) || !c->units.count(unit) || (!who.isEmpty() && !c->users.count(who)))
        return err(q, 2225, ERR_NO_RIGHT);
    KZUsGrp_GUnit &u = *c->units[unit];
    // The former leader steps down before the new one is set. In that order, naming the same
    // person again leaves him leader. A unit without a leader has an empty id, which find does not
    // match, and a deputy who led the unit keeps his type.
    if (auto old = c->users.find(u.gunit_mngusid); old != c->users.end() && old->second->usType_IsBhMng())
        old->second->guser_type = GUSTP_NORMAL;
    u.gunit_mngusid = who;
    if (!who.isEmpty()) {
        KZUsGrp_GUser &m = *c->users[who];
        m.guser_gunit = unit;
        // Only an ordinary member is raised to leader. A creator or deputy leads the unit under
        // his own type, since the lower one would take away his rights as manager.
        if (m.usType_IsNmUser())
            m.guser_type = GUSTP_BHMNG;
    }
    to_Members(q, *c, 1, 2226, *ser_Seq(ser_Int(unit), ser_Str(who)));
}

// 0/2227 [I unit, S name] -> 1/2229 the same; 1/2228 [code].
void unit_Rename(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    const int unit = b.get_Int(0);
    const QString name = b.get_Str(1);
    TClub *c = state(q.srv).club_Of(q.conn.uid);
    // A name of nothing but spaces is refused, but an accepted name is stored as sent, with its
    // outer spaces.
    if (!c || !is_Mng(*c, q.conn.uid) || !c->units.count(unit) || name.trimmed().isEmpty())
        return err(q, 2228, ERR_BAD_VALUE);
    c->units[unit]->gunit_name = name;
    to_Members(q, *c, 1, 2229, *ser_Seq(ser_Int(unit), ser_Str(name)));
}

// 0/2230 Q ids -> 1/2232 the same to the members and the removed; 1/2231 [code].
void members_Kick(TStandinReq &q)
{
    const QStringList ids = ids_Of(q.msg.get_BdSeq());
    TClub *c = state(q.srv).club_Of(q.conn.uid);
    // A manager who lists himself has the whole request refused, and nobody is removed. Leaving
    // goes through member_Leave.
    if (!c || !is_Mng(*c, q.conn.uid) || ids.contains(q.conn.uid))
        return err(q, 2231, ERR_NO_RIGHT);
    QStringList gone;
    // The loop runs over the ids and not over the map, so erasing inside it is fine. Unknown ids
    // and the creator are skipped and do not appear in the message.
    for (const QString &id : ids)
        if (auto u = c->users.find(id); u != c->users.end() && !u->second->usType_IsCrt()) {
            c->users.erase(u);
            gone << id;
        }
    c->info.qxgrp_usercount = int32_t(c->users.size());
    // The removed are no longer in c->users, so they are given as extra ids; otherwise they would
    // not learn of it.
    to_Members(q, *c, 1, 2232, *trs_StrListToSERSeq(&gone), gone);
}

// 0/2233 S own id -> 1/2234 S to the members and the one who left; 1/2237 [code] (the creator
// stays).
void member_Leave(TStandinReq &q)
{
    TClub *c = state(q.srv).club_Of(q.conn.uid);
    // The test of c comes first because at() throws for a missing id. Once club_Of has found the
    // club, the user is sure to be in it.
    if (!c || c->users.at(q.conn.uid)->usType_IsCrt())
        return err(q, 2237, ERR_NO_RIGHT);
    c->users.erase(q.conn.uid);
    c->info.qxgrp_usercount = int32_t(c->users.size());
    // He is already out of the map here and hears of his leaving only through the extra id.
    to_Members(q, *c, 1, 2234, *ser_Str(q.conn.uid), {q.conn.uid});
}

// ---- the fund

// 0/2240 [I kind, S amount, S note, I club, I mark] -> 1/2241 to the giver, 1/2238 to the
// others; 1/2242 [code]. The copper comes out of the giver's purse (no commission here), and his
// new holdings follow.
void fund_Give(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    const int kind = b.get_Int(0);
    const QString amount = b.get_Str(1), note = b.get_Str(2);
    const int gid = b.get_Int(3), mark = b.get_Int(4);
    TClubsState &st = state(q.srv);
    const auto it = st.clubs.find(gid);
    bool ok = false;
    const qint64 v = amount.toLongLong(&ok);
    // toLongLong sets ok to false for text that is not a number or does not fit, so with v <= 0
    // only positive whole amounts pass. All checks come before the purse is touched, and a refused
    // gift changes nothing.
    if (it == st.clubs.end() || !ok || v <= 0 || kind != 3)
        return err(q, 2242, ERR_BAD_VALUE);
    TStandinPurse &purse = standin_Purse(q.srv, q.conn.uid);
    if (purse.copper < v)
        return err(q, 2242, ERR_NO_MONEY);
    // purse is a reference, so this takes the money from the giver's real holdings. The same v
    // goes to the fund, and the two lines belong together: 500 given from 2000 to a fund of 100000
    // leaves 1500 and 100500.
    purse.copper -= v;
    TClub &c = it->second;
    c.fund += v;
    q.srv.note(QStringLiteral("clubs: %1 gave %2 to club %3").arg(q.conn.uid, amount).arg(gid));
    const TStandinAccount *a = q.srv.cfg.find_ById(q.conn.uid);
    const QString nick = a ? a->nick : q.conn.uid;
    c.hisRc.prepend(TKZQXGroupRcMnyObj{q.conn.uid, nick, kind, amount, now_Text(), note});
    // Read after the gift was added, so the giver and the other members are told the same new
    // balance.
    const QString fund = QString::number(c.fund);
    q.srv.send(q.conn, 1, 2241,
               ser_Seq(ser_Str(q.conn.uid), ser_Str(nick), ser_Int(kind), ser_Str(amount), ser_Str(note), ser_Str(fund),
                       ser_Str("0"), ser_Int(gid), ser_Int(mark)));
    standin_PushHoldings(q.srv, q.conn.uid);
    // The giver is left out because 1/2241 already gave him the new balance. He need not be a
    // member of the club he gives to.
    for (const auto &[id, u] : c.users)
        if (id != q.conn.uid)
            if (TStandinConn *cn = conn_Of(q, id))
                q.srv.send(*cn, 1, 2238, ser_Str(fund));
}

// Works for all five histories, with wr turning one record into its sequence. Of 30 records page 0
// gives indexes 0 to 27, page 1 gives 28 and 29, and page 2 is empty. A negative page is empty
// too, as page >= 0 is tested before a record is read.
template <class Rec> TSeqPtr page_Of(const QList<Rec> &l, int page, TSeqPtr (*wr)(const Rec &))
{
    auto q = ser_Seq();
    for (qsizetype i = qsizetype(page) * CLUB_PAGE; page >= 0 && i < l.size() && i < (page + 1) * CLUB_PAGE; ++i)
        q->add(wr(l.at(i)));
    return q;
}

// The writers below put the fields in a fixed order, and a reader can tell them apart only by
// position. Amounts are text in the records and stay so.
TSeqPtr wr_Rc(const TKZQXGroupRcMnyObj &r)
{
    return ser_Seq(ser_Str(r.sdmy_userid), ser_Str(r.sdmy_usernick), ser_Int(r.sdmy_mytp), ser_Str(r.sdmy_count),
                   ser_Str(r.sdmy_dttm), ser_Str(r.sdmy_note));
}
TSeqPtr wr_Wn(const TKZQXGroupWinCntObj &r)
{
    return ser_Seq(ser_Int(r.wct_bchid), ser_Str(r.wct_bchname), ser_Str(r.wct_cttp), ser_Int(r.wct_mytp),
                   ser_Str(r.wct_count), ser_Int(r.wct_position), ser_Str(r.wct_date),
                   trs_StrListToSERSeq(&r.wct_uslst));
}
TSeqPtr wr_Bet(const TKZQXGroupBetObj &r)
{
    return ser_Seq(ser_Str(r.gpbet_userid), ser_Str(r.gpbet_usernick), ser_Int(r.gpbet_mytp), ser_Str(r.gpbet_count),
                   ser_Str(r.gpbet_dttm));
}
TSeqPtr wr_Cum(const TKZQXGroupCstmObj &r)
{
    return ser_Seq(ser_Int(r.gpctm_mytp), ser_Str(r.gpctm_count), ser_Str(r.gpctm_dttm), ser_Int(r.gpctm_type),
                   ser_Str(r.gpctm_note));
}
// Gives the shared payout writer the form that history expects for Wr.
TSeqPtr wr_Dp(const TKZQXGroupDspMnyObj &r)
{
    return wr_GrpDspMnyObj(r);
}

// A history page: 0/<id> [I club, I page] -> 1/<id + 1> the page (empty for another club).
template <int Reply, class Rec, QList<Rec> TClub::*List, TSeqPtr (*Wr)(const Rec &)> void history(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    const TClub *c = state(q.srv).club_Of(q.conn.uid);
    // A user without a club and one who asks for another club's history get the same empty page,
    // not an error code.
    if (!c || c->info.qxgrp_id != b.get_Int(0))
        return q.srv.send(q.conn, 1, Reply, ser_Seq());
    // List picks the history out of the club at compile time. Its record type has to agree with
    // Wr, so a wrong pair in the registration does not compile.
    q.srv.send(q.conn, 1, Reply, page_Of(c->*List, b.get_Int(1), Wr));
}

// 0/2253 [S amount each, S note, Q ids] -> 1/2254 the payout to the members; 1/2258 [code].
void payout(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    bool ok = false;
    const qint64 each = b.get_Str(0).toLongLong(&ok);
    const QString note = b.get_Str(1);
    const QStringList ids = ids_Of(b.get_Seq(2));
    TClub *c = state(q.srv).club_Of(q.conn.uid);
    int64_t total = 0;
    // The order matters: c is tested before it is used, each is known to be positive before the
    // total is worked out, and total is compared with the fund only after get_DspMnyTotal has
    // succeeded and set it.
    if (!c || c->fundOp != q.conn.uid || !ok || each <= 0
        || !TKZGpFundMnger::get_DspMnyTotal(each, int32_t(ids.size()), total) || total > c->fund)
        return err(q, 2258, ERR_BAD_VALUE);
    c->fund -= total;
    TKZQXGroupDspMnyObj d;
    d.dpmny_mytp = 3;
    // The record holds the sum for all receivers and not the amount for each.
    d.dpmny_count = QString::number(total);
    d.dpmny_dttm = now_Text();
    const TStandinAccount *a = q.srv.cfg.find_ById(q.conn.uid);
    d.dpmny_opuser = a ? a->nick : q.conn.uid;
    d.dpmny_comm = QStringLiteral("0");
    d.dpmny_uslst = ids;
    d.dpmny_note = note;
    c->hisDp.prepend(d);
    to_Members(q, *c, 1, 2254, *wr_GrpDspMnyObj(d));
    // The payout message does not carry the fund's new balance, so it follows in a message of its
    // own.
    to_Members(q, *c, 1, 2238, *ser_Str(QString::number(c->fund)));
}

// 0/2255 S member -> 1/2256 S to the members; 1/2257 [code] (the creator names him).
void fund_Operator(TStandinReq &q)
{
    const QString who = q.msg.get_Bd().to_Str();
    TClub *c = state(q.srv).club_Of(q.conn.uid);
    // Only the creator can name the operator, and only a member, which may be himself. The former
    // operator loses the right at once, since payouts compare the sender with fundOp.
    if (!c || !c->users.at(q.conn.uid)->usType_IsCrt() || !c->users.count(who))
        return err(q, 2257, ERR_NO_RIGHT);
    c->fundOp = who;
    to_Members(q, *c, 1, 2256, *ser_Str(who));
}

// 0/2260 [B by id, S user, I amount, S note] -> 1/2261 [club, payout] to the operator and the
// receiver; 1/2262 [code].
void payout_Other(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    const TStandinAccount *to = b.get_Bool(0) ? q.srv.cfg.find_ById(b.get_Str(1)) : q.srv.cfg.find_ByNick(b.get_Str(1));
    const int amount = b.get_Int(2);
    TClub *c = state(q.srv).club_Of(q.conn.uid);
    // The receiver can be any configured account, in this club or not. An amount equal to the
    // whole fund is allowed and leaves 0.
    if (!c || c->fundOp != q.conn.uid || !to || amount <= 0 || amount > c->fund)
        return err(q, 2262, ERR_BAD_VALUE);
    c->fund -= amount;
    TKZQXGroupDspMnyObj d;
    d.dpmny_mytp = 3;
    d.dpmny_count = QString::number(amount);
    d.dpmny_dttm = now_Text();
    const TStandinAccount *a = q.srv.cfg.find_ById(q.conn.uid);
    d.dpmny_opuser = a ? a->nick : q.conn.uid;
    d.dpmny_comm = QStringLiteral("0");
    d.dpmny_uslst = QStringList{to->id};
    d.dpmny_note = b.get_Str(3);
    c->hisDp.prepend(d);
    // The club's id goes along because the receiver may not belong to it.
    const auto body = ser_Seq(ser_Int(c->info.qxgrp_id), wr_GrpDspMnyObj(d));
    q.srv.send(q.conn, 1, 2261, copy_Of(*body));
    // An operator who pays himself has had the message already and does not get it twice.
    if (to->id != q.conn.uid)
        if (TStandinConn *cn = conn_Of(q, to->id))
            q.srv.send(*cn, 1, 2261, copy_Of(*body));
    to_Members(q, *c, 1, 2238, *ser_Str(QString::number(c->fund)));
}

// ---- shared diagrams

// 0/2235 [I destination, S user, I kind, S record, S marks, S note] -> 1/2236 [destination,
// S id, S user, kind, record, marks, note] to everyone in the hall (destination -1) or to the
// sender's club (its id); any other destination is dropped.
void diagram_Share(TStandinReq &q)
{
    const auto &b = q.msg.get_BdSeq();
    // The six fields read below must all be there, and the sender must be logged in on a game
    // server, or the request is dropped.
    if (q.conn.uid.isEmpty() || q.conn.srvIdx < 0 || b.count() < 6)
        return;
    TClubsState &st = state(q.srv);
    const int dest = b.get_Int(0);
    // A null c stands for the hall from here on. For any other destination it has to be the
    // sender's own club, which the next test makes sure of.
    const TClub *c = dest == -1 ? nullptr : st.club_Of(q.conn.uid);
    if (dest != -1 && (!c || c->info.qxgrp_id != dest))
        return;
    const QString id = QStringLiteral("sd%1").arg(++st.nextDgm);
    auto body = ser_Seq(ser_Int(dest), ser_Str(id), ser_Str(q.conn.uid), ser_Int(b.get_Int(2)), ser_Str(b.get_Str(3)),
                        ser_Str(b.get_Str(4)), ser_Str(b.get_Str(5)));
    q.srv.note(QStringLiteral("game: %1 shares diagram %2 to %3").arg(q.conn.uid, id).arg(dest));
    if (c)
        to_Members(q, *c, 1, 2236, *body);
    else
        q.srv.send_ToSrv(q.conn.srvIdx, 1, 2236, *body);
}

} // namespace standin_clubs

void standin_ClubsAtLogin(TStandinReq &q, const QString &uid)
{
    standin_clubs::at_Login(q, uid);
}

// club is 0 for a user without a club, as the seeded ids start at 1. Callers should look at club
// to learn whether role means anything.
void standin_ClubRole(TStandinServer &srv, const QString &uid, int &club, int &role)
{
    using namespace standin_clubs;
    club = role = 0;
    if (const TClub *c = state(srv).club_Of(uid)) {
        club = c->info.qxgrp_id;
        role = c->users.at(uid)->guser_type;
    }
}

// Passes the message on unchanged to the members on the sender's server, the sender among them.
// False means that he is not logged in on a game server or has no club, and nothing was sent.
bool standin_ClubChat(TStandinReq &q, int kind, int msgid, const TTENRONETSERObject &body)
{
    using namespace standin_clubs;
    const TClub *c = q.conn.uid.isEmpty() || q.conn.srvIdx < 0 ? nullptr : state(q.srv).club_Of(q.conn.uid);
    if (!c)
        return false;
    q.srv.note(QStringLiteral("game: club chat %1/%2 of %3").arg(kind).arg(msgid).arg(q.conn.uid));
    to_Members(q, *c, kind, msgid, body);
    return true;
}

bool standin_ClubInfoAgain(TStandinServer &srv, const QString &uid)
{
    using namespace standin_clubs;
    const TClub *c = state(srv).club_Of(uid);
    bool told = false;
    for (const auto &st : srv.srv_States) {
        const auto u = st->users.find(uid);
        // A user without a club leaves told false on every server, so the result is then the same
        // as for one who is not logged in.
        if (!c || u == st->users.end() || !u->conn)
            continue;
        srv.send(*u->conn, 2, 114, own_Club(*c));
        told = true;
    }
    if (told)
        srv.note(QStringLiteral("game: club information again to %1").arg(uid));
    return told;
}

void reg_StandinClubs(TStandinTable &t)
{
    using namespace standin_clubs;
    const auto G = TStandinRole::Game;
    t.add(G, 0, 116, info_OnDemand);
    t.add(G, 0, 2201, unit_New);
    t.add(G, 0, 2204, unit_Del);
    t.add(G, 0, 2207, apply_In);
    t.add(G, 0, 2209, invite_In);
    t.add(G, 0, 2211, invite_Answer);
    t.add(G, 0, 2214, apply_Answer);
    t.add(G, 0, 2215, members_Move);
    // One template handles both directions; the argument selects the new type and the ids of the
    // reply and the error.
    t.add(G, 0, 2218, deputies<true>);
    t.add(G, 0, 2221, deputies<false>);
    t.add(G, 0, 2224, unit_Leader);
    t.add(G, 0, 2227, unit_Rename);
    t.add(G, 0, 2230, members_Kick);
    t.add(G, 0, 2233, member_Leave);
    t.add(G, 0, 2240, fund_Give);
    t.add(G, 0, 2235, diagram_Share);
    // The five histories differ only in their template arguments. Each reply id is the request id
    // plus one, so 0/2243 is answered by 1/2244 with a page of hisRc.
    t.add(G, 0, 2243, history<2244, TKZQXGroupRcMnyObj, &TClub::hisRc, &wr_Rc>);
    t.add(G, 0, 2245, history<2246, TKZQXGroupWinCntObj, &TClub::hisWn, &wr_Wn>);
    t.add(G, 0, 2247, history<2248, TKZQXGroupBetObj, &TClub::hisBet, &wr_Bet>);
    t.add(G, 0, 2249, history<2250, TKZQXGroupCstmObj, &TClub::hisCum, &wr_Cum>);
    t.add(G, 0, 2251, history<2252, TKZQXGroupDspMnyObj, &TClub::hisDp, &wr_Dp>);
    t.add(G, 0, 2253, payout);
    t.add(G, 0, 2255, fund_Operator);
    t.add(G, 0, 2260, payout_Other);
}
