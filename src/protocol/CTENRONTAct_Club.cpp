/*
 * Turns incoming club messages into calls on the TKZGnrlTrsBean receiver, and string parameters
 * from the client into club requests. A receiving action first reads the body into locals, then
 * looks the receiver up and calls one slot on it; with no receiver the message is read and
 * dropped, and the result is still 0. Requests go out through the shared gnrl_Send helpers with a
 * list of value types, or through ct_SendBody where the body holds a list. The action classes keep
 * no state between messages. reg_GnrlClubTrs ties them to their numbers and then registers the
 * fund messages.
 */
#include "CGnrlTrsSend.h"
#include "CGrpTrsLists.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ_Clubs.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"

#include <functional>

// Club messages.

namespace tenro_clubtrs {

using R = TTENRONETTransActionRoot;

// A request whose body the class builds; a failure sends nothing and is reported.
void ct_SendBody(int msgid, const std::function<std::unique_ptr<TTENRONETSERObject>()> &build)
{
    // build() runs inside the try, so an error while converting a parameter is reported in the
    // same way as one while framing or sending, and does not reach the do_SendTrs that asked for
    // the message.
    try {
        const QByteArray frame = ser_Message(0, msgid, build())->create_NETMessage();
        // An empty frame is dropped without a report; report_SendFailed is reached only through an
        // exception.
        if (!frame.isEmpty())
            TTENRONETUtils::do_SendBytes(frame);
    } catch (...) {
        R::report_SendFailed(msgid, tenro_ErrWhat());
    }
}

// A body that is a Sequence of Strings, one per parameter (none is allowed).
void ct_SendIds(int msgid, const QStringList &p)
{
    // The lambda borrows p by reference. That holds because ct_SendBody calls build before it
    // returns and does not keep it.
    ct_SendBody(msgid, [&] { return trs_StrListToSERSeq(&p); });
}

TKZGnrlTrsBean *ct_Bean()
{
    // Asked for again on each message and may be null, so the callers test the result before using
    // it.
    return gnrlTrsBean();
}

// The own club: [I id, S name, S fund, S fund manager, Q units, Q members]; both lists read
// in full before the receiver is called.
template <void (TKZGnrlTrsBean::*Slot)(int, const QString &, const QString &, const QString &,
                                       const QList<KZUsGrp_GUnit *> &, const QList<KZUsGrp_GUser *> &)>
class TSAct_QXGrpSelfInfoT : public TTENRONETTransActionBean
{
public:
    // The slot is a template argument, so one reader serves two messages with the same body: 2/114
    // ends in dRec_GnGrp_SfInfo and 1/2212 in dRec_GnGrp_NewSfInfo. A change to the item order
    // here changes both.
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int gid = bd.get_Int(0);
        const QString name = bd.get_Str(1), fund = bd.get_Str(2), mnger = bd.get_Str(3);
        // The two lists stay in named locals because the slot gets only their views, which are
        // lists of plain pointers; the holders must outlive the call below.
        const auto units = grp_ReadList<KZUsGrp_GUnit>(bd.get_Seq(4), trs_SERSeqToGrpUnit);
        const auto users = grp_ReadList<KZUsGrp_GUser>(bd.get_Seq(5), trs_SERSeqToGrpUser);
        if (TKZGnrlTrsBean *b = ct_Bean())
            (b->*Slot)(gid, name, fund, mnger, units.view, users.view);
        return 0;
    }
};
using TSAct_QXGrpSelfInfo = TSAct_QXGrpSelfInfoT<&TKZGnrlTrsBean::dRec_GnGrp_SfInfo>;
using TSAct_QXGrpNewSelfInfo = TSAct_QXGrpSelfInfoT<&TKZGnrlTrsBean::dRec_GnGrp_NewSfInfo>;

// All clubs: 2/112 Q of club records.
class TSAct_QXGrpInfoList : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // The body itself is the list, with no leading kind or id, so the whole Sequence goes to
        // the list reader. Compare 2/113, where the list is item 1.
        const auto clubs = grp_ReadList<KZUsGrp_GrpInfo>(recmsg.get_BdSeq(), trs_SERSeqToGrpInfo);
        if (TKZGnrlTrsBean *b = ct_Bean())
            b->dRec_GnGrp_InfoList(clubs.view);
        return 0;
    }
};

// Applications or invitations: 2/113 [I kind, Q of records].
class TSAct_QXGrpOpInfoList : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        // The kind is passed on as it came, without a range check; telling applications from
        // invitations is left to the receiver.
        const int opetype = bd.get_Int(0);
        const auto recs = grp_ReadList<KZUsGrp_AppOrVteInfo>(bd.get_Seq(1), trs_SERSeqToGrpAppOrVte);
        if (TKZGnrlTrsBean *b = ct_Bean())
            b->dRec_GnGrp_AppOrVteInfoList(opetype, recs.view);
        return 0;
    }
};

// Club information on demand: 0/116 S own id; 1/117 [I kind, Q of records, Q of clubs with
// championships].
class TSAct_QXGrpApVtClrLst : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int opetype = bd.get_Int(0);
        // Both nested Sequences are fetched before either list is converted, so a body that fails
        // on item 2 does so before any record is built.
        const auto &recseq = bd.get_Seq(1);
        const auto &clubseq = bd.get_Seq(2);
        const auto recs = grp_ReadList<KZUsGrp_AppOrVteInfo>(recseq, trs_SERSeqToGrpAppOrVte);
        // Clubs in this reply carry championships and need their own reader; the plain
        // trs_SERSeqToGrpInfo serves the 2/112 list.
        const auto clubs = grp_ReadList<KZUsGrp_GrpInfo>(clubseq, trs_SERSeqToGrpInfoWithChmp);
        if (TKZGnrlTrsBean *b = ct_Bean())
            b->dRec_GnGrp_ApVtGpClrList(opetype, recs.view, clubs.view);
        return 0;
    }
    // The request number 116 and the reply number 117 differ in kind as well: the request goes out
    // as kind 0, the reply is registered under kind 1.
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(116, p, VT_S); }
};

// New unit: 0/2201 [S name, I kind, I level]; 1/2203 one unit record.
class TSAct_QXGrpCrtNewBrnch : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // The body is one unit record, not a list, so it does not pass through grp_ReadList. The
        // shape is given here instead: seven items, an integer, two strings, two integers and two
        // nested Sequences. It has to be kept in step with what trs_SERSeqToGrpUnit reads.
        const auto &bd = grp_CheckShape(recmsg.get_BdSeq(), {GRP_I, GRP_S, GRP_S, GRP_I, GRP_I, GRP_Q, GRP_Q});
        const auto unit = trs_SERSeqToGrpUnit(&bd);
        // The receiver gets a pointer that the local smart pointer still owns, so it must not
        // delete the unit.
        if (TKZGnrlTrsBean *b = ct_Bean())
            b->dRec_GnGrp_CrtNewBranch(unit.get());
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(2201, p, {VT_S, VT_I, VT_I}); }
};

// Unit deleted: 0/2204 I unit; 1/2206 I unit.
class TSAct_QXGrpDelBrnch : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // The body is a bare integer, not a Sequence, so it is read with get_Bd and not with
        // get_BdSeq.
        const int bchid = recmsg.get_Bd().to_Int();
        if (TKZGnrlTrsBean *b = ct_Bean())
            b->dRec_GnGrp_DelBranch(bchid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(2204, p, VT_I); }
};

// Application: 0/2207 [I club, S user, S nickname, S note]; delivered as 1/2208, the same.
class TSAct_QXGrpAppTkPtIn : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // Items are read in the order in which do_SendTrs lists its types, since the application
        // is delivered in the form it was sent: club, user, nickname, note.
        const auto &bd = recmsg.get_BdSeq();
        const int gpid = bd.get_Int(0);
        const QString usid = bd.get_Str(1), nick = bd.get_Str(2), note = bd.get_Str(3);
        if (TKZGnrlTrsBean *b = ct_Bean())
            b->dRec_GnGrp_NewAppInfo(gpid, usid, nick, note);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(2207, p, {VT_I, VT_S, VT_S, VT_S}); }
};

// Invitation: 0/2209 [I input kind, S user id or nickname, S note]; 1/2210 [I club, S note].
class TSAct_QXGrpVtUsCmIn : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        // The reply is not an echo of the request. Item 0 is the inviting club here but the input
        // kind in 2209, and the note moves from item 2 to item 1.
        const int grpid = bd.get_Int(0);
        const QString note = bd.get_Str(1);
        if (TKZGnrlTrsBean *b = ct_Bean())
            b->dRec_GnGrp_NewVteInfo(grpid, note);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(2209, p, {VT_I, VT_S, VT_S}); }
};

// Answers: 0/2211 invitation [I club, S own id, B agree], 0/2214 application [I own club,
// S applicant, B agree]. Send-only.
template <int MsgId> class TSAct_QXGrpAgeOrRjt : public TTENRONETTransActionBean
{
public:
    // Not reached through the registrations below, which give the two answer classes a send number
    // only.
    int do_ReceiveTrs(const TTENRONETSERMessage &) override { return 0; }
    // Both answers share this type list, so swapping 2211 and 2214 would still build a body of the
    // right form but answer the wrong question. The first parameter also changes meaning: the
    // inviting club for 2211, the own club for 2214.
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(MsgId, p, {VT_I, VT_S, VT_B}); }
};
using TSAct_QXGrpAgeOrRjtGpVte = TSAct_QXGrpAgeOrRjt<2211>;
using TSAct_QXGrpAgeOrRjtGpAppTPIn = TSAct_QXGrpAgeOrRjt<2214>;

// New member: 1/2213 one member record.
class TSAct_QXGrpNewUserInfo : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // As with a new unit, a single record has its shape stated here: two strings followed by
        // six integers, eight items in all.
        const auto &bd = grp_CheckShape(recmsg.get_BdSeq(), {GRP_S, GRP_S, GRP_I, GRP_I, GRP_I, GRP_I, GRP_I, GRP_I});
        const auto us = trs_SERSeqToGrpUser(&bd);
        if (TKZGnrlTrsBean *b = ct_Bean())
            b->dRec_GnGrp_NewPeopleCmIn(us.get());
        return 0;
    }
};

// Members to another unit: 0/2215 [I from, I to, Q of S] built here; 1/2217 the same.
class TSAct_QXGrpMvUsToBrnch : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        // Source first, then destination, both in the request and in the reply. The two are plain
        // integers, so a swap would compile and move members the wrong way.
        const int src = bd.get_Int(0), dst = bd.get_Int(1);
        const QStringList ids = grp_ReadIds(bd.get_Seq(2));
        if (TKZGnrlTrsBean *b = ct_Bean())
            b->dRec_GnGrp_MvUserToBranch(src, dst, ids);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // Guards p[0] and p[1] below. With fewer than two parameters nothing is sent and nothing
        // is reported.
        if (p.size() < 2)
            return;
        ct_SendBody(2215, [&] {
            // The ids need a named list because trs_StrListToSERSeq takes a pointer. For p = 3, 5,
            // a, b the units are 3 and 5 and mid(2) gives a, b; for p = 3, 5 it gives an empty
            // list, and the message is still built.
            const QStringList ids = p.mid(2);
            return ser_Seq(TTENRONETUtils::crt_TypedValue(p[0], VT_I), TTENRONETUtils::crt_TypedValue(p[1], VT_I),
                           trs_StrListToSERSeq(&ids));
        });
    }
};

// A list of members: request a Sequence of ids, reply the same.
template <int SendId, void (TKZGnrlTrsBean::*Slot)(const QStringList &)>
class TSAct_QXGrpUsIds : public TTENRONETTransActionBean
{
public:
    // The body is the list of ids itself. SendId is used only for the request; the reply number is
    // set at registration, so 2218 here pairs with 1/2220 there.
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const QStringList ids = grp_ReadIds(recmsg.get_BdSeq());
        if (TKZGnrlTrsBean *b = ct_Bean())
            (b->*Slot)(ids);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { ct_SendIds(SendId, p); }
};
using TSAct_QXGrpAsgDupMng = TSAct_QXGrpUsIds<2218, &TKZGnrlTrsBean::dRec_GnGrp_AsDpMng>;
using TSAct_QXGrpRvkDupMng = TSAct_QXGrpUsIds<2221, &TKZGnrlTrsBean::dRec_GnGrp_RvkDpMng>;
using TSAct_QXGrpTckOffUser = TSAct_QXGrpUsIds<2230, &TKZGnrlTrsBean::dRec_GnGrp_TickOffUser>;

// A unit and a text: request and reply [I unit, S text].
template <int SendId, void (TKZGnrlTrsBean::*Slot)(int, const QString &)>
class TSAct_QXGrpUnitText : public TTENRONETTransActionBean
{
public:
    // Used for two messages whose text means different things, so the text is handed on unread;
    // the slot gives it its meaning.
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int bchid = bd.get_Int(0);
        const QString text = bd.get_Str(1);
        if (TKZGnrlTrsBean *b = ct_Bean())
            (b->*Slot)(bchid, text);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(SendId, p, {VT_I, VT_S}); }
};
using TSAct_QXGrpAsgOrRvkBchMng = TSAct_QXGrpUnitText<2224, &TKZGnrlTrsBean::dRec_GnGrp_AsOrRvkBchMng>;
using TSAct_QXGrpRenBchName = TSAct_QXGrpUnitText<2227, &TKZGnrlTrsBean::dRec_GnGrp_RenBchName>;

// Leaving: 0/2233 S own id; 1/2234 S the member who left.
class TSAct_QXGrpUserLeave : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // The member who left may be someone other than the own user, so the id comes from the
        // message and is not taken from the session.
        const QString usid = recmsg.get_Bd().to_Str();
        if (TKZGnrlTrsBean *b = ct_Bean())
            b->dRec_GnGrp_UserLeave(usid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(2233, p, VT_S); }
};

// An error reply: [I code].
template <void (TKZGnrlTrsBean::*Slot)(int)> class TSAct_QXGrpErr : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        // The code is wrapped in a Sequence of one item, unlike the bare values of 1/2206 and
        // 1/2234, so get_Bd().to_Int() is not the way to read it.
        const int code = recmsg.get_BdSeq().get_Int(0);
        if (TKZGnrlTrsBean *b = ct_Bean())
            (b->*Slot)(code);
        return 0;
    }
};

// A diagram to the hall or a club: 0/2235 [destination, own id, game kind, record, marks, note]
// (-1 the hall, else a club id); delivered as 1/2236 [destination, id, user, kind, record,
// marks, note].
class TSAct_HAGPSmcDgm : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int todest = bd.get_Int(0);
        // Lives on the stack, and the receiver gets its address: the pointer is good only during
        // the call, and whatever must last has to be copied.
        TKZHanvoSmcDgm dgm;
        dgm.sdgm_id = bd.get_Str(1);
        dgm.sdgm_usid = bd.get_Str(2);
        // The delivered form has one more item than the request, so later fields shift by one: the
        // game kind leaves as parameter 2 and arrives as item 3, the note leaves as 5 and arrives
        // as 6.
        dgm.sdgm_chstype = bd.get_Int(3);
        dgm.sdgm_qpinfo = bd.get_Str(4);
        dgm.sdgm_admkinfo = bd.get_Str(5);
        dgm.sdgm_note = bd.get_Str(6);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_HGpSmcDgm(todest, &dgm);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(2235, p, {VT_I, VT_S, VT_I, VT_S, VT_S, VT_S}); }
};

} // namespace tenro_clubtrs

// Send numbers are local action numbers, separate from the message numbers on the wire: action
// 2607 sends message 0/2215. Receive entries use the wire's kind and message number.
void reg_GnrlClubTrs()
{
    using namespace tenro_clubtrs;
    R::reg_SendTrs<TSAct_HAGPSmcDgm>(2630);
    R::reg_RecTrs<TSAct_HAGPSmcDgm>(1, 2236);

    // Nothing in this function registers a request for 2/112, 2/113 or 2/114; they are
    // receive-only here.
    R::reg_RecTrs<TSAct_QXGrpInfoList>(2, 112);
    R::reg_RecTrs<TSAct_QXGrpOpInfoList>(2, 113);
    R::reg_RecTrs<TSAct_QXGrpSelfInfo>(2, 114);
    R::reg_SendTrs<TSAct_QXGrpApVtClrLst>(2600);
    R::reg_RecTrs<TSAct_QXGrpApVtClrLst>(1, 117);
    R::reg_SendTrs<TSAct_QXGrpCrtNewBrnch>(2601);
    R::reg_RecTrs<TSAct_QXGrpCrtNewBrnch>(1, 2203);
    R::reg_SendTrs<TSAct_QXGrpDelBrnch>(2602);
    R::reg_RecTrs<TSAct_QXGrpDelBrnch>(1, 2206);
    R::reg_SendTrs<TSAct_QXGrpAppTkPtIn>(2603);
    R::reg_RecTrs<TSAct_QXGrpAppTkPtIn>(1, 2208);
    R::reg_SendTrs<TSAct_QXGrpVtUsCmIn>(2604);
    R::reg_RecTrs<TSAct_QXGrpVtUsCmIn>(1, 2210);
    R::reg_SendTrs<TSAct_QXGrpAgeOrRjtGpVte>(2605);
    R::reg_SendTrs<TSAct_QXGrpAgeOrRjtGpAppTPIn>(2606);
    R::reg_RecTrs<TSAct_QXGrpNewSelfInfo>(1, 2212);
    R::reg_RecTrs<TSAct_QXGrpNewUserInfo>(1, 2213);
    R::reg_SendTrs<TSAct_QXGrpMvUsToBrnch>(2607);
    R::reg_RecTrs<TSAct_QXGrpMvUsToBrnch>(1, 2217);
    R::reg_SendTrs<TSAct_QXGrpAsgDupMng>(2608);
    R::reg_RecTrs<TSAct_QXGrpAsgDupMng>(1, 2220);
    R::reg_SendTrs<TSAct_QXGrpRvkDupMng>(2609);
    R::reg_RecTrs<TSAct_QXGrpRvkDupMng>(1, 2223);
    R::reg_SendTrs<TSAct_QXGrpAsgOrRvkBchMng>(2610);
    R::reg_RecTrs<TSAct_QXGrpAsgOrRvkBchMng>(1, 2226);
    R::reg_SendTrs<TSAct_QXGrpRenBchName>(2611);
    R::reg_RecTrs<TSAct_QXGrpRenBchName>(1, 2229);
    R::reg_SendTrs<TSAct_QXGrpTckOffUser>(2612);
    R::reg_RecTrs<TSAct_QXGrpTckOffUser>(1, 2232);
    R::reg_SendTrs<TSAct_QXGrpUserLeave>(2613);
    R::reg_RecTrs<TSAct_QXGrpUserLeave>(1, 2234);

    // Many requests reserve the next number for the error and the one after for success: 2201 is
    // answered by 2202 or 2203, 2218 by 2219 or 2220. Leaving breaks the pattern, with success at
    // 2234 and the error at 2237.
    R::reg_RecTrs<TSAct_QXGrpErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrCrtBch>>(1, 2202);
    R::reg_RecTrs<TSAct_QXGrpErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrDelBch>>(1, 2205);
    R::reg_RecTrs<TSAct_QXGrpErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrMvUsToBh>>(1, 2216);
    R::reg_RecTrs<TSAct_QXGrpErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrAsgDpMng>>(1, 2219);
    R::reg_RecTrs<TSAct_QXGrpErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrDelDpMng>>(1, 2222);
    R::reg_RecTrs<TSAct_QXGrpErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrBhMngAsg>>(1, 2225);
    R::reg_RecTrs<TSAct_QXGrpErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrBhRenNM>>(1, 2228);
    R::reg_RecTrs<TSAct_QXGrpErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrTckOffUs>>(1, 2231);
    R::reg_RecTrs<TSAct_QXGrpErr<&TKZGnrlTrsBean::dRec_GnGrp_ErrSelfLeave>>(1, 2237);

    // reg_GnrlTrs calls only the club function, so the fund messages are registered through this
    // line.
    reg_GnrlClubFundTrs();
}
