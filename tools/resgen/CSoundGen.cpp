/*
 * Synthesises the game sounds and has the spoken words made by an external program, storing them
 * all as WAVE entries of one library. Clicks and tones are built as float samples, joined where a
 * sound has several parts, and encoded by make_Wav at the shared rate. Speech arrives as a
 * finished WAVE file and is stored unchanged, so its format is the speaker's own.
 */
#include "CResGen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <cmath>

namespace {

constexpr int Rate = 22050;

// A wooden click: a noise burst through a few decaying resonances.
QVector<float> click(double pitch, double decay, int seed, double len = 0.18)
{
    QVector<float> out(int(len * Rate));
    // A fixed seed gives the same noise on each run, so the bytes stay equal and TResOut leaves
    // the existing file alone.
    QRandomGenerator rng(seed);
    // The multiples are not whole numbers, so the partials do not blend into a musical note: 820
    // Hz brings about 1894 and 3173 Hz.
    const double f[3] = {pitch, pitch * 2.31, pitch * 3.87};
    for (int i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        const double env = std::exp(-t * decay);
        double v = 0;
        // Higher partials start weaker and die sooner. With env applied below, partial k fades at
        // decay * (2 + k), so the lowest one fades at twice the given decay.
        for (int k = 0; k < 3; ++k)
            v += std::sin(2 * M_PI * f[k] * t) * std::exp(-t * decay * (1 + k)) / (1 + k);
        // The noise is only the impact: after 5 ms it is down to about 1% of its start.
        const double n = (rng.generateDouble() * 2 - 1) * std::exp(-t * 900);
        out[i] = float(0.55 * v * env + 0.5 * n);
    }
    return out;
}

QVector<float> tone(const QVector<double> &freqs, double noteLen, double decay, double vol = 0.5)
{
    QVector<float> out;
    for (double f : freqs) {
        const int n = int(noteLen * Rate);
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / Rate;
            // The 5 ms rise avoids an audible jump, as each note starts again from t = 0.
            const double env = std::min(1.0, t * 200) * std::exp(-t * decay);
            // The weights 1, 0.3 and 0.1 add up to 1.4; dividing by that below keeps samples
            // within vol.
            const double v =
                std::sin(2 * M_PI * f * t) + 0.3 * std::sin(4 * M_PI * f * t) + 0.1 * std::sin(6 * M_PI * f * t);
            out.append(float(vol * env * v / 1.4));
        }
    }
    return out;
}

QVector<float> concat(std::initializer_list<QVector<float>> parts)
{
    QVector<float> out;
    for (const auto &p : parts)
        out += p;
    return out;
}

// Spoken word through espeak-ng; a short chime when it is not there.
QByteArray speak(const QString &text, const QString &workDir, int idx)
{
    QDir().mkpath(workDir);
    // The index gives each word its own file, so one word's output cannot be taken for another's.
    const QString wav = workDir + QStringLiteral("/say_%1.wav").arg(idx);
    QProcess p;
    p.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("cmn"), QStringLiteral("-s"),
                                          QStringLiteral("150"), QStringLiteral("-w"), wav, text});
    // A program that cannot be started, runs past 20 seconds, crashes or returns an error leads to
    // the chime.
    if (p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
        QFile f(wav);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray b = f.readAll();
            // A plain WAVE header takes 44 bytes, so a file no longer than that holds no sound.
            if (b.size() > 44)
                return b;
        }
    }
    qWarning("resgen: espeak-ng did not speak; a chime stands in");
    return make_Wav(tone({660.0, 880.0}, 0.12, 12), Rate);
}

} // namespace

void gen_Sounds(TResOut &out, const QString &workDir)
{
    // The samples must have been made at Rate, which is what the header will state; another rate
    // would shift pitch and length.
    auto put = [&](int id, const QVector<float> &s) { out.put("TENROD", "WAVE", id, make_Wav(s, Rate)); };
    // Go: stone, pass, captures.
    put(6000, click(820, 38, 1));
    put(6001, tone({523.25}, 0.25, 9, 0.35));
    put(6002, concat({click(820, 38, 2, 0.1), click(1100, 60, 3, 0.14)}));
    // Four clicks follow without gaps, rising from 820 to 1300 Hz over 0.36 s. Each has its own
    // seed, so the noise bursts differ.
    put(6003, concat({click(820, 38, 4, 0.08), click(1000, 60, 5, 0.07), click(1150, 60, 6, 0.07),
                      click(1300, 60, 7, 0.14)}));
    // Requests of the games and the other games' move sounds.
    put(7004, tone({659.25, 783.99, 1046.5}, 0.12, 10));
    put(7005, tone({587.33, 739.99, 880.0}, 0.12, 10));
    put(7006, tone({523.25, 659.25, 783.99}, 0.12, 10));
    put(7801, click(700, 45, 8));
    put(7901, click(900, 40, 9));
    put(7701, concat({tone({1318.5}, 0.18, 8), tone({1318.5}, 0.3, 6)}));
    put(7501, click(1400, 80, 10, 0.08));
    put(7502, click(620, 35, 11));
    put(7503, concat({click(620, 35, 12, 0.09), click(480, 30, 13, 0.2)}));
    put(7504, tone({880.0, 880.0}, 0.1, 14, 0.45));
    put(7601, click(1500, 90, 14, 0.08));
    put(7602, click(700, 40, 15));
    put(7603, concat({click(700, 40, 16, 0.09), click(520, 32, 17, 0.2)}));
    put(7604, tone({987.77, 987.77}, 0.1, 14, 0.45));
    put(7802, click(1450, 85, 18, 0.08));
    put(7803, click(680, 40, 19));
    put(7804, concat({click(680, 40, 20, 0.09), click(540, 34, 21, 0.2)}));
    put(7805, concat({click(680, 40, 22, 0.07), click(600, 40, 23, 0.07), click(540, 34, 24, 0.2)}));
    // Spoken words of the game flow and the count-downs.
    struct Word
    {
        int id;
        const char *text;
    };
    // The ids choose the entries; the order here only numbers the work files. Equal words under
    // two ids, such as 7012 and 7031, are spoken and stored separately.
    const Word words[] = {
        {7008, "超时判负"}, {7009, "请注意"},   {7010, "对局开始"}, {7011, "开始读秒"}, {7012, "四"},
        {7013, "三"},       {7014, "二"},       {7015, "一"},       {7016, "五十八秒"}, {7017, "五十五秒"},
        {7021, "二十八秒"}, {7023, "二十五秒"}, {7035, "八秒"},     {7036, "五秒"},     {7018, "五十秒"},
        {7019, "四十秒"},   {7020, "三十秒"},   {7024, "二十秒"},   {7025, "十秒"},     {7026, "九"},
        {7027, "八"},       {7028, "七"},       {7029, "六"},       {7030, "五"},       {7031, "四"},
        {7032, "三"},       {7033, "二"},       {7034, "一"},
    };
    int idx = 0;
    for (const Word &w : words)
        out.put("TENROD", "WAVE", w.id, speak(QString::fromUtf8(w.text), workDir, idx++));
}
