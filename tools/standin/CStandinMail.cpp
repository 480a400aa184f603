// User mail: six boxes per account, writing, delivery with a new-mail notice, favourites,
// reports, deleting and the club's mass mail. Everything is done in the name of the
// connection's logged-in user; ids in a request only name the user's own mails.
#include "CStandinTrade.h"

#include <QDateTime>

namespace standin_mail {
// Keeps each user's mails in numbered box lists inside his purse and answers requests on them. The
// handlers drop a request without a login, check the box number, and then work on the lists of the
// connection's own user. standin_DeliverMail is the one place where mails are made, for single and
// mass mail alike: it files the mail with the addressee and a copy with the sender, then notifies
// the addressee's connections. A mail's box field and the list it lies in have to agree, so moving
// a mail changes both.
constexpr int MAIL_NoUser = 17100;
constexpr int MAIL_NoMail = 17103;
constexpr int MAIL_Page = 28;

// Must pass before a box is used as an index: boxes count from 1 and the lists from 0, so 1 to 6
// become 0 to 5.
bool box_Ok(int box)
{
    return box >= 1 && box <= 6;
}

// The list row leaves out the content, which a reader fetches with mail_Content.
std::unique_ptr<TTENRONETSERObject> mail_Rec(const TStandinMail &m)
{
    return ser_Seq(ser_Str(m.id), ser_Str(m.from), ser_Str(m.fromNick), ser_Str(m.to), ser_Str(m.toNick),
                   ser_Str(m.date), ser_Str(m.title), ser_Int(m.box), ser_Int(m.kind), ser_Bool(m.read),
                   ser_Bool(m.rpt));
}

// Pages count from 0 with 28 mails each, so page 1 covers positions 28 to 55. The last page may be
// shorter; a page past the end or a negative one gives an empty list.
std::unique_ptr<TTENRONETSERSequenceObject> page_Of(const QList<TStandinMail> &box, int page)
{
    auto q = ser_Seq();
    for (int i = page * MAIL_Page; i >= 0 && i < box.size() && i < (page + 1) * MAIL_Page; ++i)
        q->add(mail_Rec(box.at(i)));
    return q;
}

QString nick_Of(const TStandinServer &srv, const QString &uid)
{
    const TStandinAccount *a = srv.cfg.find_ById(uid);
    return a ? a->nick : uid;
}

// The user's connections on every game server.
QList<TStandinConn *> conns_Of(TStandinServer &srv, const QString &uid)
{
    QList<TStandinConn *> out;
    for (const auto &st : srv.srv_States) {
        const auto u = st->users.constFind(uid);
        if (u != st->users.cend() && u->conn)
            out << u->conn.data();
    }
    return out;
}

// Searches one box only. This matters because the sender's copy has the same id as the delivered
// mail.
int find_Mail(const QList<TStandinMail> &box, const QString &id)
{
    for (int i = 0; i < box.size(); ++i)
        if (box.at(i).id == id)
            return i;
    return -1;
}

TStandinPurse &own(TStandinReq &q)
{
    return standin_Purse(q.srv, q.conn.uid);
}

// 0/1510 S user -> 1/1511 the first pages of boxes 1 to 5.
void mail_First(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    TStandinPurse &p = own(q);
    auto body = ser_Seq();
    // Box 6, the reports, is not among these; it is fetched with mail_More.
    for (int b = 1; b <= 5; ++b)
        body->add(page_Of(p.boxes[size_t(b - 1)], 0));
    q.srv.send(q.conn, 1, 1511, std::move(body));
}

// 0/1512 [I box, I page] -> 1/1513 [I box, page].
void mail_More(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    const auto &bd = q.msg.get_BdSeq();
    const int box = bd.get_Int(0), page = bd.get_Int(1);
    if (!box_Ok(box))
        return;
    q.srv.send(q.conn, 1, 1513, ser_Seq(ser_Int(box), page_Of(own(q).boxes[size_t(box - 1)], page)));
}

// 0/1514 [I box, S id, B read] -> 1/1515 [I result, I box, S id, S content]; the mail is read now.
void mail_Content(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    const auto &bd = q.msg.get_BdSeq();
    const int box = bd.get_Int(0);
    const QString id = bd.get_Str(1);
    if (!box_Ok(box))
        return;
    // Taken by reference, so that the read mark below lands in the stored mail and not in a copy.
    auto &list = own(q).boxes[size_t(box - 1)];
    const int i = find_Mail(list, id);
    if (i < 0) {
        q.srv.send(q.conn, 1, 1515, ser_Seq(ser_Int(MAIL_NoMail), ser_Int(box), ser_Str(id), ser_Str(QString())));
        return;
    }
    list[i].read = true;
    q.srv.send(q.conn, 1, 1515, ser_Seq(ser_Int(0), ser_Int(box), ser_Str(id), ser_Str(list.at(i).content)));
}

// 0/1516 [B by nickname, S addressee, S title, S content] -> 1/1517 to the writer.
void mail_Write(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    const auto &bd = q.msg.get_BdSeq();
    const bool bynick = bd.get_Bool(0);
    const QString to = bd.get_Str(1), title = bd.get_Str(2), content = bd.get_Str(3);
    // Nickname and id are looked up separately; a nickname sent with the flag off is treated as an
    // id.
    const TStandinAccount *a = bynick ? q.srv.cfg.find_ByNick(to) : q.srv.cfg.find_ById(to);
    if (!a) {
        // Nothing is delivered, but the addressee, title and content go back to the writer with
        // the error.
        q.srv.send(q.conn, 1, 1517,
                   ser_Seq(ser_Int(MAIL_NoUser), ser_Str(QString()), ser_Bool(bynick), ser_Str(to), ser_Str(QString()),
                           ser_Str(title), ser_Str(content)));
        return;
    }
    // The returned id also names the writer's own copy in box 5.
    const QString id = standin_DeliverMail(q.srv, q.conn.uid, a->id, title, content);
    q.srv.send(q.conn, 1, 1517,
               ser_Seq(ser_Int(0), ser_Str(id), ser_Bool(bynick), ser_Str(a->id), ser_Str(a->nick), ser_Str(title),
                       ser_Str(content)));
}

// Moves one mail into box `to`: favourites (0/1520 -> 1/1521) or report (0/1522 -> 1/1523).
template <int ToBox, int Reply> void mail_Move(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    if (q.conn.uid.isEmpty())
        return;
    const auto &bd = q.msg.get_BdSeq();
    const int box = bd.get_Int(0);
    const QString id = bd.get_Str(1);
    if (!box_Ok(box))
        return;
    TStandinPurse &p = own(q);
    auto &src = p.boxes[size_t(box - 1)];
    const int i = find_Mail(src, id);
    // A mail already in the target box is answered like a missing one, so it is not taken out and
    // put back at the front.
    if (i < 0 || box == ToBox) {
        q.srv.send(q.conn, 1, Reply, ser_Seq(ser_Int(MAIL_NoMail), ser_Int(box), ser_Str(id)));
        return;
    }
    // Taken out before it is put in, so the mail is in one box at a time.
    TStandinMail m = src.takeAt(i);
    m.box = ToBox;
    // The mark follows the target: set on the way into box 6, cleared when a reported mail goes to
    // the favourites.
    m.rpt = ToBox == 6;
    p.boxes[size_t(ToBox - 1)].prepend(m);
    // Names the box the mail came from, which lets the client take it off that list.
    q.srv.send(q.conn, 1, Reply, ser_Seq(ser_Int(0), ser_Int(box), ser_Str(id)));
}

// 0/1524 [I box, Q[S ids]] -> 1/1525 [I result, I box, Q[S ids deleted]].
void mail_DelSel(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    const auto &bd = q.msg.get_BdSeq();
    const int box = bd.get_Int(0);
    const auto &ids = bd.get_Seq(1);
    if (!box_Ok(box))
        return;
    auto &list = own(q).boxes[size_t(box - 1)];
    auto done = ser_Seq();
    for (int k = 0; k < ids.count(); ++k) {
        const QString id = ids.get_Str(k);
        const int i = find_Mail(list, id);
        // Ids not found are left out of the reply. With one mail 7 and one mail 9 in the box, a
        // request for 7, 7 and 9 reports 7 and 9.
        if (i >= 0) {
            list.removeAt(i);
            done->add(ser_Str(id));
        }
    }
    // Has to come before the reply, which takes the list over and leaves nothing to count.
    q.srv.note(QStringLiteral("mail: %1 deleted %2 from box %3").arg(q.conn.uid).arg(done->count()).arg(box));
    q.srv.send(q.conn, 1, 1525, ser_Seq(ser_Int(0), ser_Int(box), std::move(done)));
}

// 0/1526 I box -> 1/1527 [I result, I box].
void mail_DelBox(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    const int box = q.msg.get_Bd().to_Int();
    if (!box_Ok(box))
        return;
    // Empties this box alone; copies that other boxes or users hold remain.
    own(q).boxes[size_t(box - 1)].clear();
    q.srv.send(q.conn, 1, 1527, ser_Seq(ser_Int(0), ser_Int(box)));
}

// 0/1528 [S title, S content, Q[S ids], Q[S nicks]] -> club mail to each; 1/1529 [I result, I charged].
void mail_Group(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    const auto &bd = q.msg.get_BdSeq();
    const QString title = bd.get_Str(0), content = bd.get_Str(1);
    const auto &ids = bd.get_Seq(2);
    int sent = 0;
    for (int k = 0; k < ids.count(); ++k) {
        const QString to = ids.get_Str(k);
        // Unknown ids are skipped and not counted: three ids with one unknown give two mails and a
        // count of 2.
        if (q.srv.cfg.find_ById(to)) {
            standin_DeliverMail(q.srv, q.conn.uid, to, title, content, 3);
            ++sent;
        }
    }
    q.srv.send(q.conn, 1, 1529, ser_Seq(ser_Int(0), ser_Int(sent)));
}

// 0/1530 [I box, S id]: read; no reply.
void mail_Read(TStandinReq &q)
{
    if (q.conn.uid.isEmpty())
        return;
    const auto &bd = q.msg.get_BdSeq();
    const int box = bd.get_Int(0);
    if (!box_Ok(box))
        return;
    auto &list = own(q).boxes[size_t(box - 1)];
    const int i = find_Mail(list, bd.get_Str(1));
    // An unknown id is passed over silently, as this request has no reply.
    if (i >= 0)
        list[i].read = true;
}
} // namespace standin_mail

QString standin_DeliverMail(TStandinServer &srv, const QString &from, const QString &to, const QString &title,
                            const QString &content, int kind)
{
    using namespace standin_mail;
    TStandinTrade &t = standin_Trade(srv);
    TStandinMail m;
    // One counter serves all users of the server, so ids do not repeat between deliveries.
    m.id = QString::number(t.nextMail++);
    m.from = from;
    m.fromNick = nick_Of(srv, from);
    m.to = to;
    m.toNick = nick_Of(srv, to);
    m.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m.title = title;
    m.content = content;
    m.kind = kind;
    // Kind 3, used by the mass mail, goes to box 3; every other kind goes to box 1.
    m.box = kind == 3 ? 3 : 1;
    // New mails go to the front, so page 0 begins with the latest.
    standin_Purse(srv, to).boxes[size_t(m.box - 1)].prepend(m);
    TStandinMail copy = m;
    // The sender's copy goes to box 5, index 4, and counts as read, since he wrote it. A mass mail
    // leaves one such copy per addressee.
    copy.box = 5;
    copy.read = true;
    standin_Purse(srv, from).boxes[4].prepend(copy);
    srv.note(QStringLiteral("mail: %1 from %2 to %3").arg(m.id, from, to));
    // The notice carries the content too. An addressee without a connection gets none and finds
    // the mail in his box later.
    for (TStandinConn *c : conns_Of(srv, to))
        srv.send(*c, 1, 1519,
                 ser_Seq(ser_Str(m.id), ser_Str(m.from), ser_Str(m.fromNick), ser_Str(m.to), ser_Str(m.toNick),
                         ser_Str(m.date), ser_Str(m.title), ser_Int(m.box), ser_Int(m.kind), ser_Str(m.content)));
    return m.id;
}

void reg_StandinMail(TStandinTable &t)
{
    using namespace standin_mail;
    // Both move requests share one template: 1520 moves to box 4 and answers 1521, 1522 moves to
    // box 6 and answers 1523.
    const struct
    {
        int id;
        TStandinHandler h;
    } rows[] = {
        {1510, &mail_First},         {1512, &mail_More},          {1514, &mail_Content}, {1516, &mail_Write},
        {1520, &mail_Move<4, 1521>}, {1522, &mail_Move<6, 1523>}, {1524, &mail_DelSel},  {1526, &mail_DelBox},
        {1528, &mail_Group},         {1530, &mail_Read},
    };
    for (const auto &r : rows)
        t.add(TStandinRole::Game, 0, r.id, r.h);
}
