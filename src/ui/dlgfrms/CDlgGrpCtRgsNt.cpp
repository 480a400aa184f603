/*
 * Shows a registration notice that closes after a count-down. The two check boxes are read only in
 * SBtn_OkClick, which turns them into act_note and act_gpct and ends with result 1. When the time
 * runs out, Timer1Timer ends with 2 and leaves both flags as they were, even if a box is ticked.
 */
#include "CDlgGrpCtRgsNt.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

TDlgGrpCtRgsNt::TDlgGrpCtRgsNt()
{
    const TTenroUiEnv &env = tenroUi();
    setObjectName(QStringLiteral("TDlgGrpCtRgsNt"));
    set_S_BoardSizeable(false);
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    setFont(env.SFT_BIG);
    set_S_Title(tenroText("CAP_SYSTIPSHEAD"));
    resize(434, 299);
    QWidget *c = Panel_SPF_ContBase;
    // the content panel's size once shown (a hidden window is laid out at its first showing)
    const int cw = width() - 2 * SPF_CONT_INSET, ch = height() - SPF_CONT_TOP - SPF_CONT_INSET;
    Img_BkBs = new TTenroImage(c);
    Img_BkBs->setGeometry(6, 6, cw - 12, 196);
    Img_BkBtm = new TTenroImage(c);
    Img_BkBtm->setGeometry(6, 208, cw - 12, ch - 214);
    Lbl_Note = new QLabel(QStringLiteral("    ") + tenroText("USGP_MSG_URCTNT"), c);
    Lbl_Note->setWordWrap(true);
    Lbl_Note->setTextFormat(Qt::PlainText);
    QFont f = env.SFT_XBIG;
    f.setBold(true);
    Lbl_Note->setFont(f);
    Lbl_Note->setGeometry(18, 14, 386, 110);
    Lbl_Note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box's own text is its label: a click on it toggles the box.
    Chk_NoNote = new QCheckBox(tenroText("USGP_MSG_URNTNT"), c);
    Chk_NoNote->setGeometry(18, 132, 386, 26);
    Chk_NoRgs = new QCheckBox(tenroText("USGP_MSG_URNTRS"), c);
    QFont b = env.SFT_BIG;
    b.setBold(true);
    Chk_NoRgs->setFont(b);
    // The platform's red a shade darker: it reads at 4.5 : 1 on the light veil.
    Chk_NoRgs->setStyleSheet(QStringLiteral("color: #D00000;"));
    Chk_NoRgs->setGeometry(18, 164, 386, 26);
    SBtn_Ok = new TKZImgGdiBitBtn(c);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(SBtn_Ok, env.SFT_BIG, false);
    // Centres the button in the lower panel, which starts at y 208 and is ch - 214 high; the 34 is
    // the button's own height.
    SBtn_Ok->setGeometry((cw - 150) / 2, 208 + (ch - 214 - 34) / 2, 150, 34);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TDlgGrpCtRgsNt::Timer1Timer);
    connect(SBtn_Ok, &TKZImgGdiBitBtn::clicked, this, &TDlgGrpCtRgsNt::SBtn_OkClick);
    show_Count();
}

TDlgGrpCtRgsNt::~TDlgGrpCtRgsNt() = default;

// The panels are painted before the button refreshes its background, since it lies on the lower
// one. The caption is written again in case tmdw_ct was changed after construction.
void TDlgGrpCtRgsNt::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    Img_BkBs->size_PictureToCtrl();
    Img_BkBtm->size_PictureToCtrl();
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_BkBs, 218, false);
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_BkBtm, 98, false);
    SBtn_Ok->reSet_BakImg();
    show_Count();
    Timer1->start();
}

void TDlgGrpCtRgsNt::show_Count()
{
    SBtn_Ok->set_Caption(tenroText("CAP_CLOSE") + QStringLiteral(" (  ") + QString::number(tmdw_ct)
                         + QStringLiteral("  )"));
}

// From 30, the thirtieth tick shows 0 and the next one closes, so the last number stays readable
// for a full second.
void TDlgGrpCtRgsNt::Timer1Timer()
{
    --tmdw_ct;
    if (tmdw_ct >= 0) {
        show_Count();
        return;
    }
    Timer1->stop();
    done(2);
}

// The boxes are worded as refusals, so a tick clears its flag. An unticked box leaves the flag
// alone rather than setting it to true.
void TDlgGrpCtRgsNt::SBtn_OkClick()
{
    if (Chk_NoNote->isChecked())
        act_note = false;
    if (Chk_NoRgs->isChecked())
        act_gpct = false;
    Timer1->stop();
    done(1);
}
