#include "CDlgCntRemind.h"
#include "CTenroContext.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlgCntRemind::TDlgCntRemind() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TDlgCntRemind"));
    setWindowTitle(tenroText("APP_TITLE"));
    resize(340, 150);
    auto *lay = new QVBoxLayout(this);
    Lbl_Info = new QLabel(this);
    Lbl_Info->setWordWrap(true);
    // Contest names come from the server: shown as plain text.
    Lbl_Info->setTextFormat(Qt::PlainText);
    lay->addWidget(Lbl_Info, 1);
    auto *row = new QHBoxLayout;
    ChkBx_NotRmd = new QCheckBox(tenroText("USGP_MSG_URNTNT"), this);
    row->addWidget(ChkBx_NotRmd, 1);
    Btn_OK = new QPushButton(tenroText("CAP_OK"), this);
    row->addWidget(Btn_OK);
    lay->addLayout(row);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
}

TDlgCntRemind::~TDlgCntRemind() = default;

void TDlgCntRemind::set_ShowInfo(const QString &text)
{
    Lbl_Info->setText(text);
}
