// School rooms opened by the room-state messages: the listener's room and the teacher's own room
// again, found when already open, and nothing opened while no such frame can be made.
#include "CFrameRecWnd.h"
#include "CShellFormEnv.h"
#include "CTENROSEROBJ.h"
#include "CTENRONETTransActionRoot.h"
#include "IGoSchoolRelay.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace schoolstate {
using namespace shellenv;

// A school frame that records the voice and the state it is handed.
class TSclStateFrame : public TFakeRoomFrame, public IGoSclRmIni
{
public:
    // The room type is passed in because one class stands for both the teacher's and the
    // listener's room.
    TSclStateFrame(QWidget *parent, int rmtype) : TFakeRoomFrame(parent, rmtype) { }
    // A bool goes through arg() as a number, so true is logged as "set_IsSound 1".
    void set_IsSound(bool s) override { calls << QStringLiteral("set_IsSound %1").arg(s); }
    // Puts the whole state into one log line that a test can compare as text. Users are listed by
    // name, stones and marks only by count: one stone and no mark end in "stones=1 marks=0".
    void ini_SclRmState(const TGoSclRmState &st) override
    {
        calls << QStringLiteral("ini_SclRmState %1 %2 users=%3 stones=%4 marks=%5")
                     .arg(st.form)
                     .arg(st.roomid)
                     .arg(st.uslist.join(','))
                     .arg(st.strecd.size())
                     .arg(st.mkrecd.size());
    }
};

// Each test gets a loaded form whose rooms come from the fake factory, sends it a room-state
// message and reads the log of the frame that was opened.
class SchoolState : public ::testing::Test
{
protected:
    TLoadedForm env;
    TQXMForm *f = nullptr;
    std::unique_ptr<TFrameRecWnd> rec;

    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        f = env.form.get();
        f->show();
        // Made after the load, so m_Errors holds only what is recorded from here on.
        rec = std::make_unique<TFrameRecWnd>();
        // Only the two school kinds get a frame that takes a school state. Any other kind gets the
        // plain fake, so a room opened with the wrong kind would lack the ini_SclRmState line.
        env.factory.maker = [](TRoomKind k, QWidget *p) -> TTenroFrameInterface * {
            if (k == TRoomKind::SchoolGo)
                return new TSclStateFrame(p, FRMTP_CLASS);
            if (k == TRoomKind::SchoolLkOnGo)
                return new TSclStateFrame(p, FRMTP_CLASS_LKON);
            return new TFakeRoomFrame(p);
        };
    }
    void TearDown() override { rec.reset(); }
    // Returns the log of the room's frame, or "no room" so that a comparison fails with a readable
    // text instead of a null access. The cast holds because the frames made in these tests derive
    // from TFakeRoomFrame.
    QStringList calls(int rmid) const
    {
        TTenroFrameInterface *frm = f->m_Tabs.frame(rmid);
        return frm ? static_cast<TFakeRoomFrame *>(frm)->calls : QStringList{"no room"};
    }
};

// The nested pair is the user list, which gives users=t1,10001 in the log. No board lists are
// filled, hence stones=0 and marks=0.
std::unique_ptr<TTENRONETSERObject> listener_1021(int rmid)
{
    return ser_Seq(ser_Int(rmid), ser_Bool(true), ser_Str("(;SZ[19])"), ser_Str("t1"), ser_Int(5300),
                   ser_Seq(ser_Str("t1"), ser_Str("10001")), ser_Int(-1));
}

std::unique_ptr<TTENRONETSERObject> teacher_1026(int rmid)
{
    // One stone and one mark, each a sequence inside the outer list, so the frame must report
    // stones=1 marks=1. Both lists are moved into the message, which takes ownership of them.
    auto stones = ser_Seq(ser_Seq(ser_Int(1), ser_Int(3), ser_Int(3)));
    auto marks = ser_Seq(ser_Seq(ser_Str("A"), ser_Int(4), ser_Int(4)));
    return ser_Seq(ser_Int(rmid), ser_Bool(false), ser_Int(19), ser_Bool(true), ser_Bool(true), ser_Int(1), ser_Str(""),
                   ser_Int(-1), ser_Seq(ser_Str("10001")), ser_Seq(), std::move(stones), std::move(marks), ser_Seq(),
                   ser_Seq());
}

TEST_F(SchoolState, ListenerRoomOpensOnceWithItsState)
{
    const QString own = f->get_OwnUserId();
    TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, 1021, listener_1021(31)));
    ASSERT_EQ(env.factory.made, QList<TRoomKind>{TRoomKind::SchoolLkOnGo});
    // The whole list is compared, so the order counts too: the own user is added first, then the
    // sound is set, and the state comes last.
    EXPECT_EQ(calls(31), (QStringList{"add_user " + own + " 0", "set_IsSound 1",
                                      "ini_SclRmState 1021 31 users=t1,10001 stones=0 marks=0"}));

    // The same room again: no second tab, the new state goes to the open one.
    const int pages = f->PageControl_Main->count();
    TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, 1021, listener_1021(31)));
    EXPECT_EQ(f->PageControl_Main->count(), pages);
    EXPECT_EQ(env.factory.made.size(), 1);
    // Three calls from the opening plus two from the repeated message.
    EXPECT_EQ(calls(31).size(), 5);
    EXPECT_TRUE(rec->m_Errors.isEmpty());
}

TEST_F(SchoolState, TeacherRoomReopensWithItsBoard)
{
    TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, 1026, teacher_1026(40)));
    ASSERT_EQ(env.factory.made, QList<TRoomKind>{TRoomKind::SchoolGo});
    const QStringList c = calls(40);
    // The own user is added with 1 here and with 0 in the listener's room.
    EXPECT_TRUE(c.contains("add_user " + f->get_OwnUserId() + " 1"));
    // Checking last() also proves that the state arrives after the frame's other calls.
    EXPECT_EQ(c.last(), "ini_SclRmState 1026 40 users=10001 stones=1 marks=1");
    EXPECT_TRUE(rec->m_Errors.isEmpty());
}

TEST_F(SchoolState, NothingOpensWithoutAFrameOrOverAnotherRoom)
{
    // A maker that returns null stands for a frame that can't be made; neither message may then
    // leave a tab behind.
    env.factory.maker = [](TRoomKind, QWidget *) -> TTenroFrameInterface * { return nullptr; };
    const int pages = f->PageControl_Main->count();
    TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, 1021, listener_1021(31)));
    TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, 1026, teacher_1026(40)));
    EXPECT_EQ(f->PageControl_Main->count(), pages);
    EXPECT_FALSE(f->m_Tabs.frame(31));
    EXPECT_FALSE(f->m_Tabs.frame(40));

    // A play room holding the number keeps it and gets no school state.
    env.factory.maker = {};
    TFakeRoomFrame *play = static_cast<TFakeRoomFrame *>(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 31, "31", 0));
    ASSERT_TRUE(play);
    // Drops what opening the room logged, so anything found below comes from the message.
    play->calls.clear();
    TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, 1021, listener_1021(31)));
    EXPECT_TRUE(play->calls.isEmpty());
    // Two attempts that got no frame and the play room make three. The last message must not ask
    // the factory for a fourth.
    EXPECT_EQ(env.factory.made.size(), 3);
    EXPECT_TRUE(rec->m_Errors.isEmpty());
}
} // namespace schoolstate
