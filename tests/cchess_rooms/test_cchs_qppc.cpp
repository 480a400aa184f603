// The Chinese-chess record viewer: local files, server records with their commentary pages,
// bad records, the title and leaving.
#include "CCChsRoomRig.h"
#include "CToolPictures.h"
#include "CFMCCQPPc.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CKZCCQPStudyMng.h"
#include "CKZWebMsgUtil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_qppc {

// The server-record list as the viewer sees it.
class FViewerSvList : public QWidget, public ICChsSvQPListDlg
{
public:
    int32_t room = 0;
    void set_OpeCtrlEnable(bool) override { }
    void set_RoomID(int32_t rmid) override { room = rmid; }
    void add_SgfListInfo(const QString &, const QList<KZCChsQPList_Info> &) override { }
    void add_VRGmQPListInfo(const QList<KZCCVRGmQPList_Info> &) override { }
    void add_BocQPListInfo(const QList<KZCCVRGmQPList_Info> &) override { }
    QWidget *dlg_Widget() override { return this; }
    bool is_Fetching(int32_t) const override { return false; }
};

class FViewerHost : public ICChsQPViewerHost
{
public:
    bool hasList = true;
    QPointer<FViewerSvList> list; // the last one made
    TTenroResourceMIX *res = nullptr;
    QStringList boxes, studies;
    QList<int32_t> closed, entered;
    QString file;
    void dotrs_AppComInRoom(int32_t rmid) override { entered << rmid; }
    TTenroResourceMIX *get_ResMix() override { return res; }
    ICCBoardHost *get_CCBoardHost() override { return nullptr; }
    ICCStudyHost *get_CCStudyHost() override { return nullptr; }
    ICCRecordHost *get_CCRecordHost() override { return nullptr; }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    int32_t get_OwnOrgId() const override { return 0; }
    void dts_SdSmcDgm(int32_t, const TKZHanvoSmcDgm &) override { }
    void dSnd_HGpSmcDgm(int32_t, const TKZHanvoSmcDgm &) override { }
    void post_CloseRoom(int32_t roomnum) override { closed << roomnum; }
    void update_FormCaption() override { }
    bool fullScreen = false;
    void opt_FullScreen() override { fullScreen = !fullScreen; }
    bool is_FullScreen() const override { return fullScreen; }
    QString choose_CCRecordFile(QWidget *) override { return file; }
    std::unique_ptr<ICChsSvQPListDlg> crt_SvQPListDlg() override
    {
        if (!hasList)
            return nullptr;
        auto l = std::make_unique<FViewerSvList>();
        list = l.get();
        return l;
    }
    void show_Centered(QWidget *w) override { w->show(); }
    void toShowStudyDlg_CC(const QString &, int32_t rmid, bool, int32_t stidx) override
    {
        studies << QStringLiteral("text:%1:%2").arg(rmid).arg(stidx);
    }
    void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool) override
    {
        studies << QStringLiteral("dgm:%1:%2").arg(rmid).arg(dgm.sdgm_id);
    }
};

struct PcRig
{
    TRigEnv env;
    TClient c{"me"};
    FViewerHost host;
    QWidget page;
    std::unique_ptr<TFMCCQPPc> pc;
    PcRig()
    {
        host.res = c.res.get();
        pc = std::make_unique<TFMCCQPPc>(&page, &host);
    }
};

QString record(const KZCCMovPsList &moves)
{
    TKZCCQiPu q;
    q.game_red = QStringLiteral("Red <b>");
    q.game_black = QStringLiteral("Black");
    q.game_redlevel = QStringLiteral("12");
    q.game_blacklevel = QStringLiteral("5");
    q.set_StepList(&moves);
    return q.get_SaveQiPuString();
}

const KZCCMovPsList kMoves = {CSCCMovPs({1, 9}, {2, 7}), CSCCMovPs({1, 0}, {2, 2}), CSCCMovPs({7, 9}, {6, 7})};

TKZHanvoSmcDgm dgm(int step, const QString &id, const QString &note)
{
    TKZHanvoSmcDgm d;
    d.sdgm_stdidx = step;
    d.sdgm_id = id;
    d.sdgm_note = note;
    d.sdgm_qpinfo = record(kMoves);
    return d;
}

} // namespace test_cchs_qppc

using namespace test_cchs_qppc;

// Frame facts and leaving: room -202 of kind 10, closed after the call through the main window.
TEST(CChsQPPc, FrameAndExit)
{
    PcRig r;
    EXPECT_EQ(r.pc->get_RoomNum(), -202);
    EXPECT_EQ(r.pc->get_RoomType(), 10);
    EXPECT_EQ(r.pc->get_ChessType(), 1);
    EXPECT_EQ(r.pc->manager()->Room_ID, -202);
    r.pc->exit_Room();
    EXPECT_EQ(r.host.closed, QList<int32_t>{-202});
}

// The board's edge buttons: full screen, the tool bar (hiding the step bar, its picture and hint
// following), coordinates and the turn, with the skin's pictures; the step buttons' pictures.
// Leaving in full screen brings the tabs back.
TEST(CChsQPPc, BoardEdgeButtons)
{
    TToolPictures pics;
    PcRig r;
    TFMCCQPPc &pc = *r.pc;
    EXPECT_EQ(TToolPictures::toolOf(pc.Btn_FullScreenP), 3);
    EXPECT_EQ(TToolPictures::toolOf(pc.Btn_ShowTools), 1);
    EXPECT_EQ(TToolPictures::toolOf(pc.Btn_ShowCodP), 2);
    EXPECT_EQ(TToolPictures::toolOf(pc.Btn_TrsBoard), 13);
    EXPECT_TRUE(pc.Btn_TrsBoard->Caption().isEmpty());
    for (TKZImgGdiBitBtn *b : {pc.Btn_TrsBoard, pc.Btn_ShowTools, pc.Btn_ShowCodP, pc.Btn_FullScreenP})
        EXPECT_EQ(TToolPictures::edgeLook(b), "B top hot clear") << b->objectName().toStdString();
    EXPECT_EQ(pc.Btn_TrsBoard->toolTip(), tenroText("HINT_TRSBOARD"));
    int i = 0;
    for (TKZImgGdiBitBtn *b :
         {pc.Btn_goStart, pc.Btn_goPres5, pc.Btn_goPres, pc.Btn_goNext, pc.Btn_goNext5, pc.Btn_goEnd}) {
        EXPECT_EQ(TToolPictures::stepOf(b), i) << i;
        EXPECT_TRUE(b->Caption().isEmpty()) << i;
        EXPECT_EQ(TToolPictures::smallSkinOf(b), 'A') << i;
        EXPECT_EQ(b->S_Font(), tenroUi().SFT_NORM) << i;
        EXPECT_EQ(b->DblClickAsClick(), i != 0 && i != 5) << i;
        ++i;
    }
    pc.Panel_BDBase->resize(500, 500);
    pc.Corner_Btns->place(); // the resize event waits for the room to be shown
    EXPECT_EQ(pc.Btn_FullScreenP->pos(), QPoint(480, 3));
    EXPECT_EQ(pc.Btn_ShowTools->pos(), QPoint(480, 480));
    EXPECT_EQ(pc.Btn_ShowCodP->pos(), QPoint(480, 454));
    EXPECT_EQ(pc.Btn_TrsBoard->pos(), QPoint(480, 428));

    EXPECT_EQ(pc.Btn_goStart->parentWidget(), pc.Panel_Bottom);
    pc.Btn_ShowTools->Click();
    EXPECT_TRUE(pc.Panel_Bottom->isHidden());
    EXPECT_EQ(TToolPictures::toolOf(pc.Btn_ShowTools), 0);
    EXPECT_EQ(pc.Btn_ShowTools->toolTip(), tenroText("HINT_SHOWTOOLBAR"));
    pc.Btn_ShowTools->Click();
    EXPECT_FALSE(pc.Panel_Bottom->isHidden());
    EXPECT_EQ(pc.Btn_ShowTools->toolTip(), tenroText("HINT_HIDETOOLBAR"));

    const bool red = pc.manager()->get_IsRedDown();
    pc.Btn_TrsBoard->Click();
    EXPECT_NE(pc.manager()->get_IsRedDown(), red);

    pc.Btn_FullScreenP->Click();
    EXPECT_TRUE(r.host.fullScreen);
    pc.exit_Room();
    EXPECT_FALSE(r.host.fullScreen);
    EXPECT_EQ(r.host.closed, QList<int32_t>{-202});
}

// The viewer's server-record list is its own, for its room: the menu shows it and it goes when the
// viewer's tab closes. Without a list the menu does nothing.
TEST(CChsQPPc, ServerListIsTheViewersOwnAndGoesWithIt)
{
    PcRig r;
    QPointer<FViewerSvList> list = r.host.list;
    ASSERT_TRUE(list);
    EXPECT_EQ(list->room, -202);
    r.pc->Mnu_ServerSGF->trigger();
    EXPECT_TRUE(list->isVisible());
    r.pc.reset();
    EXPECT_FALSE(list);

    PcRig none;
    none.pc.reset();
    none.host.hasList = false;
    none.pc = std::make_unique<TFMCCQPPc>(&none.page, &none.host);
    none.pc->Mnu_ServerSGF->trigger();
    EXPECT_FALSE(none.host.list);
}

// A saved local file opens on its last move with its title; a damaged or oversized file is refused
// with a message and leaves the record shown.
// A notice's room link in the pane is a link, and its click asks to enter that room.
TEST(CChsQPPc, RoomLinksOfTheTextEnterTheRoom)
{
    PcRig r;
    r.pc->add_ChatMsg(TKZWebMsgUtil::get_CmInRmWebMsg(12, QStringLiteral("come")));
    const QString html = r.pc->WB_GMVaryMsg->toHtml();
    ASSERT_TRUE(html.contains(QStringLiteral("tenro://set_cmrm/12"))) << html.toStdString();
    emit r.pc->WB_GMVaryMsg->anchorClicked(QUrl(QStringLiteral("tenro://set_cmrm/12")));
    EXPECT_EQ(r.host.entered, QList<int32_t>{12});
}

TEST(CChsQPPc, LocalFiles)
{
    PcRig r;
    QTemporaryDir d;
    const QString good = d.filePath("g.ccf"), bad = d.filePath("b.ccf"), huge = d.filePath("h.ccf");
    {
        TKZCCQiPu q;
        ASSERT_GE(q.loadFromString(record(kMoves)), 0);
        ASSERT_TRUE(q.writeRecordFile(good));
        QFile b(bad);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write("<?xml version=\"1.0\"?><ccf><moves><m");
        QFile h(huge);
        ASSERT_TRUE(h.open(QIODevice::WriteOnly));
        ASSERT_TRUE(h.resize(TKZCCQiPu::MAX_FILE_BYTES + 1));
    }
    r.host.file = good;
    r.pc->Mnu_LocalSGFClick();
    EXPECT_EQ(r.pc->manager()->record_Moves(), 3);
    // a file opens on its last move; only a server record offers the study window
    EXPECT_EQ(r.pc->manager()->Index_QPStep, 3);
    EXPECT_EQ(r.pc->manager()->the_board->get_StoneAt(QPoint(6, 7)).c_type, KZCC_ST_MA);
    EXPECT_FALSE(r.pc->Btn_RStudy->isEnabled());
    // black before red, each with its level and side, then the game type
    const auto lev = [](int n) { return TTenroUtils::get_ParenStr(TTenroUserInfo::getUserCCHSLevelString(n)); };
    EXPECT_EQ(r.pc->get_FrameTitleInfo(), tenroText("QP_QPAPPC") + "  Black" + lev(5) + "【" + tenroText("CAP_BLACK")
                                              + "】 VS  Red <b>" + lev(12) + "【" + tenroText("CAP_RED") + "】   "
                                              + tenroText("GAME_TPFDSP") + "   ");
    r.pc->Btn_StepClick(0);
    EXPECT_EQ(r.pc->manager()->Index_QPStep, 0);
    r.pc->Btn_StepClick(5);
    EXPECT_EQ(r.pc->manager()->Index_QPStep, 3);
    EXPECT_FALSE(r.pc->load_LocalFile(bad));
    EXPECT_FALSE(r.pc->load_LocalFile(huge));
    EXPECT_EQ(r.host.boxes, (QStringList{"ERR_SGFERROR", "ERR_SGFERROR"}));
    EXPECT_EQ(r.pc->manager()->Index_QPStep, 3);
    r.pc->show_QPStudyDlg();
    EXPECT_EQ(r.host.studies, QStringList{"text:-202:3"});
}

// A relayed record: opened on its last move, its diagrams per move, the page loaded only when
// the move changes, notes escaped, and a diagram link opening the study window.
TEST(CChsQPPc, RelayedRecordPages)
{
    PcRig r;
    r.pc->rec_VRGmQPInfo(record(kMoves), {dgm(1, "d1", "<script>x</script>"), dgm(1, "d2", "plain"), dgm(3, "d3", "")});
    EXPECT_TRUE(r.pc->is_bocqp);
    // a server record opens on its last move, with that move's page
    EXPECT_EQ(r.pc->manager()->Index_QPStep, 3);
    EXPECT_EQ(r.pc->Now_StIdx, 3);
    EXPECT_EQ(r.pc->manager()->the_board->get_StoneAt(QPoint(6, 7)).c_type, KZCC_ST_MA);
    EXPECT_TRUE(r.pc->Btn_RStudy->isEnabled());
    r.pc->Btn_StepClick(0);
    const int loads = r.pc->page_Loads();
    r.pc->Btn_StepClick(3);
    EXPECT_EQ(r.pc->page_Loads(), loads + 1);
    const QString html = r.pc->WB_GMVaryMsg->toHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(r.pc->WB_GMVaryMsg->toPlainText().contains(QStringLiteral("<script>x</script>")));
    r.pc->Btn_StudyClick();
    r.pc->Btn_RestoreClick();
    EXPECT_EQ(r.pc->page_Loads(), loads + 1); // same move: no new page
    r.pc->Show_BocScmDgmDlg("d2");
    r.pc->Show_BocScmDgmDlg("nope");
    EXPECT_EQ(r.host.studies, QStringList{"dgm:-202:d2"});
    // a record the board refuses from its second move on ends there
    KZCCMovPsList broken = kMoves;
    broken[1] = CSCCMovPs({0, 0}, {0, 5});
    r.pc->rec_BocQPInfo(record(broken), {});
    EXPECT_EQ(r.pc->manager()->record_Moves(), 1);
    // a text that is no record leaves the record shown
    r.pc->rec_QXGmQPInfo(QStringLiteral("not a record"));
    EXPECT_EQ(r.pc->manager()->record_Moves(), 1);
    EXPECT_TRUE(r.pc->is_bocqp);
}
