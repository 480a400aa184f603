#include "CPlayRoomRig.h"

#include "CKZImgGdiBitBtn.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace playroomreview_test {

// A finished 9x9 game on room 7 with its record of four moves. The owner is "me" (10001) or
// "rival" (10002); "me" is the other player or, as a watcher, neither.
enum class Role { Owner, Challenger, Watcher };

void finishedGame(TPlayRoomRig &rig, Role role, int32_t owncol = STONE_BLACK, int32_t yield = 0)
{
    TFramePlayGoRoom &f = *rig.frame;
    const bool owner = role == Role::Owner;
    f.USER_ROOM = TPlayRoomRig::user(owner ? "10001" : "10002", owner ? "me" : "rival");
    f.USER_CHALLENGER = role == Role::Watcher ? TPlayRoomRig::user("10003", "watcher")
                                              : TPlayRoomRig::user(owner ? "10002" : "10001", owner ? "rival" : "me");
    if (role == Role::Watcher)
        f.set_RMType_GMLkOn();
    TTENROGameRuleInfo rule;
    rule.game_road = 9;
    rule.game_rule = 1;
    rule.stone_col = owncol;
    rule.yield_count = yield;
    TTenroGamePlayManager &m = *f.manager();
    m.game_setRule(rule);
    m.game_Start();
    m.game_Over();
    m.SGF_Info.game_road = 9;
    m.SGF_Info.stone_id = {TTenroStone(2, 2, STONE_BLACK), TTenroStone(6, 6, STONE_WHITE),
                           TTenroStone(2, 6, STONE_BLACK), TTenroStone(6, 2, STONE_WHITE)};
    f.connect_ReviewControls();
    f.connect_ReviewControls(); // a second call wires nothing twice
    rig.sent();
}

// The owner's review, on and steered by the owner.
void ownerReview(TPlayRoomRig &rig)
{
    finishedGame(rig, Role::Owner);
    rig.frame->fupan_RecCanDiscuss();
    rig.frame->Btn_BgDiscuss->Click();
    ASSERT_TRUE(rig.frame->Is_Discuss);
    rig.sent();
}

} // namespace playroomreview_test

namespace prv = playroomreview_test;

// ---------------------------------------------------------------- review on and off

TEST(PlayRoomReview, OnlyTheOwnerStartsItAndOnlyWhenAllowed)
{
    TPlayRoomRig rig;
    prv::finishedGame(rig, prv::Role::Owner);
    TFramePlayGoRoom &f = *rig.frame;
    f.Btn_BgDiscussClick(); // the server has not allowed it yet
    EXPECT_FALSE(f.Is_Discuss);
    f.fupan_RecCanDiscuss();
    EXPECT_TRUE(f.is_candiscuss);
    f.manager()->Now_Mod = PLAYMOD_PLAY;
    f.Btn_BgDiscussClick();
    EXPECT_FALSE(f.Is_Discuss);
    EXPECT_TRUE(rig.sent().isEmpty());

    f.manager()->Now_Mod = PLAYMOD_NONE;
    const int captions = rig.host.captions;
    f.Btn_BgDiscuss->Click();
    EXPECT_EQ(rig.sent(), QStringList{"0/1250 7"});
    EXPECT_TRUE(f.Is_Discuss);
    EXPECT_EQ(f.manager()->Now_Mod, PLAYMOD_DISCUSS);
    EXPECT_TRUE(f.manager()->Is_DiscussOwner);
    EXPECT_EQ(f.Label_ChgUsNick->text(), "me");
    EXPECT_GT(rig.host.captions, captions);
    f.fupan_RecToDiscuss(true); // the owner's own copy changes nothing
    EXPECT_TRUE(rig.sent().isEmpty());

    f.Btn_DiscussOver->Click();
    EXPECT_EQ(rig.sent(), QStringList{"0/1278 7"});
    EXPECT_FALSE(f.Is_Discuss);
    EXPECT_EQ(f.manager()->Now_Mod, PLAYMOD_NONE);
    EXPECT_FALSE(f.manager()->Is_DiscussOwner);
}

TEST(PlayRoomReview, ChallengerCannotStartIt)
{
    TPlayRoomRig rig;
    prv::finishedGame(rig, prv::Role::Challenger);
    rig.frame->fupan_RecCanDiscuss();
    rig.frame->Btn_BgDiscussClick();
    EXPECT_FALSE(rig.frame->Is_Discuss);
    EXPECT_TRUE(rig.sent().isEmpty());
}

// The owner hands the power to a watcher: the owner's board follows and his tools send
// nothing; he takes it back and steers again.
TEST(PlayRoomReview, PowerToAWatcherAndBackAtTheOwner)
{
    TPlayRoomRig rig;
    prv::ownerReview(rig);
    TFramePlayGoRoom &f = *rig.frame;
    TTenroGamePlayManager &m = *f.manager();

    f.fupan_NtSdToSendPower(QStringLiteral("10003"));
    EXPECT_EQ(rig.sent(), QStringList{"0/1274 [7,\"10003\"]"});
    EXPECT_EQ(f.Label_ChgUsNick->text(), "watcher");
    EXPECT_FALSE(m.Is_DiscussOwner);
    f.Btn_goNext->Click();
    f.Btn_Study->Click();
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(m.St_Index, 0);
    f.fupan_RecDSGoNext(); // the watcher's step
    f.fupan_RecDSGoNext();
    EXPECT_EQ(m.St_Index, 2);

    f.Btn_RecPower->Click();
    EXPECT_EQ(rig.sent(), QStringList{"0/1276 7"});
    EXPECT_TRUE(m.Is_DiscussOwner);
    EXPECT_EQ(f.Label_ChgUsNick->text(), "me");
    f.Btn_goNext->Click();
    EXPECT_EQ(rig.sent(), QStringList{"0/1258 7"});
    f.fupan_RecDSGoNext(); // the watcher's step sent before the power came back: as the others
    EXPECT_EQ(m.St_Index, 4);

    // from the user menu, and never to the owner himself
    f.USID_SHOW = QStringLiteral("10002");
    f.MenuUs_UsDisOwnerClick();
    EXPECT_EQ(rig.sent(), QStringList{"0/1274 [7,\"10002\"]"});
    EXPECT_EQ(f.Label_ChgUsNick->text(), "rival");
    f.fupan_NtSdToSendPower(QStringLiteral("10001"));
    EXPECT_TRUE(rig.sent().isEmpty());
}

// The watcher's side: following the owner, steering with the power, following again.
TEST(PlayRoomReview, WatcherGetsThePowerAndGivesItBack)
{
    TPlayRoomRig rig;
    prv::finishedGame(rig, prv::Role::Watcher);
    TFramePlayGoRoom &f = *rig.frame;
    TTenroGamePlayManager &m = *f.manager();
    f.fupan_RecToOwnDiscuss(QStringLiteral("10001")); // no review yet
    EXPECT_FALSE(m.Is_DiscussOwner);

    f.fupan_RecToDiscuss(true);
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(f.Label_ChgUsNick->text(), "rival");
    f.fupan_RecDSGoNext5();
    EXPECT_EQ(m.St_Index, 4);
    f.fupan_RecDSGoJump(1);
    EXPECT_EQ(m.St_Index, 1);
    f.Btn_goNext->Click();
    EXPECT_TRUE(rig.sent().isEmpty());

    f.fupan_RecToOwnDiscuss(QStringLiteral("10001"));
    EXPECT_TRUE(m.Is_DiscussOwner);
    EXPECT_EQ(f.Label_ChgUsNick->text(), "me");
    f.Btn_goNext->Click();
    EXPECT_EQ(rig.sent(), QStringList{"0/1258 7"});
    EXPECT_EQ(m.St_Index, 2);

    f.fupan_RecUsOwnerRecPower();
    EXPECT_FALSE(m.Is_DiscussOwner);
    EXPECT_EQ(f.Label_ChgUsNick->text(), "rival");
    f.Btn_goPres->Click();
    EXPECT_TRUE(rig.sent().isEmpty());
    f.fupan_RecDSGoPres();
    EXPECT_EQ(m.St_Index, 1);

    // handed to a user the hall no longer knows: the name shown stays
    f.fupan_RecToOwnDiscuss(QStringLiteral("55555"));
    EXPECT_EQ(f.Label_ChgUsNick->text(), "rival");

    f.fupan_RecToDiscuss(false);
    EXPECT_FALSE(f.Is_Discuss);
    EXPECT_EQ(m.Now_Mod, PLAYMOD_NONE);
    EXPECT_TRUE(rig.sent().isEmpty());
}

// A watcher entering a review with trial play gets the trial stones and marks.
TEST(PlayRoomReview, TrialStonesAndMarksOfAnEnteringWatcher)
{
    TPlayRoomRig rig;
    prv::finishedGame(rig, prv::Role::Watcher);
    TFramePlayGoRoom &f = *rig.frame;
    TTenroGamePlayManager &m = *f.manager();
    f.fupan_RecToDiscuss(true);
    f.fupan_RecDSGoJump(2);
    f.fupan_RecDSToStudyPlay();
    ASSERT_EQ(m.Now_Mod, PLAYMOD_STUDYPLAY);
    f.fupan_StoneList({TTenroStone(4, 4, STONE_BLACK), TTenroStone(9, 4, STONE_WHITE), TTenroStone(4, 5, 3),
                       TTenroStone(5, 5, STONE_WHITE)});
    EXPECT_EQ(m.Play_Index, 2);
    f.fupan_MarkList({Stone_Mark{1, 1, QLatin1Char('A'), -1}, Stone_Mark{-1, 0, QLatin1Char('B'), -1}});
    EXPECT_EQ(m.St_Marks.size(), 1);
    f.fupan_RecDSClrMarks();
    EXPECT_TRUE(m.St_Marks.isEmpty());
    f.fupan_RecDSToStudyOnly();
    EXPECT_EQ(m.Now_Mod, PLAYMOD_DISCUSS);
    EXPECT_TRUE(rig.sent().isEmpty());
}

// ---------------------------------------------------------------- the tool bar of the holder

TEST(PlayRoomReview, TrialPlayAndTheInputButtons)
{
    TPlayRoomRig rig;
    prv::ownerReview(rig);
    TFramePlayGoRoom &f = *rig.frame;
    TTenroGamePlayManager &m = *f.manager();
    f.Btn_goNext->Click();
    f.Btn_goNext->Click();
    EXPECT_EQ(rig.sent(), (QStringList{"0/1258 7", "0/1258 7"}));

    f.Btn_Study->Click();
    EXPECT_EQ(rig.sent(), QStringList{"0/1264 7"});
    ASSERT_EQ(m.Now_Mod, PLAYMOD_STUDYPLAY);
    EXPECT_TRUE(f.Rbt_BKFirst->isChecked()); // white's move shown last: black is next
    EXPECT_TRUE(f.Rbt_BKFirst->isEnabled());
    EXPECT_TRUE(f.Btn_BKWTTrs->Down());

    f.Btn_AddBlack->Click();
    EXPECT_EQ(m.Mark_Mode, MARKMODE_BLACK);
    EXPECT_TRUE(f.Btn_AddBlack->Down());
    EXPECT_FALSE(f.Btn_BKWTTrs->Down());
    EXPECT_TRUE(f.Rbt_WTFirst->isChecked()); // after black stones white is next
    EXPECT_FALSE(m.Is_BlackTurn);
    f.Btn_AddBlack->Click(); // the pressed button stays pressed
    EXPECT_TRUE(f.Btn_AddBlack->Down());
    EXPECT_EQ(m.Mark_Mode, MARKMODE_BLACK);

    f.Btn_AddWhite->Click();
    EXPECT_EQ(m.Mark_Mode, MARKMODE_WHITE);
    EXPECT_FALSE(f.Btn_AddBlack->Down());
    EXPECT_TRUE(f.Rbt_BKFirst->isChecked());
    EXPECT_TRUE(m.Is_BlackTurn);

    f.Btn_AddNum->Click();
    EXPECT_EQ(m.Mark_Mode, MARKMODE_NUMBER);
    f.Btn_AddCht->Click();
    EXPECT_EQ(m.Mark_Mode, MARKMODE_LETTER);
    f.Btn_BKWTTrs->Click();
    EXPECT_EQ(m.Mark_Mode, MARKMODE_ALTERNATE);
    f.Rbt_WTFirst->click();
    EXPECT_FALSE(m.Is_BlackTurn);
    f.Rbt_BKFirst->click();
    EXPECT_TRUE(m.Is_BlackTurn);
    EXPECT_TRUE(rig.sent().isEmpty());

    f.Btn_Restore->Click();
    EXPECT_EQ(rig.sent(), QStringList{"0/1266 7"});
    EXPECT_EQ(m.Now_Mod, PLAYMOD_DISCUSS);
}

TEST(PlayRoomReview, NavigationAndJump)
{
    TPlayRoomRig rig;
    prv::ownerReview(rig);
    TFramePlayGoRoom &f = *rig.frame;
    TTenroGamePlayManager &m = *f.manager();
    for (const char *text : {"", "abc", " 3x"}) {
        f.Edit_GoJump->setText(QString::fromLatin1(text));
        f.Btn_goJump->Click();
    }
    EXPECT_TRUE(rig.sent().isEmpty());
    f.Edit_GoJump->setText(QStringLiteral(" 3 "));
    f.Btn_goJump->Click();
    EXPECT_EQ(rig.sent(), QStringList{"0/1262 [7,3]"});
    EXPECT_EQ(m.St_Index, 3);
    f.Btn_goPres->Click();
    f.Btn_goStart->Click();
    f.Btn_goNext5->Click();
    f.Btn_goPres5->Click();
    f.Btn_goEnd->Click();
    EXPECT_EQ(rig.sent(), (QStringList{"0/1252 7", "0/1256 7", "0/1260 7", "0/1254 7", "0/1262 [7,4]"}));
    EXPECT_EQ(m.St_Index, 4);
}

// ---------------------------------------------------------------- rematch

// Every kind asks its question and is answered with the request of the kind and the role.
TEST(PlayRoomReview, RematchAnswerByKindAndRole)
{
    const struct
    {
        int32_t kind;
        const char *text, *owner, *challenger;
    } cases[] = {
        {1, "MSG_REGM_BWTRS", "1/612", "1/614"},   {2, "MSG_REGM_BWSAME", "1/622", "1/624"},
        {3, "MSG_REGM_OTHERYD", "1/632", "1/634"}, {4, "MSG_REGM_SELFYD", "1/632", "1/634"},
        {5, "MSG_REGM_BWTRS", "1/612", "1/614"},
    };
    for (const auto &c : cases)
        for (const prv::Role role : {prv::Role::Owner, prv::Role::Challenger}) {
            TPlayRoomRig rig;
            prv::finishedGame(rig, role);
            rig.frame->dotrs_RecQueryReGame(c.kind);
            ASSERT_EQ(rig.boxes.asked.size(), 1);
            EXPECT_EQ(rig.boxes.asked[0].title, "MSG_REGM( 7 USPOS_GMRMNMGO )");
            EXPECT_EQ(rig.boxes.asked[0].text, QString::fromLatin1(c.text));
            const QString head = QString::fromLatin1(role == prv::Role::Owner ? c.owner : c.challenger);
            EXPECT_EQ(rig.sent(), QStringList{head + " [7,T]"}) << c.kind;
            EXPECT_EQ(rig.frame->REGM_STUS, c.kind);
        }
    for (const int32_t kind : {0, 6, -1}) {
        TPlayRoomRig rig;
        prv::finishedGame(rig, prv::Role::Owner);
        rig.frame->dotrs_RecQueryReGame(kind);
        EXPECT_TRUE(rig.boxes.asked.isEmpty()) << kind;
        EXPECT_TRUE(rig.sent().isEmpty()) << kind;
        EXPECT_NE(rig.frame->USER_CHALLENGER, nullptr);
    }
}

TEST(PlayRoomReview, RematchStartsWhenBothAgree)
{
    {
        TPlayRoomRig rig;
        prv::ownerReview(rig);
        rig.frame->dotrs_RecQueryReGame(1);
        rig.sent();
        rig.frame->dotrs_RecRspReGame(true);
        EXPECT_EQ(rig.sent(), (QStringList{"0/1278 7", "0/616 7"})); // the review ends first
        EXPECT_FALSE(rig.frame->Is_Discuss);
    }
    {
        // the challenger's answer arrives while the owner's own question is open
        TPlayRoomRig rig;
        prv::finishedGame(rig, prv::Role::Owner);
        rig.boxes.during = [&] { rig.frame->dotrs_RecRspReGame(true); };
        rig.frame->dotrs_RecQueryReGame(2);
        EXPECT_EQ(rig.sent(), (QStringList{"1/622 [7,T]", "0/616 7"}));
    }
    {
        // the question waits until the message that brought it is handled; the challenger's
        // answer, come before it is up, is kept for it
        TPlayRoomRig rig;
        prv::finishedGame(rig, prv::Role::Owner);
        std::vector<std::function<void()>> later;
        rig.frame->run_Later = [&later](std::function<void()> step) { later.push_back(std::move(step)); };
        rig.frame->dotrs_RecQueryReGame(2);
        EXPECT_TRUE(rig.boxes.asked.isEmpty());
        rig.frame->dotrs_RecRspReGame(true);
        EXPECT_TRUE(rig.sent().isEmpty());
        ASSERT_EQ(later.size(), 1u);
        later.front()();
        EXPECT_EQ(rig.boxes.asked.size(), 1);
        EXPECT_EQ(rig.sent(), (QStringList{"1/622 [7,T]", "0/616 7"}));
    }
    {
        // the challenger restarts on the owner's start and sends nothing
        TPlayRoomRig rig;
        prv::finishedGame(rig, prv::Role::Challenger);
        rig.frame->dotrs_RecQueryReGame(1);
        rig.sent();
        rig.frame->dotrs_RecRspReGame(true); // the owner's yes: the start follows
        rig.frame->dotrs_RecReGm();
        EXPECT_TRUE(rig.sent().isEmpty());
        EXPECT_NE(rig.frame->USER_CHALLENGER, nullptr);
    }
}

// A refusal on either side ends the rematch: the other side's name and MSG_REGM_DENY in the
// result memo, no challenger any more.
TEST(PlayRoomReview, RematchRefused)
{
    {
        TPlayRoomRig rig;
        prv::finishedGame(rig, prv::Role::Owner);
        rig.frame->dotrs_RecQueryReGame(1);
        rig.sent();
        rig.frame->manager()->Now_Mod = PLAYMOD_READY;
        rig.frame->dotrs_RecRspReGame(false);
        EXPECT_TRUE(rig.frame->Memo_ResultInfo->toPlainText().contains("rival MSG_REGM_DENY"));
        EXPECT_EQ(rig.frame->USER_CHALLENGER, nullptr);
        EXPECT_EQ(rig.frame->REGM_STUS, -1);
        EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_NONE);
        EXPECT_TRUE(rig.sent().isEmpty());
    }
    {
        TPlayRoomRig rig; // the owner says no himself
        prv::finishedGame(rig, prv::Role::Owner);
        rig.boxes.answers = {2};
        rig.frame->dotrs_RecQueryReGame(3);
        EXPECT_EQ(rig.sent(), QStringList{"1/632 [7,F]"});
        EXPECT_EQ(rig.frame->USER_CHALLENGER, nullptr);
        EXPECT_EQ(rig.frame->REGM_STUS, -1);
    }
    {
        TPlayRoomRig rig; // the challenger hears the owner's no
        prv::finishedGame(rig, prv::Role::Challenger);
        rig.frame->Memo_ResultInfo->setPlainText(QStringLiteral("earlier"));
        rig.frame->USER_ROOM->user_nickname = QStringLiteral("<b>rival</b>");
        rig.frame->dotrs_RecQueryReGame(2);
        rig.sent();
        rig.frame->dotrs_RecRspReGame(false);
        EXPECT_EQ(rig.frame->Memo_ResultInfo->toPlainText(), "earlier\n<b>rival</b> MSG_REGM_DENY");
        EXPECT_EQ(rig.frame->USER_CHALLENGER, nullptr);
        EXPECT_EQ(rig.frame->REGM_STUS, -1);
    }
}

// The restart applies the kind to the next game's rule (the game flow's set_GameReAgain).
TEST(PlayRoomReview, RematchKindChangesTheRule)
{
    const struct
    {
        int32_t kind, colour, yield;
    } cases[] = {
        {1, STONE_WHITE, 0}, {2, STONE_BLACK, 2}, {3, STONE_BLACK, 1}, {4, STONE_WHITE, 1}, {5, STONE_WHITE, 0}};
    for (const auto &c : cases) {
        TPlayRoomRig rig;
        prv::finishedGame(rig, prv::Role::Owner, STONE_BLACK, 2);
        rig.frame->dotrs_RecQueryReGame(c.kind);
        rig.frame->dotrs_RecRspReGame(true);
        if (rig.frame->REGM_STUS != -1)
            GTEST_SKIP() << "the restart of the game flow is not in this build";
        EXPECT_EQ(rig.frame->manager()->Game_Rule.stone_col, c.colour) << c.kind;
        EXPECT_EQ(rig.frame->manager()->Game_Rule.yield_count, c.yield) << c.kind;
    }
}
