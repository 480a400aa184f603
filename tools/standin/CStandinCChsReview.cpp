// The post-game review of the Chinese-chess play rooms: the owner of a finished game may start
// one (0/20240), and every review request goes back to the whole room, the sender included, as
// its notice, so that a client that answered its own echo would show a loop.
#include "CStandinCChs.h"
#include "CStandinServer.h"

namespace standincchsreview_detail {

bool is_ReviewHead(int kind, int head)
{
    return kind == 0 && head >= 20241 && head <= 20269 && head % 2 == 1;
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
    if (!is_ReviewHead(kind, head) || !q.msg.MSG_Body)
        return false;
    const TTENRONETSERObject &bd = *q.msg.MSG_Body;
    const int room = bd.get_Type() == SER_TAG_SEQUENCE ? bd.to_Seq().get_Int(0) : bd.to_Int();
    const QStringList us = q.srv.room_Users(q.conn.srvIdx, room);
    if (!us.contains(q.conn.uid))
        return true;
    q.srv.note(QStringLiteral("cchess room %1: review %2 from %3").arg(room).arg(head).arg(q.conn.uid));
    for (const QString &uid : us)
        standin_CChsNotify(q.srv, uid, 1, head + 1, TTENRONETSERCodeUtils::decodeSEROBJ(bd.get_Encoded()));
    return true;
}
