#include "CDlgCntRemind.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "ITenroAudio.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TDlgCntRemind::TDlgCntRemind() : TSPanelSkinForm(nullptr)
{
    const TTenroUiEnv &env = tenroUi();
    setObjectName(QStringLiteral("TDlgCntRemind"));
    set_S_BoardSizeable(false);
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    apply_MainSkin();
    setFont(env.SFT_BIG);
    set_DlgCaptionFont(env.SFT_BIG);
    set_S_Title(tenroText("APP_TITLE"));

    QWidget *c = Panel_SPF_ContBase;
    c->setFont(env.SFT_BIG);
    // The light veil under the dark red text.
    Img_AllBk = new TTenroImage(c);
    Img_AllBk->lower();
    auto *lay = new QVBoxLayout(c);
    lay->setContentsMargins(14, 10, 14, 10);
    Lbl_Info = new QLabel(c);
    Lbl_Info->setWordWrap(true);
    // Contest names come from the server: shown as plain text.
    Lbl_Info->setTextFormat(Qt::PlainText);
    Lbl_Info->setFont(env.SFT_XBIG);
    Lbl_Info->setStyleSheet(QStringLiteral("color:#800000"));
    lay->addWidget(Lbl_Info, 1);
    auto *row = new QHBoxLayout;
    ChkBx_NotRmd = new QCheckBox(tenroText("QXCNT_MSG_SETCTSTRMDNOT"), c);
    ChkBx_NotRmd->setFont(env.SFT_NORM);
    row->addWidget(ChkBx_NotRmd, 1);
    // The button takes the player into the room: it says so.
    Btn_OK = new TKZImgGdiBitBtn(c);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_OK, env.SFT_BIG, false);
    Btn_OK->set_Caption(tenroText("MENU_CMINROOM"));
    Btn_OK->setFixedSize(110, 30);
    row->addWidget(Btn_OK);
    lay->addLayout(row);
    connect(Btn_OK, &TKZImgGdiBitBtn::clicked, this, [this] { done(1); });
    resize(460, 210);
}

TDlgCntRemind::~TDlgCntRemind() = default;

void TDlgCntRemind::set_ShowInfo(const QString &text)
{
    info_text = text;
    show_Title();
    Lbl_Info->setText(QStringLiteral("    ") + text);
}

void TDlgCntRemind::show_Title()
{
    // The title bar holds what fits of the text (the whole of it is in the window); the window's
    // own title keeps it whole.
    const int room = width() - 2 * SPF_TITLE_H - 30;
    set_S_Title(QFontMetrics(Lab_Caption->font()).elidedText(info_text, Qt::ElideRight, qMax(40, room)));
    setWindowTitle(info_text.isEmpty() ? S_Title() : info_text);
}

void TDlgCntRemind::paint_InnerBk()
{
    Img_AllBk->setGeometry(Panel_SPF_ContBase->rect());
    Img_AllBk->size_PictureToCtrl();
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_AllBk, 208, true);
    Btn_OK->reSet_BakImg();
}

void TDlgCntRemind::resizeEvent(QResizeEvent *e)
{
    TSPanelSkinForm::resizeEvent(e);
    if (!info_text.isEmpty())
        show_Title();
    paint_InnerBk();
}

void TDlgCntRemind::showEvent(QShowEvent *e)
{
    TSPanelSkinForm::showEvent(e);
    paint_InnerBk();
    // Heard even when the window is behind others; without a sound device it shows silently.
    const auto *res = dynamic_cast<const TTenroResourceMIX *>(tenroUi().RES_MIX);
    if (ITenroAudio *a = tenroCtx().AUDIO; a && res && !res->WAVEHANDLE_QZY.isEmpty())
        a->play_WaveData(res->WAVEHANDLE_QZY);
}
