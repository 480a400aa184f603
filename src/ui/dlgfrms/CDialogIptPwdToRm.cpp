/*
 * Builds a small password prompt and turns each way out into a dialog result. The constructor lays
 * out the controls over one background picture and starts in the short form, without the fee
 * button; do_SetHasCsmFee switches between the two forms by changing the height, and the resize
 * event then redraws the picture to the new size.
 */
#include "CDialogIptPwdToRm.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "IResources.h"

#include <QLabel>
#include <QLineEdit>

TDialogIptPwdToRm::TDialogIptPwdToRm() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    const TTenroUiEnv &env = tenroUi();
    setFixedWidth(459);
    Image_FmBag = new TTenroImage(this);
    Label_Pwd = new QLabel(tenroText(QStringLiteral("CAP_PWD")) + QStringLiteral(" : "), this);
    Label_Pwd->setFont(env.SFT_BIG);
    Label_Pwd->setGeometry(20, 20, 90, 24);
    Edit_Pwd = new QLineEdit(this);
    QFont ef = env.SFT_BIG;
    ef.setBold(true);
    Edit_Pwd->setFont(ef);
    Edit_Pwd->setAlignment(Qt::AlignCenter);
    Edit_Pwd->setEchoMode(QLineEdit::Password);
    Edit_Pwd->setGeometry(112, 18, 300, 26);
    Btn_Ok = new TKZImgGdiBitBtn(this);
    Btn_Cancel = new TKZImgGdiBitBtn(this);
    SBtn_BeCsmFee = new TKZImgGdiBitBtn(this);
    Btn_Ok->setGeometry(140, 62, 80, 28);
    Btn_Cancel->setGeometry(240, 62, 80, 28);
    SBtn_BeCsmFee->resize(141, 38);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_Ok, env.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_Cancel, env.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(SBtn_BeCsmFee, env.SFT_XBIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_Ok, Btn_Cancel, SBtn_BeCsmFee})
        b->set_S_BKTimageCtrl(Image_FmBag);
    Btn_Ok->set_Caption(tenroText(QStringLiteral("CAP_OK")));
    Btn_Cancel->set_Caption(tenroText(QStringLiteral("CAP_CLOSE")));
    SBtn_BeCsmFee->set_Caption(tenroText(QStringLiteral("MNY_BECSMFEE")));
    connect(Btn_Ok, &TKZImgGdiBitBtn::clicked, this, &TDialogIptPwdToRm::Btn_OkClick);
    // the image buttons are no default button, so Enter in the field confirms by hand
    connect(Edit_Pwd, &QLineEdit::returnPressed, this, &TDialogIptPwdToRm::Btn_OkClick);
    connect(Btn_Cancel, &TKZImgGdiBitBtn::clicked, this, [this] { done(2); });
    // Gives the same result as OK and does not look at the field, so Edit_Pwd may be empty here.
    connect(SBtn_BeCsmFee, &TKZImgGdiBitBtn::clicked, this, [this] { done(1); });
    setWindowTitle(tenroText(QStringLiteral("MSG_PWDRMIPT")));
    do_SetHasCsmFee(false);
}

void TDialogIptPwdToRm::do_SetHasCsmFee(bool isvis)
{
    SBtn_BeCsmFee->setVisible(isvis);
    // The fee button sits at y 100 and is 38 high, so it ends at 138 and the tall form of 146
    // leaves 8 below it. The short form only has to clear OK and Cancel, which end at 62 + 28 =
    // 90.
    setFixedHeight(isvis ? 146 : 108);
    SBtn_BeCsmFee->move((width() - SBtn_BeCsmFee->width()) / 2, 100);
    for (TKZImgGdiBitBtn *b : {Btn_Ok, Btn_Cancel, SBtn_BeCsmFee})
        b->reSet_BakImg();
}

void TDialogIptPwdToRm::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Image_FmBag->setGeometry(rect());
    Image_FmBag->size_PictureToCtrl();
    if (const IResources *r = tenroUi().RES_MIX)
        TTenroDrawUtil::draw_BakImg(Image_FmBag, r->get_ListPicture(QLatin1String(TResName::bak_bmpList), 10));
    // The picture is a sibling of the controls and covers the whole window, so it has to stay at
    // the bottom of the stack.
    Image_FmBag->lower();
}

void TDialogIptPwdToRm::Btn_OkClick()
{
    // an empty password leaves the dialog open
    if (!Edit_Pwd->text().isEmpty())
        done(1);
}
