// The handler's game set-up between two clients: invitation answers, consultation with a
// counter-proposal, colours, the start at both ends, rematch, and the registration of every
// request the handler and the room send.
#include "CCChsRoomRig.h"
#include "CCChsTrs.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_setup {

struct AnswerCase
{
    const char *name;
    std::function<void(TClient &)> prep;
    QStringList sent;
};

TEST(CChsSetup, InvitationAnswers)
{
    TRigEnv env;
    const QList<AnswerCase> cases{
        {"invitations off", [](TClient &c) { c.invate = false; }, {"20002:1,x"}},
        {"blocked", [](TClient &c) { c.blocked << "x"; }, {"20002:2,x"}},
        {"busy answering", [](TClient &c) { c.apping = true; }, {"20002:5,x"}},
        {"arranging", [](TClient &c) { c.rsting = true; }, {"20002:5,x"}},
        {"absent from the hall", [](TClient &c) { c.hall.clear(); }, {}},
        {"accepted", [](TClient &) {}, {"20002:0,x"}},
        {"refused", [](TClient &c) { c.inviteAnswer = 2; }, {"20002:1,x"}},
        {"hidden window", [](TClient &c) { c.visible = false; }, {"20002:2,x"}},
    };
    for (const AnswerCase &k : cases) {
        TClient c("me");
        c.know("x");
        k.prep(c);
        c.bean->dotrs_CChsRecGMApply("x");
        EXPECT_EQ(c.take(), k.sent) << k.name;
        EXPECT_FALSE(c.apping && QString(k.name) != "busy answering") << k.name;
    }
    TClient c("me");
    c.know("x");
    c.blocked << "x";
    c.bean->dotrs_CChsRecGMApply("x");
    EXPECT_EQ(c.usCmds, QStringList{"send:x:ps_04"});
}

TEST(CChsSetup, ConsultationCounterProposalAndStart)
{
    TwoClients t;
    t.open();
    EXPECT_EQ(t.a.take(), QStringList{"20010:7,900,3,0,2,3,1"});
    ASSERT_TRUE(t.a.room(7) && t.b.room(7));
    EXPECT_EQ(t.b.room(7)->get_RoomType(), 2);
    EXPECT_EQ(t.b.room(7)->manager()->Mng_Mode, TKZCCGMPlayMng::MD_CONSULT);

    t.b.consultAnswers = {4};
    t.b.consultRule = rule(600, 5, 1);
    t.b.bean->dotrs_CChsRecGmConsult(7, *t.a.room(7)->get_GmRule());
    EXPECT_EQ(t.b.take(), QStringList{"20012:7,600,5,0,2,3,1"});

    // The owner receives b's red as his black and starts with b as red.
    t.a.consultAnswers = {1};
    t.a.bean->dotrs_CChsRecEditGmConsult(7, rule(600, 5, 1));
    EXPECT_EQ(t.a.take(), QStringList{"20013:7,b"});
    EXPECT_TRUE(t.a.room(7)->is_InPlyGming());
    EXPECT_EQ(t.a.room(7)->get_GmRule()->stone_col, 2);
    EXPECT_FALSE(t.a.room(7)->manager()->Game_Turn);

    t.b.bean->dotrs_CChsRecStCol(7, "b");
    EXPECT_TRUE(t.b.room(7)->is_InPlyGming());
    EXPECT_EQ(t.b.room(7)->get_GmRule()->stone_col, 1);
    EXPECT_TRUE(t.b.room(7)->manager()->Game_Turn);
    EXPECT_EQ(t.b.room(7)->gm_usid_rd, "b");
    EXPECT_EQ(t.a.room(7)->gm_usid_rd, "b");
    // Each player's own panel is at the bottom of the players' column.
    auto below = [](TFrameCCHSPlayRoom *r, QWidget *lower, QWidget *upper) {
        QLayout *l = lower->parentWidget()->layout();
        return l->indexOf(lower) > l->indexOf(upper);
    };
    EXPECT_TRUE(below(t.a.room(7), t.a.room(7)->Label_BlackName, t.a.room(7)->Label_RedName));
    EXPECT_TRUE(below(t.b.room(7), t.b.room(7)->Label_RedName, t.b.room(7)->Label_BlackName));
}

TEST(CChsSetup, ColoursOfAProposal)
{
    // The receiver's side: red becomes black and the other way round; random stays random and
    // the owner draws it (injected).
    for (auto [proposed, owncol] : {std::pair{1, 2}, {2, 1}, {0, 0}}) {
        TwoClients t;
        t.open();
        t.a.take();
        t.a.bean->rand_Colour = [] { return 1; }; // black for the owner when random
        // The challenger proposes through the owner's first showing answered by agreement.
        t.a.consultAnswers = {1};
        t.a.bean->dotrs_CChsRecGmConsult(7, rule(900, 3, proposed));
        const int32_t col = t.a.room(7)->get_GmRule()->stone_col;
        EXPECT_EQ(col, owncol == 0 ? 2 : owncol) << proposed;
        const QStringList s = t.a.take();
        ASSERT_EQ(s.size(), 2) << proposed;
        EXPECT_EQ(s[0], "20011:0,7");
        EXPECT_EQ(s[1], col == 1 ? "20013:7,a" : "20013:7,b");
    }
}

TEST(CChsSetup, RefusalsAndRoomsGoneDuringTheDialog)
{
    {
        TwoClients t;
        t.open();
        t.b.consultAnswers = {2};
        t.b.bean->dotrs_CChsRecGmConsult(7, rule());
        EXPECT_EQ(t.b.take(), QStringList{"20011:1,7"});
        EXPECT_EQ(t.b.room(7)->get_RoomType(), 3);
        EXPECT_EQ(t.b.room(7)->get_RmChallenger(), nullptr);
        // Both rooms wait for the next challenge again.
        EXPECT_EQ(t.b.room(7)->manager()->Mng_Mode, TKZCCGMPlayMng::MD_WAIT);
        t.a.bean->dotrs_CChsRecGmConsultResult(7, false);
        EXPECT_TRUE(t.a.room(7)->Memo_ResultInfo->toPlainText().contains("MSG_GAMEPLAYCANCEL"));
        EXPECT_FALSE(t.a.rsting);
        EXPECT_EQ(t.a.room(7)->get_RoomType(), 3);
        EXPECT_EQ(t.a.room(7)->manager()->Mng_Mode, TKZCCGMPlayMng::MD_WAIT);
    }
    {
        // A counter-proposal refused by the owner.
        TwoClients t;
        t.open();
        t.a.take();
        t.a.consultAnswers = {2};
        t.a.bean->dotrs_CChsRecEditGmConsult(7, rule(600, 5, 1));
        EXPECT_EQ(t.a.take(), QStringList{"20011:1,7"});
        EXPECT_EQ(t.a.room(7)->get_RoomType(), 3);
        EXPECT_EQ(t.a.room(7)->manager()->Mng_Mode, TKZCCGMPlayMng::MD_WAIT);
    }
    {
        // The room closes while the owner's dialog is open: nothing is proposed and nothing
        // touches the freed room.
        TwoClients t;
        t.a.consultAnswers = {1};
        t.a.consultRule = rule();
        t.a.during = [&t] {
            delete t.a.room(7);
            t.a.during = nullptr;
        };
        t.a.bean->dotrs_CrtCChsGameRoom(7, 2, "a", "b");
        EXPECT_EQ(t.a.take(), QStringList{});
        EXPECT_FALSE(t.a.rsting);
    }
}

// An agreed game whose room cannot be opened (no tab left): the room is left and the client takes
// invitations again; the next one is asked, not answered "busy".
TEST(CChsSetup, AgreedGameWithoutATabLeavesTheClientFreeForInvitations)
{
    TRigEnv env;
    TClient c("a");
    c.know("b");
    c.know("x");
    c.canOpen = false;
    c.bean->dotrs_CrtCChsGameRoom(7, 2, "b", "a");
    EXPECT_EQ(c.take(), QStringList{"exit:7"});
    EXPECT_FALSE(c.rsting);
    c.inviteAnswer = 2; // refused in the box
    c.bean->dotrs_CChsRecGMApply("x");
    EXPECT_EQ(c.take(), QStringList{"20002:1,x"});
}

// While the terms are being settled either player may leave the room, or see the other leave it:
// his client is no longer arranging a game and asks the next invitation instead of answering it
// "busy".
TEST(CChsSetup, TermsEndedByLeavingFreeTheClientForInvitations)
{
    struct Case
    {
        const char *name;
        bool owner;  // whose client is watched: the owner a, or the challenger b
        bool leaves; // he leaves (else the other one leaves his room)
    };
    const Case cases[] = {
        {"owner leaves while his proposal is out", true, true},
        {"challenger leaves before the proposal", false, true},
        {"challenger leaves the owner's room", true, false},
        {"owner leaves the challenger's room", false, false},
    };
    for (const Case &k : cases) {
        TwoClients t;
        t.open();
        TClient &c = k.owner ? t.a : t.b;
        c.know("x");
        c.take();
        ASSERT_TRUE(c.rsting) << k.name;
        if (k.leaves)
            c.room(7)->Btn_RExtRoom->click();
        else
            c.room(7)->del_user(k.owner ? "b" : "a");
        EXPECT_FALSE(c.rsting) << k.name;
        c.inviteAnswer = 2; // refused in the box
        c.bean->dotrs_CChsRecGMApply("x");
        EXPECT_EQ(c.take(), QStringList{"20002:1,x"}) << k.name;
    }
    // An owner left alone by a refusal, arranging a game in another room meanwhile, keeps that mark
    // when he leaves.
    TwoClients t;
    t.open();
    t.a.bean->dotrs_CChsRecGmConsultResult(7, false);
    ASSERT_FALSE(t.a.room(7)->get_RmChallenger());
    t.a.rsting = true;
    t.a.room(7)->Btn_RExtRoom->click();
    EXPECT_EQ(t.a.closed, QList<int32_t>{7});
    EXPECT_TRUE(t.a.rsting);
}

TEST(CChsSetup, RematchBothForms)
{
    TwoClients t;
    t.agree();
    t.a.take();
    t.b.take();
    t.a.room(7)->do_RecGmOverRst("", "RL+");
    t.b.room(7)->do_RecGmOverRst("", "RL+");
    // First form at the challenger: another game type is stored and the colour turned.
    t.b.bean->dotrs_CChsRecQyReGm(7, 1);
    EXPECT_EQ(t.b.queries.last(), "MSG_REGM( 7 USPOS_GMRMNMCCHS )");
    EXPECT_EQ(t.b.take(), QStringList{"20032:7,1"});
    EXPECT_EQ(t.b.room(7)->get_GmRule()->game_type, 1);
    EXPECT_EQ(t.b.room(7)->get_GmRule()->stone_col, 2);
    // The owner learns the agreement and starts; then the challenger starts.
    t.a.bean->dotrs_CChsRecRspReGm(7, true);
    EXPECT_EQ(t.a.take(), QStringList{"20033:7"});
    EXPECT_TRUE(t.a.room(7)->is_InPlyGming());
    t.b.bean->dotrs_CChsRecReGmStart(7);
    EXPECT_TRUE(t.b.room(7)->get_IsInGaming());
    EXPECT_EQ(t.b.room(7)->gm_usid_rd, "a");

    // Second form: the named red player; a refusal forgets the challenger.
    t.a.room(7)->do_RecGmOverRst("", "RL-");
    t.a.queryAnswers = {false};
    t.a.bean->dotrs_CChsRecQyReGm_CT(7, "a");
    EXPECT_EQ(t.a.take(), QStringList{"20034:7,0"});
    EXPECT_EQ(t.a.room(7)->get_RmChallenger(), nullptr);
    // No challenger: no answer at all.
    t.a.bean->dotrs_CChsRecQyReGm(7, 2);
    EXPECT_EQ(t.a.take(), QStringList{});
}

// The challenger's yes reaches the owner while the owner's own question is still up: the owner
// answers first and starts only on his own yes.
TEST(CChsSetup, RematchWaitsForTheOwnersOwnAnswer)
{
    for (const bool ownYes : {true, false}) {
        TwoClients t;
        t.agree();
        t.a.room(7)->do_RecGmOverRst("", "RL+");
        t.a.take();
        t.a.queryAnswers = {ownYes};
        t.a.during = [&t] {
            t.a.during = nullptr;
            t.a.bean->dotrs_CChsRecRspReGm(7, true);
            EXPECT_EQ(t.a.take(), QStringList{}) << "started under the open question";
        };
        t.a.bean->dotrs_CChsRecQyReGm(7, 2);
        EXPECT_EQ(t.a.take(), ownYes ? QStringList({"20031:7,1", "20033:7"}) : QStringList{"20031:7,0"});
        EXPECT_EQ(t.a.room(7)->is_InPlyGming(), ownYes);
    }
}

TEST(CChsSetup, DialogStepsRunAfterTheMessageHandler)
{
    // Outside tests the asking steps are posted: the line is read on while a dialog is open.
    TRigEnv env;
    TClient c("me");
    c.know("x");
    TKZCChsTrsBean bean(&c, &c);
    bean.send_Trs = c.bean->send_Trs;
    bean.dotrs_CChsRecGMApply("x");
    EXPECT_EQ(c.take(), QStringList{});
    QCoreApplication::processEvents();
    EXPECT_EQ(c.take(), QStringList{"20002:0,x"});
}

TEST(CChsSetup, EveryRequestSentHasASendClass)
{
    TTENRONETTransActionRoot::reg_CoreTrs();
    reg_GnrlTrs();
    reg_CChsTrs();
    for (int id : {20001, 20002, 20003, 20010, 20011, 20012, 20013, 20020, 20021, 20022, 20023, 20024, 20025,
                   20026, 20027, 20030, 20031, 20032, 20033, 20034, 20035, 20036, 20037, 20040, 20042})
        EXPECT_TRUE(TTENRONETTransActionRoot::get_CCHSSendTrsBean(id)) << id;
    EXPECT_TRUE(TTENRONETTransActionRoot::get_SendTrsBean(2150));
}

} // namespace test_cchs_setup
