// The Go lesson playback room: loading checked recordings, playing on its clock without a sound
// device, seeking both ways and to the end, and texts shown escaped and once.
#include <QLineEdit> // the rig fills the relayed room's fields

#include "../../go_rooms/CVRGmRoomRig.h"
#include "../../support/CSilentAudio.h"
#include "../../support/CToolPictures.h"
#include "CACMWaveOut.h"
#include "IVoiceEnv.h"
#include "CFrameRecordLookOn.h"
#include "CTenroRecdPlayer.h"
#include "CTenroRecdUtils.h"
#include "CTenroStudyRMLookOnMng.h"
#include "CTenroUtils.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QMouseEvent>

#include "CPlayProgress.h"

#include <cmath>
#include <gtest/gtest.h>

namespace recordlookon {

using R = TTenroRecdUtils;

// Ten seconds: a record loaded at 0, a move a second, a text at 2.5 s and a diagram at 3 s.
QByteArray lesson(int kind = R::RECD_GO)
{
    QByteArray acts = R::crtMsgBts_IniA(19, {}, {});
    acts += R::crtMsgBts_LoadSGF(0, QStringLiteral("(;GM[1]FF[4]SZ[19]PB[Kuro]PW[Shiro];B[dd];W[pp];B[dp];W[pd])"));
    acts += R::crtMsgBts_GoNext(10);
    acts += R::crtMsgBts_GoNext(20);
    acts += R::crtMsgBts_ShowTxt(25, QStringLiteral("<b>look</b> here"));
    acts += R::crtMsgBts_GoNext(30);
    acts += R::crtMsgBts_GO_SmcDgm(30, QStringLiteral("d1"), QStringLiteral("u1"), QStringLiteral("(;SZ[19];B[aa])"),
                                   QString(), QStringLiteral("a <i>note</i>"), QStringLiteral("nick"),
                                   QStringLiteral("5d"));
    acts += R::crtMsgBts_GoNext(40);
    return R::crt_CompsMsgData(R::crt_RawUnit(kind, R::SDTYPE_PCM, QByteArray(16000 * 10, '\0'), 10, acts));
}

struct RoomRig : TVRGmRoomRig
{
    std::unique_ptr<TFrameRecordLookOn> room;
    explicit RoomRig(ITenroAudio *audio = nullptr, const IVoiceEnv *env = nullptr)
    {
        room = std::make_unique<TFrameRecordLookOn>(&board.parent, &host, &boardHost, board.res.get(), audio, env);
        room->resize(900, 680);
        room->show();
        room->Clock.manual = 0;
        msgs();
    }
    ~RoomRig() { room.reset(); }
    TFrameRecordLookOn &r() { return *room; }
    TTenroStudyRMLookOnMng &m() { return *room->manager(); }
    void at(qint64 ms)
    {
        room->Clock.manual = ms;
        room->Action_Play();
    }
};

// While the sound plays the clock reads the device's played time from the sound's start; a pause
// holds it, and a sound that has played out hands over to elapsed time from where it stood.
TEST(RecordLookOn, ClockFollowsTheSound)
{
    TFrameRecordLookOn::TPlayClock c;
    qint64 played = 0;
    c.start_At(4000);
    c.follow_Sound(4000, [&] { return played; });
    EXPECT_EQ(c.get_ElapsedMs(), 4000);
    played = 1200;
    EXPECT_EQ(c.get_ElapsedMs(), 5200);
    c.pause();
    played = 1900; // the device stops late
    EXPECT_EQ(c.get_ElapsedMs(), 5200);
    c.start_At(c.get_ElapsedMs());
    EXPECT_EQ(c.get_ElapsedMs(), 5900);
    played = -1; // played out
    const qint64 after = c.get_ElapsedMs();
    EXPECT_GE(after, 5900);
    played = 0; // no longer asked
    EXPECT_GE(c.get_ElapsedMs(), after);
    c.follow_Sound(0, [] { return qint64(300); });
    c.drop_Sound();
    EXPECT_GE(c.get_ElapsedMs(), after);
}

// The volume button asks for the popup of the room's own player (none without a sound device);
// the coordinate and full-screen buttons keep to the board panel's right edge.
TEST(RecordLookOn, VolumeAndBoardButtons)
{
    RoomRig g;
    g.r().SBtn_SdVolum->click();
    EXPECT_EQ(g.host.volFor, nullptr);
    g.r().Btn_FullScreenP->click();
    EXPECT_TRUE(g.host.fullScreen);
    QWidget *panel = g.r().Btn_ShowCodP->parentWidget();
    g.r().resize(1000, 700);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(g.r().Btn_FullScreenP->x(), panel->width() - 20);
    EXPECT_EQ(g.r().Btn_ShowCodP->pos(), QPoint(panel->width() - 22, panel->height() - 22));
}

// The sound bar shows the lesson rooms' pictures, as the chess players do, with its texts as hints:
// start again 0, pause 1 (continue 2 while paused), volume 3.
TEST(RecordLookOn, SoundBarShowsPicturesWithTheirTextsAsHints)
{
    TToolPictures pics;
    RoomRig g;
    EXPECT_EQ(TToolPictures::waveOf(g.r().SBtn_RePlay), 0);
    EXPECT_EQ(TToolPictures::waveOf(g.r().SBtn_SdVolum), 3);
    EXPECT_EQ(g.r().SBtn_RePlay->toolTip(), tenroText("CAP_PLAYREREPLAY"));
    g.r().Load_RecData(lesson());
    ASSERT_TRUE(g.r().is_Playing());
    EXPECT_EQ(TToolPictures::waveOf(g.r().SBtn_Pause), 1);
    EXPECT_EQ(g.r().SBtn_Pause->toolTip(), tenroText("CAP_PLAYRECPAUSE"));
    g.r().RecPlay_inChange();
    EXPECT_FALSE(g.r().is_Playing());
    EXPECT_EQ(TToolPictures::waveOf(g.r().SBtn_Pause), 2);
    EXPECT_EQ(g.r().SBtn_Pause->toolTip(), tenroText("CAP_PLAYRECCONTINUE"));
    for (QPushButton *b : {g.r().SBtn_RePlay, g.r().SBtn_Pause, g.r().SBtn_SdVolum})
        EXPECT_TRUE(b->text().isEmpty()) << b->text().toStdString();
    g.r().RecPlay_inChange();
    EXPECT_TRUE(g.r().is_Playing());
    EXPECT_EQ(TToolPictures::waveOf(g.r().SBtn_Pause), 1);
}

// The coordinates redraw the empty board; the stones played so far go back on it, both ways.
TEST(RecordLookOn, CoordinatesKeepTheStonesDrawn)
{
    RoomRig g;
    g.r().Load_RecData(lesson());
    g.at(3500);
    ASSERT_EQ(g.m().St_Index, 3);
    // The stone layer read a quarter cell off the point (clear of the grid lines): dark for black.
    const auto blackAt = [&](int x, int y) {
        const TTenroShowLayerCtrl &show = *g.m().Ctrl_Show;
        const int32_t c = show.get_CellSize();
        const QPoint at(show.BOARD_PRESIZE + x * c + c / 2 + c / 4, show.BOARD_PRESIZE + y * c + c / 2 + c / 4);
        const QColor px = show.ctl_stones->img.pixelColor(at);
        return qMax(px.red(), qMax(px.green(), px.blue())) < 90;
    };
    ASSERT_TRUE(blackAt(3, 3)); // B[dd]
    for (bool on : {true, false}) {
        g.r().Btn_ShowCodP->click();
        EXPECT_EQ(g.m().Ctrl_Show->is_drawcod(), on);
        EXPECT_TRUE(blackAt(3, 3)) << "coordinates " << on;
        EXPECT_TRUE(blackAt(3, 15)) << "coordinates " << on; // B[dp]
    }
}

TEST(RecordLookOn, PlaysOnItsClockWithoutASoundDevice)
{
    RoomRig g;
    EXPECT_EQ(g.r().get_RoomNum(), -100);
    EXPECT_EQ(g.r().get_RoomType(), 38);
    g.r().Load_RecData(lesson());
    EXPECT_TRUE(g.msgs().isEmpty());
    EXPECT_TRUE(g.r().is_Playing());
    EXPECT_FALSE(g.r().has_Sound());
    EXPECT_TRUE(g.r().pane_Text().contains(QStringLiteral("MSG_RECNOSOUND")));
    // The clock's first second reads "0", as the clock text has it for none.
    g.at(100);
    EXPECT_EQ(g.r().Label_NowTm->text(), QStringLiteral("0"));
    EXPECT_EQ(g.r().Label_RecTm->text(), QStringLiteral(" / 00:00:10"));
    g.at(2000);
    EXPECT_EQ(g.r().Label_NowTm->text(), QStringLiteral("00:00:02"));
    EXPECT_EQ(g.m().Now_Mod, STUDYMOD_REPLAY);
    EXPECT_EQ(g.m().St_Index, 2);
    g.at(3500);
    EXPECT_EQ(g.m().St_Index, 3);
    // Texts and diagram notes reach the pane as text, not as markup; a text as the window's chat line.
    EXPECT_TRUE(g.r().pane_Text().contains(QStringLiteral("chat: <b>look</b> here")));
    EXPECT_TRUE(g.r().pane_Text().contains(QStringLiteral("a <i>note</i>")));
    g.at(60000);
    EXPECT_EQ(g.m().St_Index, 4);
    EXPECT_FALSE(g.r().is_Playing()); // stopped at the full length
    EXPECT_EQ(g.r().player()->get_Progress(), 100);
}

TEST(RecordLookOn, SeeksBackShowTextsOnceAndTheEndStaysStopped)
{
    RoomRig g;
    g.r().Load_RecData(lesson());
    g.r().Rec_DoJump(50);
    EXPECT_EQ(g.m().St_Index, 4);
    EXPECT_TRUE(g.r().is_Playing());
    g.r().Rec_DoJump(20);
    EXPECT_EQ(g.m().St_Index, 2);
    g.r().Rec_DoJump(50);
    EXPECT_EQ(g.r().pane_Text().count(QStringLiteral("look")), 1);
    for (int pos : {99, 100}) {
        g.r().Rec_DoJump(pos);
        EXPECT_FALSE(g.r().is_Playing());
        EXPECT_EQ(g.m().St_Index, 4);
    }
    g.r().Rec_DoJump(1); // from the start again
    EXPECT_TRUE(g.r().is_Playing());
    EXPECT_EQ(g.m().Now_Mod, STUDYMOD_FREE); // the initial state: an empty board until the record loads
    EXPECT_EQ(g.m().Logic_Board->get_StoneColor(3, 3), STONE_EMPTY);
    EXPECT_EQ(g.r().pane_Text().count(QStringLiteral("look")), 0);
}

TEST(RecordLookOn, RefusesDamagedOrForeignRecordingsAndThenDoesNothing)
{
    RoomRig g;
    QByteArray damaged = lesson();
    damaged.chop(damaged.size() / 2);
    for (const QByteArray &bad : {damaged, lesson(R::RECD_CCHESS), QByteArray("junk")}) {
        g.r().Load_RecData(bad);
        EXPECT_EQ(g.msgs(), QStringList({QStringLiteral("ERR_VDDATA")}));
        EXPECT_FALSE(g.r().is_Playing());
        g.r().RecPlay_RePlay();
        g.r().Rec_DoJump(50);
        EXPECT_FALSE(g.r().is_Playing());
    }
    // Only the initial state, no action: the literal error text.
    const QByteArray bare =
        R::crt_CompsMsgData(R::crt_RawUnit(R::RECD_GO, R::SDTYPE_PCM, QByteArray(), 5, QByteArray()));
    g.r().Load_RecData(bare);
    const QStringList m = g.msgs();
    EXPECT_EQ(m.size(), 1);
    EXPECT_FALSE(g.r().is_Playing());
}

// Dragging the thumb with the mouse stops playback and shows the time it would land on (the ends
// snap to the start and the full length); letting go hides it and plays from there, or goes on
// where it was when the thumb came back.
TEST(RecordLookOn, DraggedThumbShowsItsTimeUntilReleased)
{
    RoomRig g;
    g.r().Load_RecData(lesson());
    QApplication::processEvents();
    TPlayProgress *bar = g.r().progress();
    QWidget *thumb = bar->thumb();
    const double tick = bar->tick_Size();
    ASSERT_GT(tick, 1.0);
    const QPoint grip(thumb->width() / 2, thumb->height() / 2);
    auto mouse = [&](QEvent::Type t, const QPoint &global, Qt::MouseButtons held) {
        const QPointF at = thumb->mapFromGlobal(global);
        QMouseEvent e(t, at, global, t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(thumb, &e);
    };
    QPoint pointer;
    auto press = [&] {
        pointer = thumb->mapToGlobal(grip);
        mouse(QEvent::MouseButtonPress, pointer, Qt::LeftButton);
    };
    // the pointer held on the thumb, moved to where the thumb stands for pct
    auto dragTo = [&](double pct) {
        pointer = bar->mapToGlobal(QPoint(int(std::lround(pct * tick)), thumb->y()) + grip);
        mouse(QEvent::MouseMove, pointer, Qt::LeftButton);
    };
    auto release = [&] { mouse(QEvent::MouseButtonRelease, pointer, Qt::NoButton); };
    press();
    dragTo(50);
    EXPECT_FALSE(g.r().is_Playing());
    ASSERT_TRUE(g.r().Lbl_ChgTm->isVisible());
    EXPECT_EQ(bar->ThumbPos, 50);
    EXPECT_EQ(g.r().Lbl_ChgTm->text(), TTenroUtils::get_TimeStringShow(5));
    dragTo(1);
    EXPECT_EQ(g.r().Lbl_ChgTm->text(), QStringLiteral("00:00:00")) << "1 and less is the start";
    dragTo(99);
    EXPECT_EQ(g.r().Lbl_ChgTm->text(), TTenroUtils::get_TimeStringShow(10)) << "99 and more is the full length";
    dragTo(40);
    release();
    EXPECT_FALSE(g.r().Lbl_ChgTm->isVisible());
    EXPECT_TRUE(g.r().is_Playing());
    EXPECT_EQ(g.m().St_Index, 4) << "four seconds in, the fourth move";
    // picked up and put down where it was: the label goes and playback goes on
    press();
    dragTo(60);
    EXPECT_FALSE(g.r().is_Playing());
    EXPECT_TRUE(g.r().Lbl_ChgTm->isVisible());
    dragTo(40);
    release();
    EXPECT_FALSE(g.r().Lbl_ChgTm->isVisible());
    EXPECT_TRUE(g.r().is_Playing());
}

} // namespace recordlookon

namespace recordlookon {

// The judgement button turns the view and its popup on; closing the popup turns the view off.
TEST(RecordLookOn, ClosingTheJudgementPopupTurnsTheViewOff)
{
    RoomRig g;
    g.r().Load_RecData(lesson());
    g.r().Rec_DoJump(100);
    g.r().toshow_OrbitJudge();
    EXPECT_TRUE(g.m().IsOrbit_Judge);
    ASSERT_TRUE(g.r().orbitDlg()->isVisible());
    g.r().orbitDlg()->Btn_Close->click();
    EXPECT_FALSE(g.r().orbitDlg()->isVisible());
    EXPECT_FALSE(g.m().IsOrbit_Judge);
    // On again, then the button once more: popup and view both off.
    g.r().toshow_OrbitJudge();
    g.r().toshow_OrbitJudge();
    EXPECT_FALSE(g.r().orbitDlg()->isVisible());
    EXPECT_FALSE(g.m().IsOrbit_Judge);
}

} // namespace recordlookon

namespace recordlookon {

// A record loaded mid-lesson fills the labels, a cleared board empties them, and a seek or a
// replay shows those of the moment it lands on.
TEST(RecordLookOn, RecordLabelsFollowTheActions)
{
    QByteArray acts = R::crtMsgBts_IniA(19, {}, {});
    acts += R::crtMsgBts_LoadSGF(20, QStringLiteral("(;GM[1]FF[4]SZ[19]PB[Kuro]PW[Shiro]HA[2]RE[B+R];B[dd];W[pp])"));
    acts += R::crtMsgBts_GoClrBoard(50);
    acts += R::crtMsgBts_LoadSGF(70, QStringLiteral("(;GM[1]FF[4]SZ[19]PB[Ao]PW[Aka];B[dd])"));
    const QByteArray rec =
        R::crt_CompsMsgData(R::crt_RawUnit(R::RECD_GO, R::SDTYPE_PCM, QByteArray(16000 * 10, '\0'), 10, acts));
    RoomRig g;
    g.r().Load_RecData(rec);
    const auto black = [&] { return g.r().Label_Black->text(); };
    EXPECT_EQ(black(), QStringLiteral("CAP_BLACK: "));
    g.at(2000);
    EXPECT_EQ(black(), QStringLiteral("CAP_BLACK: Kuro"));
    EXPECT_EQ(g.r().Label_White->text(), QStringLiteral("CAP_WHITE: Shiro"));
    EXPECT_EQ(g.r().Label_Type->text(), QStringLiteral("CAP_SGFTYPE: GAME_YIELDCAP : 2MSG_GAMEOVERCHN"));
    EXPECT_EQ(g.r().Label_Count->text(), QStringLiteral("CAP_SGFCOUNT: 2"));
    g.at(5000);
    EXPECT_EQ(black(), QStringLiteral("CAP_BLACK: "));
    EXPECT_EQ(g.r().Label_Count->text(), QStringLiteral("CAP_SGFCOUNT: "));
    EXPECT_EQ(g.r().Label_Type->text(), QStringLiteral("CAP_SGFTYPE: "));
    g.r().Rec_DoJump(80);
    EXPECT_EQ(black(), QStringLiteral("CAP_BLACK: Ao"));
    g.r().Rec_DoJump(30);
    EXPECT_EQ(black(), QStringLiteral("CAP_BLACK: Kuro"));
    g.r().RecPlay_RePlay();
    EXPECT_EQ(black(), QStringLiteral("CAP_BLACK: "));
}

// The load button opens the server's recording list and rests while the list is up: a page
// arriving keeps it off, closing or freeing the list gives it back.
TEST(RecordLookOn, LoadButtonRestsWhileTheListIsUp)
{
    RoomRig g;
    QWidget list;
    int shown = 0;
    g.r().show_RecdList = [&]() -> QWidget * {
        ++shown;
        list.show();
        return &list;
    };
    g.r().Btn_LoadRec->click();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(g.r().Btn_LoadRec->isEnabled());
    list.hide();
    EXPECT_TRUE(g.r().Btn_LoadRec->isEnabled());
    g.r().toRec_VidListInfo(0, 0, 0, {});
    EXPECT_FALSE(g.r().Btn_LoadRec->isEnabled());
    g.r().free_ListDlg();
    EXPECT_TRUE(g.r().Btn_LoadRec->isEnabled());
    g.r().Btn_LoadRec->click();
    list.close();
    EXPECT_TRUE(g.r().Btn_LoadRec->isEnabled());
    // Without a list to show the button does nothing.
    g.r().show_RecdList = nullptr;
    g.r().Btn_LoadRec->click();
    EXPECT_TRUE(g.r().Btn_LoadRec->isEnabled());
}

// The sound opens at the window's volume; the popup's level reaches it while the recording plays
// and stays through a seek.
TEST(RecordLookOn, VolumeAppliesWhilePlayingAndStays)
{
    struct TEnv : IVoiceEnv
    {
        int SDBFCT_ILBC() const override { return 3; }
        int SDBFUT_ILBC() const override { return 20; }
        int sdvol_wave() const override { return 80; }
    } env;
    struct TLevelOut : TSilentPcmOut
    {
        explicit TLevelOut(double *l) : level(l) { }
        void setVolume(double v) override { *level = v; }
        double *level;
    };
    struct TLevelAudio : TSilentAudio
    {
        double level = -1;
        std::unique_ptr<IPcmOut> open_PcmOut(int, int) override { return std::make_unique<TLevelOut>(&level); }
    } audio;
    RoomRig g(&audio, &env);
    g.r().Load_RecData(lesson());
    ASSERT_TRUE(g.r().has_Sound());
    EXPECT_NEAR(audio.level, 0.80, 1e-4);
    g.r().SBtn_SdVolum->click();
    ASSERT_NE(g.host.volFor, nullptr);
    g.host.volFor->set_NowWOutValue(40);
    EXPECT_NEAR(audio.level, 0.40, 1e-4);
    audio.level = -1;
    g.r().Rec_DoJump(50);
    EXPECT_NEAR(audio.level, 0.40, 1e-4);
}

} // namespace recordlookon
