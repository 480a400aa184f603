#pragma once
// Sound for the voice tests: each client on its own PulseAudio server, a tone to play into one
// client's microphone, and how much of a recording is that tone.
#include "CE2EEnv.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

namespace e2epulse {

// One PulseAudio server per client: a null sink at 8000 Hz whose monitor is the default source,
// so that what is played into the sink is what the client's microphone hears, and what the client
// plays can be recorded from the monitor.
class TPulse
{
public:
    QTemporaryDir dir;
    QProcess proc;
    QString server;
    ~TPulse()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.terminate();
            if (!proc.waitForFinished(5000)) {
                proc.kill();
                proc.waitForFinished(5000);
            }
        }
    }
    bool start()
    {
        const QString exe = QStandardPaths::findExecutable("pulseaudio");
        if (exe.isEmpty())
            return false;
        const QString run = dir.path() + "/run";
        QDir().mkpath(run);
        QDir().mkpath(dir.path() + "/home");
        QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("PULSE_SERVER");
        env.insert("XDG_RUNTIME_DIR", run);
        env.insert("HOME", dir.path() + "/home");
        proc.setProcessEnvironment(env);
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(exe, {"--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                         "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=null rate=8000",
                         "--load=module-remap-source master=null.monitor source_name=loopmic"});
        if (!proc.waitForStarted(10000))
            return false;
        const QString sock = run + "/pulse/native";
        e2e_WaitUntil([&] { return QFile::exists(sock); }, 10000);
        server = "unix:" + sock;
        return QFile::exists(sock) && tool("pactl", {"set-default-source", "loopmic"});
    }
    QProcessEnvironment env() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("PULSE_SERVER", server);
        return e;
    }
    bool tool(const char *name, const QStringList &args) const
    {
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(QStandardPaths::findExecutable(QLatin1String(name)), args);
        return p.waitForFinished(10000) && p.exitCode() == 0;
    }
};

// 16-bit mono samples of a tone.
inline QByteArray tone(double hz, int ms)
{
    QByteArray pcm(8 * ms * 2, Qt::Uninitialized);
    for (int i = 0; i < pcm.size() / 2; ++i)
        qToLittleEndian<qint16>(qint16(9000 * std::sin(2 * M_PI * hz * i / 8000.0)), pcm.data() + 2 * i);
    return pcm;
}

// Energy over the loudest second of a recording, and the share of the energy at the tone's
// frequency. The share is the median over the loud tenths of a second: a gap where a starved
// machine played late shifts the tone's phase, and over a whole second that alone would cancel
// the tone out.
struct TToneFound
{
    double rms = 0, share = 0;
    qsizetype firstLoud = -1; // sample index
};

inline double tone_Share(const std::vector<double> &x, qsizetype at, qsizetype win, double hz, double *rms)
{
    double e = 0, re = 0, im = 0;
    for (qsizetype i = 0; i < win; ++i) {
        const double v = x[size_t(at + i)];
        e += v * v;
        re += v * std::cos(2 * M_PI * hz * double(i) / 8000.0);
        im += v * std::sin(2 * M_PI * hz * double(i) / 8000.0);
    }
    *rms = std::sqrt(e / double(win));
    return e > 0 ? 2 * (re * re + im * im) / (double(win) * e) : 0;
}

inline TToneFound find_Tone(const QByteArray &pcm, double hz)
{
    TToneFound f;
    const qsizetype n = pcm.size() / 2;
    std::vector<double> x(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        x[size_t(i)] = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    for (qsizetype i = 0; i < n; ++i)
        if (std::abs(x[size_t(i)]) > 2000) {
            f.firstLoud = i;
            break;
        }
    for (qsizetype at = 0; at + 8000 <= n; at += 2000) {
        double rms = 0;
        tone_Share(x, at, 8000, hz, &rms);
        f.rms = std::max(f.rms, rms);
    }
    std::vector<double> shares;
    for (qsizetype at = 0; at + 800 <= n; at += 800) {
        double rms = 0;
        const double share = tone_Share(x, at, 800, hz, &rms);
        if (rms > 1000)
            shares.push_back(share);
    }
    if (!shares.empty()) {
        std::nth_element(shares.begin(), shares.begin() + qsizetype(shares.size() / 2), shares.end());
        f.share = shares[shares.size() / 2];
    }
    return f;
}

// What each hearer's client plays while a tone of 3 s plays into the speaker's microphone, with
// the delay from the tone's start to its first loud sample (-1 when none).
inline void listen(TPulse &speaker, std::initializer_list<TPulse *> hearers, double hz, QList<QByteArray> &got,
                   QList<qint64> &latency)
{
    std::vector<std::unique_ptr<QProcess>> recs;
    QElapsedTimer clock;
    clock.start();
    QList<qint64> startedAt;
    for (TPulse *h : hearers) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(h->env());
        p->start(QStandardPaths::findExecutable("parec"),
                 {"--device=null.monitor", "--rate=8000", "--channels=1", "--format=s16le", "--raw"});
        p->waitForStarted(5000);
        startedAt << clock.elapsed();
        recs.push_back(std::move(p));
    }
    QProcess play;
    play.setProcessEnvironment(speaker.env());
    play.start(QStandardPaths::findExecutable("pacat"),
               {"--playback", "--device=null", "--rate=8000", "--channels=1", "--format=s16le", "--raw"});
    play.waitForStarted(5000);
    const qint64 playAt = clock.elapsed();
    play.write(tone(hz, 3000));
    play.closeWriteChannel();
    // The recorders listen over the tone's three seconds and the way to them.
    e2e_WaitUntil([] { return false; }, 5000);
    play.waitForFinished(5000);
    for (size_t i = 0; i < recs.size(); ++i) {
        QByteArray pcm = recs[i]->readAllStandardOutput();
        recs[i]->terminate();
        recs[i]->waitForFinished(3000);
        pcm += recs[i]->readAllStandardOutput();
        got << pcm;
        const TToneFound f = find_Tone(pcm, hz);
        latency << (f.firstLoud < 0 ? -1 : startedAt[int(i)] + f.firstLoud / 8 - playAt);
    }
}

// Each hearer's client played the tone (loud, and mostly the tone); what each heard and its delay
// are printed for the log as "<what>: <hearer> rms ...". Call under ASSERT_NO_FATAL_FAILURE.
inline void expect_Heard(const char *what, const QStringList &hearers, const QList<QByteArray> &heard,
                         const QList<qint64> &latency, double hz)
{
    ASSERT_EQ(heard.size(), hearers.size());
    for (int i = 0; i < heard.size(); ++i) {
        const TToneFound f = find_Tone(heard[i], hz);
        EXPECT_GT(f.rms, 1000) << hearers[i].toStdString() << " heard " << heard[i].size() << " bytes";
        EXPECT_GT(f.share, 0.5) << hearers[i].toStdString();
        std::printf("%s: %s rms %.0f tone share %.2f capture-to-playback %lld ms\n", what, qPrintable(hearers[i]),
                    f.rms, f.share, (long long)latency[i]);
    }
}

} // namespace e2epulse
