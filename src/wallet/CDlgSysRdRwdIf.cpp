/*
 * Shows a notice with a text, an optional picture and a close button that can count down. A caller
 * fills it through do_SetRwdInfo or do_SetShowImgAndStr, and both finish in placeContent, which
 * sizes the window around the content. showEvent starts the timer from Show_Time, so the seconds
 * belong in place before the window is shown. Button and timer both end in close(), and closeEvent
 * does the clearing up.
 */
#include "CDlgSysRdRwdIf.h"

#include "CKZFormStyle.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXBetToolsDef.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IDlgMainWnd.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace {
const QString kLead = QStringLiteral("      "); // six blanks before a text beside a picture
constexpr int kPad = 12;
constexpr int kBtnW = 150, kBtnH = 32;
} // namespace

TDlgSysRdRwdIf::TDlgSysRdRwdIf(const TQXPropsTMnger *props, QWidget *parent) : TSPanelSkinForm(parent), m_props(props)
{
    const TTenroUiEnv &env = tenroUi();
    setFont(env.SFT_NORM);
    apply_MainSkin();
    QFont capFont = env.SFT_BIG;
    capFont.setBold(true);
    Lab_Caption->setFont(capFont);
    Lab_Caption->setStyleSheet(QStringLiteral("color:white"));
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(tenroText(QStringLiteral("SMIL_CMD_0020")));

    Img_Sts = new TTenroImage(Panel_SPF_ContBase);
    Img_Sts->Stretch = true;
    SLabel_Info = new QLabel(Panel_SPF_ContBase);
    SLabel_Info->setWordWrap(true);
    QFont textFont = env.SFT_XBIG;
    textFont.setBold(true);
    SLabel_Info->setFont(textFont);
    SBtn_Close = new TKZImgGdiBitBtn(Panel_SPF_ContBase);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(SBtn_Close, textFont, false);
    SBtn_Close->set_S_Font(textFont);
    // Kept without the seconds, so that each tick builds its caption afresh from it.
    CanCelBtn_Caption = tenroText(QStringLiteral("CAP_CLOSE"));
    SBtn_Close->set_Caption(CanCelBtn_Caption);
    connect(SBtn_Close, &TKZImgGdiBitBtn::clicked, this, &TDlgSysRdRwdIf::SBtn_CloseClick);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TDlgSysRdRwdIf::Timer1Timer);
    TKZFormStyle::set_StayOnTop(this, true);
    placeContent(false);
}

QString TDlgSysRdRwdIf::get_RwdText(int32_t propsId, int32_t count)
{
    return kLead
           + TTenroUtils::fill_Pmt(tenroText(QStringLiteral("STS_SYSRWD_MSG")), 1,
                                   CQXBetToolsDef::get_PropsIdCountStr(propsId, count));
}

void TDlgSysRdRwdIf::placeContent(bool withPicture)
{
    int x = kPad;
    if (withPicture) {
        Img_Sts->setGeometry(kPad, kPad, Img_Sts->width(), Img_Sts->height());
        // right() is the last pixel inside the picture: with a width of 86 it is 12 + 86 - 1 = 97,
        // so the text starts at 109.
        x = Img_Sts->geometry().right() + kPad;
    }
    SLabel_Info->setFixedWidth(TEXT_WIDTH);
    SLabel_Info->adjustSize();
    // The wrapped height at the fixed width is used; the size hint stands in when the label gives
    // no positive height.
    const int textH = SLabel_Info->heightForWidth(TEXT_WIDTH) > 0 ? SLabel_Info->heightForWidth(TEXT_WIDTH)
                                                                  : SLabel_Info->sizeHint().height();
    // Centres a short text on the picture: 86 against 24 gives 12 + 31 = 43. A text taller than
    // the picture would give a smaller top, so the padding is the lower bound.
    const int top = withPicture ? std::max(kPad, kPad + (Img_Sts->height() - textH) / 2) : kPad;
    SLabel_Info->setGeometry(x, top, TEXT_WIDTH, textH);
    const int bodyH = std::max(withPicture ? Img_Sts->height() : 0, textH);
    const int contW = x + TEXT_WIDTH + kPad;
    SBtn_Close->setGeometry((contW - kBtnW) / 2, kPad + bodyH + kPad, kBtnW, kBtnH);
    const int contH = SBtn_Close->geometry().bottom() + kPad;
    resize(contW + 2 * SPF_CONT_INSET, contH + SPF_CONT_TOP + SPF_CONT_INSET);
}

void TDlgSysRdRwdIf::do_SetRwdInfo(int32_t propsId, int32_t count, int32_t seconds)
{
    Img_Sts->resize(IMG_SIZE, IMG_SIZE);
    Show_Time = seconds;
    SLabel_Info->setText(get_RwdText(propsId, count));
    if (m_props)
        m_props->doSet_PropsImg_IVs(propsId, Img_Sts);
    else
        Img_Sts->setVisible(false);
    // isHidden() reads the picture's own state. isVisible() would be false until the window is
    // shown, and the picture would get no room.
    placeContent(!Img_Sts->isHidden());
}

void TDlgSysRdRwdIf::do_SetShowImgAndStr(const QImage &img, const QString &text, int32_t seconds)
{
    const bool withPicture = !img.isNull();
    if (!withPicture && text.isEmpty())
        return;
    if (withPicture) {
        Img_Sts->resize(img.size());
        Img_Sts->set_Picture(img);
    }
    Img_Sts->setVisible(withPicture);
    SLabel_Info->setText(withPicture ? kLead + text : text);
    Show_Time = seconds;
    placeContent(withPicture);
}

void TDlgSysRdRwdIf::showEvent(QShowEvent *e)
{
    TSPanelSkinForm::showEvent(e);
    reset_TitleCapPos();
    SBtn_Close->set_Caption(CanCelBtn_Caption);
    // The countdown starts here and not in the setters. Zero or less leaves the timer off and the
    // notice open.
    if (Show_Time > 0)
        Timer1->start();
}

void TDlgSysRdRwdIf::Timer1Timer()
{
    // Counts down before showing: from 3 the ticks show 2, 1 and 0, and the fourth closes the
    // window.
    --Show_Time;
    if (Show_Time < 0) {
        Timer1->stop();
        close();
        return;
    }
    SBtn_Close->set_Caption(CanCelBtn_Caption + QStringLiteral(" (") + QString::number(Show_Time) + QLatin1Char(')'));
}

void TDlgSysRdRwdIf::SBtn_CloseClick()
{
    close();
}

void TDlgSysRdRwdIf::closeEvent(QCloseEvent *e)
{
    // The countdown ends even when the base class then refuses the close, so the window would stay
    // open without closing itself later.
    Show_Time = 0;
    Timer1->stop();
    TSPanelSkinForm::closeEvent(e);
    if (e->isAccepted())
        if (IDlgMainWnd *m = tenroCtx().DLG_MAINWND)
            m->post_DelQXMDlg(DLG_TYPE);
}
