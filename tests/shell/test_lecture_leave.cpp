// The teachers' lecture rooms when the main window takes the user out: put out of the room he
// leaves without the room's question; closing asks first (a running recording would be lost);
// a teacher back through the hall's entry gets the window unlocked.
#include "CShellFormEnv.h"
#include "CQXMHallDesk.h"
#include "CQXMGoDesk.h"
#include "CQXMIChsDesk.h"

#include "CFrameCCHSSCLRm.h"
#include "CFrameICHSSCLRm.h"
#include "CFrameSchoolRoom.h"
#include "CLectureRecorder.h"
#include "CPexaRoomFactory.h"
#include "CQXMCChsDesk.h"
#include "CTENROLangDic.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace lectureleave {
using namespace shellenv;

class LectureLeave : public ::testing::Test
{
protected:
    TLoadedForm env;
    TQXMForm *f = nullptr;
    std::unique_ptr<TPexaRoomFactory> real;

    void SetUp() override
    {
        // A Chinese-chess client: its desk opens the Chinese-chess lecture rooms.
        ASSERT_TRUE(env.load(1));
        f = env.form.get();
        // Teacher's rooms of three game kinds at once: the Go and chess desks beside the Chinese-chess
        // client's own.
        f->m_GoDesk = std::make_unique<TQXMGoDesk>(f->m_Session, f->m_Tabs, f->m_Entry, f->m_Boxes, f->m_Chat, f->m_Mod,
                                                   f->m_Sound, f->m_Cnt, f->m_Settings, f->m_Records);
        f->m_IChsDesk = std::make_unique<TQXMIChsDesk>(f->m_Session, f->m_Tabs, f->m_Entry, f->m_Boxes, f->m_Chat,
                                                       f->m_Mod, f->m_Sound, f->m_Cnt, f->m_Settings, f->m_Records);
        f->show();
        // The window as a login's end leaves it: usable (there is no login here).
        f->m_Boxes.close_Wait(true);
        real = std::make_unique<TPexaRoomFactory>(f);
        env.factory.maker = [this](TRoomKind k, QWidget *p) { return real->crt_RoomFrame(k, p); };
    }
    QString text(const char *key) const { return f->LANG_DIC->get_String(QString::fromLatin1(key)); }
    // The Go teacher's room, recording.
    TFrameSchoolRoom *goRoom(int rmid)
    {
        f->m_Entry.open_SchoolRoom(rmid, false);
        auto *rm = dynamic_cast<TFrameSchoolRoom *>(f->m_Tabs.frame(rmid));
        if (rm)
            rm->start_Rec(QStringLiteral("lesson"));
        return rm;
    }
    TFrameCCHSSCLRm *ccRoom(int rmid)
    {
        return dynamic_cast<TFrameCCHSSCLRm *>(f->cchs_Desk()->crt_CChsSclRoomTab(rmid, 1, QStringLiteral("cc")));
    }
    bool asked(const char *key) const
    {
        for (const TKZBoxAsk &a : env.asks)
            if (a.text.contains(text(key)))
                return true;
        return false;
    }
};

TEST_F(LectureLeave, TeacherPutOutLeavesWithoutTheRoomsQuestion)
{
    TFrameSchoolRoom *go = goRoom(40);
    ASSERT_TRUE(go);
    ASSERT_TRUE(go->recorder()->is_Recording());
    TFrameCCHSSCLRm *cc = ccRoom(41);
    ASSERT_TRUE(cc);
    auto *ic = dynamic_cast<TFrameICHSSCLRm *>(f->ichs_Desk()->crt_IChsSclRoomTab(42, QStringLiteral("ic"), true));
    ASSERT_TRUE(ic);
    ASSERT_TRUE(ic->start_Recording(QStringLiteral("lesson")));
    env.answer = 2;
    f->hall_Desk()->dotrs_UserRecTickOffRm(40, true);
    f->hall_Desk()->dotrs_UserRecTickOffRm(41, false);
    f->hall_Desk()->dotrs_UserRecTickOffRm(42, true);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(asked("MSG_CTVCD_NT2"));
    EXPECT_FALSE(asked("MSG_CTVCD_NT3"));
    EXPECT_TRUE(asked("MSG_TICKOFFRM_SHOW"));
    EXPECT_TRUE(asked("MSG_MNGTICKOFFRM_SHOW"));
    EXPECT_FALSE(f->m_Tabs.frame(40));
    EXPECT_FALSE(f->m_Tabs.frame(41));
    EXPECT_FALSE(f->m_Tabs.frame(42));
    EXPECT_TRUE(f->hall_Desk()->FbdRm_EnterList().contains(40) && f->hall_Desk()->FbdRm_EnterList().contains(41));
}

TEST_F(LectureLeave, ClosingAsksFirstAndStaysOnNo)
{
    TFrameSchoolRoom *go = goRoom(40);
    ASSERT_TRUE(go && go->recorder()->is_Recording());
    env.answer = 2;
    EXPECT_FALSE(f->m_Connection.to_LeaveAllRooms(false));
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, text("MSG_CTVCD_NT2"));
    EXPECT_TRUE(f->m_Tabs.frame(40));
    EXPECT_TRUE(go->recorder()->is_Recording());

    // Not recording: the plain question; yes leaves.
    env.asks.clear();
    go->recorder()->discard();
    env.answer = 1;
    EXPECT_TRUE(f->m_Connection.to_LeaveAllRooms(false));
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, text("MSG_CTVCD_NT3"));
}

TEST_F(LectureLeave, GoTeachersLeaveButtonAsksInABoxThatSaysNoByItself)
{
    TFrameSchoolRoom *go = goRoom(40);
    ASSERT_TRUE(go && go->recorder()->is_Recording());
    env.answer = 2;
    go->Btn_RExtRoom->click();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, text("MSG_CTVCD_NT2"));
    EXPECT_EQ(env.asks[0].showTime, 20);
    EXPECT_TRUE(f->m_Tabs.frame(40));
    EXPECT_TRUE(go->recorder()->is_Recording());
}

TEST_F(LectureLeave, ChineseChessTeacherAskedAndForcedCloseAsksNothing)
{
    TFrameCCHSSCLRm *cc = ccRoom(41);
    ASSERT_TRUE(cc);
    cc->Rec.is_inrecing = true;
    env.answer = 2;
    EXPECT_FALSE(f->m_Connection.to_LeaveAllRooms(false));
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, text("MSG_CTVCD_NT2"));
    env.asks.clear();
    EXPECT_TRUE(f->m_Connection.to_LeaveAllRooms(true));
    EXPECT_TRUE(env.asks.isEmpty());
}

} // namespace lectureleave
