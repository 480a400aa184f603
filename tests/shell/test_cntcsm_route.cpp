// Every club-contest notice through the loaded window's chain (the wizards and console, the views,
// the record keeper) changes the contest model once, as the server says, and the zone's and the
// hall's club-contest lists show the changed base record.
#include "CShellFormEnv.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZUserGroup.h"
#include "CKZWebBSUtil.h"
#include "CQXMClubDesk.h"
#include "CSerText.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"

#include <QTextBrowser>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace cntcsmroute {

using namespace shellenv;

// The text of a contest's row in a club-contest list (by its name), column col; "-" when absent.
QString rowText(const QTreeWidget *lv, const QString &name, int col)
{
    // A null list skips the loop and gives "-", so a missing list fails a comparison and does not
    // crash. Column 5 holds the name and the first match wins, so contest names have to be
    // distinct.
    for (int i = 0; lv && i < lv->topLevelItemCount(); ++i)
        if (lv->topLevelItem(i)->text(5) == name)
            return lv->topLevelItem(i)->text(col);
    return QStringLiteral("-");
}

// Stores one contest as two records under the same id, the base record the lists show and the
// detailed one. Both start with equal stage and round, so a later difference comes from a notice.
// The id is part of the name, which keeps rowText's lookup unique.
void addContest(TKZQXCntGmMng &m, const QString &id, int32_t kind, int32_t stage, int32_t round)
{
    TKZQXContestInfo b;
    b.qxcnt_seqid = id;
    b.qxcnt_type = kind;
    b.qxcnt_IsCsmCnt = true;
    b.qxcnt_name = QStringLiteral("Cup ") + id;
    b.qxcnt_csm_ownusid = QStringLiteral("boss");
    b.qxcnt_csm_ownusnick = QStringLiteral("Boss");
    b.qxcnt_nowstage = stage;
    b.qxcnt_CtRound = round;
    m.add_NewCsmCtBaseInfo(&b, false);
    TKZQXCsmCntClrInfo c;
    c.qxcsmct_seqid = id;
    c.qxcsmct_cttype = kind;
    c.qxcsmct_name = b.qxcnt_name;
    c.qxcsmct_owuserid = QStringLiteral("boss");
    c.qxcsmct_owusernick = QStringLiteral("Boss");
    c.qxcsmct_nowstage = stage;
    c.qxcsmct_nowround = round;
    // Registration starts at 1: the row with error 17003 must leave it there, the one with 17018
    // must move it to 3.
    c.qxcsmct_gdbrgsstus = 1;
    m.add_OneCsmCntClrInfo(&c);
}

// The rows run in order against one window and each builds on the state the earlier ones left, so
// they can't be reordered or dropped alone. P's user count, for example, goes 0, 1, 1, 2, 4 and
// then 0, as removing five ids from four stops at zero.
TEST(CntCsmRoute, EachNoticeChangesTheModelOnceAndTheListsShowIt)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    f->crt_FrameHall();
    ASSERT_TRUE(f->frame_area && f->frame_hall && f->QXCntGm_Mng && f->USER_INFO);
    TKZQXCntGmMng &m = *f->QXCntGm_Mng;
    const QString me = f->USER_INFO->user_id;
    // Another user in the hall's list, with his country and club.
    TTenroUserInfo seven;
    // Country 5 and club 9 are not in the registration notice, so finding them in the registrant's
    // record shows they were looked up in the hall's list.
    seven.user_id = QStringLiteral("u7");
    seven.user_nickname = QStringLiteral("Seven");
    seven.user_countryid = 5;
    seven.user_orgid = 9;
    f->frame_hall->user_Add(1, seven, false);
    TTenroRoomInfo room;
    // The same number as the game's qxgm_rmid below, which is the only link this test sets up
    // between game gP and its room.
    room.room_num = 601;
    room.room_type = RMTP_QXGM;
    f->frame_hall->roomAll_Add(room, false);

    // A PSPLG contest P in registration, a PSFANQI contest F in round 2, a GRPDSDT contest G.
    const QString P = QStringLiteral("2~1~0~121~boss~20260501~1000"), F = QStringLiteral("2~1~0~51~boss~20260502~1000"),
                  G = QStringLiteral("2~1~0~71~boss~20260503~1000");
    // N is not added to the model here: the last row expects its base record to come from the
    // notice alone.
    const QString N = QStringLiteral("2~1~0~61~ann~20260501~1000");
    addContest(m, P, CNTTP_CSM_PSPLG, 2, 0);
    addContest(m, F, CNTTP_CSM_PSFANQI, 3, 2);
    addContest(m, G, CNTTP_CSM_GRPDSDT, 2, 0);
    TKZQXGameInfo gm;
    gm.qxgm_seqid = QStringLiteral("gP");
    gm.qxgm_cntseqid = P;
    gm.qxgm_rmid = 601;
    m.add_OneGmInfo(&gm);

    // These look the record up again on each call, so a check sees what the model holds after the
    // notice. rgs uses rec(id) without a null test and is only for contests that have a detailed
    // record.
    auto base = [&](const QString &id) { return m.get_CsmCntBaseInfo(id); };
    auto rec = [&](const QString &id) { return m.get_CsmCntClrInfo(id); };
    auto rgs = [&](const QString &id, const QString &us) { return rec(id)->get_OneRgsUsInfo(us); };
    QTreeWidget *zoneList = f->frame_area->LstVw_CsmCnt_All, *hallList = f->frame_hall->LstVw_CsmCnt_All;
    // The user count as both lists show it.
    auto listed = [&](const QString &id, const QString &count) {
        // The name comes from the base record, so the contest must be in the model; the row for N
        // tests base(N) before it gets here.
        const QString name = base(id)->qxcnt_name;
        return rowText(zoneList, name, 4) == count && rowText(hallList, name, 4) == count;
    };
    auto zonePane = [&] { return f->frame_area->WBSw_QXCntTopInfo->toPlainText(); };
    auto hallPane = [&] { return f->frame_hall->SWeb_HallInfo->WebBs_SShow->toPlainText(); };
    // A pairing in the text form ser_FromText reads, with T for true. Only the game id varies; the
    // other fourteen fields are filler that keeps the layout complete.
    const auto vtb = [](const QString &gm) {
        return QString(R"(["%1",1,"u1","A",0,0,"u2","B",0,0,T,0,0,"",""])").arg(gm);
    };

    struct Row
    {
        const char *what;
        int head;
        QString body;
        // Called after the notice has been delivered, not while the table is built, so it compares
        // the new state.
        std::function<bool()> changed;
    };
    const std::vector<Row> rows = {
        {"a registration: count, registrant from the hall's list, rows", 3817,
         QString(R"(["%1","u7","Seven",1])").arg(P),
         [&] {
             const TKZQXCsmCntUserInfo *u = rgs(P, "u7");
             return base(P)->qxcnt_usercount == 1 && u && u->csmctuser_ctyid == 5 && u->csmctuser_grpid == 9
                    && u->csmctuser_appwhich == "1" && listed(P, "1");
         }},
        {"the same registration again counts nobody twice", 3817, QString(R"(["%1","u7","Seven",1])").arg(P),
         [&] { return base(P)->qxcnt_usercount == 1 && listed(P, "1"); }},
        {"the own registration: I'm in it", 3817, QString(R"(["%1","%2","Me",1])").arg(P, me),
         [&] { return base(P)->qxcnt_usercount == 2 && base(P)->qxcnt_selfinct && rgs(P, me); }},
        {"a manager registers two", 3859, QString(R"(["%1",2,["a","b"],["A","B"]])").arg(P),
         [&] { return base(P)->qxcnt_usercount == 4 && rgs(P, "a") && rgs(P, "b") && listed(P, "4"); }},
        {"removal below zero stops at zero", 3814, QString(R"(["%1",1,["a","b","u7","x","y"]])").arg(P),
         [&] { return base(P)->qxcnt_usercount == 0 && !rgs(P, "a") && !rgs(P, "u7") && listed(P, "0"); }},
        {"more registrations opened", 3811, QString(R"(["%1",1,2,0,T,""])").arg(P),
         [&] { return base(P)->qxcnt_canrgsmore && base(P)->qxcnt_Isactive; }},
        {"more registrations closed", 3811, QString(R"(["%1",2,2,0,T,""])").arg(P),
         [&] { return !base(P)->qxcnt_canrgsmore; }},
        {"the league starts: own league games in the hall's pane", 3811, QString(R"(["%1",3,3,1,T,""])").arg(P),
         [&] {
             // The second value of a 3811 body selects the change: 1 opened more registrations, 2
             // closed them, 3 starts the contest. The third is the stage, so P goes from 2 to 3
             // here.
             return base(P)->qxcnt_nowstage == 3 && rec(P)->qxcsmct_stgisactive
                    && hallPane().contains(base(P)->qxcnt_name);
         }},
        {"3867: league player results and own status 3", 3867, QString(R"(["%1","%2",4,1,2,0,13,2,0,1,3])").arg(P, me),
         [&] {
             // The own registration is still there to read, because the removal row named a, b,
             // u7, x and y but not this user.
             const TKZQXCsmCntUserInfo *u = rgs(P, me);
             // The ninth body value is 0 here and pgnowst is still expected to be 1; the next row
             // sends 3 in that place and expects 3. The contest's own status is not always a copy
             // of the last value: 3 gives 3, 8 gives 2 and 1 gives 1.
             return u->csmctuser_wincunt == 4 && u->csmctuser_losscunt == 1 && u->csmctuser_sdofcunt == 2
                    && u->csmctuser_score == 13 && u->csmctuser_seqnum == 2 && u->csmctuser_pgnowst == 1
                    && u->csmctuser_pghisst == 1 && u->csmctuser_status == 3 && rec(P)->qxcsmct_plgstatus_self == 3;
         }},
        {"3867: own status 8", 3867, QString(R"(["%1","%2",4,2,2,0,13,2,3,1,8])").arg(P, me),
         [&] { return rgs(P, me)->csmctuser_pgnowst == 3 && rec(P)->qxcsmct_plgstatus_self == 2; }},
        {"3867: own status 1 worked out again", 3867, QString(R"(["%1","%2",4,2,2,0,13,2,3,1,1])").arg(P, me),
         [&] { return rec(P)->qxcsmct_plgstatus_self == 1; }},
        {"early rooms revoked: the game goes, its room marked", 3834, QString(R"(["%1",5,F,"",["gP"]])").arg(P),
         [&] {
             // The notice names only the game, so the room has to be found through the game's
             // record before that record goes. The room itself stays in the hall's list and is
             // just marked.
             const TTenroRoomInfo *r = f->frame_hall->get_RoomInfo_InAll(601);
             return !m.get_GameInfo("gP") && r && r->is_delpreang && r->room_status == 4;
         }},
        {"next round", 3856, QString(R"(["%1",[%2]])").arg(F, vtb("f1")),
         [&] {
             // The body carries no round number: the round is counted up from the 2 set at the
             // start to 3, in both records.
             return base(F)->qxcnt_CtRound == 3 && rec(F)->qxcsmct_nowround == 3
                    && rec(F)->qxcsmct_nowvtlist.size() == 1;
         }},
        {"a PSFANQI start stores round 0", 3811, QString(R"(["%1",3,3,5,T,"o"])").arg(F),
         [&] {
             // The body says round 5, yet both records must hold 0 for this kind, which also
             // overwrites the 3 from the row before. The closing text "o" is kept as the group
             // order.
             return base(F)->qxcnt_CtRound == 0 && rec(F)->qxcsmct_nowround == 0 && base(F)->qxcnt_Isactive
                    && rec(F)->qxcsmct_gporder == "o";
         }},
        {"pairings with their mark", 3831, QString(R"(["%1",2,[%2],[]])").arg(F, vtb("f2")),
         [&] { return base(F)->qxcnt_csm_usvtbmrk == 2 && rec(F)->qxcsmct_nowvtlist.size() == 1; }},
        {"another error leaves the registration", 3812, QString(R"(["%1",1,17003])").arg(G),
         [&] { return rec(G)->qxcsmct_gdbrgsstus == 1; }},
        {"error 17018 closes the registration", 3818, QString(R"(["%1",17018])").arg(G),
         [&] { return rec(G)->qxcsmct_gdbrgsstus == 3; }},
        {"an injection by another user", 3820, QString(R"(["%1",0,"u7","Seven","500","2"])").arg(G),
         [&] { return rec(G)->get_OneIjtInfo("u7") && rec(G)->get_OneIjtInfo("u7")->csmctjvt_count == 500; }},
        {"the owner's injection is his fund", 3820, QString(R"(["%1",1,"boss","Boss","700","1"])").arg(G),
         [&] { return rec(G)->qxcsmct_owusfund == 700 && !rec(G)->get_OneIjtInfo("boss"); }},
        {"ended by the organiser: winner, stage over", 3845, QString(R"(["%1","Red","3:1",1])").arg(G),
         [&] {
             // The 99 is not in the body; the end notice itself sets it, in both records, in place
             // of stage 2.
             return base(G)->qxcnt_winner == "Red" && base(G)->qxcnt_nowstage == 99 && !base(G)->qxcnt_Isactive
                    && rec(G)->qxcsmct_winner == "Red" && rec(G)->qxcsmct_nowstage == 99;
         }},
        {"a new contest is announced in the zone", 3801,
         QString(R"(["%1","Ann","Spring Cup",12,0,"","",0,0,F,F,F,0,0,"","",F,2,0,T,F,F])").arg(N),
         [&] { return base(N) && base(N)->qxcnt_IsCsmCnt && zonePane().contains("Spring Cup") && listed(N, "0"); }},
    };
    for (const Row &r : rows) {
        // A mistyped body gives null and stops the test with the row's name, before the null is
        // moved into a message.
        auto body = ser_FromText(r.body);
        ASSERT_TRUE(body) << r.what;
        // Delivered straight to the receiver without a socket, and the check follows at once, so
        // the whole chain has to finish inside this call.
        TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, r.head, std::move(body)));
        // A failed row does not stop the loop, and later rows may then fail only because of it;
        // look at the first failure.
        EXPECT_TRUE(r.changed()) << r.what;
    }
    EXPECT_EQ(env.terminated, 0);
}

// A manager's review of a team contest tells its organiser, and only him, what became of his two
// clubs: validated as they were, validated with other clubs, or only the clubs changed.
TEST(CntCsmRoute, TheOrganiserIsToldOfTheManagersReview)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    f->show();
    f->crt_FrameHall();
    ASSERT_TRUE(f->QXCntGm_Mng && f->USER_INFO && f->club_Desk());
    // addContest makes "boss" the owner, so this user becomes G's organiser.
    f->USER_INFO->user_id = QStringLiteral("boss");
    // The notices carry club ids only; the names expected in the boxes come from these two
    // entries.
    for (const auto &[id, name] : {std::pair{44, "North"}, std::pair{45, "South"}}) {
        KZUsGrp_GrpInfo g;
        g.qxgrp_id = id;
        g.qxgrp_name = QLatin1String(name);
        f->club_Desk()->GrpInfo_LstMng->add_GroupInfo(&g);
    }
    TKZQXCntGmMng &m = *f->QXCntGm_Mng;
    const QString G = QStringLiteral("2~1~0~71~boss~20260503~1000"), H = QStringLiteral("2~1~0~71~ann~20260503~1001");
    addContest(m, G, CNTTP_CSM_GRPDSDT, 2, 0);
    addContest(m, H, CNTTP_CSM_GRPDSDT, 2, 0);
    // addContest gave H to "boss" as well. Only the detailed record is changed, the base record
    // still names "boss", so the last row relies on the owner being read from the detailed one.
    m.get_CsmCntClrInfo(H)->qxcsmct_owuserid = QStringLiteral("ann");
    const QString name = m.get_CsmCntClrInfo(G)->qxcsmct_name;
    // Expected texts are built from the loaded dictionary, so the test does not depend on its
    // wording. An empty clubs argument just removes the %2% mark.
    const auto text = [&](const char *key, const char *clubs) {
        return tenroText(key).replace("%1%", name).replace("%2%", QLatin1String(clubs));
    };
    // An empty text would make a row's expected box empty, which the loop takes as "no box", and
    // the row would then test the wrong thing.
    ASSERT_FALSE(tenroText("QXCSMCT_MNG_VDOK01").isEmpty());
    ASSERT_FALSE(tenroText("QXCSMCT_MNG_VDOK02").isEmpty());
    ASSERT_FALSE(tenroText("QXCSMCT_MNG_EDRG01").isEmpty());

    struct Row
    {
        const char *what;
        QString body;
        QString box; // empty: no box
        int vdst;    // the review state the contest keeps
    };
    // Each row for G is compared with the clubs the earlier one left. A lone [44] stores no pair,
    // so the second row counts as a change to 44, 45. Order matters too: 45, 44 after 44, 45 is a
    // different pair and gives VDOK02, not VDOK01.
    const std::vector<Row> rows = {
        {"fewer than two clubs: the state only", QString(R"(["%1",1,[44]])").arg(G), {}, 1},
        {"clubs set", QString(R"(["%1",0,[44,45]])").arg(G), text("QXCSMCT_MNG_EDRG01", " North , South "), 0},
        {"the same clubs set again", QString(R"(["%1",0,[44,45]])").arg(G), {}, 0},
        {"validated with the clubs as they were", QString(R"(["%1",1,[44,45]])").arg(G), text("QXCSMCT_MNG_VDOK01", ""),
         1},
        {"validated with the clubs swapped", QString(R"(["%1",1,[45,44]])").arg(G),
         text("QXCSMCT_MNG_VDOK02", " South , North "), 1},
        {"another mark", QString(R"(["%1",2,[44,45]])").arg(G), {}, 2},
        {"someone else's contest", QString(R"(["%1",1,[44,45]])").arg(H), {}, 1},
    };
    for (const Row &r : rows) {
        // Without this a box from the row before would be counted for the current one.
        env.asks.clear();
        auto body = ser_FromText(r.body);
        ASSERT_TRUE(body) << r.what;
        TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, 3826, std::move(body)));
        if (r.box.isEmpty())
            EXPECT_TRUE(env.asks.isEmpty()) << r.what;
        else
            EXPECT_TRUE(env.asks.size() == 1 && env.asks[0].text == r.box) << r.what;
        // The text between the first two quotes, so a body must have the contest id as its first
        // string.
        const QString id = r.body.section('"', 1, 1);
        EXPECT_EQ(m.get_CsmCntClrInfo(id)->qxcsmct_mngvdst, r.vdst) << r.what;
    }
    // No box was shown for H, but its clubs must still have been stored. The zeros make sure that
    // 44 and 45 come from the call.
    int32_t a = 0, b = 0;
    ASSERT_TRUE(m.get_CsmCntClrInfo(H)->mngvd_GetRgsLmt(a, b));
    EXPECT_EQ(std::pair(a, b), std::pair(44, 45));
    EXPECT_EQ(env.terminated, 0);
}

} // namespace cntcsmroute
