// A game between two real clients as a third client's hall shows it, for every game kind: while
// they play, the room's row names both players in the colour columns and reads "playing", with
// no English tag in its text column, and both players read "playing" in the list of all users;
// after the game they wait again, each player is told where his record was saved, and once both
// have left the room its row is gone. The game counts in the players' records: the list of all
// users shows one more win for the winner and one more loss for the loser, and so do both
// players' room user lists, each player's own row included. A player's position, asked from the
// hall's user menu, names the room he plays in.
#include "CE2EGames.h"
#include "CFullDisk.h"
#include "CTenroUserDirs.h"
#include "CTenroUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2ehallgames {

// One command of a player; with a frame named, the step is done once the stand-in has it.
struct TStep
{
    int who; // 0 the inviter, 1 the invited
    const char *cmd;
    bool in = true;
    const char *uid = nullptr;
    int kind = 0, id = 0;
};

struct TKindCase
{
    const char *name;
    int kind;
    QList<TStep> resign; // from the started game to its end
    const char *white;   // who the white (red) column shows
    const char *winner;
};

const TKindCase kCases[] = {
    {"go", 0, {{1, "press Btn_ToLoss", true, "10002", 0, 706}}, "10002", "10001"},
    {"cchess", 1, {{1, "ccpress Btn_ToLoss", true, "10002", 0, 20106}}, "10002", "10001"},
    {"ichess", 2, {{1, "icpress Btn_ToLoss", true, "10002", 0, 30106}}, "10001", "10001"},
    {"draughts",
     3,
     // a move first: a draughts record without moves is not kept
     {{1, "pdclick 32"},
      {1, "pdclick 28", true, "10002", 0, 40020},
      {0, "pdpress Btn_ToLoss", true, "10001", 0, 40040}},
     "10002",
     "10002"},
};

class E2EHallGames : public TE2EGameTest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    void SetUp() override { start_Standin(); }
    // The text after "ui: <cmd> <arg> " for the command; empty when nothing came in time.
    QString ask(int who, const QString &cmd, const QString &arg)
    {
        const int mark = out(who).size();
        say(who, cmd + ' ' + arg);
        QString line;
        e2e_WaitUntil(
            [&] {
                const auto m = QRegularExpression("ui: " + cmd + ' ' + arg + " ([^\\n]*)").match(out(who).mid(mark));
                line = m.hasMatch() ? m.captured(1) : QString();
                return m.hasMatch();
            },
            5000);
        return line;
    }
    bool asks(int who, const QString &cmd, const QString &arg, const QString &want)
    {
        return e2e_WaitUntil([&] { return ask(who, cmd, arg) == want; }, 20000);
    }
    void take(const TStep &s, const int players[2])
    {
        const int who = players[s.who];
        const QString cmd = QLatin1String(s.cmd);
        const int before = s.uid ? count(s.in, QLatin1String(s.uid), s.kind, s.id) : 0;
        say(who, cmd, players[1 - s.who]);
        if (s.uid) {
            ASSERT_TRUE(e2e_WaitUntil([&] { return count(s.in, QLatin1String(s.uid), s.kind, s.id) > before; }, 30000))
                << s.cmd << "\n"
                << out(who).toStdString();
        }
    }
    // The Go friendly and total rows ("games-wins-losses-draws") of a user's card, opened anew.
    QStringList card(int who, const QString &viewer, const QString &uid)
    {
        const int sent = count(false, viewer, 1, 121);
        say(who, "info " + uid);
        if (!e2e_WaitUntil([&] { return count(false, viewer, 1, 121) > sent; }, 10000))
            return {};
        const QString nick = QStringLiteral("nick=") + srv.config().find_ById(uid)->nick + ' ';
        QStringList rows;
        e2e_WaitUntil(
            [&] {
                const int mark = out(who).size();
                say(who, "info dump");
                return e2e_WaitUntil(
                           [&] {
                               const auto m = QRegularExpression("ui: info (nick=[^\\n]*) friendly=(\\S+) total=(\\S+)")
                                                  .match(out(who).mid(mark));
                               if (m.hasMatch() && m.captured(1).startsWith(nick))
                                   rows = QStringList{m.captured(2), m.captured(3)};
                               return m.hasMatch();
                           },
                           3000)
                       && !rows.isEmpty();
            },
            10000);
        return rows;
    }
    // The rooms of a user's position list ("room:action,..."), asked from the hall's user menu.
    QString rooms(int who, const QString &viewer, const QString &uid)
    {
        const int sent = count(false, viewer, 1, 121);
        say(who, "info pos " + uid);
        if (!e2e_WaitUntil([&] { return count(false, viewer, 1, 121) > sent; }, 10000))
            return QStringLiteral("no card");
        const QString nick = QStringLiteral("nick=") + srv.config().find_ById(uid)->nick + ' ';
        QString list;
        e2e_WaitUntil(
            [&] {
                const int mark = out(who).size();
                say(who, "info dump");
                bool mine = false;
                e2e_WaitUntil(
                    [&] {
                        const auto m =
                            QRegularExpression("ui: info (nick=[^\\n]*) rooms=([^\\n]*)").match(out(who).mid(mark));
                        mine = m.hasMatch() && m.captured(1).startsWith(nick);
                        list = m.captured(2);
                        return m.hasMatch();
                    },
                    3000);
                return mine;
            },
            10000);
        return list;
    }
    // The server and room of the game, from the stand-in's note of its start.
    int playedRoom(QString &srvId)
    {
        int room = 0;
        e2e_WaitUntil(
            [&] {
                for (const QString &e : std::as_const(events))
                    if (const auto m = QRegularExpression(R"(^game (\d+): room (\d+) plays)").match(e); m.hasMatch()) {
                        srvId = m.captured(1);
                        room = m.captured(2).toInt();
                    }
                return room > 0;
            },
            20000);
        return room;
    }
};

TEST_P(E2EHallGames, TheHallListsTheGameWhileItIsPlayedAndForgetsItsRoomAfterwards)
{
    const TKindCase &c = GetParam();
    const int players[2] = {runPexa("10001", c.kind), runPexa("10002", c.kind)};
    const int watcher = runPexa("10003", c.kind);
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(frame(false, QLatin1String(uid), 1, 115)) << uid;
    for (int w : {players[0], players[1], watcher})
        say(w, "boxes yes");
    ASSERT_TRUE(wait_Loaded(watcher));

    // The winner's card before the game (Go cards only: their first page is Go's).
    const QStringList cardBefore = c.kind == 0 ? card(watcher, "10003", QLatin1String(c.winner)) : QStringList();
    if (c.kind == 0) {
        ASSERT_EQ(cardBefore.size(), 2);
    }
    // The kind's usual start: the owner proposes, the other agrees (or answers with the other
    // colour, which the owner agrees to).
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(c.kind, players[0], players[1], g));
    QString srvId;
    const int room = playedRoom(srvId);
    ASSERT_GT(room, 0) << events.join('\n').toStdString();

    // While they play: both players in their colour columns, the room playing, no text.
    const QString white = QLatin1String(c.white), black = white == "10001" ? "10002" : "10001";
    const QString nick1 = srv.config().find_ById(white)->nick, nick2 = srv.config().find_ById(black)->nick;
    const QString playing = e2e_LangText("USER_PSGMING"), waiting = e2e_LangText("USER_PSWAIT");
    ASSERT_FALSE(playing.isEmpty());
    EXPECT_TRUE(asks(watcher, "hallroom", QString::number(room),
                     QStringLiteral("type=%1 status=%2 white=%3 black=%4 text=")
                         .arg(e2e_LangText("ROOM_GAME"), e2e_LangText("ROOM_GMPLAY"), nick1, nick2)))
        << ask(watcher, "hallroom", QString::number(room)).toStdString();
    for (const char *uid : {"10001", "10002"})
        EXPECT_TRUE(asks(watcher, "halluser", QLatin1String(uid), "status=" + playing + " wins=0 losses=0"))
            << ask(watcher, "halluser", QLatin1String(uid)).toStdString();
    EXPECT_EQ(ask(watcher, "halluser", "10003"), "status=" + waiting + " wins=0 losses=0");
    // The hall's position item names the room the player plays in.
    EXPECT_EQ(rooms(watcher, "10003", white), QString::number(room) + ':' + playing);
    if (c.kind == 0) {
        const QString shot = e2e_Artifact("e2e_hall_games_playing.png");
        EXPECT_TRUE(shot_Taken(watcher, "shot", shot, "ui: shot " + shot));
    }

    // The game ends: over, both waiting again.
    for (const TStep &s : c.resign)
        ASSERT_NO_FATAL_FAILURE(take(s, players));
    EXPECT_TRUE(asks(watcher, "hallroom", QString::number(room),
                     QStringLiteral("type=%1 status=%2 white=%3 black=%4 text=")
                         .arg(e2e_LangText("ROOM_GAME"), e2e_LangText("ROOM_GMOVER"), nick1, nick2)))
        << ask(watcher, "hallroom", QString::number(room)).toStdString();
    // Waiting again, the winner with a win and the loser with a loss; the onlooker's count stays.
    for (const char *uid : {"10001", "10002"})
        EXPECT_TRUE(
            asks(watcher, "halluser", QLatin1String(uid),
                 "status=" + waiting
                     + (QLatin1String(uid) == QLatin1String(c.winner) ? " wins=1 losses=0" : " wins=0 losses=1")))
            << ask(watcher, "halluser", QLatin1String(uid)).toStdString();
    EXPECT_EQ(ask(watcher, "halluser", "10003"), "status=" + waiting + " wins=0 losses=0");
    // Both players' room user lists show both new counts, each player's own row as well.
    for (int w : players)
        for (const char *uid : {"10001", "10002"}) {
            const QString arg = QString::number(room) + ' ' + QLatin1String(uid);
            const QString wl = QLatin1String(uid) == QLatin1String(c.winner) ? "wins=1 losses=0" : "wins=0 losses=1";
            EXPECT_TRUE(asks(w, "roomuser", arg, wl))
                << uid << " seen by player " << w << ": " << ask(w, "roomuser", arg).toStdString();
        }
    // The winner's card counts the friendly game won, in its row and the total.
    if (c.kind == 0) {
        const auto won = [](const QString &row) {
            QStringList f = row.split('-');
            for (int i : {0, 1})
                f[i] = QString::number(f.value(i).toInt() + 1);
            return f.join('-');
        };
        EXPECT_EQ(card(watcher, "10003", QLatin1String(c.winner)),
                  (QStringList{won(cardBefore[0]), won(cardBefore[1])}));
    }
    // Each player is told in the game's room where the record of the game was saved.
    const QString saved = e2e_LangText("MSG_QPSAVEDTO").section("%1%", 0, 0);
    ASSERT_FALSE(saved.isEmpty());
    for (int w : players)
        EXPECT_TRUE(asks(w, "roomhas", QString::number(room) + ' ' + saved, "yes")) << out(w).toStdString();
    // The record is named from the user's data folder, where the record dialogs open, not with
    // the whole path of that folder.
    for (int w : players)
        EXPECT_TRUE(
            asks(w, "roomhas", QString::number(room) + ' ' + QDir::toNativeSeparators(TTenroUserDirs::data()), "no"))
            << out(w).toStdString();

    // Both leave the room: its row goes, at the players' hall too.
    for (int w : players)
        say(w, "roomexit " + QString::number(room));
    ASSERT_TRUE(event(QStringLiteral("game %1: room %2 removed").arg(srvId).arg(room)))
        << events.join('\n').toStdString();
    for (int w : {watcher, players[0], players[1]})
        EXPECT_TRUE(asks(w, "hallroom", QString::number(room), "none")) << out(w).toStdString();
}

// The disk of the players' data folder fills during the game: at its end neither player is told
// that the record was saved; each is told which record file was not saved, and no empty record
// is left.
TEST_P(E2EHallGames, ARecordThatTheFullDiskCannotTakeIsToldAndNotSaidSaved)
{
    const TKindCase &c = GetParam();
    TFullDisk disk(4096);
    TENRO_NEED_FULLDISK(disk);
    const QHash<QString, QString> env{{"XDG_DATA_HOME", disk.path("data")}};
    const int players[2] = {runPexa("10001", c.kind, env), runPexa("10002", c.kind, env)};
    for (int w : players)
        say(w, "boxes yes");
    for (int w : players)
        ASSERT_TRUE(wait_Loaded(w)) << out(w).toStdString();
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(c.kind, players[0], players[1], g));
    QString srvId;
    const int room = playedRoom(srvId);
    ASSERT_GT(room, 0) << events.join('\n').toStdString();
    ASSERT_TRUE(disk.fill());

    for (const TStep &s : c.resign)
        ASSERT_NO_FATAL_FAILURE(take(s, players));
    const QRegularExpression told(QStringLiteral("box: 棋谱未能保存[^\n]*\nbox: (")
                                  + QRegularExpression::escape(disk.path("data")) + QStringLiteral("[^\n]+)\n"));
    for (int w : players) {
        QRegularExpressionMatch m;
        ASSERT_TRUE(e2e_WaitUntil([&] { return (m = told.match(out(w))).hasMatch(); }, 20000)) << out(w).toStdString();
        // The box names the record's file, in the month folder of the kind's records.
        const QString file = m.captured(1);
        EXPECT_TRUE(file.contains('/' + TTenroUtils::get_SysYearAndMonthStr() + '/')) << file.toStdString();
        EXPECT_FALSE(QFileInfo(file).fileName().isEmpty());
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
        if (w == players[0])
            screen(w, QStringLiteral("e2e_fulldisk_record_%1.png").arg(QLatin1String(c.name)));
        say(w, "failbox ok");
    }
    const QString saved = e2e_LangText("MSG_QPSAVEDTO").section("%1%", 0, 0);
    ASSERT_FALSE(saved.isEmpty());
    for (int w : players)
        EXPECT_TRUE(asks(w, "roomhas", QString::number(room) + ' ' + saved, "no")) << out(w).toStdString();
    // No record file of any size in the data folder.
    QStringList records;
    for (QDirIterator it(disk.path("data"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString f = it.next();
        if (QRegularExpression(QStringLiteral("\\.(sgf|ccf|icf|pdn)$")).match(f).hasMatch())
            records << f;
    }
    EXPECT_TRUE(records.isEmpty()) << records.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EHallGames, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace e2ehallgames
