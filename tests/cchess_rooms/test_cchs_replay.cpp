// The replay room of recorded Chinese-chess lessons: a recording's actions applied at their marks
// on the listener's own board, seeking forward and back, and recordings that cannot play.
#include "CCChsRoomRig.h"
#include "CFmCCHSRecdLkOn.h"
#include "CFrameCCHSSCLRm.h"
#include "CFrameCCHSSclLkOnRm.h"
#include "CKZCCSCLMng.h"
#include "CKZCCSclLkOnMng.h"
#include "CPlayProgress.h"
#include "CIlbcVoiceCodec.h"
#include "CTenroRecdUtils.h"
#include "CTenroVoiceFrames.h"
#include "ICChsSclRoomHost.h"
#include "ITenroAudio.h"
#include "IVoiceEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_replay {

using R = TTenroRecdUtils;

// The bytes the last opened output was given.
qsizetype g_LastWritten = 0;

class TNullOut : public IPcmOut
{
public:
    void write(const QByteArray &b) override { g_LastWritten += b.size(); }
    void pause() override { }
    void resume() override { }
    qint64 queuedBytes() const override { return 0; }
    void setVolume(double) override { }
};

class TNullAudio : public ITenroAudio
{
public:
    bool play_WaveData(const QByteArray &) override { return false; }
    void stop_WaveData() override { }
    std::unique_ptr<IPcmOut> open_PcmOut(int, int) override
    {
        g_LastWritten = 0;
        return std::make_unique<TNullOut>();
    }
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
    void show_VolCtrl(QWidget *, TACMWaveOut *) override { }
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
    // The clock's first second reads "0", as the clock text has it for none.
    r.ticks(1);
    EXPECT_EQ(r.room->Label_NowTm->text(), QStringLiteral("0"));
    EXPECT_EQ(r.room->Label_RecTm->text(), QStringLiteral(" / 00:00:07"));
    r.ticks(10);
    EXPECT_EQ(r.room->Label_NowTm->text(), QStringLiteral("00:00:01"));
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

// Halves round to the even neighbour: the bar after 1 s of 8, the time under a dragged thumb and
// the jump's time at 50 % of 5 s (2.5 s: 2), and its sound offset (320.5 bytes: 320, a whole
// block, so 321 of 641 bytes play; 1 byte after 640).
TEST(CChsReplayRoom, HalvesRoundToTheEvenNeighbour)
{
    TReplayRig r;
    ASSERT_TRUE(r.room->load_Recording(R::crt_CompsMsgData(
        R::crt_RawUnit(R::RECD_CCHESS, R::SDTYPE_PCM, QByteArray(641, '\x01'), 8, lessonActions()))));
    r.ticks(11);
    EXPECT_EQ(r.room->PlayPgs_Ctrl->PosPlay(), 12);
    ASSERT_TRUE(r.room->load_Recording(R::crt_CompsMsgData(
        R::crt_RawUnit(R::RECD_CCHESS, R::SDTYPE_PCM, QByteArray(641, '\x01'), 5, lessonActions()))));
    r.room->PlayPgs_Ctrl->ThumbPos = 50;
    emit r.room->PlayPgs_Ctrl->OnThumbDraged();
    EXPECT_EQ(r.room->Lbl_ChgTm->text(), QStringLiteral("00:00:02"));
    r.room->seek_ToPercent(50);
    EXPECT_EQ(r.room->Label_NowTm->text(), QStringLiteral("00:00:02"));
    EXPECT_EQ(r.m().Mng_Mode, SCLMD_NBPLAY) << "the moves of 1 s, not the study of 3 s";
    EXPECT_EQ(g_LastWritten, 320); // 321 bytes, played as whole 16-bit samples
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

// The lesson pane takes the program's font by the setting, else its own.
TEST(CChsReplayRoom, PaneFontFollowsTheSetting)
{
    TReplayRig r;
    TPaneFontSetting fs;
    EXPECT_EQ(fs.families(*r.room, {r.room->WBS_ShTxt}), (QStringList{"Tenro Pane Test", "own"}));
}

// The stored length is whole seconds: the actions after the last whole second still play, both
// by the clock and by a jump to the end.
TEST(CChsReplayRoom, ActionsAfterTheLastWholeSecondPlay)
{
    TReplayRig r;
    ASSERT_TRUE(r.room->load_Recording(lesson(R::RECD_CCHESS, 5)));
    r.room->seek_ToPercent(100);
    EXPECT_EQ(r.hist(), 4);
    r.room->SBtn_RePlayClick();
    r.ticks(55);
    EXPECT_TRUE(r.room->is_Playing());
    EXPECT_EQ(r.hist(), 3);
    r.ticks(7);
    EXPECT_EQ(r.hist(), 4);
    EXPECT_FALSE(r.room->is_Playing());
}

// A teacher whose room the handler finds: the recording calls of the requests reach it.
class TTeacher : public TClient
{
public:
    TTeacher() : TClient("t", 5) { }
    QPointer<TFrameCCHSSCLRm> scl;
    QList<IRoomFrame *> get_TabRoomFrames() override
    {
        QList<IRoomFrame *> l = TClient::get_TabRoomFrames();
        if (scl)
            l << scl.data();
        return l;
    }
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        if (scl && scl->get_RoomNum() == roomid) {
            tbindex = 1;
            return scl.data();
        }
        return TClient::get_RoomFrame(roomid, tbindex);
    }
    // The teacher's room 31 with voice, recording into a folder of its own, without sounds.
    TFrameCCHSSCLRm *open_Room()
    {
        auto *room = new TFrameCCHSSCLRm(&page, this, &board, res.get());
        scl = room;
        room->set_RoomNum(31);
        room->Rec_Folder = recDir.path();
        room->set_IsSound(true);
        room->manager()->is_playSound = false;
        return room;
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            scl->Timer_RecTimer();
    }
    QTemporaryDir recDir;
    QWidget page;
};

// The recording's boxes as the teacher's room asks them of the main window: each one with its
// captions and count-down; the test closes or answers the last one.
class TRecBoxes : public ICChsSclRoomHost
{
public:
    QStringList boxes, folders;
    std::function<void(bool)> answer;
    std::function<void()> closed;
    void ask_Choice(const QString &text, const QString &okcap, const QString &clscap, int seconds,
                    std::function<void(bool)> a) override
    {
        boxes << QStringLiteral("%1 [%2|%3] %4s").arg(text, okcap, clscap).arg(seconds);
        answer = std::move(a);
    }
    void show_Note(const QString &text, int seconds, std::function<void()> c) override
    {
        boxes << QStringLiteral("%1 %2s").arg(text).arg(seconds);
        closed = std::move(c);
    }
    void open_Folder(const QString &path) override { folders << path; }
    bool is_VoicePlaying() override { return false; }
    bool open_VoicePlayer() override { return false; }
    void reopen_VoicePlayer() override { }
    void close_VoicePlayer() override { }
    void send_UdpHello() override { }
    void send_RecvByUdp(int32_t, bool) override { }
    void show_VolCtrl(QWidget *, bool) override { }
    QString get_ChatLine(const QString &, const QString &msg, bool) override { return msg; }
    QString get_ChatLine(const QString &, int32_t msgid, bool) override { return QString::number(msgid); }
    QString get_RoomNotice(int32_t) override { return QString(); }
    void ask_Sure(const QString &text, std::function<void(bool)> a) override
    {
        boxes << text;
        answer = std::move(a);
    }
    void leave_FullScreen() override { }
    ICCRecordHost *get_CCRecordHost() override { return nullptr; }
    QString choose_CCRecordFile(QWidget *) override { return QString(); }
    void show_SvQPListDlg(int32_t) override { }
    QString ask_SaveAsPath(QWidget *, const QString &) override { return QString(); }
};

// Only a teacher with the Chinese-chess upload right may start a recording, by level or, when
// his scores are known, by their level.
TEST(CChsLessonRec, StartNeedsTheUploadRight)
{
    struct Case
    {
        int32_t level;
        bool sound, can;
    };
    for (const Case k : {Case{13, true, false}, Case{14, true, true}, Case{20, false, false}}) {
        TTeacher t;
        t.me->us_cchs_level = k.level;
        auto *room = t.open_Room();
        room->set_IsSound(k.sound);
        EXPECT_EQ(room->Btn_StartRec->isEnabled(), k.can) << k.level;
        // after a recording the button follows the right again
        if (k.can) {
            ASSERT_TRUE(room->do_StartRec(QStringLiteral("a")));
            EXPECT_FALSE(room->Btn_StartRec->isEnabled());
            EXPECT_TRUE(room->Btn_PauseRec->isEnabled());
            room->do_StopRec(0);
            EXPECT_TRUE(room->Btn_StartRec->isEnabled());
            EXPECT_FALSE(room->Btn_PauseRec->isEnabled());
        }
        delete room;
    }
}

// A used name offers its folder; the pause lasts as long as its notice; a short recording asks
// for 30 seconds whether to throw it away ("no" goes on); a kept one offers its folder.
TEST(CChsLessonRec, NoticesWithCountDownsAndTheFolder)
{
    TRigEnv env;
    TTeacher t;
    TRecBoxes h;
    auto *room = t.open_Room();
    room->SclHost = &h;
    const QString dir = t.recDir.path();
    QFile used(QDir(dir).filePath(QStringLiteral("used.cgd")));
    ASSERT_TRUE(used.open(QIODevice::WriteOnly));
    used.close();
    EXPECT_FALSE(room->do_StartRec(QStringLiteral("used")));
    EXPECT_EQ(h.boxes.takeLast(), QStringLiteral("QP_VDSVMSG3 [QP_OPDIR|CAP_CLOSE] 20s"));
    h.answer(true);
    EXPECT_EQ(h.folders.takeLast(), dir);

    ASSERT_TRUE(room->do_StartRec(QStringLiteral("talk")));
    t.ticks(10);
    room->Btn_PauseRec->click();
    EXPECT_EQ(h.boxes.takeLast(), QStringLiteral("MSG_RECPAUSENOTE 20s"));
    EXPECT_FALSE(room->Timer_Rec->isActive());
    t.ticks(50);
    EXPECT_EQ(room->Rec.tm_mark, 11);
    h.closed();
    EXPECT_TRUE(room->Timer_Rec->isActive());
    EXPECT_FALSE(room->Rec.is_inpause);
    t.ticks(4);
    EXPECT_EQ(room->Rec.tm_mark, 15);

    // short: the question, "no" records on, "yes" throws it away
    EXPECT_FALSE(room->do_StopRec());
    EXPECT_EQ(h.boxes.takeLast(), QStringLiteral("MSG_CTVCD_NT1 [CAP_STPUS_YES|CAP_STPUS_NO] 30s"));
    h.answer(false);
    EXPECT_TRUE(room->Rec.is_inrecing);
    EXPECT_FALSE(room->do_StopRec());
    h.answer(true);
    EXPECT_FALSE(room->Rec.is_inrecing);
    EXPECT_FALSE(QFileInfo::exists(room->str_sv_fname));
    // an answer after the recording ended changes nothing
    h.answer(true);

    // long enough: written without a question, the notice offers the folder
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("long")));
    room->Rec.tm_mark = TKZCCLessonRec::MIN_KEEP;
    EXPECT_TRUE(room->do_StopRec());
    EXPECT_TRUE(QFileInfo::exists(room->str_sv_fname));
    EXPECT_TRUE(h.boxes.takeLast().endsWith(QStringLiteral(" [QP_OPDIR|CAP_CLOSE] 20s")));
    h.answer(true);
    EXPECT_EQ(h.folders.takeLast(), QFileInfo(room->str_sv_fname).absolutePath());
    delete room;
}

// The recording's clock reads minutes and seconds as the other games' lesson rooms show them.
TEST(CChsLessonRec, ClockReadsMinutesAndSecondsApart)
{
    TRigEnv env;
    TTeacher t;
    auto *room = t.open_Room();
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("clock")));
    EXPECT_FALSE(room->ShpLabel_RecTime->isHidden());
    EXPECT_EQ(room->ShpLabel_RecTime->text(), QStringLiteral("0"));
    t.ticks(830);
    EXPECT_EQ(room->ShpLabel_RecTime->text(), QStringLiteral("01 : 23"));
    room->do_StopRec(0);
    delete room;
}

// A lesson recorded in the teacher's room plays back in the replay room to the teacher's board;
// the file is game kind 2 with the actions as sent, under a cleaned name, never over another.
TEST(CChsLessonRec, RecordedLessonPlaysBackToTheSameBoard)
{
    TReplayRig r;
    TTeacher t;
    auto *room = t.open_Room();
    TKZCCSCLMng &m = *room->manager();
    room->do_Tool(QStringLiteral("Btn_NewBoard"));
    m.click_Point({1, 9});
    m.click_Point({2, 7});
    // recording starts from the board as it is
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("../my/lesson")));
    EXPECT_EQ(QFileInfo(room->str_sv_fname).fileName(), QStringLiteral("_my_lesson.cgd"));
    auto ticks = [&t](int n) { t.ticks(n); };
    ticks(12);
    m.click_Point({1, 0});
    m.click_Point({2, 2});
    ticks(10);
    room->do_Tool(QStringLiteral("Btn_Study"));
    ticks(5);
    m.click_Point({7, 7});
    m.click_Point({4, 7});
    room->do_Tool(QStringLiteral("Btn_AddCht"));
    m.click_Point({4, 4});
    room->do_PauseRec(true);
    ticks(30); // nothing counts while paused
    room->do_PauseRec(false);
    ticks(8);
    const int32_t mark = room->Rec.tm_mark;
    EXPECT_EQ(mark, 36);
    EXPECT_TRUE(room->do_StopRec(1));
    EXPECT_TRUE(QFileInfo::exists(room->str_sv_fname));

    TTenroRecdUnit unit;
    ASSERT_TRUE(TTenroRecdUtils::load_RecdFile(room->str_sv_fname, unit, nullptr, TTenroRecdUtils::RECD_CCHESS));
    EXPECT_EQ(unit.frames.size(), 5); // the initial state, a move, the study, a move, a mark
    QFile f(room->str_sv_fname);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(r.room->load_Recording(f.readAll()));
    r.room->seek_ToPercent(100);
    EXPECT_EQ(r.m().Mng_Mode, m.Mng_Mode);
    EXPECT_EQ(r.m().Index_StdStep, m.Index_StdStep);
    EXPECT_EQ(r.m().Add_Marks.size(), m.Add_Marks.size());
    EXPECT_EQ(r.m().the_board->get_NowBoardStones().size(), m.the_board->get_NowBoardStones().size());
    for (const CSCCStone &s : m.the_board->get_NowBoardStones())
        EXPECT_EQ(r.m().the_board->get_StoneAt(s.c_pos).c_type, s.c_type) << s.c_pos.x() << "," << s.c_pos.y();

    // the same name is refused; nothing starts
    t.boxes.clear();
    EXPECT_FALSE(room->do_StartRec(QStringLiteral("../my/lesson")));
    EXPECT_FALSE(room->Rec.is_inrecing);
    EXPECT_EQ(t.boxes.size(), 1);

    // a recording stopped at once has length 0 and plays by its last mark; a short one thrown
    // away writes nothing
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("short")));
    EXPECT_TRUE(room->do_StopRec(1));
    QFile g(room->str_sv_fname);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_TRUE(r.room->load_Recording(g.readAll()));
    EXPECT_EQ(r.room->length_Seconds(), 0);
    r.room->seek_ToPercent(100);
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("gone")));
    EXPECT_FALSE(room->do_StopRec(0));
    EXPECT_FALSE(QFileInfo::exists(room->str_sv_fname));
    delete room;
}

// What a school board shows: mode, steps, pieces and letter marks.
QString shown(const TKZCCSclBoardBase &m)
{
    QStringList parts;
    for (const CSCCStone &s : m.the_board->get_NowBoardStones())
        parts << QStringLiteral("%1%2@%3%4").arg(s.c_col).arg(s.c_type).arg(s.c_pos.x()).arg(s.c_pos.y());
    QStringList marks;
    for (const KZCC_MARK &k : m.Add_Marks)
        marks << QStringLiteral("%1@%2%3").arg(k.mk_val).arg(k.mk_pos.x()).arg(k.mk_pos.y());
    return QStringLiteral("mode %1 qp %2 std %3 | %4 | %5")
        .arg(m.Mng_Mode)
        .arg(m.Index_QPStep)
        .arg(m.Index_StdStep)
        .arg(parts.join(' '), marks.join(' '));
}

// A recording started from any board opens, replayed by another client, on that board: the
// set-up in progress with its pieces and marks, a browsed record, studies with letter marks.
TEST(CChsLessonRec, RecordingStartsFromTheBoardAsItIs)
{
    KZCCMovPsList moves{CSCCMovPs({1, 9}, {2, 7}), CSCCMovPs({1, 0}, {2, 2}), CSCCMovPs({7, 7}, {4, 7}),
                        CSCCMovPs({7, 9}, {6, 7})};
    TKZCCQiPu qp;
    qp.set_StepList(&moves);
    const QString record = qp.get_SaveQiPuString();
    struct Case
    {
        const char *name;
        std::function<void(TFrameCCHSSCLRm &, TKZCCSCLMng &)> board;
        int32_t mode;
    };
    auto place = [](TKZCCSCLMng &m, int32_t col, int32_t kind, QPoint p) {
        CSCCStone st;
        st.c_col = col;
        st.c_type = kind;
        m.set_AddToBoardStone(&st);
        m.add_mode = 1;
        m.click_Point(p);
    };
    auto mark = [](TKZCCSCLMng &m, QPoint p) {
        m.add_mode = 2;
        m.click_Point(p);
    };
    auto setup = [&](TKZCCSCLMng &m) {
        m.set_MoadToAdd(true);
        place(m, KZCC_COL_RED, KZCC_ST_KING, {4, 9});
        place(m, KZCC_COL_BLACK, KZCC_ST_KING, {3, 0});
        place(m, KZCC_COL_RED, 5, {0, 5});
        mark(m, {2, 2});
    };
    const QList<Case> cases{
        {"empty board", [](TFrameCCHSSCLRm &, TKZCCSCLMng &) {}, SCLMD_NONE},
        {"set-up in progress", [&](TFrameCCHSSCLRm &, TKZCCSCLMng &m) { setup(m); }, SCLMD_CBADD},
        {"set-up played and studied",
         [&](TFrameCCHSSCLRm &rm, TKZCCSCLMng &m) {
             setup(m);
             m.set_MoadToAdd(false);
             m.click_Point({0, 5});
             m.click_Point({1, 5});
             rm.do_Tool(QStringLiteral("Btn_Study"));
             m.click_Point({3, 0});
             m.click_Point({3, 1});
             mark(m, {6, 6});
         },
         SCLMD_CBSTUDY},
        {"opening studied",
         [&](TFrameCCHSSCLRm &rm, TKZCCSCLMng &m) {
             rm.do_Tool(QStringLiteral("Btn_NewBoard"));
             m.click_Point({1, 9});
             m.click_Point({2, 7});
             rm.do_Tool(QStringLiteral("Btn_Study"));
             m.click_Point({1, 0});
             m.click_Point({2, 2});
             mark(m, {4, 4});
             mark(m, {5, 5});
         },
         SCLMD_NBSTUDY},
        {"record browsed",
         [&](TFrameCCHSSCLRm &rm, TKZCCSCLMng &) {
             rm.NtRc_SvSingQP(record);
             rm.do_Tool(QStringLiteral("Btn_goNext"));
             rm.do_Tool(QStringLiteral("Btn_goNext"));
             rm.do_Tool(QStringLiteral("Btn_goNext"));
         },
         SCLMD_QP},
        {"record studied",
         [&](TFrameCCHSSCLRm &rm, TKZCCSCLMng &m) {
             rm.NtRc_SvSingQP(record);
             rm.do_Tool(QStringLiteral("Btn_goNext"));
             rm.do_Tool(QStringLiteral("Btn_Study"));
             m.click_Point({1, 0});
             m.click_Point({2, 2});
             mark(m, {4, 4});
         },
         SCLMD_QPSTUDY},
    };
    TReplayRig r;
    for (const Case &c : cases) {
        TTeacher t;
        auto *room = t.open_Room();
        TKZCCSCLMng &m = *room->manager();
        c.board(*room, m);
        ASSERT_EQ(m.Mng_Mode, c.mode) << c.name;
        ASSERT_TRUE(room->do_StartRec(QString::fromLatin1(c.name)));
        EXPECT_TRUE(room->do_StopRec(1));
        QFile f(room->str_sv_fname);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
        ASSERT_TRUE(r.room->load_Recording(f.readAll())) << c.name;
        r.room->seek_ToPercent(100);
        EXPECT_EQ(shown(r.m()).toStdString(), shown(m).toStdString()) << c.name;
        delete room;
    }
}

// The teacher's own chat and the diagrams that reach his room go into the recording at their
// marks; chat of listeners and microphone changes do not. The replay shows them in its pane in
// order with the board actions, and a diagram's line opens the study window.
TEST(CChsLessonRec, ChatAndDiagramsAreRecordedAndReplayed)
{
    TReplayRig r;
    TTeacher t;
    t.know(QStringLiteral("l1"), 7);
    auto *room = t.open_Room();
    TKZCCSCLMng &m = *room->manager();
    auto ticks = [&t](int n) { t.ticks(n); };
    TKZHanvoSmcDgm dgm;
    dgm.sdgm_id = QStringLiteral("dg1");
    dgm.sdgm_usid = QStringLiteral("l1");
    dgm.sdgm_qpinfo = m.get_NowStdyDlgQPString();
    dgm.sdgm_note = QStringLiteral("see <this>");
    TKZHanvoSmcDgm own = dgm;
    own.sdgm_id = QStringLiteral("dg2");
    own.sdgm_usid = QStringLiteral("t");

    room->send_ChatMsg(QStringLiteral("before")); // no recording yet
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("talk")));
    ticks(4);
    room->do_Tool(QStringLiteral("Btn_NewBoard"));
    ticks(5);
    room->send_ChatMsg(QStringLiteral("  <i>watch</i> "));
    room->add_ChatMsg(QStringLiteral("<p>a listener</p>"));
    room->dNet_SclRc_WhoMicPw(QStringLiteral("l1"), 1);
    ticks(5);
    t.bean->dts_RecSmcDgm(31, dgm);
    t.bean->dts_RecSmcDgm(31, dgm); // shown and kept once
    ticks(5);
    m.click_Point({1, 9});
    m.click_Point({2, 7});
    t.bean->dts_RecSmcDgm(31, own);
    ticks(5);
    EXPECT_EQ(t.chats, (QStringList{QStringLiteral("before"), QStringLiteral("<i>watch</i>")}));

    // others' diagrams in the chat, the teacher's in his pane; a click opens the study window
    EXPECT_TRUE(room->WB_ChatInfo->toHtml().contains(QStringLiteral("nick_l1")));
    EXPECT_TRUE(room->WB_RmOwnerMsg->toHtml().contains(QStringLiteral("dg2")));
    const QRegularExpressionMatch link =
        QRegularExpression(QStringLiteral("href=\"(tenro://set_scdg/[^\"]+)\"")).match(room->WB_ChatInfo->toHtml());
    ASSERT_TRUE(link.hasMatch());
    emit room->WB_ChatInfo->anchorClicked(QUrl(link.captured(1)));
    ASSERT_NE(t.get_CChsStudyDlg(), nullptr);

    ASSERT_TRUE(room->do_StopRec(1));
    TTenroRecdUnit unit;
    ASSERT_TRUE(TTenroRecdUtils::load_RecdFile(room->str_sv_fname, unit, nullptr, TTenroRecdUtils::RECD_CCHESS));
    QList<int> codes, marks;
    for (const QByteArray &f : unit.frames) {
        TTENRONETSERMessage msg(f);
        codes << msg.get_Head_Operation();
        marks << msg.get_MsgKind();
    }
    EXPECT_EQ(codes, (QList<int>{1000, 1006, 1018, 1019, 1014, 1019}));
    EXPECT_EQ(marks.mid(1), (QList<int>{5, 10, 15, 20, 20}));
    TTENRONETSERMessage text(unit.frames[2]);
    EXPECT_EQ(text.get_Bd().to_Str(), QStringLiteral("<i>watch</i>"));
    TTENRONETSERMessage d(unit.frames[3]);
    EXPECT_EQ(d.get_BdSeq().get_Str(0), QStringLiteral("dg1"));
    EXPECT_EQ(d.get_BdSeq().get_Str(5), QStringLiteral("nick_l1"));

    // the replay: each at its mark, in order with the move
    QFile f(room->str_sv_fname);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(r.room->load_Recording(f.readAll()));
    r.ticks(12);
    EXPECT_TRUE(r.room->pane_Html().contains(QStringLiteral("&lt;i&gt;watch")));
    EXPECT_FALSE(r.room->pane_Html().contains(QStringLiteral("dg1")));
    r.ticks(5);
    EXPECT_TRUE(r.room->pane_Html().contains(QStringLiteral("dg1")));
    EXPECT_EQ(r.hist(), 0);
    r.ticks(5);
    EXPECT_EQ(r.hist(), 1);
    const QString pane = r.room->pane_Html();
    EXPECT_LT(pane.indexOf(QStringLiteral("watch")), pane.indexOf(QStringLiteral("dg1")));
    EXPECT_LT(pane.indexOf(QStringLiteral("dg1")), pane.indexOf(QStringLiteral("dg2")));
    EXPECT_FALSE(pane.contains(QStringLiteral("a listener")));
    EXPECT_FALSE(pane.contains(QStringLiteral("<this>")));
    r.room->Show_ScmDgm(QStringLiteral("dg1"));
    r.room->Show_ScmDgm(QStringLiteral("nope"));
    EXPECT_EQ(r.host.calls.filter(QStringLiteral("dgm ")), QStringList{QStringLiteral("dgm dg1")});
    // a jump back to 1 s empties the pane and shows again what came by then; forward brings the rest
    r.room->seek_ToPercent(100);
    r.room->seek_ToPercent(50);
    EXPECT_EQ(r.room->List_ShowDgm.get_size(), 0);
    EXPECT_TRUE(r.room->pane_Html().contains(QStringLiteral("watch")));
    EXPECT_FALSE(r.room->pane_Html().contains(QStringLiteral("dg1")));
    r.room->seek_ToPercent(80);
    EXPECT_EQ(r.room->List_ShowDgm.get_size(), 2);
    EXPECT_EQ(r.room->pane_Html().count(QStringLiteral("watch")), 1);
    delete room;
}

// At a listener: the teacher's diagrams in the teacher pane, others' in the chat, each once, the
// sender's texts escaped; the study window may send diagrams only under the teacher's permission.
TEST(CChsSchoolDgm, ListenerShowsDiagramsAndOpensThem)
{
    TRigEnv env;
    TClient c("l1", 5);
    c.know(QStringLiteral("t"), 9);
    c.hall[QStringLiteral("p2")] = TClient::mk_User(QStringLiteral("p2"), 3);
    c.hall[QStringLiteral("p2")]->user_nickname = QStringLiteral("<b>p2</b>");
    QWidget page;
    auto *room = new TFrameCCHSSclLkOnRm(&page, &c, &c.board, c.res.get());
    room->set_RoomNum(31);
    room->UsId_Owner = QStringLiteral("t");
    TKZHanvoSmcDgm d;
    d.sdgm_id = QStringLiteral("a");
    d.sdgm_usid = QStringLiteral("t");
    d.sdgm_qpinfo = room->board()->get_NowStdyDlgQPString();
    d.sdgm_note = QStringLiteral("mine");
    room->rec_UsScmDgm(d);
    d.sdgm_id = QStringLiteral("b");
    d.sdgm_usid = QStringLiteral("p2");
    d.sdgm_note = QStringLiteral("<i>x</i>");
    room->rec_UsScmDgm(d);
    room->rec_UsScmDgm(d);
    d.sdgm_id.clear();
    room->rec_UsScmDgm(d);
    EXPECT_EQ(room->List_ShowDgm.get_size(), 2);
    EXPECT_TRUE(room->WB_RmOwnerMsg->toHtml().contains(QStringLiteral("mine")));
    const QString chat = room->WB_ChatInfo->toPlainText();
    EXPECT_EQ(chat.count(QStringLiteral("<b>p2</b>")), 1) << chat.toStdString();
    EXPECT_TRUE(chat.contains(QStringLiteral("<i>x</i>"))) << chat.toStdString();

    for (bool permitted : {false, true}) {
        room->dNet_SclRc_PmFtDgm(permitted);
        room->Show_UsScmDgmDlg(QStringLiteral("b"));
        ASSERT_NE(c.get_CChsStudyDlg(), nullptr);
        EXPECT_EQ(c.get_CChsStudyDlg()->is_CanDgmMsg, permitted);
    }
    c.study.reset();
    room->Show_UsScmDgmDlg(QStringLiteral("zz"));
    EXPECT_EQ(c.get_CChsStudyDlg(), nullptr);
    delete room;
}

TEST(CChsLessonRec, SoundStopsAtItsBound)
{
    TKZCCLessonRec rec;
    rec.start(QByteArray("ini"));
    const QByteArray chunk(1900 * 60, '\x01');
    int stored = 0;
    while (rec.add_Sound(chunk))
        ++stored;
    EXPECT_EQ(stored, 40);
    EXPECT_TRUE(rec.sound_Full);
    EXPECT_EQ(rec.rec_sdbts.size(), TKZCCLessonRec::MAX_SOUND);
    // the actions go on
    rec.add(QByteArray("x"));
    EXPECT_EQ(rec.rec_acbts, QByteArray("inix"));
    for (int i = 1; i < TKZCCLessonRec::AUTO_STOP - 1; ++i)
        ASSERT_FALSE(rec.tick());
    EXPECT_TRUE(rec.tick());
}

// The teacher's voice goes out only while he holds the microphone and someone listens; a running
// recording keeps it even while a listener holds the microphone.
TEST(CChsLessonRec, VoiceGoesOutFromTheHolderOnly)
{
    TRigEnv env;
    TTeacher t;
    QTemporaryDir dir;
    QWidget page;
    auto *room = new TFrameCCHSSCLRm(&page, &t, &t.board, t.res.get());
    room->set_RoomNum(31);
    room->Rec_Folder = dir.path();
    QList<int> sent;
    room->Voice.crt_Codec = []() -> std::unique_ptr<IVoiceCodec> {
        auto c = std::make_unique<TIlbcVoiceCodec>();
        return c->ilbc_init() ? std::move(c) : nullptr;
    };
    room->Voice.send_Voice = [&sent](int32_t rmid, const QByteArray &b) { sent << rmid << int(b.size()); };
    room->set_IsSound(true);
    room->upd_Capture(); // makes the coder; there is no microphone here
    const QByteArray pcm(TTenroVoiceFrames::PCM_FrameBytes * 4, '\x10');
    room->ACMWaveIn1Data(pcm, int(pcm.size()));
    EXPECT_TRUE(sent.isEmpty()); // alone in the room
    TTenroUserInfo other;
    other.user_id = QStringLiteral("l1");
    other.user_nickname = QStringLiteral("<b>pupil</b>");
    room->add_user(other, true);
    room->ACMWaveIn1Data(pcm, int(pcm.size()));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], 31);
    EXPECT_EQ(sent[1], 4 * 38);
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("voice")));
    room->dNet_SclRc_WhoMicPw(QStringLiteral("l1"), 1);
    EXPECT_TRUE(room->wants_Capture());
    room->ACMWaveIn1Data(pcm, int(pcm.size()));
    EXPECT_EQ(sent.size(), 2); // the pupil speaks now
    EXPECT_EQ(room->Rec.rec_sdbts.size(), 4 * 38);
    delete room;
}

} // namespace test_cchs_replay
