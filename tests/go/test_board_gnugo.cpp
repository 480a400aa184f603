// Long random games played on our board and in GNU Go side by side (GTP): after every move
// and take-back the stones, the capture counts and the legality of every empty point agree.
#include "CTenroBoard.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
// PATH comes first, then /usr/games, which an account's PATH may leave out. An empty result means
// neither place has the program, and the test skips on it.
QString gnugoPath()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("gnugo"));
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(QStringLiteral("gnugo"), {QStringLiteral("/usr/games")});
}

// One GNU Go process behind a pipe. Commands go out in batches and answers come back in the same
// order, so each answer is matched to its command by position alone.
class Gtp
{
public:
    bool start(const QString &exe)
    {
        // Simple ko and no suicide are GNU Go's defaults; named anyway, they are what we compare.
        proc.start(exe, {QStringLiteral("--mode"), QStringLiteral("gtp"), QStringLiteral("--simple-ko"),
                         QStringLiteral("--forbid-suicide")});
        return proc.waitForStarted(10000);
    }
    ~Gtp()
    {
        // Asks politely first and kills only after 3 seconds. The second wait lets a killed
        // process end before QProcess itself is destroyed.
        if (proc.state() != QProcess::NotRunning) {
            proc.write("quit\n");
            if (!proc.waitForFinished(3000))
                proc.kill();
            proc.waitForFinished(3000);
        }
    }
    // Sends several commands at once and returns their answers; an empty optional on a
    // failure or a time-out.
    std::optional<QStringList> ask(const QStringList &cmds)
    {
        proc.write((cmds.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        QStringList answers;
        // GTP closes every answer with a blank line, so a double newline marks where one ends. One
        // read may bring half an answer or several.
        while (answers.size() < cmds.size()) {
            const qsizetype end = buf.indexOf("\n\n");
            if (end < 0) {
                // The 10 seconds apply to each wait for more data, not to the whole batch.
                if (!proc.waitForReadyRead(10000))
                    return std::nullopt;
                buf += proc.readAllStandardOutput();
                // Runs over the whole buffer, so a CR LF pair split between two reads still
                // becomes a plain newline.
                buf.replace('\r', "");
                continue;
            }
            const QString a = QString::fromUtf8(buf.left(end));
            buf.remove(0, end + 2);
            // A failed command is answered with '?'. Returning here leaves the rest of the batch
            // unread, so later answers would no longer match their commands: the caller has to
            // stop using this process.
            if (!a.startsWith(QLatin1Char('=')))
                return std::nullopt;
            answers << a.mid(1).trimmed();
        }
        return answers;
    }

private:
    QProcess proc;
    QByteArray buf;
};

// Board rows count from the top, GTP rows from the bottom. On 19 lines (8, 0) gives 'A' + 8 + 1 =
// 'J' and 19 - 0 = 19, so "J19"; (7, 18) gives "H1".
QString vertex(int x, int y, int size)
{
    if (x < 0)
        return QStringLiteral("pass");
    const char col = char('A' + x + (x >= 8 ? 1 : 0)); // GTP skips the letter I
    return QString(QLatin1Char(col)) + QString::number(size - y);
}

// Points as one sorted text, so that a difference reads plainly in the failure message.
std::string sorted(QSet<QString> pts)
{
    QStringList l(pts.begin(), pts.end());
    // A QSet has no fixed order. The order here is that of text ("A10" before "A2"), which is
    // enough because both sides pass through this function.
    l.sort();
    return l.join(QLatin1Char(' ')).toStdString();
}

// Brings a GNU Go point list into the form Mirror produces: upper case, sorted, single spaces. An
// empty answer becomes an empty text, equal to a side with no points.
std::string words(const QString &s)
{
    QSet<QString> out;
    for (const QString &w : s.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.insert(w.toUpper());
    return sorted(out);
}

const char *colourName(int c)
{
    return c == STONE_BLACK ? "black" : "white";
}

// Holds a reference, so each call reads the board as it stands at that moment; the board must
// outlive it.
struct Mirror
{
    TTenroBoard &b;
    int size;

    std::string stones(int colour) const
    {
        QSet<QString> out;
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                if (b.get_StoneColor(x, y) == colour)
                    out.insert(vertex(x, y, size));
        return sorted(out);
    }
    std::string legal(int colour) const
    {
        QSet<QString> out;
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                if (b.is_LegalMove(x, y, colour))
                    out.insert(vertex(x, y, size));
        return sorted(out);
    }
};

// Each ply changes both boards in the same way, then sends the change and five queries as one
// batch and compares. A failed ASSERT leaves only this function, so the caller must check for it.
void playGame(Gtp &gtp, int size, int plies, quint32 seed, int &kos)
{
    SCOPED_TRACE(testing::Message() << size << " lines, seed " << seed);
    ASSERT_TRUE(gtp.ask({QStringLiteral("boardsize %1").arg(size), QStringLiteral("clear_board")}));
    TTenroBoard b(size);
    Mirror m{b, size};
    QRandomGenerator rng(seed);
    QList<QPoint> out;
    int takeBacks = 0, captures = 0;
    for (int ply = 0; ply < plies; ++ply) {
        const auto &hist = b.get_History().stone_id;
        // The turn follows from the last record rather than a separate variable, so it stays right
        // after take-backs. Black starts on an empty history.
        const int mover = hist.empty() || hist.back().st_color == STONE_WHITE ? STONE_BLACK : STONE_WHITE;
        QStringList cmds;
        // One roll picks the branch. With a ko open, below 50 means play and take back, so the
        // lower ranges for take-backs (0 to 4) and passes (5 and 6) apply only when no ko is open.
        const int roll = int(rng.bounded(100));
        const bool koOpen = b.get_RobPoint().x() >= 0;
        if (koOpen && roll < 50) {
            // A move away from the ko taken straight back: the ko point must come back.
            QList<QPoint> legal;
            for (int x = 0; x < size; ++x)
                for (int y = 0; y < size; ++y)
                    if (b.is_LegalMove(x, y, mover))
                        legal.append(QPoint(x, y));
            if (!legal.isEmpty()) {
                const QPoint p = legal[int(rng.bounded(quint32(legal.size())))];
                b.set_Stone(p.x(), p.y(), mover, &out);
                b.play_Reback();
                cmds << QStringLiteral("play %1 %2").arg(colourName(mover), vertex(p.x(), p.y(), size))
                     << QStringLiteral("undo");
                ++takeBacks;
            }
        } else if (roll < 5 && !hist.empty()) {
            const int n = 1 + int(rng.bounded(3));
            // Stops when the history runs out, so exactly as many "undo" commands are sent as
            // records were taken back.
            for (int k = 0; k < n && !b.get_History().stone_id.empty(); ++k) {
                b.play_Reback();
                cmds << QStringLiteral("undo");
                ++takeBacks;
            }
        } else {
            QList<QPoint> legal;
            for (int x = 0; x < size; ++x)
                for (int y = 0; y < size; ++y)
                    if (b.is_LegalMove(x, y, mover))
                        legal.append(QPoint(x, y));
            if (roll < 7 || legal.isEmpty()) {
                b.pass_One(mover);
                cmds << QStringLiteral("play %1 pass").arg(colourName(mover));
            } else {
                const QPoint p = legal[int(rng.bounded(quint32(legal.size())))];
                b.set_Stone(p.x(), p.y(), mover, &out);
                // The first entry of out is the verdict, (1, 1) for an accepted move; captured
                // points follow it. Hence a size above 1 counts as one capturing move, however
                // many stones fell.
                ASSERT_EQ(out.value(0), QPoint(1, 1)) << "our own legal move was refused";
                captures += out.size() > 1 ? 1 : 0;
                cmds << QStringLiteral("play %1 %2").arg(colourName(mover), vertex(p.x(), p.y(), size));
            }
        }
        // Counts plies that end with a ko open, so one ko can count more than once.
        kos += b.get_RobPoint().x() >= 0 ? 1 : 0;
        const auto &h2 = b.get_History().stone_id;
        // Worked out again because the branch above changed the history: after a single take-back
        // the same colour as before that move is to play.
        const int next = h2.empty() || h2.back().st_color == STONE_WHITE ? STONE_BLACK : STONE_WHITE;
        cmds << QStringLiteral("list_stones black") << QStringLiteral("list_stones white")
             << QStringLiteral("captures black") << QStringLiteral("captures white")
             << QStringLiteral("all_legal %1").arg(colourName(next));
        const auto a = gtp.ask(cmds);
        ASSERT_TRUE(a) << "GNU Go refused or did not answer: " << cmds.join(QLatin1String("; ")).toStdString()
                       << " at ply " << ply;
        const QStringList &r = *a;
        // The five queries are always last, whatever came before. Three take-backs give 3 + 5 = 8
        // answers, so k = 3; a pass gives 6, so k = 1.
        const qsizetype k = r.size() - 5;
        ASSERT_EQ(words(r[k]), m.stones(STONE_BLACK)) << "black stones differ at ply " << ply;
        ASSERT_EQ(words(r[k + 1]), m.stones(STONE_WHITE)) << "white stones differ at ply " << ply;
        // The pairing is crossed: GTP's "captures black" is what black has taken, which our board
        // counts as dead white stones.
        ASSERT_EQ(r[k + 2].toInt(), b.dead_white) << "black's captures differ at ply " << ply;
        ASSERT_EQ(r[k + 3].toInt(), b.dead_black) << "white's captures differ at ply " << ply;
        // The ko point and suicide show up only here, since two boards with equal stones can still
        // differ in what may be played.
        ASSERT_EQ(words(r[k + 4]), m.legal(next)) << "legal points differ at ply " << ply;
    }
    // The games must actually exercise captures, ko and take-backs.
    EXPECT_GT(captures, 5);
    EXPECT_GT(takeBacks, 5);
}
} // namespace

TEST(GoBoardOracle, RandomGamesAgreeWithGnuGo)
{
    const QString exe = gnugoPath();
    if (exe.isEmpty())
        GTEST_SKIP() << "GNU Go is not installed (Debian package gnugo, /usr/games/gnugo): oracle test skipped";
    Gtp gtp;
    ASSERT_TRUE(gtp.start(exe)) << "GNU Go did not start";
    // Fixed seeds make every run play the same games, so a failure can be repeated from the size
    // and seed in its trace.
    const struct
    {
        int size;
        int plies;
        quint32 seed;
    } games[] = {
        {9, 420, 11}, {9, 420, 12}, {13, 450, 21}, {19, 450, 31}, {19, 450, 32},
    };
    int kos = 0;
    for (const auto &g : games) {
        playGame(gtp, g.size, g.plies, g.seed, kos);
        if (HasFatalFailure())
            return;
    }
    // Checked over all games together, as a single game need not produce a ko.
    EXPECT_GT(kos, 0) << "no ko arose in the games";
}
