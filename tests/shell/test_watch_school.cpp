// Look-on, review and school relays of the main window, its voice in and out and the stone
// sounds by the setting.
#include "CQXMLessonDesk.h"
#include "CShellFormEnv.h"
#include "CQXMGoDesk.h"
#include "CACMWaveOut.h"
#include "CDialogGameLookOn.h"
#include "CTenroLookOnStudyMng.h"
#include "CFrameHall.h"
#include "CScriptedPeer.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "ITenroAudio.h"

#include <QHostAddress>
#include <QTabWidget>
#include <QUdpSocket>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace watchschool {
using namespace shellenv;

// A room frame of any type that takes every look-on, review and school call and records it.
class TWatchFrame : public TFakeRoomFrame,
                    public IGoLkOnRoom,
                    public IGoReviewRoom,
                    public IGoSclLkOnRoom,
                    public IGoSclTeacherRoom
{
public:
    TWatchFrame(QWidget *parent, int rmtype, int chstype) : TFakeRoomFrame(parent, rmtype, chstype) { }
    // Writes a call as one line of text, the name and then the arguments in order with a space
    // between them: rec("net_LkOnGoStone", 3, 4, 1) gives "net_LkOnGoStone 3 4 1". A bool becomes
    // true or false. The tests compare these strings exactly, so a changed format here breaks
    // their expected lists.
    template <class... A> void rec(const char *op, const A &...a)
    {
        QStringList parts{QString::fromLatin1(op)};
        ((parts << QVariant::fromValue(a).toString()), ...);
        calls << parts.join(' ');
    }
    // While set, a stone is refused by an exception before it is recorded, so calls stays empty
    // for that move.
    bool throwOnStone = false;

    void net_LkOnGoStone(int32_t x, int32_t y, int32_t c) override
    {
        if (throwOnStone)
            throw std::runtime_error("no such point");
        rec("net_LkOnGoStone", x, y, c);
    }
    void game_LkOnsetTime(int32_t c, int32_t t, int32_t s) override { rec("game_LkOnsetTime", c, t, s); }
    void net_LkOnAppRegRet(const QString &u) override { rec("net_LkOnAppRegRet", u); }
    void net_LkOnRespRegRet(const QString &u, bool a) override { rec("net_LkOnRespRegRet", u, a); }
    // The answer is a fixed -1, which the tests do not look at; they check only that the pass
    // arrived with its arguments.
    int32_t net_LkOnGoPass(const QString &u, int32_t t, int32_t s) override
    {
        rec("net_LkOnGoPass", u, t, s);
        return -1;
    }
    void net_LkOnGMSurrend(const QString &u) override { rec("net_LkOnGMSurrend", u); }
    void net_LkOnAppStdOff(const QString &u) override { rec("net_LkOnAppStdOff", u); }
    void net_LkOnRespStdOff(const QString &u, bool a) override { rec("net_LkOnRespStdOff", u, a); }
    void net_LkOnGMTimeFlow(const QString &u) override { rec("net_LkOnGMTimeFlow", u); }
    void net_LkOnAPPCalc(const QString &u) override { rec("net_LkOnAPPCalc", u); }
    void net_LkOnRespCalc(const QString &u, bool a) override { rec("net_LkOnRespCalc", u, a); }
    void net_LkOnStoneMarkDead(int32_t x, int32_t y, int32_t c) override { rec("net_LkOnStoneMarkDead", x, y, c); }
    void net_LkOnCalcOver(const QString &u) override { rec("net_LkOnCalcOver", u); }
    void net_LkOnCalcResult(const QString &w, const QString &s) override { rec("net_LkOnCalcResult", w, s); }
    void net_LkOnCancelCalc(const QString &u) override { rec("net_LkOnCancelCalc", u); }
    void net_LkOnStoneMarkDBAlive(int32_t x, int32_t y, int32_t c) override
    {
        rec("net_LkOnStoneMarkDBAlive", x, y, c);
    }

    void fupan_RecCanDiscuss() override { rec("fupan_RecCanDiscuss"); }
    void fupan_RecToDiscuss(bool d) override { rec("fupan_RecToDiscuss", d); }
    void fupan_RecDSGoPres() override { rec("fupan_RecDSGoPres"); }
    void fupan_RecDSGoPres5() override { rec("fupan_RecDSGoPres5"); }
    void fupan_RecDSGoStart() override { rec("fupan_RecDSGoStart"); }
    void fupan_RecDSGoNext() override { rec("fupan_RecDSGoNext"); }
    void fupan_RecDSGoNext5() override { rec("fupan_RecDSGoNext5"); }
    void fupan_RecDSGoJump(int32_t i) override { rec("fupan_RecDSGoJump", i); }
    void fupan_RecDSToStudyPlay() override { rec("fupan_RecDSToStudyPlay"); }
    void fupan_RecDSToStudyOnly() override { rec("fupan_RecDSToStudyOnly"); }
    void fupan_RecDSAddStone(int32_t x, int32_t y, int32_t c) override { rec("fupan_RecDSAddStone", x, y, c); }
    // The mark is wrapped in a string, so 'C' at 7, 8 is recorded as "fupan_RecDSAddMark 7 8 C".
    void fupan_RecDSAddMark(int32_t x, int32_t y, QChar m) override { rec("fupan_RecDSAddMark", x, y, QString(m)); }
    void fupan_RecDSClrMarks() override { rec("fupan_RecDSClrMarks"); }
    void fupan_RecToOwnDiscuss(const QString &u) override { rec("fupan_RecToOwnDiscuss", u); }
    void fupan_RecUsOwnerRecPower() override { rec("fupan_RecUsOwnerRecPower"); }

    void net_AddStone(int32_t x, int32_t y, int32_t c) override { rec("net_AddStone", x, y, c); }
    void net_AddMark(int32_t x, int32_t y, QChar m) override { rec("net_AddMark", x, y, QString(m)); }
    void net_ClrMarks() override { rec("net_ClrMarks"); }
    void net_GoPres() override { rec("net_GoPres"); }
    void net_GoPres5() override { rec("net_GoPres5"); }
    void net_GoStart() override { rec("net_GoStart"); }
    void net_GoNext() override { rec("net_GoNext"); }
    void net_GoNext5() override { rec("net_GoNext5"); }
    void net_GoJump(int32_t i) override { rec("net_GoJump", i); }
    void net_ResetBDSize(int32_t s) override { rec("net_ResetBDSize", s); }
    void net_LoadSGFString(const QString &s) override { rec("net_LoadSGFString", s); }
    void net_SetStudyPlay() override { rec("net_SetStudyPlay"); }
    void net_SetStudyOnly() override { rec("net_SetStudyOnly"); }
    void net_ClrSGF() override { rec("net_ClrSGF"); }

    // Of the user record only the id is kept, which is enough to tell whom the hall looked up.
    void add_userByIP(const TTenroUserInfo &u, int32_t port) override { rec("add_userByIP", u.user_id, port); }
};

// Sound output that keeps what it is given.
struct TRecAudio : ITenroAudio
{
    // Each opened output writes into the list of the TRecAudio that made it, through a plain
    // pointer. The TRecAudio must therefore outlive every output it has handed out.
    struct Out : IPcmOut
    {
        QList<QByteArray> *writes;
        explicit Out(QList<QByteArray> *w) : writes(w) { }
        // One write makes one entry, so the tests can count played packets by the list's size and
        // their frames by the entry's length.
        void write(const QByteArray &pcm) override { writes->append(pcm); }
        void pause() override { }
        void resume() override { }
        // Reports that nothing is waiting, so a player that asks never sees a backlog, however
        // fast the test feeds it.
        qint64 queuedBytes() const override { return 0; }
        void setVolume(double) override { }
    };
    // Streamed voice goes to writes and whole wave files go to waves, so a sound sent down the
    // wrong path shows up.
    QList<QByteArray> writes, waves;
    bool play_WaveData(const QByteArray &wave) override
    {
        waves << wave;
        return true;
    }
    void stop_WaveData() override { }
    std::unique_ptr<IPcmOut> open_PcmOut(int, int) override { return std::make_unique<Out>(&writes); }
    // There is no microphone here; whoever opens the input gets null.
    std::unique_ptr<IPcmIn> open_PcmIn(int, FrameSink) override { return nullptr; }
};

// A loaded window on the recording sound output, with rooms of every kind the relays know:
// 11 school (teacher), 12 play, 13 look-on, 14 school look-on, 15 look-on of another game.
class WatchSchool : public ::testing::Test
{
protected:
    // Declared before env, so it is destroyed after it and the window never outlives the sound
    // output it uses.
    TRecAudio audio;
    TLoadedForm env;
    // The frames by room number, not owned here. reached() and clearCalls() go through every
    // entry, so neither may be called once a room in the map has been closed.
    QMap<int, TWatchFrame *> rooms;

    void SetUp() override
    {
        // Set before load(), because the window keeps a sound output that is already there.
        tenroCtx().AUDIO = &audio;
        ASSERT_TRUE(env.load());
    }
    void TearDown() override
    {
        // The window goes first, while the sound output is still valid. The global pointer is then
        // cleared only if it is still this one, so that no later test finds a dead object.
        env.form.reset();
        if (tenroCtx().AUDIO == &audio)
            tenroCtx().AUDIO = nullptr;
    }
    // Opens a tab under the given number whose frame reports the given type. The maker is replaced
    // on each call and ignores the room kind, so PlayGo below is only a formality. The static_cast
    // holds because this maker makes nothing but TWatchFrame; use a number that is not open yet.
    TWatchFrame *open(int rmid, int rmtype, int chstype = 0)
    {
        env.factory.maker = [rmtype, chstype](TRoomKind, QWidget *p) { return new TWatchFrame(p, rmtype, chstype); };
        auto *f =
            static_cast<TWatchFrame *>(env.form->m_Tabs.open_Tab(TRoomKind::PlayGo, rmid, QString::number(rmid), 0));
        rooms[rmid] = f;
        return f;
    }
    void openAll()
    {
        open(11, FRMTP_CLASS);
        open(12, FRMTP_PLAY);
        open(13, FRMTP_LOOKON);
        open(14, FRMTP_CLASS_LKON);
        // The same frame type as room 13 but with chstype 1, to show whether a relay looks at the
        // game kind.
        open(15, FRMTP_LOOKON, 1);
    }
    // Rooms that got any call since the last clear.
    QList<int> reached()
    {
        // QMap goes through its keys in ascending order, so the result is sorted and can be
        // compared with a literal list.
        QList<int> out;
        for (auto it = rooms.cbegin(); it != rooms.cend(); ++it)
            if (!it.value()->calls.isEmpty())
                out << it.key();
        return out;
    }
    void clearCalls()
    {
        for (TWatchFrame *f : rooms) {
            f->calls.clear();
            // The sound switches are recorded in a list of their own, apart from calls, and must
            // be emptied too.
            f->stoneSounds.clear();
        }
    }
};

// One row of the relay table: an action on the window for a given room number, the exact calls a
// reached frame must record, and the rooms that it must reach.
struct TRelayCase
{
    const char *name;
    // Takes the room number as a parameter so that one row can be run against every room and
    // against a number that does not exist.
    std::function<void(TQXMForm &, int)> relay;
    // The whole list in order. A relay that makes two calls on the frame, as the move does, needs
    // both here.
    QStringList calls;
    QList<int> reaches; // of the rooms 11-15
};

TEST_F(WatchSchool, EachRelayReachesOnlyRoomsOfItsFrameType)
{
    openAll();
    TQXMForm &f = *env.form;
    // Look-on copies do not look at the game kind (a client opens rooms of its own kind only).
    const QList<int> lkon{13, 15}, review{12, 13}, school{14};
    // The rows come in three groups: look-on, review and school. The move shows how arguments are
    // regrouped: (r, 300, 2, 3, 4, 1) arrives as the stone 3 4 1 and then the clock 1 300 2, so
    // the last argument leads the clock call. A new relay needs a row with the list of its group.
    const QList<TRelayCase> cases = {
        {"move",
         [](TQXMForm &w, int r) { w.go_Desk()->net_LKONGoStone(r, 300, 2, 3, 4, 1); },
         {"net_LkOnGoStone 3 4 1", "game_LkOnsetTime 1 300 2"},
         lkon},
        {"undo ask", [](TQXMForm &w, int r) { w.go_Desk()->net_LKONAppRegRet(r, "a"); }, {"net_LkOnAppRegRet a"}, lkon},
        {"undo answer",
         [](TQXMForm &w, int r) { w.go_Desk()->net_LKONRespRegRet(r, "a", true); },
         {"net_LkOnRespRegRet a true"},
         lkon},
        {"pass",
         [](TQXMForm &w, int r) { w.go_Desk()->net_LKONGoPass(r, "a", 60, 3); },
         {"net_LkOnGoPass a 60 3"},
         lkon},
        {"resign", [](TQXMForm &w, int r) { w.go_Desk()->net_LKONGMSurrend(r, "a"); }, {"net_LkOnGMSurrend a"}, lkon},
        {"draw ask", [](TQXMForm &w, int r) { w.go_Desk()->net_LKONAppStdOff(r, "a"); }, {"net_LkOnAppStdOff a"}, lkon},
        {"draw answer",
         [](TQXMForm &w, int r) { w.go_Desk()->net_LKONRespStdOff(r, "a", false); },
         {"net_LkOnRespStdOff a false"},
         lkon},
        {"time out",
         [](TQXMForm &w, int r) { w.go_Desk()->net_LKONGMTimeFlow(r, "a"); },
         {"net_LkOnGMTimeFlow a"},
         lkon},
        {"count ask", [](TQXMForm &w, int r) { w.go_Desk()->net_LKONAPPCalc(r, "a"); }, {"net_LkOnAPPCalc a"}, lkon},
        {"count answer",
         [](TQXMForm &w, int r) { w.go_Desk()->net_LKONRespCalc(r, "a", true); },
         {"net_LkOnRespCalc a true"},
         lkon},
        {"dead",
         [](TQXMForm &w, int r) { w.go_Desk()->net_LKONStoneMarkDead(r, 1, 2, 2); },
         {"net_LkOnStoneMarkDead 1 2 2"},
         lkon},
        {"count over", [](TQXMForm &w, int r) { w.go_Desk()->net_LKONCalcOver(r, "a"); }, {"net_LkOnCalcOver a"}, lkon},
        {"result",
         [](TQXMForm &w, int r) { w.go_Desk()->net_LKONCalcResult(r, "b", "3.5"); },
         {"net_LkOnCalcResult b 3.5"},
         lkon},
        {"count off",
         [](TQXMForm &w, int r) { w.go_Desk()->net_LKONCancelCalc(r, "a"); },
         {"net_LkOnCancelCalc a"},
         lkon},
        {"alive",
         [](TQXMForm &w, int r) { w.go_Desk()->net_LKONStoneMarkDBAlive(r, 5, 6, 1); },
         {"net_LkOnStoneMarkDBAlive 5 6 1"},
         lkon},

        {"may review", [](TQXMForm &w, int r) { w.fupan_RecCanDiscuss(r); }, {"fupan_RecCanDiscuss"}, review},
        {"review begins",
         [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecToDiscuss(r, true); },
         {"fupan_RecToDiscuss true"},
         review},
        {"review ends",
         [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecToDiscuss(r, false); },
         {"fupan_RecToDiscuss false"},
         review},
        {"back", [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSGoPres(r); }, {"fupan_RecDSGoPres"}, review},
        {"back 5", [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSGoPres5(r); }, {"fupan_RecDSGoPres5"}, review},
        {"start", [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSGoStart(r); }, {"fupan_RecDSGoStart"}, review},
        {"next", [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSGoNext(r); }, {"fupan_RecDSGoNext"}, review},
        {"next 5", [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSGoNext5(r); }, {"fupan_RecDSGoNext5"}, review},
        {"jump", [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSGoJump(r, 42); }, {"fupan_RecDSGoJump 42"}, review},
        {"trial",
         [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSToStudyPlay(r); },
         {"fupan_RecDSToStudyPlay"},
         review},
        {"replay",
         [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSToStudyOnly(r); },
         {"fupan_RecDSToStudyOnly"},
         review},
        {"trial stone",
         [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSAddStone(r, 7, 8, 2); },
         {"fupan_RecDSAddStone 7 8 2"},
         review},
        {"mark",
         [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSAddMark(r, 7, 8, 'C'); },
         {"fupan_RecDSAddMark 7 8 C"},
         review},
        {"clear marks",
         [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecDSClrMarks(r); },
         {"fupan_RecDSClrMarks"},
         review},
        {"power to",
         [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecToOwnDiscuss(r, "u"); },
         {"fupan_RecToOwnDiscuss u"},
         review},
        {"power back",
         [](TQXMForm &w, int r) { w.go_Desk()->fupan_RecUsOwnerRecPower(r); },
         {"fupan_RecUsOwnerRecPower"},
         review},

        {"school stone",
         [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmGoStone(r, 3, 3, 1); },
         {"net_AddStone 3 3 1"},
         school},
        {"school mark",
         [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmGoMark(r, 3, 3, '1'); },
         {"net_AddMark 3 3 1"},
         school},
        {"school clear marks",
         [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmClrMark(r); },
         {"net_ClrMarks"},
         school},
        {"school back", [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmGoPres(r); }, {"net_GoPres"}, school},
        {"school back 5", [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmGoPres5(r); }, {"net_GoPres5"}, school},
        {"school start", [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmGoStart(r); }, {"net_GoStart"}, school},
        {"school next", [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmGoNext(r); }, {"net_GoNext"}, school},
        {"school next 5", [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmGoNext5(r); }, {"net_GoNext5"}, school},
        {"school jump", [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmGoJump(r, 9); }, {"net_GoJump 9"}, school},
        {"school size",
         [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmRBdSz(r, 13); },
         {"net_ResetBDSize 13"},
         school},
        {"school record",
         [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmLoadSGF(r, "(;SZ[9])"); },
         {"net_LoadSGFString (;SZ[9])"},
         school},
        {"school trial",
         [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmBgPlay(r); },
         {"net_SetStudyPlay"},
         school},
        {"school trial ends",
         [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmEndPlay(r); },
         {"net_SetStudyOnly"},
         school},
        {"school clear record",
         [](TQXMForm &w, int r) { w.go_Desk()->dotrs_SclLkOnRmClrSGF(r); },
         {"net_ClrSGF"},
         school},
    };
    for (const TRelayCase &c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> got;
        // Ascending order matters, since got is compared with a sorted list. 99 was never opened.
        for (int rm : {11, 12, 13, 14, 15, 99}) {
            // Emptied before each room, so that what is found afterwards comes from this one call.
            clearCalls();
            c.relay(f, rm);
            if (rm == 99) {
                EXPECT_TRUE(reached().isEmpty()); // no such room: nothing anywhere
                continue;
            }
            // A room that got nothing is not an error at this point. A delivery that is missing
            // shows in the comparison of got after the loop.
            if (!rooms[rm]->calls.isEmpty()) {
                got << rm;
                EXPECT_EQ(rooms[rm]->calls, c.calls);
            }
            // Looks at all the rooms. For the move, room 14 gives 0, as neither it nor a neighbour
            // may be called, and room 13 gives 1.
            EXPECT_EQ(reached().size(), rooms[rm]->calls.isEmpty() ? 0 : 1); // only the room named
        }
        // For the move got must be 13, 15: a room left out and a room too many both fail here.
        EXPECT_EQ(got, c.reaches);
    }
}

TEST_F(WatchSchool, LookOnMoveTheRoomCannotTakeIsDroppedWithoutItsClock)
{
    TWatchFrame *rm = open(13, FRMTP_LOOKON);
    rm->throwOnStone = true;
    // The exception must not come out of the relay, or the test would end here. The clock call
    // follows the stone, so an empty list shows that it was skipped as well.
    env.form->go_Desk()->net_LKONGoStone(13, 300, 2, 3, 4, 1);
    EXPECT_TRUE(rm->calls.isEmpty());
    rm->throwOnStone = false;
    // One refused move must not block the room: the next one arrives in full, stone first and then
    // clock.
    env.form->go_Desk()->net_LKONGoStone(13, 290, 2, 3, 5, 2);
    EXPECT_EQ(rm->calls, QStringList({"net_LkOnGoStone 3 5 2", "game_LkOnsetTime 2 290 2"}));
}

TEST_F(WatchSchool, ListenerEntersOnlyATeacherRoomAndOnlyWhenTheHallKnowsHim)
{
    openAll();
    TQXMForm &f = *env.form;
    f.crt_FrameHall();
    ASSERT_TRUE(f.frame_hall);
    TTenroUserInfo u;
    u.user_id = QStringLiteral("20002");
    u.user_nickname = QStringLiteral("listener");
    f.frame_hall->user_Add(1, u, true);
    // Makes sure the hall really knows the user; otherwise the checks that expect nothing would
    // pass for the wrong reason.
    ASSERT_TRUE(f.frame_hall->get_UserInfo_InAll("20002"));

    f.go_Desk()->dotrs_CmUserToSCLRM(11, "20002", 5123);
    // The relay is given only an id and a port. The user record handed to the frame has to come
    // from the hall.
    EXPECT_EQ(rooms[11]->calls, QStringList{"add_userByIP 20002 5123"});
    // Room 11 still holds the accepted entry, which would spoil the check that nothing was
    // reached.
    clearCalls();
    f.go_Desk()->dotrs_CmUserToSCLRM(11, "30003", 5123); // not in the hall
    // The user is one the hall knows, so only the frame type can be the reason for the refusal.
    for (int rm : {12, 13, 14, 15})
        f.go_Desk()->dotrs_CmUserToSCLRM(rm, "20002", 5123);
    EXPECT_TRUE(reached().isEmpty());
}

TEST_F(WatchSchool, VoiceFramesOfWholePacketsPlayAndShortOnesDoNot)
{
    TQXMForm &f = *env.form;
    // The player object exists from the start; what opens later is its output.
    ASSERT_TRUE(f.m_Sound.voice_Player(false));
    // The output opens with the first voice, not at start.
    EXPECT_TRUE(f.m_Sound.voice_Player(false)->is_Closed());
    // 77 bytes: two frames, the last byte ignored; 20 ms of 16-bit PCM each.
    f.lesson_Desk()->doNt_Rec_SoundData(5, QByteArray(77, '\x5a'));
    EXPECT_FALSE(f.m_Sound.voice_Player(false)->is_Closed());
    ASSERT_EQ(audio.writes.size(), 1);
    // A coded frame is 38 bytes and decodes to 320. So 77 / 38 gives 2 whole frames and 640 bytes
    // of sound.
    EXPECT_EQ(audio.writes[0].size(), 2 * 320);
    // One byte short of a frame, and then an empty packet: neither may cause a write, not even an
    // empty one.
    f.lesson_Desk()->doNt_Rec_SoundData(5, QByteArray(37, '\x5a'));
    f.lesson_Desk()->doNt_Rec_SoundData(5, QByteArray());
    EXPECT_EQ(audio.writes.size(), 1);
    // UDP voice comes through the window's signal.
    Q_EMIT f.sig_UdpSoundData(QByteArray(3 * 38, '\x11'));
    // Checked straight after the emit without waiting, so the signal has to be handled within the
    // call.
    ASSERT_EQ(audio.writes.size(), 2);
    EXPECT_EQ(audio.writes[1].size(), 3 * 320);
    // The volume is the window's, not the one of start-up before the settings were read.
    const quint32 v = quint32(std::lround(f.sdvol_wave / 100.0 * 65535.0));
    // With a volume of zero the expected value would be zero too, and the next check would say
    // little.
    EXPECT_NE(f.sdvol_wave, 0);
    // The percentage is scaled to 0 to 65535 and put into both 16-bit halves, one for each
    // channel. A setting of 50 gives 32767.5, rounded to 32768 or 0x8000, so the whole value is
    // 0x80008000.
    EXPECT_EQ(f.m_Sound.voice_Player(false)->get_WOutVolume(), v | (v << 16));
    // Up to 250 frames (5 s, a sender's largest buffer) a packet plays; a longer one is dropped
    // before anything is decoded.
    f.lesson_Desk()->doNt_Rec_SoundData(5, QByteArray(250 * 38 + 37, '\x11'));
    ASSERT_EQ(audio.writes.size(), 3);
    // The packet has 9537 bytes, which is 250 whole frames and 37 bytes over. The rest is ignored
    // and does not count towards the limit.
    EXPECT_EQ(audio.writes[2].size(), 250 * 320);
    // 9538 bytes, a single byte more than the packet before, completes frame 251 and the whole
    // packet is dropped, not cut to 250.
    f.lesson_Desk()->doNt_Rec_SoundData(5, QByteArray(251 * 38, '\x11'));
    EXPECT_EQ(audio.writes.size(), 3);
    // Closed playback: dropped.
    f.m_Sound.voice_Player(false)->Close();
    // Two exact frames, which would play on an open output. Unlike the first voice after start, a
    // packet after Close() does not open the output again.
    f.lesson_Desk()->doNt_Rec_SoundData(5, QByteArray(76, '\x5a'));
    EXPECT_EQ(audio.writes.size(), 3);
}

TEST_F(WatchSchool, VoiceMessagesFromTheServerPlayAndMalformedOnesAreDropped)
{
    TQXMForm &f = *env.form;
    TScriptedPeer peer;
    ASSERT_TRUE(peer.start());
    f.Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
    ASSERT_TRUE(peer.wait_Connected());
    // Short, wrong kinds, no body: none plays, none ends the client.
    peer.send_Msg(1, 62, ser_Seq(ser_Int(5)));
    // The second item is a number where the sound bytes belong.
    peer.send_Msg(1, 62, ser_Seq(ser_Int(5), ser_Int(77)));
    peer.send_Msg(1, 62, ser_Int(5));
    // The bytes would be good for two frames, but the first item is a text and not a number.
    peer.send_Msg(1, 62, ser_Seq(ser_Str(QStringLiteral("x")), ser_Bytes(QByteArray(77, '\x33'))));
    // The right kinds this time, but too few bytes for one frame.
    peer.send_Msg(1, 62, ser_Seq(ser_Int(5), ser_Bytes(QByteArray(37, '\x33'))));
    // The one good message goes last. The connection keeps the order, so once it has played the
    // five before it have been dealt with, and a count of one proves that none of them played.
    peer.send_Msg(1, 62, ser_Seq(ser_Int(5), ser_Bytes(QByteArray(77, '\x33'))));
    ASSERT_TRUE(tenro_WaitUntil([&] { return !audio.writes.isEmpty(); }));
    EXPECT_EQ(audio.writes.size(), 1);
    EXPECT_EQ(audio.writes[0].size(), 2 * 320);
    // Malformed messages must neither end the program nor cost the connection.
    EXPECT_EQ(env.terminated, 0);
    EXPECT_TRUE(peer.is_Connected());
}

TEST_F(WatchSchool, OwnerMayReviewNoticeFromTheServerReachesThePlayRoom)
{
    openAll();
    TQXMForm &f = *env.form;
    TScriptedPeer peer;
    ASSERT_TRUE(peer.start());
    f.Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
    ASSERT_TRUE(peer.wait_Connected());
    peer.send_Msg(0, 1249, ser_Int(14)); // a school look-on room: no review there
    // Sent second on purpose: when room 12 has its call, the message for room 14 has already been
    // handled, and reached() can show that it had no effect.
    peer.send_Msg(0, 1249, ser_Int(12));
    ASSERT_TRUE(tenro_WaitUntil([&] { return !rooms[12]->calls.isEmpty(); }));
    EXPECT_EQ(rooms[12]->calls, QStringList{"fupan_RecCanDiscuss"});
    EXPECT_EQ(reached(), QList<int>{12});
}

TEST_F(WatchSchool, VoiceDatagramFromAnAddressOtherThanTheServerPlaysNothing)
{
    TQXMForm &f = *env.form;
    // Not logged in: there is no server address yet, so no sender is the server.
    ASSERT_TRUE(f.get_UdpSrvAddr().isNull());
    bool read = false;
    // Watches the window's own socket, so the test knows that the datagram did arrive. Without
    // this an empty list could just mean that it was still on its way.
    QObject::connect(f.UDPSv_Sys, &QUdpSocket::readyRead, [&] { read = true; });
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    // Four whole frames, a length that would play, so that only the sender's address can be the
    // reason for silence.
    stranger.writeDatagram(QByteArray(4 * 38, '\x22'), QHostAddress::LocalHost, f.UDPSv_Sys->localPort());
    ASSERT_TRUE(tenro_WaitUntil([&] { return read; }));
    EXPECT_TRUE(audio.writes.isEmpty());
}

TEST_F(WatchSchool, VoiceOutIsHeadSixtyBuiltByHandAndTheTransportChoiceIs111)
{
    TQXMForm &f = *env.form;
    TScriptedPeer peer;
    ASSERT_TRUE(peer.start());
    f.Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
    ASSERT_TRUE(peer.wait_Connected());

    // The length is given because the data has a zero byte in it, which would otherwise end the
    // text after two bytes.
    f.m_Sound.send_Voice(7, QByteArray("ab\0", 3));
    // Sequence [I 0, Sequence [I 60], Sequence [I 7, S the bytes unchanged], Null].
    const QByteArray want = QByteArray::fromHex("00000037"
                                                "3000000032"
                                                "020000000400000000"
                                                "3000000009"
                                                "02000000040000003c"
                                                "3000000011"
                                                "020000000400000007"
                                                "0400000003616200"
                                                "0500000000");
    // Each item is a tag byte, a four-byte length and its content. The first four bytes count what
    // follows: 0x37 is 55, which is the outer sequence's 5 bytes of tag and length plus its 0x32,
    // or 50, bytes of content. Those 50 are 9 + 14 + 22 + 5 for the four items. The voice bytes 61
    // 62 00 stand unchanged at the end of the third.
    EXPECT_EQ(peer.take_Frame(), want);

    f.m_Sound.send_Voice(7, QByteArray()); // nothing to say: nothing sent
    f.go_Desk()->doNt_Snd_CgRecSoundTp(7, true);
    auto m = peer.expect_Msg(0, 61);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Int(0), 7);
    EXPECT_TRUE(m->get_BdSeq().get_Bool(1));
    // Another room and the other choice, so that a fixed value in either place of the body would
    // be noticed.
    f.go_Desk()->doNt_Snd_CgRecSoundTp(8, false);
    m = peer.expect_Msg(0, 61);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Int(0), 8);
    EXPECT_FALSE(m->get_BdSeq().get_Bool(1));
}

TEST_F(WatchSchool, StoneSoundsBySettingAndVisibleTab)
{
    TQXMForm &f = *env.form;
    open(21, FRMTP_PLAY);
    open(22, FRMTP_LOOKON);
    open(23, FRMTP_PLAY);
    // The rooms stand in the order they were opened, so tab 3 is room 22 and tab 4 is room 23.
    f.m_Tabs.set_Active(3); // room 22
    struct Case
    {
        int setting;
        QList<bool> on; // rooms 21, 22, 23
    };
    // Setting 3 turns the sounds on in every room, 2 only in the one on the visible tab, and 0 and
    // 1 in none.
    for (const Case &c : {Case{3, {true, true, true}}, Case{2, {false, true, false}}, Case{0, {false, false, false}},
                          Case{1, {false, false, false}}}) {
        SCOPED_TRACE(c.setting);
        f.SETTING_DIC->INFO_STSDAFFECT = c.setting;
        clearCalls();
        // Each room must be told exactly once, also when the answer is off, since the lists below
        // have a single entry.
        f.m_Sound.update_StoneSounds();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rooms[21 + i]->stoneSounds, QList<bool>{c.on[i]});
    }
    // After a tab change the update follows the visible room.
    f.SETTING_DIC->INFO_STSDAFFECT = 2;
    f.PageControl_Main->setCurrentIndex(4);
    // Emptied after the tab change, so that anything the change itself set off is not counted with
    // the update called here.
    clearCalls();
    f.m_Sound.update_StoneSounds();
    EXPECT_EQ(rooms[23]->stoneSounds, QList<bool>{true});
    EXPECT_EQ(rooms[22]->stoneSounds, QList<bool>{false});

    // A whole wave goes to the output's wave call with its bytes unchanged, not into the voice
    // stream.
    f.m_Sound.play_Wave(QByteArray("RIFF"));
    EXPECT_EQ(audio.waves, QList<QByteArray>{QByteArray("RIFF")});
}

TEST_F(WatchSchool, VoiceRoomsAreSchoolRoomsAndTheThreeLessonRecordRooms)
{
    TQXMForm &f = *env.form;
    EXPECT_FALSE(f.m_Sound.has_VoiceRoom());
    open(30, FRMTP_PLAY);
    open(31, FRMTP_LOOKON);
    // Play and look-on rooms do not count, even with two of them open.
    EXPECT_FALSE(f.m_Sound.has_VoiceRoom());
    // The first element names std::pair so that the braced ones after it take the same type. The
    // last room has a negative number, which must work like any other.
    for (auto [rm, tp] : {std::pair{40, FRMTP_CLASS}, {41, FRMTP_CLASS_LKON}, {-200, FRMTP_CCLESSON_LKON}}) {
        SCOPED_TRACE(rm);
        open(rm, tp);
        EXPECT_TRUE(f.m_Sound.has_VoiceRoom());
        // Each room is closed before the next one opens, so a true answer can come only from the
        // room just opened. The pointer in rooms is left behind and must not be used.
        f.m_Tabs.close_Room(rm, false);
        ASSERT_FALSE(f.m_Tabs.frame(rm));
        EXPECT_FALSE(f.m_Sound.has_VoiceRoom());
    }
}

TEST_F(WatchSchool, TheGoDeskIsTheTargetOfTheWatchAndSchoolMessagesWhileTheWindowLives)
{
    ASSERT_TRUE(env.form->go_Desk());
    // The targets hold interface pointers, so the desk is cast to the matching interface before
    // comparing.
    EXPECT_EQ(goWatchTargets().watch_relay, static_cast<IGoWatchRelay *>(env.form->go_Desk()));
    EXPECT_EQ(goSchoolTargets().school_relay, static_cast<IGoSchoolRelay *>(env.form->go_Desk()));
    EXPECT_EQ(tenroCtx().AUDIO, &audio); // a sound output already there is kept
    // Done here and not left to TearDown, because the targets have to be looked at after the
    // window is gone. The second reset in TearDown then finds nothing to do.
    env.form.reset();
    // The desk must take itself out of the targets, or a later message would be passed to a
    // destroyed object.
    EXPECT_EQ(goWatchTargets().watch_relay, nullptr);
    EXPECT_EQ(goSchoolTargets().school_relay, nullptr);
}

// The study window opened from a watched game follows its moves and agreed take-backs.
TEST_F(WatchSchool, StudyWindowFollowsTheWatchedGame)
{
    open(13, FRMTP_LOOKON);
    QString sgf = QStringLiteral("(;GM[1]FF[4]SZ[19]");
    // Builds 120 moves on different points. Black starts in row b and White in row m, the column
    // moves on with each pair, and after 38 moves both go two rows down: move 0 is B[ab], move 1
    // is W[am], move 38 is B[ad] and move 119 is W[cs]. No row passes s, the last one of a 19
    // board.
    for (int i = 0; i < 120; ++i)
        sgf += QStringLiteral(";%1[%2%3]")
                   .arg(i % 2 ? 'W' : 'B')
                   .arg(QChar('a' + i / 2 % 19))
                   .arg(QChar('a' + (i % 2 ? 12 : 1) + 2 * (i / 38)));
    // The record gets its closing bracket here. The window is tied to room 13 and opens at move
    // 120, the end of the record.
    env.form->go_Desk()->toShowStudyDlg_Go(sgf + QLatin1Char(')'), 13, true, 120);
    TDialogGameLookOn *dlg = env.form->go_Desk()->get_GoStudyDlg();
    ASSERT_TRUE(dlg);
    TTenroLookOnStudyMng &m = *dlg->manager();
    ASSERT_EQ(m.St_Index, 120);
    // An agreed take-back removes two moves, 120 to 118. The board stood at the end, so its index
    // has to come back with the record.
    env.form->go_Desk()->net_LKONRespRegRet(13, QStringLiteral("10002"), true);
    EXPECT_EQ(m.SGF_Info->stone_id.size(), 118);
    EXPECT_EQ(m.St_Index, 118);
    // Point 18, 18 is not used by the record built above, so the move can be added, and it is
    // Black's turn after 118 moves.
    env.form->go_Desk()->net_LKONGoStone(13, 300, 2, 18, 18, 1);
    EXPECT_EQ(m.SGF_Info->stone_id.size(), 119);
    EXPECT_EQ(m.St_Index, 118);                                  // the board stays where the user has it
    env.form->go_Desk()->net_LKONGoStone(14, 300, 2, 17, 18, 2); // another room's move
    EXPECT_EQ(m.SGF_Info->stone_id.size(), 119);
    // Closed while the window still lives, before TearDown destroys it.
    dlg->close();
}
} // namespace watchschool
