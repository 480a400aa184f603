// The chess study window the main window holds: replaced on every open, kept when a record does
// not load; a user record opened from the list belongs to the list, which comes back when the
// window closes; the record viewer and the replay room are made by the program's room factory.
#include "CShellFormEnv.h"
#include "CQXMHallDesk.h"
#include "CQXMIChsDesk.h"

#include "CDlgIChsQPStudy.h"
#include "CFMICQPPc.h"
#include "CFmICHSRecdLkOn.h"
#include "CFmXQRecdLkOnBase.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZICQPStudyMng.h"
#include "CKZICQiPu.h"
#include "CDlgCChsQPStudy.h"
#include "CQXMCChsDesk.h"
#include "CKZCCQPStudyMng.h"
#include "CKZCCQiPu.h"
#include "CKZShellGrpFrameLinks.h"
#include "CQXMClubDesk.h"
#include "CACMWaveOut.h"
#include "CDlgSdMVolCtrl.h"
#include "ITenroAudio.h"

#include <QApplication>
#include <array>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <QPointer>
#include <gtest/gtest.h>

namespace shellichsstudy {
using namespace shellenv;

QString game(int plies)
{
    TKZICQiPu q;
    QList<KZIC_MOVPOS> mv;
    const int sq[4][4] = {{4, 6, 4, 4}, {4, 1, 4, 3}, {6, 7, 5, 5}, {1, 0, 2, 2}};
    for (int i = 0; i < plies; ++i) {
        KZIC_MOVPOS m;
        m.src_pos = QPoint(sq[i][0], sq[i][1]);
        m.dst_pos = QPoint(sq[i][2], sq[i][3]);
        mv << m;
    }
    q.set_StepList(&mv);
    return q.get_SaveQiPuString();
}

// A user-record list as the routing sees it.
class TUsList : public QWidget, public IICUsQPListDlg
{
public:
    int enabled = 0;
    QWidget *dlg_Widget() override { return this; }
    void set_UserID(const QString &) override { }
    void set_UserNick(const QString &) override { }
    void set_PageIndex(int32_t) override { }
    void clr_allList() override { }
    void add_SgfListInToLv(const QList<KZIChsQPList_Info> &) override { }
    void set_ListEnable(bool on) override { enabled += on; }
    bool end_EmptyPage() override { return false; }
};

TEST(IChsStudy, HeldWindowReplacedAndKept)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(2));
    TQXMForm &f = *env.form;
    f.ichs_Desk()->toShowStudyDlg_IC(game(2), 7, true, 1);
    QPointer<TDlgIChsQPStudy> first = f.ichs_Desk()->get_IChsStudyDlg();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->Room_Num, 7);
    EXPECT_EQ(first->manager()->Index_QPStep, 1);

    // A record that does not read opens nothing and keeps the window.
    f.ichs_Desk()->toShowStudyDlg_IC(QStringLiteral("<qipu"), 8, true, -1);
    EXPECT_EQ(f.ichs_Desk()->get_IChsStudyDlg(), first.data());

    TKZHanvoSmcDgm d;
    d.sdgm_qpinfo = game(3);
    d.sdgm_note = QStringLiteral("note");
    f.ichs_Desk()->toShowStudyDlg_IC(d, 9, false);
    TDlgIChsQPStudy *second = f.ichs_Desk()->get_IChsStudyDlg();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->manager()->Manul_Chs->stone_id.size(), 3);
    EXPECT_FALSE(second->is_CanDgmMsg);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);

    // A user's record through the routing: owned by the list, which shows again on close.
    TUsList list;
    f.ichs_Desk()->reg_RecordDlg(&list);
    list.show();
    ASSERT_TRUE(ichsTrsBean());
    ichsTrsBean()->dts_IChsRspUserQPInfo(game(4));
    TDlgIChsQPStudy *third = f.ichs_Desk()->get_IChsStudyDlg();
    ASSERT_TRUE(third);
    EXPECT_NE(third, second);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(third->ownerdlg.data(), &list);
    third->close();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.enabled, 2);
}

TEST(IChsStudy, ViewerAndReplayRoomFromTheMainWindow)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(2));
    TQXMForm &f = *env.form;
    f.m_Tabs.m_RoomFactory = f.m_Tabs.m_OwnRoomFactory.get(); // the program's own rooms
    auto *viewer = dynamic_cast<TFMICQPPc *>(f.m_Entry.open_PcIC());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->get_RoomNum(), -302);
    auto *replay = dynamic_cast<TFmICHSRecdLkOn *>(f.m_Entry.open_RecdIChs());
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->get_RoomNum(), -300);
    // The record answers reach the viewer through the handler.
    ichsTrsBean()->dts_IChsSclRspQPINFO(-302, game(2));
    EXPECT_TRUE(viewer->is_BeLoadQP);
    EXPECT_EQ(viewer->manager()->Index_QPStep, 2);
}

// The recorded-lesson rooms of both chess games (made by the program's room factory) open their
// local recordings in the user's own lesson folder, where the lessons he recorded lie.
TEST(IChsStudy, RecordedLessonRoomsOpenTheLessonFolder)
{
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        TLoadedForm env;
        ASSERT_TRUE(env.load(kind));
        TQXMForm &f = *env.form;
        const QString lessons = f.RootPath_EXE() + "self";
        ASSERT_TRUE(QDir().mkpath(lessons));
        f.m_Tabs.m_RoomFactory = f.m_Tabs.m_OwnRoomFactory.get();
        auto *room =
            dynamic_cast<TFmXQRecdLkOnBase *>(kind == 1 ? f.m_Entry.open_RecdReplay() : f.m_Entry.open_RecdIChs());
        ASSERT_TRUE(room);
        // The dialog's folder, read once it is up; then it is cancelled.
        QString shown;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                look.stop();
                shown = d->directory().absolutePath();
                d->reject();
            }
        });
        look.start(0);
        Q_EMIT room->Button1->clicked();
        EXPECT_EQ(shown.toStdString(), QDir(lessons).absolutePath().toStdString());
    }
}

} // namespace shellichsstudy

namespace shellichsstudy {

// Muted in the study window's room, the window stops sending diagrams; muted in another room it
// keeps them; the platform-wide right reaches every visible window.
TEST(IChsStudy, DiagramRightFollowsTheMutes)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(2));
    TQXMForm &f = *env.form;
    f.ichs_Desk()->toShowStudyDlg_IC(game(2), 7, true, 1);
    TDlgIChsQPStudy *dlg = f.ichs_Desk()->get_IChsStudyDlg();
    ASSERT_TRUE(dlg && dlg->isVisible());
    f.hall_Desk()->dotrs_UserRecForbidMsg(8, false);
    EXPECT_TRUE(dlg->is_CanDgmMsg);
    f.hall_Desk()->dotrs_UserRecForbidMsg(7, false);
    EXPECT_FALSE(dlg->is_CanDgmMsg);
    f.m_Mod.set_CanChatAll(true, false);
    EXPECT_TRUE(dlg->is_CanDgmMsg);
    f.m_Mod.set_CanChatAll(false, false);
    EXPECT_FALSE(dlg->is_CanDgmMsg);
}

// A contest room's game opens in the study window at the move the room's board shows, or at its
// end when the room asks none; the window follows the room's game by its number.
TEST(IChsStudy, RoomGameOpensAtTheMoveTheRoomShows)
{
    {
        TLoadedForm env;
        ASSERT_TRUE(env.load(2));
        TQXMForm &f = *env.form;
        TKZICQiPu rec;
        ASSERT_GE(rec.loadFromString(game(4)), 0);
        f.ichs_Desk()->toShowStudyDlgAt_IC(rec, 7, true, 3, 2);
        ASSERT_TRUE(f.ichs_Desk()->get_IChsStudyDlg());
        EXPECT_EQ(f.ichs_Desk()->get_IChsStudyDlg()->manager()->Index_QPStep, 2);
        EXPECT_EQ(f.ichs_Desk()->get_IChsStudyDlg()->Now_QPNumID, 3);
        f.ichs_Desk()->toShowStudyDlg_IC(rec, 7, true, 3);
        EXPECT_EQ(f.ichs_Desk()->get_IChsStudyDlg()->manager()->Index_QPStep, 4);
    }
    TLoadedForm env;
    ASSERT_TRUE(env.load(1));
    TQXMForm &f = *env.form;
    TKZCCQiPu rec;
    KZCCMovPsList mvs;
    for (const auto &m : {std::array<int, 4>{7, 7, 4, 7}, {7, 0, 6, 2}, {7, 9, 6, 7}})
        mvs << CSCCMovPs(QPoint(m[0], m[1]), QPoint(m[2], m[3]));
    rec.set_StepList(&mvs);
    f.cchs_Desk()->toShowStudyDlg_CC(rec, 7, true, 3, 1);
    ASSERT_TRUE(f.cchs_Desk()->get_CChsStudyDlg());
    EXPECT_EQ(f.cchs_Desk()->get_CChsStudyDlg()->manager()->Index_QPStep, 1);
    EXPECT_EQ(f.cchs_Desk()->get_CChsStudyDlg()->Now_QPNumID, 3);
    f.cchs_Desk()->toShowStudyDlg_CC(rec, 7, true, 3, -1);
    EXPECT_EQ(f.cchs_Desk()->get_CChsStudyDlg()->manager()->Index_QPStep, 3);
}

// A diagram link on the club page opens the study window of its own game, in a client of that
// game kind (the others have no desk for it and open nothing).
TEST(IChsStudy, ClubPageDiagramsOpenTheirGamesStudy)
{
    TKZHanvoSmcDgm cc;
    cc.sdgm_id = "c1";
    cc.sdgm_chstype = 1;
    cc.sdgm_qpinfo = TKZCCQiPu().get_SaveQiPuString();
    TKZHanvoSmcDgm ic;
    ic.sdgm_id = "i1";
    ic.sdgm_chstype = 2;
    ic.sdgm_qpinfo = game(2);
    {
        TLoadedForm env;
        ASSERT_TRUE(env.load(1));
        TQXMForm &f = *env.form;
        TKZShellGrpFrameLinks links(*f.club_Desk()); // as the club page holds it
        links.show_StudyDgm(ic);
        links.show_StudyDgm(cc);
        ASSERT_TRUE(f.cchs_Desk()->get_CChsStudyDlg());
        EXPECT_TRUE(f.cchs_Desk()->get_CChsStudyDlg()->isVisible());
        EXPECT_FALSE(f.ichs_Desk());
    }
    TLoadedForm env;
    ASSERT_TRUE(env.load(2));
    TQXMForm &f = *env.form;
    TKZShellGrpFrameLinks links(*f.club_Desk());
    links.show_StudyDgm(cc);
    EXPECT_FALSE(f.cchs_Desk());
    EXPECT_FALSE(f.ichs_Desk()->get_IChsStudyDlg());
    links.show_StudyDgm(ic);
    ASSERT_TRUE(f.ichs_Desk()->get_IChsStudyDlg());
    EXPECT_TRUE(f.ichs_Desk()->get_IChsStudyDlg()->isVisible());
}

// A replay room's volume button: the main window's popup sets that room's player, not the
// window's own voice output.
class TQuietOut : public IPcmOut
{
public:
    void write(const QByteArray &) override { }
    void pause() override { }
    void resume() override { }
    qint64 queuedBytes() const override { return 0; }
    void setVolume(double) override { }
};
class TQuietAudio : public ITenroAudio
{
public:
    bool play_WaveData(const QByteArray &) override { return false; }
    void stop_WaveData() override { }
    std::unique_ptr<IPcmOut> open_PcmOut(int, int) override { return std::make_unique<TQuietOut>(); }
    std::unique_ptr<IPcmIn> open_PcmIn(int, FrameSink) override { return nullptr; }
};

TEST(IChsStudy, VolumePopupForARoomsPlayer)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(2));
    TQXMForm &f = *env.form;
    TQuietAudio audio;
    TACMWaveOut room(&audio, nullptr);
    ASSERT_TRUE(room.OpenByWaveFormat());
    TACMWaveOut &own = *f.m_Sound.voice_Player(false);
    const quint32 ownVolume = own.get_WOutVolume();
    QPushButton btn;
    btn.show();
    // The popup may be shown and closed at once offscreen; what it is bound to stays.
    QTimer::singleShot(0, &f, [&f] {
        if (f.Dlg_SdMVolCtrl)
            f.Dlg_SdMVolCtrl->set_ModalResult(2);
    });
    f.m_Boxes.show_Volume(&btn, &room);
    ASSERT_TRUE(f.Dlg_SdMVolCtrl);
    f.Dlg_SdMVolCtrl->TrackBar1->setValue(60);         // 40 %
    EXPECT_EQ(room.get_WOutVolume() & 0xFFFF, 26214u); // 40 % of 65535
    EXPECT_EQ(own.get_WOutVolume(), ownVolume);
}

} // namespace shellichsstudy
