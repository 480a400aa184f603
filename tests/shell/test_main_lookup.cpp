// The main window answers the shared records' look-ups; a club contest registrant's presence
// comes from the hall's list of all users.
#include "CFrameHall.h"
#include "CQXMClubDesk.h"
#include "CQXMHallDesk.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGroupListMng.h"
#include "CShellFormEnv.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserDirs.h"
#include "IMainWndLookup.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace mainlookuptest {
using namespace shellenv;

TEST(MainLookup, HallPresenceOfAClubContestRegistrant)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    ASSERT_TRUE(f->hall_Desk());
    ASSERT_EQ(tenroCtx().MAIN_LOOKUP, static_cast<IMainWndLookup *>(f->hall_Desk()));

    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("20002");
    u.csmctuser_status = 3;
    u.get_UsStus_Str();
    EXPECT_EQ(u.csmctuser_status, 4); // no hall yet: not present

    f->crt_FrameHall();
    ASSERT_TRUE(f->frame_hall);
    hall_AddUser(f->frame_hall, 1, "20002", "Bob");
    EXPECT_TRUE(f->hall_Desk()->is_UserInHall(QStringLiteral("20002")));
    EXPECT_FALSE(f->hall_Desk()->is_UserInHall(QStringLiteral("30003")));
    EXPECT_EQ(u.get_UsStus_Str(), tenroText("QXCNT_GRPST_NULL"));
    EXPECT_EQ(u.csmctuser_status, 1);
    u.csmctuser_status = 8;
    u.get_UsStus_Str();
    EXPECT_EQ(u.csmctuser_status, 8);

    env.form.reset();
    EXPECT_EQ(tenroCtx().MAIN_LOOKUP, nullptr);
}

// The login runs beside the loader: the hall lists a club member and his friend row before the
// loader's last phase reads the club list, and the server may send a newer list later. Each time
// the list changes, the rows show the club's logo.
TEST(MainLookup, ClubMembersPicturesFollowTheClubList)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    ASSERT_GE(f->RES_MIX->ListBmp_UsGrpLogo.size(), 3);
    f->club_Desk()->GrpInfo_LstMng->clr_GroupList();
    f->Is_FstLdMRes = true;
    f->crt_FrameHall();
    TFrameHall *h = f->frame_hall;
    ASSERT_TRUE(h);
    TTenroUserInfo u;
    u.user_id = QStringLiteral("20002");
    u.user_nickname = QStringLiteral("Bob");
    u.user_orgid = 45;
    u.user_countryid = 101;
    u.ustp_grp = USTPGRP_MEMBER;
    h->user_Add(1, u, false);
    h->user_Add(3, u, false);
    const auto shown = [h](QTreeWidget *v) {
        const QTreeWidgetItem *it = nullptr;
        for (int i = 0; i < v->topLevelItemCount(); ++i)
            if (v->topLevelItem(i)->data(0, Qt::UserRole).toString() == QStringLiteral("20002"))
                it = v->topLevelItem(i);
        return it ? it->icon(1).pixmap(16, 16).toImage() : QImage();
    };
    const auto icon = [f](int idx) { return f->get_ListIcon(idx).pixmap(16, 16).toImage(); };
    EXPECT_TRUE(shown(h->ListView_Us_FdList).isNull());

    QFile dsc(TTenroUserDirs::pictures(f->RootPath_EXE()) + QStringLiteral("other/grpdsc_temp.ini"));
    ASSERT_TRUE(dsc.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dsc.write("[GPBS]\nQXGRPALLCNT=1\n[GPCLR]\nGPIDX_1=45\nGPNAM_1=Two\nGPIMG_1=3\n");
    dsc.close();
    f->doIni_MainRes(TKZLdResResult{});
    ASSERT_EQ(f->get_GroupLogoImgidx(45), 402);
    ASSERT_FALSE(icon(402).isNull());
    EXPECT_TRUE(shown(h->ListView_Us_FdList) == icon(402)) << "friends";
    EXPECT_TRUE(shown(h->ListView_UsInfo_All) == icon(402)) << "all users";

    KZUsGrp_GrpInfo g;
    g.qxgrp_id = 45;
    g.qxgrp_name = QStringLiteral("Two");
    g.qxgrp_imgidx = 2;
    f->club_Desk()->qxgrp_RecGpInfoList2(QList<KZUsGrp_GrpInfo *>{&g});
    ASSERT_NE(icon(401), icon(402));
    EXPECT_TRUE(shown(h->ListView_Us_FdList) == icon(401)) << "friends";
    EXPECT_TRUE(shown(h->ListView_UsInfo_All) == icon(401)) << "all users";
}

} // namespace mainlookuptest
