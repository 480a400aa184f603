// What the fourth user test found, seen by the player in the real programs against the stand-in:
// the club fund dialog's title, the locked room's prompt on the skin's colours, the lecture
// listener told once that he may chat, the hall's game picture in the position list, a two-line
// box logged line by line, the Chinese-chess terms beside the chat entry at 1024 x 768, the
// launcher's refusal to close naming the running game, the package's copyright file on the codec
// tables, and the managers the shipped stand-in configuration names.
#include "CE2EGames.h"
#include "CStandinTrade.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace e2eusertest4 {

class E2EUserTest4 : public TE2EGameTest
{
protected:
    bool loggedIn(const QString &uid, int kind = 0)
    {
        return event(QStringLiteral("game %1: %2 logged in").arg(kind == 1 ? "2001" : "1001", uid))
               && frame(false, uid, 1, 115);
    }
    // The rest of the first line of a client's output after mark that starts with head.
    QString lineAfter(int who, const QString &head, qsizetype mark)
    {
        const qsizetype at = out(who).indexOf(head, mark);
        return at < 0 ? QString() : out(who).mid(at + head.size()).section(QLatin1Char('\n'), 0, 0);
    }
    // Says cmd until a line starting with head comes whose rest satisfies pred; the rest is kept.
    bool askUntil(int who, const QString &cmd, const QString &head, const std::function<bool(const QString &)> &pred,
                  QString &rest, int ms = 20000)
    {
        return e2e_WaitUntil(
            [&] {
                const qsizetype mark = out(who).size();
                say(who, cmd);
                if (!e2e_WaitUntil([&] { return out(who).indexOf(head, mark) >= 0; }, 5000))
                    return false;
                rest = lineAfter(who, head, mark);
                return pred(rest);
            },
            ms);
    }
    // A picture of the whole screen into the artifacts, when the clients show on a display.
    void picture(const QString &name)
    {
        if (!qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY"))
            return;
        QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
        QProcess::execute("import", {"-display", qEnvironmentVariable("TENRO_E2E_DISPLAY"), "-window", "root",
                                     QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_usertest4_") + name + ".png"});
    }
};

// A value of a "key=value" list.
QString value(const QString &line, const QString &key)
{
    const auto m = QRegularExpression(QStringLiteral("(?:^| )%1=(\\S*)").arg(key)).match(line);
    return m.hasMatch() ? m.captured(1) : QString();
}

QRect rect(const QString &text)
{
    const QStringList p = text.split(QLatin1Char(','));
    return p.size() == 4 ? QRect(p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()) : QRect();
}

} // namespace e2eusertest4

using namespace e2eusertest4;

// The club fund dialog is titled with the club's name from its first showing on.
TEST_F(E2EUserTest4, ClubFundDialogIsTitledWithTheClub)
{
    start_Standin();
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    QString rest;
    ASSERT_TRUE(askUntil(
        a, "club", "ui: club ", [](const QString &l) { return l.contains("id=1 "); }, rest))
        << out(a).toStdString();
    say(a, "clubopen 42");
    const QString want = e2e_LangText("USGP_MNY_TITLE").replace("%1%", QStringLiteral("天元棋社"));
    ASSERT_TRUE(askUntil(
        a, "windows", "ui: windows titles=", [&](const QString &l) { return l.split('|').contains(want); }, rest))
        << rest.toStdString() << "\n"
        << out(a).toStdString();
    EXPECT_FALSE(rest.contains("SPanelSkinForm")) << rest.toStdString();
    picture("fund");
}

// The locked room's password prompt lies on a tile of the skin's blue, not a pink one; the right
// password takes the player in.
TEST_F(E2EUserTest4, LockedRoomPromptLiesOnTheSkinsBlue)
{
    TStandinConfig cfg;
    ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
    TStandinRoom locked;
    locked.kind = 0;
    locked.num = 7;
    locked.type = 3;
    locked.pwd = QStringLiteral("2468");
    locked.desc = QStringLiteral("锁房");
    cfg.rooms << locked;
    start_Standin(&cfg);
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    ASSERT_TRUE(hall_Knows(a, "7")) << out(a).toStdString();
    say(a, "pwddlg enter 7");
    QString rest;
    ASSERT_TRUE(askUntil(
        a, "pwddlg", "ui: pwddlg ", [](const QString &l) { return l.startsWith("title="); }, rest))
        << out(a).toStdString();
    EXPECT_EQ(value(rest, "title"), e2e_LangText("MSG_PWDRMIPT"));
    const QColor bg(value(rest, "bg"));
    ASSERT_TRUE(bg.isValid()) << rest.toStdString();
    EXPECT_GT(bg.blue(), bg.red()) << "the prompt's background " << bg.name().toStdString();
    EXPECT_GE(bg.lightness(), 200) << "dark text stays readable on it: " << bg.name().toStdString();
    picture("password");
    say(a, "pwddlg ok 2468");
    EXPECT_TRUE(event("game 1001: 10001 entered room 7")) << out(a).toStdString();

    // A platform manager is asked for no password, and is let in.
    const int m = runPexa("10010");
    ASSERT_TRUE(loggedIn("10010")) << out(m).toStdString();
    ASSERT_TRUE(hall_Knows(m, "7")) << out(m).toStdString();
    say(m, "pwddlg enter 7");
    EXPECT_TRUE(event("game 1001: 10010 entered room 7")) << out(m).toStdString();
    say(m, "pwddlg");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(m).contains("ui: pwddlg none"); }, 10000)) << out(m).toStdString();
}

// A locked room with a fee: the password, then the fee agreed, and the room opens at once with
// the gold taken; the room's owner receives it, and his wallet shows it.
TEST_F(E2EUserTest4, PayingALockedRoomsFeeOpensTheRoom)
{
    start_Standin();
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    const QString owner = srv.config().params.value("owner.3");
    ASSERT_FALSE(owner.isEmpty());
    const int o = runPexa(owner);
    ASSERT_TRUE(loggedIn(owner)) << out(o).toStdString();
    const qint64 ownerGold = standin_Purse(srv, owner).gold;
    ASSERT_TRUE(hall_Knows(a, "3")) << out(a).toStdString();
    const qint64 gold = standin_Purse(srv, "10001").gold;
    ASSERT_GE(gold, 300);
    say(a, "boxes yes");
    say(a, "pwddlg enter 3");
    QString rest;
    ASSERT_TRUE(askUntil(
        a, "pwddlg", "ui: pwddlg ", [](const QString &l) { return l.startsWith("title="); }, rest))
        << out(a).toStdString();
    const int mark = frames.size();
    say(a, "pwddlg ok tenro");
    ASSERT_TRUE(frame(false, "10001", 1, 3020, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 3021, mark)) << out(a).toStdString();
    EXPECT_TRUE(event("money: 10001 paid the fee of room 3"));
    EXPECT_TRUE(event("game 1001: 10001 entered room 3")) << out(a).toStdString();
    EXPECT_EQ(standin_Purse(srv, "10001").gold, gold - 300);
    // The room's tab is open in the player's client.
    ASSERT_TRUE(askUntil(
        a, "roomcount 3 x", "ui: roomcount 3 ", [](const QString &l) { return l != "n=-1"; }, rest))
        << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 3021, mark), 1);
    TE2EState st;
    EXPECT_TRUE(dump_StateIs(
        o, "mny", "mny", [&](const TE2EState &s) { return s.value("gold") == QString::number(ownerGold + 300); }, st))
        << "owner's gold " << st.value("gold").toStdString();
}

// Closing a fee room's password prompt, by its close button or from its title bar, asks for
// nothing and so pays nothing, whatever was typed; only the confirmed prompt enters (and pays).
TEST_F(E2EUserTest4, ClosingAFeeRoomsPasswordPromptPaysNothing)
{
    start_Standin();
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    ASSERT_TRUE(hall_Knows(a, "3")) << out(a).toStdString();
    const qint64 gold = standin_Purse(srv, "10001").gold;
    ASSERT_GE(gold, 300);
    say(a, "boxes yes");
    const int mark = frames.size();
    QString rest;
    for (const char *how : {"close", "shut", "ok"}) {
        SCOPED_TRACE(how);
        say(a, "pwddlg enter 3");
        ASSERT_TRUE(askUntil(
            a, "pwddlg", "ui: pwddlg ", [](const QString &l) { return l.startsWith("title="); }, rest))
            << out(a).toStdString();
        say(a, QStringLiteral("pwddlg %1 tenro").arg(QLatin1String(how)));
        ASSERT_TRUE(askUntil(
            a, "pwddlg", "ui: pwddlg ", [](const QString &l) { return l == "none"; }, rest))
            << out(a).toStdString();
    }
    ASSERT_TRUE(event("game 1001: 10001 entered room 3")) << out(a).toStdString();
    // Every request of the client came before its entry: one entry request, one fee.
    EXPECT_EQ(count(true, "10001", 0, 904, mark), 1);
    EXPECT_EQ(count(true, "10001", 0, 3021, mark), 1);
    EXPECT_EQ(standin_Purse(srv, "10001").gold, gold - 300);
}

// A lecture listener is told once, not three times, that he may chat in the room.
TEST_F(E2EUserTest4, LectureListenerIsToldOnceThatHeMayChat)
{
    start_Standin();
    const int t = runPexa("10001");
    const int l = runPexa("10002");
    ASSERT_TRUE(loggedIn("10001")) << out(t).toStdString();
    ASSERT_TRUE(loggedIn("10002")) << out(l).toStdString();
    for (int who : {t, l})
        say(who, "boxes yes");
    QString room;
    ASSERT_NO_FATAL_FAILURE(lecture_Open(t, room));
    ASSERT_NO_FATAL_FAILURE(lecture_Enter(l, room));
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        l, "lecture state", "lecture",
        [](const TE2EState &s) { return s.value("type") == "4" && s.value("running") == "1"; }, st, 20000, "marks"))
        << out(l).toStdString();
    const QString may = e2e_LangText("MSG_PERMITMSG_SHOW");
    ASSERT_FALSE(may.isEmpty());
    QString rest;
    ASSERT_TRUE(askUntil(
        l, "roomcount " + room + ' ' + may, "ui: roomcount " + room + ' ',
        [](const QString &r) { return r.startsWith("n=") && r != "n=-1"; }, rest))
        << out(l).toStdString();
    EXPECT_EQ(rest, "n=1");
    picture("listener");
}

// The position list of a user's card shows the room's game as the hall's room list does.
TEST_F(E2EUserTest4, PositionListShowsTheHallsGamePicture)
{
    start_Standin();
    const int a = runPexa("10001");
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    ASSERT_TRUE(hall_Knows(a, "1")) << out(a).toStdString();
    say(a, "enter 1");
    ASSERT_TRUE(event("game 1001: 10001 entered room 1")) << out(a).toStdString();
    // The hall's room list shows room 1 with the Go picture.
    ASSERT_TRUE(e2e_WaitUntil([&] { return hall_Row(b, "1").endsWith("kind=0"); }, 15000))
        << hall_Row(b, "1").toStdString();
    ASSERT_TRUE(hall_HasUser(b, "10001")) << out(b).toStdString();
    QString rest;
    const int sent = count(false, "10002", 1, 121);
    say(b, "info pos 10001");
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(false, "10002", 1, 121) > sent; }, 20000)) << out(b).toStdString();
    ASSERT_TRUE(askUntil(
        b, "info dump", "ui: info ", [](const QString &r) { return r.contains(" rooms=1:"); }, rest))
        << rest.toStdString() << "\n"
        << out(b).toStdString();
    EXPECT_EQ(value(rest, "kinds"), "1:0") << rest.toStdString();
    picture("position");
}

// A box of two lines (the lost link and the address tried) is logged with the mark on each line.
TEST_F(E2EUserTest4, TwoLineBoxIsLoggedLineByLine)
{
    start_Standin();
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    srv.drop_User("10001");
    const QString first = e2e_LangText("ERR_CONNECT");
    const QString second = e2e_LangText("ERR_CONNECT_ADDR").section("%1%", 0, 0);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("box: " + first); }, 20000)) << out(a).toStdString();
    EXPECT_TRUE(out(a).contains("box: " + first + "\nbox: " + second + "127.0.0.1:")) << out(a).toStdString();
}

// At 1024 x 768 the Chinese-chess terms dialog opens in the middle of the screen, clear of the
// room's chat entry.
TEST_F(E2EUserTest4, ChineseChessTermsAt1024LeaveTheChatEntryFree)
{
    start_Standin();
    QTemporaryDir cfgDir;
    const QString qpa = e2e_OffscreenOfSize(cfgDir, 1024, 768);
    ASSERT_FALSE(qpa.isEmpty());
    const QHash<QString, QString> small{{"QT_QPA_PLATFORM", qpa}};
    const int a =
        runPexa("10001", 1, qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY") ? QHash<QString, QString>() : small);
    const int b = runPexa("10002", 1);
    ASSERT_TRUE(loggedIn("10001", 1)) << out(a).toStdString();
    ASSERT_TRUE(loggedIn("10002", 1)) << out(b).toStdString();
    for (int who : {a, b})
        say(who, "boxes yes");
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(1, a, b, room));
    ASSERT_TRUE(shows(a, "ccterms")) << out(a).toStdString();
    QString rest;
    ASSERT_TRUE(askUntil(
        a, "ccterms where", "ui: ccterms ",
        [](const QString &r) { return r.startsWith("where ") && !r.contains("chat=none"); }, rest))
        << out(a).toStdString();
    const QRect dlg = rect(value(rest, "dlg")), screen = rect(value(rest, "screen")), chat = rect(value(rest, "chat"));
    ASSERT_TRUE(dlg.isValid() && screen.isValid() && chat.isValid()) << rest.toStdString();
    if (!qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        EXPECT_EQ(screen.size(), QSize(1024, 768)) << rest.toStdString();
    }
    EXPECT_TRUE(screen.contains(dlg)) << rest.toStdString();
    EXPECT_FALSE(dlg.intersects(chat)) << rest.toStdString();
    EXPECT_LE(qAbs(dlg.center().x() - screen.center().x()), 20) << rest.toStdString();
    EXPECT_LE(qAbs(dlg.center().y() - screen.center().y()), 40) << rest.toStdString();
    // The colour list names red and black alike ("红棋", "黑棋"), then the random choice.
    const QStringList colours = value(rest, "colours").split('|');
    ASSERT_EQ(colours.size(), 3) << rest.toStdString();
    EXPECT_EQ(colours[0].mid(1), colours[1].mid(1)) << rest.toStdString();
    picture("ccterms");
    // The dialog still answers as before: the terms agreed, the game starts.
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(agree_Terms(1, a, b, g));
}

// A plain close of the launcher while its game runs is refused with a box that names the game and
// says to close it first.
TEST_F(E2EUserTest4, LauncherRefusesToCloseNamingTheRunningGame)
{
    start_Standin();
    QString err;
    ASSERT_TRUE(standin_PrepareLogin(*srv.config().find_ById("10001"), &err)) << err.toStdString();
    progs.push_back(std::make_unique<TE2EProgram>());
    TE2EProgram &tenro = *progs.back();
    const QString script = tenro.runtime.path() + "/qp-script.txt";
    QFile(script).open(QIODevice::WriteOnly);
    tenro.env_extra.insert("TENRO_QP_SCRIPT", script);
    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        tenro.qpa = QStringLiteral("xcb");
        tenro.display = qEnvironmentVariable("TENRO_E2E_DISPLAY");
    }
    ASSERT_TRUE(tenro.start(folder.path + "Tenro", {E2E_HALL_TOKEN, "--game=go"}));
    ASSERT_TRUE(event("hall: 10001 logged in", 30000)) << tenro.text().toStdString();
    ASSERT_TRUE(loggedIn("10001")) << tenro.text().toStdString();
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("close\n");
    }
    const QString game = QStringLiteral("【 ") + e2e_LangText("CAP_CPGO") + QStringLiteral(" 】");
    ASSERT_TRUE(e2e_WaitUntil([&] { return tenro.has_Text("box: " + game); }, 20000)) << tenro.text().toStdString();
    const QString box = tenro.text().section("box: " + game, 1).section('\n', 0, 0);
    EXPECT_TRUE(box.contains(QStringLiteral("关闭"))) << box.toStdString();
    picture("launcher_close");
    // Refused: the launcher and its game go on.
    EXPECT_EQ(tenro.proc.state(), QProcess::Running);
    EXPECT_GT(tenro.game_Pid(0), 0);
}

// The copyright file the package installs gives the codec tables' source and the RFC's own notice
// and claims no licence that the RFC does not give; every licence it names has its text.
TEST_F(E2EUserTest4, InstalledCopyrightGivesTheRfcNoticeOfTheCodecTables)
{
    QTemporaryDir stage(QDir::tempPath() + QStringLiteral("/copyright-XXXXXX"));
    ASSERT_TRUE(stage.isValid());
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(TENRO_CMAKE, {"--install", TENRO_BUILD_DIR, "--prefix", stage.path() + "/usr"});
    ASSERT_TRUE(p.waitForFinished(120000) && p.exitCode() == 0) << p.readAll().toStdString();
    QFile f(stage.path() + "/usr/share/doc/tenro/copyright");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Paragraphs of fields; a continuation line begins with a blank.
    QList<QMap<QString, QString>> paras(1);
    QString field;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (line.trimmed().isEmpty()) {
            if (!paras.last().isEmpty())
                paras.append(QMap<QString, QString>());
            continue;
        }
        if (line.startsWith(' ')) {
            paras.last()[field] += '\n' + line.trimmed();
            continue;
        }
        field = line.section(':', 0, 0);
        paras.last()[field] = line.section(':', 1).trimmed();
    }
    QMap<QString, QString> texts; // standalone licence paragraphs: name to text
    QStringList used;
    QMap<QString, QString> tables;
    for (const auto &para : paras) {
        if (para.contains("Files")) {
            used << para.value("License").section('\n', 0, 0);
            if (para.value("Files").contains("CIlbcTables.h"))
                tables = para;
        } else if (para.contains("License")) {
            texts.insert(para.value("License").section('\n', 0, 0), para.value("License").section('\n', 1));
        }
    }
    ASSERT_FALSE(tables.isEmpty());
    EXPECT_TRUE(tables.value("Copyright").contains("2004 The Internet Society"))
        << tables.value("Copyright").toStdString();
    EXPECT_FALSE(tables.value("Copyright").contains("IETF Trust")) << "the Trust did not exist in 2004";
    EXPECT_TRUE(tables.value("Comment").contains("RFC 3951")) << tables.value("Comment").toStdString();
    const QString lic = tables.value("License").section('\n', 0, 0);
    ASSERT_TRUE(texts.contains(lic)) << lic.toStdString();
    const QString text = texts.value(lic).simplified();
    EXPECT_TRUE(text.contains("\"Copyright (C) The Internet Society (2004).\"")) << text.toStdString();
    EXPECT_FALSE(text.contains("Redistribution and use")) << "a licence the RFC does not give";
    EXPECT_FALSE(lic.contains("BSD")) << lic.toStdString();
    // What lintian checks of the file: every licence named has its text and every text is named.
    for (const QString &u : used)
        EXPECT_TRUE(texts.contains(u)) << u.toStdString();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        EXPECT_TRUE(used.contains(it.key())) << it.key().toStdString();
}

// The shipped stand-in configuration names a platform manager and an official-contest manager:
// the hall shows them with the managers' pictures, and the platform manager's room menu offers
// the moderator's submenu.
TEST_F(E2EUserTest4, ShippedConfigurationNamesAPlatformAndAContestManager)
{
    TStandinConfig cfg;
    ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
    QString mng, cnt;
    for (const TStandinAccount &acc : cfg.accounts) {
        if (acc.role == 8 && mng.isEmpty())
            mng = acc.id;
        if (acc.role == 9 && cnt.isEmpty())
            cnt = acc.id;
    }
    ASSERT_FALSE(mng.isEmpty()) << "no platform manager in the shipped accounts";
    ASSERT_FALSE(cnt.isEmpty()) << "no official-contest manager in the shipped accounts";
    start_Standin(&cfg);
    const int b = runPexa("10002");
    const int m = runPexa(mng);
    const int c = runPexa(cnt);
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    ASSERT_TRUE(loggedIn(mng)) << out(m).toStdString();
    ASSERT_TRUE(loggedIn(cnt)) << out(c).toStdString();
    QString rest;
    EXPECT_TRUE(askUntil(
        b, "hallicon " + mng, "ui: hallicon " + mng + ' ', [](const QString &r) { return r == "icon=5"; }, rest))
        << rest.toStdString();
    EXPECT_TRUE(askUntil(
        b, "hallicon " + cnt, "ui: hallicon " + cnt + ' ', [](const QString &r) { return r == "icon=16"; }, rest))
        << rest.toStdString();
    // The manager's menu on a user in the same room.
    for (int who : {b, m})
        say(who, "boxes yes");
    ASSERT_TRUE(hall_Knows(b, "1")) << out(b).toStdString();
    say(b, "enter 1");
    ASSERT_TRUE(event("game 1001: 10002 entered room 1")) << out(b).toStdString();
    ASSERT_TRUE(hall_Knows(m, "1")) << out(m).toStdString();
    say(m, "enter 1");
    ASSERT_TRUE(event("game 1001: " + mng + " entered room 1")) << out(m).toStdString();
    EXPECT_TRUE(askUntil(
        m, "roommenu 1 10002",
        "ui: roommenu 10002 items=", [](const QString &r) { return r.contains("MENU_MNGOPCP/"); }, rest, 30000))
        << rest.toStdString() << "\n"
        << out(m).toStdString();
    picture("managers");
}
