// The Go teaching material in the real client against the stand-in: a user's 30 Go records come
// 28 and then 2 and one is studied; the recording list with its club frame takes a password and
// a confirmed price and the playback room plays the recording; the courseware maker fetches a
// server record and builds, reorders, updates, saves and reopens courseware of three items, and
// saves a record and courseware under bare names where its open menu finds them.
#include "CE2EEnv.h"
#include "CTenroRecdUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace e2egolists {

using TState = TE2EState;

class E2EGoLists : public TE2ETest
{
protected:
    TStandinConfig cfg;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        const QString dir = folder.path + "gomat/";
        for (const char *sub : {"video", "courseware"})
            QDir().mkpath(dir + sub);
        using R = TTenroRecdUtils;
        QByteArray acts = R::crtMsgBts_IniA(19, {}, {});
        acts += R::crtMsgBts_GoStone(10, 3, 3, 1);
        acts += R::crtMsgBts_GoStone(20, 15, 15, 2);
        const QByteArray rec =
            R::crt_CompsMsgData(R::crt_RawUnit(R::RECD_GO, R::SDTYPE_PCM, QByteArray(16000 * 3, '\0'), 3, acts));
        // free, locked, locked and paid (300 gold, club 1), of club 1
        const struct
        {
            const char *id, *lock;
        } items[] = {{"r1", nullptr}, {"r2", "secret"}, {"r3", "secret|1:300|1"}, {"r4", "|0:0|1"}};
        for (const auto &it : items) {
            QFile v(dir + "video/" + it.id + ".sgd");
            ASSERT_TRUE(v.open(QIODevice::WriteOnly));
            v.write(rec);
            QFile c(dir + "courseware/" + it.id + ".sgn");
            ASSERT_TRUE(c.open(QIODevice::WriteOnly));
            c.write("(;GM[1]SZ[19];B[dd])");
            if (it.lock)
                for (const char *sub : {"video/", "courseware/"}) {
                    QFile l(dir + sub + it.id + ".lock");
                    ASSERT_TRUE(l.open(QIODevice::WriteOnly));
                    l.write(it.lock);
                }
        }
        cfg.params.insert(QStringLiteral("go_material"), dir);
        cfg.params.insert(QStringLiteral("go_records_user"), QStringLiteral("10001"));
        start_Standin(&cfg);
    }
    bool stateIs(int who, const QString &cmd, const char *tag, const std::function<bool(const TState &)> &pred,
                 int ms = 20000)
    {
        return dump_StateIs(who, cmd, QString::fromLatin1(tag), pred, last, ms);
    }
    TState last;
};

} // namespace e2egolists

using namespace e2egolists;

TEST_F(E2EGoLists, UserListPagesAndStudies)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "golist user 10001");
    ASSERT_TRUE(stateIs(a, "golist", "golist", [](const TState &s) {
        return s.value("shown") == "1" && s.value("rows") == "28";
    })) << out(a).toStdString();
    say(a, "golist bottom");
    ASSERT_TRUE(stateIs(a, "golist", "golist", [](const TState &s) { return s.value("rows") == "30"; }))
        << out(a).toStdString();
    say(a, "golist bottom");
    ASSERT_TRUE(stateIs(a, "golist", "golist", [](const TState &s) { return s.value("enough") == "1"; }))
        << out(a).toStdString();
    EXPECT_EQ(last.value("rows"), "30");
    say(a, "golist open 29");
    ASSERT_TRUE(frame(true, "10001", 0, 128)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "golist", "golist", [](const TState &s) {
        return s.value("study") == "1" && s.value("shown") == "0";
    })) << out(a).toStdString();
}

TEST_F(E2EGoLists, RecordingListClubPasswordPriceAndPlayback)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    // the clubs' names come with the club button
    say(a, "clubbtn");
    ASSERT_TRUE(frame(false, "10001", 1, 117)) << out(a).toStdString();
    say(a, "lesson open");
    say(a, "rcdlist open 0");
    ASSERT_TRUE(stateIs(a, "rcdlist", "rcdlist", [](const TState &s) {
        return s.value("found") == "4" && s.value("busy") == "0";
    })) << out(a).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 190)) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10001", 1, 191)) << out(a).toStdString();
    screen(a, QStringLiteral("e2e_rcdlist_screen.png"));
    // A row: number, uploader, name, the type's caption, the recording's own length (3 s).
    {
        const QStringList row = last.value("row").split('|');
        ASSERT_EQ(row.size(), 9) << last.value("row").toStdString();
        EXPECT_EQ(row[1], "r1");
        EXPECT_EQ(row[2], "10001");
        EXPECT_EQ(row[3], "lesson_r1");
        EXPECT_EQ(row[4], e2e_LangText("TENRO_RECLV_1") + "-" + e2e_LangText("TENRO_RECSD_1"));
        EXPECT_EQ(row[5], e2e_LangText("KZREC_TMDSC").replace("%1%", "0").replace("%2%", "3"));
    }
    // limited to club 1: two recordings
    ASSERT_TRUE(stateIs(a, "golist club 0", "golist", [](const TState &s) { return s.value("sel") == "1"; }))
        << out(a).toStdString();
    say(a, "golist search");
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 180) >= 2; }, 20000)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "rcdlist", "rcdlist", [](const TState &s) {
        return s.value("found") == "2" && s.value("busy") == "0";
    })) << out(a).toStdString();
    EXPECT_TRUE(shot_Taken(a, "golist shot", e2e_Artifact("go-recording-list.png")));
    screen(a, QStringLiteral("e2e_rcdlist_club_screen.png"));

    // a cancelled password box asks for nothing; the locked and paid one with its password and
    // the confirmed price
    say(a, "rcdlist pwd -");
    say(a, "rcdlist row 0");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: rcdlist pwdasked fee=1"); }, 10000))
        << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 182), 0);
    say(a, "rcdlist pwd secret");
    say(a, "rcdlist row 0");
    ASSERT_TRUE(frame(false, "10001", 1, 3020)) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 3021)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 183)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "lesson state", "lesson", [](const TState &s) { return s.value("playing") == "1"; }))
        << out(a).toStdString();
    // As long as the list said; stones set on the board are no record: the labels stay empty.
    EXPECT_EQ(last.value("all"), "3");
    QStringList empty;
    for (const char *key : {"CAP_BLACK", "CAP_WHITE", "CAP_SGFTYPE", "CAP_SGFCOUNT", "CAP_SGFRESULT"})
        empty << e2e_LangText(key) + ":_";
    EXPECT_EQ(last.value("info"), empty.join('|'));
    const QString shot = e2e_Artifact("go-lesson-playing.png");
    EXPECT_TRUE(shot_Taken(a, "lesson shot", shot, "ui: shot " + shot));
}

// A lecturer takes courseware from the server's list: its records fill his own courseware list,
// and the server's list makes way for it, its menu item usable again.
TEST_F(E2EGoLists, ServerCoursewareFillsTheLecturersListWhichTheServersListMakesWayFor)
{
    const int t = runPexa("10001");
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(t).toStdString();
    say(t, "boxes yes");
    say(t, "lecture create 0");
    ASSERT_TRUE(dump_StateIs(
        t, "lecture state", "lecture", [](const TState &s) { return s.value("type") == "1"; }, last, 20000, "marks"))
        << out(t).toStdString();
    const QString room = last.value("room");
    ASSERT_EQ(dump_State(t, "wclick " + room + " Mnu_ServerSGFUN", "wclick").value("done"), "1");
    ASSERT_TRUE(stateIs(t, "rcdlist", "rcdlist", [](const TState &s) {
        return s.value("shown") == "1" && s.value("found") == "4" && s.value("busy") == "0";
    })) << out(t).toStdString();
    EXPECT_TRUE(last.value("row").contains("r1")) << last.value("row").toStdString();
    say(t, "rcdlist row 0");
    ASSERT_TRUE(frame(false, "10001", 1, 173)) << out(t).toStdString();
    ASSERT_TRUE(dump_StateIs(
        t, "lecture state", "lecture", [](const TState &s) { return s.value("sgfun") == "1"; }, last, 20000, "marks"))
        << out(t).toStdString();
    EXPECT_TRUE(stateIs(t, "rcdlist", "rcdlist", [](const TState &s) { return s.value("shown") == "0"; }))
        << out(t).toStdString();
    QString seen;
    EXPECT_TRUE(line_Is(
        t, "roomitem " + room + " Mnu_ServerSGFUN", [](const QString &s) { return s.contains("enabled=1"); }, seen))
        << seen.toStdString();
}

TEST_F(E2EGoLists, MakerBuildsCourseware)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "gomaker open");
    ASSERT_TRUE(stateIs(a, "gomaker", "gomaker", [](const TState &s) { return s.value("mode") == "12"; }))
        << out(a).toStdString();
    say(a, "gomaker server");
    ASSERT_TRUE(frame(true, "10001", 0, 130)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 131)) << out(a).toStdString();
    // the page is listed once the client has read it; the record comes for room -101 (1406/1407)
    ASSERT_TRUE(stateIs(a, "gomaker svlist", "gomaker svrows", [](const TState &s) {
        return s.value("svrows").toInt() > 1 && s.value("svbusy") == "0";
    })) << out(a).toStdString();
    screen(a, QStringLiteral("e2e_gomaker_server_screen.png"));
    say(a, "gomaker svopen 1");
    ASSERT_TRUE(frame(true, "10001", 0, 1406)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 1407)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "gomaker", "gomaker", [](const TState &s) {
        return s.value("mode") == "10" && s.value("at") == "4";
    })) << out(a).toStdString();
    say(a, "gomaker add one");
    say(a, "gomaker add two");
    say(a, "gomaker add three");
    say(a, "gomaker load 3");
    say(a, "gomaker move 3 up");
    ASSERT_TRUE(stateIs(a, "gomaker update three-b", "gomaker", [](const TState &s) {
        return s.value("items") == "one|three-b|two";
    })) << out(a).toStdString();
    EXPECT_EQ(last.value("loaded"), "2");
    screen(a, QStringLiteral("e2e_gomaker_screen.png"));
    const QString sgn = folder.path + "made.sgn";
    say(a, "gomaker save " + sgn);
    ASSERT_TRUE(e2e_WaitUntil([&] { return QFile::exists(sgn); }, 10000));
    ASSERT_TRUE(stateIs(a, "gomaker reopen " + sgn, "gomaker", [](const TState &s) {
        return s.value("items") == "one|three-b|two";
    })) << out(a).toStdString();
}

// The teacher saves the board as a record and his courseware, typing bare names: the record goes
// to his Go records and the courseware beside the program, each with its extension, and the
// maker's own open menu finds both again.
TEST_F(E2EGoLists, MakerSavesWhereItsOpenMenuFindsThemAgain)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "gomaker open");
    say(a, "gomaker server");
    ASSERT_TRUE(stateIs(a, "gomaker svlist", "gomaker svrows", [](const TState &s) {
        return s.value("svrows").toInt() > 1 && s.value("svbusy") == "0";
    })) << out(a).toStdString();
    screen(a, QStringLiteral("e2e_gomaker_server_screen.png"));
    say(a, "gomaker svopen 1");
    ASSERT_TRUE(stateIs(a, "gomaker", "gomaker", [](const TState &s) {
        return s.value("mode") == "10" && s.value("at") == "4";
    })) << out(a).toStdString();

    // A dialog's folder as it shows it; then the bare name typed there and saved.
    const auto saveAs = [&](const char *button, const char *name, QString &dir) {
        say(a, QStringLiteral("gomaker ") + QLatin1String(button));
        TState dlg;
        ASSERT_TRUE(dump_StateIs(
            a, "filedlg ?", "filedlg", [](const TState &s) { return s.contains("dir"); }, dlg, 20000))
            << out(a).toStdString();
        dir = dlg.value("dir");
        ASSERT_TRUE(dump_StateIs(
            a, "filedlg " + dir + "/" + name, "filedlg", [](const TState &s) { return s.contains("dir"); }, dlg, 20000))
            << out(a).toStdString();
    };
    QString recDir, unDir;
    ASSERT_NO_FATAL_FAILURE(saveAs("savesgf", "probe1", recDir));
    EXPECT_TRUE(recDir.endsWith(e2e_LangText("CAP_SGFCAP") + "/" + e2e_LangText("CAP_CPGO"))) << recDir.toStdString();
    const QString rec = recDir + "/probe1.sgf";
    ASSERT_TRUE(e2e_WaitUntil([&] { return QFileInfo(rec).size() > 0; }, 10000)) << out(a).toStdString();
    EXPECT_FALSE(QFile::exists(recDir + "/probe1"));

    say(a, "gomaker add one");
    ASSERT_NO_FATAL_FAILURE(saveAs("savesgn", "probe2", unDir));
    EXPECT_TRUE(unDir.endsWith("/self")) << unDir.toStdString();
    const QString un = unDir + "/probe2.sgn";
    ASSERT_TRUE(e2e_WaitUntil([&] { return QFileInfo(un).size() > 0; }, 10000)) << out(a).toStdString();
    EXPECT_FALSE(QFile::exists(unDir + "/probe2"));

    // Open, local files: it starts where the courseware is and lists it; the record is in the
    // Go records. Both load.
    say(a, "gomaker clear");
    say(a, "gomaker local");
    TState dlg;
    ASSERT_TRUE(dump_StateIs(
        a, "filedlg ?", "filedlg", [](const TState &s) { return s.value("files").split('|').contains("probe2.sgn"); },
        dlg, 20000))
        << out(a).toStdString();
    EXPECT_EQ(dlg.value("dir"), unDir);
    ASSERT_TRUE(dump_StateIs(
        a, "filedlg " + un, "filedlg", [](const TState &s) { return s.contains("dir"); }, dlg, 20000));
    ASSERT_TRUE(stateIs(a, "gomaker", "gomaker", [](const TState &s) { return s.value("items") == "one|one"; }))
        << out(a).toStdString();
    EXPECT_EQ(last.value("mode"), "12");
    say(a, "gomaker local");
    ASSERT_TRUE(dump_StateIs(
        a, "filedlg " + rec, "filedlg", [](const TState &s) { return s.contains("dir"); }, dlg, 20000));
    ASSERT_TRUE(stateIs(a, "gomaker", "gomaker", [](const TState &s) {
        return s.value("mode") == "10" && s.value("at") == "4";
    })) << out(a).toStdString();
}
