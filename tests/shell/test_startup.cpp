/*
 * Runs the client's start check with various command lines and looks at the plan it returns: how
 * the start ended, the game kind, and the ids and password for a run. Most tests use a fake launch
 * layer and read its call log, while a recorder catches the fault boxes. An allowed run holds its
 * game kind until do_PexaEnded is called with the same number, so the order of starts and ends
 * matters within a test. The last test repeats this with the real layer in a temporary folder.
 */
#include "CShellFakes.h"

#include "CFailBoxRecorder.h"
#include "CPexaStartup.h"
#include "CTenroLaunchLib.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One command line with its expected outcome. The issfpt and gmtp values are not compared when the
// updater is started, but gmtp still names the lock that is looked for.
struct TStartCase
{
    const char *name;
    QStringList params;
    QList<int> running;
    TPexaStartEnd end;
    bool issfpt;
    int gmtp;
    bool lockMade;
};
} // namespace

TEST(PexaStartup, CommandLineTable)
{
    // Fewer than four parameters lead to the updater. A wrong token, even one differing only in
    // case, clears issfpt but doesn't stop the run. A kind of 5, -1 or no number ends quietly with
    // gmtp -1, and so does a kind that already runs, though that one keeps its number.
    const TStartCase cases[] = {
        {"no parameters", {}, {}, TPexaStartEnd::UpdaterStarted, false, -1, false},
        {"three parameters", {"tok", "0", "u1"}, {}, TPexaStartEnd::UpdaterStarted, false, -1, false},
        {"four parameters", {"tok", "0", "u1", "key"}, {}, TPexaStartEnd::Run, true, 0, true},
        {"five parameters", {"tok", "3", "u1", "key", "t1"}, {}, TPexaStartEnd::Run, true, 3, true},
        {"wrong token still runs", {"bad", "1", "u1", "key"}, {}, TPexaStartEnd::Run, false, 1, true},
        {"token differs in case", {"TOK", "1", "u1", "key"}, {}, TPexaStartEnd::Run, false, 1, true},
        {"kind 5", {"tok", "5", "u1", "key"}, {}, TPexaStartEnd::Quiet, true, -1, false},
        {"kind -1", {"tok", "-1", "u1", "key"}, {}, TPexaStartEnd::Quiet, true, -1, false},
        {"kind no number", {"tok", "go", "u1", "key"}, {}, TPexaStartEnd::Quiet, true, -1, false},
        {"same kind runs", {"tok", "2", "u1", "key"}, {2}, TPexaStartEnd::Quiet, true, 2, false},
        {"other kind runs", {"tok", "2", "u1", "key"}, {0}, TPexaStartEnd::Run, true, 2, true},
    };
    for (const TStartCase &c : cases) {
        // Both are new for each row, so no box, lock or call carries over from the row before.
        TFailBoxRecorder boxes;
        TFakeLaunchLib lib;
        lib.running = c.running;
        const TPexaStartPlan p = do_CheckPexaStart(c.params, &lib, "/tmp/x/");
        EXPECT_EQ(p.end, c.end) << c.name;
        if (c.end == TPexaStartEnd::UpdaterStarted)
            EXPECT_TRUE(lib.calls.contains("updater")) << c.name;
        else
            EXPECT_FALSE(lib.calls.contains("updater")) << c.name;
        if (c.end != TPexaStartEnd::UpdaterStarted) {
            EXPECT_EQ(p.issfpt, c.issfpt) << c.name;
            EXPECT_EQ(p.gmtp, c.gmtp) << c.name;
        }
        // Looks for the exact entry: kind 3 must log "lock3", while the row with kind 2 already
        // running must not log "lock2".
        EXPECT_EQ(lib.calls.contains(QString("lock%1").arg(c.gmtp)), c.lockMade) << c.name;
        EXPECT_TRUE(boxes.texts.isEmpty()) << c.name;
    }
}

TEST(PexaStartup, RunHandsOverIdsAndThePasswordBehindTheTicket)
{
    TFakeLaunchLib lib;
    // The parameters are token, kind, user id, key and, optionally, a ticket. With the ticket
    // given, the plan's password is the "pw" that the fake layer supplies.
    TPexaStartPlan p = do_CheckPexaStart({"tok", "0", "10086", "gk", "t1"}, &lib, "/f/");
    EXPECT_EQ(p.usid, "10086");
    EXPECT_EQ(p.uskey, "gk");
    EXPECT_EQ(p.uspwd, "pw");

    TFakeLaunchLib lib4;
    p = do_CheckPexaStart({"tok", "1", "10086", "gk"}, &lib4, "/f/");
    EXPECT_EQ(p.end, TPexaStartEnd::Run);
    EXPECT_TRUE(p.uspwd.isEmpty());
    // The log is joined first so that "ticket" is found inside any entry; contains() on the list
    // itself would match whole entries only.
    EXPECT_FALSE(lib4.calls.join(' ').contains("ticket"));
}

TEST(PexaStartup, EachFailedStartSaysItsOwnCause)
{
    TFailBoxRecorder boxes;
    // Without a launch layer the check must still return a plan and show a box.
    EXPECT_EQ(do_CheckPexaStart({"tok", "0", "u", "k"}, nullptr, "/f/").end, TPexaStartEnd::FileBad);
    TFakeLaunchLib lib;
    lib.updaterOk = false;
    EXPECT_EQ(do_CheckPexaStart({}, &lib, "/f/").end, TPexaStartEnd::FileBad);
    // ASSERT, because the lines below index both texts.
    ASSERT_EQ(boxes.texts.size(), 2);
    EXPECT_EQ(boxes.texts[0], TTenroFailBox::get_StartFaultText(TTenroStartFault::LaunchLibBad));
    // Started by hand: the user is sent to the launcher, not told that files are missing.
    EXPECT_EQ(boxes.texts[1], TTenroFailBox::get_StartFaultText(TTenroStartFault::NoClientParams));
    EXPECT_FALSE(boxes.texts[1].contains(TTenroFailBox::get_FileBadText()));
    EXPECT_TRUE(boxes.texts[1].contains(QStringLiteral("大厅")));
}

TEST(PexaStartup, EndReleasesTheGameKindAndAnotherClientMayStart)
{
    // The same fake serves all the starts, since it remembers which kinds are running.
    TFakeLaunchLib lib;
    ASSERT_EQ(do_CheckPexaStart({"tok", "4", "u", "k"}, &lib, "/f/").end, TPexaStartEnd::Run);
    EXPECT_EQ(do_CheckPexaStart({"tok", "4", "u", "k"}, &lib, "/f/").end, TPexaStartEnd::Quiet);
    do_PexaEnded(&lib, "/f/", 4);
    EXPECT_TRUE(lib.calls.contains("hall?"));
    EXPECT_EQ(do_CheckPexaStart({"tok", "4", "u", "k"}, &lib, "/f/").end, TPexaStartEnd::Run);
}

TEST(PexaStartup, RealLaunchLayerRefusesASecondClientOfTheSameKind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/";
    // Declared after the folder and so destroyed before it, while the directory still exists.
    TTenroLaunchLib lib(folder);
    // The real layer supplies its own token, so a fixed "tok" won't do here.
    const QString tok = lib.Get_StExePmt_PEXA();
    ASSERT_EQ(do_CheckPexaStart({tok, "2", "u", "k"}, &lib, folder).end, TPexaStartEnd::Run);
    EXPECT_EQ(do_CheckPexaStart({tok, "2", "u", "k"}, &lib, folder).end, TPexaStartEnd::Quiet);
    // A different kind may run beside the first, as the lock is held per kind.
    EXPECT_EQ(do_CheckPexaStart({tok, "3", "u", "k"}, &lib, folder).end, TPexaStartEnd::Run);
    do_PexaEnded(&lib, folder, 2);
    do_PexaEnded(&lib, folder, 3);
    EXPECT_EQ(do_CheckPexaStart({tok, "2", "u", "k"}, &lib, folder).end, TPexaStartEnd::Run);
    // Ends the run started just above, so no kind is still held when the test finishes.
    do_PexaEnded(&lib, folder, 2);
}
