// The Go study window from the main window: one at a time through the openers, the counting
// click's window message, and the lesson playback room the program's factory makes.
#include "CDialogGameLookOn.h"
#include "CFrameRecordLookOn.h"
#include "CPexaRoomFactory.h"
#include "CShellFormEnv.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroLookOnStudyMng.h"
#include "CQXMGoDesk.h"
#include "CQXMHallDesk.h"
#include "CQXMLessonDesk.h"
#include "IGoCntGmRoomHost.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace gostudy {

using namespace shellenv;

const QString kRecord = QStringLiteral("(;GM[1]FF[4]SZ[19]PB[Kuro]PW[Shiro];B[dd];W[pp];B[dp];W[pd];B[qq])");

class GoStudy : public ::testing::Test
{
protected:
    TLoadedForm env;
    TQXMForm *f = nullptr;
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        f = env.form.get();
    }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

TEST_F(GoStudy, OneWindowAtATimeThroughTheOpeners)
{
    f->go_Desk()->toShowStudyDlg_Go(kRecord, 12, true, 3);
    QPointer<TDialogGameLookOn> first = f->go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->room_num, 12);
    EXPECT_EQ(first->manager()->St_Index, 3);
    EXPECT_TRUE(first->can_DgmToRoom());

    TKZHanvoSmcDgm d;
    d.sdgm_id = QStringLiteral("d7");
    d.sdgm_qpinfo = kRecord;
    d.sdgm_note = QStringLiteral("look here");
    f->go_Desk()->toShowStudyDlg_Go(d, -1, false);
    settle();
    EXPECT_FALSE(first); // the earlier window is gone
    TDialogGameLookOn *second = f->go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->manager()->St_Index, 5); // a diagram shows its end
    EXPECT_EQ(second->Memo_ScmDgm->toPlainText(), QStringLiteral("look here"));
    EXPECT_FALSE(second->can_DgmToRoom());
    second->close();
    settle();
    EXPECT_FALSE(f->go_Desk()->get_GoStudyDlg());
}

// A lecture room's study copy: diagrams to that room as it permits, the record savable; a word
// for another room's dialog changes nothing.
TEST_F(GoStudy, LectureRoomSetsItsDiagramPermissionAndSaving)
{
    f->go_Desk()->toShowStudyDlg_Go(kRecord, 12, true, 3);
    TDialogGameLookOn *dlg = f->go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(dlg);
    dlg->set_CanSaveSGF(false);
    f->lesson_Desk()->set_StudyDlgOfRoom(13, false);
    EXPECT_TRUE(dlg->can_DgmToRoom());
    EXPECT_FALSE(dlg->Btn_SaveSGF->isVisibleTo(dlg));
    f->lesson_Desk()->set_StudyDlgOfRoom(12, false);
    EXPECT_FALSE(dlg->can_DgmToRoom());
    EXPECT_TRUE(dlg->Btn_SaveSGF->isVisibleTo(dlg));
    EXPECT_TRUE(dlg->Btn_SdScmDgm->isVisibleTo(dlg)) << "the hall and the club still take diagrams";
    f->lesson_Desk()->set_StudyDlgOfRoom(12, true);
    EXPECT_TRUE(dlg->can_DgmToRoom());
}

// A mute in the window's room takes its diagram button, lifting the mute gives it back; a
// mute lifted in another room, or one never set, changes nothing.
TEST_F(GoStudy, DiagramButtonFollowsTheRoomMute)
{
    f->go_Desk()->toShowStudyDlg_Go(kRecord, 7, true, 0);
    TDialogGameLookOn *dlg = f->go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(dlg && dlg->isVisible());
    auto button = [&] { return dlg->Btn_SdScmDgm->isVisible() && dlg->is_CanDgmMsg; };
    ASSERT_TRUE(button());
    f->hall_Desk()->dotrs_UserRecForbidMsg(7, false);
    EXPECT_FALSE(button());
    f->hall_Desk()->dotrs_UserRecPermitMsg(8);
    EXPECT_FALSE(button());
    f->hall_Desk()->dotrs_UserRecPermitMsg(7);
    EXPECT_TRUE(button());
}

// The window opened on a room's game follows that game while it is shown: the contest room asks
// whether it does and hands it the moves.
TEST_F(GoStudy, TheWindowFollowsTheGameItWasOpenedOn)
{
    f->go_Desk()->toShowStudyDlg_Go(kRecord, 12, true, 2);
    TDialogGameLookOn *dlg = f->go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(f->go_Desk()->Is_NeedRfhStdyDlg(12, 2));
    EXPECT_FALSE(f->go_Desk()->Is_NeedRfhStdyDlg(12, 3)); // the room's next game
    EXPECT_FALSE(f->go_Desk()->Is_NeedRfhStdyDlg(13, 2));
    const qsizetype moves = dlg->manager()->SGF_Info->stone_id.size();
    f->go_Desk()->cntGm_Host()->refresh_StudyDlgStep(16, 16, 1);
    ASSERT_EQ(dlg->manager()->SGF_Info->stone_id.size(), moves + 1);
    EXPECT_EQ(dlg->manager()->SGF_Info->stone_id.last().pos_x, 16);
    dlg->hide();
    EXPECT_FALSE(f->go_Desk()->Is_NeedRfhStdyDlg(12, 2));
    dlg->close();
    settle();
}

TEST_F(GoStudy, CountingClickWritesTheResultAgain)
{
    f->go_Desk()->toShowStudyDlg_Go(kRecord, -1, true, -1);
    TDialogGameLookOn *dlg = f->go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(dlg);
    dlg->set_ToBeginCalc();
    const int before = dlg->Memo_Orbit->toPlainText().count(QStringLiteral(" ----------"));
    // The board's left click on the black stone at (3, 3) sends 2028 with -2; the window answers.
    EXPECT_EQ(dlg->manager()->game_markDead(3, 3), 1);
    settle();
    EXPECT_EQ(dlg->Memo_Orbit->toPlainText().count(QStringLiteral(" ----------")), before + 1);
    dlg->close();
    settle();
}

TEST_F(GoStudy, TheFactoryMakesTheLessonPlaybackRoom)
{
    TPexaRoomFactory factory(f);
    QWidget parent;
    std::unique_ptr<TTenroFrameInterface> room(factory.crt_RoomFrame(TRoomKind::RecdLkOnGo, &parent));
    auto *lesson = dynamic_cast<TFrameRecordLookOn *>(room.get());
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->get_RoomNum(), -100);
    EXPECT_EQ(lesson->get_RoomType(), FRMTP_GOLESSON_LKON);
}

// What the lecture boards and the study window send exists in the program's registration: the
// school-room board messages and both diagram requests.
TEST_F(GoStudy, RegistrationHoldsTheLessonAndDiagramSenders)
{
    for (int id = 1502; id <= 1515; ++id)
        EXPECT_TRUE(TTENRONETTransActionRoot::get_SendTrsBean(id)) << id;
    for (int id : {1403, 2630})
        EXPECT_TRUE(TTENRONETTransActionRoot::get_SendTrsBean(id)) << id;
}

} // namespace gostudy
