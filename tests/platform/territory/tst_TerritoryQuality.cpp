/*
 * Measures the quality of the judge's owners against hand-drawn boards and against GNU Go.
 * Positions are rows of text that stonesOf turns into the judge's input, and judge runs them
 * through a newly made TTerritoryJudge. Boards are stored row by row, point (x, y) at x + size * y
 * from 0, with owners 1 for black, -1 for white and 0 for nobody. Small boards must match exactly,
 * while finished games are compared point by point with a GNU Go child process and need 90 percent
 * agreement.
 */
#include "CTerritoryJudge.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

// A position as rows of 'X' (black), 'O' (white) and '.', the first row being the top edge.
struct Position
{
    int size = 0;
    QStringList rows;
    QString label;
};

// White is 2 here but -1 among owners, so the two kinds of array can't be compared directly. On 5
// lines an 'O' in row 1, column 2 sets index 7 to 2. The position needs size rows of at least size
// characters.
std::vector<int32_t> stonesOf(const Position &p)
{
    const int n = p.size;
    std::vector<int32_t> s(size_t(n) * n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            QChar c = p.rows[y][x];
            s[size_t(x + n * y)] = c == 'X' ? 1 : c == 'O' ? 2 : 0;
        }
    return s;
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. The 9 is no owner
// value, so a point left unwritten fails the later comparison.
std::vector<int32_t> judge(const Position &p)
{
    TTerritoryJudge j;
    EXPECT_TRUE(j.load_TerritoryDll());
    std::vector<int32_t> owners(size_t(p.size) * p.size, 9);
    EXPECT_TRUE(j.do_DllJudge(stonesOf(p), p.size, owners));
    return owners;
}

// Reads expected owners from the same letters as stonesOf, with white as -1 and the size taken
// from the number of rows.
std::vector<int32_t> ownersFromRows(const QStringList &rows)
{
    const int n = int(rows.size());
    std::vector<int32_t> o(size_t(n) * n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            QChar c = rows[y][x];
            o[size_t(x + n * y)] = c == 'X' ? 1 : c == 'O' ? -1 : 0;
        }
    return o;
}

// Each game is a line such as "size 9 ..." followed by that many board rows; other lines between
// games are skipped. A file that can't be opened gives an empty list, so callers check for that
// first.
std::vector<Position> loadFinishedGames(const QString &path)
{
    std::vector<Position> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("size "))
            continue;
        Position p;
        p.size = lines[i].mid(5).section(' ', 0, 0).toInt();
        p.label = lines[i];
        p.rows = lines.mid(i + 1, p.size);
        out.push_back(p);
        // Skips the board rows; the loop's own step then moves on to the line after them.
        i += p.size;
    }
    return out;
}

// GNU Go driven over GTP with bounded waits.
class GnuGo
{
public:
    static QString program() { return "/usr/games/gnugo"; }

    bool start()
    {
        m_proc.start(program(), {"--mode", "gtp"});
        return m_proc.waitForStarted(10000);
    }
    // Asks the program to quit and kills it only if it is still running after three seconds. The
    // second wait lets the killed process end before m_proc is destroyed.
    ~GnuGo()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.write("quit\n");
            if (!m_proc.waitForFinished(3000)) {
                m_proc.kill();
                m_proc.waitForFinished(3000);
            }
        }
    }

    // The answer of one command; an empty optional text and ok false on error or time-out.
    QString ask(const QString &command, bool *ok, int timeoutMs = 30000)
    {
        m_proc.write(command.toUtf8() + "\n");
        QElapsedTimer t;
        t.start();
        // A GTP reply ends with an empty line and may arrive in pieces, so output is gathered
        // until that shows up. The time left shrinks with each round, so a slow trickle of output
        // can't stretch the limit.
        while (!m_buffer.contains("\n\n")) {
            int left = timeoutMs - int(t.elapsed());
            if (left <= 0 || !m_proc.waitForReadyRead(left)) {
                *ok = false;
                return {};
            }
            m_buffer += m_proc.readAllStandardOutput();
        }
        int end = m_buffer.indexOf("\n\n");
        QString reply = QString::fromUtf8(m_buffer.left(end));
        // Bytes after the empty line stay in the buffer for the next command.
        m_buffer.remove(0, end + 2);
        *ok = reply.startsWith('=');
        return reply.mid(1).trimmed();
    }

    // GNU Go's owners of a finished position: living stones their colour's, dead stones the
    // opponent's, territory its owner's, dame and seki nobody's.
    bool owners(const Position &p, std::vector<int32_t> &out)
    {
        // GTP leaves out the letter I, so column 8 counted from 0 is J.
        static const QString letters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
        const int n = p.size;
        bool ok = true;
        ask(QString("boardsize %1").arg(n), &ok);
        ask("clear_board", &ok);
        if (!ok)
            return false;
        const std::vector<int32_t> stones = stonesOf(p);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                int32_t s = stones[size_t(x + n * y)];
                if (s == 0)
                    continue;
                // GTP counts rows from the bottom: x 3, y 15 on 19 lines is D4. Placing stones row
                // by row captures nothing as long as each group has a liberty in the full
                // position, since an unfinished group still has an empty neighbour.
                ask(QString("play %1 %2%3").arg(s == 1 ? "black" : "white").arg(letters[x]).arg(n - y), &ok);
                if (!ok)
                    return false;
            }
        // Points named in none of the four lists below keep this 0, which is how dame and seki
        // come out as nobody's.
        out.assign(size_t(n) * n, 0);
        for (const char *status : {"alive", "dead", "black_territory", "white_territory"}) {
            const QString list = ask(QString("final_status_list %1").arg(status), &ok);
            if (!ok)
                return false;
            // Empty parts must be dropped: a status without points gives an empty reply, and v[0]
            // needs a character.
            for (const QString &v : list.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
                const int x = int(letters.indexOf(v[0].toUpper()));
                const int y = n - v.mid(1).toInt();
                // An unknown letter gives x = -1, and text without a number gives row 0, so y = n.
                // Both end here instead of writing outside the array.
                if (x < 0 || x >= n || y < 0 || y >= n)
                    return false;
                const size_t k = size_t(x + n * y);
                const QString st = status;
                if (st == "alive")
                    out[k] = stones[k] == 1 ? 1 : -1;
                else if (st == "dead")
                    out[k] = stones[k] == 1 ? -1 : 1;
                else
                    out[k] = st == "black_territory" ? 1 : -1;
            }
        }
        return true;
    }

private:
    QProcess m_proc;
    // Output read from the program but not yet handed out by ask.
    QByteArray m_buffer;
};

} // namespace

TEST(TerritoryEngine, SmallPositions)
{
    struct Case
    {
        const char *what;
        QStringList board, expected;
    };
    // Expected boards name owners, not stones: the white stone in the third row of the third case
    // lies in black's area, so its point is expected as 'X'.
    const Case cases[] = {
        {"empty board belongs to nobody",
         {".....", ".....", ".....", ".....", "....."},
         {".....", ".....", ".....", ".....", "....."}},
        {"two walls split the board, the gap is dame",
         {"..X.O..", "..X.O..", "..X.O..", "..X.O..", "..X.O..", "..X.O..", "..X.O.."},
         {"XXX.OOO", "XXX.OOO", "XXX.OOO", "XXX.OOO", "XXX.OOO", "XXX.OOO", "XXX.OOO"}},
        {"a lone stone in the opponent's area is dead",
         {"...X.O...", "...X.O...", ".O.X.O...", "...X.O...", "...X.O...", "...X.O.X.", "...X.O...", "...X.O...",
          "...X.O..."},
         {"XXXX.OOOO", "XXXX.OOOO", "XXXX.OOOO", "XXXX.OOOO", "XXXX.OOOO", "XXXX.OOOO", "XXXX.OOOO", "XXXX.OOOO",
          "XXXX.OOOO"}},
        {"a group with two eyes in the corner lives beside a bigger area",
         {"OOO.X....", "O.O.X....", "OOO.X....", "O.O.X....", "OOO.X....", "XXXXX....", ".........", ".........",
          "........."},
         {"OOO.XXXXX", "OOO.XXXXX", "OOO.XXXXX", "OOO.XXXXX", "OOO.XXXXX", "XXXXXXXXX", "XXXXXXXXX", "XXXXXXXXX",
          "XXXXXXXXX"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Position p{int(c.board.size()), c.board, c.what};
        EXPECT_EQ(judge(p), ownersFromRows(c.expected));
    }
}

// The estimate in the middle of a game: on an open board the play-outs settle little, yet each
// stone holds the points around it and the open centre stays nobody's.
TEST(TerritoryEngine, OpenBoardGivesEachStoneItsSphere)
{
    QStringList rows(19, QString(19, QLatin1Char('.')));
    const struct
    {
        int x, y;
        char c;
    } stones[] = {{3, 3, 'X'}, {15, 15, 'X'}, {15, 3, 'O'}, {3, 15, 'O'}, {9, 3, 'X'}};
    for (const auto &s : stones)
        rows[s.y][s.x] = QLatin1Char(s.c);
    const Position p{19, rows, "opening"};
    const std::vector<int32_t> o = judge(p);
    // Covers the 13 points at most two steps from a stone, counted along the lines. The stones
    // stand at least three lines from the edge, so the index needs no clipping.
    for (const auto &s : stones)
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2 + qAbs(dx); dy <= 2 - qAbs(dx); ++dy)
                EXPECT_EQ(o[size_t(s.x + dx + 19 * (s.y + dy))], s.c == 'X' ? 1 : -1) << s.x + dx << "," << s.y + dy;
    // Halfway between black's and white's stones on the top side: nobody's.
    EXPECT_EQ(o[size_t(12 + 19 * 3)], 0);
    // The centre is six lines from the nearest stone, the black one at (9,3).
    EXPECT_EQ(o[size_t(9 + 19 * 9)], 0);
}

// Smallest and largest boards, sparse to completely filled, including positions no game reaches.
TEST(TerritoryEngine, ExtremeSizesAndCrowdedBoards)
{
    // A fixed seed and plain remainders give the same boards with every standard library, which
    // the library's distributions would not ensure.
    std::mt19937 rng(5);
    for (int size : {2, 3, 25})
        for (int fill : {30, 90, 100}) {
            SCOPED_TRACE(testing::Message() << size << " lines, " << fill << "% stones");
            std::vector<int32_t> stones(size_t(size) * size);
            // At 100 percent the remainder is below fill for each point, so no point stays empty.
            for (int32_t &s : stones)
                s = int(rng() % 100) < fill ? 1 + int(rng() % 2) : 0;
            TTerritoryJudge j;
            j.load_TerritoryDll();
            std::vector<int32_t> owners(stones.size(), 9);
            ASSERT_TRUE(j.do_DllJudge(stones, size, owners));
            // No right answer is known for random boards, so only the range is checked; a 9 left
            // from the start would fail it.
            for (int32_t o : owners)
                EXPECT_TRUE(o >= -1 && o <= 1);
        }
}

TEST(TerritoryEngine, SameAnswerEveryTime)
{
    const auto games = loadFinishedGames(TENRO_SOURCE_DIR "/tests/platform/territory/finished_games.txt");
    ASSERT_FALSE(games.empty());
    // The two calls build separate judges, so a result that hung on a changing random start could
    // differ here.
    EXPECT_EQ(judge(games.back()), judge(games.back()));
}

// Our owners against GNU Go's on finished games of 9, 13 and 19 lines (GNU Go self-play, dead
// stones left on the board).
TEST(TerritoryEngine, AgreesWithGnuGoOnFinishedGames)
{
    if (!QFileInfo(GnuGo::program()).isExecutable())
        GTEST_SKIP() << "GNU Go is not installed at " << GnuGo::program().toStdString()
                     << " (Debian package gnugo); the territory quality check needs it as reference";
    const auto games = loadFinishedGames(TENRO_SOURCE_DIR "/tests/platform/territory/finished_games.txt");
    // Keeps a missing or shortened game file from passing with little or nothing compared.
    ASSERT_GE(games.size(), 20u);

    // One process serves all games, because owners sets the size and clears the board each time.
    GnuGo gnugo;
    ASSERT_TRUE(gnugo.start());
    std::map<int, std::pair<long, long>> bySize; // size -> (agreeing points, points)
    for (const Position &p : games) {
        SCOPED_TRACE(p.label.toStdString());
        std::vector<int32_t> ref;
        ASSERT_TRUE(gnugo.owners(p, ref)) << "GNU Go gave no answer in time";
        const std::vector<int32_t> ours = judge(p);
        long same = 0;
        for (size_t k = 0; k < ref.size(); ++k)
            same += ours[k] == ref[k];
        bySize[p.size].first += same;
        bySize[p.size].second += long(ref.size());
    }
    long same = 0, all = 0;
    for (auto &[size, counts] : bySize) {
        const double pct = 100.0 * counts.first / counts.second;
        std::printf("territory agreement with GNU Go on %dx%d: %.1f%% of %ld points\n", size, size, pct, counts.second);
        // Checked for each size, because a 19-line game brings 361 points and a 9-line game only
        // 81, so a weak result on small boards could vanish in the total.
        EXPECT_GE(pct, 90.0) << "on " << size << " lines";
        same += counts.first;
        all += counts.second;
    }
    // Fails if the games of one of the three sizes are absent from the file.
    EXPECT_EQ(bySize.size(), 3u);
    const double pct = 100.0 * same / all;
    std::printf("territory agreement with GNU Go overall: %.1f%% of %ld points in %zu games\n", pct, all, games.size());
    EXPECT_GE(pct, 90.0);
}
