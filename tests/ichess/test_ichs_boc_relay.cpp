#include "CICBocFakes.h"
#include "net/CICSampleBodies.h"

#include "CFrameRecWnd.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "FakeLangDic.h"

#include <gtest/gtest.h>

namespace ichs_boc_relay_test {

using namespace icbocfakes;

// The chess family registered alone, the handler made, a main window of fake rooms and a
// recording connection; the own user 10001.
class ICBocRelay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_IChsTrs();
        me.user_id = QStringLiteral("10001");
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        dic.texts.insert(QStringLiteral("ROOM_ICBDRM"), QStringLiteral("B%1%"));
        dic.texts.insert(QStringLiteral("ROOM_ICVGMRM"), QStringLiteral("V%1%"));
        ichsWndTargets().main_wnd = &main;
        ichsWndTargets().rooms = &main;
        ichsWndTargets().boc_wnd = &main;
    }
    void TearDown() override
    {
        ichsWndTargets() = {};
        tenroCtx().USER_INFO = prev;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    void feed(int head, const QString &body)
    {
        auto b = ser_Parse(ic_Body(body.toUtf8().constData()));
        ASSERT_TRUE(b) << body.toStdString();
        auto msg = ser_Message(1, head, std::move(b));
        TTENRONETTransActionRoot::do_ReceiveTrs(*msg);
    }
    const TICRecSample &sample(int head)
    {
        for (const TICRecSample &s : ic_RecSamples())
            if (s.head == head)
                return s;
        ADD_FAILURE() << head;
        return ic_RecSamples().front();
    }
    void feed(int head) { feed(head, QString::fromUtf8(sample(head).body)); }
    FakeLangDic dic;
    TFrameRecWnd wnd;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;
    TFakeICBocMain main;
    TKZIChsTrsBean bean;
};

struct TRouteCase
{
    int head;
    const char *call; // what the room is told
};

// The relayed game reaches the commentator's room of the number when one is open, else the
// onlookers' room; a number with neither is dropped.
TEST_F(ICBocRelay, RelayedGameGoesToTheCommentatorFirstElseTheOnlookers)
{
    const TRouteCase cases[] = {
        {31122, "info "},  {31123, "start"},       {31124, "go 4644 0 0 0 0 0"},
        {31125, "regret"}, {31150, "dgm 12 note"}, {31152, "over 1-0 x"},
    };
    for (const TRouteCase &c : cases) {
        main.tabs.clear();
        feed(c.head); // nobody open: dropped
        EXPECT_TRUE(main.calls.isEmpty());
        auto *boc = main.add<TFakeBocRoom>(8);
        feed(c.head);
        ASSERT_EQ(boc->calls.size(), 1) << c.head;
        EXPECT_TRUE(boc->calls[0].startsWith(QString::fromUtf8(c.call))) << boc->calls[0].toStdString();
        main.tabs.clear();
        auto *lk = main.add<TFakeBocLkOnRoom>(8);
        feed(c.head);
        ASSERT_EQ(lk->calls.size(), 1) << c.head;
        EXPECT_TRUE(lk->calls[0].startsWith(QString::fromUtf8(c.call))) << lk->calls[0].toStdString();
    }
    // The game description without a result.
    main.tabs.clear();
    auto *boc = main.add<TFakeBocRoom>(8);
    feed(31122, R"([8,"W","U1","2400","B","U2","2300","G",5400,30,30,3,"other"])");
    EXPECT_EQ(boc->calls, QStringList{"info W|U1|2400|B|U2|2300|G|5400|30|30|3|other|"});
}

// The commentator's board actions reach the onlookers only; the commentator's own room never
// hears them back.
TEST_F(ICBocRelay, CommentaryActionsGoToOnlookersOnly)
{
    const TRouteCase cases[] = {
        {31128, "mode 2 12"}, {31130, "bcgo 4140 -1"}, {31132, "mark 2 2 C"}, {31134, "clrmark"},  {31136, "pres 12"},
        {31138, "pres5 12"},  {31140, "first"},        {31142, "next 12"},    {31144, "next5 12"}, {31146, "end 12"},
        {31148, "jump 12"},   {31154, "paused"},       {31156, "ended"},      {31159, "back m1"},
    };
    for (const TRouteCase &c : cases) {
        main.tabs.clear();
        auto *boc = main.add<TFakeBocRoom>(8);
        feed(c.head);
        EXPECT_TRUE(boc->calls.isEmpty()) << c.head;
        main.tabs.clear();
        auto *lk = main.add<TFakeBocLkOnRoom>(8);
        feed(c.head);
        EXPECT_EQ(lk->calls, QStringList{QString::fromUtf8(c.call)}) << c.head;
    }
    // A mark without its letter is no mark.
    main.tabs.clear();
    auto *lk = main.add<TFakeBocLkOnRoom>(8);
    feed(31132, R"([8,["",2,2]])");
    EXPECT_TRUE(lk->calls.isEmpty());
}

// A user's diagram reaches either broadcast room of its number.
TEST_F(ICBocRelay, UsersDiagramsReachBothBroadcastRooms)
{
    TKZHanvoSmcDgm d;
    d.sdgm_usid = QStringLiteral("u2");
    auto *boc = main.add<TFakeBocRoom>(8);
    bean.dts_RecSmcDgm(8, d);
    EXPECT_EQ(boc->calls, QStringList{"user dgm u2"});
    main.tabs.clear();
    auto *lk = main.add<TFakeBocLkOnRoom>(8);
    bean.dts_RecSmcDgm(8, d);
    bean.dts_RecSmcDgm(-8, d);
    EXPECT_EQ(lk->calls, QStringList{"user dgm u2"});
}

// The operator's answers reach the virtual-game room of the number, and nothing else.
TEST_F(ICBocRelay, VirtualGameAnswersReachTheOperatorsRoom)
{
    const TRouteCase cases[] = {
        {31103, "info 1"}, {31105, "start 0"}, {31111, "over 1"}, {31113, "saved 1"}, {31118, "auth u3 0"},
    };
    for (const TRouteCase &c : cases) {
        main.tabs.clear();
        main.add<TFakeBocLkOnRoom>(7); // same number, other kind
        feed(c.head);
        EXPECT_TRUE(main.tabs[0]->calls.isEmpty()) << c.head;
        main.tabs.clear();
        main.tabs.push_back(std::make_unique<TFakeVRRoom>(7, IChsRm::RMTP_VRGM));
        feed(c.head);
        EXPECT_EQ(main.tabs[0]->calls, QStringList{QString::fromUtf8(c.call)}) << c.head;
    }
}

// The answers that open rooms: the tab's type, caption and image, then the room's set-up; the
// commentator's return fills the users after the set-up, a new broadcast room has none; a
// refused creation shows the error text and opens nothing.
TEST_F(ICBocRelay, AnswersOpenTheirRooms)
{
    feed(31101, R"([7,"vr",12])");
    EXPECT_EQ(main.calls, QStringList{"msg error text 12"});
    EXPECT_TRUE(main.tabs.empty());

    main.calls.clear();
    feed(31101);
    EXPECT_EQ(main.calls, QStringList{"tab 7 7 V7 -1"});
    EXPECT_EQ(main.tabs.back()->calls, QStringList{"ini vr"});

    main.tabs.clear();
    main.calls.clear();
    feed(31116, R"([7,{ginfo},2,F,"","u3",[5300,3],[5400,2],[[4,6,4,4,0],[4,1,4,3,0]]])");
    ASSERT_EQ(main.tabs.size(), 1u);
    EXPECT_TRUE(main.tabs[0]->calls.value(0).startsWith("back ")) << main.tabs[0]->calls.value(0).toStdString();
    EXPECT_TRUE(main.tabs[0]->calls.value(0).endsWith(" 2 0 /u3 5300,3,5400,2 4644,4143"))
        << main.tabs[0]->calls.value(0).toStdString();

    main.tabs.clear();
    main.calls.clear();
    feed(31121);
    EXPECT_EQ(main.calls, QStringList{"tab 5 8 B8 2"});
    ASSERT_EQ(main.tabs[0]->calls.size(), 1);
    EXPECT_TRUE(main.tabs[0]->calls[0].startsWith("ini 7 8 ")) << main.tabs[0]->calls[0].toStdString();
    EXPECT_TRUE(main.tabs[0]->calls[0].contains("| 2 ")); // no result, then the state

    main.tabs.clear();
    main.calls.clear();
    feed(31157);
    ASSERT_EQ(main.tabs[0]->calls.size(), 2);
    EXPECT_TRUE(main.tabs[0]->calls[0].contains("|1-0 2 ")) << main.tabs[0]->calls[0].toStdString();
    EXPECT_TRUE(main.tabs[0]->calls[1].startsWith("users "));
    // Coming back again while the room is open does not open a second one.
    feed(31157);
    EXPECT_EQ(main.tabs.size(), 1u);

    main.tabs.clear();
    main.calls.clear();
    feed(31158);
    EXPECT_EQ(main.calls, QStringList{"tab 6 8 B8 2"});
    ASSERT_EQ(main.tabs[0]->calls.size(), 1);
    EXPECT_TRUE(main.tabs[0]->calls[0].contains(" mng m1 Mgr 2500 14 3 ")) << main.tabs[0]->calls[0].toStdString();
}

struct TSendCase
{
    std::function<void(TKZIChsTrsBean &)> call;
    const char *frame;
};

// The senders: the frame head, parameters and their order as the server reads them; a keyed-in
// move nests the move and the two clock pairs.
TEST_F(ICBocRelay, SendersWriteTheirRequests)
{
    TKZHanvoSmcDgm d;
    d.sdgm_stdidx = 4;
    d.sdgm_usid = "10001";
    d.sdgm_qpinfo = "q";
    d.sdgm_admkinfo = "m";
    d.sdgm_note = "n";
    const TSendCase cases[] = {
        {[](auto &b) { b.dts_ICAppCrtVRGmRm("desc", true); }, R"(0/31100 ["desc",T])"},
        {[](auto &b) { b.dts_ICAppUPVRGmInfo(7, "W", "U1", "2400", "B", "", "2300", "G", 5400, 30, 30, 3, "o"); },
         R"(0/31102 [7,"W","U1","2400","B","","2300","G",5400,30,30,3,"o"])"},
        {[](auto &b) { b.dts_ICAppVRGmStart(7); }, "0/31104 7"},
        {[](auto &b) { b.dts_ICAppVRGmGoSt(7, 4, 6, 4, 4, 0, 5390, 3, 5400, 3); },
         "0/31106 [7,[4,6,4,4,0],[5390,3],[5400,3]]"},
        {[](auto &b) { b.dts_ICAppVRGmPst(7); }, "0/31108 7"},
        {[](auto &b) { b.dts_ICAppVRGmMidInfo(7, 3, "c"); }, R"(0/31109 [7,3,"c"])"},
        {[](auto &b) { b.dts_ICAppVRGmOver(7, "1-0", "", 1); }, R"(0/31110 [7,"1-0","",1])"},
        {[](auto &b) { b.dts_ICAppVRGmSvQP(7); }, "0/31112 7"},
        {[](auto &b) { b.dts_ICAppVRGmExtRmMtRm(7); }, "0/31114 7"},
        {[](auto &b) { b.dts_ICAppVRGmExtRmDelRm(7); }, "0/31115 7"},
        {[](auto &b) { b.dts_ICAppVRGmAuzhBocUsid(7, "u3"); }, R"(0/31117 [7,"u3"])"},
        {[](auto &b) { b.dts_ICAppCrtVRBocRoom(7, "d", false, "pw"); }, R"(0/31120 [7,"d",F,"pw"])"},
        {[](auto &b) { b.dts_ICAppBOCMngChgSts(8, 15, 19); }, "0/31127 [8,15,19]"},
        {[](auto &b) { b.dts_ICAppBOCMngGoStep(8, 6, 1, 6, 0, 12); }, "0/31129 [8,[6,1,6,0,12]]"},
        {[](auto &b) { b.dts_ICAppBOCMngAddMark(8, 3, 4, "A"); }, R"(0/31131 [8,["A",3,4]])"},
        {[](auto &b) { b.dts_ICAppBOCMngClrMark(8); }, "0/31133 8"},
        {[](auto &b) { b.dts_ICAppBOCMngBkOne(8, 19); }, "0/31135 [8,19]"},
        {[](auto &b) { b.dts_ICAppBOCMngBk5(8, 15); }, "0/31137 [8,15]"},
        {[](auto &b) { b.dts_ICAppBOCMngBkSt(8); }, "0/31139 8"},
        {[](auto &b) { b.dts_ICAppBOCMngGNOne(8, 2); }, "0/31141 [8,2]"},
        {[](auto &b) { b.dts_ICAppBOCMngGN5(8, 6); }, "0/31143 [8,6]"},
        {[&d](auto &b) { b.dts_ICAppBOCMngScmDgm(8, &d); }, R"(0/31149 [8,4,"10001","q","m","n"])"},
        {[](auto &b) { b.dts_ICAppBOCMngScmDgm(8, nullptr); }, nullptr},
        {[](auto &b) { b.dts_ICAppBOCMngMtExtRm(7, 8); }, "0/31153 [7,8]"},
        {[](auto &b) { b.dts_ICAppBOCMngDelExtRm(7, 8); }, "0/31155 [7,8]"},
        {[](auto &b) { b.dts_ICBocNmUserAppExtRm(7, 8); }, "0/31160 [7,8]"},
    };
    for (const TSendCase &c : cases) {
        c.call(bean);
        EXPECT_EQ(sent(), c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{})
            << (c.frame ? c.frame : "nothing");
    }
}

} // namespace ichs_boc_relay_test
