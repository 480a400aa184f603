/*
 * Exercises a timed box where one of three choices is picked before a bar runs out. Each test
 * builds TDlgEnvGuard first, so it outlives the dialog, and most then call set_GusSelSkin to load
 * the texts and a starting choice. Ticks are made by hand through do_Tick, so no test waits for
 * the real timer. Two numbers must be kept apart: the finish code caught by TFinishSpy, 1 once
 * confirmed, and guess_idx, which holds the choice itself: 0, 1, or 2 for random.
 */
#include "dlgfrms/CDlgQXCntGuessFst.h"
#include "DlgTestEnv.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroUiEnv.h"
#include "IResources.h"
#include "CTextContrast.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Runs the bar to its end the way the timer does.
void runOut(TDlgQXCntGuessFst &d)
{
    // Needs BAR_MAX + 1 ticks, hence <=: after BAR_MAX ticks the box is still open, and the next
    // one ends it.
    for (int i = 0; i <= TDlgQXCntGuessFst::BAR_MAX; ++i)
        d.do_Tick();
}

TEST(GuessFst, IdleConfirmsTheFirstChoiceAtTheEndOfTheBar)
{
    TDlgEnvGuard env;
    TDlgQXCntGuessFst d;
    EXPECT_EQ(d.guess_idx, -1);
    d.set_GusSelSkin(0, true);
    EXPECT_EQ(d.guess_idx, 0);
    TFinishSpy spy(&d);
    d.show();
    EXPECT_TRUE(d.Timer1->isActive());
    // Interval and bar length are tied together: changing one alone alters the whole wait of 11110
    // ms, a little over 11 seconds.
    EXPECT_EQ(d.Timer1->interval() * (TDlgQXCntGuessFst::BAR_MAX + 1), 11110);
    for (int i = 0; i < TDlgQXCntGuessFst::BAR_MAX; ++i)
        d.do_Tick();
    // Guards against ending one tick early, while the last step of the bar is still to come.
    EXPECT_TRUE(spy.results.isEmpty());
    d.do_Tick();
    EXPECT_EQ(spy.results, QVector<int>{1});
    EXPECT_EQ(d.guess_idx, 0);
    EXPECT_FALSE(d.Timer1->isActive());
}

TEST(GuessFst, RandomBecomesZeroOrOneAndLabelsChooseLikeTheirPictures)
{
    TDlgEnvGuard env;
    TDlgQXCntGuessFst d;
    d.set_GusSelSkin(1, false);
    // One press is sent straight to the label and then to the picture, so both must handle the
    // mouse themselves and lead to the same choice state.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(d.Lbl_S, &press);
    EXPECT_EQ(d.guess_idx, 1);
    EXPECT_TRUE(d.RdBtn_Sct->isChecked());
    QCoreApplication::sendEvent(d.Img_Rdm, &press);
    EXPECT_EQ(d.guess_idx, 2);
    QCoreApplication::sendEvent(d.Img_Rdm, &press); // the chosen one again: no change
    EXPECT_EQ(d.guess_idx, 2);
    d.show();
    runOut(d);
    // Index 2 stands only while the box is open; when the bar ends it is replaced by a drawn 0 or
    // 1. Either passes, since the draw is not fixed here.
    EXPECT_TRUE(d.guess_idx == 0 || d.guess_idx == 1);
}

TEST(GuessFst, NeitherEscapeNorCloseEndsIt)
{
    TDlgEnvGuard env;
    TDlgQXCntGuessFst d;
    d.set_GusSelSkin(2, true);
    TFinishSpy spy(&d);
    d.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &esc);
    d.close();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(spy.results.isEmpty());
    // Confirming still works after the refused Escape and close, so the earlier attempts left no
    // half-finished state.
    d.do_SelOk();
    EXPECT_EQ(spy.results, QVector<int>{1});
}

// Game kind → texts: draughts takes the chess texts; the flag changes the message only.
TEST(GuessFst, TextsByKindAndFlag)
{
    TDlgEnvGuard env;
    struct Case
    {
        int kind;
        bool fst;
        const char *msg, *first;
    };
    for (const Case c :
         {Case{0, true, "QXGM_GSMSG_GOF", "QXGM_GSSEL_GOF"}, Case{0, false, "QXGM_GSMSG_GOS", "QXGM_GSSEL_GOF"},
          Case{1, true, "QXGM_GSMSG_CCF", "QXGM_GSSEL_CCF"}, Case{2, false, "QXGM_GSMSG_ICS", "QXGM_GSSEL_ICF"},
          Case{3, true, "QXGM_GSMSG_ICF", "QXGM_GSSEL_ICF"}}) {
        TDlgQXCntGuessFst d;
        d.set_GusSelSkin(c.kind, c.fst);
        EXPECT_EQ(d.Lbl_Msg->text(), QStringLiteral("    ") + env.T(c.msg)) << c.kind;
        EXPECT_EQ(d.Lbl_F->text(), env.T(c.first)) << c.kind;
        EXPECT_EQ(d.Lbl_R->text(), env.T("QXGM_GSSEL_RDM"));
    }
    TDlgQXCntGuessFst other;
    // A kind outside 0 to 3 leaves the first caption empty, yet the random caption, which does not
    // depend on the kind, is still set.
    other.set_GusSelSkin(7, true);
    EXPECT_TRUE(other.Lbl_F->text().isEmpty());
    EXPECT_EQ(other.Lbl_R->text(), env.T("QXGM_GSSEL_RDM"));
}

// The chosen caption large, bold and dark red, the others a bluish grey (a shade darker than
// 0x76, 0x76, 0x7A, which reads under 4.5 : 1 on the veil); OK wears the light skin in the large
// bold font.
TEST(GuessFst, ChoiceColoursAndTheSkinnedOkButton)
{
    TDlgEnvGuard env;
    TDlgQXCntGuessFst d;
    d.set_GusSelSkin(0, true);
    d.show();
    const auto colour = [](QLabel *l) {
        // A widget's style may not be applied until it is polished, so the palette is read only
        // afterwards.
        l->ensurePolished();
        return l->palette().color(QPalette::WindowText);
    };
    EXPECT_EQ(colour(d.Lbl_F), QColor(128, 0, 0));
    EXPECT_TRUE(d.Lbl_F->font().bold());
    for (QLabel *l : {d.Lbl_S, d.Lbl_R}) {
        EXPECT_EQ(colour(l), QColor(0x62, 0x62, 0x66)) << l->text().toStdString();
        EXPECT_FALSE(l->font().bold());
    }
    auto *ok = d.findChild<TKZImgGdiBitBtn *>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Caption(), env.T("CAP_OK"));
    EXPECT_EQ(ok->S_BKNormPic(), env.res.get_Picture(TResName::BTNBKLGTA_NM));
    EXPECT_TRUE(ok->S_Font().bold());
    EXPECT_EQ(ok->S_Font().pointSizeF(), tenroUi().SFT_XBIG.pointSizeF());
    TFinishSpy spy(&d);
    ok->Click();
    EXPECT_EQ(spy.results, QVector<int>{1});
}

// The window wears the main window's skin, and the choices read on it.
TEST(GuessFst, SkinnedAndTheChoicesRead)
{
    TDlgEnvGuard env;
    TDlgQXCntGuessFst d;
    EXPECT_FALSE(d.S_SkinBakGdiBmp().isNull());
    // The null check above matters here, as two empty pictures could also compare equal.
    EXPECT_EQ(d.S_SkinBakGdiBmp(), tenroUi().S_SkinBakGdiBmp);
    d.set_GusSelSkin(0, true);
    d.show();
    const QImage shot = d.grab().toImage();
    for (QLabel *l : {d.Lbl_F, d.Lbl_S, d.Lbl_R}) {
        // The picture is of the whole dialog, so each label's rectangle is mapped into dialog
        // coordinates before its contrast is measured.
        const QRect r(l->mapTo(&d, QPoint(0, 0)), l->size());
        EXPECT_GE(tenro_TextContrast(shot, r), 4.5) << l->text().toStdString();
    }
}

TEST(GuessFst, AHiddenMainWindowAnswersTheFirstChoiceAtOnce)
{
    TDlgEnvGuard env;
    QWidget main;
    tenroUi().MainForm = &main;
    // A QWidget never shown counts as hidden. The 0 returned is the choice index, not a finish
    // code.
    EXPECT_EQ(TDlgQXCntGuessFst::ask_Guess(0, true), 0);
}

} // namespace
