// The draughts handler in the real window: the program's registration has a class for every
// draughts request, the window is the handler's target, and what the window routes by game kind
// reaches a draughts room.
#include "CShellFormEnv.h"
#include "CQXMPDDesk.h"

#include "CFrameHall.h"
#include "CQXMHallDesk.h"
#include "CFrameRecWnd.h"
#include "CKZPDTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTenroContext.h"
#include "IPDRooms.h"
#include "dlgfrms/CDialogInvate.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace pdwiring {
using namespace shellenv;
using R = TTENRONETTransActionRoot;

// A draughts play room on a tab: what the handler hands it is written down.
class TFakePDFrame : public TFakeRoomFrame, public IPDPlayRoom
{
public:
    explicit TFakePDFrame(QWidget *parent) : TFakeRoomFrame(parent, 2, 3) { }
    int32_t get_GmSerial() const override { return 1; }
    bool is_SelfPlayGming() const override { return playing; }
    QString get_GmFstUserId() const override { return {}; }
    void ini_RmInfo(int32_t rmid, int32_t gmtype, const QString &o, const QString &c) override
    {
        // The notes go into the calls list of TFakeRoomFrame, so draughts calls and general room
        // calls such as add_ChatMsg stand in one list in the order they arrived.
        calls << QStringLiteral("ini %1 %2 ").arg(rmid).arg(gmtype) + o + " " + c;
    }
    void ini_RmInfo_DsNtBack(int32_t, int32_t, int32_t, const QString &, const QString &, bool, int32_t, int32_t,
                             const TKZPDGmRuleIf &, const QStringList &, const QStringList &) override
    {
        calls << "back";
    }
    void ini_RmInfo_InGmOrNt(int32_t rmid, int32_t rmstus, const QString &, const QString &, const QString &,
                             const QString &, int32_t, const QString &, int32_t, bool, int32_t, int32_t, int32_t,
                             const QString &, const TKZPDGmRuleIf &, const QStringList &, const QStringList &rec,
                             const QStringList &) override
    {
        // Only the room, its status and the moves are kept, the moves joined by commas: room 77 in
        // status 3 with one move gives "watch 77 3 32-28".
        calls << QStringLiteral("watch %1 %2 ").arg(rmid).arg(rmstus) + rec.join(',');
    }
    void dtsDlg_Consult(const TKZPDGmRuleIf &, bool) override { calls << "consult"; }
    // The empty overrides here and below only satisfy the interface. A call to one of them leaves
    // no trace in calls, so a test that needs to see it must add a note first.
    void doNt_Rec_CsultRst(int32_t) override { }
    void doGm_Start(const QString &, const QString &, const TKZQXNGmConsule &) override { }
    void doGm_GoStn_Other(const QString &pdn, int32_t t) override
    {
        calls << QStringLiteral("move %1 %2").arg(pdn).arg(t);
    }
    void doGm_GoStn_OwnEcho() override { calls << "echo"; }
    void doGm_RegSt_RecAp(const QString &) override { }
    void doGm_RegSt_RecRst(const QString &, bool) override { }
    void doGm_GmToEq_RecAp(const QString &) override { }
    void doGm_GmToEq_RecRst(const QString &, bool) override { }
    // An empty req leaves two spaces in the note, as in "over  SJT".
    void doGm_Over(const QString &req, const QString &ovrst) override { calls << "over " + req + " " + ovrst; }
    void doNt_Rec_ReGmNo(const QString &) override { }
    void doNt_Rec_ReGmNo(bool, bool) override { }
    void dts_SOneDisConnect(const QString &usid, const QString &) override { calls << "disconnect " + usid; }
    void dts_GmUsComBack(const QString &, bool, bool, int32_t, int32_t, int32_t, int32_t, int32_t) override { }
    void rec_UsScmDgm(const TKZHanvoSmcDgm &) override { calls << "dgm"; }
    // Set by the test to make is_SelfPlayGming answer as if the own user were in a game.
    bool playing = false;
};

QString read_Text(const QString &path)
{
    // A file that cannot be opened reads as empty text and adds no ids; the exact count checked in
    // the test then shows the loss.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The request ids the draughts handler's senders pass on.
std::set<int> handler_Ids()
{
    // Matches a call whose first argument is a literal number followed by a comma, so send(40001,
    // x) yields 40001 while send(id, x) is passed over. The lookbehind rejects longer names ending
    // in send and member calls such as obj.send( or ptr->send(.
    static const QRegularExpression callRe(
        QStringLiteral(R"((?<![\w.>])(?:send|TTENRONETTransActionRoot::do_SendTrs)\(\s*(\d+)\s*,)"));
    // A set, so an id sent from several places counts once.
    std::set<int> out;
    // The handler's own sources are read from disk when the test runs, so the source tree must
    // still be at the path compiled in. Subfolders are not searched.
    QDirIterator it(QStringLiteral(TENRO_SOURCE_DIR "/src/draughts/net"), {QStringLiteral("CKZPDTrsBean*.cpp")},
                    QDir::Files);
    while (it.hasNext())
        for (auto m = callRe.globalMatch(read_Text(it.next())); m.hasNext();)
            out.insert(m.next().captured(1).toInt());
    return out;
}

bool has_SendClass(int id)
{
    // The id's family decides which of the two lookups is asked. An id of another family counts as
    // having no class, even if one is registered there.
    switch (R::get_Family(id)) {
    case TNetFamily::General: return bool(R::get_SendTrsBean(id));
    case TNetFamily::Draughts: return bool(R::get_SendTrsBean_PD(id));
    default: return false;
    }
}

TEST(PDWiring, EveryDraughtsRequestHasASendClassAndTheWindowIsTheTarget)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(3));
    // Ids are taken from the source text and not from a hand-kept list, so a new sender with a
    // literal id is checked for a send class by itself. It also changes the count below, which
    // must then be updated.
    const std::set<int> ids = handler_Ids();
    // Every sender of the handler is seen: the 26 draughts requests and the general 2150.
    EXPECT_EQ(ids.size(), 27u);
    EXPECT_TRUE(ids.count(2150));
    for (int id : ids)
        EXPECT_TRUE(has_SendClass(id)) << "request " << id;
    // An id without a class must be refused, otherwise the loop above would prove nothing.
    EXPECT_FALSE(has_SendClass(40019));
    // Received draughts messages have their classes too.
    EXPECT_TRUE(R::get_RecTrsBean_PD(1, 40021));
    EXPECT_TRUE(R::get_RecTrsBean_PD(1, 42000));

    ASSERT_TRUE(pdTrsBean());
    // The cast turns the desk into the interface pointer that the target holds; with several base
    // classes its address can differ from that of the desk itself.
    EXPECT_EQ(pdWndTargets().main_wnd, static_cast<IPDTrsMainWnd *>(env.form->pd_Desk()));
    EXPECT_EQ(pdWndTargets().rooms, static_cast<IRoomRegistry *>(env.form.get()));
    // Destroying the window must clear the handler and both targets, or a later message would be
    // passed to a deleted object. This step comes last because env.form is null afterwards.
    env.form.reset();
    EXPECT_EQ(pdTrsBean(), nullptr);
    EXPECT_EQ(pdWndTargets().main_wnd, nullptr);
    EXPECT_EQ(pdWndTargets().rooms, nullptr);
}

// A watcher's entry opens a draughts tab; chat, disconnections, judgements and moves reach it;
// the user menu and an application go through the draughts handler.
TEST(PDWiring, DraughtsRoomReachedThroughTheWindow)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(3));
    TQXMForm *f = env.form.get();
    // The user record may not exist after loading, and the id below is written through it.
    if (!f->USER_INFO)
        f->USER_INFO = std::make_unique<TTenroUserInfo>();
    // The own id decides how a move message is treated further down: a move by 10001 is an echo,
    // one by anybody else is the opponent's or a watched player's.
    f->USER_INFO->user_id = QStringLiteral("10001");
    f->crt_FrameHall();
    hall_AddUser(f->frame_hall, 1, QStringLiteral("20002"), QStringLiteral("Bob"));
    f->show();
    TFakePDFrame *made = nullptr;
    // The maker serves draughts play rooms only and returns null for other kinds. It also stores
    // the new frame in made, which the test uses without owning it.
    env.factory.maker = [&made](TRoomKind kind, QWidget *parent) -> TTenroFrameInterface * {
        if (kind != TRoomKind::PlayPD)
            return nullptr;
        return made = new TFakePDFrame(parent);
    };
    // Records outgoing frames from here on. They pile up, so the list is cleared before each step
    // that checks what was sent.
    TFrameRecWnd net;

    // The body starts with room 77 and status 3, then names the players. The nested list that
    // starts with 77 again carries the rules, and of the last three lists the middle one is the
    // moves played so far, which the fake notes as "32-28".
    auto msg = ser_Message(
        1, 40102,
        ser_Seq(ser_Int(77), ser_Int(3), ser_Str("20002"), ser_Str("20003"), ser_Str(""), ser_Str("Bob"), ser_Int(5),
                ser_Str("Eve"), ser_Int(6), ser_Bool(true), ser_Int(100), ser_Int(90), ser_Int(-1), ser_Str(""),
                ser_Seq(ser_Int(77), ser_Int(2), ser_Int(2), ser_Int(1), ser_Int(1), ser_Int(19), ser_Int(0),
                        ser_Int(0), ser_Bool(true), ser_Bool(false), ser_Int(600), ser_Int(5), ser_Int(0), ser_Int(0)),
                ser_Seq(ser_Str("20002")), ser_Seq(ser_Str("32-28")), ser_Seq()));
    R::do_ReceiveTrs(*msg);
    ASSERT_TRUE(made);
    EXPECT_EQ(env.factory.made, QList<TRoomKind>{TRoomKind::PlayPD});
    EXPECT_EQ(made->get_RoomNum(), 77);
    EXPECT_EQ(made->calls, QStringList{"watch 77 3 32-28"});

    // Drops the entry's note so that the five calls below are counted from zero.
    made->calls.clear();
    f->hall_Desk()->dotrs_ShowChatMsg(77, QStringLiteral("20002"), QStringLiteral("hi"));
    f->dotrs_DisConnectSomeOne(77, QStringLiteral("20003"), QStringLiteral("Eve"));
    // Reaches the room as a finished game with an empty request, hence the two spaces in the
    // expected "over  SJT".
    f->m_Mod.mng_Result(77, 3);
    // Two messages of the same kind that differ in the player. The one from 20002 is handed on
    // with its move and its time of 80, while the one from the own user 10001 arrives as an echo
    // without either.
    R::do_ReceiveTrs(*ser_Message(1, 40021, ser_Seq(ser_Int(77), ser_Str("20002"), ser_Int(80), ser_Str("19-23"))));
    R::do_ReceiveTrs(*ser_Message(1, 40021, ser_Seq(ser_Int(77), ser_Str("10001"), ser_Int(80), ser_Str("32-28"))));
    ASSERT_EQ(made->calls.size(), 5);
    EXPECT_TRUE(made->calls[0].startsWith("add_ChatMsg ")) << made->calls[0].toStdString();
    EXPECT_EQ(made->calls.mid(1), (QStringList{"disconnect 20003", "over  SJT", "move 19-23 80", "echo"}));

    // Leaving while a draughts game is played is asked first.
    made->playing = true;
    // The handler finds the answer by asking the open room, whose reply is the flag set just
    // above.
    EXPECT_TRUE(pdTrsBean()->is_HaveGmRoomPlaying());
    made->playing = false;

    // The user menu's game application and an application from Bob, accepted at the dialog.
    net.m_Frames.clear();
    // Kind 3 is draughts, so the general menu call has to end in the draughts request 40001, whose
    // body is the bare user id and not a list.
    EXPECT_TRUE(f->m_Session.apply_Game(3, QStringLiteral("20002")));
    EXPECT_EQ(net.frame_Texts(), QStringList{R"(0/40001 "20002")"});
    // Without this the wait below would end at once on the application sent above.
    net.m_Frames.clear();
    QStringList dialogs;
    // Stands in for running the dialog, which would otherwise block the test waiting for a user.
    // It notes the dialog's class and answers with accept.
    f->m_GmDlgRunner = [&dialogs](QDialog *d) {
        dialogs << QString::fromLatin1(d->metaObject()->className());
        return int(TDialogInvate::mrAccept);
    };
    R::do_ReceiveTrs(*ser_Message(1, 40002, ser_Str("20002")));
    // The answer may be sent only once the event loop runs, so the test waits for the first frame,
    // for at most five seconds.
    EXPECT_TRUE(tenro_WaitUntil([&net] { return !net.m_Frames.isEmpty(); }, 5000));
    EXPECT_EQ(dialogs, QStringList{"TDialogInvate"});
    // Accepting sends 0 together with the id of the user who applied.
    EXPECT_EQ(net.frame_Texts(), QStringList{R"(0/40003 [0,"20002"])"});
}

} // namespace pdwiring
