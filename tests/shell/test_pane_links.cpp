// Links in the main window's panes: diagrams shared to the hall arrive over the main connection,
// are listed and written into the hall pane and open in the study dialog of their game kind; the
// club pane's user and diagram links reach the club frame, while other panes' links are theirs;
// a league note's link asks for the club contest's state.
#include "CQXMGoDesk.h"
#include "CShellFormEnv.h"
#include "CQXMClubDesk.h"

#include "CDialogGameLookOn.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CFrameUsGrp.h"
#include "CKZWebBSUtil.h"
#include "CScriptedPeer.h"
#include "CTENROSEROBJ.h"
#include "CTENROTRANSOBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace panelinks {
using namespace shellenv;

const QString kGoRecord = QStringLiteral("(;GM[1]FF[4]SZ[19];B[dd];W[pp];B[dp])");

std::unique_ptr<TTENRONETSERObject> dgmMsg(int todest, const QString &id, const QString &usid, int kind,
                                           const QString &record, const QString &note)
{
    return ser_Seq(ser_Int(todest), ser_Str(id), ser_Str(usid), ser_Int(kind), ser_Str(record), ser_Str(""),
                   ser_Str(note));
}

class PaneLinks : public ::testing::Test
{
protected:
    TLoadedForm env;
    TScriptedPeer peer;
    TQXMForm *f = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        f = env.form.get();
        f->crt_FrameHall();
        f->USER_INFO->user_id = QStringLiteral("10001");
        f->USER_INFO->user_nickname = QStringLiteral("me");
        TTenroUserInfo bob;
        bob.user_id = QStringLiteral("20002");
        bob.user_nickname = QStringLiteral("Bob");
        f->frame_hall->user_Add(1, bob, false);
        ASSERT_TRUE(peer.start());
        f->Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
        ASSERT_TRUE(peer.wait_Connected());
    }
    void push(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
    {
        bool seen = false;
        QObject probe;
        QObject::connect(f->Client_Skt_Main, &QTcpSocket::readyRead, &probe, [&seen] { seen = true; });
        peer.send_Msg(kind, msgid, std::move(body));
        ASSERT_TRUE(tenro_WaitUntil([&seen] { return seen; }, 5000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    static void click(TKZWebBSUtil *pane, const QString &channel, const QString &value)
    {
        pane->do_LinkClicked(QUrl(QStringLiteral("tenro://") + channel + QLatin1Char('/') + value));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    TFrameUsGrp *club() const { return dynamic_cast<TFrameUsGrp *>(f->club_Desk()->Frame_UsGrp.data()); }
    void joinClub()
    {
        f->USER_INFO->user_orgid = 44;
        f->USER_INFO->ustp_grp = USTPGRP_MEMBER;
        auto user = [](const QString &id) {
            return ser_Seq(ser_Str(id), ser_Str("n" + id), ser_Int(0), ser_Int(4), ser_Int(1), ser_Int(0), ser_Int(0),
                           ser_Int(0), ser_Bool(true));
        };
        push(2, 114,
             ser_Seq(ser_Int(44), ser_Str("Club"), ser_Str("0"), ser_Str("10001"), ser_Seq(),
                     ser_Seq(user("10001"), user("20002"))));
    }
};

TEST_F(PaneLinks, AHallDiagramIsListedShownAndOpensInTheStudyDialogOfItsKind)
{
    push(1, 2236, dgmMsg(-1, QStringLiteral("d1"), QStringLiteral("20002"), 0, kGoRecord, QStringLiteral("corner")));
    TFrameHall *h = f->frame_hall;
    const TKZHanvoSmcDgm *kept = h->List_ShowDgm.get_SmcDgm(QStringLiteral("d1"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->sdgm_usnick, QStringLiteral("Bob"));
    const QString pane = h->hallInfo_PlainText();
    EXPECT_TRUE(pane.contains(QStringLiteral("Bob"))) << pane.toStdString();
    EXPECT_TRUE(pane.contains(QStringLiteral("corner"))) << pane.toStdString();
    // The same id again is neither kept twice nor written twice.
    push(1, 2236, dgmMsg(-1, QStringLiteral("d1"), QStringLiteral("20002"), 0, kGoRecord, QStringLiteral("corner")));
    EXPECT_EQ(h->List_ShowDgm.get_size(), 1);
    EXPECT_EQ(h->hallInfo_PlainText().count(QStringLiteral("corner")), 1);
    // A diagram of a sender who is not online is kept with an empty nickname and still shown.
    push(1, 2236,
         dgmMsg(-1, QStringLiteral("d2"), QStringLiteral("30003"), 4, QStringLiteral("x"), QStringLiteral("five")));
    ASSERT_TRUE(h->List_ShowDgm.get_SmcDgm(QStringLiteral("d2")));
    EXPECT_TRUE(h->List_ShowDgm.get_SmcDgm(QStringLiteral("d2"))->sdgm_usnick.isEmpty());
    EXPECT_TRUE(h->hallInfo_PlainText().contains(QStringLiteral("five")));

    // Unknown ids and gomoku open nothing; the Go diagram opens as the hall's (room -1).
    click(h->SWeb_HallInfo.get(), QStringLiteral("set_scdg"), QStringLiteral("nope"));
    click(h->SWeb_HallInfo.get(), QStringLiteral("set_scdg"), QStringLiteral("d2"));
    EXPECT_FALSE(f->go_Desk()->get_GoStudyDlg());
    click(h->SWeb_HallInfo.get(), QStringLiteral("set_scdg"), QStringLiteral("d1"));
    TDialogGameLookOn *dlg = f->go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->room_num, -1);
    EXPECT_EQ(dlg->Memo_ScmDgm->toPlainText(), QStringLiteral("corner"));
}

TEST_F(PaneLinks, ADiagramFromABlockedUserOrForAnotherClubNeverReachesTheHall)
{
    TTenroUserInfo eve;
    eve.user_id = QStringLiteral("40004");
    eve.user_nickname = QStringLiteral("Eve");
    f->frame_hall->user_Add(2, eve, false);
    push(1, 2236, dgmMsg(-1, QStringLiteral("b1"), QStringLiteral("40004"), 0, kGoRecord, QStringLiteral("spam")));
    push(1, 2236, dgmMsg(77, QStringLiteral("o1"), QStringLiteral("20002"), 0, kGoRecord, QStringLiteral("other")));
    EXPECT_EQ(f->frame_hall->List_ShowDgm.get_size(), 0);
    EXPECT_FALSE(f->frame_hall->hallInfo_PlainText().contains(QStringLiteral("spam")));
    EXPECT_FALSE(f->frame_hall->hallInfo_PlainText().contains(QStringLiteral("other")));
}

// The setting "web text uses the program font" reaches the hall's information pane, both club
// panes and the zone's pane when it changes, and the panes' own font when it is off again.
TEST_F(PaneLinks, WebFontSettingReachesTheHallClubAndZonePanes)
{
    joinClub();
    ASSERT_TRUE(club());
    f->m_Cnt.crt_Zone();
    ASSERT_TRUE(f->frame_area);
    const QList<QTextBrowser *> panes = {f->frame_hall->WBsw_HallInfo, f->frame_hall->WBSw_GrpChatInfo,
                                         club()->WBSw_GrpChatInfo, f->frame_area->WBSw_QXCntTopInfo};
    for (QTextBrowser *b : panes)
        ASSERT_TRUE(b);
    // The panes' own face differs from the program's, so that the two can be told apart.
    const QString program = tenroUi().SFT_NORM.family();
    for (QTextBrowser *b : panes)
        b->setFont(QFont(QStringLiteral("Tenro Pane Face")));
    f->SETTING_DIC->INFO_USER_IsWebFontEqPrgFont = true;
    f->m_Settings.apply_UserSettings();
    for (QTextBrowser *b : panes)
        EXPECT_EQ(b->document()->defaultFont().family(), program) << b->objectName().toStdString();
    f->SETTING_DIC->INFO_USER_IsWebFontEqPrgFont = false;
    f->m_Settings.apply_UserSettings();
    for (QTextBrowser *b : panes)
        EXPECT_EQ(b->document()->defaultFont().family(), QStringLiteral("Tenro Pane Face"))
            << b->objectName().toStdString();
}

TEST_F(PaneLinks, TheClubPanesLinksReachTheClubFrameAndOtherPanesLinksDoNot)
{
    joinClub();
    ASSERT_TRUE(club());
    push(1, 2236, dgmMsg(44, QStringLiteral("c1"), QStringLiteral("20002"), 0, kGoRecord, QStringLiteral("club one")));
    TKZWebBSUtil *pane = f->frame_hall->SWebBws_GrpInfo.get();
    EXPECT_TRUE(f->frame_hall->WBSw_GrpChatInfo->toPlainText().contains(QStringLiteral("club one")));

    // A room's pane that reports to the window: its links are the room's, not the club's.
    QTextBrowser other;
    TKZWebBSUtil room(&other, &other);
    click(&room, QStringLiteral("set_pm"), QStringLiteral("20002"));
    click(&room, QStringLiteral("set_scdg"), QStringLiteral("c1"));
    EXPECT_TRUE(club()->Sel_UsID.isEmpty());
    EXPECT_FALSE(f->go_Desk()->get_GoStudyDlg());

    click(pane, QStringLiteral("set_pm"), QStringLiteral("20002"));
    EXPECT_EQ(club()->Sel_UsID, QStringLiteral("20002"));
    click(pane, QStringLiteral("set_scdg"), QStringLiteral("c1"));
    TDialogGameLookOn *dlg = f->go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->room_num, TFrameUsGrp::GRP_CHAT_ROOM);
    EXPECT_EQ(dlg->Memo_ScmDgm->toPlainText(), QStringLiteral("club one"));
}

TEST_F(PaneLinks, ALeagueNoteLinkAsksForTheClubContestsState)
{
    ASSERT_TRUE(f->frame_area);
    const QString id = QStringLiteral("2~x~0~91~u9~0501~t");
    // In the hall pane and in any pane that reports to the window.
    click(f->frame_hall->SWeb_HallInfo.get(), QStringLiteral("set_ct_plg"), id);
    auto ask = peer.expect_Msg(0, 3803);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->get_BdSeq().get_Str(1), id);
    QTextBrowser other;
    TKZWebBSUtil room(&other, &other);
    click(&room, QStringLiteral("set_ct_plg"), id);
    ASSERT_TRUE(peer.expect_Msg(0, 3803));
}

} // namespace panelinks
