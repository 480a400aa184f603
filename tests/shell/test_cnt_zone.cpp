// The contest desk: official contest replies through Pexa's registration, the real handler and the
// zone tab land in the contest model, the own balances and the club model.
#include "CScriptedPeer.h"
#include "CQXMClubDesk.h"
#include "CShellFormEnv.h"

#include "CKZGnrlTrsBean.h"
#include "CQXCntTrs.h"
#include "CQXCntZoneKeep.h"
#include "CQXMCntDesk.h"
#include "CQXMCntConsole.h"
#include "CSerText.h"
#include "CTENRONETTransActionRoot.h"
#include "IQXCntArea.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZWebBSUtil.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZUserGroup.h"
#include "CTenroRoomOBJ.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <functional>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace cntzone {

using namespace shellenv;
using R = TTENRONETTransActionRoot;

void dispatch(int head, std::unique_ptr<TTENRONETSERObject> body)
{
    R::do_ReceiveTrs(*ser_Message(1, head, std::move(body)));
}

// A knockout level contest record: [id, active, texts, users, stage, round, three flags,
// pairings, teams].
std::unique_ptr<TTENRONETSERObject> level(const QString &id)
{
    return ser_Seq(ser_Str(id), ser_Bool(true), ser_Str("a"), ser_Int(4), ser_Int(1), ser_Int(1), ser_Bool(true),
                   ser_Bool(true), ser_Bool(true), ser_Seq(), ser_Seq());
}

// A contest game of the login summary's knockout lists (item 0 unread).
std::unique_ptr<TTENRONETSERObject> game(const QString &cntid, const QString &id)
{
    return ser_Seq(ser_Int(0), ser_Str(cntid), ser_Str(id), ser_Int(5), ser_Str("u1"), ser_Str("n1"), ser_Int(0),
                   ser_Int(0), ser_Int(0), ser_Str("u2"), ser_Str("n2"), ser_Int(0), ser_Int(0), ser_Int(0),
                   ser_Bool(true), ser_Int(0), ser_Int(0), ser_Str(""), ser_Str(""));
}

TEST(CntZone, RepliesLandInTheWindowsModel)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    ASSERT_TRUE(f->cnt_Desk());
    ASSERT_EQ(gnrlTargets().cnt_area, static_cast<IQXCntArea *>(f->cnt_Desk()));
    ASSERT_TRUE(f->QXCntGm_Mng);
    TKZQXCntGmMng &m = *f->QXCntGm_Mng;

    // Pexa's registration has the official contest rows, with request ids and heads apart.
    EXPECT_TRUE(R::get_RecTrsBean(1, 3581));
    EXPECT_TRUE(R::get_SendTrsBean(3650));
    int head3650 = 0;
    for (const TQXCntSendRow &r : qxcnt_SendRows())
        if (r.trsid == 3650)
            head3650 = r.head;
    EXPECT_EQ(head3650, 3503);

    // Over the main connection: a knockout series arrives, then games of its level, then the end
    // of one game; a malformed notice between them is dropped and the connection stays.
    TScriptedPeer peer;
    ASSERT_TRUE(peer.start());
    f->Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
    ASSERT_TRUE(peer.wait_Connected());
    const QString root = QStringLiteral("1~1~0~1~2026~1~20260101");
    const QString lv = QStringLiteral("2~1~0~31~2026~1");
    peer.send_Msg(1, 3561, ser_Seq(ser_Str(root), ser_Str("all"), ser_Str("stg"), ser_Bool(false), ser_Seq(level(lv))));
    peer.send_Msg(1, 3562, ser_Seq(game(lv, "g1"), ser_Int(5), game(lv, "g2")));
    peer.send_Msg(1, 3563, ser_Seq(ser_Str(root), ser_Str(lv)));
    peer.send_Msg(1, 3563, ser_Seq(ser_Str(root), ser_Str(lv), ser_Bool(false), ser_Seq(ser_Str("g1"))));
    ASSERT_TRUE(tenro_WaitUntil([&] { return m.get_GameInfo("g2") && !m.get_GameInfo("g1"); }));
    ASSERT_TRUE(m.get_ContestInfo(root));
    ASSERT_TRUE(m.get_ContestInfo(lv));
    EXPECT_EQ(m.get_ContestInfo(lv)->qxcnt_prntseqid, root);
    // The window's own request goes out on the same connection.
    ASSERT_TRUE(f->GnrlTrs_Bean);
    f->GnrlTrs_Bean->dSnd_JSPSCnt_RdyGm(lv);
    auto ready = peer.expect_Msg(0, 3521);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->get_Bd().to_Str(), lv);
    // The series goes with its levels.
    peer.send_Msg(1, 3506, ser_Seq(ser_Str(root), ser_Str(""), ser_Bool(true), ser_Bool(true)));
    ASSERT_TRUE(tenro_WaitUntil([&] { return !m.get_ContestInfo(root); }));
    EXPECT_FALSE(m.get_ContestInfo(lv));
    EXPECT_TRUE(peer.is_Connected());
    EXPECT_EQ(env.terminated, 0);

    // What the model has no place for is kept.
    dispatch(3600, ser_Bool(true));
    dispatch(3582, ser_Seq(ser_Int(1), ser_Int(1500)));
    dispatch(3602, ser_Seq(ser_Int(1001), ser_Int(5), ser_Int(9)));
    const TQXCntZoneKeep &keep = f->cnt_Desk()->keep();
    EXPECT_EQ(keep.self_scores.at(1), 1500);
    EXPECT_EQ(keep.rgs_counts.get_size(), 1);
}

// The balances of a score-contest reply: silver is stored as silver, and 0 as 0.
// The score contest's switch: the console's buttons and the club's team registration read the
// zone's one flag, set with every new zone (every login) and moved only by the server's notice.
TEST(CntZone, ScoreContestIsOpenUntilTheNoticeClosesItAndOpenAgainForANewLogin)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    f->m_Cnt.crt_Zone();
    ASSERT_TRUE(f->m_Cnt.zone());
    TQXMCntConsole &console = f->cnt_Desk()->console();
    auto open = [&] {
        const bool c = console.can_RgsQXScrCnt();
        EXPECT_EQ(c, f->m_ClubCnt.can_RgsTeamCnt());
        return c;
    };
    EXPECT_TRUE(open());
    struct Step
    {
        const char *what;
        std::function<void()> act;
        bool open;
    };
    const Step steps[] = {
        {"closed by the notice", [] { dispatch(3600, ser_Bool(false)); }, false},
        {"a second close", [] { dispatch(3600, ser_Bool(false)); }, false},
        {"opened by the notice", [] { dispatch(3600, ser_Bool(true)); }, true},
        {"closed again", [] { dispatch(3600, ser_Bool(false)); }, false},
        {"the next login's zone", [&] { f->m_Cnt.crt_Zone(); }, true},
    };
    for (const Step &s : steps) {
        s.act();
        EXPECT_EQ(open(), s.open) << s.what;
    }
}

// A score or double-score registration refused for want of money offers to buy money in the
// words that name no money kind.
TEST(CntZone, RegistrationRefusedForMoneyOffersToBuyNamingNoKind)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    f->crt_FrameHall();
    ASSERT_TRUE(f->frame_area);
    env.answer = 0;
    const QString text = tenroCtx().LANG_DIC->get_String("MSG_SUGS_BUYMNY");
    ASSERT_FALSE(text.isEmpty());
    for (const int head : {4551, 3652}) {
        env.asks.clear();
        dispatch(head, ser_Seq(ser_Int(0), ser_Int(15016)));
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(env.asks.size(), 1) << head;
        EXPECT_EQ(env.asks[0].text, text) << head;
        EXPECT_EQ(env.asks[0].okCaption, tenroCtx().LANG_DIC->get_String("QXCNT_USCNTMNY_BUYVIRMNY")) << head;
    }
}

TEST(CntZone, BalancesStoreSilverAsSilverAndZero)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    ASSERT_TRUE(me);
    me->omny_gold = 5;
    me->omny_silv = 6;
    me->omny_copp = 7;
    me->omny_dmd = 8;
    dispatch(3552, ser_Seq(ser_Int(1), ser_Int(2), ser_Str("100"), ser_Str("1200"), ser_Str("340"), ser_Str("0"),
                           ser_Bool(false), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(5)));
    EXPECT_EQ(me->omny_gold, 1200);
    EXPECT_EQ(me->omny_silv, 340);
    EXPECT_EQ(me->omny_copp, 0);
    EXPECT_EQ(me->omny_dmd, 8);
    dispatch(3657, ser_Seq(ser_Str("c"), ser_Str("g"), ser_Int(1), ser_Int(1), ser_Str("50"), ser_Str("0"),
                           ser_Str("9000000000"), ser_Str("3")));
    EXPECT_EQ(me->omny_gold, 0);
    EXPECT_EQ(me->omny_silv, 9000000000LL);
    EXPECT_EQ(me->omny_copp, 3);
}

// The zone's tab is captioned as the window names it (赛区), before and after the zone is made.
TEST(CntZone, ZoneTabKeepsItsCaption)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    EXPECT_EQ(f->PageControl_Main->tabText(1), tenroText("CAP_QXAREA"));
    f->crt_FrameHall();
    ASSERT_TRUE(f->frame_area);
    EXPECT_EQ(f->PageControl_Main->tabText(1), tenroText("CAP_QXAREA"));
}

// The knockout and club-team replies, each through the real handler, the zone tab and the desk, and
// what each changes in the model, the hall's rooms and the own club.
TEST(CntZone, KnockoutRepliesChangeTheModel)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    f->crt_FrameHall();
    ASSERT_TRUE(f->frame_area && f->frame_hall);
    ASSERT_EQ(gnrlTargets().cnt_area, static_cast<IQXCntArea *>(&f->frame_area->core()));
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    ASSERT_TRUE(me);
    me->user_orgid = 7;
    ASSERT_TRUE(f->club_Desk()->SelfGrp_Obj);
    f->club_Desk()->SelfGrp_Obj->group_id = 7;
    KZUsGrp_GUnit unit;
    unit.gunit_id = 3;
    unit.gunit_name = QStringLiteral("east");
    ASSERT_TRUE(f->club_Desk()->SelfGrp_Obj->AddOneUnit(&unit));
    for (int rm : {501, 502}) {
        TTenroRoomInfo r;
        r.room_num = rm;
        r.room_type = RMTP_QXGM;
        f->frame_hall->roomAll_Add(r, false);
    }

    // A personal series R with its level L (two pairings, their games in rooms 501 and 502), and a
    // team series RG with its level LG (one team pairing).
    const QString R = "1~1~0~1~2026~1~20260101", L = "2~1~0~21~2026~1";
    const QString RG = "1~2~0~2~2026~2~20260101", LG = "2~2~0~41~2026~2";
    auto usvt = [](const QString &gm, int st) {
        return QString(R"(["%1","u1","n1",0,10,"u2","n2",0,20,T,%2,0,"","old"])").arg(gm).arg(st);
    };
    auto level = [](const QString &id, const QString &pairs, const QString &teams) {
        return QString(R"(["%1",T,"lv",4,3,1,T,T,T,[%2],[%3]])").arg(id, pairs, teams);
    };
    auto gpvt = [](const QString &id) {
        return QString(R"(["%1",1,7,"c7","east",0,9,"c9","west",0,0,0,"",""])").arg(id);
    };
    auto game = [](const QString &cnt, const QString &id, int rm) {
        return QString(R"([0,"%1","%2",%3,"u1","n1",0,0,0,"u2","n2",0,0,0,T,1,0,"",""])").arg(cnt, id).arg(rm);
    };
    auto send = [](int head, const QString &text) {
        auto body = ser_FromText(text);
        ASSERT_TRUE(body) << text.toStdString();
        dispatch(head, std::move(body));
    };
    send(3561, QString(R"(["%1","all","stg",F,[%2]])").arg(R, level(L, usvt("g1", 0) + "," + usvt("g2", 0), "")));
    send(3566, QString(R"(["%1","all","stg",F,[%2]])").arg(RG, level(LG, "", gpvt("v1"))));
    send(3562, QString("[%1,%2]").arg(game(L, "g1", 501), game(L, "g2", 502)));

    TKZQXCntGmMng &m = *f->QXCntGm_Mng;
    ASSERT_TRUE(m.get_ContestInfo(L) && m.get_ContestInfo(LG) && m.get_GameInfo("g1"));
    auto lv = [&] { return m.get_ContestInfo(L); };
    auto lg = [&] { return m.get_ContestInfo(LG); };
    auto pair = [&](const QString &gm) { return lv()->get_OneUsVtInfo(gm); };
    auto team = [&](const QString &id) { return lg()->get_OneGRPVtInfo(id); };
    auto room = [&](int rm) { return f->frame_hall->get_RoomInfo_InAll(rm); };
    auto reg = [&]() -> const TKZQXCntGroupPtPInfo * {
        const KZUsGrp_GUnit *u = f->club_Desk()->SelfGrp_Obj->getUnitRcd(3);
        return u ? u->get_JSCntPtpInfo(LG) : nullptr;
    };

    struct Row
    {
        const char *what;
        int head;
        QString body;
        std::function<bool()> changed;
    };
    // The zone's knockout button of the level's game kind: enabled while the level's games run.
    auto jsOn = [&] { return f->frame_area->core().jsBtn(lv()->qxcnt_chstype).enabled; };
    const std::vector<Row> rows = {
        {"registered in the level: ready button on", 3520, QString(R"(["%1","%2"])").arg(R, L),
         [&] { return lv()->qxcnt_type == 4 && f->frame_area->core().jsState(lv()->qxcnt_chstype) == 4 && jsOn(); }},
        {"player pairings merged", 3514, QString(R"(["%1","%2",[%3]])").arg(R, L, usvt("g3", 0)),
         [&] { return pair("g1") && pair("g3") && lv()->get_USVtInfoLst().size() == 3; }},
        {"operation 4: status 3, note, game and room", 3516, QString(R"(["%1","%2",4,"wait",["g1"]])").arg(R, L),
         [&] {
             const TKZQXGameInfo *g = m.get_GameInfo("g1");
             return pair("g1")->usvt_gmstus == 3 && pair("g1")->usvt_otherinfo == "wait" && g->qxgm_status == 3
                    && g->qxgm_vstbinfo == "wait" && room(501)->room_status == 1;
         }},
        {"operation 6: status 4, room 3", 3516, QString(R"(["%1","%2",6,"held",["g2"]])").arg(R, L),
         [&] {
             return pair("g2")->usvt_gmstus == 4 && m.get_GameInfo("g2")->qxgm_status == 4
                    && room(502)->room_status == 3 && pair("g1")->usvt_otherinfo == "wait";
         }},
        {"operation 5: the game goes, its room marked", 3516, QString(R"(["%1","%2",5,"",["g1"]])").arg(R, L),
         [&] {
             return !m.get_GameInfo("g1") && m.get_GameInfo("g2") && pair("g1")->usvt_gmstus == 0
                    && room(501)->room_status == 4 && room(501)->is_delpreang;
         }},
        {"an unknown level changes nothing", 3516, QString(R"(["%1","nolevel",6,"x",["g2"]])").arg(R),
         [&] { return pair("g2")->usvt_otherinfo == "held"; }},
        {"stage stopped: the button follows", 3508, QString(R"(["%1","%2",0])").arg(R, L),
         [&] { return !lv()->qxcnt_stg_Isactive && !jsOn(); }},
        {"next stage", 3508, QString(R"(["%1","%2",2])").arg(R, L),
         [&] { return lv()->qxcnt_stg_Isactive && lv()->qxcnt_nowstage == 4 && jsOn(); }},
        {"games off", 3510, QString(R"(["%1","%2",0])").arg(R, L),
         [&] { return !lv()->qxcnt_game_Isactive && !jsOn(); }},
        {"games on", 3510, QString(R"(["%1","%2",1])").arg(R, L), [&] { return lv()->qxcnt_game_Isactive && jsOn(); }},
        {"texts", 3512, QString(R"(["%1","%2","A","S","V"])").arg(R, L),
         [&] {
             const TKZQXContestInfo *r = m.get_ContestInfo(R);
             return r->qxcnt_allinfo == "A" && r->qxcnt_stginfo == "S" && lv()->qxcnt_allinfo == "V";
         }},
        {"team pairings replaced", 3532, QString(R"(["%1","%2",[%3]])").arg(RG, LG, gpvt("v2")),
         [&] { return !team("v1") && team("v2"); }},
        {"team stage started", 3530, QString(R"(["%1","%2",1])").arg(RG, LG), [&] { return lg()->qxcnt_stg_Isactive; }},
        {"team operation 4", 3536, QString(R"(["%1","%2",4,"n",["v2"]])").arg(RG, LG),
         [&] { return team("v2")->gpvt_gmstus == 3 && team("v2")->gpvt_otherinfo == "n"; }},
        {"team result", 3567, QString(R"(["%1","v2",4,1,"2:1"])").arg(LG),
         [&] {
             return team("v2")->gpvt_gmstus == 4 && team("v2")->gpvt_winner == 1 && team("v2")->gpvt_resscr == "2:1";
         }},
        {"team pairing decided", 3584, QString(R"(["%1","%2","v2",2,"0:2"])").arg(RG, LG),
         [&] {
             return team("v2")->gpvt_gmstus == 5 && team("v2")->gpvt_winner == 2 && team("v2")->gpvt_resscr == "0:2";
         }},
        {"another club's unit is not ours", 3544, QString(R"(["%1","%2",9,3])").arg(RG, LG), [&] { return !reg(); }},
        {"own unit registered", 3544, QString(R"(["%1","%2",7,3])").arg(RG, LG),
         [&] { return reg() && reg()->ctgrp_ctid_js == RG && reg()->ctgrp_cntstus == 0; }},
        {"own unit's players", 3548, QString(R"(["%1","%2",7,3,["u1","u2"]])").arg(RG, LG),
         [&] {
             return reg()->ctgrp_uslst == QStringList({"u1", "u2"});
         }},
    };
    for (const Row &r : rows) {
        send(r.head, r.body);
        EXPECT_TRUE(r.changed()) << r.what;
    }
    EXPECT_EQ(env.terminated, 0);
}

// A team score contest announced in two rounds: the own club's unit plays round 1 with its
// players, the user takes part with his round marker, the zone's pane shows the pairings, and the
// unit left out of round 2 is reset and gets the loss notice in the club pane.
TEST(CntZone, TeamScoreAnnouncementRunsEveryStep)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    f->crt_FrameHall();
    ASSERT_TRUE(f->frame_area && f->frame_hall && f->club_Desk() && f->club_Desk()->SelfGrp_Obj);
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    ASSERT_TRUE(me);
    me->user_orgid = 7;
    f->club_Desk()->SelfGrp_Obj->group_id = 7;
    KZUsGrp_GUnit unit;
    unit.gunit_id = 3;
    unit.gunit_name = QStringLiteral("eastwing");
    ASSERT_TRUE(f->club_Desk()->SelfGrp_Obj->AddOneUnit(&unit));
    const KZUsGrp_GUnit *u = f->club_Desk()->SelfGrp_Obj->getUnitRcd(3);
    ASSERT_TRUE(u);

    const QString C = QStringLiteral("3~0~1~2026~5");
    auto game = [&](const QString &id, const QString &a, int ga, const QString &b, int gb) {
        return QString(R"(["%1",0,"%2","%2",0,0,%3,"%4","%4",0,0,%5,T,1,0,""])").arg(id, a).arg(ga).arg(b).arg(gb);
    };
    // Unit 3 of club 7 against unit 8 of club 9: the user plays for club 7, and so does "z".
    const QString p1 = QString(R"(["P1",7,"Reds",3,"eastwing",9,"Blues",8,"westwing",0,[%1,%2]])")
                           .arg(game("g1", me->user_id, 7, "x", 9), game("g2", "y", 9, "z", 7));
    const QString p2 =
        QString(R"(["P2",9,"Blues",8,"westwing",5,"Greens",6,"northwing",0,[%1]])").arg(game("g3", "x", 9, "w", 5));
    auto send = [](const QString &text) {
        auto body = ser_FromText(text);
        ASSERT_TRUE(body) << text.toStdString();
        dispatch(3575, std::move(body));
    };
    auto clubPane = [&] { return f->frame_hall->SWebBws_GrpInfo->WebBs_SShow->toPlainText(); };

    send(QString(R"(["%1",1,F,[%2],[]])").arg(C, p1));
    EXPECT_EQ(u->gunit_cnt_scr.ctgrp_ctid_clrct, QStringLiteral("P1"));
    EXPECT_EQ(u->gunit_cnt_scr.ctgrp_cntstus, 4);
    EXPECT_EQ(u->gunit_cnt_scr.ctgrp_uslst, QStringList({me->user_id, QStringLiteral("z")}));
    const TKZQXCntUserPtPInfo *own = f->frame_area->selfInfo().get_ScrCntInfo(C);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->ctuspt_userstus, 2);
    EXPECT_EQ(own->ctuspt_dout_stage, 1);
    EXPECT_TRUE(f->frame_area->WBSw_QXCntTopInfo->toPlainText().contains(QStringLiteral("westwing")));
    ASSERT_TRUE(f->QXCntGm_Mng->get_ContestInfo(C));
    EXPECT_FALSE(clubPane().contains(QStringLiteral("eastwing")));

    // Round 2 goes on without unit 3.
    send(QString(R"(["%1",2,T,[%2],[%3]])").arg(C, p1, p2));
    EXPECT_TRUE(u->gunit_cnt_scr.ctgrp_ctid_clrct.isEmpty());
    EXPECT_EQ(u->gunit_cnt_scr.ctgrp_cntstus, -1);
    EXPECT_EQ(f->QXCntGm_Mng->get_ContestInfo(C)->qxcnt_CtRound, 2);
    EXPECT_TRUE(f->frame_area->WBSw_QXCntTopInfo->toPlainText().contains(QStringLiteral("northwing")));
    EXPECT_TRUE(clubPane().contains(QStringLiteral("eastwing")));
    EXPECT_EQ(env.terminated, 0);
}

} // namespace cntzone
