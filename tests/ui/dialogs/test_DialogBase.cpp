/*
 * Checks the questions, reward notices and file pickers that a dialog gets from
 * TKZDlgRpSkinIntface. Each test starts with a TDlgEnvGuard, whose hub hands out prepared answers
 * in order and records what was asked, while its main window records calls. A test loads the
 * answers, calls the dialog and then reads those records. File choices go through a replaceable
 * picker function, and reward notices through a fake creator and a dialog register.
 */
#include "CKZDlgRpSkinIntface.h"
#include "CQXMDlgMnger.h"
#include "DlgTestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class TBaseDlg : public TKZDlgRpSkinIntface
{
public:
    int paints = 0;
    void to_PaintInnerBkImg(bool) override { ++paints; }
};
} // namespace

TEST(DialogBase, QuestionsRefuseQuietlyWhenHiddenOrEmpty)
{
    TDlgEnvGuard env;
    TBaseDlg d;
    // The prepared answers are all 1, so a result of 2 can only be the dialog's own refusal, not a
    // reply from the hub.
    env.hub.answers = {1, 1, 1};
    EXPECT_EQ(d.Show_NPSelDlg(QStringLiteral("继续吗？")), 2);
    EXPECT_EQ(d.Show_SugBuyMnyDlg(QStringLiteral("钱不够")), 2);
    d.Show_NPMsgDlg(QStringLiteral("x"), 5);
    EXPECT_TRUE(env.hub.asked.isEmpty()) << "nothing is shown over a hidden dialog";
    d.show();
    EXPECT_EQ(d.Show_NPSelDlg(QString()), 2);
    EXPECT_TRUE(env.hub.asked.isEmpty());
    EXPECT_EQ(d.Show_NPSelDlg(QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("好"), QStringLiteral("不")), 1);
    // Stops the test here if nothing was asked, since the lines below index the record.
    ASSERT_EQ(env.hub.asked.size(), 1);
    EXPECT_EQ(env.hub.asked[0].okCaption, QStringLiteral("好"));
    EXPECT_EQ(env.hub.asked[0].cancelCaption, QStringLiteral("不"));
    EXPECT_EQ(env.hub.asked[0].title, QStringLiteral("T"));
    d.Show_NPMsgDlg(QStringLiteral("完成"), 7);
    EXPECT_TRUE(env.hub.asked[1].onlyOk);
    EXPECT_EQ(env.hub.asked[1].showTime, 7);
}

TEST(DialogBase, BuyMoneyOpensThePageOnlyOnOk)
{
    TDlgEnvGuard env;
    TBaseDlg d;
    d.show();
    // Used up in order: the first question is answered 2 and must open nothing, the second 1 and
    // must call buygold.
    env.hub.answers = {2, 1};
    EXPECT_EQ(d.Show_SugBuyMnyDlg(QString()), 2); // an empty text is asked all the same
    EXPECT_EQ(env.hub.asked[0].showTime, 30);
    EXPECT_EQ(env.hub.asked[0].okCaption, env.T("QXCNT_USCNTMNY_BUYVIRMNY"));
    EXPECT_TRUE(env.mainWnd.calls.isEmpty());
    EXPECT_EQ(d.Show_SugBuyMnyDlg(QStringLiteral("买吗")), 1);
    EXPECT_EQ(env.mainWnd.calls, QStringList{"buygold"});
}

TEST(DialogBase, SpreadsheetReplaceCheck)
{
    TDlgEnvGuard env;
    TBaseDlg d;
    d.show();
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("表"));
    EXPECT_FALSE(d.Is_CanDoSvXLSFile(QString()));
    EXPECT_TRUE(d.Is_CanDoSvXLSFile(base)) << "nothing exists: no question";
    EXPECT_TRUE(env.hub.asked.isEmpty());
    // Both spellings are created because the name passed in has no extension and may stand for
    // either file.
    for (const char *ext : {".xls", ".xlsx"}) {
        QFile f(base + QLatin1String(ext));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The first call is refused and must leave the files alone; the second is accepted and may
    // remove one of them.
    env.hub.answers = {2, 1};
    EXPECT_FALSE(d.Is_CanDoSvXLSFile(base));
    EXPECT_TRUE(QFile::exists(base + ".xls"));
    EXPECT_TRUE(d.Is_CanDoSvXLSFile(base));
    // A bare name is exported as base.xls: that file is replaced only by a whole new one; its
    // twin goes now.
    EXPECT_TRUE(QFile::exists(base + ".xls"));
    EXPECT_FALSE(QFile::exists(base + ".xlsx"));
    EXPECT_EQ(env.hub.asked[0].text, env.T("DTT_MSG_FRPSE"));
}

TEST(DialogBase, FilePickersUseTheExportFolderAndFilters)
{
    TDlgEnvGuard env;
    TBaseDlg d;
    QString gotDir, gotFilter, gotExt, gotName;
    // Stands in for the file window and notes its arguments. Saving returns the folder plus the
    // suggested name; opening returns an empty string, as a cancelled choice would.
    TKZDlgRpSkinIntface::file_Picker = [&](QWidget *, bool save, const QString &dir, const QString &filter,
                                           const QString &ext, const QString &name) {
        gotDir = dir;
        gotFilter = filter;
        gotExt = ext;
        gotName = name;
        return save ? dir + name : QString();
    };
    QTemporaryDir root;
    // Puts the program's root into the temporary folder, so the export folder created by the call
    // disappears with it.
    struct TRootWnd : TDlgFakeMainWnd
    {
        QString r;
        QString RootPath_EXE() const override { return r; }
    } mw;
    mw.r = root.path() + "/";
    tenroCtx().DLG_MAINWND = &mw;
    const QString n = d.get_SaveTXTFileName(QStringLiteral("名单"));
    EXPECT_EQ(gotDir, root.path() + "/" + env.T("DTT_DIRN") + "/");
    EXPECT_TRUE(QDir(gotDir).exists());
    EXPECT_EQ(gotFilter, env.T("DTT_TXTF_FT") + "|*.txt");
    EXPECT_EQ(gotExt, QStringLiteral("txt"));
    // The name comes back just as the picker gave it: txt was passed along as extension but is not
    // appended.
    EXPECT_EQ(n, gotDir + QStringLiteral("名单"));
    d.get_SaveXLSFileName(QStringLiteral("名单"));
    EXPECT_EQ(gotFilter, env.T("DTT_XLSF_FT") + "|*.xls;*.xlsx");
    EXPECT_TRUE(gotExt.isEmpty());
    // Filled beforehand to show that a cancelled choice clears the caller's variable rather than
    // leaving the old name in it.
    QString f = QStringLiteral("stale");
    EXPECT_FALSE(d.doShowDlg_OpenFile(root.path(), QStringLiteral("SGF|*.sgf"), QStringLiteral("sgf"), f));
    EXPECT_TRUE(f.isEmpty());
    // The picker is static and its lambda refers to this test's locals, so it must not outlive the
    // test.
    TKZDlgRpSkinIntface::file_Picker = nullptr;
}

TEST(DialogBase, RewardNoticeReplacesTheOneRegistered)
{
    TDlgEnvGuard env;
    TDlgFakeCreator creator;
    TQXMDlgMnger reg;
    env.mainWnd.reg = &reg;
    tenroCtx().DLG_CREATOR = &creator;
    TBaseDlg d;
    d.Show_NPMsgDlg_Img(QImage(), QStringLiteral("奖励"), 5);
    EXPECT_TRUE(creator.made.isEmpty()) << "nothing over a hidden dialog";
    d.show();
    d.Show_NPMsgDlg_Img(QImage(), QStringLiteral("奖励"), 5);
    // A QPointer turns null once its dialog is destroyed, which is how the replacement is proved
    // below.
    QPointer<QDialog> first = creator.last;
    ASSERT_EQ(creator.made, QStringList{"rwd:" + env.T("APP_TITLE") + ":奖励:5"});
    EXPECT_EQ(reg.get_Dlg(202), first.data()) << "left to the register";
    d.Show_NPMsgDlg_Img(QImage(), QStringLiteral("再奖励"), 5);
    // The replaced dialog is freed by a deferred delete. No event loop runs here, so the pending
    // deletion is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(reg.get_Dlg(202), creator.last.data());
    // without a register the notice is freed after it closed
    env.mainWnd.reg = nullptr;
    // This time no deferred deletes are flushed: the notice must already be gone when the call
    // returns.
    d.Show_NPMsgDlg_Img(QImage(), QStringLiteral("x"), 5);
    EXPECT_TRUE(creator.last.isNull());
}
