/*
 * Asks for the game kind and answers by itself when time runs out. The radio buttons and their
 * labels write gm_sel at once, so the OK button and the count-down only have to stop the timer and
 * end with result 1. The count-down starts when the window is shown, not when it is built, which
 * leaves the caller time for set_Info and set_DwTmCt.
 */
#include "CDlgGmTpSel.h"
#include "CKZClickLabel.h"
#include "CKZWrdLabel.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "IResources.h"
#include "CTenroUtils.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// Shared by all instances and read when the timer starts in showEvent; a change has no effect on a
// count-down already running.
int TDlgGmTpSel::tick_IntervalMs = 1000;

TDlgGmTpSel::TDlgGmTpSel() : TSPanelSkinForm(nullptr)
{
    const TTenroUiEnv &env = tenroUi();
    resize(401, 256);
    // the content panel's size once shown (a hidden window is laid out at its first showing)
    const int cw = width() - 2 * SPF_CONT_INSET, ch = height() - SPF_CONT_TOP - SPF_CONT_INSET;
    set_S_BoardSizeable(false);
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconCloseEnable(false);
    setFont(env.SFT_BIG);
    Lab_Caption->setStyleSheet(QStringLiteral("color:#ffffff"));
    apply_MainSkin();
    set_S_Title(tenroText(QStringLiteral("GAME_TPSEL")));

    QWidget *c = Panel_SPF_ContBase;
    Img_BkBs = new TTenroImage(c);
    Img_BkBs->setGeometry(6, 6, cw - 12, 160);
    Img_BkBtm = new TTenroImage(c);
    Img_BkBtm->setGeometry(6, 172, cw - 12, ch - 178);
    Lbl_Note = new TKZWrdLabel(c);
    Lbl_Note->move(14, 12);
    Lbl_Note->set_S_MaxLineWidth(358);
    Lbl_Note->set_S_LineSpace(8);
    Lbl_Note->set_Font(env.SFT_BIG);
    Lbl_Note->set_S_BKTimageCtrl(Img_BkBs);

    QFont lf = env.SFT_BIG;
    lf.setBold(true);
    // Builds one choice: a radio button and a clickable label beside it, handed back through the
    // two references. The label's handler copies the rb pointer, so rb must be created before the
    // connect.
    const auto choice = [&](QRadioButton *&rb, TKZClickLabel *&lbl, const char *key, int top, int sel) {
        rb = new QRadioButton(c);
        lbl = new TKZClickLabel(tenroText(QLatin1String(key)), c);
        lbl->setFont(lf);
        lbl->setStyleSheet(QStringLiteral("color:#800000"));
        lbl->adjustSize();
        lbl->move(60, top);
        rb->adjustSize();
        rb->move(38, top + (lbl->height() - rb->height()) / 2);
        connect(rb, &QRadioButton::clicked, this, [this, sel] { gm_sel = sel; });
        // setChecked does not emit clicked, so the handler has to store gm_sel itself.
        connect(lbl, &TKZClickLabel::clicked, this, [this, rb, sel] {
            rb->setChecked(true);
            gm_sel = sel;
        });
    };
    choice(RdBtn_GmDbScr, Lbl_GmDbScr, LANG_KEY("GAME_TPSEL_DBSCR"), 100, 1);
    choice(RdBtn_GmFd, Lbl_GmFd, LANG_KEY("GAME_TPSEL_FD"), 132, 2);
    RdBtn_GmDbScr->setChecked(true);

    Btn_OK = new QPushButton(c);
    Btn_OK->setGeometry((cw - 130) / 2, 182, 130, 30);
    if (const IResources *r = env.RES_MIX)
        Btn_OK->setIcon(QPixmap::fromImage(r->get_Picture(QStringLiteral("bmp_OK"))));
    connect(Btn_OK, &QPushButton::clicked, this, [this] {
        Timer1->stop();
        done(1);
    });
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &TDlgGmTpSel::Timer1Timer);
    tmdw_ct = 15;
    // Must agree with the radio button checked above, as checking it from code does not set
    // gm_sel.
    gm_sel = 1;
    show_Count();
}

void TDlgGmTpSel::set_Info(const QString &usnick, int usscr)
{
    QString t = TTenroUtils::fill_Pmt(tenroText(QStringLiteral("GAME_VTUSIF")), 1, usnick);
    t = TTenroUtils::fill_Pmt(t, 2, QString::number(usscr));
    Lbl_Note->set_Caption(QStringLiteral("    ") + t);
}

// Replaces the seconds left and refreshes the button text; it neither starts nor stops the timer.
void TDlgGmTpSel::set_DwTmCt(int dwtm)
{
    tmdw_ct = dwtm;
    show_Count();
}

void TDlgGmTpSel::show_Count()
{
    Btn_OK->setText(tenroText(QStringLiteral("CAP_OK")) + TTenroUtils::get_ParenStr(QString::number(tmdw_ct)));
}

void TDlgGmTpSel::showEvent(QShowEvent *e)
{
    apply_MainSkin();
    TSPanelSkinForm::showEvent(e);
    Img_BkBs->size_PictureToCtrl();
    Img_BkBtm->size_PictureToCtrl();
    // Both panels are cut from the form's background, so this follows the base class's showEvent
    // and the sizing above.
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_BkBs, 218, false);
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_BkBtm, 98, false);
    Lbl_Note->to_rePaint();
    Timer1->start(tick_IntervalMs);
}

// Zero is still shown for one tick. From 15, the fifteenth tick shows 0 and the sixteenth brings
// the count to -1 and closes with whatever gm_sel holds.
void TDlgGmTpSel::Timer1Timer()
{
    --tmdw_ct;
    if (tmdw_ct < 0) {
        Timer1->stop();
        done(1);
        return;
    }
    show_Count();
}
