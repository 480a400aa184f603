// The Go record replay room: server records through its own dialog, local files, replay, trial
// play, the diagram page per move, the judgement and the title.
#include "CToolPictures.h"
#include "CKZImgGdiBitBtn.h"
#include "CFMGOQPPc.h"
#include "CTenroQPPcMng.h"
#include "CTenroSgfRecords.h"
#include "CTenroVaryListMng.h"
#include "CVRGmRoomRig.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {
const QString kRecord =
    QStringLiteral("(;GM[1]FF[4]SZ[19]PB[Black]BR[9d]PW[White]WR[8d]RE[B+R];B[dd];W[pp];B[dp];W[pd];B[qq];W[cc])");
const QString kOther = QStringLiteral("(;GM[1]FF[4]SZ[19]PB[Kuro]PW[Shiro];B[aa];W[bb])");

TKZHanvoSmcDgm dgm(int32_t step, const char *id, const char *note)
{
    TKZHanvoSmcDgm d;
    d.sdgm_stdidx = step;
    d.sdgm_id = QString::fromLatin1(id);
    d.sdgm_note = QString::fromLatin1(note);
    d.sdgm_qpinfo = kRecord;
    return d;
}

// What the room hands its record dialog.
class FSvSgfDlg : public QWidget, public IGoSvSgfDlg
{
public:
    explicit FSvSgfDlg(QWidget *owner)
    {
        QObject::connect(owner, &QObject::destroyed, this, [this] { delete this; });
    }
    QStringList got;
    bool enabled = false;
    void set_OpeCtrlEnable(bool enb) override { enabled = enb; }
    void set_RoomID(int32_t rmid) override { got << QStringLiteral("room %1").arg(rmid); }
    void add_SgfListInfo(const QString &usid, const QList<TenroSGF_Info> &l) override
    {
        got << QStringLiteral("user %1 %2").arg(usid).arg(l.size());
    }
    void add_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &l) override
    {
        got << QStringLiteral("relayed %1").arg(l.size());
    }
    void add_BocQPListInfo(const QList<TenroVRGmQPList_Info> &l) override
    {
        got << QStringLiteral("broadcast %1").arg(l.size());
    }
    bool is_Visible() const override { return isVisible(); }
    void hide_Dlg() override { hide(); }
};

struct QPPcRig : TVRGmRoomRig
{
    std::unique_ptr<TFMGOQPPc> room;
    QPointer<FSvSgfDlg> dlg;
    QPPcRig()
    {
        host.svDlg = [this](QWidget *owner) { return dlg = new FSvSgfDlg(owner); };
        room = std::make_unique<TFMGOQPPc>(&board.parent, &host, &boardHost, board.res.get());
        room->resize(900, 680);
        room->show();
        room->manager()->set_Resize();
        sent();
    }
    ~QPPcRig() { room.reset(); }
    TFMGOQPPc &r() { return *room; }
    QString page() const { return room->WB_GMVaryMsg->toPlainText(); }
    int32_t step() const { return room->manager()->get_NowStepIndex(); }
    void clickRoom(int32_t x, int32_t y)
    {
        TTenroQPPcMng &m = *room->manager();
        const int32_t p = m.Ctrl_Show->BOARD_PRESIZE;
        const int32_t c = (m.get_BoardImgWidth() - 2 * p) / m.Go_Road;
        m.ShowCtrl_MouseDown(Qt::LeftButton, p + x * c + c / 2, p + y * c + c / 2);
    }
};
} // namespace

// The room's own dialog serves room -102: each page enables and shows it, a record hides it.
TEST(QPPcRoom, RecordDialogOfItsOwnTakesEachKindOfPage)
{
    QPPcRig rig;
    EXPECT_EQ(rig.r().get_RoomNum(), -102);
    EXPECT_EQ(rig.r().get_RoomType(), FRMTP_RECORD);
    EXPECT_EQ(rig.host.svDlgRoom, -102);
    ASSERT_TRUE(rig.dlg);
    FSvSgfDlg &dlg = *rig.dlg;
    TenroVRGmQPList_Info e;
    e.sgf_id = "77";
    rig.r().rec_BocQPListInfo({e});
    EXPECT_TRUE(dlg.enabled);
    EXPECT_TRUE(dlg.isVisible());
    dlg.enabled = false;
    rig.r().rec_VRGmQPListInfo({e, e});
    rig.r().rec_QXGmQPListInfo("me", {});
    EXPECT_EQ(dlg.got, (QStringList{"broadcast 1", "relayed 2", "user me 0"}));
    rig.r().rec_BocQPInfo(kRecord, {});
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(dlg.enabled);
    EXPECT_EQ(rig.step(), 6);
    // The dialog goes with the room.
    rig.room.reset();
    EXPECT_FALSE(rig.dlg);
}

// Without a dialog (a program that has none) pages are dropped and records still load.
TEST(QPPcRoom, NoRecordDialogStillLoadsRecords)
{
    QPPcRig rig;
    rig.room.reset();
    rig.host.svDlg = [](QWidget *) { return nullptr; };
    rig.room = std::make_unique<TFMGOQPPc>(&rig.board.parent, &rig.host, &rig.boardHost, rig.board.res.get());
    rig.r().rec_BocQPListInfo({});
    rig.r().rec_BocQPInfo(kRecord, {});
    EXPECT_EQ(rig.step(), 6);
}

TEST(QPPcRoom, BroadcastRecordShowsItsLastMoveAndThatMovesDiagrams)
{
    QPPcRig rig;
    rig.r().rec_BocQPInfo(
        kRecord, {dgm(6, "d6", "last move note"), dgm(4, "d4", "fourth move note"), dgm(-1, "bad", "never shown")});
    EXPECT_EQ(rig.step(), 6);
    EXPECT_TRUE(rig.r().is_bocqp);
    EXPECT_EQ(rig.r().Now_StIdx, 6);
    EXPECT_TRUE(rig.page().contains("last move note"));
    EXPECT_TRUE(rig.r().Memo_QPInfo->toPlainText().contains("=============="));
    EXPECT_TRUE(rig.r().Btn_RStudy->isEnabled());
    EXPECT_EQ(rig.host.captions, 1);
    rig.r().Btn_goPresClick();
    rig.r().Btn_goPresClick();
    EXPECT_EQ(rig.step(), 4);
    EXPECT_TRUE(rig.page().contains("fourth move note"));
    EXPECT_FALSE(rig.page().contains("last move note"));
    // The diagram of the move shown opens in the study dialog; one of another move does not.
    rig.r().Show_BocScmDgmDlg("d6");
    EXPECT_TRUE(rig.host.studies.isEmpty());
    rig.r().Show_BocScmDgmDlg("d4");
    EXPECT_EQ(rig.host.studies, QStringList{"dgm:-102,1:d4"});
    rig.r().show_QPStudyDlg();
    ASSERT_EQ(rig.host.studies.size(), 2);
    EXPECT_TRUE(rig.host.studies[1].startsWith("sgf:-102,1,4:"));

    // A record whose last move index is the one already shown draws its own page, also after a
    // contest record that showed the plain page.
    rig.r().Btn_goEndClick();
    rig.r().rec_VRGmQPInfo(kRecord, {dgm(6, "n6", "new record note")});
    EXPECT_TRUE(rig.page().contains("new record note"));
    EXPECT_FALSE(rig.page().contains("last move note"));
    rig.r().rec_QXGmQPInfo(kRecord);
    rig.r().rec_VRGmQPInfo(kRecord, {dgm(6, "n7", "third record note")});
    EXPECT_TRUE(rig.page().contains("third record note"));
}

TEST(QPPcRoom, ContestRecordNeverReloadsThePane)
{
    QPPcRig rig;
    rig.r().rec_BocQPInfo(kRecord, {dgm(6, "d6", "note six")});
    rig.r().rec_QXGmQPInfo(kOther);
    EXPECT_FALSE(rig.r().is_bocqp);
    EXPECT_FALSE(rig.page().contains("note six"));
    const int32_t shown = rig.r().Now_StIdx;
    rig.r().Btn_goStartClick();
    rig.r().Btn_goNextClick();
    EXPECT_EQ(rig.step(), 1);
    EXPECT_EQ(rig.r().Now_StIdx, shown);
    EXPECT_TRUE(rig.r().get_FrameTitleInfo().startsWith(QStringLiteral("QP_QPAPPC  Shiro（")));
}

TEST(QPPcRoom, ButtonsByModeAndTrialPlay)
{
    QPPcRig rig;
    TFMGOQPPc &f = rig.r();
    const QList<QWidget *> all{f.Btn_goStart, f.Btn_goPres5,  f.Btn_goPres, f.Btn_goNext,
                               f.Btn_goNext5, f.Btn_goEnd,    f.Btn_goJump, f.Edit_GoJump,
                               f.Btn_Study,   f.Btn_RShowNum, f.Btn_ROrbit, f.Btn_Restore};
    auto enabled = [&] {
        QStringList on;
        for (QWidget *w : all)
            if (w->isEnabled())
                on << w->objectName();
        return on.join(',');
    };
    EXPECT_EQ(enabled(), QString());
    f.rec_BocQPInfo(kRecord, {dgm(3, "d3", "third")});
    EXPECT_EQ(enabled(), "Btn_goStart,Btn_goPres5,Btn_goPres,Btn_goNext,Btn_goNext5,Btn_goEnd,Btn_goJump,"
                         "Edit_GoJump,Btn_Study,Btn_RShowNum,Btn_ROrbit");
    f.Btn_goPres5Click();
    f.Btn_goPres5Click(); // not below 0
    EXPECT_EQ(rig.step(), 0);
    f.Btn_goNext5Click();
    f.Btn_goPresClick();
    f.Btn_goPresClick();
    ASSERT_EQ(rig.step(), 3);
    EXPECT_TRUE(rig.page().contains("third"));
    f.Btn_StudyClick();
    EXPECT_EQ(enabled(), "Btn_goStart,Btn_goPres5,Btn_goPres,Btn_RShowNum,Btn_ROrbit,Btn_Restore");
    rig.clickRoom(10, 10); // a trial stone (white to move)
    TTenroQPPcMng &m = *f.manager();
    EXPECT_EQ(m.get_TrialCount(), 1);
    EXPECT_EQ(m.Logic_Board->get_StoneColor(10, 10), STONE_WHITE);
    f.Btn_goNextClick(); // disabled in trial: the manager ignores it as well
    EXPECT_EQ(m.get_TrialCount(), 1);
    f.Btn_goPresClick(); // takes the trial stone back, the page stays
    EXPECT_EQ(m.get_TrialCount(), 0);
    EXPECT_EQ(m.Logic_Board->get_StoneColor(10, 10), STONE_EMPTY);
    f.Btn_goPresClick(); // then steps into the record
    EXPECT_EQ(rig.step(), 2);
    EXPECT_EQ(f.Now_StIdx, 3);
    f.Btn_RestoreClick();
    EXPECT_EQ(m.Now_Mod, QPPCMOD_REPLAY);
    EXPECT_TRUE(f.Btn_goNext->isEnabled());
}

TEST(QPPcRoom, JumpTakesOnlyNumbers)
{
    QPPcRig rig;
    rig.r().rec_QXGmQPInfo(kRecord);
    for (const char *t : {"abc", "", "3x"}) {
        rig.r().Edit_GoJump->setText(t);
        rig.r().Btn_goJumpClick();
        EXPECT_EQ(rig.step(), 6) << t;
    }
    rig.r().Edit_GoJump->setText(" 2 ");
    rig.r().Btn_goJumpClick();
    EXPECT_EQ(rig.step(), 2);
    rig.r().Edit_GoJump->setText("99");
    rig.r().Btn_goJumpClick();
    EXPECT_EQ(rig.step(), 6);
}

TEST(QPPcRoom, DamagedFilesLeaveThePreviousRecord)
{
    QPPcRig rig;
    rig.r().rec_QXGmQPInfo(kRecord);
    EXPECT_FALSE(rig.r().ini_StonesInfo(QStringLiteral("(;GM[1]SZ[19];B[dd]")));
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.sgf"), tiny = dir.filePath("tiny.sgf"), good = dir.filePath("good.sgf");
    for (auto [path, text] : {std::pair{bad, QByteArray("(;GM[1]SZ[19];B[dd];W[")},
                              {tiny, QByteArray("(;B[dd])")},
                              {good, kOther.toUtf8()}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    const int before = rig.host.captions;
    for (const QString &p : {bad, tiny, dir.filePath("missing.sgf"), QString()}) {
        rig.host.sgfFile = p;
        rig.r().Mnu_LocalSGFClick();
        EXPECT_EQ(rig.r().manager()->get_Record()->game_black, QStringLiteral("Black")) << p.toStdString();
        EXPECT_EQ(rig.step(), 6);
    }
    EXPECT_EQ(rig.host.captions, before + 4);
    rig.host.sgfFile = good;
    rig.r().Mnu_LocalSGFClick();
    EXPECT_EQ(rig.r().manager()->get_Record()->game_black, QStringLiteral("Kuro"));
    EXPECT_EQ(rig.step(), 2);
}

TEST(QPPcRoom, JudgementShowsThenRemovesAndATieIsWhiteByZero)
{
    QPPcRig rig;
    rig.boardHost.judge = [](const std::vector<int32_t> &, std::vector<int32_t> &owners, int32_t size) {
        owners.assign(size_t(size * size), 0);
        return true;
    };
    rig.dic.texts["MSG_WHITEPRE"] = "white leads";
    rig.r().rec_QXGmQPInfo(QStringLiteral("(;GM[1]SZ[19]PB[a]PW[b])"));
    rig.r().Memo_QPInfo->clear();
    rig.r().Btn_ROrbitClick();
    EXPECT_TRUE(rig.r().manager()->IsOrbit_Judge);
    const QString memo = rig.r().Memo_QPInfo->toPlainText();
    EXPECT_TRUE(memo.contains(" HINT_BLACKORBIT :0; HINT_WHITEORBIT :0")) << memo.toStdString();
    EXPECT_TRUE(memo.contains(" white leads : 0  MSG_GAMEOVERJPN")) << memo.toStdString();
    rig.r().Btn_ROrbitClick();
    EXPECT_FALSE(rig.r().manager()->IsOrbit_Judge);
    EXPECT_EQ(rig.r().Memo_QPInfo->toPlainText(), memo);
}

TEST(QPPcRoom, LeavingPostsTheCloseOutOfFullScreen)
{
    QPPcRig rig;
    rig.host.fullScreen = true;
    rig.r().exit_Room();
    EXPECT_EQ(rig.host.closed, QList<int32_t>{-102});
    EXPECT_FALSE(rig.host.fullScreen);
    EXPECT_TRUE(rig.sent().isEmpty());
}

// The board's edge buttons from the shared piece, on the small skin A with the skin's pictures; the tool-bar button
// hides the step bar and swaps picture and hint; the step buttons show their pictures.
TEST(QPPcRoom, BoardEdgeAndStepButtons)
{
    TToolPictures pics;
    QPPcRig rig;
    TFMGOQPPc &r = rig.r();
    EXPECT_EQ(TToolPictures::toolOf(r.Btn_ShowTools), 1);
    EXPECT_EQ(TToolPictures::toolOf(r.Btn_ShowCodP), 2);
    EXPECT_EQ(TToolPictures::toolOf(r.Btn_FullScreenP), 3);
    for (TKZImgGdiBitBtn *b : {r.Btn_ShowTools, r.Btn_ShowCodP, r.Btn_FullScreenP})
        EXPECT_EQ(TToolPictures::edgeLook(b), "A top hot clear") << b->objectName().toStdString();
    int i = 0;
    for (TKZImgGdiBitBtn *b :
         {r.Btn_goStart, r.Btn_goPres5, r.Btn_goPres, r.Btn_goNext, r.Btn_goNext5, r.Btn_goEnd, r.Btn_goJump}) {
        EXPECT_EQ(TToolPictures::stepOf(b), i) << i;
        EXPECT_TRUE(b->Caption().isEmpty()) << i;
        EXPECT_EQ(TToolPictures::smallSkinOf(b), 'A') << i;
        EXPECT_TRUE(b->S_bkTransparent()) << i;
        EXPECT_EQ(b->S_Font(), tenroUi().SFT_NORM) << i;
        ++i;
    }
    // back and forward step again on a double click
    for (TKZImgGdiBitBtn *b : {r.Btn_goPres5, r.Btn_goPres, r.Btn_goNext, r.Btn_goNext5})
        EXPECT_TRUE(b->DblClickAsClick()) << b->objectName().toStdString();
    const QSize panel = r.Btn_FullScreenP->parentWidget()->size();
    EXPECT_EQ(r.Btn_FullScreenP->pos(), QPoint(panel.width() - 20, 3));
    EXPECT_EQ(r.Btn_ShowTools->pos(), QPoint(panel.width() - 20, panel.height() - 20));
    EXPECT_EQ(r.Btn_ShowCodP->pos(), QPoint(panel.width() - 20, panel.height() - 45));
    r.Btn_ShowTools->Click();
    EXPECT_FALSE(r.Btn_goStart->isVisible());
    EXPECT_EQ(TToolPictures::toolOf(r.Btn_ShowTools), 0);
    EXPECT_EQ(r.Btn_ShowTools->toolTip(), "HINT_SHOWTOOLBAR");
    r.Btn_ShowTools->Click();
    EXPECT_TRUE(r.Btn_goStart->isVisible());
    r.Btn_FullScreenP->Click();
    EXPECT_TRUE(rig.host.fullScreen);
}

// The captioned buttons wear the light skins A and B and the dark skin in the big font, and their
// clicks still reach the room.
TEST(QPPcRoom, CaptionedButtonsWearTheirSkinsInTheBigFont)
{
    TToolPictures pics;
    const QImage lightA = TToolPictures::pic(QColor(250, 240, 200)), lightB = TToolPictures::pic(QColor(200, 240, 250)),
                 dark = TToolPictures::pic(QColor(40, 40, 60));
    pics.res.BTNBKLGTA_NM = lightA;
    pics.res.BTNBKLGTB_NM = lightB;
    pics.res.BTNBKDARK_NM = dark;
    struct TFonts
    {
        const TTenroUiEnv saved = tenroUi();
        TFonts() { tenroUi().ini_Fonts(QStringLiteral("Sans"), 13); }
        ~TFonts() { tenroUi() = saved; }
    } fonts;
    QPPcRig rig;
    TFMGOQPPc &r = rig.r();
    const std::pair<const char *, QImage> skins[] = {
        {"Btn_Study", lightA},  {"Btn_Restore", lightA},  {"Btn_LoadSGF", lightA},
        {"Btn_ROrbit", lightA}, {"Btn_RStudy", lightA},   {"Btn_RShowNum", lightA},
        {"Btn_RMenu", lightA},  {"Btn_RExtRoom", lightB}, {"Btn_ClrInfo", dark}};
    for (const auto &[name, face] : skins) {
        const auto *b = r.findChild<TKZImgGdiBitBtn *>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->S_BKNormPic(), face) << name;
        EXPECT_EQ(b->S_Font().pointSize(), tenroUi().SFT_BIG.pointSize()) << name;
        EXPECT_FALSE(b->Caption().isEmpty()) << name;
    }
    r.Memo_QPInfo->setPlainText(QStringLiteral("note"));
    r.findChild<TKZImgGdiBitBtn *>(QStringLiteral("Btn_ClrInfo"))->Click();
    EXPECT_TRUE(r.Memo_QPInfo->toPlainText().isEmpty());
}

// The tool bar stands on the resources' background picture 11, and a new resource set brings its own.
TEST(QPPcRoom, ToolBarStandsOnTheBackgroundPictureOfEachResourceSet)
{
    auto tiles = [](TTenroResourceMIX &res, QColor c) {
        res.bak_bmpList.clear();
        for (int i = 0; i < 12; ++i) {
            QImage t(8, 8, QImage::Format_RGB32);
            t.fill(i == 11 ? c : QColor(Qt::gray));
            res.bak_bmpList << t;
        }
    };
    QPPcRig rig;
    tiles(*rig.board.res, QColor(20, 90, 160));
    rig.room = std::make_unique<TFMGOQPPc>(&rig.board.parent, &rig.host, &rig.boardHost, rig.board.res.get());
    rig.room->resize(900, 680);
    rig.room->show();
    auto shows = [&rig](QColor c) {
        QCoreApplication::processEvents();
        QWidget *bar = rig.r().Panel_Bottom;
        const QImage g = bar->grab().toImage();
        // the gaps either side of the centred tools show the picture
        int n = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                n += g.pixelColor(x, y) == c;
        return n * 4 > g.width() * g.height();
    };
    EXPECT_TRUE(shows(QColor(20, 90, 160)));
    tiles(*rig.board.res, QColor(150, 60, 30));
    rig.r().reset_GoImg(rig.board.res.get());
    EXPECT_TRUE(shows(QColor(150, 60, 30)));
    rig.room.reset();
}
