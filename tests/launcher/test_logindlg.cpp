/*
 * Drives the login dialog against an account store in memory and a test peer that receives what
 * the launcher sends. The fixture fills the store, shows the dialog and lets it fill its fields;
 * the tests then work the controls and look at the fields, the store, the peer or the rendered
 * pixels. The account drop-down runs its own event loop until it has a result, so tests that open
 * it first queue a zero timer whose lambda acts inside that loop. Such a lambda has to see that
 * the list gets closed, or the test does not go on.
 */
#include "CHallFixture.h"

#include "CDlgKZUsActSel.h"
#include "CFmDoRgs.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"
#include "CKZClickLabel.h"
#include "CTextContrast.h"
#include "CTenroUiEnv.h"

#include <QCoreApplication>

#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// Two saved accounts of the kind "brelk" and one of "alias"; the tests rely on their order and
// number.
class LoginDlg : public HallFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because it provides the hall and the store. The accounts go in
        // before the dialog is shown, since ini_FstShowActInfo fills the fields from them.
        HallFixture::SetUp();
        store->m_acts["brelk"] = {{"10001", "p1", true}, {"10002", "", false}};
        store->m_acts["alias"] = {{"Nk", "p3", true}};
        store->set_DftKind("brelk");
        hall->doShow_LoginDlg(false);
        dlg()->ini_FstShowActInfo();
    }
};

TEST_F(LoginDlg, EmptyFieldsShowTheHintAndSendNothing)
{
    // Blanks count as an empty account. The password is filled, so the account alone can be what
    // stops the login.
    dlg()->Edt_UsAct->setText("   ");
    dlg()->Edt_UsPwd->setText("x");
    dlg()->do_DLogin();
    EXPECT_EQ(dlg()->Lbl_IptNote->text(), hall->LANG_DIC->LGS_QPNT);
    // Two empty texts would also be equal, so the hint itself must be shown to say something.
    EXPECT_FALSE(dlg()->Lbl_IptNote->text().isEmpty());
    dlg()->Edt_UsAct->setText("10001");
    dlg()->Edt_UsPwd->clear();
    dlg()->do_DLogin();
    EXPECT_EQ(dlg()->Lbl_IptNote->text(), hall->LANG_DIC->LGS_PWNT);
    // The field is still open for typing, so no login is under way. The silence check after it
    // covers both attempts.
    EXPECT_TRUE(dlg()->Edt_UsAct->isEnabled());
    EXPECT_TRUE(peer.expect_Silence());
}

TEST_F(LoginDlg, EnterLogsInOnlyWhileNoPageIsShown)
{
    dlg()->do_ShowPg_DRgs();
    // The page may appear later than the call, and Enter must arrive while it is really up.
    ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->Pnl_DoRgs->isVisible(); }));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg(), &enter);
    EXPECT_TRUE(peer.expect_Silence());

    dlg()->Pnl_DoRgs->hide();
    // The same event object can be sent again, because sendEvent does not take ownership of it.
    // The frame holds the kind, the account and the password in that order, here the first account
    // from SetUp.
    QCoreApplication::sendEvent(dlg(), &enter);
    EXPECT_EQ(peer.take_Frame(), qp_Frame(0, 80, ser_Seq(ser_Str("brelk"), ser_Str("10001"), ser_Str("p1"))));
}

// Closing the dialog ends the launcher: Escape is no key of it.
TEST_F(LoginDlg, EscapeLeavesTheDialogOpen)
{
    dlg()->show();
    ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->isVisible(); }));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape goes in by two ways: through an edit field, from which an unused key travels up to
    // its parents, and straight to the dialog. Handling the pending events then lets a close that
    // was merely queued take effect before the check.
    QCoreApplication::sendEvent(dlg()->Edt_UsAct, &esc);
    QCoreApplication::sendEvent(dlg(), &esc);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg()->isVisible());
    EXPECT_TRUE(peer.expect_Silence());
}

TEST_F(LoginDlg, PagesLeaveTheBannerWholeAndHoldTheirControls)
{
    dlg()->do_ShowPg_DRgs();
    ASSERT_TRUE(tenro_WaitUntil([this] { return dlg()->Pnl_DoRgs->isVisible(); }));
    for (QWidget *pg : {dlg()->Pnl_DoRgs, dlg()->Pnl_FgtPwd}) {
        // QRect::bottom() is the last row inside the rectangle, so + 1 is the first row below the
        // picture. For the same reason the page's lower limit is the parent's height - 1.
        EXPECT_GE(pg->y(), dlg()->Img_LgPic->geometry().bottom() + 1) << pg->objectName().toStdString();
        EXPECT_LE(pg->geometry().bottom(), pg->parentWidget()->height() - 1);
    }
    // Direct children alone are compared, because geometry() is relative to the parent and deeper
    // widgets would be measured in other coordinates. isVisibleTo leaves out controls that are
    // hidden on purpose.
    for (QWidget *w : dlg()->FmDoRgs->findChildren<QWidget *>())
        if (w->isVisibleTo(dlg()->FmDoRgs) && w->parentWidget() == dlg()->FmDoRgs) {
            EXPECT_TRUE(dlg()->FmDoRgs->rect().contains(w->geometry())) << w->metaObject()->className();
        }
    dlg()->Pnl_DoRgs->hide();
}

TEST_F(LoginDlg, TheKindFillsTheFieldsFromItsFirstSavedAccount)
{
    EXPECT_EQ(dlg()->Edt_UsAct->text(), "10001");
    EXPECT_EQ(dlg()->Edt_UsPwd->text(), "p1");
    // Kind 2 is "alias". The change is also written to the store as the default kind, and the hint
    // text in the empty field changes with it.
    dlg()->set_UsAct_Frm(2, false);
    EXPECT_EQ(store->get_DftKind(), "alias");
    EXPECT_EQ(dlg()->Edt_UsAct->text(), "Nk");
    EXPECT_EQ(dlg()->Edt_UsAct->placeholderText(), hall->LANG_DIC->LGS_NKNT);
    // No saved account of the kind: empty fields, save-password ticked.
    store->m_acts.remove("alias");
    // Unticked first, so that the tick found below can come from the call alone.
    dlg()->CBx_SvPwd->setChecked(false);
    dlg()->set_UsAct_Frm(2, true);
    EXPECT_TRUE(dlg()->Edt_UsAct->text().isEmpty());
    EXPECT_TRUE(dlg()->Edt_UsPwd->text().isEmpty());
    EXPECT_TRUE(dlg()->CBx_SvPwd->isChecked());
}

TEST_F(LoginDlg, TheTwoBoxesAreCoupled)
{
    // Automatic login needs a saved password. Ticking it therefore ticks the save box, and
    // unticking the save box takes automatic login away; the caption has to behave like the box
    // itself.
    dlg()->CBx_SvPwd->setChecked(false);
    dlg()->CBx_AtDLgn->setChecked(true);
    EXPECT_TRUE(dlg()->CBx_SvPwd->isChecked());
    dlg()->CBx_SvPwd->setChecked(false);
    EXPECT_FALSE(dlg()->CBx_AtDLgn->isChecked());
    dlg()->Lbl_AtDLgn->clicked();
    EXPECT_TRUE(dlg()->CBx_AtDLgn->isChecked());
    EXPECT_TRUE(dlg()->CBx_SvPwd->isChecked());
}

TEST_F(LoginDlg, TheDropDownChoosesAnAccountOfTheCurrentKind)
{
    // Filled for "brelk" first, then refilled after the change of kind.
    dlg()->get_ActSel()->ini_UsActData();
    EXPECT_EQ(dlg()->get_ActSel()->LstVw_UsAct->topLevelItemCount(), 2);
    dlg()->set_UsAct_Frm(2, true);
    store->m_acts["alias"] << TQPUsActMemStore::TAct{"Nk2", "p4", true};
    // Queued before the list opens, because doShowDlg_UsActSel returns after the choice is made.
    // The timer fires in the list's event loop, and sel_Act(1) ends that loop with the second row.
    QTimer::singleShot(0, dlg(), [this] {
        TDlgKZUsActSel *s = dlg()->get_ActSel();
        EXPECT_EQ(s->usact_setid, "alias");
        EXPECT_EQ(s->LstVw_UsAct->currentItem(), s->LstVw_UsAct->topLevelItem(0));
        s->sel_Act(1);
    });
    dlg()->doShowDlg_UsActSel();
    EXPECT_EQ(dlg()->Edt_UsAct->text(), "Nk2");
    EXPECT_EQ(dlg()->Edt_UsPwd->text(), "p4");
    // Choosing an account changes the fields but does not write the store.
    EXPECT_EQ(store->save_count, 0);
}

TEST_F(LoginDlg, TheDropDownMarksOnlyTheRowUnderTheMouseAndABlankClickChoosesNothing)
{
    // Shows the second account, so the mark starts on row 1 and a wrong choice of row 0 would be
    // seen in the field.
    dlg()->set_UsIfByUsAct(1);
    bool looked = false;
    QTimer::singleShot(0, dlg(), [this, &looked] {
        TDlgKZUsActSel *s = dlg()->get_ActSel();
        QTreeWidget *lst = s->LstVw_UsAct;
        QWidget *vp = lst->viewport();
        // Opened on the shown account; the mouse coming over the list takes that mark away.
        EXPECT_EQ(lst->currentItem(), lst->topLevelItem(1));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), vp->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(vp, &enter);
        EXPECT_EQ(lst->currentItem(), nullptr);
        EXPECT_TRUE(lst->selectedItems().isEmpty());
        // A click below the last row closes the list without a choice.
        const QRect last = lst->visualItemRect(lst->topLevelItem(1));
        // bottom() is the last pixel row of the item, so + 2 lies just under it. The two checks
        // that follow make sure that the point is inside the viewport and over no item.
        const QPointF at(5, last.bottom() + 2);
        ASSERT_LT(at.y(), vp->height());
        ASSERT_EQ(lst->itemAt(at.toPoint()), nullptr);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The last button argument is the state after the event: on release no button is held
            // any more.
            QMouseEvent me(t, at, vp->mapToGlobal(at), Qt::LeftButton,
                           t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(vp, &me);
        }
        EXPECT_EQ(s->ModalResult(), TKPopupWndBase::mrCancel);
        looked = true;
        // Closed by hand when the click did not close it, so that a fault fails and does not hang.
        if (s->ModalResult() == TKPopupWndBase::mrNone)
            s->set_ModalResult(TKPopupWndBase::mrOk);
    });
    dlg()->doShowDlg_UsActSel();
    // The flag is set after the checks in the lambda; if it is still false, they did not run to
    // their end and the results below would mean nothing.
    ASSERT_TRUE(looked);
    EXPECT_FALSE(dlg()->get_ActSel()->isVisible());
    EXPECT_EQ(dlg()->Edt_UsAct->text(), "10002");
}

// The width of the ink of a colour's pixels (blue-dominant, or dark) in a row band of an image.
static int ink_Width(const QImage &img, int top, int bottom, bool blue)
{
    // The limits start crossed, so an image without ink yields 0. Ink from column 12 to column 40
    // gives 40 - 12 + 1 = 29. The bottom row is included, and rows outside the image are skipped.
    int lo = img.width(), hi = -1;
    for (int y = std::max(0, top); y <= bottom && y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const bool ink = blue ? c.blue() > 150 && c.red() < 100 && c.green() < 100 : c.lightness() < 100;
            if (ink) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
    return hi < lo ? 0 : hi - lo + 1;
}

// Measures drawn pixels instead of asking the font metrics, so the result can be compared with a
// width taken from the screen. Text wider than the 400 pixels of the image would be cut off and
// measured too short.
static int text_Width(const QFont &f, const QString &text)
{
    QImage img(400, 80, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 400, 80), Qt::AlignLeft | Qt::AlignVCenter, text);
    // The painter must be finished before the image is read.
    p.end();
    return ink_Width(img, 0, 79, false);
}

// The chosen row of the drop-down is written bold and blue in the extra-large font, the others
// in the list's large one.
TEST_F(LoginDlg, TheDropDownsChosenRowIsInTheExtraLargeFont)
{
    bool looked = false;
    int drawn = 0;
    QString text;
    QTimer::singleShot(0, dlg(), [this, &looked, &drawn, &text] {
        TDlgKZUsActSel *s = dlg()->get_ActSel();
        QTreeWidget *lst = s->LstVw_UsAct;
        QTreeWidgetItem *it = lst->currentItem();
        // Without a current row the flag stays false and the test fails after the list is closed,
        // instead of reading through a null pointer.
        if (it) {
            // visualItemRect gives viewport coordinates, so the viewport is grabbed and not the
            // whole list with its frame.
            const QImage img = lst->viewport()->grab().toImage();
            const QRect r = lst->visualItemRect(it);
            drawn = ink_Width(img, r.top(), r.bottom(), true);
            text = it->text(1);
            looked = true;
        }
        s->set_ModalResult(TKPopupWndBase::mrCancel);
    });
    dlg()->doShowDlg_UsActSel();
    ASSERT_TRUE(looked);
    QFont xbig = tenroUi().SFT_XBIG, big = tenroUi().SFT_BIG;
    xbig.setBold(true);
    big.setBold(true);
    const int wx = text_Width(xbig, text), wb = text_Width(big, text);
    // With equal widths the comparison below could not tell the two fonts apart.
    ASSERT_NE(wx, wb);
    // The nearer width decides, because blue text on the list and black text on white do not give
    // exactly the same ink. Drawn 61 against 62 extra large and 50 large passes, as 1 is less than
    // 11.
    EXPECT_LT(std::abs(drawn - wx), std::abs(drawn - wb)) << drawn << " drawn, " << wx << " extra large, " << wb;
}

TEST_F(LoginDlg, DeletingTheLastAccountClosesTheDropDownEmptiesTheFieldsAndWritesTheStore)
{
    QTimer::singleShot(0, dlg(), [this] {
        TDlgKZUsActSel *s = dlg()->get_ActSel();
        // There is one delete button per row, named by its index from 0. The size is checked
        // before at(), which needs a valid index.
        ASSERT_EQ(s->sbtn_list.size(), 2);
        EXPECT_EQ(s->sbtn_list.at(1)->objectName(), "slbtn_1");
        EXPECT_EQ(s->sbtn_list.at(1)->toolTip(), tenroText("LGIN_USDEL_NT"));
        s->sbtn_list.at(0)->click();
        // The list has shrunk, so at(0) is now the button of the account that was second. Deleting
        // that one must close the drop-down by itself, as nothing here sets a result.
        ASSERT_EQ(s->sbtn_list.size(), 1);
        s->sbtn_list.at(0)->click();
    });
    dlg()->doShowDlg_UsActSel();
    EXPECT_FALSE(dlg()->get_ActSel()->isVisible());
    EXPECT_TRUE(store->m_acts.value("brelk").isEmpty());
    EXPECT_TRUE(dlg()->Edt_UsAct->text().isEmpty());
    // Two deletions, one write.
    EXPECT_EQ(store->save_count, 1);
}

TEST_F(LoginDlg, WithoutSavedAccountsTheDropDownDoesNotOpen)
{
    store->m_acts.clear();
    bool looked = false, opened = false;
    // Should the list open after all, this lambda notes it and closes it, so the test fails
    // instead of hanging.
    QTimer::singleShot(0, dlg(), [this, &looked, &opened] {
        looked = true;
        opened = dlg()->get_ActSel()->isVisible();
        dlg()->get_ActSel()->set_ModalResult(TKPopupWndBase::mrCancel);
    });
    dlg()->doShowDlg_UsActSel();
    EXPECT_FALSE(dlg()->get_ActSel()->isVisible());
    // No inner event loop ran, so the timer fires during this wait. The wait also keeps the two
    // captured locals alive until the lambda is done.
    ASSERT_TRUE(tenro_WaitUntil([&looked] { return looked; }));
    EXPECT_FALSE(opened);
}

TEST_F(LoginDlg, TheFindPasswordLinkOpensOnlyWebAddresses)
{
    QStringList opened;
    // Replaces the opener for the whole program and refers to a local list, so it has to be reset
    // before the test returns.
    TQPHall::url_Opener = [&opened](const QString &u) {
        opened << u;
        return true;
    };
    // The address list writes dots as dashes.
    const QString raw = qp_ListValue(hall->RES_MIX->LGURL_DIC, "NTURL_USFDPWD");
    ASSERT_FALSE(raw.isEmpty());
    dlg()->do_TFndPwd();
    ASSERT_TRUE(tenro_WaitUntil([&opened] { return !opened.isEmpty(); }));
    // The replacement works on a copy, because replace() changes the string it is called on. An
    // entry "a-b" must be opened as "a.b".
    EXPECT_EQ(opened, QStringList{QString(raw).replace('-', '.')});
    // Neither a local file nor a bare "http" without an address may reach the opener, so the count
    // stays at 1.
    dlg()->do_NetJump("file:///etc/passwd");
    dlg()->do_NetJump("http");
    EXPECT_EQ(opened.size(), 1);
    TQPHall::url_Opener = nullptr;
}
} // namespace

// What the user must read on the dialog, measured on its rendered pixels: the two account kinds
// (chosen or not), the hint, the check-box captions and the two links.
TEST_F(LoginDlg, EveryTextReadsAtLeastFourAndAHalfToOne)
{
    // An empty account field makes do_DLogin put up the hint instead of logging in.
    dlg()->Edt_UsAct->clear();
    dlg()->do_DLogin();
    ASSERT_FALSE(dlg()->Lbl_IptNote->text().isEmpty());
    // Both kinds are gone through, so that each of the two captions is measured as the chosen one
    // and as the other.
    for (int kind : {3, 2}) {
        dlg()->set_UsAct_Frm(kind, false);
        const QImage shot = dlg()->grab().toImage();
        for (QWidget *w : std::initializer_list<QWidget *>{dlg()->Lbl_UsQPCap, dlg()->Lbl_UsNKCap, dlg()->Lbl_IptNote,
                                                           dlg()->Lbl_SvPwd, dlg()->Lbl_AtDLgn, dlg()->Lbl_DoRegs,
                                                           dlg()->Lbl_DoFgPw}) {
            // The label's corner is converted to dialog coordinates, since the picture shows the
            // whole dialog. The cast further down requires that whatever is added to this list is
            // a QLabel.
            const QRect r(w->mapTo(dlg(), QPoint(0, 0)), w->size());
            EXPECT_GE(tenro_TextContrast(shot, r), 4.5) << kind << " " << w->objectName().toStdString() << " "
                                                        << static_cast<QLabel *>(w)->text().toStdString();
        }
    }
}

TEST_F(LoginDlg, TheHintGoesOnceItsFieldIsFilled)
{
    // With both fields empty the account is asked for first, so the hint belongs to the account
    // field and filling the password must not remove it.
    dlg()->Edt_UsAct->clear();
    dlg()->Edt_UsPwd->clear();
    dlg()->do_DLogin();
    EXPECT_EQ(dlg()->Lbl_IptNote->text(), hall->LANG_DIC->LGS_QPNT);
    dlg()->Edt_UsPwd->setText("p"); // another field: the hint stays
    EXPECT_EQ(dlg()->Lbl_IptNote->text(), hall->LANG_DIC->LGS_QPNT);
    dlg()->Edt_UsAct->setText(" "); // blanks fill nothing
    EXPECT_FALSE(dlg()->Lbl_IptNote->text().isEmpty());
    dlg()->Edt_UsAct->setText("10001");
    EXPECT_TRUE(dlg()->Lbl_IptNote->text().isEmpty());
    // The mark beside the hint goes together with its text.
    EXPECT_FALSE(dlg()->Img_IptNt->isVisible());

    // The same from the other side: now the hint belongs to the password, and filling that field
    // clears it.
    dlg()->Edt_UsPwd->clear();
    dlg()->do_DLogin();
    EXPECT_EQ(dlg()->Lbl_IptNote->text(), hall->LANG_DIC->LGS_PWNT);
    dlg()->Edt_UsPwd->setText("x");
    EXPECT_TRUE(dlg()->Lbl_IptNote->text().isEmpty());
}

TEST_F(LoginDlg, TheAccountListButtonWearsTheSkin)
{
    const TQPResourceMIX &r = *hall->RES_MIX;
    // Two null pictures would compare equal, so the resource must be there for the comparison to
    // prove anything.
    ASSERT_FALSE(r.BTNBKLGTB_NM.isNull());
    EXPECT_EQ(dlg()->SBtn_SelActDw->S_BKNormPic(), r.BTNBKLGTB_NM);
    EXPECT_EQ(dlg()->SBtn_SelActDw->S_BKPressPic(), r.BTNBKLGTB_PRS);
}

namespace {
// The chosen account kind wears the tick mark left of its caption, the other the empty mark; the
// account list button shows the arrow picture.
TEST_F(LoginDlg, KindMarksFollowTheChosenKindAndTheListButtonShowsTheArrow)
{
    const TKZResHall &h = hall->RES_MIX->resAll_Hall;
    ASSERT_FALSE(h.pnglg_acselok.isNull());
    ASSERT_FALSE(h.pnglg_acselno.isNull());
    // QImage equality also depends on the pixel format, and the way through a pixmap can change
    // it. Both sides are therefore brought to ARGB32.
    auto img = [](const QLabel *l) { return l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); };
    EXPECT_EQ(img(dlg()->Img_AcSelOk), h.pnglg_acselok.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(img(dlg()->Img_AcSelNo), h.pnglg_acselno.convertToFormat(QImage::Format_ARGB32));
    // The mark must end before the caption starts, with a gap under 10, and lie within the
    // caption's height. A mark whose right() is 31 beside a caption at x 36 fits: the gap is 5.
    auto leftOf = [](const QLabel *mark, const QWidget *caption) {
        return mark->geometry().right() < caption->x() && caption->x() - mark->geometry().right() < 10
               && mark->y() >= caption->y() && mark->geometry().bottom() <= caption->geometry().bottom();
    };
    // Kind 2 comes twice, so the marks are also checked on the way back from kind 3.
    for (int kind : {2, 3, 2}) {
        dlg()->set_UsAct_Frm(kind, false);
        const QWidget *chosen = kind == 2 ? dlg()->Lbl_UsNKCap : dlg()->Lbl_UsQPCap;
        const QWidget *other = kind == 2 ? dlg()->Lbl_UsQPCap : dlg()->Lbl_UsNKCap;
        EXPECT_TRUE(leftOf(dlg()->Img_AcSelOk, chosen)) << kind;
        EXPECT_TRUE(leftOf(dlg()->Img_AcSelNo, other)) << kind;
        // isHidden() asks whether the mark itself was hidden, whatever the state of the window
        // around it.
        EXPECT_FALSE(dlg()->Img_AcSelOk->isHidden()) << kind;
        EXPECT_FALSE(dlg()->Img_AcSelNo->isHidden()) << kind;
    }
    ASSERT_FALSE(h.pnglg_arr.isNull());
    EXPECT_EQ(dlg()->SBtn_SelActDw->S_ShowPic(), h.pnglg_arr);
    // The disabled button must show the same arrow as the enabled one.
    EXPECT_EQ(dlg()->SBtn_SelActDw->S_DisableShowPic(), h.pnglg_arr);
}
} // namespace
