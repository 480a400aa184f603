/*
 * Drives the commentator's and viewers' broadcast rooms through their own buttons and menu items,
 * and plays the relayed game into them through the ntRc_ calls. The tests then compare the
 * requests sent, the position index, the mode and the stones on the logic board. Reading
 * rig.sent() also empties it, so a bare call drops the requests of the preparation and the next
 * read holds just those of the action under test. Two tests work on the board managers directly,
 * without a room. The last ones cover user rights, tabs, button pictures and menus.
 */
#include "CKZImgGdiBitBtn.h"
#include "CBocRoomRig.h"
#include "CToolPictures.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Builds the expected request lists from plain literals; L({}) gives the empty list, meaning
// nothing was sent.
QStringList L(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *s : l)
        r << QString::fromLatin1(s);
    return r;
}

// Five study stones along row 0 after the study starts at the record's last move.
void studyStones(TBocMngRig &rig, int n)
{
    // The stones go to (0, 0), (1, 0) and so on, so n must not exceed the board's width. A failed
    // ASSERT leaves this helper only, and the calling test goes on to its next line.
    for (int k = 0; k < n; ++k)
        ASSERT_TRUE(rig.m().go_StudyStone(k, 0));
}
} // namespace

TEST(BocRoom, NotStartedGameKeepsTheBoardControlsOffUntilItStarts)
{
    TBocMngRig rig;
    // With an empty record and 1 as the second argument the room opens in BOCMOD_NONE;
    // ntRc_GmStart below is what moves it to BOCMOD_GAME.
    rig.enter({}, 1);
    TFrameBocRoom &f = *rig.frame;
    EXPECT_EQ(f.get_RoomType(), FRMTP_BROADCAST);
    EXPECT_EQ(rig.m().Now_Mod, BOCMOD_NONE);
    for (QWidget *b :
         std::initializer_list<QWidget *>{f.Btn_goPres, f.Btn_goNext, f.Btn_Study, f.Btn_Restore, f.Btn_RStudy})
        EXPECT_FALSE(b->isEnabled());
    f.ntRc_GmGoSt(3, 3, STONE_BLACK, 0, 0, 0, 0); // before the start: not taken
    EXPECT_EQ(rig.m().rec_Count(), 0);
    f.ntRc_GmStart();
    EXPECT_EQ(rig.m().Now_Mod, BOCMOD_GAME);
    EXPECT_TRUE(f.Btn_Study->isEnabled());
    EXPECT_FALSE(f.Btn_Restore->isEnabled());
    // The same move as the one refused above, which shows that the start of the game, not the
    // point or the colour, decides whether it is taken.
    f.ntRc_GmGoSt(3, 3, STONE_BLACK, 0, 0, 0, 0);
    EXPECT_EQ(rig.colourAt(3, 3), STONE_BLACK);
    EXPECT_EQ(f.Now_StIdx, 1);
    // Following the relayed game is not a step of the commentator's, so neither the start nor the
    // move makes the room send a request.
    EXPECT_TRUE(rig.sent().isEmpty());
}

// The commentator's steps on a six-move record, from the live position, and what they send.
TEST(BocRoom, NavigationRequests)
{
    TBocMngRig rig;
    rig.enter(bocMoves(6));
    TFrameBocRoom &f = *rig.frame;
    // The steps share one room and each starts where the one before it ended, so their order
    // matters: adding, dropping or moving one changes what the later ones must expect. A change of
    // mode shows as request 1127, with 15 where the step ends in BOCMOD_RECORD and 14 where it
    // ends in BOCMOD_GAME. A step that stays in record mode sends its movement alone, as "forward"
    // does from move 1 to 2.
    struct Step
    {
        const char *name;
        std::function<void()> act;
        QStringList sent;
        int32_t index, mode;
    } steps[] = {
        {"forward in game mode", [&] { f.Btn_goNext->Click(); }, {}, 6, BOCMOD_GAME},
        {"back", [&] { f.Btn_goPres->Click(); }, L({"0/1127 [31,15,5]", "0/1135 [31,5]"}), 5, BOCMOD_RECORD},
        {"forward onto the last move", [&] { f.Btn_goNext->Click(); }, L({"0/1127 [31,14,6]"}), 6, BOCMOD_GAME},
        {"five back", [&] { f.Btn_goPres5->Click(); }, L({"0/1127 [31,15,1]", "0/1137 [31,1]"}), 1, BOCMOD_RECORD},
        {"forward", [&] { f.Btn_goNext->Click(); }, L({"0/1141 [31,2]"}), 2, BOCMOD_RECORD},
        {"five forward to the end", [&] { f.Btn_goNext5->Click(); }, L({"0/1127 [31,14,6]"}), 6, BOCMOD_GAME},
        {"jump from game mode",
         [&] {
             // From move 6 in game mode to move 3: the change to record mode is sent first, then
             // the jump itself.
             f.Edit_GoJump->setText("3");
             f.Btn_goJumpClick();
         },
         L({"0/1127 [31,15,3]", "0/1147 [31,3]"}), 3, BOCMOD_RECORD},
        {"jump text not a number",
         [&] {
             // Text that is no number leaves index and mode as they were, at 3 in record mode, and
             // sends nothing.
             f.Edit_GoJump->setText("x");
             f.Btn_goJumpClick();
         },
         {},
         3,
         BOCMOD_RECORD},
        {"jump onto the last move",
         [&] {
             // 60 lies beyond the six moves, so the jump stops at 6. Reaching the last move
             // returns the room to game mode, just as stepping forward onto it does.
             f.Edit_GoJump->setText("60");
             f.Btn_goJumpClick();
         },
         L({"0/1127 [31,14,6]"}), 6, BOCMOD_GAME},
        {"back to the start", [&] { f.Btn_goStart->Click(); }, L({"0/1127 [31,15,0]", "0/1139 31"}), 0, BOCMOD_RECORD},
        {"back at move 0", [&] { f.Btn_goPres->Click(); }, {}, 0, BOCMOD_RECORD},
        {"five back at move 0", [&] { f.Btn_goPres5->Click(); }, {}, 0, BOCMOD_RECORD},
        {"start at move 0", [&] { f.Btn_goStart->Click(); }, {}, 0, BOCMOD_RECORD},
        {"end", [&] { f.Btn_goEnd->Click(); }, L({"0/1127 [31,14,6]"}), 6, BOCMOD_GAME},
    };
    for (const Step &s : steps) {
        s.act();
        // Read once per step: the call empties the list, so a second read here would find nothing,
        // and a skipped one would leave these requests to the next step.
        EXPECT_EQ(rig.sent(), s.sent) << s.name;
        EXPECT_EQ(rig.m().St_Index, s.index) << s.name;
        EXPECT_EQ(rig.m().Now_Mod, s.mode) << s.name;
        EXPECT_EQ(f.Now_StIdx, s.index) << s.name;
    }
    // A move of the relayed game in record mode only extends the record.
    f.Btn_goPres->Click();
    rig.sent();
    // The record grows to seven moves while the view stays at move 5, so the new stone is not on
    // the board yet. Going to the end then shows it and reports index 7 instead of 6.
    f.ntRc_GmGoSt(12, 12, STONE_BLACK, 0, 0, 0, 0);
    EXPECT_EQ(rig.m().St_Index, 5);
    EXPECT_EQ(rig.colourAt(12, 12), STONE_EMPTY);
    f.Btn_goEnd->Click();
    EXPECT_EQ(rig.sent(), L({"0/1127 [31,14,7]"}));
    EXPECT_EQ(rig.colourAt(12, 12), STONE_BLACK);
}

// Five back in a study takes off study stones only and stops at the record's move. With five
// stones none is left and the history holds the 6 record moves; with six stones one is left and
// the history holds 6 + 1 = 7.
TEST(BocRoom, StudyBackByFiveAndTheSideToMove)
{
    for (int n : {5, 6}) {
        TBocMngRig rig;
        rig.enter(bocMoves(6));
        rig.frame->Btn_StudyClick();
        EXPECT_EQ(rig.sent(), L({"0/1127 [31,16,6]"}));
        EXPECT_TRUE(rig.frame->Btn_Restore->isEnabled());
        // During a study the way out is Btn_Restore; stepping forward through the record is
        // switched off.
        EXPECT_FALSE(rig.frame->Btn_goNext->isEnabled());
        studyStones(rig, n);
        // One request goes out for each study stone. This read also clears them, so the next one
        // sees just the five-back request.
        EXPECT_EQ(rig.sent().size(), n);
        rig.frame->Btn_goPres5->Click();
        EXPECT_EQ(rig.sent(), n == 5 ? L({"0/1139 31"}) : L({"0/1137 [31,6]"})) << n;
        EXPECT_EQ(rig.m().St_AddStones.size(), n == 5 ? 0 : 1) << n;
        EXPECT_EQ(rig.m().Logic_Board->get_History().stone_id.size(), n == 5 ? 6u : 7u) << n;
    }
    // black, white, one back: the next stone is black again
    TBocMngRig rig;
    rig.enter(bocMoves(6));
    rig.frame->Btn_StudyClick();
    studyStones(rig, 2);
    // Six moves have been played, so black is to move and the first study stone is black.
    EXPECT_EQ(rig.m().St_AddStones[0].st_color, STONE_BLACK);
    rig.frame->Btn_goPres->Click();
    rig.sent();
    ASSERT_TRUE(rig.m().go_StudyStone(9, 0));
    EXPECT_EQ(rig.sent(), L({"0/1129 [31,[1,9,0]]"}));
    EXPECT_FALSE(rig.m().go_StudyStone(9, 0)); // occupied
}

TEST(BocRoom, LettersStopAfterZAndClearing)
{
    TBocMngRig rig;
    rig.enter(bocMoves(2));
    rig.frame->Btn_StudyClick();
    rig.frame->ChkBox_Add->click();
    EXPECT_EQ(rig.m().Mark_Mode, BOCMARK_LETTER);
    // Fills row 5 with the first 19 letters and puts the other seven on row 6, the last at (6, 6).
    // The point (0, 10) tried next is free, so its refusal comes from the letters running out and
    // not from an occupied point.
    for (int k = 0; k < 26; ++k)
        EXPECT_TRUE(rig.m().add_StudyMark(k % 19, 5 + k / 19)) << k;
    EXPECT_FALSE(rig.m().add_StudyMark(0, 10)); // the 27th letter
    EXPECT_EQ(rig.m().St_Marks.last().adchr, QChar('Z'));
    rig.sent();
    rig.frame->Btn_ClrMarkClick();
    EXPECT_EQ(rig.sent(), L({"0/1133 31"}));
    rig.frame->Btn_ClrMarkClick();
    EXPECT_TRUE(rig.sent().isEmpty()); // no marks: nothing sent
    // Clearing also leaves letter mode, so the next point played is a study stone again without a
    // click on ChkBox_Add.
    EXPECT_EQ(rig.m().Mark_Mode, BOCMARK_STONE);
    EXPECT_TRUE(rig.m().go_StudyStone(3, 12));
}

// A take-back shortens the record at once, but what the commentator sees depends on where he
// stands: on the new last move he returns to the live game, on an earlier move nothing changes,
// and in a study the change waits until he restores.
TEST(BocRoom, RelayedTakeBacksWhileBrowsingAndStudying)
{
    {
        TBocMngRig rig; // on the move that remains after the take-back
        rig.enter(bocMoves(6));
        rig.frame->Btn_goPres->Click();
        rig.sent();
        // The view is at move 5 of 6. Taking back the sixth makes move 5 the last one, so the room
        // switches to game mode and reports it without any step of the commentator's.
        rig.frame->ntRc_GmRegretOne();
        EXPECT_EQ(rig.sent(), L({"0/1127 [31,14,5]"}));
        EXPECT_EQ(rig.m().St_Index, 5);
        EXPECT_EQ(rig.m().Now_Mod, BOCMOD_GAME);
    }
    {
        TBocMngRig rig; // earlier
        rig.enter(bocMoves(6));
        rig.frame->Btn_goPres5->Click();
        rig.sent();
        // The view is at move 1 and the record shrinks to 5. Move 1 is still not the last, so the
        // room stays in record mode and sends nothing.
        rig.frame->ntRc_GmRegretOne();
        EXPECT_TRUE(rig.sent().isEmpty());
        EXPECT_EQ(rig.m().Now_Mod, BOCMOD_RECORD);
    }
    {
        TBocMngRig rig; // studying at the last move; the record then takes a different move
        rig.enter(bocMoves(6));
        rig.frame->Btn_StudyClick();
        studyStones(rig, 3);
        rig.frame->ntRc_GmRegretOne();
        rig.frame->ntRc_GmRegretOne();
        // The record goes from 6 to 4 by the two take-backs and to 5 by this move. The study board
        // must not show the new stone, since it still stands on the position the study started
        // from.
        rig.frame->ntRc_GmGoSt(0, 18, STONE_BLACK, 0, 0, 0, 0);
        EXPECT_EQ(rig.colourAt(0, 18), STONE_EMPTY);
        rig.sent();
        rig.frame->Btn_RestoreClick();
        EXPECT_EQ(rig.sent(), L({"0/1127 [31,14,5]"}));
        EXPECT_EQ(rig.m().St_Index, 5);
        EXPECT_EQ(rig.colourAt(0, 18), STONE_BLACK);
        EXPECT_EQ(rig.colourAt(10, 10), STONE_EMPTY);
        EXPECT_EQ(rig.colourAt(0, 0), STONE_EMPTY);
        // Restoring builds the board from the record as it is now: five moves with the new stone
        // at (0, 18), and neither the three study stones nor the moves taken back.
        EXPECT_EQ(rig.m().Logic_Board->get_History().stone_id.size(), 5u);
    }
}

// An upload locks the button and the note until the server's copy comes back through
// rec_ScmDgmByBoc; only then is the note cleared and the button freed. Without the lock the same
// study could be sent twice.
TEST(BocRoom, PublishingAStudyWaitsForTheEcho)
{
    TBocMngRig rig;
    rig.enter(bocMoves(4));
    TFrameBocRoom &f = *rig.frame;
    f.Btn_StudyClick();
    studyStones(rig, 2);
    f.Memo_GmVaryText->setPlainText(QStringLiteral("line one\nline two"));
    f.to_uploadGMStudy();
    ASSERT_EQ(rig.bocHost.dgms.size(), 1);
    const TKZHanvoSmcDgm d = rig.bocHost.dgms[0];
    // The position in the record at which the study began, not counting the two study stones.
    EXPECT_EQ(d.sdgm_stdidx, 4);
    EXPECT_EQ(d.sdgm_usid, QStringLiteral("10001"));
    // Line ends in the note are sent as CR LF, whatever the text box uses.
    EXPECT_EQ(d.sdgm_note, QStringLiteral("line one\r\nline two"));
    // The first study stone, black at (0, 0), in SGF form: the letter a stands for coordinate 0.
    EXPECT_TRUE(d.sdgm_qpinfo.contains(QStringLiteral(";B[aa]")));
    EXPECT_FALSE(f.Btn_UpChange->isEnabled());
    EXPECT_TRUE(f.Memo_GmVaryText->isReadOnly());
    TKZHanvoSmcDgm echo = d;
    echo.sdgm_id = QStringLiteral("e1");
    f.rec_ScmDgmByBoc(echo);
    EXPECT_TRUE(f.Btn_UpChange->isEnabled());
    EXPECT_TRUE(f.Memo_GmVaryText->toPlainText().isEmpty());
    // outside a study the echo leaves the button alone
    f.to_uploadGMStudy();
    // The study is left before the echo arrives. Btn_UpChange belongs to a study, so the late echo
    // must not enable it.
    f.Btn_RestoreClick();
    f.rec_ScmDgmByBoc(echo);
    EXPECT_FALSE(f.Btn_UpChange->isEnabled());
    // a blank note is empty
    f.Btn_StudyClick();
    f.Memo_GmVaryText->setPlainText(QStringLiteral("  \n "));
    f.to_uploadGMStudy();
    EXPECT_TRUE(rig.bocHost.dgms.last().sdgm_note.isEmpty());
    // The new study has no stones yet, so the diagram carries no moves. The earlier uploads did,
    // which shows that this is a fresh one.
    EXPECT_TRUE(rig.bocHost.dgms.last().sdgm_qpinfo.isEmpty());
}

// The exit menu offers one of two ways out: Mnu_ExtMtnRm while the game runs and Mnu_ExtDelRm once
// it is over.
TEST(BocRoom, LeavingPausesOrEndsTheBroadcast)
{
    TBocMngRig rig;
    rig.enter(bocMoves(2));
    rig.frame->Btn_RExtRoom->Click();
    EXPECT_TRUE(rig.frame->Mnu_ExtMtnRm->isEnabled());
    EXPECT_FALSE(rig.frame->Mnu_ExtDelRm->isEnabled());
    rig.frame->Mnu_ExtDelRm->trigger(); // refused while the game runs
    EXPECT_TRUE(rig.bocHost.calls.isEmpty());
    rig.frame->ntRc_GmOver(QStringLiteral("B+R"), QString());
    rig.frame->Btn_RExtRoom->Click();
    EXPECT_FALSE(rig.frame->Mnu_ExtMtnRm->isEnabled());
    rig.frame->Mnu_ExtDelRm->trigger();
    rig.frame->exit_Room(); // the tab is closing already: nothing twice
    // One call and one closed room, although the menu item and exit_Room both ask to leave: the
    // second request must have no effect.
    EXPECT_EQ(rig.bocHost.calls, L({"over:30,31"}));
    EXPECT_EQ(rig.host.closed, QList<int32_t>{31});
}

TEST(BocRoom, HandicapStonesAfterReturningToTheStart)
{
    TGoBoardRig board{600, 600};
    TFrameRecWnd wnd;
    TTenroBocPSDMng m(&board.parent, 19, board.res.get());
    // With four handicap stones white moves first, so the record begins with white. The handicap
    // stones are not moves: they must be on the board at index 0, and still be there after
    // stepping forward from it.
    m.ini_StonesInfo(2, 19, {TTenroStone(10, 10, STONE_WHITE), TTenroStone(9, 9, STONE_BLACK)}, 4);
    EXPECT_EQ(m.rmw_go_Start(), 0);
    EXPECT_EQ(m.Logic_Board->get_StoneColor(3, 3), STONE_BLACK);
    m.rmw_go_Next();
    EXPECT_EQ(m.Logic_Board->get_StoneColor(10, 10), STONE_WHITE);
    EXPECT_EQ(m.Logic_Board->get_StoneColor(15, 15), STONE_BLACK);
    // a pass without colour after the handicap and two moves is white's
    m.net_RmGoPass();
    EXPECT_EQ(m.SGF_Info.stone_id.last().st_color, STONE_WHITE);
}

TEST(BocSmallBoard, LiveRecordPassesAndTakeBacks)
{
    TGoBoardRig board{300, 300};
    TTenroBocSmallBdMng s(&board.parent, 19, board.res.get());
    EXPECT_EQ(s.get_NowStudyDlgSgfObj(), nullptr);
    s.game_Regret(); // empty history: nothing
    s.ini_StonesInfo(19, 4);
    // Handicap stones give white the first turn, even though no move has been played.
    EXPECT_FALSE(s.Is_BlackTurn);
    s.game_PassOne(); // white first after handicap stones
    EXPECT_EQ(s.Logic_Board->get_History().stone_id.back().st_color, STONE_WHITE);
    s.ini_StonesInfo(19, 0, bocMoves(5));
    // Five moves starting with black end with black, so the pass falls to white. It becomes the
    // sixth entry, index 5.
    s.game_PassOne();
    EXPECT_EQ(s.Logic_Board->get_History().stone_id.back().st_color, STONE_WHITE);
    // Starts at index 6 because the pass has taken the place of move 5. The record then holds 5
    // moves, the pass and 5 stones, 11 in all, and the pass is told by pos_x -1.
    for (const TTenroStone &st : bocMoves(14).mid(6, 5))
        s.game_NetGoStone(st.pos_x, st.pos_y, st.st_color == STONE_BLACK ? STONE_WHITE : STONE_BLACK);
    const auto rec = s.get_NowStudyDlgSgfObj();
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->stone_id.size(), 11);
    EXPECT_EQ(rec->stone_id[5].pos_x, -1);
    s.game_Regret();
    EXPECT_EQ(s.get_NowStudyDlgSgfObj()->stone_id.size(), 10);
}

// The user menu: the commentator may put a viewer out and mute him; a viewer may not.
TEST(BocRoom, UserMenuByRoom)
{
    TBocMngRig mng;
    mng.enter(bocMoves(1));
    mng.frame->add_userList({"10003"});
    // USID_SHOW names the user the menu is for. set_MenuOpe works out the items from it, so it has
    // to be called again after each change of the user or of the block list.
    mng.frame->USID_SHOW = QStringLiteral("10003");
    mng.frame->set_MenuOpe();
    EXPECT_TRUE(mng.frame->MenuUs_TickOff->isVisible());
    EXPECT_TRUE(mng.frame->MenuUs_TickOff->isEnabled());
    mng.frame->MenuUs_TickOff->trigger();
    EXPECT_TRUE(mng.host.calls.contains(QStringLiteral("tickoff:31,10003")));
    mng.frame->USID_SHOW = QStringLiteral("10001"); // himself
    mng.frame->set_MenuOpe();
    EXPECT_FALSE(mng.frame->MenuUs_TickOff->isEnabled());
    EXPECT_TRUE(mng.frame->MenuUs_Usinfo->isEnabled());

    TBocRoomRig view;
    view.enter(bocMoves(1));
    view.frame->USID_SHOW = QStringLiteral("10002");
    view.frame->set_MenuOpe();
    // For a viewer the item is hidden altogether, while the commentator looking at himself merely
    // finds it disabled.
    EXPECT_FALSE(view.frame->MenuUs_TickOff->isVisible());
    EXPECT_TRUE(view.frame->MenuUs_TrsMoney->isEnabled());
    view.host.blockedIds << QStringLiteral("10002");
    view.frame->set_MenuOpe();
    EXPECT_FALSE(view.frame->MenuUs_SdMsg->isEnabled());
    view.frame->USID_SHOW = QStringLiteral("77777"); // not in the hall
    view.frame->set_MenuOpe();
    EXPECT_FALSE(view.frame->MenuUs_Usinfo->isEnabled());
}

// The commentator's room has the user list and the chat on a tab of their own, between the
// commentary and the game information; the viewers' room keeps them under the commentary.
TEST(BocRoom, UsersAndChatOnTheirOwnTabInTheCommentatorsRoom)
{
    TBocMngRig mng;
    mng.enter(bocMoves(1));
    QTabWidget *pages = mng.frame->Page_Info;
    // An ASSERT, because widget(1) and widget(2) would be null with fewer tabs and the checks
    // below call through the page pointer.
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), tenroText("CAP_GMINFOHINT"));
    EXPECT_EQ(pages->tabText(1), tenroText("CAP_RMINFOHINT"));
    EXPECT_EQ(pages->tabText(2), tenroText("BOC_GMCLRINFO"));
    // isAncestorOf finds the control at any depth, so the layout inside a page can change without
    // breaking the test.
    EXPECT_TRUE(pages->widget(0)->isAncestorOf(mng.frame->Web_GmVaryInfo));
    for (QWidget *w :
         std::initializer_list<QWidget *>{mng.frame->ListView_RoomUser, mng.frame->Web_ChatInfo, mng.frame->Edit_Chat})
        EXPECT_TRUE(pages->widget(1)->isAncestorOf(w)) << w->objectName().toStdString();

    TBocRoomRig view;
    view.enter(bocMoves(1));
    ASSERT_EQ(view.frame->Page_Info->count(), 2);
    EXPECT_TRUE(view.frame->Page_Info->widget(0)->isAncestorOf(view.frame->Web_ChatInfo));
    EXPECT_EQ(view.frame->Page_Info->tabText(1), tenroText("BOC_GMCLRINFO"));
}

// The board's edge buttons and the step buttons show the skin's pictures; the tool-bar button
// hides and shows the bar and swaps its picture and hint; the buttons keep their places.
TEST(BocRoom, EdgeAndStepButtonsWithTheSkinsPictures)
{
    // Declared before the rig and therefore destroyed after it, so the pictures outlive the room
    // whose buttons show them.
    TToolPictures pics;
    TBocMngRig rig;
    rig.enter(bocMoves(1));
    TFrameBocRoom &f = *rig.frame;
    const std::pair<TKZImgGdiBitBtn *, int> edge[] = {
        {f.Btn_ShowTools, 1}, {f.Btn_ShowCodP, 2}, {f.Btn_FullScreenP, 3}};
    for (const auto &[b, pic] : edge) {
        EXPECT_EQ(TToolPictures::toolOf(b), pic) << b->objectName().toStdString();
        EXPECT_TRUE(b->Caption().isEmpty()) << b->objectName().toStdString();
        EXPECT_EQ(TToolPictures::edgeLook(b), "B top hot clear") << b->objectName().toStdString();
    }
    int i = 0;
    // The order of this list is the order of the pictures in DirectBtnList: Btn_goStart has index
    // 0 and Btn_goJump index 6.
    for (TKZImgGdiBitBtn *b :
         {f.Btn_goStart, f.Btn_goPres5, f.Btn_goPres, f.Btn_goNext, f.Btn_goNext5, f.Btn_goEnd, f.Btn_goJump}) {
        EXPECT_EQ(b->S_ShowPic(), pics.res.DirectBtnList.value(i)) << i;
        EXPECT_TRUE(b->Caption().isEmpty()) << i;
        EXPECT_FALSE(b->toolTip().isEmpty()) << i;
        ++i;
    }

    // isHidden tells whether the panel itself was hidden, and so does not depend on the room's
    // window being on the screen, as isVisible would.
    EXPECT_FALSE(f.Panel_LftBtmBase->isHidden());
    f.Btn_ShowTools->Click();
    EXPECT_TRUE(f.Panel_LftBtmBase->isHidden());
    // Hint and picture describe what the next click does: with the bar hidden the button offers to
    // show it and has picture 0, with the bar shown it offers to hide it and has picture 1.
    EXPECT_EQ(f.Btn_ShowTools->toolTip(), QStringLiteral("HINT_SHOWTOOLBAR"));
    EXPECT_EQ(TToolPictures::toolOf(f.Btn_ShowTools), 0);
    f.Btn_ShowTools->Click();
    EXPECT_FALSE(f.Panel_LftBtmBase->isHidden());
    EXPECT_EQ(f.Btn_ShowTools->toolTip(), QStringLiteral("HINT_HIDETOOLBAR"));
    EXPECT_EQ(TToolPictures::toolOf(f.Btn_ShowTools), 1);

    f.Panel_LftTopBase->resize(500, 400);
    f.Panel_LftTopBaseResize();
    // The buttons follow the panel's right and bottom edges: 500 - 20 = 480 across, 400 - 20 = 380
    // down for Btn_ShowTools, and Btn_ShowCodP 25 above that at 355. Btn_FullScreenP keeps to the
    // top, at 3.
    EXPECT_EQ(f.Btn_FullScreenP->pos(), QPoint(480, 3));
    EXPECT_EQ(f.Btn_ShowTools->pos(), QPoint(480, 380));
    EXPECT_EQ(f.Btn_ShowCodP->pos(), QPoint(480, 355));
    f.Btn_FullScreenP->Click();
    EXPECT_TRUE(rig.host.fullScreen);
}

// Showing and hiding the small board are the manager's menu items; a commentator who is no
// manager does not get them.
TEST(BocRoom, SmallBoardItemsOnlyInTheManagersMenu)
{
    const auto texts = [](QMenu *m) {
        QStringList t;
        for (QAction *a : m->actions())
            t << a->text();
        return t;
    };
    TBocMngRig rig;
    rig.enter(bocMoves(1));
    TFrameBocRoom &f = *rig.frame;
    f.Btn_RMenu->Click();
    // Null when the click did not open this menu, so the ASSERT ends the test before the texts are
    // read.
    QMenu *shown = f.R_UsOptMenu->isVisible() ? f.R_UsOptMenu : nullptr;
    ASSERT_TRUE(shown);
    EXPECT_FALSE(texts(shown).contains("BOC_SHOWSMALLBD"));
    EXPECT_FALSE(texts(shown).contains("BOC_HIDESMALLBD"));
    shown->hide();

    // The user becomes a manager while the room stays open. The next click opens PMnu_RmMenu
    // instead, so the choice of menu is made at each click and not when the room is entered.
    rig.me.ustp_ptf = USTPPTF_MNG;
    f.Btn_RMenu->Click();
    ASSERT_TRUE(f.PMnu_RmMenu->isVisible());
    EXPECT_TRUE(texts(f.PMnu_RmMenu).contains("BOC_SHOWSMALLBD"));
    EXPECT_TRUE(texts(f.PMnu_RmMenu).contains("BOC_HIDESMALLBD"));
    f.Mnu_HideSmallBD->trigger();
    EXPECT_TRUE(f.Panel_BocBd->isHidden());
    f.Mnu_ShowSmallBD->trigger();
    EXPECT_FALSE(f.Panel_BocBd->isHidden());
    f.PMnu_RmMenu->hide();
}
