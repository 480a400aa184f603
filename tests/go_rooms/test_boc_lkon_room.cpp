#include "CBocRoomRig.h"
#include "CFileLangDic.h"
#include "CToolPictures.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CTenroUiEnv.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QUrl>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
TKZHanvoSmcDgm dgm(const QString &id, int step, const QString &note, bool withrecord = true)
{
    TKZHanvoSmcDgm d;
    d.sdgm_id = id;
    d.sdgm_stdidx = step;
    d.sdgm_usid = QStringLiteral("10002");
    d.sdgm_note = note;
    if (withrecord)
        d.sdgm_qpinfo = QStringLiteral("(;SZ[19];B[aa])");
    return d;
}
} // namespace

TEST(BocLkOnRoom, EntryFollowsTheCommentatorOnlyWhenThePlatformSaysSo)
{
    const QList<TTenroStone> study{TTenroStone(3, 3, STONE_BLACK)};
    for (bool follow : {false, true}) {
        TBocRoomRig rig(follow);
        rig.enter(bocMoves(6), BOCMOD_STUDY, 4, study, {bocMark(5, 5, 'A')});
        TFrameBocLkOnRoom &f = *rig.frame;
        EXPECT_EQ(f.get_RoomType(), FRMTP_BROADCAST_LKON);
        EXPECT_EQ(f.Relat_RMId, 30);
        EXPECT_EQ(f.get_RoomNum(), 31);
        EXPECT_EQ(f.Usid_RmOwner, QStringLiteral("10002"));
        EXPECT_EQ(rig.m().Now_Mod, follow ? BOCMOD_STUDY : BOCMOD_GAME) << follow;
        EXPECT_EQ(rig.colourAt(3, 3), follow ? STONE_BLACK : STONE_EMPTY) << follow;
        // the commentator's steps move the board only when following
        f.ntRc_BC_ChgMngMode(BOCMOD_RECORD, 2);
        EXPECT_EQ(rig.m().St_Index, follow ? 2 : 6) << follow;
        // the relayed game always moves a board in game mode
        f.ntRc_BC_ChgMngMode(BOCMOD_GAME, 6);
        f.ntRc_GmGoSt(12, 12, STONE_BLACK, 0, 0, 0, 0);
        EXPECT_EQ(rig.colourAt(12, 12), STONE_BLACK) << follow;
        EXPECT_EQ(f.Now_StIdx, 7) << follow;
    }
}

TEST(BocLkOnRoom, BadRelayedMovesAndJumpTextDoNothing)
{
    TBocRoomRig rig;
    rig.enter(bocMoves(4));
    TFrameBocLkOnRoom &f = *rig.frame;
    f.ntRc_GmGoSt(19, 3, STONE_BLACK, 0, 0, 0, 0);
    f.ntRc_GmGoSt(-2, 3, STONE_BLACK, 0, 0, 0, 0);
    f.ntRc_GmGoSt(3, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(rig.m().rec_Count(), 4);
    f.Mnu_QPStudyClick();
    f.Btn_goStart->Click();
    for (const char *text : {"abc", "", "-3", "0"}) {
        f.Edit_GoJump->setText(QString::fromLatin1(text));
        f.Btn_goJumpClick();
        EXPECT_EQ(rig.m().St_Index, 0) << text;
    }
    f.Edit_GoJump->setText(QStringLiteral("3"));
    f.Btn_goJumpClick();
    EXPECT_EQ(rig.m().St_Index, 3);
    EXPECT_EQ(f.Now_StIdx, 3);
}

TEST(BocLkOnRoom, OwnBrowsingSwitchesTheControlsAndCatchesUp)
{
    TBocRoomRig rig;
    rig.enter(bocMoves(8), BOCMOD_RECORD, 5);
    TFrameBocLkOnRoom &f = *rig.frame;
    EXPECT_FALSE(f.Btn_goNext->isEnabled());
    EXPECT_TRUE(f.Btn_RefreshWithRmOwner->isEnabled());
    f.Mnu_QPStudyClick();
    EXPECT_TRUE(f.Btn_goNext->isEnabled());
    EXPECT_TRUE(f.Mnu_QPStudy->isChecked());
    EXPECT_FALSE(f.Mnu_SynVRGm->isChecked());
    f.Btn_goNext->Click();
    f.Btn_goNext->Click();
    EXPECT_EQ(f.Now_StIdx, 2);
    f.ntRc_BC_Next(6);
    EXPECT_EQ(rig.m().St_Index, 2);
    f.Mnu_SynVRGmClick();
    EXPECT_EQ(rig.m().Now_Mod, BOCMOD_RECORD);
    EXPECT_EQ(rig.m().St_Index, 6);
    EXPECT_EQ(f.Now_StIdx, 6);
    EXPECT_FALSE(f.Btn_goNext->isEnabled());
}

TEST(BocLkOnRoom, PauseEndAndReturnOfTheCommentator)
{
    TBocRoomRig rig;
    rig.enter(bocMoves(6), BOCMOD_STUDY, 3, {TTenroStone(3, 3, STONE_BLACK)});
    TFrameBocLkOnRoom &f = *rig.frame;
    f.ntRc_BC_extRmBocPause();
    EXPECT_EQ(rig.m().Now_Mod, BOCMOD_GAME);
    EXPECT_EQ(rig.m().St_Index, 6);
    EXPECT_EQ(rig.colourAt(3, 3), STONE_EMPTY);
    EXPECT_TRUE(f.Usid_RmOwner.isEmpty());
    EXPECT_EQ(f.Label_BocMngUserInfo->text(), QStringLiteral("BOC_MODEPAUSE"));
    EXPECT_EQ(f.ListView_RoomUser->topLevelItemCount(), 2);
    f.ntRc_BC_UsCminCtnMng(QStringLiteral("10002"));
    EXPECT_EQ(f.Usid_RmOwner, QStringLiteral("10002"));
    EXPECT_TRUE(f.Label_BocMngUserInfo->text().contains(QStringLiteral("rival")));
    f.ntRc_BC_UsCminCtnMng(QStringLiteral("99999")); // not in the hall
    EXPECT_EQ(f.Usid_RmOwner, QStringLiteral("10002"));
    f.ntRc_BC_extRmBocOver();
    EXPECT_EQ(f.Label_BocMngUserInfo->text(), QStringLiteral("BOC_MODEOVER"));
    EXPECT_EQ(rig.m().RMW_MODE, BOCMOD_OVER);
}

TEST(BocLkOnRoom, DiagramsShowUnderTheirMoveNumberedAndEscaped)
{
    TBocRoomRig rig;
    rig.enter(bocMoves(6), BOCMOD_RECORD, 2, {}, {}, {dgm("d1", 2, "first")});
    TFrameBocLkOnRoom &f = *rig.frame;
    EXPECT_TRUE(rig.page().contains(QStringLiteral("first")));
    f.rec_ScmDgmByBoc(dgm("d2", 4, "<b>later</b>"));
    EXPECT_FALSE(rig.page().contains(QStringLiteral("later")));
    f.rec_ScmDgmByBoc(dgm("d3", 2, "second here"));
    EXPECT_TRUE(rig.page().contains(QStringLiteral("second here")));
    f.ntRc_BC_ToNum(4);
    EXPECT_EQ(f.Now_StIdx, 4);
    EXPECT_TRUE(rig.page().contains(QStringLiteral("<b>later</b>"))); // text, not markup
    f.rec_ScmDgmByBoc(dgm("d4", 4, "again"));
    const auto *l = f.ScmDgm_BOC.get_dgmlist(4);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->size(), 2u);
    EXPECT_EQ(l->back()->sdgm_usnick, QStringLiteral("rival"));
    f.Show_BocDgmDlg(QStringLiteral("d4"));
    f.Show_BocDgmDlg(QStringLiteral("nope"));
    EXPECT_EQ(rig.host.studies, QStringList{QStringLiteral("dgm:31,1:d4")});
    f.rec_ScmDgmByBoc(dgm("bad", -3, "x")); // no move: dropped
    EXPECT_EQ(f.ScmDgm_BOC.get_size(), 2);
}

TEST(BocLkOnRoom, ChatFilterAndPermission)
{
    TBocRoomRig rig;
    rig.enter(bocMoves(1));
    TFrameBocLkOnRoom &f = *rig.frame;
    f.Edit_Chat->setText(QStringLiteral("a badword here"));
    f.Edit_ChatReturn();
    EXPECT_TRUE(f.Edit_Chat->text().isEmpty());
    EXPECT_TRUE(rig.host.chats.isEmpty());
    f.Edit_Chat->setText(QStringLiteral("hello"));
    f.Edit_ChatReturn();
    EXPECT_EQ(rig.host.chats, QStringList{QStringLiteral("31:hello")});
    rig.host.forbidRooms << 31;
    f.set_RoomNum(31);
    EXPECT_FALSE(f.Edit_Chat->isEnabled());
    EXPECT_FALSE(f.is_CanDgmMsg);
}

TEST(BocLkOnRoom, ChatLinksOpenTheUserMenuAndEnterTheLinkedRoom)
{
    TBocRoomRig rig;
    rig.enter(bocMoves(1));
    TFrameBocLkOnRoom &f = *rig.frame;
    // a name in a chat line: the list's user menu, prepared for him
    f.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_pm/10002")));
    EXPECT_EQ(f.USID_SHOW, QStringLiteral("10002"));
    EXPECT_TRUE(rig.host.calls.contains(QStringLiteral("menurec:31,10002"))) << rig.host.calls.join(',').toStdString();
    EXPECT_TRUE(f.PopMenu_User->isVisible());
    f.PopMenu_User->hide();
    // a room link, also after the pane was cleared from its menu
    f.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/12")));
    f.SWeb_ChatInfo->MnWBFontOpe_ClrCnt->trigger();
    f.SWeb_ChatInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://set_cmrm/13")));
    EXPECT_TRUE(rig.host.calls.contains(QStringLiteral("enter:12")));
    EXPECT_TRUE(rig.host.calls.contains(QStringLiteral("enter:13")));
}

TEST(BocLkOnRoom, UserOrderKeepsCommentatorThenOwnRowOnTop)
{
    TBocRoomRig rig;
    rig.frameHost.hall["10004"] = TPlayRoomRig::user("10004", "zed");
    rig.frameHost.hall["10004"]->user_wins = 500;
    rig.enter(bocMoves(1));
    TFrameBocLkOnRoom &f = *rig.frame;
    f.add_userList({"10004", "88888"});
    EXPECT_EQ(f.ListView_RoomUser->topLevelItemCount(), 4);
    for (int col : {1, 2, 2, 3}) {
        emit f.ListView_RoomUser->header()->sectionClicked(col);
        EXPECT_EQ(TTenroFrameInterface::doUs_LstVw_getUsid(f.ListView_RoomUser->topLevelItem(0)),
                  QStringLiteral("10002"));
        EXPECT_EQ(TTenroFrameInterface::doUs_LstVw_getUsid(f.ListView_RoomUser->topLevelItem(1)),
                  QStringLiteral("10001"));
    }
}

TEST(BocLkOnRoom, TitleAndLeaving)
{
    TBocRoomRig rig;
    rig.enter(bocMoves(1));
    TFrameBocLkOnRoom &f = *rig.frame;
    EXPECT_EQ(f.get_FrameTitleInfo(), QStringLiteral("ROOM_GOBDRM  Final  W【CAP_WHITE】 VS  B【CAP_BLACK】   "));
    TENRO_GAMEINFO gi;
    gi.gm_name = QStringLiteral("Only");
    f.ntRc_GmInfoChg(gi);
    EXPECT_EQ(f.get_FrameTitleInfo(), QStringLiteral("ROOM_GOBDRM  Only  "));
    f.ntRc_GmOver(QStringLiteral("<i>B+R</i>"), QStringLiteral("note"));
    EXPECT_TRUE(f.get_FrameTitleInfo().endsWith(QStringLiteral("<i>B+R</i>")));
    EXPECT_TRUE(rig.page().contains(QStringLiteral("<i>B+R</i>")));
    f.Btn_RExtRoom->Click();
    EXPECT_EQ(rig.bocHost.calls, QStringList{QStringLiteral("ext:30,31")});
    EXPECT_EQ(rig.host.closed, QList<int32_t>{31});
}

TEST(BocLkOnRoom, SavingNeedsAMove)
{
    TBocRoomRig rig;
    rig.enter({});
    rig.frame->Menu_SaveSGFClick();
    EXPECT_EQ(rig.frameHost.boxes, QStringList{QStringLiteral("ERR_NOSGFINFOTOSAVE")});
    rig.frame->ntRc_GmPassOne();
    rig.frame->Menu_SaveSGFClick();
    ASSERT_EQ(rig.host.records.size(), 1);
    EXPECT_TRUE(rig.host.records[0].contains(QStringLiteral("PB[B]")));
}

TEST(BocLkOnRoom, ManagersRevokeTheRoomOthersCallAManager)
{
    TBocRoomRig rig;
    rig.enter(bocMoves(1));
    TFrameBocLkOnRoom &f = *rig.frame;
    f.Menu_RmImpolite->trigger();
    EXPECT_TRUE(rig.host.calls.contains(QStringLiteral("callmng:31,2")));
    f.Mnu_RmNotRmd->trigger();
    EXPECT_EQ(rig.bocHost.calls, QStringList{QStringLiteral("revoke:30,31")});
    EXPECT_FALSE(f.Mnu_RmNotRmd->isEnabled());
}

TEST(BocLkOnRoom, ChatPermissionTipOnlyOnAChange)
{
    TBocRoomRig rig;
    rig.frame->set_RoomNum(31);
    rig.enter(bocMoves(1)); // the room number again
    EXPECT_EQ(rig.chat().count(QStringLiteral("MSG_PERMITMSG_SHOW")), 1);
    rig.host.forbidRooms << 31;
    rig.frame->set_RoomNum(31);
    EXPECT_EQ(rig.chat().count(QStringLiteral("MSG_FORBIDMSG_SHOW")), 1);
}

TEST(BocLkOnRoom, BoardEdgeButtons)
{
    TToolPictures pics;
    TBocRoomRig rig;
    rig.enter(bocMoves(3));
    TFrameBocLkOnRoom &f = *rig.frame;
    EXPECT_EQ(TToolPictures::toolOf(f.Btn_FullScreenP), 3);
    EXPECT_EQ(TToolPictures::toolOf(f.Btn_ShowCodP), 2);
    for (TKZImgGdiBitBtn *b : {f.Btn_FullScreenP, f.Btn_ShowCodP})
        EXPECT_EQ(TToolPictures::edgeLook(b), "B top hot clear") << b->objectName().toStdString();
    EXPECT_EQ(f.Btn_goEnd->S_ShowPic(), pics.res.DirectBtnList.value(5));
    EXPECT_TRUE(f.Btn_goEnd->Caption().isEmpty());
    f.Panel_LftTopBase->resize(500, 400);
    f.Panel_LftTopBaseResize(); // the panel's resize event, held back while the rig is not shown
    EXPECT_EQ(f.Btn_FullScreenP->x(), 480);
    EXPECT_EQ(f.Btn_ShowCodP->y(), 355); // where the commentator's room has it, above its tool-bar toggle
    f.Btn_FullScreenP->Click();
    EXPECT_TRUE(rig.host.fullScreen);
    f.Btn_ShowCodP->Click();
    EXPECT_EQ(rig.m().St_Index, 3);
    // leaving turns full screen off
    f.exit_Room();
    EXPECT_FALSE(rig.host.fullScreen);
}

TEST(BocLkOnRoom, ChatFaceAndPresetMessages)
{
    TBocRoomRig rig;
    rig.enter(bocMoves(1));
    TFrameBocLkOnRoom &f = *rig.frame;
    f.Edit_Chat->setText(QStringLiteral("hi"));
    rig.host.faceChoice = QStringLiteral("smile");
    f.Btn_ChatImgs->Click();
    EXPECT_EQ(f.Edit_Chat->text(), QStringLiteral("hi///smile"));
    rig.host.faceChoice.clear();
    f.Btn_ChatImgs->Click();
    EXPECT_EQ(f.Edit_Chat->text(), QStringLiteral("hi///smile"));
    f.Btn_PreChatMsg->Click();
    EXPECT_TRUE(rig.host.calls.contains(QStringLiteral("prechat:31")));
    rig.host.forbidRooms << 31;
    f.set_RoomNum(31);
    EXPECT_FALSE(f.Btn_ChatImgs->isEnabled());
    EXPECT_FALSE(f.Btn_PreChatMsg->isEnabled());
}

// The room is closed while the face picker is open: the answer is dropped.
TEST(BocLkOnRoom, FaceAfterTheRoomClosedIsDropped)
{
    TBocRoomRig rig;
    rig.enter(bocMoves(1));
    rig.host.faceChoice = QStringLiteral("smile");
    rig.host.duringFace = [&rig] { rig.frame.reset(); };
    TKZImgGdiBitBtn *faces = rig.frame->Btn_ChatImgs;
    faces->Click();
    EXPECT_EQ(rig.frame, nullptr);
}

// Both broadcast rooms carry the bet panel, hidden until bet information for the room comes;
// only the viewers' room has the splitter over it.
TEST(BocLkOnRoom, BetPanelShowsWithBetInformation)
{
    TBocRoomRig viewer;
    TBocMngRig commentator;
    TKZQXRmBetBsInfo open;
    open.rbtbs_arct = 2;
    open.rbtbs_status = 2;
    for (TFrameBocPanes *f :
         {static_cast<TFrameBocPanes *>(viewer.frame.get()), static_cast<TFrameBocPanes *>(commentator.frame.get())}) {
        EXPECT_TRUE(f->Panel_Bet->isHidden());
        f->do_RmBet_RcBsIf(open);
        EXPECT_FALSE(f->Panel_Bet->isHidden());
        f->do_RmBet_RcBsIf(TKZQXRmBetBsInfo());
        EXPECT_TRUE(f->Panel_Bet->isHidden());
    }
    EXPECT_FALSE(viewer.frame->Split_Bet->isHidden());
    EXPECT_TRUE(commentator.frame->Split_Bet->isHidden());
}

// The viewer's follow choice heads the navigation bar in the dark skin, square-edged, in the big
// font; pressing it still offers the two ways to watch.
TEST(BocLkOnRoom, FollowChoiceWearsTheDarkSkinInTheBigFont)
{
    TToolPictures pics;
    pics.res.BTNBKDARK_NM = TToolPictures::pic(QColor(40, 72, 32));
    TBocRoomRig rig;
    rig.enter(bocMoves(3), BOCMOD_RECORD, 3);
    TFrameBocLkOnRoom &f = *rig.frame;
    auto *b = f.findChild<TKZImgGdiBitBtn *>(QStringLiteral("Btn_RefreshWithRmOwner"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Caption(), QStringLiteral("BOC_LKONCAP"));
    EXPECT_EQ(b->S_BKNormPic(), pics.res.BTNBKDARK_NM);
    EXPECT_EQ(b->S_Font(), tenroUi().SFT_BIG);
    EXPECT_FALSE(b->S_IsBoardRndRect());
    ASSERT_TRUE(b->isEnabled());
    b->resize(b->sizeHint());
    const QPointF at = b->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &press);
    QCoreApplication::sendEvent(b, &release);
    EXPECT_TRUE(f.PMnu_BocStatus->isVisible());
    f.PMnu_BocStatus->hide();
}

// In both Go broadcast rooms the prepared lines wear the dark skin in the normal font, the faces
// button its picture on a see-through small skin framed only under the mouse, the steps and the
// jump small skin A with the step pictures. Before, they were plain buttons. A press on the
// prepared lines still offers them.
TEST(BocRooms, ChatLineAndStepButtonsWearTheirSkins)
{
    TToolPictures pics;
    pics.res.BTNBKDARK_NM = TToolPictures::pic(QColor(40, 72, 32));
    pics.res.SMBTNList_A = {TToolPictures::pic(QColor(90, 20, 120))};
    for (int i = 0; i < 3; ++i) {
        pics.res.SBtnIcnList << TToolPictures::pic(QColor(10 * i, 200, 30));
        pics.res.SBtnIcnAList << TToolPictures::pic(QColor(10 * i, 100, 30));
    }
    TBocRoomRig viewer;
    viewer.enter(bocMoves(3), BOCMOD_RECORD, 3);
    TBocMngRig commentator;
    commentator.enter(bocMoves(3));
    for (TFrameBocPanes *f :
         {static_cast<TFrameBocPanes *>(viewer.frame.get()), static_cast<TFrameBocPanes *>(commentator.frame.get())}) {
        const char *who = f == viewer.frame.get() ? "viewer" : "commentator";
        EXPECT_EQ(f->Btn_PreChatMsg->S_BKNormPic(), pics.res.BTNBKDARK_NM) << who;
        EXPECT_EQ(f->Btn_PreChatMsg->S_Font(), tenroUi().SFT_NORM) << who;
        EXPECT_EQ(f->Btn_PreChatMsg->Caption(), QStringLiteral("PRECHAT_TITLE")) << who;
        EXPECT_EQ(f->Btn_ChatImgs->S_BKNormPic(), pics.res.SMBTNList_A.value(0)) << who;
        EXPECT_EQ(f->Btn_ChatImgs->S_ShowPic(), pics.res.SBtnIcnList.value(2)) << who;
        EXPECT_TRUE(f->Btn_ChatImgs->S_bkTransparent()) << who;
        EXPECT_TRUE(f->Btn_ChatImgs->S_IsOnlyBdInHot()) << who;
        int i = 0;
        for (TKZImgGdiBitBtn *b : {f->Btn_goStart, f->Btn_goPres5, f->Btn_goPres, f->Btn_goNext, f->Btn_goNext5,
                                   f->Btn_goEnd, f->Btn_goJump}) {
            EXPECT_EQ(b->S_BKNormPic(), pics.res.SMBTNList_A.value(0)) << who << i;
            EXPECT_EQ(b->S_ShowPic(), pics.res.DirectBtnList.value(i)) << who << i;
            EXPECT_TRUE(b->S_bkTransparent()) << who << i;
            ++i;
        }
    }
    viewer.frame->Btn_PreChatMsg->Click();
    EXPECT_TRUE(viewer.host.calls.contains(QStringLiteral("prechat:31")));
}

namespace {
// A left press and release on the button, as the mouse gives them.
void mousePress(TKZImgGdiBitBtn *b)
{
    b->resize(b->sizeHint());
    const QPointF at = b->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &press);
    QCoreApplication::sendEvent(b, &release);
}
} // namespace

// The room buttons of both Go broadcast rooms and the commentator's study buttons wear light skin A
// in the big font on an opaque ground, leaving and publishing light skin B (they were plain
// buttons). A press on the real button still does the button's work.
TEST(BocRooms, RoomAndStudyButtonsWearTheLightSkinsInTheBigFont)
{
    TToolPictures pics;
    pics.res.BTNBKLGTA_NM = TToolPictures::pic(QColor(230, 220, 180));
    pics.res.BTNBKLGTB_NM = TToolPictures::pic(QColor(200, 230, 240));
    TBocRoomRig viewer;
    viewer.enter(bocMoves(3), BOCMOD_RECORD, 3);
    TBocMngRig commentator;
    commentator.enter(bocMoves(3));
    TFrameBocRoom &c = *commentator.frame;
    struct Want
    {
        TKZImgGdiBitBtn *btn;
        const char *name, *caption;
        bool lightB;
    };
    std::vector<Want> want{{c.Btn_Study, "Btn_Study", "CAP_STUDYPAUSE", false},
                           {c.Btn_Restore, "Btn_Restore", "CAP_STUDYRESTORE", false},
                           {c.Btn_ClrMark, "Btn_ClrMark", "CAP_CLEARMARK", false},
                           {c.Btn_UpChange, "Btn_UpChange", "BOC_UPBOCSTDY", true}};
    for (TFrameBocPanes *f :
         {static_cast<TFrameBocPanes *>(viewer.frame.get()), static_cast<TFrameBocPanes *>(commentator.frame.get())})
        want.insert(want.end(), {{f->Btn_RStudy, "Btn_RStudy", "BOC_QPSTUDY", false},
                                 {f->Btn_ROrbit, "Btn_ROrbit", "CAP_ORBITJUDGE", false},
                                 {f->Btn_RShowNum, "Btn_RShowNum", "CAP_SHOWNUM", false},
                                 {f->Btn_RMenu, "Btn_RMenu", "CAP_MENU", false},
                                 {f->Btn_RExtRoom, "Btn_RExtRoom", "CAP_EXITROOM", true}});
    for (const Want &w : want) {
        const std::string who = std::to_string(&w - want.data()) + " " + w.name;
        EXPECT_EQ(w.btn->objectName(), QLatin1String(w.name)) << who;
        EXPECT_EQ(w.btn->Caption(), QLatin1String(w.caption)) << who;
        EXPECT_EQ(w.btn->S_BKNormPic(), w.lightB ? pics.res.BTNBKLGTB_NM : pics.res.BTNBKLGTA_NM) << who;
        EXPECT_EQ(w.btn->S_Font(), tenroUi().SFT_BIG) << who;
        EXPECT_FALSE(w.btn->S_bkTransparent()) << who;
    }

    ASSERT_TRUE(c.Btn_Study->isEnabled());
    mousePress(c.Btn_Study);
    EXPECT_EQ(commentator.m().Now_Mod, BOCMOD_STUDY);
    EXPECT_TRUE(c.Btn_Restore->isEnabled());
    EXPECT_FALSE(c.Btn_Study->isEnabled());
    mousePress(c.Btn_Restore);
    EXPECT_NE(commentator.m().Now_Mod, BOCMOD_STUDY);
    mousePress(viewer.frame->Btn_RExtRoom);
    EXPECT_EQ(viewer.bocHost.calls, QStringList{QStringLiteral("ext:30,31")});
}

// The commentator's tool bar lies on background picture 11, the viewer's navigation bar on picture 8;
// the see-through step buttons show it round their pictures. The main window hands a room the
// resource set again when the skin changes.
TEST(BocRooms, StepBarsLieOnTheirBackgroundPictures)
{
    TBocRoomRig viewer;
    viewer.enter(bocMoves(3), BOCMOD_RECORD, 3);
    TBocMngRig commentator;
    commentator.enter(bocMoves(3));
    const auto tile = [](int i) { return QColor(10 * i, 90, 200 - 10 * i); };
    for (TTenroResourceMIX *res : {viewer.board.res.get(), commentator.board.res.get()})
        for (int i = 0; i < 12; ++i) {
            QImage t(8, 8, QImage::Format_RGB32);
            t.fill(tile(i));
            res->bak_bmpList << t;
        }
    viewer.frame->reset_GoImg(viewer.board.res.get());
    commentator.frame->reset_GoImg(commentator.board.res.get());
    const struct
    {
        TFrameBocPanes *frame;
        QWidget *bar;
        int pic;
    } bars[] = {{commentator.frame.get(), commentator.frame->Panel_LftBtmBase, 11},
                {viewer.frame.get(), viewer.frame->Panel_LBTlsBase, 8}};
    for (const auto &[f, bar, pic] : bars) {
        f->window()->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(bar->isVisible()) << pic;
        EXPECT_TRUE(bar->autoFillBackground()) << pic;
        const QImage seen = bar->grab().toImage();
        const QPoint corner = f->Btn_goStart->mapTo(bar, QPoint(1, 1));
        EXPECT_EQ(seen.pixelColor(corner), tile(pic)) << pic;
    }
}

// The game-information tab of both rooms shows the players' default faces with the black and
// white stone icons beside their names, on background picture 7 (the tab was a bare list of names).
TEST(BocRooms, GameInfoTabShowsThePlayersOnItsPicture)
{
    TBocRigBase base;
    TTenroResourceMIX *res = base.board.res.get();
    const auto tile = [](int i) { return QColor(10 * i, 90, 200 - 10 * i); };
    for (int i = 0; i < 12; ++i) {
        QImage t(8, 8, QImage::Format_RGB32);
        t.fill(tile(i));
        res->bak_bmpList << t;
    }
    for (QColor c : {QColor(Qt::black), QColor(Qt::white)}) {
        QImage st(16, 16, QImage::Format_RGB32);
        st.fill(c);
        res->StoneIconList_GO << st;
    }
    ASSERT_TRUE(QDir().mkpath(res->pic_path + "other/usfaces"));
    QImage face(80, 80, QImage::Format_RGB32);
    face.fill(QColor(200, 40, 40));
    ASSERT_TRUE(face.save(res->pic_path + "other/usfaces/U10001.png", "PNG"));
    TFrameBocRoom mng(&base.board.parent, &base.host, &base.bocHost, &base.boardHost, res);
    TFrameBocLkOnRoom view(&base.board.parent, &base.host, &base.bocHost, &base.boardHost, res);
    base.board.parent.show();
    for (TFrameBocPanes *f : {static_cast<TFrameBocPanes *>(&mng), static_cast<TFrameBocPanes *>(&view)}) {
        const char *who = f == &mng ? "commentator" : "viewer";
        TENRO_GAMEINFO gi;
        gi.bk_name = QStringLiteral("kuro");
        gi.wt_name = QStringLiteral("shiro");
        f->ntRc_GmInfoChg(gi);
        f->resize(900, 700);
        f->raise();
        f->Page_Info->setCurrentWidget(f->TbSht_GmInfo);
        QCoreApplication::processEvents();
        QWidget *tab = f->TbSht_GmInfo;
        ASSERT_TRUE(tab->isVisible()) << who;
        const QImage seen = tab->grab().toImage();
        const auto at = [&](QWidget *w) { return seen.pixelColor(w->mapTo(tab, w->rect().center())); };
        EXPECT_EQ(seen.pixelColor(1, 1), tile(7)) << who;
        EXPECT_EQ(at(f->Image_BKFace), QColor(200, 40, 40)) << who;
        EXPECT_EQ(at(f->Image_WTFace), QColor(200, 40, 40)) << who;
        EXPECT_EQ(at(f->ImgStone_F), QColor(Qt::black)) << who;
        EXPECT_EQ(at(f->ImgStone_S), QColor(Qt::white)) << who;
        // each stone beside its player's name
        EXPECT_LE(std::abs(f->ImgStone_F->geometry().center().y() - f->Label_BlackName->geometry().center().y()), 4)
            << who;
        EXPECT_LT(f->ImgStone_F->x(), f->Label_BlackName->x()) << who;
        EXPECT_LT(f->Label_BlackName->x(), f->ImgStone_S->x()) << who;
        EXPECT_EQ(f->Label_BlackName->text(), "kuro") << who;
        EXPECT_EQ(f->Label_WhiteName->text(), "shiro") << who;
    }
}

// In the program's own words, the five room buttons share the right-hand column at its narrowest
// in both rooms, and every caption is drawn whole inside its button (plain buttons cut them on a
// screen 1024 wide).
TEST(BocRooms, RoomButtonCaptionsFitTheNarrowestColumn)
{
    TBocRigBase base;
    TFileLangDic texts;
    tenroCtx().LANG_DIC = &texts;
    TFrameBocRoom mng(&base.board.parent, &base.host, &base.bocHost, &base.boardHost, base.board.res.get());
    TFrameBocLkOnRoom view(&base.board.parent, &base.host, &base.bocHost, &base.boardHost, base.board.res.get());
    base.board.parent.show();
    for (TFrameBocPanes *f : {static_cast<TFrameBocPanes *>(&mng), static_cast<TFrameBocPanes *>(&view)}) {
        f->resize(700, 600);
        f->raise();
        QCoreApplication::processEvents();
        ASSERT_LE(f->Panel_RtBase->width(), 310);
        for (TKZImgGdiBitBtn *b : {f->Btn_RStudy, f->Btn_ROrbit, f->Btn_RShowNum, f->Btn_RMenu, f->Btn_RExtRoom}) {
            const std::string cap = b->Caption().toStdString();
            ASSERT_FALSE(cap.empty()) << b->objectName().toStdString();
            EXPECT_LE(QFontMetrics(b->fit_Font()).horizontalAdvance(b->Caption()), b->width() - 2) << cap;
            EXPECT_TRUE(f->Panel_RtBase->rect().contains(b->geometry())) << cap;
        }
    }
}

// The jump box in the small font; the status line above the game in the big font, dark red, not
// bold, in both rooms.
TEST(BocRooms, JumpBoxAndStatusLineFonts)
{
    TBocRoomRig viewer;
    viewer.enter(bocMoves(3), BOCMOD_RECORD, 3);
    TBocMngRig commentator;
    commentator.enter(bocMoves(3));
    for (TFrameBocPanes *f :
         {static_cast<TFrameBocPanes *>(viewer.frame.get()), static_cast<TFrameBocPanes *>(commentator.frame.get())}) {
        const char *who = f == viewer.frame.get() ? "viewer" : "commentator";
        EXPECT_EQ(f->Edit_GoJump->font().pointSize(), tenroUi().SFT_SMALL.pointSize()) << who;
        const QLabel *l = f->Label_BocMngUserInfo;
        EXPECT_EQ(l->font().pointSize(), tenroUi().SFT_BIG.pointSize()) << who;
        EXPECT_FALSE(l->font().bold()) << who;
        EXPECT_FALSE(l->styleSheet().contains(QStringLiteral("bold"))) << who;
        EXPECT_TRUE(l->styleSheet().contains(QStringLiteral("#800000"))) << who;
    }
}
