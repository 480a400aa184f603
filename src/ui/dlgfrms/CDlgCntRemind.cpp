#include "CDlgCntRemind.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "ITenroAudio.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlgCntRemind::TDlgCntRemind() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TDlgCntRemind"));
    setWindowTitle(tenroText("APP_TITLE"));
    setFont(tenroUi().SFT_BIG);
    resize(380, 170);
    auto *lay = new QVBoxLayout(this);
    Lbl_Info = new QLabel(this);
    Lbl_Info->setWordWrap(true);
    // Contest names come from the server: shown as plain text.
    Lbl_Info->setTextFormat(Qt::PlainText);
    Lbl_Info->setFont(tenroUi().SFT_XBIG);
    Lbl_Info->setStyleSheet(QStringLiteral("color:#800000"));
    lay->addWidget(Lbl_Info, 1);
    auto *row = new QHBoxLayout;
    ChkBx_NotRmd = new QCheckBox(tenroText("QXCNT_MSG_SETCTSTRMDNOT"), this);
    ChkBx_NotRmd->setFont(tenroUi().SFT_NORM);
    row->addWidget(ChkBx_NotRmd, 1);
    // The button takes the player into the room: it says so.
    Btn_OK = new QPushButton(tenroText("MENU_CMINROOM"), this);
    row->addWidget(Btn_OK);
    lay->addLayout(row);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
}

TDlgCntRemind::~TDlgCntRemind() = default;

void TDlgCntRemind::set_ShowInfo(const QString &text)
{
    setWindowTitle(text);
    Lbl_Info->setText(QStringLiteral("    ") + text);
}

void TDlgCntRemind::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Heard even when the window is behind others; without a sound device it shows silently.
    const auto *res = dynamic_cast<const TTenroResourceMIX *>(tenroUi().RES_MIX);
    if (ITenroAudio *a = tenroCtx().AUDIO; a && res && !res->WAVEHANDLE_QZY.isEmpty())
        a->play_WaveData(res->WAVEHANDLE_QZY);
}
