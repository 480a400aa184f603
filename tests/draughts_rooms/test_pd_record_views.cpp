// The draughts record room and study window: controls by mode, grid clicks, the set-up note,
// files refused or cancelled, diagrams and their menu, saving over a file, the owner coming back.
#include "PDCntRoomRig.h"

#include "CDlgPDQPStudy.h"
#include "CFMPDQPPc.h"
#include "CKZPDQPStudyMnger.h"
#include "IPDRecordWnds.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>

namespace pd_record_views_test {
using pd_cnt_room_test::gameMoves;

// The set-up note's line stands out from the box's text: bold, larger, dark red.
void expectNoteStandsOut(const QTextEdit *box)
{
    const QTextDocument *doc = box->document();
    const QTextBlock note = doc->find(QStringLiteral("<MSG_PD_ADDSTNT>")).block();
    ASSERT_TRUE(note.isValid());
    const QTextCharFormat f = note.begin().fragment().charFormat();
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_EQ(f.foreground().color(), QColor(128, 0, 0));
    EXPECT_GT(f.fontPointSize(), box->font().pointSizeF());
    EXPECT_NE(note.previous().text(), QString()) << "the === line stays before it";
    EXPECT_NE(note.previous().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

class TFakeRecWnds : public IPDQPPcHost, public IPDStudyDlgHost
{
public:
    QStringList calls;
    int32_t club = 0;
    void post_CloseRoom(int32_t rm) override { calls << QStringLiteral("close %1").arg(rm); }
    bool is_FullScreen() const override { return false; }
    void opt_FullScreen() override { }
    void show_SvQPListDlg() override { calls << "svlist"; }
    int32_t get_OwnClubId() const override { return club; }
    void snd_DgmToRoom(int32_t rmid, const TKZHanvoSmcDgm &d) override
    {
        calls << QStringLiteral("room %1 [").arg(rmid) + d.sdgm_note + "]";
    }
    void snd_DgmToHallOrClub(int32_t dest, const TKZHanvoSmcDgm &d) override
    {
        calls << QStringLiteral("to %1 [").arg(dest) + d.sdgm_note + "]";
    }
    void restore_OwnerDlg(QWidget *owner) override { calls << "owner " + owner->objectName(); }
};

QString record(int n)
{
    return QStringLiteral("[Event \"t\"]\n") + [&] {
        QString s;
        const QStringList m = gameMoves(n);
        for (int i = 0; i < m.size(); ++i)
            s += (i % 2 == 0 ? QString::number(i / 2 + 1) + ". " : QString()) + m[i] + " ";
        return s;
    }();
}

struct TRoomRig
{
    TPDBoardRig rig;
    TRecPDHost bd;
    TFakeRecWnds wnds;
    TFMPDQPPc room{&rig.parent, &wnds, &bd, rig.res.get()};
    QString enabled() const
    {
        QStringList on;
        for (QWidget *w :
             std::initializer_list<QWidget *>{room.SBtn_Study, room.SBtn_Restore, room.SpBtn_GoStart, room.SpBtn_GoPres,
                                              room.SpBtn_GoNext, room.SpBtn_GoEnd, room.StGrid_Stmv})
            if (w->isEnabled())
                on << w->objectName();
        return on.join(',');
    }
};

// Every small picture button of the viewer names what it does when the pointer rests on it.
TEST(PDQPPcRoom, SmallButtonsHaveHints)
{
    TRoomRig t;
    for (TKZImgGdiBitBtn *b : {t.room.SpBtn_GoStart, t.room.SpBtn_GoPres, t.room.SpBtn_GoNext, t.room.SpBtn_GoEnd,
                               t.room.Btn_FullScreenP, t.room.Btn_TrsBoard, t.room.Btn_ShowCodP, t.room.Btn_ShowTools})
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    // and the hint comes up on the pointer's rest
    t.room.show();
    QHelpEvent rest(QEvent::ToolTip, QPoint(4, 4), t.room.SpBtn_GoEnd->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(t.room.SpBtn_GoEnd, &rest);
    EXPECT_EQ(QToolTip::text(), t.room.SpBtn_GoEnd->toolTip());
    QToolTip::hideText();
    t.room.hide();
}

// The board-side buttons of the record room and the study window show the tool pictures (full
// screen 3, coordinates 2, tools 1, turn 13), not a glyph shrunk into the corner.
TEST(PDQPPcRoom, SideButtonsShowTheToolPictures)
{
    TPDBoardRig rig;
    for (int i = 0; i < 14; ++i)
        rig.res->NormToolsBtnList.append(rig_Solid(16, 16, QColor(10 * i, 100, 200)));
    rig.res->NormToolsBtnAList = rig.res->NormToolsBtnList;
    TRecPDHost bd;
    TFakeRecWnds wnds;
    TFMPDQPPc room{&rig.parent, &wnds, &bd, rig.res.get()};
    TDlgPDQPStudy study(&wnds, &bd, rig.res.get());
    const QList<QImage> &tools = rig.res->NormToolsBtnList;
    const std::pair<TKZImgGdiBitBtn *, int> cases[] = {
        {room.Btn_FullScreenP, 3},  {room.Btn_ShowCodP, 2},  {room.Btn_ShowTools, 1},  {room.Btn_TrsBoard, 13},
        {study.Btn_FullScreenP, 3}, {study.Btn_ShowCodP, 2}, {study.Btn_ShowTools, 1}, {study.Btn_TrsBoard, 13}};
    for (const auto &[b, k] : cases) {
        const std::string what = b->window()->objectName().toStdString() + " " + b->objectName().toStdString();
        EXPECT_EQ(b->S_ShowPic(), tools[k]) << what;
        EXPECT_TRUE(b->Caption().isEmpty()) << what;
    }
    emit room.Btn_ShowTools->clicked();
    EXPECT_EQ(room.Btn_ShowTools->S_ShowPic(), tools[0]);
    // A skin without the pictures leaves the signs.
    TPDBoardRig bare;
    TDlgPDQPStudy plain(&wnds, &bd, bare.res.get());
    EXPECT_FALSE(plain.Btn_TrsBoard->Caption().isEmpty());
    EXPECT_FALSE(plain.Btn_ShowCodP->Caption().isEmpty());
}

// Controls follow the board's mode; the tick mirrors set-up without acting.
TEST(PDQPPcRoom, ControlsByMode)
{
    TRoomRig t;
    EXPECT_EQ(t.room.get_RoomNum(), -402);
    EXPECT_EQ(t.room.get_RoomType(), 10);
    EXPECT_EQ(t.enabled(), "");
    t.room.load_SrvQPStr(record(6));
    EXPECT_EQ(t.room.PdCtrl_Mnger->Mng_Mode, PDMNG_QIPU);
    EXPECT_EQ(t.enabled(), "SBtn_Study,SpBtn_GoStart,SpBtn_GoPres,SpBtn_GoNext,SpBtn_GoEnd,StGrid_Stmv");
    EXPECT_TRUE(t.room.info_Text().contains("t"));
    // In a study forward and jump do nothing; start and back still work.
    ASSERT_TRUE(t.room.goQP_Study_Begin());
    EXPECT_EQ(t.enabled(), "SBtn_Restore,SpBtn_GoStart,SpBtn_GoPres");
    EXPECT_FALSE(t.room.goQP_Next());
    EXPECT_FALSE(t.room.goQP_Jump(2));
    EXPECT_TRUE(t.room.goQP_Study_Over());
    t.room.do_CBST_NewDftGm();
    EXPECT_EQ(t.room.PdCtrl_Mnger->Mng_Mode, PDMNG_DFTGM);
    EXPECT_EQ(t.enabled(), "SBtn_Study,SpBtn_GoStart,SpBtn_GoPres");
    // Set-up: the note once, however often; unticked on an empty board gives nothing to replay.
    for (int i = 0; i < 2; ++i) {
        t.room.ChkBox_Add->setChecked(true);
        t.room.do_CBST_StSet();
        EXPECT_TRUE(t.room.ChkBox_Add->isChecked());
        EXPECT_EQ(t.enabled(), "");
        t.room.ChkBox_Add->setChecked(false);
        t.room.do_CBST_StSet();
    }
    EXPECT_EQ(t.room.info_Text().count("<MSG_PD_ADDSTNT>"), 1);
    expectNoteStandsOut(t.room.REdIf_Scl);
    EXPECT_EQ(t.room.PdCtrl_Mnger->Mng_Mode, PDMNG_NONE);
    // A record loaded while setting up ends with the box unticked, no set-up run.
    t.room.ChkBox_Add->setChecked(true);
    t.room.do_CBST_StSet();
    t.room.load_SrvQPStr(record(2));
    EXPECT_EQ(t.room.PdCtrl_Mnger->Mng_Mode, PDMNG_QIPU);
    EXPECT_FALSE(t.room.ChkBox_Add->isChecked());
    // A record without moves: empty grid, replay buttons on.
    t.room.load_SrvQPStr(QStringLiteral("[Event \"empty\"]\n*"));
    ASSERT_EQ(t.room.PdCtrl_Mnger->Mng_Mode, PDMNG_QIPU);
    EXPECT_EQ(t.room.StGrid_Stmv->rowCount(), 0);
    EXPECT_TRUE(t.room.SpBtn_GoStart->isEnabled());
    t.room.exit_Room();
    EXPECT_TRUE(t.wnds.calls.contains("close -402"));
    t.room.load_SrvQPList();
    EXPECT_TRUE(t.wnds.calls.contains("svlist"));
}

// Grid presses: the number cell selects the row's white move; "..." goes to the start.
TEST(PDQPPcRoom, GridPresses)
{
    TRoomRig t;
    t.room.load_SrvQPStr(record(6));
    t.room.goQP_End();
    t.room.StGrid_StmvCellPress(1, 0);
    EXPECT_EQ(t.room.PdCtrl_Mnger->qp_now_stidx, 3);
    EXPECT_EQ(t.room.StGrid_Stmv->currentColumn(), 1);
    t.room.StGrid_StmvCellPress(0, 2);
    EXPECT_EQ(t.room.PdCtrl_Mnger->qp_now_stidx, 2);
    // Black first: the first cell is "...".
    TRoomRig b;
    b.room.load_SrvQPStr(QStringLiteral("[Event \"b\"]\n[FEN \"B:W31,32:B19,20\"]\n1. ... 19-23 2. 32-28"));
    ASSERT_EQ(b.room.PdCtrl_Mnger->Mng_Mode, PDMNG_QIPU);
    ASSERT_GT(b.room.StGrid_Stmv->rowCount(), 0);
    b.room.goQP_End();
    EXPECT_EQ(b.room.PdCtrl_Mnger->qp_now_stidx, 2);
    b.room.StGrid_StmvCellPress(0, 1);
    EXPECT_EQ(b.room.PdCtrl_Mnger->qp_now_stidx, 0);
}

// A cancelled dialog, a file too long and a damaged file leave the room as it was.
TEST(PDQPPcRoom, LocalFilesRefusedOrCancelled)
{
    TRoomRig t;
    t.room.load_SrvQPStr(record(4));
    const QString before = t.room.info_Text();
    t.bd.answer.clear();
    t.room.load_LocalQPFile();
    EXPECT_EQ(t.room.PdCtrl_Mnger->qp_obj->stone_id.size(), 4);
    const QString big = t.rig.dir.filePath("big.pdn");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2 * 1024 * 1024, 'x'));
    }
    const QString bad = t.rig.dir.filePath("bad.pdn");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Event \"x\"]\n1. 32-28 32-28 3. 99-1");
    }
    for (const QString &file : {big, bad}) {
        t.bd.msgs.clear();
        t.bd.answer = file;
        t.room.load_LocalQPFile();
        EXPECT_FALSE(t.bd.msgs.isEmpty()) << file.toStdString();
        EXPECT_EQ(t.room.PdCtrl_Mnger->qp_obj->stone_id.size(), 4);
        EXPECT_EQ(t.room.PdCtrl_Mnger->Mng_Mode, PDMNG_QIPU);
    }
    EXPECT_EQ(t.room.info_Text(), before);
}

struct TDlgRig
{
    TPDBoardRig rig;
    TRecPDHost bd;
    TFakeRecWnds wnds;
    std::unique_ptr<TDlgPDQPStudy> dlg = std::make_unique<TDlgPDQPStudy>(&wnds, &bd, rig.res.get());
};

// The send menu: the room item only from a room, the club item from club 400; a note of blank
// lines is empty; mode 6 sends nothing, a study does.
TEST(PDStudyDlg, DiagramsAndTheirMenu)
{
    TDlgRig t;
    TKZHanvoSmcDgm d;
    d.sdgm_qpinfo = record(4);
    d.sdgm_note = QStringLiteral("note <b>");
    t.dlg->set_RoomNum(-1);
    t.dlg->load_QPPdnInfo(d);
    EXPECT_EQ(t.dlg->REdIf_Scl->toPlainText(), QStringLiteral("note <b>"));
    EXPECT_EQ(t.dlg->PdCtrl_Mnger->Mng_Mode, PDMNG_QIPU);
    EXPECT_FALSE(t.dlg->Btn_SdScmDgm->isEnabled());
    t.wnds.club = 399;
    t.dlg->prepare_SendMenu();
    EXPECT_FALSE(t.dlg->PMenu_ToRoom->isEnabled());
    EXPECT_FALSE(t.dlg->PMenu_ToGroup->isEnabled());
    EXPECT_TRUE(t.dlg->PMenu_ToHall->isEnabled());
    t.dlg->toSndScmDgm_ToHall();
    EXPECT_TRUE(t.wnds.calls.isEmpty()) << "nothing from a replayed record";
    ASSERT_TRUE(t.dlg->goQP_Study_Begin());
    EXPECT_TRUE(t.dlg->Btn_SdScmDgm->isEnabled());
    t.dlg->REdIf_Scl->setPlainText(QStringLiteral("  \n \n"));
    t.dlg->toSndScmDgm_ToHall();
    t.dlg->toSndScmDgm_ToGroup();
    t.dlg->toSndScmDgm_ToRoom();
    EXPECT_EQ(t.wnds.calls, QStringList{"to -1 []"});
    t.wnds.club = 400;
    t.dlg->set_RoomNum(9);
    t.dlg->REdIf_Scl->setPlainText(QStringLiteral("a\nb"));
    t.dlg->prepare_SendMenu();
    EXPECT_TRUE(t.dlg->PMenu_ToRoom->isEnabled() && t.dlg->PMenu_ToGroup->isEnabled());
    t.dlg->toSndScmDgm_ToGroup();
    t.dlg->toSndScmDgm_ToRoom();
    EXPECT_EQ(t.wnds.calls.mid(1), (QStringList{"to 400 [ab]", "room 9 [ab]"}));
    t.dlg->set_CanSdDgm(false);
    EXPECT_FALSE(t.dlg->Btn_SdScmDgm->isEnabled());
}

// Saving over a file asks; anything but yes leaves it; the set-up note once; closing brings the
// owner back, once.
TEST(PDStudyDlg, SaveSetUpAndOwner)
{
    TDlgRig t;
    t.dlg->save_QPToFile();
    EXPECT_EQ(t.bd.msgs, QStringList{"<ERR_NOSGFINFOTOSAVE>"});
    t.dlg->load_QPPdnInfo(record(4));
    const QString file = t.rig.dir.filePath("old.pdn");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    struct TSaveHost : TRecPDHost
    {
        QString to;
        int sure = 2;
        QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override
        {
            return to;
        }
        int Show_KZFMsgDlg_UsSure(const QString &text, int) override
        {
            msgs << text;
            return sure;
        }
    };
    TSaveHost sh;
    sh.to = file;
    TDlgPDQPStudy dlg(&t.wnds, &sh, t.rig.res.get());
    dlg.load_QPPdnInfo(record(4));
    dlg.save_QPToFile();
    EXPECT_EQ(sh.msgs, QStringList{"<DTT_MSG_FRPSE>"});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    f.close();
    sh.sure = 1;
    dlg.save_QPToFile();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), QByteArray("keep me")) << "replaced after yes";

    for (int i = 0; i < 2; ++i) {
        t.dlg->ChkBox_Add->setChecked(true);
        t.dlg->do_CBST_StSet();
        t.dlg->ChkBox_Add->setChecked(false);
        t.dlg->do_CBST_StSet();
    }
    EXPECT_EQ(t.dlg->info_Text().count("<MSG_PD_ADDSTNT>"), 1);
    expectNoteStandsOut(t.dlg->REdt_QPInfo);

    QWidget list;
    list.setObjectName("list");
    t.dlg->ownerdlg = &list;
    t.dlg->show();
    t.dlg->close();
    t.dlg->show();
    t.dlg->close();
    EXPECT_EQ(t.wnds.calls, QStringList{"owner list"});
}

// Freed by another opening while its own file dialog is up: the dialog stops there.
TEST(PDStudyDlg, FreedInsideItsOwnFileDialog)
{
    TPDBoardRig rig;
    TFakeRecWnds wnds;
    struct TKillHost : TRecPDHost
    {
        QPointer<TDlgPDQPStudy> victim;
        QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override
        {
            victim->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return QStringLiteral("/nonexistent/x.pdn");
        }
        QString ask_OpenFileName(const QString &, const QString &) override
        {
            victim->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return {};
        }
    };
    TKillHost kh;
    kh.victim = new TDlgPDQPStudy(&wnds, &kh, rig.res.get());
    kh.victim->load_QPPdnInfo(record(4));
    QPointer<TDlgPDQPStudy> d = kh.victim;
    d->save_QPToFile();
    EXPECT_TRUE(d.isNull());
    kh.victim = new TDlgPDQPStudy(&wnds, &kh, rig.res.get());
    d = kh.victim;
    d->test_LoadLocalFile();
    EXPECT_TRUE(d.isNull());
}

} // namespace pd_record_views_test
