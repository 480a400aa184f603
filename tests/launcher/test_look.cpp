/*
 * Checks how the launcher hall looks and reacts: fonts, captions, button and menu actions, skins,
 * the web pane, painting helpers and message boxes. Tests that need a loaded hall build on
 * HallLook, whose SetUp waits for the loader and swaps the static url_Opener for one that records
 * addresses, so a click can be checked without a browser. LauncherBoxes goes one step further and
 * takes the dialog hub away, so that qp_ShowMsgBox opens its real modal box and a timer has to
 * answer it. These hooks and the hub pointer outlive a single test, so each TearDown puts them
 * back before the base class is torn down.
 */
#include "CHallFixture.h"

#include "CDlgHallSet.h"
#include "CDlgMFmMessage.h"
#include "CDlgUsDUpIf.h"
#include "CImgSkinForm.h"
#include "CQPDrawUtil.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTextBrowser>
#include <QTimer>

namespace testlook {
// A hall whose loader has finished (pictures and captions of the buttons set).
class HallLook : public HallFixture
{
protected:
    // Addresses handed to the replaced opener, in click order. googletest builds a new fixture
    // object per test, so the list starts empty.
    QStringList opened;
    void SetUp() override
    {
        // Must come first, because the steps below already use hall.
        HallFixture::SetUp();
        // Answering true reports that the address was opened. The lambda holds this fixture, so
        // TearDown has to drop it from the static hook.
        TQPHall::url_Opener = [this](const QString &u) {
            opened << u;
            return true;
        };
        bool done = false;
        hall->when_AllResOk([&done] { done = true; });
        // A fatal failure here makes googletest skip the test body, so no test runs against a
        // half-loaded hall.
        ASSERT_TRUE(tenro_WaitUntil([&done] { return done; }));
    }
    void TearDown() override
    {
        // Both hooks are static and may hold references to this fixture or to locals of a finished
        // test, such as the counter of the settings test, so they are emptied before anything else
        // goes.
        TQPHall::url_Opener = nullptr;
        TQPHall::setDlg_Runner = nullptr;
        HallFixture::TearDown();
    }
};

TEST(HallFonts, SizeThenHeightDecides)
{
    TTenroUiEnv ui;
    // The height wins over the point size when it is not zero: -12 becomes 12 pixels, and the
    // other fonts step from there by -1, +2 and +4 to 11, 14 and 16.
    TQPHall::ini_QPFonts("WenQuanYi Micro Hei", 9, -12, ui);
    EXPECT_EQ(ui.SFT_NORM.pixelSize(), 12);
    EXPECT_EQ(ui.SFT_SMALL.pixelSize(), 11);
    EXPECT_EQ(ui.SFT_BIG.pixelSize(), 14);
    EXPECT_EQ(ui.SFT_XBIG.pixelSize(), 16);
    EXPECT_EQ(ui.SFT_NORM.family(), "WenQuanYi Micro Hei");
    // Without a height the sizes step by points.
    TQPHall::ini_QPFonts("X", 9, 0, ui);
    // With height 0 the base is 9 points: the small font is 9 - 1 = 8, and the largest is 9 + 2 =
    // 11, a smaller step than in pixels.
    EXPECT_EQ(ui.SFT_SMALL.pointSize(), 8);
    EXPECT_EQ(ui.SFT_XBIG.pointSize(), 11);
}

TEST_F(HallLook, TitleTopButtonsAndTheirActions)
{
    // The task bar names the hall after the platform, with no hidden mark in front.
    EXPECT_EQ(hall->windowTitle(), hall->LANG_DIC->CAP_TITLE);
    EXPECT_EQ(hall->Lab_Caption->text(), hall->LANG_DIC->CAP_TITLE);
    const QStringList caps{"主页", "论坛", "手机大厅", "直播", "棋谱", "设置"};
    // Fatal on purpose: the loop below indexes six buttons.
    ASSERT_EQ(hall->btnlst_top.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(hall->btnlst_top.at(i)->Caption(), caps.at(i));
        if (i > 0) {
            // Buttons are laid out from the real width of their left neighbour with a gap of 16,
            // so one at x 100 and 50 wide puts the next at 166.
            EXPECT_EQ(hall->btnlst_top.at(i)->x(),
                      hall->btnlst_top.at(i - 1)->x() + hall->btnlst_top.at(i - 1)->width() + 16);
        }
    }
    hall->SBtn_Top_1->Click();
    hall->SBtn_Top_2->Click();
    hall->SBtn_Top_3->Click();
    EXPECT_EQ(opened, (QStringList{hall->LANG_DIC->URL_HMPAGE, hall->LANG_DIC->URL_QPBBS, hall->LANG_DIC->URL_PHONE}));
    // Without a browser the player is told, and the address waits on the clipboard.
    TQPHall::url_Opener = [](const QString &) { return false; };
    // Counted before the click, so boxes shown earlier do not matter.
    const qsizetype boxes = hub.hub.texts.size();
    hall->SBtn_Top_2->Click();
    ASSERT_EQ(hub.hub.texts.size(), boxes + 1);
    EXPECT_TRUE(hub.hub.texts.last().startsWith(QStringLiteral("无法启动浏览器")))
        << hub.hub.texts.last().toStdString();
    EXPECT_TRUE(hub.hub.texts.last().endsWith(hall->LANG_DIC->URL_QPBBS));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), hall->LANG_DIC->URL_QPBBS);
    TQPHall::url_Opener = [this](const QString &u) {
        opened << u;
        return true;
    };
    int shown = 0;
    // Stands in for showing the settings dialog. The comma expression counts the call and then
    // returns 2, the same answer a dismissed message box gives.
    TQPHall::setDlg_Runner = [&shown](TDlgHallSet *) { return ++shown, 2; };
    hall->SBtn_Top_6->Click();
    EXPECT_EQ(shown, 1);
}

TEST_F(HallLook, MenuItemsNeedAnAddressOfMoreThanFiveCharacters)
{
    // Guards the indexed access to the menu items below.
    ASSERT_EQ(hall->mnulst_QP.size(), 5);
    EXPECT_EQ(hall->PopMnu_QP->actions().size(), 9); // five items, four separators
    EXPECT_EQ(hall->mnulst_Boc.at(3)->text(), tenroText("CAP_CPPD"));
    // The two values straddle the limit: "http:" has five characters and leaves its item disabled,
    // "http:/" has six and enables it.
    hall->LANG_DIC->URL_QP_GO = "http:";
    hall->LANG_DIC->URL_QP_CC = "http:/";
    hall->LANG_DIC->URL_BOC_WZQ = "";
    // Run again because the items were already set up from the old addresses; this call applies
    // the changed dictionary to them.
    hall->load_DefaultBtnPic();
    EXPECT_FALSE(hall->mnulst_QP.at(0)->isEnabled());
    EXPECT_TRUE(hall->mnulst_QP.at(1)->isEnabled());
    EXPECT_FALSE(hall->mnulst_Boc.at(4)->isEnabled());
    EXPECT_TRUE(hall->mnulst_Boc.at(0)->isEnabled());
    // These two items kept their own addresses, so the recorded list shows that each item opens
    // its own entry.
    hall->mnulst_Boc.at(2)->trigger();
    hall->mnulst_QP.at(4)->trigger();
    EXPECT_EQ(opened, (QStringList{hall->LANG_DIC->URL_BOC_IC, hall->LANG_DIC->URL_QP_WZQ}));
    // Only web addresses leave the program.
    hall->open_Url("file:///etc/passwd");
    // Still the two addresses from the menu: the file address never reached the opener.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(HallLook, NarrowSkinsAreTiledAndWideOnesStretched)
{
    // The widths lie on both sides of the limit, 347 tiled and 348 stretched, while the height is
    // equal, so width alone decides. Two plain colours let the last check tell the pictures apart.
    QImage narrow(347, 100, QImage::Format_RGB32), wide(348, 100, QImage::Format_RGB32);
    narrow.fill(Qt::red);
    wide.fill(Qt::blue);
    hall->reDraw_BkImg(narrow);
    EXPECT_EQ(hall->S_SBkImgDwStyle(), spfdws_title);
    hall->reDraw_BkImg(wide);
    EXPECT_EQ(hall->S_SBkImgDwStyle(), spfdws_stretch);
    // A null picture is ignored and the last good skin stays in place.
    hall->reDraw_BkImg(QImage());
    EXPECT_EQ(hall->S_SkinBakGdiBmp(), wide);
}

TEST_F(HallLook, AfterLoginTheFaceAndNicknameShowAndAFaceWithoutPictureIsHidden)
{
    login();
    EXPECT_EQ(hall->Lbl_SelfNick->text(), "nick");
    EXPECT_TRUE(hall->Img_UsFace->isVisible());
    // An unknown id, a path climbing out of the folder, a name with a separator and an empty id:
    // each must give a null picture instead of an error or some other file.
    for (const char *bad : {"U99999", "../TENROL", "a/b", ""}) {
        hall->UserInfo_Self.us_fcid = bad;
        EXPECT_TRUE(hall->RES_MIX->get_UsFace(bad).isNull()) << bad;
        // Changing UserInfo_Self does nothing visible by itself; this call carries it over to the
        // labels.
        hall->doUpd_SelfInfo();
        EXPECT_FALSE(hall->Img_UsFace->isVisible()) << bad;
    }
    EXPECT_EQ(hall->Lbl_SelfNick->text(), "nick");
}

TEST_F(HallLook, TheWebPaneHasNoContextMenuAndF5Reloads)
{
    login();
    // Logging in already loads the page at least once, so the reload is measured against this
    // count rather than a fixed number.
    const int before = hall->webReload_Count;
    EXPECT_GE(before, 1);
    EXPECT_EQ(hall->WBsw_HallInfo->contextMenuPolicy(), Qt::NoContextMenu);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the counter can be read straight away
    // without running the event loop.
    QCoreApplication::sendEvent(hall->WBsw_HallInfo, &f5);
    EXPECT_EQ(hall->webReload_Count, before + 1);
    EXPECT_TRUE(hall->WBsw_HallInfo->toHtml().contains(hall->LANG_DIC->URL_QPHALL));
    // Emitting the signal replaces a mouse click on the link; the address must go out through
    // url_Opener.
    Q_EMIT hall->WBsw_HallInfo->anchorClicked(QUrl(hall->LANG_DIC->URL_QPHALL));
    EXPECT_EQ(opened, QStringList{hall->LANG_DIC->URL_QPHALL});
}

TEST(HallPainting, TopBoxAndRightBorder)
{
    QImage top(300, 86, QImage::Format_ARGB32_Premultiplied);
    // Starting from full transparency makes the alpha read below exactly what was painted. 38 of
    // 255 is a veil of about 15 percent.
    top.fill(Qt::transparent);
    TQPHall::draw_TopBox(top);
    EXPECT_EQ(qAlpha(top.pixel(100, 40)), 38);
    EXPECT_EQ(qAlpha(top.pixel(250, 40)), 0); // right of the box
    EXPECT_GT(qAlpha(top.pixel(8, 30)), 38);  // the left highlight
    QImage rb(7, 50, QImage::Format_ARGB32_Premultiplied);
    rb.fill(Qt::transparent);
    TQPHall::draw_RightBorder(rb);
    EXPECT_EQ(top.isNull(), false);
    EXPECT_EQ(rb.pixel(1, 20), qRgba(255, 255, 255, 255));
    QImage tiny(2, 2, QImage::Format_ARGB32_Premultiplied);
    TQPHall::draw_TopBox(tiny); // too small: nothing, no crash
    TQPHall::draw_RightBorder(tiny);
}

TEST(ImgSkinForm, ResizingNeverGoesBelowThirtyNorTheFormsMinimum)
{
    struct C
    {
        QSize want, min, got;
    };
    // Each direction takes the largest of the wanted size, the form's minimum and 30. Wanted
    // 100x100 with a minimum of 150x40 gives 150x100: the width is raised and the height stays.
    const C cases[] = {{{10, 10}, {0, 0}, {30, 30}},
                       {{200, 20}, {0, 0}, {200, 30}},
                       {{100, 100}, {150, 40}, {150, 100}},
                       {{500, 400}, {150, 40}, {500, 400}}};
    for (const C &c : cases)
        EXPECT_EQ(TImgSkinForm::calc_BoardSize(c.want, c.min), c.got);
    EXPECT_TRUE(TImgSkinForm::is_InSizeCorner({95, 95}, {100, 100}));
    // Both coordinates must be near the corner: y 99 is close enough, but x 93 is too far from the
    // right edge.
    EXPECT_FALSE(TImgSkinForm::is_InSizeCorner({93, 99}, {100, 100}));
}

TEST_F(HallLook, SkinnedDialogMaximisesRectangularAndRestoresItsOutline)
{
    TImgSkinForm f;
    f.apply_MainSkin();
    f.resize(300, 200);
    f.show();
    EXPECT_EQ(f.mask(), QRegion(TSPanelSkinForm::outline_Region(300, 200), Qt::OddEvenFill));
    f.to_maxWindow();
    // Maximised, the mask is the plain rectangle, so no corner is cut out of the screen.
    EXPECT_EQ(f.mask(), QRegion(f.rect()));
    f.to_normWindow();
    EXPECT_EQ(f.size(), QSize(300, 200));
    EXPECT_EQ(f.mask(), QRegion(TSPanelSkinForm::outline_Region(300, 200), Qt::OddEvenFill));
    f.Hgt_DlgTitle = 36;
    // The new title height takes effect only when the parts are laid out again.
    f.reset_TitleBtnsPos();
    EXPECT_EQ(f.Panel_SPF_ContBase->y(), 36);
    // The content starts under the title and leaves one pixel at the bottom: 200 - 36 - 1 = 163.
    EXPECT_EQ(f.Panel_SPF_ContBase->height(), 200 - 36 - 1);
    EXPECT_LE(f.Img_Close->geometry().right(), f.Panel_SPF_TitlBase->width());
}

// The launcher's see-through tab skin: pressed on its own light picture B, raised when down, a
// gradient redraw on state changes but no gradient decoding, captions black and dark red pressed.
TEST_F(HallLook, TabSkinPressesOnTheLightPictureWithoutGradientDecoding)
{
    // Fatal, since the next line dereferences it.
    ASSERT_TRUE(hall->RES_MIX);
    const QImage &prs = hall->RES_MIX->BTNBKLGTB_PRS;
    ASSERT_FALSE(prs.isNull());
    // Declared before the button, which keeps a pointer to it, so it is destroyed after the
    // button.
    TTenroImage bak;
    TKZImgGdiBitBtn b;
    TQPDrawUtil::set_GdiBtnSkin_TabNm_Dcd(&b, tenroUi().SFT_BIG, &bak, true);
    EXPECT_EQ(b.S_BKPressPic(), prs);
    EXPECT_EQ(b.S_BKTimageCtrl(), &bak);
    EXPECT_EQ(b.S_Font(), tenroUi().SFT_BIG);
    EXPECT_TRUE(b.s_AlowDown() && b.Down());
    EXPECT_TRUE(b.S_IsBoardRndRect());
    EXPECT_TRUE(b.S_IsHotTransParent() && b.S_IsNmTransParent());
    EXPECT_TRUE(b.is_GduChgDraw);
    EXPECT_FALSE(b.Is_GduDcd);
    EXPECT_FALSE(b.Is_PrsGduDraw);
    EXPECT_EQ(b.S_FontColor(), QColor(Qt::black));
    EXPECT_EQ(b.S_HotFontColor(), QColor(Qt::black));
    EXPECT_EQ(b.S_PrsFontColor(), QColor(128, 0, 0));
}

TEST(DialogVeils, TitleBandAndBodyAreWhiteGradients)
{
    QImage bk(100, 100, QImage::Format_ARGB32_Premultiplied);
    bk.fill(Qt::transparent);
    // With a title height of 28, the veil rises from almost nothing in the top row to about 48 at
    // row 27. The body then starts anew at about 206 and rises to about 248 near the bottom. The
    // tolerance of 4 absorbs rounding.
    TDlgImgSkinIntfaceNM::draw_Veils(bk, 28);
    EXPECT_LT(qAlpha(bk.pixel(50, 1)), 8);
    EXPECT_NEAR(qAlpha(bk.pixel(50, 27)), 48, 4);
    EXPECT_NEAR(qAlpha(bk.pixel(50, 30)), 206, 4);
    EXPECT_NEAR(qAlpha(bk.pixel(50, 95)), 248, 4);
    EXPECT_EQ(qAlpha(bk.pixel(0, 50)), 0); // the outline column stays
}

TEST_F(HallLook, LinkLabelsAndBigNumberFonts)
{
    QLabel l("x");
    QFont odd = tenroUi().SFT_XBIG;
    // Gives the label a font that differs from the normal one, so the check shows that
    // draw_LkLabel replaces the font instead of keeping it.
    odd.setItalic(true);
    l.setFont(odd);
    TQPDrawUtil::draw_LkLabel(&l);
    EXPECT_EQ(l.font(), tenroUi().SFT_NORM);
    EXPECT_EQ(l.cursor().shape(), Qt::PointingHandCursor);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    // The label is never shown, so the mouse entering and leaving is sent by hand.
    QCoreApplication::sendEvent(&l, &enter);
    EXPECT_TRUE(l.font().bold());
    EXPECT_EQ(l.palette().color(QPalette::WindowText), trs_VclColor(TQPDrawUtil::LINK_HOT_COL));
    QCoreApplication::sendEvent(&l, &leave);
    EXPECT_FALSE(l.font().bold());
    EXPECT_EQ(l.palette().color(QPalette::WindowText), trs_VclColor(TQPDrawUtil::LINK_COL));
    EXPECT_TRUE(TQPDrawUtil::get_SuperBigNumFont().bold());
    const QFont &xb = tenroUi().SFT_XBIG;
    // A QFont has its size in pixels or in points and reports -1 for the other unit, so the check
    // follows the unit the base font uses.
    if (xb.pixelSize() > 0)
        EXPECT_EQ(TQPDrawUtil::get_SuperBigNumFontX().pixelSize(), xb.pixelSize() + 8);
    else
        EXPECT_EQ(TQPDrawUtil::get_SuperBigNumFontX().pointSize(), xb.pointSize() + 8);
}

// The boxes themselves, without a hub.
class LauncherBoxes : public HallLook
{
protected:
    // The hub in use before the test, kept only to be put back.
    IDialogHub *saved = nullptr;
    void SetUp() override
    {
        HallLook::SetUp();
        saved = tenroCtx().DIALOG_HUB;
        // Without a hub in the context, qp_ShowMsgBox opens the dialog itself and blocks until it
        // is answered.
        tenroCtx().DIALOG_HUB = nullptr;
    }
    void TearDown() override
    {
        // Put back first, so the base teardown finds the context as its own SetUp left it.
        tenroCtx().DIALOG_HUB = saved;
        HallLook::TearDown();
    }
    // Acts on the box once it is shown.
    static void when_Shown(std::function<void(QWidget *)> act)
    {
        // Arm this before opening the box: the call that opens it blocks, and the timer fires
        // inside the box's own event loop. act is captured by value because this function has
        // returned by then.
        QTimer::singleShot(50, [act] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if ((qobject_cast<TDlgMFmMessage *>(w) || qobject_cast<TDlgLgMessage *>(w)) && w->isVisible()) {
                    act(w);
                    // Stops at once, since act usually closes the box and the remaining pointers
                    // of the list may no longer be valid.
                    return;
                }
        });
    }
};

TEST_F(LauncherBoxes, AnEmptyTextShowsNothingAndAQuestionThenAnswersTwo)
{
    // No timer is armed here, because an empty text must return without opening a box.
    EXPECT_EQ(qp_ShowMsgBox(TQPBoxKind::Query, QString(), hall.get()), 2);
    EXPECT_EQ(qp_ShowMsgBox(TQPBoxKind::Info, QString(), hall.get()), 2);
}

TEST_F(LauncherBoxes, TheTitleCloseButtonAnswersTwoAndOkOne)
{
    QString seen;
    when_Shown([&seen](QWidget *w) {
        // The cast relies on query and info boxes being of this class; the login box further down
        // is the other one.
        auto *b = static_cast<TDlgMFmMessage *>(w);
        seen = b->SLbl_Note->text();
        EXPECT_TRUE(b->SBtn_Cancel->isVisibleTo(b));
        EXPECT_EQ(b->SBtn_Ok->x(), 52);
        // Mirrors the left margin: the right edge of the button ends 52 pixels before width - 2. A
        // box 300 wide with a button 80 wide gives x 166.
        EXPECT_EQ(b->SBtn_Cancel->x(), b->width() - 2 - b->SBtn_Cancel->width() - 52);
        b->Img_Close->clicked();
    });
    EXPECT_EQ(qp_ShowMsgBox(TQPBoxKind::Query, "Quit?", hall.get()), 2);
    // The box puts six blanks in front of the text it is given.
    EXPECT_EQ(seen, "      Quit?");
    when_Shown([](QWidget *w) { static_cast<TDlgMFmMessage *>(w)->SBtn_Ok->Click(); });
    EXPECT_EQ(qp_ShowMsgBox(TQPBoxKind::Query, "Quit?", hall.get()), 1);
    when_Shown([](QWidget *w) {
        auto *b = static_cast<TDlgMFmMessage *>(w);
        EXPECT_FALSE(b->SBtn_Cancel->isVisibleTo(b));
        EXPECT_EQ(b->SBtn_Ok->Caption(), tenroText("CAP_CLOSE"));
        b->SBtn_Ok->Click();
    });
    EXPECT_EQ(qp_ShowMsgBox(TQPBoxKind::Info, "Note", hall.get()), 1);
    when_Shown([](QWidget *w) {
        auto *b = static_cast<TDlgLgMessage *>(w);
        // The box grows with its text: the button sits 12 pixels under the note.
        EXPECT_EQ(b->SBtn_Ok->y(), b->SLbl_Note->geometry().bottom() + 13);
        b->Img_Close->clicked();
    });
    EXPECT_EQ(qp_ShowMsgBox(TQPBoxKind::Login, "A long note of the login side that needs more than one line to show.",
                            hall.get(), 30),
              2);
}
} // namespace testlook

namespace lookextra {
TEST(SkinTiling, OneExtraColumnAndRowCoverTheEdges)
{
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(Qt::green);
    QImage out(25, 25, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    // Two whole tiles of 10 cover only 20 of the 25 pixels, so a further column and row are needed
    // to reach pixel 24.
    TSPanelSkinForm::draw_SkinPicture(p, tile, 25, 25, spfdws_title);
    p.end();
    EXPECT_EQ(out.pixel(24, 24), qRgb(0, 255, 0));
    EXPECT_EQ(out.pixel(24, 0), qRgb(0, 255, 0));
}

TEST_F(HallFixture, ALibraryMissingAtTheMainLoadingShowsItsTextAndEnds)
{
    // Uses HallFixture directly, because the SetUp of HallLook would wait for a loading that
    // cannot succeed here.
    ASSERT_TRUE(QFile::remove(dir.filePath("TENROK.rcc")));
    bool ran = false;
    hall->when_AllResOk([&ran] { ran = true; });
    ASSERT_TRUE(tenro_WaitUntil([this] { return hall->Is_Terminated; }));
    ASSERT_FALSE(failBoxes.texts.isEmpty());
    EXPECT_TRUE(failBoxes.texts.first().startsWith("文件 TENROK.rcc 没有找到!"))
        << failBoxes.texts.first().toStdString();
    EXPECT_FALSE(ran);
}
TEST(LauncherPopup, TheFacePickerClosesWithTwoWhenItLosesTheFocus)
{
    TDlgUsFaceSel pick(QString{});
    // What a click elsewhere does to a popup: it hides.
    QTimer::singleShot(50, &pick, [&pick] { pick.hide(); });
    EXPECT_EQ(pick.ShowModal(), TKPopupWndBase::mrCancel);
    EXPECT_TRUE(pick.sel_img.isEmpty());
    EXPECT_TRUE(pick.offered_Faces().isEmpty());
}
} // namespace lookextra
