#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"

#include "CKZSysMailListMng.h"

#include <memory>
#include <vector>

namespace tenro_mailtrs {

// Mails read for one call; the records die with the holder.
struct TMailListHold
{
    QList<TKZUsMailInfo *> list;
    TMailListHold() = default;
    explicit TMailListHold(const TTENRONETSERSequenceObject &seq) : list(trs_SERSeqToUsMailList(&seq)) { }
    TMailListHold(TMailListHold &&o) noexcept : list(std::move(o.list)) { o.list.clear(); }
    TMailListHold(const TMailListHold &) = delete;
    ~TMailListHold() { qDeleteAll(list); }
};

// A list item must be a Sequence: Null or another kind in its place is a broken body, not
// an empty box.
const TTENRONETSERSequenceObject &list_At(const TTENRONETSERSequenceObject &bd, int i)
{
    return bd.get_Seq(i);
}

// Writes a request whose body the class builds itself.
void send_Body(int msgid, std::unique_ptr<TTENRONETSERObject> body)
{
    const QByteArray frame = ser_Message(0, msgid, std::move(body))->create_NETMessage();
    if (!frame.isEmpty())
        TTENRONETUtils::do_SendBytes(frame);
}

// System mails: list 0/1500 [S user, I page], 1/1501 Sequence of [S id, S date, S content].
// The client keeps no system-mail list: replies are decoded and dropped.
class TSAct_SysMailList : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        QList<KZQXSysMail_Info> mails;
        for (int i = 0; i < bd.count(); ++i) {
            const auto &m = bd.get_Seq(i);
            mails.append({m.get_Str(0), m.get_Str(1), m.get_Str(2)});
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(1500, p, {VT_S, VT_I}); }
};

// System-mail delete: 0/1502 [B all, Q[S ids]]; 1/1503 B success.
class TSAct_SysMailDel : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        (void)recmsg.get_Bd().to_Bool();
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        if (p.isEmpty())
            return;
        const QStringList ids = p.mid(1);
        send_Body(1502, ser_Seq(ser_Bool(p.first() != QLatin1String("0")), trs_StrListToSERSeq(&ids)));
    }
};

// A new system mail: 1/1504 [S id, S date, S content]; dropped like the list.
class TSAct_SysMailRcNw : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const KZQXSysMail_Info mail{bd.get_Str(0), bd.get_Str(1), bd.get_Str(2)};
        (void)mail;
        return 0;
    }
};

// First load of the boxes: 0/1510 S own user; 1/1511 five mail lists (received, system,
// club, favourites, sent). Fewer than five lists: nothing.
class TSAct_UMailIniFReq : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        if (bd.count() < 5)
            return 0;
        std::vector<TMailListHold> boxes;
        boxes.reserve(5);
        for (int i = 0; i < 5; ++i)
            boxes.emplace_back(list_At(bd, i));
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_MailFstReq(&boxes[0].list, &boxes[1].list, &boxes[2].list, &boxes[3].list, &boxes[4].list);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(1510, p, VT_S); }
};

// Next page of a box: 0/1512 [I box, I page]; 1/1513 [I box, mail list].
class TSAct_UMailRqMLst : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int box = bd.get_Int(0);
        TMailListHold mails(list_At(bd, 1));
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_MailReqMore(box, &mails.list);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(1512, p, {VT_I, VT_I}); }
};

// Content of one mail: 0/1514 [I box, S id, B read]; 1/1515 [I result, I box, S id, S content].
class TSAct_UMailCrIf : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int code = bd.get_Int(0), box = bd.get_Int(1);
        const QString id = bd.get_Str(2), cont = bd.get_Str(3);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_MailClrCont(code, box, id, cont);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(1514, p, {VT_I, VT_S, VT_B}); }
};

// Writing: 0/1516 [B by nickname, S addressee, S title, S content];
// 1/1517 [I result, S id, B by nickname, S addressee id, S addressee nickname, S title, S content].
class TSAct_UMailWtNew : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int code = bd.get_Int(0);
        const QString id = bd.get_Str(1);
        const bool bynick = bd.get_Bool(2);
        const QString usid = bd.get_Str(3), usnk = bd.get_Str(4), title = bd.get_Str(5), cont = bd.get_Str(6);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_MailSend(code, id, bynick, usid, usnk, title, cont);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(1516, p, {VT_B, VT_S, VT_S, VT_S}); }
};

// A new mail: 1/1519, ten items; box and kind are items 7 and 8.
class TSAct_UMailNew : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        TKZUsMailInfo m;
        m.mail_id = bd.get_Str(0);
        m.sdus_id = bd.get_Str(1);
        m.sdus_nk = bd.get_Str(2);
        m.rcus_id = bd.get_Str(3);
        m.rcus_nk = bd.get_Str(4);
        m.mail_datetm = bd.get_Str(5);
        m.mail_title = bd.get_Str(6);
        m.mail_drt = bd.get_Int(7);
        m.mail_kind = bd.get_Int(8);
        m.mail_cont = bd.get_Str(9);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_MailNew(&m);
        return 0;
    }
};

// Favourites and report: request [I box, S id]; reply [I result, I box, S id].
template <int SendId, void (TKZGnrlTrsBean::*Slot)(int, int, const QString &)>
class TSAct_UMailMove : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int code = bd.get_Int(0), box = bd.get_Int(1);
        const QString id = bd.get_Str(2);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            (b->*Slot)(code, box, id);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(SendId, p, {VT_I, VT_S}); }
};
using TSAct_UMailDFav = TSAct_UMailMove<1520, &TKZGnrlTrsBean::dRec_MailToFav>;
using TSAct_UMailDRpt = TSAct_UMailMove<1522, &TKZGnrlTrsBean::dRec_MailToRpt>;

// Deleting a selection: 0/1524 [I box, Q[S ids]]; 1/1525 [I result, I box, Q[S ids]].
class TSAct_UMailDelS : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        if (bd.count() < 3)
            return 0;
        const int code = bd.get_Int(0), box = bd.get_Int(1);
        QStringList ids;
        trs_SERSeqToStrList(&list_At(bd, 2), &ids);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_MailBoxSelDel(code, box, &ids);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        if (p.size() < 2)
            return;
        const qint32 box = TTENRONETUtils::crt_TypedValue(p.first(), NET_VT_INTEGER)->to_Int();
        const QStringList ids = p.mid(1);
        send_Body(1524, ser_Seq(ser_Int(box), trs_StrListToSERSeq(&ids)));
    }
};

// Emptying a box: 0/1526 I box; 1/1527 [I result, I box].
class TSAct_UMailDelDir : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int code = bd.get_Int(0), box = bd.get_Int(1);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_MailBoxAllDel(code, box);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(1526, p, VT_I); }
};

// A club's mass mail: the handler builds 0/1528; 1/1529 [I result, I amount charged].
class TSAct_UMailGrp : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int code = bd.get_Int(0), count = bd.get_Int(1);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_GrpMultMail(code, count);
        return 0;
    }
};

// Marks a mail read: 0/1530 [I box, S id]; no reply.
class TSAct_UMailBeRd : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(1530, p, {VT_I, VT_S}); }
};

} // namespace tenro_mailtrs

void reg_GnrlMailTrs()
{
    using namespace tenro_mailtrs;
    using R = TTENRONETTransActionRoot;
    R::reg_SendTrs<TSAct_SysMailList>(2040);
    R::reg_RecTrs<TSAct_SysMailList>(1, 1501);
    R::reg_SendTrs<TSAct_SysMailDel>(2041);
    R::reg_RecTrs<TSAct_SysMailDel>(1, 1503);
    R::reg_RecTrs<TSAct_SysMailRcNw>(1, 1504);
    R::reg_SendTrs<TSAct_UMailIniFReq>(2050);
    R::reg_RecTrs<TSAct_UMailIniFReq>(1, 1511);
    R::reg_SendTrs<TSAct_UMailRqMLst>(2051);
    R::reg_RecTrs<TSAct_UMailRqMLst>(1, 1513);
    R::reg_SendTrs<TSAct_UMailCrIf>(2052);
    R::reg_RecTrs<TSAct_UMailCrIf>(1, 1515);
    R::reg_SendTrs<TSAct_UMailWtNew>(2053);
    R::reg_RecTrs<TSAct_UMailWtNew>(1, 1517);
    R::reg_RecTrs<TSAct_UMailNew>(1, 1519);
    R::reg_SendTrs<TSAct_UMailDFav>(2054);
    R::reg_RecTrs<TSAct_UMailDFav>(1, 1521);
    R::reg_SendTrs<TSAct_UMailDRpt>(2055);
    R::reg_RecTrs<TSAct_UMailDRpt>(1, 1523);
    R::reg_SendTrs<TSAct_UMailDelS>(2056);
    R::reg_RecTrs<TSAct_UMailDelS>(1, 1525);
    R::reg_SendTrs<TSAct_UMailDelDir>(2057);
    R::reg_RecTrs<TSAct_UMailDelDir>(1, 1527);
    R::reg_SendTrs<TSAct_UMailGrp>(2058);
    R::reg_RecTrs<TSAct_UMailGrp>(1, 1529);
    R::reg_SendTrs<TSAct_UMailBeRd>(2059);
}
