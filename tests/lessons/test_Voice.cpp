/*
 * Runs voice coding, capture and playback without a sound device. A fake audio layer hands out
 * streams that write each call into a log, and the tests compare that log with the state the wave
 * classes report. For capture the test plays the device: it calls the sink that was given on
 * opening and watches what OnData raises. The log belongs to the fake audio object, which every
 * test declares before the wave object, so it is still there when a stream is closed by
 * destruction.
 */
#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "CRecdTestUtils.h"
#include "CTenroVoiceFrames.h"
#include "ITenroAudio.h"
#include "IVoiceEnv.h"

#include <QCoreApplication>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace recdtest;

namespace {

// Kept outside the streams because the wave classes own and destroy those; closing could not be
// observed from within the stream itself.
struct TAudioLog
{
    QList<QByteArray> written;
    QStringList calls;
    // Negative means that the device cannot tell how much it has played.
    qint64 playedUs = -1;
};

class TFakeOut : public IPcmOut
{
public:
    explicit TFakeOut(TAudioLog *log) : log(log) { }
    // The interface is closed by destroying the stream, so the destructor is the place to record
    // it.
    ~TFakeOut() override { log->calls << "close"; }
    void write(const QByteArray &pcm) override { log->written << pcm; }
    void pause() override { log->calls << "pause"; }
    void resume() override { log->calls << "resume"; }
    qint64 queuedBytes() const override { return 0; }
    // Two fixed decimals let the tests compare levels as text, with no floating-point tolerance.
    void setVolume(double level) override { log->calls << QStringLiteral("volume %1").arg(level, 0, 'f', 2); }
    qint64 playedUSecs() const override { return log->playedUs; }
    TAudioLog *log;
};

// Delivers nothing by itself; data comes from the test calling the sink.
class TFakeIn : public IPcmIn
{
public:
    explicit TFakeIn(TAudioLog *log) : log(log) { }
    ~TFakeIn() override { log->calls << "in closed"; }
    TAudioLog *log;
};

class TFakeAudio : public ITenroAudio
{
public:
    TAudioLog log;
    // Set to make both open calls return null, as a device that is missing or busy would.
    bool refuse = false;
    FrameSink sink;
    int inBytes = 0;
    bool play_WaveData(const QByteArray &) override { return false; }
    void stop_WaveData() override { }
    std::unique_ptr<IPcmOut> open_PcmOut(int rate, int chans) override
    {
        // Recorded before the refusal, so a refused attempt also leaves an "open" entry.
        log.calls << QStringLiteral("open %1/%2").arg(rate).arg(chans);
        return refuse ? nullptr : std::make_unique<TFakeOut>(&log);
    }
    std::unique_ptr<IPcmIn> open_PcmIn(int frameBytes, FrameSink s) override
    {
        inBytes = frameBytes;
        if (refuse)
            return nullptr;
        // Kept only for a successful open. It remains callable after the capture is closed, which
        // is what the test of late delivery needs.
        sink = std::move(s);
        return std::make_unique<TFakeIn>(&log);
    }
};

class TEnv : public IVoiceEnv
{
public:
    // A buffer is ut times 320 bytes, so 20 gives 6400; ct is the number of buffers and vol a
    // percentage.
    int ct = 3, ut = 20, vol = 100;
    int SDBFCT_ILBC() const override { return ct; }
    int SDBFUT_ILBC() const override { return ut; }
    int sdvol_wave() const override { return vol; }
};

// Writes the byte order out, so the expected blocks are the same on any host.
QByteArray samples(std::initializer_list<qint16> v)
{
    QByteArray b;
    for (qint16 s : v) {
        char c[2];
        qToLittleEndian<qint16>(s, c);
        b.append(c, 2);
    }
    return b;
}

} // namespace

TEST(Voice, FrameCoding)
{
    TFakeVoiceCodec codec;
    int total = -1;
    // Each 320 bytes of samples become 38 bytes of code: 3 * 38 = 114.
    EXPECT_EQ(TTenroVoiceFrames::ilbc_EncodeFrames(codec, QByteArray(320 * 3, '\1'), 3, total).size(), 114);
    EXPECT_EQ(total, 114);
    // A count the samples do not cover codes only the frames that are there.
    EXPECT_EQ(TTenroVoiceFrames::ilbc_EncodeFrames(codec, QByteArray(320 * 2 + 10, '\1'), 5, total).size(), 76);
    // A count of zero codes nothing and must also reset the total left by the call before.
    EXPECT_TRUE(TTenroVoiceFrames::ilbc_EncodeFrames(codec, QByteArray(320, '\1'), 0, total).isEmpty());
    EXPECT_EQ(total, 0);

    qsizetype pcm = -1;
    // 77 bytes hold two frames of 38 and one stray byte, so 640 bytes come out.
    const QByteArray out = TTenroVoiceFrames::ilbc_DecodeFrames(codec, QByteArray(77, '\0'), 77, pcm);
    EXPECT_EQ(out.size(), 640);
    EXPECT_EQ(pcm, 640);
    EXPECT_EQ(codec.decoded, 2);
    EXPECT_TRUE(TTenroVoiceFrames::ilbc_DecodeFrames(codec, QByteArray(37, '\0'), 37, pcm).isEmpty());
    EXPECT_EQ(pcm, 0);
    // A byte count past the data decodes only what is there.
    EXPECT_EQ(TTenroVoiceFrames::ilbc_DecodeFrames(codec, QByteArray(38, '\0'), 380, pcm).size(), 320);
    // The counter runs on through the whole test: two frames before and one now. The nine frames
    // that were asked for but not there never reach the codec.
    EXPECT_EQ(codec.decoded, 3);
}

TEST(Voice, BufferLayouts)
{
    TEnv env;
    TACMWaveBuf b;
    // Without an environment the defaults apply: 20 * 320 = 6400 bytes in three buffers.
    b.set_BfMkData(2, nullptr);
    EXPECT_EQ(b.sizebuf, 6400);
    EXPECT_EQ(b.bf_ct, 3);
    // Format 1 has a fixed layout and takes nothing from the environment, which still offers three
    // buffers here.
    b.set_BfMkData(1, &env);
    EXPECT_EQ(b.sizebuf, 1625);
    EXPECT_EQ(b.bf_ct, 1);
    // 10 * 320 = 3200, in four buffers.
    env.ct = 4;
    env.ut = 10;
    b.set_BfMkData(2, &env);
    EXPECT_EQ(b.sizebuf, 3200);
    EXPECT_EQ(b.bf_ct, 4);
    env.ct = 0;
    env.ut = 100000; // a table value beyond reason falls back to the default
    b.set_BfMkData(2, &env);
    EXPECT_EQ(b.sizebuf, 6400);
    EXPECT_EQ(b.bf_ct, 3);
}

TEST(Voice, CaptureDeliversWholeBuffers)
{
    TFakeAudio audio;
    TEnv env;
    TACMWaveIn in(&audio, &env);
    QList<int> sizes;
    // The size passed beside the data must match it, since handlers may rely on either.
    QObject::connect(&in, &TACMWaveIn::OnData, [&](const QByteArray &d, int n) {
        EXPECT_EQ(d.size(), n);
        sizes << n;
    });
    EXPECT_FALSE(in.Open()); // no GSM capture
    EXPECT_TRUE(in.is_Closed());
    // A refusal by the device has to come back as false and leave the object closed, ready for
    // another try.
    audio.refuse = true;
    EXPECT_FALSE(in.OpenByFormat_Ilbc());
    audio.refuse = false;
    ASSERT_TRUE(in.OpenByFormat_Ilbc()); // a refused open does not block the next
    EXPECT_EQ(audio.inBytes, 6400);
    // Calls the sink the way a device would; each full buffer must come out as one signal, neither
    // joined nor split.
    audio.sink(QByteArray(6400, 'a'));
    audio.sink(QByteArray(6400, 'b'));
    EXPECT_EQ(sizes, (QList<int>{6400, 6400}));
    in.Close();
    EXPECT_TRUE(in.is_Closed());
    EXPECT_EQ(audio.log.calls.count("in closed"), 1);
    // Closing twice is allowed and must not close the input again.
    in.Close();
    EXPECT_EQ(audio.log.calls.count("in closed"), 1);
}

// The data handler may close the capture that is calling it.
TEST(Voice, CaptureClosedFromItsHandler)
{
    TFakeAudio audio;
    TACMWaveIn in(&audio, nullptr);
    int got = 0;
    QObject::connect(&in, &TACMWaveIn::OnData, [&](const QByteArray &, int) {
        ++got;
        // This destroys or gives up the input while its own sink is still on the call stack, so
        // the code after the signal must not depend on it.
        in.Close();
    });
    ASSERT_TRUE(in.OpenByFormat_Ilbc());
    auto sink = audio.sink; // as the device holds it while it delivers
    sink(QByteArray(6400, 'a'));
    sink(QByteArray(6400, 'b')); // after Close: not raised
    EXPECT_EQ(got, 1);
    EXPECT_TRUE(in.is_Closed());
    // Lets any postponed closing take place; either way the input must have been closed exactly
    // once.
    QCoreApplication::processEvents();
    EXPECT_EQ(audio.log.calls.count("in closed"), 1);
}

TEST(Voice, PlaybackStates)
{
    TFakeAudio audio;
    TEnv env;
    TACMWaveOut out(&audio, &env);
    out.PlayBack(samples({1, 2}));
    EXPECT_TRUE(audio.log.written.isEmpty()); // nothing without a device
    audio.refuse = true;
    EXPECT_FALSE(out.OpenByFormat_Ilbc());
    EXPECT_TRUE(out.is_Closed());
    audio.refuse = false;
    ASSERT_TRUE(out.OpenByFormat_Ilbc());
    // The stream opens at the main window's volume.
    EXPECT_EQ(audio.log.calls.mid(audio.log.calls.size() - 2), (QStringList{"open 8000/1", "volume 1.00"}));

    // With nothing playing, neither call may reach the device or change the state.
    out.PlayPause();
    out.PlayContinue();
    EXPECT_FALSE(audio.log.calls.contains("pause"));
    EXPECT_FALSE(audio.log.calls.contains("resume"));
    EXPECT_FALSE(out.is_InPlaying());

    out.PlayBack(samples({100, -100}));
    EXPECT_TRUE(out.is_InPlaying());
    EXPECT_EQ(audio.log.written.last(), samples({100, -100}));
    out.PlayPause();
    EXPECT_TRUE(out.is_InPause());
    // A block queued while paused leaves the pause to PlayContinue.
    out.PlayBack(samples({5}));
    EXPECT_TRUE(out.is_InPause());
    out.PlayContinue();
    EXPECT_FALSE(out.is_InPause());
    // The block written during the pause caused no resume of its own, so each call appears once.
    EXPECT_EQ(audio.log.calls.count("pause"), 1);
    EXPECT_EQ(audio.log.calls.count("resume"), 1);

    out.Close();
    EXPECT_TRUE(out.is_Closed());
    EXPECT_FALSE(out.is_InPlaying());
    out.PlayBack(samples({1}));
    // Only the two blocks written while open were passed on; those before opening and after
    // closing were discarded.
    EXPECT_EQ(audio.log.written.size(), 2);
    EXPECT_EQ(audio.log.calls.count("close"), 1);
    ASSERT_TRUE(out.OpenByWaveFormat());
    EXPECT_EQ(audio.log.calls.mid(audio.log.calls.size() - 2), (QStringList{"open 22050/2", "volume 1.00"}));
}

// The played time comes from the device until everything queued has played.
TEST(Voice, PlayedTimeFromTheDevice)
{
    TFakeAudio audio;
    TEnv env;
    TACMWaveOut out(&audio, &env);
    EXPECT_EQ(out.get_PlayedMs(), -1); // closed
    ASSERT_TRUE(out.OpenByFormat_Ilbc());
    // At two bytes a sample, 16000 bytes are 8000 samples.
    out.PlayBack(QByteArray(16000, '\0')); // one second at 8000 Hz
    EXPECT_EQ(out.get_PlayedMs(), -1);     // the device cannot tell
    // Microseconds are cut, not rounded: 250400 gives 250. At 1000000 the whole queued second has
    // played and the answer is -1 again, the same value as for a closed player or a device that
    // cannot tell.
    for (const auto &[us, ms] : {std::pair<qint64, qint64>{0, 0}, {250'400, 250}, {999'999, 999}, {1'000'000, -1}}) {
        audio.log.playedUs = us;
        EXPECT_EQ(out.get_PlayedMs(), ms) << us;
    }
    out.Close();
    EXPECT_EQ(out.get_PlayedMs(), -1);
}

TEST(Voice, PlaybackSpeedAndVolume)
{
    TFakeAudio audio;
    TEnv env;
    env.vol = 50;
    TACMWaveOut out(&audio, &env);
    ASSERT_TRUE(out.OpenByFormat_Ilbc());
    // Left and right level take 16 bits each. Half of 0xFFFF is 32767.5, rounded to 0x8000, and
    // full volume gives 0xFFFF in both halves.
    EXPECT_EQ(out.get_WOutVolume(), 0x80008000u); // volume of the main window on open
    EXPECT_TRUE(audio.log.calls.contains(QStringLiteral("volume 0.50")));
    EXPECT_EQ(out.get_NowWOutValue(), 50);
    // Values outside 0 to 100 are ignored and not clamped, so the level stays at 50.
    for (int bad : {101, -1}) {
        out.set_NowWOutValue(bad);
        EXPECT_EQ(out.get_WOutVolume(), 0x80008000u);
    }
    out.set_NowWOutValue(100);
    EXPECT_EQ(out.get_WOutVolume(), 0xFFFFFFFFu);

    // Nothing has been played yet, so the rate stays at 65536, which stands for normal speed.
    out.PlayChangeSpeed(2); // only while playing
    EXPECT_EQ(out.get_PlaybackRate(), 65536u);
    out.PlayBack(samples({10, 20, 30, 40}));
    struct Case
    {
        int sprate;
        quint32 rate;
        QByteArray played;
    };
    // Double speed keeps every second sample; half speed repeats each one, and 0 is treated like
    // -2. The largest value is held at 16 times, where four samples are too few to yield one, yet
    // the empty block is still written.
    const Case cases[] = {
        {2, 131072, samples({10, 30})},
        {-2, 32768, samples({10, 10, 20, 20, 30, 30, 40, 40})},
        {0, 32768, samples({10, 10, 20, 20, 30, 30, 40, 40})},
        {1, 65536, samples({10, 20, 30, 40})},
        {1000000, 16u * 65536, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sprate);
        out.PlayChangeSpeed(c.sprate);
        EXPECT_EQ(out.get_PlaybackRate(), c.rate);
        out.PlayBack(samples({10, 20, 30, 40}));
        EXPECT_EQ(audio.log.written.last(), c.played);
    }
    // The level goes to the open stream at once, also for what is queued; samples stay as they are.
    out.PlayChangeSpeed(1);
    // Cleared so that the log shows only what the volume change itself sends.
    audio.log.calls.clear();
    out.set_NowWOutValue(30);
    EXPECT_EQ(audio.log.calls, QStringList{"volume 0.30"});
    EXPECT_EQ(out.get_VolumePct(), 30);
    out.PlayBack(samples({1000, -1000}));
    EXPECT_EQ(audio.log.written.last(), samples({1000, -1000}));
    out.Close();
    out.set_NowWOutValue(80);
    // After closing, the new level is not sent to any device.
    EXPECT_EQ(audio.log.calls.size(), 2); // "volume 0.30", "close"
}

TEST(Voice, GsmPlaybackDecodes)
{
    TFakeAudio audio;
    TACMWaveOut out(&audio, nullptr);
    ASSERT_TRUE(out.Open());
    EXPECT_EQ(out.get_BufData().sizebuf, 1625);
    // Each 65-byte GSM block decodes to 320 samples of two bytes, so two blocks make 1280 bytes.
    out.PlayBack(QByteArray(65 * 2, '\0'));
    ASSERT_EQ(audio.log.written.size(), 1);
    EXPECT_EQ(audio.log.written.last().size(), 2 * 320 * 2);
}

TEST(Voice, PlayerForSoundType)
{
    TFakeAudio audio;
    TACMWaveOut out(&audio, nullptr);
    // A missing player or an unknown sound type is refused before the device is touched.
    EXPECT_FALSE(TTenroRecdUtils::SdOpen_WiSTp(nullptr, 3));
    EXPECT_FALSE(TTenroRecdUtils::SdOpen_WiSTp(&out, 0));
    EXPECT_TRUE(audio.log.calls.isEmpty());
    EXPECT_TRUE(TTenroRecdUtils::SdOpen_WiSTp(&out, 1));
    EXPECT_EQ(out.get_BufData().sdfmt_mk, 1);
    // The player is still open from the line before; opening it for another type must switch the
    // format and not fail.
    EXPECT_TRUE(TTenroRecdUtils::SdOpen_WiSTp(&out, 3));
    EXPECT_EQ(out.get_BufData().sdfmt_mk, 2);
    audio.refuse = true; // the device's answer is not the caller's
    EXPECT_TRUE(TTenroRecdUtils::SdOpen_WiSTp(&out, 2));
    EXPECT_TRUE(out.is_Closed());
}
