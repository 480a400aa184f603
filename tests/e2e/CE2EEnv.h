#pragma once
#include "CStandinServer.h"

struct TStandinGoCntSetup;

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <vector>

#include <gtest/gtest.h>

// Runs the event loop until pred holds or ms pass.
bool e2e_WaitUntil(const std::function<bool()> &pred, int ms);

// A private program folder for the real programs: copies of the built programs and resource
// libraries, and a server list (TENROL.rcc) that points at the stand-in's ports. The programs'
// user folders are those of the test process (TTestUserDirs), which they inherit.
class TE2EFolder
{
public:
    std::unique_ptr<QTemporaryDir> dir;
    QString path; // with a trailing "/"

    // Entries of the clients' parameter list set by a test (name to value), added or replacing.
    QMap<QString, QString> params;

    // Copies the programs and data of the build's program folder.
    bool make();
    // Rewrites TENROL.rcc: the hall and game servers of the stand-in and a heartbeat every
    // heartbeatMs. The language library's other entries stay as built.
    bool point_At(const TStandinServer &srv, int heartbeatMs, QString *err);
};

// One program run by a test, with its own runtime folder; everything it printed is kept.
class TE2EProgram
{
public:
    QTemporaryDir runtime;
    QProcess proc;
    QByteArray output;
    // The Qt platform and X display it runs on (offscreen unless a test shows it on a screen).
    QString qpa = QStringLiteral("offscreen");
    QString display;
    // Environment entries of the program beyond the test defaults (they may replace them).
    QHash<QString, QString> env_extra;

    TE2EProgram();
    ~TE2EProgram();
    bool start(const QString &program, const QStringList &args);
    // The pid of the game client of a kind that this runtime folder's launch layer holds the
    // lock of (started by the launcher or directly), or 0.
    pid_t game_Pid(int kind) const;
    // Everything printed so far (the launcher's output also holds that of the clients it starts).
    QString text();
    bool has_Text(const QString &part) { return text().contains(part); }
    // True once the program has ended, waiting up to ms. (QProcess::waitForFinished answers
    // false for a program that ended before the call.)
    bool wait_Ended(int ms);
};

// Process clean-up: the test process adopts the clients that the launcher starts detached, so
// that they can be waited for and ended by their id.
namespace e2e {
void adopt_Orphans();
// True once the process has ended (and it is reaped); waits up to ms.
bool wait_Exit(pid_t pid, int ms);
// Ends every process this test process adopted or started and has not reaped (by id).
void end_All();
// Command line of a running process.
QStringList cmdline(pid_t pid);
} // namespace e2e

// Start tokens of the two programs, as the updater and the launcher give them.
extern const QString E2E_HALL_TOKEN;
extern const QString E2E_PEXA_TOKEN;

// The text of a key of the default language list.
QString e2e_LangText(const char *key);

// The game records (file name patterns) saved in the user data folder, newest first; since set,
// only those written from then on (the folder is the test process's: earlier tests' games stay).
QStringList e2e_SavedRecords(const QStringList &patterns, const QDateTime &since = QDateTime());
// The same once there is one, waiting up to ms; empty when none came.
QStringList e2e_RecordsSaved(const QStringList &patterns, int ms = 10000);

// The path of a picture of that name among the build's artifacts: the folder made, an older
// picture of that name removed.
QString e2e_Artifact(const QString &name);
// The QT_QPA_PLATFORM value of an offscreen screen w x h, its description written into dir;
// empty when it cannot be written.
QString e2e_OffscreenOfSize(const QTemporaryDir &dir, int w, int h);

// The account of that user in a stand-in configuration (the test fails when it has none).
TStandinAccount &e2e_Account(TStandinConfig &cfg, const QString &uid);

// A client's one-line state for a test command, by key.
using TE2EState = QMap<QString, QString>;

// Milliseconds on a steady clock of the test process (the stand-in's clock too).
qint64 e2e_Now();
// Whole seconds since t0 (e2e_Now), rounded up: screens read one after the other while a clock
// runs may differ by that much more than the clocks themselves do.
int e2e_SecondsSince(qint64 t0);

// The time events spent on their way, summed: each span runs from a moment the test knows to be
// no later than the event at one end (its command said, the stand-in's frame sent) to one no
// earlier than the event at the other end (the frame received, the screen seen to show it). A
// clock that two screens, or a screen and the stand-in, start and stop at such events runs on
// the one at most these spans longer than on the other.
struct TE2ELag
{
    qint64 ms = 0;
    void add(qint64 from, qint64 to) { ms += qMax<qint64>(0, to - from); }
    void add(const TE2ELag &other) { ms += other.ms; }
    // Whole seconds, rounded up.
    int secs() const { return int((ms + 999) / 1000); }
};

// A frame the stand-in saw (in) or sent, with its connection's name ("game#3 10001") and when
// (e2e_Now).
struct TE2EFrame
{
    bool in;
    QString who;
    int kind, id;
    QString text;
    qint64 at = 0;
};

// The frame of every end-to-end test: a private program folder, the stand-in in this process
// on ports of its own (its events and frames recorded), the programs it runs ended afterwards.
class TE2ETest : public ::testing::Test
{
protected:
    TStandinServer srv;
    TE2EFolder folder;
    QStringList events;
    QList<TE2EFrame> frames;
    std::vector<std::unique_ptr<TE2EProgram>> progs;
    // All a client has printed so far.
    QString out(int who) { return progs.at(size_t(who))->text(); }

    static void SetUpTestSuite() { e2e::adopt_Orphans(); }
    void TearDown() override;

    // Starts the stand-in with the folder's accounts (or cfg) and points the folder at it, with a
    // heartbeat every second so that a few are seen within a test. Fails the test when it cannot.
    void start_Standin(const TStandinConfig *cfg = nullptr);
    // The same with the given game servers in place of the folder's list.
    void start_Standin(const QList<TStandinGameSrv> &servers, const TStandinConfig *cfg);
    // The stand-in serves the first server of each game kind of the folder's list (a client with
    // one server logs in at once; with two it waits for a choice), or every server when set.
    bool all_Servers = false;
    // Makes the program folder and reads its stand-in configuration into cfg, for a test that
    // changes it before start_Standin (call it under ASSERT_NO_FATAL_FAILURE).
    void load_FolderConfig(TStandinConfig &cfg);
    // The stand-in with the folder's accounts, 10003 a platform manager (call it under
    // ASSERT_NO_FATAL_FAILURE).
    void start_StandinWithManager();
    bool event(const QString &e, int ms = 20000);
    // Frames of a user's game connection from an index on.
    int count(bool in, const QString &uid, int kind, int id, int from = 0, const QString &part = {}) const;
    bool frame(bool in, const QString &uid, int kind, int id, int from = 0, const QString &part = {}, int ms = 20000);
    // When (e2e_Now) the first such frame from an index on was seen; -1 when none was.
    qint64 frame_At(bool in, const QString &uid, int kind, int id, int from = 0, const QString &part = {}) const;

    // Game clients driven through their test command files (TENRO_UI_SCRIPT), on the display of
    // TENRO_E2E_DISPLAY when one is given; runPexa answers the index into progs and scripts.
    std::vector<QString> scripts;
    std::vector<int> said;   // lines said to each script
    QMap<int, QString> uids; // the user of each game client runPexa started
    // A room's state as a client prints it for a test command ("ui: <tag> key=value ..." on one
    // line; the value of tailKey runs to the line's end); empty when nothing came within 10 s.
    TE2EState dump_State(int who, const QString &cmd, const QString &tag, const QString &tailKey = QString());
    // Repeats dump_State until pred holds or ms pass; the last state seen is left in last.
    bool dump_StateIs(int who, const QString &cmd, const QString &tag,
                      const std::function<bool(const TE2EState &)> &pred, TE2EState &last, int ms = 20000,
                      const QString &tailKey = QString());
    // env: entries of the client's environment beyond the defaults (its sound server); key: the
    // game key it starts with (one the stand-in issued when none is given).
    int runPexa(const QString &uid, int kind = 0, const QHash<QString, QString> &env = {},
                const QString &key = QString());
    // Game clients run their commands once their loading has ended: say waits for that (but for
    // the commands that answer boxes), so that a step's own wait starts there. wait_Loaded waits
    // for it alone. A "boxes" line is in force when say returns: the question it is meant for
    // comes from another client's step, which must not overtake it.
    void say(int who, const QString &line);
    // True once the client has run every line said to it (each is logged "ui: run <command>").
    bool wait_Ran(int who, int ms = 60000);
    // The same for a command that reaches another client (an invitation): a client still loading
    // would lose it, so that client's loading has ended first; an invitation goes to a user the
    // inviter's hall lists, as a player invites one he sees.
    void say(int who, const QString &line, int reaches);
    // True once the client's hall lists the user.
    bool hall_HasUser(int who, const QString &uid, int ms = 20000);
    bool wait_Loaded(int who, int ms = 60000);
    // True once the client's hall lists the room: a client can enter only a room it has heard
    // of, and one that logged in before the room was made hears of it a moment after its maker.
    bool hall_Knows(int who, const QString &room, int ms = 20000);
    // The hall's row of the room as "users=<people> kind=<game kind of its picture>" (the client's
    // hallrow command); empty when no answer came.
    QString hall_Row(int who, const QString &room);
    // The number the stand-in's event of that pattern gives in its first group, once one was
    // logged; -1 when none came.
    int room_FromEvent(const QString &pattern, int ms = 20000);
    // A relayed Chinese-chess game as an operator keys it in: client op makes the room, its
    // information agreed (90 minutes, 10 s a move, three periods of 30 s), the game started and
    // the user of client cm authorised once op's room shows each step; then cm opens his
    // broadcast room. The two rooms' numbers come back. Call under ASSERT_NO_FATAL_FAILURE.
    void ccRelay_Commented(int op, int cm, int &vroom, int &room);
    // A contest's guess-first dialog answered by the game's guess command (gcntguess, cccntguess,
    // pdcguess <n>) once the client shows it; done when the stand-in has the answer. Call under
    // ASSERT_NO_FATAL_FAILURE.
    void guess_First(int who, const QString &line);
    // The "ui: <command's words> ..." line that answers a room command (its last word press or
    // trigger left out), the command said again until pred holds; seen is the last line.
    bool line_Is(int who, const QString &cmd, const std::function<bool(const QString &)> &pred, QString &seen);
    // The value of key=value in such a line; empty when the line has no such word.
    static QString word_Of(const QString &line, const QString &key);
    // True once the Chinese-chess client's contest desk has its hall (the cccnt state query, said
    // again until it tells so): a contest announced before would find no hall.
    bool cchs_CntHallReady(int who);
    // A Chinese-chess contest game the stand-in pairs in room rm: every client's contest desk has
    // its hall; the pairing of the players a and b (a's user first) with the watchers reaches
    // each; both players guess first; the game begins with red's user, 600 s (or secs) and 10 s a
    // move. Call under ASSERT_NO_FATAL_FAILURE.
    void cchs_CntBegun(int rm, int a, int b, const QList<int> &watchers, const QString &red, int secs = 600);
    // A chess contest game the stand-in pairs in room 501 of the chess server (kind 2): both
    // players' rooms show it; the server's guess-first reaches both and each answers; the game
    // starts with a's user white, 300 s (or secs) and 10 s a move, each room showing its own side,
    // unlocked. Call under ASSERT_NO_FATAL_FAILURE.
    void ichs_CntBegun(int a, int b, int secs = 300);
    // A Go contest game the stand-in opens (set) for the players a and b: both rooms show it, both
    // answer the guess-first at once (it would confirm itself after a while), and both boards take
    // play. Call under ASSERT_NO_FATAL_FAILURE.
    void go_CntBegun(const TStandinGoCntSetup &set, int a, int b);
    // A draughts contest game the stand-in starts in room rm (600 s or secs, 3 s or step added a
    // move): both players in their full-screen windows, the watchers on tabs; a guesses "first", b
    // "second"; a's room shows the game running on his side. Call under ASSERT_NO_FATAL_FAILURE.
    void pd_CntBegun(int rm, int a, int b, int secs = 600, const QList<int> &watchers = {}, int step = 3);
    // The stand-in's connection of the user's game client of that kind; null when none is logged in.
    TStandinConn *game_Conn(const QString &uid, int kind = 0);
    // The value printed for "ui: <key>" by the next dump (the line's rest), which ends with the
    // hall's line; empty when the dump has no such line.
    QString dump_Value(int who, const QString &key);
    // True once a dump's value of the key holds the part.
    bool dump_Has(int who, const QString &key, const QString &part, int ms = 15000);
    // The teacher's client opens a Go lecture room, done when the server made it and his room
    // shows it open; room is its number. Call under ASSERT_NO_FATAL_FAILURE.
    void lecture_Open(int t, QString &room);
    // A client of runPexa enters the room once his hall has heard of it; done when the server let
    // him in. Call under ASSERT_NO_FATAL_FAILURE.
    void lecture_Enter(int who, const QString &room);
    // The index in the stand-in's server list of the game server with that id.
    int server_Index(const QString &id) const;
    // True once one of the room's text panes holds the text (the client's roomhas command).
    bool room_Has(int who, const QString &room, const QString &text, int ms = 20000);
    // The line "ui: <head>..." that a client prints for a command said once (it is looked for
    // from the command on); empty when none came.
    QString answer(int who, const QString &cmd, const QString &head, int ms = 20000);
    // True once the room's button of that name takes a click.
    bool button_Enabled(int who, int room, const QString &name, int ms = 20000);
    // Presses the tool bar's shop button, which opens the wallet, once it takes the click: the
    // client has taken up the props list the stand-in sends at login. Call under
    // ASSERT_NO_FATAL_FAILURE; the wallet's own state tells when it shows.
    void wallet_Open(int who);
    // Says the client's picture command ("<cmd> <file>"); true once the client printed told after
    // it (it says so once the picture is written whole) or, with told empty, once the file holds
    // something.
    bool shot_Taken(int who, const QString &cmd, const QString &file, const QString &told = QString(), int ms = 10000);
    // Saves the whole screen when the windows are on one (TENRO_E2E_DISPLAY); the picture goes to
    // the artifacts, for looking at by eye.
    void screen(int who, const QString &name);
};
