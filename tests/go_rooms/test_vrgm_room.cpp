// The relayed-game room: information checks, the game's requests, clocks, result, leaving, return.
#include "CDialogGameLookOn.h"
#include "CKZImgGdiBitBtn.h"
#include "CToolPictures.h"
#include "CVRGmRoomRig.h"
#include "IGoStudyDlgHost.h"
#include "CTenroUiEnv.h"
#include "CWaitUntil.h"
#include "TitleBarLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(VRGmRoom, NewRoomTakesTheDescriptionAndTheOwnNickname)
{
    TVRGmRoomRig rig;
    EXPECT_EQ(rig.f().get_RoomType(), FRMTP_VIRTUALGM);
    EXPECT_EQ(rig.f().Edit_GMName->text(), QStringLiteral("final"));
    EXPECT_EQ(rig.f().Edit_BKFace->text(), QStringLiteral("U10001"));
    EXPECT_EQ(rig.f().AuthBoc_UserID, QStringLiteral("me"));
    EXPECT_EQ(rig.f().Edit_BCUserID->text(), QStringLiteral("me"));
    EXPECT_EQ(rig.f().Edit_LmtTime->text(), QStringLiteral("480"));
    EXPECT_EQ(rig.m().Room_ID, 31);
    // Nothing but the information button before the information is accepted.
    EXPECT_TRUE(rig.f().Btn_SureGmInfo->isEnabled());
    EXPECT_FALSE(rig.f().Btn_GmStart->isEnabled());
    EXPECT_FALSE(rig.f().Btn_Regret->isEnabled());
}

// The players' names over the clocks are in the big font, bold.
// The right-hand panel with the game's information lies on background picture 7, tiled.
TEST(VRGmRoom, RightPanelLiesOnBackgroundPictureSeven)
{
    TVRGmRoomRig rig;
    for (int i = 0; i < 12; ++i) {
        QImage tile(8, 8, QImage::Format_RGB32);
        tile.fill(QColor(10 * i, 40, 200 - 10 * i));
        rig.board.res->bak_bmpList << tile;
    }
    TFrameVitrualGMRoom f(&rig.board.parent, &rig.host, &rig.boardHost, rig.board.res.get());
    EXPECT_TRUE(f.Panel_RightBase->autoFillBackground());
    EXPECT_EQ(f.Panel_RightBase->palette().brush(QPalette::Window).textureImage(), rig.board.res->bak_bmpList.at(7));
}

TEST(VRGmRoom, PlayerNamesInTheBigBoldFont)
{
    TTenroUiEnv &ui = tenroUi();
    const QFont keepB = ui.SFT_BIG;
    ui.SFT_BIG.setPointSize(19);
    TVRGmRoomRig rig;
    ui.SFT_BIG = keepB;
    TFrameVitrualGMRoom &f = rig.f();
    for (QLabel *l : {f.Label_BKUserName, f.Label_WTUserName}) {
        EXPECT_EQ(l->font().pointSize(), 19);
        EXPECT_TRUE(l->font().bold());
    }
}

TEST(VRGmRoom, OtherInformationTakesAtMost300Characters)
{
    TVRGmRoomRig rig;
    QPlainTextEdit *memo = rig.f().Memo_OtherInfo;
    memo->insertPlainText(QString(301, QLatin1Char('x'))); // as a paste does
    EXPECT_EQ(memo->toPlainText().size(), 300);
    // Coming back, what the server kept is shown whole: a full other information and the result.
    TGoVRGmIniInfo info;
    info.gmotherinfo = QString(300, QLatin1Char('o'));
    info.gmresult = QStringLiteral("B+R");
    rig.f().ini_VRGmInfo(info);
    EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral("\nB+R"))) << memo->toPlainText().right(8).toStdString();
}

TEST(VRGmRoom, InformationChecksComeBeforeAnythingIsSent)
{
    struct Case
    {
        const char *field;
        const char *value;
        QString box;
    };
    const QString inputErr = QStringLiteral("MSG_INPUT_ERROR \" %1 \" ");
    const Case cases[] = {
        {"Edit_LmtTime", "", inputErr.arg("VRGM_LMTTIME")},
        {"Edit_LmtSec", "", inputErr.arg("VRGM_LMTSEC")},
        {"Edit_SecCt", "x", inputErr.arg("VRGM_LMTSECCT")},
        {"Edit_GMName", "  ", "ERR_VRGMUPINFO"},
        {"Edit_BKName", "", "ERR_VRGMUPINFO"},
        {"Edit_BKLevel", "", "ERR_VRGMUPINFO"},
        {"Edit_WTName", " ", "ERR_VRGMUPINFO"},
        {"Edit_WTLevel", "", "ERR_VRGMUPINFO"},
    };
    for (const Case &c : cases) {
        TVRGmRoomRig rig;
        rig.f().Edit_BKName->setText("Black");
        rig.f().Edit_BKLevel->setText("9d");
        rig.f().Edit_WTName->setText("White");
        rig.f().Edit_WTLevel->setText("8d");
        rig.f().findChild<QLineEdit *>(c.field)->setText(c.value);
        rig.f().dts_NSdGmInfo();
        EXPECT_EQ(rig.msgs(), QStringList{c.box}) << c.field;
        EXPECT_TRUE(rig.sent().isEmpty()) << c.field;
    }
}

TEST(VRGmRoom, InformationGoesOutInSecondsAndTheAnswerOpensTheStart)
{
    TVRGmRoomRig rig;
    rig.f().Edit_BKName->setText(" Black ");
    rig.f().Edit_BKLevel->setText("9d");
    rig.f().Edit_WTName->setText("White");
    rig.f().Edit_WTLevel->setText("8d");
    rig.f().Edit_LmtTime->setText("8");
    rig.f().Memo_OtherInfo->setPlainText("line 1\nline 2");
    rig.f().dts_NSdGmInfo();
    const QStringList s = rig.sent();
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0],
              QStringLiteral("0/1102 [31,\"Black\",\"U10001\",\"9d\",\"White\",\"U10001\",\"8d\",\"final\",480,60,3,"
                             "\"VRGM_GOBKYETDFT\",\"line 1\r\nline 2\"]"))
        << s[0].toStdString();
    EXPECT_EQ(rig.msgs(), QStringList{"MSG_UPVRGMWTSRV"});
    EXPECT_FALSE(rig.f().Btn_GmStart->isEnabled());

    rig.f().dts_NRvGmInfo(false);
    EXPECT_EQ(rig.msgs(), QStringList{"MSG_VRGMINFOUPFAIL"});
    EXPECT_FALSE(rig.f().Is_SDGMInfo);
    rig.f().dts_NRvGmInfo(true);
    EXPECT_EQ(rig.msgs(), QStringList{"MSG_VRGMINFOUPOK"});
    EXPECT_EQ(rig.f().Btn_SureGmInfo->Caption(), QStringLiteral("VRGM_EDITGMINFO"));
    EXPECT_TRUE(rig.f().Btn_GmStart->isEnabled());
    EXPECT_EQ(rig.host.captions, 1);
    EXPECT_EQ(rig.f().get_FrameTitleInfo(), QStringLiteral("ROOM_GOFMTVRGM    final   White VS  Black "));
}

TEST(VRGmRoom, ButtonRuleByMode)
{
    TVRGmRoomRig rig;
    rig.prepare(false);
    auto on = [&](QWidget *w) { return w->isEnabled(); };
    TFrameVitrualGMRoom &f = rig.f();
    EXPECT_TRUE(on(f.Btn_GmStart));
    EXPECT_TRUE(on(f.Btn_SureGmInfo));
    EXPECT_FALSE(on(f.Btn_PassOne));
    f.Btn_GmStartClick();
    EXPECT_EQ(rig.sent(), QStringList{"0/1104 31"});
    f.dts_NRvGmStart(false);
    EXPECT_EQ(f.GM_Mode, VRGM_PREPARE);
    f.dts_NRvGmStart(true);
    EXPECT_EQ(f.GM_Mode, VRGM_PLAYING);
    for (QWidget *w :
         std::initializer_list<QWidget *>{f.Btn_AuZtn, f.Edit_BCUserID, f.Btn_UpGmInfo, f.Btn_GmOver, f.ChxBox_GmResult,
                                          f.Btn_EditTime, f.Btn_Regret, f.Btn_ShowNum, f.Btn_Study, f.Btn_PassOne})
        EXPECT_TRUE(on(w)) << w->objectName().toStdString();
    EXPECT_FALSE(on(f.Btn_SureGmInfo));
    EXPECT_FALSE(on(f.Btn_GmStart));
    EXPECT_FALSE(on(f.CBox_GmResult));
    f.ChxBox_GmResult->setChecked(true);
    EXPECT_TRUE(on(f.CBox_GmResult));
    EXPECT_TRUE(f.Timer_Gm->isActive());
    EXPECT_EQ(f.Label_BKUserName->text(), QStringLiteral("Black"));
    f.Memo_OtherInfo->setPlainText("B+R");
    f.dts_NsdGmOver();
    f.dts_NRvGmOver(true);
    EXPECT_EQ(f.GM_Mode, VRGM_OVER);
    EXPECT_FALSE(f.Timer_Gm->isActive());
    EXPECT_TRUE(on(f.Btn_UpQP));
    EXPECT_TRUE(on(f.Btn_Study));
    EXPECT_FALSE(on(f.Btn_PassOne));
    EXPECT_FALSE(on(f.Btn_AuZtn));
    rig.sent();
    f.Btn_UpQPClick();
    EXPECT_EQ(rig.sent(), QStringList{"0/1112 31"});
    f.dts_NRvSvSaveQP(true);
    EXPECT_TRUE(f.Is_QPSaved);
    EXPECT_FALSE(on(f.Btn_UpQP));
}

TEST(VRGmRoom, MovesPassesAndTakeBacksGoOutWithBothClocks)
{
    TVRGmRoomRig rig;
    rig.prepare();
    rig.f().Btn_RegretClick(); // nothing to take back
    EXPECT_TRUE(rig.sent().isEmpty());
    rig.f().do_GmTimeTick(); // black's clock: 60 -> 59
    rig.click(3, 3);
    rig.click(3, 3, Qt::RightButton);
    EXPECT_EQ(rig.sent(), QStringList{"0/1106 [31,[1,3,3],[59,2],[60,2]]"});
    rig.f().Btn_PassOneClick();
    EXPECT_EQ(rig.sent(), QStringList{"0/1107 31"});
    EXPECT_TRUE(rig.m().is_BlackStTurn());
    rig.f().Btn_RegretClick();
    EXPECT_EQ(rig.sent(), QStringList{"0/1108 31"});
    EXPECT_FALSE(rig.m().is_BlackStTurn());
    rig.f().Memo_OtherInfo->setPlainText("  \n ");
    rig.f().dts_UpGmMidInfo();
    EXPECT_EQ(rig.msgs(), QStringList{"MSG_CANTUPVRGMINFOBYEMPTY"});
    rig.f().Memo_OtherInfo->setPlainText("a fine move");
    rig.f().dts_UpGmMidInfo();
    EXPECT_EQ(rig.sent(), QStringList{"0/1109 [31,1,\"a fine move\"]"});
    EXPECT_EQ(rig.msgs(), QStringList{"MSG_UPVRGMNTWTSRV"});
}

TEST(VRGmRoom, ClocksCountMainTimeThenPeriodsAndStayAtZero)
{
    TVRGmRoomRig rig;
    rig.prepare(); // 60 s, 3 s periods, 2 periods
    TFrameVitrualGMRoom &f = rig.f();
    for (int i = 0; i < 60; ++i)
        f.do_GmTimeTick();
    EXPECT_EQ(f.LmtTm_BK, 0);
    EXPECT_EQ(f.SShp_BKMTTime->text(), QStringLiteral("0"));
    f.do_GmTimeTick(); // finds 0: byo-yomi from the next tick
    EXPECT_EQ(f.LmtTm_BK, -1);
    f.do_GmTimeTick();
    EXPECT_EQ(f.SShp_BKMTTime->text(), QStringLiteral("2"));
    for (int i = 0; i < 3; ++i)
        f.do_GmTimeTick();
    EXPECT_EQ(f.LmtSct_BK, 1);
    EXPECT_EQ(f.SShp_BKSecCT->text(), QStringLiteral("1"));
    EXPECT_EQ(f.SShp_BKMTTime->text(), QStringLiteral("3"));
    for (int i = 0; i < 10; ++i)
        f.do_GmTimeTick();
    EXPECT_EQ(f.LmtSct_BK, 0);
    EXPECT_EQ(f.SShp_BKSecCT->text(), QStringLiteral("0"));
    EXPECT_EQ(f.LmtTm_WT, 60);          // the opponent's clock never moved
    EXPECT_EQ(f.GM_Mode, VRGM_PLAYING); // no time-out
    // A move still goes out with the spent clock.
    rig.click(9, 9);
    EXPECT_EQ(rig.sent(), QStringList{"0/1106 [31,[1,9,9],[-1,0],[60,2]]"});
}

// A move, a pass or a take-back hands the highlight to the side now to move; the clocks keep the
// seconds they show, a period running on as it was.
TEST(VRGmRoom, TurnChangesMoveTheHighlightButKeepTheRunningPeriodShown)
{
    TVRGmRoomRig rig;
    rig.prepare(); // 60 s, 3 s periods, 2 periods
    TFrameVitrualGMRoom &f = rig.f();
    for (int i = 0; i < 62; ++i)
        f.do_GmTimeTick(); // black: main time spent, 2 s left of the first period
    ASSERT_EQ(f.SShp_BKMTTime->text(), QStringLiteral("2"));
    const auto grey = [](const QLabel *l) { return l->styleSheet().contains(QStringLiteral("112,112,112")); };
    EXPECT_FALSE(grey(f.SShp_BKMTTime));
    EXPECT_TRUE(grey(f.SShp_WTMTTime));
    rig.click(3, 3);
    EXPECT_EQ(f.SShp_BKMTTime->text(), QStringLiteral("2"));
    EXPECT_EQ(f.SShp_BKSecCT->text(), QStringLiteral("2"));
    EXPECT_TRUE(grey(f.SShp_BKMTTime));
    EXPECT_FALSE(grey(f.SShp_WTMTTime));
    f.Btn_PassOneClick(); // white passes: black again
    EXPECT_EQ(f.SShp_BKMTTime->text(), QStringLiteral("2"));
    EXPECT_FALSE(grey(f.SShp_BKMTTime));
    f.Btn_RegretClick(); // the pass taken back: white again
    EXPECT_EQ(f.SShp_BKMTTime->text(), QStringLiteral("2"));
    EXPECT_TRUE(grey(f.SShp_BKMTTime));
    EXPECT_FALSE(grey(f.SShp_WTMTTime));
    f.do_GmTimeTick();
    EXPECT_EQ(f.LmtSec_BK, 2);
}

TEST(VRGmRoom, GameOverTextLengthAndResultMark)
{
    TVRGmRoomRig rig;
    rig.prepare();
    TFrameVitrualGMRoom &f = rig.f();
    f.dts_NsdGmOver();
    EXPECT_EQ(rig.msgs(), QStringList{"MSG_GMOVINFOEMPTY"});
    f.Memo_OtherInfo->setPlainText(QString(101, QChar('x')));
    f.ChxBox_GmResult->setChecked(true);
    rig.dic.texts["MSG_GMOVINFOOVFSZ"] = "at most %1% characters";
    f.dts_NsdGmOver();
    EXPECT_EQ(rig.msgs(), QStringList{"at most 100 characters"});
    f.Memo_OtherInfo->setPlainText(QString(100, QChar('x')));
    f.ChxBox_GmResult->setChecked(false);
    f.dts_NsdGmOver();
    EXPECT_EQ(rig.msgs(), QStringList{"VRGM_RESTCHEERR"});
    EXPECT_TRUE(rig.sent().isEmpty());
    f.ChxBox_GmResult->setChecked(true);
    f.CBox_GmResult->setCurrentIndex(3);
    f.dts_NsdGmOver();
    EXPECT_EQ(rig.sent(), QStringList{QStringLiteral("0/1110 [31,\"%1\",\"\",4]").arg(QString(100, QChar('x')))});
    f.dts_NRvGmOver(false);
    EXPECT_EQ(f.GM_Mode, VRGM_PLAYING);
}

TEST(VRGmRoom, AuthorisationAnswers)
{
    TVRGmRoomRig rig;
    rig.prepare();
    TFrameVitrualGMRoom &f = rig.f();
    f.Edit_BCUserID->setText("  ");
    f.dts_NsdAuthBocUser();
    EXPECT_EQ(rig.msgs(), QStringList{"MSG_CANTUPVRGMINFOBYEMPTY"});
    f.Edit_BCUserID->setText(" caster ");
    f.dts_NsdAuthBocUser();
    EXPECT_EQ(rig.sent(), QStringList{"0/1117 [31,\"caster\"]"});
    EXPECT_FALSE(f.Btn_AuZtn->isEnabled());
    rig.dic.texts["ERR_USNKNOEXT"] = "no user %1%";
    f.dts_NRvAuthBocUser("caster", 3);
    EXPECT_EQ(rig.msgs(), QStringList{"no user caster"});
    EXPECT_EQ(f.AuthBoc_UserID, QStringLiteral("me"));
    EXPECT_TRUE(f.Btn_AuZtn->isEnabled());
    f.dts_NRvAuthBocUser("caster", 0);
    EXPECT_EQ(f.AuthBoc_UserID, QStringLiteral("caster"));
}

// An authorisation whose answer never comes gives the button and the field back, as a refusal
// does; the answer that comes late still counts.
TEST(VRGmRoom, AuthorisationWithoutAnAnswerGivesTheButtonBack)
{
    TVRGmRoomRig rig;
    rig.prepare();
    TFrameVitrualGMRoom &f = rig.f();
    f.Timer_AuthLost->setInterval(0);
    f.Edit_BCUserID->setText("caster");
    f.Btn_AuZtn->Click();
    ASSERT_EQ(rig.sent(), QStringList{"0/1117 [31,\"caster\"]"});
    EXPECT_FALSE(f.Btn_AuZtn->isEnabled());
    EXPECT_FALSE(f.Edit_BCUserID->isEnabled());
    ASSERT_TRUE(tenro_WaitUntil([&f] { return f.Btn_AuZtn->isEnabled(); }, 5000));
    EXPECT_TRUE(f.Edit_BCUserID->isEnabled());
    f.dts_NRvAuthBocUser("caster", 0);
    EXPECT_EQ(f.AuthBoc_UserID, QStringLiteral("caster"));
    EXPECT_TRUE(f.Btn_AuZtn->isEnabled());
}

TEST(VRGmRoom, LeavingKeepsOrDeletesTheRoomWithTheQuestions)
{
    {
        TVRGmRoomRig rig;
        rig.prepare();
        rig.f().set_ExtMenuState();
        EXPECT_TRUE(rig.f().Mnu_ExtMtnRm->isEnabled());
        EXPECT_FALSE(rig.f().Mnu_ExtDelRm->isEnabled());
        rig.host.fullScreen = true;
        rig.f().dts_NsdExtRmMTSVRM();
        EXPECT_EQ(rig.sent(), QStringList{"0/1114 31"});
        EXPECT_EQ(rig.host.closed, QList<int32_t>{31});
        EXPECT_FALSE(rig.host.fullScreen);
    }
    {
        // Mode 2 at the moment of the choice asks first; then the unsaved record.
        TVRGmRoomRig rig;
        rig.prepare();
        rig.boxes.answers = {1, 2};
        rig.f().dts_NsdExtRmDelSVRM();
        ASSERT_EQ(rig.boxes.asked.size(), 2);
        EXPECT_EQ(rig.boxes.asked[0].text, QStringLiteral("MSG_GMNOTOVERSRUDELRM"));
        EXPECT_EQ(rig.boxes.asked[0].showTime, -1);
        EXPECT_EQ(rig.boxes.asked[1].text, QStringLiteral("MSG_VRGM_NOTSVQP"));
        EXPECT_TRUE(rig.sent().isEmpty());
        EXPECT_TRUE(rig.host.closed.isEmpty());
    }
    {
        // Finished and saved: no question at all.
        TVRGmRoomRig rig;
        rig.prepare();
        rig.f().Memo_OtherInfo->setPlainText("W+R");
        rig.f().dts_NRvGmOver(true);
        rig.f().dts_NRvSvSaveQP(true);
        rig.f().set_ExtMenuState();
        EXPECT_FALSE(rig.f().Mnu_ExtMtnRm->isEnabled());
        EXPECT_TRUE(rig.f().Mnu_ExtDelRm->isEnabled());
        rig.sent();
        rig.f().dts_NsdExtRmDelSVRM();
        EXPECT_TRUE(rig.boxes.asked.isEmpty());
        EXPECT_EQ(rig.sent(), QStringList{"0/1115 31"});
        EXPECT_EQ(rig.host.closed, QList<int32_t>{31});
    }
}

TEST(VRGmRoom, ReturnRebuildsBoardAndClocks)
{
    TVRGmRoomRig rig;
    TGoVRGmIniInfo info;
    info.bkname = "Black";
    info.bklevel = "9d";
    info.wtname = "White";
    info.wtlevel = "8d";
    info.gmname = "final";
    info.lmtm = 600;
    info.lmsec = 30;
    info.secct = 5;
    info.gmotherinfo = "notes";
    info.gmresult = "";
    info.gmstmod = VRGM_PLAYING;
    info.bktm = 300;
    info.bksct = 2;
    info.wttm = 250;
    info.wtsct = 5;
    info.aubocusid = "";
    info.strec = {{3, 3, STONE_BLACK}, {15, 15, STONE_WHITE}, {30, 2, STONE_BLACK}, {3, 15, STONE_BLACK}};
    rig.f().ini_VRGmInfo(info);
    TFrameVitrualGMRoom &f = rig.f();
    EXPECT_TRUE(f.Is_SDGMInfo);
    EXPECT_EQ(f.Edit_LmtTime->text(), QStringLiteral("10"));
    EXPECT_EQ(f.Edit_SecCt->text(), QStringLiteral("5"));
    EXPECT_EQ(f.LmtTm_BK, 300);
    EXPECT_EQ(f.LmtSct_BK, 2);
    EXPECT_EQ(f.SShp_BKMTTime->text(), QStringLiteral("00:05:00"));
    EXPECT_EQ(f.SShp_BKSecCT->text(), QStringLiteral("2"));
    EXPECT_EQ(f.AuthBoc_UserID, QStringLiteral("me"));
    EXPECT_TRUE(f.Timer_Gm->isActive());
    EXPECT_TRUE(f.Btn_PassOne->isEnabled());
    EXPECT_EQ(rig.m().Logic_Board->get_History().stone_id.size(), 3u); // the off-board entry dropped
    EXPECT_FALSE(rig.m().is_BlackStTurn());
    rig.click(10, 10);
    EXPECT_EQ(rig.sent(), QStringList{"0/1106 [31,[2,10,10],[300,2],[250,5]]"});

    // A finished game comes back over and idle, also into the room still open.
    info.gmstmod = VRGM_OVER;
    info.qpsvd = false;
    rig.f().ini_VRGmInfo(info);
    EXPECT_FALSE(rig.f().Timer_Gm->isActive());
    EXPECT_FALSE(rig.m().is_InGaming());
    EXPECT_EQ(rig.m().Logic_Board->get_History().stone_id.size(), 3u);
    TVRGmRoomRig over;
    over.f().ini_VRGmInfo(info);
    EXPECT_FALSE(over.m().is_InGaming());
    EXPECT_FALSE(over.f().Timer_Gm->isActive());
    EXPECT_TRUE(over.f().Btn_UpQP->isEnabled());
    over.click(10, 10);
    EXPECT_TRUE(over.sent().isEmpty());
}

TEST(VRGmRoom, ClockEditorTakesValuesOverOnlyOnOk)
{
    TVRGmRoomRig rig;
    rig.prepare();
    TFrameVitrualGMRoom &f = rig.f();
    rig.host.modal = [](QDialog *d) {
        auto *dlg = static_cast<TDlgEditGmTime *>(d);
        EXPECT_EQ(dlg->Edit_FSTTIME->text(), QStringLiteral("00:01:00"));
        EXPECT_EQ(dlg->Label_FstTmInfo->text(), QStringLiteral("VRGM_EDBKTMINFO"));
        dlg->Edit_FSTTIME->setText("01:00:00");
        dlg->Edit_SCTSECCT->setText("0");
        return dlg->chk_TmInputVal() ? 1 : 2;
    };
    f.Mnu_EditTimeClick();
    EXPECT_EQ(f.LmtTm_BK, 3600);
    EXPECT_EQ(f.LmtSct_WT, 0);
    EXPECT_EQ(f.LmtSec_BK, 3); // period seconds unchanged
    EXPECT_TRUE(f.Timer_Gm->isActive());
    f.Mnu_PauseTimeClick();
    rig.host.modal = [](QDialog *) { return 2; };
    f.Mnu_EditTimeClick();
    EXPECT_EQ(f.LmtTm_BK, 3600);
    EXPECT_FALSE(f.Timer_Gm->isActive());
    f.Mnu_AuToCntnClick();
    EXPECT_TRUE(f.Timer_Gm->isActive());
}

TEST(VRGmRoom, StudyGetsTheRecordWithTheNamesAndLevels)
{
    TVRGmRoomRig rig;
    rig.prepare();
    rig.click(3, 3);
    rig.f().Btn_Study->Click();
    ASSERT_EQ(rig.host.studies.size(), 1);
    EXPECT_TRUE(rig.host.studies[0].startsWith("sgf:31,0,1:"));
    for (const char *prop : {"PB[Black]", "BR[9d]", "PW[White]", "WR[8d]"})
        EXPECT_TRUE(rig.host.studies[0].contains(QLatin1String(prop))) << prop;
}

// A study window with nowhere to send or save anything.
class TQuietStudyHost : public IGoStudyDlgHost
{
public:
    TVRGmRoomRig &rig;
    explicit TQuietStudyHost(TVRGmRoomRig &r) : rig(r) { }
    TTenroResourceMIX *get_ResMix() override { return rig.board.res.get(); }
    IGoBoardHost *get_GoBoardHost() override { return &rig.boardHost; }
    void Show_KZFMsgDlg(const QString &) override { }
    int32_t get_OwnOrgId() const override { return 0; }
    void dts_SdSmcDgm(int32_t, const TKZHanvoSmcDgm &) override { }
    void dSnd_HGpSmcDgm(int32_t, const TKZHanvoSmcDgm &) override { }
    QString choose_SaveSgfFile(QWidget *, const QString &) override { return {}; }
};

// While the program's study window is up, the study button leaves it as the operator has it;
// a hidden one is replaced by a new window on the game so far.
TEST(VRGmRoom, StudyOpensOnceWhileTheWindowIsUp)
{
    TVRGmRoomRig rig;
    rig.prepare();
    rig.click(3, 3);
    TQuietStudyHost sh(rig);
    TDialogGameLookOn dlg(&sh);
    rig.host.study = &dlg;
    dlg.show();
    rig.f().Btn_Study->Click();
    EXPECT_TRUE(rig.host.studies.isEmpty());
    dlg.hide();
    rig.f().Btn_Study->Click();
    ASSERT_EQ(rig.host.studies.size(), 1);
    EXPECT_TRUE(rig.host.studies[0].startsWith("sgf:31,0,1:"));
}

TEST(DlgEditGmTime, InputChecks)
{
    TVRGmRoomRig rig; // for the dictionary and the boxes
    struct Case
    {
        const char *fst, *fstct, *sct, *sctct;
        bool ok;
    };
    const Case cases[] = {
        {"1:00:00", "0", "00:00:00", "0", false},  {"00:00:00", "-1", "00:00:00", "0", false},
        {"01:00:00", "0", "00:00:00", "0", true},  {"00:60:00", "0", "00:00:00", "0", false},
        {"00:10:00", "2", "00:09:59", "x", false}, {"99:59:59", "12", "00:00:01", "3", true},
    };
    for (const Case &c : cases) {
        TDlgEditGmTime dlg;
        for (int lbl : {1, 2, 0}) {
            dlg.ini_TmShowInfo(lbl, 60, 1, 0, 2);
            EXPECT_EQ(dlg.Fst_Time, 60);
        }
        EXPECT_EQ(dlg.Label_FstTmInfo->text(), QStringLiteral("VRGM_EDWTTMINFO"));
        dlg.Edit_FSTTIME->setText(c.fst);
        dlg.Edit_FSTSECCT->setText(c.fstct);
        dlg.Edit_SCTTIME->setText(c.sct);
        dlg.Edit_SCTSECCT->setText(c.sctct);
        dlg.Btn_OKClick();
        EXPECT_EQ(dlg.result(), c.ok ? 1 : 0) << c.fst;
        EXPECT_EQ(rig.msgs(), c.ok ? QStringList{} : QStringList{"ERR_TIMEVALERROR"}) << c.fst;
    }
}

// The clock editor speaks in the main window's big font, whatever the room's font.
TEST(DlgEditGmTime, TakesTheBigFont)
{
    TVRGmRoomRig rig;
    const TTenroUiEnv saved = tenroUi();
    tenroUi().ini_Fonts(QStringLiteral("Sans"), 13);
    QWidget room;
    room.setFont(tenroUi().SFT_SMALL);
    TDlgEditGmTime dlg(&room);
    EXPECT_EQ(dlg.font().pointSize(), tenroUi().SFT_BIG.pointSize());
    EXPECT_EQ(dlg.Edit_FSTTIME->font().pointSize(), tenroUi().SFT_BIG.pointSize());
    tenroUi() = saved;
}

TEST(VRGmRoom, ReturnInByoYomiKeepsTheWholePeriodAndBlankNamesAreNoInformation)
{
    TVRGmRoomRig rig;
    TGoVRGmIniInfo info;
    info.bkname = "Black";
    info.bklevel = "9d";
    info.wtname = "White";
    info.wtlevel = "8d";
    info.gmname = "final";
    info.lmtm = 600;
    info.lmsec = 30;
    info.secct = 5;
    info.gmstmod = VRGM_PLAYING;
    info.bktm = -1; // black is in byo-yomi with 2 periods
    info.bksct = 2;
    info.wttm = 250;
    info.wtsct = 5;
    rig.f().ini_VRGmInfo(info);
    TFrameVitrualGMRoom &f = rig.f();
    EXPECT_EQ(f.SShp_BKMTTime->text(), QStringLiteral("30"));
    f.do_GmTimeTick();
    // One second of the period shown, not a period lost.
    EXPECT_EQ(f.LmtSct_BK, 2);
    EXPECT_EQ(f.LmtSec_BK, 29);
    EXPECT_EQ(f.SShp_BKMTTime->text(), QStringLiteral("29"));

    info.wtlevel = "  ";
    TVRGmRoomRig blank;
    blank.f().ini_VRGmInfo(info);
    EXPECT_FALSE(blank.f().Is_SDGMInfo);
    EXPECT_FALSE(blank.f().Btn_Regret->isEnabled());
}

// The idle clock's white figures read on its grey.
TEST(VRGmRoom, IdleClockFiguresReadOnTheirGround)
{
    TVRGmRoomRig rig;
    rig.prepare();
    TFrameVitrualGMRoom &f = rig.f();
    QLabel *idle = f.SShp_WTMTTime; // black is to move
    idle->resize(80, 30);
    const QImage shot = idle->grab().toImage();
    const QRgb ground = shot.pixel(2, 2);
    double best = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            best = std::max(best, titlebarlook::contrast(shot.pixel(x, y), ground));
    EXPECT_GE(best, 4.5);
}

// The clocks are in the main window's big font, bold, while idle and while running; before
// they were a fixed 15 px face whatever the font setting.
TEST(VRGmRoom, ClocksInTheBigBoldFont)
{
    TVRGmRoomRig rig;
    rig.prepare();
    TFrameVitrualGMRoom &f = rig.f();
    const QFont &big = tenroUi().SFT_BIG;
    for (QLabel *c : {f.SShp_WTMTTime, f.SShp_WTSecCT, f.SShp_BKMTTime, f.SShp_BKSecCT}) {
        c->ensurePolished();
        const QFontInfo fi(c->font());
        EXPECT_EQ(fi.pixelSize(), QFontInfo(big).pixelSize()) << c->objectName().toStdString();
        EXPECT_TRUE(fi.bold()) << c->objectName().toStdString();
    }
}

// The console's buttons wear the platform's skins: the game's operations light A, the record,
// broadcast and board-aid buttons light B, leaving the dark skin, all in the big font; before they
// were bare captions in the window's style.
TEST(VRGmRoom, ButtonsWearTheirSkinsInTheBigFont)
{
    TToolPictures pics;
    pics.res.BTNBKLGTA_NM = TToolPictures::pic(QColor(250, 250, 246));
    pics.res.BTNBKLGTB_NM = TToolPictures::pic(QColor(186, 208, 232));
    pics.res.BTNBKDARK_NM = TToolPictures::pic(QColor(40, 72, 32));
    TVRGmRoomRig rig;
    TFrameVitrualGMRoom &f = rig.f();
    const QFont &big = tenroUi().SFT_BIG;
    const struct
    {
        TKZImgGdiBitBtn *b;
        const QImage &face;
    } cases[] = {
        {f.Btn_SureGmInfo, pics.res.BTNBKLGTA_NM}, {f.Btn_GmStart, pics.res.BTNBKLGTA_NM},
        {f.Btn_UpGmInfo, pics.res.BTNBKLGTA_NM},   {f.Btn_GmOver, pics.res.BTNBKLGTA_NM},
        {f.Btn_EditTime, pics.res.BTNBKLGTA_NM},   {f.Btn_Regret, pics.res.BTNBKLGTA_NM},
        {f.Btn_PassOne, pics.res.BTNBKLGTA_NM},    {f.Btn_AuZtn, pics.res.BTNBKLGTB_NM},
        {f.Btn_UpQP, pics.res.BTNBKLGTB_NM},       {f.Btn_ShowNum, pics.res.BTNBKLGTB_NM},
        {f.Btn_Study, pics.res.BTNBKLGTB_NM},      {f.Btn_ExitRoom, pics.res.BTNBKDARK_NM},
    };
    for (const auto &c : cases) {
        ASSERT_NE(c.b, nullptr);
        EXPECT_EQ(c.b->S_BKNormPic(), c.face) << c.b->objectName().toStdString();
        EXPECT_EQ(c.b->S_Font().pointSize(), big.pointSize()) << c.b->objectName().toStdString();
    }
    EXPECT_EQ(f.Btn_Regret->Caption(), QStringLiteral("CAP_REGRET"));
    EXPECT_EQ(f.Btn_ShowCod->S_BKNormPic(), pics.res.BTNBKLGTA_NM);
    EXPECT_EQ(f.Btn_ShowCod->toolTip(), tenroText("HINT_BOARDCOD"));
}

// The komi field shows its default text whole, in the program's words, at the column's width:
// the first character was cut off.
TEST(VRGmRoom, KomiFieldShowsItsDefaultWhole)
{
    TVRGmRoomRig rig;
    rig.dic.texts = {{QStringLiteral("VRGM_GOBKYETDFT"), QStringLiteral("黑贴3又3/4子")},
                     {QStringLiteral("VRGM_NAME"), QStringLiteral("对局名称")},
                     {QStringLiteral("VRGM_LMTTIME"), QStringLiteral("基本时间(分)")},
                     {QStringLiteral("VRGM_LMTSEC"), QStringLiteral("读秒(秒)")},
                     {QStringLiteral("VRGM_LMTSECCT"), QStringLiteral("读秒次数")},
                     {QStringLiteral("VRGM_BKYETCT"), QStringLiteral("贴目")}};
    rig.frame =
        std::make_unique<TFrameVitrualGMRoom>(&rig.board.parent, &rig.host, &rig.boardHost, rig.board.res.get());
    rig.frame->resize(900, 680);
    rig.frame->show();
    rig.frame->ini_VRGmInfo(QStringLiteral("final"));
    QLineEdit *e = rig.f().Edit_BKYet;
    ASSERT_TRUE(e);
    ASSERT_TRUE(tenro_WaitUntil([&] { return e->isVisible() && e->width() > 0; }));
    EXPECT_EQ(e->text(), QStringLiteral("黑贴3又3/4子"));
    // The frame and the line edit's own margins on both sides.
    const int room = e->contentsRect().width() - 8;
    EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), room) << "field " << e->width();
    // The panel keeps its width: nothing goes beyond it.
    EXPECT_LE(e->mapTo(rig.frame->Panel_RightBase, QPoint(e->width(), 0)).x(), rig.frame->Panel_RightBase->width());
}
