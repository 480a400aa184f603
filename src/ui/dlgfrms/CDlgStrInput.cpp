/*
 * Asks for a short name and gives it back trimmed in str_ipt. The constructor places the controls
 * at fixed positions, while texts, fonts and button pictures are set at each showing from the UI
 * environment. The painting method then copies the skin's background behind the two areas and
 * refreshes what lies on them.
 */
#include "CDlgStrInput.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWrdLabel.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "IResources.h"
#include "CTenroUtils.h"

#include <QLabel>
#include <QLineEdit>

TDlgStrInput::TDlgStrInput()
{
    const TTenroUiEnv &env = tenroUi();
    resize(430, 268);
    QWidget *c = Panel_SPF_ContBase;
    // the content panel's size once shown (a hidden window is laid out at its first showing)
    const int cw = width() - 2 * SPF_CONT_INSET, ch = height() - SPF_CONT_TOP - SPF_CONT_INSET;
    Img_BkBs = new TTenroImage(c);
    Img_BkBs->setGeometry(6, 6, cw - 12, 164);
    Img_BkBtm = new TTenroImage(c);
    // Starts at 176 and is ch - 182 high, so it ends 6 pixels above the panel's bottom, the same
    // gap as at the sides.
    Img_BkBtm->setGeometry(6, 176, cw - 12, ch - 182);
    Lbl_Note = new TKZWrdLabel(c);
    Lbl_Note->move(16, 14);
    Lbl_Note->set_S_MaxLineWidth(358);
    Lbl_Note->set_S_BKTimageCtrl(Img_BkBs);
    Lbl_IptCap = new QLabel(c);
    Lbl_IptCap->setGeometry(24, 120, 110, 26);
    Edt_Str = new QLineEdit(c);
    Edt_Str->setGeometry(136, 120, 240, 26);
    Edt_Str->setAlignment(Qt::AlignCenter);
    Edt_Str->setMaxLength(MAX_LEN);
    Btn_OK = new TKZImgGdiBitBtn(c);
    Btn_OK->setGeometry((cw - 120) / 2, 186, 120, 34);
    connect(Btn_OK, &TKZImgGdiBitBtn::clicked, this, &TDlgStrInput::Btn_OKClick);
    Q_UNUSED(env);
    // The button has no skin before the first showEvent, so its background is left out here;
    // showEvent repeats the call with true.
    to_PaintInnerBkImg(false);
}

void TDlgStrInput::showEvent(QShowEvent *e)
{
    const TTenroUiEnv &env = tenroUi();
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(tenroText(QStringLiteral("QP_VDSVNM")));
    Lbl_IptCap->setText(tenroText(QStringLiteral("QP_VDSVNM")));
    Panel_SPF_ContBase->setFont(env.SFT_BIG);
    Lbl_Note->set_Font(env.SFT_BIG);
    // The message names the length limit, taken from the same MAX_LEN that the edit field
    // enforces.
    Lbl_Note->set_Caption(
        QStringLiteral("    ")
        + TTenroUtils::fill_Pmt(tenroText(QStringLiteral("QP_VDSVMSG")), 1, QString::number(MAX_LEN)));
    const IResources *r = env.RES_MIX;
    TTenroDrawUtil::set_GdiBtnSkin_LightB(
        Btn_OK, r ? r->get_ListPicture(QLatin1String(TResName::SBtnIcnList), 0) : QImage(),
        r ? r->get_ListPicture(QLatin1String(TResName::SBtnIcnAList), 0) : QImage(), env.SFT_BIG, false);
    Btn_OK->set_Caption(tenroText(QStringLiteral("CAP_OK")));
    TKZDlgRpSkinIntface::showEvent(e);
    to_PaintInnerBkImg(true);
}

void TDlgStrInput::to_PaintInnerBkImg(bool rpttsbtns)
{
    set_S_SkinBakImg(tenroUi().S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(tenroUi().S_SBkImgDwStyle);
    Img_BkBs->size_PictureToCtrl();
    Img_BkBtm->size_PictureToCtrl();
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_BkBs, 218, false);
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_BkBtm, 98, false);
    // The note uses Img_BkBs as its background control, so it is repainted after that picture has
    // been renewed.
    Lbl_Note->to_rePaint();
    if (rpttsbtns)
        Btn_OK->reSet_BakImg();
}

void TDlgStrInput::Btn_OKClick()
{
    // A name of blanks only keeps the dialog open and str_ipt unchanged; "  Lesson 1 " is returned
    // as "Lesson 1".
    const QString s = Edt_Str->text().trimmed();
    if (s.isEmpty())
        return;
    str_ipt = s;
    done(1);
}
