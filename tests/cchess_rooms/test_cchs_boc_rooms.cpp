// The operator's, the commentator's and the viewers' rooms over the real handler: entry, the
// checks before each request, clocks, commentary, leaving, and hostile texts.
#include "CCChsNetStates.h"
#include "CKZQXRmBetClrInfo.h"
#include "CCChsRoomRig.h"
#include "CToolPictures.h"
#include "CCChsSkinPictures.h"
#include "CFmCCVRBocLKOnRm.h"
#include "CFmCCVRBocRm.h"
#include "CFrameCCHSVRGMRm.h"
#include "CKZCCSmallBDMng.h"
#include "CDlgCChsQPStudy.h"
#include "CKZCCQPStudyMng.h"
#include "CKZCCVRGmBocLkOnMng.h"
#include "CKZCCVRGmBocMng.h"
#include "CKZCCVRGmMng.h"
#include "ICChsBocRoomHost.h"
#include "CTenroUiEnv.h"
#include "CKZImgGdiBitBtn.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <QPointer>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace cchsbocrooms_test {

class TBocHost : public ICChsBocRoomHost
{
public:
    QList<int32_t> closed;
    bool follow = true;
    void close_RoomNoExit(int32_t n) override { closed << n; }
    bool is_BocFollowStudy() const override { return follow; }
    bool fullScreen = false;
    bool is_FullScreen() const override { return fullScreen; }
    void opt_FullScreen() override { fullScreen = !fullScreen; }
    int show_ModalDlg(QDialog *) override { return 2; }
    QStringList revoked;
    void dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid) override
    {
        revoked << QString::number(vrrmid) + "," + QString::number(bcrmid);
    }
    QStringList studies;
    void show_StudyAtStep(const QString &, int32_t rmid, bool, int32_t stidx) override
    {
        studies << QString::number(rmid) + "@" + QString::number(stidx);
    }
};

CSCCMovPs rmv(int sx, int sy, int dx, int dy)
{
    return CSCCMovPs(QPoint(sx, sy), QPoint(dx, dy));
}

KZCCMovPsList rmoves(int n)
{
    const KZCCMovPsList all = {rmv(7, 7, 4, 7), rmv(7, 0, 6, 2), rmv(7, 9, 6, 7), rmv(8, 0, 7, 0), rmv(8, 9, 7, 9),
                               rmv(2, 3, 2, 4), rmv(2, 6, 2, 5), rmv(1, 0, 2, 2), rmv(1, 9, 2, 7), rmv(0, 0, 1, 0)};
    return all.mid(0, n);
}

struct TRoomRig
{
    TRigEnv env;
    TClient c{"me", 5};
    TBocHost boc;
    QWidget page;

    void flush() { QCoreApplication::processEvents(); }
};

struct TVRRig : TRoomRig
{
    TFrameCCHSVRGMRm *rm;
    TVRRig()
    {
        rm = new TFrameCCHSVRGMRm(&page, &c, &boc, &c.board, c.res.get());
        rm->set_RoomNum(31);
    }
    void fill()
    {
        rm->Edit_GMName->setText("G");
        rm->Edit_RDName->setText("R");
        rm->Edit_RDLevel->setText("5");
        rm->Edit_BkName->setText("B");
        rm->Edit_BKLevel->setText("6");
        rm->Edit_LmtTime->setText("90");
        rm->Edit_LmtStpTM->setText("10");
        rm->Edit_LmtSec->setText("30");
        rm->Edit_SecCt->setText("3");
    }
};

} // namespace cchsbocrooms_test

using namespace cchsbocrooms_test;

// ---- the operator's room

TEST(CChsVRGmRoom, GameInformationIsCheckedBeforeItGoesOut)
{
    TVRRig r;
    r.rm->ini_VRGmInfo(QStringLiteral("desc"));
    EXPECT_EQ(r.rm->Edit_GMName->text(), "desc");
    EXPECT_FALSE(r.rm->Btn_GmStart->isEnabled());
    r.fill();
    r.rm->Edit_LmtStpTM->clear();
    r.rm->dotrs_NSdGmInfo();
    EXPECT_EQ(r.c.boxes.last(), "MSG_INPUT_ERROR \" VRGM_STPLMT \" ");
    r.fill();
    r.rm->Edit_RDLevel->setText("  ");
    r.rm->dotrs_NSdGmInfo();
    EXPECT_EQ(r.c.boxes.last(), "ERR_VRGMUPINFO");
    EXPECT_TRUE(r.c.take().isEmpty());
    r.fill();
    r.rm->Edit_RDFace->clear();
    r.rm->Edit_BKFace->clear();
    r.rm->dotrs_NSdGmInfo();
    EXPECT_EQ(r.c.take(), QStringList{"20112:31,R,,5,B,,6,G,5400,10,30,3,"});
    r.rm->dotrs_NRvGmInfo(true);
    EXPECT_TRUE(r.rm->Btn_GmStart->isEnabled());
    EXPECT_EQ(r.rm->get_FrameTitleInfo(), "ROOM_CCFMTVRGM    G   B VS R");
}

// The right column is in the normal font; the outer groups' captions and the players' names in the
// large one, the players' groups in the normal one.
TEST(CChsVRGmRoom, RightColumnFonts)
{
    TTenroUiEnv &ui = tenroUi();
    const QFont keepN = ui.SFT_NORM, keepB = ui.SFT_BIG;
    ui.SFT_NORM.setPointSize(7);
    ui.SFT_BIG.setPointSize(19);
    TVRRig r;
    ui.SFT_NORM = keepN;
    ui.SFT_BIG = keepB;
    r.page.show();
    for (QWidget *w : std::initializer_list<QWidget *>{r.rm->Edit_GMName, r.rm->Edit_RDName, r.rm->Memo_OtherInfo,
                                                       r.rm->Btn_AuZtn, r.rm->Btn_GmStart, r.rm->SShp_BKInfo})
        EXPECT_EQ(w->font().pointSize(), 7) << w->objectName().toStdString();
    for (QWidget *w : std::initializer_list<QWidget *>{r.rm->SShp_GmInfoHint, r.rm->SShp_GmOpeHint})
        EXPECT_EQ(w->font().pointSize(), 19) << w->objectName().toStdString();
    for (QLabel *l : {r.rm->Label_BKUserName, r.rm->Label_WTUserName}) {
        EXPECT_EQ(l->font().pointSize(), 19);
        EXPECT_TRUE(l->font().bold());
    }
}

// The console's buttons wear the platform's skins: the operations light A and the broadcast
// button light B in the column's normal font, the record and study buttons light B and leaving
// the dark skin in the big one, the coordinates button a small tool button.
TEST(CChsVRGmRoom, ButtonsWearTheirSkinsAndFonts)
{
    TToolPictures pics;
    pics.res.BTNBKLGTA_NM = TToolPictures::pic(QColor(250, 250, 246));
    pics.res.BTNBKLGTB_NM = TToolPictures::pic(QColor(186, 208, 232));
    pics.res.BTNBKDARK_NM = TToolPictures::pic(QColor(40, 72, 32));
    TVRRig r;
    TFrameCCHSVRGMRm &f = *r.rm;
    const QFont &norm = tenroUi().SFT_NORM;
    const QFont &big = tenroUi().SFT_BIG;
    const struct
    {
        TKZImgGdiBitBtn *b;
        const QImage &face;
        const QFont &font;
    } cases[] = {
        {f.Btn_SureGmInfo, pics.res.BTNBKLGTA_NM, norm}, {f.Btn_GmStart, pics.res.BTNBKLGTA_NM, norm},
        {f.Btn_UpGmInfo, pics.res.BTNBKLGTA_NM, norm},   {f.Btn_GmOver, pics.res.BTNBKLGTA_NM, norm},
        {f.Btn_EditTime, pics.res.BTNBKLGTA_NM, norm},   {f.Btn_Regret, pics.res.BTNBKLGTA_NM, norm},
        {f.Btn_AuZtn, pics.res.BTNBKLGTB_NM, norm},      {f.Btn_UpQP, pics.res.BTNBKLGTB_NM, big},
        {f.Btn_Study, pics.res.BTNBKLGTB_NM, big},       {f.Btn_ExitRoom, pics.res.BTNBKDARK_NM, big},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.b->S_BKNormPic(), c.face) << c.b->objectName().toStdString();
        EXPECT_EQ(c.b->S_Font().pointSize(), c.font.pointSize()) << c.b->objectName().toStdString();
    }
    EXPECT_NE(f.Btn_ShowCod->S_BKNormPic(), pics.res.BTNBKLGTA_NM);
    EXPECT_EQ(f.Btn_ShowCod->toolTip(), tenroText("HINT_BOARDCOD"));
}

// The four clocks are in the big font, bold, though the column around them is in the normal one.
TEST(CChsVRGmRoom, ClocksInTheBigBoldFont)
{
    TVRRig r;
    TFrameCCHSVRGMRm &f = *r.rm;
    const QFont &big = tenroUi().SFT_BIG;
    for (QLabel *c : {f.SShp_RDMTTime, f.SShp_RDSecCT, f.SShp_BKMTTime, f.SShp_BKSecCT}) {
        c->ensurePolished();
        const QFontInfo fi(c->font());
        EXPECT_EQ(fi.pixelSize(), QFontInfo(big).pixelSize()) << c->objectName().toStdString();
        EXPECT_TRUE(fi.bold()) << c->objectName().toStdString();
    }
}

TEST(CChsVRGmRoom, MovesClocksTakeBacksAndTheEnd)
{
    TVRRig r;
    r.fill();
    r.rm->dotrs_NSdGmInfo();
    r.rm->dotrs_NRvGmInfo(true);
    r.rm->dts_NsdGmStart();
    r.rm->dts_NRvGmStart(true);
    r.c.take();
    r.rm->dts_GoRegretOne(); // nothing played yet
    EXPECT_TRUE(r.c.take().isEmpty());
    r.rm->Timer_GmTimer();
    EXPECT_EQ(r.rm->LmtTm_RD, 5399);
    r.rm->manager()->click_Point({7, 7});
    r.rm->manager()->click_Point({4, 7});
    EXPECT_EQ(r.c.take(), QStringList{"20114:31,7,7,4,7,5399,3,5400,3"});
    r.rm->Timer_GmTimer();
    EXPECT_EQ(r.rm->LmtTm_BK, 5399);
    // A comment on the position needs text; it names the moves played.
    r.rm->dts_UpGmMidInfo();
    EXPECT_EQ(r.c.boxes.last(), "MSG_CANTUPVRGMINFOBYEMPTY");
    r.rm->Memo_OtherInfo->setPlainText("<b>sharp</b>");
    r.rm->dts_UpGmMidInfo();
    EXPECT_EQ(r.c.take(), QStringList{"20117:31,1,<b>sharp</b>"});
    r.rm->dts_GoRegretOne();
    EXPECT_EQ(r.c.take(), QStringList{"20115:31"});
    // The end: a text of at most 100 characters and a checked result.
    r.rm->Memo_OtherInfo->setPlainText(QString(101, QChar('x')));
    r.rm->dts_NsdGmOver();
    EXPECT_EQ(r.c.boxes.last(), "MSG_GMOVINFOOVFSZ");
    r.rm->Memo_OtherInfo->setPlainText(QString(100, QChar('x')));
    r.rm->dts_NsdGmOver();
    EXPECT_EQ(r.c.boxes.last(), "VRGM_RESTCHEERR");
    r.rm->ChxBox_GmResult->setChecked(true);
    r.rm->CBox_GmResult->setCurrentIndex(2);
    r.rm->dts_NsdGmOver();
    EXPECT_EQ(r.c.take(), QStringList{"20118:31," + QString(100, QChar('x')) + ",,3"});
    r.rm->dts_NRvGmOver(true);
    EXPECT_TRUE(r.rm->Btn_UpQP->isEnabled());
    // Deleting a finished room with its record unsaved asks once; the close is posted.
    r.c.queryAnswers = {true};
    r.rm->dts_NsdExtRmDelSVRM();
    EXPECT_EQ(r.c.queries.size(), 1);
    EXPECT_EQ(r.c.take(), QStringList{"20121:31"});
    EXPECT_TRUE(r.boc.closed.isEmpty());
    r.flush();
    EXPECT_EQ(r.boc.closed, QList<int32_t>{31});
}

// The study button opens the study window on the game so far; while that window is up, a
// second press leaves it as the operator has it.
TEST(CChsVRGmRoom, StudyOpensOnceWhileTheWindowIsUp)
{
    TVRRig r;
    r.fill();
    r.rm->dotrs_NSdGmInfo();
    r.rm->dotrs_NRvGmInfo(true);
    r.rm->dts_NsdGmStart();
    r.rm->dts_NRvGmStart(true);
    r.rm->manager()->click_Point({7, 7});
    r.rm->manager()->click_Point({4, 7});
    r.rm->Btn_Study->Click();
    ASSERT_TRUE(r.c.study);
    QPointer<TDlgCChsQPStudy> first = r.c.study.get();
    EXPECT_EQ(first->manager()->record_Moves(), 1);
    first->show();
    first->Btn_goStart->click();
    r.rm->Btn_Study->Click();
    ASSERT_TRUE(first);
    EXPECT_EQ(r.c.study.get(), first.data());
    EXPECT_EQ(first->manager()->Index_QPStep, 0);
    // closed, the next press opens it anew at the end
    first->hide();
    r.rm->Btn_Study->Click();
    ASSERT_TRUE(r.c.study);
    EXPECT_EQ(r.c.study->manager()->Index_QPStep, 1);
}

TEST(CChsVRGmRoom, ComingBackRebuildsBoardAndClocks)
{
    TVRRig r;
    TCCVRGmState st;
    st.rmid = 31;
    st.gmname = "G";
    st.rdname = "R";
    st.rdlevel = "5";
    st.bkname = "B";
    st.bklevel = "6";
    st.lmtm = 5430;
    st.lmsec = 30;
    st.secct = 3;
    st.gmstmod = 2;
    st.rdtm = -1;
    st.rdsct = 2;
    st.bktm = 100;
    st.bksct = 3;
    st.strec = rmoves(6);
    r.rm->ini_VRGmInfo(st);
    EXPECT_EQ(r.rm->Edit_LmtTime->text(), "90");
    EXPECT_TRUE(r.rm->manager()->is_RedStTurn());
    EXPECT_EQ(r.rm->manager()->get_HisStoneMVCount(), 6);
    EXPECT_EQ(r.rm->SShp_RDMTTime->text(), "30");
    EXPECT_EQ(r.rm->SShp_RDSecCT->text(), "2");
    // Red comes back in byo-yomi with the whole period shown: a tick takes one second of it, not
    // a period.
    r.rm->Timer_GmTimer();
    EXPECT_EQ(r.rm->LmtSct_RD, 2);
    EXPECT_EQ(r.rm->LmtSec_RD, 29);
    EXPECT_EQ(r.rm->SShp_RDMTTime->text(), "29");
    EXPECT_TRUE(r.rm->Btn_GmOver->isEnabled());
}

// ---- the commentator's room

// A late answer to the information keeps a running game running; the clock of the last period
// stays at 0 and goes out so; an authorisation answered after the end leaves its button off.
TEST(CChsVRGmRoom, LateAnswersAndSpentClocksKeepTheGameSound)
{
    TVRRig r;
    r.fill();
    r.rm->Edit_LmtTime->setText("0");
    r.rm->Edit_LmtSec->setText("1");
    r.rm->Edit_SecCt->setText("1");
    r.rm->dotrs_NSdGmInfo();
    r.rm->dotrs_NRvGmInfo(true);
    r.rm->dts_NsdGmStart();
    r.rm->dts_NRvGmStart(true);
    r.rm->dotrs_NRvGmInfo(true);
    EXPECT_EQ(r.rm->GM_Mode, 2);
    EXPECT_TRUE(r.rm->Btn_GmOver->isEnabled());
    for (int i = 0; i < 10; ++i)
        r.rm->Timer_GmTimer();
    EXPECT_EQ(r.rm->LmtSct_RD, 0);
    r.c.take();
    r.rm->manager()->click_Point({7, 7});
    r.rm->manager()->click_Point({4, 7});
    EXPECT_EQ(r.c.take(), QStringList{"20114:31,7,7,4,7,-1,0,0,1"});
    r.rm->Memo_OtherInfo->setPlainText("end");
    r.rm->dts_NRvGmOver(true);
    r.rm->dts_NRvAuthBocUser("caster", 0);
    EXPECT_FALSE(r.rm->Btn_AuZtn->isEnabled());
}

TEST(CChsBocRoom, StepsVariationDiagramAndPausedExit)
{
    TRoomRig r;
    auto *rm = new TFmCCVRBocRm(&r.page, &r.c, &r.boc, &r.c.board, r.c.res.get());
    TCCBocRmState st;
    st.rlyrmid = 31;
    st.rmid = 40;
    st.gmnowstatus = 2;
    st.strec = rmoves(10);
    rm->ini_FstSetInfo(st, KZCC_GAMEINFO());
    rm->manager()->Trs_Bean = r.c.bean.get();
    EXPECT_EQ(rm->manager()->Mng_Mode, 14);
    rm->Btn_StepClick(2);
    EXPECT_EQ(r.c.take(), (QStringList{"20135:40,9", "20131:40,15,9"}));
    rm->Btn_StudyClick();
    EXPECT_TRUE(rm->Btn_UpChange->isEnabled());
    rm->manager()->click_Point({4, 7});
    rm->manager()->click_Point({4, 3});
    r.c.take();
    // A take-back of the game during the variation: the small board takes it back, the pane
    // says the game changed.
    rm->ntRc_GmRegretOne();
    EXPECT_EQ(rm->smallBoard()->get_HisStoneMVCount(), 9);
    EXPECT_TRUE(rm->gmVary_Html().contains("BOC_VYIPTERROR"));
    rm->Memo_GmVaryText->setPlainText("<b>note</b>");
    rm->Btn_UpChangeClick();
    const QStringList sent = r.c.take();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].startsWith("20142:40,9,me,"));
    EXPECT_TRUE(sent[0].endsWith(",<b>note</b>"));
    EXPECT_FALSE(rm->Btn_UpChange->isEnabled());
    TKZHanvoSmcDgm d;
    d.sdgm_id = "d1";
    d.sdgm_stdidx = 9;
    d.sdgm_usid = "me";
    d.sdgm_qpinfo = "x";
    d.sdgm_note = "<b>note</b>";
    rm->rec_ScmDgmByBoc(d);
    EXPECT_TRUE(rm->Btn_UpChange->isEnabled());
    EXPECT_TRUE(rm->Memo_GmVaryText->toPlainText().isEmpty());
    EXPECT_FALSE(rm->gmVary_Html().contains("<b>note</b>"));
    rm->exit_Room();
    EXPECT_EQ(r.c.take(), QStringList{"20143:31,40"});
    EXPECT_TRUE(r.boc.closed.isEmpty());
    r.flush();
    EXPECT_EQ(r.boc.closed, QList<int32_t>{40});
}

// ---- the viewers' room

struct TLkOnRoomRig : TRoomRig
{
    TFmCCVRBocLKOnRm *rm = nullptr;
    TCCBocRmState st;
    TLkOnRoomRig(bool follow)
    {
        boc.follow = follow;
        c.know("boss", 7);
        c.hall["boss"]->user_nickname = "<i>boss</i>";
        c.know("u2");
        rm = new TFmCCVRBocLKOnRm(&page, &c, &boc, &c.board, c.res.get());
        st.rlyrmid = 31;
        st.rmid = 41;
        st.gmnowstatus = 2;
        st.strec = rmoves(8);
        st.bcmngid = "boss";
        st.bcmngmod = 16;
        st.bcmngstidx = 6;
        st.bcstlist = {rmv(4, 7, 4, 3)};
        KZCC_MARK mk;
        mk.mk_pos = QPoint(1, 1);
        mk.mk_val = "A";
        st.mkrecd = {mk};
        st.uslist = QStringList{"u2", "boss", "me"};
    }
};

TEST(CChsBocLkOnRoom, EntryFollowsTheCommentatorOnlyWhenAllowed)
{
    TLkOnRoomRig off(false);
    off.rm->ini_FstSetInfo(off.st, KZCC_GAMEINFO());
    EXPECT_EQ(off.rm->manager()->Mng_Mode, 14);
    EXPECT_EQ(off.rm->manager()->Index_QPStep, 8);
    off.rm->ntRc_BC_ChgMngMode(15, 3);
    EXPECT_EQ(off.rm->manager()->Mng_Mode, 14);
    TLkOnRoomRig on(true);
    on.rm->ini_FstSetInfo(on.st, KZCC_GAMEINFO());
    EXPECT_EQ(on.rm->manager()->Mng_Mode, 16);
    EXPECT_EQ(on.rm->manager()->St_AddMoves.size(), 1);
    EXPECT_EQ(on.rm->manager()->Add_Marks.size(), 1);
    // The commentator first, then the own row; his name is text, never markup.
    EXPECT_EQ(on.rm->user_Rows().mid(0, 2), (QStringList{"boss", "me"}));
    EXPECT_TRUE(on.rm->Label_BocMngUserInfo->text().contains("<i>boss</i>"));
    EXPECT_EQ(on.rm->Label_BocMngUserInfo->textFormat(), Qt::PlainText);
}

TEST(CChsBocLkOnRoom, OwnViewCommentaryPageAndLeaving)
{
    TLkOnRoomRig r(true);
    r.st.bcmngmod = 14;
    TKZHanvoSmcDgm d;
    d.sdgm_id = "d1";
    d.sdgm_stdidx = 3;
    d.sdgm_qpinfo = "x";
    d.sdgm_note = "third";
    r.st.bcsdgmlist = {d};
    r.rm->ini_FstSetInfo(r.st, KZCC_GAMEINFO());
    EXPECT_FALSE(r.rm->Btn_goNext->isEnabled());
    r.rm->Mnu_QPStudyClick();
    EXPECT_TRUE(r.rm->Btn_goNext->isEnabled());
    EXPECT_EQ(r.rm->Now_StIdx, 0);
    r.rm->Btn_StepClick(3);
    r.rm->Btn_StepClick(3);
    r.rm->Btn_StepClick(3);
    EXPECT_EQ(r.rm->Now_StIdx, 3);
    EXPECT_TRUE(r.rm->gmVary_Html().contains("third"));
    // Study opens on the viewer's own position (the small board has the live game's moves).
    r.rm->smallBoard()->set_MngIniInfo(2, rmoves(8));
    r.rm->Btn_RStudyClick();
    EXPECT_EQ(r.boc.studies, QStringList{"41@3"});
    r.rm->Mnu_SynVRGmClick();
    EXPECT_EQ(r.rm->manager()->Index_QPStep, 8);
    EXPECT_EQ(r.rm->Now_StIdx, 8);
    r.c.take();
    // Chat: a filtered word is never sent.
    r.rm->send_ChatMsg("a badword here");
    r.rm->send_ChatMsg("hello");
    EXPECT_EQ(r.c.chats, QStringList{"hello"});
    r.rm->exit_Room();
    EXPECT_EQ(r.c.take(), QStringList{"20145:31,41"});
    r.flush();
    EXPECT_EQ(r.boc.closed, QList<int32_t>{41});
    EXPECT_TRUE(r.c.closed.isEmpty());
}

// The room menu: a manager gets the board menu with the revocation of the room, used once;
// anybody else the call for a manager and the saving.
// The chat line offers the prepared lines and the faces, and all of it follows the chat permission.
TEST(CChsBocLkOnRoom, ChatLineHasPreparedLinesAndFaces)
{
    TLkOnRoomRig r(true);
    r.rm->ini_FstSetInfo(r.st, KZCC_GAMEINFO());
    r.c.chosenFace = "0012";
    r.rm->Edit_Chat->setText("hi ");
    r.rm->Btn_PreChatMsg->Click();
    r.rm->Btn_ChatImgs->Click();
    EXPECT_EQ(r.c.looks, (QStringList{"prechat:41", "faces"}));
    EXPECT_EQ(r.rm->Edit_Chat->text(), "hi ///0012");
    r.rm->set_CanChat(false);
    for (QWidget *w : {static_cast<QWidget *>(r.rm->Edit_Chat), static_cast<QWidget *>(r.rm->Btn_PreChatMsg),
                       static_cast<QWidget *>(r.rm->Btn_ChatImgs)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST(CChsBocLkOnRoom, ManagersRevokeTheRoomOthersCallAManager)
{
    TLkOnRoomRig r(true);
    r.rm->ini_FstSetInfo(r.st, KZCC_GAMEINFO());
    EXPECT_EQ(r.rm->room_Menu(), r.rm->R_UsOptMenu);
    r.rm->Menu_RmImpolite->trigger();
    EXPECT_TRUE(r.c.take().contains("call:41,2"));
    r.c.me->ustp_ptf = USTPPTF_QXCNTMNG;
    EXPECT_EQ(r.rm->room_Menu(), r.rm->PMnu_RmMenu);
    EXPECT_TRUE(r.rm->PMnu_RmMenu->actions().contains(r.rm->Mnu_RmNotRmd));
    r.rm->Mnu_RmNotRmd->trigger();
    EXPECT_EQ(r.boc.revoked, QStringList{"31,41"});
    EXPECT_FALSE(r.rm->Mnu_RmNotRmd->isEnabled());
}

// The commentator's room has the same menu: for a platform or contest manager the revocation
// of the broadcast tied to its relayed game, once; a plain user never gets it.
TEST(CChsBocRoom, ManagersRevokeTheBroadcastOnce)
{
    for (const int32_t role : {0, int32_t(USTPPTF_QXCNTMNG)}) {
        TRoomRig r;
        r.c.me->ustp_ptf = role;
        auto *rm = new TFmCCVRBocRm(&r.page, &r.c, &r.boc, &r.c.board, r.c.res.get());
        TCCBocRmState st;
        st.rlyrmid = 31;
        st.rmid = 40;
        st.gmnowstatus = 2;
        rm->ini_FstSetInfo(st, KZCC_GAMEINFO());
        const bool mng = role != 0;
        EXPECT_EQ(rm->room_Menu(), mng ? rm->PMnu_RmMenu : rm->R_UsOptMenu) << role;
        if (mng) {
            rm->Mnu_RmNotRmd->trigger();
            EXPECT_EQ(r.boc.revoked, QStringList{"31,40"});
            EXPECT_FALSE(rm->Mnu_RmNotRmd->isEnabled());
        }
        delete rm;
    }
}

// The user menu from the list or a chat link, in the commentator's room (with kick, mute and
// unmute) and the viewers' room; a moderator of any kind has his submenu; room links enter.
TEST(CChsBocRooms, UserMenuFromTheListAndTheChatLinks)
{
    for (const bool commentator : {true, false}) {
        TRoomRig r;
        r.c.know("u2");
        r.c.friends << "u2";
        TFmCCVRBocPanes *rm =
            commentator
                ? static_cast<TFmCCVRBocPanes *>(new TFmCCVRBocRm(&r.page, &r.c, &r.boc, &r.c.board, r.c.res.get()))
                : new TFmCCVRBocLKOnRm(&r.page, &r.c, &r.boc, &r.c.board, r.c.res.get());
        rm->set_RoomNum(41);
        r.c.take();
        rm->ChatPane->web()->do_LinkClicked(QUrl("tenro://set_pm/u2"));
        ASSERT_EQ(rm->UsMenu->user(), "u2");
        rm->UsMenu->menu()->close();
        QAction *kick = rm->UsMenu->action(TRoomUserMenu::TickOff);
        EXPECT_EQ(kick->isVisible(), commentator);
        // A friend is not offered as a friend again.
        EXPECT_FALSE(rm->UsMenu->action(TRoomUserMenu::UsAddFd)->isEnabled());
        for (TRoomUserMenu::Item it : {TRoomUserMenu::SdMsg, TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg,
                                       TRoomUserMenu::PermitMsg, TRoomUserMenu::MngTickOffRm}) {
            rm->prep_UserMenu("u2");
            rm->UsMenu->action(it)->trigger();
        }
        rm->ChatPane->web()->do_LinkClicked(QUrl("tenro://set_cmrm/12"));
        EXPECT_EQ(r.c.take(), commentator
                                  ? QStringList({"msg:u2", "kick:41,u2", "mute:41,u2", "unmute:41,u2", "enter:12"})
                                  : QStringList({"msg:u2", "enter:12"}));
        // A contest manager has no moderator's items here; a platform manager has them.
        r.c.me->ustp_ptf = USTPPTF_QXCNTMNG;
        rm->prep_UserMenu("u2");
        EXPECT_FALSE(rm->UsMenu->mngMenu()->menuAction()->isVisible());
        EXPECT_TRUE(rm->UsMenu->action(TRoomUserMenu::SdMsg)->isEnabled());
        rm->UsMenu->action(TRoomUserMenu::MngTickOffRm)->trigger();
        EXPECT_TRUE(r.c.take().isEmpty());
        r.c.me->ustp_ptf = USTPPTF_MNG;
        rm->prep_UserMenu("u2");
        EXPECT_TRUE(rm->UsMenu->mngMenu()->menuAction()->isVisible());
        EXPECT_FALSE(kick->isVisible());
        rm->UsMenu->action(TRoomUserMenu::MngTickOffRm)->trigger();
        EXPECT_EQ(r.c.take(), QStringList{"mngkick:41,u2"});
        delete rm;
    }
}

// The small board fills its panel once shown.
TEST(CChsBocLkOnRoom, SmallBoardFitsItsPanel)
{
    TLkOnRoomRig r(true);
    r.page.resize(1400, 900);
    r.rm->resize(1400, 900);
    r.page.show();
    r.rm->show_SmallBoard(true);
    for (int i = 0; i < 5; ++i)
        r.flush();
    EXPECT_GE(r.rm->smallBoard()->paint_ctrl->ST_UnitSz, 20)
        << r.rm->Panel_VRRmBase->width() << "x" << r.rm->Panel_VRRmBase->height();
}

// Both broadcast rooms carry the bet panel, hidden until the room has bets; only the viewers'
// room has the splitter over it.
TEST(CChsBocRooms, BetPanelShowsWhileTheRoomHasBets)
{
    TKZQXRmBetBsInfo open;
    open.rbtbs_arct = 2;
    open.rbtbs_status = 2;
    TLkOnRoomRig v(true);
    TRoomRig c;
    auto *commentator = new TFmCCVRBocRm(&c.page, &c.c, &c.boc, &c.c.board, c.c.res.get());
    for (TFmCCVRBocPanes *f : {static_cast<TFmCCVRBocPanes *>(commentator), static_cast<TFmCCVRBocPanes *>(v.rm)}) {
        EXPECT_TRUE(f->Panel_Bet->isHidden());
        f->do_RmBet_RcBsIf(open);
        EXPECT_FALSE(f->Panel_Bet->isHidden());
        f->do_RmBet_RcBsIf(TKZQXRmBetBsInfo());
        EXPECT_TRUE(f->Panel_Bet->isHidden());
    }
    EXPECT_TRUE(commentator->Split_Bet->isHidden());
    EXPECT_FALSE(v.rm->Split_Bet->isHidden());
}

// The board's edge buttons of both rooms: full screen and coordinates with the skin's pictures
// for both, the tool-bar button for the commentator's tools only; the step buttons' pictures.
// The commentator's note has its caption beside it in dark red, not only a placeholder that
// goes away with the first letter typed.
TEST(CChsBocRoom, DiagramNoteHasItsCaption)
{
    TRoomRig r;
    auto *rm = new TFmCCVRBocRm(&r.page, &r.c, &r.boc, &r.c.board, r.c.res.get());
    QLabel *cap = nullptr;
    for (QLabel *l : rm->Panel_Tools->findChildren<QLabel *>())
        if (l->text() == tenroText("BOC_VRYDGMNTCAP"))
            cap = l;
    ASSERT_NE(cap, nullptr);
    cap->ensurePolished();
    EXPECT_EQ(cap->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_FALSE(cap->isHidden());
}

// Both broadcast rooms' buttons wear the platform's skins: study and menu light A, leaving light B,
// the prepared lines dark, all in their fonts; the step buttons small A with the step pictures, the
// faces button its picture; the commentator's tools light A and his upload light B, the viewer's
// follow button dark. Before, they were plain buttons.
TEST(CChsBocRooms, ButtonsWearTheirSkinsFontsAndPictures)
{
    TRoomRig r;
    TCCSkinPictures skin(*r.c.res);
    const TTenroResourceMIX &res = *r.c.res;
    const TTenroUiEnv &ui = tenroUi();
    auto *mng = new TFmCCVRBocRm(&r.page, &r.c, &r.boc, &r.c.board, r.c.res.get());
    auto *view = new TFmCCVRBocLKOnRm(&r.page, &r.c, &r.boc, &r.c.board, r.c.res.get());
    for (TFmCCVRBocPanes *rm : std::initializer_list<TFmCCVRBocPanes *>{mng, view}) {
        const char *who = rm == mng ? "commentator" : "viewer";
        for (TKZImgGdiBitBtn *b : {rm->Btn_RStudy, rm->Btn_RMenu}) {
            EXPECT_EQ(b->S_BKNormPic(), res.BTNBKLGTA_NM) << who;
            EXPECT_TRUE(skin.plainIn(b->S_Font(), ui.SFT_BIG)) << who;
        }
        EXPECT_EQ(rm->Btn_RExtRoom->S_BKNormPic(), res.BTNBKLGTB_NM) << who;
        EXPECT_TRUE(skin.plainIn(rm->Btn_RExtRoom->S_Font(), ui.SFT_BIG)) << who;
        EXPECT_EQ(rm->Btn_RExtRoom->Caption(), tenroText("CAP_EXITROOM")) << who;
        EXPECT_EQ(rm->Btn_PreChatMsg->S_BKNormPic(), res.BTNBKDARK_NM) << who;
        EXPECT_TRUE(skin.plainIn(rm->Btn_PreChatMsg->S_Font(), ui.SFT_NORM)) << who;
        int i = 0;
        for (TKZImgGdiBitBtn *b :
             {rm->Btn_goStart, rm->Btn_goPres5, rm->Btn_goPres, rm->Btn_goNext, rm->Btn_goNext5, rm->Btn_goEnd}) {
            EXPECT_EQ(b->S_BKNormPic(), res.SMBTNList_A.value(0)) << who << i;
            EXPECT_TRUE(skin.hasIcon(b, res.DirectBtnList, res.DirectBtnAList, i)) << who << i;
            EXPECT_EQ(b->S_ShowPicLayout(), blGlyphTop) << who << i;
            ++i;
        }
        EXPECT_TRUE(skin.hasIcon(rm->Btn_ChatImgs, res.SBtnIcnList, res.SBtnIcnAList, 2)) << who;
        EXPECT_EQ(rm->Btn_ChatImgs->toolTip(), tenroText("CAP_CHATIMGS")) << who;
    }
    for (TKZImgGdiBitBtn *b : {mng->Btn_Study, mng->Btn_Restore, mng->Btn_ClearMark}) {
        EXPECT_EQ(b->S_BKNormPic(), res.BTNBKLGTA_NM) << b->objectName().toStdString();
        EXPECT_TRUE(skin.plainIn(b->S_Font(), ui.SFT_BIG)) << b->objectName().toStdString();
    }
    EXPECT_EQ(mng->Btn_UpChange->S_BKNormPic(), res.BTNBKLGTB_NM);
    EXPECT_EQ(view->Btn_RefreshWithRmOwner->S_BKNormPic(), res.BTNBKDARK_NM);
    EXPECT_TRUE(skin.plainIn(view->Btn_RefreshWithRmOwner->S_Font(), ui.SFT_BIG));
}

// The viewer's tabs (commentary, users and chat, game information) take the normal font, not the
// main window's big one.
TEST(CChsBocLkOnRoom, TabsInTheNormalFont)
{
    TTenroUiEnv &ui = tenroUi();
    const QFont keepN = ui.SFT_NORM, keepB = ui.SFT_BIG;
    ui.SFT_NORM.setPointSize(7);
    ui.SFT_BIG.setPointSize(19);
    TRoomRig r;
    r.page.setFont(ui.SFT_BIG);
    auto *view = new TFmCCVRBocLKOnRm(&r.page, &r.c, &r.boc, &r.c.board, r.c.res.get());
    ui.SFT_NORM = keepN;
    ui.SFT_BIG = keepB;
    EXPECT_EQ(view->PageControl1->font().pointSize(), 7);
    EXPECT_EQ(view->ListView_RoomUser->font().pointSize(), 7);
}

TEST(CChsBocRooms, BoardEdgeButtons)
{
    TToolPictures pics;
    TRoomRig r;
    auto *mng = new TFmCCVRBocRm(&r.page, &r.c, &r.boc, &r.c.board, r.c.res.get());
    auto *view = new TFmCCVRBocLKOnRm(&r.page, &r.c, &r.boc, &r.c.board, r.c.res.get());
    for (TFmCCVRBocPanes *rm : std::initializer_list<TFmCCVRBocPanes *>{mng, view}) {
        const char *who = rm == mng ? "commentator" : "viewer";
        ASSERT_TRUE(rm->Btn_FullScreenP) << who;
        EXPECT_EQ(TToolPictures::toolOf(rm->Btn_FullScreenP), 3) << who;
        EXPECT_EQ(TToolPictures::toolOf(rm->Btn_ShowCodP), 2) << who;
        for (TKZImgGdiBitBtn *b : {rm->Btn_FullScreenP, rm->Btn_ShowCodP})
            EXPECT_EQ(TToolPictures::edgeLook(b), "A top hot clear") << who << b->objectName().toStdString();
        EXPECT_EQ(rm->Btn_goNext5->S_ShowPic(), pics.res.DirectBtnList.value(4)) << who;
        rm->Panel_BDBase->resize(500, 480);
        rm->Corner_Btns->place(); // the resize event waits for the room to be shown
        EXPECT_EQ(rm->Btn_FullScreenP->pos(), QPoint(480, 3)) << who;
        EXPECT_EQ(rm->Btn_ShowCodP->pos(), QPoint(480, 435)) << who;
        rm->Btn_FullScreenP->Click();
        EXPECT_TRUE(r.boc.fullScreen) << who;
        rm->Btn_FullScreenP->Click();
        EXPECT_FALSE(r.boc.fullScreen) << who;
    }
    EXPECT_FALSE(view->Btn_ShowTools);
    ASSERT_TRUE(mng->Btn_ShowTools);
    EXPECT_EQ(mng->Btn_ShowTools->pos(), QPoint(480, 460));
    EXPECT_EQ(TToolPictures::toolOf(mng->Btn_ShowTools), 1);
    EXPECT_EQ(TToolPictures::edgeLook(mng->Btn_ShowTools), "A top hot clear");
    EXPECT_FALSE(mng->Panel_Tools->isHidden());
    EXPECT_EQ(mng->Btn_Study->parentWidget(), mng->Panel_Tools);
    mng->Btn_ShowTools->Click();
    EXPECT_TRUE(mng->Panel_Tools->isHidden());
    EXPECT_EQ(TToolPictures::toolOf(mng->Btn_ShowTools), 0);
    EXPECT_EQ(mng->Btn_ShowTools->toolTip(), tenroText("HINT_SHOWTOOLBAR"));
    mng->Btn_ShowTools->Click();
    EXPECT_FALSE(mng->Panel_Tools->isHidden());
    EXPECT_EQ(mng->Btn_ShowTools->toolTip(), tenroText("HINT_HIDETOOLBAR"));
}
