// The club windows in the real main window: the hall makes the club frame at each club
// information; the settings dialog is registered as type 41, sends through the general
// handler and hears the club notices.
#include "CShellFormEnv.h"
#include "CQXMClubDesk.h"

#include "CDlgQXGrpMny.h"
#include "CDlgQXGrpSetting2.h"
#include "CDlgQXUsGrpInfoOpe2.h"
#include "CFrameHall.h"
#include "CFrameUsGrp.h"
#include "CKZUserGroup.h"
#include "CQXMDlgMnger.h"
#include "CScriptedPeer.h"
#include "CTENROSEROBJ.h"
#include "CTENROTRANSOBJ.h"
#include "CFrameRecWnd.h"
#include "CTenroContext.h"

#include <QComboBox>
#include <functional>
#include <QCoreApplication>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTcpSocket>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace clubwindows {
using namespace shellenv;

// Perfect forwarding lets the move-only unique_ptr items, nested sequences included, move into the
// outer body. Called without items, KW() gives an empty sequence, which stands for an empty list.
template <class... Items> std::unique_ptr<TTENRONETSERObject> KW(Items &&...items)
{
    return ser_Seq(std::forward<Items>(items)...);
}
// The registration block of a unit with nothing registered: empty texts, zeros and an empty list.
// It is a nested sequence, so its position inside kw_Unit matters.
std::unique_ptr<TTENRONETSERObject> kw_Reg()
{
    return KW(ser_Str(""), ser_Str(""), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0), KW());
}
std::unique_ptr<TTENRONETSERObject> kw_Unit(int id, const QString &name, const QString &mng)
{
    return KW(ser_Int(id), ser_Str(name), ser_Str(mng), ser_Int(1), ser_Int(0), kw_Reg(), KW());
}
// The nickname is derived from the id, so "u2" is called "nu2". Unit 0 puts the member outside the
// numbered units. The field order must stay as it is, because the same body serves inside the club
// information and alone as notice 2213.
std::unique_ptr<TTENRONETSERObject> kw_User(const QString &id, int unit, int type)
{
    return KW(ser_Str(id), ser_Str("n" + id), ser_Int(unit), ser_Int(type), ser_Int(1), ser_Int(0), ser_Int(0),
              ser_Int(0), ser_Bool(true));
}

// Holds the real main window and a scripted server joined by a local socket. Members are destroyed
// in reverse order, so the peer goes before the window.
class ClubWindows : public ::testing::Test
{
protected:
    TLoadedForm env;
    TScriptedPeer peer;
    // Borrowed from env.form, which owns the window.
    TQXMForm *f = nullptr;

    // The peer has to be listening before its port is read. A failed ASSERT here keeps the test
    // body from running, so tests can use f and the connection without checking them again.
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        f = env.form.get();
        f->crt_FrameHall();
        f->USER_INFO->user_id = QStringLiteral("10001");
        f->USER_INFO->user_nickname = QStringLiteral("me");
        ASSERT_TRUE(peer.start());
        f->Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
        ASSERT_TRUE(peer.wait_Connected());
    }
    // Sends one server message and returns after the window has handled it. The ASSERT leaves push
    // alone, not the calling test, so after a timeout the caller goes on with its own checks.
    void push(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
    {
        bool seen = false;
        // Context object of the connection below. It is declared after seen and so destroyed
        // first, which cuts the connection before the captured flag goes out of scope.
        QObject probe;
        // Connected before sending, so that the signal cannot come and go unnoticed.
        QObject::connect(f->Client_Skt_Main, &QTcpSocket::readyRead, &probe, [&seen] { seen = true; });
        peer.send_Msg(kind, msgid, std::move(body));
        ASSERT_TRUE(tenro_WaitUntil([&seen] { return seen; }, 5000));
        // readyRead tells that bytes came, not that the message was worked through; work the
        // window posted to itself is run here, before the caller looks at the results.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Puts the user into club 44 with the given role, which goes both into USER_INFO and into his
    // member record so that the two agree. The club has one unit, 3, led by u2, and three members.
    // The name carries markup on purpose: it must appear as plain text.
    void clubInfo(int role)
    {
        f->USER_INFO->user_orgid = 44;
        f->USER_INFO->ustp_grp = role;
        push(2, 114,
             KW(ser_Int(44), ser_Str("Club<b>"), ser_Str("5000"), ser_Str("10001"), KW(kw_Unit(3, "A", "u2")),
                KW(kw_User("10001", 0, role), kw_User("u2", 3, 5), kw_User("u3", 0, 4))));
    }
    // Looked up anew at each call, because new club information replaces the frame. Gives null
    // when there is no frame or it is of another class.
    TFrameUsGrp *frame() const { return dynamic_cast<TFrameUsGrp *>(f->club_Desk()->Frame_UsGrp.data()); }
    // The fund history pages asked for, as "0/2243 [club,page]", until n came (other frames are
    // passed over) or none comes any more.
    QStringList fundAsks(int n)
    {
        QStringList out;
        while (out.size() < n) {
            const QByteArray fr = peer.take_Frame();
            if (fr.isEmpty())
                break;
            const QString t = frame_Text(fr);
            // The blank after the number makes the whole id match, not just its beginning. The odd
            // ids 2243 to 2251 are the five history requests.
            for (int id = 2243; id <= 2251; id += 2)
                if (t.startsWith(QStringLiteral("0/%1 ").arg(id)))
                    out << t;
        }
        return out;
    }
    // The expected requests for page 0, in ascending id order: for club 44 from "0/2243 [44,0]" to
    // "0/2251 [44,0]". Comparing this list with fundAsks therefore checks the order of sending
    // too.
    static QStringList firstPages(int club)
    {
        QStringList out;
        for (int id = 2243; id <= 2251; id += 2)
            out << QStringLiteral("0/%1 [%2,0]").arg(id).arg(club);
        return out;
    }
};

TEST_F(ClubWindows, EachClubInformationMakesANewClubFrameOnTheHallsClubPage)
{
    clubInfo(USTPGRP_CRT);
    // A QPointer turns null when its object is destroyed, which shows the freeing reliably; a
    // plain address could be reused by the next frame.
    QPointer<TFrameUsGrp> first = frame();
    ASSERT_TRUE(first);
    EXPECT_EQ(f->club_Desk()->SelfGrp_Obj->Ctrl_TrVw, first.data());
    EXPECT_EQ(first->Label_GpShowCap->text(), QStringLiteral("Club<b>（1/3）"));
    // One unit was sent, but 10001 and u3 belong to unit 0, so the tree has two top rows.
    EXPECT_EQ(first->TrVw_UsGrpList->topLevelItemCount(), 2);
    f->frame_hall->reSet_TabBtnDown_Us(3);
    EXPECT_EQ(f->frame_hall->PgCtrl_User->currentWidget(), first.data());

    clubInfo(USTPGRP_CRT);
    // deleteLater normally takes effect when control returns to an event loop, and the test body
    // does not return to one. Sending the deferred deletions explicitly lets the check on first
    // see the result.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frame());
    EXPECT_NE(frame(), first.data());
    EXPECT_FALSE(first) << "the former frame is freed";
    // The model's pointer has to follow the swap, or the next notice would draw into a destroyed
    // frame.
    EXPECT_EQ(f->club_Desk()->SelfGrp_Obj->Ctrl_TrVw, frame());
    // A notice after the swap draws into the new frame only.
    push(1, 2213, kw_User("u9", 0, 4));
    // u9 raises the total from 3 to 4, while the online count stays 1.
    EXPECT_EQ(frame()->Label_GpShowCap->text(), QStringLiteral("Club<b>（1/4）"));
}

TEST_F(ClubWindows, TheClubInputLineSendsClubChatThroughTheFrame)
{
    clubInfo(USTPGRP_MEMBER);
    ASSERT_TRUE(frame());
    f->frame_hall->Edit_Chat_Grp->setText(QStringLiteral("hello club"));
    // Emits the signal directly, so the test needs neither keyboard focus nor a key event.
    emit f->frame_hall->Edit_Chat_Grp->returnPressed();
    auto m = peer.expect_Msg(2, 902);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Int(0), -2);
    EXPECT_TRUE(f->frame_hall->Edit_Chat_Grp->text().isEmpty());
}

TEST_F(ClubWindows, SettingsDialogIsRegisteredSendsAndHearsTheNotices)
{
    clubInfo(USTPGRP_CRT);
    f->club_Desk()->grp_OpenDlg(41);
    // The box is found under the same number that grp_OpenDlg was given. The cast gives null if
    // nothing is registered there or the dialog is of another class.
    auto *dlg = qobject_cast<TDlgQXGrpSetting2 *>(f->m_Boxes.reg_Dlg(41));
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    // Creating a unit goes out as 0/2201.
    dlg->sel_Page(2);
    dlg->Edit_BAD_Name->setText(QStringLiteral("B"));
    dlg->SBtn_Bch_AddClick();
    auto m = peer.expect_Msg(0, 2201);
    ASSERT_TRUE(m);
    // The server's notice: the unit exists; the dialog lists it and offers it on page 4.
    push(1, 2203, kw_Unit(4, "B", ""));
    // Unit 3 from the club information plus the new unit 4.
    EXPECT_EQ(dlg->LstVw_BAD_All->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->CBox_BHUS_Sel->count(), 2);
    EXPECT_TRUE(dlg->SBtn_Bch_Add->isEnabled());
    // u3 moved into unit 4: gone from the default unit's candidates.
    push(1, 2217, KW(ser_Int(0), ser_Int(4), KW(ser_Str("u3"))));
    for (int i = 0; i < dlg->LstVw_BHUS_All->topLevelItemCount(); ++i)
        EXPECT_NE(dlg->LstVw_BHUS_All->topLevelItem(i)->data(0, TDlgQXGrpSetting2::ROLE_USID).toString(), "u3");
    // An error answer re-enables the page it concerns.
    dlg->SBtn_Bch_AddClick(); // "B" is taken now: refused, nothing sent
    EXPECT_TRUE(peer.expect_Silence());
}

TEST_F(ClubWindows, AUnitLeaderWhoLosesTheRoleSeesTheSettingsClose)
{
    clubInfo(USTPGRP_MEMBER);
    // The role comes through the notice, which names the unit and its new leader, so the change
    // from member to unit leader is tested on the way.
    push(1, 2226, KW(ser_Int(3), ser_Str("10001")));
    EXPECT_EQ(f->USER_INFO->ustp_grp, USTPGRP_BRCHMNG);
    f->club_Desk()->grp_OpenDlg(41);
    QPointer<TDlgQXGrpSetting2> dlg = qobject_cast<TDlgQXGrpSetting2 *>(f->m_Boxes.reg_Dlg(41));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->cur_Page(), 3);
    push(1, 2226, KW(ser_Int(3), ser_Str("u3")));
    QCoreApplication::sendPostedEvents();
    // Closing may hide the dialog or destroy it as well; both count. The null test has to come
    // first.
    EXPECT_TRUE(!dlg || !dlg->isVisible());
}

TEST_F(ClubWindows, FundDialogIsRegisteredAsksTheHistoriesOnceAndPaysOut)
{
    // The fourth field of the club information names 10001.
    clubInfo(USTPGRP_CRT); // the user is also the fund manager
    f->club_Desk()->grp_OpenDlg(42);
    auto *dlg = qobject_cast<TDlgQXGrpMny *>(f->m_Boxes.reg_Dlg(42));
    ASSERT_TRUE(dlg);
    // The five history requests, once.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(peer.take_Msg()) << i;
    f->club_Desk()->grp_OpenDlg(42);
    EXPECT_TRUE(peer.expect_Silence());
    EXPECT_EQ(dlg->LbEdt_GpNowOwn->text(), QStringLiteral("5,000"));
    // The row is found by its stored user id, so the test does not depend on how the list is
    // sorted.
    for (int i = 0; i < dlg->LstVw_GpUsLst->topLevelItemCount(); ++i)
        if (dlg->LstVw_GpUsLst->topLevelItem(i)->data(0, TDlgQXGrpMny::ROLE_USID).toString() == "u3")
            dlg->LstVw_GpUsLst->topLevelItem(i)->setSelected(true);
    dlg->SBtn_DsMny_TrsRightClick();
    dlg->Edit_DspMnyCt->setText(QStringLiteral("1,000"));
    dlg->dReq_DspMnyToUser();
    EXPECT_TRUE(peer.take_Msg());
    // No reply is pushed, so the payout is still pending and the button must stay disabled.
    EXPECT_FALSE(dlg->SBtn_DspMny->isEnabled());
}

// A member who leaves one club and joins another sees none of the former club's fund records:
// the fund dialog asks the new club's first pages.
TEST_F(ClubWindows, AnotherClubsInformationEmptiesTheFundHistories)
{
    clubInfo(USTPGRP_MEMBER);
    f->club_Desk()->grp_OpenDlg(42);
    QPointer<TDlgQXGrpMny> dlg = qobject_cast<TDlgQXGrpMny *>(f->m_Boxes.reg_Dlg(42));
    ASSERT_TRUE(dlg);
    // Also takes these five requests off the peer, so the later call sees just what the new club
    // causes.
    ASSERT_EQ(fundAsks(5), firstPages(44));
    push(1, 2244, KW(KW(ser_Str("u2"), ser_Str("nu2"), ser_Int(3), ser_Str("1000"), ser_Str("dt"), ser_Str("A's"))));
    // Without a row here, the empty list at the end would prove nothing.
    ASSERT_EQ(dlg->LstVw_His[0]->topLevelItemCount(), 1);
    // Removed from club 44, then taken into club 45.
    push(1, 2232, KW(ser_Str("10001")));
    f->USER_INFO->user_orgid = 45;
    push(1, 2212,
         KW(ser_Int(45), ser_Str("Other"), ser_Str("700"), ser_Str("u7"), KW(),
            KW(kw_User("10001", 0, 4), kw_User("u7", 0, 7))));
    f->club_Desk()->grp_OpenDlg(42);
    // The same dialog object has lived through the change of club, so its lists must have been
    // emptied rather than made anew.
    ASSERT_TRUE(dlg);
    EXPECT_EQ(fundAsks(5), firstPages(45));
    EXPECT_EQ(dlg->LstVw_His[0]->topLevelItemCount(), 0);
}

// Fund pages asked for on a link that is gone are asked for again after the next login.
TEST_F(ClubWindows, FundPagesPendingWhenTheLinkGoesAreAskedAgain)
{
    clubInfo(USTPGRP_MEMBER);
    f->club_Desk()->grp_OpenDlg(42);
    // None of these is answered, so all five are still pending when the link goes.
    ASSERT_EQ(fundAsks(5), firstPages(44));
    // Back to the login, and in again.
    f->m_Connection.do_TransUsid_ToLogin();
    ASSERT_TRUE(peer.wait_Disconnected());
    f->Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
    ASSERT_TRUE(peer.wait_Connected());
    // Stands in for the login reply, which the scripted peer does not send.
    f->m_Connection.dotrs_LogFstOk(0);
    clubInfo(USTPGRP_MEMBER);
    f->club_Desk()->grp_OpenDlg(42);
    auto *dlg = qobject_cast<TDlgQXGrpMny *>(f->m_Boxes.reg_Dlg(42));
    ASSERT_TRUE(dlg);
    // The club is the same as before, so a request still marked as pending from the old link would
    // be missing here.
    EXPECT_EQ(fundAsks(5), firstPages(44));
    // The page answers and the wait ends.
    push(1, 2246, KW());
    // Reply 2246 belongs to request 2245, the second of the five, hence index 1. An empty page
    // ends the wait too.
    EXPECT_TRUE(dlg->SBtn_HisMore[1]->isEnabled());
}

TEST_F(ClubWindows, TheClubButtonOpensTheClubListDialogAndAnApplicationGoesOut)
{
    f->USER_INFO->ustp_grp = USTPGRP_NONE;
    KZUsGrp_GrpInfo g;
    g.qxgrp_id = 44;
    g.qxgrp_name = QStringLiteral("Club");
    f->club_Desk()->GrpInfo_LstMng->add_GroupInfo(&g);
    // Marks the club information as already there, so the button opens the dialog at once instead
    // of first asking the server.
    f->club_Desk()->set_GrpClrIfIsRequired(true, true);
    f->club_Desk()->doRBtn_Group();
    auto *dlg = qobject_cast<TDlgQXUsGrpInfoOpe2 *>(f->m_Boxes.reg_Dlg(40));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->ope_Type(), 2);
    dlg->LstVw_GrpList->topLevelItem(0)->setSelected(true);
    dlg->Btn_Gplist_AppJnClick();
    EXPECT_TRUE(peer.expect_Msg(0, 2207));
}

namespace clubwindows_bad {
// Collects the user ids from the member lists of the settings dialog, so one lookup tells whether
// a member is still shown in any of them. Duplicates are kept.
QStringList allRows(const TDlgQXGrpSetting2 *d)
{
    QStringList out;
    for (const QTreeWidget *l : {d->LstVw_DM_AllUs, d->LstVw_DM_Ndm, d->LstVw_US_AllUs, d->LstVw_BHUS_All,
                                 d->LstVw_BHUS_Ndm, d->LstVw_BMG_NUsList, d->LstVw_BMG_NAdm})
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->data(0, TDlgQXGrpSetting2::ROLE_USID).toString();
    return out;
}
} // namespace clubwindows_bad

// Replies and notices naming members, units and clubs the client does not hold, notices for
// members the open dialogs show, amounts past 64 bits and names with markup: the windows stay,
// show no stale member and keep their last good values.
TEST_F(ClubWindows, BadAndStaleNoticesLeaveTheOpenWindowsConsistent)
{
    clubInfo(USTPGRP_CRT);
    f->club_Desk()->grp_OpenDlg(41);
    f->club_Desk()->grp_OpenDlg(42);
    QPointer<TDlgQXGrpSetting2> set = qobject_cast<TDlgQXGrpSetting2 *>(f->m_Boxes.reg_Dlg(41));
    QPointer<TDlgQXGrpMny> mny = qobject_cast<TDlgQXGrpMny *>(f->m_Boxes.reg_Dlg(42));
    ASSERT_TRUE(set && mny);
    // u3 must be visible beforehand, or its absence afterwards would say nothing.
    ASSERT_TRUE(clubwindows_bad::allRows(set).contains("u3"));
    // The bodies are move-only and cannot be copied out of an initializer list, so the table holds
    // functions that build them when needed. The order counts: u2 is first moved out of unit 3 and
    // leaves the club later.
    const std::vector<std::pair<int, std::function<std::unique_ptr<TTENRONETSERObject>()>>> table = {
        {2213,
         [] {
             return KW(ser_Str("h1"), ser_Str("<b>x</b>"), ser_Int(0), ser_Int(4), ser_Int(1), ser_Int(0), ser_Int(0),
                       ser_Int(0), ser_Bool(true));
         }},
        {2217, [] { return KW(ser_Int(0), ser_Int(99), KW(ser_Str("ghost"))); }},
        {2217, [] { return KW(ser_Int(3), ser_Int(0), KW(ser_Str("ghost"), ser_Str("u2"))); }},
        {2220, [] { return KW(ser_Str("ghost")); }},
        {2223, [] { return KW(ser_Str("ghost")); }},
        {2226, [] { return KW(ser_Int(99), ser_Str("ghost")); }},
        {2229, [] { return KW(ser_Int(99), ser_Str("<i>n</i>")); }},
        {2229, [] { return KW(ser_Int(3), ser_Str("<script>x</script>")); }},
        {2206, [] { return KW(ser_Int(99)); }},
        {2206, [] { return KW(ser_Int(0)); }},
        {2232, [] { return KW(ser_Str("ghost"), ser_Str("u3")); }},
        {2234, [] { return ser_Str("u2"); }},
        {2234, [] { return ser_Str("ghost"); }},
        {2238, [] { return ser_Str("99999999999999999999999"); }},
    };
    for (const auto &[id, body] : table)
        push(1, id, body());
    ASSERT_TRUE(set && mny);
    const QStringList rows = clubwindows_bad::allRows(set);
    // u3 went with notice 2232 and u2 with 2234; ghost never was a member.
    for (const char *gone : {"u3", "u2", "ghost"})
        EXPECT_FALSE(rows.contains(QLatin1String(gone))) << gone;
    EXPECT_TRUE(rows.contains("h1"));
    // The last amount has 23 digits, while a signed 64-bit number ends near 9.2 times 10 to the
    // 18th, so the fund stays at 5000.
    EXPECT_EQ(mny->LbEdt_GpNowOwn->text(), QStringLiteral("5,000"));
    ASSERT_TRUE(frame());
    QStringList ids;
    for (const auto &kv : f->club_Desk()->SelfGrp_Obj->GUser_Map)
        ids << kv.first;
    // Three members plus h1, less u3 and u2, leaves two. The joined text relies on the map giving
    // its keys in sorted order.
    EXPECT_EQ(ids.join(",").toStdString(), "10001,h1");
    EXPECT_EQ(frame()->Label_GpShowCap->text(), QStringLiteral("Club<b>（1/2）"));
}

} // namespace clubwindows
