#include "CDlgToSrchUser.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "IDlgMainWnd.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TDlgToSrchUser::TDlgToSrchUser()
{
    setFont(tenroUi().SFT_BIG);
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(tenroText("CAP_SEARCHBYNAME"));
    resize(403, 236);
    QWidget *base = Panel_SPF_ContBase;
    // the content panel's size once shown (a hidden window is laid out at its first showing)
    const int cw = width() - 2 * SPF_CONT_INSET, ch = height() - SPF_CONT_TOP - SPF_CONT_INSET;
    Img_BkBs = new TTenroImage(base);
    Img_BkBs->setGeometry(2, 2, cw - 4, 138);
    Img_BkBtm = new TTenroImage(base);
    Img_BkBtm->setGeometry(2, ch - 2 - 58, cw - 4, 58);
    const QString bold = QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;");
    Lbl_Note = new QLabel(tenroText("CAP_SUSRNOTE"), base);
    Lbl_Note->setGeometry(20, 18, 360, 44);
    Lbl_Note->setWordWrap(true);
    Lbl_Note->setStyleSheet(bold);
    Edit_SData = new QLineEdit(base);
    Edit_SData->setObjectName(QStringLiteral("Edit_SData"));
    Edit_SData->setGeometry(20, 74, 237, 28);
    Edit_SData->setAlignment(Qt::AlignCenter);
    Btn_ToSrCh = new TKZImgGdiBitBtn(base);
    Btn_ToSrCh->setObjectName(QStringLiteral("Btn_ToSrCh"));
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_ToSrCh, tenroUi().SFT_BIG, false);
    Btn_ToSrCh->set_Caption(tenroText("CAP_SEARCHBYNAME_BTN"));
    Btn_ToSrCh->setGeometry(278, 72, 92, 32);
    RdBtn_UsNick = new QRadioButton(tenroText("CAP_SUSRBYNICK"), base);
    RdBtn_UsNick->setGeometry(20, 110, 170, 24);
    RdBtn_UsNick->setStyleSheet(bold);
    RdBtn_UsNick->setChecked(true);
    RdBtn_UsId = new QRadioButton(tenroText("CAP_SUSRBYID"), base);
    RdBtn_UsId->setGeometry(201, 110, 170, 24);
    RdBtn_UsId->setStyleSheet(bold);
    RdBtn_UsNick->hide();
    RdBtn_UsId->hide();
    Btn_Close = new TKZImgGdiBitBtn(base);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_Close, tenroUi().SFT_BIG, false);
    Btn_Close->set_Caption(tenroText("CAP_CLOSE"));
    Btn_Close->setGeometry(127, 152, 132, 36);
    connect(Btn_ToSrCh, &TKZImgGdiBitBtn::clicked, this, &TDlgToSrchUser::Btn_ToSrChClick);
    connect(Edit_SData, &QLineEdit::returnPressed, this, &TDlgToSrchUser::Btn_ToSrChClick);
    connect(Btn_Close, &TKZImgGdiBitBtn::clicked, this, &QWidget::close);
}

TDlgToSrchUser::~TDlgToSrchUser() = default;

void TDlgToSrchUser::showEvent(QShowEvent *e)
{
    TSPanelSkinForm::showEvent(e);
    Img_BkBs->size_PictureToCtrl();
    Img_BkBtm->size_PictureToCtrl();
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_BkBs, 218, false);
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_BkBtm, 98, false);
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool mng = me && me->ustype_IsQXCntMng();
    RdBtn_UsNick->setVisible(mng);
    RdBtn_UsId->setVisible(mng);
    if (!mng)
        RdBtn_UsNick->setChecked(true);
}

void TDlgToSrchUser::Btn_ToSrChClick()
{
    if (!Btn_ToSrCh->S_Enabled())
        return;
    const QString text = Edit_SData->text().trimmed();
    if (text.isEmpty()) {
        if (show_Msg)
            show_Msg(tenroText("CAP_SUSRNOTE"));
        return;
    }
    // Only an official-contest manager may search by id.
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool byid = me && me->ustype_IsQXCntMng() && RdBtn_UsId->isChecked();
    if (req_UserInfo)
        req_UserInfo(text, byid);
    Btn_ToSrCh->set_S_Enabled(false);
}

void TDlgToSrchUser::enable_Search()
{
    Btn_ToSrCh->set_S_Enabled(true);
}

void TDlgToSrchUser::closeEvent(QCloseEvent *e)
{
    TSPanelSkinForm::closeEvent(e);
    if (IDlgMainWnd *mw = tenroCtx().DLG_MAINWND)
        mw->post_DelQXMDlg(101);
}
