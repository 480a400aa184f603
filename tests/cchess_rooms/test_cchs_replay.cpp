// The replay room of recorded Chinese-chess lessons: a recording's actions applied at their marks
// on the listener's own board, seeking forward and back, and recordings that cannot play.
#include "CCChsRoomRig.h"
#include "CFmCCHSRecdLkOn.h"
#include "CKZCCSclLkOnMng.h"
#include "CPlayProgress.h"
#include "CTenroRecdUtils.h"
#include "ITenroAudio.h"
#include "IVoiceEnv.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_replay {

using R = TTenroRecdUtils;

class TNullOut : public IPcmOut
{
public:
    void write(const QByteArray &) override { }
    void pause() override { }
    void resume() override { }
    qint64 queuedBytes() const override { return 0; }
};

class TNullAudio : public ITenroAudio
{
public:
    bool play_WaveData(const QByteArray &) override { return false; }
    void stop_WaveData() override { }
    std::unique_ptr<IPcmOut> open_PcmOut(int, int) override { return std::make_unique<TNullOut>(); }
    std::unique_ptr<IPcmIn> open_PcmIn(int, FrameSink) override { return nullptr; }
};

class TRecdHost : public ICCRecdRoomHost, public IVoiceEnv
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
    void toShowStudyDlg_CC(const QString &, int32_t rmid, bool, int32_t) override
    {
        calls << QStringLiteral("study %1").arg(rmid);
    }
    void toShowStudyDlg_CC(const TKZHanvoSmcDgm &d, int32_t, bool) override { calls << "dgm " + d.sdgm_id; }
    void dotrs_AppComInRoom(int32_t) override { }
    QString get_ShowChatMsg(const QString &text) override { return "<p>" + text.toHtmlEscaped() + "</p>"; }
    bool can_ChatAll() override { return true; }
    const IVoiceEnv *voice_Env() override { return this; }
    IVoiceCodec *voice_Decoder() override { return nullptr; }
    int SDBFCT_ILBC() const override { return 3; }
    int SDBFUT_ILBC() const override { return 20; }
    int sdvol_wave() const override { return 100; }
};

// A seven-second lesson: the opening, two moves at one mark (the second needs the first), a
// text, a study with a move and a mark, one more study move.
QByteArray lessonActions()
{
    return R::crtMB_CC_INI(-1, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_CC_SETNBDPLAY(5)
           + R::crtMB_CC_PYSTEP(10, 1, 9, 2, 7) + R::crtMB_CC_PYSTEP(10, 2, 7, 4, 8)
           + R::crtMB_CC_SHOWTXT(20, QStringLiteral("<b>look</b>")) + R::crtMB_CC_BGSTUDY(30)
           + R::crtMB_CC_PYSTEP(40, 1, 0, 2, 2) + R::crtMB_CC_ADDMARK(50, 4, 4, QStringLiteral("A"))
           + R::crtMB_CC_PYSTEP(60, 7, 9, 6, 7);
}

QByteArray lesson(int kind = R::RECD_CCHESS, qint32 tmval = 7, const QByteArray &actions = lessonActions())
{
    const QByteArray pcm(7 * 16000, '\x01');
    return R::crt_CompsMsgData(R::crt_RawUnit(kind, R::SDTYPE_PCM, pcm, tmval, actions));
}

struct TReplayRig
{
    TRigEnv env;
    TClient c{"l", 5};
    TNullAudio audio;
    ITenroAudio *oldAudio = nullptr;
    TRecdHost host;
    QWidget page;
    std::unique_ptr<TFmCCHSRecdLkOn> room;
    TReplayRig()
    {
        oldAudio = tenroCtx().AUDIO;
        tenroCtx().AUDIO = &audio;
        room = std::make_unique<TFmCCHSRecdLkOn>(&page, &host, &c.board, c.res.get());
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
    TKZCCSclLkOnMng &m() const { return *room->manager(); }
    int hist() const { return int(m().the_board->play_history.stone_movs.size()); }
};

TEST(CChsReplayRoom, PlaysSeeksAndRestarts)
{
    TReplayRig r;
    ASSERT_TRUE(r.room->load_Recording(lesson()));
    EXPECT_TRUE(r.room->is_Playing());
    EXPECT_EQ(r.room->length_Seconds(), 7);
    r.ticks(11);
    // both moves of mark 10, in file order
    EXPECT_EQ(r.m().Mng_Mode, SCLMD_NBPLAY);
    EXPECT_EQ(r.hist(), 2);
    r.ticks(60);
    EXPECT_EQ(r.m().Mng_Mode, SCLMD_NBSTUDY);
    EXPECT_EQ(r.hist(), 4);
    EXPECT_EQ(r.m().Index_StdStep, 2);
    EXPECT_TRUE(r.room->pane_Html().contains(QStringLiteral("&lt;b&gt;look")));
    r.ticks(5);
    EXPECT_FALSE(r.room->is_Playing());
    const auto end = r.m().the_board->get_NowBoardStones();

    // the jump table: 1 or less from the start, 99 or more the end, in between by the length
    struct Jump
    {
        int pos, hist, mode;
    };
    for (const Jump &j : {Jump{50, 3, SCLMD_NBSTUDY}, Jump{1, 0, -1}, Jump{99, 4, SCLMD_NBSTUDY},
                          Jump{20, 2, SCLMD_NBPLAY}, Jump{100, 4, SCLMD_NBSTUDY}}) {
        SCOPED_TRACE(j.pos);
        r.room->seek_ToPercent(j.pos);
        if (j.pos <= 1)
            r.ticks(1);
        EXPECT_EQ(r.hist(), j.hist);
        EXPECT_EQ(r.m().Mng_Mode, j.mode);
    }
    EXPECT_EQ(r.m().the_board->get_NowBoardStones().size(), end.size());
    r.room->SBtn_RePlayClick();
    EXPECT_EQ(r.hist(), 0);
    EXPECT_TRUE(r.room->is_Playing());
    r.room->SBtn_PauseClick();
    EXPECT_FALSE(r.room->is_Playing());
}

// A length of 0 goes by the last action's mark; damaged, foreign and empty recordings play
// nothing and say so.
TEST(CChsReplayRoom, LengthsAndBadRecordings)
{
    TReplayRig r;
    ASSERT_TRUE(r.room->load_Recording(lesson(R::RECD_CCHESS, 0)));
    EXPECT_EQ(r.room->length_Seconds(), 6);
    r.room->seek_ToPercent(50);

    struct Bad
    {
        const char *name;
        QByteArray bytes;
    };
    QByteArray cut = lesson();
    cut.chop(cut.size() / 2);
    QByteArray flipped = lesson();
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5a);
    for (const Bad &b : {Bad{"cut", cut}, Bad{"chess lesson", lesson(R::RECD_ICHESS)}, Bad{"empty", QByteArray()},
                         Bad{"noise", QByteArray(500, '\x7f')}, Bad{"flipped", flipped}}) {
        SCOPED_TRACE(b.name);
        r.host.calls.clear();
        EXPECT_FALSE(r.room->load_Recording(b.bytes));
        EXPECT_FALSE(r.room->is_Playing());
        ASSERT_FALSE(r.host.calls.isEmpty());
        EXPECT_TRUE(r.host.calls.first().startsWith(QStringLiteral("msg ")));
    }
}

} // namespace test_cchs_replay
