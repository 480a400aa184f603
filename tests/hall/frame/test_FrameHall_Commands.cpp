// Hall chat commands, room creation routing, search, web addresses, the club flash, readiness
// and automatic pairing.
#include "CHallFixture.h"

#include "CDlgMngFnc.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CKZWordShield.h"
#include "CTENRONETUtils.h"
#include "CTENROSEROBJ.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

namespace {
using R = TTENRONETTransActionRoot;
using FrameHallCmds = HallFixture;

// One row of the chat table. The label becomes part of the test's name, so it must be unique and
// hold just letters, digits or underscores, as GoogleTest demands of parameter names.
struct TChatCase
{
    const char *label;
    const char *typed;
    const char *sent; // what the host was asked, or "" for nothing
};

class HallChat : public FrameHallCmds, public ::testing::WithParamInterface<TChatCase>
{ };

// The whole log is compared, so a second, unexpected request fails the test as surely as a wrong
// one. The table fixes the rule for the slash: "/25" enters room 25, while "/0", a bare "/" and
// "/ab" go out as ordinary text to room -1. The line is emptied in every case.
TEST_P(HallChat, SlashNumberEntersOtherwiseText)
{
    hall->Edit_Chat->setText(QString::fromUtf8(GetParam().typed));
    hall->Edit_ChatReturn();
    EXPECT_TRUE(hall->Edit_Chat->text().isEmpty());
    const QString want = QString::fromUtf8(GetParam().sent);
    // An empty expectation has to become an empty list. A list holding one empty string has size
    // one and would not equal the log of a host that was asked nothing.
    EXPECT_EQ(host.log, want.isEmpty() ? QStringList{} : QStringList{want});
}

INSTANTIATE_TEST_SUITE_P(
    Table, HallChat,
    ::testing::Values(TChatCase{"room25", "/25", "enter 25"}, TChatCase{"slashZero", "/0", "chat -1 /0"},
                      TChatCase{"slashAlone", "/", "chat -1 /"}, TChatCase{"slashLetters", "/ab", "chat -1 /ab"},
                      TChatCase{"markup", "<b>hi</b>", "chat -1 <b>hi</b>"}, TChatCase{"empty", "", ""}),
    [](const auto &i) { return std::string(i.param.label); });

TEST_F(FrameHallCmds, FilteredWordShowsTheTipAndSendsNothing)
{
    lang.texts.insert("CAP_SYSWORDCIVILITYPLS", "please be civil");
    TKZWordShield shield({QStringLiteral("WDSHDCOUNT=1"), QStringLiteral("WDSHD1=badword")});
    // The word shield is passed in the constructor, so this test builds its own hall instead of
    // using the fixture's. Both report to the same host, whose log therefore still shows whether
    // anything was sent.
    TFrameHall h(nullptr, &host, &shield);
    h.do_HallChatSend(QStringLiteral("a badword here"));
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_TRUE(h.hallInfo_PlainText().contains("please be civil")) << h.hallInfo_PlainText().toStdString();
}

TEST_F(FrameHallCmds, FaceCodeIsAppendedWithCaretAtEnd)
{
    hall->Edit_Chat->setText("hello");
    hall->add_FaceCode("12");
    EXPECT_EQ(hall->Edit_Chat->text(), "hello///12");
    // The caret stands after the last character: 5 for "hello", 3 for the slashes and 2 for the
    // code make 10. Typing can then go on behind the face.
    EXPECT_EQ(hall->Edit_Chat->cursorPosition(), 10);
}

TEST_F(FrameHallCmds, PaneStaysPutWithAutoScrollOff)
{
    // The pane needs a real size and a layout before its scroll bar has a range, hence the resize
    // and show before the lines are added.
    hall->resize(800, 600);
    hall->show();
    for (int i = 0; i < 80; ++i)
        hall->add_HallInfo(QStringLiteral("<div>line %1</div>").arg(i), false);
    QScrollBar *sb = hall->WBsw_HallInfo->verticalScrollBar();
    // Guards the checks below. With a maximum of 0 the bar could stand nowhere but at 0, and both
    // the "at the end" and the "stays at the top" expectation would hold without proving anything.
    ASSERT_GT(sb->maximum(), 0);
    EXPECT_EQ(sb->value(), sb->maximum());
    hall->hallinfo_autoscroll = false;
    // Moves the reader to the top after the first 80 lines. The 20 lines that follow would pull
    // the bar down again if the flag were not honoured.
    sb->setValue(0);
    for (int i = 0; i < 20; ++i)
        hall->add_HallInfo(QStringLiteral("<div>more %1</div>").arg(i), false);
    EXPECT_EQ(sb->value(), 0);
}

// Room creation: room type x game kind -> the request and its values, in order.
struct TRouteCase
{
    // One row of the routing table. The expected values are written joined by '|', with a capital
    // T or F where a serialised boolean belongs. A row with an empty handler and number 0 means
    // that no request exists for that pair of type and kind.
    const char *label;
    int kind, rmtp;
    const char *handler;
    const char *pmts;
    int trsid;
};

class CrtRoute : public ::testing::TestWithParam<TRouteCase>
{ };

TEST_P(CrtRoute, RequestAndValues)
{
    // Every row gets the same filled-in result, so the differences between the expected strings
    // come from the route alone: a relayed room takes the text and a flag, a class room also takes
    // group id, money type and amount.
    TFrameHall::TCrtRoomResult r;
    r.c_rmtp = GetParam().rmtp;
    r.c_islock = true;
    r.c_issound = true;
    r.c_isbcogs = false;
    r.c_pwd = "pw";
    r.c_alrmnum = 33;
    r.c_rmnturl = "https://x.example/";
    r.c_rmmsg = "desc";
    r.c_grpid = "g1";
    r.c_mnytp = 2;
    r.c_mnyct = 50;
    const auto q = TFrameHall::route_CrtRoom(GetParam().kind, r);
    EXPECT_EQ(q.handler, GetParam().handler);
    const QString t = TTENRONETUtils::crt_SERBooleanStrPmt(true), f = TTENRONETUtils::crt_SERBooleanStrPmt(false);
    // The replacement is case sensitive and touches every capital T and F in the row, so the
    // ordinary values in the table must not contain these letters. "33|desc|T|pw" becomes the same
    // string with the serialised true in third place.
    EXPECT_EQ(q.pmts.join('|'), QString(GetParam().pmts).replace("T", t).replace("F", f));
    EXPECT_EQ(q.trsid, GetParam().trsid);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrtRoute,
    ::testing::Values(TRouteCase{"goRelayed", 0, 9, "dts_GOAppCrtVRGmRm", "desc|F", 2001},
                      TRouteCase{"ccRelayed", 1, 9, "dts_CCAppCrtVRGmRm", "desc|F", 20111},
                      TRouteCase{"icRelayed", 2, 9, "dts_ICAppCrtVRGmRm", "desc|F", 30111},
                      TRouteCase{"webBoc", 1, 24, "doSnd_CrtNetBocRm", "1|https://x.example/|desc", 2060},
                      TRouteCase{"goBoc", 0, 2, "dts_GoAppCrtVRBocRoom", "33|desc|T|pw", 2020},
                      TRouteCase{"ccBoc", 1, 2, "dts_CCAppCrtVRBocRoom", "33|desc|T|pw", 20130},
                      TRouteCase{"icBoc", 2, 2, "dts_ICAppCrtVRBocRoom", "33|desc|T|pw", 30130},
                      TRouteCase{"goPlay", 0, 3, "dotrs_AppCrtGameRoom", "desc|T|pw", 1411},
                      TRouteCase{"ccPlay", 1, 3, "dotrs_CChsAppCrtGmRm", "desc|T|pw", 20040},
                      TRouteCase{"icPlay", 2, 3, "dotrs_IChsAppCrtGmRm", "desc|T|pw", 30040},
                      TRouteCase{"goClass", 0, 1, "dotrs_AppCrtSCLRM", "desc|T|pw|g1|2|50", 1501},
                      TRouteCase{"ccClass", 1, 1, "dotrs_CChsAppCrtSCLRM", "desc|T|pw|g1|2|50", 20041},
                      TRouteCase{"otherType", 0, 7, "", "", 0}),
    [](const auto &i) { return std::string(i.param.label); });

TEST_F(FrameHallCmds, CreateButtonOffForDraughtsAndGomokuCancelSendsNothing)
{
    int asked = 0;
    // Replaces the dialog. The comma expression counts the call and then returns 2, which the hall
    // takes as not confirmed; the school room test further down returns 1 to confirm.
    hall->run_CrtRoomDlg = [&](int, TFrameHall::TCrtRoomResult &) { return ++asked, 2; };
    hall->open_DlgCrtRoom(3);
    EXPECT_FALSE(hall->Btn_CreateRoom->S_Enabled());
    EXPECT_EQ(asked, 0);
    // The refusal of kind 3 leaves nothing behind that blocks the next call: kind 0 opens the
    // dialog once, and the cancelled result sends no request.
    hall->open_DlgCrtRoom(0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(FrameHallCmds, SearchLocksItsButtonUntilTheAnswer)
{
    hall->SBtn_ToSrUserClick(); // empty text: the note, no request
    EXPECT_EQ(host.log, QStringList{"box <CAP_SUSRNOTE> 15"});
    host.log.clear();
    // The blanks around the name are cut off before the request, so "  bob " is asked as "bob".
    // The earlier click on the empty field must not have locked the button, or this search would
    // not go out.
    hall->Edt_SrchUser->setText("  bob ");
    hall->SBtn_ToSrUserClick();
    // The second click comes before any answer and must add nothing to the log, which is why just
    // one "info" entry is expected. The button stays off until doSetBtnEnb_SrchUser releases it.
    hall->SBtn_ToSrUserClick();
    EXPECT_EQ(host.log, QStringList{"info bob 0 0"});
    EXPECT_FALSE(hall->SBtn_ToSrUser->S_Enabled());
    hall->doSetBtnEnb_SrchUser(true);
    EXPECT_TRUE(hall->SBtn_ToSrUser->S_Enabled());
}

TEST(FrameHallWeb, OnlyHttpAndHttpsAddressesOpen)
{
    for (const char *ok : {"http://a.example/x", "https://a.example", "HTTPS://A.EXAMPLE/p?q=1"})
        EXPECT_TRUE(TFrameHall::is_WebAddrOpenable(ok)) << ok;
    for (const char *bad : {"file:///etc/passwd", "javascript:alert(1)", "tenro://set_pm/1", "ftp://a.example",
                            "http://", "", "a.example", "data:text/html,x"})
        EXPECT_FALSE(TFrameHall::is_WebAddrOpenable(bad)) << bad;
}

TEST_F(FrameHallCmds, StartStateShowsTheFirstPagesWithTheirButtonsDown)
{
    EXPECT_EQ(hall->room_Page(), 0);
    EXPECT_EQ(hall->user_PageIdx(), 0);
    // The info pages do not count like the room and user pages: page 1 is the one that belongs to
    // SBtn_TBSht[0], whereas the other two start at 0.
    EXPECT_EQ(hall->info_Page(), 1);
    EXPECT_TRUE(hall->SBtn_HallRm_All->Down());
    EXPECT_TRUE(hall->SBtn_HallUs_All->Down());
    EXPECT_TRUE(hall->SBtn_TBSht[0]->Down());
    // The hall has not been shown in this test, so isVisible would be false for any child.
    // isVisibleTo asks whether the button would appear once the hall does.
    EXPECT_FALSE(hall->SBtn_HallRm_VR->isVisibleTo(hall.get()));
    EXPECT_FALSE(hall->SBtn_HallUs_Grp->isVisibleTo(hall.get()));
    hall->reSet_TabBtnDown(5); // changes no page
    EXPECT_EQ(hall->info_Page(), 1);
}

// The club button shows the club frame; a user tab button brings the lists back. While no club
// frame could be made, the club button shows all users as the all-users button does.
TEST_F(FrameHallCmds, ClubButtonShowsTheClubFrameOrAllUsersWithoutOne)
{
    // The host's answer must be set before set_GpPageVisible, as that is the point where the hall
    // can obtain the club frame.
    host.makeGrpFrame = true;
    hall->set_GpPageVisible(true);
    // The all-users page is remembered as a widget and compared by pointer, so the check does not
    // depend on the index at which the club frame is placed.
    QWidget *all = hall->PgCtrl_User->widget(0);
    hall->SBtn_HallUs_Grp->clicked();
    EXPECT_NE(hall->PgCtrl_User->currentWidget(), all);
    EXPECT_TRUE(hall->SBtn_HallUs_Grp->Down());
    hall->SBtn_HallUs_Fd->clicked();
    EXPECT_EQ(hall->PgCtrl_User->currentIndex(), 1);
    EXPECT_FALSE(hall->SBtn_HallUs_Grp->Down());

    // The second half starts from the friends page with its button down, left so by the first
    // half. Landing on page 0 with the friends button up is therefore a real change and not the
    // start state.
    host.makeGrpFrame = false;
    hall->set_GpPageVisible(true);
    hall->SBtn_HallUs_Grp->clicked();
    EXPECT_EQ(hall->user_PageIdx(), 0);
    EXPECT_EQ(hall->PgCtrl_User->currentWidget(), all);
    EXPECT_TRUE(hall->SBtn_HallUs_All->Down());
    EXPECT_FALSE(hall->SBtn_HallUs_Fd->Down());
    EXPECT_FALSE(hall->SBtn_HallUs_Grp->Down());
}

TEST_F(FrameHallCmds, ClubFlashEndsAfterTenTicksAndWaitsForTheHallTab)
{
    hall->set_GpPageVisible(true);
    // With the hall tab inactive the note highlights the button but starts no timer. The flash
    // needs a further call of toStart_GpInfoNote once the tab is active.
    hall->set_HallTabActive(false);
    hall->toStart_GpInfoNote();
    EXPECT_FALSE(hall->Timer_GrpAtten->isActive());
    EXPECT_TRUE(hall->is_GrpBtnHighlighted());
    hall->set_HallTabActive(true);
    hall->toStart_GpInfoNote();
    ASSERT_TRUE(hall->Timer_GrpAtten->isActive());
    int ticks = 0;
    // The limit of 20 ends the loop if the timer never stops; the test then fails on the count
    // instead of hanging.
    while (hall->Timer_GrpAtten->isActive() && ticks < 20) {
        // Fires the timer's signal through the meta-object, so no real time passes. The direct
        // connection runs the handler before the call returns, and the loop condition already sees
        // whether that tick stopped the timer.
        QMetaObject::invokeMethod(hall->Timer_GrpAtten, "timeout", Qt::DirectConnection);
        ++ticks;
    }
    EXPECT_EQ(ticks, 10);
    // The end of the flash leaves the button highlighted. The highlight lasts until the club page,
    // number 3, is opened.
    EXPECT_TRUE(hall->is_GrpBtnHighlighted());
    // On the club page itself nothing flashes, and the highlight goes.
    hall->reSet_TabBtnDown(3);
    EXPECT_FALSE(hall->is_GrpBtnHighlighted());
    hall->toStart_GpInfoNote();
    EXPECT_FALSE(hall->Timer_GrpAtten->isActive());
}

// The club page's chat line: text goes to room -2 (a slash and a number too), a filtered word
// shows the tip in the club pane; faces and presets as on the hall line.
TEST_F(FrameHallCmds, ClubChatLineSendsAndHasItsButtons)
{
    lang.texts.insert("CAP_SYSWORDCIVILITYPLS", "please be civil");
    TKZWordShield shield({QStringLiteral("WDSHDCOUNT=1"), QStringLiteral("WDSHD1=badword")});
    TFrameHall h(nullptr, &host, &shield);
    // Four inputs but two log entries: the empty line sends nothing and the filtered one shows the
    // tip. "/25" goes out as text here, while the same input on the hall line enters room 25.
    for (const char *typed : {"hello club", "/25", "", "a badword"}) {
        h.Edit_Chat_Grp->setText(typed);
        Q_EMIT h.Edit_Chat_Grp->returnPressed();
        EXPECT_TRUE(h.Edit_Chat_Grp->text().isEmpty());
    }
    EXPECT_EQ(host.log, (QStringList{"chat -2 hello club", "chat -2 /25"}));
    EXPECT_TRUE(h.WBSw_GrpChatInfo->toPlainText().contains("please be civil"));
    EXPECT_FALSE(h.hallInfo_PlainText().contains("please be civil"));

    h.Edit_Chat_Grp->setText("hi");
    // The second argument selects the club line instead of the hall line. The caret ends at 6: 2
    // for "hi", 3 for the slashes and 1 for the code.
    h.add_FaceCode("7", true);
    EXPECT_EQ(h.Edit_Chat_Grp->text(), "hi///7");
    EXPECT_EQ(h.Edit_Chat_Grp->cursorPosition(), 6);
    host.log.clear();
    // The two preset buttons tell the host which line asked, with the same numbers as the chat: -1
    // for the hall and -2 for the club.
    h.Btn_PreChatMsg->Click();
    h.Btn_PreChatMsg_Grp->Click();
    EXPECT_EQ(host.log, (QStringList{"preset -1", "preset -2"}));
}

// A club line that arrives while the club page is not shown calls attention to it.
TEST_F(FrameHallCmds, ArrivingClubLineStartsTheFlash)
{
    hall->set_GpPageVisible(true);
    // An empty line is no news and must not start the flash; the real line after it does.
    hall->qxgrp_Web_RecChatMsg(QString());
    EXPECT_FALSE(hall->Timer_GrpAtten->isActive());
    hall->qxgrp_Web_RecChatMsg("<div>from the club</div>");
    EXPECT_TRUE(hall->Timer_GrpAtten->isActive());
    EXPECT_TRUE(hall->WBSw_GrpChatInfo->toPlainText().contains("from the club"));
    hall->reSet_TabBtnDown(3);
    hall->qxgrp_Web_RecChatMsg("<div>seen</div>");
    EXPECT_FALSE(hall->Timer_GrpAtten->isActive());
}

// ---- readiness --------------------------------------------------------------------------------

QStringList g_Sent;
// Takes the place of the readiness request and records its values, joined by commas, instead of
// sending them. It is registered by type, so the test holds no instance of it, and the record lies
// in g_Sent.
class TRecRdy : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { g_Sent << QStringLiteral("%1").arg(p.join(',')); }
};

class FrameHallReady : public HallFixture
{
protected:
    // The transaction registry is shared by all tests of the program, so it is emptied before the
    // recorder is registered under 1020. g_Sent is global too and would otherwise still hold the
    // last test's entries.
    void SetUp() override
    {
        HallFixture::SetUp();
        R::clear_AllTrs();
        R::reg_SendTrs<TRecRdy>(1020);
        bean = std::make_unique<TKZGnrlTrsBean>();
        g_Sent.clear();
    }
    // Undoes SetUp in reverse: the bean goes first, then the registry is emptied so that no later
    // test finds the recorder, and the base fixture comes last.
    void TearDown() override
    {
        bean.reset();
        R::clear_AllTrs();
        HallFixture::TearDown();
    }
    std::unique_ptr<TKZGnrlTrsBean> bean;
};

TEST_F(FrameHallReady, ReadyThenCancelWithTheButtonLock)
{
    // The same call toggles between the two states. The first value sent is the argument, the
    // second is 1 for ready and 2 for cancel, and the caption then names the action that the next
    // click would take.
    hall->dts_NmGmRdyOrCnl(0);
    EXPECT_EQ(g_Sent, QStringList{"0,1"});
    EXPECT_FALSE(hall->SBtn_GmRdy_All->S_Enabled());
    EXPECT_TRUE(hall->Timer_RdGm->isActive());
    EXPECT_EQ(hall->SBtn_GmRdy_All->Caption(), "<GAME_CTGMCNL>");
    hall->reDraw_RdyGmBtn(0, true); // asked during the lock: stays locked
    EXPECT_FALSE(hall->SBtn_GmRdy_All->S_Enabled());
    // Calls the timer's handler directly instead of waiting for the lock to run out.
    hall->Timer_RdGmTimer();
    EXPECT_TRUE(hall->SBtn_GmRdy_All->S_Enabled());
    hall->dts_NmGmRdyOrCnl(0);
    EXPECT_EQ(g_Sent, (QStringList{"0,1", "0,2"}));
    EXPECT_EQ(hall->SBtn_GmRdy_All->Caption(), "<GAME_NMGMCAP>");
    // A game start cancels readiness and tells the server only when it was ready.
    hall->dts_NmGmRdyOrCnl(0, false, true);
    EXPECT_EQ(g_Sent.size(), 2);
    // No room may be opened: getting ready does nothing.
    host.canOpen = false;
    hall->dts_NmGmRdyOrCnl(1);
    EXPECT_EQ(g_Sent.size(), 2);
    hall->usnote_UpdUsCt(0, 3, true); // the count arrives in the bar without trouble
}

// ---- automatic pairing -------------------------------------------------------------------------

TEST_F(FrameHallCmds, CandidatesByLevelWithExclusions)
{
    // The two managers differ from the other users in ustp_ptf alone, which is what must keep them
    // out of the candidates.
    auto mng = user("mng"), cmng = user("cmng");
    mng->ustp_ptf = USTPPTF_MNG;
    cmng->ustp_ptf = USTPPTF_QXCNTMNG;
    // An initializer list gives const access to its elements, so unique pointers could not be
    // moved out of it. The records are released to raw pointers instead, and the loop deletes each
    // one after adding it.
    for (auto *u :
         {user("s1", 10).release(), user("n1", 11).release(), user("far", 15).release(), user("n2", 9).release(),
          user("s2", 10).release(), mng.release(), cmng.release(), user("blk").release(), user("busy", 10, 3).release(),
          user("off", 10, 1, false).release(), user("look", 10, 2).release()}) {
        hall->user_Add(1, *u, true);
        delete u;
    }
    hall->user_Add(2, *user("blk"), true);
    // Candidates come nearest level first, measured from 10: "look", "s1" and "s2" at distance 0,
    // "n1" (11) and "n2" (9) at 1, "far" (15) at 5. The second argument limits the distance: 0
    // takes all, 1 the same level, 2 at most one level away. A user in state 2 is still asked, one
    // in state 3 is not.
    EXPECT_EQ(hall->get_AllAppGmUs(0, 0), (QStringList{"look", "s1", "s2", "n1", "n2", "far"}));
    EXPECT_EQ(hall->get_AllAppGmUs(0, 1), (QStringList{"look", "s1", "s2"}));
    EXPECT_EQ(hall->get_AllAppGmUs(0, 2), (QStringList{"look", "s1", "s2", "n1", "n2"}));
}

TEST_F(FrameHallCmds, RefusalMovesOnAcceptanceEndsTheRun)
{
    for (const QString &id : QStringList{"a", "b", "c", "d"})
        hall->user_Add(1, *user(id), true);
    lang.texts.insert("MSG_GMAUTOAPPFAIL", "no partner found");
    host.refuseLocally = {"b"}; // refused here: the next one at once
    hall->Btn_AutoReqClick();
    EXPECT_TRUE(hall->Is_AutoApping);
    EXPECT_EQ(hall->Btn_AutoReq->Caption(), "<CAP_AUTOAPPLYGO_CNL>");
    EXPECT_EQ(host.log, QStringList{"apply 0 a"});
    // One refusal moves two places on: "b" is refused by the host itself and leaves no entry, so
    // "c" is asked within the same call.
    hall->dRec_GmApplyAnswer(false);
    EXPECT_EQ(host.log, (QStringList{"apply 0 a", "apply 0 c"}));
    // A candidate who logged out meanwhile is passed over.
    hall->user_Delete(1, "d");
    hall->dRec_GmApplyAnswer(false);
    EXPECT_FALSE(hall->Is_AutoApping);
    EXPECT_TRUE(hall->hallInfo_PlainText().contains("no partner found"));
    EXPECT_EQ(hall->Btn_AutoReq->Caption(), "<CAP_AUTOAPPLYGO>");

    host.log.clear();
    // A new run starts again from the top of the list, so "a" is asked although he refused in the
    // run before.
    hall->Btn_AutoReqClick();
    hall->dRec_GmApplyAnswer(true);
    EXPECT_FALSE(hall->Is_AutoApping);
    EXPECT_EQ(hall->Btn_AutoReq->Caption(), "<CAP_AUTOAPPLYGO>");
    EXPECT_EQ(host.log, QStringList{"apply 0 a"});
    hall->dRec_GmApplyAnswer(false); // a late answer starts nothing
    EXPECT_EQ(host.log.size(), 1);
}

TEST_F(FrameHallCmds, GomokuPairingStaysOff)
{
    tenroCtx().PT_GM_TYPE = 4;
    // A candidate is present, so the empty log comes from the game kind and not from an empty user
    // list.
    hall->user_Add(1, *user("a"), true);
    hall->Btn_AutoReqClick();
    EXPECT_FALSE(hall->Is_AutoApping);
    EXPECT_TRUE(host.log.isEmpty());
}
} // namespace

namespace {
// F5 reloads only the broadcast pane; right clicks never reach the panes' own menus.
TEST_F(FrameHallCmds, F5ReloadsOnlyTheBroadcastPane)
{
    // sendEvent delivers the key at once and through any event filters, so the counter can be read
    // right after the call.
    auto key = [](QWidget *w, QEvent::Type t) {
        QKeyEvent e(t, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        return e.isAccepted();
    };
    // The page may have been loaded while the hall was built, so the reloads are counted from
    // here. Press and release together add two.
    const int n = hall->BocLoadCount;
    key(hall->WBS_HallBoc, QEvent::KeyPress);
    key(hall->WBS_HallBoc, QEvent::KeyRelease);
    EXPECT_EQ(hall->BocLoadCount, n + 2);
    key(hall->WBsw_HallInfo, QEvent::KeyPress);
    key(hall->WBSw_GrpChatInfo, QEvent::KeyPress);
    EXPECT_EQ(hall->BocLoadCount, n + 2);
    // The broadcast page opens only web addresses, whatever its link says.
    hall->BocAddr = "javascript:alert(1)";
    hall->ini_WebPage_Boc();
    EXPECT_FALSE(hall->WBS_HallBoc->toHtml().contains("javascript"));
}
} // namespace

namespace {
TEST_F(FrameHallCmds, LeavingTheClubAsksTwentySecondsCreatorsCannot)
{
    lang.texts.insert("USGP_MSG_SUREEXTGRP", "leave %1%?");
    // The placeholder %1% in the text is filled with this name, which gives "leave Go Club?" in
    // the log; the 20 after it is the time limit in seconds.
    host.club = "Go Club";
    me.ustype_gpset_InGroup(true);
    hall->SBtn_ExtUsGrpClick(); // "no": asked, nothing sent, the button back on
    EXPECT_EQ(host.log, QStringList{"ask leave Go Club? 20"});
    EXPECT_TRUE(hall->SBtn_ExtUsGrp->isEnabledTo(hall.get()));
    host.sure = 1;
    hall->SBtn_ExtUsGrpClick();
    EXPECT_EQ(host.log.last(), "leave");
    EXPECT_FALSE(hall->SBtn_ExtUsGrp->isEnabledTo(hall.get()));

    host.log.clear();
    me.ustp_grp = USTPGRP_CRT;
    // Leaving the club has turned the button off, so it is switched on by hand. Its being off at
    // the end then results from the creator's click.
    hall->SBtn_ExtUsGrp->set_S_Enabled(true);
    hall->SBtn_ExtUsGrpClick();
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_FALSE(hall->SBtn_ExtUsGrp->isEnabledTo(hall.get()));
}

TEST_F(FrameHallCmds, ToolButtonsByRole)
{
    // The argument is true for a manager: readiness and pairing go off and the manager's tools
    // appear. The call with false brings the player's buttons back, all but the wallet.
    hall->toSet_TopToolBtns(true);
    EXPECT_FALSE(hall->SBtn_GmRdy_All->isEnabledTo(hall.get()));
    EXPECT_FALSE(hall->Btn_AutoReq->isEnabledTo(hall.get()));
    EXPECT_TRUE(hall->SBtn_MngTools->isVisibleTo(hall->SBtn_MngTools->parentWidget()));
    hall->toSet_TopToolBtns(false);
    EXPECT_TRUE(hall->SBtn_GmRdy_All->isEnabledTo(hall.get()));
    EXPECT_TRUE(hall->SBtn_AppPSCt->isEnabledTo(hall.get()));
    EXPECT_FALSE(hall->SBtn_SelfMny->isEnabledTo(hall.get())); // until the props list
    EXPECT_TRUE(hall->SBtn_ExtUsGrp->isVisibleTo(hall->SBtn_ExtUsGrp->parentWidget()));
}

// A Go school room is asked of the window, which refuses it while a recorded lesson is watched.
TEST_F(FrameHallCmds, GoSchoolRoomGoesThroughTheWindow)
{
    hall->run_CrtRoomDlg = [](int, TFrameHall::TCrtRoomResult &r) {
        r.c_rmtp = 1;
        r.c_rmmsg = "lesson";
        r.c_issound = true;
        r.c_grpid = "412";
        r.c_mnytp = 3;
        r.c_mnyct = 20;
        return 1;
    };
    hall->open_DlgCrtRoom(0);
    // The values stand in the same order as in the class rows of the routing table. The dialog
    // sets no password, so its empty place shows as two blanks between the 1 and the group id.
    EXPECT_EQ(host.log, QStringList{"school lesson 1  412 3 20"});
}

// The wallet button: off with the shop button until the props list, then the wallet for a player
// and the moderator dialog for a manager.
TEST_F(FrameHallCmds, WalletButtonOpensTheWalletOrTheModeratorDialog)
{
    hall->toSet_TopToolBtns(false);
    EXPECT_FALSE(hall->SBtn_SelfMny->S_Enabled());
    EXPECT_FALSE(host.shopOn);
    hall->doSetBtnEnb_SfBox(true);
    EXPECT_TRUE(hall->SBtn_SelfMny->S_Enabled());
    EXPECT_TRUE(host.shopOn);
    hall->SBtn_SelfMny->Click();
    EXPECT_EQ(host.log, QStringList{"wallet"});
    // The moderator dialog is not made ahead of its first use; a player's click on the wallet
    // leaves the pointer empty.
    EXPECT_FALSE(hall->dlg_mngfnc);

    me.ustp_ptf = USTPPTF_MNG;
    host.log.clear();
    hall->SBtn_SelfMny->Click();
    EXPECT_TRUE(host.log.isEmpty());
    ASSERT_TRUE(hall->dlg_mngfnc);
    EXPECT_TRUE(hall->dlg_mngfnc->isVisible());
    // Hidden by hand, so that its being visible after the result proves that dShowMngDlg_Rst
    // showed it again.
    hall->dlg_mngfnc->hide();
    // A result with the dialog made shows it again; without one it is dropped.
    hall->dShowMngDlg_Rst(0, 1, "u1", "n1", 10);
    EXPECT_TRUE(hall->dlg_mngfnc->isVisible());
}

// The chess school room is created by its request 30041 with the dialog's six values.
TEST(CrtRouteIC, ChessSchoolRoomSendsItsRequest)
{
    TFrameHall::TCrtRoomResult r;
    r.c_rmtp = 1;
    r.c_rmmsg = "desc";
    r.c_grpid = "g1";
    r.c_mnytp = 2;
    r.c_mnyct = 50;
    const auto q = TFrameHall::route_CrtRoom(2, r);
    EXPECT_EQ(q.trsid, 30041);
    EXPECT_EQ(q.pmts.size(), 6);
}
} // namespace

namespace {

TEST_F(FrameHallCmds, ContestButtonsReachTheZoneForPlayersOnly)
{
    // Both signals write into one list, so the order between them is checked as well. The score
    // button hands over the game kind, here 2, and each double button its own index from 0 to 2.
    QList<QPair<QString, int>> got;
    QObject::connect(hall.get(), &TFrameHall::sig_ScrCntClick, [&](int k) { got.append({"score", k}); });
    QObject::connect(hall.get(), &TFrameHall::sig_DBScrCntClick, [&](int k) { got.append({"double", k}); });
    tenroCtx().PT_GM_TYPE = 2;
    Q_EMIT hall->SBtn_AppPSCt->clicked();
    for (int k = 0; k < 3; ++k)
        Q_EMIT hall->SBtn_DbScr[k]->clicked();
    EXPECT_EQ(got, (QList<QPair<QString, int>>{{"score", 2}, {"double", 0}, {"double", 1}, {"double", 2}}));

    // A contest manager's click only turns the contest buttons off.
    got.clear();
    me.ustp_ptf = USTPPTF_QXCNTMNG;
    // Switched on first, so that the off state checked below comes from the manager's click. That
    // click turns the ready button off too.
    hall->SBtn_AppPSCt->set_S_Enabled(true);
    Q_EMIT hall->SBtn_AppPSCt->clicked();
    Q_EMIT hall->SBtn_DbScr[1]->clicked();
    EXPECT_TRUE(got.isEmpty());
    EXPECT_FALSE(hall->SBtn_AppPSCt->isEnabledTo(hall.get()));
    EXPECT_FALSE(hall->SBtn_GmRdy_All->isEnabledTo(hall.get()));

    // The zone's refresh changes the caption but leaves a manager's button off.
    hall->reSet_PsCntBtn(2, true, QStringLiteral("cancel"), true);
    EXPECT_EQ(hall->SBtn_AppPSCt->Caption(), "cancel");
    EXPECT_FALSE(hall->SBtn_AppPSCt->isEnabledTo(hall.get()));
    me.ustp_ptf = 0;
    hall->reSet_PsCntBtn(2, false, QStringLiteral("join"), true);
    EXPECT_TRUE(hall->SBtn_AppPSCt->isEnabledTo(hall.get()));
}

} // namespace

namespace {

TEST_F(FrameHallCmds, LoadedPaneTakesTheZonesLeagueNotes)
{
    host.plgNotes = {QStringLiteral("<b>join Spring</b>"), QStringLiteral("<b>play Autumn</b>")};
    hall->clr_HallInfoWB();
    const QString t = hall->hallInfo_PlainText();
    EXPECT_TRUE(t.contains("join Spring")) << t.toStdString();
    // This also proves that the second note is there: indexOf gives -1 for a text it cannot find,
    // and no position of the first note is less than that.
    EXPECT_LT(t.indexOf("join Spring"), t.indexOf("play Autumn"));
}

// Shared hall diagrams: a listed sender's line carries his level and icon, an unknown sender's
// the plain hall-and-club line; the pane's diagram and league links go to the host.
TEST_F(FrameHallCmds, HallDiagramsAreKeptShownAndOpenedThroughTheHost)
{
    hall->user_Add(1, *user(QStringLiteral("u2")), false);
    // The same record is refilled for three messages. The lookups by id afterwards find all three
    // with their own nicknames, so the list must not refer back to this variable.
    TKZHanvoSmcDgm d;
    d.sdgm_id = QStringLiteral("d1");
    d.sdgm_usid = QStringLiteral("u2");
    d.sdgm_chstype = 2;
    d.sdgm_qpinfo = QStringLiteral("rec");
    d.sdgm_note = QStringLiteral("mate in two");
    hall->rec_UsScmDgm(d);
    d.sdgm_id = QStringLiteral("d2");
    d.sdgm_usid = QStringLiteral("gone");
    // Without a record the diagram is still listed and its note shown, but a click on its link
    // further down must not reach the host.
    d.sdgm_qpinfo.clear();
    d.sdgm_note = QStringLiteral("empty one");
    hall->rec_UsScmDgm(d);
    d.sdgm_id = QStringLiteral("d3");
    d.sdgm_usid = QStringLiteral("me");
    d.sdgm_qpinfo = QStringLiteral("mine");
    d.sdgm_note = QStringLiteral("own one");
    hall->rec_UsScmDgm(d);
    ASSERT_EQ(hall->List_ShowDgm.get_size(), 3);
    EXPECT_EQ(hall->List_ShowDgm.get_SmcDgm(QStringLiteral("d1"))->sdgm_usnick, QStringLiteral("nu2"));
    EXPECT_EQ(hall->List_ShowDgm.get_SmcDgm(QStringLiteral("d2"))->sdgm_usnick, QString());
    EXPECT_EQ(hall->List_ShowDgm.get_SmcDgm(QStringLiteral("d3"))->sdgm_usnick, QStringLiteral("Me"));
    const QString t = hall->hallInfo_PlainText();
    EXPECT_TRUE(t.contains(QString::fromUtf8("【 L2 】"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("mate in two")) && t.contains(QStringLiteral("empty one"))
                && t.contains(QStringLiteral("own one")))
        << t.toStdString();
    // The sender's icon is an image named after his id. It does not appear in the plain text, so
    // the pane's HTML is searched.
    EXPECT_TRUE(hall->WBsw_HallInfo->toHtml().contains(QStringLiteral("u2.bmp")));

    // Builds the link as the pane would deliver it, with the command in the host position of the
    // address and the value as its path, and hands it to the click handler directly.
    auto click = [this](const char *ch, const char *v) {
        hall->SWeb_HallInfo->do_LinkClicked(QUrl(QStringLiteral("tenro://%1/%2").arg(ch, v)));
    };
    host.log.clear();
    click("set_scdg", "d2"); // no record
    click("set_scdg", "zz"); // unknown
    click("set_scdg", "d1");
    click("set_scdg", "d3");
    click("set_ct_plg", "c~9");
    // The first two clicks leave no entry. The others pass on game kind, diagram id and record, as
    // in "study 2 d1 rec", while the league value "c~9" arrives unchanged.
    EXPECT_EQ(host.log, QStringList({QStringLiteral("study 2 d1 rec"), QStringLiteral("study 2 d3 mine"),
                                     QStringLiteral("plg c~9")}));
}

} // namespace
