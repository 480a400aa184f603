// The Go study window: the counting block as a table, following a watched game's take-backs,
// diagrams with their note, and saving without a record.
#include "../../go/GoBoardRig.h"
#include "CDialogGameLookOn.h"
#include "CTenroLookOnStudyMng.h"
#include "FakeLangDic.h"
#include "IGoStudyDlgHost.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QPushButton>
#include <gtest/gtest.h>

namespace studydialog {

class TFakeStudyHost : public IGoStudyDlgHost
{
public:
    TGoBoardRig board{600, 600};
    TRecGoHost boardHost;
    QStringList boxes, sent;
    int32_t orgid = 0;
    TTenroResourceMIX *get_ResMix() override { return board.res.get(); }
    IGoBoardHost *get_GoBoardHost() override { return &boardHost; }
    // Messages are collected instead of shown, so no box waits for a user.
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    int32_t get_OwnOrgId() const override { return orgid; }
    void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &d) override
    {
        // The prefix tells the two ways out apart: "room" for a room, "to" for the other
        // destinations.
        sent << QStringLiteral("room%1:").arg(rmid) + d.sdgm_note;
    }
    void dSnd_HGpSmcDgm(int32_t todest, const TKZHanvoSmcDgm &d) override
    {
        sent << QStringLiteral("to%1:").arg(todest) + d.sdgm_note;
    }
    // The name proposed to the user, and where "the user" saves.
    QString proposed, saveTo;
    // Stands in for the file dialog and returns at once. Without a path set by the test it returns
    // an empty string.
    QString choose_SaveSgfFile(QWidget *, const QString &name) override
    {
        proposed = name;
        return saveTo;
    }
};

// The same pattern as a real game's alternating moves, on rows of its own: i=0 is B[ab], i=1 is
// W[am], and i=38 starts black's second row with B[ad]. An empty row beside each used one rules
// out captures, and the points stay distinct and on the board for 153 moves, enough for the 120
// used below.
QString moves(int n)
{
    QString s = QStringLiteral("(;GM[1]FF[4]SZ[19]");
    for (int i = 0; i < n; ++i) {
        const int k = i / 2;
        s += QStringLiteral(";%1[%2%3]")
                 .arg(i % 2 == 0 ? 'B' : 'W')
                 .arg(QChar('a' + k % 19))
                 .arg(QChar('a' + (i % 2 == 0 ? 1 : 12) + 2 * (k / 19)));
    }
    return s + QLatin1Char(')');
}

TEST(StudyDialog, QuarterCaptions)
{
    FakeLangDic dic;
    struct
    {
        float x;
        const char *cap;
    } cases[] = {
        {0.0f, ""},
        {186.0f, "186<MSG_GAMEOVERCHN>"},
        {186.5f, "186<MSG_GAMEOVERCHN><MSG_CHNRESHALF>"},
        {2.25f, "2<MSG_CHNRESPREOVER>1/4<MSG_GAMEOVERCHN>"},
        {0.25f, "1/4<MSG_GAMEOVERCHN>"},
        {0.5f, "<MSG_CHNRESHALF><MSG_GAMEOVERCHN>"},
        {176.75f, "176<MSG_CHNRESPREOVER>3/4<MSG_GAMEOVERCHN>"},
    };
    // A whole part of zero is left out, so 0.25 is just "1/4" and 0.0 is empty. The half changes
    // its place: after the unit when there is a whole part, before it when there is none. Quarters
    // are exact in a float, so the cases need no tolerance.
    for (const auto &c : cases)
        EXPECT_EQ(TDialogGameLookOn::get_QuarterCaption(c.x), QString::fromUtf8(c.cap)) << c.x;
}

TEST(StudyDialog, CountingBlockByLevelAndHandicap)
{
    FakeLangDic dic;
    // Black's four counts come first, then white's four in the same order, then the neutral points
    // shared by both.
    TGoCalcCounts c{150, 30, 2, 3, 140, 33, 4, 1, 5};
    // The order is black's lead by area and by points, then the area totals and the point totals,
    // black before white. The sign picks the verdict: 2.25 is a win, and -1.5, from 27 against
    // 28.5, is a loss by 1.5.
    const QList<float> res{2.25f, -1.5f, 186.5f, 174.5f, 27.0f, 28.5f};
    const QStringList lv1 = TDialogGameLookOn::get_CalcResultLines(res, c, 0, QStringLiteral("1"));
    const QStringList want{"<MSG_BKSTINBD> : 150",
                           "<MSG_BKSCOREPRE> : 30",
                           "<MSG_BKDEADINBD> : 2",
                           "<MSG_BKDEADAGO> : 3",
                           " ",
                           "<MSG_WTSTINBD> : 140",
                           "<MSG_WTSCOREPRE> : 33",
                           "<MSG_WTDEADINBD> : 4",
                           "<MSG_WTDEADAGO> : 1",
                           " ",
                           "<MSG_DBALIVE> : 5",
                           " ",
                           "<GAME_RULECHN> : ",
                           "<CAP_BLACK> : 186<MSG_GAMEOVERCHN><MSG_CHNRESHALF>",
                           "<CAP_WHITE> : 174<MSG_GAMEOVERCHN><MSG_CHNRESHALF>",
                           "<MSG_BLACKWIN> : 2<MSG_CHNRESPREOVER>1/4<MSG_GAMEOVERCHN>",
                           "",
                           "<GAME_RULEJP> : ",
                           "<CAP_BLACK> : 27<MSG_GAMEOVERJPN>",
                           "<CAP_WHITE> : 28.5<MSG_GAMEOVERJPN>",
                           "<MSG_BLACKLOSS> : 1.5  <MSG_GAMEOVERJPN>"};
    EXPECT_EQ(lv1, want);
    // Level 2: quarter totals, a decimal verdict.
    const QStringList lv2 = TDialogGameLookOn::get_CalcResultLines(res, c, 0, QStringLiteral("2"));
    EXPECT_EQ(lv2[13], lv1[13]);
    EXPECT_EQ(lv2[15], QStringLiteral("<MSG_BLACKWIN> : 2.25  <MSG_GAMEOVERCHN>"));
    // Other levels: decimals throughout; a handicap changes both headings; a tie stands alone.
    const QStringList lv0 =
        TDialogGameLookOn::get_CalcResultLines({0.0f, 0.0f, 184.25f, 176.75f, 20, 20}, c, 2, QStringLiteral("0"));
    EXPECT_EQ(lv0[12], QStringLiteral("<MSG_BLACKNOYIELD>"));
    EXPECT_EQ(lv0[13], QStringLiteral("<CAP_RULE_CHN>"));
    EXPECT_EQ(lv0[14], QStringLiteral("<CAP_BLACK> : 184.25<MSG_GAMEOVERCHN>"));
    EXPECT_EQ(lv0[16], QStringLiteral("<MSG_GAMESTANDOFF>"));
    EXPECT_EQ(lv0[18], QStringLiteral("<MSG_BLACKNOYIELD>"));
    EXPECT_EQ(lv0[19], QStringLiteral("<CAP_RULE_JPN>"));
    EXPECT_EQ(lv0.last(), QStringLiteral("<MSG_GAMESTANDOFF>"));
}

TEST(StudyDialog, FollowsAWatchedGamesTakeBacks)
{
    FakeLangDic dic;
    TFakeStudyHost host;
    TDialogGameLookOn d(&host);
    d.ini_StonesInfo(moves(120), true);
    TTenroLookOnStudyMng &m = *d.manager();
    // Loaded this way the board stands at the last move, which is the condition for it to follow
    // the record in the next step.
    EXPECT_EQ(m.St_Index, 120);
    d.doRfsh_RegRet();
    // One take-back removes two moves, 120 to 118, and a board standing at the end goes back with
    // the record.
    EXPECT_EQ(m.SGF_Info->stone_id.size(), 118);
    EXPECT_EQ(m.St_Index, 118);
    // At move 50 a take-back changes the record only.
    m.go_ToNum(50);
    d.doRfsh_RegRet();
    EXPECT_EQ(m.SGF_Info->stone_id.size(), 116);
    EXPECT_EQ(m.St_Index, 50);
    // New moves extend the record without moving the board.
    d.doRfsh_GoStep(18, 18, STONE_BLACK);
    EXPECT_EQ(m.SGF_Info->stone_id.size(), 117);
    EXPECT_EQ(m.St_Index, 50);
    // In a trial the board waits until the trial closes.
    m.go_End();
    d.Btn_Study->click();
    EXPECT_EQ(m.Now_Mod, LKSTUDY_TRIAL);
    d.doRfsh_RegRet();
    // The record is already down to 115 while the trial still stands on move 117. Closing the
    // trial brings the board to the new end.
    EXPECT_EQ(m.St_Index, 117);
    d.Btn_Restore->click();
    EXPECT_EQ(m.Now_Mod, LKSTUDY_REPLAY);
    EXPECT_EQ(m.St_Index, 115);
}

TEST(StudyDialog, DiagramsGoWhereTheyMayWithTheirNote)
{
    FakeLangDic dic;
    TFakeStudyHost host;
    TDialogGameLookOn d(&host);
    d.ini_StonesInfo(moves(10), true);
    d.Memo_ScmDgm->setPlainText(QStringLiteral("one\ntwo\nthree"));
    // Line breaks leave the edit box as carriage return plus line feed, and the diagrams below
    // carry the note in this form.
    EXPECT_EQ(d.get_DgmNote(), QStringLiteral("one\r\ntwo\r\nthree"));
    d.toSndScmDgm_ToRoom();  // no room
    d.toSndScmDgm_ToGroup(); // no club
    EXPECT_TRUE(host.sent.isEmpty());
    d.set_DlgRoomNum(12);
    // 399 and 400 lie on either side of the limit for a club: the first group call sends nothing,
    // the second goes to 400. The hall needs no number and is addressed as -1, so three diagrams
    // go out in all.
    host.orgid = 399;
    d.toSndScmDgm_ToRoom();
    d.toSndScmDgm_ToGroup();
    host.orgid = 400;
    d.toSndScmDgm_ToGroup();
    d.toSndScmDgm_ToHall();
    EXPECT_EQ(host.sent,
              QStringList({"room12:one\r\ntwo\r\nthree", "to400:one\r\ntwo\r\nthree", "to-1:one\r\ntwo\r\nthree"}));
    // The switch blocks the room even though its number is still set, so the count stays at three.
    d.Is_CanDgmToRm = false;
    d.toSndScmDgm_ToRoom();
    EXPECT_EQ(host.sent.size(), 3);
}

TEST(StudyDialog, CountingFromTheWindowAndSavingNothing)
{
    FakeLangDic dic;
    TFakeStudyHost host;
    TDialogGameLookOn d(&host);
    EXPECT_FALSE(d.Btn_goNext->isEnabled()); // nothing loaded
    d.Btn_SaveSGFClick();
    // Without a record the save ends at the message and does not get as far as a file name.
    EXPECT_EQ(host.boxes, QStringList({"<ERR_NOSGFINFOTOSAVE>"}));
    d.ini_StonesInfo(moves(20), true);
    d.set_ToBeginCalc();
    EXPECT_EQ(d.manager()->Now_Mod, LKSTUDY_CALC);
    EXPECT_TRUE(d.Btn_CalcOver->isEnabled());
    EXPECT_FALSE(d.Btn_goNext->isEnabled());
    EXPECT_TRUE(d.Memo_Orbit->toPlainText().contains(QStringLiteral("<GAME_RULECHN>")));
    // Each counting result is appended under a separator line, so the number of separators tells
    // how many results the box holds.
    const int blocks = d.Memo_Orbit->toPlainText().count(QStringLiteral(" ----------"));
    // The point (0, 1) holds black's first move B[ab], so the click hits a stone and must add
    // exactly one new result.
    d.go_MarkDead(0, 1);
    EXPECT_EQ(d.Memo_Orbit->toPlainText().count(QStringLiteral(" ----------")), blocks + 1);
    d.set_ToCancelCalc();
    EXPECT_EQ(d.manager()->Now_Mod, LKSTUDY_REPLAY);
}

// The board fills its panel at any window size, with the coordinates button in the panel's
// bottom-right corner; every tool shows a picture or, without one, its name.
TEST(StudyDialog, BoardFillsItsPanelAndToolsShowWhatTheyDo)
{
    FakeLangDic dic;
    TFakeStudyHost host;
    TDialogGameLookOn d(&host);
    d.ini_StonesInfo(moves(20), true);
    auto *panel = d.findChild<QWidget *>(QStringLiteral("Panel_TopBase"));
    ASSERT_NE(panel, nullptr);
    for (const QSize sz : {QSize(906, 700), QSize(1200, 900)}) {
        d.resize(sz);
        d.show();
        // The resize and the layout that follows need the event loop; the geometry is read only
        // after they have run.
        QCoreApplication::processEvents();
        const int side = qMin(panel->width(), panel->height());
        // The board is square, so the panel's shorter side limits it. A tenth is left for rounding
        // and margins: a side of 700 asks for at least 630.
        EXPECT_GE(d.manager()->get_BoardImgWidth(), side * 9 / 10) << sz.width();
        const QRect cod = d.Btn_ShowCod->geometry();
        // QRect counts the last pixel inside, so width - 2 leaves one free column at the right,
        // and height - 7 below leaves six free rows.
        EXPECT_EQ(cod.right(), panel->width() - 2) << sz.width();
        EXPECT_EQ(cod.bottom(), panel->height() - 7) << sz.width();
    }
    for (const QToolButton *b : {d.Btn_BKWTTrs, d.Btn_AddBlack, d.Btn_AddWhite, d.Btn_AddCht})
        EXPECT_TRUE(!b->icon().isNull() || !b->text().isEmpty()) << b->objectName().toStdString();
}

// A finished game's record: the result shown in the window, saved under black(level)vs
// white(level) and the date, with its result code and the board as it was.
TEST(StudyDialog, SavesTheRecordWithItsResultCode)
{
    FakeLangDic dic;
    TFakeStudyHost host;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    host.saveTo = dir.filePath(QStringLiteral("g.sgf"));
    TDialogGameLookOn d(&host);
    // The slash in black's name is there on purpose for the file name below, where it would
    // otherwise act as a folder separator.
    const QString text = QStringLiteral("(;GM[1]FF[4]SZ[9]RU[chn]DT[14 Dec 2026 20:54:39]RE[BC+0.75]PB[a/b]BR[7K]"
                                        "PW[w]WR[10K]KM[3.75]HA[0];B[cc];W[gg])");
    d.ini_StonesInfo(text, true);
    EXPECT_TRUE(d.Memo_Orbit->toPlainText().contains(QStringLiteral("<CAP_SGFRESULT>: <GAME_RES_BKW>")))
        << d.Memo_Orbit->toPlainText().toStdString();
    d.Btn_SaveSGFClick();
    // One extension, added by the file dialog; nothing in the name leaves the folder.
    EXPECT_EQ(host.proposed, QStringLiteral("a_b(7K)vsw(10K)14"));
    QFile f(host.saveTo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(saved.contains(QStringLiteral("RE[BC+0.75]"))) << saved.toStdString();
    // The closing bracket is part of the check: the two moves must come last, with nothing added
    // after them.
    EXPECT_TRUE(saved.contains(QStringLiteral(";B[cc];W[gg])"))) << saved.toStdString();
}

} // namespace studydialog
