/*
 * Checks the user record, its level and score tables, and the list that owns such records. Level
 * tests turn numbers into captions and read them back, which works through the same language texts
 * in both directions. Record tests cover what copying and updating leave out, numbered property
 * updates, upload and invitation rights, and icons. Where the answer depends on the logged-in
 * user, the club logos or the current game kind, a RecordEnv is created first. Those tests often
 * change one record or env.self step by step, so the order of their lines matters.
 */
#include "CTenroUserOBJ.h"
#include "RecordFakes.h"

#include <gtest/gtest.h>

namespace {

// Supplies the texts that level captions are built from. The number replaces the placeholder, so
// "%1%级" gives "16级". It has to run before captions are built or parsed, because parsing
// recognises them by these texts.
void chineseTexts(FakeLangDic &dic)
{
    dic.texts.insert("USER_GOPCP", QStringLiteral("职业%1%"));
    dic.texts.insert("USER_CCHSLV_K", QStringLiteral("%1%级"));
    dic.texts.insert("USER_CCHSLV_D1", QStringLiteral("大师"));
    dic.texts.insert("USER_CCHSLV_D2", QStringLiteral("特级大师"));
    dic.texts.insert("USER_ICHSLV_K", QStringLiteral("%1%级"));
    dic.texts.insert("USER_ICHSLV_D1", QStringLiteral("国际大师"));
    dic.texts.insert("USER_ICHSLV_D2", QStringLiteral("特级大师"));
}

struct LevelCase
{
    int32_t kind;
    int32_t level;
    const char *caption;
};

TEST(UserLevels, CaptionsPerKind)
{
    FakeLangDic dic;
    chineseTexts(dic);
    // Go levels 1 to 18 count down as 19 minus the level, 19 to 27 are 1D to 9D, and 28 starts the
    // professionals at P1. The chess kinds use 17 minus the level up to 16, then two titles, then
    // P from 19 on, so 21 gives P3. Level 0 is empty for Go but reads like level 1 in Chinese
    // chess.
    const LevelCase cases[] = {
        {CHSTP_GO, 0, ""},          {CHSTP_GO, -3, ""},
        {CHSTP_GO, 1, "18K"},       {CHSTP_GO, 18, "1K"},
        {CHSTP_GO, 19, "1D"},       {CHSTP_GO, 27, "9D"},
        {CHSTP_GO, 28, "职业P1"},   {CHSTP_GO, 36, "职业P9"},
        {CHSTP_WZQ, 20, "2D"},      {CHSTP_CCHS, 0, "16级"},
        {CHSTP_CCHS, 1, "16级"},    {CHSTP_CCHS, 16, "1级"},
        {CHSTP_CCHS, 17, "大师"},   {CHSTP_CCHS, 18, "特级大师"},
        {CHSTP_CCHS, 19, "P1"},     {CHSTP_ICHS, 17, "国际大师"},
        {CHSTP_PD, 17, "国际大师"}, {CHSTP_PD, 21, "P3"},
    };
    for (const LevelCase &c : cases) {
        const QString got = TTenroUserInfo::getUsLevelShow_InLstVw(c.level, c.kind);
        EXPECT_EQ(got, QString::fromUtf8(c.caption)) << "kind " << c.kind << " level " << c.level;
    }
    // The picker has no empty entry, so an index is the level minus one: index 18 is level 19.
    const QStringList picker = TTenroUserInfo::getUserLevelStringList();
    ASSERT_EQ(picker.size(), 36);
    EXPECT_EQ(picker.first(), "18K");
    EXPECT_EQ(picker.at(18), "1D");
    EXPECT_EQ(picker.last(), QStringLiteral("职业P9"));
}

TEST(UserLevels, ParsingBack)
{
    FakeLangDic dic;
    chineseTexts(dic);
    // The reverse of the table above: 18 + 5 = 23 for "5D", 19 - 18 = 1 for "18K" and 27 + 3 = 30
    // for "P3". A text that fits no pattern gives -1.
    EXPECT_EQ(TTenroUserInfo::getUsGoLevIntVal("5D"), 23);
    EXPECT_EQ(TTenroUserInfo::getUsGoLevIntVal("18K"), 1);
    EXPECT_EQ(TTenroUserInfo::getUsGoLevIntVal("P3"), 30);
    EXPECT_EQ(TTenroUserInfo::getUsGoLevIntVal("3X"), -1);
    EXPECT_EQ(TTenroUserInfo::getUsGoLevIntVal(""), -1);
    EXPECT_EQ(TTenroUserInfo::getUsCChsLevIntVal("P2"), 20);
    EXPECT_EQ(TTenroUserInfo::getUsCChsLevIntVal(QStringLiteral("5级")), 12);
    // This title ends in "大师", the caption of level 17, so the parser has to tell the longer text
    // from the shorter one.
    EXPECT_EQ(TTenroUserInfo::getUsCChsLevIntVal(QStringLiteral("特级大师")), 18);
    EXPECT_EQ(TTenroUserInfo::getUsIChsLevIntVal(QStringLiteral("国际大师")), 17);

    // Every caption reads back as its level, professional captions of the edition included.
    for (int32_t lv = 1; lv <= 40; ++lv) {
        // The range goes past the picker's 36 entries, so higher levels need captions that can be
        // read back too.
        EXPECT_EQ(TTenroUserInfo::getUsGoLevIntVal(TTenroUserInfo::getUserLevelString(lv)), lv) << lv;
        EXPECT_EQ(TTenroUserInfo::getUsWZQLevIntVal(TTenroUserInfo::getUserWZQLevelString(lv)), lv) << lv;
        EXPECT_EQ(TTenroUserInfo::getUsCChsLevIntVal(TTenroUserInfo::getUserCCHSLevelString(lv)), lv) << lv;
        EXPECT_EQ(TTenroUserInfo::getUsPDLevIntVal(TTenroUserInfo::getUserPDLevelString(lv)), lv) << lv;
    }
    EXPECT_EQ(TTenroUserInfo::getUserLevelColorByString(QStringLiteral("职业P2")), CLR_PURPLE);
    EXPECT_EQ(TTenroUserInfo::getUserLevelColorByString(""), CLR_BLACK);
    EXPECT_EQ(TTenroUserInfo::getUserCChsLevelColorByString(""), CLR_BLACK);
    EXPECT_EQ(TTenroUserInfo::getUserCChsLevelColorByString(QStringLiteral("大师")), CLR_RED);
}

TEST(UserLevels, LevelAndScoreColours)
{
    // Used for both tables below: v is a level in the first and a score in the second.
    struct Case
    {
        int32_t v;
        TKZColor go;
        TKZColor chess;
    };
    // The rows sit on both sides of the band edges. Go changes colour at 12, 19, 22, 26 and 28,
    // the chess kinds at 5, 9, 13, 17 and 19.
    const Case levels[] = {
        {0, CLR_BLACK, CLR_BLACK},      {4, CLR_BLACK, CLR_BLACK},   {5, CLR_BLACK, CLR_LVGREEN},
        {8, CLR_BLACK, CLR_LVGREEN},    {9, CLR_BLACK, CLR_LVBROWN}, {11, CLR_BLACK, CLR_LVBROWN},
        {12, CLR_LVGREEN, CLR_LVBROWN}, {13, CLR_LVGREEN, CLR_BLUE}, {16, CLR_LVGREEN, CLR_BLUE},
        {17, CLR_LVGREEN, CLR_RED},     {18, CLR_LVGREEN, CLR_RED},  {19, CLR_LVBROWN, CLR_PURPLE},
        {21, CLR_LVBROWN, CLR_PURPLE},  {22, CLR_BLUE, CLR_PURPLE},  {25, CLR_BLUE, CLR_PURPLE},
        {26, CLR_RED, CLR_PURPLE},      {27, CLR_RED, CLR_PURPLE},   {28, CLR_PURPLE, CLR_PURPLE},
    };
    for (const Case &c : levels) {
        EXPECT_EQ(TTenroUserInfo::getUsLevelColor_ByChess(c.v, CHSTP_GO), c.go) << c.v;
        // Kind 7 is expected to follow the Go bands.
        EXPECT_EQ(TTenroUserInfo::getUsLevelColor_ByChess(c.v, 7), c.go) << c.v;
        EXPECT_EQ(TTenroUserInfo::getUsLevelColor_ByChess(c.v, CHSTP_CCHS), c.chess) << c.v;
        EXPECT_EQ(TTenroUserInfo::getUsLevelColor_ByChess(c.v, CHSTP_PD), c.chess) << c.v;
    }
    // The pairs 1999/2000, 2999/3000 and 12999/13000 pin down exact edges. Chess turns green at
    // 2000 and Go at 3000; from 6000 on the two columns agree.
    const Case scores[] = {
        {-5, CLR_BLACK, CLR_BLACK},       {1999, CLR_BLACK, CLR_BLACK},     {2000, CLR_BLACK, CLR_LVGREEN},
        {2999, CLR_BLACK, CLR_LVGREEN},   {3000, CLR_LVGREEN, CLR_LVGREEN}, {5000, CLR_LVGREEN, CLR_LVBROWN},
        {6000, CLR_LVBROWN, CLR_LVBROWN}, {9000, CLR_BLUE, CLR_BLUE},       {12999, CLR_BLUE, CLR_BLUE},
        {13000, CLR_RED, CLR_RED},
    };
    for (const Case &c : scores) {
        EXPECT_EQ(TTenroUserInfo::getUsScrLevelColor_ByChess(c.v, CHSTP_GO), c.go) << c.v;
        EXPECT_EQ(TTenroUserInfo::getUsScrLevelColor_ByChess(c.v, CHSTP_CCHS), c.chess) << c.v;
        // Gomoku takes the chess bands here.
        EXPECT_EQ(TTenroUserInfo::getUsScrLevelColor_ByChess(c.v, CHSTP_WZQ), c.chess) << c.v;
        // The separate Gomoku function follows the Go bands, so the two calls are not
        // interchangeable: a score of 2000 is black here and green above.
        EXPECT_EQ(TTenroUserInfo::getUsScrLevelColor_WZQ(c.v), c.go) << c.v;
    }
}

TEST(UserRecord, CopyAndUpdateLeaveOutWhatTheyMust)
{
    TTenroUserInfo a;
    a.user_id = "u1";
    a.user_pwd = "secret";
    a.us_isScl_PHand = true;
    // Larger than 32 bits can hold, so a copy through a narrower type would fail the test.
    a.omny_gold = 5'000'000'000LL;
    a.user_level = 20;
    a.us_wzq_fails = 3;
    // A new record starts with true, as the one built from null shows below, so false in the copy
    // can only come from the source.
    a.usScore_IsIni = false;

    const TTenroUserInfo copy(&a);
    EXPECT_EQ(copy.user_id, "u1");
    // The password and us_isScl_PHand are set in the source but must not reach the copy. Money
    // does.
    EXPECT_TRUE(copy.user_pwd.isEmpty());
    EXPECT_FALSE(copy.us_isScl_PHand);
    EXPECT_EQ(copy.omny_gold, 5'000'000'000LL);
    EXPECT_EQ(copy.us_wzq_fails, 3);
    EXPECT_FALSE(copy.usScore_IsIni);

    const TTenroUserInfo empty(nullptr);
    EXPECT_TRUE(empty.usScore_IsIni);
    EXPECT_TRUE(empty.user_id.isEmpty());

    TTenroUserInfo b;
    b.user_pwd = "mine";
    b.omny_copp = 7;
    b.us_isScl_PHand = true;
    // An update takes less than a copy: the target keeps its password, its flag and also its
    // money, so gold stays 0 instead of becoming five thousand million. The level is taken over.
    b.update_User(&a);
    EXPECT_EQ(b.user_level, 20);
    EXPECT_EQ(b.user_pwd, "mine");
    EXPECT_EQ(b.omny_gold, 0);
    EXPECT_EQ(b.omny_copp, 7);
    EXPECT_TRUE(b.us_isScl_PHand);
    b.update_User(nullptr);
    EXPECT_EQ(b.user_level, 20);
}

TEST(UserRecord, PropertyUpdates)
{
    TTenroUserInfo u;
    TTenroUserPropUpd upd;
    upd.usid = "u";
    upd.set_prop(1, "1");
    upd.set_prop(4, "412");
    upd.set_prop(14, "25");
    upd.set_prop(18, "3");
    upd.set_prop(21, "0");
    upd.set_prop(28, "abc"); // no integer: 0
    upd.set_prop(19, "99");  // ignored
    upd.set_prop(30, "新名字");
    upd.set_prop(29, "7");
    upd.set_prop(29, "8"); // the later text replaces the earlier
    // These start values differ from what the properties 28 and 21 bring, so the 0 and the false
    // below show that both were applied.
    u.usScore_WZQ = 55;
    u.us_wzq_isinvated = true;
    u.updIf_WithProp(&upd);
    EXPECT_TRUE(u.is_invated);
    EXPECT_EQ(u.user_orgid, 412);
    EXPECT_EQ(u.user_level, 25);
    EXPECT_EQ(u.user_act, 3);
    EXPECT_FALSE(u.us_wzq_isinvated);
    EXPECT_EQ(u.usScore_WZQ, 0);
    EXPECT_EQ(u.user_nickname, QStringLiteral("新名字"));
    EXPECT_EQ(u.us_wzq_level, 8);
    // Nothing is checked afterwards; the call just has to return.
    u.updIf_WithProp(nullptr);
}

TEST(UserRecord, ScoresLevelsAndRights)
{
    RecordEnv env;
    TTenroUserInfo u;
    u.user_id = "other";
    u.usScore_GO = 9500;
    u.us_ichs_level = 14;
    EXPECT_EQ(u.get_UsScr_WithChsTp(CHSTP_GO), 9500);
    // A kind without a score gives -1, which keeps it apart from a real score of 0.
    EXPECT_EQ(u.get_UsScr_WithChsTp(7), -1);
    EXPECT_TRUE(u.can_UpLoad_Go()); // contest level 10
    // Level 14 in us_ichs_level is enough here, while nothing was set for Chinese chess and that
    // upload is refused.
    EXPECT_TRUE(u.can_UpLoad_IC());
    EXPECT_FALSE(u.can_UpLoad_CC());
    EXPECT_TRUE(u.can_UpLoadVod());
    // This right also depends on surroundings outside the record: with the logged-in user's
    // ustp_ptf at 0 and this game kind, the same user is now refused.
    env.self.ustp_ptf = 0;
    tenroCtx().PT_GM_TYPE = CHSTP_PD;
    EXPECT_FALSE(u.can_UpLoadVod());
    // The checks that follow run under Go again.
    tenroCtx().PT_GM_TYPE = CHSTP_GO;
    // The score field still holds 9500, but with this flag off it does not count: the score reads
    // -1, the upload right is gone and the caption is empty.
    u.usScore_IsIni = false;
    EXPECT_EQ(u.get_UsScr_WithChsTp(CHSTP_GO), -1);
    EXPECT_FALSE(u.can_UpLoad_Go());
    EXPECT_TRUE(u.get_UsScrLevelShowStr(CHSTP_GO).isEmpty());
    u.usScore_IsIni = true;
    EXPECT_EQ(u.get_UsScrLevelShowStr(CHSTP_WZQ), "<QXCNT_PSLEV_10>");
    EXPECT_TRUE(u.get_UsScrLevelShowStr(9).isEmpty());
    u.user_level = 23;
    EXPECT_EQ(u.get_CanUsUpLoadQyStr(), "100");

    // Level 28 is the first professional Go level. Its maroon takes the place of the score colour,
    // since 9500 lies in the blue band. The score of 10000 for the other kind keeps its blue.
    u.user_level = 28;
    EXPECT_TRUE(u.user_IsProfessioner());
    EXPECT_EQ(u.get_UsScrShowColor_GO(), CLR_MAROON);
    u.usScore_IC = 10000;
    EXPECT_EQ(u.get_UsScrShowColor_IC(), CLR_BLUE);
    // Only the part after the last dot is cut off; an id without a dot stays whole.
    EXPECT_EQ(TTenroUserInfo::get_UsRealIdShow("abc.d.7"), "abc.d");
    EXPECT_EQ(TTenroUserInfo::get_UsRealIdShow("abc"), "abc");
}

TEST(UserRecord, InvitationRule)
{
    RecordEnv env;
    TTenroUserInfo u;
    u.user_id = "other";
    u.user_act = USACT_WAIT;
    // The readiness flag belongs to one kind of game, so the same waiting user can be invited to
    // Chinese chess but not to Go.
    u.us_cchs_isinvated = true;
    EXPECT_TRUE(u.is_CanInvatedGm(CHSTP_CCHS));
    EXPECT_FALSE(u.is_CanInvatedGm(CHSTP_GO));
    u.user_act = USACT_GMING;
    EXPECT_FALSE(u.is_CanInvatedGm(CHSTP_CCHS));
    u.user_act = USACT_LKON;
    // Changed for a single check and set back to 0 before the last one.
    env.self.ustp_ptf = USTPPTF_QXCNTMNG;
    EXPECT_FALSE(u.is_CanInvatedGm(CHSTP_CCHS));
    env.self.ustp_ptf = 0;
    // This is the id of the logged-in user in RecordEnv, so the last check is about inviting
    // oneself.
    u.user_id = "me";
    EXPECT_FALSE(u.is_CanInvatedGm(CHSTP_CCHS));
}

TEST(UserRecord, ListIcon)
{
    RecordEnv env;
    env.lookup.logos.insert(412, 33);
    TTenroUserInfo u;
    // Fields set in one step stay set, so each later result shows what outranks what: country,
    // then club inside a group, then professional level, then the two ustp_ptf values.
    u.user_countryid = 9;
    u.user_orgid = 412;
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), 9);
    u.ustype_gpset_InGroup(true);
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), 33);
    u.user_orgid = 499; // a club the list does not hold
    // Inside a group an unknown club gives -1 and does not fall back to country 9.
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), -1);
    u.us_cchs_level = 19;
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), 21);
    u.ustp_ptf = USTPPTF_QXCNTMNG;
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), 16);
    u.ustp_ptf = USTPPTF_MNG;
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), 5);
    EXPECT_EQ(TTenroUserInfo::GetUserListVW_IconIdx(9, 412), 33);
    // Unlike the member function, the static one does fall back to the country when the club has
    // no logo.
    EXPECT_EQ(TTenroUserInfo::GetUserListVW_IconIdx(9, 413), 9);
}

TEST(UserList, OwnsCopiesAndRefusesDuplicates)
{
    TTenroUserListManager mng;
    TTenroUserInfo a;
    a.user_id = "a";
    a.user_level = 3;
    TTenroUserInfo *stored = mng.add_user(&a);
    ASSERT_NE(stored, nullptr);
    // The returned pointer leads to the manager's own copy, so the later change to level 9 does
    // not reach it.
    EXPECT_NE(stored, &a);
    a.user_level = 9;
    EXPECT_EQ(mng.add_user(&a), nullptr);
    EXPECT_EQ(mng.get_user("a")->user_level, 3);
    EXPECT_EQ(mng.add_user(nullptr), nullptr);

    TTenroUserInfo b;
    b.user_id = "b";
    mng.add_user(&b);
    // The list holds plain pointers and is not used again after the deletions below, which remove
    // those records from the manager.
    const QList<TTenroUserInfo *> list = mng.get_userlist();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(mng.get_size(), 2);
    EXPECT_EQ(mng.delete_user("zz"), 0);
    EXPECT_EQ(mng.delete_user("a"), 1);
    EXPECT_EQ(mng.get_user("a"), nullptr);
    // Ownership passes to the caller: the record leaves the manager but lives on in the
    // unique_ptr.
    std::unique_ptr<TTenroUserInfo> taken = mng.take_user("b");
    ASSERT_TRUE(taken);
    EXPECT_EQ(mng.get_size(), 0);
    EXPECT_TRUE(mng.get_userlist().isEmpty());
    mng.add_user(&b);
    // Clearing hands back what it removed, here the one record that was added again.
    EXPECT_EQ(mng.clear_alluser().size(), 1u);
    EXPECT_EQ(mng.get_size(), 0);
}

TEST(UserList, PropertyUpdatesGoToTheOwnRecordForTheLoggedInUser)
{
    RecordEnv env;
    TTenroUserListManager mng;
    TTenroUserInfo me;
    // The logged-in user now exists twice, in env.self and as a copy in the list. The update
    // reaches env.self and returns its address, while the copy stays at level 5.
    me.user_id = "me";
    me.user_level = 5;
    mng.add_user(&me);
    TTenroUserInfo x;
    x.user_id = "x";
    mng.add_user(&x);

    TTenroUserPropUpd own;
    own.usid = "me";
    own.set_prop(14, "20");
    QList<TTenroUserInfo *> changed = mng.upd_UsProp({own});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first(), &env.self);
    EXPECT_EQ(env.self.user_level, 20);
    EXPECT_EQ(mng.get_user("me")->user_level, 5);

    TTenroUserPropUpd other;
    other.usid = "x";
    other.set_prop(5, "12");
    TTenroUserPropUpd absent;
    absent.usid = "nobody";
    absent.set_prop(5, "1");
    // The absent user comes first to show that an unknown id is skipped without ending the batch.
    changed = mng.upd_UsProp({absent, other});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first()->user_wins, 12);
    EXPECT_TRUE(mng.upd_UsProp({}).isEmpty());
    EXPECT_TRUE(mng.upd_UsProp({absent}).isEmpty());
}

TEST(UserRecord, ActivityAndContestStatusCaptions)
{
    FakeLangDic dic;
    TTenroUserInfo u;
    // The index is the activity number. The ends, 0 and 6, have no caption.
    const char *acts[] = {"", "<USER_PSWAIT>", "<USER_PSLKON>", "<USER_PSGMING>", "<USER_PSNOT>", "<ROOM_GMREPY>", ""};
    for (int a = 0; a <= 6; ++a) {
        u.user_act = a;
        EXPECT_EQ(u.get_UsShowString_Act(), acts[a]) << a;
    }
    // Status 3 uses the key ending in 5, so the status number cannot be used to build the key.
    // Status 2 has no caption.
    EXPECT_EQ(TTenroUserInfo::getUsStatus_ShowStr(3), "<QXCNT_VTBST_5>");
    EXPECT_EQ(TTenroUserInfo::getUsStatus_Color(3), CLR_RED);
    EXPECT_EQ(TTenroUserInfo::getUsStatus_Color(4), CLR_GREY);
    EXPECT_EQ(TTenroUserInfo::getUsStatus_Color(8), CLR_BLUE);
    EXPECT_EQ(TTenroUserInfo::getUsStatus_Color(1), CLR_DEFAULT);
    EXPECT_TRUE(TTenroUserInfo::getUsStatus_ShowStr(2).isEmpty());
}

} // namespace
