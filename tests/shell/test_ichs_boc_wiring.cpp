// Chess virtual games and broadcasts in the real window: the server's answers open the
// program's own rooms on tabs through the real registration and factory; a refused creation
// opens nothing; a room that leaves is closed later, from the event loop, with no further
// request.
#include "CShellFormEnv.h"

#include "CFmICVRBocLKOnRm.h"
#include "CFmICVRBocRm.h"
#include "CFrameICHSVRGMRm.h"
#include "CKZICSmallBDMng.h"
#include "CFrameRecWnd.h"
#include "CPexaRoomFactory.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTenroContext.h"

#include <gtest/gtest.h>

namespace ichsbocwiring {
using namespace shellenv;
using R = TTENRONETTransActionRoot;

// A body's leading values, then the game description.
std::unique_ptr<TTENRONETSERSequenceObject> with_Info(std::initializer_list<int> lead)
{
    auto s = ser_Seq();
    for (int v : lead)
        s->add(ser_Int(v));
    for (const char *t : {"W", "f1", "2400", "K", "f2", "2500", "Final"})
        s->add(ser_Str(QString::fromLatin1(t)));
    for (int v : {5400, 30, 30, 3})
        s->add(ser_Int(v));
    s->add(ser_Str("x"));
    return s;
}

TEST(IChsBocWiring, AnswersOpenTheProgramsRoomsAndLeavingClosesLater)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(2));
    TQXMForm *f = env.form.get();
    if (!f->USER_INFO)
        f->USER_INFO = std::make_unique<TTenroUserInfo>();
    f->USER_INFO->user_id = QStringLiteral("10001");
    tenroCtx().USER_INFO = f->USER_INFO.get();
    f->show();
    env.factory.maker = [f](TRoomKind kind, QWidget *parent) {
        return TPexaRoomFactory(f).crt_RoomFrame(kind, parent);
    };
    TFrameRecWnd net;

    // A refused creation opens nothing.
    R::do_ReceiveTrs(*ser_Message(1, 31101, ser_Seq(ser_Int(900), ser_Str("vr"), ser_Int(12))));
    EXPECT_TRUE(env.factory.made.isEmpty());

    R::do_ReceiveTrs(*ser_Message(1, 31101, ser_Seq(ser_Int(900), ser_Str("vr"), ser_Int(0))));
    auto *vr = dynamic_cast<TFrameICHSVRGMRm *>(f->m_Tabs.frame(900));
    ASSERT_TRUE(vr);
    EXPECT_EQ(vr->get_RoomType(), 7);
    EXPECT_EQ(vr->get_ChessType(), 2);

    auto b = with_Info({900, 901});
    b->add(ser_Int(2));
    b->add(ser_Seq(ser_Seq(ser_Int(4), ser_Int(6), ser_Int(4), ser_Int(4), ser_Int(0))));
    b->add(ser_Seq(ser_Int(5300), ser_Int(3)));
    b->add(ser_Seq(ser_Int(5400), ser_Int(3)));
    b->add(ser_Seq());
    R::do_ReceiveTrs(*ser_Message(1, 31121, std::move(b)));
    auto *boc = dynamic_cast<TFmICVRBocRm *>(f->m_Tabs.frame(901));
    ASSERT_TRUE(boc);
    EXPECT_EQ(boc->smallBoard()->get_HisStoneMVCount(), 1);

    auto l = with_Info({900, 902});
    for (auto &v : std::initializer_list<std::function<std::unique_ptr<TTENRONETSERObject>()>>{
             [] { return ser_Int(2); }, [] { return ser_Str("m1"); }, [] { return ser_Str("Mgr"); },
             [] { return ser_Int(2600); }, [] { return ser_Int(14); }, [] { return ser_Int(1); },
             [] { return ser_Seq(); }, [] { return ser_Seq(); }, [] { return ser_Seq(ser_Str("10001")); },
             [] { return ser_Seq(ser_Seq(ser_Int(4), ser_Int(6), ser_Int(4), ser_Int(4), ser_Int(0))); },
             [] { return ser_Seq(); }, [] { return ser_Seq(ser_Int(5300), ser_Int(3)); },
             [] { return ser_Seq(ser_Int(5400), ser_Int(3)); }, [] { return ser_Str(""); }})
        l->add(v());
    R::do_ReceiveTrs(*ser_Message(1, 31158, std::move(l)));
    EXPECT_TRUE(dynamic_cast<TFmICVRBocLKOnRm *>(f->m_Tabs.frame(902)));
    EXPECT_EQ(env.factory.made, (QList<TRoomKind>{TRoomKind::VRGmIC, TRoomKind::BocIC, TRoomKind::BocLkOnIC}));

    // Leaving: the room's own request, then the tab goes from the event loop, no exit request.
    net.m_Frames.clear();
    vr->exit_Room();
    EXPECT_TRUE(f->m_Tabs.frame(900));
    QCoreApplication::sendPostedEvents(f);
    EXPECT_FALSE(f->m_Tabs.frame(900));
    const QStringList sent = net.frame_Texts();
    EXPECT_EQ(sent, QStringList{"0/31114 900"});
}

} // namespace ichsbocwiring
