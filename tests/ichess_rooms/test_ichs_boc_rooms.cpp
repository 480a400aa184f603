#include "CKZImgGdiBitBtn.h"
#include "CSkinPics.h"
#include "CKZQXRmBetClrInfo.h"
#include "../ichess/CICBocFakes.h"
#include "CFmICVRBocLKOnRm.h"
#include "CFmICVRBocRm.h"
#include "CKZICQiPu.h"
#include "CKZICSmallBDMng.h"
#include "CKZICVRGmBocLkOnMng.h"
#include "CKZICVRGmBocMng.h"
#include "ICBocMoves.h"
#include "ICBocRoomRig.h"
#include "ICPlayRoomRig.h"
#include "CToolPictures.h"
#include "CTenroUiEnv.h"

#include "../ichess/net/CICRecRelays.h"
#include "CTENROSEROBJ.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace ichs_boc_rooms_test {

using namespace icbocmoves;
using namespace icbocroomrig;

// The main window: real broadcast rooms opened on "tabs" as the handler asks.
class TRoomsMain : public icbocfakes::TFakeICBocMain
{
public:
    TICBoardRig *rig = nullptr;
    ichs_play_room_test::TFakeRoomHost *host = nullptr;
    TFakeBocRoomHost *bochost = nullptr;
    std::vector<std::unique_ptr<TTenroFrameInterface>> rooms;

    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        for (size_t i = 0; i < rooms.size(); ++i)
            if (rooms[i]->get_RoomNum() == roomid) {
                tbindex = int(i) + 2;
                return rooms[i].get();
            }
        return nullptr;
    }
    IRoomFrame *crt_ICBocRoomTab(int32_t rmtype, int32_t rmid, const QString &caption, int32_t imgidx) override
    {
        calls << QStringLiteral("tab %1 %2 %3 %4").arg(rmtype).arg(rmid).arg(caption).arg(imgidx);
        if (rmtype == IChsRm::RMTP_BOC)
            rooms.push_back(std::make_unique<TFmICVRBocRm>(&rig->panel, host, bochost, &rig->host, rig->res.get()));
        else if (rmtype == IChsRm::RMTP_BOCLKON)
            rooms.push_back(std::make_unique<TFmICVRBocLKOnRm>(&rig->panel, host, bochost, &rig->host, rig->res.get()));
        else
            return nullptr;
        rooms.back()->resize(981, 697);
        rooms.back()->set_RoomNum(rmid);
        return rooms.back().get();
    }
};

const char *kInfo = R"("W","f1","2400","K","f2","2500","Final",5400,30,60,3,"x")";

QString moves_Body(const QList<KZIC_MOVPOS> &l)
{
    QStringList s;
    for (const KZIC_MOVPOS &m : l)
        s << QStringLiteral("[%1,%2,%3,%4,%5]")
                 .arg(m.src_pos.x())
                 .arg(m.src_pos.y())
                 .arg(m.dst_pos.x())
                 .arg(m.dst_pos.y())
                 .arg(m.pwn_chg);
    return '[' + s.join(',') + ']';
}

struct TRoomsRig
{
    TBocEnv env;
    TICBoardRig rig{1000, 720};
    ichs_play_room_test::TFakeRoomHost host;
    TFakeBocRoomHost bochost;
    TRoomsMain main;

    TRoomsRig()
    {
        main.rig = &rig;
        main.host = &host;
        main.bochost = &bochost;
        ichsWndTargets().main_wnd = &main;
        ichsWndTargets().rooms = &main;
        ichsWndTargets().boc_wnd = &main;
        env.frameHost.user("10001", 2000);
        env.frameHost.user("m1", 2600);
        env.frameHost.user("u1", 1500);
        env.frameHost.user("u2", 2200);
        rig.panel.resize(1000, 720);
        rig.panel.show();
    }
    ~TRoomsRig()
    {
        main.rooms.clear();
        ichsWndTargets() = {};
    }
    void feed(int head, const QString &body)
    {
        auto b = ser_Parse(body);
        ASSERT_TRUE(b) << body.toStdString();
        auto msg = ser_Message(1, head, std::move(b));
        TTENRONETTransActionRoot::do_ReceiveTrs(*msg);
    }
    void move(const KZIC_MOVPOS &m, int head = 31124)
    {
        feed(head, QStringLiteral("[8,[%1,%2,%3,%4,%5],[5000,3],[5000,3]]")
                       .arg(m.src_pos.x())
                       .arg(m.src_pos.y())
                       .arg(m.dst_pos.x())
                       .arg(m.dst_pos.y())
                       .arg(m.pwn_chg));
    }
    // The commentator's room 8 on a game of n moves (2 playing).
    TFmICVRBocRm *boc(int n, int status = 2)
    {
        feed(31121, QStringLiteral("[7,8,%1,%2,%3,[5300,3],[5400,2],[]]")
                        .arg(QString::fromLatin1(kInfo))
                        .arg(status)
                        .arg(moves_Body(game(n))));
        return main.rooms.empty() ? nullptr : dynamic_cast<TFmICVRBocRm *>(main.rooms.back().get());
    }
    // The onlookers' room 8: the commentator m1 in mode mod at index idx with study moves.
    TFmICVRBocLKOnRm *lookOn(int n, int mod, int idx, const QString &study = "[]", const QString &marks = "[]",
                             const QString &mvs = QString(), const QString &commentator = QStringLiteral("m1"))
    {
        feed(31158, QStringLiteral(
                        R"([7,8,%1,2,"%7","Mgr",2600,%2,%3,%4,%5,["u1","u2","10001","%7"],%6,[],[5300,3],[5400,2],""])")
                        .arg(QString::fromLatin1(kInfo))
                        .arg(mod)
                        .arg(idx)
                        .arg(study, marks, mvs.isEmpty() ? moves_Body(game(n)) : mvs)
                        .arg(commentator));
        return main.rooms.empty() ? nullptr : dynamic_cast<TFmICVRBocLKOnRm *>(main.rooms.back().get());
    }
    static QString fen(const TKZICShowManagerInterface *m)
    {
        return m->the_board->get_NowFenString(1).section(' ', 0, 0);
    }
    static QString fen_Of(int n)
    {
        TICBoardRig r{300, 300};
        TKZICSmallBDMng ref{&r.panel, r.res.get(), &r.host};
        ref.set_MngIniInfo(2, game(n));
        return fen(&ref);
    }
};

// The commentator's room plays the relayed game on both boards: start, moves, a take-back and
// the end; leaving pauses the broadcast while the game runs and ends it once it is over, the
// tab closing later.
TEST(ICBocRooms, CommentatorFollowsTheRelayedGame)
{
    TRoomsRig r;
    TFmICVRBocRm *rm = r.boc(0, 1);
    ASSERT_NE(rm, nullptr);
    EXPECT_EQ(r.main.calls, QStringList{"tab 5 8 <ROOM_ICBDRM> 2"});
    EXPECT_EQ(rm->commentBoard()->Mng_Mode, -1);
    r.feed(31123, "8");
    for (int i = 1; i <= 3; ++i)
        r.move(game(i).last());
    EXPECT_EQ(r.fen(rm->smallBoard()), r.fen_Of(3));
    EXPECT_EQ(r.fen(rm->commentBoard()), r.fen_Of(3));
    EXPECT_EQ(rm->Now_StIdx, 3);
    r.feed(31125, "8");
    EXPECT_EQ(r.fen(rm->smallBoard()), r.fen_Of(2));
    EXPECT_EQ(r.fen(rm->commentBoard()), r.fen_Of(2));
    rm->set_ExtMenuState();
    EXPECT_TRUE(rm->Mnu_ExtMtnRm->isEnabled());
    EXPECT_FALSE(rm->Mnu_ExtDelRm->isEnabled());
    r.feed(31152, R"([8,"1-0 <b>","resigned"])");
    EXPECT_EQ(rm->gm_now_mode, 3);
    EXPECT_TRUE(rm->WB_GMVaryMsg->toHtml().contains("1-0 &lt;b&gt;"));
    EXPECT_FALSE(rm->WB_GMVaryMsg->toHtml().contains("<b>."));
    rm->set_ExtMenuState();
    EXPECT_FALSE(rm->Mnu_ExtMtnRm->isEnabled());
    EXPECT_TRUE(rm->Mnu_ExtDelRm->isEnabled());
    r.env.sent();
    rm->dts_NsdExtRm(true);
    EXPECT_EQ(r.env.sent(), QStringList{"0/31155 [7,8]"});
    EXPECT_EQ(r.bochost.closed, QList<int32_t>{8});
    EXPECT_EQ(r.main.rooms.size(), 1u); // still there: closing is the main window's, later

    TRoomsRig k;
    TFmICVRBocRm *rm2 = k.boc(4);
    k.env.sent();
    rm2->exit_Room();
    EXPECT_EQ(k.env.sent(), QStringList{"0/31153 [7,8]"});
}

// A take-back of the relayed game while the commentator walks the record: the board keeps its
// place and the commentary pane gets the bare take-back note, without the tips heading.
TEST(ICBocRooms, TakeBackWhileWalkingTheRecordAddsTheBareNote)
{
    TRoomsRig r;
    r.env.dic.texts.insert("CAP_SYSTIPSHEAD", "Tips");
    r.env.dic.texts.insert("BOC_VYIPTERROR", "Taken back");
    TFmICVRBocRm *rm = r.boc(0, 1);
    ASSERT_NE(rm, nullptr);
    r.feed(31123, "8");
    for (int i = 1; i <= 3; ++i)
        r.move(game(i).last());
    rm->Btn_goPres->Click();
    rm->Btn_goPres->Click();
    ASSERT_EQ(rm->commentBoard()->Mng_Mode, TKZICBocMngBase::MD_RECORD);
    const QString before = rm->WB_GMVaryMsg->toPlainText();
    r.feed(31125, "8");
    EXPECT_EQ(r.fen(rm->commentBoard()), r.fen_Of(1));
    const QString added = rm->WB_GMVaryMsg->toPlainText().mid(before.size());
    EXPECT_TRUE(added.contains("Taken back")) << added.toStdString();
    EXPECT_FALSE(added.contains("Tips")) << added.toStdString();
}

// The commentator's note has its caption beside it in dark red, not only a placeholder that
// goes away with the first letter typed.
TEST(ICBocRooms, DiagramNoteHasItsCaption)
{
    TRoomsRig r;
    r.env.dic.texts.insert("BOC_VRYDGMNTCAP", "Note of the diagram");
    TFmICVRBocRm *rm = r.boc(0, 1);
    ASSERT_NE(rm, nullptr);
    QLabel *cap = nullptr;
    for (QLabel *l : rm->Panel_Tools->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("Note of the diagram"))
            cap = l;
    ASSERT_NE(cap, nullptr);
    cap->ensurePolished();
    EXPECT_EQ(cap->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_FALSE(cap->isHidden());
}

// The onlookers' pages take the normal program font, not the main window's large one.
TEST(ICBocRooms, OnlookersPagesInTheNormalFont)
{
    TRoomsRig r;
    const QFont keep = tenroUi().SFT_NORM;
    tenroUi().SFT_NORM.setPointSize(7);
    TFmICVRBocLKOnRm *view = r.lookOn(8, 16, 6);
    tenroUi().SFT_NORM = keep;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Page_Info->font().pointSize(), 7);
}

// Diagrams: posted from a study, echoed and shown for their move, numbered in arrival order;
// a diagram of another move waits for its page; notes are text.
// The board's edge buttons of both rooms come with the skin's pictures: full screen and
// coordinates for both, the tool-bar button for the commentator's tools only; the step buttons
// show their pictures.
TEST(ICBocRooms, BoardEdgeButtons)
{
    TToolPictures pics;
    TRoomsRig r;
    TFmICVRBocRm *mng = r.boc(0, 1);
    ASSERT_NE(mng, nullptr);
    TFmICVRBocLKOnRm *view = r.lookOn(8, 16, 6, "[[0,6,0,4,0]]", R"([["A",3,4]])");
    ASSERT_NE(view, nullptr);
    for (TFrameICBocPanes *rm : std::initializer_list<TFrameICBocPanes *>{mng, view}) {
        const char *who = rm == mng ? "commentator" : "viewer";
        EXPECT_EQ(TToolPictures::toolOf(rm->Btn_FullScreenP), 3) << who;
        EXPECT_EQ(TToolPictures::toolOf(rm->Btn_ShowCodP), 2) << who;
        for (TKZImgGdiBitBtn *b : {rm->Btn_FullScreenP, rm->Btn_ShowCodP})
            EXPECT_EQ(TToolPictures::edgeLook(b), "B top hot clear") << who << b->objectName().toStdString();
        EXPECT_EQ(rm->Btn_goEnd->S_ShowPic(), pics.res.DirectBtnList.value(5)) << who;
        EXPECT_TRUE(rm->Btn_FullScreenP->Caption().isEmpty()) << who;
        rm->Panel_BDBase->resize(500, 480);
        rm->Corner_Btns->place(); // the resize event waits for the room to be shown
        EXPECT_EQ(rm->Btn_ShowCodP->pos(), QPoint(480, 435)) << who;
        rm->Btn_FullScreenP->Click();
        EXPECT_TRUE(r.bochost.fullScreen) << who;
        rm->Btn_FullScreenP->Click();
    }
    EXPECT_FALSE(view->Btn_ShowTools);
    ASSERT_TRUE(mng->Btn_ShowTools);
    EXPECT_EQ(mng->Btn_ShowTools->pos(), QPoint(480, 460));
    EXPECT_EQ(TToolPictures::toolOf(mng->Btn_ShowTools), 1);
    mng->Btn_ShowTools->Click();
    EXPECT_TRUE(mng->Panel_Tools->isHidden());
    EXPECT_EQ(TToolPictures::toolOf(mng->Btn_ShowTools), 0);
    EXPECT_EQ(mng->Btn_ShowTools->toolTip(), tenroText("HINT_SHOWTOOLBAR"));
    mng->Btn_ShowTools->Click();
    EXPECT_FALSE(mng->Panel_Tools->isHidden());
}

// The room buttons of both broadcast rooms wear their skins in the large font: study and menu
// light A, leaving light B; the onlookers' follow-the-commentator button the dark skin; the
// prepared lines dark in the normal font, the faces button its picture on a see-through small
// skin framed only under the mouse, the steps small skin A with the step pictures. Before, they
// were plain buttons. The menu still opens from its button.
TEST(ICBocRooms, RoomButtonsWearTheirSkins)
{
    using skin_test::TSkinSeen;
    skin_test::TSkinPics pics;
    TRoomsRig r;
    TFmICVRBocRm *mng = r.boc(0, 1);
    ASSERT_NE(mng, nullptr);
    TFmICVRBocLKOnRm *view = r.lookOn(8, 16, 6);
    ASSERT_NE(view, nullptr);
    const int big = tenroUi().SFT_BIG.pointSize(), norm = tenroUi().SFT_NORM.pointSize();
    for (TFrameICBocPanes *rm : std::initializer_list<TFrameICBocPanes *>{mng, view}) {
        const char *who = rm == mng ? "commentator" : "viewer";
        EXPECT_EQ(skin_test::seen(pics, rm->Btn_RStudy), (TSkinSeen{"LightA", big, false})) << who;
        EXPECT_EQ(skin_test::seen(pics, rm->Btn_RMenu), (TSkinSeen{"LightA", big, false})) << who;
        EXPECT_EQ(skin_test::seen(pics, rm->Btn_RExtRoom), (TSkinSeen{"LightB", big, false})) << who;
        EXPECT_EQ(rm->Btn_RMenu->Caption(), tenroText("CAP_MENU")) << who;
    }
    EXPECT_EQ(skin_test::seen(pics, view->Btn_RefreshWithRmOwner), (TSkinSeen{"Dark", norm, false}));
    EXPECT_EQ(view->Btn_RefreshWithRmOwner->Caption(), tenroText("BOC_LKONCAP"));
    // The chat line and the step buttons come from the shared broadcast panes.
    for (TFrameICBocPanes *rm : std::initializer_list<TFrameICBocPanes *>{mng, view}) {
        const char *who = rm == mng ? "commentator" : "viewer";
        EXPECT_EQ(skin_test::seen(pics, rm->Btn_PreChatMsg), (TSkinSeen{"Dark", norm, false})) << who;
        EXPECT_EQ(rm->Btn_PreChatMsg->Caption(), tenroText("PRECHAT_TITLE")) << who;
        EXPECT_EQ(pics.skinOf(rm->Btn_ChatImgs), QStringLiteral("SmBtnA")) << who;
        EXPECT_EQ(rm->Btn_ChatImgs->S_ShowPic(), pics.get_ListPicture(QStringLiteral("SBtnIcnList"), 2)) << who;
        EXPECT_TRUE(rm->Btn_ChatImgs->S_bkTransparent()) << who;
        EXPECT_TRUE(rm->Btn_ChatImgs->S_IsOnlyBdInHot()) << who;
        int i = 0;
        for (TKZImgGdiBitBtn *b :
             {rm->Btn_goStart, rm->Btn_goPres5, rm->Btn_goPres, rm->Btn_goNext, rm->Btn_goNext5, rm->Btn_goEnd}) {
            EXPECT_EQ(pics.skinOf(b), QStringLiteral("SmBtnA")) << who << i;
            EXPECT_EQ(b->S_ShowPic(), pics.get_ListPicture(QStringLiteral("DirectBtnList"), i)) << who << i;
            EXPECT_FALSE(b->toolTip().isEmpty()) << who << i;
            ++i;
        }
    }
    view->Btn_RMenu->Click();
    ASSERT_TRUE(view->R_UsOptMenu->isVisible() || view->PMnu_RmMenu->isVisible());
    view->R_UsOptMenu->hide();
    view->PMnu_RmMenu->hide();
}

// The commentator's study tools wear light skin A in the large font, posting the study light B
// (they were plain buttons, whose disabled captions hardly showed); they keep their captions and
// follow the board's mode: studying opens the others and closes itself, restoring turns it back.
TEST(ICBocRooms, CommentatorsStudyButtonsWearTheLightSkins)
{
    using skin_test::TSkinSeen;
    skin_test::TSkinPics pics;
    TRoomsRig r;
    TFmICVRBocRm *rm = r.boc(6);
    ASSERT_NE(rm, nullptr);
    const int big = tenroUi().SFT_BIG.pointSize();
    const struct
    {
        TKZImgGdiBitBtn *btn;
        const char *name, *cap, *skin;
    } tools[] = {{rm->Btn_Study, "Btn_Study", "CAP_STUDYPAUSE", "LightA"},
                 {rm->Btn_Restore, "Btn_Restore", "CAP_STUDYRESTORE", "LightA"},
                 {rm->Btn_ClearMark, "Btn_ClearMark", "CAP_CLEARMARK", "LightA"},
                 {rm->Btn_UpChange, "Btn_UpChange", "BOC_UPBOCSTDY", "LightB"}};
    for (const auto &t : tools) {
        EXPECT_EQ(skin_test::seen(pics, t.btn), (TSkinSeen{QLatin1String(t.skin), big, false})) << t.name;
        EXPECT_EQ(t.btn->Caption(), tenroText(t.cap)) << t.name;
        EXPECT_EQ(rm->findChild<TKZImgGdiBitBtn *>(QLatin1String(t.name)), t.btn) << t.name;
        EXPECT_FALSE(t.btn->S_bkTransparent()) << t.name;
    }
    const auto shown = [&] {
        QString s;
        for (const auto &t : tools)
            s += t.btn->S_Enabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s.toStdString();
    };
    EXPECT_EQ(shown(), "1000");
    rm->Btn_Study->Click();
    EXPECT_EQ(rm->commentBoard()->Mng_Mode, TKZICBocMngBase::MD_STUDY);
    EXPECT_EQ(shown(), "0111");
    rm->Btn_Restore->Click();
    EXPECT_NE(rm->commentBoard()->Mng_Mode, TKZICBocMngBase::MD_STUDY);
    EXPECT_EQ(shown(), "1000");
}

TEST(ICBocRooms, CommentaryDiagramsShowForTheirMove)
{
    TRoomsRig r;
    TFmICVRBocRm *rm = r.boc(6);
    ASSERT_NE(rm, nullptr);
    rm->Btn_goPres->Click();
    EXPECT_EQ(rm->Now_StIdx, 5);
    rm->Btn_Study->Click();
    EXPECT_TRUE(rm->Btn_UpChange->isEnabled());
    rm->Memo_GmVaryText->setPlainText("see <here>");
    r.env.sent();
    rm->Btn_UpChange->Click();
    const QStringList sent = r.env.sent();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].startsWith(R"(0/31149 [8,5,"10001","",)")) << sent[0].toStdString();
    EXPECT_FALSE(rm->Btn_UpChange->isEnabled());
    for (int i = 1; i <= 3; ++i)
        r.feed(31150, QStringLiteral(R"([8,5,"d%1","10001","<icf/>","","note %1 <i>x</i>"])").arg(i));
    r.feed(31150, R"([8,2,"d9","u1","<icf/>","","elsewhere"])");
    EXPECT_TRUE(rm->Btn_UpChange->isEnabled());
    const QString page = rm->WB_GMVaryMsg->toPlainText();
    EXPECT_TRUE(page.contains("note 3 <i>x</i>")) << page.toStdString();
    EXPECT_FALSE(page.contains("elsewhere"));
    EXPECT_LT(page.indexOf("note 1"), page.indexOf("note 2"));
    EXPECT_LT(page.indexOf("note 2"), page.indexOf("note 3"));
    rm->show_GmVaryPage(2);
    EXPECT_TRUE(rm->WB_GMVaryMsg->toPlainText().contains("elsewhere"));
    rm->show_GmVaryPage(5);
    const QString again = rm->WB_GMVaryMsg->toHtml();
    EXPECT_TRUE(again.contains("&lt;i&gt;x&lt;/i&gt;"));
}

// A commentator the hall does not list counts as none: the label says the commentary is paused
// (or over), not a blank, and no id is kept for him; his coming back names him.
TEST(ICBocRooms, OnlookersEntryWithACommentatorTheHallDoesNotList)
{
    for (const int mod : {14, 17}) {
        TRoomsRig r;
        TFmICVRBocLKOnRm *rm = r.lookOn(8, mod, 6, "[]", "[]", QString(), QStringLiteral("x5"));
        ASSERT_NE(rm, nullptr);
        EXPECT_EQ(rm->Label_BocMngUserInfo->text(), mod == 17 ? "<BOC_MODEOVER>" : "<BOC_MODEPAUSE>");
        EXPECT_TRUE(rm->Usid_RmOwner.isEmpty());
        r.feed(31159, R"([8,"m1"])");
        EXPECT_TRUE(rm->Label_BocMngUserInfo->text().contains("Nm1"));
        EXPECT_EQ(rm->Usid_RmOwner, "m1");
    }
}

// The commentator going back to the live game (or into the record) moves the onlooker's board, and
// the commentary pane goes along: it shows the comments of the move the board stands on.
TEST(ICBocRooms, OnlookersPaneFollowsTheCommentatorsModeChange)
{
    TRoomsRig r;
    TFmICVRBocLKOnRm *rm = r.lookOn(8, 15, 3);
    ASSERT_NE(rm, nullptr);
    ASSERT_EQ(rm->commentBoard()->Index_QPStep, 3);
    ASSERT_EQ(rm->Now_StIdx, 3);
    r.feed(31128, "[8,14,7]");
    EXPECT_NE(rm->commentBoard()->Index_QPStep, 3);
    EXPECT_EQ(rm->Now_StIdx, rm->commentBoard()->Index_QPStep);
}

// The onlookers' room: entry with 28 values; with following on, the commentator's study shows
// with its moves and marks; with it off, the board stays on the live game and his actions are
// ignored. The commentator is first in the user list and the own row second, after any sort.
TEST(ICBocRooms, OnlookersEntryAndFollowing)
{
    TRoomsRig r;
    TFmICVRBocLKOnRm *rm = r.lookOn(8, 16, 6, "[[0,6,0,4,0]]", R"([["A",3,4]])");
    ASSERT_NE(rm, nullptr);
    EXPECT_EQ(r.main.calls, QStringList{"tab 6 8 <ROOM_ICBDRM> 2"});
    TKZICVRGmBocLkOnMng *b = rm->commentBoard();
    EXPECT_EQ(b->Mng_Mode, 16);
    EXPECT_EQ(b->Index_QPStep, 6);
    EXPECT_EQ(b->St_AddMoves.size(), 1);
    EXPECT_EQ(b->Add_Marks.size(), 1);
    EXPECT_EQ(r.fen(rm->smallBoard()), r.fen_Of(8));
    EXPECT_TRUE(rm->Label_BocMngUserInfo->text().contains("Nm1"));
    auto order = [&] {
        QStringList ids;
        for (int i = 0; i < rm->ListView_RoomUser->topLevelItemCount(); ++i)
            ids << rm->ListView_RoomUser->topLevelItem(i)->text(4);
        return ids;
    };
    EXPECT_EQ(order().mid(0, 2), (QStringList{"m1", "10001"}));
    emit rm->ListView_RoomUser->header()->sectionClicked(1);
    emit rm->ListView_RoomUser->header()->sectionClicked(1);
    EXPECT_EQ(order().mid(0, 2), (QStringList{"m1", "10001"}));
    EXPECT_EQ(order().size(), 4);
    // Only users allowed many contest rooms see the small board.
    EXPECT_TRUE(rm->Panel_VRRmBase->isHidden());

    TRoomsRig off;
    off.bochost.follow = false;
    TFmICVRBocLKOnRm *rm2 = off.lookOn(8, 16, 6, "[[0,6,0,4,0]]", R"([["A",3,4]])");
    ASSERT_NE(rm2, nullptr);
    EXPECT_EQ(rm2->commentBoard()->Mng_Mode, 14);
    EXPECT_EQ(off.fen(rm2->commentBoard()), off.fen_Of(8));
    off.feed(31128, "[8,15,2]");
    off.feed(31136, "[8,1]");
    EXPECT_EQ(rm2->commentBoard()->Mng_Mode, 14);
    EXPECT_EQ(off.fen(rm2->commentBoard()), off.fen_Of(8));
    off.move(game(9).last());
    EXPECT_EQ(off.fen(rm2->commentBoard()), off.fen_Of(9));
}

// A viewer muted in the room comes back: his chat line is off from the start and the pane says
// so; elsewhere he may chat.
TEST(ICBocRooms, OnlookerMutedInTheRoomComesBackMuted)
{
    for (const bool muted : {true, false}) {
        TRoomsRig r;
        r.env.dic.texts.insert("MSG_FORBIDMSG_SHOW", "chat forbidden");
        if (muted)
            r.host.mutedIn << 8;
        TFmICVRBocLKOnRm *rm = r.lookOn(8, 16, 6, "[[0,6,0,4,0]]", R"([["A",3,4]])");
        ASSERT_NE(rm, nullptr);
        EXPECT_EQ(rm->Edit_Chat->isEnabled(), !muted);
        EXPECT_EQ(rm->is_CanChatMsg, !muted);
        const QString pane = rm->WB_ChatInfo->toPlainText();
        EXPECT_EQ(pane.contains("chat forbidden"), muted) << pane.toStdString();
    }
}

// Own study and return; the labels when the commentator pauses, ends and comes back; leaving.
TEST(ICBocRooms, OnlookersStudyLabelsAndLeaving)
{
    TRoomsRig r;
    TFmICVRBocLKOnRm *rm = r.lookOn(8, 15, 3);
    ASSERT_NE(rm, nullptr);
    EXPECT_FALSE(rm->Btn_goNext->isEnabled());
    ASSERT_TRUE(rm->Mnu_QPStudyClick());
    EXPECT_TRUE(rm->Btn_goNext->isEnabled());
    rm->Btn_goNext5->Click();
    EXPECT_EQ(rm->commentBoard()->Index_QPStep, 5);
    EXPECT_EQ(rm->Now_StIdx, 5);
    r.feed(31142, "[8,4]"); // recorded only
    r.feed(31125, "8");     // a take-back counted against the record
    r.feed(31125, "8");
    r.feed(31125, "8");
    EXPECT_EQ(rm->commentBoard()->Index_QPStep, 5);
    ASSERT_TRUE(rm->Mnu_SynVRGmClick());
    EXPECT_EQ(rm->commentBoard()->Index_QPStep, 4);
    EXPECT_EQ(r.fen(rm->commentBoard()), r.fen_Of(4));
    EXPECT_EQ(rm->Now_StIdx, 4);

    r.feed(31154, "8");
    EXPECT_EQ(rm->Label_BocMngUserInfo->text(), "<BOC_MODEPAUSE>");
    r.feed(31159, R"([8,"m1"])");
    EXPECT_TRUE(rm->Label_BocMngUserInfo->text().contains("Nm1"));
    r.feed(31156, "8");
    EXPECT_EQ(rm->Label_BocMngUserInfo->text(), "<BOC_MODEOVER>");
    EXPECT_EQ(rm->commentBoard()->RMW_MODE, 17);

    r.env.sent();
    rm->Btn_RExtRoom->Click();
    EXPECT_EQ(r.env.sent(), QStringList{"0/31160 [7,8]"});
    EXPECT_EQ(r.bochost.closed, QList<int32_t>{8});
}

// The user menu: an onlooker may write to another onlooker but not put him out; the
// commentator may.
// Both broadcast rooms carry the bet panel, hidden until the room has bets; only the viewers'
// room has the splitter over it.
TEST(ICBocRooms, BetPanelShowsWhileTheRoomHasBets)
{
    TKZQXRmBetBsInfo open;
    open.rbtbs_arct = 2;
    open.rbtbs_status = 2;
    for (bool viewer : {false, true}) {
        TRoomsRig r;
        TFrameICBocPanes *f =
            viewer ? static_cast<TFrameICBocPanes *>(r.lookOn(8, 16, 6)) : static_cast<TFrameICBocPanes *>(r.boc(0, 1));
        ASSERT_NE(f, nullptr) << viewer;
        EXPECT_TRUE(f->Panel_Bet->isHidden());
        f->do_RmBet_RcBsIf(open);
        EXPECT_FALSE(f->Panel_Bet->isHidden());
        f->do_RmBet_RcBsIf(TKZQXRmBetBsInfo());
        EXPECT_TRUE(f->Panel_Bet->isHidden());
        EXPECT_EQ(f->Split_Bet->isHidden(), !viewer);
    }
}

TEST(ICBocRooms, UserMenuByRole)
{
    TRoomsRig r;
    TFmICVRBocLKOnRm *rm = r.lookOn(2, 14, 2);
    ASSERT_NE(rm, nullptr);
    rm->USID_SHOW = "u1";
    rm->set_MenuOpe();
    EXPECT_TRUE(rm->MenuUs_Usinfo->isEnabled());
    EXPECT_TRUE(rm->MenuUs_SdMsg->isEnabled());
    EXPECT_FALSE(rm->MenuUs_TickOff->isVisible());
    rm->MenuUs_SdMsg->trigger();
    rm->MenuUs_TickOff->trigger();
    EXPECT_TRUE(r.host.calls.contains("mail u1"));
    EXPECT_FALSE(r.host.calls.contains("tickoff u1"));

    TRoomsRig c;
    TFmICVRBocRm *cm = c.boc(2);
    ASSERT_NE(cm, nullptr);
    cm->USID_SHOW = "u1";
    cm->set_MenuOpe();
    EXPECT_TRUE(cm->MenuUs_TickOff->isEnabled());
    cm->MenuUs_TickOff->trigger();
    EXPECT_TRUE(c.host.calls.contains("tickoff u1"));
}

// Hostile broadcast messages through the dispatcher: nothing crashes, no board is half
// applied, other users' text stays text.
TEST(ICBocRooms, HostileBroadcastMessagesAreDropped)
{
    TRoomsRig r;
    r.env.me.ustp_ptf = USTPPTF_MNG;
    TFmICVRBocLKOnRm *rm = r.lookOn(4, 14, 4);
    ASSERT_NE(rm, nullptr);
    // Hidden also for a manager until he shows it from the room menu.
    EXPECT_TRUE(rm->Panel_VRRmBase->isHidden());
    rm->Mnu_ShowSmallBD->trigger();
    EXPECT_FALSE(rm->Panel_VRRmBase->isHidden());
    const struct
    {
        int head;
        const char *body;
    } bad[] = {
        {31124, "[8,[0,7,0,0,0],[1,1],[1,1]]"}, // a rook through its own pawn
        {31124, "[8,[4,6,4,4,0],[1,1],[1,1]]"}, // after the refusal nothing more is played
        {31125, "8"},
        {31142, "[8,99]"},
        {31128, "[8,3,2]"},
        {31128, "[8,19,2]"},
        {31130, "[8,[0,0,7,7,0]]"},
        {31132, R"([8,["",2,2]])"},
        {31150, R"([8,4,"dx","u1","","","<script>alert(1)</script>"])"},
        {31152, R"([8,"<img src=x>","<b>"])"},
        {31999, "8"},
        {31124, "[9,[4,6,4,4,0],[1,1],[1,1]]"}, // another room
    };
    for (const auto &c : bad)
        r.feed(c.head, QString::fromLatin1(c.body));
    EXPECT_EQ(r.fen(rm->smallBoard()), r.fen_Of(4));
    EXPECT_EQ(rm->smallBoard()->Manul_Chs->stone_id.size(), 4);
    EXPECT_EQ(r.fen(rm->commentBoard()), r.fen_Of(4));
    EXPECT_TRUE(rm->commentBoard()->Is_OutOfStep);
    EXPECT_TRUE(rm->WB_GMVaryMsg->toPlainText().contains("<BOC_OUTOFSTEP>"))
        << rm->WB_GMVaryMsg->toPlainText().toStdString();
    const QString html = rm->WB_GMVaryMsg->toHtml() + rm->WB_ChatInfo->toHtml();
    EXPECT_FALSE(html.contains("<script")) << html.toStdString();
    EXPECT_FALSE(html.contains("<img src=x"));
    // An entry whose lists do not replay opens on what replays.
    TRoomsRig e;
    QList<KZIC_MOVPOS> l = game(6);
    l[3] = mv("a1a8");
    TFmICVRBocLKOnRm *rm2 = e.lookOn(0, 16, 5, "[[0,0,0,7,0]]", R"([["A",3,4]])", moves_Body(l));
    ASSERT_NE(rm2, nullptr);
    EXPECT_EQ(rm2->commentBoard()->rec_Count(), 3);
    EXPECT_EQ(e.fen(rm2->commentBoard()), e.fen_Of(3));
    EXPECT_EQ(rm2->smallBoard()->Manul_Chs->stone_id.size(), 3);
}

// A diagram author's nickname is escaped once, by the line's builder: "a<b" reads as written.
TEST(ICBocRooms, DiagramAuthorsNicknameShowsAsWritten)
{
    TRoomsRig r;
    TFmICVRBocLKOnRm *rm = r.lookOn(8, 16, 6);
    ASSERT_NE(rm, nullptr);
    r.env.frameHost.user("u5")->user_nickname = QStringLiteral("a<b");
    TKZHanvoSmcDgm d;
    d.sdgm_id = QStringLiteral("d1");
    d.sdgm_usid = QStringLiteral("u5");
    d.sdgm_note = QStringLiteral("look");
    rm->rec_ScmDgmByUser(d);
    const QString text = rm->WB_ChatInfo->toPlainText();
    EXPECT_TRUE(text.contains("a<b")) << text.toStdString();
    EXPECT_FALSE(text.contains("&lt;"));
}

} // namespace ichs_boc_rooms_test
