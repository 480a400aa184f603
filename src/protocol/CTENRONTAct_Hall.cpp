// What the hall sends and hears besides its lists: room entry, hall chat, readiness with its
// counts, the game application and its answer, and the property updates of users and rooms.
// A game module that registers its own classes for these ids later does not replace them.
#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"
#include "IHallLookup.h"

#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

namespace gnrlhall_detail {
IHallLookup *hall()
{
    return gnrlTargets().frame_hall;
}

// Enter a room: 0/904 [I room, S password].
class TSAct_HallEnterRoom : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override
    {
        bool ok = false;
        p.value(0).toInt(&ok);
        if (ok)
            gnrl_SendAtLeast(904, p, {VT_I, VT_S});
    }
};

// Hall chat lines 2/902 [I room -1, S user, S text]: the nickname and the text are escaped,
// blocked users are not heard. Lines of rooms belong to the rooms' own classes.
class TSAct_HallChatRec : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int room = bd.get_Int(0);
        const QString usid = bd.get_Str(1), text = bd.get_Str(2);
        IHallLookup *h = hall();
        if (room != -1 || !h || h->user_IsInPS(usid))
            return 0;
        const TTenroUserInfo *u = h->get_UserInfo_InAll(usid);
        const QString nick = u ? u->user_nickname : usid;
        const QString level = u ? u->get_UsLevelStr_InLstVw(tenroCtx().PT_GM_TYPE) : QString();
        h->add_HallInfo(TTenroUtils::get_HtmlUsTextMsgString(usid, nick, level, text, true), false);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        bool ok = false;
        p.value(0).toInt(&ok);
        if (ok && p.size() >= 3)
            TTENRONETUtils::do_SendMsg(2, 902, p.mid(0, 3), {VT_I, VT_S, VT_S});
    }
};

// Readiness: 0/20 [I kind, I 1 ready / 2 cancelled]; the count of ready players 1/21 [I kind, I count].
class TSAct_HallGmRdy : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int kind = bd.get_Int(0), count = bd.get_Int(1);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_GmRdy_UsCount(kind, count);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(20, p, {VT_I, VT_I}); }
};

// A game application: 0/3 S user; the answer to the own application 1/3 [I answer, S user, B flag]
// (0 accepted) moves automatic pairing on.
class TSAct_HallGmApply : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int answer = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        static const char *keys[6] = {
            "MSG_GAMEAPPLYOK", "MSG_GAMEAPPLYREFUSE", "MSG_GAMEAPPLYOVERTIME", "MSG_OTHERROOMOVERFLOW",
            nullptr,           "MSG_USERBEENAPPING"};
        if (IHallLookup *h = hall()) {
            const TTenroUserInfo *u = h->get_UserInfo_InAll(usid);
            if (u && answer >= 0 && answer < 6 && keys[answer]) {
                h->add_HallInfo(QStringLiteral("<p>%1 %2</p>")
                                    .arg(u->user_nickname.toHtmlEscaped(),
                                         tenroText(QString::fromLatin1(keys[answer])).toHtmlEscaped()),
                                false);
            }
            h->dRec_GmApplyAnswer(answer == 0);
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(3, p, VT_S); }
};

} // namespace gnrlhall_detail

void reg_GnrlHallTrs()
{
    using namespace gnrlhall_detail;
    using R = TTENRONETTransActionRoot;
    R::reg_SendTrs<TSAct_HallEnterRoom>(1410);
    R::reg_SendTrs<TSAct_HallChatRec>(1402);
    R::reg_RecTrs<TSAct_HallChatRec>(2, 902);
    R::reg_SendTrs<TSAct_HallGmRdy>(1020);
    R::reg_RecTrs<TSAct_HallGmRdy>(1, 21);
    R::reg_SendTrs<TSAct_HallGmApply>(1003);
    R::reg_RecTrs<TSAct_HallGmApply>(1, 3);
}
