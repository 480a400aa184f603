// The post-game review of the Chinese-chess play rooms: the owner of a finished game may start
// one (0/20240), and every review request goes back to the whole room, the sender included, as
// its notice, so that a client that answered its own echo would show a loop.
// It also answers the record viewer's single records (0/21406, 0/21408, 0/21410) from a few
// stored records: "cc1" a short game, "cc2" one whose third move no board allows.
#include "CStandinCChs.h"
#include "CStandinServer.h"

#include "CKZCCQiPu.h"

namespace standincchsreview_detail {

bool is_ReviewHead(int kind, int head)
{
    return kind == 0 && head >= 20241 && head <= 20269 && head % 2 == 1;
}

QString fixture_Record(const QString &id)
{
    KZCCMovPsList moves = {CSCCMovPs({1, 9}, {2, 7}), CSCCMovPs({1, 0}, {2, 2}), CSCCMovPs({7, 9}, {6, 7}),
                           CSCCMovPs({7, 0}, {6, 2})};
    if (id == QLatin1String("cc2"))
        moves[2] = CSCCMovPs({0, 9}, {0, 4});
    else if (id != QLatin1String("cc1"))
        return {};
    TKZCCQiPu q;
    q.game_red = QStringLiteral("Red <one>");
    q.game_black = QStringLiteral("Black & two");
    q.game_result = QStringLiteral("RL+");
    q.set_StepList(&moves);
    return q.get_SaveQiPuString();
}

// One commentary diagram on move 2 whose note a page must escape.
std::unique_ptr<TTENRONETSERSequenceObject> fixture_Dgms(const QString &qptext)
{
    auto l = std::make_unique<TTENRONETSERSequenceObject>();
    if (!qptext.isEmpty())
        l->add(ser_Seq(ser_Int(2), ser_Str("d1"), ser_Str(qptext), ser_Str(""), ser_Str("<b>look</b> here")));
    return l;
}

bool answer_Record(TStandinReq &q, int head)
{
    const auto &bd = q.msg.get_BdSeq();
    const int rmid = bd.get_Int(0);
    const QString text = fixture_Record(bd.get_Str(1));
    if (head == 21406)
        standin_CChsNotify(q.srv, q.conn.uid, 1, 21407, ser_Seq(ser_Int(rmid), ser_Str(text)));
    else
        standin_CChsNotify(q.srv, q.conn.uid, 1, head + 1, ser_Seq(ser_Int(rmid), ser_Str(text), fixture_Dgms(text)));
    return true;
}

} // namespace standincchsreview_detail

void standin_CChsReviewMayStart(TStandinServer &srv, int srvIdx, int room, const QString &owner)
{
    (void)srvIdx;
    if (!owner.isEmpty())
        standin_CChsNotify(srv, owner, 0, 20240, ser_Int(room));
}

bool standin_CChsReview(TStandinReq &q)
{
    using namespace standincchsreview_detail;
    const int kind = q.msg.get_MsgKind(), head = q.msg.get_Head_Operation();
    if (kind == 0 && (head == 21406 || head == 21408 || head == 21410))
        return answer_Record(q, head);
    if (!is_ReviewHead(kind, head) || !q.msg.MSG_Body)
        return false;
    const TTENRONETSERObject &bd = *q.msg.MSG_Body;
    const int room = bd.get_Type() == SER_TAG_SEQUENCE ? bd.to_Seq().get_Int(0) : bd.to_Int();
    const QStringList us = q.srv.room_Users(q.conn.srvIdx, room);
    if (!us.contains(q.conn.uid))
        return true;
    q.srv.note(QStringLiteral("cchess room %1: review %2 from %3").arg(room).arg(head).arg(q.conn.uid));
    standin_CChsFollowReview(q.srv, q.conn.srvIdx, room, head, bd);
    for (const QString &uid : us)
        standin_CChsNotify(q.srv, uid, 1, head + 1, TTENRONETSERCodeUtils::decodeSEROBJ(bd.get_Encoded()));
    return true;
}
