// A chess lesson's voice from the teacher's capture to a pupil's playback on the loopback: one
// filled capture buffer (20 frames of 20 ms) coded, written as 0/60 [room, voice] on a TCP
// connection, read and parsed at the other end, decoded and queued for playback. The capture
// buffer itself adds its own length (400 ms by default) before any of this starts.
#include "CACMWaveOut.h"
#include "CIlbcVoiceCodec.h"
#include "CTENROSEROBJ.h"
#include "CTenroVoiceFrames.h"
#include "ITenroAudio.h"
#include "IVoiceEnv.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <benchmark/benchmark.h>
#include <cmath>

namespace ichsschoolbench {

class TNullOut : public IPcmOut
{
public:
    void write(const QByteArray &pcm) override { bytes += pcm.size(); }
    void pause() override { }
    void resume() override { }
    qint64 queuedBytes() const override { return 0; }
    void setVolume(double) override { }
    qint64 bytes = 0;
};

class TNullAudio : public ITenroAudio
{
public:
    bool play_WaveData(const QByteArray &) override { return false; }
    void stop_WaveData() override { }
    std::unique_ptr<IPcmOut> open_PcmOut(int, int) override { return std::make_unique<TNullOut>(); }
    std::unique_ptr<IPcmIn> open_PcmIn(int, FrameSink) override { return nullptr; }
};

class TEnv : public IVoiceEnv
{
public:
    int SDBFCT_ILBC() const override { return 3; }
    int SDBFUT_ILBC() const override { return 20; }
    int sdvol_wave() const override { return 100; }
};

// A 440 Hz tone at 8000 Hz, 16-bit mono: one capture buffer.
QByteArray tone(int frames)
{
    QByteArray pcm(frames * TTenroVoiceFrames::PCM_FrameBytes, '\0');
    auto *s = reinterpret_cast<int16_t *>(pcm.data());
    for (int i = 0; i < pcm.size() / 2; ++i)
        s[i] = int16_t(8000 * std::sin(2 * M_PI * 440 * i / 8000.0));
    return pcm;
}

void BM_IChsSchoolVoiceLoopback(benchmark::State &state)
{
    int argc = 1;
    char arg0[] = "bench";
    char *argv[] = {arg0};
    QCoreApplication app(argc, argv);
    TNullAudio audio;
    TEnv env;
    TIlbcVoiceCodec enc, dec;
    if (!enc.ilbc_init() || !dec.ilbc_init()) {
        state.SkipWithError("no voice coder");
        return;
    }
    TACMWaveOut out(&audio, &env);
    out.OpenByFormat_Ilbc();
    QTcpServer srv;
    srv.listen(QHostAddress::LocalHost);
    QTcpSocket teacher;
    teacher.connectToHost(QHostAddress::LocalHost, srv.serverPort());
    srv.waitForNewConnection(3000);
    QTcpSocket *pupil = srv.nextPendingConnection();
    teacher.waitForConnected(3000);
    if (!pupil) {
        state.SkipWithError("no loopback connection");
        return;
    }
    const int frames = 20;
    const QByteArray pcm = tone(frames);
    for (auto _ : state) {
        int outct = 0;
        const QByteArray coded = TTenroVoiceFrames::ilbc_EncodeFrames(enc, pcm, frames, outct);
        const QByteArray wire = ser_Message(0, 60, ser_Seq(ser_Int(7), ser_Bytes(coded)))->create_NETMessage();
        teacher.write(wire);
        teacher.flush();
        QByteArray got;
        while (got.size() < wire.size() && pupil->waitForReadyRead(3000))
            got += pupil->readAll();
        TTENRONETSERMessage msg(got);
        const QByteArray voice = msg.get_BdSeq().get_Bytes(1);
        qsizetype pcmct = 0;
        const QByteArray played = TTenroVoiceFrames::ilbc_DecodeFrames(dec, voice, voice.size(), pcmct);
        out.PlayBack(played.left(pcmct));
        benchmark::DoNotOptimize(played);
    }
    state.counters["buffer_ms"] = frames * 20;
}
BENCHMARK(BM_IChsSchoolVoiceLoopback)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace ichsschoolbench
