// The club windows' captions, pictures and money texts through the real client against the
// stand-in: the club tree and the settings and fund dialogs show their captions and pictures, the
// fund pays an outsider named by user id, and a transfer and a club payout read as sentences for
// the sender, the receiver and the paid member.
#include "CE2EEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2eclubdetails {
class E2EClubDetails : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg)); }
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    // The texts of the message boxes a client has shown (after "boxes yes"), trimmed.
    QStringList boxes(int who)
    {
        QStringList got;
        for (QString line : out(who).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("ui: box "))) {
                line = line.mid(8);
                got << line.left(line.lastIndexOf(QLatin1String(" -> "))).trimmed();
            }
        return got;
    }
    bool boxShown(int who, const QString &text, int ms = 20000)
    {
        return e2e_WaitUntil([&] { return boxes(who).contains(text); }, ms);
    }
    // A picture of the whole screen when the client runs on one (TENRO_E2E_DISPLAY), into the
    // folder TENRO_E2E_SHOTS names.
    void shot(int who, const QString &name)
    {
        const QString dir = qEnvironmentVariable("TENRO_E2E_SHOTS");
        if (!qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY") || dir.isEmpty())
            return;
        const QString file = QDir(dir).filePath(name + QStringLiteral(".png"));
        QFile::remove(file);
        EXPECT_TRUE(shot_Taken(who, "clubshot", file, "ui: clubshot 1")) << name.toStdString();
    }
    bool openDlg(int who, int type)
    {
        const qsizetype mark = out(who).size();
        say(who, QStringLiteral("clubopen %1").arg(type));
        const QString done = QStringLiteral("ui: clubopen %1 1").arg(type);
        return e2e_WaitUntil([&] { return out(who).indexOf(done, mark) >= 0; }, 20000);
    }
};
} // namespace e2eclubdetails

using namespace e2eclubdetails;

// The creator's club page: every row of the tree shows its picture (his own, the offline leader's
// and member's, the open and the empty unit, the units' game kinds); the settings pages name each
// list and field and show the members' pictures; so does the fund's member list. The fund then
// pays an outsider named by his user id.
TEST_F(E2EClubDetails, TreeSettingsAndFundShowCaptionsAndPicturesAndPayAnOutsiderById)
{
    cfg.params.insert(QStringLiteral("copper.10001"), QStringLiteral("20000000"));
    start_Standin(&cfg);
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    TE2EState st;

    // The tree: unit, its picture (1 open, 0 closed or empty), its game kind's picture (2 Go,
    // 3 Chinese chess), then each member with his picture (5 the online creator, 15 an offline
    // unit leader, 16 an offline plain member).
    ASSERT_TRUE(dump_StateIs(
        a, "clubpics", "clubpics",
        [](const TE2EState &s) { return s.value("tree") == "0:1:-1[10001/5,10003/16];1:1:2[10002/15];2:0:3[]"; }, st))
        << st.value("tree").toStdString() << out(a).toStdString();

    // The settings: the deputy page's four lists and the unit-members page carry their captions;
    // the members show their pictures.
    ASSERT_TRUE(openDlg(a, 41)) << out(a).toStdString();
    auto page = [&](int n, const QStringList &keys, const QStringList &rows) {
        const TE2EState s = dump_State(a, QStringLiteral("clubset %1").arg(n), "clubset", "caps");
        EXPECT_EQ(s.value("page"), QString::number(n));
        const QStringList caps = s.value("caps").split(QLatin1Char('|'));
        for (const QString &k : keys) {
            const QString t = e2e_LangText(k.toLatin1().constData());
            EXPECT_FALSE(t.isEmpty()) << k.toStdString();
            EXPECT_TRUE(caps.contains(t) || caps.contains(t + QStringLiteral(" : ")))
                << k.toStdString() << " on page " << n << ": " << s.value("caps").toStdString();
        }
        for (const QString &r : rows)
            EXPECT_TRUE(s.value("rows").split(QLatin1Char(',')).contains(r))
                << r.toStdString() << " on page " << n << ": " << s.value("rows").toStdString();
    };
    page(1, {"USGP_ST_DMALLOTHER", "USGP_ST_DMADDLB", "USGP_ST_DMNDMLB", "USGP_ST_DMDELLB"}, {"L0:10003/16"});
    shot(a, QStringLiteral("settings_deputies"));
    page(2, {"USGP_ST_USALLLB", "USGP_ST_USDELLB"}, {"L0:10003/16"});
    page(3, {"USGP_ST_BHAODALL", "USGP_ST_BHAODADDLB", "USGP_ST_BHAODCHSTP", "USGP_ST_BHAODLEVEL"}, {});
    page(4, {"USGP_ST_BHUSSEL", "USGP_ST_BHUSALLLB", "USGP_ST_BHUSADDLB", "USGP_ST_BHUSNMD", "USGP_ST_BHUSDELLB"},
         {"L0:10001/5", "L0:10003/16", "L2:10002/15"});
    shot(a, QStringLiteral("settings_unitmembers"));
    page(5, {"USGP_ST_BHUSSEL", "USGP_ST_BHUSNMD", "USGP_ST_BHADMCP"}, {"L1:10002/15"});
    page(6, {"USGP_ST_BHUSSEL", "USGP_ST_BHNNMLB"}, {});

    // The fund: the creator gives to it, its member list shows the pictures, and it pays the
    // outsider 10004 by user id; the request says the name is an id.
    ASSERT_TRUE(frame(false, "10001", 1, 3001)) << out(a).toStdString();
    ASSERT_TRUE(openDlg(a, 42)) << out(a).toStdString();
    int mark = frames.size();
    say(a, "clubgive 10000000");
    ASSERT_TRUE(frame(false, "10001", 1, 2241, mark)) << out(a).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "clubmnypics", "clubmny",
        [](const TE2EState &s) {
            const QStringList r = s.value("rows").split(QLatin1Char(','));
            return r.contains("L0:10001/5") && r.contains("L0:10002/15") && r.contains("L0:10003/16");
        },
        st))
        << st.value("rows").toStdString();
    mark = frames.size();
    say(a, "clubpayid 10004 1,000,000");
    ASSERT_TRUE(frame(true, "10001", 0, 2260, mark, QStringLiteral("[true, \"10004\", 1000000")))
        << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 2261, mark)) << out(a).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "clubpage", "clubpage", [](const TE2EState &s) { return s.value("mnynote").contains("10004"); }, st, 20000,
        "paynote"))
        << out(a).toStdString();
    // The fund manager's note reads whole (the state line drops the blanks).
    EXPECT_EQ(st.value("mnynote"), QStringLiteral("已从社团基金向用户【10004】发放了1,000,000铜币。"));
    shot(a, QStringLiteral("fund_outsider_by_id"));

    // The list of all clubs with their logos, and the club contest dialog, pictured.
    mark = frames.size();
    say(a, "clubbtn");
    ASSERT_TRUE(frame(false, "10001", 1, 117, mark)) << out(a).toStdString();
    ASSERT_TRUE(openDlg(a, 40)) << out(a).toStdString();
    say(a, "clubinfopage 2");
    shot(a, QStringLiteral("club_list"));
    ASSERT_TRUE(openDlg(a, 43)) << out(a).toStdString();
    shot(a, QStringLiteral("club_contests"));
}

// Money texts as players read them: the sender's log and the receiver's box of a transfer, and
// the box of a member paid from the club fund.
TEST_F(E2EClubDetails, TransferAndClubPayoutTextsReadAsSentences)
{
    cfg.params.insert(QStringLiteral("copper.10002"), QStringLiteral("1000"));
    start_Standin(&cfg);
    const int a = runPexa("10001");
    const int b = runPexa("10002");
    const int c = runPexa("10003");
    for (const char *id : {"10001", "10002", "10003"})
        ASSERT_TRUE(loggedIn(QLatin1String(id))) << id;
    for (int who : {a, b, c})
        say(who, "boxes yes");
    TE2EState st;

    // 10002 sends 200 copper to 棋友甲 (10001) from his wallet.
    ASSERT_NO_FATAL_FAILURE(wallet_Open(b));
    ASSERT_TRUE(dump_StateIs(
        b, "wlt dump", "wlt",
        [](const TE2EState &s) { return s.value("shown") == "1" && s.value("copper") == "1,000"; }, st, 20000, "club"))
        << out(b).toStdString();
    say(b, QStringLiteral("wlt send 棋友甲 200"));
    ASSERT_TRUE(event("money: 10002 sent 200 of kind 3 to 10001")) << out(b).toStdString();
    ASSERT_TRUE(dump_StateIs(
        b, "wlt dump", "wltsend", [](const TE2EState &s) { return s.value("log").contains("10001"); }, st, 20000,
        "log"))
        << out(b).toStdString();
    EXPECT_EQ(st.value("log").trimmed(), QStringLiteral("您向用户 【 10001 】 转出了200铜币。（手续费：0）"));
    EXPECT_TRUE(boxShown(a, QStringLiteral("用户 【 10002 】 向您转入了200铜币。（手续费：0）")))
        << boxes(a).join('\n').toStdString();

    // The fund manager 10001 pays the member 10003 from the fund.
    ASSERT_TRUE(frame(false, "10001", 1, 3001)) << out(a).toStdString();
    ASSERT_TRUE(openDlg(a, 42)) << out(a).toStdString();
    const int mark = frames.size();
    say(a, "clubpay 10003 1,000");
    ASSERT_TRUE(frame(true, "10001", 0, 2253, mark)) << out(a).toStdString();
    EXPECT_TRUE(boxShown(c, QStringLiteral("棋友甲从俱乐部【天元棋社】的基金向您发放了1,000铜币。")))
        << boxes(c).join('\n').toStdString();
}
