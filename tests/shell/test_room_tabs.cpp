// Room tabs of the main window: frames from the factory, lookups, the room limit, entering hall
// rooms with their password rule, local rooms and closing.
#include "CKZImgGdiBitBtn.h"
#include "CQXMHallDesk.h"
#include "CShellFormEnv.h"

#include "CFrameHall.h"
#include "CFrameRecWnd.h"
#include "CTENROLangDic.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUtils.h"
#include "dlgfrms/CDialogIptPwdToRm.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZRoomTabBar.h"
#include "CDialogServVied.h"

#include <functional>
#include <vector>

#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace roomtabs {
using namespace shellenv;

TFakeRoomFrame *fake(TTenroFrameInterface *f)
{
    return static_cast<TFakeRoomFrame *>(f);
}

TEST(RoomTabs, FactoryFrameOnANewTabIsFoundAndClosedBackToTheFixedTab)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    ASSERT_EQ(f.PageControl_Main->currentIndex(), 0); // the hall
    TTenroFrameInterface *frm = f.m_Tabs.open_Tab(TRoomKind::PlayGo, 25, QStringLiteral("25"), 0);
    ASSERT_TRUE(frm);
    EXPECT_EQ(f.PageControl_Main->count(), 3);
    EXPECT_EQ(f.PageControl_Main->currentIndex(), 2);
    int idx = -1;
    EXPECT_EQ(f.get_RoomFrame(25, idx), frm);
    EXPECT_EQ(idx, 2);
    EXPECT_EQ(f.m_Tabs.play_Room(25), frm);
    EXPECT_EQ(f.get_NowOpenRoomFrame(), frm);

    // A kind the program cannot make leaves no tab.
    env.factory.maker = [](TRoomKind, QWidget *) { return nullptr; };
    EXPECT_FALSE(f.m_Tabs.open_Tab(TRoomKind::SchoolGo, 26, QStringLiteral("26"), 0));
    EXPECT_EQ(f.PageControl_Main->count(), 3);

    // Back to the hall, not to the zone tab beside the rooms.
    f.m_Tabs.close_Room(25, false);
    EXPECT_EQ(f.PageControl_Main->count(), 2);
    EXPECT_EQ(f.PageControl_Main->currentIndex(), 0);
    EXPECT_EQ(f.USBE_PAGE_DFTIDX, 0);
    EXPECT_FALSE(f.m_Tabs.frame(25));
}

// A shown, logged-in window with a hall whose rooms the test adds, and the requests recorded.
class RoomEntry : public ::testing::Test
{
protected:
    TLoadedForm env;
    TQXMForm *f = nullptr;
    std::unique_ptr<TFrameRecWnd> rec;

    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        f = env.form.get();
        f->show();
        f->crt_FrameHall();
        rec = std::make_unique<TFrameRecWnd>();
    }
    void TearDown() override { rec.reset(); }
    void addRoom(int num, int type, bool lock = false, bool fee = false)
    {
        TTenroRoomInfo r;
        r.room_num = num;
        r.room_type = type;
        r.is_lock = lock;
        r.is_csmmny = fee;
        f->frame_hall->roomAll_Add(r, false);
    }
    QString lang(const char *key) const { return f->LANG_DIC->get_String(QString::fromLatin1(key)); }
};

TEST_F(RoomEntry, SixthRoomRefusedForUsersButNotForManagers)
{
    for (int i = 0; i < TQXMForm::MAX_ROOMTABS; ++i)
        ASSERT_TRUE(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 100 + i, QString(), 0));
    addRoom(7, RMTP_GAME);
    env.asks.clear();

    f->m_Entry.come_In(7);
    EXPECT_TRUE(rec->m_Frames.isEmpty());
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, lang("MSG_CNTNRMOVFW").replace("%1%", "5"));
    EXPECT_FALSE(f->m_Tabs.can_OpenForInvite());

    // Platform and contest managers are not held to the limit (an invitation still is).
    for (int ptf : {USTPPTF_MNG, USTPPTF_QXCNTMNG}) {
        f->USER_INFO->ustp_ptf = ptf;
        env.asks.clear();
        rec->m_Frames.clear();
        EXPECT_TRUE(f->m_Tabs.can_Open());
        f->m_Entry.come_In(7);
        EXPECT_EQ(rec->frame_Texts(), QStringList{"0/904 [7,\"\"]"});
        EXPECT_TRUE(env.asks.isEmpty());
        EXPECT_FALSE(f->m_Tabs.can_OpenForInvite());
    }
}

TEST_F(RoomEntry, AnOpenRoomIsOnlyActivatedAndAForbiddenOneNotAsked)
{
    addRoom(25, RMTP_GAME);
    ASSERT_TRUE(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 25, QString(), 0));
    f->PageControl_Main->setCurrentIndex(1);
    // Entering leaves full screen first.
    f->m_Tabs.toggle_FullScreen();
    ASSERT_TRUE(f->m_Tabs.is_FullScreen());
    f->m_Entry.come_In(25);
    EXPECT_EQ(f->PageControl_Main->currentIndex(), 2);
    EXPECT_FALSE(f->m_Tabs.is_FullScreen());
    EXPECT_TRUE(rec->m_Frames.isEmpty());

    addRoom(30, RMTP_GAME);
    f->hall_Desk()->FbdRm_EnterList() << 30;
    env.asks.clear();
    f->m_Entry.come_In(30);
    EXPECT_TRUE(rec->m_Frames.isEmpty());
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_TRUE(env.asks[0].text.endsWith(">" + lang("MSG_TICKOFFRM_SHOW")));
    EXPECT_TRUE(env.asks[0].text.contains(":30"));

    // A room the hall does not list: nothing.
    f->m_Entry.come_In(31);
    EXPECT_TRUE(rec->m_Frames.isEmpty());
}

TEST_F(RoomEntry, PasswordDialogAnswersDecideTheEntryRequest)
{
    struct Case
    {
        bool lock, fee;
        int answer; // 0: no dialog expected
        QString typed;
        QString sent; // empty: nothing sent
        bool feeShown;
    };
    const Case cases[] = {
        {false, false, 0, "", "0/904 [40,\"\"]", false},
        {true, true, 1, "pw", "0/904 [40,\"pw\"]", true},
        // A closed fee room's dialog asks for nothing: the entry would be charged.
        {true, true, 2, "ab", "", true},
        {true, false, 1, "pw", "0/904 [40,\"pw\"]", false},
        {true, false, 2, "pw", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.sent + c.typed).toStdString());
        f->frame_hall->roomAll_Delete(40);
        addRoom(40, RMTP_GAME, c.lock, c.fee);
        rec->m_Frames.clear();
        int shown = 0;
        bool feeVisible = false;
        f->m_Entry.m_PwdDlgRunner = [&](TDialogIptPwdToRm &d) {
            ++shown;
            feeVisible = !d.SBtn_BeCsmFee->isHidden();
            d.Edit_Pwd->setText(c.typed);
            return c.answer;
        };
        f->m_Entry.come_In(40);
        EXPECT_EQ(shown, c.answer ? 1 : 0);
        EXPECT_EQ(feeVisible, c.feeShown);
        EXPECT_EQ(rec->frame_Texts(), c.sent.isEmpty() ? QStringList() : QStringList{c.sent});
    }
}

TEST_F(RoomEntry, VirtualGameRoomsOnlyForManagersAndTheirBroadcastPlayers)
{
    TTenroRoomInfo r;
    r.room_num = 50;
    r.room_type = RMTP_VRGM;
    r.rm_fuser_nknm = "black";
    r.rm_suser_nknm = "white";
    f->frame_hall->roomAll_Add(r, false);
    env.asks.clear();

    f->m_Entry.come_In(50); // an ordinary user: silently nothing
    EXPECT_TRUE(rec->m_Frames.isEmpty());
    EXPECT_TRUE(env.asks.isEmpty());

    f->USER_INFO->ustp_ptf = USTPPTF_BOC;
    f->USER_INFO->user_nickname = "someone";
    f->m_Entry.come_In(50);
    EXPECT_TRUE(rec->m_Frames.isEmpty());
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, lang("ERR_VIPBC_NSF"));

    f->USER_INFO->user_nickname = "white";
    f->m_Entry.come_In(50);
    EXPECT_EQ(rec->frame_Texts(), QStringList{"0/904 [50,\"\"]"});
}

TEST_F(RoomEntry, ClosingSendsTheLeaveOnlyForServerRoomsAndReturnsToTheLastFixedTab)
{
    ASSERT_TRUE(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 25, QString(), 0));
    ASSERT_TRUE(f->m_Entry.open_PcGo());
    f->PageControl_Main->setCurrentIndex(1);
    EXPECT_EQ(f->USBE_PAGE_DFTIDX, 1);
    f->PageControl_Main->setCurrentIndex(2);

    QPointer<QWidget> page = f->PageControl_Main->widget(2);
    f->m_Tabs.close_Room(25, true);
    EXPECT_EQ(rec->frame_Texts(), QStringList{"0/990 [25,\"" + f->get_OwnUserId() + "\"]"});
    EXPECT_EQ(f->PageControl_Main->currentIndex(), 1);
    EXPECT_FALSE(f->m_Tabs.frame(25));
    // Freed later: the frame may be the caller.
    EXPECT_TRUE(page);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(page);

    rec->m_Frames.clear();
    f->m_Tabs.close_Room(-102, true);
    f->m_Tabs.close_Room(0, true);
    EXPECT_TRUE(rec->m_Frames.isEmpty());
    EXPECT_EQ(f->PageControl_Main->count(), 2);
    EXPECT_EQ(f->PageControl_Main->currentIndex(), 1);
}

// However its tab goes (the server closing it, the user's leave through the tabs, every tab
// dropped on the way back to the login or to another server), the window leaves full screen:
// otherwise the hall would come up without its title bar, tool bar and tab strip.
TEST_F(RoomEntry, FullScreenEndsWhenTheRoomTabsClose)
{
    const std::vector<std::pair<const char *, std::function<void()>>> closers = {
        {"closed by the server", [this] { f->m_Tabs.close_Room(25, false); }},
        {"closed with the leave", [this] { f->m_Tabs.close_Room(25, true); }},
        {"a room behind it closed", [this] { f->m_Tabs.close_Room(26, false); }},
        {"all dropped", [this] { f->m_Tabs.drop_All(); }},
    };
    for (const auto &[name, close] : closers) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 26, QString(), 0));
        ASSERT_TRUE(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 25, QString(), 0));
        f->m_Tabs.toggle_FullScreen();
        ASSERT_TRUE(f->m_Tabs.is_FullScreen());
        ASSERT_TRUE(f->PageControl_Main->tabBar()->isHidden());
        close();
        EXPECT_FALSE(f->m_Tabs.is_FullScreen());
        EXPECT_FALSE(f->PageControl_Main->tabBar()->isHidden());
        EXPECT_FALSE(f->Panel_SPF_TitlBase->isHidden());
        EXPECT_LT(f->PageControl_Main->currentIndex(), 2);
        f->m_Tabs.drop_All();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Leaving full screen is not switching it on: with no room it stays off.
    f->m_Tabs.drop_All();
    EXPECT_FALSE(f->m_Tabs.is_FullScreen());
}

// A room left in full screen gives the window back its title bar, tool bar and tabs, also when
// the room did not leave full screen itself; a room closed out of full screen changes nothing.
TEST_F(RoomEntry, ClosingARoomInFullScreenBringsTheWindowBack)
{
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full screen" : "window");
        ASSERT_TRUE(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 25, QString(), 0));
        f->PageControl_Main->setCurrentIndex(2);
        const bool tools = f->Panel_RightTools->isVisible();
        const bool strip = f->PageControl_Main->tabBar()->isVisible();
        if (full)
            f->m_Tabs.toggle_FullScreen();
        ASSERT_EQ(f->m_Tabs.is_FullScreen(), full);
        f->m_Tabs.close_Room(25, true);
        EXPECT_FALSE(f->m_Tabs.is_FullScreen());
        EXPECT_TRUE(f->Panel_SPF_TitlBase->isVisible());
        EXPECT_EQ(f->PageControl_Main->tabBar()->isVisible(), strip);
        EXPECT_EQ(f->Panel_RightTools->isVisible(), tools);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RoomEntry, LocalRoomsAreFoundAgainAndOnlyDraughtsPastTheLimit)
{
    TTenroFrameInterface *go = f->m_Entry.open_PcGo();
    ASSERT_TRUE(go);
    EXPECT_EQ(go->get_RoomNum(), -102);
    TTenroFrameInterface *pd = f->m_Entry.open_PcPD();
    ASSERT_TRUE(pd);
    EXPECT_EQ(pd->get_RoomNum(), -402);
    EXPECT_EQ(f->PageControl_Main->tabBar()->tabData(3).toInt(), 11);
    for (int i = 0; i < TQXMForm::MAX_ROOMTABS - 2; ++i)
        ASSERT_TRUE(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 100 + i, QString(), 0));
    const int made = env.factory.made.size();
    env.asks.clear();

    f->PageControl_Main->setCurrentIndex(0);
    EXPECT_EQ(f->m_Entry.open_PcPD(), pd);
    EXPECT_EQ(f->PageControl_Main->currentIndex(), 3);
    EXPECT_TRUE(env.asks.isEmpty());
    // The Go one is behind the limit check.
    EXPECT_FALSE(f->m_Entry.open_PcGo());
    EXPECT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.factory.made.size(), made);

    // A kind the factory cannot make opens nothing.
    f->m_Tabs.close_Room(100, false);
    env.factory.maker = [](TRoomKind, QWidget *) { return nullptr; };
    EXPECT_FALSE(f->m_Entry.open_SGFMaker());
    EXPECT_EQ(f->PageControl_Main->count(), 2 + TQXMForm::MAX_ROOMTABS - 1);
}
TEST_F(RoomEntry, TabStripBackgroundIsTheWindowPictureUnderItWithoutTheWholeScaled)
{
    QTabBar *bar = f->PageControl_Main->tabBar();
    ASSERT_TRUE(f->m_Tabs.RoomTab_Bar && f->m_Tabs.RoomTab_Bar->m_Background);
    const QImage &skin = f->S_SkinBakGdiBmp();
    ASSERT_FALSE(skin.isNull());
    const QSize sz(300, 24);
    const QImage part = f->m_Tabs.RoomTab_Bar->m_Background(sz);
    ASSERT_EQ(part.size(), sz);
    // The same pixels as the picture stretched over the window would give, give or take a
    // pixel's rounding at the edges.
    const QImage whole = skin.scaled(f->size()).convertToFormat(QImage::Format_ARGB32);
    const QPoint at = bar->mapTo(f, QPoint(0, 0));
    ASSERT_TRUE(f->rect().contains(QRect(at, sz)));
    const QImage part32 = part.convertToFormat(QImage::Format_ARGB32);
    int off = 0;
    for (int y = 2; y < sz.height() - 2; y += 5)
        for (int x = 2; x < sz.width() - 2; x += 7) {
            const QRgb a = part32.pixel(x, y), b = whole.pixel(at + QPoint(x, y));
            off += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
        }
    EXPECT_LE(off, 3);
    // Asked again at the same size and place: the same picture, not made again.
    EXPECT_EQ(f->m_Tabs.RoomTab_Bar->m_Background(sz).cacheKey(), part.cacheKey());
}
} // namespace roomtabs

namespace roomtabs {
// A room that records the property updates it is given.
class TPropsRoom : public TFakeRoomFrame
{
public:
    using TFakeRoomFrame::TFakeRoomFrame;
    void upd_RoomProps(const QList<TTenroRoomPropUpd> &l) override
    {
        for (const TTenroRoomPropUpd &u : l)
            calls << QStringLiteral("upd_RoomProps %1 %2").arg(u.rmid).arg(u.prop_map.value(1));
    }
};

std::unique_ptr<TTENRONETSERObject> users_Item(int rmid, const char *users)
{
    return ser_Seq(ser_Int(rmid), ser_Seq(ser_Seq(ser_Int(1), ser_Str(users))));
}

TEST_F(RoomEntry, RoomPropertiesReachTheHallAndOpenRoomsThroughTheOneReceiver)
{
    addRoom(7, RMTP_GAME);
    addRoom(8, RMTP_GAME);
    env.factory.maker = [](TRoomKind, QWidget *p) { return new TPropsRoom(p); };
    auto *room = static_cast<TPropsRoom *>(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 7, QString(), 0));
    ASSERT_TRUE(room);
    TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, 119, ser_Seq(users_Item(7, "5"), users_Item(8, "9"))));
    EXPECT_EQ(room->calls, QStringList{"upd_RoomProps 7 5"});
    EXPECT_EQ(f->frame_hall->get_RoomInfo_InAll(7)->room_users, 5);
    EXPECT_EQ(f->frame_hall->get_RoomInfo_InAll(8)->room_users, 9);
    EXPECT_TRUE(rec->m_Errors.isEmpty());
}
} // namespace roomtabs

namespace roomtabs {
TEST_F(RoomEntry, SchoolRoomAskedForAndOpenedOnTheAnswer)
{
    f->m_Entry.crt_SchoolRoom(QStringLiteral("lesson"), true, QStringLiteral("pw"), 0, 1, 20);
    EXPECT_EQ(rec->frame_Texts(), QStringList{"0/1001 [\"lesson\",T,\"pw\",0,1,20]"});

    TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, 1024, ser_Seq(ser_Int(88), ser_Bool(true))));
    TTenroFrameInterface *frm = f->m_Tabs.frame(88);
    ASSERT_TRUE(frm);
    EXPECT_EQ(env.factory.made.last(), TRoomKind::SchoolGo);
    EXPECT_EQ(fake(frm)->calls, QStringList{"add_user " + f->get_OwnUserId() + " 1"});
    EXPECT_TRUE(f->PageControl_Main->tabText(2).startsWith("88"));

    // While a lesson-record look-on room is open no school room is asked for.
    env.factory.maker = [](TRoomKind, QWidget *p) { return new TFakeRoomFrame(p, FRMTP_GOLESSON_LKON); };
    ASSERT_TRUE(f->m_Entry.open_RecdGo());
    rec->m_Frames.clear();
    env.asks.clear();
    f->m_Entry.crt_SchoolRoom(QStringLiteral("lesson"), false, QString(), 0, 1, 20);
    EXPECT_TRUE(rec->m_Frames.isEmpty());
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, lang("MSG_VOICERM"));
}
} // namespace roomtabs

namespace roomtabs {
// In a lesson the tool bar's recordings button is refused, and opens no recording list.
TEST_F(RoomEntry, RecordingsButtonInALessonOpensNoList)
{
    env.factory.maker = [](TRoomKind, QWidget *p) { return new TFakeRoomFrame(p, FRMTP_CLASS); };
    ASSERT_TRUE(f->m_Tabs.open_Tab(TRoomKind::SchoolGo, 88, QString(), 0));
    env.asks.clear();
    f->m_Tools.doRBtn_Vid();
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, lang("MSG_VOICERM"));
    const TDialogServVied *list = f->m_Records.go_VidDlg(false);
    EXPECT_FALSE(list && list->isVisible());
}
} // namespace roomtabs

namespace roomtabs {
TEST_F(RoomEntry, BoardDiagramsGoOutOnlyWhereTheUserMayChat)
{
    TKZHanvoSmcDgm d;
    d.sdgm_usid = QStringLiteral("u1");
    d.sdgm_qpinfo = QStringLiteral("(;SZ[19])");
    d.sdgm_admkinfo = QStringLiteral("A");
    d.sdgm_note = QStringLiteral("n");
    f->dts_SdSmcDgm(7, d);
    EXPECT_EQ(rec->frame_Texts(), QStringList{R"x(0/930 [7,"u1","(;SZ[19])","A","n"])x"});
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, lang("MSG_SCMDGMBESDED"));

    // Barred from this room, an empty diagram, barred everywhere (with the notice): nothing out.
    rec->m_Frames.clear();
    env.asks.clear();
    f->hall_Desk()->FbdRm_ChatList() << 7;
    f->dts_SdSmcDgm(7, d);
    f->dts_SdSmcDgm(8, TKZHanvoSmcDgm());
    EXPECT_TRUE(env.asks.isEmpty());
    f->m_Mod.set_CanChatAll(false, false);
    f->fbtmsg_dwct = 125;
    f->dts_SdSmcDgm(8, d);
    EXPECT_TRUE(rec->m_Frames.isEmpty());
    ASSERT_EQ(env.asks.size(), 1);
    // The time left as the chat line's notice tells it, not a bare count of seconds.
    EXPECT_EQ(env.asks[0].text, TTenroUtils::fill_Pmt(lang("MSG_FBTMSG_SHOW"), 1, TTenroUtils::get_TimeShowStr(125)));
}

TEST_F(RoomEntry, TabStripLightsTheCurrentTabAndPlacesItsIcon)
{
    ASSERT_TRUE(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 25, QStringLiteral("25"), 0));
    QTabBar *bar = f->PageControl_Main->tabBar();
    ASSERT_TRUE(f->m_Tabs.RoomTab_Bar);
    QImage icon(10, 10, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    f->m_Tabs.RoomTab_Bar->m_Icons = {icon};
    f->m_Tabs.RoomTab_Bar->m_Background = [](const QSize &s) {
        QImage bk(s, QImage::Format_ARGB32);
        bk.fill(Qt::black);
        return bk;
    };
    f->PageControl_Main->setTabText(0, QStringLiteral("hall"));
    f->PageControl_Main->setTabText(1, QStringLiteral("zone"));
    f->PageControl_Main->resize(800, 600);
    bar->resize(bar->sizeHint().width() + 20, bar->sizeHint().height());
    bar->setCurrentIndex(2);
    QImage out(bar->size(), QImage::Format_ARGB32);
    out.fill(Qt::black);
    {
        QPainter p(&out);
        f->m_Tabs.RoomTab_Bar->paint_Strip(p);
    }
    const QRect cur = bar->tabRect(2), other = bar->tabRect(1);
    // The icon 6 pixels in, vertically centred.
    EXPECT_EQ(out.pixelColor(cur.left() + 6 + 5, cur.center().y()), QColor(Qt::red));
    // The current tab is lit more than the others.
    const QPoint probe(4, cur.height() - 4);
    EXPECT_GT(qGray(out.pixel(cur.topLeft() + probe)), qGray(out.pixel(other.topLeft() + probe)));
}
} // namespace roomtabs
