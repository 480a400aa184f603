// The main window's tools: the right tool bar and its flashes, web addresses, the title, the
// settings and the hot key, the money texts, the mailbox and the openers.
#include "CShellFormEnv.h"
#include "CKZShellTexts.h"
#include "CQXMMailDesk.h"
#include "CQXMHallDesk.h"
#include "CQXMWalletDesk.h"

#include "CDlgQXUserMail.h"
#include "CDlgSelfMnyBox.h"
#include "CDlgSendVirMoney.h"
#include "CDlgSetting.h"
#include "CDlgCsmCntManage.h"
#include "CDlgRmBetIfAll.h"
#include "CQXMCsmCntDlgs.h"
#include "CTenroResourceMIX.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "CDlgToSrchUser.h"
#include "CFrameRecWnd.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZHotKeySetting.h"
#include "CKZImgGdiBitBtn.h"
#include "CTextContrast.h"
#include "CTenroImage.h"
#include "CKZLangUrlDic.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZSkinIndices.h"
#include "CKZUsMailMng.h"
#include "CQXMDlgMnger.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUserDirs.h"
#include "dlgfrms/CDialogWaitSvInfo.h"
#include "dlgfrms/CDlgCntRemind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <gtest/gtest.h>
#include <variant>

namespace test_tools {
using namespace shellenv;

// The button's own state: the hall stays locked in these tests until a login.
bool on(const QWidget *w)
{
    // isEnabledTo stops at the parent, so a disabled ancestor above it does not count. Plain
    // isEnabled() would report false for a button whose bar is locked, whatever the button's own
    // state.
    return w->isEnabledTo(w->parentWidget());
}

// Fixture with a loaded main window, a recorder for the frames it sends and a list of the web
// addresses it tries to open. The tests drive the window's parts directly and then look at these
// two records, at env.asks for the questions put to the user, or at the widgets themselves.
class Tools : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so the tests may use
        // f() without checking the form again.
        ASSERT_TRUE(env.load());
        rec = std::make_unique<TFrameRecWnd>();
        // The opener is replaced so that no browser starts during a test. Returning true tells the
        // tool bar the address was opened, which keeps it from falling back to the message with
        // the address.
        f().m_Tools.m_UrlOpener = [this](const QUrl &u) {
            opened << u.toString();
            return true;
        };
    }
    // The recorder is dropped here, while the form in env still exists. The member order gives the
    // same guarantee, as rec is declared after env and would be destroyed before it.
    void TearDown() override { rec.reset(); }
    TQXMForm &f() { return *env.form; }
    QStringList sent()
    {
        // Reading empties the record, so a call returns the frames since the previous call. A test
        // can call it once and ignore the result to discard what its preparation sent.
        QStringList t = rec->frame_Texts();
        rec->m_Frames.clear();
        return t;
    }
    TFrameHall *hall()
    {
        // The hall frame is created on the first request and reused afterwards, so users added
        // through one call are still there at the next.
        if (!f().frame_hall)
            f().crt_FrameHall();
        return f().frame_hall;
    }
    // Tells whether a button shows its usual face. The highlighted face of a flash gives false,
    // also after the flash has run out and the button waits for a click.
    bool normal(int btn) { return TQXMToolBar::is_RgtBtnNormal(f().m_Tools.btn(btn)); }

    TLoadedForm env;
    std::unique_ptr<TFrameRecWnd> rec;
    QStringList opened;
};

// ---- web addresses

TEST(LangUrlDic, HyphensBecomeDotsOnlyInValuesWithoutDots)
{
    // The entries cover the parsing rules together: blanks around key and value are trimmed, and a
    // line without a key or without an equals sign is ignored. In a value without dots the hyphens
    // of the path change too, so qp-tenro-cn/a-b becomes qp.tenro.cn/a.b.
    const TKZLangUrlDic d({"NTURL_USBBS=www-tenro-cn", "NTURL_WBHELP=http://help.tenro.cn/how-to",
                           "NTURL_HOMEQP = qp-tenro-cn/a-b ", "PGSZ_W_LGFMPG=wide", "junk", "=x"});
    EXPECT_EQ(d.NTURL_USBBS, "www.tenro.cn");
    EXPECT_EQ(d.NTURL_WBHELP, "http://help.tenro.cn/how-to"); // a real address keeps its hyphens
    EXPECT_EQ(d.NTURL_HOMEQP, "qp.tenro.cn/a.b");
    EXPECT_TRUE(d.NTURL_USBUYDMD.isEmpty());
    // A width that is not a number reads as 0 instead of failing; 420 is taken as it stands.
    EXPECT_EQ(d.lgsz_w, 0);
    EXPECT_EQ(TKZLangUrlDic({"PGSZ_W_LGFMPG=420"}).lgsz_w, 420);
}

TEST_F(Tools, OnlyHttpAndHttpsAddressesLeaveTheProgram)
{
    const struct
    {
        const char *url;
        bool ok;
    } cases[] = {{"http://127.0.0.1/help.html", true},
                 {"HTTPS://example.org/x?a=1", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"tenro://set_pm/1", false},
                 {"", false},
                 {"http://", false}};
    for (const auto &c : cases)
        EXPECT_EQ(f().m_Tools.open_WebUrl(QString::fromLatin1(c.url)), c.ok) << c.url;
    // Two of the seven rows are allowed. The count shows that a refused address never reached the
    // opener, which the return value alone would not prove.
    EXPECT_EQ(opened.size(), 2);
    // The help and forum buttons open the language library's addresses, without a password.
    opened.clear();
    f().m_Tools.Btn_BaseToolsClick(1);
    f().m_Tools.Btn_BaseToolsClick(9);
    EXPECT_EQ(opened, (QStringList{"http://127.0.0.1/help.html", "http://127.0.0.1/bbs.html"}));
}

TEST_F(Tools, WithoutABrowserTheUserIsGivenTheAddress)
{
    // An opener that returns false stands for a machine where no browser could be started. The
    // address must then reach the user in two ways, inside the message and on the clipboard.
    f().m_Tools.m_UrlOpener = [](const QUrl &) { return false; };
    f().show();
    // Questions asked so far are dropped, so that the count below belongs to this click alone.
    env.asks.clear();
    f().m_Tools.Btn_BaseToolsClick(9);
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_TRUE(env.asks[0].text.contains("http://127.0.0.1/bbs.html")) << env.asks[0].text.toStdString();
    EXPECT_TRUE(env.asks[0].text.contains(QStringLiteral("浏览器")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "http://127.0.0.1/bbs.html");
}

// ---- tool bar

TEST_F(Tools, TenButtonsWithTheirCaptions)
{
    const char *keys[] = {"CAP_PTHELP",  "CAP_PTSET",   "CAP_SGFCAP", "KZREC_FILESGD", "CAP_SHOP",
                          "CAP_PTGROUP", "CAP_PTQXCNT", "CAP_PTASS",  "CAP_PTBBS",     "UMIL_CAP"};
    // Button numbers start at 1 while the key array starts at 0, hence keys[i - 1]. The buttons
    // stand 52 pixels apart and are 50 high, which leaves a gap of 2; button 10 starts at 6 + 9 *
    // 52 = 474.
    for (int i = 1; i <= 10; ++i) {
        TKZImgGdiBitBtn *b = f().m_Tools.btn(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->objectName(), QStringLiteral("Btn_BaseTools_%1").arg(i));
        EXPECT_EQ(b->geometry(), QRect(8, 6 + (i - 1) * 52, 45, 50));
        EXPECT_FALSE(tenroText(keys[i - 1]).isEmpty()) << keys[i - 1];
    }
}

// The highlighted mail and club buttons keep their black caption readable on the dark tool bar:
// the face behind it is light and opaque.
TEST_F(Tools, HighlightedButtonsReadOnTheToolBar)
{
    TQXMForm &m = f();
    m.resize(1024, 768);
    m.show();
    // As after a login: the hall in place of the login frame, the tool bar beside it.
    m.m_Connection.Show_Hall();
    m.Hall_UnLock();
    // The layout must settle before anything is grabbed, since the pictures are cut out at the
    // positions the buttons have at that moment.
    QCoreApplication::processEvents();
    m.m_Tools.mail_Flash(true);
    m.m_Tools.club_Flash(true);
    // As the window shows it: the button over the bar.
    const auto shot = [&](TKZImgGdiBitBtn *b) { return m.grab(QRect(b->mapTo(&m, QPoint()), b->size())).toImage(); };
    // The rectangle of the caption text alone, built from the label position and the fitted font.
    // The contrast is measured inside it, so the icon and the rest of the button face do not
    // influence the result.
    const auto caption = [&](TKZImgGdiBitBtn *b) {
        const QFontMetrics fm(b->fit_Font());
        return QRect(b->LabelPos().cap_left, b->LabelPos().cap_top, fm.horizontalAdvance(b->Caption()), fm.height());
    };
    for (int i : {6, 10}) {
        TKZImgGdiBitBtn *b = m.m_Tools.btn(i);
        // Makes sure the highlighted face is the one being measured. Without this check the test
        // could pass on the normal look and say nothing about the highlight.
        ASSERT_FALSE(normal(i));
        EXPECT_GE(tenro_TextContrast(shot(b), caption(b)), 4.5) << i;
    }
    // The same captions in the normal look, white on the bar.
    m.m_Tools.reset_Atten();
    // The same two buttons are measured again after reset_Atten, this time with their normal face
    // against the bar behind them.
    for (int i : {6, 10}) {
        TKZImgGdiBitBtn *b = m.m_Tools.btn(i);
        ASSERT_TRUE(normal(i));
        EXPECT_GE(tenro_TextContrast(shot(b), caption(b)), 4.5) << i;
    }
}

TEST_F(Tools, FlashesCountIndependentlyAndStayLitUntilClicked)
{
    // A flash counts down from 10, one step per timer call, with the highlighted face on odd
    // counts and the normal face on even ones. The start itself highlights the button at once.
    // After the step at 0 the flash is over, but the face stays highlighted until a click. The
    // timer is driven by hand here, so the counts do not depend on real time.
    TQXMForm &m = f();
    TQXMToolBar &t = m.m_Tools;
    const auto *timer = m.findChild<QTimer *>(QStringLiteral("Timer_GrpAtten"));
    ASSERT_NE(timer, nullptr);
    t.mail_Flash(true);
    EXPECT_FALSE(normal(10));
    for (int i = 0; i < 3; ++i)
        t.Timer_GrpAttenTimer();
    EXPECT_FALSE(normal(10)); // 7, odd: highlighted
    t.club_Flash(true);
    EXPECT_TRUE(t.club_Flashing());
    t.Timer_GrpAttenTimer();
    EXPECT_TRUE(normal(10)); // 6: normal, so the club flash left the mail count alone
    EXPECT_FALSE(normal(6)); // 9: highlighted
    // Six steps take the mail count from 6 to 0 and the club count from 9 to 3. A count of 0 still
    // counts as flashing; the next call ends it.
    for (int i = 0; i < 6; ++i)
        t.Timer_GrpAttenTimer();
    EXPECT_TRUE(t.mail_Flashing()); // 0: the last step
    t.Timer_GrpAttenTimer();
    EXPECT_FALSE(normal(10)); // finished: lit until clicked
    EXPECT_FALSE(t.mail_Flashing());
    EXPECT_TRUE(t.club_Flashing());
    EXPECT_TRUE(timer->isActive()); // the club flash still runs
    // The club count stands at 2 here, so it passes 1 and 0 and ends on the third call. With no
    // flash left the timer must stop as well.
    for (int i = 0; i < 3; ++i)
        t.Timer_GrpAttenTimer();
    EXPECT_FALSE(t.club_Flashing());
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(normal(6));
    // A click on the mail button puts it back and opens the mailbox.
    t.Btn_BaseToolsClick(10);
    EXPECT_TRUE(normal(10));
    // The click clears the highlight of its own button. The club button was not clicked and has to
    // stay lit although its flash has ended.
    EXPECT_FALSE(normal(6));
    EXPECT_NE(m.m_Boxes.reg_Dlg(DGTP_QXUSERMAIL), nullptr);
}

TEST(ToolBar, GomokuHasNoRecordsAndDraughtsNoRecordings)
{
    // Both kinds need a window of their own, so the test loads its environments itself instead of
    // using the fixture. Button 4 is disabled for kinds 3 and 4 once it is clicked, button 3 just
    // for kind 4.
    for (int gmtp : {3, 4}) {
        TLoadedForm env;
        ASSERT_TRUE(env.load(gmtp));
        TQXMForm &m = *env.form;
        m.m_Tools.Btn_BaseToolsClick(4);
        EXPECT_FALSE(on(m.m_Tools.btn(4))) << gmtp;
        if (gmtp == 4) {
            m.m_Tools.Btn_BaseToolsClick(3);
            EXPECT_FALSE(on(m.m_Tools.btn(3)));
            // For kind 4 the two clicks must not have opened a frame either: the factory records
            // what it makes, and the list has to stay empty.
            EXPECT_TRUE(env.factory.made.isEmpty());
        } else {
            EXPECT_TRUE(on(m.m_Tools.btn(3)));
        }
    }
}

TEST_F(Tools, ToolBoxMenuFollowsGameKindAndUploadRight)
{
    // The popper is replaced so that the menu is handed to the test and not shown on screen, where
    // it would wait for the user to choose.
    QMenu *shown = nullptr;
    f().m_Tools.m_MenuPopper = [&shown](QMenu *m, const QPoint &) { shown = m; };
    f().m_Tools.Btn_BaseToolsClick(8);
    ASSERT_NE(shown, nullptr);
    // The record maker's sub-menu, a separator, the upload.
    const QList<QAction *> acts = shown->actions();
    ASSERT_EQ(acts.size(), 3);
    ASSERT_NE(acts.front()->menu(), nullptr);
    EXPECT_TRUE(acts.front()->isEnabled()); // Go client
    // The upload entry is always present and merely greyed when the user lacks the right, so the
    // menu has three entries in both cases.
    EXPECT_EQ(acts.back()->isEnabled(), f().USER_INFO->can_UpLoadVod());
    // The maker's item shows the Go picture of the menu icons; the sub-menu's head none.
    EXPECT_TRUE(acts.front()->icon().isNull());
    const QList<QAction *> sub = acts.front()->menu()->actions();
    ASSERT_FALSE(sub.isEmpty());
    ASSERT_GE(f().RES_MIX->SMenuIconList.size(), 1);
    // Both pictures are converted to the same format first, because QImage also compares the
    // format and would call equal pixels in different formats unequal.
    const QImage go = f().RES_MIX->SMenuIconList.at(0).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(sub.front()->icon().isNull());
    EXPECT_EQ(sub.front()->icon().pixmap(go.size()).toImage().convertToFormat(QImage::Format_ARGB32), go);
}

TEST_F(Tools, SkinWidthChoosesTiledOrStretched)
{
    // The two widths sit on either side of the limit: 347 is still tiled, 348 is the first width
    // that is stretched.
    QImage narrow(347, 60, QImage::Format_RGB32), wide(348, 60, QImage::Format_RGB32);
    narrow.fill(Qt::red);
    wide.fill(Qt::blue);
    // The wallet box must exist before the picture changes. It then shows that a dialog already
    // held is given the new picture and style, not just the main window.
    f().showDlg_UsSelfBox();
    auto *box = static_cast<TSPanelSkinForm *>(f().getDlg_Sts_SelfBox());
    ASSERT_NE(box, nullptr);
    f().m_Tools.reDraw_BkImg(narrow);
    EXPECT_EQ(f().S_SBkImgDwStyle(), spfdws_title);
    // The held wallet box takes the picture and its style too.
    EXPECT_EQ(box->S_SBkImgDwStyle(), spfdws_title);
    EXPECT_EQ(box->S_SkinBakGdiBmp().width(), 347);
    f().m_Tools.reDraw_BkImg(wide);
    EXPECT_EQ(f().S_SBkImgDwStyle(), spfdws_stretch);
    // A null picture is ignored and the style of the last real picture stays, here the stretched
    // one.
    f().m_Tools.reDraw_BkImg(QImage()); // nothing
    EXPECT_EQ(f().S_SBkImgDwStyle(), spfdws_stretch);
}

// The tool bar's picture is the part of the window's picture under it, outlined: drawing it once
// more changes nothing when it is up to date.
QImage toolBarPicture(TQXMForm &m)
{
    // Finds the bar's image by its object name. If it does not exist the result is a null QImage,
    // which toolBarUpToDate treats as a failure.
    auto *img = m.findChild<TTenroImage *>(QStringLiteral("Image_RgtToolBk"));
    return img ? img->Picture : QImage();
}

bool toolBarUpToDate(TQXMForm &m)
{
    // The picture is kept before the redraw so that old and new can be compared. QImage shares its
    // data and detaches on writing, so the kept copy does not change with the redraw. Note that
    // the check redraws the bar itself: afterwards the bar is up to date whatever the answer was.
    const QImage now = toolBarPicture(m);
    m.m_Tools.reDraw_RightTools();
    return !now.isNull() && toolBarPicture(m) == now;
}

// A skin picked in the settings dialog re-skins the window at once: its draw style follows the
// picture's width, and the tool bar shows the new picture under it.
TEST_F(Tools, SkinPickedInTheSettingsReachesTheToolBar)
{
    TQXMForm &m = f();
    m.resize(1024, 768);
    m.show();
    m.m_Connection.Show_Hall();
    m.Hall_UnLock();
    QCoreApplication::processEvents();
    // The bar has to be visible first, which takes the hall and the unlocking above; otherwise the
    // picture kept as "before" would not be the one a user sees.
    ASSERT_TRUE(m.Panel_RightTools->isVisible());
    const QImage before = toolBarPicture(m);
    m.m_Tools.Btn_BaseToolsClick(2);
    auto *dlg = qobject_cast<TDlgSetting *>(m.QXMDlg_Mnger->get_Dlg(DGTP_USSETTING));
    ASSERT_NE(dlg, nullptr);
    ASSERT_GE(dlg->CBox_SkinSel->count(), 2);
    // Takes an index that differs from the current one. A combo box reports no change when the
    // same index is set again, and the window would then not be re-skinned at all.
    const int other = dlg->CBox_SkinSel->currentIndex() == 1 ? 0 : 1;
    dlg->CBox_SkinSel->setCurrentIndex(other);
    const QImage &pic = dlg->skbkimg_lst.at(other);
    // Equal cache keys mean both images share the same data, so this shows that the window holds
    // the very picture of the list without comparing pixels.
    EXPECT_EQ(m.S_SkinBakGdiBmp().cacheKey(), pic.cacheKey());
    EXPECT_EQ(m.S_SBkImgDwStyle(), pic.width() < 348 ? spfdws_title : spfdws_stretch);
    // The picture must differ from the old one and also match a fresh drawing. The first check
    // alone would accept a wrong part of the skin, the second alone a skin that was never changed.
    EXPECT_NE(toolBarPicture(m), before);
    EXPECT_TRUE(toolBarUpToDate(m));
    dlg->close();
    // Saves a picture of the window for inspection by eye when the environment variable names a
    // folder. Without it nothing is written, and the test result does not depend on it.
    if (const QString shots = qEnvironmentVariable("TENRO_LAYOUT_SHOTS"); !shots.isEmpty())
        m.grab().save(shots + QStringLiteral("/skin_picked_%1.png").arg(other));
}

// The dialogs held beside the hall (the organiser console, the global bet dialog) take a skin
// picked meanwhile too, and after a question they stay on top as the register's do.
TEST_F(Tools, SkinPickedInTheSettingsReachesTheHeldDialogs)
{
    TQXMForm &m = f();
    // Opening the organiser console also creates the object that holds it, so this call has to
    // come before the links are read. The two checks that follow protect the dereferences in the
    // list.
    m.toShowDlg_CsmCntManage();
    ASSERT_NE(m.QXCsmCntDlgs_Links, nullptr);
    ASSERT_NE(m.wallet_Desk(), nullptr);
    const QList<TKZDlgRpSkinIntface *> held = {m.QXCsmCntDlgs_Links->console(), m.wallet_Desk()->bet_Dlg()};
    for (TKZDlgRpSkinIntface *d : held) {
        ASSERT_NE(d, nullptr);
        // Both dialogs are shown before the skin is picked, so the test covers dialogs that are
        // open while the change happens.
        d->show();
    }
    m.m_Tools.Btn_BaseToolsClick(2);
    auto *dlg = qobject_cast<TDlgSetting *>(m.QXMDlg_Mnger->get_Dlg(DGTP_USSETTING));
    ASSERT_NE(dlg, nullptr);
    ASSERT_GE(dlg->CBox_SkinSel->count(), 2);
    const int other = dlg->CBox_SkinSel->currentIndex() == 1 ? 0 : 1;
    dlg->CBox_SkinSel->setCurrentIndex(other);
    const QImage &pic = dlg->skbkimg_lst.at(other);
    for (TKZDlgRpSkinIntface *d : held) {
        EXPECT_EQ(d->S_SkinBakGdiBmp().cacheKey(), pic.cacheKey()) << d->metaObject()->className();
        EXPECT_EQ(d->S_SBkImgDwStyle(), m.S_SBkImgDwStyle()) << d->metaObject()->className();
    }
    dlg->close();
    // The flag is checked in both directions: set while the dialogs should stay on top, and gone
    // after the second call. A flag left behind would keep them above other windows for good.
    m.m_Boxes.set_SmDlgsOnTop(true);
    for (TKZDlgRpSkinIntface *d : held)
        EXPECT_TRUE(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << d->metaObject()->className();
    m.m_Boxes.set_SmDlgsOnTop(false);
    for (TKZDlgRpSkinIntface *d : held) {
        EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << d->metaObject()->className();
        d->close();
    }
}

// The skin picked and confirmed with OK is saved: the next start shows it.
TEST_F(Tools, SkinPickedInTheSettingsIsKeptForTheNextStart)
{
    TQXMForm &m = f();
    // Starts from 0 so that picking index 1 is a real change and the saved value cannot be one
    // that was there before.
    m.SETTING_DIC->INFO_APPSKIN_BKIMG = 0;
    m.m_Tools.Btn_BaseToolsClick(2);
    auto *dlg = qobject_cast<TDlgSetting *>(m.QXMDlg_Mnger->get_Dlg(DGTP_USSETTING));
    ASSERT_NE(dlg, nullptr);
    ASSERT_GE(dlg->CBox_SkinSel->count(), 2);
    dlg->CBox_SkinSel->setCurrentIndex(1);
    dlg->SBtn_OKClick();
    EXPECT_EQ(m.SETTING_DIC->INFO_APPSKIN_BKIMG, 1);
    // A second settings object is built from the configuration folder. Its value comes from what
    // was stored there, so it proves the choice was written and not just kept in memory.
    TTENROSettingInfoDic reread(TTenroUserDirs::config(), true);
    EXPECT_EQ(reread.INFO_APPSKIN_BKIMG, 1);
    // The window keeps the picture it shows.
    EXPECT_EQ(m.S_SkinBakGdiBmp().cacheKey(), dlg->skbkimg_lst.at(1).cacheKey());
}

// The window's picture is stretched over the window: after a resize the tool bar shows the part
// now under it, over its whole height.
TEST_F(Tools, ToolBarFollowsTheWindowSize)
{
    TQXMForm &m = f();
    m.show();
    m.m_Connection.Show_Hall();
    m.Hall_UnLock();
    m.showNormal();
    // Two sizes are used so that both dimensions change between the rounds; a bar that adapted
    // just once would fail in the second.
    for (const QSize sz : {QSize(900, 640), QSize(1000, 760)}) {
        SCOPED_TRACE(sz.width());
        m.resize(sz);
        auto *img = m.findChild<TTenroImage *>(QStringLiteral("Image_RgtToolBk"));
        ASSERT_NE(img, nullptr);
        // The new size reaches the bar's image through later events, so the test waits until
        // picture and image agree in size. Comparing at once could meet the old picture.
        ASSERT_TRUE(tenro_WaitUntil([&] { return toolBarPicture(m).size() == img->size(); }));
        EXPECT_TRUE(toolBarUpToDate(m));
    }
}

// ---- title

class TCallRoom : public TFakeRoomFrame
{
public:
    using TFakeRoomFrame::TFakeRoomFrame;
    // Set by the test to say whether the room in front allows a call to the manager. It starts as
    // false, and the window asks for it through can_CallManager when the title is updated.
    bool canCall = false;
    bool can_CallManager() override { return canCall; }
};

TEST_F(Tools, TitleFollowsServersAndTabs)
{
    TQXMForm &m = f();
    // Adds a named server to the login list. The list owns its entries, hence the move of the
    // unique_ptr.
    auto addSv = [&m](const QString &id, const QString &name) {
        auto s = std::make_unique<TTenroServerInfo>(id, 0);
        s->Server_Name = name;
        m.SrvLst_Login.Server_List.push_back(std::move(s));
    };
    m.SrvLst_Login.Server_List.clear();
    addSv("1001", "East");
    m.SrvLst_Login.Server_Index = 0;
    // Has to be set before open_Tab, because the cast of the opened room further down relies on
    // the factory having made a TCallRoom.
    env.factory.maker = [](TRoomKind, QWidget *parent) {
        auto *r = new TCallRoom(parent);
        r->canCall = true;
        return r;
    };
    // The title as the task bar shows it: the kind marker before the product's name is not in it.
    ASSERT_GE(m.PT_GM_TITLE.size(), 2);
    EXPECT_EQ(m.PT_GM_TITLE.at(0).unicode(), 128 + m.PT_GM_TYPE);
    const QString T = m.PT_GM_TITLE.mid(1);
    // One server is listed and the first tab is in front, so the title ends with the hall's name
    // and no server is named. After the second server is added the title names the current one,
    // index 0, East.
    m.PageControl_Main->setCurrentIndex(0);
    m.update_FormCaption();
    EXPECT_EQ(m.windowTitle(), T + tenroText("CAP_HALLNAME"));
    addSv("1002", "West");
    m.PageControl_Main->setCurrentIndex(1);
    m.update_FormCaption();
    EXPECT_EQ(m.windowTitle(), T + QStringLiteral("【 East 】") + tenroText("CAP_QXAREA"));
    // The tab in front is not a room here, so there is nobody to call a manager to and the button
    // is grey.
    EXPECT_FALSE(on(m.SBtn_CallManager));
    auto *room = static_cast<TCallRoom *>(m.m_Tabs.open_Tab(TRoomKind::PlayGo, 77, "r", 0));
    ASSERT_NE(room, nullptr);
    m.update_FormCaption();
    EXPECT_EQ(m.windowTitle(), T + QStringLiteral("【 East 】room 77"));
    EXPECT_TRUE(on(m.SBtn_CallManager));
    // A click calls the manager to the room in front for misconduct in a game, once: the button
    // greys until the title is next updated.
    sent();
    m.SBtn_CallManager->Click();
    const QStringList call = sent();
    // Exactly one frame may go out for the click. It starts with the room number 77, taken from
    // the tab in front, and ends with 1 and an empty text.
    ASSERT_EQ(call.size(), 1);
    EXPECT_TRUE(call[0].startsWith(QStringLiteral("0/2008 [77,"))) << call[0].toStdString();
    EXPECT_TRUE(call[0].endsWith(QStringLiteral(",1,\"\"]"))) << call[0].toStdString();
    EXPECT_FALSE(on(m.SBtn_CallManager));
    m.update_FormCaption();
    EXPECT_TRUE(on(m.SBtn_CallManager));
    // The room withdraws its permission. The button does not follow by itself; the next title
    // update reads the new answer.
    room->canCall = false;
    m.update_FormCaption();
    EXPECT_FALSE(on(m.SBtn_CallManager));
}

// Full screen stays within the screen: title, tool bar and tab strip make way and come back.
TEST_F(Tools, FullScreenHidesTheTitleAndComesBack)
{
    TQXMForm &m = f();
    m.m_Connection.Show_Hall();
    // The bar's visibility is remembered instead of assumed, as leaving full screen must restore
    // what was there before and not simply show the bar.
    const bool tools = m.Panel_RightTools->isVisible();
    m.m_Tabs.toggle_FullScreen();
    EXPECT_TRUE(m.m_Tabs.is_FullScreen());
    EXPECT_TRUE(m.Panel_SPF_TitlBase->isHidden());
    EXPECT_TRUE(m.Panel_RightTools->isHidden());
    EXPECT_TRUE(m.PageControl_Main->tabBar()->isHidden());
    const QRect wa = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(wa.contains(m.geometry())) << m.width() << "x" << m.height();
    // No empty band where the title was: the content starts at the top and fills the window.
    EXPECT_EQ(m.Panel_SPF_ContBase->geometry(), m.rect());
    m.m_Tabs.toggle_FullScreen();
    EXPECT_FALSE(m.m_Tabs.is_FullScreen());
    EXPECT_FALSE(m.Panel_SPF_TitlBase->isHidden());
    // Back in the normal view the content must start below the title again, or the two panels
    // would overlap.
    EXPECT_GE(m.Panel_SPF_ContBase->y(), m.Panel_SPF_TitlBase->geometry().bottom());
    EXPECT_EQ(m.Panel_RightTools->isVisible(), tools);
    EXPECT_FALSE(m.PageControl_Main->tabBar()->isHidden());
}

// ---- settings

TEST(SkinIndices, RepairTable)
{
    // The counts limit the indices: a valid index runs from 0 to the count minus 1. With 6 boards,
    // 5 is kept and 6 goes back to the default 3. Each case sets one look, runs the repair for one
    // game kind and checks the outcome. The counts differ in places so that checking against the
    // wrong list shows up.
    TKZSkinCounts counts;
    counts.boards = 6;
    counts.stoneBgs = 4;
    counts.ccStones = 3;
    counts.icBoards = 5;
    counts.ic3DStones = 2;
    counts.ic2DStones = 7;
    counts.pdStones = 2;
    struct Case
    {
        const char *name;
        int gmtp;
        std::function<void(TTENROSettingInfoDic &)> set;
        std::function<bool(const TTENROSettingInfoDic &)> want;
    };
    const Case cases[] = {
        {"board equal to the count", 0, [](auto &s) { s.INFO_SKIN_BOARD = 6; },
         [](auto &s) { return s.INFO_SKIN_BOARD == 3 && s.INFO_CCSKIN_BOARD == 11; }},
        {"last board kept", 0, [](auto &s) { s.INFO_SKIN_BOARD = 5; }, [](auto &s) { return s.INFO_SKIN_BOARD == 5; }},
        {"stone past the list", 4, [](auto &s) { s.INFO_SKIN_STONE = 4; },
         [](auto &s) { return s.INFO_SKIN_STONE == 1; }},
        {"shadow 10", 0, [](auto &s) { s.INFO_SKIN_SHADOW = 10; }, [](auto &s) { return s.INFO_SKIN_SHADOW == 3; }},
        {"3D board -1", 0, [](auto &s) { s.INFO_SKIN_BOARD3D = -1; }, [](auto &s) { return s.INFO_SKIN_BOARD3D == 3; }},
        {"chinese shadow 5", 1, [](auto &s) { s.INFO_CCSKIN_SHADOW = 5; },
         [](auto &s) { return s.INFO_CCSKIN_SHADOW == 4; }},
        {"chinese stone", 1, [](auto &s) { s.INFO_CCSKIN_STONE = 3; },
         [](auto &s) { return s.INFO_CCSKIN_STONE == 0; }},
        {"chinese 3D 10", 1, [](auto &s) { s.INFO_CCSKIN_BOARD3D = 10; },
         [](auto &s) { return s.INFO_CCSKIN_BOARD3D == 7; }},
        {"chess 3D piece against the 3D list", 2,
         [](auto &s) {
             // The 3D switch decides which list limits the piece. There are 2 pieces in 3D, so
             // index 2 is one too many and becomes 0; with the switch off the 7 flat pieces apply
             // and index 6 is kept.
             s.INFO_ICSKIN_STONE3D = true;
             s.INFO_ICSKIN_STONE = 2;
         },
         [](auto &s) { return s.INFO_ICSKIN_STONE == 0; }},
        {"chess flat piece against the flat list", 2,
         [](auto &s) {
             s.INFO_ICSKIN_STONE3D = false;
             s.INFO_ICSKIN_STONE = 6;
         },
         [](auto &s) { return s.INFO_ICSKIN_STONE == 6; }},
        {"chess board", 2, [](auto &s) { s.INFO_ICSKIN_BOARD = 9; }, [](auto &s) { return s.INFO_ICSKIN_BOARD == 2; }},
        {"draughts negative shadow", 3, [](auto &s) { s.INFO_PD_SHADOW = -4; },
         [](auto &s) { return s.INFO_PD_SHADOW == 2; }},
        {"draughts large shadow stays", 3, [](auto &s) { s.INFO_PD_SHADOW = 99; },
         [](auto &s) { return s.INFO_PD_SHADOW == 99; }},
        {"draughts board against chess boards", 3, [](auto &s) { s.INFO_PD_BOARD = 5; },
         [](auto &s) { return s.INFO_PD_BOARD == 3; }},
        {"draughts leaves Go looks alone", 3, [](auto &s) { s.INFO_SKIN_BOARD = 40; },
         [](auto &s) { return s.INFO_SKIN_BOARD == 40; }},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        // Each case starts from fresh settings, so a value changed by an earlier row cannot
        // influence a later one.
        TTENROSettingInfoDic s(dir.path() + "/", false);
        c.set(s);
        // The game kind limits what is repaired. For kind 3 a Go board of 40 stays although there
        // are just 6 boards, and a draughts shadow is corrected below 0 but not above, so 99
        // stays.
        CKZSkinIndices::chk_SkinIndices(s, c.gmtp, counts);
        EXPECT_TRUE(c.want(s)) << c.name;
    }
}

TEST_F(Tools, SettingsOkSavesAppliesAndReports)
{
    TQXMForm &m = f();
    // A reference to the live settings, so the checks below see what the call changed in the
    // running program and not in a copy.
    TTENROSettingInfoDic &cur = *m.SETTING_DIC;
    cur.INFO_SYS_AUTOUSPWD = true;
    cur.INFO_APPSKIN_BKIMG = 2;
    // Stands for what the dialog hands over. Two of its fields are made to differ from the live
    // settings on purpose: if the whole object were copied, the sign-in and skin choices would be
    // overwritten.
    TTENROSettingInfoDic set(TTenroUserDirs::config(), true);
    set.INFO_SYS_AUTOUSPWD = false; // not the dialog's: kept
    set.INFO_APPSKIN_BKIMG = 5;     // not the dialog's: kept
    set.INFO_SKIN_SHADOW = 2;
    set.INFO_SKIN_BOARD3D = 0;
    set.INFO_USER_IsGmInvate = false;
    set.INFO_SYS_NMAILADLG = true;
    // The file is removed first, so that the values read back at the end can only have been
    // written by the call under test.
    QFile::remove(TTenroUserDirs::config() + "TENRO.INI");
    m.m_Settings.set_SelfSysSetting(set);
    EXPECT_TRUE(cur.INFO_SYS_AUTOUSPWD);
    EXPECT_EQ(cur.INFO_APPSKIN_BKIMG, 2);
    EXPECT_EQ(m.RES_MIX->now_shadow, 8); // shadow + 6
    EXPECT_EQ(m.RES_MIX->now_board3d, 0);
    EXPECT_FALSE(m.USER_INFO->is_invated);
    const QStringList s = sent();
    // One frame reports the change, and its first value is F after the invitations were switched
    // off above.
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s.first().startsWith("0/201 [F,")) << s.first().toStdString();
    TTENROSettingInfoDic reread(TTenroUserDirs::config(), true);
    EXPECT_EQ(reread.INFO_SKIN_SHADOW, 2);
    EXPECT_TRUE(reread.INFO_SYS_NMAILADLG);
}

TEST_F(Tools, DefaultsReRegisterTheHotKeyAndReport)
{
    TQXMForm &m = f();
    // The hot key is switched off and registered from that state first, so that the object starts
    // without a key. Only then does restoring the defaults show that the key is registered anew.
    m.SETTING_DIC->INFO_HTKEY_ISSET = false;
    m.m_Settings.rgs_HotKeyFromSetting();
    EXPECT_FALSE(m.KZHotKey_Obj->hky_issetted);
    m.m_Settings.set_SelfSettingToDft();
    // Compared with the setting and not with a fixed value: whatever the default says, the
    // registered state has to agree with it.
    EXPECT_EQ(m.KZHotKey_Obj->hky_issetted, m.SETTING_DIC->INFO_HTKEY_ISSET);
    const QStringList s = sent();
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s.first().startsWith("0/201 ["));
    EXPECT_TRUE(m.hall_Desk()->get_UserSetInfo().IS_RCRMINVAT_PD && m.hall_Desk()->get_UserSetInfo().IS_RCRMINVAT_WZQ);
}

// ---- hot key

TEST_F(Tools, HotKeyTwiceRestoresExactlyTheVisibleDialogs)
{
    TQXMForm &m = f();
    // The window must be the one hot key host known to the program, or a pressed key would never
    // be passed to it.
    ASSERT_EQ(tenroCtx().HOTKEY_HOST, static_cast<IHotKeyHost *>(&m));
    m.SETTING_DIC->INFO_HTKEY_ISSET = true;
    m.SETTING_DIC->INFO_HTKEY_CTRL = true;
    m.SETTING_DIC->INFO_HTKEY_KECHR = 'Q';
    m.m_Settings.rgs_HotKeyFromSetting();
    ASSERT_TRUE(m.KZHotKey_Obj->hky_issetted);
    // Modifiers and key are read back from the registered object, so the test sends exactly what
    // was registered and need not know how the setting is translated.
    const uint32_t mods = m.KZHotKey_Obj->hky_setass, key = m.KZHotKey_Obj->hky_setchr;
    m.m_HallDlgs.show_SearchUser();
    QWidget *srch = m.m_Boxes.reg_Dlg(DGTP_SRCHUSER);
    m.m_HallDlgs.show_Settings();
    QWidget *set = m.m_Boxes.reg_Dlg(DGTP_USSETTING);
    ASSERT_TRUE(srch && set);
    // The settings dialog exists but is hidden before the key is pressed. It must stay hidden
    // after the second press: what comes back is the set of dialogs that were visible, not all
    // existing ones.
    set->hide();
    // A dialog no register of the window holds (a desk's list or bet dialog) goes along too.
    QDialog held;
    held.show();
    m.m_Settings.dotrs_HotKey(mods, key + 1); // another key: nothing
    EXPECT_TRUE(m.Is_SelfShowWnd);
    // The first press with the right key hides the window, the search dialog and the free dialog
    // together; the second one below brings them back.
    m.m_Settings.dotrs_HotKey(mods, key);
    EXPECT_FALSE(m.Is_SelfShowWnd);
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(srch->isVisible());
    EXPECT_FALSE(held.isVisible());
    // A question while hidden gets 2 at once.
    EXPECT_EQ(m.m_Boxes.ask_Sure("sure?", 20), 2);
    m.m_Settings.dotrs_HotKey(mods, key);
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(srch->isVisible());
    EXPECT_TRUE(held.isVisible());
    EXPECT_FALSE(set->isVisible());
    // While the settings dialog takes a key (its label clicked, the key editor up), the press is
    // its own; once the editor has gone the key hides the window again.
    m.m_HallDlgs.show_Settings();
    // The settings dialog is kept between openings, so the pointer from above still refers to the
    // dialog just shown.
    auto *dlg = qobject_cast<TDlgSetting *>(set);
    ASSERT_TRUE(dlg && dlg->isVisible());
    // The label lies on one of the pages, and a widget on a page that is not in front is not
    // visible. The loop finds the page that contains it and clicks the button with the same index.
    for (int i = 0; i < dlg->NtBook_BetBase->count() && i < dlg->btn_list.size(); ++i)
        if (dlg->NtBook_BetBase->widget(i)->isAncestorOf(dlg->Lbl_HtKeyNote))
            Q_EMIT dlg->btn_list[i]->clicked();
    // The key editor opens when the mouse button is released over the label, so a release event is
    // built and sent directly. No real pointer is involved.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), dlg->Lbl_HtKeyNote->mapToGlobal(QPointF(2, 2)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dlg->Lbl_HtKeyNote, &up);
    ASSERT_TRUE(dlg->Edt_HtKey->isVisible());
    // The same key that hid the window before must do nothing now. Otherwise a user choosing a new
    // key would lose the window in the middle of it.
    m.m_Settings.dotrs_HotKey(mods, key);
    EXPECT_TRUE(m.Is_SelfShowWnd);
    // Losing the focus closes the editor, which ends the exception; the next press hides the
    // window again.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(dlg->Edt_HtKey, &out);
    ASSERT_FALSE(dlg->Edt_HtKey->isVisible());
    m.m_Settings.dotrs_HotKey(mods, key);
    EXPECT_FALSE(m.Is_SelfShowWnd);
}

// ---- dialog hub

TEST_F(Tools, WaitWindowIsTheSkinnedOne)
{
    f().m_Boxes.show_Wait(QStringLiteral("wait"), true);
    EXPECT_TRUE(f().is_WaitDlgShown());
    EXPECT_NE(f().findChild<TDialogWaitSvInfo *>(), nullptr);
    // The bar is disabled while the wait window is up, so no tool can be started in the meantime,
    // and closing the wait window enables it again.
    EXPECT_FALSE(f().Panel_RightTools->isEnabled());
    f().m_Boxes.close_Wait(true);
    EXPECT_FALSE(f().is_WaitDlgShown());
    EXPECT_TRUE(f().Panel_RightTools->isEnabled());
}

TEST(DlgHub, FlashNamesByIdOnly)
{
    // The index is the id. The empty names at both ends mark the first ids outside the range 1 to
    // 7; -1 has no place in the array and is checked separately.
    const char *names[] = {"",           "bkwin.swf",  "wtwin.swf", "rdwin.swf", "bkfail.swf",
                           "wtfail.swf", "rdfail.swf", "he.swf",    ""};
    for (int id = 0; id <= 8; ++id)
        EXPECT_EQ(get_FlashFileName(id), QString::fromLatin1(names[id])) << id;
    EXPECT_TRUE(get_FlashFileName(-1).isEmpty());
}

// ---- money

TEST(MoneyTexts, BetReplies)
{
    // Each row pairs an error code with its text, built from the language texts so that the test
    // holds for any wording. The amount is the largest signed 64-bit number and must appear
    // complete and grouped by thousands, which a conversion through a floating-point type would
    // not manage. Code 12009 has no text and gives an empty string.
    struct Case
    {
        int err;
        QString want;
    } cases[] = {
        {0, tenroText("BET_RMBETOK")
                .replace("%1%", "12")
                .replace("%2%", tenroText("MNY_SILVER"))
                .replace("%3%", "9,223,372,036,854,775,807")},
        {12007, tenroText("BET_ERRBYOVTC")},
        {12001, tenroText("BET_ERRBYOVTM")},
        {12003, tenroText("BET_ERRBYNTEGH").replace("%1%", tenroText("MNY_SILVER"))},
        {12005, tenroText("BET_ERRBYSYS")},
        {12006, tenroText("BET_ERRBYBTDB")},
        {12008, tenroText("BET_ERRMSTBETSF")},
        {12009, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TQXMWalletDesk::get_BetToBetText(12, 2, "9223372036854775807", c.err), c.want) << c.err;
    // An amount beyond 64 bits makes no text.
    EXPECT_TRUE(TQXMWalletDesk::get_BetToBetText(12, 1, "9223372036854775808", 0).isEmpty());
}

TEST(MoneyTexts, BetOutcomes)
{
    // The outcome selects the text. A win uses the text with earnings when these are a positive
    // number, so 1500 adds "1,500" while "", "x", "0" and "-30" fall back to the plain one. For
    // outcome 2 the fourth place holds the stake of 1,000 and not the pot of 2,500, and outcome 4
    // is unknown and gives nothing.
    auto k = tenroText("MNY_GOLD");
    struct Case
    {
        int iswin;
        const char *earn;
        QString want;
    } cases[] = {
        {1, "1500",
         tenroText("BET_RMBETWIN_EARN")
             .replace("%1%", "7")
             .replace("%2%", k)
             .replace("%3%", "1,000")
             .replace("%4%", "2,500")
             .replace("%5%", "1,500")},
        {1, "",
         tenroText("BET_RMBETWIN")
             .replace("%1%", "7")
             .replace("%2%", k)
             .replace("%3%", "1,000")
             .replace("%4%", "2,500")},
        {1, "x",
         tenroText("BET_RMBETWIN")
             .replace("%1%", "7")
             .replace("%2%", k)
             .replace("%3%", "1,000")
             .replace("%4%", "2,500")},
        // Earnings of 0 or less: the text without earnings, never an unfilled "%5%".
        {1, "0",
         tenroText("BET_RMBETWIN")
             .replace("%1%", "7")
             .replace("%2%", k)
             .replace("%3%", "1,000")
             .replace("%4%", "2,500")},
        {1, "-30",
         tenroText("BET_RMBETWIN")
             .replace("%1%", "7")
             .replace("%2%", k)
             .replace("%3%", "1,000")
             .replace("%4%", "2,500")},
        {0, "",
         tenroText("BET_RMBETLOSS")
             .replace("%1%", "7")
             .replace("%2%", k)
             .replace("%3%", "1,000")
             .replace("%4%", "2,500")},
        {2, "",
         tenroText("BET_RMBETNTVD")
             .replace("%1%", "7")
             .replace("%2%", k)
             .replace("%3%", "1,000")
             .replace("%4%", "1,000")},
        {3, "", tenroText("BET_RMBETONLYONE").replace("%1%", "7").replace("%2%", k).replace("%4%", "1,000")},
        {4, "", QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TQXMWalletDesk::get_BetPftLosText(7, c.iswin, 1, "1000", "2500", c.earn), c.want)
            << c.iswin << " " << c.earn;
    // Amounts that must not be read as numbers: one beyond 64 bits, a lone minus sign, an exponent
    // and full-width digits. The result is an empty text, not one with 0 in it.
    for (const char *bad : {"99999999999999999999", "-", "1e3", "１２"})
        EXPECT_TRUE(TQXMWalletDesk::get_BetPftLosText(7, 0, 1, bad, "1", "").isEmpty()) << bad;
}

TEST_F(Tools, SendMoneyRefusesManagersAndSends2402)
{
    TQXMForm &m = f();
    TFrameHall *h = hall();
    hall_AddUser(h, 1, "20002", "bob");
    hall_AddUser(h, 1, "30003", "boss", USTPPTF_MNG);
    // The receiver is a manager: the user gets the message and the dialog is not shown. The
    // pointer is tested before use because the dialog may not have been made at all.
    m.m_HallDlgs.show_SendMoney("30003");
    ASSERT_FALSE(env.asks.isEmpty());
    EXPECT_EQ(env.asks.last().text, tenroText("ERR_QXADM_NOTAPPGM"));
    EXPECT_FALSE(m.m_HallDlgs.Dlg_SdMoney && m.m_HallDlgs.Dlg_SdMoney->isVisible());
    hall_AddUser(h, 1, "40004", "carol");
    m.m_HallDlgs.show_SendMoney("20002");
    ASSERT_TRUE(m.m_HallDlgs.Dlg_SdMoney && m.m_HallDlgs.Dlg_SdMoney->isVisible());
    m.m_HallDlgs.show_SendMoney("40004"); // visible: not refilled
    EXPECT_EQ(m.m_HallDlgs.Dlg_SdMoney->sdusid, "20002");
    // The last argument becomes the third value of the frame: T when the receiver is given by id,
    // F when by nickname. The amount travels as text.
    TQXMWalletDesk::dts_QXMny_AppSendMny("10001", "20002", 3, "5000", true);
    TQXMWalletDesk::dts_QXMny_AppSendMny("10001", "bob", 1, "7", false);
    EXPECT_EQ(sent(),
              (QStringList{"0/3004 [\"10001\",\"20002\",T,3,\"5000\"]", "0/3004 [\"10001\",\"bob\",F,1,\"7\"]"}));
}

TEST_F(Tools, WalletBoxIsHeldAndShown)
{
    TQXMForm &m = f();
    ASSERT_TRUE(m.wallet_Desk());
    // The wallet box is not created with the window but on the first click on the shop button.
    // Opening it again must return the same object, so its pointer is compared.
    EXPECT_FALSE(m.wallet_Desk()->wallet_Exists());
    m.m_Tools.Btn_BaseToolsClick(5);
    ASSERT_TRUE(m.wallet_Desk()->wallet_Exists());
    EXPECT_TRUE(m.wallet_Desk()->wallet_IsVisible());
    QWidget *box = m.getDlg_Sts_SelfBox();
    m.showDlg_UsSelfBox();
    EXPECT_EQ(static_cast<QWidget *>(m.getDlg_Sts_SelfBox()), box);
}

// ---- mail

TEST_F(Tools, MailButtonWaitsForTheFirstListAndWritesOnlyToKnownUnblockedUsers)
{
    TQXMForm &m = f();
    // The user id is set before the mail model is told about its user, since the model takes the
    // own user from there.
    m.USER_INFO->user_id = "10001";
    m.mail_Desk()->mail_Model()->set_SelfMailUser();
    EXPECT_FALSE(on(m.m_Tools.btn(10)));
    const TKZMailList none;
    // Five empty lists are enough: the arrival of the first list enables the button, not the
    // presence of mail in it.
    m.mail_Desk()->mail_Model()->dNtRec_FstMailLst(&none, &none, &none, &none, &none);
    EXPECT_TRUE(on(m.m_Tools.btn(10)));

    TFrameHall *h = hall();
    hall_AddUser(h, 1, "20002", "bob");
    hall_AddUser(h, 1, "50005", "pest");
    // This user is in list 1 and in list 2. The second entry is what blocks him, as bob, in list 1
    // alone, can be written to.
    hall_AddUser(h, 2, "50005", "pest");
    m.mail_Desk()->dotrs_ToWriteMail("99999"); // unknown
    EXPECT_EQ(m.m_Boxes.reg_Dlg(DGTP_QXUSERMAIL), nullptr);
    // The earlier count is kept so that exactly one new question can be proved for the blocked
    // user.
    const int asked = int(env.asks.size());
    m.mail_Desk()->dotrs_ToWriteMail("50005"); // blocked: the note, no mailbox
    ASSERT_EQ(env.asks.size(), asked + 1);
    EXPECT_TRUE(env.asks.last().text.contains("pest ( 50005 )"));
    EXPECT_EQ(m.m_Boxes.reg_Dlg(DGTP_QXUSERMAIL), nullptr);
    m.mail_Desk()->dotrs_ToWriteMail("20002");
    auto *box = qobject_cast<TDlgQXUserMail *>(m.m_Boxes.reg_Dlg(DGTP_QXUSERMAIL));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->Edt_Sd_Us->text(), "bob");
    // An empty nickname is ignored, so the receiver already entered stays in the open mailbox.
    m.mail_Desk()->dotrs_ToWriteMail_UsNick(QString()); // nothing
    EXPECT_EQ(box->Edt_Sd_Us->text(), "bob");
}

TEST_F(Tools, NewMailFlashesOrOpensTheBox)
{
    TQXMForm &m = f();
    m.USER_INFO->user_id = "10001";
    m.mail_Desk()->mail_Model()->set_SelfMailUser();
    const TKZMailList none;
    m.mail_Desk()->mail_Model()->dNtRec_FstMailLst(&none, &none, &none, &none, &none);
    TKZUsMailInfo mail;
    mail.mail_id = "m1";
    mail.mail_drt = MAILBOX_REC;
    mail.mail_kind = MAILKD_USER;
    mail.sdus_id = "20002";
    // With this setting off a new mail just makes the mail button flash; the mailbox dialog must
    // not even be created.
    m.SETTING_DIC->INFO_SYS_NMAILADLG = false;
    m.mail_Desk()->mail_Model()->dNtRec_NewMail(&mail);
    EXPECT_TRUE(m.m_Tools.mail_Flashing());
    EXPECT_EQ(m.m_Boxes.reg_Dlg(DGTP_QXUSERMAIL), nullptr);
}

// ---- openers

class TProgDlg : public TQXMForm::IProgressDlg
{
public:
    // The widget behind the dialog. It starts hidden like any new widget, and the test decides
    // when it becomes visible.
    QWidget w;
    QList<std::pair<qint64, qint64>> got;
    // Keeps each reported pair in order, so the test can tell a report that never arrived from one
    // with wrong numbers.
    void set_UpDateProgess(qint64 a, qint64 b) override { got.append({a, b}); }
    QWidget *dlg_Widget() override { return &w; }
};

TEST_F(Tools, ProgressGoesToTheVisibleListOfItsHead)
{
    // Both dialogs are declared here and registered as plain pointers, so they have to live until
    // the last progress call. Of the four reports just the second arrives, {100, 50}: the first
    // meets a hidden dialog, 999 is registered but not accepted, and 30357 has no dialog.
    TProgDlg go, cc;
    f().m_ProgressDlgs.insert(183, &go);
    f().m_ProgressDlgs.insert(20357, &cc);
    f().m_ProgressDlgs.insert(999, &go);
    f().show_MsgRecLength(183, 100, 40); // hidden: nothing
    go.w.show();
    f().show_MsgRecLength(183, 100, 50);
    f().show_MsgRecLength(999, 100, 60); // not a list head
    f().show_MsgRecLength(30357, 100, 70);
    EXPECT_EQ(go.got, (QList<std::pair<qint64, qint64>>{{100, 50}}));
    EXPECT_TRUE(cc.got.isEmpty());
}

TEST_F(Tools, ContestCreationLimitSparesContestManagers)
{
    TQXMForm &m = f();
    QList<int> made;
    // The maker is replaced so that the test sees which dialog type was asked for without building
    // the real creation dialogs.
    m.m_CntDlgMaker = [&made](int t) -> QWidget * {
        made << t;
        return new QWidget;
    };
    m.m_ClubCnt.m_OwnRunningCsmCnt = [] { return 3; };
    // The limit comes from the contest rules when these are loaded, with 3 as the fallback.
    // Letting the running contests equal the limit tests the border: reaching it is already enough
    // for a refusal.
    const int limit = m.CNTRULE_DIC ? m.CNTRULE_DIC->Vals.pmt_csmct_maxct : 3;
    m.m_ClubCnt.m_OwnRunningCsmCnt = [limit] { return limit; };
    m.m_ClubCnt.show_CrtDlg(12);
    ASSERT_FALSE(env.asks.isEmpty());
    EXPECT_EQ(env.asks.last().text, tenroText("QXCSMCT_MSG_MAXCSMCUT").replace("%1%", QString::number(limit)));
    EXPECT_TRUE(made.isEmpty());
    // The same call succeeds for a contest manager although the number of running contests has not
    // changed.
    m.USER_INFO->ustp_ptf = USTPPTF_QXCNTMNG;
    m.m_ClubCnt.show_CrtDlg(12);
    EXPECT_EQ(made, QList<int>{DGTP_CSMCRT_PDB});
    // An unknown format is dropped without a dialog, so the number of dialogs made stays at one.
    m.m_ClubCnt.show_CrtDlg(17); // no such format
    EXPECT_EQ(made.size(), 1);
    EXPECT_NE(m.m_ClubCnt.crt_Dlg(12), nullptr);
    EXPECT_EQ(m.m_ClubCnt.crt_Dlg(10), nullptr);
}

TEST_F(Tools, StartReminderWritesTheSettingAndEntersEitherWay)
{
    TQXMForm &m = f();
    QList<int> entered;
    env.factory.maker = [](TRoomKind, QWidget *p) { return new TFakeRoomFrame(p); };
    int shown = 0;
    bool tick = true;
    int answer = 1;
    // Takes the place of running the dialog and waiting for the user. It ticks the box, checks
    // that the contest number is in the text and returns the prepared answer; captured by
    // reference, the answer can be changed between calls.
    m.m_ClubCnt.m_RemindRunner = [&](TDlgCntRemind &d) {
        ++shown;
        EXPECT_TRUE(d.Lbl_Info->text().contains("888"));
        d.ChkBx_NotRmd->setChecked(tick);
        return answer;
    };
    m.SETTING_DIC->INFO_SYS_CNTSTARTREMIND = true;
    // Closed otherwise: the setting stays.
    answer = 2;
    m.m_ClubCnt.remind_Start(888, "weekly");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(m.SETTING_DIC->INFO_SYS_CNTSTARTREMIND);
    // Confirmed with the box ticked, the reminder switches itself off. The setting is also read
    // back from the configuration folder, as it has to survive the end of the program.
    answer = 1;
    m.m_ClubCnt.remind_Start(888, "weekly");
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(m.SETTING_DIC->INFO_SYS_CNTSTARTREMIND);
    TTENROSettingInfoDic reread(TTenroUserDirs::config(), true);
    EXPECT_FALSE(reread.INFO_SYS_CNTSTARTREMIND);
    // Setting off: no reminder.
    m.m_ClubCnt.remind_Start(888, "weekly");
    EXPECT_EQ(shown, 2);
}
} // namespace test_tools

namespace test_tools {
using R = TTENRONETTransActionRoot;

std::unique_ptr<TTENRONETSERObject> betBody(const QList<std::variant<int, QString>> &vals)
{
    // Builds a message body from plain values: an int becomes a number object, anything else a
    // text object. The order of the list is the order of the fields on the wire. The caller
    // receives ownership and hands it on to the message.
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (const auto &v : vals) {
        if (std::holds_alternative<int>(v))
            q->add(ser_Int(std::get<int>(v)));
        else
            q->add(ser_Str(std::get<QString>(v)));
    }
    return q;
}

// Bet replies from the wire with amounts beyond 64 bits or below 0: no box with a made-up
// amount, balances kept, never a crash.
TEST_F(Tools, BetRepliesWithWildAmountsFromTheWire)
{
    // The rows separate unusable amounts from merely odd ones. A number beyond 64 bits or one like
    // "1e9" suppresses the box, while a negative amount can still be read and is shown. An
    // unreadable balance, the "x" in the second row, does not suppress the box. The last row has
    // outcome -1, which has no text and therefore no box.
    TTenroUserInfo &me = *f().USER_INFO;
    me.omny_gold = 50;
    const QString x = QStringLiteral("99999999999999999999");
    struct Case
    {
        int head;
        QList<std::variant<int, QString>> body;
        bool box;
    } cases[] = {
        {3011, {4, 1, 1, QString("99999999999999999999"), QString("1"), QString("2"), QString("3"), 0}, false},
        {3011, {4, 1, 1, QString("-5"), QString("x"), QString("2"), QString("3"), 0}, true},
        {3011, {4, 1, 1, QString("10"), QString("1"), QString("2"), QString("3"), 12004}, true},
        {3012, {4, 1, 1, QString("100"), QString("99999999999999999999"), QString("5"), QString("x"), x, x}, false},
        {3012, {4, 0, 2, QString("-100"), QString("-3"), QString(""), QString("1"), x, x}, true},
        {3012, {4, 3, 3, QString("1e9"), QString("1"), QString("1"), QString("1"), x, x}, false},
        {3012, {4, -1, 3, QString("1"), QString("1"), QString("1"), QString("1"), x, x}, false},
    };
    for (const Case &c : cases) {
        // Questions pile up over the rows, so each row is judged by the difference it makes.
        const int before = int(env.asks.size());
        R::do_ReceiveTrs(*ser_Message(1, c.head, betBody(c.body)));
        EXPECT_EQ(int(env.asks.size()) - before, c.box ? 1 : 0) << c.head;
        // The gold may keep its starting value of 50 or become 1, a value some bodies carry.
        // Anything else would mean that an unreadable amount had been stored.
        EXPECT_TRUE(me.omny_gold == 50 || me.omny_gold == 1) << me.omny_gold;
    }
    // A body too short is refused by the message class, not by a crash.
    R::do_ReceiveTrs(*ser_Message(1, 3012, betBody({4, 1})));
}
} // namespace test_tools

namespace test_tools {
TEST_F(Tools, RewardNoticeAndCountdown)
{
    TQXMForm &m = f();
    m.wallet_Desk()->dNet_Rec_SysRwdIf(3001, 2);
    QWidget *d = m.m_Boxes.reg_Dlg(DGTP_STS_SYSRWDIF);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    // The second notice arrives while the first is open. It must reuse that dialog, so the
    // registered pointer stays the same and no second window appears.
    m.wallet_Desk()->dNet_Rec_SysRwdIf(3001, 1); // the same notice, refilled
    EXPECT_EQ(m.m_Boxes.reg_Dlg(DGTP_STS_SYSRWDIF), d);
    // The timer is stopped and the counter set to 4, so that a running countdown cannot change the
    // number between the steps and a later start of the timer can be recognised.
    m.Timer_RwdRm_DwCt->stop();
    m.EntRwdRm_DwCt = 4;
    m.wallet_Desk()->dRec_RewardRmNewOpen(1, 0); // no boxes: a running countdown stays
    EXPECT_EQ(m.EntRwdRm_DwCt, 4);
    m.wallet_Desk()->dRec_RewardRmNewOpen(1, 3);
    // New boxes restart the countdown at the full time from the contest rules, or at 15 when no
    // rules are loaded, no matter how much was left.
    EXPECT_EQ(m.EntRwdRm_DwCt, m.CNTRULE_DIC ? m.CNTRULE_DIC->Vals.pmt_etipt : 15);
    EXPECT_TRUE(m.Timer_RwdRm_DwCt->isActive());
}
} // namespace test_tools

namespace test_tools {
// A console that keeps the contest it shows.
class TFakeConsole : public QWidget, public TQXMClubContests::ICsmCntConsole
{
public:
    QString seq;
    // Counts the fillings, which shows whether a call reached the console even when the contest it
    // shows stays the same.
    int filled = 0;
    void to_ShowCntClrInfo(const TKZQXCsmCntClrInfo &c) override
    {
        seq = c.qxcsmct_seqid;
        ++filled;
    }
    // Lets the window compare the contest shown here with the one it is looking for. Before the
    // first filling the id is empty.
    QString get_CsmCntSeqId() const override { return seq; }
};

TEST_F(Tools, ConsoleUpdatesOnlyWhatIsOpenAndLookupByIdMatchesTheContest)
{
    TQXMForm &m = f();
    // The maker returns the fake as a plain QWidget. The window has to find the console interface
    // on it by itself, and the test does the reverse with a dynamic_cast further down.
    m.m_CntDlgMaker = [](int) -> QWidget * { return new TFakeConsole; };
    TKZQXCsmCntClrInfo a, b;
    a.qxcsmct_seqid = "A1";
    a.qxcsmct_cttype = 13;
    b.qxcsmct_seqid = "B2";
    b.qxcsmct_cttype = 13;
    // Returns pointers to the two local contests, or null for an unknown id. They stay valid
    // because a and b live until the end of the test.
    m.m_ClubCnt.m_CsmCntLookup = [&](const QString &id) -> const TKZQXCsmCntClrInfo * {
        return id == "A1" ? &a : id == "B2" ? &b : nullptr;
    };
    // With the second argument true the call is an update and may not open anything; without it,
    // as below, the console is created and shown.
    m.m_ClubCnt.show_Info(a, true); // not open: nothing made
    EXPECT_EQ(m.m_ClubCnt.view(13, false), nullptr);
    m.m_ClubCnt.show_Info(a);
    auto *con = dynamic_cast<TFakeConsole *>(m.m_ClubCnt.view(13, false));
    ASSERT_NE(con, nullptr);
    EXPECT_TRUE(con->isVisible());
    EXPECT_EQ(m.m_ClubCnt.view_Of(QStringLiteral("A1"), false), con);
    // Both contests have format 13 and so share one console. It shows A1 at this point, and a
    // lookup for B2 must not return it, or B2's data would be applied to the wrong contest.
    EXPECT_EQ(m.m_ClubCnt.view_Of(QStringLiteral("B2"), false), nullptr); // shows another contest
    EXPECT_EQ(m.m_ClubCnt.view_Of(QStringLiteral("none"), false), nullptr);
    TKZQXCsmCntClrInfo bad;
    bad.qxcsmct_cttype = 99;
    m.m_ClubCnt.show_Info(bad); // no such format
    // One filling in total: neither the update before the console existed nor the contest with the
    // unknown format 99 reached it.
    EXPECT_EQ(con->filled, 1);
}
} // namespace test_tools
