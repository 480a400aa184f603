/*
 * Checks what the play room frame shows: clocks, memo, rule lines, title, player panels and shared
 * diagrams. A test that needs a frame builds its own TPlayRoomRig, writes straight into the public
 * fields of the frame or its manager, calls the refreshing or text-building method, and compares
 * labels, lists or returned strings. Expected texts are mostly dictionary keys joined with
 * numbers, so they pin which parts appear and in what order. Within a test the frame keeps its
 * state from step to step, so several expectations depend on what earlier steps left behind.
 */
#include "CPlayRoomRig.h"

#include "CTenroSGFInfo.h"
#include "CTextContrast.h"

#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace playroompanels_test {

// Fills for the side on the clock in main time, the side on the clock in period time, and the side
// not marked.
const QColor kActive(7, 66, 124), kOvertime(198, 0, 0), kIdle(128, 128, 128);

// Reads the colour from the palette's Window role, so it sees what the frame set on the widget,
// even when nothing is painted.
QColor fillOf(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

// The time settings are fixed at 60, 30 and 3 because RuleLines expects exactly these numbers in
// its time line. A nonzero chinese gives game_rule 1, otherwise 2, and comp goes unchanged into
// white_yield.
TTENROGameRuleInfo rule(int type, int chinese, int regt, bool orbit, int yield, int comp)
{
    TTENROGameRuleInfo r;
    r.game_type = type;
    r.game_rule = chinese ? 1 : 2;
    r.time_base = 60;
    r.time_sec = 30;
    r.time_count = 3;
    r.regt_count = regt;
    r.orbit_judge = orbit;
    r.yield_count = yield;
    r.white_yield = comp;
    return r;
}

// Leaves sdgm_usnick unset, so a nickname found there later was filled in by the frame.
TKZHanvoSmcDgm dgm(const QString &id, const QString &usid)
{
    TKZHanvoSmcDgm d;
    d.sdgm_id = id;
    d.sdgm_usid = usid;
    d.sdgm_note = "note " + id;
    return d;
}

QStringList ids(const std::vector<std::unique_ptr<TKZHanvoSmcDgm>> &list)
{
    QStringList out;
    for (const auto &d : list)
        out << d->sdgm_id;
    return out;
}

// Picks the "uslv:" entries out of the host's call log and cuts off those five characters, so
// "uslv:10003" becomes "10003". Call order is kept, which lets a test check the order of showing.
QStringList shownFor(const QStringList &calls)
{
    QStringList out;
    for (const QString &c : calls)
        if (c.startsWith("uslv:"))
            out << c.mid(5);
    return out;
}

} // namespace playroompanels_test

TEST(PlayRoomPanels, SecondsAsClockText)
{
    // Zero and negative values both give a bare "0". Hours do not wrap at a day: 360000 / 3600 =
    // 100, hence "100:00:00". 3725 is 1 hour, 2 minutes and 5 seconds.
    const std::pair<int32_t, const char *> cases[] = {
        {0, "0"},           {-5, "0"},          {1, "00:00:01"},     {59, "00:00:59"},      {60, "00:01:00"},
        {3599, "00:59:59"}, {3725, "01:02:05"}, {36000, "10:00:00"}, {360000, "100:00:00"},
    };
    for (const auto &[secs, text] : cases)
        EXPECT_EQ(TFramePlayGoRoom::get_TimeStrBySecs(secs), text) << secs;
}

TEST(PlayRoomPanels, ClockShowsMainTimeThenPeriodSecondsAndMarksTheActiveSide)
{
    using namespace playroompanels_test;
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;

    struct C
    {
        int32_t base, sec, ct;
        const char *time, *periods;
        QColor shape;
    };
    // The rows run in order on one frame. The last row expects "25" and "2" only because the row
    // before it wrote them, so it must stay behind that row.
    const C cases[] = {
        {3725, 30, 3, "01:02:05", "3", kActive},
        {0, 30, 3, "0", "3", kActive},      // main time just used up
        {-1, 25, 2, "25", "2", kOvertime},  // in byo-yomi: the period seconds, red
        {-1, -1, -1, "25", "2", kOvertime}, // nothing known: the old texts stay
    };
    for (const C &c : cases) {
        f.Time_BK_Base = c.base;
        f.Time_BK_Sec = c.sec;
        f.Time_BK_Ct = c.ct;
        // Draws black alone, and doing so must also grey the white side.
        f.show_BkTimeInfo();
        EXPECT_EQ(f.Label_BlackTime->text(), c.time) << c.base;
        EXPECT_EQ(f.Label_BlackSecCout->text(), c.periods) << c.base;
        EXPECT_EQ(fillOf(f.Shape_BkTimeBase), c.shape) << c.base;
        EXPECT_EQ(fillOf(f.Shape_WtTimeBase), kIdle) << c.base;
        EXPECT_EQ(fillOf(f.Label_BlackTime), c.shape) << c.base;
        EXPECT_EQ(fillOf(f.Label_WhiteTime), kIdle) << c.base;
        // The digits read on every clock colour.
        for (const QLabel *l : {f.Label_BlackTime, f.Label_WhiteTime})
            EXPECT_GE(tenro_Contrast(l->palette().color(QPalette::WindowText).rgb(), fillOf(l).rgb()), 4.5) << c.base;
    }

    // both at once: white is drawn last, so white is marked until the next tick
    f.Time_WT_Base = 600;
    f.Time_WT_Ct = 5;
    f.show_TimeInfo(true);
    EXPECT_EQ(f.Label_WhiteTime->text(), "00:10:00");
    EXPECT_EQ(f.Label_WhiteSecCout->text(), "5");
    EXPECT_EQ(fillOf(f.Shape_WtTimeBase), kActive);
    // Black was red after the table's last row; marking white has to clear that.
    EXPECT_EQ(fillOf(f.Shape_BkTimeBase), kIdle);

    // In a watched game the side to move is lit at once (a count stands the clocks: no tick comes).
    f.set_RMType_GMLkOn();
    f.LK_GMING = true;
    f.manager()->Is_BlackTurn = true;
    f.show_TimeInfo(true);
    // Red and not the main-time colour, because Time_BK_Base is still -1 from the table's last
    // row.
    EXPECT_EQ(fillOf(f.Shape_BkTimeBase), kOvertime);
    EXPECT_EQ(fillOf(f.Shape_WtTimeBase), kIdle);
    f.LK_GMING = false;

    f.set_ClockTurnColor(STONE_WHITE, false);
    EXPECT_EQ(fillOf(f.Shape_WtTimeBase), kIdle);
    EXPECT_EQ(fillOf(f.Label_WhiteTime), kIdle);
    // Black's main time is still -1, so marking black gives the period colour again.
    f.set_ClockTurnColor(STONE_BLACK, true);
    EXPECT_EQ(fillOf(f.Shape_BkTimeBase), kOvertime);
    f.set_ClockTurnColor(7, true); // not a colour: nothing changes
    EXPECT_EQ(fillOf(f.Shape_BkTimeBase), kOvertime);
}

TEST(PlayRoomPanels, MemoEntriesAreSeparatedAndKeptAsPlainText)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.add_GameInfo(QString("<b>me</b> joined"));
    // An empty list adds nothing, not even a dash line: the expected text has two separators for
    // three calls.
    f.add_GameInfo(QStringList{});
    f.add_GameInfo(QStringList{"line 1", "line 2"});
    EXPECT_EQ(f.Memo_ResultInfo->toPlainText(), "----------\n<b>me</b> joined\n----------\nline 1\nline 2");
}

TEST(PlayRoomPanels, RuleLines)
{
    using namespace playroompanels_test;
    const QString time = "GAME_TIMEBASE : 60GAME_TIMEMINS; 30GAME_TIMESECS 3GAME_COUNTCAP";
    struct C
    {
        const char *name;
        TTENROGameRuleInfo rule;
        QStringList lines;
    };
    // A forbidden regret or orbit adds a line, while a permitted one adds none. The handicap line
    // appears for 2, 3 and 4 stones but not for 0. With no stones and no compensation the default
    // is 3.75 (Chinese) or 6.5 (Japanese); with stones and no compensation the text says there is
    // none. Chinese compensation is halved for display, 15 to 7.5, while the Japanese 13 is
    // printed as stored. Ten stones get no handicap line, yet still count as a handicap and so
    // suppress the 3.75 default.
    const C cases[] = {
        {"contest, Chinese, nothing allowed, even",
         rule(1, 1, 0, false, 0, 0),
         {"GAME_TPCONT", "CAP_RULE_CHN", time, "GAME_NOTPMTREGRET", "GAME_NOTPMTORBIT",
          "FMT_BKDB 3.75MSG_GAMEOVERCHN"}},
        {"friendly, Japanese, two stones and 13 points",
         rule(2, 0, 2, true, 2, 13),
         {"GAME_TPFDSP", "CAP_RULE_JPN", time, "FMT_YD2", "FMT_WTDB 13MSG_GAMEOVERJPN"}},
        {"Japanese even",
         rule(1, 0, 1, true, 0, 0),
         {"GAME_TPCONT", "CAP_RULE_JPN", time, "FMT_BKDB 6.5MSG_GAMEOVERJPN"}},
        {"Chinese, four stones, no compensation",
         rule(1, 1, 1, true, 4, 0),
         {"GAME_TPCONT", "CAP_RULE_CHN", time, "FMT_YD4", "FMT_NODBT"}},
        {"Japanese, three stones, no compensation",
         rule(1, 0, 1, true, 3, 0),
         {"GAME_TPCONT", "CAP_RULE_JPN", time, "FMT_YD3", "FMT_NODBTJPN"}},
        {"Chinese compensation stored doubled",
         rule(1, 1, 1, true, 0, 15),
         {"GAME_TPCONT", "CAP_RULE_CHN", time, "FMT_WTDB 7.5MSG_GAMEOVERCHN"}},
        {"ten stones have no handicap text",
         rule(1, 1, 1, true, 10, 0),
         {"GAME_TPCONT", "CAP_RULE_CHN", time, "FMT_NODBT"}},
    };
    TPlayRoomRig rig;
    for (const C &c : cases)
        EXPECT_EQ(rig.frame->get_GameRuleInfoStrs(&c.rule), c.lines) << c.name;
    // A null rule gives an empty list.
    EXPECT_TRUE(rig.frame->get_GameRuleInfoStrs(nullptr).isEmpty());

    // a Chinese edition writes the 3.75 stones as a stone count
    rig.dic.texts["APP_LV"] = "1";
    // Same kind of rule as the table's first row, where the text was 3.75. The frame is the same
    // too, so the dictionary entry must be looked up at the time of the call.
    const TTENROGameRuleInfo even = rule(1, 1, 1, true, 0, 0);
    EXPECT_EQ(rig.frame->get_GameRuleInfoStrs(&even).last(), "FMT_BKDB 3MSG_CHNRESPREOVER3/4MSG_GAMEOVERCHN");
}

TEST(PlayRoomPanels, HandicapAndCompensationTexts)
{
    TPlayRoomRig rig;
    // Only 0 to 9 have a text; a count outside that range gives an empty string.
    const std::pair<int32_t, const char *> cases[] = {
        {0, "FMT_YD0"}, {1, "FMT_YD1"}, {9, "FMT_YD9"}, {10, ""}, {-1, ""}};
    for (const auto &[n, text] : cases)
        EXPECT_EQ(TFramePlayGoRoom::get_HandicapStr(n), text) << n;

    // A reference to the manager's live rule: the assignments below take effect on the next call
    // without any setter.
    TTENROGameRuleInfo &r = rig.frame->manager()->Game_Rule;
    r.game_rule = 2;
    r.yield_count = 2;
    r.white_yield = 13;
    EXPECT_EQ(rig.frame->get_YieldInfoStr(), "FMT_WTDB 13MSG_GAMEOVERJPN");
    r.white_yield = 0;
    EXPECT_EQ(rig.frame->get_YieldInfoStr(), "FMT_NODBTJPN");
    r.game_rule = 1;
    // Compensation is still 0 here. Taking away the two stones is what turns "none" into the
    // default 3.75.
    r.yield_count = 0;
    EXPECT_EQ(rig.frame->get_YieldInfoStr(), "FMT_BKDB 3.75MSG_GAMEOVERCHN");
}

TEST(PlayRoomPanels, TitleGrowsWithNamesReviewRuleAndResult)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    const QString head = "7USPOS_ROOMHDCAP_CPGO_ABUSPOS_RMGM   ";
    // Type 10 adds no rule section, so the title stays at the head, and later head plus names,
    // until the type becomes 1 below.
    f.manager()->Game_Rule.game_type = 10;
    EXPECT_EQ(f.get_FrameTitleInfo(), head);

    f.set_GmUsRmShowInfo("10001", "10002", "me", "rival", 5, 7, true);
    // The title names white first, although the call above passes black's name and level first.
    const QString names = "rival（" + TTenroUserInfo::getUserLevelString(7) + "）【CAP_WHITE】 VS  me（"
                          + TTenroUserInfo::getUserLevelString(5) + "）【CAP_BLACK】   ";
    EXPECT_EQ(f.get_FrameTitleInfo(), head + names);

    // The review mark goes between head and names, and must vanish once the flag is cleared.
    f.Is_Discuss = true;
    EXPECT_EQ(f.get_FrameTitleInfo(), head + "FMT_FUPAN   " + names);
    f.Is_Discuss = false;

    TTENROGameRuleInfo &r = f.manager()->Game_Rule;
    r.game_type = 1;
    r.game_rule = 1;
    // Unlike the rule lines, the title does show the handicap text for 0 stones.
    EXPECT_EQ(f.get_FrameTitleInfo(), head + names + "FMT_GMCT   FMT_YD0   FMT_BKDB 3.75MSG_GAMEOVERCHN   ");
    r.game_type = 2;
    r.game_rule = 2;
    r.yield_count = 3;
    f.manager()->SGF_Info.game_result = "W+R";
    EXPECT_EQ(f.get_FrameTitleInfo(),
              head + names + "FMT_GMFD   FMT_YD3   FMT_NODBTJPN   " + TTenroSGFInfo::get_GMResultString("W+R", 2));
    f.manager()->SGF_Info.game_result = "0"; // one character is no result
    EXPECT_EQ(f.get_FrameTitleInfo(), head + names + "FMT_GMFD   FMT_YD3   FMT_NODBTJPN   ");
}

TEST(PlayRoomPanels, PlayerPanelsTakeSeatsNamesAndHallRecords)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    // The ids come as room owner and challenger, the names and levels as black and white. The
    // final flag tells whether the owner is black: false here, so the challenger 10001 becomes
    // gmusid_fst.
    f.set_GmUsRmShowInfo("10002", "10001", "me", "rival", 3, 4, false);
    EXPECT_EQ(f.gmusid_fst, "10001");
    EXPECT_EQ(f.gmusid_sct, "10002");
    // ASSERT, because the next line dereferences the pointer and a null one must end the test
    // first.
    ASSERT_TRUE(f.get_USER_ROOM());
    EXPECT_EQ(f.get_USER_ROOM()->user_nickname, "rival");
    ASSERT_TRUE(f.get_USER_CHALLENGER());
    EXPECT_EQ(f.get_USER_CHALLENGER()->user_nickname, "me");
    EXPECT_EQ(f.bk_nickname_show, "me");
    EXPECT_EQ(f.wt_level_show, 4);
    EXPECT_TRUE(f.Label_BlackName->text().startsWith("me（"));
    EXPECT_TRUE(f.Label_WhiteName->text().startsWith("rival（"));

    // an opponent who left the hall, and no white name: the white label keeps its text
    f.set_GmUsRmShowInfo("10002", "10009", "rival", "", 4, 0, true);
    EXPECT_EQ(f.gmusid_fst, "10002");
    // The seat keeps the id although the hall has no record for it; the challenger record left by
    // the first call has to be dropped.
    EXPECT_EQ(f.gmusid_sct, "10009");
    EXPECT_FALSE(f.get_USER_CHALLENGER());
    EXPECT_TRUE(f.Label_BlackName->text().startsWith("rival（"));
    EXPECT_TRUE(f.Label_WhiteName->text().startsWith("rival（"));
}

TEST(PlayRoomPanels, DiagramsWaitForTheEndOfTheGameAndComeInOrder)
{
    using namespace playroompanels_test;
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;

    // between games a diagram is shown at once, once per id
    f.rec_UsScmDgm(dgm("d0", "10003"));
    f.rec_UsScmDgm(dgm("d0", "10003"));
    // The repeated id adds neither a list entry nor a second host call.
    EXPECT_EQ(ids(f.List_ShowDgm), QStringList{"d0"});
    EXPECT_EQ(shownFor(rig.host.calls), QStringList{"10003"});
    // The nickname is looked up from the sender's id when the diagram arrives.
    EXPECT_EQ(f.List_ShowDgm[0]->sdgm_usnick, "watcher");

    // during the own game they are held
    rig.host.calls.clear();
    f.manager()->Now_Mod = PLAYMOD_PLAY;
    f.rec_UsScmDgm(dgm("d1", "10002"));
    f.rec_UsScmDgm(dgm("d2", "10001"));
    // Counting holds diagrams back just as play does.
    f.manager()->Now_Mod = PLAYMOD_CALC;
    f.rec_UsScmDgm(dgm("d3", "10077"));
    EXPECT_EQ(ids(f.List_HdDgm), (QStringList{"d1", "d2", "d3"}));
    EXPECT_EQ(ids(f.List_ShowDgm), QStringList{"d0"});
    EXPECT_TRUE(shownFor(rig.host.calls).isEmpty());
    // a held diagram cannot be opened yet
    f.Show_UsScmDgmDlg("d1");
    EXPECT_TRUE(rig.host.studies.isEmpty());
    EXPECT_EQ(f.List_HdDgm[1]->sdgm_usnick, "me");
    // A sender the hall does not know leaves the nickname empty, but the diagram is kept and shown
    // later like the others.
    EXPECT_TRUE(f.List_HdDgm[2]->sdgm_usnick.isEmpty());

    // after the game: shown in the order received
    f.manager()->Now_Mod = PLAYMOD_NONE;
    // The mode has to leave play and counting before this call, which then moves the held diagrams
    // over to the shown list.
    f.refresh_UsScmDgm();
    EXPECT_TRUE(f.List_HdDgm.empty());
    EXPECT_EQ(ids(f.List_ShowDgm), (QStringList{"d0", "d1", "d2", "d3"}));
    // The call log was cleared after d0, so only the three released diagrams appear in it.
    EXPECT_EQ(shownFor(rig.host.calls), (QStringList{"10002", "10001", "10077"}));
    f.refresh_UsScmDgm();
    // With nothing held, a second refresh must not show anything again.
    EXPECT_EQ(f.List_ShowDgm.size(), 4u);

    // the links keep working
    f.is_CanDgmMsg = true;
    f.Show_UsScmDgmDlg("d2");
    f.Show_UsScmDgmDlg("nope");
    // One entry only: the unknown id opened nothing.
    EXPECT_EQ(rig.host.studies, QStringList{"dgm:7,1:d2"});
}

TEST(PlayRoomPanels, DiagramsAreHeldWhileAWatchedGameRuns)
{
    using namespace playroompanels_test;
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.set_RMType_GMLkOn();
    f.manager()->Now_Mod = PLAYMOD_LKON;
    f.set_LkOnInGming(true);
    f.rec_UsScmDgm(dgm("w1", "10002"));
    EXPECT_EQ(ids(f.List_HdDgm), QStringList{"w1"});
    EXPECT_TRUE(f.List_ShowDgm.empty());
    // Now_Mod stays PLAYMOD_LKON throughout, so for a watcher it is this flag, not the mode, that
    // decides whether diagrams are held.
    f.set_LkOnInGming(false);
    f.refresh_UsScmDgm();
    EXPECT_EQ(ids(f.List_ShowDgm), QStringList{"w1"});
}

TEST(PlayRoomPanels, DateTimeTextHasNoSlashes)
{
    // The value depends on the current time, so only its form is checked: no slash of either kind,
    // and a space inside.
    const QString s = TFramePlayGoRoom::get_NowDatetimeString();
    EXPECT_FALSE(s.isEmpty());
    EXPECT_FALSE(s.contains('/'));
    EXPECT_FALSE(s.contains('\\'));
    EXPECT_TRUE(s.contains(' '));
}
