/*
 * Runs the stored fuzzing inputs through the recording reader and the replay code as an ordinary
 * test. Each input is tried as it stands and again after unpacking; its messages go to boards that
 * only count calls, and a unit that can be read is written out and read once more for comparison.
 * A second part loads seeds by name and holds them to fixed numbers of frames, dropped frames and
 * applied actions. The inputs come from the source tree, so that folder must be present when the
 * test runs.
 */
#include "CTenroRecdUtils.h"
#include "IRecdGoBoard.h"
#include "IRecdXQBoard.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// Keyed by file name, so the seeds can be looked up later. A missing folder gives an empty map and
// a file that cannot be opened is left out; the test's own checks on the map turn both into
// failures where they matter.
QMap<QString, QByteArray> corpus()
{
    QMap<QString, QByteArray> out;
    QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_lesson"));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.insert(name, f.readAll());
    }
    return out;
}

// Takes whatever arguments a damaged message leads to and does nothing with them, so a crash
// points to the reader or the replay code and not to a board.
class TCountBoard : public IRecdGoBoard
{
public:
    int calls = 0;
    void add_Stone(int, int, int) override { ++calls; }
    void add_CNMark(int, int, QChar) override { ++calls; }
    void clear_Marks() override { ++calls; }
    void go_Pres() override { ++calls; }
    void go_Pres5() override { ++calls; }
    void go_Start() override { ++calls; }
    void go_Next() override { ++calls; }
    void go_Next5() override { ++calls; }
    void go_ToNum(int) override { ++calls; }
    void reset_BoardSize(int) override { ++calls; }
    void load_SGFString(const QString &) override { ++calls; }
    void set_ToStudyPlay() override { ++calls; }
    void set_ToStudyOnly() override { ++calls; }
    void clear_RMBoard() override { ++calls; }
    void show_Text(const QString &) override { ++calls; }
    void add_SmcDgm(const TKZHanvoSmcDgm &) override { ++calls; }
};

// The counterpart for the two chess kinds, 2 and 3; one board serves both.
class TCountXQBoard : public IRecdXQBoard
{
public:
    int calls = 0;
    void ini_RoomState(int, const QString &, int, const QList<TRecdPiece> &, const QList<TRecdMark> &,
                       const QList<TRecdMove> &, const QList<TRecdMove> &, const QList<TRecdMark> &) override
    {
        ++calls;
    }
    void clear_Board() override { ++calls; }
    void set_ToEditBoard() override { ++calls; }
    void add_Piece(int, int, int, int) override { ++calls; }
    void add_Mark(const QString &, int, int) override { ++calls; }
    void play_FromSetup() override { ++calls; }
    void play_FromStart() override { ++calls; }
    void load_Record(const QString &) override { ++calls; }
    void go_Next() override { ++calls; }
    void go_Next5() override { ++calls; }
    void go_End() override { ++calls; }
    void go_Back() override { ++calls; }
    void go_Back5() override { ++calls; }
    void go_Start() override { ++calls; }
    void play_Move(const TRecdMove &) override { ++calls; }
    void clear_Marks() override { ++calls; }
    void begin_Trial() override { ++calls; }
    void end_Trial() override { ++calls; }
    void show_Text(const QString &) override { ++calls; }
    void add_SmcDgm(const TKZHanvoSmcDgm &) override { ++calls; }
};

} // namespace

// Every input the recording fuzzer ever kept: read as a file and as a bare unit, the reader
// answers without crashing, and what it reads writes back the same.
TEST(FuzzCorpus, LessonRecordingsReplay)
{
    const auto inputs = corpus();
    // With no inputs the loop below would pass without testing anything.
    ASSERT_FALSE(inputs.isEmpty());
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // The empty array is a marker for the second round, in which the input is unpacked first.
        // An empty input file therefore takes the unpacking path in both rounds.
        for (const QByteArray &raw : {it.value(), QByteArray()}) {
            QByteArray unit = raw;
            if (raw.isEmpty()) {
                try {
                    unit = TTenroRecdUtils::crt_DeCompsMsgData(it.value(), 1 << 20);
                } catch (const ERecdDamaged &) {
                    // Refusing damaged data with this exception is a proper answer. An exception
                    // of another type is not caught here and fails the test.
                    continue;
                }
            }
            TCountBoard bd;
            TCountXQBoard xq;
            // Replay comes before read_RecdUnit has judged the unit, so messages from units it
            // then refuses are tried too. Each message goes to the Go replay and to both chess
            // kinds, whatever kind the recording is.
            for (const auto &m : TTenroRecdUtils::get_MSGData(unit)) {
                TTenroRecdUtils::do_ReplayGoAction(bd, *m);
                TTenroRecdUtils::do_ReplayXQAction(xq, 2, *m);
                TTenroRecdUtils::do_ReplayXQAction(xq, 3, *m);
            }
            TTenroRecdUnit rd;
            if (!TTenroRecdUtils::read_RecdUnit(unit, rd))
                continue;
            TTenroRecdUnit again;
            // Builds a new unit from the parts just read and reads that. It has to succeed, since
            // the comparisons below would mean nothing on a refused unit.
            ASSERT_TRUE(TTenroRecdUtils::read_RecdUnit(
                TTenroRecdUtils::crt_RawUnit(rd.chetype, rd.sdtype, rd.sound, rd.tmval, rd.get_ActionBytes()), again));
            EXPECT_EQ(again.frames, rd.frames);
            EXPECT_EQ(again.sound, rd.sound);
        }
    }

    // The hand-made seeds give the outcomes they were made for.
    struct Want
    {
        const char *name;
        // For example, seed_bad_frames must load with 2 frames kept and 1 dropped, while the
        // truncated seeds must be refused as a whole, and then neither number is looked at.
        int frames; // -1: refused
        int dropped;
    };
    const Want wants[] = {
        {"seed_go_actions", 20, 0},       {"seed_worked_example", 1, 0}, {"seed_cchess_pcm", 4, 0},
        {"seed_ichess_gsm", 2, 0},        {"seed_bad_frames", 2, 1},     {"seed_truncated_frame", -1, 0},
        {"seed_truncated_stream", -1, 0},
    };
    for (const Want &w : wants) {
        SCOPED_TRACE(w.name);
        ASSERT_TRUE(inputs.contains(w.name));
        TTenroRecdUnit rd;
        QString err;
        const bool ok = TTenroRecdUtils::load_RecdData(inputs.value(w.name), rd, &err);
        EXPECT_EQ(ok, w.frames >= 0) << err.toStdString();
        if (ok) {
            EXPECT_EQ(rd.frames.size(), w.frames);
            EXPECT_EQ(rd.dropped, w.dropped);
        }
    }
    TTenroRecdUnit rd;
    ASSERT_TRUE(TTenroRecdUtils::load_RecdData(inputs.value("seed_go_actions"), rd));
    TCountBoard bd;
    int applied = 0;
    for (const QByteArray &f : rd.frames)
        applied += TTenroRecdUtils::do_ReplayGoAction(bd, TTENRONETSERMessage(f));
    // The seed has 20 frames, so a total of 20 means that none was passed over as unknown.
    EXPECT_EQ(applied, 20);
    // The kind goes to the loader as well as to the replay. rd is used again from the load before,
    // so each load must replace the frames it held.
    for (const auto &[name, kind, count] : {std::tuple{"seed_cchess_pcm", 2, 4}, std::tuple{"seed_ichess_gsm", 3, 2}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(TTenroRecdUtils::load_RecdData(inputs.value(name), rd, nullptr, kind));
        TCountXQBoard xq;
        int done = 0;
        for (const QByteArray &f : rd.frames)
            done += TTenroRecdUtils::do_ReplayXQAction(xq, kind, TTENRONETSERMessage(f));
        EXPECT_EQ(done, count);
    }
}
