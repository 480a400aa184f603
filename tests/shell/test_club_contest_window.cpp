// The club contest dialog in the real main window: made as type 43 from the club page, asks the
// history once, and a booked registration reaches the club model before the dialog.
#include "CShellFormEnv.h"
#include "CQXMClubDesk.h"

#include "CDlgQXGrpJnCnt.h"
#include "CKZGpFundMnger.h"
#include "CTENROSettingInfoDic.h"
#include "dlgfrms/CDlgGrpCtRgsNt.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZUserGroup.h"
#include "CQXCntZoneKeep.h"
#include "CScriptedPeer.h"
#include "CTENROSEROBJ.h"
#include "CTENROTRANSOBJ.h"
#include "CTenroContext.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace clubcntwindow {
using namespace shellenv;

template <class... Items> std::unique_ptr<TTENRONETSERObject> KW(Items &&...items)
{
    return ser_Seq(std::forward<Items>(items)...);
}
std::unique_ptr<TTENRONETSERObject> kw_User(const QString &id, int unit, int type)
{
    return KW(ser_Str(id), ser_Str("n" + id), ser_Int(unit), ser_Int(type), ser_Int(1), ser_Int(0), ser_Int(0),
              ser_Int(0), ser_Bool(true));
}

class ClubContestWindow : public ::testing::Test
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
    void clubInfo(int role)
    {
        f->USER_INFO->user_orgid = 44;
        f->USER_INFO->ustp_grp = role;
        auto reg = KW(ser_Str(""), ser_Str(""), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0), KW());
        push(2, 114,
             KW(ser_Int(44), ser_Str("Club"), ser_Str("5000000"), ser_Str("10001"),
                KW(KW(ser_Int(3), ser_Str("A"), ser_Str("u2"), ser_Int(1), ser_Int(0), std::move(reg), KW())),
                KW(kw_User("10001", 0, role), kw_User("u2", 3, 5), kw_User("u3", 3, 4))));
    }
};

TEST_F(ClubContestWindow, RegisteredAsTypeFortyThreeAndFollowsTheBookedRegistration)
{
    clubInfo(USTPGRP_CRT);
    f->club_Desk()->grp_OpenDlg(TDlgQXGrpJnCnt::DLGTP_GRPCNT);
    QPointer<TDlgQXGrpJnCnt> dlg = qobject_cast<TDlgQXGrpJnCnt *>(f->m_Boxes.reg_Dlg(43));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(gnrlTargets().grpcnt_dlg, dlg.data());
    EXPECT_TRUE(peer.expect_Msg(0, 3539)); // the history, once
    f->club_Desk()->grp_OpenDlg(43);
    EXPECT_TRUE(peer.expect_Silence());

    // The reply of the registration: the unit waits with its members, the fund pays the fee.
    push(1, 3572,
         KW(ser_Int(3), ser_Int(3), ser_Str("400000"), ser_Str("4600000"), KW(ser_Str("u2"), ser_Str("u3")),
            ser_Int(5)));
    const KZUsGrp_GUnit *u = f->club_Desk()->SelfGrp_Obj->getUnitRcd(3);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->gunit_cnt_scr.ctgrp_cntstus, GRPCTST_WAIT);
    EXPECT_EQ(u->gunit_cnt_scr.ctgrp_uslst, (QStringList{"u2", "u3"}));
    EXPECT_EQ(f->club_Desk()->SelfGrp_Obj->group_mnycount, QStringLiteral("4600000"));
    push(1, 3574, KW(ser_Int(3), ser_Int(3), ser_Str("400000"), ser_Str("5000000")));
    EXPECT_EQ(u->gunit_cnt_scr.ctgrp_cntstus, GRPCTST_NULL);

    dlg->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->m_Boxes.reg_Dlg(43));
    EXPECT_TRUE(tenro_WaitUntil([&dlg] { return dlg.isNull(); }, 5000));
    EXPECT_FALSE(gnrlTargets().grpcnt_dlg);
}

// A unit registering the user shows the note (when the setting asks for it): OK with "no more
// registrations" changes the settings and tells the server; the count-down closing it changes
// nothing; a unit that is not the user's own is ignored.
TEST_F(ClubContestWindow, RegistrationNoteAndItsSettings)
{
    clubInfo(USTPGRP_CRT);
    f->SETTING_DIC->INFO_USER_IsGrpCtRmd = true;
    f->SETTING_DIC->INFO_USER_IsAcGrpCt = true;
    int shown = 0;
    f->club_Desk()->m_GrpCtNoteRunner = [&shown](TDlgGrpCtRgsNt &d) {
        ++shown;
        for (int i = 0; i < 31; ++i)
            d.Timer1Timer();
    };
    push(1, 3572,
         KW(ser_Int(3), ser_Int(3), ser_Str("400000"), ser_Str("4600000"), KW(ser_Str("10001"), ser_Str("u3")),
            ser_Int(5)));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(f->SETTING_DIC->INFO_USER_IsAcGrpCt);
    while (auto m = peer.take_Msg(300))
        ADD_FAILURE() << "sent " << m->get_MsgKind() << "/" << m->get_Head_Operation();

    f->club_Desk()->m_GrpCtNoteRunner = [&shown](TDlgGrpCtRgsNt &d) {
        ++shown;
        d.Chk_NoRgs->setChecked(true);
        d.SBtn_OkClick();
    };
    push(1, 3572,
         KW(ser_Int(3), ser_Int(3), ser_Str("400000"), ser_Str("4200000"), KW(ser_Str("10001"), ser_Str("u3")),
            ser_Int(5)));
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(f->SETTING_DIC->INFO_USER_IsGrpCtRmd);
    EXPECT_FALSE(f->SETTING_DIC->INFO_USER_IsAcGrpCt);
    EXPECT_TRUE(peer.expect_Msg(0, 201)); // the user settings (request 1811)

    // Not among the registered, or a unit of another club: no note.
    push(1, 3572, KW(ser_Int(3), ser_Int(3), ser_Str("400000"), ser_Str("4200000"), KW(ser_Str("u2")), ser_Int(5)));
    push(1, 3572, KW(ser_Int(99), ser_Int(3), ser_Str("400000"), ser_Str("4200000"), KW(ser_Str("10001")), ser_Int(5)));
    EXPECT_EQ(shown, 2);
}

// A unit's win: the registration waiting in round two is reset, the earning goes to the front of
// the club's history with the members' names; an unreadable amount counts as nothing.
TEST_F(ClubContestWindow, TeamScoreWinRecorded)
{
    clubInfo(USTPGRP_CRT);
    KZUsGrp_GUnit *u = f->club_Desk()->SelfGrp_Obj->getUnitRcd(3);
    ASSERT_TRUE(u);
    const QStringList ids{"u2", "u3"};
    u->GrpScrCt_AppOk(&ids);
    u->gunit_cnt_scr.ctgrp_cntstus = 4;
    u->gunit_cnt_scr.ctgrp_ctid_clrct = QStringLiteral("C9");
    f->m_ClubCnt.team_SelfWin(QStringLiteral("C9"), 3, 1, 3, QStringLiteral("800000"), QStringLiteral("5800000"), 0);
    EXPECT_EQ(u->gunit_cnt_scr.ctgrp_cntstus, -1);
    EXPECT_TRUE(u->gunit_cnt_scr.ctgrp_ctid_clrct.isEmpty());
    EXPECT_EQ(f->club_Desk()->SelfGrp_Obj->group_mnycount, QStringLiteral("5800000"));
    const auto &wins = f->club_Desk()->SelfGrp_Obj->GpFnd_Mnger->winctlst;
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]->wct_bchname, QStringLiteral("A"));
    EXPECT_EQ(wins[0]->wct_position, 1);
    EXPECT_EQ(wins[0]->wct_uslst, (QStringList{"nu2", "nu3"}));
    f->m_ClubCnt.team_SelfWin(QStringLiteral("C9"), 3, 3, 3, QStringLiteral("abc"), QString(), 0);
    f->m_ClubCnt.team_SelfWin(QStringLiteral("C9"), 77, 1, 3, QStringLiteral("100"), QString(), 0);
    EXPECT_EQ(wins.size(), 1u);
}

TEST_F(ClubContestWindow, NotMadeOutsideAClub)
{
    f->USER_INFO->ustp_grp = 0;
    f->club_Desk()->grp_OpenDlg(43);
    EXPECT_FALSE(f->m_Boxes.reg_Dlg(43));
}

} // namespace clubcntwindow
