/*
 * Runs the pairing-table dialog through its own handlers and signals and looks at what is shown,
 * written or sent. ini_RgsUsListInfo loads the record into the dialog's board before it is shown,
 * doOriMvNew moves the selected source player into the selected row of a group, and doSnd_CstmVtb
 * does the work of OK. That last step may refuse, ask, or finish with 1 for a new order or 2 when
 * nothing is to be changed. The environment collects the message boxes and outgoing frames, so a
 * test can also prove that nothing left.
 */
#include "../ui/skin/FakeResources.h"
#include "CDlgCsmVtbMng.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCsmCntTreeBinding.h"
#include "SubDlgTestEnv.h"

#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The pairing-table dialog offscreen: load, move, OK, the frame that leaves.
namespace test_vtb_dialog {

struct Env : TSubDlgEnv
{
    // Ownership of the record goes to the base; the tests reach it through rec.
    explicit Env(std::unique_ptr<TKZQXCsmCntClrInfo> r) : TSubDlgEnv(std::move(r)) { }
};

// One player list for PRT, which has a single group under "0", so its callers pass 0 for per2. The
// other kinds use teams "1" and "2". An id such as a0 is displayed as n-a0, which is how the tests
// tell names from ids.
std::unique_ptr<TKZQXCsmCntClrInfo> club(int kind, int per1, int per2)
{
    ClubBuilder b(kind, 3, true);
    for (int i = 0; i < per1; ++i)
        b.us(QStringLiteral("a%1").arg(i), kind == CSMCT_PRT ? "0" : "1");
    for (int i = 0; i < per2; ++i)
        b.us(QStringLiteral("b%1").arg(i), "2");
    return std::move(b.c);
}

TEST(VtbDialog, PsdbsdtArrangesAndSends)
{
    Env e(club(CSMCT_PDB, 3, 2));
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    ASSERT_EQ(d.views.size(), 2u);
    EXPECT_FALSE(d.Btn_Ok->isHidden());
    EXPECT_EQ(d.views[0].table->topLevelItemCount(), 2);
    // Half filled, then OK: refused, nothing sent.
    d.doOriMvNew(0, 0);
    // No side is given, so the second move fills blue on the same board: column 3 of the first row
    // shows a1. a2 and both b players are still unplaced when OK is pressed.
    d.doOriMvNew(0, 0);
    EXPECT_EQ(d.views[0].table->topLevelItem(0)->text(3), "n-a1");
    d.doSnd_CstmVtb();
    EXPECT_EQ(e.boxes(), QStringList{"<QXGM_VT_CSTUBED>"});
    EXPECT_TRUE(e.net.m_Frames.isEmpty());
    d.doOriMvNew(0, 0);
    d.doOriMvNew(1, 0);
    d.doOriMvNew(1, 0);
    // Created only now, after the refused OK, so it records just the press that closes the dialog.
    TFinishSpy spy(&d);
    d.doSnd_CstmVtb();
    ASSERT_EQ(spy.results, QVector<int>{1});
    EXPECT_EQ(
        e.net.frame_Texts(),
        QStringList{
            QStringLiteral("0/3830 [\"%1\",1,[[[\"a0\",\"a2\"]],[[\"a1\",\"\"]],[[\"b0\"]],[[\"b1\"]]]]").arg(CLUB)});
}

TEST(VtbDialog, StaleRecordSendsNothing)
{
    Env e(club(CSMCT_PDB, 2, 0));
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    d.doOriMvNew(0, 0);
    d.doOriMvNew(0, 0);
    // A notice replaces the record with one that lost a registrant.
    auto fresh = club(CSMCT_PDB, 1, 0);
    // The map gets a plain pointer and fresh stays the owner, so fresh has to outlive both
    // dialogs. The first dialog's board still holds a0 and a1, while the zone now knows only a0;
    // OK compares the two before sending.
    e.cnt.zone.states[CLUB] = fresh.get();
    TFinishSpy spy(&d);
    d.doSnd_CstmVtb();
    EXPECT_EQ(spy.results, QVector<int>{2});
    EXPECT_EQ(e.boxes(), QStringList{"<USGP_CNT_SCRDATALOSE>"});
    EXPECT_TRUE(e.net.m_Frames.isEmpty());
    // The record gone altogether: the same.
    TDlgCsmVtbMng d2;
    d2.ini_RgsUsListInfo(&e.info, fresh.get());
    d2.show();
    // The dialog was loaded while the record was still there; only the lookup made on OK comes up
    // empty.
    e.cnt.zone.states.clear();
    d2.doSnd_CstmVtb();
    EXPECT_TRUE(e.net.m_Frames.isEmpty());
}

TEST(VtbDialog, GrpdsdtFramesOnlyUnplayed)
{
    ClubBuilder b(CSMCT_GDB, 3, true);
    b.us("p1", "1").us("f1", "1").us("p2", "2").us("f2", "2");
    b.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("p1", "p2", 1, 1, VTBST_FINISHED));
    for (const QStringList &l : {QStringList{"p1"}, QStringList{"p2"}}) {
        auto p = std::make_unique<TDbListStrPkg>();
        p->str_list = l;
        b.c->qxcsmct_usgmvtlist.push_back(std::move(p));
    }
    Env e(std::move(b.c));
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    // Row 0 holds p1, who has played. The selection starts on the empty row 1, where there is
    // nobody to take out.
    EXPECT_FALSE(d.views[0].out->isEnabled()); // the played row is not selected: the free one is
    // Both teams' captions in the same dark red.
    for (const auto &v : d.views)
        EXPECT_EQ(v.cap->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    d.doOriMvNew(0, 0);
    d.doOriMvNew(1, 0);
    TFinishSpy spy(&d);
    d.doSnd_CstmVtb();
    ASSERT_EQ(spy.results, QVector<int>{1});
    // p1 and p2 are left out: a frame carries only those who have not played.
    EXPECT_EQ(e.net.frame_Texts(), QStringList{QStringLiteral("0/3830 [\"%1\",1,[[[\"f1\"]],[[\"f2\"]]]]").arg(CLUB)});
    // Viewing only: nothing moves.
    TDlgCsmVtbMng v;
    // Sending did not alter the record, so f1 is again in the source list of this second dialog.
    // The size of 1 below therefore shows that the move was ignored.
    v.ini_RgsUsListInfo(&e.info, e.rec.get());
    v.show();
    v.setSkin_OnlyView();
    v.doOriMvNew(0, 0);
    EXPECT_EQ(v.board.groups[0].source.size(), 1u);
    EXPECT_TRUE(v.Btn_Ok->isHidden());
}

TEST(VtbDialog, GrppchgLeavesTheOrderToTheConsole)
{
    ClubBuilder b(CSMCT_GPG, 3, true);
    b.many(3, "1").many(3, "2");
    Env e(std::move(b.c));
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 3; ++i)
            d.doOriMvNew(g, 0);
    TFinishSpy spy(&d);
    d.doSnd_CstmVtb();
    ASSERT_EQ(spy.results, QVector<int>{1});
    // For this kind OK sends no frame; the order waits in newvtb for the caller, with one package
    // for each team.
    ASSERT_EQ(d.newvtb.size(), 2u);
    EXPECT_EQ(d.newvtb[1]->str_list, (QStringList{"2-0", "2-1", "2-2"}));
    EXPECT_TRUE(e.net.m_Frames.isEmpty());
    // Stored the same: closes with 2, silently.
    for (const auto &p : d.newvtb)
        e.rec->qxcsmct_usgmvtlist.push_back(std::make_unique<TDbListStrPkg>(p.get()));
    TDlgCsmVtbMng again;
    again.ini_RgsUsListInfo(&e.info, e.rec.get());
    again.show();
    TFinishSpy spy2(&again);
    again.doSnd_CstmVtb();
    // The result 2 tells the caller that there is no new order to take over, and no box is shown
    // for it.
    EXPECT_EQ(spy2.results, QVector<int>{2});
    EXPECT_TRUE(e.boxes().isEmpty());
}

TEST(VtbDialog, GrppchgThreeTeams)
{
    ClubBuilder b(CSMCT_GPG, 3, true);
    b.c->qxcsmct_setcount = 3;
    b.c->qxcsmct_gporder = "123";
    b.c->qxcsmct_gpnmlist << "Green";
    b.many(1, "1").many(1, "2").many(1, "3");
    Env e(std::move(b.c));
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    // The third team adds a third view and brings up the note label; the package order follows the
    // team order.
    ASSERT_EQ(d.views.size(), 3u);
    EXPECT_FALSE(d.Lbl_OrdRmd_Note->isHidden());
    for (int g = 0; g < 3; ++g)
        d.doOriMvNew(g, 0);
    TFinishSpy spy(&d);
    d.doSnd_CstmVtb();
    ASSERT_EQ(spy.results, QVector<int>{1});
    ASSERT_EQ(d.newvtb.size(), 3u);
    EXPECT_EQ(d.newvtb[2]->str_list, QStringList{"3-0"});
}

TEST(VtbDialog, PsitrdtQuestionAndExports)
{
    Env e(club(CSMCT_PRT, 3, 0));
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    // Side 1 puts a0 on red, side 2 puts a1 on blue of the same board. a2 stays in the source,
    // which is what makes OK ask.
    d.doOriMvNew(0, 1);
    d.doOriMvNew(0, 2);
    // Answer 2 declines: nothing is sent and the dialog goes on working, as the exports below
    // need.
    e.dlg.hub.answers = {2};
    d.doSnd_CstmVtb();
    EXPECT_EQ(e.boxes(), QStringList{"<QXGM_VT_USNGMNT>"});
    EXPECT_TRUE(e.net.m_Frames.isEmpty());

    QTemporaryDir dir;
    const QString txt = dir.filePath("pairs.txt"), xls = dir.filePath("pairs.xls");
    ASSERT_TRUE(d.doDataOut_Txt(txt));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString body = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(body.contains("1\tn-a0\tn-a1")) << body.toStdString();
    // A board with nobody on it is still written, with the placeholder caption on both sides.
    EXPECT_TRUE(body.contains("2\t【<CAP_MSIMGNONE>】\t【<CAP_MSIMGNONE>】")) << body.toStdString();
    ASSERT_TRUE(d.doDataOut_Xls(xls));
    EXPECT_TRUE(QFile::exists(xls));

    // Accepting sends what is placed. The empty second board is left out of the frame, unlike in
    // the text export.
    e.dlg.hub.answers = {1};
    TFinishSpy spy(&d);
    d.doSnd_CstmVtb();
    ASSERT_EQ(spy.results, QVector<int>{1});
    EXPECT_EQ(e.net.frame_Texts(), QStringList{QStringLiteral("0/3830 [\"%1\",1,[[[\"a0\"]],[[\"a1\"]]]]").arg(CLUB)});
}

// The export menu: nothing to export, then a refused question keeps the old file untouched, and
// an accepted one replaces it whole.
TEST(VtbDialog, ExportAsksBeforeReplacing)
{
    Env e(club(CSMCT_GDB, 2, 2));
    e.rec->qxcsmct_nowstage = 2;
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    QTemporaryDir dir;
    const QString txt = dir.filePath("order.txt");
    // The picker is static, so it is put back at the end for the tests that follow. The
    // replacement answers with the fixed path and opens no file window.
    auto saved = TKZDlgRpSkinIntface::file_Picker;
    TKZDlgRpSkinIntface::file_Picker = [txt](QWidget *, bool, const QString &, const QString &, const QString &,
                                             const QString &) { return txt; };
    // Nobody is placed yet, so the click ends with a notice and writes nothing.
    d.MnuDt_ToTxtClick();
    EXPECT_EQ(e.boxes(), QStringList{"<DTT_MSG_NODTT>"});
    d.doOriMvNew(0, 0);
    d.doOriMvNew(1, 0);
    {
        QFile old(txt);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    e.dlg.hub.answers = {2};
    d.MnuDt_ToTxtClick();
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
    // The same QFile is opened again after the replacement; it has to be closed first, or the
    // second open would fail.
    f.close();
    e.dlg.hub.answers = {1};
    d.MnuDt_ToTxtClick();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString body = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(body.contains("1\tn-a0\tn-b0")) << body.toStdString();
    TKZDlgRpSkinIntface::file_Picker = saved;
    // One notice and two questions. The successful export adds no box of its own.
    EXPECT_EQ(e.boxes().size(), 3);
}

// A text export that cannot be written is told; the old file stays. The writer's temporary name
// is one the file system refuses; the old file's own name it takes.
TEST(VtbDialog, TextExportThatCannotBeWrittenIsTold)
{
    Env e(club(CSMCT_PRT, 2, 0));
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    d.doOriMvNew(0, 1);
    QTemporaryDir dir;
    // File names may usually be 255 bytes long. At 250 the name itself fits, while a temporary
    // name that adds six or more characters to it does not.
    const QString txt = dir.filePath(QString(250, QLatin1Char('x')));
    {
        QFile old(txt);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    auto saved = TKZDlgRpSkinIntface::file_Picker;
    TKZDlgRpSkinIntface::file_Picker = [txt](QWidget *, bool, const QString &, const QString &, const QString &,
                                             const QString &) { return txt; };
    // The file exists, so the question about replacing it comes first and has to be accepted for
    // the write to be tried at all.
    e.dlg.hub.answers = {1};
    // Without a text the box would show only the key; %1% makes the path visible, so the check can
    // see which file was named.
    e.cnt.dic.texts.insert("DTT_MSG_NOTSAVED", "not saved: %1%");
    d.MnuDt_ToTxtClick();
    TKZDlgRpSkinIntface::file_Picker = saved;
    // One box: the export failed, and which file.
    EXPECT_EQ(e.boxes(), (QStringList{"<DTT_MSG_FRPSE>", "<DTT_MSG_XLSET>\nnot saved: " + txt}));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
}

TEST(VtbDialog, MarkupAndTabInNames)
{
    Env e(club(CSMCT_PRT, 2, 0));
    // Set before loading, as the dialog takes the names from the record at that point.
    e.rec->get_OneRgsUsInfo("a0")->csmctuser_nick = "x\ty";
    e.rec->qxcsmct_name = "<b>Cup</b>";
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    // With plain text the tags in the contest name are shown as typed instead of being rendered as
    // bold.
    EXPECT_EQ(d.Lab_Caption->textFormat(), Qt::PlainText);
    d.doOriMvNew(0, 1);
    d.doOriMvNew(0, 2);
    QTemporaryDir dir;
    const QString txt = dir.filePath("pairs.txt");
    ASSERT_TRUE(d.doDataOut_Txt(txt));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The tab separates the columns, so one inside a name becomes a blank; otherwise the line
    // would read as four columns instead of three.
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains("1\tx y\tn-a1"));
}

// Double clicks move as the buttons do; the selections follow the Part's rules.
TEST(VtbDialog, DoubleClicksAndSelection)
{
    Env e(club(CSMCT_GDB, 3, 0));
    e.rec->qxcsmct_nowstage = 2;
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    QTreeWidget *src = d.views[0].src, *tbl = d.views[0].table;
    // Gives the current row, or -1 if there is none or it is current without being selected. A
    // tree can have a current item that is not marked, and the test must not take it for a
    // selection.
    auto selected = [](QTreeWidget *l) {
        QTreeWidgetItem *it = l->currentItem();
        return it && it->isSelected() ? l->indexOfTopLevelItem(it) : -1;
    };
    // From the second-to-last source row: the first is selected after.
    src->setCurrentItem(src->topLevelItem(1));
    // The signal is emitted by hand, so the item is made current first, as a real click would do.
    // a1 goes to board 0 and leaves a0, a2 in the source.
    emit src->itemDoubleClicked(src->topLevelItem(1), 1);
    EXPECT_EQ(tbl->topLevelItem(0)->text(2), "n-a1");
    EXPECT_EQ(selected(src), 0);
    EXPECT_EQ(selected(tbl), 1);
    // The item is looked up again for each signal because the list shrinks: row 0 is a0 the first
    // time and a2 the second.
    emit src->itemDoubleClicked(src->topLevelItem(0), 1);
    emit src->itemDoubleClicked(src->topLevelItem(0), 1);
    // The last row filled: it stays selected.
    EXPECT_EQ(selected(tbl), 2);
    EXPECT_EQ(src->topLevelItemCount(), 0);
    // A double click on a row takes its player back.
    tbl->setCurrentItem(tbl->topLevelItem(0));
    emit tbl->itemDoubleClicked(tbl->topLevelItem(0), 2);
    EXPECT_EQ(tbl->topLevelItem(0)->text(2), "");
    ASSERT_EQ(src->topLevelItemCount(), 1);
    EXPECT_EQ(src->topLevelItem(0)->text(1), "n-a1");
    // Viewing only: double clicks do nothing.
    d.setSkin_OnlyView();
    // Board 1 holds a0. Neither signal may move anybody: a0 stays there and a1 stays the only
    // source entry.
    tbl->setCurrentItem(tbl->topLevelItem(1));
    emit tbl->itemDoubleClicked(tbl->topLevelItem(1), 2);
    emit src->itemDoubleClicked(src->topLevelItem(0), 1);
    EXPECT_EQ(tbl->topLevelItem(1)->text(2), "n-a0");
    EXPECT_EQ(src->topLevelItemCount(), 1);
}

// The export menu's two entries carry their own 24-pixel pictures, told apart.
void expectExportPictures(const QMenu *m)
{
    QList<QIcon> icons;
    for (const QAction *a : m->actions())
        if (!a->isSeparator())
            icons << a->icon();
    ASSERT_EQ(icons.size(), 2);
    for (const QIcon &ic : icons) {
        ASSERT_FALSE(ic.isNull());
        EXPECT_EQ(ic.availableSizes().value(0), QSize(24, 24));
    }
    // The pictures are compared pixel by pixel, since two separate icon objects could still look
    // the same.
    EXPECT_NE(icons[0].pixmap(24, 24).toImage(), icons[1].pixmap(24, 24).toImage());
}

// List pictures whose red channel is their index, for the time of a test.
struct FakeIcons
{
    FakeIcons()
    {
        // The icon source is shared by all trees, hence the destructor that clears it again. Red
        // holds 8 bits, so two indexes can be told apart only if they differ modulo 256; 20, 150
        // and 160 do.
        TKZQXCsmCntTreeBinding::set_IconSource([](int32_t idx) {
            QImage img(16, 16, QImage::Format_ARGB32);
            img.fill(qRgb(idx % 256, 0, 9));
            return QIcon(QPixmap::fromImage(img));
        });
    }
    ~FakeIcons() { TKZQXCsmCntTreeBinding::set_IconSource({}); }
    // The index a cell's picture shows, -1 for none.
    static int of(const QTreeWidgetItem *it, int col)
    {
        const QIcon ic = it->icon(col);
        // Every pixel has the same colour, so reading the corner is enough.
        return ic.isNull() ? -1 : qRed(ic.pixmap(16, 16).toImage().pixel(0, 0));
    }
};

// A placed player keeps the picture he had in the source list; taken back, his cell is bare. The
// selected row of each list is marked by the check picture, the others carry none.
TEST(VtbDialog, PlacedPlayersShowTheirPicturesAndTheSelectionItsMark)
{
    // Declared ahead of the dialog: the pictures are there when its lists are filled, and the
    // source is cleared only after the dialog is gone.
    FakeIcons icons;
    Env e(club(CSMCT_PRT, 3, 0));
    // The player's picture index is this value, so 150 and 160 mark a0 and a1 wherever they are
    // moved. Index 20 is the check picture of the selected row.
    e.rec->get_OneRgsUsInfo("a0")->csmctuser_ctyid = 150;
    e.rec->get_OneRgsUsInfo("a1")->csmctuser_ctyid = 160;
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    const TDlgCsmVtbMng::GroupView &v = d.views[0];
    ASSERT_EQ(v.src->topLevelItemCount(), 3);
    ASSERT_EQ(v.table->topLevelItemCount(), 2);
    EXPECT_EQ(FakeIcons::of(v.src->topLevelItem(0), 1), 150);
    EXPECT_EQ(FakeIcons::of(v.src->topLevelItem(0), 0), 20);
    EXPECT_EQ(FakeIcons::of(v.src->topLevelItem(1), 0), -1);
    EXPECT_EQ(FakeIcons::of(v.table->topLevelItem(0), 0), 20);
    EXPECT_TRUE(v.src->topLevelItem(0)->text(0).isEmpty());

    emit v.in->clicked();
    // Blue on board 0 was still open after the first click, so the selection stayed there and a1
    // joins a0 on that board.
    emit v.inBlue->clicked();
    QTreeWidgetItem *row = v.table->topLevelItem(0);
    EXPECT_EQ(row->text(2), "n-a0");
    EXPECT_EQ(FakeIcons::of(row, 2), 150);
    EXPECT_EQ(FakeIcons::of(row, 3), 160);
    // The empty board below shows no picture.
    EXPECT_EQ(FakeIcons::of(v.table->topLevelItem(1), 2), -1);

    // The full board passed the selection on to row 1. Without going back, the button would act on
    // the empty board.
    v.table->setCurrentItem(v.table->topLevelItem(0));
    emit v.outBlue->clicked();
    row = v.table->topLevelItem(0);
    EXPECT_EQ(row->text(3), "");
    EXPECT_EQ(FakeIcons::of(row, 3), -1);
    EXPECT_EQ(FakeIcons::of(row, 2), 150);
    ASSERT_EQ(v.src->topLevelItemCount(), 2);
    // a2 was the only one left, and a1 is added behind it.
    EXPECT_EQ(v.src->topLevelItem(1)->text(1), "n-a1");
    EXPECT_EQ(FakeIcons::of(v.src->topLevelItem(1), 1), 160);
}

// OK and Cancel wear the light skin with their icons in the big font, Data-out the same skin
// bare; the move buttons show the group-operation icons instead of a caption.
TEST(VtbDialog, ButtonsWearTheLightSkinAndIcons)
{
    Env e(club(CSMCT_PRT, 2, 0));
    // The guard has to be in place, with its lists filled, before the dialog is built and fetches
    // its pictures.
    TSkinEnvGuard skin;
    for (int i = 0; i < 2; ++i) {
        skin.res.lists[QStringLiteral("QXGrpOpeBtnIc_List")].append(QImage(24, 24, QImage::Format_ARGB32));
        // A new QImage holds undefined pixels, so each is filled with a red value that gives away
        // its position: 10 for the first, 11 for the second. The _A list uses 128 and would show
        // up if a button took its picture from there.
        skin.res.lists[QStringLiteral("QXGrpOpeBtnIc_List")].last().fill(qRgb(10 + i, 200, 0));
        skin.res.lists[QStringLiteral("QXGrpOpeBtnIc_List_A")].append(QImage(24, 24, QImage::Format_ARGB32));
        skin.res.lists[QStringLiteral("QXGrpOpeBtnIc_List_A")].last().fill(qRgb(128, 128, 128));
    }
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    d.show();
    const QImage skinB = skin.res.get_Picture(TResName::BTNBKLGTB_NM);
    for (TKZImgGdiBitBtn *b : {d.Btn_Ok, d.Btn_Cancel, d.Btn_DataOut}) {
        EXPECT_EQ(b->S_BKNormPic(), skinB) << b->Caption().toStdString();
        EXPECT_EQ(b->S_Font(), tenroUi().SFT_BIG) << b->Caption().toStdString();
    }
    EXPECT_EQ(d.Btn_Ok->S_ShowPic(), skin.res.get_ListPicture(TResName::SBtnIcnList, 0));
    EXPECT_EQ(d.Btn_Cancel->S_ShowPic(), skin.res.get_ListPicture(TResName::SBtnIcnList, 1));
    EXPECT_TRUE(d.Btn_DataOut->S_ShowPic().isNull());
    const TDlgCsmVtbMng::GroupView &v = d.views[0];
    for (TKZImgGdiBitBtn *b : {v.in, v.inBlue, v.out, v.outBlue}) {
        EXPECT_TRUE(b->Caption().isEmpty());
        EXPECT_FALSE(b->toolTip().isEmpty());
    }
    // Both move-in buttons show the second picture of the list, both move-out buttons the first.
    EXPECT_EQ(qRed(v.in->S_ShowPic().pixel(0, 0)), 11);
    EXPECT_EQ(qRed(v.inBlue->S_ShowPic().pixel(0, 0)), 11);
    EXPECT_EQ(qRed(v.out->S_ShowPic().pixel(0, 0)), 10);
    EXPECT_EQ(qRed(v.outBlue->S_ShowPic().pixel(0, 0)), 10);
}

TEST(VtbDialog, ExportMenuItemsCarryTheirPictures)
{
    Env e(club(CSMCT_PRT, 2, 0));
    TDlgCsmVtbMng d;
    d.ini_RgsUsListInfo(&e.info, e.rec.get());
    // The menu is complete once the record is loaded; the dialog need not be shown for it.
    expectExportPictures(d.PMnu_DtOut);
}

} // namespace test_vtb_dialog
