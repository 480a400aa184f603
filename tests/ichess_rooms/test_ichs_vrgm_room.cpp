#include "CDlgEditGmTime.h"
#include "CDlgIChsQPStudy.h"
#include "CFrameICHSVRGMRm.h"
#include "CKZICVRGmMng.h"
#include "ICBocMoves.h"
#include "ICBocRoomRig.h"
#include "CKZICQiPuSaver.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroUiEnv.h"
#include "CToolPictures.h"
#include "IICStudyHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace ichs_vrgm_room_test {

using namespace icbocroomrig;

// Room 31 of the operator "me" on the board rig; the room's clock is the test's.
struct TVRRoomRig
{
    TBocEnv env;
    TICBoardRig rig{900, 700};
    TFakeBocRoomHost host;
    std::unique_ptr<TFrameICHSVRGMRm> frame;
    qint64 ms = 0;

    TVRRoomRig()
    {
        frame = std::make_unique<TFrameICHSVRGMRm>(&rig.panel, &host, &rig.host, rig.res.get());
        frame->now_Ms = [this] { return ms; };
        rig.panel.resize(900, 700);
        frame->resize(900, 680);
        rig.panel.show();
        frame->manager()->to_ResizeBdSize();
        frame->set_RoomNum(31);
        frame->set_StoneSoundAffect(false);
        frame->ini_VRGmInfo(QStringLiteral("final"));
    }
    ~TVRRoomRig() { frame.reset(); }
    TFrameICHSVRGMRm &f() { return *frame; }
    TKZICVRGmMng &m() { return *frame->manager(); }
    QStringList sent() { return env.sent(); }
    QStringList msgs() { return env.msgs(); }
    void click(const char *square)
    {
        const QPoint s = TKZICPaintCtrl::to_Screen(sq(square), m().is_WhiteDown);
        const int u = m().paint_ctrl->ST_UnitSz;
        m().ShowCtrl_MouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    }
    void key(const char *mv)
    {
        const char a[3] = {mv[0], mv[1], 0}, b[3] = {mv[2], mv[3], 0};
        click(a);
        click(b);
    }
    // Seconds pass and the timer fires once.
    void pass(int secs)
    {
        ms += secs * 1000;
        f().do_GmTimeTick();
    }
    void fill(const char *mainmin = "90", const char *bklevel = "2400")
    {
        f().Edit_WTName->setText(QStringLiteral("White"));
        f().Edit_WTLevel->setText(QStringLiteral("2500"));
        f().Edit_BkName->setText(QStringLiteral("Black"));
        f().Edit_BKLevel->setText(QString::fromLatin1(bklevel));
        f().Edit_LmtTime->setText(QString::fromLatin1(mainmin));
        f().Edit_LmtStpTM->setText(QStringLiteral("30"));
        f().Edit_LmtSec->setText(QStringLiteral("30"));
        f().Edit_SecCt->setText(QStringLiteral("3"));
    }
    // Information accepted and (when asked) the game started; requests and boxes cleared.
    void prepare(bool start = true)
    {
        fill();
        f().dotrs_NSdGmInfo();
        f().dotrs_NRvGmInfo(true);
        if (start) {
            f().dts_NsdGmStart();
            f().dts_NRvGmStart(true);
        }
        sent();
        msgs();
    }
};

// The information goes out in seconds; a main time left empty and a missing black level are
// refused with their texts and send nothing; face ids may be empty.
TEST(ICVRGmRoom, InformationIsCheckedThenSentInSeconds)
{
    TVRRoomRig r;
    EXPECT_EQ(r.f().Edit_BCUserID->text(), "me");
    EXPECT_TRUE(r.f().Edit_WTFace->isHidden());
    r.fill("");
    r.f().dotrs_NSdGmInfo();
    EXPECT_EQ(r.msgs(), QStringList{"<MSG_INPUT_ERROR> \" <VRGM_LMTTIME> \" "});
    r.fill("90", "");
    r.f().dotrs_NSdGmInfo();
    EXPECT_EQ(r.msgs(), QStringList{"<ERR_VRGMUPINFO>"});
    EXPECT_TRUE(r.sent().isEmpty());
    r.fill();
    r.f().Edit_WTFace->clear();
    r.f().Edit_BKFace->clear();
    r.f().Memo_OtherInfo->setPlainText("Round 1\nboard 2");
    r.f().dotrs_NSdGmInfo();
    EXPECT_EQ(r.sent(),
              QStringList{"0/31102 [31,\"White\",\"\",\"2500\",\"Black\",\"\",\"2400\",\"final\",5400,30,30,3,"
                          "\"Round 1\r\nboard 2\"]"});
    EXPECT_EQ(r.msgs(), QStringList{"<MSG_UPVRGMWTSRV>"});
    EXPECT_FALSE(r.f().Btn_GmStart->isEnabled());
    r.f().dotrs_NRvGmInfo(true);
    EXPECT_TRUE(r.f().Btn_GmStart->isEnabled());
    EXPECT_EQ(r.host.captions, 1);
}

// Both sides keyed in turn, each move with both clock pairs; a take-back, a comment on the
// step, the result with its mark, the record saved and a broadcaster authorised.
TEST(ICVRGmRoom, MovesAndRequestsOfARunningGame)
{
    TVRRoomRig r;
    r.prepare();
    EXPECT_EQ(r.f().Label_WTUserName->text(), "White");
    EXPECT_EQ(r.f().SShp_WTMTTime->text(), "01:30:00");
    r.key("e2e4");
    r.pass(3);
    r.key("e7e5");
    EXPECT_EQ(r.sent(), (QStringList{"0/31106 [31,[4,6,4,4,-1],[5400,3],[5400,3]]",
                                     "0/31106 [31,[4,1,4,3,-1],[5400,3],[5397,3]]"}));
    r.f().Btn_RegretClick();
    EXPECT_EQ(r.sent(), QStringList{"0/31108 31"});
    EXPECT_FALSE(r.m().is_WhiteStTurn());
    r.f().Memo_OtherInfo->setPlainText("a fine move");
    r.f().dts_UpGmMidInfo();
    EXPECT_EQ(r.sent(), QStringList{R"(0/31109 [31,1,"a fine move"])"});

    // The result text: 100 characters pass, 101 do not; the box must be ticked.
    r.f().Memo_OtherInfo->setPlainText(QString(101, 'x'));
    r.f().ChxBox_GmResult->setChecked(true);
    r.msgs();
    r.f().dts_NsdGmOver();
    EXPECT_EQ(r.msgs(), QStringList{"<MSG_GMOVINFOOVFSZ>"});
    r.env.dic.texts.insert("MSG_GMOVINFOOVFSZ", "at most %1% characters");
    r.f().dts_NsdGmOver();
    EXPECT_EQ(r.msgs(), QStringList{"at most 100 characters"});
    r.f().Memo_OtherInfo->setPlainText(QString(100, 'x'));
    r.f().ChxBox_GmResult->setChecked(false);
    r.f().dts_NsdGmOver();
    EXPECT_EQ(r.msgs(), QStringList{"<VRGM_RESTCHEERR>"});
    r.f().ChxBox_GmResult->setChecked(true);
    r.f().CBox_GmResult->setCurrentIndex(2);
    r.f().dts_NsdGmOver();
    EXPECT_EQ(r.sent(), QStringList{"0/31110 [31,\"" + QString(100, 'x') + "\",\"\",3]"});

    r.f().Edit_BCUserID->setText("u3");
    r.f().dts_NsdAuthBocUser();
    EXPECT_EQ(r.sent(), QStringList{R"(0/31117 [31,"u3"])"});
    EXPECT_FALSE(r.f().Btn_AuZtn->isEnabled());
    r.f().dts_NRvAuthBocUser("u3", 0);
    EXPECT_EQ(r.f().AuthBoc_UserID, "u3");
    EXPECT_TRUE(r.f().Btn_AuZtn->isEnabled());

    r.f().dts_NRvGmOver(true);
    EXPECT_EQ(r.f().GM_Mode, TFrameICHSVRGMRm::MD_OVER);
    EXPECT_TRUE(r.f().Btn_UpQP->isEnabled());
    r.key("d2d4");
    EXPECT_TRUE(r.sent().isEmpty());
    r.f().Btn_UpQPClick();
    EXPECT_EQ(r.sent(), QStringList{"0/31112 31"});
    r.f().dts_NRvSvSaveQP(true);
    EXPECT_FALSE(r.f().Btn_UpQP->isEnabled());
}

// White at one second with 30-second periods: "0", "0", then 29; after the last period "0"
// and nothing more. Ticks come from the time gone, not from the timer's firings.
TEST(ICVRGmRoom, ClocksRunMainTimeThenPeriodsFromElapsedTime)
{
    TVRRoomRig r;
    r.prepare();
    r.f().LmtTm_WT = 1;
    r.f().LmtSct_WT = 2;
    const struct
    {
        int secs;
        const char *time, *count;
    } steps[] = {{1, "0", "2"},  {1, "0", "2"},  {1, "29", "2"}, {29, "0", "2"},
                 {1, "30", "1"}, {30, "0", "1"}, {1, "0", "0"},  {5, "0", "0"}};
    r.f().upd_GmTimeShow();
    for (const auto &s : steps) {
        r.pass(s.secs);
        EXPECT_EQ(r.f().SShp_WTMTTime->text(), s.time) << s.secs;
        EXPECT_EQ(r.f().SShp_WTSecCT->text(), s.count) << s.secs;
    }
    EXPECT_EQ(r.f().LmtSct_WT, 0);
    // A tick that fires late still counts every second gone; half a second counts nothing yet.
    r.f().LmtTm_BK = 100;
    r.key("e2e4");
    r.sent();
    r.ms += 2500;
    r.f().do_GmTimeTick();
    EXPECT_EQ(r.f().LmtTm_BK, 98);
    r.ms += 500;
    r.f().do_GmTimeTick();
    EXPECT_EQ(r.f().LmtTm_BK, 97);
}

// Paused clocks stay paused across a keyed move, which is still sent; continuing runs them.
TEST(ICVRGmRoom, MoveKeyedWhilePausedIsSentAndClocksStayPaused)
{
    TVRRoomRig r;
    r.prepare();
    r.f().Mnu_PauseTimeClick();
    r.pass(10);
    r.key("e2e4");
    EXPECT_EQ(r.sent(), QStringList{"0/31106 [31,[4,6,4,4,-1],[5400,3],[5400,3]]"});
    EXPECT_FALSE(r.f().Timer_Gm->isActive());
    r.pass(10);
    EXPECT_EQ(r.f().LmtTm_BK, 5400);
    r.f().Mnu_AuToCntnClick();
    EXPECT_TRUE(r.f().Timer_Gm->isActive());
    r.pass(2);
    EXPECT_EQ(r.f().LmtTm_BK, 5398);
}

// The clock editor shows white's clock first; only OK takes its values over.
TEST(ICVRGmRoom, ClockEditorTakesWhiteThenBlack)
{
    TVRRoomRig r;
    r.prepare();
    r.host.modal = [](QDialog *d) {
        auto *dlg = static_cast<TDlgEditGmTime *>(d);
        EXPECT_EQ(dlg->Fst_Time, 5400);
        dlg->Fst_Time = 100;
        dlg->Fst_SecCt = 1;
        dlg->Sct_Time = 200;
        dlg->Sct_SecCt = 2;
        return 1;
    };
    r.f().Mnu_EditTimeClick();
    EXPECT_EQ(r.f().LmtTm_WT, 100);
    EXPECT_EQ(r.f().LmtSct_WT, 1);
    EXPECT_EQ(r.f().LmtTm_BK, 200);
    EXPECT_EQ(r.f().LmtSct_BK, 2);
    EXPECT_TRUE(r.f().Timer_Gm->isActive());
}

// Leaving: only keeping while the game runs, only deleting once it is over; deleting an
// unsaved game asks once and Cancel keeps the room; the tab is closed later, never here.
TEST(ICVRGmRoom, LeavingKeepsOrDeletesTheRoom)
{
    TVRRoomRig r;
    r.prepare();
    r.f().set_ExtMenuState();
    EXPECT_TRUE(r.f().Mnu_ExtMtnRm->isEnabled());
    EXPECT_FALSE(r.f().Mnu_ExtDelRm->isEnabled());
    r.f().Memo_OtherInfo->setPlainText("1-0");
    r.f().ChxBox_GmResult->setChecked(true);
    r.f().dts_NsdGmOver();
    r.f().dts_NRvGmOver(true);
    r.sent();
    r.f().set_ExtMenuState();
    EXPECT_FALSE(r.f().Mnu_ExtMtnRm->isEnabled());
    EXPECT_TRUE(r.f().Mnu_ExtDelRm->isEnabled());
    r.env.boxes.answers = {2};
    r.f().dts_NsdExtRmDelSVRM();
    EXPECT_EQ(r.env.boxes.asked, QStringList{"<MSG_VRGM_NOTSVQP>"});
    EXPECT_TRUE(r.sent().isEmpty());
    EXPECT_TRUE(r.host.closed.isEmpty());
    r.f().dts_NsdExtRmDelSVRM();
    EXPECT_EQ(r.sent(), QStringList{"0/31115 31"});
    EXPECT_EQ(r.host.closed, QList<int32_t>{31});

    TVRRoomRig k;
    k.prepare();
    k.f().exit_Room();
    EXPECT_EQ(k.sent(), QStringList{"0/31114 31"});
    EXPECT_EQ(k.host.closed, QList<int32_t>{31});
}

// Coming back into a running game with five moves: black to move, the clocks and periods as
// reported, running.
TEST(ICVRGmRoom, ComingBackRebuildsBoardAndClocks)
{
    TVRRoomRig r;
    r.f().ini_VRGmInfo("White", "", "2500", "Black", "", "2400", "final", 5400, 30, 30, 3, "other", 2, false, "", "",
                       5100, 3, -1, 2, icbocmoves::game(5));
    EXPECT_EQ(r.f().GM_Mode, TFrameICHSVRGMRm::MD_PLAYING);
    EXPECT_FALSE(r.m().is_WhiteStTurn());
    EXPECT_EQ(r.m().get_HisStoneMVCount(), 5);
    EXPECT_EQ(r.f().SShp_WTMTTime->text(), "01:25:00");
    EXPECT_EQ(r.f().SShp_BKMTTime->text(), "30");
    EXPECT_EQ(r.f().SShp_BKSecCT->text(), "2");
    EXPECT_EQ(r.f().Edit_SecCt->text(), "3");
    EXPECT_EQ(r.f().Edit_BCUserID->text(), "me");
    EXPECT_TRUE(r.f().Timer_Gm->isActive());
    r.pass(1);
    EXPECT_EQ(r.f().SShp_BKMTTime->text(), "29");
    r.key("g8f6");
    EXPECT_EQ(r.sent(), QStringList{"0/31106 [31,[6,0,5,2,-1],[5100,3],[-1,2]]"});
    r.f().Btn_StudyClick();
    EXPECT_EQ(r.host.studies, QStringList{"31 0 6 White Black final 6"});
}

// A study window with nowhere to send or save anything.
class TQuietStudyHost : public IICStudyDlgHost, public IICRecordHost, public IICStudyHost
{
public:
    TRecICHost board;
    void Show_KZFMsgDlg(const QString &) override { }
    int32_t get_OwnClubId() const override { return 0; }
    void snd_DgmToRoom(int32_t, const TKZHanvoSmcDgm &) override { }
    void snd_DgmToHallOrClub(int32_t, const TKZHanvoSmcDgm &) override { }
    IICRecordHost *record_Host() override { return this; }
    IICBoardHost *board_Host() override { return &board; }
    IICStudyHost *study_Host() override { return this; }
    QString get_QiPuRtPath_IChs() const override { return {}; }
    int32_t Show_KZFMsgDlg_UsSure(const QString &, int32_t) override { return 2; }
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }
    void show_StudyNote(int32_t, const QString &) override { }
};

// While the program's study window is up, the study button leaves it as the operator has it;
// a hidden one is replaced by a new window on the game so far.
TEST(ICVRGmRoom, StudyOpensOnceWhileTheWindowIsUp)
{
    TVRRoomRig r;
    r.prepare();
    r.key("e2e4");
    TQuietStudyHost sh;
    TDlgIChsQPStudy dlg{&sh, r.rig.res.get()};
    r.host.study = &dlg;
    dlg.show();
    r.f().Btn_Study->Click();
    EXPECT_TRUE(r.host.studies.isEmpty());
    dlg.hide();
    r.f().Btn_Study->Click();
    ASSERT_EQ(r.host.studies.size(), 1);
    EXPECT_TRUE(r.host.studies[0].startsWith("31 0 1 White Black"));
}

} // namespace ichs_vrgm_room_test

// The console's buttons wear the platform's skins in the big font: the operations light A, the
// record and broadcast buttons light B, leaving the dark skin; the coordinates button is a small
// tool button framed only under the mouse.
TEST(ICVRGmRoom, ButtonsWearTheirSkinsInTheBigFont)
{
    TToolPictures pics;
    pics.res.BTNBKLGTA_NM = TToolPictures::pic(QColor(250, 250, 246));
    pics.res.BTNBKLGTB_NM = TToolPictures::pic(QColor(186, 208, 232));
    pics.res.BTNBKDARK_NM = TToolPictures::pic(QColor(40, 72, 32));
    ichs_vrgm_room_test::TVRRoomRig r;
    TFrameICHSVRGMRm &f = r.f();
    const QFont &big = tenroUi().SFT_BIG;
    const struct
    {
        TKZImgGdiBitBtn *b;
        const QImage &face;
    } cases[] = {
        {f.Btn_SureGmInfo, pics.res.BTNBKLGTA_NM}, {f.Btn_GmStart, pics.res.BTNBKLGTA_NM},
        {f.Btn_UpGmInfo, pics.res.BTNBKLGTA_NM},   {f.Btn_GmOver, pics.res.BTNBKLGTA_NM},
        {f.Btn_EditTime, pics.res.BTNBKLGTA_NM},   {f.Btn_Regret, pics.res.BTNBKLGTA_NM},
        {f.Btn_AuZtn, pics.res.BTNBKLGTB_NM},      {f.Btn_UpQP, pics.res.BTNBKLGTB_NM},
        {f.Btn_Study, pics.res.BTNBKLGTB_NM},      {f.Btn_ExitRoom, pics.res.BTNBKDARK_NM},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.b->S_BKNormPic(), c.face) << c.b->objectName().toStdString();
        EXPECT_EQ(c.b->S_Font().pointSize(), big.pointSize()) << c.b->objectName().toStdString();
    }
    EXPECT_NE(f.Btn_ShowCod->S_BKNormPic(), pics.res.BTNBKLGTA_NM);
    EXPECT_TRUE(f.Btn_ShowCod->S_IsOnlyBdInHot());
    EXPECT_EQ(f.Btn_ShowCod->toolTip(), tenroText("HINT_BOARDCOD"));
}
