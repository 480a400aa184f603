#include "CDlgIChsQPStudy.h"
#include "ICPlayRoomRig.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZICQPStudyMng.h"
#include "CKZICQiPu.h"
#include "CKZICQiPuSaver.h"
#include "FakeLangDic.h"
#include "IICStudyHost.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ichs_study_dlg_test {

// The main window as the study window sees it: message boxes, sent diagrams and the file the
// save dialog answers.
class TFakeStudyHost : public IICStudyDlgHost, public IICRecordHost, public IICStudyHost
{
public:
    QStringList msgs, sentDgms;
    int32_t club = 0;
    QString saveAs;
    TRecICHost board;

    void Show_KZFMsgDlg(const QString &text) override { msgs << text; }
    int32_t get_OwnClubId() const override { return club; }
    void snd_DgmToRoom(int32_t rmid, const TKZHanvoSmcDgm &d) override
    {
        sentDgms << QStringLiteral("room %1 [%2] %3").arg(rmid).arg(d.sdgm_note).arg(d.sdgm_chstype);
    }
    void snd_DgmToHallOrClub(int32_t todest, const TKZHanvoSmcDgm &d) override
    {
        sentDgms << QStringLiteral("hall %1 [%2] %3").arg(todest).arg(d.sdgm_note).arg(d.sdgm_chstype);
    }
    IICRecordHost *record_Host() override { return this; }
    IICBoardHost *board_Host() override { return &board; }
    IICStudyHost *study_Host() override { return this; }
    QString get_QiPuRtPath_IChs() const override { return {}; }
    int32_t Show_KZFMsgDlg_UsSure(const QString &, int32_t) override { return 1; }
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override
    {
        return saveAs;
    }
    void show_StudyNote(int32_t, const QString &) override { }
};

// A plain game: 1. e4 e5 2. Nf3 Nc6.
QString gameText()
{
    TKZICQiPu q;
    q.game_white = QStringLiteral("Wt");
    q.game_black = QStringLiteral("Bk");
    const QList<KZIC_MOVPOS> moves = {mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3"), mv("b8", "c6")};
    q.set_StepList(&moves);
    return q.get_SaveQiPuString();
}

struct TStudyDlgRig
{
    FakeLangDic dic;
    TICBoardRig rig{400, 400};
    TFakeStudyHost host;
    TDlgIChsQPStudy dlg{&host, rig.res.get()};
    TKZICQPStudyMng &mng() { return *dlg.manager(); }
    QString placement() const { return dlg.manager()->the_board->get_NowFenString(1).section(QLatin1Char(' '), 0, 0); }
};

const char *const kAfterE4E5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR";
const char *const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

// A take-back of the live game moves the board back two plies while the dialog shows the end;
// while the user studies it waits, and is shown when study ends.
TEST(ICStudyDlg, TakeBackFollowsTheLiveGame)
{
    TStudyDlgRig r;
    ASSERT_TRUE(r.dlg.ini_QUInfo(gameText(), true));
    EXPECT_EQ(r.mng().Index_QPStep, 4);
    r.dlg.doRfsh_RegRet();
    EXPECT_EQ(r.mng().Manul_Chs->stone_id.size(), 2);
    EXPECT_EQ(r.mng().Index_QPStep, 2);
    EXPECT_EQ(r.placement(), kAfterE4E5);
    EXPECT_FALSE(r.dlg.Is_HsRgt);
    EXPECT_EQ(r.dlg.Cut_RgtIdx, -1);

    // New live moves are recorded without moving the board.
    r.dlg.doRfsh_GoStep(sq("g1"), sq("f3"), 0);
    r.dlg.doRfsh_GoStep(sq("g8"), sq("f6"), 0);
    EXPECT_EQ(r.mng().Manul_Chs->stone_id.size(), 4);
    EXPECT_EQ(r.mng().Index_QPStep, 2);
    r.mng().doqp_goEnd();
    EXPECT_EQ(r.mng().Index_QPStep, 4);

    r.dlg.Btn_StudyClick();
    ASSERT_EQ(r.mng().Mng_Mode, KZIC_QPMODE_STUDY);
    r.dlg.doRfsh_RegRet();
    r.dlg.doRfsh_RegRet();
    EXPECT_TRUE(r.dlg.Is_HsRgt);
    EXPECT_EQ(r.dlg.Cut_RgtIdx, 0);
    EXPECT_EQ(r.mng().Index_QPStep, 4); // waits
    r.dlg.Btn_RestoreClick();
    EXPECT_EQ(r.mng().Mng_Mode, KZIC_QPMODE_RECORD);
    EXPECT_EQ(r.mng().Index_QPStep, 0);
    EXPECT_EQ(r.placement(), kStart);
    EXPECT_FALSE(r.dlg.Is_HsRgt);
}

// The buttons by mode: nothing loaded, record, study (with and without diagrams), set-up.
TEST(ICStudyDlg, ButtonsFollowTheMode)
{
    TStudyDlgRig r;
    auto enabled = [&r] {
        QString s;
        for (QWidget *w : std::initializer_list<QWidget *>{
                 r.dlg.Btn_goStart, r.dlg.Btn_goPres5, r.dlg.Btn_goPres, r.dlg.Btn_goNext, r.dlg.Btn_goNext5,
                 r.dlg.Btn_goEnd, r.dlg.Btn_Study, r.dlg.Btn_Restore, r.dlg.Btn_SaveSGF, r.dlg.Btn_ClearSGF,
                 r.dlg.Btn_ClearMark, r.dlg.ChkBox_Add, r.dlg.Btn_SdScmDgm})
            s += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    EXPECT_EQ(enabled(), "0000000000000");
    ASSERT_TRUE(r.dlg.ini_QUInfo(gameText(), true));
    EXPECT_EQ(enabled(), "1111111011000");
    r.dlg.Btn_StudyClick();
    EXPECT_EQ(enabled(), "1110000111111");
    r.dlg.set_CanSdDgm(false);
    EXPECT_EQ(enabled(), "1110000111110");
    r.dlg.Btn_ClearSGFClick();
    EXPECT_EQ(enabled(), "1110001001110");
}

// A position without both kings cannot be studied nor the add box left.
TEST(ICStudyDlg, SetUpNeedsBothKings)
{
    TStudyDlgRig r;
    r.dlg.Btn_ClearSGFClick();
    ASSERT_EQ(r.mng().Mng_Mode, KZIC_QPMODE_SETUP);
    r.dlg.ChkBox_Add->setChecked(true);
    r.dlg.ChkBox_AddClick();
    EXPECT_TRUE(r.dlg.Btn_AddWhiteStone->isEnabled());
    r.dlg.ChkBox_Add->setChecked(false);
    r.dlg.ChkBox_AddClick();
    EXPECT_TRUE(r.dlg.ChkBox_Add->isChecked());
    r.dlg.Btn_StudyClick();
    EXPECT_EQ(r.mng().Mng_Mode, KZIC_QPMODE_SETUP);
    EXPECT_EQ(r.host.msgs, (QStringList{"<MSG_ICKINGMUSTBE>", "<MSG_ICKINGMUSTBE>"}));

    KZIC_Stone wk{KZIC_ST_KING, sq("e1"), KZIC_COL_WHITE}, bk{KZIC_ST_KING, sq("e8"), KZIC_COL_BLACK};
    ASSERT_TRUE(r.mng().the_board->add_OneStoneInBD(wk, wk.c_pos));
    ASSERT_TRUE(r.mng().the_board->add_OneStoneInBD(bk, bk.c_pos));
    r.dlg.Btn_StudyClick();
    EXPECT_EQ(r.mng().Mng_Mode, KZIC_QPMODE_STUDY);
    EXPECT_EQ(r.host.msgs.size(), 2);
}

// Picking a white piece presses the white button, and opening the white menu again keeps it so.
TEST(ICStudyDlg, PiecePickPressesItsButton)
{
    TStudyDlgRig r;
    r.dlg.MenuPiece_Click(1, KZIC_ST_QUEEN);
    EXPECT_TRUE(r.dlg.Btn_AddWhiteStone->isChecked());
    EXPECT_EQ(r.mng().add_stone.c_type, KZIC_ST_QUEEN);
    EXPECT_EQ(r.mng().add_mode, 1);
    r.dlg.Btn_AddWhiteStoneClick();
    r.dlg.PPMenu_AddWtSt->hide();
    EXPECT_TRUE(r.dlg.Btn_AddWhiteStone->isChecked());
    r.dlg.MenuPiece_Click(2, KZIC_ST_PAWN);
    EXPECT_FALSE(r.dlg.Btn_AddWhiteStone->isChecked());
    EXPECT_TRUE(r.dlg.Btn_AddBlackStone->isChecked());
}

// The send menu's items by room and club, and the senders checking the same again.
TEST(ICStudyDlg, SendMenuConditions)
{
    struct TCase
    {
        int32_t room;
        bool canToRoom;
        int32_t club;
        bool toRoom, toClub;
    };
    const TCase cases[] = {
        {-1, true, 500, false, true},
        {7, true, 399, true, false},
        {7, false, 400, false, true},
        {0, true, 0, false, false},
    };
    for (const TCase &c : cases) {
        TStudyDlgRig r;
        ASSERT_TRUE(r.dlg.ini_QUInfo(gameText(), true));
        r.dlg.set_RoomNum(c.room);
        r.dlg.Is_CanDgmToRm = c.canToRoom;
        r.host.club = c.club;
        r.dlg.prepare_SendMenu();
        EXPECT_EQ(r.dlg.PMenu_ToRoom->isEnabled(), c.toRoom) << c.room;
        EXPECT_EQ(r.dlg.PMenu_ToGroup->isEnabled(), c.toClub) << c.club;
        EXPECT_TRUE(r.dlg.PMenu_ToHall->isEnabled());
    }
    TStudyDlgRig r;
    ASSERT_TRUE(r.dlg.ini_QUInfo(gameText(), true));
    r.host.club = 399;
    r.dlg.toSndScmDgm_ToRoom();  // no room
    r.dlg.toSndScmDgm_ToGroup(); // no club
    r.dlg.toSndScmDgm_ToHall();
    r.dlg.set_RoomNum(7);
    r.host.club = 400;
    r.dlg.Memo_ScmDgm->setPlainText(QStringLiteral("line 1\nline 2"));
    r.dlg.toSndScmDgm_ToRoom();
    r.dlg.toSndScmDgm_ToGroup();
    EXPECT_EQ(r.host.sentDgms,
              (QStringList{"hall -1 [] 2", "room 7 [line 1\r\nline 2] 2", "hall 400 [line 1\r\nline 2] 2"}));
}

// Loading: a record that does not read leaves the dialog as it was; a diagram brings its note;
// step notes are framed in the information memo.
TEST(ICStudyDlg, LoadingAndNotes)
{
    TStudyDlgRig r;
    ASSERT_TRUE(r.dlg.ini_QUInfo(gameText(), true));
    const QString info = r.dlg.Memo_QPInfo->toPlainText();
    EXPECT_TRUE(info.startsWith(QStringLiteral("----------\n")));
    EXPECT_FALSE(r.dlg.ini_QUInfo(QStringLiteral("<qipu type=\"2\"><step>zz</step>"), true));
    EXPECT_EQ(r.mng().Manul_Chs->stone_id.size(), 4);
    EXPECT_EQ(r.mng().Mng_Mode, KZIC_QPMODE_RECORD);
    EXPECT_EQ(r.dlg.Memo_QPInfo->toPlainText(), info);

    TKZHanvoSmcDgm d;
    d.sdgm_qpinfo = gameText();
    d.sdgm_note = QStringLiteral("<b>look</b>");
    ASSERT_TRUE(r.dlg.ini_QUInfo(d));
    EXPECT_EQ(r.dlg.Memo_ScmDgm->toPlainText(), d.sdgm_note);
    r.dlg.Memo_QPInfo->clear();
    r.dlg.toShow_QPStdStpNote(QStringLiteral("fifty moves"));
    r.dlg.toShow_QPStdStpNote(QString());
    EXPECT_EQ(r.dlg.Memo_QPInfo->toPlainText(), " \n ==============\nfifty moves\n ==============");
}

// Saving: nothing to save is said; the format follows the extension whatever its case, and the
// PGN reads in pgn-extract.
TEST(ICStudyDlg, SavesRecordOrPgn)
{
    TStudyDlgRig r;
    QTemporaryDir dir;
    r.host.saveAs = dir.filePath(QStringLiteral("none.icf"));
    r.dlg.Btn_SaveSGFClick();
    EXPECT_EQ(r.host.msgs, QStringList{"<ERR_NOSGFINFOTOSAVE>"});
    EXPECT_FALSE(QFile::exists(r.host.saveAs));

    ASSERT_TRUE(r.dlg.ini_QUInfo(gameText(), true));
    for (const char *name : {"game.PGN", "game.icf", "game.Icf"}) {
        r.host.saveAs = dir.filePath(QString::fromLatin1(name));
        r.dlg.Btn_SaveSGFClick();
        QFile f(r.host.saveAs);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray text = f.readAll();
        const bool pgn = QByteArray(name).toLower().endsWith(".pgn");
        EXPECT_EQ(text.contains("<qipu"), !pgn) << name;
        EXPECT_EQ(text.contains("[White \"Wt"), pgn) << name;
    }
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pgn-extract"), {"/usr/games", "/usr/bin"});
    if (tool.isEmpty())
        GTEST_SKIP() << "pgn-extract is not installed";
    QProcess p;
    p.start(tool, {QStringLiteral("-s"), QStringLiteral("--output"), dir.filePath(QStringLiteral("out.pgn")),
                   dir.filePath(QStringLiteral("game.PGN"))});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardError(), QByteArray());
    QFile out(dir.filePath(QStringLiteral("out.pgn")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.readAll().contains("1. e4 e5 2. Nf3 Nc6"));
}

// A play room keeps the study window on its own game in step: received moves are added and a
// take-back goes back two plies; a hidden window or one on another game is left alone.
class TFollowHost : public ichs_play_room_test::TFakeRoomHost
{
public:
    TDlgIChsQPStudy *dlg = nullptr;
    TDlgIChsQPStudy *get_IChsStudyDlg() override { return dlg; }
};

TEST(ICStudyDlg, PlayRoomKeepsItInStep)
{
    FakeLangDic dic;
    TICBoardRig rig{400, 400};
    TFakeStudyHost sh;
    TFollowHost host;
    TFrameICHSPlayRoom room{&rig.panel, &host, &rig.host, rig.res.get()};
    room.set_RoomNum(7);
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    const QList<KZIC_MOVPOS> moves{mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3")};
    room.ini_RmInfo_SAT(rule, moves, {"u1", "u2"}, "u1", "u2", "Nu1", "Nu2", 5, 6, true, 300, 200);

    TDlgIChsQPStudy dlg{&sh, rig.res.get()};
    TKZICQiPu rec;
    rec.set_StepList(&moves);
    ASSERT_TRUE(dlg.ini_QUInfo(rec, true));
    dlg.Now_QPNumID = room.Now_QPNumID;
    dlg.Room_Num = 7;
    host.dlg = &dlg;
    room.doother_GoStone("u2", sq("b8"), sq("c6"), 190, -1); // hidden: not followed
    EXPECT_EQ(dlg.manager()->Manul_Chs->stone_id.size(), 3);
    dlg.show();
    room.doother_GoStone("u1", sq("f1"), sq("c4"), 290, -1);
    EXPECT_EQ(dlg.manager()->Manul_Chs->stone_id.size(), 4);
    EXPECT_EQ(dlg.manager()->Index_QPStep, 3);
    dlg.manager()->doqp_goEnd();
    room.do_RecRegRsp(true, QStringLiteral("u1"));
    EXPECT_EQ(dlg.manager()->Manul_Chs->stone_id.size(), 2);
    EXPECT_EQ(dlg.manager()->Index_QPStep, 2);

    dlg.Now_QPNumID = room.Now_QPNumID + 1; // another game
    room.doother_GoStone("u2", sq("b8"), sq("c6"), 180, -1);
    EXPECT_EQ(dlg.manager()->Manul_Chs->stone_id.size(), 2);
    host.dlg = nullptr;
}

// The study window shows another room's game whose game count is this room's: this room's moves
// stay out of it.
TEST(ICStudyDlg, PlayRoomLeavesAnotherRoomsGameAlone)
{
    FakeLangDic dic;
    TICBoardRig rig{400, 400};
    TFakeStudyHost sh;
    TFollowHost host;
    TFrameICHSPlayRoom room{&rig.panel, &host, &rig.host, rig.res.get()};
    room.set_RoomNum(7);
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    const QList<KZIC_MOVPOS> moves{mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3")};
    room.ini_RmInfo_SAT(rule, moves, {"u1", "u2"}, "u1", "u2", "Nu1", "Nu2", 5, 6, true, 300, 200);
    TDlgIChsQPStudy dlg{&sh, rig.res.get()};
    TKZICQiPu rec;
    rec.set_StepList(&moves);
    ASSERT_TRUE(dlg.ini_QUInfo(rec, true));
    dlg.Now_QPNumID = room.Now_QPNumID;
    dlg.Room_Num = 8;
    host.dlg = &dlg;
    dlg.show();
    room.doother_GoStone("u2", sq("b8"), sq("c6"), 190, -1);
    EXPECT_EQ(room.Mng_GamePlay->the_board->play_history.stone_movs.size(), 4); // the room took it
    EXPECT_EQ(dlg.manager()->Manul_Chs->stone_id.size(), 3);
    dlg.Room_Num = 7; // this room's: followed
    room.doother_GoStone("u1", sq("f1"), sq("c4"), 290, -1);
    EXPECT_EQ(dlg.manager()->Manul_Chs->stone_id.size(), 4);
    host.dlg = nullptr;
}

} // namespace ichs_study_dlg_test
