// What players see around the boards of the chess rooms, through real clients and the stand-in:
// each side's piece beside its player, the players' faces and the result badges of the Chinese-chess
// play, contest and broadcast rooms and the chess contest room; the pictures of the add-piece tools
// and their menus for both chess games' teachers and study windows; a Chinese-chess player who calls
// the managers after his game; a Chinese-chess teacher who opens a record of his own. Pictures are
// read from the real labels, buttons and menu items (the "pics" command, CKZUiScript_Pics.cpp) and
// named by what they are among the resource loader's.
#include "CE2EGames.h"
#include "CTenroUserDirs.h"

#include "CKZCCQiPu.h"
#include "CStandinCChs.h"
#include "CStandinIChsCntGame.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2eroomdetails {

using TSt = TE2EState;

class E2ERoomDetails : public TE2EGameTest
{
protected:
    // The stand-in with the folder's accounts, 10003 a platform manager when asked.
    void start(bool manager = false)
    {
        TStandinConfig cfg;
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        for (TStandinAccount &acc : cfg.accounts)
            if (manager && acc.id == "10003")
                acc.role = 8;
        start_Standin(&cfg);
    }
    // What the control shows ("shown" 1 when it is not hidden, "pic" its pictures).
    TSt pics(int who, const QString &where, const QString &name, const QString &pick = {})
    {
        const QString tag = QStringLiteral("pics %1 %2").arg(where, name);
        return dump_State(who, pick.isEmpty() ? tag : tag + QStringLiteral(" pick ") + pick, tag);
    }
    // Waits until the control shows that picture (and, when given, is shown or hidden so).
    bool picIs(int who, const QString &where, const QString &name, const QString &pic, int shown = -1)
    {
        return dump_StateIs(
            who, QStringLiteral("pics %1 %2").arg(where, name), QStringLiteral("pics %1 %2").arg(where, name),
            [&](const TSt &s) { return s.value("pic") == pic && (shown < 0 || s.value("shown").toInt() == shown); },
            last);
    }
    int login(const QString &uid, int kind)
    {
        const int who = runPexa(uid, kind);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    // The room number of the first frame of that kind and id the stand-in sent the user.
    int room_Sent(const QString &uid, int kind, int id, int from = 0) const
    {
        for (int i = from; i < frames.size(); ++i)
            if (!frames[i].in && frames[i].kind == kind && frames[i].id == id && frames[i].who.endsWith(" " + uid))
                return frames[i].text.mid(1).section(QLatin1Char(','), 0, 0).toInt();
        return 0;
    }
    // The pictures of n items of a list from an index on, as a menu's are told.
    static std::string list(const char *name, int from, int n)
    {
        QStringList l;
        for (int i = from; i < from + n; ++i)
            l << QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(i);
        return l.join(QLatin1Char(',')).toStdString();
    }
    std::string pic(int who, const QString &where, const QString &name)
    {
        return pics(who, where, name).value("pic").toStdString();
    }
    // A click or choice of wclick: whether it was done.
    bool clicked(int who, const QString &where, const QString &name)
    {
        return dump_State(who, QStringLiteral("wclick %1 %2").arg(where, name), "wclick").value("done") == "1";
    }
    // On a display of the test's (TENRO_E2E_DISPLAY), a picture to the artifacts: of a client's
    // main window, or of the whole screen for a window of its own (who -1).
    void snap(int who, const QString &name)
    {
        const QString disp = qEnvironmentVariable("TENRO_E2E_DISPLAY");
        if (disp.isEmpty())
            return;
        const QString file = e2e_Artifact("e2e_roomdetails_" + name + QStringLiteral(".png"));
        if (who >= 0) {
            EXPECT_TRUE(shot_Taken(who, "shot", file, "ui: shot " + file)) << file.toStdString();
            return;
        }
        QProcess p;
        p.start(QStringLiteral("import"),
                {QStringLiteral("-display"), disp, QStringLiteral("-window"), QStringLiteral("root"), file});
        EXPECT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << file.toStdString();
    }
    TSt last;
};

// The Chinese-chess play room: before the game both faces are the default one, each with its side's
// piece in the corner; the game shows the players' faces. After the game (black resigns) both
// players still call the managers from the room menu, for foul play and for rude talk, and the
// manager's box names the room, the caller and the reason.
TEST_F(E2ERoomDetails, ChineseChessPlayRoomSidesFacesAndCallsAfterTheGame)
{
    ASSERT_NO_FATAL_FAILURE(start(true));
    const int a = login("10001", 1), b = login("10002", 1), m = login("10003", 1);
    say(m, "boxes no");
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(1, a, b, room));
    const QString rm = QString::number(room);
    // While the terms are agreed: the default face for both, and the sides' pieces.
    for (int w : {a, b}) {
        EXPECT_TRUE(picIs(w, rm, "Image_RDFace", "face:U10001")) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "Image_BKFace", "face:U10001")) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "ImgStone_F", "StoneIconList_CC:0", 1)) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "ImgStone_S", "StoneIconList_CC:1", 1)) << last.value("pic").toStdString();
    }
    snap(a, "ccplay_terms");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(agree_Terms(1, a, b, g));
    // 10002 plays red: his face over red's piece.
    for (int w : {a, b}) {
        EXPECT_TRUE(picIs(w, rm, "Image_RDFace", "face:U10002")) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "ImgStone_F", "StoneIconList_CC:0", 1));
    }

    say(b, "ccpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 20106)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(dump_StateIs(
            w, "ccroom", "ccroom", [](const TSt &r) { return r.value("result") == "RL-"; }, last))
            << out(w).toStdString();
    snap(b, "ccplay_over");

    const QString callText = e2e_LangText("MENU_CALLPTMNG");
    const struct
    {
        int who;
        const char *uid, *item, *reason;
    } calls[] = {{a, "10001", "Menu_GmRogue", "MENU_CMNG_GMROGUE"},
                 {b, "10002", "Menu_RmImpolite", "MENU_CMNG_RMIMPOLITE"}};
    for (const auto &c : calls) {
        const int mark = frames.size();
        const qsizetype told = out(m).size();
        say(c.who, QStringLiteral("roomitem %1 %2 trigger").arg(rm, QLatin1String(c.item)));
        EXPECT_TRUE(frame(true, c.uid, 0, 2008, mark, rm)) << c.item << "\n" << out(c.who).toStdString();
        const QString box = QStringLiteral("=%1").arg(rm);
        EXPECT_TRUE(e2e_WaitUntil(
            [&] {
                const QString seen = out(m).mid(told);
                const qsizetype at = seen.indexOf("ui: box ");
                const QString line = at < 0 ? QString() : seen.mid(at).section(QLatin1Char('\n'), 0, 0);
                return line.contains(box) && line.contains(QLatin1String(c.uid)) && line.contains(callText)
                       && line.contains(e2e_LangText(c.reason));
            },
            20000))
            << c.item << "\n"
            << out(m).mid(told).toStdString();
    }
}

// The Chinese-chess contest room: each face has its side's piece, on the watcher's tab and in the
// players' full-screen windows; red's face is the red player's.
TEST_F(E2ERoomDetails, ChineseChessContestRoomSides)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const int a = login("10001", 1), b = login("10002", 1), c = login("10003", 1);
    constexpr int RM = 300;
    ASSERT_NO_FATAL_FAILURE(cchs_CntBegun(RM, a, b, {c}, "10002"));
    const QString rm = QString::number(RM);
    for (int w : {a, b, c}) {
        EXPECT_TRUE(picIs(w, rm, "ImgStone_F", "StoneIconList_CC:0", 1)) << out(w).toStdString();
        EXPECT_TRUE(picIs(w, rm, "ImgStone_S", "StoneIconList_CC:1", 1)) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "Image_RedFace", "face:U10002")) << last.value("pic").toStdString();
    }
    snap(c, "cccnt_watcher");
    snap(-1, "cccnt_player");
}

// The Chinese-chess broadcast rooms' game information: both rooms show each player's side piece
// beside his name; the viewers' room shows the default faces too, the commentator's none.
TEST_F(E2ERoomDetails, ChineseChessBroadcastGameInformationPictures)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const int op = login("10001", 1), mng = login("10002", 1), view = login("10003", 1);
    int vroom = -1, room = -1;
    ASSERT_NO_FATAL_FAILURE(ccRelay_Commented(op, mng, vroom, room));
    ASSERT_TRUE(dump_StateIs(
        mng, "ccboc dump", "ccboc", [](const TSt &s) { return s.value("type") == "5"; }, last))
        << out(mng).toStdString();
    ASSERT_TRUE(hall_Knows(view, QString::number(room))) << out(view).toStdString();
    say(view, QStringLiteral("enter %1").arg(room));
    ASSERT_TRUE(dump_StateIs(
        view, "ccboc dump", "ccboc", [](const TSt &s) { return s.value("type") == "6"; }, last))
        << out(view).toStdString();
    const QString rm = QString::number(room);
    for (int w : {mng, view}) {
        EXPECT_TRUE(picIs(w, rm, "ImgStone_F", "StoneIconList_CC:0", 1)) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "ImgStone_S", "StoneIconList_CC:1", 1)) << last.value("pic").toStdString();
    }
    EXPECT_TRUE(picIs(view, rm, "Image_RDFace", "face:U10001", 1)) << last.value("pic").toStdString();
    EXPECT_TRUE(picIs(view, rm, "Image_BKFace", "face:U10001", 1)) << last.value("pic").toStdString();
    EXPECT_EQ(pics(mng, rm, "Image_RDFace").value("shown").toStdString(), "0");
    for (int w : {mng, view})
        EXPECT_TRUE(clicked(w, rm, "PageControl1 2"));
    snap(view, "ccboc_viewer_info");
    snap(mng, "ccboc_commentator_info");
}

// The chess contest room: faces with the sides' pieces, each player's own face once the game starts;
// the result badges are the loader's pictures (win in each player's panel,
// draw and void between them) and the winner's shows when black resigns.
TEST_F(E2ERoomDetails, ChessContestRoomFacesSidesAndBadges)
{
    ASSERT_NO_FATAL_FAILURE(start());
    constexpr int kChessServer = 2, kRoom = 501;
    const int a = login("10001", kChessServer), b = login("10002", kChessServer);
    ASSERT_TRUE(standin_IChsCntPair(srv, kChessServer, kRoom, "10001", "10002", 3));
    const QString rm = QString::number(kRoom);
    for (int w : {a, b}) {
        EXPECT_TRUE(picIs(w, rm, "ImgStone_F", "StoneIconList_IC:0", 1)) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "ImgStone_S", "StoneIconList_IC:1", 1)) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "Img_RstF_WT", "SGmRstPng_W", 0)) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "Img_RstF_BK", "SGmRstPng_W", 0)) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "Img_RstF_EQ", "SGmRstPng_S", 0)) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "Img_RstF_VD", "SGmRstPng_N", 0)) << last.value("pic").toStdString();
    }
    const int mark = frames.size();
    ASSERT_TRUE(standin_IChsCntGuess(srv, kChessServer, kRoom));
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(true, uid, 0, 5003, mark, {}, 40000)) << uid;
    ASSERT_TRUE(standin_IChsCntStart(srv, kChessServer, kRoom, true, 300, 10));
    for (int w : {a, b}) {
        EXPECT_TRUE(picIs(w, rm, "Image_WTFace", "face:U10001")) << last.value("pic").toStdString();
        EXPECT_TRUE(picIs(w, rm, "Image_BKFace", "face:U10002")) << last.value("pic").toStdString();
    }
    say(b, "cicpress Btn_ToLoss");
    for (int w : {a, b}) {
        EXPECT_TRUE(picIs(w, rm, "Img_RstF_WT", "SGmRstPng_W", 1)) << out(w).toStdString();
        EXPECT_TRUE(picIs(w, rm, "Img_RstF_BK", "SGmRstPng_W", 0));
    }
    snap(-1, "iccnt_over");
}

// The Chinese-chess teacher: the piece menus show their pieces, the tool picture the chosen piece
// or the mark tool (and nothing before a tool is chosen); his study window alike. His local record
// dialog opens the user's Chinese-chess record folder with the record files' filter, and the record
// chosen there reaches the board.
TEST_F(E2ERoomDetails, ChineseChessTeacherToolsAndLocalRecords)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const int t = login("10003", 1);
    say(t, "ccsclcrt");
    ASSERT_TRUE(frame(false, "10003", 1, 20211)) << out(t).toStdString();
    ASSERT_TRUE(dump_StateIs(
        t, "ccscl", "ccscl", [](const TSt &r) { return r.value("type") == "1"; }, last))
        << out(t).toStdString();
    const QString rm = last.value("room");
    EXPECT_EQ(pic(t, rm, "PPMenu_AddRdSt"), list("CC_MenuStoneList", 0, 7));
    EXPECT_EQ(pic(t, rm, "PPMenu_AddBkSt"), list("CC_MenuStoneList", 7, 7));
    EXPECT_TRUE(picIs(t, rm, "Image_AddSt", "empty", 1)) << last.value("pic").toStdString();
    const int before = count(true, "10003", 0, 20302);
    say(t, "ccscladd on");
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10003", 0, 20302) > before; }, 15000)) << out(t).toStdString();
    // the red menu as it opens over its button
    say(t, "ccsclpress Btn_AddRedStone");
    EXPECT_TRUE(picIs(t, rm, "PPMenu_AddRdSt", QString::fromStdString(list("CC_MenuStoneList", 0, 7)), 1));
    snap(-1, "ccscl_redmenu");
    pics(t, rm, "PPMenu_AddRdSt", "3"); // the red horse
    EXPECT_TRUE(picIs(t, rm, "Image_AddSt", "CC_MenuStoneList:3", 1)) << last.value("pic").toStdString();
    pics(t, rm, "PPMenu_AddBkSt", "0"); // the black king
    EXPECT_TRUE(picIs(t, rm, "Image_AddSt", "CC_MenuStoneList:7", 1)) << last.value("pic").toStdString();
    snap(-1, "ccscl_blackking");
    say(t, "ccsclpress Btn_AddCht");
    EXPECT_TRUE(picIs(t, rm, "Image_AddSt", "NormToolsBtnList:6", 1)) << last.value("pic").toStdString();

    // A record of the user's own, in his record folder: the dialog opens there, with the filter.
    const QString dir = QDir(TTenroUserDirs::data())
                            .filePath(e2e_LangText("CAP_SGFCAP") + QLatin1Char('/') + e2e_LangText("CAP_CPCCHS"));
    ASSERT_TRUE(QDir().mkpath(dir));
    TKZCCQiPu qp;
    KZCCMovPsList moves;
    moves << CSCCMovPs(QPoint(1, 9), QPoint(2, 7)) << CSCCMovPs(QPoint(1, 0), QPoint(2, 2));
    qp.set_StepList(&moves);
    const QString path = QDir(dir).filePath(QStringLiteral("e2e_teacher_own.ccf"));
    ASSERT_TRUE(qp.writeRecordFile(path));
    const int loaded = count(true, "10003", 0, 20312);
    EXPECT_TRUE(clicked(t, rm, "Mnu_LocalSGF"));
    TSt dlg;
    ASSERT_TRUE(dump_StateIs(
        t, "filedlg ?", "filedlg", [](const TSt &s) { return s.contains("dir"); }, dlg, 20000))
        << out(t).toStdString();
    snap(-1, "ccscl_localrecords");
    ASSERT_TRUE(dump_StateIs(
        t, "filedlg " + path, "filedlg", [](const TSt &s) { return s.contains("dir"); }, dlg, 20000))
        << out(t).toStdString();
    EXPECT_EQ(dlg.value("dir").toStdString(),
              QDir(dir).absolutePath().replace(QLatin1Char(' '), QLatin1Char('_')).toStdString());
    EXPECT_EQ(dlg.value("filter").toStdString(),
              (e2e_LangText("MSG_SGFFILE") + QStringLiteral("_(*.ccf)")).toStdString());
    EXPECT_TRUE(e2e_WaitUntil([&] { return count(true, "10003", 0, 20312) > loaded; }, 15000)) << out(t).toStdString();
    QFile::remove(path);

    // The study window of the room: the same menus and tool picture.
    say(t, QStringLiteral("roombtn %1 Btn_RStudy press").arg(rm));
    const QString st = QStringLiteral("DlgCChsQPStudy");
    ASSERT_TRUE(picIs(t, st, "PPMenu_AddRdSt", QString::fromStdString(list("CC_MenuStoneList", 0, 7))))
        << out(t).toStdString();
    EXPECT_EQ(pic(t, st, "PPMenu_AddBkSt"), list("CC_MenuStoneList", 7, 7));
    EXPECT_TRUE(clicked(t, st, "Btn_ClearSGF"));
    EXPECT_TRUE(clicked(t, st, "ChkBox_Add"));
    EXPECT_TRUE(picIs(t, st, "Image_AddSt", "empty", 1)) << last.value("pic").toStdString();
    pics(t, st, "PPMenu_AddRdSt", "5"); // the red cannon
    EXPECT_TRUE(picIs(t, st, "Image_AddSt", "CC_MenuStoneList:5", 1)) << last.value("pic").toStdString();
    snap(-1, "ccstudy_cannon");
}

// The chess teacher and his study window: the piece menus with their pieces, the tool picture of the
// chosen piece and of the mark tool.
TEST_F(E2ERoomDetails, ChessTeacherAndStudyAddPieceTools)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const int t = login("10001", 2);
    const int mark = frames.size();
    say(t, "icsclcreate");
    ASSERT_TRUE(frame(false, "10001", 1, 30211, mark)) << out(t).toStdString();
    const QString rm = QString::number(room_Sent("10001", 1, 30211, mark));
    ASSERT_TRUE(dump_StateIs(
        t, "icsclroom", "icsclroom", [](const TSt &r) { return r.value("type") == "1"; }, last))
        << out(t).toStdString();
    EXPECT_EQ(pic(t, rm, "PPMenu_AddWtSt"), list("IC_MenuStoneList", 0, 6));
    EXPECT_EQ(pic(t, rm, "PPMenu_AddBkSt"), list("IC_MenuStoneList", 6, 6));
    EXPECT_TRUE(picIs(t, rm, "Image_AddSt", "empty", 1)) << last.value("pic").toStdString();
    EXPECT_TRUE(clicked(t, rm, "ChkBox_Add"));
    EXPECT_TRUE(clicked(t, rm, "Btn_AddBlackStone"));
    EXPECT_TRUE(picIs(t, rm, "PPMenu_AddBkSt", QString::fromStdString(list("IC_MenuStoneList", 6, 6)), 1));
    snap(-1, "icscl_blackmenu");
    pics(t, rm, "PPMenu_AddBkSt", "1"); // the black queen
    EXPECT_TRUE(picIs(t, rm, "Image_AddSt", "IC_MenuStoneList:7", 1)) << last.value("pic").toStdString();
    snap(-1, "icscl_blackqueen");
    EXPECT_TRUE(clicked(t, rm, "Btn_AddCht"));
    EXPECT_TRUE(picIs(t, rm, "Image_AddSt", "NormToolsBtnList:6", 1)) << last.value("pic").toStdString();

    say(t, QStringLiteral("roombtn %1 Btn_RStudy press").arg(rm));
    const QString st = QStringLiteral("DlgIChsQPStudy");
    ASSERT_TRUE(picIs(t, st, "PPMenu_AddWtSt", QString::fromStdString(list("IC_MenuStoneList", 0, 6))))
        << out(t).toStdString();
    EXPECT_EQ(pic(t, st, "PPMenu_AddBkSt"), list("IC_MenuStoneList", 6, 6));
    EXPECT_TRUE(clicked(t, st, "Btn_ClearSGF"));
    EXPECT_TRUE(clicked(t, st, "ChkBox_Add"));
    EXPECT_TRUE(picIs(t, st, "Image_AddSt", "empty", 1)) << last.value("pic").toStdString();
    pics(t, st, "PPMenu_AddWtSt", "3"); // the white knight
    EXPECT_TRUE(picIs(t, st, "Image_AddSt", "IC_MenuStoneList:3", 1)) << last.value("pic").toStdString();
    snap(-1, "icstudy_knight");
}

} // namespace e2eroomdetails
