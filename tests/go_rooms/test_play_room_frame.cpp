#include "CPlayRoomRig.h"

#include "CKZImgGdiBitBtn.h"
#include "CSShapeLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(PlayRoomFrame, MadeAsPlayerRoomOnItsRoomNumber)
{
    TPlayRoomRig rig;
    EXPECT_EQ(rig.frame->get_RoomType(), FRMTP_PLAY);
    EXPECT_EQ(rig.frame->get_RoomNum(), 7);
    EXPECT_EQ(rig.frame->manager()->Room_ID, 7);
    // Turning the room into a watcher's room has to change the frame's type and the manager's type
    // together; the two checks below fail if only one follows.
    rig.frame->set_RMType_GMLkOn();
    EXPECT_EQ(rig.frame->get_RoomType(), FRMTP_LOOKON);
    EXPECT_EQ(rig.frame->manager()->MNG_Type, MNGTYPE_LKON);
}

namespace playroomframe_test {

// The room's state that decides its buttons.
struct TButtonCase
{
    const char *name;
    int32_t mode;
    // True unless a case says otherwise, so the cases for counting or a pause also run with the
    // own turn and show that the mode alone closes the turn's buttons there.
    bool ownTurn = true;
    // Take-backs still left, copied to Reg_Count. It enables Btn_Regret only together with the own
    // turn and at least two moves in history.
    int regCount = 0;
    int history = 0; // moves on the board
    // Passes already made, not passes left. With the rig's default parameters 2 still allows one
    // and 3 allows none.
    int passes = 0;
    int stdoffs = 0;
    int32_t roomType = FRMTP_PLAY;
    bool review = false;
    // Whether the own user steers the review, copied to the manager's Is_DiscussOwner. It is
    // separate from owner below: a room owner can have given the power away, and a watcher can
    // hold it.
    bool power = false;
    bool owner = false;
    bool orbit = false;
    bool canDiscuss = false;
    QStringList enabled; // every other game and review control is disabled
};

// Every control the button rule governs, by its name.
QList<QWidget *> ruledControls(TFramePlayGoRoom &f)
{
    // The test compares only the controls listed here, so a control missing from the list could be
    // enabled wrongly without any case failing. The order is free because the names are sorted
    // before the comparison.
    return {f.Btn_PassOne,   f.Btn_Regret,  f.Btn_AppCalc, f.Btn_SureDead,  f.Btn_CancelDead,  f.Btn_StandOff,
            f.Btn_ToLoss,    f.Btn_ROrbit,  f.Btn_RStudy,  f.Btn_RShowNum,  f.Btn_Study,       f.Btn_Restore,
            f.Btn_ClearMark, f.Btn_goStart, f.Btn_goPres5, f.Btn_goPres,    f.Btn_goNext,      f.Btn_goNext5,
            f.Btn_goEnd,     f.Btn_goJump,  f.Btn_BKWTTrs, f.Btn_AddBlack,  f.Btn_AddWhite,    f.Btn_AddCht,
            f.Btn_AddNum,    f.Rbt_BKFirst, f.Rbt_WTFirst, f.Btn_BgDiscuss, f.Btn_DiscussOver, f.Btn_RecPower};
}

// Puts n stones straight on the logic board, without game_GoStone, so a caller can have a history
// of a given length and choose mode and turn itself.
void playMoves(TTenroGamePlayManager &m, int n)
{
    for (int i = 0; i < n; ++i) {
        QList<QPoint> caps;
        // Fills rows of nine with alternating colours: i = 0 is black at (0, 0), i = 8 black at
        // (8, 0), i = 9 white at (0, 1). By the rules of Go that tenth stone takes the last
        // liberty of the black corner stone, so from there on the count of moves and the count of
        // stones on the board can differ.
        m.Logic_Board->set_Stone(i % 9, i / 9, i % 2 == 0 ? STONE_BLACK : STONE_WHITE, &caps);
    }
}

} // namespace playroomframe_test

// Runs the button rule over a table of states and compares the complete set of enabled controls,
// so a button that is wrongly on fails a case just as one that is wrongly off.
TEST(PlayRoomFrame, ButtonStatesFollowModeTurnCountsRoomReviewPowerAndOwner)
{
    using namespace playroomframe_test;
    // Moving through the recorded game, open to whoever holds the review power outside trial play.
    const QStringList nav{"Btn_goStart", "Btn_goPres5", "Btn_goPres", "Btn_goNext",
                          "Btn_goNext5", "Btn_goEnd",   "Btn_goJump"};
    // Trial play keeps the three backward buttons of nav but not the forward ones or the jump, and
    // adds the tools for placing stones and marks.
    const QStringList trial{"Btn_goStart",  "Btn_goPres5", "Btn_goPres", "Btn_Restore",   "Btn_BKWTTrs", "Btn_AddBlack",
                            "Btn_AddWhite", "Btn_AddCht",  "Btn_AddNum", "Btn_ClearMark", "Rbt_BKFirst", "Rbt_WTFirst"};
    // A field left out keeps its default from TButtonCase. Several neighbouring cases differ at a
    // limit: one take-back with two moves enables Btn_Regret, with one move it does not; two
    // passes leave Btn_PassOne on, three turn it off.
    const TButtonCase cases[] = {
        {.name = "no game", .mode = PLAYMOD_NONE, .enabled = {"Btn_RStudy"}},
        {.name = "arranging", .mode = PLAYMOD_ARRANGE, .enabled = {"Btn_RStudy"}},
        {.name = "own turn, nothing used",
         .mode = PLAYMOD_PLAY,
         .enabled = {"Btn_ToLoss", "Btn_PassOne", "Btn_AppCalc", "Btn_StandOff", "Btn_RShowNum"}},
        {.name = "own turn, take-back possible, judgement allowed",
         .mode = PLAYMOD_PLAY,
         .regCount = 1,
         .history = 2,
         .orbit = true,
         .enabled = {"Btn_ToLoss", "Btn_Regret", "Btn_PassOne", "Btn_AppCalc", "Btn_StandOff", "Btn_RShowNum",
                     "Btn_ROrbit"}},
        {.name = "own turn, take-backs left but one move only",
         .mode = PLAYMOD_PLAY,
         .regCount = 1,
         .history = 1,
         .enabled = {"Btn_ToLoss", "Btn_PassOne", "Btn_AppCalc", "Btn_StandOff", "Btn_RShowNum"}},
        {.name = "own turn, moves but no take-backs left",
         .mode = PLAYMOD_PLAY,
         .history = 4,
         .enabled = {"Btn_ToLoss", "Btn_PassOne", "Btn_AppCalc", "Btn_StandOff", "Btn_RShowNum"}},
        {.name = "own turn, passes and draw offers used up",
         .mode = PLAYMOD_PLAY,
         .passes = 3,
         .stdoffs = 3,
         .enabled = {"Btn_ToLoss", "Btn_AppCalc", "Btn_RShowNum"}},
        {.name = "own turn, one pass and two offers left",
         .mode = PLAYMOD_PLAY,
         .passes = 2,
         .stdoffs = 2,
         .enabled = {"Btn_ToLoss", "Btn_PassOne", "Btn_AppCalc", "Btn_StandOff", "Btn_RShowNum"}},
        {.name = "opponent's turn",
         .mode = PLAYMOD_PLAY,
         .ownTurn = false,
         .regCount = 2,
         .history = 4,
         .orbit = true,
         .enabled = {"Btn_ToLoss", "Btn_RShowNum", "Btn_ROrbit"}},
        {.name = "paused for an answer", .mode = PLAYMOD_PAUSE, .enabled = {}},
        {.name = "counting", .mode = PLAYMOD_CALC, .enabled = {"Btn_SureDead", "Btn_CancelDead"}},
        {.name = "own count done", .mode = PLAYMOD_CALCDONE, .enabled = {}},
        {.name = "watching, no judgement",
         .mode = PLAYMOD_LKON,
         .roomType = FRMTP_LOOKON,
         .enabled = {"Btn_RStudy", "Btn_RShowNum"}},
        {.name = "watching with judgement",
         .mode = PLAYMOD_LKON,
         .roomType = FRMTP_LOOKON,
         .orbit = true,
         .enabled = {"Btn_RStudy", "Btn_RShowNum", "Btn_ROrbit"}},
        {.name = "watching a count",
         .mode = PLAYMOD_LKONCALC,
         .roomType = FRMTP_LOOKON,
         .enabled = {"Btn_RStudy", "Btn_RShowNum"}},
        {.name = "owner after the game, review allowed",
         .mode = PLAYMOD_NONE,
         .owner = true,
         .canDiscuss = true,
         .enabled = {"Btn_BgDiscuss", "Btn_RStudy"}},
        {.name = "owner after the game, review not allowed",
         .mode = PLAYMOD_NONE,
         .owner = true,
         .enabled = {"Btn_RStudy"}},
        {.name = "owner playing, review allowed",
         .mode = PLAYMOD_PLAY,
         .ownTurn = false,
         .owner = true,
         .canDiscuss = true,
         .enabled = {"Btn_ToLoss", "Btn_RShowNum"}},
        {.name = "owner counting, review allowed",
         .mode = PLAYMOD_CALC,
         .owner = true,
         .canDiscuss = true,
         .enabled = {"Btn_SureDead", "Btn_CancelDead"}},
        {.name = "owner browsing the review with the power",
         .mode = PLAYMOD_DISCUSS,
         .review = true,
         .power = true,
         .owner = true,
         .canDiscuss = true,
         .enabled =
             QStringList{"Btn_BgDiscuss", "Btn_DiscussOver", "Btn_RStudy", "Btn_RShowNum", "Btn_ROrbit", "Btn_Study"}
             + nav},
        {.name = "owner in trial play",
         .mode = PLAYMOD_STUDYPLAY,
         .review = true,
         .power = true,
         .owner = true,
         .enabled = QStringList{"Btn_DiscussOver", "Btn_RStudy", "Btn_RShowNum", "Btn_ROrbit"} + trial},
        {.name = "owner who gave the power away",
         .mode = PLAYMOD_DISCUSS,
         .review = true,
         .owner = true,
         .enabled = {"Btn_DiscussOver", "Btn_RecPower", "Btn_RStudy", "Btn_RShowNum", "Btn_ROrbit"}},
        {.name = "watcher holding the power",
         .mode = PLAYMOD_DISCUSS,
         .roomType = FRMTP_LOOKON,
         .review = true,
         .power = true,
         .enabled = QStringList{"Btn_RStudy", "Btn_RShowNum", "Btn_ROrbit", "Btn_Study"} + nav},
        {.name = "watcher following the review",
         .mode = PLAYMOD_DISCUSS,
         .roomType = FRMTP_LOOKON,
         .review = true,
         .enabled = {"Btn_RStudy", "Btn_RShowNum", "Btn_ROrbit"}},
        {.name = "watcher in trial play",
         .mode = PLAYMOD_STUDYPLAY,
         .roomType = FRMTP_LOOKON,
         .review = true,
         .power = true,
         .enabled = QStringList{"Btn_RStudy", "Btn_RShowNum", "Btn_ROrbit"} + trial},
    };
    for (const TButtonCase &c : cases) {
        // A new rig for each case, so no count, mode or button state of the case before can leak
        // into this one.
        TPlayRoomRig rig;
        TFramePlayGoRoom &f = *rig.frame;
        TTenroGamePlayManager &m = *f.manager();
        // The own user is 10001. Making that user the room's user is what makes the case an
        // owner's case; otherwise the room belongs to the rival.
        f.USER_ROOM = TPlayRoomRig::user(c.owner ? "10001" : "10002", c.owner ? "me" : "rival");
        f.set_PlayRoomType(c.roomType);
        playMoves(m, c.history);
        m.Now_Mod = c.mode;
        m.Game_Turn = c.ownTurn;
        m.Game_Rule.orbit_judge = c.orbit;
        m.Is_DiscussOwner = c.power;
        f.Reg_Count = c.regCount;
        f.sf_pass_count = c.passes;
        f.AppStdOff_Count = c.stdoffs;
        f.Is_Discuss = c.review;
        f.is_candiscuss = c.canDiscuss;
        // The fields above were written directly, so this call is what turns them into button
        // states. It has to come after the last of them.
        f.set_ButtonOpe();

        QStringList on;
        for (QWidget *w : ruledControls(f))
            if (w->isEnabled())
                on << w->objectName();
        on.sort();
        QStringList want = c.enabled;
        // Some cases join a list of their own with nav or trial. Removing repeats lets such lists
        // overlap, since the list built from the widgets holds each name once.
        want.removeDuplicates();
        want.sort();
        EXPECT_EQ(on, want) << c.name;
        // the owner's review buttons are there for the owner only
        EXPECT_EQ(f.Btn_DiscussOver->isHidden(), !c.owner) << c.name;
        // The frame is not shown in this test, so isVisible would be false for both owner and
        // watcher. isHidden tells whether the button itself was hidden.
        EXPECT_EQ(f.Btn_RecPower->isHidden(), !c.owner) << c.name;
        // an image button looks the way it reacts
        for (QWidget *w : ruledControls(f)) {
            // The cast gives null for controls of another class, such as the radio buttons, which
            // have no S_Enabled of their own to compare.
            if (auto *b = qobject_cast<TKZImgGdiBitBtn *>(w)) {
                EXPECT_EQ(b->S_Enabled(), b->isEnabled()) << c.name << " " << b->objectName().toStdString();
            }
        }
    }
}

TEST(PlayRoomFrame, PassLimitComesFromThePlatformParameters)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.manager()->Now_Mod = PLAYMOD_PLAY;
    // Changed after the frame was built, so the limit must be read when the buttons are set, not
    // kept from the frame's creation.
    rig.params.v.pmt_gmgo_passct = 1;
    f.set_ButtonOpe();
    EXPECT_TRUE(f.Btn_PassOne->isEnabled());
    // The limit is reached when the count equals it: 0 of 1 leaves the button on, 1 of 1 turns it
    // off.
    f.sf_pass_count = 1;
    f.set_ButtonOpe();
    EXPECT_FALSE(f.Btn_PassOne->isEnabled());
    EXPECT_FALSE(f.Btn_PassOne->S_Enabled());
}

TEST(PlayRoomFrame, PlayerColumnWidensWithSpareWidthAndTheBoardTakesTheRest)
{
    struct C
    {
        // W and H are the size given to the base panel, colw the expected width of the player
        // column and left the x of the panels in it. In all cases left is colw - 110, so the
        // narrowest column of 112 leaves 2. For 800 by 500 the spare is 800 - 112 - 522 = 166, a
        // third rounded down is 55, the column is 167 wide and left is 57.
        int W, H, colw, left;
    };
    // spare = W - 112 - (H + 22); the column gains a third of it
    const C cases[] = {
        {600, 500, 112, 2},                        // no spare: narrowest column
        {634, 500, 112, 2},                        // spare 0
        {636, 500, 112, 2},                        // spare 2 gains nothing yet
        {637, 500, 113, 113 - 2 - 108},            // spare 3
        {800, 500, 112 + 166 / 3, 112 + 55 - 110}, // spare 166
    };
    for (const C &c : cases) {
        TPlayRoomRig rig;
        TFramePlayGoRoom &f = *rig.frame;
        f.Panel_LtTopBase->resize(c.W, c.H);
        // Qt holds back the resize event of a widget that is not shown, so the layout is called by
        // hand after the resize.
        f.Panel_LtTopBaseResize();
        EXPECT_EQ(f.Panel_GMUsBase->geometry(), QRect(0, 0, c.colw, c.H)) << c.W;
        // The board's panel begins where the column ends and takes the remaining width, so the two
        // neither overlap nor leave a gap.
        EXPECT_EQ(f.Panel_Top->geometry(), QRect(c.colw, 0, c.W - c.colw, c.H)) << c.W;
        EXPECT_EQ(f.Panel_FstUser->pos(), QPoint(c.left, 2)) << c.W;
        EXPECT_EQ(f.Panel_GmInfo->x(), c.left) << c.W;
        EXPECT_EQ(f.Panel_GmInfo->y(), (c.H - f.Panel_GmInfo->height()) / 2) << c.W;
        EXPECT_EQ(f.Panel_SctUser->pos(), QPoint(c.left, c.H - f.Panel_SctUser->height() - 2)) << c.W;

        // Places the small buttons from the size of Panel_Top, so it must run after the layout
        // above has set that size. For the 800 wide case the panel is 633 wide and the full screen
        // button stands at x = 613.
        f.Panel_TopResize2();
        const int w = f.Panel_Top->width(), h = f.Panel_Top->height();
        EXPECT_EQ(f.Btn_FullScreenP->pos(), QPoint(w - 20, 3));
        EXPECT_EQ(f.Btn_ShowTools->pos(), QPoint(w - 20, h - 20));
        EXPECT_EQ(f.Btn_ShowCodP->pos(), QPoint(w - 20, h - 45));
    }
}

TEST(PlayRoomFrame, ToolBarStartsHiddenAndShowsTheBarOfTheReviewState)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Panel_Bottom->isHidden());

    f.Btn_ShowTools->clicked();
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.Panel_Bottom->isHidden());
    EXPECT_FALSE(f.Panel_LeftBtomTools->isHidden());
    EXPECT_TRUE(f.Panel_ToDiscussBase->isHidden());
    EXPECT_EQ(f.Btn_ShowTools->toolTip(), "HINT_HIDETOOLBAR");
    // The panel is as high as the bar it shows plus 2 above and 2 below. The review bar further
    // down is held to the same rule with its own height.
    EXPECT_EQ(f.Panel_Bottom->height(), f.Panel_LeftBtomTools->height() + 4);
    EXPECT_EQ(f.Panel_LeftBtomTools->y(), 2);
    // centred under the board picture when it fits
    const QWidget *bar = f.Panel_LeftBtomTools;
    // The board's left edge is counted inside the panel to the right of the player column, so the
    // column's width is added to compare it with the bar's position.
    const int boardMid =
        f.Panel_GMUsBase->width() + f.manager()->get_BoardImgLeft() + f.manager()->get_BoardImgWidth() / 2;
    if (bar->width() <= f.manager()->get_BoardImgWidth()) {
        // Halving odd widths in integers can shift the middle, hence the one pixel of tolerance.
        EXPECT_LE(std::abs(bar->x() + bar->width() / 2 - boardMid), 1);
    }
    // Holds also when the bar is wider than the board picture and cannot be centred under it: it
    // must still end inside the panel.
    EXPECT_LE(bar->x() + bar->width(), f.Panel_Bottom->width());

    f.Is_Discuss = true;
    // The review flag was only assigned, so this call swaps the bars while the panel stays open,
    // and the height has to follow the new bar.
    f.set_PanelBtmSkin();
    EXPECT_TRUE(f.Panel_LeftBtomTools->isHidden());
    EXPECT_FALSE(f.Panel_ToDiscussBase->isHidden());
    EXPECT_EQ(f.Panel_Bottom->height(), f.Panel_ToDiscussBase->height() + 4);
    EXPECT_LE(f.Panel_ToDiscussBase->x() + f.Panel_ToDiscussBase->width(), f.Panel_Bottom->width());

    // The panel is open at this point, so the same toggle now hides it and puts back the tooltip
    // that offers to show it.
    f.set_ToolsPanelShow();
    EXPECT_TRUE(f.Panel_Bottom->isHidden());
    EXPECT_EQ(f.Btn_ShowTools->toolTip(), "HINT_SHOWTOOLBAR");
}

TEST(PlayRoomFrame, ToolBarLiesOnBackgroundPictureEleven)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    // Twelve pictures are the fewest for which index 11 exists. Each has its own colour, for
    // example (0, 40, 200) for the first and (110, 40, 90) for the last, so a wrong index cannot
    // pass the image comparison.
    for (int i = 0; i < 12; ++i) {
        QImage tile(8, 8, QImage::Format_RGB32);
        tile.fill(QColor(10 * i, 40, 200 - 10 * i));
        rig.board.res->bak_bmpList << tile;
    }
    f.show();
    f.Btn_ShowTools->clicked();
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.Panel_Bottom->isHidden());
    // Without this flag Qt would not paint a child panel's own window brush, and the picture set
    // in the palette would not be seen.
    EXPECT_TRUE(f.Panel_Bottom->autoFillBackground());
    EXPECT_EQ(f.Panel_Bottom->palette().brush(QPalette::Window).textureImage(), rig.board.res->bak_bmpList.at(11));
}

TEST(PlayRoomFrame, LeavingDuringAGameAsksByTheMovesPlayed)
{
    struct C
    {
        int moves;
        const char *key;
    };
    // The two sides of the limit: up to 10 moves the first message is used, from 11 on the second.
    for (const C &c : {C{10, "MSG_QTRMINGMINGFAIL"}, C{11, "MSG_QTRMINGMING"}}) {
        for (const int answer : {0, 1}) {
            TPlayRoomRig rig;
            TFramePlayGoRoom &f = *rig.frame;
            playroomframe_test::playMoves(*f.manager(), c.moves);
            f.manager()->Now_Mod = PLAYMOD_PLAY;
            // Only the answer 1 leaves the room. With 0 the question is asked in the same way but
            // the host's list of closed rooms stays empty.
            rig.boxes.answers = {answer};
            f.Btn_RExtRoom->clicked();
            ASSERT_EQ(rig.boxes.asked.size(), 1);
            const QString text = QString::fromLatin1(c.key) + "  MSG_ACQSURE";
            EXPECT_EQ(rig.boxes.asked[0].title, text);
            EXPECT_EQ(rig.boxes.asked[0].text, text);
            EXPECT_EQ(rig.host.closed, answer == 1 ? QList<int32_t>{7} : QList<int32_t>{}) << c.moves;
        }
    }
}

TEST(PlayRoomFrame, LeavingWithoutAGameAsksNothingAndLeavesFullScreenAndTheGame)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    // The two players' ids name the own user as one of them, so the game mark that leaving clears
    // is that of this room's game.
    f.gmusid_fst = "10001";
    f.gmusid_sct = "10002";
    rig.host.gmRsting = true;
    rig.host.fullScreen = true;
    f.manager()->Now_Mod = PLAYMOD_NONE;
    f.Btn_RExtRoom->clicked();
    EXPECT_TRUE(rig.boxes.asked.isEmpty());
    EXPECT_EQ(rig.host.closed, QList<int32_t>{7});
    // Leaving must clear the mark of a running game and end full screen, as both belong to the
    // host and outlast the room.
    EXPECT_FALSE(rig.host.gmRsting);
    EXPECT_FALSE(rig.host.fullScreen);

    // a watcher leaves a running game at once and keeps the own game mark of another room
    TPlayRoomRig w;
    w.frame->set_RMType_GMLkOn();
    w.frame->manager()->Now_Mod = PLAYMOD_LKON;
    w.host.gmRsting = true;
    w.frame->exit_Room();
    EXPECT_TRUE(w.boxes.asked.isEmpty());
    EXPECT_EQ(w.host.closed, QList<int32_t>{7});
    EXPECT_TRUE(w.host.gmRsting);
}

// Leaving while the game is being arranged (no colours yet) ends the arranging for the owner and
// for the challenger alike, so that the next invitation is asked, not answered busy.
TEST(PlayRoomFrame, LeavingWhileArrangingEndsTheArranging)
{
    // The own user is once the room's user and once the challenger. The arranging has to end
    // either way, whichever of the two fields holds that user.
    for (const bool owner : {true, false}) {
        TPlayRoomRig rig;
        TFramePlayGoRoom &f = *rig.frame;
        f.USER_ROOM = TPlayRoomRig::user(owner ? "10001" : "10002", owner ? "me" : "rival");
        f.USER_CHALLENGER = TPlayRoomRig::user(owner ? "10002" : "10001", owner ? "rival" : "me");
        f.set_GameReady();
        f.set_GameArrange();
        rig.host.gmRsting = true;
        f.Btn_RExtRoom->clicked();
        EXPECT_TRUE(rig.boxes.asked.isEmpty()) << owner;
        EXPECT_EQ(rig.host.closed, QList<int32_t>{7}) << owner;
        EXPECT_FALSE(rig.host.gmRsting) << owner;
    }
    // An owner waiting alone keeps the mark of a game arranged in another room.
    TPlayRoomRig rig;
    // No challenger is set and set_GameArrange is not called, so nothing in this room can account
    // for the mark set below, and leaving must not clear it.
    rig.frame->USER_ROOM = TPlayRoomRig::user("10001", "me");
    rig.frame->set_GameReady();
    rig.host.gmRsting = true;
    rig.frame->Btn_RExtRoom->clicked();
    EXPECT_EQ(rig.host.closed, QList<int32_t>{7});
    EXPECT_TRUE(rig.host.gmRsting);
}

TEST(PlayRoomFrame, AnswerToTheLeaveQuestionIsCheckedAgainstTheRoomAfterwards)
{
    {
        // a new game began while the question was open: the old answer does not leave it
        TPlayRoomRig rig;
        TFramePlayGoRoom &f = *rig.frame;
        f.manager()->Now_Mod = PLAYMOD_PLAY;
        // Runs while the question is open. A raised serial with the mode still at play stands for
        // another game than the one the user was asked about.
        rig.boxes.during = [&] { ++f.Game_Serial; };
        f.Btn_RExtRoomClick();
        EXPECT_TRUE(rig.host.closed.isEmpty());
    }
    {
        // the game ended meanwhile: nothing is lost by leaving
        TPlayRoomRig rig;
        TFramePlayGoRoom &f = *rig.frame;
        f.manager()->Now_Mod = PLAYMOD_PLAY;
        // The serial changes here as well, but no game is running any more, so the changed serial
        // alone must not stop the room from closing.
        rig.boxes.during = [&] {
            ++f.Game_Serial;
            f.manager()->Now_Mod = PLAYMOD_NONE;
        };
        f.Btn_RExtRoomClick();
        EXPECT_EQ(rig.host.closed, QList<int32_t>{7});
    }
    {
        // the room was closed under the question: nothing more happens
        TPlayRoomRig rig;
        rig.frame->manager()->Now_Mod = PLAYMOD_PLAY;
        // A plain pointer, because the callback below destroys the frame while its own click
        // handler is still running. After the question the handler must not touch its members
        // before it knows the frame still exists, and the test reads only the rig afterwards.
        TFramePlayGoRoom *f = rig.frame.get();
        rig.boxes.during = [&] { rig.frame.reset(); };
        f->Btn_RExtRoomClick();
        EXPECT_TRUE(rig.host.closed.isEmpty());
    }
}

TEST(PlayRoomFrame, CreatedWithCaptionsHiddenResultsAndItsOwnUserListed)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    EXPECT_EQ(f.Btn_ToLoss->Caption(), "CAP_TOLOSS");
    EXPECT_EQ(f.Btn_RExtRoom->toolTip(), "CAP_EXITROOM");
    EXPECT_EQ(f.Label_ChgCap->text(), "CAP_FUPANCHGNOWUS :");
    EXPECT_EQ(f.Lb_BkSctCtCap->text(), "CAP_REMSECONDS  ");
    EXPECT_EQ(f.MenuUs_TickOff->text(), "MENU_TICKOFFRM");
    EXPECT_EQ(f.Label_BlackTime->text(), "00:00:00");
    EXPECT_TRUE(f.Img_RstF_BK->isHidden());
    EXPECT_TRUE(f.Img_RstF_WT->isHidden());
    EXPECT_TRUE(f.Img_RstF_EQ->isHidden());
    EXPECT_TRUE(f.ShpLabel_DisCont->isHidden());
    EXPECT_TRUE(f.Panel_Bet->isHidden());
    EXPECT_TRUE(f.Sort_FQ);
    // -1 marks a clock that has not been set. It differs from 0, which is a main time whose last
    // second has been reached.
    EXPECT_EQ(f.Time_BK_Base, -1);
    EXPECT_EQ(f.Time_WT_Ct, -1);
    EXPECT_FALSE(f.Timer_Cal->isActive());
    EXPECT_FALSE(f.Timer_HeatBeat->isActive());
    EXPECT_EQ(f.Timer_HeatBeat->interval(), 30000);
}

TEST(PlayRoomFrame, ControlsReachTheirOperations)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.Btn_FullScreenP->clicked();
    EXPECT_TRUE(rig.host.fullScreen);
    const int32_t style = f.manager()->Mark_Last;
    f.Btn_RShowNum->clicked();
    // Only a change is checked, not which style comes next, so the test does not depend on the
    // order of the styles.
    EXPECT_NE(f.manager()->Mark_Last, style);
    f.Btn_ShowTools->clicked();
    EXPECT_FALSE(f.Panel_Bottom->isHidden());

    // the chat field empties on Enter
    f.Edit_Chat->setText("hello");
    emit f.Edit_Chat->returnPressed();
    EXPECT_TRUE(f.Edit_Chat->text().isEmpty());
}

TEST(PlayRoomFrame, RefereeMayBeCalledOnlyDuringTheOwnGameAndNoCountdown)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    // The first pair names the type for the whole list; the entries after it can then be plain
    // braces.
    for (const auto &[mode, want] : {std::pair{PLAYMOD_NONE, false},
                                     {PLAYMOD_READY, false},
                                     {PLAYMOD_PLAY, true},
                                     {PLAYMOD_CALC, true},
                                     {PLAYMOD_PAUSE, true},
                                     {PLAYMOD_CALCDONE, true},
                                     {PLAYMOD_DISCUSS, false},
                                     {PLAYMOD_LKON, false}}) {
        f.manager()->Now_Mod = mode;
        EXPECT_EQ(f.can_CallManager(), want) << mode;
    }
    // A mode in which the call was just shown to be allowed, so the refusal below can come only
    // from the running countdown.
    f.manager()->Now_Mod = PLAYMOD_PLAY;
    f.Timer_DisCt->start();
    EXPECT_FALSE(f.can_CallManager());
    f.Timer_DisCt->stop();
}

// The own user plays (invitations are answered busy) from the start to the end of his game, also
// while the opponent's link is down; an onlooker never does.
TEST(PlayRoomFrame, OwnGameRunsFromStartToEndAsPlayerOnly)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.set_PlayRoomType(FRMTP_PLAY);
    for (const auto &[mode, want] : {std::pair{PLAYMOD_NONE, false},
                                     {PLAYMOD_READY, false},
                                     {PLAYMOD_PLAY, true},
                                     {PLAYMOD_CALC, true},
                                     {PLAYMOD_PAUSE, true},
                                     {PLAYMOD_CALCDONE, true},
                                     {PLAYMOD_DISCUSS, false}}) {
        f.manager()->Now_Mod = mode;
        EXPECT_EQ(f.is_OwnGmPlying(), want) << mode;
    }
    f.manager()->Now_Mod = PLAYMOD_PLAY;
    f.Timer_DisCt->start();
    // The same countdown that blocks calling the referee leaves this answer true: the game goes on
    // while the opponent is away.
    EXPECT_TRUE(f.is_OwnGmPlying());
    f.Timer_DisCt->stop();
    f.set_PlayRoomType(FRMTP_LOOKON);
    // Set again after the change of room type, so that the mode is surely play and the answer is
    // false because of the room type alone.
    f.manager()->Now_Mod = PLAYMOD_PLAY;
    EXPECT_FALSE(f.is_OwnGmPlying());
}
