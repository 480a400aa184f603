// Lesson recordings with iLBC voice (sound type 3), made of frames of the codec's reference
// encoder: the stand-in hands one out, a real client plays it in its Go or Chinese-chess playback
// room on a sound server of its own, and what it plays is the reference decoder's speech, at the
// main window's volume, until the room's volume popup turns it down mid-play.
#include "CE2EPulse.h"
#include "CTenroRecdUtils.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace e2erecvoice {

using R = TTenroRecdUtils;

std::vector<double> samples(const QByteArray &pcm)
{
    std::vector<double> v(size_t(pcm.size() / 2));
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    return v;
}

QByteArray ilbcData(const char *name)
{
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/tests/platform/voicecodec/ilbc/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How a recording of what was played holds the reference speech: the median over its loud
// tenths of a second of the correlation with the reference and of the gain against it. The
// sound server may not pass on the very start of a stream (a tenth or so): the tenths are looked
// for from the first loud sample heard, on both sides, until one is found. Each next one is then
// looked for near the last one's offset and, when it is not there, up to Ahead samples later: a
// starved machine plays late (its sound device runs dry and plays silence until it is fed
// again). Ahead stays short of the next repetition's offset.
struct THeard
{
    double corr = 0, gain = 0;
    qsizetype start = -1;      // where the reference's first sample lies in the recording
    qsizetype end = -1;        // just after the last loud tenth found
    int tenths = 0, found = 0; // the reference's loud tenths, and those found in the recording
    bool lastFound = false;    // the last of them
};

THeard compare(const std::vector<double> &rec, const std::vector<double> &ref)
{
    THeard h;
    const auto loud = [](const std::vector<double> &x) {
        for (size_t i = 0; i < x.size(); ++i)
            if (std::abs(x[i]) > 300)
                return qsizetype(i);
        return qsizetype(-1);
    };
    const qsizetype r0 = loud(ref), x0 = loud(rec);
    if (r0 < 0 || x0 < 0)
        return h;
    qsizetype lag = x0 - r0;
    bool anchored = false;
    std::vector<double> corrs, gains;
    constexpr qsizetype Block = 800, Reach = 400, Ahead = 12000;
    constexpr double Found = 0.98; // our decoder gives the reference decoder's samples
    for (qsizetype at = r0; at + Block <= qsizetype(ref.size()); at += Block) {
        double rr = 0;
        for (qsizetype i = 0; i < Block; ++i)
            rr += ref[size_t(at + i)] * ref[size_t(at + i)];
        if (std::sqrt(rr / Block) < 300)
            continue; // a pause of the speech aligns nothing
        ++h.tenths;
        double best = -2, bestGain = 0;
        qsizetype bestLag = lag;
        const auto search = [&](qsizetype from, qsizetype to) {
            for (qsizetype l = from; l <= to; ++l) {
                if (at + l < 0 || at + l + Block > qsizetype(rec.size()))
                    continue;
                double xr = 0, xx = 0;
                for (qsizetype i = 0; i < Block; ++i) {
                    const double x = rec[size_t(at + l + i)];
                    xr += x * ref[size_t(at + i)];
                    xx += x * x;
                }
                const double c = xx > 0 ? xr / std::sqrt(xx * rr) : 0;
                if (c > best) {
                    best = c;
                    bestGain = xr / rr;
                    bestLag = l;
                }
            }
        };
        if (!anchored) {
            search(lag - Ahead, lag + Ahead);
        } else {
            search(lag - Reach, lag + Reach);
            if (best < Found)
                search(lag + Reach + 1, lag + Ahead);
        }
        if (best == -2)
            break; // not heard yet
        const bool found = best >= Found;
        h.lastFound = found;
        if (!found) {
            // not heard (the missed start), or cut by a gap: no place to go on from
            if (anchored) {
                corrs.push_back(best);
                gains.push_back(bestGain);
            }
            continue;
        }
        if (!anchored)
            h.start = bestLag;
        anchored = true;
        lag = bestLag;
        corrs.push_back(best);
        gains.push_back(bestGain);
        ++h.found;
        h.end = at + lag + Block;
    }
    if (corrs.empty())
        return h;
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + qsizetype(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    h.corr = median(corrs);
    h.gain = median(gains);
    return h;
}

// The level of what was heard between two points: over its loud tenths of a second only, so
// that neither the pauses of the speech nor the silence of a starved machine lower it.
double level(const std::vector<double> &x, qsizetype from, qsizetype to)
{
    constexpr qsizetype Block = 800;
    double e = 0;
    qsizetype k = 0;
    for (qsizetype at = std::max<qsizetype>(from, 0); at + Block <= std::min(to, qsizetype(x.size())); at += Block) {
        double b = 0;
        for (qsizetype i = 0; i < Block; ++i)
            b += x[size_t(at + i)] * x[size_t(at + i)];
        if (std::sqrt(b / Block) < 100)
            continue;
        e += b;
        k += Block;
    }
    return k ? std::sqrt(e / double(k)) : 0;
}

// The reference frames four times over: 8 s of speech.
constexpr int Repeats = 4;

QByteArray unit(int kind, const QByteArray &acts)
{
    const QByteArray frames = ilbcData("speech_frames.bin");
    return R::crt_CompsMsgData(R::crt_RawUnit(kind, R::SDTYPE_ILBC, frames.repeated(Repeats), 2 * Repeats, acts));
}

struct TRoomCase
{
    const char *label;
    int kind;   // the client's game kind
    int roomid; // its playback room
};

class E2ERecVoice : public TE2ETest, public ::testing::WithParamInterface<TRoomCase>
{
protected:
    e2epulse::TPulse pulse;
    TE2EState last;
};

// Go: the server's recording by its id; Chinese chess: a row of the recording list.
TEST_P(E2ERecVoice, TheReferenceSpeechPlaysAtTheWindowsVolumeAndTurnsDownMidPlay)
{
    const TRoomCase c = GetParam();
    if (!pulse.start())
        GTEST_SKIP() << "no PulseAudio: the voice is not checked";
    const QByteArray frames = ilbcData("speech_frames.bin");
    const std::vector<double> ref = samples(ilbcData("speech_decoded.raw"));
    ASSERT_EQ(frames.size(), 100 * 38);
    ASSERT_EQ(ref.size(), 16000u);

    TStandinConfig cfg;
    ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
    if (c.kind == 0) {
        QFile f(folder.path + "lesson-7.sgd");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(unit(R::RECD_GO, R::crtMsgBts_IniA(19, {}, {})));
        cfg.params.insert(QStringLiteral("lesson.7"), f.fileName());
    } else {
        QDir().mkpath(folder.path + "cchs/video");
        QFile f(folder.path + "cchs/video/c1.igd");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(unit(R::RECD_CCHESS, R::crtMB_CC_INI(-1, {}, 0, {}, {}, {}, {}, {})));
        cfg.params.insert(QStringLiteral("cchs_records"), folder.path + "cchs");
    }
    start_Standin(&cfg);

    const int a = runPexa("10001", c.kind, {{"PULSE_SERVER", pulse.server}});
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    QProcess rec;
    rec.setProcessEnvironment(pulse.env());
    rec.start(QStandardPaths::findExecutable("parec"),
              {"--device=null.monitor", "--rate=8000", "--channels=1", "--format=s16le", "--raw"});
    ASSERT_TRUE(rec.waitForStarted(5000));
    // The recorder hears the sink once it gives its first samples (the silence of the idle sink):
    // only then does the playback start, so that its first sample is heard.
    QByteArray pcm;
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            pcm += rec.readAllStandardOutput();
            return !pcm.isEmpty();
        },
        20000))
        << c.label << ": the recorder gave nothing";
    if (c.kind == 0) {
        say(a, "lesson open");
        say(a, "lesson fetch 7");
        ASSERT_TRUE(dump_StateIs(
            a, "lesson state", "lesson", [](const TE2EState &s) { return s.value("playing") == "1"; }, last, 20000,
            "pane"))
            << out(a).toStdString();
    } else {
        say(a, "rcdlist open 1");
        ASSERT_TRUE(dump_StateIs(
            a, "rcdlist", "rcdlist",
            [](const TE2EState &s) { return s.value("found") == "1" && s.value("busy") == "0"; }, last))
            << out(a).toStdString();
        say(a, "rcdlist row 0");
        ASSERT_TRUE(dump_StateIs(
            a, "ccreplay", "ccreplay", [](const TE2EState &s) { return s.value("playing") == "1"; }, last))
            << out(a).toStdString();
    }

    // Once the first of the four repetitions was heard whole (its last loud tenth of a second
    // found in the recording, however late a starved machine played it), the room's volume
    // popup turns the sound down to 20.
    const auto heard = [&](qsizetype samples) {
        pcm += rec.readAllStandardOutput();
        for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
            if (std::abs(qFromLittleEndian<qint16>(pcm.constData() + i)) > 300)
                return pcm.size() / 2 >= i / 2 + samples;
        return false;
    };
    const auto firstWhole = [&] {
        if (!heard(qsizetype(ref.size())))
            return false;
        const THeard h = compare(samples(pcm), ref);
        return h.lastFound;
    };
    ASSERT_TRUE(e2e_WaitUntil(firstWhole, 60000)) << c.label << ": " << pcm.size() << " bytes heard";
    say(a, QStringLiteral("volbtn %1").arg(c.roomid));
    ASSERT_TRUE(dump_StateIs(
        a, "volpopup 20", "volpopup", [](const TE2EState &s) { return s.value("shown") == "1"; }, last, 10000))
        << out(a).toStdString();
    EXPECT_EQ(last.value("vol"), "20");
    // Played out: the room has stopped, and the recording holds the four repetitions' time.
    const QString state = c.kind == 0 ? QStringLiteral("lesson state") : QStringLiteral("ccreplay");
    const QString tag = c.kind == 0 ? QStringLiteral("lesson") : QStringLiteral("ccreplay");
    ASSERT_TRUE(dump_StateIs(
        a, state, tag, [](const TE2EState &s) { return s.value("playing") == "0"; }, last, 60000,
        c.kind == 0 ? QStringLiteral("pane") : QString()))
        << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return heard(qsizetype(ref.size()) * Repeats); }, 60000))
        << c.label << ": " << pcm.size() << " bytes heard";
    rec.terminate();
    rec.waitForFinished(3000);
    pcm += rec.readAllStandardOutput();

    const std::vector<double> x = samples(pcm);
    const THeard first = compare(x, ref);
    ASSERT_GE(first.start, 0) << c.label << ": nothing heard in " << pcm.size() << " bytes";
    // Our decoder gives the reference decoder's samples; the main window's volume is 80.
    EXPECT_GT(first.corr, 0.95) << c.label;
    EXPECT_NEAR(first.gain, 0.8, 0.1) << c.label;
    // The last two seconds heard, long after the popup: about a quarter of the first
    // repetition's level. Taken from the end, so that a late start or a gap of a starved machine
    // cannot move them before the popup; the levels are those of the loud tenths alone.
    const qsizetype seg = 16000;
    qsizetype end = qsizetype(x.size());
    while (end > 0 && std::abs(x[size_t(end - 1)]) < 100)
        --end;
    ASSERT_GT(end - seg, first.end) << c.label << ": too little heard";
    const double before = level(x, first.start, first.end), after = level(x, end - seg, end);
    EXPECT_LT(after, 0.45 * before) << c.label << ": " << before << " then " << after;
    EXPECT_GT(after, 0.1 * before) << c.label << ": " << before << " then " << after;
    std::printf("%s playback: correlation %.3f gain %.2f, level %.0f then %.0f\n", c.label, first.corr, first.gain,
                before, after);
}

INSTANTIATE_TEST_SUITE_P(Rooms, E2ERecVoice, ::testing::Values(TRoomCase{"Go", 0, -100}, TRoomCase{"CChess", 1, -200}),
                         [](const auto &i) { return std::string(i.param.label); });

} // namespace e2erecvoice
