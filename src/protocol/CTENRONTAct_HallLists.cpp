#include "CKZGnrlTrsBean.h"
#include "CProtocolLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"

#include "CSharedLog.h"
#include "CTenroContext.h"

namespace {

// Items a user record needs up to its club (the scores after it may be missing); a room record
// needs its first seven items, as a single room message does.
constexpr int USER_REC_MIN = 27;
constexpr int ROOM_REC_MIN = 7;

// A list is taken whole or not at all: every item must be a record of at least minItems items.
bool list_IsWhole(const TTENRONETSERMessage &recmsg, int minItems)
{
    if (!recmsg.MSG_Body || recmsg.MSG_Body->get_Type() != SER_TAG_SEQUENCE)
        return false;
    for (const auto &el : recmsg.get_BdSeq().the_value) {
        if (!el || el->get_Type() != SER_TAG_SEQUENCE)
            return false;
        if (int(static_cast<const TTENRONETSERSequenceObject &>(*el).the_value.size()) < minItems)
            return false;
    }
    return true;
}

// The own record takes the first user of the all-users list only when that user is the
// own user: a list in another order must never change who the client thinks it is.
void upd_SelfFromList(const TTenroUserInfo &first)
{
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (me && !me->user_id.isEmpty() && first.user_id == me->user_id)
        me->update_User(&first);
}

// Hall user lists: 2/101 all users, 2/103 friends, 2/104 blocked; 2/105 one user logged in
// or changed; 2/106 one user logged out.
class TTENRONTAct_UserList : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        try {
            switch (recmsg.get_Head_Operation()) {
            case 101: return do_addList(recmsg, 1);
            case 103: return do_addList(recmsg, 3);
            case 104: return do_addList(recmsg, 2);
            case 105: return do_addOneUser(recmsg);
            case 106: return do_deleteUser(recmsg);
            default: return 0;
            }
        } catch (...) {
            qCWarning(lcProtocol) << "hall user list message" << recmsg.get_Head_Operation() << "of kind"
                                  << recmsg.get_MsgKind() << "failed:" << tenro_ErrWhat();
            return 1001;
        }
    }

private:
    static int do_addList(const TTENRONETSERMessage &recmsg, int ustype)
    {
        if (!recmsg.MSG_Body)
            return 0;
        if (!list_IsWhole(recmsg, USER_REC_MIN))
            return 0; // a damaged list changes nothing
        TTenroUserListManager users;
        // The whole list is read before anything changes: a bad item leaves all as it was.
        trs_SERSeqToUserList(recmsg.MSG_Body.get(), &users);
        if (ustype == 1 && recmsg.get_BdCount() > 0) {
            const TTENRONETSERObject *first = recmsg.get_BdSeq().the_value.front().get();
            if (first && first->get_Type() == SER_TAG_SEQUENCE)
                upd_SelfFromList(*trs_SERSeqToUserInfo(first));
        }
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Grl_UserList(ustype, users);
        return 0;
    }
    static int do_addOneUser(const TTENRONETSERMessage &recmsg)
    {
        if (recmsg.get_BdCount() < USER_REC_MIN)
            return 0; // not a whole record: nobody to show
        auto us = trs_SERSeqToUserInfo(&recmsg.get_BdSeq());
        if (us->user_id.isEmpty())
            return 0; // no user to show
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Grl_UserLgInOrUpd(us.get());
        return 0;
    }
    static int do_deleteUser(const TTENRONETSERMessage &recmsg)
    {
        const QString usid = recmsg.get_Bd().to_Str();
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Grl_UserLgOut(usid);
        return 0;
    }
};

// All rooms: 2/102 list of room records; an empty list calls nothing.
class TTENRONTAct_RoomAllList : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        if (recmsg.get_BdCount() == 0)
            return 0;
        if (!list_IsWhole(recmsg, ROOM_REC_MIN))
            return 0; // a damaged list changes nothing
        TTenroRoomListManager rooms;
        trs_SERSeqToRoomList(recmsg.MSG_Body.get(), &rooms);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Grl_RoomList(rooms);
        return 0;
    }
};

// A room was created or changed: 2/108 one room record; fewer than 7 items are ignored.
class TTENRONTAct_UpdateRoom : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        if (recmsg.get_BdCount() < 7)
            return 0;
        auto room = trs_SERSeqToRoomInfo(recmsg.MSG_Body.get());
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Grl_RoomCrtOrUpd(room.get());
        return 0;
    }
};

// A room was destroyed: 0/991 I room.
class TTENRONTAct_DelRoom : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int rmid = recmsg.get_Bd().to_Int();
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_Grl_RoomDestroy(rmid);
        return 0;
    }
};

} // namespace

void reg_GnrlUserTrs();
void reg_GnrlLinkTrs();
void reg_GnrlMngTrs();
void reg_GnrlSchoolTrs();
void reg_GnrlHallTrs();
void reg_GnrlClubTrs();
void reg_GnrlNetBocTrs();

void reg_GnrlTrs()
{
    using R = TTENRONETTransActionRoot;
    for (int head : {101, 103, 104, 105, 106})
        R::reg_RecTrs<TTENRONTAct_UserList>(2, head);
    R::reg_RecTrs<TTENRONTAct_RoomAllList>(2, 102);
    R::reg_RecTrs<TTENRONTAct_UpdateRoom>(2, 108);
    R::reg_RecTrs<TTENRONTAct_DelRoom>(0, 991);
    reg_GnrlUserTrs();
    reg_GnrlLinkTrs();
    reg_GnrlMngTrs();
    reg_GnrlSchoolTrs();
    reg_GnrlMailTrs();
    reg_GnrlMoneyTrs();
    reg_GnrlShopTrs();
    reg_GnrlLotteryTrs();
    reg_GnrlRecordTrs();
    reg_GnrlHallTrs();
    reg_GnrlClubTrs();
    reg_GnrlNetBocTrs();
}
