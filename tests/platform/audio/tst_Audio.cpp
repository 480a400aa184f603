/*
 * Tests WAVE parsing, the microphone volume scale, and playing and recording sound, both directly
 * through TTenroAudio and through the module that TTenroAudioModule loads. The helpers build tones
 * and RIFF chunks byte by byte, so a test can put a wrong value into a single field. Device tests
 * come in pairs: an AudioDevices test prepares an environment and calls runInChild, which starts
 * this program again with the matching DISABLED_ test of AudioInChild. Only the name joins the two
 * halves, so they must be renamed together. A recording is judged by its loudness and frequency
 * and not sample by sample, because playback and capture do not start at the same instant.
 */
#include "CKZMixerUtil.h"
#include "CTenroAudio.h"
#include "CTenroAudioModule.h"
#include "CWaveData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Mono 16-bit little-endian samples: 50 ms at 8000 Hz gives 400 samples, or 800 bytes. The
// amplitude has to stay within 32767, since the cast to qint16 would wrap larger values.
QByteArray tone(double hz, int ms, int rate = 8000, int amplitude = 10000)
{
    const int n = rate * ms / 1000;
    QByteArray pcm(n * 2, '\0');
    for (int i = 0; i < n; ++i)
        qToLittleEndian<qint16>(qint16(std::lround(amplitude * std::sin(2 * M_PI * hz * i / rate))),
                                pcm.data() + 2 * i);
    return pcm;
}

// The size field is passed apart from the body so that a test can claim a length the chunk does
// not have. Exactly four characters of id are used.
QByteArray chunk(const char *id, const QByteArray &body, quint32 sizeField)
{
    QByteArray c(id, 4);
    char len[4];
    qToLittleEndian<quint32>(sizeField, len);
    c.append(len, 4);
    c += body;
    // RIFF chunks start on even offsets. The pad byte is not counted in the size field: "abc" is
    // stored with size 3 but takes 4 bytes.
    if (body.size() % 2)
        c += '\0';
    return c;
}
QByteArray chunk(const char *id, const QByteArray &body)
{
    return chunk(id, body, quint32(body.size()));
}

QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits, int size = 16)
{
    QByteArray b(size, '\0');
    qToLittleEndian<quint16>(tag, b.data());
    qToLittleEndian<quint16>(channels, b.data() + 2);
    qToLittleEndian<quint32>(rate, b.data() + 4);
    // Byte rate and frame size follow from the other fields: 22050 Hz, 2 channels and 8 bits give
    // 44100 bytes per second and frames of 2 bytes.
    qToLittleEndian<quint32>(rate * channels * bits / 8, b.data() + 8);
    qToLittleEndian<quint16>(quint16(channels * bits / 8), b.data() + 12);
    qToLittleEndian<quint16>(bits, b.data() + 14);
    return b;
}

QByteArray riff(const QByteArray &chunks)
{
    return chunk("RIFF", "WAVE" + chunks);
}

// Runs this test program again with one disabled test selected and the given environment;
// sound devices are chosen once per process, so each device situation gets its own process.
void runInChild(const char *test, const QProcessEnvironment &env, int timeoutMs)
{
    // An ASSERT or FAIL in here returns from this helper only, and the calling test goes on.
    // Callers therefore make this their last step.
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", QString("--gtest_filter=AudioInChild.%1").arg(test)});
    ASSERT_TRUE(child.waitForStarted(10000));
    if (!child.waitForFinished(timeoutMs)) {
        // The second wait lets the killed child end, so that the output read for the message is
        // complete.
        child.kill();
        child.waitForFinished(5000);
        FAIL() << "the child did not end in time:\n" << child.readAll().toStdString();
    }
    const QString out = QString::fromLocal8Bit(child.readAll());
    std::printf("%s", out.toLocal8Bit().constData());
    // The verdict comes from the printed summary and not from the exit code. A misspelled test
    // name selects nothing, prints "0 tests." and so fails here too.
    const bool passed = out.contains("[  PASSED  ] 1 test.");
    EXPECT_TRUE(passed) << "child output:\n" << out.toStdString();
    // Qt Multimedia 6.4 stops its PulseAudio thread from a global destructor, which now and then
    // aborts inside libpulse after main has returned; that is not the sound the test is about.
    if (passed && (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0))
        std::printf("note: the child passed, then ended abnormally in the sound library's exit code\n");
}

// Share of the strongest 100 ms of the capture that lies at hz (Goertzel), and that window's RMS.
void toneShare(const QByteArray &pcm, double hz, double *share, double *rms)
{
    // 800 samples are 100 ms at 8000 Hz, the rate this function takes for granted. A capture
    // shorter than one window leaves both results at 0.
    const int n = 800, count = int(pcm.size() / 2);
    *share = 0;
    *rms = 0;
    // Windows overlap by half, so a tone of at least 150 ms fills one of them completely wherever
    // it starts.
    for (int start = 0; start + n <= count; start += n / 2) {
        double s1 = 0, s2 = 0, energy = 0;
        // At 1000 Hz the window holds exactly 100 periods, so the tone falls on a frequency step
        // and does not leak into its neighbours.
        const double k = 2 * std::cos(2 * M_PI * hz / 8000.0);
        for (int i = 0; i < n; ++i) {
            const double x = qFromLittleEndian<qint16>(pcm.constData() + 2 * (start + i));
            energy += x * x;
            const double s = x + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        // For a pure sine of amplitude A at hz, the power is (A*n/2)^2 and the energy n*A^2/2, so
        // 2 * power / (n * energy) comes to 1. Noise or other tones add energy but hardly any
        // power, and the share drops.
        const double power = s1 * s1 + s2 * s2 - k * s1 * s2; // |X|^2
        const double r = std::sqrt(energy / n);
        // The strict comparison keeps silent windows out, so an all-zero capture reports 0 for
        // both values.
        if (r > *rms) {
            *rms = r;
            *share = energy > 0 ? 2 * power / (n * energy) : 0;
        }
    }
}

} // namespace

TEST(WaveData, ReadsPlayablePcmWaves)
{
    const QByteArray pcm = tone(440, 50);
    TWaveData w;
    ASSERT_TRUE(w.parse(TWaveData::make16(pcm, 8000, 1)));
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.sampleRate, 8000);
    EXPECT_EQ(w.bitsPerSample, 16);
    EXPECT_EQ(w.pcm, pcm);

    // Other chunks (odd-sized ones padded) before the sound; 8-bit stereo.
    TWaveData w8;
    const QByteArray stereo8(400, '\x80');
    // The three-byte LIST body checks that the pad byte is skipped; otherwise the "fmt " header
    // would be read one byte too early. The format body has 18 bytes, so the parser must accept
    // more than the basic 16.
    ASSERT_TRUE(
        w8.parse(riff(chunk("LIST", "abc") + chunk("fmt ", fmtBody(1, 2, 22050, 8, 18)) + chunk("data", stereo8))));
    EXPECT_EQ(w8.channels, 2);
    EXPECT_EQ(w8.bitsPerSample, 8);
    EXPECT_EQ(w8.pcm, stereo8);

    // A data size beyond the file (streamed writers) takes what is there, in whole frames.
    TWaveData open;
    // The largest 32-bit size also shows up any end position computed in 32 bits, which would wrap
    // round.
    ASSERT_TRUE(open.parse(riff(chunk("fmt ", fmtBody(1, 1, 8000, 16)) + chunk("data", pcm, 0xFFFFFFFF))));
    EXPECT_EQ(open.pcm, pcm);
    TWaveData trimmed;
    // Two 16-bit channels make frames of 4 bytes, so of the 6 bytes only "abcd" is kept.
    ASSERT_TRUE(trimmed.parse(riff(chunk("fmt ", fmtBody(1, 2, 8000, 16)) + chunk("data", "abcdef"))));
    EXPECT_EQ(trimmed.pcm, QByteArray("abcd"));
}

TEST(WaveData, RejectsWhatIsNoPlayableWave)
{
    const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 8000, 16));
    const QByteArray data = chunk("data", tone(440, 10));
    // An overlong size is forgiven for the data chunk only: the LIST and fmt entries that claim
    // 1000 bytes must fail. The last entry holds one byte where a frame needs two, so nothing is
    // left after cutting to whole frames, and that counts as empty.
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"too short", QByteArray("RIFF")},
        {"not RIFF", QByteArray("RIFX") + riff(fmt + data).mid(4)},
        {"not WAVE", chunk("RIFF", "AVI " + fmt + data)},
        {"no fmt", riff(data)},
        {"fmt after data", riff(data + fmt)},
        {"no data", riff(fmt)},
        {"short fmt", riff(chunk("fmt ", fmtBody(1, 1, 8000, 16, 12)) + data)},
        {"float samples", riff(chunk("fmt ", fmtBody(3, 1, 8000, 32)) + data)},
        {"GSM 6.10", riff(chunk("fmt ", fmtBody(0x31, 1, 8000, 0, 20)) + data)},
        {"no channels", riff(chunk("fmt ", fmtBody(1, 0, 8000, 16)) + data)},
        {"six channels", riff(chunk("fmt ", fmtBody(1, 6, 8000, 16)) + data)},
        {"24 bits", riff(chunk("fmt ", fmtBody(1, 1, 8000, 24)) + data)},
        {"rate 0", riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + data)},
        {"chunk past the end", riff(chunk("LIST", "abcd", 1000) + fmt + data)},
        {"fmt past the end", riff(chunk("fmt ", fmtBody(1, 1, 8000, 16), 1000))},
        {"empty data", riff(fmt + chunk("data", QByteArray()))},
        {"half a sample", riff(fmt + chunk("data", QByteArray(1, 'x')))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TWaveData w;
        // A marker value: a failed parse must leave the object as it was, not half filled from a
        // fmt chunk that was read before the fault.
        w.sampleRate = 1234;
        EXPECT_FALSE(w.parse(c.bytes));
        EXPECT_EQ(w.sampleRate, 1234);
        EXPECT_TRUE(w.pcm.isEmpty());
    }
}

TEST(MixerUtil, MicVolumeMapsPercentToTheLineRange)
{
    // Percent is clamped to 0-100 and scaled with rounding: 50 % of 65535 is 32767.5 and becomes
    // 32768, while 1 % is 655.35 and becomes 655.
    const std::pair<int, int> cases[] = {{100, 65535}, {0, 0}, {50, 32768}, {1, 655}, {150, 65535}, {-5, 0}};
    for (auto [percent, value] : cases)
        EXPECT_EQ(CKZMixerUtil::micVolumeValue(percent), value) << percent << " %";
}

// No sound server reachable: every call fails at once and cleanly.
TEST(AudioDevices, FailCleanlyWithoutDevice)
{
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The socket path lies in a fresh folder where nothing listens. The runtime folder is moved as
    // well, so a server of the logged-in user is not found there.
    env.insert("PULSE_SERVER", "unix:" + dir.path() + "/no-server");
    env.insert("XDG_RUNTIME_DIR", dir.path());
    runInChild("DISABLED_NoDevice", env, 30000);
}

TEST(AudioInChild, DISABLED_NoDevice)
{
    QElapsedTimer t;
    t.start();
    TTenroAudio audio;
    EXPECT_FALSE(audio.play_WaveData(TWaveData::make16(tone(440, 100), 8000, 1)));
    EXPECT_FALSE(audio.isPlayingWave());
    EXPECT_EQ(audio.open_PcmOut(8000, 1), nullptr);
    EXPECT_EQ(audio.open_PcmIn(320, [](const QByteArray &) {}), nullptr);
    EXPECT_FALSE(audio.has_Device());
    // The program's sound: the module loads, finds no device, and the mixer says so.
    TTenroAudioModule module(QStringLiteral(TENRO_BIN_DIR));
    // This check has to come before the mixer call below, which is the first request and makes the
    // module load.
    EXPECT_FALSE(module.has_Module()) << "loaded before anything asked for a sound";
    // The mixer function is static and is handed no module, yet it reaches the one created above.
    // -1 is its answer when there is no device.
    EXPECT_EQ(CKZMixerUtil::set_MixerLineVolume(CKZMixerUtil::LINE_MIC, 1000), -1);
    EXPECT_TRUE(module.has_Module());
    EXPECT_EQ(module.open_PcmOut(8000, 1), nullptr);
    EXPECT_FALSE(module.play_WaveData(TWaveData::make16(tone(440, 100), 8000, 1)));
    CKZMixerUtil::set_MicVolume(50);
    // One limit for all calls above together, so a call that waits for a server timeout is noticed
    // although its result is right.
    EXPECT_LT(t.elapsed(), 10000);
}

// A program folder without the sound module: no sound, no device, and nothing else fails.
TEST(AudioModule, MissingModuleIsNoSound)
{
    QTemporaryDir empty;
    {
        TTenroAudioModule module(empty.path());
        EXPECT_FALSE(module.play_WaveData(TWaveData::make16(tone(440, 100), 8000, 1)));
        // Stopping when nothing was ever played must be harmless.
        module.stop_WaveData();
        EXPECT_EQ(module.open_PcmOut(8000, 1), nullptr);
        EXPECT_EQ(module.open_PcmIn(320, [](const QByteArray &) {}), nullptr);
        EXPECT_FALSE(module.has_Device());
        EXPECT_FALSE(module.has_Module());
        EXPECT_EQ(CKZMixerUtil::set_MixerLineVolume(CKZMixerUtil::LINE_WAVE, 1000), -1);
    }
    // The mixer no longer asks a module that is gone.
    EXPECT_EQ(CKZMixerUtil::set_MixerLineVolume(CKZMixerUtil::LINE_WAVE, 1000), -1);
}

// A tone played to a PulseAudio null sink comes back through its monitor as the default source.
TEST(AudioDevices, PlaysAToneAndRecordsItBack)
{
    const QString pulse = QStandardPaths::findExecutable("pulseaudio");
    const QString pactl = QStandardPaths::findExecutable("pactl");
    if (pulse.isEmpty() || pactl.isEmpty())
        GTEST_SKIP() << "PulseAudio (pulseaudio and pactl, Debian pulseaudio and pulseaudio-utils) is not "
                        "installed; the loop-back sound test needs it";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString runtime = dir.path() + "/run";
    QDir().mkpath(runtime);
    QDir().mkpath(dir.path() + "/home");
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited server address would take precedence over the runtime folder and lead the test
    // to the user's own sound server.
    env.remove("PULSE_SERVER");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("HOME", dir.path() + "/home");

    QProcess daemon;
    daemon.setProcessEnvironment(env);
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    // With -n only the two modules named here are loaded. The idle time of -1 keeps the server up
    // before the first client connects, and without daemonizing it stays the process that QProcess
    // can stop.
    daemon.start(pulse, {"--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                         "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=null rate=8000"});
    ASSERT_TRUE(daemon.waitForStarted(10000));
    // Ends the server on every way out, including a failed ASSERT. It is declared after the
    // process and the folder, so it is destroyed before them.
    struct Stop
    {
        QProcess &p;
        ~Stop()
        {
            p.terminate();
            if (!p.waitForFinished(5000)) {
                p.kill();
                p.waitForFinished(5000);
            }
        }
    } stop{daemon};

    auto ctl = [&](const QStringList &args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(pactl, args);
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(2000);
            return false;
        }
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    QElapsedTimer t;
    t.start();
    // A started process does not accept connections yet, so the server is asked until it answers.
    while (!ctl({"info"})) {
        ASSERT_LT(t.elapsed(), 10000) << "PulseAudio did not come up:\n" << daemon.readAll().toStdString();
        QThread::msleep(100);
    }
    // The remapped source must exist before the next command can make it the default.
    ASSERT_TRUE(ctl({"load-module", "module-remap-source", "master=null.monitor", "source_name=loopmic"}));
    ASSERT_TRUE(ctl({"set-default-source", "loopmic"}));
    ASSERT_TRUE(ctl({"set-default-sink", "null"}));
    runInChild("DISABLED_LoopBack", env, 40000);
}

TEST(AudioInChild, DISABLED_LoopBack)
{
    {
        // The program's way to the same devices: the module beside it, with the mixer's levels.
        TTenroAudioModule module(QStringLiteral(TENRO_BIN_DIR));
        EXPECT_NE(module.open_PcmOut(8000, 1), nullptr);
        EXPECT_TRUE(module.has_Device());
        EXPECT_EQ(CKZMixerUtil::set_MixerLineVolume(CKZMixerUtil::LINE_WAVE, 65535), 0);
    }
    TTenroAudio audio;
    QByteArray captured;
    int frames = 0;
    // 320 bytes are 160 samples, or 20 ms at 8000 Hz. The callback writes to captured and frames,
    // which are declared earlier so that they outlive the recording.
    auto in = audio.open_PcmIn(320, [&](const QByteArray &f) {
        ++frames;
        EXPECT_EQ(f.size(), 320);
        captured += f;
    });
    ASSERT_NE(in, nullptr);
    // Recording is already open at this point, so the beginning of the tone is not lost.
    ASSERT_TRUE(audio.play_WaveData(TWaveData::make16(tone(1000, 1500), 8000, 1)));
    EXPECT_TRUE(audio.isPlayingWave());
    // Until the sound has played out and a little more has been recorded; at most 10 s.
    QEventLoop loop;
    QElapsedTimer t;
    t.start();
    // -1 means still playing. If the 10 s limit ends the loop it stays -1, and the check against
    // 1400 fails.
    qint64 doneAt = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (doneAt < 0 && !audio.isPlayingWave())
            doneAt = t.elapsed();
        if ((doneAt >= 0 && t.elapsed() > doneAt + 300) || t.elapsed() > 10000)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    // The recording is closed first, so that no further frame changes captured while it is
    // measured.
    in.reset();
    EXPECT_GE(doneAt, 1400) << "the sound ended too early or never";
    double share = 0, rms = 0;
    toneShare(captured, 1000, &share, &rms);
    std::printf("captured %d ms in %d frames; loudest 100 ms: RMS %.0f, %.0f%% of it at 1000 Hz\n",
                int(captured.size() / 16), frames, rms, share * 100);
    // This is one second of sound, well below the 1.5 s played, which leaves room for a slow
    // start.
    EXPECT_GE(captured.size(), 8000 * 2); // the monitor records while the sink plays
    EXPECT_GT(rms, 2000.0);               // the tone's RMS is about 7000
    EXPECT_GT(share, 0.8);
}
