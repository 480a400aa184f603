// The clocks of a contest game as the players see them in their full-screen windows and a watcher
// on his tab, in Chinese chess and chess: two real clients paired by the stand-in, the first
// mover moves; on the players' screens the side to move's clock is lit and the waiting one
// greyed, and every clock reads at 4.5 : 1 or more on what it is drawn on, each on its own plate.
#include "CE2EEnv.h"
#include "CStandinCChs.h"
#include "CStandinIChsCntGame.h"

#include "CTextContrast.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace e2ewaitclock {

using TRoom = TE2EState;

struct TKindCase
{
    const char *name;
    bool cchess;
    int server;           // the client's game kind
    const char *dump;     // the room's state command (its tag is the same)
    const char *click;    // the board's click command
    const char *shot;     // the command that saves a picture with the room
    const char *shotTold; // what the client says once it is saved
    QStringList move;     // the first mover's first move
    char first, second;   // the clocks' letters in "lit"
};

void PrintTo(const TKindCase &c, std::ostream *os)
{
    *os << c.name;
}

const TKindCase kCases[] = {
    {"cchess", true, 1, "cccnt", "cccntclick", "cccntshot", "ui: cccntshot ", {"0 9", "0 8"}, 'r', 'b'},
    {"ichess", false, 2, "cicroom", "cicclick", "cicshot", "ui: cicshot saved", {"e2", "e4"}, 'w', 'b'},
};

class E2EWaitClock : public TE2ETest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    void SetUp() override { start_Standin(); }
    const TKindCase &k() const { return GetParam(); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 30000)
    {
        return dump_StateIs(who, k().dump, k().dump, pred, last, ms);
    }

    // Both players in their full-screen windows, the watcher on a tab, the game started:
    // 10001 moves first.
    void startGame()
    {
        a = runPexa("10001", k().server);
        b = runPexa("10002", k().server);
        c = runPexa("10003", k().server);
        for (const char *uid : {"10001", "10002", "10003"})
            ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
        for (int w : {a, b, c})
            say(w, "boxes yes");
        if (k().cchess) {
            ASSERT_NO_FATAL_FAILURE(cchs_CntBegun(300, a, b, {c}, "10001"));
        } else {
            ASSERT_NO_FATAL_FAILURE(ichs_CntBegun(a, b));
            ASSERT_TRUE(standin_IChsCntWatch(srv, 2, 501, "10003"));
        }
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "3" && r.value("full") == "1"; }))
                << out(w).toStdString();
        ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("status") == "3" && r.value("full") == "0"; }))
            << out(c).toStdString();
    }

    // A picture of what the client shows with the room.
    QImage picture(int who, const QString &name)
    {
        const QString file = e2e_Artifact(name + QStringLiteral(".png"));
        EXPECT_TRUE(shot_Taken(who, QLatin1String(k().shot), file, QLatin1String(k().shotTold)))
            << out(who).toStdString();
        QImage img(file);
        QFile::remove(file);
        return img;
    }
    // Each clock's text against its plate in the picture, and the plates' colours: the first
    // mover's clock, then the other's.
    void readClocks(int who, const TRoom &r, const QString &name, double contrast[2], QRgb plate[2])
    {
        const QImage img = picture(who, name);
        ASSERT_FALSE(img.isNull()) << name.toStdString();
        const QStringList at = r.value("clkat").split(QLatin1Char(';'));
        ASSERT_EQ(at.size(), 2) << r.value("clkat").toStdString();
        for (int i = 0; i < 2; ++i) {
            const QStringList v = at.at(i).split(QLatin1Char(','));
            ASSERT_EQ(v.size(), 4);
            const QRect rect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
            ASSERT_TRUE(img.rect().contains(rect)) << name.toStdString() << " " << at.at(i).toStdString();
            contrast[i] = tenro_TextContrast(img, rect);
            plate[i] = img.pixel(rect.topLeft() + QPoint(1, 1));
        }
    }

    // A picture of a screen that several clients share shows the window on top, not his.
    bool screenShared() const { return !k().cchess && qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY"); }

    int a = -1, b = -1, c = -1;
    TRoom last;
};

TEST_P(E2EWaitClock, SideToMoveLitWaitingGreyedBothReadable)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    // Before the first move the first mover's clock runs, after it the other's.
    ASSERT_TRUE(roomIs(a, [&](const TRoom &r) { return r.value("lit") == QString(QLatin1Char(k().first)); }))
        << out(a).toStdString();
    const int before = count(true, "10001", 0, k().cchess ? 22001 : 32001);
    for (const QString &p : k().move)
        say(a, QStringLiteral("%1 %2").arg(QLatin1String(k().click), p));
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, k().cchess ? 22001 : 32001) > before; }, 15000))
        << out(a).toStdString();
    QRgb runPlate = 0;
    for (int w : {a, b}) {
        ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("lit") == QString(QLatin1Char(k().second)); }))
            << out(w).toStdString();
        if (screenShared())
            continue;
        double contrast[2];
        QRgb plate[2];
        ASSERT_NO_FATAL_FAILURE(readClocks(
            w, last, QStringLiteral("waitclock_%1_full_%2").arg(QLatin1String(k().name)).arg(w), contrast, plate));
        EXPECT_GE(contrast[0], 4.5) << "the waiting clock in the full-screen window";
        EXPECT_GE(contrast[1], 4.5) << "the running clock in the full-screen window";
        EXPECT_NE(plate[0], plate[1]) << "the waiting clock looks like the running one";
        runPlate = plate[1];
    }
    if (screenShared())
        return;
    // The watcher's tab: his clocks are read as well.
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return !r.value("clkat").isEmpty(); })) << out(c).toStdString();
    double contrast[2];
    QRgb plate[2];
    ASSERT_NO_FATAL_FAILURE(
        readClocks(c, last, QStringLiteral("waitclock_%1_tab").arg(QLatin1String(k().name)), contrast, plate));
    for (int i = 0; i < 2; ++i)
        EXPECT_GE(contrast[i], 4.5) << "clock " << i << " on the watcher's tab";
    const QString lit = last.value("lit");
    if (lit.size() == 1) {
        EXPECT_EQ(plate[lit == QString(QLatin1Char(k().first)) ? 0 : 1], runPlate) << "the lit clock on its plate";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EWaitClock, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace e2ewaitclock
