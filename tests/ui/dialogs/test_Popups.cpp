/*
 * Drives the popup dialogs and the play progress bar through their real widgets: keys, clicks and
 * signals go in, and visibility, texts and recorded calls are checked afterwards. The dialog tests
 * create a TDlgEnvGuard before the dialog, whose fake main window logs requests as strings such as
 * "sms:777:hi" and whose hub logs the message boxes asked for. Both logs grow through a test, so a
 * later box is found at a higher index and a list comparison also checks the order of the calls.
 * The progress bar needs no such environment and is checked through its signals and positions.
 */
#include "CKZClickLabel.h"
#include "CPlayProgress.h"
#include "CSBevelButton.h"
#include "CTenroUtils.h"
#include "CTenroResourceMIX.h"
#include "DlgTestEnv.h"
#include "dlgfrms/CDialogFaceImgs.h"
#include "dlgfrms/CDialogFlashCtrl.h"
#include "dlgfrms/CDialogRecShortMsg.h"
#include "dlgfrms/CDialogWaitSvInfo.h"
#include "dlgfrms/CDlgSrvLst.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QHeaderView>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {
// A GIF of one pixel in two frames of 20 ms, played once.
QByteArray twoFrameGif()
{
    const unsigned char b[] = {'G',  'I',  'F',  '8',  '9', 'a',  1, 0, 1,    0,    0x80, 0,    0, 0, 0,   0, 0xFF,
                               0xFF, 0xFF, 0x21, 0xF9, 4,   0,    2, 0, 0,    0,    0x2C, 0,    0, 0, 0,   1, 0,
                               1,    0,    0,    2,    2,   0x44, 1, 0, 0x21, 0xF9, 4,    0,    2, 0, 0,   0, 0x2C,
                               0,    0,    0,    0,    1,   0,    1, 0, 0,    2,    2,    0x4C, 1, 0, 0x3B};
    // The length is passed because the data contains zero bytes, at which a plain C string would
    // end. QByteArray copies the bytes, so the result outlives the local array.
    return QByteArray(reinterpret_cast<const char *>(b), sizeof b);
}

// Members are built in the order declared and destroyed in reverse, so the environment exists
// before the dialog's constructor runs and is still there during its destructor. Swapping the two
// fields would break both.
struct TShortMsg
{
    TDlgEnvGuard env;
    TDialogRecShortMsg d;
    TShortMsg()
    {
        // This number comes back at the end of the close report, "del2029:4".
        d.dlg_id = 4;
        d.sdus_id = QStringLiteral("777");
    }
};
} // namespace

// Text made only of spaces and line breaks counts as empty. Both refusals, for a blank reply and
// for a shielded word, ask one box, and the dialog stays open so the user can correct the text.
TEST(ShortMessage, BlankReplyRefusedAndNothingSent)
{
    TShortMsg t;
    t.d.set_UsInfo(QStringLiteral("777"), QStringLiteral("老王"), QStringLiteral("在吗\n下一盘"), true);
    EXPECT_EQ(t.d.Memo_RecMsg->toPlainText(), QStringLiteral("在吗\n下一盘"));
    // The expected caption is built from the same template with the nickname filled in, so the
    // test does not depend on the wording.
    EXPECT_EQ(t.d.Lbl_AddPs->text(), TTenroUtils::fill_Pmt(t.env.T("CAP_SET_ADUSTOPS"), 1, QStringLiteral("老王")));
    EXPECT_EQ(t.d.Lbl_AddPs->textFormat(), Qt::PlainText); // a nickname is never markup
    t.d.show();
    t.d.Memo_SdMsg->setPlainText(QStringLiteral("   \n\n  "));
    t.d.Btn_OK->click();
    // ASSERT stops the test here when no box was asked; the next line would otherwise index an
    // empty list.
    ASSERT_EQ(t.env.hub.asked.size(), 1);
    EXPECT_EQ(t.env.hub.asked[0].text, t.env.T("MSG_REPMSGISEMP"));
    EXPECT_TRUE(t.env.mainWnd.calls.isEmpty());
    t.env.mainWnd.shielded = {QStringLiteral("坏话")};
    t.d.Memo_SdMsg->setPlainText(QStringLiteral("坏话"));
    t.d.Btn_OK->click();
    // The hub still holds the first refusal at index 0, so this second one is at index 1.
    EXPECT_EQ(t.env.hub.asked[1].text, t.env.T("CAP_SYSWORDCIVILITYPLS"));
    EXPECT_TRUE(t.d.isVisible());
}

TEST(ShortMessage, ReplySentThenCloseReported)
{
    TShortMsg t;
    t.d.set_UsInfo(QStringLiteral("777"), QStringLiteral("老王"), QStringLiteral("hi"), true);
    t.d.show();
    t.d.Memo_SdMsg->setPlainText(QStringLiteral("好的\n马上来"));
    t.d.Btn_OK->click();
    // Compares order as well as content: the message goes out before the close is reported. The
    // memo's single "\n" is sent as "\r\n".
    EXPECT_EQ(t.env.mainWnd.calls, (QStringList{"sms:777:好的\r\n马上来", "del2029:4"}));
    EXPECT_FALSE(t.d.isVisible());
}

// The keys are pressed where the user types: in the reply memo, which has the focus.
TEST(ShortMessage, CtrlEnterInTheReplySendsItAndEscapeCloses)
{
    {
        // The inner block destroys this dialog and its environment before the second pair is
        // built, so two environment guards never overlap.
        TShortMsg t;
        t.d.set_UsInfo(QStringLiteral("777"), QStringLiteral("老王"), QStringLiteral("hi"), true);
        t.d.show();
        t.d.Memo_SdMsg->setPlainText(QStringLiteral("好的"));
        QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        // sendEvent delivers the key synchronously, so the results can be checked on the next line
        // without running an event loop.
        QApplication::sendEvent(t.d.Memo_SdMsg, &ctrlEnter);
        EXPECT_EQ(t.env.mainWnd.calls, (QStringList{"sms:777:好的", "del2029:4"}));
        EXPECT_FALSE(t.d.isVisible());
    }
    TShortMsg u;
    u.d.set_UsInfo(QStringLiteral("777"), QStringLiteral("老王"), QStringLiteral("hi"), true);
    u.d.show();
    u.d.Memo_SdMsg->setPlainText(QStringLiteral("不发"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(u.d.Memo_SdMsg, &esc);
    // The typed text is dropped: no "sms" entry appears, only the close report.
    EXPECT_EQ(u.env.mainWnd.calls, (QStringList{"del2029:4"}));
    EXPECT_FALSE(u.d.isVisible());
}

// The ban is looked up when OK is clicked. The box names the remaining time, here 90 seconds
// formatted by get_TimeShowStr, and neither a message nor a close report is recorded.
TEST(ShortMessage, BarredFromChattingKeepsTheDialogOpen)
{
    TShortMsg t;
    t.env.mainWnd.canChat = false;
    t.env.mainWnd.banSeconds = 90;
    t.d.set_UsInfo(QStringLiteral("777"), QStringLiteral("老王"), QStringLiteral("hi"), true);
    t.d.show();
    t.d.Memo_SdMsg->setPlainText(QStringLiteral("好"));
    t.d.Btn_OK->click();
    ASSERT_EQ(t.env.hub.asked.size(), 1);
    EXPECT_EQ(t.env.hub.asked[0].text,
              TTenroUtils::fill_Pmt(t.env.T("MSG_FBTMSG_SHOW"), 1, TTenroUtils::get_TimeShowStr(90)));
    EXPECT_TRUE(t.d.isVisible());
    EXPECT_TRUE(t.env.mainWnd.calls.isEmpty());
}

TEST(ShortMessage, UnknownSenderCannotBeAnsweredButCanBeBlocked)
{
    TShortMsg t;
    t.env.mainWnd.friends = {QStringLiteral("777")};
    // The empty nickname together with the false last argument gives a dialog whose OK button is
    // disabled and whose nickname field is blank.
    t.d.set_UsInfo(QStringLiteral("777"), QString(), QStringLiteral("hi"), false);
    EXPECT_FALSE(t.d.Btn_OK->isEnabled());
    EXPECT_TRUE(t.d.Edit_SdNick->text().isEmpty());
    t.d.show();
    t.d.ChkBx_AddPs->setChecked(true);
    t.d.close();
    // A second close must add nothing; if it did, the list below would hold its entries twice.
    t.d.close();
    // With 777 among the friends and the box ticked, closing first records del3, then add2 for the
    // same user, and the close report comes last.
    EXPECT_EQ(t.env.mainWnd.calls, (QStringList{"del3:777", "add2:777", "del2029:4"}));
}

// Checks the page builder by itself first, then the dialog around it: loading of groups, the
// enlarged preview while hovering, and the pick.
TEST(FacePicker, GridPageAndPick)
{
    TDlgEnvGuard env;
    const QString page = TDialogFaceImgs::get_HtmlPageFacesString(QStringLiteral("C:\\f\\"), 3, 1100, 4, 6);
    // The grid has 4 columns and 6 rows, 24 cells. Three faces fill three of them and the other 21
    // are padded with blanks.
    EXPECT_EQ(page.count(QStringLiteral("<td width=\"32\">&nbsp;</td>")), 21);
    // The third face has index 2, hence number 1100 + 2 = 1102. Backslashes of the folder become
    // forward slashes, and the "2" handed to to_enter asks for the preview on the right.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<td width=\"32\"><img src=\"C:/f/1102.gif\" width=\"30\" height=\"30\"  onmouseover='border=1;to_enter(\"C:/f/1102.gif\",\"2\")'"
        " onMouseout=\"border=0;to_leave()\" onclick=set_pm(\"1102\")></td>")));
    EXPECT_TRUE(page.startsWith(TDialogFaceImgs::get_HtmlPageFacesHeadString()));
    EXPECT_TRUE(page.endsWith(TDialogFaceImgs::get_HtmlPageFacesBottomString()));
    // the fourth column shows its preview on the left
    const QString wide = TDialogFaceImgs::get_HtmlPageFacesString(QStringLiteral("/f/"), 30, 1200, 4, 6);
    EXPECT_TRUE(wide.contains(QStringLiteral("to_enter(\"/f/1203.gif\",\"1\")")));
    // Thirty faces starting at 1200 meet a grid of 24 cells, so 1223 is the last one shown and
    // 1224 the first left out.
    EXPECT_FALSE(wide.contains(QStringLiteral("1224.gif"))) << "faces beyond the grid are not shown";

    QTemporaryDir dir;
    TTenroResourceMIX res(dir.path(), 0, true);
    res.face_names = {QStringLiteral("默认"), QStringLiteral("动物")};
    res.face_counts = {3, 5};
    // Only the address is stored, so res must be declared before the dialog that reads it and
    // outlive it.
    tenroUi().RES_MIX = &res;
    TDialogFaceImgs f;
    EXPECT_EQ(f.ori_index, 0);
    // The constructor has already loaded the first group, which is why clicking row 0 below leaves
    // the count at 1.
    EXPECT_EQ(f.load_Count(), 1);
    f.LstBox_ImgTypes->setCurrentRow(0);
    f.LstBox_ImgTypesClick();
    EXPECT_EQ(f.load_Count(), 1) << "the group shown is not loaded again";
    f.LstBox_ImgTypes->setCurrentRow(1);
    f.LstBox_ImgTypesClick();
    EXPECT_EQ(f.load_Count(), 2);
    // The second group has five faces numbered from 1200, so 1204 is its last; finding it shows
    // that the page reaches the end of the group.
    EXPECT_TRUE(f.WB_Faces->toHtml().contains(QStringLiteral("tenro://set_pm/1204")));
    f.show();
    // Hovering is imitated by emitting the browser's own signal. An empty URL, as sent further
    // down, means the pointer has left the link and hides the preview.
    emit f.WB_Faces->highlighted(QUrl(QStringLiteral("tenro://set_pm/1201")));
    EXPECT_TRUE(f.s_show->isVisible());
    EXPECT_GT(f.s_show->x(), 0) << "a face of the left columns is shown enlarged on the right";
    emit f.WB_Faces->highlighted(QUrl(QStringLiteral("tenro://set_pm/1204")));
    EXPECT_EQ(f.s_show->x(), 0);
    emit f.WB_Faces->highlighted(QUrl());
    EXPECT_FALSE(f.s_show->isVisible());
    // A known old value makes it visible that a link without a number, "abc", leaves the selection
    // untouched.
    f.sel_img = QStringLiteral("old");
    emit f.WB_Faces->anchorClicked(QUrl(QStringLiteral("tenro://set_pm/abc")));
    EXPECT_EQ(f.sel_img, QStringLiteral("old"));
    emit f.WB_Faces->anchorClicked(QUrl(QStringLiteral("tenro://set_pm/1203")));
    EXPECT_EQ(f.sel_img, QStringLiteral("1203"));
    EXPECT_EQ(f.ModalResult(), 1);
    EXPECT_TRUE(env.mainWnd.calls.isEmpty()) << "a face is no user link";
}

TEST(WaitDialog, EmptyTextKeepsTheAnimation)
{
    TDlgEnvGuard env;
    QTemporaryDir dir;
    TTenroResourceMIX res(dir.path(), 0, true);
    // The animation has to be in the resources before the dialog is constructed, because it is
    // expected to run straight after construction.
    res.atimg_wait = twoFrameGif();
    tenroUi().RES_MIX = &res;
    TDialogWaitSvInfo w;
    EXPECT_EQ(w.Label1->text(), env.T("MSG_WSSVUDPINFO"));
    EXPECT_TRUE(w.is_Animating());
    w.set_ShowMsg(QString());
    EXPECT_TRUE(w.Label1->text().isEmpty());
    EXPECT_TRUE(w.is_Animating());
    // isHidden() is used because the dialog itself is never shown here: isVisible() would be false
    // for the button in either case, whereas isHidden() tells that it was hidden explicitly.
    EXPECT_TRUE(w.Btn_Ok->isHidden());
}

// The strip has no close of its own: Escape leaves it up while the window waits; only the
// program (the server's reply) closes it.
TEST(WaitDialog, EscapeLeavesItUpAndTheProgramClosesIt)
{
    TDlgEnvGuard env;
    TDialogWaitSvInfo w;
    w.show();
    ASSERT_TRUE(w.isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A plain QDialog rejects itself on Escape, so the strip has to keep this key from reaching
    // that default.
    QApplication::sendEvent(&w, &esc);
    EXPECT_TRUE(w.isVisible()) << "Escape must not take the strip away";
    w.close();
    EXPECT_FALSE(w.isVisible());
}

TEST(ServerList, CurrentServerCountsTheHallAndADoubleClickTransfers)
{
    TDlgEnvGuard env;
    env.mainWnd.servers = {{11, QStringLiteral("电信一区"), 120}, {12, QStringLiteral("网通一区"), 7}};
    // A row index, not a server number: 1 selects the second entry, whose number is 12.
    env.mainWnd.nowServer = 1;
    env.mainWnd.hallUsers = 42;
    TDlgSrvLst d;
    ASSERT_EQ(d.LstVw_SrvIf_All->topLevelItemCount(), 2);
    EXPECT_EQ(d.LstVw_SrvIf_All->topLevelItem(0)->text(2), QStringLiteral("120/3000"));
    // For the server in use the listed 7 is replaced by the hall's 42 users plus one, giving 43.
    // The same figure is handed back to the main window.
    EXPECT_EQ(d.LstVw_SrvIf_All->topLevelItem(1)->text(2), QStringLiteral("43/3000"));
    EXPECT_EQ(env.mainWnd.nowCountSet, 43);
    EXPECT_EQ(d.LstVw_SrvIf_All->currentItem(), d.LstVw_SrvIf_All->topLevelItem(1));
    // The server in use carries the mark beside its name; the other none.
    EXPECT_FALSE(d.LstVw_SrvIf_All->topLevelItem(1)->icon(1).isNull());
    EXPECT_TRUE(d.LstVw_SrvIf_All->topLevelItem(0)->icon(1).isNull());
    EXPECT_TRUE(d.WBS_SrvBoc->toPlainText().isEmpty()) << "no page for an address of one character or less";
    EXPECT_TRUE(env.mainWnd.calls.isEmpty()) << "selecting alone does nothing";
    // The columns fit the list: no sideways scrolling, the counts clear of its edge.
    d.show();
    // Lets the pending layout work finish; the column widths measured below would otherwise not be
    // final.
    QApplication::processEvents();
    QTreeWidget *l = d.LstVw_SrvIf_All;
    EXPECT_FALSE(l->horizontalScrollBar()->isVisible());
    // The right edge of the third column, that is its start plus its width; it must not pass the
    // visible area.
    const int used = l->header()->sectionPosition(2) + l->header()->sectionSize(2);
    EXPECT_LE(used, l->viewport()->width());
    const int textW = l->fontMetrics().horizontalAdvance(l->topLevelItem(0)->text(2));
    EXPECT_GE(l->header()->sectionSize(2) - textW, 6) << "the count needs room before the edge";
    d.LstVw_SrvIf_All->setCurrentItem(d.LstVw_SrvIf_All->topLevelItem(0));
    d.LstVw_SrvIf_AllDblClick();
    EXPECT_EQ(d.ModalResult(), 1);
    // The transfer uses the server's number 11 from the list, not its row 0.
    EXPECT_EQ(env.mainWnd.calls, QStringList{"server:11"});
}

TEST(FlashDialog, PlaysOurGifOnceAndClosesItself)
{
    TDlgEnvGuard env;
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("gift.gif"));
    {
        // The block closes the file before the dialog opens it, so the content is fully written by
        // then.
        QFile f(gif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(twoFrameGif());
    }
    TDialogFlashCtrl w;
    w.to_Show(QString());
    EXPECT_FALSE(w.isVisible());
    w.to_Show(gif);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Timer_Ctrl->isActive());
    w.to_Show(dir.filePath(QStringLiteral("other.gif"))); // ignored while showing
    // The two frames need a running event loop to play, so the end is waited for instead of
    // checked at once. The timer must have stopped with the window.
    EXPECT_TRUE(tenro_WaitUntil([&] { return !w.isVisible(); }));
    EXPECT_FALSE(w.Timer_Ctrl->isActive());
    w.to_Show(dir.filePath(QStringLiteral("missing.gif")));
    EXPECT_TRUE(tenro_WaitUntil([&] { return !w.isVisible(); })) << "an animation that cannot play closes at once";
}

TEST(PlayProgress, LimitsLoadAndDrag)
{
    TPlayProgress p;
    p.resize(210, 16);
    p.show(); // the first resize gives the thumb its bar
    p.set_PictureLoad(TDlgFakeRes::solid(Qt::gray, 4, 6));
    p.set_PicturePlay(TDlgFakeRes::solid(Qt::green, 4, 6));
    p.set_Max(0);
    // A maximum of 0 is raised to 1, so the scale keeps at least one step.
    EXPECT_EQ(p.Max(), 1);
    p.set_Max(100);
    p.set_PosLoad(40);
    p.set_PosPlay(70);
    // Asked for 70 with only 40 loaded, the position is cut to 40, and the played width follows
    // the cut value.
    EXPECT_EQ(p.PosPlay(), 40) << "no playing beyond what is loaded";
    EXPECT_EQ(p.play_Width(), qRound(40 * p.tick_Size()));
    int changed = 0, dragged = 0, ups = 0;
    // Connected only after the setup, so the position calls above are not counted.
    QObject::connect(&p, &TPlayProgress::OnPlayPosChanged, [&] { ++changed; });
    QObject::connect(&p, &TPlayProgress::OnThumbDraged, [&] { ++dragged; });
    QObject::connect(&p, &TPlayProgress::OnSMouseUp, [&] { ++ups; });
    TLnMoveImage *t = p.thumb();
    // dragged past the loaded part: nothing
    t->do_Down(QPoint(100, 5));
    // From position 40, the end of the loaded part, 60 pixels to the right would pass it; the move
    // is refused and no drag is signalled.
    t->do_Move(QPoint(160, 5));
    EXPECT_EQ(dragged, 0);
    // released where it was picked up
    t->do_Up();
    // A release without a move emits OnSMouseUp only. A release after a real drag, further down,
    // emits OnPlayPosChanged only, so ups stays at 1.
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(changed, 0);
    // dragged back and released: the played value changes only on release
    t->do_Down(QPoint(100, 5));
    t->do_Move(QPoint(60, 5));
    EXPECT_EQ(dragged, 1);
    // While dragging only the thumb moves; PosPlay takes over ThumbPos at the release.
    EXPECT_EQ(p.PosPlay(), 40);
    t->do_Up();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(p.PosPlay(), p.ThumbPos);
    EXPECT_LT(p.PosPlay(), 40);
}
