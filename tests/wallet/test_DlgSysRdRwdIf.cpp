/*
 * Checks the reward notice dialog through its visible state: text, picture, countdown and closing.
 * The fixture adds two dictionary texts and puts a fake main window into tenroCtx() before a test
 * builds its dialog. Closing is then judged both by the dialog's visibility and by the dialog type
 * that the fake records. Ticks are made by calling Timer1Timer directly, so the tests never wait
 * for real seconds.
 */
#include "CDlgSysRdRwdIf.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXPropsTMnger.h"
#include "CTenroImage.h"
#include "IDlgMainWnd.h"
#include "WalletTestEnv.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The main window as the notice sees it: only the request to drop a dialog is recorded.
class FakeDlgMainWnd : public IDlgMainWnd
{
public:
    // The global pointer is borrowed for the lifetime of this object and the destructor puts the
    // old one back. Nested fakes must therefore be destroyed in reverse order of creation.
    FakeDlgMainWnd() : m_prev(tenroCtx().DLG_MAINWND) { tenroCtx().DLG_MAINWND = this; }
    ~FakeDlgMainWnd() override { tenroCtx().DLG_MAINWND = m_prev; }
    // A copy would share m_prev, and its destructor would reset the global pointer while the first
    // object is still in use.
    FakeDlgMainWnd(const FakeDlgMainWnd &) = delete;
    FakeDlgMainWnd &operator=(const FakeDlgMainWnd &) = delete;

    // A list keeps repeats, so comparing it with a one-element list also proves that the request
    // came exactly once.
    QList<int32_t> dropped;

    void dotrs_AppComInRoom(int32_t) override { }
    void web_UserClick(const QString &) override { }
    void web_DgmClick(const QString &) override { }
    void web_CntPlgClick(const QString &) override { }
    QString parse_RecChatMsg(const QString &t) const override { return t; }
    QString RootPath_EXE() const override { return QString(); }
    void post_DelMsgDlg(int32_t) override { }
    void post_DelQXMDlg(int32_t dgtp) override { dropped << dgtp; }
    void dotrs_UserReqSendShortMsg(const QString &, const QString &) override { }
    void dotrs_ReqAddUserToSAct(int32_t, const QString &) override { }
    void dotrs_ReqDelUserToSAct(int32_t, const QString &) override { }
    bool is_UserInList(int32_t, const QString &) const override { return false; }
    bool IS_CanChatAll() const override { return true; }
    int32_t get_FbtMsgDwct() const override { return 0; }
    bool is_InWordShield(const QString &) const override { return false; }
    QVector<TDlgSrvItem> get_ServerList(int32_t &nowIndex) const override
    {
        // The out parameter is written even though the list is empty, so a caller does not read an
        // unset index.
        nowIndex = -1;
        return {};
    }
    void set_NowServerUserCount(int32_t) override { }
    int32_t get_HallUserCount() const override { return 0; }
    int32_t pmt_srv_maxct() const override { return 0; }
    QString lgurl_LoginPage() const override { return QString(); }
    int32_t lgsz_w() const override { return 0; }
    void dts_DSnd_TrsSvKey(int32_t) override { }
    void doPageUrl_BuyGold() override { }
    TQXMDlgMnger *get_QXMDlgMnger() override { return nullptr; }
    int get_RmBetIfDlgType() const override { return 0; }

private:
    IDlgMainWnd *m_prev;
};

class RewardNoticeTest : public ::testing::Test
{
protected:
    // Members are built before this body runs, so env.dic can be filled here. Since mainWnd is
    // declared after env, it is destroyed first and restores the pointer while env still exists.
    RewardNoticeTest()
    {
        env.dic.texts.insert(QStringLiteral("CAP_CLOSE"), QStringLiteral("Close"));
        // The whole %1% mark is replaced, including its last percent sign: 9999 copper gives "You
        // got 9999 copper".
        env.dic.texts.insert(QStringLiteral("STS_SYSRWD_MSG"), QStringLiteral("You got %1%"));
    }
    WalletEnv env;
    FakeDlgMainWnd mainWnd;
};

} // namespace

// With 3 seconds the caption starts without a number, then three ticks show 2, 1 and 0. The notice
// stays open at 0, and only the fourth tick closes it.
TEST_F(RewardNoticeTest, CountsDownOnItsCloseButtonThenCloses)
{
    TDlgSysRdRwdIf dlg;
    dlg.do_SetRwdInfo(3, 9999, 3);
    EXPECT_EQ(dlg.SLabel_Info->text(), QStringLiteral("      You got 9999 copper"));
    dlg.show();
    EXPECT_TRUE(dlg.Timer1->isActive());
    EXPECT_EQ(dlg.SBtn_Close->Caption(), QStringLiteral("Close"));
    QStringList captions;
    for (int i = 0; i < 3; ++i) {
        dlg.Timer1Timer();
        captions << dlg.SBtn_Close->Caption();
    }
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Close (2)"), QStringLiteral("Close (1)"), QStringLiteral("Close (0)")}));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(mainWnd.dropped.isEmpty());
    dlg.Timer1Timer(); // one second after 0
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Timer1->isActive());
    EXPECT_EQ(dlg.Show_Time, 0);
    EXPECT_EQ(mainWnd.dropped, QList<int32_t>{TDlgSysRdRwdIf::DLG_TYPE});
}

// A time of 0 means no countdown: the timer is not started by show() and the caption carries no
// number. The click must still send the same drop request as a timed close.
TEST_F(RewardNoticeTest, NoTimeStaysUntilClosed)
{
    TDlgSysRdRwdIf dlg;
    dlg.do_SetRwdInfo(1001, 2, 0);
    dlg.show();
    EXPECT_FALSE(dlg.Timer1->isActive());
    EXPECT_EQ(dlg.SBtn_Close->Caption(), QStringLiteral("Close"));
    dlg.SBtn_CloseClick();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(mainWnd.dropped, QList<int32_t>{TDlgSysRdRwdIf::DLG_TYPE});
}

TEST_F(RewardNoticeTest, PicturesOfPropsAndOfAnyText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    QDir().mkpath(root + QStringLiteral("other/props"));
    QImage pic(48, 48, QImage::Format_ARGB32);
    pic.fill(Qt::red);
    // The picture is found by prop id under other/props, so it has to be on disk before
    // do_SetRwdInfo asks for it. Prop 1002 gets a name but no file.
    ASSERT_TRUE(pic.save(root + QStringLiteral("other/props/1001.png")));
    TQXPropsTMnger props(root);
    props.prp_ids = {QStringLiteral("1001"), QStringLiteral("1002")};
    props.ini_SysAllPrps({QStringLiteral("1001=Flower"), QStringLiteral("1002=Egg")}, {});

    TDlgSysRdRwdIf dlg(&props);
    dlg.do_SetRwdInfo(1001, 2, 20);
    // The dialog is not shown in this test, so isVisible() would be false for its children in any
    // case. isHidden() reports the label's own state.
    EXPECT_FALSE(dlg.Img_Sts->isHidden());
    // The 48x48 prop picture ends up in an 86x86 label, while the 40x30 face below keeps its own
    // size.
    EXPECT_EQ(dlg.Img_Sts->size(), QSize(86, 86));
    EXPECT_EQ(dlg.SLabel_Info->text(), QStringLiteral("      You got 2 x Flower"));
    // The same dialog is reused, so the picture of prop 1001 must not stay behind when the next
    // prop has none.
    dlg.do_SetRwdInfo(1002, 1, 20); // no picture file
    EXPECT_TRUE(dlg.Img_Sts->isHidden());
    EXPECT_EQ(dlg.Show_Time, 20);

    QImage face(40, 30, QImage::Format_ARGB32);
    face.fill(Qt::blue);
    dlg.do_SetShowImgAndStr(face, QStringLiteral("New face"), 5);
    EXPECT_FALSE(dlg.Img_Sts->isHidden());
    EXPECT_EQ(dlg.Img_Sts->size(), QSize(40, 30));
    EXPECT_EQ(dlg.SLabel_Info->text(), QStringLiteral("      New face"));
    EXPECT_EQ(dlg.Show_Time, 5);
    // Nothing to show changes nothing.
    dlg.do_SetShowImgAndStr(QImage(), QString(), 9);
    EXPECT_EQ(dlg.SLabel_Info->text(), QStringLiteral("      New face"));
    EXPECT_EQ(dlg.Show_Time, 5);
    dlg.do_SetShowImgAndStr(QImage(), QStringLiteral("Text only"), 7);
    EXPECT_TRUE(dlg.Img_Sts->isHidden());
    // Without an image the text is expected bare, not with the six leading spaces that "New face"
    // has above.
    EXPECT_EQ(dlg.SLabel_Info->text(), QStringLiteral("Text only"));
    EXPECT_LE(dlg.SLabel_Info->width(), TDlgSysRdRwdIf::TEXT_WIDTH);
}
