#include "../ichess/ICBoardRig.h"
#include "CFMICQPPc.h"
#include "CToolPictures.h"

#include "CKZICQPStudyMng.h"
#include "CKZICQiPu.h"
#include "CKZICQiPuSaver.h"
#include "FakeLangDic.h"
#include "IICStudyHost.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include "CTenroUiEnv.h"

#include <memory>
#include <gtest/gtest.h>

namespace ichs_viewer_test {

// The main window as the viewer sees it.
class TFakeQPPcHost : public IICQPPcHost, public IICRecordHost, public IICStudyHost
{
public:
    QStringList calls;
    QString file;
    void post_CloseRoom(int32_t rm) override { calls << QStringLiteral("close %1").arg(rm); }
    bool is_FullScreen() const override { return false; }
    void opt_FullScreen() override { }
    void update_FormCaption() override { }
    void Show_KZFMsgDlg(const QString &text) override { calls << "msg " + text; }
    QString choose_ICRecordFile(QWidget *) override { return file; }
    void toShowStudyDlg_IC(const QString &, int32_t rmid, bool can, int32_t jump) override
    {
        calls << QStringLiteral("study %1 %2 %3").arg(rmid).arg(can).arg(jump);
    }
    void toShowStudyDlg_IC(const TKZHanvoSmcDgm &d, int32_t rmid, bool) override
    {
        calls << QStringLiteral("dgm %1 %2").arg(d.sdgm_id).arg(rmid);
    }
    void dotrs_AppComInRoom(int32_t) override { }
    IICRecordHost *record_Host() override { return this; }
    IICStudyHost *study_Host() override { return this; }
    QWidget *crt_SvQPListDlg(QWidget *, int32_t) override { return nullptr; }
    void showDlg_InCenter(QWidget *) override { }
    QString get_QiPuRtPath_IChs() const override { return {}; }
    int32_t Show_KZFMsgDlg_UsSure(const QString &, int32_t) override { return 1; }
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }
    void show_StudyNote(int32_t, const QString &) override { }
};

QString gameText(const char *result = "WL+")
{
    TKZICQiPu q;
    q.game_white = QStringLiteral("Wt");
    q.game_black = QStringLiteral("Bk");
    q.game_result = QString::fromLatin1(result);
    const QList<KZIC_MOVPOS> moves = {mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3"), mv("b8", "c6")};
    q.set_StepList(&moves);
    return q.get_SaveQiPuString();
}

TKZHanvoSmcDgm dgm(int32_t step, const char *id, const char *note)
{
    TKZHanvoSmcDgm d;
    d.sdgm_stdidx = step;
    d.sdgm_id = QString::fromLatin1(id);
    d.sdgm_note = QString::fromLatin1(note);
    d.sdgm_qpinfo = gameText();
    return d;
}

struct TViewerRig
{
    FakeLangDic dic;
    TICBoardRig rig{600, 500};
    TFakeQPPcHost host;
    TFMICQPPc view{&rig.panel, &host, &rig.host, rig.res.get()};
    TKZICQPStudyMng &mng() { return *view.manager(); }
    QString enabled()
    {
        QString s;
        for (QPushButton *b : {view.Btn_goStart, view.Btn_goPres5, view.Btn_goPres, view.Btn_goNext, view.Btn_goNext5,
                               view.Btn_goEnd, view.Btn_Study, view.Btn_Restore, view.Btn_RStudy, view.Btn_RMenu})
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
};

// A local record: a cancelled file dialog changes nothing; the file opens at its end with the
// buttons of record mode, and the title ends with the result.
TEST(ICViewer, LocalFileAndTitle)
{
    TViewerRig r;
    EXPECT_EQ(r.view.get_RoomType(), 10);
    EXPECT_EQ(r.view.get_RoomNum(), -302);
    EXPECT_EQ(r.view.get_ChessType(), 2);
    EXPECT_EQ(r.enabled(), "0000000000");
    r.view.Mnu_LocalSGFClick();
    EXPECT_FALSE(r.view.is_BeLoadQP);
    EXPECT_TRUE(r.host.calls.isEmpty());
    EXPECT_EQ(r.view.get_FrameTitleInfo(), "<QP_QPAPPC>");

    QTemporaryDir dir;
    TKZICQiPu q;
    ASSERT_EQ(q.loadFromString(gameText()), 1);
    r.host.file = dir.filePath(QStringLiteral("g.icf"));
    ASSERT_TRUE(q.writeRecordFile(r.host.file));
    r.view.Mnu_LocalSGFClick();
    EXPECT_TRUE(r.view.is_BeLoadQP);
    EXPECT_EQ(r.mng().Index_QPStep, 4);
    EXPECT_EQ(r.enabled(), "1111111011");
    const QString title = r.view.get_FrameTitleInfo();
    EXPECT_TRUE(title.contains(QStringLiteral("<CAP_BLACK>"))) << title.toStdString();
    // Black, white and the game type; the result is the information pane's.
    const QStringList simple = q.get_QPInfoShowStrListSimple();
    EXPECT_EQ(title, "<QP_QPAPPC>  " + simple[1] + "【<CAP_BLACK>】 VS  " + simple[0] + "【<CAP_WHITE>】   " + simple[2]
                         + "   ");

    // In study only start, back five, back and restore.
    r.view.Btn_StudyClick();
    EXPECT_EQ(r.enabled(), "1110000111");
    r.view.Btn_RestoreClick();
    r.view.Btn_RStudyClick();
    EXPECT_EQ(r.host.calls.last(), "study -302 1 4");
}

// The step buttons show the skin's step pictures, in their order.
TEST(ICViewer, StepButtonsShowTheSkinsPictures)
{
    TToolPictures pics;
    TViewerRig r;
    int i = 0;
    for (QPushButton *b : {r.view.Btn_goStart, r.view.Btn_goPres5, r.view.Btn_goPres, r.view.Btn_goNext,
                           r.view.Btn_goNext5, r.view.Btn_goEnd})
        EXPECT_EQ(TToolPictures::stepOf(b), i++) << b->objectName().toStdString();
}

// The caption over the record information stands out in the large program font.
TEST(ICViewer, InformationCaptionInTheLargeFont)
{
    const QFont keep = tenroUi().SFT_BIG;
    tenroUi().SFT_BIG.setPointSize(19);
    auto r = std::make_unique<TViewerRig>();
    tenroUi().SFT_BIG = keep;
    EXPECT_EQ(r->view.Label_QPBsInfo->font().pointSize(), 19);
}

// The rest of the viewer takes the normal program font, not the main window's large one.
TEST(ICViewer, FrameInTheNormalFont)
{
    const QFont keep = tenroUi().SFT_NORM;
    tenroUi().SFT_NORM.setPointSize(7);
    auto r = std::make_unique<TViewerRig>();
    tenroUi().SFT_NORM = keep;
    EXPECT_EQ(r->view.Memo_QPInfo->font().pointSize(), 7);
    EXPECT_EQ(r->view.Btn_RExtRoom->font().pointSize(), 7);
}

// Diagrams follow the move index in record mode, no longer after study; a plain record after
// it empties the pane; notes are escaped.
TEST(ICViewer, DiagramPaneFollowsTheIndex)
{
    TViewerRig r;
    r.view.rec_BocQPInfo(gameText(), {dgm(4, "d4", "<b>end</b>"), dgm(2, "d2", "two"), dgm(-1, "x", "never")});
    ASSERT_TRUE(r.view.is_bocqp);
    EXPECT_EQ(r.view.Now_StIdx, 4);
    EXPECT_TRUE(r.view.pane_Html().contains("&lt;b&gt;end&lt;/b&gt;"));
    EXPECT_FALSE(r.view.pane_Html().contains("<b>end"));
    r.view.Show_BocScmDgmDlg(QStringLiteral("d4"));
    r.view.Show_BocScmDgmDlg(QStringLiteral("d2")); // not on this move
    EXPECT_EQ(r.host.calls, QStringList{"dgm d4 -302"});
    r.view.Btn_goPresClick();
    r.view.Btn_goPresClick();
    EXPECT_EQ(r.view.Now_StIdx, 2);
    EXPECT_TRUE(r.view.pane_Html().contains("two"));
    r.view.Btn_StudyClick();
    r.view.Btn_goPresClick();
    EXPECT_EQ(r.view.Now_StIdx, 2);
    r.view.Btn_RestoreClick();

    r.view.rec_QXGmQPInfo(gameText());
    EXPECT_FALSE(r.view.is_bocqp);
    EXPECT_FALSE(r.view.pane_Html().contains("two"));
    r.view.Btn_goPresClick();
    r.view.Btn_goStartClick();
    EXPECT_FALSE(r.view.pane_Html().contains("two"));
    EXPECT_FALSE(r.view.pane_Html().contains("end"));
}

// A second broadcast record of the same length shows its own diagrams for the last move, not
// those of the record before; a link to the old one opens nothing.
TEST(ICViewer, NextRecordOfTheSameLengthShowsItsOwnDiagrams)
{
    TViewerRig r;
    r.view.rec_BocQPInfo(gameText(), {dgm(4, "a4", "firstgame")});
    ASSERT_EQ(r.view.Now_StIdx, 4);
    ASSERT_TRUE(r.view.pane_Html().contains("firstgame"));
    r.view.rec_BocQPInfo(gameText("BL+"), {dgm(4, "b4", "secondgame")});
    EXPECT_EQ(r.mng().Index_QPStep, 4);
    EXPECT_TRUE(r.view.pane_Html().contains("secondgame"));
    EXPECT_FALSE(r.view.pane_Html().contains("firstgame"));
    r.view.Show_BocScmDgmDlg(QStringLiteral("b4"));
    EXPECT_EQ(r.host.calls, QStringList{"dgm b4 -302"});
    // The same record again shows the same page.
    r.view.rec_BocQPInfo(gameText("BL+"), {dgm(4, "b4", "secondgame")});
    EXPECT_TRUE(r.view.pane_Html().contains("secondgame"));
}

// A record that does not load marks the viewer empty and leaves no diagrams of the previous
// record; saving then says there is nothing to save.
TEST(ICViewer, FailedLoadLeavesNoStaleDiagrams)
{
    TViewerRig r;
    r.view.rec_VRGmQPInfo(gameText(), {dgm(4, "d4", "old note")});
    ASSERT_TRUE(r.view.pane_Html().contains("old"));
    const QStringList damaged = {QStringLiteral("<qipu type=\"2\"><steps><st>99,3,4,4</st>"), QStringLiteral("junk"),
                                 QString()};
    for (const QString &bad : damaged) {
        r.host.calls.clear();
        r.view.rec_BocQPInfo(bad, {dgm(4, "d5", "new note")});
        EXPECT_FALSE(r.view.is_BeLoadQP) << bad.toStdString();
        EXPECT_FALSE(r.view.is_bocqp);
        EXPECT_FALSE(r.view.pane_Html().contains("note"));
        EXPECT_FALSE(r.view.Btn_RStudy->isEnabled());
        EXPECT_FALSE(r.view.Btn_RMenu->isEnabled());
        EXPECT_EQ(r.host.calls, QStringList{"msg <ERR_SGFERROR>"});
    }
    r.host.calls.clear();
    r.view.Btn_RMenuClick();
    EXPECT_EQ(r.host.calls, QStringList{"msg <ERR_NOSGFINFOTOSAVE>"});
    r.view.exit_Room();
    EXPECT_EQ(r.host.calls.last(), "close -302");
}

// Damaged record files: each is refused or replays only as far as the board allows; the viewer
// stays usable and the file dialog's cancel changes nothing.
TEST(ICViewer, DamagedFiles)
{
    const QString good = gameText();
    QString outOfRange = good, badPromo = good, badPiece = good;
    outOfRange.replace(QRegularExpression(QStringLiteral("prev=\"[^\"]*\"")), QStringLiteral("prev=\"99,-7\""));
    badPromo.replace(QRegularExpression(QStringLiteral("pwchg=\"[^\"]*\"")), QStringLiteral("pwchg=\"77\""));
    badPiece = good;
    badPiece.replace(QStringLiteral("<step "), QStringLiteral("<sstn  cdnt=\"zz\" color=\"3\" type=\"9\" /><step "));
    const QList<QPair<const char *, QByteArray>> files = {
        {"truncated", good.left(good.size() / 2).toUtf8()},
        {"binary", QByteArray("\x00\xff\xfe\x01<qipu", 9)},
        {"empty", QByteArray()},
        {"byte-order mark only", QByteArray("\xef\xbb\xbf")},
        {"squares out of range", outOfRange.toUtf8()},
        {"promotion code out of range", badPromo.toUtf8()},
        {"piece out of range", badPiece.toUtf8()},
        {"huge attribute", good.toUtf8().replace("pwchg=", "pwchg=\"" + QByteArray(1 << 20, '9') + "\" x=")},
    };
    QTemporaryDir dir;
    for (const auto &f : files) {
        TViewerRig r;
        const QString path = dir.filePath(QString::fromLatin1(f.first) + QStringLiteral(".icf"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.second);
        out.close();
        r.host.file = path;
        r.view.Mnu_LocalSGFClick();
        const int steps = int(r.mng().Manul_Chs->stone_id.size());
        EXPECT_LE(r.mng().Index_QPStep, steps) << f.first;
        if (!r.view.is_BeLoadQP) {
            EXPECT_EQ(r.host.calls, QStringList{"msg <ERR_SGFERROR>"}) << f.first;
        }
        r.view.Btn_goStartClick();
        r.view.Btn_goEndClick();
        EXPECT_LE(r.mng().Index_QPStep, steps) << f.first;
        r.host.file.clear();
        const int before = r.mng().Index_QPStep;
        r.view.Mnu_LocalSGFClick();
        EXPECT_EQ(r.mng().Index_QPStep, before) << f.first;
    }
}

// A record an older Windows client saved in its Chinese code page, without a byte-order mark,
// opens with its players' names as written.
TEST(ICViewer, ARecordInTheOlderClientsCodePageOpens)
{
    QString text = gameText();
    text.replace(QStringLiteral(">Wt<"), QStringLiteral(">王小明<"));
    QStringEncoder gb("GB18030");
    ASSERT_TRUE(gb.isValid());
    const QByteArray bytes = gb.encode(text);
    ASSERT_NE(bytes, text.toUtf8());
    QTemporaryDir dir;
    TViewerRig r;
    r.host.file = dir.filePath(QStringLiteral("old.icf"));
    QFile out(r.host.file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    r.view.Mnu_LocalSGFClick();
    EXPECT_TRUE(r.host.calls.isEmpty()) << r.host.calls.join(u'|').toStdString();
    ASSERT_TRUE(r.view.is_BeLoadQP);
    EXPECT_EQ(r.mng().Index_QPStep, 4);
    EXPECT_TRUE(r.view.get_FrameTitleInfo().contains(QStringLiteral("VS  王小明（）【<CAP_WHITE>】")))
        << r.view.get_FrameTitleInfo().toStdString();
}

} // namespace ichs_viewer_test
