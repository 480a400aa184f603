#include "../ichess/ICBoardRig.h"
#include "CFmICHSRecdLkOn.h"

#include "CACMWaveOut.h"
#include "CKZICQiPu.h"
#include "CKZICSclLkOnMng.h"
#include "CPlayProgress.h"
#include "CTenroRecdUtils.h"
#include "CToolPictures.h"
#include "FakeLangDic.h"
#include "ITenroAudio.h"
#include "IVoiceEnv.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace ichs_replay_room_test {

using R = TTenroRecdUtils;

// The sound output as a log: bytes written, pauses and resumes of every stream opened.
struct TAudioLog
{
    int opens = 0, pauses = 0, resumes = 0;
    qint64 written = 0;
    double volume = -1;
};

class TLogOut : public IPcmOut
{
public:
    explicit TLogOut(TAudioLog *l) : log(l) { }
    void write(const QByteArray &pcm) override { log->written += pcm.size(); }
    void pause() override { ++log->pauses; }
    void resume() override { ++log->resumes; }
    qint64 queuedBytes() const override { return 0; }
    void setVolume(double level) override { log->volume = level; }
    TAudioLog *log;
};

class TLogAudio : public ITenroAudio
{
public:
    TAudioLog log;
    bool play_WaveData(const QByteArray &) override { return false; }
    void stop_WaveData() override { }
    std::unique_ptr<IPcmOut> open_PcmOut(int, int) override
    {
        ++log.opens;
        return std::make_unique<TLogOut>(&log);
    }
    std::unique_ptr<IPcmIn> open_PcmIn(int, FrameSink) override { return nullptr; }
};

class TFakeRecdHost : public IICRecdRoomHost, public IVoiceEnv
{
public:
    QStringList calls;
    void post_CloseRoom(int32_t rm) override { calls << QStringLiteral("close %1").arg(rm); }
    bool is_FullScreen() const override { return false; }
    void opt_FullScreen() override { }
    void Show_KZFMsgDlg(const QString &text) override { calls << "msg " + text; }
    void show_RcdListDlg() override { }
    void close_RcdListDlg() override { }
    QString choose_RecdFile(QWidget *) override { return {}; }
    void toShowStudyDlg_IC(const QString &qp, int32_t rmid, bool, int32_t) override
    {
        calls << QStringLiteral("study %1 %2").arg(rmid).arg(qp.contains(QLatin1String("qipu")));
    }
    void toShowStudyDlg_IC(const TKZHanvoSmcDgm &d, int32_t, bool) override { calls << "dgm " + d.sdgm_id; }
    void dotrs_AppComInRoom(int32_t) override { }
    QString get_ShowChatMsg(const QString &text) override { return "<p>" + text.toHtmlEscaped() + "</p>"; }
    bool can_ChatAll() override { return true; }
    const IVoiceEnv *voice_Env() override { return this; }
    IVoiceCodec *voice_Decoder() override { return nullptr; }
    void show_VolCtrl(QWidget *, TACMWaveOut *out) override { volFor = out; }
    TACMWaveOut *volFor = nullptr;
    int SDBFCT_ILBC() const override { return 3; }
    int SDBFUT_ILBC() const override { return 20; }
    int sdvol_wave() const override { return 100; }
};

// A seven-second lesson with PCM voice: the start position, two moves at the same mark (the
// second only legal after the first), a text, a diagram, two more moves.
QByteArray lessonActions()
{
    return R::crtMB_IC_INI(4, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_IC_PYSTEP(10, 4, 6, 4, 4, 0)
           + R::crtMB_IC_PYSTEP(10, 4, 4, 4, 3, 0) + R::crtMB_IC_SHOWTXT(20, QStringLiteral("<b>look</b>"))
           + R::crtMsgBts_IC_SmcDgm(30, "d1", "t1", "<qipu/>", "", "note", "Teacher", "5")
           + R::crtMB_IC_PYSTEP(50, 6, 7, 5, 5, 0) + R::crtMB_IC_PYSTEP(60, 1, 0, 2, 2, 0);
}

QByteArray lesson(int kind = R::RECD_ICHESS, qint32 tmval = 7, const QByteArray &actions = lessonActions())
{
    const QByteArray pcm(7 * 16000, '\x01');
    return R::crt_CompsMsgData(R::crt_RawUnit(kind, R::SDTYPE_PCM, pcm, tmval, actions));
}

struct TReplayRig
{
    FakeLangDic dic;
    TICBoardRig rig{600, 500};
    TLogAudio audio;
    ITenroAudio *oldAudio = nullptr;
    TFakeRecdHost host;
    std::unique_ptr<TFmICHSRecdLkOn> room;
    TReplayRig()
    {
        oldAudio = tenroCtx().AUDIO;
        tenroCtx().AUDIO = &audio;
        room = std::make_unique<TFmICHSRecdLkOn>(&rig.panel, &host, &rig.host, rig.res.get());
    }
    ~TReplayRig()
    {
        room.reset();
        tenroCtx().AUDIO = oldAudio;
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            room->Timer_RecTimer();
    }
    int hist() const { return int(room->manager()->the_board->play_history.stone_movs.size()); }
    QString placement() const
    {
        return room->manager()->the_board->get_NowFenString(1).section(QLatin1Char(' '), 0, 0);
    }
};

const char *const kEnd = "r1bqkbnr/pppppppp/2n5/4P3/8/5N2/PPPP1PPP/RNBQKB1R";

// A local recording plays to its end: actions at their marks with the sound, two actions of one
// mark in file order, the clock stopping at the length.
TEST(ICReplayRoom, PlaysToTheEnd)
{
    TReplayRig r;
    ASSERT_TRUE(r.room->load_Recording(lesson()));
    EXPECT_TRUE(r.room->is_Playing());
    EXPECT_EQ(r.audio.log.written, 7 * 16000);
    EXPECT_EQ(r.room->manager()->Mng_Mode, 4);
    EXPECT_TRUE(r.room->Btn_RStudy->isEnabled());
    // The clock's first second reads "0", as the clock text has it for none.
    r.ticks(1);
    EXPECT_EQ(r.room->Label_NowTm->text(), QStringLiteral("0"));
    EXPECT_EQ(r.room->Label_RecTm->text(), QStringLiteral(" / 00:00:07"));
    r.ticks(10); // marks -1 .. 10
    EXPECT_EQ(r.room->Label_NowTm->text(), QStringLiteral("00:00:01"));
    EXPECT_EQ(r.hist(), 2);
    r.ticks(20);
    EXPECT_TRUE(r.room->pane_Html().contains("&lt;b&gt;look&lt;/b&gt;"));
    EXPECT_EQ(r.room->List_ShowDgm.get_size(), 1);
    r.ticks(40);
    EXPECT_EQ(r.placement(), kEnd);
    EXPECT_FALSE(r.room->is_Playing());
    EXPECT_EQ(r.room->PlayPgs_Ctrl->PosPlay(), 100);
    r.room->Show_ScmDgm(QStringLiteral("d1"));
    r.room->crt_StudyWindow();
    EXPECT_EQ(r.host.calls, (QStringList{"dgm d1", "study -300 1"}));
    // the volume button asks for the popup of this room's player
    r.room->SBtn_SdVolum->click();
    EXPECT_EQ(r.host.volFor, r.room->player());
}

// Without a sound device the board replays alone on its clock, the pane says so, and pause works.
TEST(ICReplayRoom, NoSoundDeviceReplaysTheBoard)
{
    TReplayRig r;
    tenroCtx().AUDIO = nullptr;
    ASSERT_TRUE(r.room->load_Recording(lesson()));
    EXPECT_TRUE(r.room->is_Playing());
    EXPECT_TRUE(r.room->pane_Html().contains("MSG_RECNOSOUND"));
    r.room->SBtn_PauseClick();
    EXPECT_FALSE(r.room->is_Playing());
    r.room->SBtn_PauseClick();
    EXPECT_TRUE(r.room->is_Playing());
    r.ticks(80);
    EXPECT_EQ(r.placement(), kEnd);
    EXPECT_FALSE(r.room->is_Playing());
}

// Pause stops both the sound and the clock; resume continues both. The sound bar shows the lesson
// rooms' pictures: start again 0, pause 1 (continue 2 while paused), volume 3.
TEST(ICReplayRoom, PauseAndResume)
{
    TToolPictures pics;
    TReplayRig r;
    EXPECT_EQ(TToolPictures::waveOf(r.room->SBtn_RePlay), 0);
    EXPECT_EQ(TToolPictures::waveOf(r.room->SBtn_SdVolum), 3);
    for (QPushButton *b : {r.room->SBtn_RePlay, r.room->SBtn_Pause, r.room->SBtn_SdVolum})
        EXPECT_TRUE(b->text().isEmpty()) << b->text().toStdString();
    ASSERT_TRUE(r.room->load_Recording(lesson()));
    EXPECT_EQ(TToolPictures::waveOf(r.room->SBtn_Pause), 1);
    r.ticks(5);
    r.room->SBtn_PauseClick();
    EXPECT_FALSE(r.room->is_Playing());
    EXPECT_EQ(r.audio.log.pauses, 1);
    EXPECT_EQ(r.room->SBtn_Pause->toolTip(), "<CAP_PLAYRECCONTINUE>");
    EXPECT_EQ(TToolPictures::waveOf(r.room->SBtn_Pause), 2);
    r.room->SBtn_PauseClick();
    EXPECT_TRUE(r.room->is_Playing());
    EXPECT_EQ(r.audio.log.resumes, 1);
    EXPECT_EQ(r.room->tm_idx, 4);
}

// Seeking: back from 60% to 30% re-applies the state; 1% restarts; 99% and 100% apply
// everything without sound.
TEST(ICReplayRoom, Seeking)
{
    TReplayRig r;
    ASSERT_TRUE(r.room->load_Recording(lesson()));
    r.room->seek_ToPercent(60); // 4 s
    EXPECT_EQ(r.room->tm_idx, 40);
    EXPECT_EQ(r.hist(), 2);
    EXPECT_EQ(r.room->List_ShowDgm.get_size(), 1);
    EXPECT_TRUE(r.room->is_Playing());
    const qint64 before = r.audio.log.written;
    r.room->seek_ToPercent(30); // 2 s
    EXPECT_EQ(r.room->tm_idx, 20);
    EXPECT_EQ(r.hist(), 2);
    EXPECT_EQ(r.room->List_ShowDgm.get_size(), 0);
    // The sound from a whole PCM frame at 30%.
    EXPECT_EQ(r.audio.log.written - before, 7 * 16000 - 33600);

    r.room->seek_ToPercent(1);
    EXPECT_EQ(r.room->tm_idx, -1);
    EXPECT_EQ(r.hist(), 0);
    EXPECT_TRUE(r.room->is_Playing());

    for (int p : {99, 100}) {
        const qint64 w = r.audio.log.written;
        r.room->seek_ToPercent(0);
        r.room->seek_ToPercent(p);
        EXPECT_EQ(r.placement(), kEnd) << p;
        EXPECT_FALSE(r.room->is_Playing()) << p;
        EXPECT_EQ(r.audio.log.written - w, 7 * 16000) << p; // only the replay from 0 wrote sound
    }
}

// The volume popup changes the recording while it plays (it is queued as one block), and the
// level stays through a seek and a replay.
TEST(ICReplayRoom, VolumeAppliesWhilePlayingAndStays)
{
    TReplayRig r;
    ASSERT_TRUE(r.room->load_Recording(lesson()));
    EXPECT_DOUBLE_EQ(r.audio.log.volume, 1.0);
    r.ticks(5);
    r.room->SBtn_SdVolum->click();
    ASSERT_EQ(r.host.volFor, r.room->player());
    r.host.volFor->set_NowWOutValue(30);
    EXPECT_NEAR(r.audio.log.volume, 0.30, 1e-4);
    r.audio.log.volume = -1;
    r.room->seek_ToPercent(60);
    EXPECT_NEAR(r.audio.log.volume, 0.30, 1e-4);
    r.audio.log.volume = -1;
    r.room->SBtn_RePlayClick();
    EXPECT_NEAR(r.audio.log.volume, 0.30, 1e-4);
}

// The record information shows the record on the board: a record loaded later replaces the
// first one's, and a replay from the start shows the first once again.
TEST(ICReplayRoom, RecordInformationShowsTheRecordOnTheBoard)
{
    auto xml = [](const char *white) {
        TKZICQiPu q;
        q.initial_sgf();
        q.game_white = QString::fromLatin1(white);
        q.game_black = QStringLiteral("Bert");
        return q.get_SaveQiPuString();
    };
    const QByteArray acts = R::crtMB_IC_INI(6, xml("Wanda"), 0, {}, {}, {}, {}, {})
                            + R::crtMB_IC_LOADQP(20, xml("Carla")) + R::crtMB_IC_SHOWTXT(60, QStringLiteral("end"));
    TReplayRig r;
    ASSERT_TRUE(r.room->load_Recording(lesson(R::RECD_ICHESS, 7, acts)));
    EXPECT_EQ(r.room->Memo_QPInfo->toPlainText().count(QStringLiteral("Wanda")), 1)
        << r.room->Memo_QPInfo->toPlainText().toStdString();
    r.ticks(22);
    EXPECT_TRUE(r.room->Memo_QPInfo->toPlainText().contains(QStringLiteral("Carla")));
    EXPECT_FALSE(r.room->Memo_QPInfo->toPlainText().contains(QStringLiteral("Wanda")));
    r.room->SBtn_RePlayClick();
    EXPECT_EQ(r.room->Memo_QPInfo->toPlainText().count(QStringLiteral("Wanda")), 1)
        << r.room->Memo_QPInfo->toPlainText().toStdString();
    EXPECT_FALSE(r.room->Memo_QPInfo->toPlainText().contains(QStringLiteral("Carla")));
}

// A stored length of 0 is measured by the last action's mark.
TEST(ICReplayRoom, ZeroLengthTakesTheLastMark)
{
    TReplayRig r;
    ASSERT_TRUE(r.room->load_Recording(lesson(R::RECD_ICHESS, 0)));
    EXPECT_EQ(r.room->length_Seconds(), 6);
    r.ticks(31);
    EXPECT_EQ(r.room->PlayPgs_Ctrl->PosPlay(), 50);
}

// Recordings that cannot play: a clear error, the room stopped, nothing applied.
TEST(ICReplayRoom, BadRecordingsAreRefused)
{
    const QByteArray good = R::crt_RawUnit(R::RECD_ICHESS, R::SDTYPE_PCM, QByteArray(3200, '\x01'), 7, lessonActions());
    QByteArray badTag = good;
    badTag.replace(5 + 3200, 4, "ZZZZ");
    QByteArray lying = good;
    lying[1] = char(0x7F);
    // Inflates past the largest unit a reader takes.
    const QByteArray bomb(R::MAX_UnitBytes + 1024, '\0');
    struct TCase
    {
        const char *name;
        QByteArray data;
        const char *msg;
    };
    const TCase cases[] = {
        {"Go recording", lesson(R::RECD_GO), "msg <ERR_VDDATA>"},
        {"Chinese-chess recording", lesson(R::RECD_CCHESS), "msg <ERR_VDDATA>"},
        {"unknown sound tag", R::crt_CompsMsgData(badTag), "msg <ERR_VDDATA>"},
        {"lying sound length", R::crt_CompsMsgData(lying), "msg <ERR_VDDATA>"},
        {"truncated unit", R::crt_CompsMsgData(good.left(good.size() - 5)), "msg <ERR_VDDATA>"},
        {"truncated stream", R::crt_CompsMsgData(good).left(200), "msg <ERR_VDDATA>"},
        {"inflate bomb", R::crt_CompsMsgData(bomb), "msg <ERR_VDDATA>"},
        {"no actions", lesson(R::RECD_ICHESS, 7, {}), "msg rec data error"},
        {"not zlib", QByteArray("hello"), "msg <ERR_VDDATA>"},
    };
    for (const TCase &c : cases) {
        TReplayRig r;
        EXPECT_FALSE(r.room->load_Recording(c.data)) << c.name;
        EXPECT_EQ(r.host.calls, QStringList{QString::fromLatin1(c.msg)}) << c.name;
        EXPECT_FALSE(r.room->is_Playing()) << c.name;
        EXPECT_FALSE(r.room->Btn_RStudy->isEnabled()) << c.name;
        EXPECT_EQ(r.room->manager()->Mng_Mode, -1) << c.name;
    }
    // Squares out of range in the actions are passed over; the rest plays.
    TReplayRig r;
    const QByteArray acts = R::crtMB_IC_INI(4, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_IC_PYSTEP(1, 9, 9, 4, 4, 0)
                            + R::crtMB_IC_ADDSTONE(1, -3, 70, 1, 1) + R::crtMB_IC_PYSTEP(2, 4, 6, 4, 4, 0);
    ASSERT_TRUE(r.room->load_Recording(lesson(R::RECD_ICHESS, 7, acts)));
    r.ticks(4);
    EXPECT_EQ(r.hist(), 1);
}

} // namespace ichs_replay_room_test
